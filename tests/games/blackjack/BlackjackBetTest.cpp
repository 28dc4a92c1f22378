// The money of the blackjack table: each move of a round for an even and an
// odd base bet, the half dollars of 3 to 2, insurance and surrender, the
// payout cap, the dealer's blackjack against an insured one, and the stakes a
// seat still has in play when its player leaves.
#include "tests/games/blackjack/BlackjackTestTable.h"

#include <functional>
#include <vector>

namespace {

struct BlackjackBetTest : BlackjackFixture {
    void SetUp() override {
        BlackjackFixture::SetUp();
        table.Seat(2, 0, 1000);
        state.SetCurrentSeat(2, true);
    }
    // $10 on split eights against a 16; the new hand doubles on 8-3 and is
    // given these cards (more than one: a test's way to a bust).
    void SplitAndDouble(const std::vector<int>& drawn) {
        Bet(2, 10);
        Give(2, {8, 8});
        Give(BJ_DEALER, {10, 6});
        state.SplitHand(2);
        Give(2, {3}, 1);
        state.DoubleBet(2);
        Give(2, drawn, 1);
        state.pendingAction = BJ_DOUBLE;
        state.ResolveAction(2);
    }
};

} // namespace

TEST_F(BlackjackBetTest, EveryMoveOfARoundForEvenAndOddBets) {
    // What a move does to the bankroll and the round result (cents) and to one
    // spot; worked out by hand for a base bet of $10 and of $15.
    struct Row {
        const char* what;
        std::function<void(BlackjackBetTest&, int32_t)> before, move;
        int part;
        int64_t bankroll10, result10, spot10, bankroll15, result15, spot15;
    };
    auto bet = [](BlackjackBetTest& t, int32_t b) {
        t.table.players[2].SetCurrentBet(Money{b, 0});
        t.state.GetBet(2)->AddChip();
        t.table.players[2].inRound = 1;
    };
    auto dealt = [bet](std::vector<int> cards) {
        return [bet, cards](BlackjackBetTest& t, int32_t b) {
            bet(t, b);
            t.Give(2, cards);
            t.Give(BJ_DEALER, {10, 1});
        };
    };
    auto insured = [bet](BlackjackBetTest& t, int32_t b) {
        bet(t, b);
        t.Give(2, {10, 7});
        t.Give(BJ_DEALER, {10, 1});
        t.state.SetInsurance(2, true);
    };
    const Row rows[] = {
        {"bet placed", [](BlackjackBetTest&, int32_t) {}, bet, 0, -1000, 0, 1000, -1500, 0, 1500},
        {"insurance taken: half the bet in whole dollars", dealt({10, 7}),
         [](BlackjackBetTest& t, int32_t) { t.state.SetInsurance(2, true); }, 1, -500, 0, 500, -700, 0, 700},
        {"insurance lost", insured, [](BlackjackBetTest& t, int32_t) { t.state.LoseInsurance(2); }, 1, 0,
         -500, 0, 0, -700, 0},
        {"insurance won at 2 to 1", insured,
         [](BlackjackBetTest& t, int32_t) { t.state.GetBet(2)->Settle(2, 1, BJ_WON, 2, 1); }, 1, 1500, 1000,
         1500, 2100, 1400, 2100},
        {"double", dealt({6, 5}), [](BlackjackBetTest& t, int32_t) { t.state.DoubleBet(2); }, 0, -1000, 0,
         2000, -1500, 0, 3000},
        {"split: the new hand's stake", dealt({8, 8}),
         [](BlackjackBetTest& t, int32_t) { t.state.SplitHand(2); }, 1, -1000, 0, 1000, -1500, 0, 1500},
        {"surrender: half back", dealt({10, 6}), [](BlackjackBetTest& t, int32_t) { t.state.Surrender(2); },
         0, 500, -500, 500, 750, -750, 750},
        {"hand lost", dealt({10, 6}),
         [](BlackjackBetTest& t, int32_t) { t.state.SettleHand(2, 0, BJ_LOST, 1, 1); }, 0, 0, -1000, 0, 0,
         -1500, 0},
        {"hand won", dealt({10, 9}),
         [](BlackjackBetTest& t, int32_t) { t.state.SettleHand(2, 0, BJ_WON, 1, 1); }, 0, 2000, 1000, 2000,
         3000, 1500, 3000},
        {"blackjack at 3 to 2", dealt({1, 13}), [](BlackjackBetTest& t, int32_t) { t.state.PayBlackjack(2); },
         0, 2500, 1500, 2500, 3750, 2250, 3750},
        {"push", dealt({10, 9}),
         [](BlackjackBetTest& t, int32_t) { t.state.SettleHand(2, 0, BJ_PUSH, 1, 1); }, 0, 1000, 0, 1000,
         1500, 0, 1500},
    };
    for (const Row& r : rows)
        for (int32_t b : {10, 15}) {
            SCOPED_TRACE(::testing::Message() << r.what << ", $" << b);
            state.ClearTable();
            table.players[2].SetBankroll(Money{1000, 0});
            table.players[2].SetRoundResult(Money{});
            state.SetCurrentSeat(2, true);
            r.before(*this, b);
            const int64_t bankroll = Cents(2), result = Result(2);
            r.move(*this, b);
            EXPECT_EQ(Cents(2) - bankroll, b == 10 ? r.bankroll10 : r.bankroll15);
            EXPECT_EQ(Result(2) - result, b == 10 ? r.result10 : r.result15);
            EXPECT_EQ(Spot(2, r.part), b == 10 ? r.spot10 : r.spot15);
        }
}

