// The blackjack table: hand totals and the rule predicates, the service
// order, the shoe with its cut card and its mid-round shuffle, and the hi-lo count.
#include "tests/games/blackjack/BlackjackTestTable.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct BlackjackStateTest : BlackjackFixture {
    void SetUp() override {
        BlackjackFixture::SetUp();
        table.Seat(0, 0, 1000);
        Bet(0, 10);
    }
    // A fresh seat-0 hand of these cards (one hand, nothing settled).
    void Hand(const std::vector<int>& ranks) {
        state.ClearTable();
        Bet(0, 10);
        Give(0, ranks);
    }
    // Counts cards of these values as if shown one by one (on the dealer's first slot).
    void CountValues(int rank, int n) {
        for (int i = 0; i < n; ++i) {
            state.SetPlayerCard(BJ_DEALER, 0, 0, Card(rank));
            state.SetCardCounted(BJ_DEALER, 0, 0, false);
            state.CountCard(BJ_DEALER, 0, 0);
        }
        state.SetPlayerCard(BJ_DEALER, 0, 0, EMPTY_CARD);
    }
};

} // namespace

TEST_F(BlackjackStateTest, TotalsAndPairs) {
    struct Case {
        std::vector<int> ranks;
        int soft, hard, total;
        bool hardHand, busted, pair, blackjack;
    };
    const Case cases[] = {
        {{1, 6, 1}, 18, 8, 18, false, false, false, false}, // the second ace counts 1
        {{1, 6, 1, 10}, 28, 18, 18, true, false, false, false},
        {{13, 12}, 20, 20, 20, true, false, true, false}, // any two ten-value cards pair
        {{10, 11}, 20, 20, 20, true, false, true, false},
        {{1, 1}, 12, 2, 12, false, false, true, false},
        {{1, 13}, 21, 11, 21, false, false, false, true},
        {{9, 7, 5}, 21, 21, 21, true, false, false, false}, // three cards: no blackjack
        {{10, 6, 13}, 26, 26, 26, true, true, false, false},
        {{1, 9}, 20, 10, 20, false, false, false, false},
        {{8, 7}, 15, 15, 15, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ranks));
        state.ClearTable();
        for (int r : c.ranks)
            state.AddCardToHand(0, Card(r), 0);
        EXPECT_EQ(state.GetSoftTotal(0), c.soft);
        EXPECT_EQ(state.GetHardTotal(0), c.hard);
        EXPECT_EQ(state.GetHandTotal(0), c.total);
        EXPECT_EQ(state.IsHardHand(0), c.hardHand);
        EXPECT_EQ(state.IsBusted(0), c.busted);
        EXPECT_EQ(state.IsPair(0), c.pair);
        EXPECT_EQ(state.HasBlackjack(0), c.blackjack);
    }
    // A 21 of two cards on a split hand is no blackjack; the dealer's is.
    state.ClearTable();
    Give(0, {1, 13}, 0);
    Give(0, {1}, 1);
    EXPECT_FALSE(state.HasBlackjack(0));
    Give(BJ_DEALER, {12, 1});
    EXPECT_TRUE(state.DealerHasBlackjack());
    // The dealer's slots end at 15.
    state.SetPlayerCard(BJ_DEALER, 0, 15, Card(5));
    EXPECT_EQ(state.GetPlayerCard(BJ_DEALER, 3, 15), EMPTY_CARD);
    EXPECT_EQ(state.GetPlayerCard(BJ_DEALER, 3, 1), Card(1)); // the dealer's hand number is ignored
}

