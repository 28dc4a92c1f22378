/*
 * Works out where a picture lands on the printed page. PrintArea runs the whole path: PrintImage
 * turns the destination into printer pixels for the chosen mode, AlignRect moves it against the
 * page, and ToScreenPixels brings it back. Alignment comes second because it needs the final size
 * in the page's own units. Scale and page size are asked from the back end on each call, so
 * nothing is kept between calls.
 */
#include "zellib/platform/VPrintJob.h"

#include "zellib/platform/Assert.h"

#include <algorithm>
#include <cmath>

namespace {
int Rnd(double v) {
    // Adds a half and cuts the fraction: 2.4 gives 2 and 2.5 gives 3.
    return int(std::trunc(v + 0.5));
}
} // namespace

int VPrintJob::PageWidth() {
    int w = 0;
    double sx = 0, sy = 0;
    if (!GetMetrics(&w, nullptr, nullptr, nullptr, nullptr, nullptr) || !GetScale(&sx, &sy) || sx <= 0)
        return 0;
    // Truncated so that a partly covered last pixel is not counted: 4803 printer pixels at a scale
    // of 6.25 are 768.48, given as 768.
    return int(std::trunc(w / sx));
}

int VPrintJob::PageHeight() {
    int h = 0;
    double sx = 0, sy = 0;
    if (!GetMetrics(nullptr, &h, nullptr, nullptr, nullptr, nullptr) || !GetScale(&sx, &sy) || sy <= 0)
        return 0;
    return int(std::trunc(h / sy));
}

bool VPrintJob::PrintImage(const Rect& source, Rect& d, int mode) {
    double sx = 1, sy = 1;
    GetScale(&sx, &sy);
    int w = source.Width(), h = source.Height();
    switch (mode) {
    case PRINT_CONVERT:
        d = Rect(Rnd(d.left * sx), Rnd(d.top * sy), Rnd(d.right * sx), Rnd(d.bottom * sy));
        return true;
    case PRINT_FIT_PAGE: {
        int pw = 0, ph = 0;
        GetMetrics(&pw, &ph, nullptr, nullptr, nullptr, nullptr);
        // An empty source has no proportions to keep (and would divide by zero).
        if (w <= 0 || h <= 0) return false;
        // The smaller ratio wins so that neither side outgrows the page: 640 x 480 on a page of
        // 4800 x 6000 gives min(7.5, 12.5) = 7.5, so 4800 x 3600.
        double f = std::min(double(pw) / w, double(ph) / h);
        d.right = d.left + Rnd(w * f);
        d.bottom = d.top + Rnd(h * f);
        return true;
    }
    case PRINT_ACTUAL_SIZE:
        // The size is rounded apart from the origin, so it stays the same wherever the picture is
        // placed.
        d.top = Rnd(d.top * sy);
        d.bottom = d.top + Rnd(h * sy);
        d.left = Rnd(d.left * sx);
        d.right = d.left + Rnd(w * sx);
        return true;
    case PRINT_KEEP_WIDTH: {
        if (w <= 0) return false;
        // The height in proportion, in screen pixels, then every edge scaled once.
        int height = Rnd(h * (double(d.Width()) / w));
        d = Rect(Rnd(d.left * sx), Rnd(d.top * sy), Rnd(d.right * sx), Rnd((d.top + height) * sy));
        return true;
    }
    case PRINT_KEEP_HEIGHT: {
        if (h <= 0) return false;
        // A 640 x 480 source in a destination 240 high gets a width of 320, still in screen
        // pixels.
        int width = Rnd(w * (double(d.Height()) / h));
        d = Rect(Rnd(d.left * sx), Rnd(d.top * sy), Rnd((d.left + width) * sx), Rnd(d.bottom * sy));
        return true;
    }
    default:
        // Mode 50 gives half the actual size; modes 6 to 9 are not percentages and fail below.
        if (mode >= PRINT_PERCENT) {
            double p = mode / 100.0;
            d.left = Rnd(d.left * sx);
            d.top = Rnd(d.top * sy);
            d.right = d.left + Rnd(w * sx * p);
            d.bottom = d.top + Rnd(h * sy * p);
            return true;
        }
        ZEL_FAIL("this print mode places no picture");
        return false;
    }
}

bool VPrintJob::AlignRect(Rect& r, int flags) {
    int W = 0, H = 0, PW = 0, PH = 0, OX = 0, OY = 0;
    GetMetrics(&W, &H, &PW, &PH, &OX, &OY);
    // Taken before any edge moves, so each flag shifts the rectangle without resizing it; of two
    // flags for the same axis, the later one wins.
    int width = r.Width(), height = r.Height();
    if (flags & ALIGN_TOP) {
        r.top = 0;
        r.bottom = height;
    }
    if (flags & ALIGN_BOTTOM) {
        r.bottom = H;
        r.top = H - height;
    }
    if (flags & ALIGN_LEFT) {
        r.left = 0;
        r.right = width;
    }
    if (flags & ALIGN_RIGHT) {
        r.right = W;
        r.left = W - width;
    }
    if (flags & ALIGN_CENTER_V) {
        // Centres in the printable height, shifts to the centre of the physical page, then
        // subtracts the printable area's offset. With H 6000, PH 6600, OY 200 and a height of
        // 3600, the top is 1200 + 300 - 200 = 1300.
        r.top = Rnd(H / 2.0 - height / 2.0) + Rnd((PH - H) / 2.0) - OY;
        r.bottom = r.top + height;
    }
    if (flags & ALIGN_CENTER_H) {
        r.left = Rnd(W / 2.0 - width / 2.0) + Rnd((PW - W) / 2.0) - OX;
        r.right = r.left + width;
    }
    return true;
}

void VPrintJob::ToScreenPixels(Rect& r) {
    double sx = 1, sy = 1;
    // Without a usable scale the rectangle stays in printer pixels.
    if (!GetScale(&sx, &sy) || sx <= 0 || sy <= 0) return;
    r = Rect(int(std::trunc(r.left / sx)), int(std::trunc(r.top / sy)), int(std::trunc(r.right / sx)),
             int(std::trunc(r.bottom / sy)));
}

bool VPrintJob::PrintArea(const Rect& source, Rect* destination, int mode, int flags) {
    Rect zero;
    // With a null destination the layout is dropped and only the result is given back.
    Rect& d = destination ? *destination : zero;
    if (!PrintImage(source, d, mode) || !AlignRect(d, flags)) return false;
    ToScreenPixels(d);
    return true;
}
