// Video poker's categories and hold advice on hands worked out by hand.
#include "games/videopoker/VideoPokerAI.h"
#include "tests/games/videopoker/VideoPokerTestCards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ClassifyCase {
    int variant;
    const char* hand;
    int category;
};

TEST(VideoPokerAITest, ClassifiesByTheVariantsRules) {
    const ClassifyCase cases[] = {
        // The wheel is a straight; with the deuce wild it is still the straight.
        {0, "2c 3d 4h 5s Ac", 5},
        {5, "2c 3d 4h 5s Ac", 8},
        {0, "Jc Jd 4h 5s 9c", 8},
        {0, "Tc Td 4h 5s 9c", -1},
        {3, "Tc Td 4h 5s 9c", 8},
        {4, "Tc Td 4h 4s 9c", 7},
        {0, "Tc Jc Qc Kc Ac", 0},
        {0, "9c Tc Jc Qc Kc", 1},
        // Jokers: the suited four with a joker is a wild royal, unsuited a straight.
        {8, "Jc Qc Kc Ac Xa", 2},
        {8, "Jc Qd Kc Ah Xa", 7},
        {8, "Xa Xb 3c 7d Jh", 8},
        {8, "Xa Kd 3c 7d 9h", 10},
        {8, "Xa Qd 3c 7d 9h", -1},
        {8, "Kc Kd 3c 7d 9h", 10},
        {8, "Qc Qd 3c 7d 9h", -1},
        {9, "Xa Kd 3c 7d 9h", -1},
        {9, "Kc Kd 3c 7d 9h", -1},
        {9, "Kc Kd 3c 3d 9h", 9},
        {8, "Xa Kd Kc 7d 7h", 5},
        {8, "Xa Xb Kc Kd 7h", 4},
        {8, "Xa Xb Kc Kd Kh", 1},
        // Deuces and jokers: five wild, five of a kind of wild cards, four deuces.
        {10, "2c 2d 2h 2s Xa", 0},
        {10, "2c 2d 2h Xa Xb", 4},
        {10, "2c 2d 2h 2s 9h", 2},
        {10, "Tc Jc Qc Kc Ac", 1},
        // Deuces wild.
        {5, "2c 2d 9h 9s 4c", 5},
        {5, "2c 9d 9h 4s 4c", 6},
        {5, "Tc Jc Qc Kc 2s", 2},
        {5, "2c 2d 2h 2s 9h", 1},
        {5, "Tc Jc Qc Kc Ac", 0},
        {5, "2c 2d 2h 9s 9h", 3},
        {5, "2c 5d 5h 9s Jh", 9},
        {5, "2c 5d 7h 9s Jh", -1},
        {5, "3c 5d 7h 9s Jh", -1},
        {5, "2h 3h 4h 5h 6h", 4},
        // Bonus jacks pays four of a kind by rank.
        {2, "Ac Ad Ah As 9h", 2},
        {2, "Jc Jd Jh Js 9h", 3},
        {2, "Tc Td Th Ts 9h", 4},
        {2, "Qc Qd 3h 3s 9h", 9},
        {-1, "Qc Qd 3h 3s 9h", -1},
        {11, "Qc Qd 3h 3s 9h", -1},
    };
    VideoPokerAI ai;
    for (const ClassifyCase& c : cases) {
        VideoPokerHand hand = ParseHand(c.hand);
        EXPECT_EQ(ai.Classify(c.variant, hand.GetCards()), c.category) << c.variant << ": " << c.hand;
    }
}

