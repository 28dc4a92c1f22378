// The tournament dialogs: the entry's levels against the funds, what OK,
// Cancel and the settings question leave in the casino shell, the round
// counter, and the winner's board that ends as dismissed and leads to the floor.
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoWaitingDialog.h"
#include "casino/TournamentDialog.h"
#include "casino/TournamentStatusDialog.h"
#include "casino/TournamentWinnerDialog.h"
#include "tests/casino/CasinoFixture.h"
#include "tests/casino/HighCardFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelEvent.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

using namespace casinotest;
using zeltest::MessageBoxCapture;

namespace {

// Starts each test on the floor with Ada in seat 0. The helpers work through g_poTournamentDialog,
// as the dialog is opened by a free function and reached only through that pointer.
class TournamentDialogTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        Pass();
        // Closes any login dialog the floor has open before Ada is seated directly.
        if (Room* room = m_poShell->GetCurrentRoom()) room->CloseLoginDialog();
        m_poAda = SeatHuman(0, "Ada", "user0.log");
    }
    // Some tests end with a dialog still open, and the global pointers outlive the fixture. Both
    // dialogs therefore go before the base takes the shell down, and the entry's pointer is
    // cleared by hand after Dispose.
    void TearDown() override {
        if (g_poTournamentDialog) g_poTournamentDialog->Dispose();
        g_poTournamentDialog = nullptr;
        CloseTournamentStatusDialog();
        CasinoFixture::TearDown();
    }
    // Sets whole dollars and saves at once, so the seat and the profile file agree on the
    // bankroll.
    void Funds(int32_t dollars) {
        m_poAda->GetCasinoSettings().SetBankroll(Money{dollars, 0});
        m_poAda->SaveProfile();
    }
    // False also when the dialog or the button does not exist, so a true result proves both. Group
    // 0 holds the levels, group 1 the decks.
    bool Enabled(int32_t id, int32_t group = 0) {
        zelRadioButton* b = g_poTournamentDialog ? g_poTournamentDialog->FindRadioButton(id, group) : nullptr;
        return b && b->IsEnabled();
    }
    void Select(int32_t id, int32_t group) {
        zelRadioButtonGroup* g =
            g_poTournamentDialog ? g_poTournamentDialog->FindRadioButtonGroup(group) : nullptr;
        // A fatal assertion returns from this helper only; it keeps a null group from being used
        // on the next line.
        ASSERT_NE(g, nullptr) << group;
        g->SelectId(id);
    }
    // The chosen id of the group, -1 when the dialog or the group is missing.
    int32_t Selected(int32_t group) {
        zelRadioButtonGroup* g =
            g_poTournamentDialog ? g_poTournamentDialog->FindRadioButtonGroup(group) : nullptr;
        return g ? g->GetSelectedId() : -1;
    }
    // A snapshot of the tournament state in the shell, so one comparison can show that nothing
    // changed. The initialisers in the tests are positional: entered, pending, buy-in, rounds,
    // round, table.
    struct Values {
        bool entered, pending;
        int32_t buyIn, rounds, round, table;
        bool operator==(const Values&) const = default;
    };
    Values Now() {
        return {m_poShell->IsTournamentEntered(), m_poShell->IsTournamentStartPending(),
                m_poShell->GetTournamentBuyIn(),  m_poShell->GetTournamentRounds(),
                m_poShell->GetTournamentRound(),  m_poShell->GetTournamentTableSetting()};
    }
    CasinoPlayer* m_poAda = nullptr;
};

} // namespace

TEST_F(TournamentDialogTest, TheLevelsAboveTheFundsAreShutAndBlackjackOffersTheDecks) {
    Funds(30000);
    ShowTournamentDialog(ROOM_BLACKJACK, -1);
    ASSERT_NE(g_poTournamentDialog, nullptr);
    EXPECT_TRUE(g_poTournamentDialog->IsOpen());
    EXPECT_EQ(g_poTournamentDialog->GetFunds(), 30000);
    // $30,000 covers the first three levels. The fourth costs $100,000, the buy-in the OK test
    // finds for it, so it and the one above are shut.
    const bool open[5] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Enabled(TOURNAMENT_FIRST_LEVEL_ID + i), open[i]) << i;
    // With nothing picked, the first level and two decks are already selected; the last OK below
    // relies on both.
    EXPECT_EQ(Selected(0), TOURNAMENT_FIRST_LEVEL_ID);
    EXPECT_EQ(Selected(1), TOURNAMENT_TWO_DECKS_ID);
    // Compares equal only when text -1 exists; an absent one gives "x".
    EXPECT_EQ(std::string(g_poTournamentDialog->FindText(-1) ? "" : "x"), "");
    // Another game has no deck choice.
    g_poTournamentDialog->OnButton(1);
    EXPECT_EQ(g_poTournamentDialog, nullptr);
    ShowTournamentDialog(ROOM_ROULETTE, -1);
    ASSERT_NE(g_poTournamentDialog, nullptr);
    // The deck group is not created at all for roulette, rather than merely disabled.
    EXPECT_EQ(g_poTournamentDialog->FindRadioButtonGroup(1), nullptr);
}

