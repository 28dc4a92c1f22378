// One input event as it travels from the input functions through the shell and
// the room to the features. Built on the stack and passed by pointer; the first
// receiver that acts on it sets m_bClaimed.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class zelPlane;

// Event types.
enum : int32_t {
    EVENT_BUTTON_DOWN = 1,
    EVENT_BUTTON_UP = 2,
    EVENT_MOUSE_MOVE = 3,
    EVENT_KEY = 4,
    EVENT_KEY_DOWN = 21,
    EVENT_KEY_UP = 22,
    EVENT_WHEEL = 24,
};

// Modifier bits.
enum : uint32_t {
    MOD_SHIFT = 1,
    MOD_CONTROL = 2,
    MOD_ALT = 4,
    MOD_LEFT_BUTTON = 8,
    MOD_RIGHT_BUTTON = 16,
    MOD_DOUBLE_CLICK = 32,
    MOD_SPECIAL_KEY = 64,
};

// Key codes of special keys (with MOD_SPECIAL_KEY).
enum : uint8_t {
    KEY_UP = 1,
    KEY_DOWN = 2,
    KEY_LEFT = 3,
    KEY_RIGHT = 4,
    KEY_HOME = 5,
    KEY_END = 6,
    KEY_PAGE_UP = 7,
    KEY_PAGE_DOWN = 8,
    KEY_BACKSPACE = 22,
    KEY_DELETE = 23,
};

class zelEvent : public zelObject {
public:
    zelEvent() = default;
    ~zelEvent() override = default;

    bool m_bClaimed = false;
    int32_t m_iX = 0; // relative to m_pPlane's left edge
    int32_t m_iY = 0;
    int32_t m_iWheelDelta = 0; // multiples of 120, positive away from the user; wheel events only
    uint8_t m_ucKey = 0;
    int32_t m_iType = 0;
    uint32_t m_uModifiers = 0;
    zelPlane* m_pPlane = nullptr;
};
