/*
 * Checks how a five-card hand is turned into index numbers, and how such an index, handed back,
 * picks the cards to exchange. The two discard choosers get literal indices instead of the
 * getters' results, so a wrong getter cannot hide a wrong chooser. A chooser reports through an
 * array of five flags that lines up with the hand's card order, and the helper turns the flags
 * into text for comparison. The closing table rates hands of zero to four cards.
 */
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <string>

using namespace pokertest;

namespace {

// The cards a discard choice throws away, as text.
std::string Thrown(const PokerHand& h, const bool* d) {
    PokerHand out;
    // The hand and the flags must both have five entries, since the loop does not look at the
    // hand's size. Cards are copied in hand order, so the expected strings list them that way too.
    for (short i = 0; i < 5; ++i)
        if (d[i]) out.AddCard(h.GetCard(i));
    return Text(out);
}

} // namespace

// The drawing index tells apart four to a flush (29), four in a row open at both ends (30) and
// four that a single rank completes (31), such as 5 6 8 9, A 2 3 4 or J Q K A; -1 means no such
// draw. The made index grows with the hand: a pair of twos is 5, a pair of kings 16.
TEST(PokerHandDraw, DrawIndices) {
    struct Case {
        const char* hand;
        short made, drawing;
    } cases[] = {
        {"As Ks Qs Js Ts", 28, -1}, {"9s 9h 9d Kc 2s", 21, -1}, {"Qs Qh Jd Jc 3s", 19, -1},
        {"2s 2h Kd Qc Js", 5, -1},  {"As Kh 8d 6c 3s", 4, -1},  {"Ah Kh 8h 6h 3c", 4, 29},
        {"5s 6h 7d 8c Ks", 3, 30},  {"As 2h 3d 4c 9s", 4, 31},  {"5s 6h 8d 9c Ks", 3, 31},
        {"Js Qh Kd Ac 3s", 4, 31},  {"As Ah Ad Kc 2s", 23, -1}, {"Js Jh Jd 5c 2s", 22, -1},
        {"As Ah 2d 2c 3s", 20, -1}, {"Ks Kh 2d 3c 4s", 16, -1}, {"Qs Jh 9d 5c 2s", 2, -1},
        {"9s 7h 5d 4c 2s", 0, -1},  {"9s 9h 9d 9c 2s", 27, -1}, {"9s 9h 9d 2c 2s", 26, -1},
        {"Ks Ts 8s 4s 2s", 25, -1}, {"5s 4h 3d 2c As", 24, -1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Hand(c.hand).GetDrawHandIndex(), c.made) << c.hand;
        EXPECT_EQ(Hand(c.hand).GetDrawingHandIndex(), c.drawing) << c.hand;
    }
}

TEST(PokerHandDraw, DrawDiscards) {
    bool d[5];
    PokerHand aces = Hand("As Ah 9d 5c 2s");
    aces.ChooseDrawDiscards(17, d, -1);
    EXPECT_EQ(Thrown(aces, d), "9d 5c 2s");
    // With -1 the index alone decides; 0, 1 or 2 fixes how many cards go. The lowest side cards go
    // first, so a count of 2 keeps the 9d beside the aces.
    aces.ChooseDrawDiscards(17, d, 2);
    EXPECT_EQ(Thrown(aces, d), "5c 2s");
    aces.ChooseDrawDiscards(17, d, 1);
    EXPECT_EQ(Thrown(aces, d), "2s");
    // The flags are not cleared between calls. The previous call flagged the 2s, so this one must
    // write false over it: a chooser has to set all five flags.
    aces.ChooseDrawDiscards(17, d, 0);
    EXPECT_EQ(Thrown(aces, d), "");
    // A draw index overrides a pair: "5s 6h 7d 8c 8s" with 30 gives up one eight. With two cards
    // to throw, "As Kh 8d 6h 3h" keeps its three hearts and lets even the ace go.
    struct Case {
        const char* hand;
        short index, bluff;
        const char* thrown;
    } cases[] = {
        {"Ah Kh 8h 6h 3c", 29, -1, "3c"},   {"5s 6h 7d 8c Ks", 30, -1, "Ks"},
        {"As 2h 3d 4c 9s", 31, -1, "9s"},   {"5s 6h 8d 9c Ks", 31, -1, "Ks"},
        {"Js Qh Kd Ac 3s", 31, -1, "3s"},   {"5s 6h 7d 8c 8s", 30, -1, "8c"},
        {"9s 9h 9d 9c 2s", 27, -1, "2s"},   {"9s 9h 9d Kc 2s", 21, -1, "2s"},
        {"9s 9h 9d Kc 2s", 21, 2, "Kc 2s"}, {"Qs Qh Jd Jc 3s", 19, -1, "3s"},
        {"As Ks Qs Js Ts", 28, -1, ""},     {"As Kh 8d 6c 3s", 4, -1, "8d 6c 3s"},
        {"As Kh 8d 6c 3s", 4, 1, "3s"},     {"As Kh 8d 6h 3h", 4, 2, "As 8d"},
        {"As Kh 8d 6c 3s", 4, 2, "6c 3s"},
    };
    for (auto& c : cases) {
        PokerHand h = Hand(c.hand);
        h.ChooseDrawDiscards(c.index, d, c.bluff);
        EXPECT_EQ(Thrown(h, d), c.thrown) << c.hand << " index " << c.index << " bluff " << c.bluff;
    }
}

