// The test table played through the window's own input, as a player does:
// chips from the rack onto the spot, a round against the dealer, payouts, a
// seat that runs dry and takes a loan, the profile on disc after every change
// of the bankroll. Run headless by ctest, and once more under Xvfb (with and
// without a window manager, at two screen sizes), where the room, the loan
// office and the new card are kept as PNG screenshots.
#include "casino/CreditCardDialog.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/LoanDialog.h"
#include "tests/casino/HighCardFixture.h"

#include "casino/BettingControls.h"
#include "casino/CasinoNetPlaque.h"
#include "casino/OutOfMoneyDialog.h"
#include "shell/CardDisplay.h"
#include "shell/Character.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelButton.h"
#include "zellib/zelRadioButton.h"

#include <cstring>

namespace tabletest {
namespace {

class HighCardSession : public HighCardFixture {
protected:
    // The bankroll the profile file holds, as the next run would read it.
    int32_t DollarsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().dollars;
    }
    // Waits for the human's turn at seat 0.
    bool MyTurn(HighCardRoom* room) {
        return PassUntil(
            [&] { return room->IsBetting() && room->GetTurn() == 0 && g_poFinishedBettingDialog; });
    }
    void ClickButton(zelDialogBox* dialog, int32_t id) {
        ASSERT_NE(dialog, nullptr);
        zelButton* b = dialog->FindButton(id);
        ASSERT_NE(b, nullptr);
        Click(b);
    }
};

// Seat 0 holds the king, seat 1 the two, seat 2 the ace, seat 3 the nine; the dealer the queen.
const CardValue kStacked[5] = {MakeCard(RANK_KING, SUIT_SPADES), MakeCard(2, SUIT_CLUBS),
                               MakeCard(RANK_ACE, SUIT_HEARTS), MakeCard(9, SUIT_DIAMONDS),
                               MakeCard(RANK_QUEEN, SUIT_CLUBS)};

TEST_F(HighCardSession, ARoundThroughTheWindow) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    room->StackDeck({kStacked[0], kStacked[1], kStacked[2], kStacked[3], kStacked[4]});
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyTurn(room));
    BettingControls* rack = room->GetBettingControls();
    ASSERT_NE(rack, nullptr);
    Click(rack->GetChipButton(2)); // $10, twice
    Click(rack->GetChipButton(2));
    EXPECT_EQ(me->GetCurrentBetDollars(), 20);
    Click(kHighCardSpots[0].x, kHighCardSpots[0].y);
    EXPECT_EQ(room->GetBet(0)->GetAmount(0, 0).dollars, 20);
    EXPECT_EQ(me->GetBankrollDollars(), 4980);
    EXPECT_EQ(DollarsOnDisc(), 4980);
    // A right click on the spot takes the chip in hand off again, and puts it back.
    Click(kHighCardSpots[0].x, kHighCardSpots[0].y, true);
    EXPECT_EQ(room->GetBet(0)->GetAmount(0, 0).dollars, 0);
    EXPECT_EQ(DollarsOnDisc(), 5000);
    Click(kHighCardSpots[0].x, kHighCardSpots[0].y);
    MoveTo(kHighCardSpots[0].x, kHighCardSpots[0].y);
    Screenshot("casino-room");
    ClickButton(g_poFinishedBettingDialog, 0);

    // The computers bet, the cards come, and the round is settled.
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }));
    // The king beats the queen: the $20 back and $20 more.
    EXPECT_EQ(me->GetBankrollDollars(), 5020);
    EXPECT_EQ(DollarsOnDisc(), 5020);
    EXPECT_EQ(me->GetRoundResult(), (Money{20, 0}));
    for (int s = 1; s < HIGH_CARD_SEATS; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        SCOPED_TRACE(s);
        ASSERT_TRUE(p->IsComputer());
        EXPECT_TRUE(p->inRound);
        const int32_t stake = p->GetRoundResult().dollars;
        // Seat 2's ace wins; seats 1 and 3 lose their stakes.
        if (s == 2)
            EXPECT_GT(stake, 0);
        else
            EXPECT_LT(stake, 0);
        EXPECT_EQ(p->GetBankrollDollars(), 1000 + stake);
    }
    // The plaques turn over to show each seat's result.
    Pass(40);
    EXPECT_STREQ(dynamic_cast<CasinoNetPlaque*>(me->GetNetPlaque())->GetFirstLine()->GetText(),
                 GetString(STR_STATS_ROUND_WON));
    Screenshot("casino-results");
    // Held on a character's face, its player's card shows; let go, it goes. A stock portrait
    // stands for the figure, whatever the characters' archives hold.
    GetPlayer(1)->SetPortraitNumber(0);
    GetPlayer(1)->GetCharacterObject()->UpdatePictures(true, 0);
    const TablePlace derek = kHighCardSeats[1];
    m_oEvents.MoveTo(derek.x + 50, derek.y + 30);
    m_oEvents.Button(derek.x + 50, derek.y + 30, false, true);
    Pass();
    ASSERT_NE(g_poGamblerStatsDialog, nullptr);
    Screenshot("casino-gambler");
    m_oEvents.Button(derek.x + 50, derek.y + 30, false, false);
    Pass(2);
    EXPECT_EQ(g_poGamblerStatsDialog, nullptr);
    ClickButton(g_poFinishedViewingResultsDialog, 0);
    ASSERT_TRUE(MyTurn(room));
    EXPECT_EQ(room->GetRounds(), 1);
}

