// The five-card ranker: categories with the wheel as the lowest straight, the
// deciding ranks, comparisons, names, and every five- and three-card hand.
#include "games/tablepoker/PokerRanker.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

using tptest::Cards;

namespace {

int32_t Rank(const std::string& text, bool noShort = false) {
    auto c = Cards(text);
    return RankPokerHand(c.data(), int(c.size()), noShort);
}

uint32_t Compare(const std::string& a, const std::string& b) {
    auto x = Cards(a), y = Cards(b);
    return ComparePokerHands(x.data(), y.data(), int(x.size()));
}

} // namespace

TEST(PokerRankerTest, Categories) {
    struct Case {
        const char* hand;
        bool noShort;
        int32_t category;
    } cases[] = {
        {"Th Jh Qh Kh Ah", false, POKER_ROYAL_FLUSH},
        {"Th Jc Qh Kd Ah", false, POKER_STRAIGHT},
        {"Ah 2h 3h 4h 5h", false, POKER_STRAIGHT_FLUSH},
        {"5s 4d 3c 2h Ac", false, POKER_STRAIGHT},
        {"Qs Ks As", false, POKER_STRAIGHT_FLUSH}, // no royal below five cards
        {"As 2d 3c", false, POKER_STRAIGHT},
        {"Ks As 2d", false, POKER_HIGH_CARD}, // no wrap-around
        {"2h 9h Jh", false, POKER_FLUSH},
        {"7c 8c 9c", true, POKER_HIGH_CARD},
        {"5h 6c 7d 8s", false, POKER_STRAIGHT},
        {"5h 6c 7d 8s", true, POKER_HIGH_CARD},
        {"8h 8c 8d 8s 2c", false, POKER_FOUR_OF_A_KIND},
        {"8h 8c 8d 2s 2c", false, POKER_FULL_HOUSE},
        {"8h 8c 8d 2s 3c", false, POKER_THREE_OF_A_KIND},
        {"8h 8c 5d 5s 3c", false, POKER_TWO_PAIR},
        {"8h 8c 5d 6s 3c", false, POKER_ONE_PAIR},
        {"8h 9c 5d 6s 3c", false, POKER_HIGH_CARD},
        {"2c 3c 4c 5c 5d", false, POKER_ONE_PAIR}, // two of one rank break the run
        {"Jc Kd Ah", false, POKER_HIGH_CARD},
        {"4c 4d 4h", false, POKER_THREE_OF_A_KIND},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rank(c.hand, c.noShort), c.category) << c.hand;
}

