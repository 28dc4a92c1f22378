// Pai gow's own analysis, hand values and settings, and the house way with
// its hint numbers on the hands its rules name.
#include "games/tablepoker/PaiGowAI.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <random>

using tptest::Card;
using tptest::Cards;

namespace {

PaiGowAI Analyse(const std::string& seven) {
    PaiGowAI ai;
    ai.AnalyzeCards(Cards(seven).data());
    return ai;
}

PaiGowHandValue High(PaiGowAI& ai, const std::string& low) {
    auto l = Cards(low);
    PaiGowHandValue v;
    ai.GetHighHandValueOfCards(l[0], l[1], &v);
    return v;
}

} // namespace

TEST(PaiGowAITest, TheJokerIsAnAceUnlessItCompletesARun) {
    PaiGowAI one = Analyse("Jk Ah 9c 7d 5s 3h 2c");
    EXPECT_TRUE(one.hasPair);
    EXPECT_EQ(one.CountRank(14), 2);
    EXPECT_TRUE(one.hasJoker);
    EXPECT_TRUE(one.hasRealAce);
    PaiGowAI alone = Analyse("Jk Kh 9c 7d 5s 3h 2c");
    EXPECT_FALSE(alone.hasPair);
    EXPECT_EQ(alone.CountRank(14), 1);
    PaiGowAI five = Analyse("Jk Ah Ac Ad As 9c 7d");
    PaiGowHandValue v = High(five, "9c 7d");
    EXPECT_EQ(v.Category(), 10);
}

TEST(PaiGowAITest, StraightRecords) {
    struct Case {
        const char* seven;
        int low, length, joker;
        int secondLow; // -1: none
    } cases[] = {
        {"Jk Ah 2c 3d 4s 9h Kc", 1, 5, 5, -1},  // the joker as 5
        {"Jk 5c 4d 3h 2s 9c Kd", 2, 5, 6, 1},   // the joker tops it; the wheel reading is second
        {"Jk 9c 8d 7h 6s 5c 3d", 3, 7, 4, -1},  // the joker fills the 4 below
        {"Jk Jc 9d 8h 7s 6c 5d", 5, 7, 10, -1}, // and the 10 above
        {"Jk Ac Kd Qh Js Tc 2d", 9, 6, 9, -1},  // below an ace-high straight
        {"Jk Tc 9d 8h 7s 6c 4d", 4, 7, 5, -1},  {"Jk Tc 9d 8h 6s 5c 4d", 4, 7, 7, -1},
        {"8c 7d 6h 5s 4c 3d 2h", 2, 7, 0, -1},
    };
    for (const Case& c : cases) {
        PaiGowAI ai = Analyse(c.seven);
        ASSERT_TRUE(ai.hasStraight) << c.seven;
        EXPECT_EQ(ai.GetStraight().low, c.low) << c.seven;
        EXPECT_EQ(ai.GetStraight().length, c.length) << c.seven;
        EXPECT_EQ(ai.GetStraight().jokerRank, c.joker) << c.seven;
        if (c.secondLow == -1)
            EXPECT_LT(ai.GetSecondStraight().length, 5) << c.seven;
        else
            EXPECT_EQ(ai.GetSecondStraight().low, c.secondLow) << c.seven;
    }
}

