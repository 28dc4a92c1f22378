/*
 * Checks how a window gathers dirty rectangles, merges them, and on a flush repaints and blits
 * them. A recording painter and an overridden BlitRect write to one event list, which makes the
 * order of the two steps visible. The rest covers the frame buffer, the striped debugging overlay
 * and the pool that VWindowRECT objects are allocated from.
 */
#include "zellib/platform/VWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the window does, in order: "paint" and "blit" with their rectangles.
struct Recorder : WindowPainter {
    std::vector<std::string> events;
    void DrawAllPlanes(VWindow*, const Rect& r) override { events.push_back("paint " + Str(r)); }
    static std::string Str(const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }
};

// Keeps a plain pointer to the recorder, so the recorder must outlive the window; the tests
// declare it first. The constructor ends with Show because a hidden window ignores dirty
// rectangles.
class TestWindow : public VWindow {
public:
    explicit TestWindow(Recorder* rec) : m_rec(rec) {
        Create(640, 480);
        SetPainter(rec);
        Show();
    }
    void BlitRect(const Rect& r) override { m_rec->events.push_back("blit " + Recorder::Str(r)); }
    // Changes the client rectangle alone and leaves the frame buffer at 640 x 480, which lets the
    // two sizes differ.
    void SetClientArea(int w, int h) { m_clientRect = Rect(0, 0, w, h); }
    std::vector<Rect> Rects() const {
        std::vector<Rect> v;
        for (int i = 0; i < GetNumDirtyRects(); ++i)
            v.push_back(GetDirtyRect(i));
        return v;
    }

private:
    Recorder* m_rec;
};

} // namespace

TEST(VWindow, CreateMakesABottomUpFrameBuffer) {
    Recorder rec;
    TestWindow w(&rec);
    ASSERT_NE(w.GetFrameBuffer(), nullptr);
    EXPECT_EQ(w.GetFrameBuffer()->GetWidth(), 640);
    EXPECT_EQ(w.GetFrameBuffer()->GetHeight(), 480);
    // A negative pitch means that the next row down lies at a lower address, as in a bottom-up
    // bitmap.
    EXPECT_LT(w.GetFrameBuffer()->GetPitch(), 0);
    EXPECT_EQ(w.GetClientWidth(), 640);
    EXPECT_EQ(w.GetClientAreaHeight(), 480);
    w.SetTitle("Dovra Casino 6");
    EXPECT_STREQ(w.GetTitle(), "Dovra Casino 6");
}

// Two rectangles merge when their bounding box is smaller than nine eighths of their summed areas.
// For two of 10 x 10 the limit is 200 * 9 / 8 = 225.
TEST(VWindow, MergeRule) {
    Recorder rec;
    using V = std::vector<Rect>;
    {
        TestWindow w(&rec); // touching: 200 is below 225
        w.AddDirtyRect(Rect(0, 0, 10, 10));
        w.AddDirtyRect(Rect(10, 0, 20, 10));
        EXPECT_EQ(w.Rects(), V({Rect(0, 0, 20, 10)}));
    }
    {
        TestWindow w(&rec); // a gap: 300 is not below 225
        w.AddDirtyRect(Rect(0, 0, 10, 10));
        w.AddDirtyRect(Rect(20, 0, 30, 10));
        EXPECT_EQ(w.Rects(), V({Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)}));
    }
    {
        TestWindow w(&rec);
        w.AddDirtyRect(Rect(5, 5, 50, 60));
        w.AddDirtyRect(Rect(5, 5, 50, 60));
        EXPECT_EQ(w.Rects(), V({Rect(5, 5, 50, 60)}));
    }
    {
        TestWindow w(&rec); // the bridge merges with the first, which then swallows the second
        w.AddDirtyRect(Rect(0, 0, 10, 10));
        w.AddDirtyRect(Rect(20, 0, 30, 10));
        // The first merge gives 20 x 10. With the remaining 10 x 10 the sum is 300 and the limit
        // 337.5, and the 30 x 10 box of 300 is below it, so a merged result has to be tested
        // against the list again.
        w.AddDirtyRect(Rect(10, 0, 20, 10));
        EXPECT_EQ(w.Rects(), V({Rect(0, 0, 30, 10)}));
    }
    {
        TestWindow w(&rec); // exactly nine eighths does not merge: 8x8 + 8x8 = 128, box 144
        w.AddDirtyRect(Rect(0, 0, 8, 8));
        w.AddDirtyRect(Rect(0, 9, 8, 17)); // box 8 x 17 = 136 < 144: merges
        EXPECT_EQ(w.GetNumDirtyRects(), 1);
        TestWindow w2(&rec);
        w2.AddDirtyRect(Rect(0, 0, 8, 8));
        w2.AddDirtyRect(Rect(0, 10, 8, 18)); // box 8 x 18 = 144, not below 144
        EXPECT_EQ(w2.GetNumDirtyRects(), 2);
    }
}

