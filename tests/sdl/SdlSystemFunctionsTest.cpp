#include "zellib/platform/SystemServices.h"

#include "tests/sdl/SdlFixture.h"

#include <SDL.h>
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
