/*
 * Checks hand evaluation in three ways: fixed hands against exact values, random hands against a
 * second computation of the same answer, and results against each other for ordering. The fixed
 * tables go through one helper that takes the ranking function as a parameter. High and low rules
 * are the same evaluation under different flags, and under the low ones the smaller key is the
 * better hand. The random generators have fixed seeds, so a failing hand turns up again when the
 * same build is rerun.
 */
#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace pokertest;

namespace {

// The upper four bits of byte are the category and the lower four its main rank, with the ace as
// 14, or 1 when it plays low. Each hex digit of kickers is a further rank, from the left and
// padded with zeros: 0x57 with 0xD200 is three sevens with a king and a two.
struct ValueCase {
    const char* hand;
    uint8_t byte;
    uint16_t kickers;
};

// The expectations do not stop the loop, so one run reports all the wrong rows. The array arrives
// as a bare pointer, so n must be its real length.
void ExpectValues(const ValueCase* cases, size_t n, PokerHandValue (*eval)(const PokerHand&)) {
    for (size_t i = 0; i < n; ++i) {
        PokerHandValue v = eval(Hand(cases[i].hand));
        EXPECT_EQ(v.ucCategoryAndStrength, cases[i].byte) << cases[i].hand;
        EXPECT_EQ(v.usKickers, cases[i].kickers) << cases[i].hand;
    }
}

// A random hand of distinct ordinary cards, then the given wild cards and bugs.
PokerHand RandomHand(std::mt19937& rng, int naturals, int wilds, int bugs) {
    // Dealing from one shuffled deck is what keeps the ordinary cards distinct, and it limits
    // naturals to 52. Wild cards and bugs come from outside the deck and may repeat.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    PokerHand h;
    for (int i = 0; i < naturals; ++i)
        h.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
    for (int i = 0; i < wilds; ++i)
        h.AddCard(Card("W"));
    for (int i = 0; i < bugs; ++i)
        h.AddCard(Card("B"));
    return h;
}

} // namespace

// Straights and straight flushes have no kickers because the top rank says it all; the wheel
// counts as five-high, 0x65. Hands of fewer than five cards are rated by their groups, and an
// empty one gives 0x10. In the first nine-card row six hearts compete for five places, so the 2h
// drops out and the kickers end in 3.
TEST(PokerHandEvaluate, HighCategoryBytesAndKickers) {
    const ValueCase cases[] = {
        {"As Ks Qs Js Ts", 0xCE, 0x0000},
        {"9h 8h 7h 6h 5h", 0xC9, 0x0000},
        {"5d 4d 3d 2d Ad", 0xC5, 0x0000},
        {"9s 9h 9d 9c 2s", 0xB9, 0x2000},
        {"As Ah Ad Ks Kh", 0xAE, 0xD000},
        {"Ks Ts 8s 4s 2s", 0x9D, 0xA842},
        {"5s 4h 3d 2c Ah", 0x65, 0x0000},
        {"As Kh Qd Jc Ts", 0x6E, 0x0000},
        {"7s 7h 7d Kc 2s", 0x57, 0xD200},
        {"As Ah Ks Kh Qd", 0x4E, 0xDC00},
        {"Qs Qh 9d 5c 2s", 0x2C, 0x9520},
        {"As Jd 8c 5h 3s", 0x1E, 0xB853},
        {"", 0x10, 0x0000},
        {"Kd", 0x1D, 0x0000},
        {"7c 7d", 0x27, 0x0000},
        {"9s 9h 9d 9c", 0xB9, 0x0000},
        // Seven cards: three pairs keep the best kicker; two triples make the best full house.
        {"As Ah Ks Kh 5s 5h Qd", 0x4E, 0xDC00},
        {"9s 9h 9d 5s 5h 5d 2c", 0xA9, 0x5000},
        // A flush and, in other suits, a straight: the flush of the five highest of its suit.
        {"Kh Th 8h 4h 2h 3h 9c Jd Qs", 0x9D, 0xA843},
        {"6h 7h 8d 9c Th 2h 3h", 0x9A, 0x7632},
        {"6h 7h 8h 9h Th Jc 2h", 0xCA, 0x0000},
    };
    ExpectValues(cases, std::size(cases), High);
}

