/*
 * Offers the choice between starting the game and opening the web page. The constructor sets the
 * picture and the song, Init() fills the main plane with the controls, and OnButton() acts on the
 * ids given there. The check box made in Init() is read only in the destructor, when the player's
 * wish is stored.
 */
#include "shell/InternetOrCDRoom.h"

#include "shell/Shell.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelCycle.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"

InternetOrCDRoom::InternetOrCDRoom() {
    Shell* shell = TheShell();
    if (!shell) return;
    SetPicture(shell->GetInternetOrCDPicture());
    // A song value of 0 means no music.
    if (int32_t song = shell->GetInternetOrCDValue())
        if (g_poApplication && g_poApplication->m_poSoundManager)
            g_poApplication->m_poSoundManager->PlaySong(song);
}

// Reads the check box, so the box must still exist when the room is destroyed. If Init() found no
// plane there is no box, and nothing is changed.
InternetOrCDRoom::~InternetOrCDRoom() {
    // Cleared, the choice is not offered again.
    if (m_poCheckBox && !m_poCheckBox->IsChecked()) {
        if (VIniFile* ini = g_poApplication ? g_poApplication->m_poSettings : nullptr)
            ini->SetInt("InternetOrCDRoom", 0);
        // Cleared even when there is no settings file, so that the choice holds at least for this
        // run.
        g_bInternetOrCDRoom = false;
    }
}

void InternetOrCDRoom::Init() {
    Room::Init();
    Shell* shell = TheShell();
    zelPlane* plane = shell ? shell->GetMainPlane() : nullptr;
    if (!plane) return;
    int32_t buttons = shell->GetInternetOrCDPicture2();
    int32_t press = shell->GetInternetOrCDValue3(), rollover = shell->GetInternetOrCDValue4(),
            alternate = shell->GetInternetOrCDValue5();
    zelButton* play = plane->AddButton(new zelRolloverButton(press, rollover, alternate), 0, buttons, 0, 0, 2,
                                       "", -1, -1, -1, -1, 0);
    // Both buttons share one picture: this one uses cels 0 and 1, the web button 2 and 3.
    play->SetCels(0, 1, 0, 1);
    // 13 is the carriage return, so Enter chooses to play.
    play->SetHotkey(13);
    zelButton* web = plane->AddButton(new zelRolloverButton(press, rollover, alternate), 1, buttons, 0, 0, 2,
                                      "", -1, -1, -1, -1, 0);
    web->SetCels(2, 3, 2, 3);

    ShellPoint at = shell->GetInternetOrCDPosition();
    zelProp* animation = new zelProp;
    plane->AddView(animation, 0, shell->GetInternetOrCDValue2(), at.iX, at.iY, 3, 0, 255, false);
    animation->SetCycle(new zelCycleForward());

    m_poCheckBox = plane->AddCheckBox(new zelCheckBox, 2, shell->GetInternetOrCDPicture3(), 0, 0, 4, "", 0,
                                      -1, -1, -1, 20, 0);
    // Checked at the start, so a player who leaves it alone gets the room again.
    m_poCheckBox->Check();
}

void InternetOrCDRoom::OnButton(int32_t id) {
    Shell* shell = TheShell();
    if (!shell) return;
    if (id == 0)
        shell->SetNewRoom(shell->GetFirstRoom());
    else if (id == 1)
        shell->OpenWebLink(g_szPlayURL);
}
