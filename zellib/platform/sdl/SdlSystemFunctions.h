// The system functions that need the window system, over SDL: the state of the
// modifier keys, a pause and the double-click time.
#pragma once
#include <cstdint>

// Whether the key is down now.
bool IsControlKeyDown();
bool IsShiftKeyDown();
bool IsAltKeyDown();

void SleepMs(uint32_t milliseconds);

// The system's double-click time: SDL's hint when it gives one, else 500 ms.
uint32_t GetDoubleClickMs();

// Tests (and replayed input) set the modifier keys instead of the keyboard: a
// mask of the event modifier bits (shift 1, control 2, alt 4), or -1 to read
// the keyboard again.
enum : int { kModifierShift = 1, kModifierControl = 2, kModifierAlt = 4 };
void SetModifierKeysOverride(int mask);
