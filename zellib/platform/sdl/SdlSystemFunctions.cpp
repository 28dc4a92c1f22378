/*
 * Answers modifier-key queries from the keyboard or from an override mask, and wraps SDL's delay
 * and double-click hint.
 */
#include "zellib/platform/sdl/SdlSystemFunctions.h"

#include <SDL.h>

#include <cstdlib>

namespace {
int g_iModifierOverride = -1;

bool ModifierDown(int bit, int sdlMask) {
    // Zero is an override too and means no key is held; a mask of 3 reports shift and control
    // down, alt up.
    if (g_iModifierOverride >= 0) return (g_iModifierOverride & bit) != 0;
    return (SDL_GetModState() & sdlMask) != 0;
}
} // namespace

bool IsControlKeyDown() {
    return ModifierDown(kModifierControl, KMOD_CTRL);
}
bool IsShiftKeyDown() {
    return ModifierDown(kModifierShift, KMOD_SHIFT);
}
bool IsAltKeyDown() {
    return ModifierDown(kModifierAlt, KMOD_ALT);
}

void SetModifierKeysOverride(int mask) {
    g_iModifierOverride = mask < 0 ? -1 : mask;
}

void SleepMs(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

uint32_t GetDoubleClickMs() {
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    if (hint && *hint) {
        char* end = nullptr;
        long ms = strtol(hint, &end, 10);
        // "300 ms" gives 300, while "0", "abc" or "60001" fall through to 500.
        if (end != hint && ms > 0 && ms <= 60000) return uint32_t(ms);
    }
    return 500;
}
