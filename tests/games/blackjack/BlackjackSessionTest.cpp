// The blackjack table played through the window's own input, as a new player
// plays it: a chip from the rack into the circle, the deal, the action dialog,
// the dealer's draw and the payouts, with three computer characters at the
// table. Run headless by ctest, and once more under Xvfb (with and without a
// window manager, at two screen sizes), where the table with the action dialog
// and the settled round are kept as PNG screenshots.
#include "casino/FinishedViewingResultsDialog.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackActionDialog.h"
#include "games/blackjack/BlackjackInsuranceDialog.h"
#include "tests/games/blackjack/BlackjackRoomFixture.h"

#include "casino/BettingControls.h"
#include "games/blackjack/BlackjackSettings.h"
#include "shell/SettingsDialog.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelButton.h"
#include "zellib/zelSlider.h"
#include "zellib/zelTab.h"

namespace bjtest {
namespace {

class BlackjackSession : public BlackjackRoomFixture {
protected:
    bool MyBettingTurn() {
        return PassUntil([] {
            BlackjackState* s = g_poBlackjackState;
            return s && s->GetCurrentSeat() == 0 && s->GetBet(0)->CanAddChip();
        });
    }
    bool ActionDialogUp() {
        return PassUntil([] {
            return g_poBlackjackDisplay && g_poBlackjackDisplay->GetActionDialog() &&
                   g_poBlackjackDisplay->GetActionDialog()->IsOpen();
        });
    }
    bool ResultsUp() {
        return PassUntil(
            [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); },
            6000);
    }
    void ClickButton(zelDialogBox* dialog, int32_t id) {
        ASSERT_NE(dialog, nullptr);
        zelButton* b = dialog->FindButton(id);
        ASSERT_NE(b, nullptr);
        Click(b);
    }
};

TEST_F(BlackjackSession, ARoundWithThreeCharactersThroughTheWindow) {
    MakeCasino();
    BlackjackRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    for (int seat = 1; seat < BJ_SEATS; ++seat)
        ASSERT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    // Seats 2, 0, 1, 3 and the dealer, twice: 18, 17, 19 and 20 against ten-six; the dealer draws a ten.
    Stack({10, 10, 10, 10, 10, 8, 7, 9, 10, 6, 10});
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyBettingTurn());
    BettingControls* rack = room->GetBettingControls();
    ASSERT_NE(rack, nullptr);
    Click(rack->GetChipButton(2)); // $10
    EXPECT_EQ(me->GetCurrentBetDollars(), 10);
    Click(363, 296);
    EXPECT_EQ(g_poBlackjackState->GetBaseBet(0), (Money{10, 0}));
    EXPECT_EQ(me->GetBankrollDollars(), 4990);
    // The dealer's arm pitches the cards round the table.
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackState->GetNumCardsOnTable() >= 5; }, 800));
    EXPECT_TRUE(PassUntil([] { return g_poBlackjackDisplay->IsArmVisible(); }, 40));
    Pass(6);
    Screenshot("blackjack-dealing");

    ASSERT_TRUE(ActionDialogUp());
    EXPECT_EQ(g_poBlackjackState->GetHandTotal(0), 17);
    EXPECT_EQ(g_poBlackjackState->GetNumCardsPlayerHasInHand(0), 2);
    // The house rules double on any two cards; ten-seven is no pair.
    zelDialogBox* dialog = g_poBlackjackDisplay->GetActionDialog();
    EXPECT_TRUE(dialog->FindButton(BJ_DOUBLE)->IsEnabled());
    EXPECT_FALSE(dialog->FindButton(BJ_SPLIT)->IsEnabled());
    EXPECT_TRUE(dialog->FindButton(BJ_STAND)->IsEnabled());
    MoveTo(200, 420);
    Screenshot("blackjack-table");
    ClickButton(dialog, BJ_STAND);

    ASSERT_TRUE(ResultsUp());
    EXPECT_TRUE(g_poBlackjackState->IsBusted(BJ_DEALER));
    EXPECT_EQ(me->GetBankrollDollars(), 5010);
    EXPECT_EQ(g_poBlackjackState->GetHandResult(0, 0), BJ_WON);
    BlackjackPlayerDisplay* mine = g_poBlackjackDisplay->GetPosition(0);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->GetBadge(0)->IsVisible());
    EXPECT_EQ(mine->GetBadge(0)->GetCel(), 0);
    for (int seat = 1; seat < BJ_SEATS; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(g_poBlackjackState->GetHandResult(seat, 0), BJ_WON);
        EXPECT_GT(GetPlayer(seat)->GetRoundResult().dollars, 0);
    }
    Pass(30);
    Screenshot("blackjack-settled");
    ClickButton(g_poFinishedViewingResultsDialog, 0);
    ASSERT_TRUE(MyBettingTurn());
}