TEST_F(BlackjackBetTest, SettlementResultsAndStreaks) {
    CasinoPlayer& p = table.players[2];
    Bet(2, 25);
    Give(2, {1, 12});
    state.PayBlackjack(2);
    // $25 at 3 to 2: $37.50 won, $62.50 back.
    EXPECT_EQ(Cents(2), 100000 - 2500 + 6250);
    EXPECT_EQ(Result(2), 3750);
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_BLACKJACK_PAID);
    EXPECT_TRUE(state.IsSeatFinished(2));
    EXPECT_EQ(state.GetCurrentHand(2), -1);
    EXPECT_EQ(p.streak, 1);
    // A loss after wins starts a losing streak; the chips go to the dealer.
    state.ClearTable();
    Bet(2, 10);
    Give(2, {10, 6});
    state.SettleHand(2, 0, BJ_LOST, 1, 1);
    EXPECT_EQ(p.streak, -1);
    EXPECT_EQ(table.removedChips.back(), 20);
    // A push keeps the chips on the spot and changes neither result nor streak.
    state.ClearTable();
    p.SetRoundResult(Money{});
    Bet(2, 10);
    Give(2, {10, 8});
    state.SettleHand(2, 0, BJ_PUSH, 1, 1);
    EXPECT_EQ(Spot(2, 0), 1000);
    EXPECT_EQ(Result(2), 0);
    EXPECT_EQ(p.streak, -1);
    // A surrender does not touch the streak either.
    state.ClearTable();
    Bet(2, 10);
    Give(2, {10, 6});
    state.Surrender(2);
    EXPECT_EQ(p.streak, -1);
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_SURRENDERED);
}

TEST_F(BlackjackBetTest, WinningsAreCappedAtABillion) {
    table.Seat(2, 0, 1000000000);
    table.maximum = 1000000000;
    Bet(2, 500000000);
    Give(2, {1, 13});
    state.PayBlackjack(2);
    // 750,000,000 won; 1,250,000,000 back is held at 1,000,000,000.00.
    EXPECT_EQ(Spot(2, 0), 100000000000LL);
    EXPECT_EQ(Result(2), 75000000000LL);
    EXPECT_EQ(Cents(2), (500000000LL + 1000000000LL) * 100);
}