TEST(PokerHandEvaluate, AceHighOnlyTurnsTheWheelIntoNoPair) {
    PokerHandValue v;
    // The third flag, ace low, is off. The ace can then only stand above the king, which leaves no
    // run with 5 4 3 2.
    Hand("5s 4h 3d 2c Ah").Evaluate(v, true, true, false, true, false, false, false);
    EXPECT_EQ(v, PokerHandValue(NoPair, AceHighValue, FiveValue, FourValue, ThreeValue, TwoValue));
}

// A wild card takes whatever rank makes the best hand, which is not always the largest group: "As
// Ks W W 7h 3d 2c" could be three aces, but filling in 4 and 5 makes a straight. In a flush it
// becomes the highest missing rank, the ace in "Ks 9s 6s 3s W".
TEST(PokerHandEvaluate, WildCardsJoinTheLargestGroupAndFill) {
    const ValueCase cases[] = {
        {"Ks Kh W 7d 2c", 0x5D, 0x7200}, // three kings
        {"As Ah Ks Kh W", 0xAE, 0xD000}, // the higher pair takes the wild card
        {"Ks Kh Kd W W", 0xFD, 0x0000},  // five kings
        {"W W W W W", 0xFE, 0x0000},     // five aces
        {"Qs Jh Td 9c W", 0x6D, 0x0000}, // king-high straight
        {"Ks Qs Js Ts W", 0xCE, 0x0000}, // royal flush
        {"Ks 9s 6s 3s W", 0x9E, 0xD963}, // ace-high flush
        {"Kh 9h 5d W W", 0x5D, 0x9500},  // three kings beats the ace-high draw
        {"2h 9d W", 0x29, 0x2000},       // pair of nines
        {"W", 0x1E, 0x0000},
        {"9s 9h 5d 5c W 2h Kd", 0xA9, 0x5000}, // full house nines over fives
        {"As Ah W W 7h 4d 9c", 0xBE, 0x9000},  // four aces, nine kicker
        {"As Ks W W 7h 3d 2c", 0x65, 0x0000},  // the wild cards fill the wheel
    };
    ExpectValues(cases, std::size(cases), High);
}

// Outside straights and flushes the bug is simply an ace: four kings with it stay four kings with
// an ace kicker (0xBD, 0xE000), not five kings. As a filler it takes the better end, so "5s 4h 3d
// 2c B" is six-high, 0x66, and not the wheel.
TEST(PokerHandEvaluate, TheBugIsAnAceOrAFiller) {
    const ValueCase cases[] = {
        {"As Ah Ad Ac B", 0xFE, 0x0000}, {"Qs Jh Td 9c B", 0x6D, 0x0000}, {"As Ah B 7d 2c", 0x5E, 0x7200},
        {"B Kh 7d 4c 2s", 0x1E, 0xD742}, {"Ks Kh Kd Kc B", 0xBD, 0xE000}, {"B 4h 9h Jh 2h", 0x9E, 0xB942},
        {"Ks Kh B 9d 5c", 0x2D, 0xE950}, {"5s 4h 3d 2c B", 0x66, 0x0000},
    };
    ExpectValues(cases, std::size(cases), High);
}

