#include "zellib/platform/sdl/SdlSystemFunctions.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(SdlSystemFunctions, ModifierKeysFollowTheKeyboardOrTheOverride) {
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
    SDL_SetModState(KMOD_NONE);
    EXPECT_FALSE(IsControlKeyDown());
}

TEST(SdlSystemFunctions, DoubleClickTimeDefaultsTo500) {
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "");
    EXPECT_EQ(GetDoubleClickMs(), 500u);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "320");
    EXPECT_EQ(GetDoubleClickMs(), 320u);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "nonsense");
    EXPECT_EQ(GetDoubleClickMs(), 500u);
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "");
    SleepMs(1);
}