TEST_F(BlackjackBetTest, FiveDollarInsuranceIsTestedAtTwoFiftyAndPlacedAtTwo) {
    Bet(2, 5);
    Give(2, {10, 7});
    Give(BJ_DEALER, {10, 1});
    EXPECT_EQ(state.GetInsuranceAmount(2), (Money{2, 50}));
    table.players[2].SetBankroll(Money{2, 49});
    EXPECT_FALSE(state.CanAffordInsurance(2));
    EXPECT_EQ(state.GetNextSeatToOfferInsurance(), -1);
    EXPECT_TRUE(state.GetSeatHands(2).insuranceAsked); // passed over
    table.players[2].SetBankroll(Money{2, 50});
    EXPECT_TRUE(state.CanAffordInsurance(2));
    state.SetInsurance(2, true);
    EXPECT_EQ(Spot(2, 1), 200);
    EXPECT_EQ(Cents(2), 50);
    // With the table minimum above it, the insurance still goes down as it is.
    state.ClearTable();
    table.minimum = 10;
    table.players[2].SetBankroll(Money{100, 0});
    Bet(2, 10);
    Give(2, {10, 7});
    Give(BJ_DEALER, {10, 1});
    state.SetInsurance(2, true);
    EXPECT_EQ(Spot(2, 1), 500);
    EXPECT_EQ(Cents(2), 8500);
}

TEST_F(BlackjackBetTest, InsuranceIsOfferedOnlyOnAnAceUp) {
    table.Seat(0, 15, 1000);
    table.Seat(3, 0, 6);
    Bet(2, 10);
    Bet(0, 10);
    Bet(3, 5);
    for (int seat : {2, 0, 3})
        Give(seat, {10, 7});
    Give(BJ_DEALER, {10, 9});
    EXPECT_EQ(state.GetNextSeatToOfferInsurance(), -1); // a nine up
    state.SetPlayerCard(BJ_DEALER, 0, 1, Card(1));
    Block().SetByte(BJ_INSURANCE, 0);
    EXPECT_EQ(state.GetNextSeatToOfferInsurance(), -1); // not offered at this table
    Block().SetByte(BJ_INSURANCE, 1);
    // Seat 3 cannot afford $2.50: its bankroll is $1 after its $5 bet.
    std::vector<int> offered;
    for (int seat = state.GetNextSeatToOfferInsurance(); seat != -1;
         seat = state.GetNextSeatToOfferInsurance()) {
        offered.push_back(seat);
        state.SetInsurance(seat, seat == 2);
    }
    EXPECT_EQ(offered, (std::vector<int>{2, 0}));
    EXPECT_EQ(state.GetFirstInsuredSeat(), 2);
    // No dealer blackjack: lost, and part 1 is free for a split.
    state.LoseInsurance(2);
    EXPECT_EQ(state.GetFirstInsuredSeat(), -1);
    EXPECT_EQ(Spot(2, 1), 0);
    EXPECT_EQ(state.GetHandResult(2, 1), BJ_OPEN);
}

TEST_F(BlackjackBetTest, AnInsuredBlackjackAgainstTheDealersBlackjack) {
    table.Seat(0, 15, 1000);
    Bet(2, 10);
    Bet(0, 10);
    Give(2, {1, 13});
    Give(0, {10, 9});
    Give(BJ_DEALER, {12, 1});
    state.SetInsurance(2, true); // $5
    state.SetInsurance(0, false);
    ASSERT_TRUE(state.DealerHasBlackjack());
    std::vector<int> settled;
    for (int seat = state.GetNextSeatAgainstDealerBlackjack(); seat != -1;
         seat = state.GetNextSeatAgainstDealerBlackjack()) {
        settled.push_back(seat);
        state.SettleDealerBlackjack(seat);
    }
    EXPECT_EQ(settled, (std::vector<int>{2, 0}));
    // Seat 2: $5 insurance wins $10 ($15 back), the blackjack pushes ($10 back): 1000 - 15 + 25.
    EXPECT_EQ(Cents(2), 101000);
    EXPECT_EQ(Result(2), 1000);
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_PUSH);
    EXPECT_EQ(Spot(2, 1), 1500);
    EXPECT_EQ(state.GetSeatHands(2).insuranceReturned, (Money{15, 0}));
    // Seat 0 loses its bet without acting.
    EXPECT_EQ(Cents(0), 99000);
    EXPECT_EQ(state.GetHandResult(0, 0), BJ_LOST);
    EXPECT_TRUE(state.IsSeatFinished(0));
}

