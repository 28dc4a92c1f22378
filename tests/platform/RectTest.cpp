#include "zellib/platform/Rect.h"

#include <gtest/gtest.h>

TEST(ClipRects, MovesTheOppositeEdgesByWhatWasCut) {
    struct Case {
        Rect dest, clip, src, bounds;
        bool ok;
        Rect wantDest, wantSrc;
    };
    const Case cases[] = {
        // Destination half off the left edge: the source starts at the matching column.
        {{-5, 0, 5, 10},
         {0, 0, 640, 480},
         {0, 0, 10, 10},
         {0, 0, 10, 10},
         true,
         {0, 0, 5, 10},
         {5, 0, 10, 10}},
        // Off the bottom-right corner.
        {{635, 475, 645, 485},
         {0, 0, 640, 480},
         {0, 0, 10, 10},
         {0, 0, 10, 10},
         true,
         {635, 475, 640, 480},
         {0, 0, 5, 5}},
        // The source reaches outside its bounds: the destination moves with it.
        {{100, 100, 110, 110},
         {0, 0, 640, 480},
         {-2, 0, 8, 10},
         {0, 0, 10, 10},
         true,
         {102, 100, 110, 110},
         {0, 0, 8, 10}},
        // Source wholly outside its bounds.
        {{0, 0, 10, 10}, {0, 0, 640, 480}, {20, 20, 30, 30}, {0, 0, 10, 10}, false, {}, {}},
        // Destination wholly outside the clip.
        {{-20, 0, -10, 10}, {0, 0, 640, 480}, {0, 0, 10, 10}, {0, 0, 10, 10}, false, {}, {}},
    };
    for (const Case& c : cases) {
        Rect d = c.dest, s = c.src;
        EXPECT_EQ(ClipRects(d, c.clip, s, c.bounds), c.ok);
        EXPECT_EQ(d, c.wantDest);
        EXPECT_EQ(s, c.wantSrc);
    }
}

TEST(RectMinusRect, PiecesInOrderAboveLeftRightBelow) {
    Rect out[4];
    Rect a(0, 0, 100, 100);
    ASSERT_EQ(RectMinusRect(a, Rect(25, 25, 75, 75), out), 4);
    EXPECT_EQ(out[0], Rect(0, 0, 100, 25));
    EXPECT_EQ(out[1], Rect(0, 25, 25, 75));
    EXPECT_EQ(out[2], Rect(75, 25, 100, 75));
    EXPECT_EQ(out[3], Rect(0, 75, 100, 100));

    EXPECT_EQ(RectMinusRect(a, Rect(-10, -10, 110, 110), out), 0);
    EXPECT_EQ(RectMinusRect(a, Rect(100, 0, 200, 100), out), 0); // only touching
    EXPECT_EQ(RectMinusRect(a, Rect(300, 300, 400, 400), out), 0);

    // b covers the right part, overhanging top and bottom: only the left piece remains.
    ASSERT_EQ(RectMinusRect(a, Rect(60, -5, 120, 120), out), 1);
    EXPECT_EQ(out[0], Rect(0, 0, 60, 100));
}

TEST(Rect, IntersectAndOffset) {
    struct Case {
        Rect a, b;
        Rect want;
        bool empty;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, false},    // overlapping corners
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, false},        // one inside the other
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}, true},   // touching edges share nothing
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {20, 20, 10, 10}, true}, // apart
        {{-5, -5, 5, 5}, {0, 0, 640, 480}, {0, 0, 5, 5}, false},    // negative edges
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.want);
        EXPECT_EQ(c.b.Intersect(c.a), c.want) << "either order";
        EXPECT_EQ(c.a.Intersect(c.b).IsEmpty(), c.empty);
    }
    EXPECT_EQ(Rect(1, 2, 3, 4).Offset(10, -2), Rect(11, 0, 13, 2));
    EXPECT_EQ(Rect(1, 2, 3, 4).Offset(0, 0), Rect(1, 2, 3, 4));
}
