// The main screen room (1000) with a main
// screen of buttons, its slide show, and the internet-or-disc room (1003).
#include "shell/MainScreenRoom.h"
#include "data/DataIds.h"

#include "LoginFixture.h"
#include "shell/InternetOrCDRoom.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelProp.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace {

// A shell with a main screen: two buttons over each other, a web-link button
// and a face-maker button, a highlight picture and a slide show.
class MainScreenShell : public TestShell {
public:
    // Four buttons laid out so the tests can tell them apart: 0 and 1 share one spot, 2 and 3
    // stand alone on a lower row.
    int GetNumMainScreenButtons() const override { return 4; }
    int32_t GetMainScreenButtonValue(int) const override { return 3200222; }
    int32_t GetMainScreenButtonValue2(int) const override { return 0; }
    // Buttons 0 and 1 give rooms 900 and 901, button 2 gives 2000 and button 3 gives 2001. The
    // first test expects button 0 to carry 900 as its id, so changing these numbers changes that
    // check too.
    int32_t GetMainScreenButtonRoom(int i) const override { return i == 2 ? 2000 : i == 3 ? 2001 : 900 + i; }
    // Buttons 0 and 1 both sit at (100, 100), which the overlap check depends on. The others
    // follow from the index: button 2 at (300, 300), button 3 at (400, 300).
    ShellPoint GetMainScreenButtonPosition(int i) const override {
        return i < 2 ? ShellPoint{100, 100} : ShellPoint{100 + 100 * i, 300};
    }
    // The highlight picture's cel for a button, as the hover test sees it: button 2 gives 2 + 1 =
    // 3, and cel 3 is expected while the mouse is on it.
    int32_t GetMainScreenButtonValue6(int i) const override { return i + 1; }
    int32_t GetMainScreenBackground() const override { return m_iHighlight; }
    int32_t GetMainScreenValue7() const override { return 3200222; } // four cels to show
    ShellPoint GetMainScreenTextPosition() const override { return {400, 20}; }
    int32_t GetMainScreenValue8() const override { return 6; }
    int32_t GetMainScreenValue9() const override { return 3200239; }
    bool HasFaceDemo() const override { return m_bFaceDemo; }
    int32_t GetFaceDemoPicture() const override { return 3200202; }
    bool m_bFaceDemo = true;
    int32_t m_iHighlight = 3200223;
};

class MainScreenRoomTest : public LoginFixture {
protected:
    // The flag is set before Init and before any room is entered, so whatever asks HasFaceDemo
    // gets the test's choice from the start.
    MainScreenShell* MakeMainScreenShell(bool faceDemo) {
        auto* shell = new MainScreenShell;
        shell->m_bFaceDemo = faceDemo;
        m_poShell = shell;
        m_poShell->AddGame(new TestGame("blackjack", 8));
        // Makes only the lobby and answers null for other numbers. The tests still expect a
        // MainScreenRoom after GoTo(ROOM_MAIN_SCREEN), so that room has to come from the shell
        // itself and not from this hook.
        m_poShell->m_fnRooms = [](int room) -> Room* { return room == kLobbyRoom ? new LobbyRoom : nullptr; };
        m_poShell->Init();
        return shell;
    }
    // Null when the current room is of another kind. The first test asserts on this; the later
    // ones use the pointer directly.
    MainScreenRoom* Main() { return dynamic_cast<MainScreenRoom*>(m_poShell->GetCurrentRoom()); }
};

} // namespace

