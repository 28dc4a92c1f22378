// What keno's displays make their parts with: a text made hidden on a plane,
// and a part deleted hidden, so that the place it leaves is redrawn; and the
// dollars they write, grouped as the bankroll's are.
#pragma once
#include "casino/Money.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstdint>
#include <string>

// Whole dollars with the dollar sign and thousands grouped: "$4,900".
inline std::string KenoDollars(int64_t dollars) {
    char amount[MONEY_BUFFER_SIZE] = {};
    FormatMoney(int32_t(std::clamp<int64_t>(dollars, INT32_MIN + 1, INT32_MAX)), 0, amount, sizeof amount,
                false, true, true);
    return amount;
}

// A text of `font` in a width x height box at (x, y), hidden until shown.
inline zelText* MakeKenoText(zelPlane* plane, const char* text, int32_t font, int32_t width, int32_t height,
                             int32_t x, int32_t y, int32_t priority, uint32_t justification) {
    auto* t = new zelText;
    if (plane) t->SetPlane(plane);
    t->Setup(text, font, width, height, x, y, priority, justification, -1);
    t->Hide();
    return t;
}

template <class T> void DeleteKenoPart(T*& part) {
    if (!part) return;
    part->Hide();
    delete part;
    part = nullptr;
}
