// Three card poker's money: the three-card ranking against the dealer,
// qualification, each bet's settlement with the worked examples, folds,
// streaks, the chip limits and the play rule.
#include "games/tablepoker/ThreeCardPokerState.h"
#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerAI.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

using tptest::Cards;

namespace {

class ThreeCardTable {
public:
    explicit ThreeCardTable(int32_t bankroll = 1000, int32_t min = 5, int32_t max = 500)
        : seats(min, max), state(&seats) {
        seats.players[0].SetKind(KIND_HUMAN_PORTRAIT);
        seats.players[0].SetBankroll(Money{bankroll, 0});
        state.Init();
        state.SetCurrentSeat(0, true);
    }
    void Hand(int hand, const std::string& text) {
        auto c = Cards(text);
        for (int i = 0; i < 3; ++i)
            state.SetCard(hand, i, c[size_t(i)]);
    }
    void Bet(int kind, int32_t dollars) {
        Money m = {dollars, 0};
        state.GetBet(0, kind)->PlaceChip(&m, 0, true);
    }
    Money On(int kind) { return state.GetBet(0, kind)->GetAmount(0, 0); }
    CasinoPlayer& P() { return seats.players[0]; }
    TableSeats seats;
    ThreeCardPokerState state;
};

} // namespace

TEST(ThreeCardPokerStateTest, QualificationAndRanking) {
    struct Q {
        const char* dealer;
        bool qualifies;
    } qs[] = {{"Qc 6d 4h", true}, {"Jc Td 8h", false}, {"2c 2d 3h", true}, {"Ac 2d 3h", true}};
    for (const Q& q : qs) {
        auto d = Cards(q.dealer);
        EXPECT_EQ(ThreeCardDealerQualifies(d.data()), q.qualifies) << q.dealer;
    }
    struct C {
        const char* seat;
        const char* dealer;
        int result;
    } cs[] = {
        {"7c 7d 7h", "9s Ts Jd", 1},                              // three of a kind over a straight
        {"9s Ts Jd", "7c 7d 7h", 0}, {"7c 7d 7h", "2h 9h Kh", 1}, // and over a flush
        {"4c 5d 6h", "2h 9h Kh", 1},                              // a straight beats a flush
        {"2h 9h Kh", "4c 5d 6h", 0}, {"Ac 2d 3h", "Qs Kd Ac", 0}, // A-2-3 is the lowest straight
        {"Ac 2d 3h", "2s 3d 4c", 0}, {"Ac 2d 3h", "As 2h 3c", 2},
        {"4h 5h 6h", "7c 7d 7h", 1}, // a straight flush beats trips
        {"Kc Kd 2h", "Ks Kh 3c", 0},
    };
    for (const C& c : cs) {
        auto s = Cards(c.seat), d = Cards(c.dealer);
        EXPECT_EQ(ThreeCardCompare(s.data(), d.data()), c.result) << c.seat << " vs " << c.dealer;
    }
}