TEST_F(MainScreenRoomTest, AMainScreenWithAHumanSeatedShowsItsButtonsAndNoDialog) {
    MakeMainScreenShell(true);
    // The seated human is what keeps the login dialog away; the test that leaves this step out
    // expects the dialog to open.
    m_poShell->SeatHuman(0, "Ann");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = Main();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->HasMenuBar());
    EXPECT_EQ(g_poLoginDialog, nullptr);
    EXPECT_FALSE(m_poShell->NoHumanPlayers());
    ASSERT_EQ(room->GetNumButtons(), 4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(room->GetButton(i), nullptr);
        EXPECT_TRUE(room->GetButton(i)->IsVisible()) << i;
        EXPECT_EQ(room->GetButton(i)->GetPriority(), 5);
    }
    EXPECT_EQ(room->GetButton(0)->GetId(), 900);
    ASSERT_NE(room->GetFaceDemo(), nullptr);
    EXPECT_TRUE(room->GetFaceDemo()->IsVisible());
    ASSERT_NE(room->GetFaceMakerHint(), nullptr);
    EXPECT_FALSE(room->GetFaceMakerHint()->IsVisible());
    // View 1 is the face's highlight, shown from the start. View 0 on the same plane is the
    // buttons' highlight, which the hover test expects to be hidden until the mouse is on a
    // button.
    EXPECT_TRUE(m_poShell->GetMainPlane()->FindView(1)->IsVisible()); // the face's highlight
    // A button's room.
    Click(m_poShell->GetMainPlane(), room->GetButton(2)); // the web link: opens nothing here
    Click(m_poShell->GetMainPlane(), room->GetButton(3)); // the face maker: its message
    // -1 means that no room change is pending: neither click may ask for one, although the two
    // buttons carry the numbers 2000 and 2001.
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
}

TEST_F(MainScreenRoomTest, WithoutAFaceDemoTheWebLinkButtonGoes) {
    MakeMainScreenShell(false);
    m_poShell->SeatHuman(0, "Ann");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = Main();
    // The button still exists at index 2 but is hidden and disabled, so the indices of the others
    // do not shift: button 3 remains the face maker.
    ASSERT_NE(room->GetButton(2), nullptr);
    EXPECT_FALSE(room->GetButton(2)->IsVisible());
    EXPECT_FALSE(room->GetButton(2)->IsEnabled());
    EXPECT_TRUE(room->GetButton(3)->IsVisible());
    EXPECT_EQ(room->GetFaceDemo(), nullptr);
}

TEST_F(MainScreenRoomTest, AMainScreenWithoutAHumanOpensTheLogin) {
    MakeMainScreenShell(true);
    GoTo(ROOM_MAIN_SCREEN);
    // Nobody was seated, so entering the room has to raise the login by itself, with the full list
    // of profiles.
    ASSERT_NE(g_poLoginDialog, nullptr);
    EXPECT_TRUE(g_poLoginDialog->ShowsAllProfiles());
}

