/*
 * Queues notes for quiet moments, draws random numbers and formats dollar amounts for the layers
 * above. ShowNote puts a copy in one process-wide queue and at once calls ShowWaitingNotes, which
 * empties it front first unless a round is under way or a box is already up. Both random functions
 * go through AppRandom, which prefers the thread's own source to the application's generator.
 */
#include "shell/ShellUtilities.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelMessageBox.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

namespace {
thread_local Random* t_poRandomSource = nullptr;

struct WaitingNote {
    std::string text, caption;
    unsigned flags;
};
std::deque<WaitingNote>& WaitingNotes() {
    static std::deque<WaitingNote> notes;
    return notes;
}
bool g_bShowingNotes = false;

bool RoundUnderWay() {
    Room* room = CurrentRoom();
    return room && room->IsRoundUnderWay();
}

// The result can still be null where ZEL_ASSERT lets execution go on, so both callers check it.
Random* AppRandom() {
    if (t_poRandomSource) return t_poRandomSource;
    Random* r = g_poApplication ? g_poApplication->m_poRandom : nullptr;
    ZEL_ASSERT(r);
    return r;
}
} // namespace

ScopedRandomSource::ScopedRandomSource(Random* generator) : m_poPrevious(t_poRandomSource) {
    t_poRandomSource = generator;
}

// Puts the previous source back, so scopes must end in reverse order of creation, on the thread
// that made them.
ScopedRandomSource::~ScopedRandomSource() {
    t_poRandomSource = m_poPrevious;
}

int ShowMessageBox(VWindow*, const char* text, const char* caption, unsigned flags) {
    return zelMessageBox::Ask(text, caption, flags);
}

int ShowMessage(const char* text, const char* caption, unsigned flags) {
    return ShowMessageBox(nullptr, text, caption, flags);
}

void ShowNote(const char* text, const char* caption, unsigned flags) {
    // Copied, so the caller's buffers may go once this returns; null becomes an empty string.
    WaitingNotes().push_back({text ? text : "", caption ? caption : "", flags});
    ShowWaitingNotes();
}

void ShowWaitingNotes(bool evenMidRound) {
    // A note's box runs a loop of its own: the notes behind it wait for it.
    if (g_bShowingNotes) return;
    std::deque<WaitingNote>& notes = WaitingNotes();
    while (!notes.empty() && (evenMidRound || !RoundUnderWay())) {
        // Moved into a local so the text outlives the queue entry while its box is up.
        const WaitingNote note = std::move(notes.front());
        notes.pop_front();
        g_bShowingNotes = true;
        ShowMessage(note.text.c_str(), note.caption.c_str(), note.flags);
        g_bShowingNotes = false;
    }
}

size_t CountWaitingNotes() {
    return WaitingNotes().size();
}

int RandomNumber(int n) {
    if (n <= 0) return 0;
    Random* r = AppRandom();
    return r ? int(r->Get(uint32_t(n))) : 0;
}

int RandomRange(int lo, int hi) {
    // In 64 bits because INT_MIN to INT_MAX spans 4294967296. For 1 to 6 the span is 6, and 1 plus
    // a draw of 0 to 5 covers it.
    int64_t span = int64_t(hi) - int64_t(lo) + 1;
    if (span <= 0) return lo;
    if (span <= INT32_MAX) return lo + RandomNumber(int(span));
    // The whole int range and more: draw on the generator directly.
    Random* r = AppRandom();
    if (!r) return lo;
    uint32_t limit = span > int64_t(UINT32_MAX) ? UINT32_MAX : uint32_t(span);
    return int(int64_t(lo) + int64_t(r->Get(limit)));
}

char* FormatDollars(int value, char* buffer, size_t size) {
    if (!buffer || size == 0) return buffer;
    // The %.3d keeps the zeros inside a number: 1005 splits into 1 and 5 and prints as $1,005.
    if (value <= 999)
        snprintf(buffer, size, "$%d", value);
    else if (value <= 999999)
        snprintf(buffer, size, "$%d,%.3d", value / 1000, value % 1000);
    else if (value <= 999999999)
        snprintf(buffer, size, "$%d,%.3d,%.3d", value / 1000000, value / 1000 % 1000, value % 1000);
    else
        snprintf(buffer, size, "$%d,%.3d,%.3d,%.3d", value / 1000000000, value / 1000000 % 1000,
                 value / 1000 % 1000, value % 1000);
    return buffer;
}

const char* GetConfirmText() {
    return GetString(STR_DATA_GONE_QUESTION);
}
const char* GetCancelText() {
    return GetString(STR_DATA_GONE_CAPTION);
}
