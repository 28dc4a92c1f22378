// The main screen room (1000) in the casino's configuration and with a main
// screen of buttons, its slide show, and the internet-or-disc room (1003).
#include "shell/MainScreenRoom.h"
#include "data/DataIds.h"

#include "LoginFixture.h"
#include "casino/StandInCasino.h"
#include "casino/StandInProductShell.h"
#include "shell/InternetOrCDRoom.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelProp.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace {

Room* CurrentRoomOf(Shell* shell) {
    return shell->GetCurrentRoom();
}

// A shell with a main screen: two buttons over each other, a web-link button
// and a face-maker button, a highlight picture and a slide show.
class MainScreenShell : public TestShell {
public:
    int GetNumMainScreenButtons() override { return 4; }
    int32_t GetMainScreenButtonValue(int) override { return 3200222; }
    int32_t GetMainScreenButtonValue2(int) override { return 0; }
    int32_t GetMainScreenButtonRoom(int i) override { return i == 2 ? 2000 : i == 3 ? 2001 : 900 + i; }
    ShellPoint GetMainScreenButtonPosition(int i) override {
        return i < 2 ? ShellPoint{100, 100} : ShellPoint{100 + 100 * i, 300};
    }
    int32_t GetMainScreenButtonValue6(int i) override { return i + 1; }
    int32_t GetMainScreenBackground() override { return m_iHighlight; }
    int32_t GetMainScreenValue7() override { return 3200222; } // four cels to show
    ShellPoint GetMainScreenTextPosition() override { return {400, 20}; }
    int32_t GetMainScreenValue8() override { return 6; }
    int32_t GetMainScreenValue9() override { return 3200239; }
    bool HasFaceDemo() override { return m_bFaceDemo; }
    int32_t GetFaceDemoPicture() override { return 3200202; }
    bool m_bFaceDemo = true;
    int32_t m_iHighlight = 3200223;
};

class MainScreenRoomTest : public LoginFixture {
protected:
    MainScreenShell* MakeMainScreenShell(bool faceDemo) {
        auto* shell = new MainScreenShell;
        shell->m_bFaceDemo = faceDemo;
        m_poShell = shell;
        m_poShell->AddGame(new TestGame("blackjack", 8));
        m_poShell->m_fnRooms = [](int room) -> Room* { return room == kLobbyRoom ? new LobbyRoom : nullptr; };
        m_poShell->Init();
        return shell;
    }
    MainScreenRoom* Main() { return dynamic_cast<MainScreenRoom*>(m_poShell->GetCurrentRoom()); }
};

// The product's own shell, as the program has it until the casino exists.
class CasinoConfigTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        m_poCasino = new StandInProductShell;
        m_poCasino->Init();
        Pass();
    }
    void TearDown() override {
        m_poCasino->DisposeRoom(-1);
        m_poCasino->DeletePlayersAndGames();
        delete m_poCasino;
        m_poCasino = nullptr;
        LoginFixture::TearDown();
    }
    void Pass(int ticks = 1) {
        m_oTimer.Advance(ticks);
        m_poCasino->Doit();
    }
    void GoTo(int room) {
        m_poCasino->SetNewRoom(room);
        Pass();
    }
    StandInProductShell* m_poCasino = nullptr;
};

} // namespace

