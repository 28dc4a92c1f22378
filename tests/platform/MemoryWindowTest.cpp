/*
 * Checks a window that lives in memory. Dirty rectangles are collected, and FlushDirtyRects has
 * the painter draw each into the frame buffer, copies it to a separate screen surface and records
 * the copy. Comparing the two surfaces shows what was drawn but not yet copied.
 */
#include "zellib/platform/MemoryWindow.h"

#include <gtest/gtest.h>

namespace {

class Painter : public WindowPainter {
public:
    void DrawAllPlanes(VWindow* window, const Rect& rect) override {
        painted.push_back(rect);
        // A Rect's right and bottom lie just outside it, while FillRect takes the last pixel
        // itself: Rect(2, 3, 10, 12) fills columns 2 to 9 and rows 3 to 11.
        window->GetFrameBuffer()->FillRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1,
                                           MakeColor(10, 20, 30), BLEND_ALPHA);
    }
    std::vector<Rect> painted;
};

TEST(MemoryWindow, RecordsWhatItWouldCopyToTheScreen) {
    MemoryWindow w;
    w.Create(64, 48);
    w.Show();
    Painter p;
    w.SetPainter(&p);
    w.AddDirtyRect(Rect(2, 3, 10, 12));
    w.AddDirtyRect(Rect(40, 30, 70, 60)); // reaches past the window
    w.FlushDirtyRects();
    ASSERT_EQ(w.GetBlits().size(), 2u);
    EXPECT_EQ(w.GetBlits()[0], Rect(2, 3, 10, 12));
    EXPECT_EQ(p.painted.size(), 2u);
    const uint32_t painted = ColorToPixel(MakeColor(10, 20, 30));
    EXPECT_EQ(w.GetScreen()->GetPixelRow(3)[2], painted);
    // Row 47, column 63 is the window's last pixel, so the part of the second rectangle that lies
    // inside was copied.
    EXPECT_EQ(w.GetScreen()->GetPixelRow(47)[63], painted);
    EXPECT_EQ(w.GetScreen()->GetPixelRow(20)[20], 0u); // never copied
    // Drawn but not copied yet: the screen keeps what it had.
    w.GetFrameBuffer()->PutPixel(20, 20, MakeColor(255, 255, 255), BLEND_ALPHA);
    EXPECT_EQ(w.GetScreen()->GetPixelRow(20)[20], 0u);
    w.ClearBlits();
    EXPECT_TRUE(w.GetBlits().empty());

    EXPECT_FALSE(w.IsFullScreen());
    w.ToggleFullScreen();
    EXPECT_TRUE(w.IsFullScreen());
    w.GoWindowed(false);
    EXPECT_FALSE(w.IsFullScreen());
}

} // namespace
