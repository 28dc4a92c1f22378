// The labels beside a seat, as the poker room will draw them: made once at
// their places, the hand's name or ranks, the action lines with the amount,
// the markers and what they tell the table.
#include "games/poker/PokerPlayer.h"

#include "shell/MessageTable.h"
#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace pokertest;

namespace {

// Labels take their words from the message table, so each test loads the strings first and frees
// them afterwards.
class PokerPlayerLabelsTest : public testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(zeltest::DataDir());
        // A fatal failure in SetUp keeps the test body from running, so a failed load shows up
        // here and not as a row of wrong label texts.
        ASSERT_TRUE(LoadStrings());
    }
    void TearDown() override { FreeStrings(); }
};

// Wraps the characters in a std::string so that EXPECT_EQ compares the text and prints it on a
// mismatch.
std::string Text(const PokerSeatLabel& l) {
    return l.szText;
}

// Two labels match when their state, place, priority, picture, cel, justification and text agree.
// Font, width, height and message number take no part in the match.
bool Same(const PokerSeatLabel& a, const PokerSeatLabel& b) {
    return a.bMade == b.bMade && a.bShown == b.bShown && a.x == b.x && a.y == b.y &&
           a.priority == b.priority && a.picture == b.picture && a.cel == b.cel &&
           a.justification == b.justification && Text(a) == Text(b);
}

// Compares the whole set through the single-label overload. A label added to PokerSeatLabels must
// be added here too, or the made-once test won't notice it changing.
bool Same(const PokerSeatLabels& a, const PokerSeatLabels& b) {
    bool same = Same(a.handBalloon, b.handBalloon) && Same(a.handText, b.handText) &&
                Same(a.lowHandText, b.lowHandText) && Same(a.uncontestedWinMarker, b.uncontestedWinMarker) &&
                Same(a.showdownMarker, b.showdownMarker) && Same(a.showdownWinMarker, b.showdownWinMarker) &&
                Same(a.actionBalloon, b.actionBalloon) && Same(a.actionText, b.actionText) &&
                Same(a.actionAmountText, b.actionAmountText);
    // Both pair tag arrays have MAX_TAGS entries and share this loop; the hole tags have their own
    // bound. Once same is false, the && skips the remaining comparisons.
    for (int i = 0; i < PokerSeatLabels::MAX_TAGS; ++i)
        same = same && Same(a.firstPairTags[i], b.firstPairTags[i]) &&
               Same(a.secondPairTags[i], b.secondPairTags[i]);
    for (int i = 0; i < PokerSeatLabels::MAX_HOLE_TAGS; ++i)
        same = same && Same(a.holeTags[i], b.holeTags[i]);
    return same;
}

} // namespace

