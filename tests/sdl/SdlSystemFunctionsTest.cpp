#include "zellib/platform/SystemServices.h"

#include "tests/sdl/SdlFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/sdl/SdlSystemServices.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

using namespace zeltest;

TEST_F(SdlApp, ModifierKeysFollowTheKeyboardOrTheOverride) {
    // Headless, no key is down.
    EXPECT_FALSE(IsControlKeyDown());
    EXPECT_FALSE(IsShiftKeyDown());
    EXPECT_FALSE(IsAltKeyDown());
    SetModifierKeysOverride(kModifierShift | kModifierAlt);
    EXPECT_FALSE(IsControlKeyDown());
    EXPECT_TRUE(IsShiftKeyDown());
    EXPECT_TRUE(IsAltKeyDown());
    SetModifierKeysOverride(kModifierControl);
    EXPECT_TRUE(IsControlKeyDown());
    EXPECT_FALSE(IsShiftKeyDown());
    SetModifierKeysOverride(-1);
    EXPECT_FALSE(IsControlKeyDown());

    // The real keyboard state is what SDL reports.
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_TRUE(IsControlKeyDown());
    EXPECT_FALSE(IsAltKeyDown());
    SDL_SetModState(KMOD_RSHIFT);
    EXPECT_TRUE(IsShiftKeyDown());
    EXPECT_FALSE(IsControlKeyDown());
    SDL_SetModState(KMOD_NONE);
    EXPECT_FALSE(IsControlKeyDown());
}

TEST_F(SdlApp, DoubleClickTimeDefaultsTo500) {
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "");
    EXPECT_EQ(GetDoubleClickMs(), 500u);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "320");
    EXPECT_EQ(GetDoubleClickMs(), 320u);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "nonsense");
    EXPECT_EQ(GetDoubleClickMs(), 500u);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "");
    SleepMs(1);
}

// The application puts its services in and takes only them out again: what a
// test installed before it (a message box capture) is there afterwards.
TEST(SdlServices, TheApplicationInstallsItsServicesAndTakesThemBack) {
    MessageBoxCapture boxes(ZID_NO);
    EXPECT_FALSE(GetSystemServices().modifierKeys);
    {
        Application app;
        EXPECT_TRUE(GetSystemServices().modifierKeys);
        EXPECT_TRUE(GetSystemServices().doubleClickMs);
        // Headless: the box installed before stays the system box.
        EXPECT_EQ(SystemMessageBox("t", "c", ZMB_YESNO), ZID_NO);
    }
    EXPECT_FALSE(GetSystemServices().modifierKeys);
    EXPECT_FALSE(GetSystemServices().cursorPosition);
    EXPECT_EQ(SystemMessageBox("t", "c", ZMB_YESNO), ZID_NO);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    // Without any services the neutral defaults answer.
    EXPECT_EQ(GetDoubleClickMs(), 500u);
    EXPECT_FALSE(IsAppForeground());
}

TEST_F(SdlApp, ARoomsPointerFollowsTheWindowsScaleAndTheArrowComesBack) {
    Window* w = MakeWindow();
    CursorImage image;
    image.width = 4;
    image.height = 3;
    image.hotX = 1;
    image.hotY = 2;
    image.pixels.assign(12, 0xFF1F2A55u);
    SetSystemCursor(&image);
    if (strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0) {
        // No pointers without a screen: the arrow stays (the run under X below shows them).
        EXPECT_EQ(GetSdlCursorScale(), 0);
        SetSystemCursor(nullptr);
        return;
    }
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    EXPECT_EQ(GetSdlCursorScale(), 1);
    // The window grows to twice the image: the pointer is made again at twice its size.
    SDL_SetWindowSize(w->GetSDLWindow(), 1280, 960);
    w->HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(GetSdlCursorScale(), 2);
    SetSystemCursor(nullptr);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    EXPECT_EQ(GetSdlCursorScale(), 0);
    // A picture whose pixels do not fill it is not shown: the arrow stays.
    image.pixels.resize(11);
    SetSystemCursor(&image);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    EXPECT_EQ(GetSdlCursorScale(), 0);
}

TEST(SdlXvfb, ThePointerUnderX) {
    zeltest::TempDir shots;
    const zeltest::XvfbResult r = zeltest::RunUnderXvfb(
        "SdlApp.ARoomsPointerFollowsTheWindowsScaleAndTheArrowComesBack", "1280x720x24", shots.Path());
    if (!r.skipped.empty()) GTEST_SKIP() << r.skipped;
    EXPECT_TRUE(r.ok) << r.log;
}