// Aces are low and straights do not hurt: the wheel has the highest made index here, 41. The other
// three getters rate the best four, three or two cards to keep: "Ks 9h 5d 3c 2s" gives 47 for 9 5
// 3 2, 52 for 5 3 2 and 60 for 3 2.
TEST(PokerHandDraw, LowballIndices) {
    struct Case {
        const char* hand;
        short made, one, two, three;
    } cases[] = {
        {"5s 4h 3d 2c As", 41, 42, 50, 59}, {"7s 5h 4d 3c 2s", 37, 43, 51, 60},
        {"Ks 9h 5d 3c 2s", 13, 47, 52, 60}, {"3s 3h Kd 8c 2s", 9, 49, 55, 60},
        {"8s 8h 5d 5c As", 0, -1, 55, 62},  {"Ks 7h 4d 3c 2s", 13, 45, 51, 60},
        {"Js 9h 3d 2c As", 18, 47, 50, 59}, {"Qs Jh 9d 4c As", 15, 49, 56, 61},
        {"6s 5h 4d 3c As", 39, 43, 51, 60}, {"Ts 9h 8d 7c 6s", 21, 47, 55, 64},
        {"As Ah 2d 3c 4s", 11, 42, 50, 59}, {"9s 9h 9d 4c 2s", 0, -1, 56, 61},
    };
    for (auto& c : cases) {
        PokerHand h = Hand(c.hand);
        EXPECT_EQ(h.GetLowballHandIndex(), c.made) << c.hand;
        // Keeping four cards takes four different ranks, so "8s 8h 5d 5c As" and "9s 9h 9d 4c 2s"
        // answer -1 here.
        EXPECT_EQ(h.GetLowballHandIndex2(), c.one) << c.hand;
        EXPECT_EQ(h.GetLowballHandIndex3(), c.two) << c.hand;
        EXPECT_EQ(h.GetLowballHandIndex4(), c.three) << c.hand;
    }
}

// The index settles how many cards go: in these rows 37 throws none, 45 and 46 one, 50 to 58 two,
// 60 to 62 three. Repeated ranks go before high cards, so with 46 "3s 3h Kd 8c 2s" loses a three
// and keeps the king.
TEST(PokerHandDraw, LowballDiscards) {
    struct Case {
        const char* hand;
        short index;
        const char* thrown;
    } cases[] = {
        {"Ks 7h 4d 3c 2s", 45, "Ks"},       {"Js 9h 3d 2c As", 50, "Js 9h"},
        {"Qs Jh 9d 4c As", 61, "Qs Jh 9d"}, {"7s 5h 4d 3c 2s", 37, ""},
        {"3s 3h Kd 8c 2s", 46, "3s"},       {"3s 3h Kd 8c 2s", 51, "3s Kd"},
        {"8s 8h 5d 5c As", 55, "8s 5d"},    {"8s 8h 5d 5c As", 62, "8s 8h 5d"},
        {"9s 9h 9d 4c 2s", 58, "9s 9h"},    {"9s 9h 9d 4c 2s", 60, "9s 9h 9d"},
        {"2s 2h 2d Kc 5s", 62, "2h 2d Kc"}, {"3s 3h 3d 8c 8s", 62, "3h 3d 8c"},
    };
    for (auto& c : cases) {
        PokerHand h = Hand(c.hand);
        // Left uninitialised, so even the row that throws nothing needs the chooser to write all
        // five flags.
        bool d[5];
        h.ChooseLowballDiscards(c.index, d);
        EXPECT_EQ(Thrown(h, d), c.thrown) << c.hand << " index " << c.index;
    }
}

// The class depends on repeated ranks and on how the suits are shared, not on how high the cards
// are. With a pair and two odd cards, 19 means the odd cards share a suit, 18 that one of them
// matches a pair card, 20 that each matches a different pair card, and 21 that three cards are of
// one suit.
TEST(PokerHandDraw, PartialHandClasses) {
    struct Case {
        const char* hand;
        short index;
    } cases[] = {
        {"", 1},
        {"Kd", 2},
        {"As Ks", 4},
        {"As Kh", 3},
        {"7d 7c", 5},
        {"2s 7h Kd", 6},
        {"2s 7s Kd", 7},
        {"2s 7s Ks", 8},
        {"7s 7h 2d", 9},
        {"7s 7h 2s", 10},
        {"7s 7h 7d", 11},
        {"2s 7h Kd 9c", 12},
        {"2s 7s Kd 9c", 13},
        {"2s 7s Kd 9d", 14},
        {"2s 7s Ks 9c", 15},
        {"2s 7s Ks 9s", 16},
        {"7s 7h 2d 9c", 17},
        {"7s 7h 2d 9d", 19},
        {"7s 7h 2s 9d", 18},
        {"7s 7h 2s 9h", 20},
        {"7s 7h 2s 9s", 21},
        {"7s 7h 2d 2c", 22},
        {"7s 7h 2d 2s", 23},
        {"7s 7h 2s 2h", 24},
        {"7s 7h 7d 2c", 25},
        {"7s 7h 7d 2s", 26},
        {"7s 7h 7d 7c", 27},
    };
    for (auto& c : cases)
        EXPECT_EQ(Hand(c.hand).GetPartialHandIndex(), c.index) << c.hand;
}