TEST(PaiGowAITest, HighHandValuesAndComparisons) {
    // The seven hold a straight, but these five make only a pair of nines.
    PaiGowAI ai = Analyse("Jk 9c 9d 8h 7s 6c 5d");
    PaiGowHandValue nines = High(ai, "6c 5d");
    EXPECT_EQ(nines.Category(), 2);
    EXPECT_EQ(nines.bytes[1], 9);

    PaiGowAI kingFlush = Analyse("Kh Qh Jh Th 9h 3c 2d");
    PaiGowAI queenFlush = Analyse("Qs Js Ts 9s 8s 3c 2d");
    PaiGowHandValue k = High(kingFlush, "3c 2d"), q = High(queenFlush, "3c 2d");
    EXPECT_EQ(k.Category(), 9);
    EXPECT_EQ(k.bytes[1], 13);
    EXPECT_TRUE(ai.CompareHighHands(k, q));
    EXPECT_FALSE(ai.CompareHighHands(q, k));
    EXPECT_TRUE(ai.CompareHighHands(k, k)); // a copy counts as at least: the banker's

    // The wheel is the second-highest straight.
    PaiGowAI wheel = Analyse("Ac 2d 3h 4s 5c 9d Jh");
    PaiGowAI kingHigh = Analyse("Kc Qd Jh Ts 9c 3d 2h");
    PaiGowAI aceHigh = Analyse("Ac Kd Qh Js Tc 3d 2h");
    PaiGowHandValue w = High(wheel, "9d Jh"), kh = High(kingHigh, "3d 2h"), ah = High(aceHigh, "3d 2h");
    EXPECT_EQ(w.bytes[1], 5);
    EXPECT_TRUE(wheel.CompareHighHands(w, kh));
    EXPECT_FALSE(wheel.CompareHighHands(w, ah));
    wheel.SetWheelSecond(false);
    EXPECT_FALSE(wheel.CompareHighHands(w, kh));

    PaiGowHandValue lowAK, lowAQ;
    PaiGowAI::GetLowHandValue(Card("Ac"), Card("Kd"), &lowAK);
    PaiGowAI::GetLowHandValue(Card("Ah"), Card("Qd"), &lowAQ);
    EXPECT_TRUE(PaiGowAI::CompareLowHands(lowAK, lowAQ));
    EXPECT_FALSE(PaiGowAI::CompareLowHands(lowAQ, lowAK));
    EXPECT_TRUE(PaiGowAI::CompareLowHands(lowAK, lowAK));
}

TEST(PaiGowAITest, ValidSettings) {
    struct Case {
        const char* seven;
        const char* low;
        bool valid;
    } cases[] = {
        {"Ac Kd Ah Qd 9s 7c 4d", "Ah Qd", true},  // high A-K against low A-Q
        {"Ac Qd Ah Kd 9s 7c 4d", "Ah Kd", false}, // high A-Q against low A-K
        {"5c 5d 5h 5s 9s 7c 4d", "5h 5s", true},  // pair of fives against pair of fives
        {"Kc 9d 8h 8s 6s 4c 2d", "8h 8s", false}, // a low pair over a high card
        {"Kc Kd 8h 8s 6s 6c 2d", "Kc Kd", true},  // two pair high: anything goes low
    };
    for (const Case& c : cases) {
        PaiGowAI ai = Analyse(c.seven);
        auto l = Cards(c.low);
        EXPECT_EQ(ai.IsSettingValidForCards(l[0], l[1]), c.valid) << c.seven << " / " << c.low;
    }
}