TEST(VWindow, EmptyOrHiddenLeavesTheListAlone) {
    Recorder rec;
    TestWindow w(&rec);
    // Zero width, negative width and zero height in turn; each counts as empty.
    w.AddDirtyRect(Rect(10, 10, 10, 20));
    w.AddDirtyRect(Rect(10, 10, 5, 20));
    w.AddDirtyRect(Rect(10, 10, 20, 10));
    EXPECT_EQ(w.GetNumDirtyRects(), 0);
    w.Hide();
    w.AddDirtyRect(Rect(0, 0, 10, 10));
    w.DirtyAll();
    EXPECT_EQ(w.GetNumDirtyRects(), 0);
    w.Show();
    w.AddDirtyRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(w.GetNumDirtyRects(), 1);
}

TEST(VWindow, ThirtyOneRectanglesBecomeTheClientArea) {
    Recorder rec;
    TestWindow w(&rec);
    w.SetClientArea(800, 600); // a maximised window's client area exceeds the image
    // The 2 x 2 squares lie too far apart to merge: even neighbours in one row, 60 apart, have a
    // box of 62 x 2 = 124 against a limit of 9. The list therefore really reaches 30 entries.
    for (int i = 0; i < 30; ++i)
        w.AddDirtyRect(Rect(i * 20, (i % 3) * 50, i * 20 + 2, (i % 3) * 50 + 2));
    EXPECT_EQ(w.GetNumDirtyRects(), 30);
    w.AddDirtyRect(Rect(300, 400, 302, 402));
    ASSERT_EQ(w.GetNumDirtyRects(), 1);
    // The replacement is the 800 x 600 client area and not the 640 x 480 image, so the border
    // around the image is covered too.
    EXPECT_EQ(w.GetDirtyRect(0), Rect(0, 0, 800, 600));
}

TEST(VWindow, FlushRepaintsAndBlitsInListOrder) {
    Recorder rec;
    TestWindow w(&rec);
    w.AddDirtyRect(Rect(0, 0, 10, 10));
    w.AddDirtyRect(Rect(100, 0, 110, 20));
    // The counter is global and keeps growing, so the test compares the difference: 10 * 10 + 10 *
    // 20 = 300.
    uint64_t before = BlitPixelCount;
    w.FlushDirtyRects();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"paint 0,0,10,10", "blit 0,0,10,10", "paint 100,0,110,20",
                                                    "blit 100,0,110,20"}));
    EXPECT_EQ(w.GetNumDirtyRects(), 0);
    EXPECT_EQ(BlitPixelCount - before, 300u);

    rec.events.clear();
    w.AddDirtyRect(Rect(1, 1, 2, 2));
    // Pending rectangles are flushed first, then the whole image is blitted without being painted
    // again.
    w.InvalidateAll();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"paint 1,1,2,2", "blit 1,1,2,2", "blit 0,0,640,480"}));
}

TEST(VWindow, BlittingDisabledStillRepaintsAndEmpties) {
    Recorder rec;
    TestWindow w(&rec);
    w.DisableBlit();
    w.AddDirtyRect(Rect(0, 0, 10, 10));
    w.AddDirtyRect(Rect(50, 50, 60, 60));
    w.FlushDirtyRects();
    // The list is already empty and blitting is off, so this call adds no event.
    w.FlushAndBlit(Rect(0, 0, 640, 480));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"paint 0,0,10,10", "paint 50,50,60,60"}));
    EXPECT_EQ(w.GetNumDirtyRects(), 0);
    w.EnableBlit();
    w.AddDirtyRect(Rect(0, 0, 10, 10));
    w.FlushDirtyRects();
    EXPECT_EQ(rec.events.back(), "blit 0,0,10,10");

    rec.events.clear();
    w.AddDirtyRect(Rect(0, 0, 10, 10));
    // Drops the pending rectangles without painting them, so the flush that follows has nothing to
    // do.
    w.DeleteDirtyRects();
    w.FlushDirtyRects();
    EXPECT_TRUE(rec.events.empty());
}