// Here the ace is rank 1, and runs and suits are ignored, so the wheel is a plain five-high 0x15
// with 0x4321. A wild card becomes the lowest rank that does not pair: in "7s 7h W 3d 2c" it is
// the ace, the digit 1 in 0x3210.
TEST(PokerHandEvaluate, AceToFiveAndEitherWayLows) {
    const ValueCase lowball[] = {
        {"5s 4h 3d 2c Ah", 0x15, 0x4321}, {"6s 4h 3d 2c Ah", 0x16, 0x4321},
        {"As Ah 2d 3c 4s", 0x21, 0x4320}, {"Ks Qh Jd Tc 8s", 0x1D, 0xCBA8},
        {"5s 5h 5d 5c 9s", 0xB5, 0x9000}, {"7s 5s 4s 3s 2s", 0x17, 0x5432},
        {"B 2h 3d 4c 5s", 0x15, 0x4321},  {"W 2h 3d 4c 5s", 0x15, 0x4321},
        {"7s 7h W 3d 2c", 0x27, 0x3210},  {"As 2h 3d 4c 5s 6h 7d", 0x15, 0x4321},
    };
    ExpectValues(lowball, std::size(lowball), AceToFive);
    // Any pair is worse than every no-pair low.
    EXPECT_TRUE(AceToFive(Hand("Ks Qh Jd Tc 8s")) < AceToFive(Hand("As Ah 2d 3c 4s")));
    EXPECT_TRUE(AceToFive(Hand("5s 4h 3d 2c Ah")) < AceToFive(Hand("6s 4h 3d 2c Ah")));
    // With the ace either way the smaller value, the ace low, is kept.
    EXPECT_EQ(Key(EitherWayLow(Hand("As 2h 3d 4c 5s"))), 0x154321u);
    // The key is the category byte followed by the four kicker digits. With the ace low this is
    // king-high, 0x1D with 0xCBA1; ace high it would start with 0x1E and be larger.
    EXPECT_EQ(Key(EitherWayLow(Hand("Ks Qh Jd Tc As"))), 0x1DCBA1u);
    // Straights and flushes counting against the hand: the wheel is a straight;
    // a wild card steps over the values that would make one.
    // ace-to-five the wheel would be a straight: the ace counts high instead.
    EXPECT_EQ(Key(StudLow(Hand("As 2h 3d 4c 5s"))), PokerEvaluator::MakeKey(NoPair, 14, 5, 4, 3, 2));
    // Without an ace there is no other way to read the run, so the straight stands and counts as a
    // bad low.
    EXPECT_EQ(Key(StudLow(Hand("6s 2h 3d 4c 5s"))), PokerEvaluator::MakeKey(Straight, 6));
    // An ace or a six would complete a straight if the ace plays low, a high ace would be worse,
    // and 2 to 5 would pair. Seven is the lowest rank left.
    EXPECT_EQ(Key(StudLow(Hand("5s 4h 3d 2c W"))), PokerEvaluator::MakeKey(NoPair, 7, 5, 4, 3, 2));
    EXPECT_EQ(Key(StudLow(Hand("7s 5s 4s 3s 2s"))), PokerEvaluator::MakeKey(Flush, 7, 5, 4, 3, 2));
}

// As the rows show, a tiger runs from king down to eight or from eight down to three, and a dog
// from ace down to nine or from seven down to two, with no pair and no straight. Both the top and
// the bottom card must fit: "Ks Qh Td 7c 8s" reaches down to seven and stays a plain king-high
// hand.
TEST(PokerHandEvaluate, DogsTigersAndFourFlushes) {
    auto eval = [](const char* text, bool fourFlush) {
        PokerHandValue v;
        // The fifth flag turns four-card flushes on or off, so the same spades can be rated both
        // ways below.
        Hand(text).Evaluate(v, true, true, true, true, fourFlush, true, true);
        return v.GetKey();
    };
    using PokerEvaluator::MakeKey;
    EXPECT_EQ(eval("Ks Qh Jd Tc 8s", false), MakeKey(Tiger, 13, 12, 11, 10, 8));
    EXPECT_EQ(eval("8s 7h 5d 4c 3s", false), MakeKey(Tiger, 8, 7, 5, 4, 3));
    EXPECT_EQ(eval("As Kh Qd Jc 9s", false), MakeKey(Dog, 14, 13, 12, 11, 9));
    EXPECT_EQ(eval("7s 6h 5d 4c 2s", false), MakeKey(Dog, 7, 6, 5, 4, 2));
    EXPECT_EQ(eval("7s 6h 4d 3c 2s", false), MakeKey(Dog, 7, 6, 4, 3, 2));
    EXPECT_EQ(eval("As Ks Qs Ts 9s", false), MakeKey(DogFlush, 14, 13, 12, 10, 9));
    EXPECT_EQ(eval("Ks Qs Js 9s 8s", false), MakeKey(TigerFlush, 13, 12, 11, 9, 8));
    // The wild card stands in for the ten, because the tiger ranks above the pair of kings it
    // could make instead.
    EXPECT_EQ(eval("Ks Qh Jd W 8s", false), MakeKey(Tiger, 13, 12, 11, 10, 8));
    EXPECT_EQ(eval("Ks Qh Td 7c 8s", false), MakeKey(NoPair, 13, 12, 10, 8, 7));
    // A four-card flush beats one pair and loses to two pair.
    EXPECT_EQ(eval("Ks 9s 6s 3s Qh", true), MakeKey(FourFlush, 13, 9, 6, 3, 12));
    // The four suited ranks come first in the key and the odd card last, even where it is higher,
    // like the queen in the row above. The pair of threes does not count.
    EXPECT_EQ(eval("Ks 9s 6s 3s 3h", true), MakeKey(FourFlush, 13, 9, 6, 3, 3));
    EXPECT_EQ(eval("Ks 9s 6s 3s", true), MakeKey(FourFlush, 13, 9, 6, 3));
    EXPECT_EQ(eval("Ks 9s 9h 3s 3h", true), MakeKey(TwoPair, 9, 3, 13));
    EXPECT_EQ(eval("Ks 9s 6s 3s Qh", false), MakeKey(NoPair, 13, 12, 9, 6, 3));
}

