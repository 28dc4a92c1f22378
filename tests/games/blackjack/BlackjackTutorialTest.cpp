// The lessons beside the table, worked out by hand from the strategy: which
// messages the count lesson and the advice take, the numbers their formats
// are filled with, and which cell of which chart is marked.
#include "games/blackjack/BlackjackTutorial.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(BlackjackTutorial, TheCountLessonByTheTrueCount) {
    struct Case {
        int count;
        int32_t first, second, format;
    };
    const Case cases[] = {
        {3, 3201053, 3201058, 3201062},  {-7, 3201052, 3201059, 3201063}, {5, 3201051, 3201057, 3201062},
        {2, 3201053, 3201058, 3201062},  {1, 3201055, 3201056, 3201064},  {-1, 3201055, 3201056, 3201064},
        {-2, 3201054, 3201060, 3201063}, {-4, 3201054, 3201060, 3201063}, {-5, 3201052, 3201059, 3201063},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const BlackjackCountLessonParts p = GetBlackjackCountLessonParts(c.count);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.second, c.second);
        EXPECT_EQ(p.format, c.format);
    }
}

TEST(BlackjackTutorial, TheReasonsOfTheHandsThePlayerAsksAbout) {
    struct Case {
        const char* hand;
        int total, up;
        bool soft, canDouble, canSplit, canSurrender;
        int32_t message, value;
    };
    const Case cases[] = {
        // Hard 16 against a ten: surrender when it is allowed, else a hit filled with 20.
        {"16 v 10, surrender", 16, 10, false, true, false, true, 3201135, -1},
        {"16 v 10, no surrender", 16, 10, false, true, false, false, 3201137, 20},
        // Soft 13 against a six with three cards: no double, so a plain hit.
        {"soft 13 of three cards v 6", 13, 6, true, false, false, false, 3201081, -1},
        {"soft 13 of two cards v 6", 13, 6, true, true, false, false, 3201116, -1},
        // The formats take the up card plus ten.
        {"12 v 8", 12, 8, false, true, false, false, 3201114, 18},
        {"13 v 3", 13, 3, false, true, false, false, 3201117, 13},
        {"15 v ace", 15, 11, false, true, false, true, 3201131, -1},
        {"8-8 v 10", 16, 10, false, true, true, true, 3201133, -1},
        {"A-A", 12, 6, true, true, true, false, 3201108, -1},
        {"2-2 v 4", 4, 4, false, true, true, false, 3201094, -1},
        {"21", 21, 10, false, false, false, false, 3201157, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const BlackjackReason r =
            GetBlackjackAdviceReason(c.total, c.up, c.soft, c.canDouble, c.canSplit, c.canSurrender);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.value, c.value);
    }
}

TEST(BlackjackTutorial, TheChartAndItsCell) {
    int32_t name = 0, chart = 0, x = -1, y = -1;
    // A pair of aces to split: row 0 of the pairs chart, the up card's column.
    GetBlackjackAdviceName(BJ_SPLIT, true, &name, &chart);
    EXPECT_EQ(name, 3201006);
    EXPECT_EQ(chart, 5046);
    GetBlackjackChartCell(chart, 12, 6, &x, &y);
    EXPECT_EQ(x, 4 * 14);
    EXPECT_EQ(y, 0);
    // A pair of twos: row 9; against an ace the last column.
    GetBlackjackChartCell(5046, 4, 11, &x, &y);
    EXPECT_EQ(x, 9 * 14);
    EXPECT_EQ(y, 9 * 18);
    struct Case {
        int action;
        bool soft;
        int32_t name, chart;
    };
    const Case names[] = {{BJ_STAND, false, 3201003, 5044},
                          {BJ_HIT, true, 3201004, 5045},
                          {BJ_DOUBLE, false, 3201029, 5048},
                          {BJ_DOUBLE, true, 3201029, 5043},
                          {BJ_SURRENDER, false, 3201031, 5047}};
    for (const Case& c : names) {
        GetBlackjackAdviceName(c.action, c.soft, &name, &chart);
        EXPECT_EQ(name, c.name) << c.action;
        EXPECT_EQ(chart, c.chart) << c.action;
    }
    // Hard doubles: 11 is row 1; surrender: 15 is row 2; soft totals: 18 is row 1.
    GetBlackjackChartCell(5048, 11, 2, &x, &y);
    EXPECT_EQ(y, 18);
    EXPECT_EQ(x, 0);
    GetBlackjackChartCell(5047, 15, 10, &x, &y);
    EXPECT_EQ(y, 36);
    GetBlackjackChartCell(5045, 18, 9, &x, &y);
    EXPECT_EQ(y, 18);
}

