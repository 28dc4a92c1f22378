#include "tests/sdl/SdlFixture.h"

#include "zellib/platform/sdl/Timer.h"

using namespace zeltest;

TEST_F(SdlApp, StartsHeadlessWithTimerSettingsAndResources) {
    EXPECT_TRUE(app->IsVideoAvailable());
    EXPECT_TRUE(app->IsHeadless());
    ASSERT_NE(app->m_poTimer, nullptr);
    ASSERT_NE(app->m_poSettings, nullptr);
    EXPECT_NE(app->m_poResourceManager, nullptr);
    EXPECT_NE(app->m_poRandom, nullptr);
    MakeWindow();
    EXPECT_NE(window->GetSDLWindow(), nullptr);
    EXPECT_STREQ(window->GetTitle(), "Dovra Casino 6");
    EXPECT_TRUE(window->IsShown());
}

TEST(Timer, SixtyTicksASecondInUnsignedArithmetic) {
    EXPECT_EQ(MillisecondsToTicks(1000), 60u);
    EXPECT_EQ(MillisecondsToTicks(50), 3u);
    EXPECT_EQ(MillisecondsToTicks(49), 2u);
    // The product wraps in 32 bits, as the main loop expects.
    EXPECT_EQ(MillisecondsToTicks(0x60000000u), (0x60000000u * 3u) / 50u);
    Timer t;
    uint32_t ms = t.GetMilliseconds();
    uint32_t ticks = t.GetTicks();
    EXPECT_LE(ticks, MillisecondsToTicks(ms + 50));
}
