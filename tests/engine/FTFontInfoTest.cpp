/*
 * Looks up four ids, 0 and -1 among them, and expects each to give an empty entry and a logged
 * assert.
 */
#include "zellib/FTFontInfo.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(FTFontInfo, EveryLookupEndsAtTheTerminatorAndAsserts) {
    for (int id : {0, 1, 7, -1}) {
        zeltest::LogCapture log;
        FTFontInfo info = GetFTFontInfo(id);
        EXPECT_EQ(info.iFTInfoID, -1) << id;
        EXPECT_EQ(info.iPointSize, 0);
        EXPECT_EQ(info.iReserved, 0);
        EXPECT_TRUE(log.Contains("Assert: false")) << id;
    }
}