TEST(ThreeCardPokerStateTest, SettlementOfEveryBet) {
    struct Case {
        const char* seat;
        const char* dealer;
        int32_t ante, pairPlus, roundResult;
    } cases[] = {
        // Trips over a lower qualifying hand: play +10, bonus 4 x 10, ante +10, pair plus 30 x 10.
        {"7c 7d 7h", "Kc Qd 2h", 10, 10, 360},
        // A-2-3: a straight's bonus and pair plus, but it loses to the dealer's Q-K-A:
        // play -10, bonus +10, ante -10, pair plus 6 x 10.
        {"Ac 2d 3h", "Qs Kd Ac", 10, 10, 50},
        // Dealer without a queen: the play pushes, the ante wins, the pair pays 1 to 1.
        {"2c 2d 9h", "Jc Td 8s", 10, 5, 15},
        // A straight flush against a dealer who does not qualify: play pushes, bonus
        // 5 x 10, ante +10, pair plus 40 x 10.
        {"4h 5h 6h", "Jc Td 8s", 10, 10, 460},
        // A flush over a pair: play and ante even money, no bonus, pair plus 4 to 1.
        {"2h 9h Kh", "5c 5d 3s", 10, 10, 60},
        // High card under a pair: every bet lost.
        {"Ac 9d 4h", "5c 5d 3s", 10, 5, -25},
        // A pair plus bet alone: only its own table counts.
        {"2c 2d 9h", "Ac Ad As", 0, 5, 5},
    };
    for (const Case& c : cases) {
        ThreeCardTable t;
        t.Hand(0, c.seat);
        t.Hand(DEALER_SEAT, c.dealer);
        if (c.pairPlus) t.Bet(THREE_CARD_PAIR_PLUS, c.pairPlus);
        if (c.ante) t.Bet(THREE_CARD_ANTE, c.ante);
        t.P().inRound = 1;
        if (c.ante) {
            EXPECT_EQ(t.state.GetNextSeatToDecide(), 0);
            t.state.ApplyDecision(0, false);
            EXPECT_EQ(t.On(THREE_CARD_PLAY).dollars, c.ante);
        } else {
            EXPECT_EQ(t.state.GetNextSeatToDecide(), -1);
        }
        int32_t before = t.P().GetBankrollDollars() + 2 * c.ante + c.pairPlus;
        EXPECT_EQ(before, 1000);
        EXPECT_EQ(t.state.GetNextSeatToSettle(), 0);
        t.state.SettleSeat(0);
        EXPECT_EQ(t.P().GetRoundResult().dollars, c.roundResult) << c.seat;
        EXPECT_EQ(t.P().GetBankrollDollars(), 1000 + c.roundResult) << c.seat;
    }
}

TEST(ThreeCardPokerStateTest, AFoldLosesAnteAndPairPlus) {
    ThreeCardTable t;
    t.Hand(0, "9c 9d 4h");
    t.Hand(DEALER_SEAT, "Kc Qd 2h");
    t.Bet(THREE_CARD_ANTE, 10);
    t.Bet(THREE_CARD_PAIR_PLUS, 5);
    t.state.ApplyDecision(0, true);
    EXPECT_TRUE(t.state.bFolded[0]);
    EXPECT_TRUE(t.P().settled);
    EXPECT_EQ(t.P().GetRoundResult().dollars, -15);
    EXPECT_EQ(t.P().streak, -2);
    EXPECT_EQ(t.P().GetBankrollDollars(), 985);
    EXPECT_EQ(t.state.GetNextSeatToSettle(), -1);
}

TEST(ThreeCardPokerStateTest, ComebackAfterFiveLostBets) {
    for (int losses : {4, 5}) {
        ThreeCardTable t;
        t.P().streak = -losses;
        t.Bet(THREE_CARD_ANTE, 10);
        t.state.GetBet(0, THREE_CARD_ANTE)->Settle(0, BET_WIN, POKER_HIGH_CARD, false);
        EXPECT_EQ(bool(t.state.bComeback[0]), losses == 5);
        EXPECT_EQ(t.P().streak, 1);
        // A bonus counts no bet.
        t.state.GetBet(0, THREE_CARD_ANTE)->Settle(0, BET_WIN, POKER_STRAIGHT, true);
        EXPECT_EQ(t.P().streak, 1);
    }
}