TEST_F(BlackjackStateTest, TheFiveDoubleRules) {
    // 6-5 hard 11, 6-4 hard 10, 5-4 hard 9, A-9 soft 20 (hard 10), A-8 soft 19
    // (hard 9), 10-8 hard 18, A-7 soft 18 (hard 8).
    const std::vector<std::vector<int>> hands = {{6, 5}, {6, 4}, {5, 4}, {1, 9}, {1, 8}, {10, 8}, {1, 7}};
    const std::map<int, std::string> allowed = {
        {0, "ynnnnnn"}, {1, "yynynnn"}, {2, "yyyyynn"}, {3, "yyynnyn"}, {4, "yyyyyyy"}, {7, "nnnnnnn"},
    };
    for (const auto& [rule, expect] : allowed)
        for (size_t i = 0; i < hands.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "rule " << rule << " hand " << i);
            Block().SetByte(BJ_DOUBLE_DOWN_RULE, uint8_t(rule));
            state.ClearTable();
            Bet(0, 10);
            for (int r : hands[i])
                state.AddCardToHand(0, Card(r), 0);
            EXPECT_EQ(state.CanDouble(0), expect[i] == 'y');
        }
    Block().SetByte(BJ_DOUBLE_DOWN_RULE, 4);
    Hand({2, 3, 6}); // three cards
    EXPECT_FALSE(state.CanDouble(0));
    Hand({6, 5});
    table.players[0].SetBankroll(Money{9, 99}); // the base bet is $10
    EXPECT_FALSE(state.CanDouble(0));
    table.players[0].SetBankroll(Money{10, 0});
    EXPECT_TRUE(state.CanDouble(0));
    // After a split: only with doubling after splits, and never on split aces.
    table.players[0].SetBankroll(Money{1000, 0});
    Hand({8, 8});
    state.SplitHand(0);
    Give(0, {3}, 1);
    EXPECT_TRUE(state.CanDouble(0));
    Block().SetByte(BJ_DOUBLE_AFTER_SPLIT, 0);
    EXPECT_FALSE(state.CanDouble(0));
    Block().SetByte(BJ_DOUBLE_AFTER_SPLIT, 1);
    Hand({1, 1});
    state.SplitHand(0);
    Give(0, {9}, 1);
    EXPECT_FALSE(state.CanDouble(0));
}