// Compares the evaluation of a seven-card hand with a search through its 21 five-card selections.
// Odd iterations swap one ordinary card for a wild card, so the search covers hands with and
// without one.
TEST(PokerHandEvaluate, LowOfSevenIsTheLowestOfItsSelections) {
    std::mt19937 rng(7);
    for (int iter = 0; iter < 400; ++iter) {
        PokerHand h = RandomHand(rng, 7 - iter % 2, iter % 2, 0);
        for (auto f : {AceToFiveLowFlags, EitherWayLowFlags, StudLowFlags}) {
            // Starting from the worst key lets the first selection replace it, so no special first
            // step is needed.
            uint32_t best = PokerEvaluator::kWorstKey;
            PokerCombinations pc(h.Size(), 5);
            while (pc.Next()) {
                PokerHand sel;
                // The combination yields positions in the hand, not cards, so each selection is
                // rebuilt from them.
                for (int i = 0; i < 5; ++i)
                    sel.AddCard(h.GetCard(short(pc.GetIndex(i))));
                PokerHandValue v;
                sel.Evaluate(v, f.bHighValue, f.bAllowAceHigh, f.bAllowAceLow, f.bAllowStraightsAndFlushes,
                             false, false, false);
                best = std::min(best, v.GetKey());
            }
            PokerHandValue v;
            h.Evaluate(v, f.bHighValue, f.bAllowAceHigh, f.bAllowAceLow, f.bAllowStraightsAndFlushes, false,
                       false, false);
            ASSERT_EQ(v.GetKey(), best) << Text(h);
        }
    }
}

// Evaluate may take shortcuts, while Rules gives the reference answer; the keys of both must match
// for hands of one to nine cards.
TEST(PokerHandEvaluate, FastPathsAgreeWithTheFullRules) {
    std::mt19937 rng(2024);
    for (int iter = 0; iter < 80000; ++iter) {
        int n = 1 + iter % 9;
        // The divisors step the counts at different speeds, so hand sizes meet different mixes of
        // wild cards and bugs. Iteration 115, for example, gives eight cards, no wild card and one
        // bug.
        int wilds = (iter / 9) % 4, bugs = (iter / 36) % 4 == 3 ? 1 + (iter / 144) % 2 : 0;
        // Keeps the number of ordinary cards from going negative: iteration 117 asks for one wild
        // card and one bug in a one-card hand, and both are dropped.
        if (wilds + bugs > n) wilds = bugs = 0;
        PokerHand h = RandomHand(rng, n - wilds - bugs, wilds, bugs);
        // The evaluator reads raw card bytes, so this relies on the hand's cards lying one byte
        // each in a row. The pointer refers into h and must not be used after h changes.
        const uint8_t* b = reinterpret_cast<const uint8_t*>(h.GetCards());
        ASSERT_EQ(PokerEvaluator::Evaluate(b, n, StandardHighFlags),
                  PokerEvaluator::Rules(b, n, StandardHighFlags))
            << Text(h);
        // With no wild card and with straights ignored, counting the ace as 1 gives the smaller
        // key, so the ace-to-five and either-way rules must agree.
        if (wilds + bugs == 0 && n <= 7) {
            uint32_t rules = PokerEvaluator::Rules(b, n, AceToFiveLowFlags);
            ASSERT_EQ(PokerEvaluator::Evaluate(b, n, AceToFiveLowFlags), rules) << Text(h);
            ASSERT_EQ(PokerEvaluator::Evaluate(b, n, EitherWayLowFlags), rules) << Text(h);
            ASSERT_EQ(PokerEvaluator::Rules(b, n, EitherWayLowFlags), rules) << Text(h);
        }
    }
}