TEST(VideoPokerAITest, CountsLookAtTheCopiedCards) {
    VideoPokerAI ai;
    VideoPokerHand hand = ParseHand("2c 2d 9h 9s Xa");
    ai.Classify(10, hand.GetCards());
    EXPECT_EQ(ai.CountRank(2), 2);
    EXPECT_EQ(ai.CountRank(15), 1);
    EXPECT_EQ(ai.CountWildCards(), 3);
    EXPECT_EQ(ai.GetLowestPairRank(), 2);
    EXPECT_EQ(ai.GetNaturalPairRank(), 9);
    ai.Classify(8, hand.GetCards());
    EXPECT_EQ(ai.CountWildCards(), 1);
    EXPECT_EQ(ai.GetNaturalPairRank(), 2);
    EXPECT_TRUE(ai.IsTwoPair());
    EXPECT_TRUE(ai.IsWildFullHouse());
    EXPECT_EQ(ai.GetEffectiveRank(ParseCard("2c")), 2);
}

struct AdviceCase {
    int variant;
    const char* hand;
    const char* held; // in advised order
    int code;
};

// The advised cards in entry order.
std::string AdvisedInOrder(const VideoPokerAI& ai, const VideoPokerHand& hand) {
    std::string s;
    for (int i = 0; i < ai.CountAdvised(); ++i)
        s += (s.empty() ? "" : " ") + CardName(hand.GetCard(ai.GetAdvisedPositions()[i]));
    return s;
}

// The advised cards as a set (names sorted), and the expected text likewise.
std::string Sorted(const std::string& cards) {
    std::vector<std::string> names;
    std::istringstream in(cards);
    for (std::string c; in >> c;)
        names.push_back(c);
    std::sort(names.begin(), names.end());
    std::string s;
    for (const std::string& n : names)
        s += (s.empty() ? "" : " ") + n;
    return s;
}

std::string Advised(const VideoPokerAI& ai, const VideoPokerHand& hand) {
    return Sorted(AdvisedInOrder(ai, hand));
}