TEST_F(CasinoConfigTest, TheMainScreenEmptiesTheSeatsAndOpensTheStartUpLogin) {
    // The program starts in the lobby: nobody is seated, so the start-up login is up.
    EXPECT_EQ(m_poCasino->GetCurrentRoomNum(), STAND_IN_LOBBY_ROOM);
    ASSERT_NE(g_poLoginDialog, nullptr);
    EXPECT_TRUE(g_poLoginDialog->ShowsAllProfiles());
    CurrentRoomOf(m_poCasino)->CloseLoginDialog();

    MakeProfile(0, "Ann");
    Player* ann = m_poCasino->GetSeatPlayer(0);
    ASSERT_TRUE(ann->LoadProfile("user0.log"));
    Player* bob = m_poCasino->GetSeatPlayer(1);
    bob->InitSeat(1, KIND_HUMAN_PORTRAIT);
    bob->SetName("Bob");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = dynamic_cast<MainScreenRoom*>(m_poCasino->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), 2300004);
    EXPECT_FALSE(room->HasMenuBar());
    EXPECT_TRUE(room->CanLeaveWithoutAsking());
    // No main screen: no buttons, face or slides; every seat is empty; the login is up.
    EXPECT_EQ(room->GetNumButtons(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(room->GetButton(i), nullptr);
    EXPECT_EQ(room->GetFaceDemo(), nullptr);
    EXPECT_EQ(room->GetSlideA(), nullptr);
    EXPECT_TRUE(m_poCasino->NoHumanPlayers());
    for (int i = 0; i < m_poCasino->GetNumSeats(); ++i)
        EXPECT_TRUE(m_poCasino->GetSeatPlayer(i)->IsEmpty()) << i;
    ASSERT_NE(g_poLoginDialog, nullptr);
    EXPECT_TRUE(g_poLoginDialog->ShowsAllProfiles());
    EXPECT_TRUE(g_poLoginDialog->LogsInAsMain());
    EXPECT_EQ(g_poLoginDialog->GetDestinationRoom(), -1);
    EXPECT_EQ(g_poMainScreenRoom, room);
}

TEST_F(CasinoConfigTest, TheCardOfACasinoPlayer) {
    Player* made = m_poCasino->CreatePlayer();
    made->InitSeat(0, KIND_HUMAN_PORTRAIT);
    made->SetName("Ann");
    made->SetProfileFile("user0.log");
    auto* casino = dynamic_cast<StandInCasinoPlayer*>(made);
    ASSERT_NE(casino, nullptr);
    casino->SetBankroll(12345, 5);
    casino->SetCreditLevel(2);
    const std::string number = casino->GetCardNumber();
    ASSERT_TRUE(made->SaveProfile());
    delete made;
    ASSERT_EQ(number.size(), 19u);
    EXPECT_EQ(number[4], ' ');

    CurrentRoomOf(m_poCasino)->CloseLoginDialog();
    CurrentRoomOf(m_poCasino)->OpenLoginDialog(true, false, -1, -1, false);
    LoginDialog* d = g_poLoginDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->FindText(LOGIN_TEXT_BANKROLL)->GetText(),
                 (std::string(GetString(STR_LOGIN_BANKROLL)) + "$12,345.05").c_str());
    EXPECT_EQ(d->FindText(LOGIN_TEXT_CARD_NUMBER)->GetText(), number);
    EXPECT_STREQ(d->FindText(LOGIN_TEXT_CARD_NAME)->GetText(), "Ann");
    EXPECT_EQ(d->FindView(LOGIN_CARD_VIEW)->GetCel(), 2);
}

TEST_F(CasinoConfigTest, TheInternetOrDiscRoom) {
    CurrentRoomOf(m_poCasino)->CloseLoginDialog();
    GoTo(ROOM_INTERNET_OR_CD);
    auto* room = dynamic_cast<InternetOrCDRoom*>(m_poCasino->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), 1324);
    zelPlane* plane = m_poCasino->GetMainPlane();
    zelButton* play = plane->FindButton(0);
    zelButton* web = plane->FindButton(1);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(play->GetView(), 1322);
    EXPECT_EQ(play->GetCelForLook(LOOK_HOVER), 1);
    EXPECT_EQ(web->GetCelForLook(LOOK_NORMAL), 2);
    EXPECT_EQ(play->GetHotkey(), 13);
    zelView* animation = plane->FindView(0);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetView(), 8047);
    EXPECT_EQ(animation->GetViewX(), 20);
    EXPECT_EQ(animation->GetViewY(), -257);
    // The pictures put the buttons and the animation on the screen.
    EXPECT_GE(play->GetRect().left, 0);
    EXPECT_LE(play->GetRect().bottom, 480);
    EXPECT_GE(animation->GetRect().top, 0);
    zelCheckBox* box = room->GetCheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetView(), 1328);

    // The animation cycles.
    int32_t first = animation->GetCel();
    for (int i = 0; i < 20; ++i)
        Pass();
    EXPECT_NE(animation->GetCel(), first);

    // Leaving with the box checked writes nothing; Enter is the play button.
    Key(plane, 13);
    EXPECT_EQ(m_poCasino->GetNewRoom(), m_poCasino->GetFirstRoom());
    Pass();
    EXPECT_EQ(Setting("InternetOrCDRoom"), "");
    EXPECT_TRUE(g_bInternetOrCDRoom);

    // Cleared, the room is not offered again.
    CurrentRoomOf(m_poCasino)->CloseLoginDialog();
    GoTo(ROOM_INTERNET_OR_CD);
    room = dynamic_cast<InternetOrCDRoom*>(m_poCasino->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    Click(plane, room->GetCheckBox());
    EXPECT_FALSE(room->GetCheckBox()->IsChecked());
    Click(plane, plane->FindButton(0));
    Pass();
    EXPECT_EQ(Setting("InternetOrCDRoom"), "0");
    EXPECT_FALSE(g_bInternetOrCDRoom);
}