TEST(VWindow, ShowDirtyRectsOverlaysStripes) {
    Recorder rec;
    TestWindow w(&rec);
    SetShowDirtyRects(true);
    w.AddDirtyRect(Rect(10, 10, 20, 30));
    w.FlushDirtyRects();
    // The switch is global, so it is turned off again before the checks and does not reach other
    // tests.
    SetShowDirtyRects(false);
    const FrameBuffer* fb = w.GetFrameBuffer();
    // The mask ignores the top byte of the 32-bit pixel and compares only the colour.
    auto isRed = [&](int x, int y) { return (fb->GetPixelRow(y)[x] & 0xFFFFFF) == 0xFF0000; };
    // First spacing is 2: rows 9, 11, ... 29, each from column 9 to 21.
    for (int y = 0; y < 40; ++y) {
        bool stripe = y >= 9 && y <= 30 && (y - 9) % 2 == 0;
        EXPECT_EQ(isRed(9, y), stripe) << y;
        EXPECT_EQ(isRed(21, y), stripe) << y;
        EXPECT_FALSE(isRed(8, y));
        EXPECT_FALSE(isRed(22, y));
    }
    // Stripes are not copied over by the painter here, so the next spacing, 3, shows beside them.
    SetShowDirtyRects(true);
    w.AddDirtyRect(Rect(100, 0, 110, 10));
    w.FlushDirtyRects();
    SetShowDirtyRects(false);
    // The stripes start one pixel outside the rectangle but not above the image: the top would be
    // -1, so they begin at row 0 and fall on 0, 3, 6 and 9.
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(isRed(100, y), y % 3 == 0) << y;
}

TEST(VWindowRECT, PoolHandsOutBlocksOf32) {
    std::vector<VWindowRECT*> held;
    // Read rather than assumed to be zero, since windows in earlier tests may have left blocks in
    // the pool.
    int blocks = VWindowRECT::PoolBlockCount();
    // Drain the free list until a fresh block is taken: that rectangle is its first.
    while (VWindowRECT::PoolBlockCount() == blocks)
        held.push_back(new VWindowRECT());
    blocks = VWindowRECT::PoolBlockCount();
    // The loop above took the first of 32, so these 31 use up the block and the next allocation
    // has to open another.
    for (int i = 0; i < 31; ++i)
        held.push_back(new VWindowRECT());
    EXPECT_EQ(VWindowRECT::PoolBlockCount(), blocks);
    held.push_back(new VWindowRECT());
    EXPECT_EQ(VWindowRECT::PoolBlockCount(), blocks + 1);
    for (VWindowRECT* r : held)
        delete r;
    // Freed rectangles are reused before any new block.
    held.clear();
    // At least two blocks, or 64 rectangles, are free by now, so 40 fit without a new one.
    for (int i = 0; i < 40; ++i)
        held.push_back(new VWindowRECT());
    EXPECT_EQ(VWindowRECT::PoolBlockCount(), blocks + 1);
    // The blocks go back only when no rectangle is in use.
    EXPECT_FALSE(VWindowRECT::ReleasePool());
    for (VWindowRECT* r : held)
        delete r;
    EXPECT_TRUE(VWindowRECT::ReleasePool());
    EXPECT_EQ(VWindowRECT::PoolBlockCount(), 0);
    // Allocation works again after the release. Deleting the rectangle returns it to the pool, not
    // its block to the system, so one block remains.
    delete new VWindowRECT();
    EXPECT_EQ(VWindowRECT::PoolBlockCount(), 1);
}

// Right and bottom edges are exclusive, so rectangles that merely touch share no pixel and x = 10
// lies outside a. Containment allows shared edges: c ends at the same 10, 10 as a.
TEST(VWindowRECT, Tests) {
    VWindowRECT a(Rect(0, 0, 10, 10)), b(Rect(10, 0, 20, 10)), c(Rect(2, 2, 10, 10));
    EXPECT_FALSE(a.Intersects(b)); // touching only
    EXPECT_TRUE(a.Intersects(c));
    EXPECT_TRUE(a.Contains(c));
    EXPECT_TRUE(c.IsInside(a));
    EXPECT_FALSE(a.IsInside(c));
    EXPECT_TRUE(a.ContainsPoint(0, 9));
    EXPECT_FALSE(a.ContainsPoint(10, 0));
    EXPECT_TRUE(a.Equals(VWindowRECT(Rect(0, 0, 10, 10))));
}
