/*
 * Scrolls a tall picture up the main plane in an endless loop and moves on to the shell's first
 * room at a click or key. The room's Init places the picture as view 0 and hands over to the
 * script, whose states then move that view step by step. The scroll position lives in file-level
 * variables that the script writes and the static getters read, so there is one position for the
 * whole program, not one for each room.
 */
#include "shell/CreditsRoom.h"
#include "zellib/zelShell.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelView.h"

namespace {
int32_t g_iScrollY = 0;
int32_t g_iScrollX = 0;

} // namespace

int32_t CreditsRoom::GetScrollY() {
    return g_iScrollY;
}
int32_t CreditsRoom::GetScrollX() {
    return g_iScrollX;
}

CreditsRoom::CreditsRoom() {
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_LOGIN_CREDITS));
    if (g_poProductShell) SetPicture(g_poProductShell->GetCreditsPicture());
}

CreditsRoom::~CreditsRoom() {
    if (g_poShell) g_poShell->SetWindowTitle(nullptr);
}

void CreditsRoom::Init() {
    Room::Init();
    Shell* shell = g_poProductShell;
    zelPlane* main = MainPlane();
    if (shell && main) {
        const ShellPoint at = shell->GetCreditsOpeningPosition();
        main->AddView(nullptr, 0, shell->GetCreditsValue(), at.iX, at.iY, 10, 0, 255, false);
        if (int32_t overlay = shell->GetCreditsValue2())
            main->AddView(nullptr, 1, overlay, 0, 0, 11, 0, 255, false);
    }
    SetScript(new CreditsRoomScript);
}

void CreditsRoom::HandleEvent(zelEvent* event) {
    if (!event) return;
    // The features see the event first, so that a control that claims it keeps the room.
    const bool onMain = event->m_pPlane && event->m_pPlane == MainPlane();
    zelRoom::HandleEvent(event);
    if (!event->m_bClaimed && onMain && (event->m_iType == EVENT_BUTTON_UP || event->m_iType == EVENT_KEY)) {
        if (g_poProductShell) g_poProductShell->SetNewRoom(g_poProductShell->GetFirstRoom());
        event->m_bClaimed = true;
    }
}

void CreditsRoomScript::ChangeState() {
    Shell* shell = g_poProductShell;
    zelPlane* main = MainPlane();
    zelView* view = main ? main->FindView(0) : nullptr;
    if (!shell) return;
    const ShellPoint start = shell->GetCreditsPosition();
    switch (m_iState) {
    case 0:
        // The first pass starts at the opening height; later passes start at start.iY, which may
        // differ.
        g_iScrollY = shell->GetCreditsOpeningPosition().iY;
        g_iScrollX = start.iX;
        if (view) view->Show();
        Wait(1, 0);
        break;
    case 1:
        // The view is moved before the position is lowered, so GetScrollY already gives the place
        // of the next step. With start.iY 480, a height of 1000 and a step of 2, the last place
        // shown is -1000; the next value, -1002, is replaced by 480.
        if (view) view->SetY(g_iScrollY);
        g_iScrollY -= shell->GetCreditsValue3();
        // Once it lies wholly above the top it comes in again from below.
        if (view && g_iScrollY < -view->GetHeight()) g_iScrollY = start.iY;
        // Naming state 1 again is what keeps the scrolling going.
        Wait(1, shell->GetCreditsValue4());
        break;
    default:
        break;
    }
}
