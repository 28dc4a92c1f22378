#include "tests/sdl/SdlFixture.h"

#include "tests/platform/SoundTestFiles.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/SoundManager.h"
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

// Sounds end on the application's tick, load at the width start-up found, and
// the message pump hands on what the audio side reported.
TEST(ApplicationSound, ClockWidthAndReportsComeFromTheApplication) {
    TempDir dir;
    WriteFileBytes(dir / "5.WAV", soundtest::MonoWave(2205));
    AddResourceFolder(dir.Path().c_str());
    {
        Application app;
        app.m_ucSoundSampleWidth = 8;
        ASSERT_TRUE(app.Init());
        auto* sm = dynamic_cast<SoundManager*>(app.m_poSoundManager);
        ASSERT_NE(sm, nullptr);
        EXPECT_EQ(GetSoundSampleWidth(), 8);
        EXPECT_EQ(GetSoundTicks(), int32_t(app.m_poTimer->GetTicks()));

        // A hand-driven clock in place of the system's, so the end comes when told.
        delete app.m_poTimer;
        auto* manual = new ManualTimer(500);
        app.m_poTimer = manual;
        EXPECT_EQ(GetSoundTicks(), 500);
        int32_t handle = 0;
        EXPECT_EQ(sm->PlaySound(5, nullptr, 0, &handle, -1, -1, false), 6 + 15);
        ASSERT_NE(handle, 0);
        EXPECT_EQ(sm->GetChannelSound(0)->m_iFormat, 1);
        manual->Advance(5);
        app.DoEvents();
        EXPECT_NE(sm->GetChannelSound(0), nullptr);
        manual->Advance(3);
        app.DoEvents();
        EXPECT_EQ(sm->GetChannelSound(0), nullptr);
        EXPECT_EQ(sm->Position(handle), -1);
    }
    SetSoundSampleWidth(16);
    ClearResourceFolders();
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
