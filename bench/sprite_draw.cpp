// Sprite drawing into the 640 x 480 frame buffer, each beside the physical
// limit: a plain memcpy of the same number of bytes. The counter "x_memcpy" is
// the draw's time divided by that memcpy's time (1.0 would be memcpy speed);
// "before_x_memcpy" the same with the blitters as they were before they were
// made faster (tests/platform/RowBlittersReference.h) swapped in, timed in the
// same run, and "speedup" the ratio of the two. Where the processor allows
// wider steps, "four_x_memcpy" and "eight_x_memcpy" are the draw kept to four
// and to eight pixels a step.
//   BM_FullScreenOpaque   a 640 x 480 picture of literal and solid runs, opacity 255
//   BM_FullScreenAlpha    a 640 x 480 picture whose every pixel has its own alpha
//   BM_FullScreenFaded    the opaque picture drawn at opacity 128 (the alpha blitter)
//   BM_FortyCards         40 cards of 72 x 96 with rounded corners laid over the screen
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/TEX.h"
#include "zellib/platform/TSprite.h"

#include "tests/platform/RowBlittersReference.h"
#include "tests/platform/TexFixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A room-like picture: flat panels (solid runs) beside shaded ones (literal runs).
uint8_t Room(int x, int y, int c) {
    if (c == 3) return 255;
    if (y < 120 || (x / 80 + y / 60) % 3 == 0) return uint8_t(c == 0 ? 90 : c == 1 ? 30 : 20);
    return uint8_t((x * (c + 1) + y * (3 - c)) & 0xFF);
}

uint8_t Glow(int x, int y, int c) {
    if (c == 3) return uint8_t(1 + (x + y) % 254);
    return uint8_t((x * (c + 2) + y) & 0xFF);
}

uint8_t Card(int x, int y, int c) {
    // Rounded corners of radius 6 are transparent; a border and a lattice inside.
    auto corner = [](int dx, int dy) { return dx * dx + dy * dy > 36; };
    int cx = x < 6 ? 6 - x : x > 65 ? x - 65 : 0, cy = y < 6 ? 6 - y : y > 89 ? y - 89 : 0;
    bool out = cx > 0 && cy > 0 && corner(cx, cy);
    if (c == 3) return out ? 0 : 255;
    if (x < 4 || x > 67 || y < 4 || y > 91) return 250;
    return ((x + y) / 4) % 2 ? uint8_t(c == 0 ? 150 : 30) : uint8_t(c == 0 ? 200 : 160);
}

// Time of one memcpy of `bytes`, measured here so that the ratio needs no other run.
double MemcpyNanoseconds(size_t bytes) {
    std::vector<uint8_t> a(bytes, 1), b(bytes, 2);
    const int reps = 200;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) {
        memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / reps;
}

template <class DrawFn> double NanosecondsPerDraw(FrameBuffer& fb, int64_t n, DrawFn draw) {
    auto t0 = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < n; ++i) {
        draw(fb);
        benchmark::ClobberMemory();
    }
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / double(std::max<int64_t>(n, 1));
}

template <class DrawFn> void Run(benchmark::State& state, size_t bytes, DrawFn draw) {
    FrameBuffer fb(640, 480, 4, false);
    auto t0 = std::chrono::steady_clock::now();
    int64_t n = 0;
    for (auto _ : state) {
        draw(fb);
        benchmark::ClobberMemory();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    double drawNs =
        std::chrono::duration<double, std::nano>(t1 - t0).count() / double(std::max<int64_t>(n, 1));
    const double memcpyNs = MemcpyNanoseconds(bytes);
    const int64_t reps = std::clamp<int64_t>(n / 4, 20, 400);
    SetRowBlitters(&blitref::kBlitters);
    const double beforeNs = NanosecondsPerDraw(fb, reps, draw);
    SetRowBlitters(nullptr);
    for (int step : {4, 8})
        if (step < WidestRowBlitterStep()) {
            LimitRowBlitterStep(step);
            state.counters[step == 4 ? "four_x_memcpy" : "eight_x_memcpy"] =
                NanosecondsPerDraw(fb, reps, draw) / memcpyNs;
        }
    LimitRowBlitterStep(0);
    state.counters["x_memcpy"] = drawNs / memcpyNs;
    state.counters["before_x_memcpy"] = beforeNs / memcpyNs;
    state.counters["speedup"] = beforeNs / drawNs;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void DrawCel(TSprite& s, FrameBuffer& fb, int x, int y, int opacity) {
    const int w = s.GetWidth(0, 0), h = s.GetHeight(0, 0);
    s.Draw(0, 0, &fb, x, y, x + w, y + h, 0, 0, w, h, opacity, 1);
}

void BM_FullScreenOpaque(benchmark::State& state) {
    static auto s = texfixture::PictureOf(640, 480, Room);
    Run(state, 640 * 480 * 4, [](FrameBuffer& fb) { DrawCel(*s, fb, 0, 0, 255); });
}

void BM_FullScreenAlpha(benchmark::State& state) {
    static auto s = texfixture::PictureOf(640, 480, Glow);
    Run(state, 640 * 480 * 4, [](FrameBuffer& fb) { DrawCel(*s, fb, 0, 0, 255); });
}

void BM_FullScreenFaded(benchmark::State& state) {
    static auto s = texfixture::PictureOf(640, 480, Room);
    Run(state, 640 * 480 * 4, [](FrameBuffer& fb) { DrawCel(*s, fb, 0, 0, 128); });
}

void BM_FortyCards(benchmark::State& state) {
    static auto s = texfixture::PictureOf(72, 96, Card);
    Run(state, 40 * 72 * 96 * 4, [](FrameBuffer& fb) {
        for (int i = 0; i < 40; ++i)
            DrawCel(*s, fb, (i % 8) * 76 + 12, (i / 8) * 92 + 4, 255);
    });
}

} // namespace

BENCHMARK(BM_FullScreenOpaque);
BENCHMARK(BM_FullScreenAlpha);
BENCHMARK(BM_FullScreenFaded);
BENCHMARK(BM_FortyCards);