TEST_F(MainScreenRoomTest, HighlightsAndOverlappingButtons) {
    MakeMainScreenShell(true);
    m_poShell->SeatHuman(0, "Ann");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = Main();
    zelPlane* plane = m_poShell->GetMainPlane();
    zelView* highlight = plane->FindView(0);
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->IsVisible());

    // On button 2 (alone): its highlight cel.
    Rect r = room->GetButton(2)->GetRect();
    // The middle of the rectangle is used so that the point stays on the button whatever the size
    // of its picture.
    Send(plane, EVENT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(room->GetButton(2)->GetState(), LOOK_HOVER);
    EXPECT_TRUE(highlight->IsVisible());
    // Cel 3 is GetMainScreenButtonValue6(2), that is 2 + 1.
    EXPECT_EQ(highlight->GetCel(), 3);
    // On the face-maker button the hint shows.
    r = room->GetButton(3)->GetRect();
    Send(plane, EVENT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(room->GetFaceMakerHint()->IsVisible());
    // Off every button: no highlight, no hint.
    Send(plane, EVENT_MOUSE_MOVE, 5, 470);
    // The move to x = 5 is far left of the buttons' positions, which begin at x = 100. Leaving has
    // to undo both effects of hovering, the highlight and the hint.
    EXPECT_FALSE(highlight->IsVisible());
    EXPECT_FALSE(room->GetFaceMakerHint()->IsVisible());

    // Buttons 0 and 1 lie on each other: only one of them shows the hover look.
    r = room->GetButton(0)->GetRect();
    // Three moves, one pixel apart, check that the choice between the two buttons holds while the
    // mouse travels and not only when it first arrives.
    for (int dx = 0; dx < 3; ++dx) {
        Send(plane, EVENT_MOUSE_MOVE, (r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2);
        // The sum of the two comparisons can be 0, 1 or 2. Exactly 1 rules out both buttons
        // lighting up and also neither doing so.
        int hovering =
            (room->GetButton(0)->GetState() == LOOK_HOVER) + (room->GetButton(1)->GetState() == LOOK_HOVER);
        EXPECT_EQ(hovering, 1) << dx;
    }
}

TEST_F(MainScreenRoomTest, TheSlideShowCrossFades) {
    MakeMainScreenShell(true);
    m_poShell->SeatHuman(0, "Ann");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = Main();
    zelView* a = room->GetSlideA();
    zelView* b = room->GetSlideB();
    ASSERT_NE(a, nullptr);
    // Last cel 3 means cels 0 to 3; the wrap-round checks below rely on this number.
    ASSERT_EQ(a->GetLastCel(), 3);
    // The room is handed its time, so the test needs no waiting. The start value is arbitrary: the
    // expectations depend on the distance from it.
    const uint32_t start = 100000;
    room->StepSlideShow(start); // the first step starts a cycle
    room->StepSlideShow(start + 500);
    EXPECT_EQ(a->GetAlpha(), 255);
    EXPECT_EQ(b->GetAlpha(), 0);
    // While still transparent, slide B already holds the cel that is to appear next, so the fade
    // has a picture to bring in.
    EXPECT_EQ(b->GetCel(), room->GetNextSlideCel());
    // Kept now because the room moves on to later cels once the fade is over, and the check after
    // it needs the old value.
    int32_t next = room->GetNextSlideCel();
    room->StepSlideShow(start + 1530);
    // Halfway through the fade. The figures fit one running from 1020 to 2040 ms at one alpha step
    // every 4 ms: 510 / 4 = 127 for both slides, since each is rounded down.
    EXPECT_EQ(a->GetAlpha(), 127);
    EXPECT_EQ(b->GetAlpha(), 127);
    room->StepSlideShow(start + 2500);
    EXPECT_EQ(a->GetAlpha(), 0);
    EXPECT_EQ(b->GetAlpha(), 255);
    // With slide A invisible, it takes the cel after the one B shows. For example next = 1 gives
    // 2, and next = 3 passes the last cel and gives 0.
    EXPECT_EQ(room->GetSlideCel(), next + 1 > 3 ? 0 : next + 1);
    EXPECT_EQ(a->GetCel(), room->GetSlideCel());
    room->StepSlideShow(start + 3570);
    // The second fade runs the other way between 3060 and 4080 ms: A comes in with 510 / 4 = 127
    // while B goes out with the same value.
    EXPECT_EQ(a->GetAlpha(), (3570 - 3060) / 4);
    EXPECT_EQ(b->GetAlpha(), (4080 - 3570) / 4);
    // A new cycle; the cels wrap round after the last.
    for (int cycle = 0; cycle < 4; ++cycle) {
        // The passes are 4200 ms apart, longer than the 4080 ms at which the second fade ends, so
        // the first step of each pass falls after the cycle before it. The step at t + 2100 is
        // then past the first fade, where the cel has moved on.
        uint32_t t = start + 4100 + uint32_t(cycle) * 4200;
        room->StepSlideShow(t);
        room->StepSlideShow(t + 10);
        room->StepSlideShow(t + 2100);
        EXPECT_GE(room->GetSlideCel(), 0);
        EXPECT_LE(room->GetSlideCel(), 3);
    }
}
