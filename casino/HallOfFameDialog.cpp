/*
 * Shows the stored names on a picture and waits until the player dismisses it. LoadHallOfFame
 * fills the plates and is a step of its own, as Run does not call it; Run plays the looping sound
 * around the wait, which HandleEvent ends by setting done.
 */
#include "casino/HallOfFameDialog.h"

#include "casino/CasinoWaitingDialog.h"
#include "casino/HallOfFame.h"
#include "data/DataIds.h"
#include "shell/Room.h"
#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

namespace {

constexpr int32_t FONT_HALL_OF_FAME = 59;
constexpr int32_t SND_HALL_OF_FAME = 101026;
constexpr int32_t kPlateX[3] = {69, 196, 324};
constexpr int32_t kPlateY[5] = {104, 146, 189, 231, 274};

} // namespace

HallOfFameDialog::HallOfFameDialog() : CasinoWaitingDialog(true, MainPlane()) {
    SetPicture(PIC_HALL_OF_FAME, 0);
}

void HallOfFameDialog::LoadHallOfFame() {
    const HallOfFameBytes bytes = ReadHallOfFameFile();
    for (int i = 0; i < HALL_OF_FAME_SLOTS; ++i) {
        // Texts are found by slot number and reused, so loading again changes the names without
        // adding texts. Slot 7 goes to column 1, row 2: x 196, y 189.
        zelText* text = FindText(i);
        if (!text)
            text = AddText(nullptr, i, "", FONT_HALL_OF_FAME, 102, 34, kPlateX[i / 5], kPlateY[i % 5], 1,
                           JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        text->SetTextFitting(DecodeHallOfFameSlot(bytes, i).c_str());
    }
}

void HallOfFameDialog::Run() {
    Open();
    Room* room = g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr;
    zelSound* sound = room ? room->GetRoomSound() : nullptr;
    if (sound) {
        sound->SetLoops(-1);
        sound->Play(SND_HALL_OF_FAME);
    }
    WaitUntilDone();
    // The sound comes from the room, so the endless looping set above is taken back.
    if (sound) {
        sound->SetLoops(0);
        sound->Stop(true);
    }
    Close();
}

void HallOfFameDialog::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed || !IsOpen() || done) return;
    const bool escape = event->m_iType == EVENT_KEY && event->m_ucKey == 27;
    if (escape || event->m_iType == EVENT_BUTTON_DOWN) {
        done = true;
        event->m_bClaimed = true;
    }
}