// The call logs the broken condition but still returns a value. With both ace flags off the ace
// has no rank to count under, so the hand is rated king-high, 0x1D.
TEST(PokerHandEvaluate, NeitherAceWayReportsAndCountsAcesNowhere) {
    zeltest::LogCapture log;
    PokerHandValue v;
    Hand("As Kh 9d 5c 2s").Evaluate(v, true, false, false, true, false, false, false);
    EXPECT_TRUE(log.Contains("bAllowAceHigh || bAllowAceLow"));
    EXPECT_EQ(v.ucCategoryAndStrength, 0x1D);
}

// Each value is stored with its position at creation, which later shows whether equal hands kept
// their order.
TEST(PokerHandEvaluate, ComparisonsAreTotalAndSortingIsStable) {
    std::mt19937 rng(99);
    std::vector<std::pair<PokerHandValue, int>> values;
    for (int i = 0; i < 3000; ++i)
        values.push_back({High(RandomHand(rng, 5 + i % 3, 0, 0)), i});
    for (int i = 0; i + 1 < int(values.size()); ++i) {
        const PokerHandValue &a = values[i].first, &b = values[i + 1].first;
        // Exactly one of less, equal and greater must hold; sorting depends on that, and the
        // remaining operators are checked against these three.
        int truths = int(a < b) + int(a == b) + int(a > b);
        ASSERT_EQ(truths, 1);
        ASSERT_EQ(a < b, a.GetKey() < b.GetKey());
        ASSERT_EQ(a <= b, !(a > b));
        ASSERT_EQ(a >= b, !(a < b));
        ASSERT_EQ(a != b, !(a == b));
    }
    std::stable_sort(values.begin(), values.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        ASSERT_FALSE(values[i + 1].first < values[i].first);
        // Among equal values the creation numbers must still rise, otherwise the sort has swapped
        // equal hands.
        if (values[i].first == values[i + 1].first) {
            ASSERT_LT(values[i].second, values[i + 1].second);
        }
    }
}

TEST(PokerHandEvaluate, BestFiveCards) {
    PokerHand out;
    // One switch chooses between high rules with straights and flushes and low rules without them.
    // The chosen cards come back in the order they had in the hand, not sorted by rank.
    auto best = [&](const char* text, bool high) {
        Hand(text).GetBestFiveCards(out, high, true, !high ? true : true, high, false, false, false);
        return Text(out);
    };
    EXPECT_EQ(best("2c Ks 3d Qs Js Ts As", true), "Ks Qs Js Ts As");
    // Ties go to the selection that comes first in combination order.
    EXPECT_EQ(best("Ks Kh Kd As Ah Ad", true), "Ks Kh As Ah Ad");
    EXPECT_EQ(best("9c 8d 7h 6s 5c 4d", true), "9c 8d 7h 6s 5c");
    EXPECT_EQ(best("Kc 2d 3h 4s 5c 9d Ah", false), "2d 3h 4s 5c Ah");
    // A hand of fewer than five cards comes back whole.
    EXPECT_EQ(best("Kc 2d 3h", true), "Kc 2d 3h");
    PokerHand h = Hand("2c Ks 3d Qs Js Ts As");
    // The hand is both source and result here, so its cards must not be overwritten before the
    // choice is finished.
    h.GetBestFiveCards(h, true, true, true, true, false, false, false);
    EXPECT_EQ(Text(h), "Ks Qs Js Ts As");
}