TEST(BlackjackTutorial, TheWordsForTotalsAndUpCards) {
    EXPECT_EQ(GetBlackjackPlayerWord(11, false), 3201072);
    EXPECT_EQ(GetBlackjackPlayerWord(18, false), 3201073);
    EXPECT_EQ(GetBlackjackPlayerWord(15, true), 3201073);
    EXPECT_EQ(GetBlackjackPlayerWord(12, false), 3201074);
    EXPECT_EQ(GetBlackjackPlayerWord(6, false), 3201075);
    EXPECT_EQ(GetBlackjackPlayerWord(16, false), 3201076);
    EXPECT_EQ(GetBlackjackDealerWord(11), 3201072);
    EXPECT_EQ(GetBlackjackDealerWord(2), 3201074);
    EXPECT_EQ(GetBlackjackDealerWord(4), 3201075);
    EXPECT_EQ(GetBlackjackDealerWord(6), 3201076);
}

// With the message table: the lessons read as a player reads them.
class BlackjackLessons : public testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
    }
    void TearDown() override { FreeStrings(); }
};

TEST_F(BlackjackLessons, TheTextsAreFilledWithTheirValues) {
    char expected[256];
    snprintf(expected, sizeof expected, GetString(3201061), GetString(3201053), GetString(3201058), 3);
    const std::string count = MakeBlackjackCountLesson(3);
    EXPECT_NE(count.find(expected), std::string::npos) << count;
    EXPECT_NE(count.find("3"), std::string::npos);

    const BlackjackAdviceLesson sixteen =
        MakeBlackjackAdviceLesson(16, 10, false, BJ_HIT, true, false, false);
    EXPECT_NE(sixteen.text.find("16"), std::string::npos) << sixteen.text;
    EXPECT_NE(sixteen.text.find("20"), std::string::npos) << sixteen.text;
    EXPECT_NE(sixteen.text.find(GetString(3201004)), std::string::npos) << sixteen.text;
    EXPECT_EQ(sixteen.chart, 5044);
    EXPECT_EQ(sixteen.cellX, 8 * 14);
    EXPECT_EQ(sixteen.cellY, 18);
    // An ace up is named, not numbered.
    const BlackjackAdviceLesson ace = MakeBlackjackAdviceLesson(20, 11, false, BJ_STAND, false, false, false);
    EXPECT_NE(ace.text.find(GetString(3201077)), std::string::npos) << ace.text;
    EXPECT_EQ(MakeBlackjackActionsLesson(false, false, false).find(GetString(3201069)), std::string::npos);
    EXPECT_NE(MakeBlackjackActionsLesson(true, false, true).find(GetString(3201071)), std::string::npos);
}

// Every reason of every total and up card is a text of the table, and the
// formats take exactly one number (none too few, none too many).
TEST_F(BlackjackLessons, EveryReasonIsWritten) {
    for (int total = 4; total <= 21; ++total)
        for (int up = 2; up <= 11; ++up)
            for (int flags = 0; flags < 16; ++flags) {
                const bool soft = flags & 1;
                if (soft && total < 12) continue;
                const BlackjackReason r =
                    GetBlackjackAdviceReason(total, up, soft, flags & 2, flags & 4, flags & 8);
                const std::string text = GetString(r.message);
                ASSERT_FALSE(text.empty()) << r.message;
                const size_t d = text.find("%d");
                EXPECT_EQ(d != std::string::npos, r.value >= 0) << r.message << ": " << text;
                if (d != std::string::npos) {
                    EXPECT_EQ(text.find('%', d + 1), std::string::npos) << r.message;
                }
            }
}

} // namespace