TEST_F(MainScreenRoomTest, AMainScreenWithAHumanSeatedShowsItsButtonsAndNoDialog) {
    MakeMainScreenShell(true);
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
    EXPECT_TRUE(m_poShell->GetMainPlane()->FindView(1)->IsVisible()); // the face's highlight
    // A button's room.
    Click(m_poShell->GetMainPlane(), room->GetButton(2)); // the web link: opens nothing here
    Click(m_poShell->GetMainPlane(), room->GetButton(3)); // the face maker: its message
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
}

TEST_F(MainScreenRoomTest, WithoutAFaceDemoTheWebLinkButtonGoes) {
    MakeMainScreenShell(false);
    m_poShell->SeatHuman(0, "Ann");
    GoTo(ROOM_MAIN_SCREEN);
    MainScreenRoom* room = Main();
    ASSERT_NE(room->GetButton(2), nullptr);
    EXPECT_FALSE(room->GetButton(2)->IsVisible());
    EXPECT_FALSE(room->GetButton(2)->IsEnabled());
    EXPECT_TRUE(room->GetButton(3)->IsVisible());
    EXPECT_EQ(room->GetFaceDemo(), nullptr);
}

TEST_F(MainScreenRoomTest, AMainScreenWithoutAHumanOpensTheLogin) {
    MakeMainScreenShell(true);
    GoTo(ROOM_MAIN_SCREEN);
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
    Send(plane, EVENT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(room->GetButton(2)->GetState(), LOOK_HOVER);
    EXPECT_TRUE(highlight->IsVisible());
    EXPECT_EQ(highlight->GetCel(), 3);
    // On the face-maker button the hint shows.
    r = room->GetButton(3)->GetRect();
    Send(plane, EVENT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(room->GetFaceMakerHint()->IsVisible());
    // Off every button: no highlight, no hint.
    Send(plane, EVENT_MOUSE_MOVE, 5, 470);
    EXPECT_FALSE(highlight->IsVisible());
    EXPECT_FALSE(room->GetFaceMakerHint()->IsVisible());

    // Buttons 0 and 1 lie on each other: only one of them shows the hover look.
    r = room->GetButton(0)->GetRect();
    for (int dx = 0; dx < 3; ++dx) {
        Send(plane, EVENT_MOUSE_MOVE, (r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2);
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
    ASSERT_EQ(a->GetLastCel(), 3);
    const uint32_t start = 100000;
    room->StepSlideShow(start); // the first step starts a cycle
    room->StepSlideShow(start + 500);
    EXPECT_EQ(a->GetAlpha(), 255);
    EXPECT_EQ(b->GetAlpha(), 0);
    EXPECT_EQ(b->GetCel(), room->GetNextSlideCel());
    int32_t next = room->GetNextSlideCel();
    room->StepSlideShow(start + 1530);
    EXPECT_EQ(a->GetAlpha(), 127);
    EXPECT_EQ(b->GetAlpha(), 127);
    room->StepSlideShow(start + 2500);
    EXPECT_EQ(a->GetAlpha(), 0);
    EXPECT_EQ(b->GetAlpha(), 255);
    EXPECT_EQ(room->GetSlideCel(), next + 1 > 3 ? 0 : next + 1);
    EXPECT_EQ(a->GetCel(), room->GetSlideCel());
    room->StepSlideShow(start + 3570);
    EXPECT_EQ(a->GetAlpha(), (3570 - 3060) / 4);
    EXPECT_EQ(b->GetAlpha(), (4080 - 3570) / 4);
    // A new cycle; the cels wrap round after the last.
    for (int cycle = 0; cycle < 4; ++cycle) {
        uint32_t t = start + 4100 + uint32_t(cycle) * 4200;
        room->StepSlideShow(t);
        room->StepSlideShow(t + 10);
        room->StepSlideShow(t + 2100);
        EXPECT_GE(room->GetSlideCel(), 0);
        EXPECT_LE(room->GetSlideCel(), 3);
    }
}
