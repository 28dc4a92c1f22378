// The blackjack table played through the window's own input, as a new player
// plays it: a chip from the rack into the circle, the deal, the action dialog,
// the dealer's draw and the payouts, with three computer characters at the
// table. Run headless by ctest, and once more under Xvfb (with and without a
// window manager, at two screen sizes), where the table with the action dialog
// and the settled round are kept as PNG screenshots.
#include "tests/games/blackjack/BlackjackRoomFixture.h"

#include "casino/BettingControls.h"
#include "casino/RoundDialogs.h"
#include "games/blackjack/BlackjackDialogs.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelButton.h"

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

// The session once more on an X server of its own, for each screen size, bare
// and with a window manager.
TEST(BlackjackXvfb, ScreenshotsOfTheTableAndTheSettledRound) {
    zeltest::CheckScreenshotsOnEveryScreen("BlackjackSession.*", "blackjack",
                                           {"blackjack-table.png", "blackjack-settled.png"});
}

} // namespace
} // namespace bjtest