// Works on players built here instead of the table's own, so that the plaques and the seat number
// are set before any label exists. The table is still needed, since the casino player behind each
// seat supplies the plaque.
TEST_F(PokerPlayerLabelsTest, LabelsAreMadeOnceAtTheirPlaces) {
    SeatTable t;
    // Plaques of casino players 1 (seat 0) and 3 (seat 2).
    t.casino.At(1).hasPlaque = true, t.casino.At(1).plaqueX = 40, t.casino.At(1).plaqueY = 90;
    t.casino.At(3).hasPlaque = true, t.casino.At(3).plaqueX = 520, t.casino.At(3).plaqueY = 80;
    struct Place {
        int seat, cp;
        int32_t balloonPicture, justification;
        // Every place is an x, y pair. For seat 0 the text starts 5 right of and 2 below the
        // balloon, and the second line is 18 lower: 120 + 2 = 122, then 140. For seat 2 the hand
        // text starts at 433 - 5 = 428 but the action text at 433 + 7 = 440. On both sides the two
        // showdown markers sit 14 and 33 below the uncontested one.
        int32_t balloon[2], hand[2], low[2], action[2], amount[2], uncontested[2], win[2], showdown[2];
    } places[] = {
        // Seat 0 at (14, 30), to the right: balloon (114, 120); markers from the plaque (40 + 100, 90 - 5).
        {0,
         1,
         100005,
         1 | 16,
         {114, 120},
         {119, 122},
         {119, 140},
         {119, 122},
         {119, 140},
         {140, 85},
         {138, 99},
         {138, 118}},
        // Seat 2 at (530, 30), to the left: balloon (433, 120); markers from (520, 80 - 5).
        {2,
         3,
         100006,
         2 | 16,
         {433, 120},
         {428, 122},
         {428, 140},
         {440, 122},
         {440, 140},
         {520, 75},
         {524, 89},
         {524, 108}},
    };
    for (const Place& pl : places) {
        PokerPlayer p(pl.cp);
        p.SetSeatNumber(pl.seat);
        // A new player has no labels; this reset makes them from the place and plaque known at
        // that moment, so the seat number has to be set first.
        p.Reset(false);
        const PokerSeatLabels& l = p.GetLabels();
        // Also demands that the label is made but not yet shown, so every place check covers the
        // starting state too. Taking the array by reference keeps its length of 2 in the type.
        auto at = [](const PokerSeatLabel& label, const int32_t(&xy)[2]) {
            return label.bMade && !label.bShown && label.x == xy[0] && label.y == xy[1];
        };
        EXPECT_TRUE(at(l.handBalloon, pl.balloon)) << pl.seat;
        EXPECT_TRUE(at(l.actionBalloon, pl.balloon)) << pl.seat;
        EXPECT_TRUE(at(l.handText, pl.hand)) << pl.seat;
        EXPECT_TRUE(at(l.lowHandText, pl.low)) << pl.seat;
        EXPECT_TRUE(at(l.actionText, pl.action)) << pl.seat;
        EXPECT_TRUE(at(l.actionAmountText, pl.amount)) << pl.seat;
        EXPECT_TRUE(at(l.uncontestedWinMarker, pl.uncontested)) << pl.seat;
        EXPECT_TRUE(at(l.showdownWinMarker, pl.win)) << pl.seat;
        EXPECT_TRUE(at(l.showdownMarker, pl.showdown)) << pl.seat;
        EXPECT_EQ(l.handBalloon.picture, pl.balloonPicture);
        EXPECT_EQ(l.actionBalloon.picture, pl.balloonPicture);
        for (const PokerSeatLabel* text : {&l.handText, &l.lowHandText, &l.actionText, &l.actionAmountText}) {
            EXPECT_EQ(text->justification, pl.justification) << pl.seat;
            EXPECT_EQ(text->font, 56);
            EXPECT_EQ(text->height, 20);
            EXPECT_EQ(text->priority, 401);
        }
        EXPECT_EQ(l.handText.width, 94);
        EXPECT_EQ(l.actionText.width, 83);
        EXPECT_EQ(l.handBalloon.priority, 400);
        EXPECT_EQ(l.uncontestedWinMarker.priority, 500);
        EXPECT_EQ(l.uncontestedWinMarker.picture, 100010);
        EXPECT_EQ(l.showdownWinMarker.picture, 100008);
        EXPECT_EQ(l.showdownMarker.picture, 100009);
        EXPECT_EQ(l.firstPairTags[1].picture, 101003);
        // Tag priorities are counted from the card priority, so these expectations move along if
        // that constant changes.
        EXPECT_EQ(l.secondPairTags[0].priority, PokerPlayer::kCardPriority + 11);
        EXPECT_EQ(l.holeTags[2].picture, 101002);
        EXPECT_EQ(l.holeTags[2].priority, PokerPlayer::kCardPriority + 31);
        // Made once: a second call, even after a move, keeps every label as it is.
        PokerSeatLabels before = l;
        // The copy above is a snapshot, while l refers to the live labels. Seat 0 moves to 4 and
        // seat 2 to 6, each on the opposite side of the table, so labels made again would differ
        // in place, balloon picture and justification.
        p.SetSeatNumber(pl.seat == 0 ? 4 : 6);
        p.CreateHandLabels();
        p.CreateActionLabels();
        EXPECT_TRUE(Same(before, p.GetLabels())) << pl.seat;
    }
}

