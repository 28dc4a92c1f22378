// Caribbean stud's money: qualification, settlement of ante, raise and the
// jackpot side bet, folds, streaks, the chip refusals and the raise rule.
#include "games/tablepoker/CaribbeanStudState.h"
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/PokerRanker.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

using tptest::Cards;

namespace {

class CaribbeanTable {
public:
    explicit CaribbeanTable(int32_t bankroll = 1000, int32_t min = 5, int32_t max = 500)
        : seats(min, max), state(&seats) {
        seats.players[0].SetKind(KIND_HUMAN_PORTRAIT);
        seats.players[0].SetBankroll(Money{bankroll, 0});
        state.InitializeBets();
    }
    void Hand(int seat, const std::string& text) {
        auto c = Cards(text);
        for (int i = 0; i < 5; ++i)
            state.SetCard(seat, i, c[size_t(i)]);
    }
    void Ante(int32_t dollars) {
        state.SetCurrentSeat(0, false);
        Money m = {dollars, 0};
        state.GetAnte(0)->PlaceChip(&m, 0, true);
        seats.players[0].inRound = 1;
    }
    CasinoPlayer& P() { return seats.players[0]; }
    TableSeats seats;
    CaribbeanStudState state;
};

} // namespace

TEST(CaribbeanStudStateTest, DealerQualifiesWithAceKingOrBetter) {
    struct Case {
        const char* dealer;
        bool qualifies;
    } cases[] = {{"Ac Kd 7h 4s 2c", true},
                 {"Ac Qd Jh 9s 8c", false},
                 {"2c 2d 5h 7s 9c", true},
                 {"Kc Qd Jh 9s 8c", false},
                 {"Ac 2d 3h 4s 5c", true}};
    for (const Case& c : cases) {
        CaribbeanTable t;
        t.Hand(DEALER_SEAT, c.dealer);
        EXPECT_EQ(t.state.DealerQualifies(), c.qualifies) << c.dealer;
    }
}

// A $10 ante, raised to $20, from a $1,000 bankroll.
TEST(CaribbeanStudStateTest, SettlementOfAnteAndRaise) {
    struct Case {
        const char* player;
        const char* dealer;
        int32_t roundResult, anteResult, raiseResult;
    } cases[] = {
        // Dealer without ace-king: the ante wins even money, the raise comes back.
        {"2c 5d 9h Js Kc", "Ac Qd Jh 9s 8d", 10, 1, 3},
        // A copy of the dealer's ranks: both bets come back.
        {"Ac Kd 7h 4s 2c", "Ad Kc 7s 4h 2d", 0, 2, 2},
        // A straight over a qualifying pair: ante $10, raise 4 x $20.
        {"5c 6d 7h 8s 9c", "Qc Qd 3h 4s 2d", 90, 1, 1},
        // Ace-king high over a lower ace-king: the raise pays 1 to 1.
        {"Ac Kd 8h 4s 2c", "Ad Kc 7s 5h 3d", 30, 1, 1},
        // Beaten by a qualifying dealer: both bets lost.
        {"Ac Kd 8h 4s 2c", "3d 3c 7s 5h 2d", -30, 0, 0},
        // Two pair pays 2 to 1 on the raise; the wheel loses to a six-high straight.
        {"9c 9d 4h 4s Kc", "Ac Ad 3h 5s 7d", 50, 1, 1},
        {"Ac 2d 3h 4s 5c", "2h 3c 4d 5s 6d", -30, 0, 0},
    };
    for (const Case& c : cases) {
        CaribbeanTable t;
        t.Hand(0, c.player);
        t.Hand(DEALER_SEAT, c.dealer);
        t.Ante(10);
        t.state.CarryOutDecision(0, false);
        EXPECT_EQ(t.P().GetBankrollDollars(), 970) << c.player;
        EXPECT_EQ(t.state.GetRaise(0)->GetAmount(0, 0).dollars, 20);
        t.state.SettleSeat(0);
        EXPECT_EQ(t.P().GetRoundResult().dollars, c.roundResult) << c.player;
        EXPECT_EQ(t.P().GetBankrollDollars(), 1000 + c.roundResult) << c.player;
        EXPECT_EQ(t.state.nAnteResult[0], c.anteResult) << c.player;
        EXPECT_EQ(t.state.nRaiseResult[0], c.raiseResult) << c.player;
    }
}

