// Whole rounds from a stacked shoe, step by step in the table's order, with
// the bankrolls worked out by hand. Seat 2 is a human who bets the chip in
// hand and plays the advice; seat 0, when seated, a computer character.
#include "tests/games/blackjack/BlackjackTestTable.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using Step = BlackjackStep;

struct TestRound : BlackjackRound {
    using BlackjackRound::BlackjackRound;
    std::map<int, bool> insures; // a human's answers
    bool GetInsuranceAnswer(int seat) override {
        const auto it = insures.find(seat);
        return it != insures.end() ? it->second : BlackjackRound::GetInsuranceAnswer(seat);
    }
};

struct BlackjackRoundTest : BlackjackFixture {
    TestRound round{&state, &ai};

    void SetUp() override {
        BlackjackFixture::SetUp();
        table.Seat(2, 0, 1000).SetCurrentBet(Money{10, 0});
    }
    // The round from a clear table, as (step, seat) pairs.
    std::vector<std::pair<Step, int>> Play(const std::vector<int>& shoe) {
        round.StartRound();
        Stack(shoe);
        std::vector<std::pair<Step, int>> steps;
        for (int i = 0; i < 100; ++i) {
            const Step step = round.Step();
            steps.emplace_back(step, round.GetStepSeat());
            if (step == Step::RoundOver || step == Step::NoBets) break;
        }
        return steps;
    }
};

using Steps = std::vector<std::pair<Step, int>>;

} // namespace

TEST_F(BlackjackRoundTest, EightsSplitAndDoubledAfter) {
    // Dealt 8, (hole 10), 8, (up 6). Split; the new hand gets a 3: 11 against
    // a 6 doubles and draws a 10. Hand 0 gets a 2: 10 doubles and draws a 9.
    // The dealer's 16 draws a 10 and busts; both $20 hands win.
    const Steps steps = Play({8, 10, 8, 6, 3, 10, 2, 9, 10});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2},
                            {Step::Deal, -1},
                            {Step::Action, 2},
                            {Step::SplitHandCard, 2},
                            {Step::Action, 2},
                            {Step::SplitHandCard, 2},
                            {Step::Action, 2},
                            {Step::DealerDraw, -1},
                            {Step::SettleHand, 2},
                            {Step::SettleHand, 2},
                            {Step::RoundOver, -1}}));
    EXPECT_EQ(state.GetNumHands(2), 2);
    EXPECT_TRUE(state.IsHandDoubled(2, 0));
    EXPECT_TRUE(state.IsHandDoubled(2, 1));
    EXPECT_EQ(state.GetHandTotal(2, 0), 19);
    EXPECT_EQ(state.GetHandTotal(2, 1), 21);
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_WON);
    EXPECT_EQ(state.GetHandResult(2, 1), BJ_WON);
    // 1000 - 10 bet - 10 split - 10 - 10 doubles + 40 + 40.
    EXPECT_EQ(Cents(2), 104000);
    EXPECT_EQ(Result(2), 4000);
    EXPECT_TRUE(state.IsSeatFinished(2));
    // Every card showed: 6, 3, 2 up; three tens down; the rest neutral.
    EXPECT_EQ(state.GetCardsCounted(), 9);
    EXPECT_EQ(state.GetRunningCount(), 0);
}

TEST_F(BlackjackRoundTest, ASurrenderedSixteen) {
    // Seat 2 bets $15 on 10-6 against a king and surrenders; seat 0, a
    // computer character at a count of 0, bets the $5 minimum on 10-9 and
    // wins against the dealer's 17.
    table.players[2].SetCurrentBet(Money{15, 0});
    table.Seat(0, 15, 1000);
    const Steps steps = Play({10, 10, 7, 6, 9, 13});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2},
                            {Step::Bet, 0},
                            {Step::Deal, -1},
                            {Step::Action, 2},
                            {Step::Action, 0},
                            {Step::SettleHand, 0},
                            {Step::RoundOver, -1}}));
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_SURRENDERED);
    EXPECT_EQ(Cents(2), 99250); // 1000 - 15 + 7.50
    EXPECT_EQ(Result(2), -750);
    EXPECT_EQ(Cents(0), 100500); // 1000 - 5 + 10
    EXPECT_EQ(Result(0), 500);
}