TEST(VideoPokerAITest, AdviceFollowsEachStrategy) {
    const AdviceCase cases[] = {
        {0, "2c Th Jh Qh Kh", "Th Jh Qh Kh", VPA_FOUR_TO_ROYAL},
        {0, "9c Td Jh Qs 2c", "9c Td Jh Qs", VPA_FOUR_STRAIGHT_LOW_SECOND},
        {0, "3c 4d 5h 6s Kc", "3c 4d 5h 6s", VPA_FOUR_STRAIGHT_LOW_SECOND},
        // The straight draw takes both eights, so it is not consecutive: the pair stands.
        {0, "5c 6d 7h 8s 8c", "8s 8c", VPA_LOW_PAIR},
        {0, "2s 5s 9s Qs Kc", "2s 5s 9s Qs", VPA_FOUR_TO_FLUSH},
        {0, "2c 4d 7h 8s 9c", "", VPA_DRAW_FIVE},
        {0, "Jc Jd 4h 4s 9c", "Jc Jd 4h 4s", VPA_TWO_PAIR},
        {0, "Jc Qd 4h 7s 9c", "Jc Qd", VPA_HIGH_CARDS},
        {0, "Jc Qc 4h 7s 9c", "Jc Qc", VPA_TWO_TO_ROYAL},
        // Three to a royal flush with both the ten and the ace is spread: the high cards instead.
        // Neither is it two to a royal flush (three cards are in the window): the high cards.
        {0, "Tc Qc Ac 4s 7d", "Qc Ac", VPA_HIGH_CARDS},
        {0, "Jc Qc Kc 4s 7d", "Jc Qc Kc", VPA_THREE_TO_ROYAL},
        {1, "Jc Qd Kh As 3c", "Jc Qd Kh As", VPA_FOUR_STRAIGHT_HIGH_INSIDE},
        {1, "Tc Jd Qh As 3c", "Tc Jd Qh As", VPA_FOUR_STRAIGHT_ACE_FOURTH},
        {3, "Tc Td 4h 5s 9c", "Tc Td", VPA_PAYING_PAIR},
        {3, "8c 9d Th Js 3c", "8c 9d Th Js", VPA_FOUR_STRAIGHT_TO_FACE},
        {2, "Ac Ad Ah As 9h", "Ac Ad Ah As 9h", VPA_HOLD_ALL},
        {2, "Ac Ad Ah 4s 9h", "Ac Ad Ah", VPA_THREE_OF_A_KIND},
        // Deuces wild.
        {5, "2c 2d Qh Kd Kh", "Qh Kh 2c 2d", VPA_FOUR_WITH_WILD},
        {5, "2c 4d 7h Qs Ks", "Qs Ks 2c", VPA_WILD_TWO_TO_ROYAL},
        {5, "2c 2d 2h 4s 9h", "2c 2d 2h", VPA_THREE_WILD_FROM_FOUR},
        {5, "2c 2d 4h 7s Jd", "2c 2d", VPA_TWO_WILD},
        {5, "2c 4d 7h 9s Jd", "2c", VPA_WILD_ONLY},
        {5, "2c 9d 9h 4s Jd", "9d 9h 2c", VPA_WILD_THREE_OF_A_KIND},
        {5, "3c 3d 7h 9s Jd", "3c 3d", VPA_WILD_GAME_LOW_PAIR},
        // Joker wild, kings or better.
        {8, "3h 6d 9s Kc As", "Kc As", VPA_ACE_KING},
        {8, "3h 6d 9s Qc As", "As", VPA_ACE_OR_KING},
        {8, "Xa 3h 6d 9s Kc", "Kc Xa", VPA_JOKERS_HIGH_CARD},
        {8, "Xa Xb 3h 6d 9s", "Xa Xb", VPA_WILD_THREE_OF_A_KIND},
        {8, "Xa Qh Kh 4c 9d", "Qh Kh Xa", VPA_WILD_TWO_TO_ROYAL},
        {8, "Xa Th Jh Qh 4d", "Th Jh Qh Xa", VPA_JOKER_THREE_TO_ROYAL},
        // Joker wild, two pair or better: the jokers from the top down, then the highest jack or better.
        {9, "Xa Qs 3c 6d 9h", "Xa Qs", VPA_JOKERS_HIGH_CARD},
        {9, "Xa 2c 3d 7h Ts", "Xa", VPA_WILD_ONLY},
        {9, "Xa 3c 6d 9h 4s", "3c 4s 6d Xa", VPA_WILD_THREE_TO_STRAIGHT},
        // Deuces and jokers.
        {10, "2c 2d 2h Xa Xb", "2c 2d 2h Xa Xb", VPA_HOLD_ALL},
        {10, "2c 2d 2h 2s 9h", "2c 2d 2h 2s", VPA_FOUR_WILD},
        {10, "2c Xa 5h 9s Kd", "2c Xa", VPA_TWO_WILD},
    };
    VideoPokerAI ai;
    for (const AdviceCase& c : cases) {
        VideoPokerHand hand = ParseHand(c.hand);
        ai.Advise(c.variant, hand.GetCards());
        EXPECT_EQ(Advised(ai, hand), Sorted(c.held)) << c.variant << ": " << c.hand;
        EXPECT_EQ(ai.GetAdviceCode(), c.code) << c.variant << ": " << c.hand;
    }
}