// From the casino's first room by the games menu's $5 table, two rounds, then
// back to the floor: the bankroll and the table's result are in the profile.
TEST_F(BlackjackSession, FromTheFloorTwoRoundsAndBack) {
    MakeCasino();
    ASSERT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    m_poShell->GetCurrentRoom()->HandleCommand(5008, 3201000);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    EXPECT_EQ(GetCasinoShell()->GetTableMinimum(), 5);
    CasinoPlayer* me = GetPlayer(0);
    // Ten-seven against ten-six: the dealer draws a ten and busts; then nine-eight against twenty.
    Stack({10, 10, 10, 10, 10, 8, 7, 9, 10, 6, 10});
    ASSERT_TRUE(MyBettingTurn());
    Click(Table()->GetBettingControls()->GetChipButton(3)); // $25
    Click(363, 296);
    ASSERT_TRUE(ActionDialogUp());
    m_oEvents.Type("s");
    Pass();
    ASSERT_TRUE(ResultsUp());
    EXPECT_EQ(me->GetBankrollDollars(), 5025);
    ClickButton(g_poFinishedViewingResultsDialog, 0);
    Stack({10, 10, 10, 10, 10, 8, 7, 9, 10, 10, 2});
    ASSERT_TRUE(MyBettingTurn());
    Click(363, 296);
    ASSERT_TRUE(ActionDialogUp());
    EXPECT_EQ(g_poBlackjackState->GetHandTotal(0), 17);
    ClickButton(g_poBlackjackDisplay->GetActionDialog(), BJ_STAND);
    ASSERT_TRUE(ResultsUp());
    // Seventeen loses to twenty.
    EXPECT_EQ(me->GetBankrollDollars(), 5000);
    ClickButton(g_poFinishedViewingResultsDialog, 0);
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), (Money{5000, 0}));
    BlackjackSettings block(probe.GetGameSpecificSettings(ROOM_BLACKJACK));
    ASSERT_TRUE(block.IsValid());
    // +25 and -25: the visit broke even.
    EXPECT_EQ(block.GetMoney(BJ_MONEY_RESULT), (Money{0, 0}));
}

// Walking away with a bet on the table: the stake is lost and booked.
TEST_F(BlackjackSession, LeavingMidRoundBooksTheStake) {
    MakeCasino();
    EnterTable();
    CasinoPlayer* me = GetPlayer(0);
    Stack({10, 10, 10, 10, 10, 8, 7, 9, 10, 6, 10});
    ASSERT_TRUE(MyBettingTurn());
    Click(Table()->GetBettingControls()->GetChipButton(2)); // $10
    Click(363, 296);
    ASSERT_TRUE(ActionDialogUp());
    EXPECT_EQ(me->GetBankrollDollars(), 4990);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), (Money{4990, 0}));
    BlackjackSettings block(probe.GetGameSpecificSettings(ROOM_BLACKJACK));
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetMoney(BJ_MONEY_RESULT), (Money{-10, 0}));
}