TEST_F(BlackjackBetTest, ASeatIsFinishedOnlyWhenNoHandIsOpen) {
    Bet(2, 10);
    Give(2, {8, 8});
    Give(BJ_DEALER, {10, 7});
    state.SplitHand(2);
    Give(2, {6, 10}, 1); // hand 1: 8-6-10 busts
    state.pendingAction = BJ_HIT;
    state.ResolveAction(2);
    EXPECT_EQ(state.GetHandResult(2, 1), BJ_BUSTED);
    EXPECT_FALSE(state.IsSeatFinished(2)); // hand 0 is still to be played
    EXPECT_EQ(state.GetUnsettledStakes(2), (Money{10, 0}));
    EXPECT_EQ(state.GetCurrentHand(2), 0);
    Give(2, {10}, 0);
    state.pendingAction = BJ_STAND;
    state.ResolveAction(2);
    EXPECT_EQ(state.GetNextSeatToSettle(), 2);
    state.SettleNextHand(2); // 18 against 17
    EXPECT_EQ(state.GetHandResult(2, 0), BJ_WON);
    EXPECT_TRUE(state.IsSeatFinished(2));
    EXPECT_EQ(state.GetNextSeatToSettle(), -1);
    EXPECT_EQ(Cents(2), 100000 - 2000 + 2000);
}

TEST_F(BlackjackBetTest, ALeavingSeatGetsBackOnlyWhatIsStillInPlay) {
    struct Case {
        const char* what;
        std::function<void(BlackjackBetTest&)> play;
        int64_t refund; // cents
    };
    const Case cases[] = {
        {"before the deal", [](BlackjackBetTest& t) { t.Bet(2, 10); }, 1000},
        {"with insurance up",
         [](BlackjackBetTest& t) {
             t.Bet(2, 15);
             t.Give(2, {10, 7});
             t.Give(BJ_DEALER, {10, 1});
             t.state.SetInsurance(2, true); // $7
         },
         2200},
        // Hand 1 of split eights doubled on 8-3: to 20 ($20 open besides hand 0's $10), or busted.
        {"mid-split with a doubled hand", [](BlackjackBetTest& t) { t.SplitAndDouble({9}); }, 3000},
        {"mid-split after a doubled hand busted",
         [](BlackjackBetTest& t) {
             t.SplitAndDouble({2, 10});
         },
         1000},
        {"after settlement",
         [](BlackjackBetTest& t) {
             t.Bet(2, 10);
             t.Give(2, {10, 9});
             t.Give(BJ_DEALER, {10, 7});
             t.state.SettleNextHand(2); // won: $20 on the spot
         },
         0},
        {"after a push and a lost insurance",
         [](BlackjackBetTest& t) {
             t.Bet(2, 10);
             t.Give(2, {10, 7});
             t.Give(BJ_DEALER, {10, 1});
             t.state.SetInsurance(2, true);
             t.state.LoseInsurance(2);
             t.Give(BJ_DEALER, {6});
             t.state.SettleNextHand(2);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.ClearTable();
        table.players[2].SetBankroll(Money{1000, 0});
        state.SetCurrentSeat(2, true);
        c.play(*this);
        EXPECT_EQ(state.GetUnsettledStakes(2).ToCents(), c.refund);
        const int64_t before = Cents(2);
        state.RefundUnsettledStakes(2);
        EXPECT_EQ(Cents(2) - before, c.refund);
        EXPECT_EQ(state.GetBet(2)->GetSeatTotal(2), Money{});
        state.RefundUnsettledStakes(2); // nothing twice
        EXPECT_EQ(Cents(2) - before, c.refund);
    }
}