TEST_F(PokerPlayerLabelsTest, ActionLinesAndAmounts) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    // A reference, so each check below sees what the latest call left in the labels.
    const PokerSeatLabels& l = p->GetLabels();
    struct Case {
        int32_t code, amount;
        const char* first;
        // Empty for the actions that show no amount, even when one is passed: a call of 40 gives
        // just "Call". The amounts around 1,000 test the grouping; 1005 must keep its inner zeros
        // as "$1,005". Codes 101, 103 and 105 name the code minus 100 as the number of cards
        // drawn.
        const char* second;
    } cases[] = {
        {1, 999, "Bet", "$999"},
        {1, 1000, "Bet", "$1,000"},
        {1, 1005, "Bet", "$1,005"},
        {1, 1000000, "Bet", "$1,000,000"},
        {1, 1234567, "Bet", "$1,234,567"},
        {2, 40, "Raise", "$40"},
        {3, 40, "Call", ""},
        {4, 40, "Fold", ""},
        {5, 0, "Check", ""},
        {6, 5, "Blind", "$5"},
        {7, 10, "Big Blind", "$10"},
        {9, 250, "All In", ""},
        {10, 90, "Pays the Pot", ""},
        {99, 0, "Thinking...", ""},
        {100, 0, "Stands Pat", ""},
        {101, 0, "Draws 1", ""},
        {103, 0, "Draws 3", ""},
        {105, 0, "Draws 5", ""},
        // Any other code is a bet.
        {0, 20, "Bet", "$20"},
        {8, 20, "Bet", "$20"},
        {11, 20, "Bet", "$20"},
        {106, 20, "Bet", "$20"},
    };
    for (const Case& c : cases) {
        p->SetActionText(c.code, c.amount);
        EXPECT_EQ(Text(l.actionText), c.first) << c.code;
        EXPECT_EQ(Text(l.actionAmountText), c.second) << c.code << " " << c.amount;
        // The amount label counts as shown even when its text is empty.
        EXPECT_TRUE(l.actionBalloon.bShown && l.actionText.bShown && l.actionAmountText.bShown);
    }
    // The lines go; the balloon stays on the table.
    p->HideActionText();
    EXPECT_FALSE(l.actionText.bShown);
    EXPECT_FALSE(l.actionAmountText.bShown);
    EXPECT_TRUE(l.actionBalloon.bShown);
}

TEST_F(PokerPlayerLabelsTest, HandNamesAndRanks) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    const PokerSeatLabels& l = p->GetLabels();
    struct Case {
        PokerHandValue value;
        // A hand without a pair is spelled out by its five ranks, and a rank left out of the value
        // reads as x: ten, nine, six and a low ace give "T-9-6-A-x". The other hands go by name
        // alone, except that an ace-high straight flush has a name of its own.
        const char* text;
    } cases[] = {
        {PokerHandValue(NoPair, KingValue, JackValue, EightValue, FiveValue, ThreeValue), "K-J-8-5-3"},
        {PokerHandValue(NoPair, TenValue, NineValue, SixValue, AceLowValue), "T-9-6-A-x"},
        {PokerHandValue(NoPair, AceHighValue, QueenValue, FourValue, ThreeValue, TwoValue), "A-Q-4-3-2"},
        {PokerHandValue(OnePair, QueenValue, AceHighValue), "One Pair"},
        {PokerHandValue(FourFlush, AceHighValue), "Four Flush"},
        {PokerHandValue(ThreeOfAKind, TwoValue), "3 of a Kind"},
        {PokerHandValue(Dog, NineValue), "Dog"},
        {PokerHandValue(Tiger, KingValue), "Tiger"},
        {PokerHandValue(FullHouse, SixValue, TwoValue), "Full House"},
        {PokerHandValue(FourOfAKind, EightValue), "4 of a Kind"},
        {PokerHandValue(StraightFlush, KingValue), "Str. Flush"},
        {PokerHandValue(StraightFlush, AceHighValue), "Royal Flush"},
        {PokerHandValue(DogFlush, EightValue), "Dog Flush"},
        {PokerHandValue(TigerFlush, KingValue), "Tiger Flush"},
        {PokerHandValue(FiveOfAKind, AceHighValue), "5 of a Kind"},
    };
    for (const Case& c : cases) {
        p->ShowHandValue(c.value);
        EXPECT_EQ(Text(l.handText), c.text);
        EXPECT_TRUE(l.handText.bShown && l.handBalloon.bShown);
        // Hiding the high hand takes its balloon down as well. Without this step the balloon would
        // still be up from ShowHandValue and the check after the low line would fail.
        p->HideHandText();
        p->ShowLowHandValue(c.value);
        EXPECT_EQ(Text(l.lowHandText), c.text);
        EXPECT_TRUE(l.lowHandText.bShown);
        EXPECT_FALSE(l.handBalloon.bShown); // the low line leans on the high hand's balloon
        p->HideLowHandText();
        EXPECT_FALSE(l.lowHandText.bShown);
    }
    // The low hex digit matters as well: 0xCE and 0xC0 share the high digit but give different
    // messages.
    p->ShowHandCategory(0xCE);
    EXPECT_EQ(l.handText.message, 3205101);
    p->ShowHandCategory(0xC0);
    EXPECT_EQ(l.handText.message, STR_POKER_HAND_STRAIGHT_FLUSH);
    p->ShowHandCategory(0x10);
    EXPECT_EQ(l.handText.message, 3205089);
    p->ShowLowHandValue(PokerHandValue(OnePair, SixValue));
    // With the low line up, hiding the high hand must take its own text and the balloon and leave
    // the low line alone.
    p->HideHandText();
    EXPECT_FALSE(l.handText.bShown || l.handBalloon.bShown);
    EXPECT_TRUE(l.lowHandText.bShown);
    // The ace answers to both 1 and 14, and 0 is the blank rank. Values just outside 0 to 14 give
    // a question mark.
    const struct {
        int32_t value;
        char c;
    } ranks[] = {{0, 'x'},  {1, 'A'},  {2, '2'},  {9, '9'},  {10, 'T'}, {11, 'J'},
                 {12, 'Q'}, {13, 'K'}, {14, 'A'}, {15, '?'}, {-1, '?'}};
    for (const auto& r : ranks)
        EXPECT_EQ(RankValueToChar(r.value), r.c) << r.value;
}