TEST(CaribbeanStudStateTest, FoldsAndTheJackpotSideBet) {
    {
        // A folded flush loses its ante and its side bet.
        CaribbeanTable t;
        t.Hand(0, "2h 5h 9h Jh Kh");
        t.Hand(DEALER_SEAT, "Ac Kd 7h 4s 2c");
        t.Ante(10);
        t.state.PlaceJackpotBet(0);
        t.state.CarryOutDecision(0, true);
        EXPECT_EQ(t.state.nAnteResult[0], CARIBBEAN_ANTE_RESULT_FOLDED);
        EXPECT_TRUE(t.P().settled);
        EXPECT_EQ(t.P().GetRoundResult().dollars, -10);
        EXPECT_EQ(t.state.GetNextSeatToSettle(), -1);
        EXPECT_EQ(t.state.GetNextJackpotSeat(), 0);
        t.state.PayJackpotBet(0);
        EXPECT_FALSE(t.state.HasJackpotBet(0));
        EXPECT_EQ(t.P().GetBankrollDollars(), 1000 - 10 - 1);
        // The side bet's dollar is booked when it is collected, folded or not.
        EXPECT_EQ(t.P().GetRoundResult().dollars, -10 - 1);
        EXPECT_EQ(t.P().GetRoomResult().dollars, -10 - 1);
    }
    {
        // A flush pays $50 on the side bet even when the dealer's full house wins.
        CaribbeanTable t;
        t.Hand(0, "2h 5h 9h Jh Kh");
        t.Hand(DEALER_SEAT, "Qc Qd Qs 4s 4c");
        t.Ante(10);
        t.state.PlaceJackpotBet(0);
        t.state.CarryOutDecision(0, false);
        t.state.SettleSeat(0);
        t.state.PayJackpotBet(0);
        EXPECT_EQ(t.P().GetRoundResult().dollars, -30 + 50 - 1);
        EXPECT_EQ(t.P().GetBankrollDollars(), 1000 - 30 - 1 + 50);
    }
    {
        // A royal flush: ante $10, raise 100 x $20, side bet $200,000.
        CaribbeanTable t;
        t.Hand(0, "Th Jh Qh Kh Ah");
        t.Hand(DEALER_SEAT, "2c 2d 5s 7s 9c");
        t.Ante(10);
        t.state.PlaceJackpotBet(0);
        EXPECT_TRUE(t.state.WonRoyalFlush(0));
        t.state.CarryOutDecision(0, false);
        t.state.SettleSeat(0);
        t.state.PayJackpotBet(0);
        EXPECT_TRUE(t.state.bRoyalWon[0]);
        EXPECT_EQ(t.P().GetRoundResult().dollars, 10 + 2000 + 200000 - 1);
        EXPECT_FALSE(t.state.bMissedJackpot[0]);
    }
    {
        // A full house without the side bet is a missed jackpot.
        CaribbeanTable t;
        t.Hand(0, "9c 9d 9h 4s 4c");
        t.Hand(DEALER_SEAT, "Ac Kd 7h 5s 2d");
        t.Ante(10);
        t.state.CarryOutDecision(0, false);
        t.state.SettleSeat(0);
        EXPECT_TRUE(t.state.bMissedJackpot[0]);
        EXPECT_TRUE(t.state.MissedJackpot(0));
        EXPECT_FALSE(t.state.MissedRoyalFlush(0));
        EXPECT_EQ(t.P().GetRoundResult().dollars, 10 + 7 * 20);
    }
}