TEST_F(BlackjackRoundTest, AnInsuredBlackjackAgainstTheDealers) {
    // Seat 2: A-K, insured for $5; seat 0: 9-8, not insured; the dealer Q
    // down, ace up. Insurance in service order, the hole card, then each seat
    // settles without acting.
    round.insures[2] = true;
    table.Seat(0, 15, 1000);
    const Steps steps = Play({1, 9, 12, 13, 8, 1});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2},
                            {Step::Bet, 0},
                            {Step::Deal, -1},
                            {Step::OfferInsurance, 2},
                            {Step::OfferInsurance, 0},
                            {Step::DealerBlackjack, -1},
                            {Step::SettleDealerBlackjack, 2},
                            {Step::SettleDealerBlackjack, 0},
                            {Step::RoundOver, -1}}));
    // 1000 - 10 - 5 + 15 (insurance at 2 to 1) + 10 (the blackjack pushes).
    EXPECT_EQ(Cents(2), 101000);
    EXPECT_EQ(Result(2), 1000);
    EXPECT_EQ(Cents(0), 99500);
    EXPECT_EQ(state.GetHandResult(0, 0), BJ_LOST);
}

TEST_F(BlackjackRoundTest, InsuranceLostBeforeAnySeatActs) {
    // 10-9 insured against an ace up and a 9 down: the insurance goes first,
    // then 19 stands and loses to the dealer's soft 20.
    round.insures[2] = true;
    const Steps steps = Play({10, 9, 9, 1});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2},
                            {Step::Deal, -1},
                            {Step::OfferInsurance, 2},
                            {Step::LoseInsurance, 2},
                            {Step::Action, 2},
                            {Step::SettleHand, 2},
                            {Step::RoundOver, -1}}));
    EXPECT_EQ(Cents(2), 98500);
    EXPECT_EQ(Result(2), -1500);
}

TEST_F(BlackjackRoundTest, SplitAcesTakeOneCardEach) {
    // A-A against a 6: each ace gets one card (9, then 5) and no choice; the
    // dealer's 16 draws a king.
    const Steps steps = Play({1, 10, 1, 6, 9, 5, 13});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2},
                            {Step::Deal, -1},
                            {Step::Action, 2},
                            {Step::SplitHandCard, 2},
                            {Step::SplitHandCard, 2},
                            {Step::DealerDraw, -1},
                            {Step::SettleHand, 2},
                            {Step::SettleHand, 2},
                            {Step::RoundOver, -1}}));
    EXPECT_EQ(state.GetHandTotal(2, 0), 16);
    EXPECT_EQ(state.GetHandTotal(2, 1), 20);
    EXPECT_EQ(Cents(2), 102000);
}

TEST_F(BlackjackRoundTest, TheDealerDrawsForNobody) {
    // 16 against a 7 hits and busts; the dealer's 12 draws nothing.
    const Steps steps = Play({10, 5, 6, 7, 13, 10});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2}, {Step::Deal, -1}, {Step::Action, 2}, {Step::RoundOver, -1}}));
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_BUSTED);
    EXPECT_EQ(state.GetNumCardsOnTable(BJ_DEALER), 2);
    EXPECT_EQ(Cents(2), 99000);
    EXPECT_EQ(state.GetCardsCounted(), 5); // the hole card was turned all the same
}

TEST_F(BlackjackRoundTest, ABlackjackIsPaidBeforeAnyoneActs) {
    // Seat 2 A-Q is paid $15 at once; seat 0 then plays its 12 against a 4 (stands).
    table.Seat(0, 15, 1000);
    const Steps steps = Play({1, 10, 9, 12, 2, 4, 10});
    EXPECT_EQ(steps, (Steps{{Step::Bet, 2},
                            {Step::Bet, 0},
                            {Step::Deal, -1},
                            {Step::PayBlackjack, 2},
                            {Step::Action, 0},
                            {Step::DealerDraw, -1},
                            {Step::SettleHand, 0},
                            {Step::RoundOver, -1}}));
    EXPECT_EQ(Cents(2), 101500);
    // The dealer's 13 draws a 10 and busts: seat 0's 12 wins $5.
    EXPECT_EQ(Cents(0), 100500);
}

TEST_F(BlackjackRoundTest, TheCutCardAndTheEmptyTable) {
    // At the cut the shoe is shuffled before the opening deal.
    for (int i = 0; i < state.GetCutCardPosition(); ++i)
        state.AddCardToHand(BJ_DEALER, Card(2), 0), state.SetPlayerCard(BJ_DEALER, 0, 0, EMPTY_CARD);
    round.StartRound();
    EXPECT_EQ(round.Step(), Step::Bet);
    EXPECT_EQ(round.Step(), Step::Shuffle);
    EXPECT_EQ(round.Step(), Step::Deal);
    EXPECT_EQ(state.GetCardsDealt(), 4);
    // Nobody bets: a human with nothing in hand and a character who cannot cover the minimum.
    state.RefundUnsettledStakes(2); // the round above is abandoned
    table.players[2].SetCurrentBet(Money{});
    table.Seat(0, 15, 4);
    EXPECT_FALSE(round.PlayRound());
    EXPECT_EQ(table.changedSeats, std::vector<int>{0}); // another character was asked for
    EXPECT_EQ(Cents(2), 100000);
    EXPECT_TRUE(state.IsTableEmpty());
}