TEST_F(TournamentDialogTest, BelowTheFirstBuyInOnlyANoteAndTheSetAsideMoneyCounts) {
    MessageBoxCapture boxes(ZID_OK);
    // One dollar below the first buy-in of 1000. The second half of the test tries exactly 1000,
    // which must be enough.
    Funds(999);
    ShowTournamentDialog(ROOM_CRAPS, -1);
    EXPECT_EQ(g_poTournamentDialog, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_TOURNAMENT_FUNDS_LOW));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_TOURNAMENT_CAPTION));
    Funds(1000);
    ShowTournamentDialog(ROOM_CRAPS, -1);
    EXPECT_NE(g_poTournamentDialog, nullptr);
}

TEST_F(TournamentDialogTest, CancelAndARefusedLeaveChangeNothingOkStartsItAskingAboutTheSettings) {
    Funds(200000);
    // OK will store 1 or 2 here, so starting from 0 makes any change visible.
    m_poShell->SetTournamentTableSetting(0);
    const Values before = Now();
    ShowTournamentDialog(ROOM_BLACKJACK, -1);
    // A level other than the default is picked before Cancel, so a choice that leaked into the
    // shell would show up as a buy-in of 100000.
    Select(TOURNAMENT_FIRST_LEVEL_ID + 3, 0);
    g_poTournamentDialog->OnButton(1);
    EXPECT_EQ(g_poTournamentDialog, nullptr);
    EXPECT_TRUE(Now() == before);

    // The current table will not be left: the dialog only closes.
    EnterTable(ROOM_PAI_GOW)->m_bCanLeave = false;
    {
        MessageBoxCapture boxes(ZID_NO); // "leave the table?" no
        ShowTournamentDialog(ROOM_BLACKJACK, -1);
        g_poTournamentDialog->OnButton(0);
        EXPECT_EQ(g_poTournamentDialog, nullptr);
        EXPECT_TRUE(Now() == before);
        // -1 means that no change of room is waiting.
        EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    }
    // The table lets the player go again, or the next OK would be refused as well.
    TestTableEntry::s_poLast->m_bCanLeave = true;

    // No to the settings: the tournament starts without the settings page; one deck picked.
    {
        MessageBoxCapture boxes(ZID_NO);
        ShowTournamentDialog(ROOM_BLACKJACK, -1);
        Select(TOURNAMENT_FIRST_LEVEL_ID + 3, 0);
        Select(TOURNAMENT_ONE_DECK_ID, 1);
        g_poTournamentDialog->OnButton(0);
        // Exactly one box: this time only the settings are asked about, as the table can be left.
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_TOURNAMENT_SETTINGS_QUESTION));
        EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_TOURNAMENT_SETTINGS_CAPTION));
        // Entered, no settings page pending, the fourth level's 100000, 25 rounds starting at
        // round 1, and 1 for one deck.
        EXPECT_TRUE(Now() == (Values{true, false, 100000, 25, 1, 1}));
        EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_BLACKJACK);
    }
    // Yes: the settings page opens as the room starts; two decks unless one is picked.
    m_poShell->SetNewRoom(-1);
    // Together with the line above this undoes the previous start, so the entered flag checked
    // next comes from the new OK.
    m_poShell->SetTournamentEntered(false);
    {
        MessageBoxCapture boxes(ZID_YES);
        ShowTournamentDialog(ROOM_BLACKJACK, -1);
        g_poTournamentDialog->OnButton(0);
        // Yes sets the pending flag. The buy-in is that of the preselected first level, and the
        // table setting goes from the earlier 1 to 2 for two decks.
        EXPECT_TRUE(Now() == (Values{true, true, 1000, 25, 1, 2}));
    }
}

