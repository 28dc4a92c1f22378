/*
 * Checks the page arithmetic of VPrintJob through a fake printer with fixed scale and metrics, so
 * the expected rectangles can be worked out by hand. PrintImage turns a source and a destination
 * in screen pixels into printer pixels by mode, and AlignRect moves a rectangle already in printer
 * pixels. PrintArea joins the two steps and converts the result back to screen pixels.
 */
#include "zellib/platform/VPrintJob.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A page of 2330 x 3358 printer pixels inside a 2480 x 3508 sheet, 75 from its
// edges, at 300 dpi against a 96 dpi screen (scale 3.125).
class FakeJob : public VPrintJob {
public:
    // Set to false to make GetMetrics fail, as if the page could not be measured.
    bool metrics = true;
    bool PrintWindow(VWindow*, const Rect&, Rect*, int, int) override { return false; }
    bool GetScale(double* x, double* y) override {
        *x = 3.125;
        *y = 3.125;
        return true;
    }
    bool GetMetrics(int* w, int* h, int* pw, int* ph, int* ox, int* oy) override {
        if (!metrics) return false;
        if (w) *w = 2330;
        if (h) *h = 3358;
        if (pw) *pw = 2480;
        if (ph) *ph = 3508;
        if (ox) *ox = 75;
        if (oy) *oy = 75;
        return true;
    }
};

} // namespace

// PrintImage writes its result back into the destination. Edges round to nearest with halves going
// up: 10, 20, 110, 220 times 3.125 is 31.25, 62.5, 343.75, 687.5, giving 31, 63, 344, 688. Keep
// width scales 320 to 1000 and derives the height as 480 * 1000 / 640 = 750. A percentage
// multiplies the source too: 64 * 2 * 3.125 = 400. Fit to page leaves the origin 5, 7 unscaled.
TEST(VPrintJob, LayoutModes) {
    struct Case {
        const char* name;
        Rect source, dest;
        int mode;
        Rect expected;
    } cases[] = {
        {"convert", Rect(0, 0, 640, 480), Rect(10, 20, 110, 220), PRINT_CONVERT, Rect(31, 63, 344, 688)},
        // min(2330 / 640, 3358 / 480) = 3.640625: 640 x 480 becomes 2330 x 1748 (1747.5 rounded up).
        {"fit to page", Rect(0, 0, 640, 480), Rect(5, 7, 0, 0), PRINT_FIT_PAGE, Rect(5, 7, 2335, 1755)},
        {"actual size", Rect(0, 0, 640, 480), Rect(10, 10, 0, 0), PRINT_ACTUAL_SIZE,
         Rect(31, 31, 2031, 1531)},
        {"keep width", Rect(0, 0, 640, 480), Rect(0, 0, 320, 0), PRINT_KEEP_WIDTH, Rect(0, 0, 1000, 750)},
        {"keep height", Rect(0, 0, 640, 480), Rect(0, 0, 0, 240), PRINT_KEEP_HEIGHT, Rect(0, 0, 1000, 750)},
        {"50 percent", Rect(0, 0, 640, 480), Rect(0, 0, 0, 0), 50, Rect(0, 0, 1000, 750)},
        {"200 percent at 1,1", Rect(0, 0, 64, 48), Rect(1, 1, 0, 0), 200, Rect(3, 3, 403, 303)},
    };
    FakeJob job;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect d = c.dest;
        EXPECT_TRUE(job.PrintImage(c.source, d, c.mode));
        EXPECT_EQ(d, c.expected);
    }
}

TEST(VPrintJob, UnknownModesAssertAndEmptySourcesCannotBeFitted) {
    FakeJob job;
    zeltest::LogCapture log;
    // 6 and 9 are positive but are refused as well, so a small number is not taken as a
    // percentage.
    for (int mode : {0, 6, 9, -3}) {
        Rect d;
        EXPECT_FALSE(job.PrintImage(Rect(0, 0, 10, 10), d, mode)) << mode;
    }
    EXPECT_EQ(log.Count("Assert: false"), 4);
    Rect d;
    // A zero source width or height would be a divisor in the fitting ratio, so these calls must
    // fail.
    EXPECT_FALSE(job.PrintImage(Rect(0, 0, 0, 0), d, PRINT_FIT_PAGE));
    EXPECT_FALSE(job.PrintImage(Rect(0, 0, 0, 10), d, PRINT_KEEP_WIDTH));
}

// Bottom right is 2330 - 100 = 2230 and 3358 - 50 = 3308. Centred, the left edge is (2480 - 100) /
// 2 - 75 = 1115 and the top is (3508 - 50) / 2 - 75 = 1654. With no flags the rectangle stays
// where it was.
TEST(VPrintJob, AlignmentOnThePage) {
    FakeJob job;
    struct Case {
        int flags;
        Rect expected;
    } cases[] = {
        {ALIGN_TOP | ALIGN_LEFT, Rect(0, 0, 100, 50)},
        {ALIGN_BOTTOM | ALIGN_RIGHT, Rect(2230, 3308, 2330, 3358)},
        // Centred on the sheet, then moved by the printable area's offset.
        {ALIGN_CENTER_V | ALIGN_CENTER_H, Rect(1115, 1654, 1215, 1704)},
        {0, Rect(10, 20, 110, 70)},
    };
    for (const Case& c : cases) {
        Rect r(10, 20, 110, 70);
        EXPECT_TRUE(job.AlignRect(r, c.flags));
        EXPECT_EQ(r, c.expected) << c.flags;
    }
}

TEST(VPrintJob, PageSizeAndPrintAreaInScreenPixels) {
    FakeJob job;
    // Fractions are dropped here, not rounded: 745.6 gives 745 and 1074.56 gives 1074.
    EXPECT_EQ(job.PageWidth(), 745);   // 2330 / 3.125
    EXPECT_EQ(job.PageHeight(), 1074); // 3358 / 3.125
    Rect d;
    // The image is 2000 printer pixels wide, so its left edge is (2480 - 2000) / 2 - 75 = 165.
    // Going back, 52.8 and 692.8 are cut to 52 and 692.
    EXPECT_TRUE(job.PrintArea(Rect(0, 0, 640, 480), &d, PRINT_ACTUAL_SIZE, ALIGN_CENTER_H | ALIGN_TOP));
    EXPECT_EQ(d, Rect(52, 0, 692, 480)); // (165 .. 2165) / 3.125
    EXPECT_TRUE(job.PrintArea(Rect(0, 0, 640, 480), nullptr, 100, 0));
    job.metrics = false;
    EXPECT_EQ(job.PageWidth(), 0);
    EXPECT_EQ(job.PageHeight(), 0);
}
