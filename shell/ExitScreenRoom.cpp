/*
 * Shows the closing picture, waits, and asks the shell to quit. The script does the timing: state
 * 1 waits for the product's number of seconds and state 2 calls QueryQuit. Input does not quit
 * directly but cuts the wait short, so both ways end in state 2.
 */
#include "shell/ExitScreenRoom.h"

#include "shell/Shell.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"

ExitScreenRoom::ExitScreenRoom() {
    ResourceManager* resources = g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
    // The picture is fetched first only to see whether it has data; without any, the room has no
    // background. Release pairs with a successful Get in both cases.
    if (Resource* picture = resources ? resources->Get(kResTEX, EXIT_SCREEN_PICTURE) : nullptr) {
        if (picture->GetData()) SetPicture(EXIT_SCREEN_PICTURE);
        resources->Release(picture);
    }
}

ExitScreenRoom::~ExitScreenRoom() {
    if (VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr) window->InvalidateAll();
}

void ExitScreenRoom::Init() {
    Room::Init();
    SetScript(new ExitScreenRoomScript);
}

void ExitScreenRoom::HandleEvent(zelEvent* event) {
    // During the wait of state 1, zero ticks let the script go on to state 2 at once.
    if (event && (event->m_iType == EVENT_BUTTON_DOWN || event->m_iType == EVENT_KEY) && m_pScript)
        m_pScript->SetTicks(0);
}

void ExitScreenRoomScript::ChangeState() {
    switch (m_iState) {
    case 0:
        Wait(1, 0);
        break;
    case 1:
        WaitSeconds(2, g_poProductShell ? g_poProductShell->GetExitScreenValue() : 0);
        break;
    case 2:
        if (g_poShell) g_poShell->QueryQuit(true);
        break;
    default:
        break;
    }
}
