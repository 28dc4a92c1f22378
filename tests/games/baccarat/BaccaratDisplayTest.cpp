// What the table shows of a coup and of the score card, worked out without a
// screen: the totals' texts, the cels of the card sheets and the page of the
// score card that holds the latest hand.
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratScorecard.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "tests/games/baccarat/BaccaratTestTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(BaccaratDisplayText, NaturalOnlyForTwoCardsOfEightOrNine) {
    SetProgramFolder(zeltest::DataDir());
    ASSERT_TRUE(LoadStrings());
    struct Case {
        int total, cards;
        const char* text;
    };
    for (const Case& c : {Case{9, 2, "Natural 9"}, Case{8, 2, "Natural 8"}, Case{9, 3, "9"}, Case{7, 2, "7"},
                          Case{0, 2, "0"}, Case{8, 3, "8"}}) {
        char text[32];
        FormatBaccaratTotal(text, sizeof text, c.total, c.cards);
        EXPECT_STREQ(text, c.text) << c.total << " in " << c.cards;
    }
    FreeStrings();
}

TEST(BaccaratDisplayText, CardCelsRunBySuitRowsAceFirst) {
    EXPECT_EQ(BaccaratCardCel(MakeCard(RANK_ACE_LOW, SUIT_SPADES)), 0);
    EXPECT_EQ(BaccaratCardCel(MakeCard(RANK_ACE, SUIT_SPADES)), 0);
    EXPECT_EQ(BaccaratCardCel(MakeCard(RANK_KING, SUIT_SPADES)), 12);
    EXPECT_EQ(BaccaratCardCel(MakeCard(2, SUIT_CLUBS)), 14);
    EXPECT_EQ(BaccaratCardCel(MakeCard(10, SUIT_DIAMONDS)), 35);
    EXPECT_EQ(BaccaratCardCel(MakeCard(RANK_QUEEN, SUIT_HEARTS)), 50);
    EXPECT_EQ(BaccaratCardCel(0), CARD_CEL_BACK);
}

// The page opened is the one that holds the latest hand, nineteen to a page.
TEST_F(BaccaratFixture, TheScoreCardOpensOnThePageOfTheLatestHand) {
    struct Case {
        int recorded, start;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{19, 0}, Case{20, 19}, Case{39, 38}, Case{45, 38},
                          Case{59, 57}, Case{79, 76}, Case{98, 95}, Case{99, 95}}) {
        state.lScoreCardIndex = c.recorded;
        const int start = BaccaratScorecardDialog::GetPageStart(state);
        EXPECT_EQ(start, c.start) << c.recorded;
        // The latest hand (number `recorded`) is on the page.
        if (c.recorded > 0) {
            EXPECT_LE(start + 1, c.recorded);
            EXPECT_GE(start + BAC_SCORE_ROWS, c.recorded);
        }
    }
}

} // namespace