// The rule holds the ante to what the play bet can still match: the ante on
// the table plus twice the chip within the bankroll.
TEST(ThreeCardPokerStateTest, ChipLimits) {
    {
        ThreeCardTable t(25);
        t.Bet(THREE_CARD_ANTE, 15); // 0 + 30 > 25
        EXPECT_TRUE(t.On(THREE_CARD_ANTE).IsZero());
        ASSERT_EQ(t.seats.messages.size(), 1u);
        EXPECT_EQ(t.seats.messages[0].text, 3215009);
        EXPECT_EQ(t.seats.messages[0].caption, 3200047);
        t.Bet(THREE_CARD_ANTE, 10); // 0 + 20 <= 25
        EXPECT_EQ(t.On(THREE_CARD_ANTE).dollars, 10);
        EXPECT_EQ(t.P().GetBankrollDollars(), 15);
        t.Bet(THREE_CARD_PAIR_PLUS, 10); // 15 - 10 < 10
        EXPECT_TRUE(t.On(THREE_CARD_PAIR_PLUS).IsZero());
        ASSERT_EQ(t.seats.messages.size(), 2u);
        EXPECT_EQ(t.seats.messages[1].text, 3215010);
        t.Bet(THREE_CARD_PAIR_PLUS, 5);
        EXPECT_EQ(t.On(THREE_CARD_PAIR_PLUS).dollars, 5);
        t.Bet(THREE_CARD_ANTE, 1); // 10 + 2 x 1 > 10 left
        EXPECT_EQ(t.On(THREE_CARD_ANTE).dollars, 10);
    }
    {
        // A first chip below the minimum is tested at the minimum.
        ThreeCardTable t(25, 10, 500);
        t.Bet(THREE_CARD_ANTE, 5); // becomes 10: 0 + 20 <= 25
        EXPECT_EQ(t.On(THREE_CARD_ANTE).dollars, 10);
        ThreeCardTable u(19, 10, 500);
        u.Bet(THREE_CARD_ANTE, 5); // becomes 10: 0 + 20 > 19
        EXPECT_TRUE(u.On(THREE_CARD_ANTE).IsZero());
    }
    {
        // Only the current human seat's ante and pair plus take chips by hand.
        ThreeCardTable t;
        EXPECT_TRUE(t.state.GetBet(0, THREE_CARD_ANTE)->CanAddChip());
        EXPECT_TRUE(t.state.GetBet(0, THREE_CARD_PAIR_PLUS)->CanAddChip());
        EXPECT_FALSE(t.state.GetBet(0, THREE_CARD_PLAY)->CanAddChip());
        EXPECT_FALSE(t.state.GetBet(1, THREE_CARD_ANTE)->CanAddChip());
        t.P().inRound = 1;
        EXPECT_FALSE(t.state.GetBet(0, THREE_CARD_ANTE)->CanAddChip());
    }
}

TEST(ThreeCardPokerStateTest, OptionsInTheProfileBlock) {
    ThreeCardTable t;
    // Without a block the options read as their defaults.
    EXPECT_EQ(t.state.GetGameBlock(-1), nullptr);
    EXPECT_TRUE(t.state.GetDealerTalks());
    t.state.SetShowResults(false);
    EXPECT_TRUE(t.state.GetShowResults());
    t.seats.blocks[0] = {1, 1, 0, 0};
    t.state.SetDealerTalks(false);
    t.state.SetShowResults(false);
    EXPECT_FALSE(t.state.GetDealerTalks());
    EXPECT_FALSE(t.state.GetShowResults());
    EXPECT_EQ(t.seats.blocks[0][0], 0);
    EXPECT_EQ(t.seats.blocks[0][1], 0);
    EXPECT_EQ(t.seats.saves, 2); // the results switch saves the profile
}

TEST(ThreeCardPokerStateTest, DealOrder) {
    ThreeCardTable t;
    for (int seat : {0, 2, 3}) {
        t.seats.players[seat].SetKind(seat ? KIND_COMPUTER : KIND_HUMAN_FACE);
        t.seats.players[seat].inRound = 1;
    }
    std::string order;
    for (int hand; (hand = t.state.GetNextHandToDeal()) != -1;) {
        order += char('0' + hand);
        for (int i = 0; i < 3; ++i)
            t.state.AddCard(hand, t.state.GetDeck()->DealCard());
    }
    EXPECT_EQ(order, "2034");
    EXPECT_EQ(t.state.CountAllCards(), 12);
}

TEST(ThreeCardPokerAITest, PlayRule) {
    struct Case {
        const char* hand;
        bool fold;
    } cases[] = {
        {"Qc 6d 4h", false}, {"Qc 6d 3h", true},  {"Qc 5d 4h", true},
        {"Qc 7d 2h", false}, {"Jc Td 8h", true},  {"Kc 3d 2h", false},
        {"2c 2d 7h", false}, {"3h 6h 9h", false}, {"Ac 2d 3h", false}, // the lowest straight still plays
    };
    for (const Case& c : cases) {
        auto h = Cards(c.hand);
        EXPECT_EQ(ThreeCardPokerAI::ShouldFoldHand(h.data()), c.fold) << c.hand;
    }
    EXPECT_EQ(ThreeCardPokerAI::GetAdviceMessage(1, true), 3215001);
    EXPECT_EQ(ThreeCardPokerAI::GetAdviceMessage(1, false), 3215003);
    EXPECT_EQ(ThreeCardPokerAI::GetAdviceMessage(2, false), 3215002);
}