TEST_F(TournamentDialogTest, EachGameHasItsRoundsAndTheCounterShowsTheRoundOfThem) {
    const std::pair<int, int32_t> rounds[] = {
        {ROOM_BACCARAT, 25},    {ROOM_BLACKJACK, 25}, {ROOM_CARIBBEAN_STUD, 25},
        {ROOM_LET_IT_RIDE, 25}, {ROOM_PAI_GOW, 25},   {ROOM_THREE_CARD_POKER, 25},
        {ROOM_CRAPS, 4},        {ROOM_ROULETTE, 10},  {ROOM_KENO, 0}};
    for (auto [room, n] : rounds)
        EXPECT_EQ(TournamentRoundsFor(room), n) << room;
    // A craps tournament in its third round.
    m_poShell->SetTournamentRounds(4);
    // Both numbers are in the shell before the counter opens, because it writes "round/rounds"
    // from them: 3 of 4 reads "3/4".
    m_poShell->SetTournamentRound(3);
    ShowTournamentStatusDialog();
    ASSERT_NE(g_poTournamentStatusDialog, nullptr);
    EXPECT_STREQ(g_poTournamentStatusDialog->FindText(0)->GetText(), "3/4");
    EXPECT_EQ(g_poTournamentStatusDialog->GetX(), 0);
    m_poShell->SetTournamentRound(4);
    // A second call while the counter is open must refresh its text in place; a new dialog would
    // leave this pointer behind.
    TournamentStatusDialog* same = g_poTournamentStatusDialog;
    ShowTournamentStatusDialog();
    EXPECT_EQ(g_poTournamentStatusDialog, same);
    EXPECT_STREQ(same->FindText(0)->GetText(), "4/4");
    CloseTournamentStatusDialog();
    EXPECT_EQ(g_poTournamentStatusDialog, nullptr);
    // At roulette the counter stands at the right.
    EnterTable(ROOM_ROULETTE);
    ShowTournamentStatusDialog();
    EXPECT_EQ(g_poTournamentStatusDialog->GetX(), 455);
}

TEST_F(TournamentDialogTest, TheWinnersBoardEndsOnEscapeAClickOrWhenNobodyCanAnswerThenTheFloor) {
    // Type -1 stands for no event at all: that case ends the board by making the shell quit.
    struct Case {
        const char* how;
        int type;
        uint8_t key;
    } cases[] = {{"escape", EVENT_KEY, 27}, {"click", EVENT_BUTTON_UP, 0}, {"nobody", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case ends on the floor, so each has to enter the table again.
        EnterTable(ROOM_BLACKJACK);
        // The counter is opened so that the checks after the board can show that it was closed
        // too.
        ShowTournamentStatusDialog();
        std::string name, prize;
        int32_t cel = -1;
        int passes = 0;
        // Set beforehand, because the call that shows the board returns only once the board has
        // ended. The texts are copied out here since the board no longer exists afterwards.
        SetCasinoDialogLoopHook([&](zelDialogBox* d) {
            auto* w = dynamic_cast<TournamentWinnerDialog*>(d);
            ASSERT_NE(w, nullptr);
            name = w->FindText(0)->GetText();
            prize = w->FindText(1)->GetText();
            cel = w->GetPictureCel();
            // A key that is not Escape does nothing.
            zelEvent other;
            other.m_iType = EVENT_KEY;
            other.m_ucKey = 'a';
            w->HandleEvent(&other);
            EXPECT_FALSE(w->IsDone());
            // Sends nothing more and lets the quit flag end the board. The flag is taken back
            // below, or it would still be set for the pass that follows.
            if (c.type < 0) {
                m_poShell->SetQuit(true);
                return;
            }
            zelEvent e;
            e.m_iType = c.type;
            e.m_ucKey = c.key;
            w->HandleEvent(&e);
            // The board claims the event that ends it, which marks it as used up for any other
            // handler.
            EXPECT_TRUE(e.m_bClaimed);
            ++passes;
        });
        ShowTournamentWinnerDialog("Ada", 25000, 2);
        SetCasinoDialogLoopHook(nullptr);
        m_poShell->SetQuit(false);
        EXPECT_EQ(name, "Ada");
        // The purse passed as 25000 is written with a dollar sign and a thousands comma.
        EXPECT_EQ(prize, "takes the $25,000 purse!");
        EXPECT_EQ(cel, 2);
        EXPECT_EQ(g_poTournamentWinnerDialog, nullptr);
        EXPECT_EQ(g_poTournamentStatusDialog, nullptr);
        // The floor is only requested at this point; the pass below carries out the change.
        EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_FLOOR_MAP);
        Pass();
        EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    }
}

// ---- under Xvfb

namespace {
// The name is repeated as text in the filter of the last test, so the two must change together.
class TournamentScreensTest : public tabletest::HighCardFixture {};
} // namespace