TEST_F(PokerPlayerLabelsTest, MarkersAndTheHumansWins) {
    SeatTable t;
    PokerPlayer* human = t.Seat(5);
    PokerPlayer* computer = t.Seat(1);
    // The same kinds of marker calls on a computer's seat show its markers but must leave all
    // three table flags clear.
    computer->ShowUncontestedWinMarker();
    computer->ShowShowdownWinMarker();
    computer->ShowShowdownMarker(0);
    for (int f = 0; f < 3; ++f)
        EXPECT_FALSE(t.game->GetShowdownMarkerFlag(f));
    EXPECT_TRUE(computer->GetLabels().showdownMarker.bShown);
    // The human's calls come one at a time with checks between them, which ties each flag to one
    // call: type 3 sets flag 2, the showdown win flag 1 and the uncontested win flag 0.
    human->ShowShowdownMarker(3);
    EXPECT_FALSE(t.game->GetShowdownMarkerFlag(0));
    EXPECT_FALSE(t.game->GetShowdownMarkerFlag(1));
    EXPECT_TRUE(t.game->GetShowdownMarkerFlag(2)); // the human won the low half
    human->ShowShowdownWinMarker();
    EXPECT_TRUE(t.game->GetShowdownMarkerFlag(1));
    human->ShowUncontestedWinMarker();
    EXPECT_TRUE(t.game->GetShowdownMarkerFlag(0));
    EXPECT_TRUE(human->GetLabels().uncontestedWinMarker.bShown);
    {
        zeltest::LogCapture log;
        // Hidden first, so that finding the marker shown afterwards proves that the call with type
        // 5 showed it. That type is reported as out of range, yet the marker still appears with
        // its usual picture.
        computer->HideShowdownMarker();
        computer->ShowShowdownMarker(5);
        EXPECT_TRUE(log.Contains("shType <= 4"));
        EXPECT_TRUE(computer->GetLabels().showdownMarker.bShown);
        EXPECT_EQ(computer->GetLabels().showdownMarker.picture, 100009);
    }
    // The two win markers have been up since the first calls of the test, and the showdown marker
    // since the type 5 call, so each hide has something to take down.
    computer->HideUncontestedWinMarker();
    computer->HideShowdownWinMarker();
    computer->HideShowdownMarker();
    const PokerSeatLabels& l = computer->GetLabels();
    EXPECT_FALSE(l.uncontestedWinMarker.bShown || l.showdownWinMarker.bShown || l.showdownMarker.bShown);
}
