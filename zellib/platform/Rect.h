// Rectangles of signed 32-bit edges, right and bottom exclusive, their
// intersection and offset, and the two clipping helpers that every blitter
// and the dirty-rectangle code share.
#pragma once
#include <cstdint>

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr Rect() = default;
    constexpr Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return !(left < right && top < bottom); }
    bool operator==(const Rect&) const = default;

    // The part that this and o share; empty (IsEmpty) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        return Rect(left > o.left ? left : o.left, top > o.top ? top : o.top,
                    right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom);
    }
    // This rectangle moved by dx, dy.
    constexpr Rect Offset(int32_t dx, int32_t dy) const {
        return Rect(left + dx, top + dy, right + dx, bottom + dy);
    }
};

// Intersects source with sourceBounds, moving the destination's edges by what
// each source edge moved; then dest with destClip, moving the source's edges
// likewise. False (both zeroed) when nothing of either remains.
bool ClipRects(Rect& dest, const Rect& destClip, Rect& source, const Rect& sourceBounds);

// The parts of a outside b, at most four, in the order above, left, right,
// below. Answers how many were written; 0 when a and b do not overlap.
int RectMinusRect(const Rect& a, const Rect& b, Rect out[4]);