// A dealt straight or better stays whole where a draw to a royal flush would break it.
TEST(VideoPokerAITest, MadeHandsAreNotBrokenForADraw) {
    const AdviceCase cases[] = {
        // The straight 5-9 with four to a straight flush: kept in variants 0 and 1.
        {0, "5h 6h 7h 8h 9c", "5h 6h 7h 8h 9c", VPA_HOLD_ALL},
        {1, "5h 6h 7h 8h 9c", "5h 6h 7h 8h 9c", VPA_HOLD_ALL},
        // A king-high straight flush holds four to the royal.
        {0, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {1, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {2, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {3, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {5, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {8, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {9, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        {10, "9h Th Jh Qh Kh", "9h Th Jh Qh Kh", VPA_HOLD_ALL},
        // Variant 0 keeps a dealt flush even with four to the royal in it.
        {0, "3h Th Jh Qh Kh", "3h Th Jh Qh Kh", VPA_HOLD_ALL},
        // ... while variant 1 draws to the royal, as its list says.
        {1, "3h Th Jh Qh Kh", "Th Jh Qh Kh", VPA_FOUR_TO_ROYAL},
        // A dealt wild royal flush with both jokers is kept.
        {8, "Jh Qh Kh Xa Xb", "Jh Qh Kh Xa Xb", VPA_HOLD_ALL},
        {9, "Jh Qh Kh Xa Xb", "Jh Qh Kh Xa Xb", VPA_HOLD_ALL},
    };
    VideoPokerAI ai;
    for (const AdviceCase& c : cases) {
        VideoPokerHand hand = ParseHand(c.hand);
        ai.Advise(c.variant, hand.GetCards());
        EXPECT_EQ(Advised(ai, hand), Sorted(c.held)) << c.variant << ": " << c.hand;
        EXPECT_EQ(ai.GetAdviceCode(), c.code) << c.variant << ": " << c.hand;
    }
}

// Where a rule names the entry of the wild card, or takes the jokers first.
TEST(VideoPokerAITest, AdvisedEntriesKeepTheirOrder) {
    VideoPokerAI ai;
    VideoPokerHand hand = ParseHand("2c 4d 7h Qs Ks");
    ai.Advise(5, hand.GetCards());
    EXPECT_EQ(AdvisedInOrder(ai, hand), "Qs Ks 2c");
    hand = ParseHand("Xa Qs 3c 6d 9h");
    ai.Advise(9, hand.GetCards());
    EXPECT_EQ(AdvisedInOrder(ai, hand), "Xa Qs");
    hand = ParseHand("Xa Xb Th Jh Qh");
    ai.Advise(9, hand.GetCards());
    EXPECT_EQ(ai.GetCategory(), 2);
    hand = ParseHand("Xb Th Jh 4c 5d");
    ai.Advise(8, hand.GetCards());
    EXPECT_EQ(AdvisedInOrder(ai, hand), "Th Jh Xb");
    EXPECT_EQ(ai.GetAdviceCode(), VPA_WILD_TWO_TO_ROYAL);
}

TEST(VideoPokerAITest, AdviceTextsByVariant) {
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(0, VPA_DRAW_FIVE), 3208016);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(0, VPA_FOUR_TO_ROYAL), 3208018);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(0, VPA_HIGH_CARDS), 3208072);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(8, VPA_WILD_THREE_TO_FLUSH), 3208053);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(10, VPA_WILD_THREE_TO_FLUSH), 3208054);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(3, VPA_PAYING_PAIR), 3208060);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(2, VPA_PAYING_PAIR), 3208061);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(8, VPA_PAYING_PAIR), 3208062);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(8, VPA_JOKERS_HIGH_CARD), 3208063);
    EXPECT_EQ(VideoPokerAI::GetAdviceMessage(9, VPA_JOKERS_HIGH_CARD), 3208064);
    VideoPokerAI ai;
    VideoPokerHand hand = ParseHand("2c 4d 7h 8s 9c");
    ai.Advise(0, hand.GetCards());
    EXPECT_EQ(ai.GetAdviceMessage(), 3208016);
}

TEST(VideoPokerAITest, SetAdviceKeepsTheFirstCode) {
    VideoPokerAI ai;
    ai.SetAdvice(5);
    ai.SetAdvice(9);
    EXPECT_EQ(ai.GetAdviceCode(), 5);
    ai.SetAdvice(0);
    ai.SetAdvice(9);
    EXPECT_EQ(ai.GetAdviceCode(), 9);
    ai.HoldAll();
    EXPECT_EQ(ai.GetAdvisedMask(), 31u);
    ai.ClearHolds();
    EXPECT_EQ(ai.CountAdvised(), 0);
    EXPECT_EQ(ai.GetAdviceCode(), 0);
}

} // namespace