TEST(CaribbeanStudStateTest, StreaksAndComeback) {
    CaribbeanTable t;
    for (int round = 0; round < 2; ++round) {
        t.state.ResetRound();
        t.Hand(0, "Ac Kd 8h 4s 2c");
        t.Hand(DEALER_SEAT, "3d 3c 7s 5h 2d");
        t.Ante(10);
        t.state.CarryOutDecision(0, false);
        t.state.SettleSeat(0);
    }
    EXPECT_EQ(t.P().streak, -4);
    EXPECT_FALSE(t.state.bComeback[0]);
    t.state.ResetRound();
    t.Hand(0, "Ac Ad 8h 4s 2c");
    t.Hand(DEALER_SEAT, "3d 3c 7s 5h 2d");
    t.Ante(10);
    t.state.CarryOutDecision(0, false);
    t.state.GetAnte(0)->SettleBets(0, BET_WIN);
    EXPECT_TRUE(t.state.bComeback[0]);
    EXPECT_EQ(t.P().streak, 1);
    t.state.GetRaise(0)->SettleBets(0, BET_WIN);
    EXPECT_EQ(t.P().streak, 2);
}

// The ante must leave twice itself for the raise, as the spot will really
// hold it: a first chip below the minimum counts at the minimum, one above the
// maximum at the maximum.
TEST(CaribbeanStudStateTest, AnteChipsThatCannotBeRaisedAreRefused) {
    struct Case {
        int32_t bankroll, min, max, chip, standing; // bankroll: with the standing ante down
        int32_t ante;                               // 0: refused
    } cases[] = {
        {100, 5, 500, 40, 0, 0},  // 100 - 40 < 80
        {100, 5, 500, 30, 0, 30}, // 100 - 30 >= 60
        {25, 10, 500, 1, 0, 0},   // becomes $10: 25 - 10 < 20
        {30, 10, 500, 1, 0, 10},  // becomes $10: 30 - 10 >= 20
        {200, 5, 50, 100, 0, 50}, // cut to $50: 200 - 50 >= 100
        {80, 5, 500, 15, 20, 0},  // $20 down, 80 left: 80 - 15 < 70
        {80, 5, 500, 5, 20, 25},  // 80 - 5 >= 50
    };
    for (const Case& c : cases) {
        CaribbeanTable t(c.bankroll + c.standing, c.min, c.max);
        if (c.standing) t.Ante(c.standing);
        t.P().inRound = 0;
        t.Ante(c.chip);
        EXPECT_EQ(t.state.GetAnte(0)->GetAmount(0, 0).dollars, c.ante ? c.ante : c.standing) << c.chip;
        if (c.ante) {
            EXPECT_TRUE(t.seats.messages.empty());
            t.state.CarryOutDecision(0, false);
            EXPECT_GE(t.P().GetBankrollDollars(), 0);
        } else {
            ASSERT_EQ(t.seats.messages.size(), 1u) << c.chip;
            EXPECT_EQ(t.seats.messages[0].text, 3213011);
            EXPECT_EQ(t.seats.messages[0].caption, 3200047);
        }
    }
}

TEST(CaribbeanStudStateTest, SeatOrdersAndChipRights) {
    CaribbeanTable t;
    for (int seat = 0; seat < 4; ++seat) {
        t.seats.players[seat].SetKind(seat == 0 ? KIND_HUMAN_FACE : KIND_COMPUTER);
        t.seats.players[seat].SetBankroll(Money{500, 0});
    }
    t.seats.players[1].sitsOut = 1;
    EXPECT_EQ(t.state.GetNextSeatToBet(), 2);
    t.seats.players[2].inRound = 1;
    EXPECT_EQ(t.state.GetNextSeatToBet(), 0);
    t.seats.players[0].inRound = 1;
    EXPECT_EQ(t.state.GetNextSeatToBet(), 3);
    t.seats.players[3].inRound = 1;
    EXPECT_EQ(t.state.GetNextSeatToBet(), -1);
    // One card to each playing seat in the order 2, 0, 3, then the dealer, five times.
    std::string order;
    for (int i = 0; i < 20; ++i) {
        int seat = t.state.GetNextSeatToDeal();
        order += char('0' + seat);
        t.state.AddCard(seat, t.state.GetDeck()->DealCard());
    }
    EXPECT_EQ(order, "20342034203420342034");
    EXPECT_EQ(t.state.GetNextSeatToSettle(), 3);
    // Only the current human seat's own ante takes chips by hand.
    t.state.SetCurrentSeat(0, true);
    t.seats.players[0].inRound = 0;
    EXPECT_TRUE(t.state.GetAnte(0)->CanAddChip());
    EXPECT_FALSE(t.state.GetRaise(0)->CanAddChip());
    EXPECT_FALSE(t.state.GetAnte(2)->CanAddChip());
    t.state.SetCurrentSeat(2, false);
    EXPECT_FALSE(t.state.GetAnte(2)->CanAddChip());
}