TEST(PokerRankerTest, TieBreakRanks) {
    struct Case {
        const char* hand;
        std::vector<int32_t> keys;
    } cases[] = {
        {"Kc 9d 4h 2s 7c", {13, 9, 7, 4, 2}},
        {"8h 8c Kd 3s 5c", {8, 13, 13, 5, 3}},
        {"8h 8c 5d 5s Kc", {8, 5, 13, 13, 13}},
        {"9h 9c 9d As 4c", {9, 14, 4, 4, 4}},
        {"6h 7c 8d 9s Tc", {10, 10, 10, 10, 10}},
        {"5s 4d 3c 2h Ac", {5, 5, 5, 5, 5}}, // the ace plays as 1
        {"Ah 2h 3h", {3, 3, 3}},
        {"Qs Ks As", {14, 14, 14}},
        {"7h 7c 7d Ks Kc", {7, 13, 13, 13, 13}},
        {"Jh Jc Jd Js 3c", {11, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        auto h = Cards(c.hand);
        for (int i = 0; i < int(h.size()); ++i)
            EXPECT_EQ(GetTieBreakRank(h.data(), i, int(h.size())), c.keys[size_t(i)])
                << c.hand << " key " << i;
    }
    zeltest::LogCapture log;
    auto royal = Cards("Th Jh Qh Kh Ah");
    EXPECT_EQ(GetTieBreakRank(royal.data(), 0, 5), -1);
    auto trips = Cards("9h 9c 9d");
    EXPECT_EQ(GetTieBreakRank(trips.data(), 1, 3), -1);
    EXPECT_EQ(log.Count("false"), 2);
}

TEST(PokerRankerTest, Comparisons) {
    struct Case {
        const char* first;
        const char* second;
        uint32_t result;
    } cases[] = {
        {"8h 8c 5d 5s Kc", "8d 8s 5h 5c Qc", POKER_FIRST_BETTER},
        {"8h 8c 5d 5s Kc", "8d 8s 6h 6c 2c", POKER_FIRST_WORSE},
        // The wheel is the lowest straight.
        {"Ac 2d 3h 4s 5c", "9h Td Jc Qs Kd", POKER_FIRST_WORSE},
        {"Ac 2d 3h 4s 5c", "Th Jd Qc Ks Ad", POKER_FIRST_WORSE},
        {"Ac 2d 3h 4s 5c", "2h 3d 4c 5s 6d", POKER_FIRST_WORSE},
        {"Ac 2d 3h 4s 5c", "Ah 2s 3d 4c 5d", POKER_HANDS_EQUAL},
        {"6c 7d 8h 9s Tc", "Th Jd Qc Ks Ad", POKER_FIRST_WORSE},
        {"9c 9d 9h 9s 2c", "3h 3d 3c 3s Kd", POKER_FIRST_BETTER},
        {"Ac Ad Ah As 2c", "Kh Kd Kc Ks Qd", POKER_FIRST_BETTER},
        {"Ah Jh 9h 6h 3h", "Ac Jc 9c 6c 2c", POKER_FIRST_BETTER},
        {"Ah Jh 9h 6h 3h", "As Js 9s 6s 3s", POKER_HANDS_EQUAL},
        {"2c 7d 9h", "-- -- --", POKER_FIRST_BETTER},
        {"As 2d 3c", "Qh Kd Ac", POKER_FIRST_WORSE},
        {"As 2d 3c", "2h 3h 4d", POKER_FIRST_WORSE},
        {"Qh Kh Ah", "Qc Kc Ac", POKER_HANDS_EQUAL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.first, c.second), c.result) << c.first << " vs " << c.second;
}

TEST(PokerRankerTest, CountersAndPairRank) {
    auto twoPair = Cards("8h 8c 5d 5s Kc");
    EXPECT_EQ(GetPairRank(twoPair.data(), 5), 5);
    auto full = Cards("8h 8c 8d 5s 5c");
    EXPECT_EQ(GetPairRank(full.data(), 5), 0);
    auto trips = Cards("8h 8c 8d 5s 4c");
    EXPECT_EQ(GetPairRank(trips.data(), 5), 0);
    auto pair = Cards("Jh Jc 8d 5s 4c");
    EXPECT_EQ(GetPairRank(pair.data(), 5), 11);
    EXPECT_EQ(CountRank(full.data(), 8, 5), 3);
    EXPECT_EQ(GetMostOfAKind(pair.data(), 5), 2);
    // Three pairs in six cards are one pair by the rule of exactly two pairs.
    auto six = Cards("2c 2d 5h 5s 9c 9d");
    SortCardsByRank(six.data(), 6);
    EXPECT_FALSE(IsTwoPair(six.data(), 6));
    EXPECT_EQ(RankPokerHand(six.data(), 6), POKER_ONE_PAIR);
}

TEST(PokerRankerTest, SearchesOverMoreCards) {
    auto seven = Cards("2c 7d Ah Kh Qh Jh Th");
    EXPECT_EQ(GetBestPokerCategory(seven.data(), 7), POKER_ROYAL_FLUSH);
    CardValue best[5] = {};
    GetBestFivePokerCards(seven.data(), 7, best);
    EXPECT_EQ(RankPokerHand(best, 5), POKER_ROYAL_FLUSH);
    auto holdem = Cards("9c 9d 4h 4s 4c Kd 2c");
    EXPECT_EQ(GetBestPokerCategory(holdem.data(), 7), POKER_FULL_HOUSE);
    CardValue bestFull[5] = {};
    GetBestFivePokerCards(holdem.data(), 7, bestFull);
    EXPECT_EQ(CountRank(bestFull, 9, 5), 2);

    // Three cards against every other three of a six-card deck: C(3,3) = 1
    // opposing hand once the hand's own cards are out of the deck.
    auto hand = Cards("Ah Ad Ac");
    auto deck = Cards("Ah Ad Ac 2c 7d 9h");
    int32_t w = 0, l = 0, t = 0;
    CountHandOutcomes(hand.data(), deck.data(), 6, &w, &l, &t, 3, 0);
    EXPECT_EQ(w + l + t, 1);
    EXPECT_EQ(w, 1);
    // A pair of twos against the C(5,3) = 10 hands of five other cards, which
    // hold no pair and no run: only the hearts 4-6-9, a flush, beat it.
    auto pair = Cards("2c 2d 3s");
    auto deck5 = Cards("4h 6h 9h Kc Qd");
    w = l = t = 0;
    CountHandOutcomes(pair.data(), deck5.data(), 5, &w, &l, &t, 3, 0);
    EXPECT_EQ(w, 9);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(t, 0);
}

using PokerRankerTextTest = tptest::StringsFixture;

TEST_F(PokerRankerTextTest, PokerHandNames) {
    char text[64];
    EXPECT_STREQ(GetPokerHandName(POKER_HIGH_CARD, text), GetString(3205089));
    EXPECT_STREQ(GetPokerHandName(0, text), GetString(3205089));
    EXPECT_STREQ(GetPokerHandName(11, text), GetString(3205089));
    EXPECT_STREQ(GetPokerHandName(POKER_ROYAL_FLUSH, text), "Royal Flush");
    EXPECT_STREQ(GetPokerHandName(POKER_FOUR_OF_A_KIND, text), "Four of a Kind");
}

namespace {

int CardId(int i) {
    return MakeCard(i % 13 + 2, i / 13 + 1);
}

} // namespace

// Every five-card hand: the standard category counts, and the strength's
// number of different values per category (7,462 in all), which holds only
// when the deciding ranks order hands exactly as poker does.
TEST(PokerRankerExhaustiveTest, EveryFiveAndThreeCardHand) {
    std::map<int32_t, int> counts;
    std::map<int32_t, std::set<uint32_t>> values;
    CardValue h[5];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        h[0] = CardValue(CardId(a)), h[1] = CardValue(CardId(b)), h[2] = CardValue(CardId(c));
                        h[3] = CardValue(CardId(d)), h[4] = CardValue(CardId(e));
                        int32_t cat = RankPokerHand(h, 5);
                        ++counts[cat];
                        uint32_t s = GetPokerHandStrength(h, 5);
                        ASSERT_EQ(StrengthCategory(s), cat);
                        values[cat].insert(s);
                    }
    std::map<int32_t, int> expect = {{1, 1302540}, {2, 1098240}, {3, 123552}, {4, 54912}, {5, 10200},
                                     {6, 5108},    {7, 3744},    {8, 624},    {9, 36},    {10, 4}};
    EXPECT_EQ(counts, expect);
    std::map<int32_t, size_t> distinct;
    for (auto& [cat, set] : values)
        distinct[cat] = set.size();
    std::map<int32_t, size_t> expectDistinct = {{1, 1277}, {2, 2860}, {3, 858}, {4, 858}, {5, 10},
                                                {6, 1277}, {7, 156},  {8, 156}, {9, 9},   {10, 1}};
    EXPECT_EQ(distinct, expectDistinct);

    std::map<int32_t, int> three;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                h[0] = CardValue(CardId(a)), h[1] = CardValue(CardId(b)), h[2] = CardValue(CardId(c));
                ++three[RankPokerHand(h, 3)];
            }
    // 12 runs (A-2-3 to Q-K-A) x 4 suits; 60 mixed-suit colourings of each run.
    std::map<int32_t, int> expectThree = {{1, 16440}, {2, 3744}, {4, 52}, {5, 720}, {6, 1096}, {9, 48}};
    EXPECT_EQ(three, expectThree);
}

