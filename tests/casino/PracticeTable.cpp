#include "PracticeTable.h"
#include "data/DataIds.h"

#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/platform/Bytes.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstring>

namespace {
constexpr int32_t kChipPicture = PIC_CHIPS;
constexpr int kMostChipsShown = 20;
} // namespace

Room* PracticeTableEntry::CreateRoom() {
    return new PracticeTableRoom;
}

void PracticeTableEntry::GetDefaultOptions(int32_t* limits, int) const {
    const int32_t values[NUM_PLAYER_LIMITS] = {1, 1, PRACTICE_TABLE_SEATS, 1, PRACTICE_TABLE_SEATS, 0, 0};
    memcpy(limits, values, sizeof values);
}

void PracticeTableRoom::OnInit() {
    // Runs again whenever the file menu is filled: the table is set up once.
    if (m_poChipsText) return;
    // The table waits between moves: an idle room script lets the save command on.
    SetScript(new zelScript());
    ApplyBackground();
    if (GetPicture() <= 0) SetPicture(PIC_FELTS);
    zelPlane* plane = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!plane) return;
    m_poChipsText =
        plane->AddText(nullptr, 100, "", 5, 400, 24, 120, 40, 20, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    SetChips(m_uChips);
}

void PracticeTableRoom::HandleEvent(zelEvent* event) {
    // A click on the felt itself (no dialog, nothing else took it) adds a chip.
    bool onFelt = event && event->m_iType == EVENT_BUTTON_DOWN && (event->m_uModifiers & MOD_LEFT_BUTTON) &&
                  g_poShell && !g_poShell->GetDialog() && event->m_pPlane == g_poShell->GetMainPlane() &&
                  event->m_iY < 440;
    Room::HandleEvent(event);
    if (onFelt && !event->m_bClaimed) SetChips(m_uChips + 1);
}

void PracticeTableRoom::SetChips(uint32_t chips) {
    m_uChips = chips;
    zelPlane* plane = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!plane || !m_poChipsText) return;
    char text[64];
    FormatMessageText(text, ::GetString(STR_PRACTICE_CHIPS), {MessageArg(chips)});
    m_poChipsText->SetText(text);
    // The stack in front of the player, at most twenty chips high.
    for (int i = 0; i < kMostChipsShown; ++i) {
        zelView* chip = plane->FindView(200 + i);
        if (int(chips) > i && !chip)
            chip = plane->AddView(nullptr, 200 + i, kChipPicture, 320, 330 - 5 * i, 30 + i, 0, 255, false);
        if (chip) chip->SetVisible(int(chips) > i);
    }
}

void PracticeTableRoom::WriteSaveState(uint8_t* buffer) {
    if (buffer) StoreLE32(buffer, m_uChips);
}

void PracticeTableRoom::ReadSaveState(const uint8_t* buffer) {
    if (buffer) SetChips(LoadLE32(buffer));
}
