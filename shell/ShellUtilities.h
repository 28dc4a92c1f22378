// The shell's small services that every layer above uses: message boxes, the
// random-number front end on the application's generator, the dollar
// formatter and the texts of the disc question.
#pragma once
#include <cstddef>
#include <functional>

class VWindow;

// A message box with the buttons the flags choose (ZMB_OK, ZMB_OKCANCEL,
// ZMB_YESNO) that answers the button pressed (ZID_...): zelMessageBox::Ask,
// the engine's own box while a room exists, before that the system's box.
int ShowMessage(const char* text, const char* caption, unsigned flags);
// As ShowMessage; the owner is not used.
int ShowMessageBox(VWindow* owner, const char* text, const char* caption, unsigned flags);
// An OK note that is not about the game at hand (a write in the background
// that failed): at once, unless the current room is in the middle of a round;
// then it waits for the round's end and shows once, after the notes before it.
void ShowNote(const char* text, const char* caption, unsigned flags);
// The notes that wait, once the current room is between rounds (the end of
// every frame), or all of them now (the program ends).
void ShowWaitingNotes(bool evenMidRound = false);
size_t CountWaitingNotes();

class Random;

// While one lives, the draws of its thread come from its generator instead of
// the application's (the simulator's workers, tests). They nest.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(Random* generator);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    Random* m_poPrevious;
};

// 0 .. n-1 from the application's generator (or this thread's source); 0
// (without drawing) when n is 0 or less.
int RandomNumber(int n);
// lo .. hi; lo when hi is below lo.
int RandomRange(int lo, int hi);

// Whole dollars with comma groups of three: "$5", "$1,000", "$1,234,567". A
// negative value has no commas ("$-1500"). Cut at size; answers buffer.
char* FormatDollars(int value, char* buffer, size_t size);
template <size_t N> char* FormatDollars(int value, char (&buffer)[N]) {
    return FormatDollars(value, buffer, N);
}

// The question asked when the data disc went missing (message 500034) and its caption (500035).
const char* GetConfirmText();
const char* GetCancelText();