TEST(CaribbeanStudAITest, RaiseRule) {
    struct Case {
        const char* hand;
        const char* up;
        bool raise;
    } cases[] = {
        {"Ac Kd Qh 7s 3c", "7d", true},  // holds the up card's rank
        {"Ac Kd 8h 6s 2c", "Kh", false}, // no jack or queen against a king
        {"Ac Kd Jh 6s 2c", "Kh", true},
        {"Ac Kd Qh 9s 4c", "5d", true}, // a queen, no 5, and 5 is below the
                                        // 9
        {"Ac Kd Qh 9s 4c", "Td", false},
        {"Ac Qd Jh 9s 8c", "2d", false},
        {"Ac Qd Jh 9s 8c", "Qs", false},
        {"2c 2d 7h 9s Jc", "As", true},
        {"Ac Kd Qh 9s 4c", "As", true}, // a queen against an ace
    };
    for (const Case& c : cases) {
        auto hand = Cards(c.hand);
        EXPECT_EQ(CaribbeanStudAI::ShouldRaiseHand(hand.data(), tptest::Card(c.up)), c.raise)
            << c.hand << " against " << c.up;
    }
    CaribbeanTable t;
    t.Hand(0, "Ac Kd Qh 7s 3c");
    t.state.SetCard(DEALER_SEAT, 4, tptest::Card("7d"));
    CaribbeanStudAI ai(&t.state);
    EXPECT_TRUE(ai.ShouldRaise(0));
    EXPECT_EQ(CaribbeanStudAI::GetAdviceMessage(1, false), 3213002);
    EXPECT_EQ(CaribbeanStudAI::GetAdviceMessage(1, true), 3213004);
    EXPECT_EQ(CaribbeanStudAI::GetAdviceMessage(2, true), 3213003);
}

using CaribbeanStudTextTest = tptest::StringsFixture;

// The advice names the hand and gives its verdict once, then the reason.
TEST_F(CaribbeanStudTextTest, TheAdviceGivesItsVerdictOnce) {
    struct Case {
        const char* hand;
        const char* up;
        const char* name;
        int32_t verdict;
    } cases[] = {
        {"Kc Jd 8h 7s 5c", "Ad", "High Card", STR_ADVICE_FOLD},
        {"Ac Kd Qh 7s 3c", "7d", "High Card", STR_ADVICE_RAISE},
        {"2c 2d 7h 9s Jc", "As", "One Pair", STR_ADVICE_RAISE},
    };
    for (const Case& c : cases) {
        CaribbeanTable t;
        t.Hand(0, c.hand);
        t.state.SetCard(DEALER_SEAT, 4, tptest::Card(c.up));
        t.state.SetDecisionAdvice(0);
        const std::string text = t.seats.tutorialText;
        EXPECT_EQ(t.seats.tutorialStep, 1);
        EXPECT_NE(text.find(c.name), std::string::npos) << text;
        const std::string word = GetString(c.verdict);
        const size_t first = text.find(word);
        ASSERT_NE(first, std::string::npos) << text;
        EXPECT_EQ(text.find(word, first + 1), std::string::npos) << text;
    }
}