TEST_F(BlackjackStateTest, SplitsBySplitModeAndResplitAces) {
    struct Case {
        const char* what;
        int splitMode, resplitAces;
        std::vector<int> pair;
        int handsBefore; // hands already on the seat besides the pair's
        bool canSplit;
    };
    const Case cases[] = {
        {"one split: first", 0, 0, {8, 8}, 0, true},
        {"one split: no second", 0, 0, {8, 8}, 1, false},
        {"four hands: third split", 1, 0, {8, 8}, 2, true},
        {"four hands: no fifth", 1, 0, {8, 8}, 3, false},
        {"no splitting", 2, 0, {8, 8}, 0, false},
        {"ten-value pair", 1, 0, {10, 12}, 0, true},
        {"no pair", 1, 0, {8, 7}, 0, false},
        {"aces: first split", 1, 0, {1, 1}, 0, true},
        {"aces again without resplitting", 1, 0, {1, 1}, 1, false},
        {"aces again with resplitting", 1, 1, {1, 1}, 1, true},
        {"one split, aces with resplitting", 0, 1, {1, 1}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block().SetByte(BJ_SPLIT_MODE, uint8_t(c.splitMode));
        Block().SetByte(BJ_RESPLIT_ACES, uint8_t(c.resplitAces));
        state.ClearTable();
        Bet(0, 10);
        // Earlier hands first, the pair on the newest.
        for (int h = 0; h < c.handsBefore; ++h)
            Give(0, {5, 9}, h);
        const int hand = c.handsBefore;
        for (int r : c.pair)
            state.AddCardToHand(0, Card(r), hand);
        EXPECT_EQ(state.CanSplit(0, hand), c.canSplit);
    }
    Block().SetByte(BJ_SPLIT_MODE, 1);
    Hand({8, 8});
    table.players[0].SetBankroll(Money{9, 0});
    EXPECT_FALSE(state.CanSplit(0));
}

TEST_F(BlackjackStateTest, SurrenderAndTheDealersDraw) {
    Hand({10, 6});
    EXPECT_TRUE(state.CanSurrender(0));
    Give(0, {2});
    EXPECT_FALSE(state.CanSurrender(0)); // three cards
    Hand({8, 8});
    state.SplitHand(0);
    Give(0, {2}, 1);
    EXPECT_FALSE(state.CanSurrender(0));
    Hand({10, 6});
    Block().SetByte(BJ_NO_SURRENDER, 1);
    EXPECT_FALSE(state.CanSurrender(0));
    Block().SetByte(BJ_NO_SURRENDER, 0);
    table.tournamentPending = true;
    EXPECT_FALSE(state.CanSurrender(0));
    table.tournamentPending = false;

    struct Case {
        const char* what;
        std::vector<int> dealer;
        bool hitsSoft17, tournament, handOpen, done;
    };
    const Case cases[] = {
        {"12 with a hand to play for", {10, 2}, false, false, true, false},
        {"12 and every hand settled", {10, 2}, false, false, false, true},
        {"soft 17 stands", {1, 6}, false, false, true, true},
        {"soft 17 draws", {1, 6}, true, false, true, false},
        {"soft 17 draws for nobody", {1, 6}, true, false, false, true},
        {"hard 17 stands", {10, 7}, true, false, true, true},
        {"17 with the ace as one", {10, 6, 1}, true, false, true, true},
        {"soft 18", {1, 7}, true, false, true, true},
        {"tournament: soft 17 stands", {1, 6}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block().SetByte(BJ_DEALER_HITS_SOFT_17, c.hitsSoft17);
        table.tournamentPending = c.tournament;
        Hand({10, 9});
        for (int r : c.dealer)
            state.AddCardToHand(BJ_DEALER, Card(r), 0);
        if (!c.handOpen) state.SettleHand(0, 0, BJ_LOST, 1, 1);
        EXPECT_EQ(state.IsDealerDone(), c.done);
    }
}

TEST_F(BlackjackStateTest, SeatsAreServedInTheirOrder) {
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        table.Seat(seat, seat == 1 ? 15 : 0, 500);
    state.ClearTable();
    std::vector<int> betting;
    for (int seat = state.GetNextSeatToBet(); seat != -1; seat = state.GetNextSeatToBet()) {
        betting.push_back(seat);
        if (seat == 1)
            table.players[seat].sitsOut = 1;
        else
            Bet(seat, 10);
    }
    EXPECT_EQ(betting, (std::vector<int>{2, 0, 1, 3}));
    // Two passes, the dealer after the seats in the round, his hole card first.
    std::vector<int> dealt;
    while (state.GetNumCardsOnTable(BJ_DEALER) < 2) {
        const int seat = state.GetNextSeatToDeal();
        dealt.push_back(seat);
        state.DealCardTo(seat);
    }
    EXPECT_EQ(dealt, (std::vector<int>{2, 0, 3, 4, 2, 0, 3, 4}));
    EXPECT_EQ(state.GetNextSeatToPlay(), 2);
    // Hands are played from the newest down to hand 0.
    state.ClearTable();
    Bet(0, 10);
    Give(0, {8, 8});
    state.SplitHand(0);
    EXPECT_EQ(state.GetCurrentHand(0), 1);
    Give(0, {8}, 1);
    state.SplitHand(0, 1);
    EXPECT_EQ(state.GetCurrentHand(0), 2);
    std::vector<int> played;
    for (int hand = state.GetCurrentHand(0); hand != -1; hand = state.GetCurrentHand(0)) {
        played.push_back(hand);
        state.FinishHand(0);
    }
    EXPECT_EQ(played, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(state.GetNextSeatToPlay(), -1);
}

TEST_F(BlackjackStateTest, TheCutCard) {
    struct Case {
        int deckIndex, penetration;
        bool tournament;
        int size, cut;
    };
    const Case cases[] = {
        {0, 80, false, 52, 41},   // 41.6
        {2, 80, false, 208, 166}, // 166.4
        {3, 80, false, 312, 249}, // 249.6
        {1, 50, false, 104, 52},  {3, 10, false, 312, 31},
        {3, 10, true, 104, 83}, // a tournament: two decks, 80 whatever the byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " cards at " << c.penetration);
        Block().SetByte(BJ_DECK_COUNT_INDEX, uint8_t(c.deckIndex));
        Block().SetByte(BJ_PENETRATION, uint8_t(c.penetration));
        table.tournament = c.tournament;
        state.InitTable();
        EXPECT_EQ(state.GetShoe()->GetCount(), c.size);
        EXPECT_EQ(state.GetCutCardPosition(), c.cut);
        EXPECT_EQ(state.GetNumberOfDecks(), c.size / 52);
    }
    table.tournament = false;
    Block().WriteDefaults();
    state.InitTable();
    // Four decks of ace-low cards: sixteen of each rank 1-13.
    std::map<int, int> ranks;
    for (int i = 0; i < 208; ++i)
        ++ranks[GetRank(state.GetShoe()->GetCard(i))];
    EXPECT_EQ(ranks.size(), 13u);
    for (const auto& [rank, n] : ranks)
        EXPECT_EQ(n, 16) << rank;
    // The shuffle comes before the first opening deal that starts at 166 dealt cards.
    for (int i = 0; i < 165; ++i)
        state.AddCardToHand(BJ_DEALER, Card(2), 0), state.SetPlayerCard(BJ_DEALER, 0, 0, EMPTY_CARD);
    EXPECT_FALSE(state.NeedsShuffle());
    state.AddCardToHand(BJ_DEALER, Card(2), 0);
    EXPECT_TRUE(state.NeedsShuffle());
    state.ShuffleShoe();
    EXPECT_FALSE(state.NeedsShuffle());
    EXPECT_EQ(state.GetShoe()->GetTopCard(), 207);
    // A changed deck setting rebuilds the shoe when the table is cleared, but not in a tournament.
    Block().SetByte(BJ_DECK_COUNT_INDEX, 3);
    table.tournamentPending = true;
    state.ClearTable();
    EXPECT_EQ(state.GetShoe()->GetCount(), 208);
    table.tournamentPending = false;
    state.ClearTable();
    EXPECT_EQ(state.GetShoe()->GetCount(), 312);
}

TEST_F(BlackjackStateTest, AShoeRunOutMidRoundKeepsTheTablesCards) {
    Block().SetByte(BJ_DECK_COUNT_INDEX, 0);
    state.InitTable();
    LogicalDeck* shoe = state.GetShoe();
    for (int i = 0; i < 52; ++i)
        shoe->SetCard(i, MakeCard(i % 13 + 1, i / 13 + 1)); // 52 different cards
    // Earlier rounds took 42 cards; this round deals the last ten onto the table.
    shoe->SetTopCard(9);
    Bet(0, 10);
    for (int i = 0; i < 10; ++i)
        state.DealCardTo(i % 2 ? BJ_DEALER : 0);
    ASSERT_EQ(shoe->GetTopCard(), -1);
    const int dealtBefore = state.GetCardsDealt();
    std::vector<CardValue> before(shoe->GetCards(), shoe->GetCards() + 52);
    // The next hit shuffles the 42 cards not on the table and deals one of them.
    const CardValue next = state.DealCardTo(0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(shoe->GetCard(i), before[size_t(i)]) << i;
    EXPECT_TRUE(std::find(before.begin() + 10, before.end(), next) != before.end());
    std::vector<CardValue> after(shoe->GetCards(), shoe->GetCards() + 52);
    std::sort(after.begin(), after.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(shoe->GetTopCard(), 50);
    EXPECT_EQ(state.GetCardsDealt(), dealtBefore + 1); // the next round shuffles the whole shoe
    // With every card of the shoe on the table nothing more is dealt.
    state.ClearTable();
    Bet(0, 10);
    for (int i = 0; i < 52; ++i)
        state.AddCardToHand(i < 22 ? 0 : i < 44 ? 1 : BJ_DEALER, Card(2), 0);
    EXPECT_EQ(state.DealCardTo(BJ_DEALER), EMPTY_CARD);
}

TEST_F(BlackjackStateTest, TheUndealtCardsAreShuffledUniformly) {
    // 47 cards on the table leave 5 to shuffle: each of the 120 orders of
    // those five should come up equally often (chi-square, 119 degrees of
    // freedom; 180 is beyond the 0.1% point).
    Block().SetByte(BJ_DECK_COUNT_INDEX, 0);
    state.InitTable();
    LogicalDeck* shoe = state.GetShoe();
    for (int i = 0; i < 52; ++i)
        shoe->SetCard(i, CardValue(i + 1));
    for (int i = 0; i < 47; ++i)
        state.AddCardToHand(i < 22 ? 0 : i < 44 ? 1 : 2, Card(2), 0);
    std::map<std::vector<CardValue>, int> seen;
    const int rounds = 120 * 250;
    for (int k = 0; k < rounds; ++k) {
        for (int i = 47; i < 52; ++i)
            shoe->SetCard(i, CardValue(i + 1));
        state.ShuffleUndealtCards();
        for (int i = 0; i < 47; ++i)
            ASSERT_EQ(shoe->GetCard(i), i + 1);
        ++seen[std::vector<CardValue>(shoe->GetCards() + 47, shoe->GetCards() + 52)];
    }
    ASSERT_EQ(seen.size(), 120u);
    double chi = 0;
    const double expected = rounds / 120.0;
    for (const auto& [order, n] : seen)
        chi += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi, 180.0);
}

TEST_F(BlackjackStateTest, TheHiLoCount) {
    Block().SetByte(BJ_DECK_COUNT_INDEX, 3);
    state.InitTable();
    // Six decks, 260 cards seen: two half-decks left. +5 gives 2.5, rounded away from zero.
    CountValues(2, 5);
    CountValues(8, 255);
    EXPECT_EQ(state.GetRunningCount(), 5);
    EXPECT_EQ(state.GetTrueCount(), 3);
    state.ShuffleShoe();
    EXPECT_EQ(state.GetTrueCount(), 0);
    EXPECT_EQ(state.GetCardsCounted(), 0);
    CountValues(13, 4);
    CountValues(1, 1);
    CountValues(9, 255);
    EXPECT_EQ(state.GetRunningCount(), -5);
    EXPECT_EQ(state.GetAcesCounted(), 1);
    EXPECT_EQ(state.GetTrueCount(), -3);
    // All 312 seen: 0.
    CountValues(7, 52);
    EXPECT_EQ(state.GetTrueCount(), 0);
    // Fewer than a quarter of a half-deck left counts as a quarter: one deck, 51 seen, +1 is 4.
    Block().SetByte(BJ_DECK_COUNT_INDEX, 0);
    state.InitTable();
    CountValues(3, 1);
    CountValues(8, 50);
    EXPECT_EQ(state.GetTrueCount(), 4);
    // A card is counted once.
    state.ShuffleShoe();
    Give(0, {5});
    state.CountCard(0, 0, 0);
    state.CountCard(0, 0, 0);
    EXPECT_EQ(state.GetRunningCount(), 1);
    EXPECT_TRUE(state.IsCardCounted(0, 0, 0));
}

TEST_F(BlackjackStateTest, TheAceDensity) {
    EXPECT_EQ(state.GetAceDensity(), 0); // nothing counted
    // Four decks: 16 aces in 208 cards. 52 cards seen with 4 aces: 156 / 12 = 13 per ace.
    CountValues(1, 4);
    CountValues(8, 48);
    EXPECT_EQ(state.GetAceDensity(), 0);
    // 16 seen aces leave none.
    state.ShuffleShoe();
    CountValues(1, 16);
    EXPECT_EQ(state.GetAceDensity(), -1);
    // No aces in 104 seen: 104 / 16 = 6.5 cards per ace.
    state.ShuffleShoe();
    CountValues(8, 104);
    EXPECT_EQ(state.GetAceDensity(), 1);
    // 12 aces in 52 seen: 156 / 4 = 39.
    state.ShuffleShoe();
    CountValues(1, 12);
    CountValues(8, 40);
    EXPECT_EQ(state.GetAceDensity(), -1);
}