TEST_F(HighCardSession, ABrokeSeatTakesALoanAndTheLoanOfficeLends) {
    MakeCasino();
    CasinoPlayer* me = GetPlayer(0);
    me->SetBankroll(Money{3, 0});
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // $3 cannot meet the table's $5: the out-of-money dialog, loan offered.
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    Screenshot("casino-out-of-money");
    zelRadioButton* loan = g_poOutOfMoneyDialog->FindRadioButton(CHOICE_TAKE_LOAN, 0);
    ASSERT_NE(loan, nullptr);
    Click(loan);
    ClickButton(g_poOutOfMoneyDialog, 0);
    EXPECT_EQ(me->GetBankrollDollars(), 2503);
    EXPECT_TRUE(me->HasLoan());
    EXPECT_EQ(DollarsOnDisc(), 2503);
    // The same seat bets at once.
    ASSERT_TRUE(MyTurn(room));

    // With a loan outstanding and $2,503 the office offers to take it back; L opens it.
    m_oEvents.Type("l");
    Pass();
    ASSERT_NE(g_poLoanDialog, nullptr);
    EXPECT_TRUE(g_poLoanDialog->OffersRepay());
    ClickButton(g_poLoanDialog, 1);
    Pass(2);
    EXPECT_EQ(g_poLoanDialog, nullptr);
    EXPECT_EQ(me->GetBankrollDollars(), 2503);

    // Another player, $600 and no loan: the office lends $2,500.
    me->RepayLoan(true);
    me->SetBankroll(Money{600, 0});
    m_oEvents.Type("L");
    Pass();
    ASSERT_NE(g_poLoanDialog, nullptr);
    EXPECT_TRUE(g_poLoanDialog->OffersLoan());
    Screenshot("casino-loan");
    ClickButton(g_poLoanDialog, 0);
    EXPECT_EQ(me->GetBankrollDollars(), 3100);
    EXPECT_EQ(DollarsOnDisc(), 3100);
}

TEST_F(HighCardSession, AWinPastTheThresholdBringsTheNewCard) {
    MakeCasino();
    CasinoPlayer* me = GetPlayer(0);
    me->SetBankroll(Money{9990, 0});
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    room->StackDeck({kStacked[0], kStacked[1], kStacked[2], kStacked[3], kStacked[4]});
    ASSERT_TRUE(MyTurn(room));
    Click(room->GetBettingControls()->GetChipButton(2));
    Click(kHighCardSpots[0].x, kHighCardSpots[0].y);
    ClickButton(g_poFinishedBettingDialog, 0);
    // $9,990 - $10 + $10 back + $10 won = $10,000: level 0's threshold exactly, the silver card.
    ASSERT_TRUE(PassUntil([] { return g_poCreditCardDialog && g_poCreditCardDialog->IsOpen(); }));
    EXPECT_EQ(me->GetCreditLevel(), 1);
    ASSERT_TRUE(PassUntil([&] { return strcmp(g_poCreditCardDialog->GetTypedName(), "Tess") == 0; }));
    Pass(10);
    Screenshot("casino-new-card");
    ClickButton(g_poCreditCardDialog, 0);
    Pass(2);
    EXPECT_EQ(g_poCreditCardDialog, nullptr);
    EXPECT_EQ(DollarsOnDisc(), 10000);
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

// The session once more on an X server of its own, for each screen size, bare
// and with a window manager; the pictures go to the build's "screenshots"
// folder (the first configuration's under the plain names).
TEST(HighCardXvfb, ScreenshotsOfTheRoomTheLoanAndTheNewCard) {
    zeltest::CheckScreenshotsOnEveryScreen("HighCardSession.*", "casino",
                                           {"casino-room.png", "casino-loan.png", "casino-new-card.png"});
}

} // namespace
} // namespace tabletest
