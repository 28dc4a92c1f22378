// What keno's displays make their parts with: a text made hidden on a plane,
// and a part deleted hidden, so that the place it leaves is redrawn.
#pragma once
#include "zellib/zelText.h"

#include <cstdint>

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
