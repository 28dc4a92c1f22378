/*
 * Checks the conversion between milliseconds and sixtieths of a second, and a timer moved by hand.
 */
#include "zellib/platform/VTimer.h"

#include <gtest/gtest.h>

TEST(VTimer, TicksAreSixtyASecond) {
    // Ticks are milliseconds * 3 / 50 rounded down, so 16 ms gives 48 / 50 = 0.
    EXPECT_EQ(MillisecondsToTicks(1000), 60u);
    EXPECT_EQ(MillisecondsToTicks(50), 3u);
    EXPECT_EQ(MillisecondsToTicks(16), 0u);
    // The product wraps in 32 bits, as the system clock's does.
    EXPECT_EQ(MillisecondsToTicks(0xFFFFFFFFu), (0xFFFFFFFFu * 3u) / 50u);
}

TEST(VTimer, ManualTimerMovesOnlyWhenTold) {
    ManualTimer t(100);
    EXPECT_EQ(t.GetTicks(), 100u);
    t.Advance(3);
    EXPECT_EQ(t.GetTicks(), 103u);
    t.Advance(-5);
    EXPECT_EQ(t.GetTicks(), 98u);
    t.SetTicks(60);
    EXPECT_EQ(t.GetMilliseconds(), 1000u);
    // The count is unsigned 32-bit, so one step past the maximum is 0.
    t.SetTicks(0xFFFFFFFFu);
    t.Advance(1);
    EXPECT_EQ(t.GetTicks(), 0u);
}