// Random pairs of hands of three to seven cards: the comparison is the
// category first and then the deciding ranks in order, and for five cards the
// strength orders them the same way.
TEST(PokerRankerTest, ComparisonAgreesWithCategoriesAndKeys) {
    std::mt19937 rng(29);
    std::vector<CardValue> deck;
    for (int i = 0; i < 52; ++i)
        deck.push_back(CardValue(CardId(i)));
    for (int round = 0; round < 20000; ++round) {
        int n = 3 + round % 5;
        std::shuffle(deck.begin(), deck.end(), rng);
        const CardValue* a = deck.data();
        const CardValue* b = deck.data() + n;
        PokerRanking ra = EvaluatePokerHand(a, n), rb = EvaluatePokerHand(b, n);
        uint32_t expect = POKER_HANDS_EQUAL;
        if (ra.category != rb.category)
            expect = ra.category > rb.category;
        else
            for (int i = 0; i < n && expect == POKER_HANDS_EQUAL; ++i)
                if (ra.keys[i] != rb.keys[i]) expect = ra.keys[i] > rb.keys[i];
        ASSERT_EQ(ComparePokerHands(a, b, n), expect);
        ASSERT_EQ(ra.category, RankPokerHand(a, n));
        if (n == 5) {
            uint32_t sa = GetPokerHandStrength(a, 5), sb = GetPokerHandStrength(b, 5);
            ASSERT_EQ(expect, sa == sb ? POKER_HANDS_EQUAL : uint32_t(sa > sb));
        }
    }
}