TEST_F(TournamentScreensTest, ScreenshotsOfTheEntryAndTheWinner) {
    // The variable both marks the run under Xvfb and names the folder for the pictures, so without
    // it there is nowhere to write.
    if (!getenv("ZEL_SCREENSHOT_DIR")) GTEST_SKIP() << "only in the run under Xvfb";
    MakeCasino(ROOM_BLACKJACK);
    GetPlayer(0)->GetCasinoSettings().SetBankroll(Money{30000, 0});
    // Waits until button 1 of the main plane is visible, so that the picture is not taken of a
    // half-built room.
    ASSERT_TRUE(PassUntil([&] {
        zelButton* region = m_poShell->GetMainPlane()->FindButton(1);
        return region && !region->IsHidden();
    }));
    ShowTournamentDialog(ROOM_BLACKJACK, -1);
    ASSERT_NE(g_poTournamentDialog, nullptr);
    Screenshot("tournament-entry");
    g_poTournamentDialog->OnButton(1);
    // The board exists only while its own loop runs, so its picture has to be taken from the hook.
    SetCasinoDialogLoopHook([&](zelDialogBox* d) {
        if (auto* w = dynamic_cast<TournamentWinnerDialog*>(d)) {
            // Pending drawing goes to the window before the pixels are read, or the board might
            // not be in them.
            MainWindow()->FlushDirtyRects();
            std::vector<uint32_t> pixels;
            int width = 0, height = 0;
            ASSERT_TRUE(MainWindow()->ReadScreen(pixels, &width, &height));
            ASSERT_TRUE(zeltest::WritePng(std::filesystem::path(getenv("ZEL_SCREENSHOT_DIR")) /
                                              "tournament-winner.png",
                                          pixels, width, height));
            // Ends the board; without an event the loop would go on waiting.
            zelEvent click;
            click.m_iType = EVENT_BUTTON_UP;
            w->HandleEvent(&click);
        }
    });
    ShowTournamentWinnerDialog("Tess", 25000, 0);
    SetCasinoDialogLoopHook(nullptr);
}

// The counter's title reads whole, left of the count, and the count follows
// each round the table ends.
TEST_F(TournamentScreensTest, TheCountersTitleFitsAndItsCountFollowsTheRounds) {
    MakeCasino(ROOM_BLACKJACK);
    tabletest::HighCardRoom* table = EnterTable();
    ASSERT_NE(table, nullptr);
    m_poShell->SetTournamentInProgress(true);
    m_poShell->SetTournamentRounds(25);
    m_poShell->SetTournamentRound(1);
    ShowTournamentStatusDialog();
    TournamentStatusDialog* d = g_poTournamentStatusDialog;
    ASSERT_NE(d, nullptr);
    // In this dialog text -1 is the title and text 0 the count.
    zelText* title = d->FindText(-1);
    zelText* count = d->FindText(0);
    ASSERT_TRUE(title && count);
    EXPECT_STREQ(title->GetText(), GetString(STR_TOURNAMENT_ITEM));
    // Three fits in a row: the title inside its own box, that box ending before the count begins,
    // and the count inside the dialog.
    EXPECT_LE(title->GetTextWidth(), title->GetRect().Width());
    EXPECT_LE(title->GetRect().right, count->GetRect().left);
    EXPECT_LE(count->GetRect().right, d->GetWidth());
    EXPECT_STREQ(count->GetText(), "1/25");
    // The counter is not shown again here: ending a round must update the open dialog by itself,
    // from "1/25" to "2/25" and "3/25".
    for (int round = 2; round <= 3; ++round) {
        EXPECT_TRUE(table->EndTournamentRound());
        EXPECT_STREQ(count->GetText(), (std::to_string(round) + "/25").c_str());
    }
    // "25/25" has two digits on both sides, the longest form a 25-round count takes, so it is the
    // one measured against the box.
    m_poShell->SetTournamentRound(25);
    ShowTournamentStatusDialog();
    EXPECT_LE(count->GetTextWidth(), count->GetRect().Width()) << count->GetText();
    Pass(2);
    Screenshot("tournament-counter");
    CloseTournamentStatusDialog();
    // The counter is closed and the flag taken back before the fixture tears the shell down.
    m_poShell->SetTournamentInProgress(false);
}

TEST(TournamentScreens, TheDialogsOnEveryScreen) {
    // The three names must match what the tests above write: two through Screenshot and the
    // winner's picture by its full file name.
    zeltest::CheckScreenshotsOnEveryScreen(
        "TournamentScreensTest.*", "tournament",
        {"tournament-entry.png", "tournament-winner.png", "tournament-counter.png"});
}
