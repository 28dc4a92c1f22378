/*
 * Builds the entry screen from the shell's tables, runs its slide show and sends button clicks on
 * to a room, the web link or the face maker. Init creates the buttons and views, Doit advances the
 * cross-fade by the clock, and the buttons reach the room through g_poMainScreenRoom to share one
 * highlight view and one hint. The constructor must have sized the button array before Init fills
 * it.
 */
#include "shell/MainScreenRoom.h"

#include "shell/Shell.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelView.h"

MainScreenRoom* g_poMainScreenRoom = nullptr;

namespace {

// Without a timer the time stays 0, which holds the slide show in its first phase.
uint32_t Now() {
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

// Init adds view 0 only when the shell has a main screen background, so callers check for null.
zelView* HighlightView() {
    Shell* shell = TheShell();
    zelPlane* plane = shell ? shell->GetMainPlane() : nullptr;
    return plane ? plane->FindView(0) : nullptr;
}

} // namespace

MainScreenRoom::MainScreenRoom() {
    Shell* shell = TheShell();
    if (shell) {
        SetPicture(shell->GetMainScreenPicture());
        shell->SetWindowTitle(nullptr);
        m_iNumButtons = shell->GetNumMainScreenButtons();
    }
    // A negative count would turn into a huge size_t in the allocation below.
    if (m_iNumButtons < 0) m_iNumButtons = 0;
    g_poMainScreenRoom = this;
    // The parentheses set each entry to null, so GetButton answers null for a button Init has not
    // made yet.
    m_ppButtons = new MainScreenRoomButton*[size_t(m_iNumButtons)]();
}

MainScreenRoom::~MainScreenRoom() {
    // The pointer is cleared only if it still names this room; one that registered later keeps its
    // place.
    if (g_poMainScreenRoom == this) g_poMainScreenRoom = nullptr;
    delete m_poFaceDemo;
    delete m_poFaceMakerHint;
    delete m_poSlideA;
    delete m_poSlideB;
    // The buttons belong to the main plane's button list.
    delete[] m_ppButtons;
}

bool MainScreenRoom::HasMenuBar() {
    Shell* shell = TheShell();
    return shell && shell->UsesMainScreen();
}

MainScreenRoomButton* MainScreenRoom::GetButton(int index) const {
    return index >= 0 && index < m_iNumButtons ? m_ppButtons[index] : nullptr;
}

int MainScreenRoom::FindButtonIndex(const MainScreenRoomButton* button) const {
    for (int i = 0; i < m_iNumButtons; ++i)
        if (m_ppButtons[i] == button) return i;
    return -1;
}

void MainScreenRoom::Init() {
    Room::Init();
    Shell* shell = TheShell();
    if (!shell) return;
    zelPlane* plane = shell->GetMainPlane();
    if (shell->UsesMainScreen() && plane) {
        if (int32_t highlight = shell->GetMainScreenBackground()) {
            // The highlight starts hidden; a button's SetState shows it on hover.
            plane->AddView(new zelView, 0, highlight, 0, 0, 2, 0, 255, false)->Hide();
            if (shell->HasFaceDemo()) plane->AddView(new zelView, 1, highlight, 0, 0, 1, 5, 255, false);
        }
        for (int i = 0; i < m_iNumButtons; ++i) {
            auto* button = new MainScreenRoomButton(shell->GetMainScreenButtonValue5(i),
                                                    shell->GetMainScreenButtonValue3(i),
                                                    shell->GetMainScreenButtonValue4(i));
            ShellPoint at = shell->GetMainScreenButtonPosition(i);
            // The room number doubles as the button's id, so OnButton can pass it straight to
            // GoToRoom. Only 2000 and 2001 mean something else.
            int32_t room = shell->GetMainScreenButtonRoom(i);
            plane->AddButton(button, room, shell->GetMainScreenButtonValue(i), at.iX, at.iY, 5, "", -1, -1,
                             -1, -1, 0);
            m_ppButtons[i] = button;
            // Each button uses two neighbouring cels: a value of 6 gives cels 6 and 7.
            int32_t c = shell->GetMainScreenButtonValue2(i);
            button->SetCels(c, c + 1, c, c + 1);
            button->SetCel(c);
            button->SetHitThreshold(128);
            button->Show();
            // The hidden button keeps its array slot, so the indexes still match the shell's
            // button tables.
            if (!shell->HasFaceDemo() && room == MAIN_SCREEN_WEB_LINK) {
                button->Disable();
                button->Hide();
            }
        }
        if (shell->HasFaceDemo()) {
            if (!m_poFaceDemo) m_poFaceDemo = new zelProp;
            ShellPoint at = shell->GetFaceDemoPosition();
            m_poFaceDemo->InitView(shell->GetFaceDemoPicture(), at.iX, at.iY, shell->GetFaceDemoValue(), -1);
            m_poFaceDemo->Show();
            if (shell->HasFaceDemoCycler()) m_poFaceDemo->SetCycle(new zelCycleForward());
        }
        if (!m_poFaceMakerHint) m_poFaceMakerHint = new zelView;
        m_poFaceMakerHint->InitView(shell->GetMainScreenValue9(), 0, 0, 1, -1);

        // With the start at 0, a clock already past 4080 ms falls into the last branch of
        // StepSlideShow, which begins the first cycle at the current time.
        m_iSlideCel = m_iNextSlideCel = m_iSlideStart = 0;
        ShellPoint at = shell->GetMainScreenTextPosition();
        if (!m_poSlideA) m_poSlideA = new zelView;
        m_poSlideA->InitView(shell->GetMainScreenValue7(), at.iX, at.iY, shell->GetMainScreenValue8(), -1);
        m_poSlideA->Show();
        if (!m_poSlideB) m_poSlideB = new zelView;
        m_poSlideB->InitView(shell->GetMainScreenValue7(), at.iX, at.iY, shell->GetMainScreenValue8(), -1);
        // Both slides lie at the same place, so B must start transparent to leave A visible.
        m_poSlideB->SetAlpha(0);
        m_poSlideB->Show();
    }
    // Without a main screen this room only logs the players out and in again.
    if (!shell->UsesMainScreen() && !shell->NoHumanPlayers()) shell->EmptyAllSeats();
    // The seats are asked about again because the line above may just have emptied them.
    if (shell->NoHumanPlayers()) OpenLoginDialog(true, false, -1, -1, false);
}

void MainScreenRoom::Doit() {
    Room::Doit();
    Shell* shell = TheShell();
    if (shell && shell->UsesMainScreen()) StepSlideShow(Now());
}

// One cycle has four phases of about 1020 ms: A shown, fade to B, B shown, fade to A. Dividing by
// 4 maps 1020 ms onto alpha 0 to 255; at 1530 ms both slides have alpha 127. The cel changes only
// on the slide that is transparent at that moment, so the change is not seen.
void MainScreenRoom::StepSlideShow(uint32_t now) {
    if (!m_poSlideA || !m_poSlideB) return;
    // The start is cast back to unsigned because times above 2^31 ms are stored as negative
    // numbers. The 64-bit difference turns negative when the clock goes back, instead of wrapping
    // to a large value.
    int64_t e = int64_t(now) - int64_t(uint32_t(m_iSlideStart));
    int32_t last = m_poSlideA->GetLastCel();
    if (e >= 0 && e <= 1020) {
        // This is worked out from the cel A shows, which does not change in this phase, so
        // repeated steps give the same answer. After the last cel it returns to 0.
        m_iNextSlideCel = m_iSlideCel + 1 > last ? 0 : m_iSlideCel + 1;
        m_poSlideA->SetAlpha(255);
        m_poSlideB->SetAlpha(0);
        m_poSlideB->SetCel(m_iNextSlideCel);
    } else if (e >= 1021 && e <= 2040) {
        m_poSlideA->SetAlpha(int32_t((2040 - e) / 4));
        m_poSlideB->SetAlpha(int32_t((e - 1020) / 4));
    } else if (e >= 2041 && e <= 3060) {
        // A moves on to the cel after B's, so a full cycle advances by two: A 0, B 1, A 2, then B
        // 3 in the next cycle.
        m_iSlideCel = m_iNextSlideCel + 1 > last ? 0 : m_iNextSlideCel + 1;
        m_poSlideA->SetAlpha(0);
        m_poSlideB->SetAlpha(255);
        m_poSlideA->SetCel(m_iSlideCel);
    } else if (e >= 3061 && e <= 4080) {
        m_poSlideA->SetAlpha(int32_t((e - 3060) / 4));
        m_poSlideB->SetAlpha(int32_t((4080 - e) / 4));
    } else {
        // A new cycle (also when the clock went back).
        m_iSlideStart = int32_t(now);
    }
}

void MainScreenRoom::OnButton(int32_t id) {
    Shell* shell = TheShell();
    if (!shell) return;
    if (id == MAIN_SCREEN_WEB_LINK)
        shell->OpenWebLink(g_szPlayURL);
    else if (id == MAIN_SCREEN_FACE_MAKER)
        OpenFaceMaker();
    else
        shell->GoToRoom(id);
}

void MainScreenRoomButton::HandleEvent(zelEvent* event) {
    MainScreenRoom* room = g_poMainScreenRoom;
    Shell* shell = TheShell();
    if (room && shell && event) {
        int on = 0;
        for (int i = 0; i < room->GetNumButtons(); ++i)
            if (MainScreenRoomButton* b = room->GetButton(i); b && b->OnMe(event)) ++on;
        // Where buttons overlap only the front one may keep the hover look.
        if (on > 1) SetState(LOOK_NORMAL);
        zelView* hint = room->GetFaceMakerHint();
        if (hint) {
            // Buttons the pointer is not on also come through here. They may hide the hint only
            // when the pointer is off the shell's default button too, or they would undo the Show
            // below.
            if (!OnMe(event)) {
                MainScreenRoomButton* faceMaker = room->GetButton(shell->GetDefaultMainScreenButton());
                if (!faceMaker || !faceMaker->OnMe(event)) hint->Hide();
            } else if (GetId() == MAIN_SCREEN_FACE_MAKER) {
                hint->Show();
            } else {
                hint->Hide();
            }
        }
    }
    zelRolloverButton::HandleEvent(event);
}

// The highlight changes only between the normal and hover looks; other changes leave it alone. The
// old look in m_iLook is compared with the new one, so this must come before the base class call.
void MainScreenRoomButton::SetState(int32_t look) {
    Shell* shell = TheShell();
    if (shell && shell->GetMainScreenBackground() != 0) {
        zelView* highlight = HighlightView();
        int index = g_poMainScreenRoom ? g_poMainScreenRoom->FindButtonIndex(this) : -1;
        if (highlight && m_iLook == LOOK_NORMAL && look == LOOK_HOVER) {
            highlight->SetCel(shell->GetMainScreenButtonValue6(index));
            highlight->Show();
        } else if (highlight && m_iLook == LOOK_HOVER && look == LOOK_NORMAL) {
            highlight->Hide();
        }
    }
    zelRolloverButton::SetState(look);
}
