/*
 * Clips the two rectangles of an unscaled copy in step, and cuts one rectangle out of another.
 */
#include "zellib/platform/Rect.h"

#include <algorithm>

bool ClipRects(Rect& dest, const Rect& destClip, Rect& source, const Rect& sourceBounds) {
    // 64-bit differences: callers may hand in edges far outside the screen.
    auto cut = [](Rect& r, const Rect& bounds, Rect& other) {
        int64_t dl = int64_t(std::max(r.left, bounds.left)) - r.left;
        int64_t dt = int64_t(std::max(r.top, bounds.top)) - r.top;
        int64_t dr = int64_t(std::min(r.right, bounds.right)) - r.right;
        int64_t db = int64_t(std::min(r.bottom, bounds.bottom)) - r.bottom;
        r.left += int32_t(dl);
        r.top += int32_t(dt);
        r.right += int32_t(dr);
        r.bottom += int32_t(db);
        other.left = int32_t(other.left + dl);
        other.top = int32_t(other.top + dt);
        other.right = int32_t(other.right + dr);
        other.bottom = int32_t(other.bottom + db);
    };
    // The source goes first, so that dest is already shortened when it meets destClip: source
    // 0..10 in bounds 0..8 turns dest 100..110 into 100..108.
    cut(source, sourceBounds, dest);
    cut(dest, destClip, source);
    if (dest.IsEmpty() || source.IsEmpty()) {
        dest = Rect();
        source = Rect();
        return false;
    }
    return true;
}

int RectMinusRect(const Rect& a, const Rect& b, Rect out[4]) {
    // Rectangles that only touch do not overlap. The answer is also 0 when b covers all of a,
    // since no strip is written then.
    if (!(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)) return 0;
    int n = 0;
    int32_t top = std::max(a.top, b.top);
    int32_t bottom = std::min(a.bottom, b.bottom);
    // The strips above and below take the full width of a, those at the sides only the shared
    // rows, so none overlap: 0,0,10,10 minus 2,2,5,5 gives areas 20, 6, 15 and 50.
    if (a.top < b.top) out[n++] = Rect(a.left, a.top, a.right, b.top);
    if (a.left < b.left) out[n++] = Rect(a.left, top, b.left, bottom);
    if (a.right > b.right) out[n++] = Rect(b.right, top, a.right, bottom);
    if (a.bottom > b.bottom) out[n++] = Rect(a.left, b.bottom, a.right, a.bottom);
    return n;
}