// Two hundred rounds as a player plays them, every one through the window:
// the spot clicked with the chip in hand, the insurance declined, the
// advised button of the action dialog, Next Round. After each round the
// bankroll moved by exactly what the table settled for the seat, and the
// profile on disc holds the bankroll in the end.
TEST_F(BlackjackSession, TwoHundredRoundsThroughTheWindowPayWhatTheTableSettled) {
    MakeCasino();
    BlackjackRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    CasinoPlayer* me = GetPlayer(0);
    // Quick rounds: no animation, no talk.
    me->GetGameSettings()->ucAnimations = 0;
    me->GetGameSettings()->ucSpeech = 0;
    BlackjackSettings(me->GetGameSpecificSettings(ROOM_BLACKJACK)).SetByte(BJ_DEALER_TALKS, 0);
    ASSERT_TRUE(MyBettingTurn());
    Click(room->GetBettingControls()->GetChipButton(1)); // $5
    int rounds = 0, actions = 0, insurance = 0;
    int64_t net = 0;
    while (rounds < 200) {
        SCOPED_TRACE(rounds);
        ASSERT_TRUE(MyBettingTurn());
        const int64_t before = me->GetBankroll().ToCents();
        Click(363, 296);
        ASSERT_EQ(me->GetBankroll().ToCents(), before - 500);
        // The round's answers until its results show.
        for (int step = 0;; ++step) {
            ASSERT_LT(step, 40) << "the round did not end";
            auto ask = [] { return g_poBlackjackDisplay->GetInsuranceDialog(); };
            auto act = [] { return g_poBlackjackDisplay->GetActionDialog(); };
            ASSERT_TRUE(PassUntil(
                [&] {
                    return (ask() && ask()->IsOpen()) || (act() && act()->IsOpen()) ||
                           (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
                },
                6000));
            if (ask() && ask()->IsOpen()) {
                ++insurance;
                ClickButton(ask(), 1);
            } else if (act() && act()->IsOpen()) {
                ++actions;
                ClickButton(act(), g_poBlackjackAI->GetAdvice(0));
            } else {
                break;
            }
        }
        const int64_t settled = me->GetRoundResult().ToCents();
        EXPECT_EQ(me->GetBankroll().ToCents() - before, settled);
        net += settled;
        ClickButton(g_poFinishedViewingResultsDialog, 0);
        ++rounds;
    }
    // The seed's rounds reach the action dialog and the insurance question.
    EXPECT_GT(actions, rounds / 2);
    EXPECT_GT(insurance, 0);
    EXPECT_NE(net, 0);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().ToCents(), 500000 + net);
}

// The settings dialog's two pages, the game page's slider gone with its page.
TEST_F(BlackjackSession, TheSettingsPagesOneAtATime) {
    MakeCasino();
    BlackjackRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(MyBettingTurn());
    room->HandleCommand(CMD_SETTINGS_GAME, -1);
    Pass(2);
    SettingsDialog* d = g_poSettingsDialog;
    ASSERT_NE(d, nullptr);
    Screenshot("blackjack-settings-game");
    zelTabGroup* tabs = d->FindTabGroup(0);
    ASSERT_TRUE(tabs && tabs->FindById(SETTINGS_PLAYERS_TAB));
    Click(tabs->FindById(SETTINGS_PLAYERS_TAB));
    Pass(2);
    EXPECT_TRUE(d->FindSlider(BJ_SETTINGS_PENETRATION)->GetThumb()->IsHidden());
    Screenshot("blackjack-settings-players");
    ClickButton(d, SETTINGS_CANCEL);
    EXPECT_EQ(g_poSettingsDialog, nullptr);
}

// The session once more on an X server of its own, for each screen size, bare
// and with a window manager.
TEST(BlackjackXvfb, ScreenshotsOfTheTableAndTheSettledRound) {
    zeltest::CheckScreenshotsOnEveryScreen("BlackjackSession.*", "blackjack",
                                           {"blackjack-table.png", "blackjack-settled.png",
                                            "blackjack-settings-game.png", "blackjack-settings-players.png"});
}

} // namespace
} // namespace bjtest