TEST(PaiGowAITest, HouseWayOnTheNamedHands) {
    struct Case {
        const char* seven;
        const char* low;
        int handType;
    } cases[] = {
        {"3c 3d 2h 2s Jc Td 7h", "Jc Td", 3},  // small two pairs kept with J-10
        {"3c 3d 2h 2s Jc 9d 7h", "2s 2h", 2},  // split with J-9
        {"Ac Ad Kh Ks 7c 5d 2h", "Ks Kh", 2},  // aces and kings always split
        {"Kc Kd 2h 2s Ac Qd 7h", "Ac Qd", 3},  // kings and twos kept with A-Q
        {"Ac Ad Ah Kc 9d 7s 2h", "Ah Kc", 5},  // three aces: an ace and the best single
        {"Kc Kd Kh Qc 8d 5s 2h", "Qc 8d", 7},  // three kings kept with a queen single
        {"Kc Kd Kh 9c 8d 5s 2h", "Kh 9c", 6},  // split a king with the 9
        {"Jk Ac Ad Ah As Kc 7d", "Jk As", 71}, // five aces: the joker and an ace
        {"6c 6d 6h 6s 4c 3d 2h", "4c 3d", 65}, // four sixes kept
        {"Ac Ad Ah As Kc 9d 5h", "As Ah", 66}, // four aces split
        {"8c 7d 6h 5s 4c 3d 2h", "8c 7d", 9},  // a seven-card straight keeps its low five
        {"Jk Tc 9d 8h 7s 6c 4d", "Jk 4d", 9},  // the joker as 5: joker and 4 go low
        {"Jk Tc 9d 8h 6s 5c 4d", "Tc 9d", 9},  // the joker as 7: 10 and 9 go low
        {"Ah Kh 9h 7h 5h 3c 2d", "3c 2d", 10}, // a flush keeps its five
        {"Ah Kh 9h 7h 5h 3h 2c", "Ah 2c", 10}, // six suited: the ace and the odd card
        {"Ac Kd Qh Qs Jc Td 4h", "Ac Kd", 13}, // broadway with queens: ace and king low
        {"Jk Ah Kh Qh Th 5c 3d", "Kh Qh", 29}, // the joker royal keeps the pair of aces
        {"Jh 9h 7h 3h 2h 3d 2c", "3d 2c", 45}, // a flush over two small pairs
    };
    PaiGowAI ai;
    for (const Case& c : cases) {
        CardValue a = 0, b = 0;
        int handType = ai.SetHouseWayCards(Cards(c.seven).data(), &a, &b);
        auto expect = Cards(c.low);
        EXPECT_EQ(tptest::Text(a) + " " + tptest::Text(b),
                  tptest::Text(expect[0]) + " " + tptest::Text(expect[1]))
            << c.seven;
        EXPECT_EQ(handType, c.handType) << c.seven;
    }
}

// The hand is held highest first and, within a rank, spades first, so the
// low cards above name the suits the house way takes.

// A million random deals from the 53 cards: the house way always takes two
// different cards of the hand, higher rank first, sets a valid hand and
// names a rule of the hand's own category.
TEST(PaiGowHouseWayExhaustiveTest, AMillionRandomHands) {
    std::vector<CardValue> deck;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r)
            deck.push_back(MakeCard(r, s));
    deck.push_back(MakeCard(RANK_JOKER, 0));
    std::mt19937 rng(29);
    const int rules[28] = {1, 1, 2, 1, 4, 1, 1, 3, 3, 5, 5, 5, 2, 4,
                           4, 4, 4, 1, 2, 7, 2, 2, 1, 2, 2, 2, 1, 1};
    PaiGowAI ai;
    zeltest::LogCapture log;
    for (int round = 0; round < 1000000; ++round) {
        for (int i = 0; i < 7; ++i)
            std::swap(deck[size_t(i)], deck[size_t(i) + rng() % (53 - size_t(i))]);
        CardValue a = 0, b = 0;
        int handType = ai.SetHouseWayCards(deck.data(), &a, &b);
        int category = ai.houseWayCategory;
        ASSERT_GE(category, 0);
        ASSERT_GE(handType, PaiGowHintBase(category));
        ASSERT_LT(handType, PaiGowHintBase(category) + rules[category]);
        bool inA = false, inB = false;
        for (int i = 0; i < 7; ++i)
            inA |= deck[size_t(i)] == a, inB |= deck[size_t(i)] == b;
        std::string hand;
        for (int i = 0; i < 7; ++i)
            hand += tptest::Text(deck[size_t(i)]) + " ";
        ASSERT_TRUE(inA && inB && a != b) << hand << "-> " << tptest::Text(a) << " " << tptest::Text(b);
        ASSERT_GE(PaiGowAI::GetRank(a), PaiGowAI::GetRank(b)) << hand;
        ASSERT_TRUE(ai.IsSettingValidForCards(a, b))
            << hand << "-> " << tptest::Text(a) << " " << tptest::Text(b) << " type " << handType;
    }
    EXPECT_EQ(log.Count("Assert"), 0) << log.All().substr(0, 2000);
}
