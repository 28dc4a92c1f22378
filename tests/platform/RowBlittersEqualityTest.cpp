// The row blitters give, byte for byte, the pictures the blitters gave before
// they were made faster (kept in RowBlittersReference.h), row by row and
// through the sprite draw:
// every run kind, clipped, faded, enlarged, in both blitters and the
// diagnostic one, at every step width the processor allows.
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/RowBlitters.h"
#include "zellib/platform/TEX.h"
#include "zellib/platform/TSprite.h"

#include "tests/platform/RowBlittersReference.h"
#include "tests/platform/TexFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

using namespace texfixture;

namespace {

constexpr int kKinds[] = {RUN_TRANSPARENT, RUN_LITERAL,   RUN_ALPHA,    RUN_SOLID,
                          RUN_OVERLAY,     RUN_SCREEN,    RUN_ADDITIVE, RUN_MULTIPLY,
                          RUN_ADD_PRODUCT, RUN_LITERAL24, RUN_ALPHA24,  RUN_SOLID24};

// A row of random runs covering `width` pixels; alphas lean to 0 and 255 as
// pictures' do, so that the skipped and the full pixels come up often.
Bytes RandomRow(std::mt19937& rng, int width, bool endRun, int longestRun = 37) {
    Bytes row;
    for (int x = 0; x < width;) {
        const int kind = kKinds[rng() % std::size(kKinds)];
        const int len = std::min(width - x, 1 + int(rng() % unsigned(longestRun)));
        row.push_back(uint8_t(kind));
        Put16(row, len);
        auto byte = [&] { return uint8_t(rng()); };
        auto alpha = [&] {
            const unsigned r = rng() % 8u;
            return uint8_t(r == 0 ? 0 : r == 1 ? 255 : rng());
        };
        for (int i = 0; i < RunPayloadSize(kind, len); ++i) {
            const bool alphaByte = (kind == RUN_ALPHA && i % 2 == 1) || (kind == RUN_ALPHA24 && i % 4 == 3);
            row.push_back(alphaByte ? alpha() : byte());
        }
        x += len;
    }
    if (endRun) row.insert(row.end(), {uint8_t(RUN_TRANSPARENT), 0, 0});
    return row;
}

uint32_t RandomPixel(std::mt19937& rng) {
    return uint32_t(rng());
}

struct Blitters {
    RowBlitter now, before;
    const char* name;
};

// Runs body at every step width the processor allows.
template <class Body> void InEveryStepWidth(Body body) {
    for (int step : {64, 8, 4}) {
        if (step > WidestRowBlitterStep()) continue;
        LimitRowBlitterStep(step);
        SCOPED_TRACE(std::to_string(step) + " pixels a step");
        body();
    }
    LimitRowBlitterStep(0);
}

} // namespace

// Random rows against random destinations: every (skip, count) piece of the
// row, opacities from 0 to 255, enlargements 1 to 5; short runs, then long
// ones that the widest steps take in several blocks and a part one, some with
// a palette whose colours have a fourth byte. The destination is compared
// whole, guard pixels on both sides included.
TEST(RowBlittersEquality, RandomRowsMatchThePreviousBlitters) {
    InEveryStepWidth([&] {
        std::mt19937 rng(2718);
        uint32_t palette[256], fourthBytes[256];
        for (int i = 0; i < 256; ++i) {
            palette[i] = RandomPixel(rng) & 0x00FFFFFFu;
            fourthBytes[i] = palette[i] | (i % 3 == 0 ? 0u : uint32_t(i) << 24);
        }
        const Blitters all[] = {{BlitRowOpaque, blitref::BlitRowOpaque, "opaque"},
                                {BlitRowAlpha, blitref::BlitRowAlpha, "alpha"},
                                {BlitRowColoredAlpha, blitref::BlitRowColoredAlpha, "colored"}};
        constexpr int kGuard = 8;
        for (int r = 0; r < 500; ++r) {
            const bool longRuns = r >= 400;
            const int width = longRuns ? 64 + int(rng() % 640u) : 1 + int(rng() % 120u);
            const Bytes row = RandomRow(rng, width, r % 3 == 0, longRuns ? 300 : 37);
            const uint32_t* colours = r % 10 == 9 ? fourthBytes : palette;
            for (int piece = 0; piece < 6; ++piece) {
                const int skip = int(rng() % unsigned(width));
                const int count = 1 + int(rng() % unsigned(width - skip));
                for (const Blitters& b : all) {
                    const bool opaque = b.now == BlitRowOpaque;
                    const int opacity =
                        opaque ? 255 : int(std::array<int, 7>{0, 1, 77, 128, 200, 254, 255}[rng() % 7]);
                    const int k = opaque ? 1 : 1 + int(rng() % 5u);
                    MakeAlphaTableCurrent(opacity);
                    std::vector<uint32_t> a(size_t(count * k + 2 * kGuard));
                    for (uint32_t& p : a)
                        p = RandomPixel(rng);
                    std::vector<uint32_t> e = a;
                    b.now(a.data() + kGuard, row.data(), skip, count, colours, opacity, k);
                    b.before(e.data() + kGuard, row.data(), skip, count, colours, opacity, k);
                    ASSERT_EQ(a, e) << b.name << " row " << r << " skip " << skip << " count " << count
                                    << " opacity " << opacity << " k " << k;
                }
            }
        }
    });
}

// Every pixel alpha over every destination value, at every opacity of a table.
TEST(RowBlittersEquality, EveryAlphaOverEveryBackground) {
    InEveryStepWidth([&] {
        uint32_t palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = MakePixel(uint8_t(i), uint8_t(255 - i), uint8_t(i * 7));
        // 256 alpha pixels: index i, alpha i; then 256 of 24-bit colour with alpha i.
        Bytes row{RUN_ALPHA};
        Put16(row, 256);
        for (int i = 0; i < 256; ++i)
            row.insert(row.end(), {uint8_t(i), uint8_t(i)});
        row.push_back(RUN_ALPHA24);
        Put16(row, 256);
        for (int i = 0; i < 256; ++i)
            row.insert(row.end(), {uint8_t(i * 3), uint8_t(255 - i), uint8_t(i), uint8_t(i)});
        for (int opacity : {255, 254, 200, 128, 64, 1, 0}) {
            MakeAlphaTableCurrent(opacity);
            for (int d = 0; d < 256; ++d) {
                std::vector<uint32_t> a(512, uint32_t(d) * 0x01010101u ^ 0x00A05000u), e = a;
                if (opacity == 255) {
                    BlitRowOpaque(a.data(), row.data(), 0, 512, palette, 255, 1);
                    blitref::BlitRowOpaque(e.data(), row.data(), 0, 512, palette, 255, 1);
                    ASSERT_EQ(a, e) << "opaque, background " << d;
                }
                BlitRowAlpha(a.data(), row.data(), 0, 512, palette, opacity, 1);
                blitref::BlitRowAlpha(e.data(), row.data(), 0, 512, palette, opacity, 1);
                ASSERT_EQ(a, e) << "opacity " << opacity << ", background " << d;
            }
        }
    });
}

// A palette changed in place between two rows gives its new colours on the
// second: what the widest steps keep of a palette follows it.
TEST(RowBlittersEquality, APaletteChangedBetweenRowsGivesItsNewColours) {
    InEveryStepWidth([&] {
        uint32_t palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = MakePixel(uint8_t(i), uint8_t(i / 2), uint8_t(255 - i));
        Bytes row{RUN_LITERAL};
        Put16(row, 200);
        for (int i = 0; i < 200; ++i)
            row.push_back(uint8_t(i * 5));
        row.push_back(RUN_ALPHA);
        Put16(row, 100);
        for (int i = 0; i < 100; ++i)
            row.insert(row.end(), {uint8_t(i * 3), uint8_t(i * 2 + 40)});
        for (int pass = 0; pass < 2; ++pass) {
            MakeAlphaTableCurrent(160);
            std::vector<uint32_t> a(300, 0x00406080u), e = a, fa = a, fe = a;
            BlitRowOpaque(a.data(), row.data(), 0, 300, palette, 255, 1);
            blitref::BlitRowOpaque(e.data(), row.data(), 0, 300, palette, 255, 1);
            BlitRowAlpha(fa.data(), row.data(), 0, 300, palette, 160, 1);
            blitref::BlitRowAlpha(fe.data(), row.data(), 0, 300, palette, 160, 1);
            ASSERT_EQ(a, e) << "pass " << pass;
            ASSERT_EQ(fa, fe) << "pass " << pass;
            palette[35] = MakePixel(1, 2, 3);      // index 7 x 5 of the literal run
            palette[6] = MakePixel(250, 251, 252); // the alpha run's third pixel
        }
    });
}

namespace {

// Flat panels (solid runs) beside shaded ones (literal runs).
uint8_t Room(int x, int y, int c) {
    if (c == 3) return 255;
    if (y < 20 || (x / 20 + y / 15) % 3 == 0) return uint8_t(c == 0 ? 90 : c == 1 ? 30 : 20);
    return uint8_t((x * (c + 1) + y * (3 - c)) & 0xFF);
}
// Shading everywhere: literal runs across the whole width.
uint8_t Shade(int x, int y, int c) {
    if (c == 3) return 255;
    return uint8_t((x * (c + 3) + y * 7 * (c + 1)) & 0xFF);
}
// Every pixel its own alpha, some fully clear and some full.
uint8_t Glow(int x, int y, int c) {
    if (c == 3) return uint8_t((x * 5 + y * 3) % 300 > 255 ? 0 : (x * 5 + y * 3) % 300);
    return uint8_t((x * (c + 2) + y) & 0xFF);
}

// A cel of random rows of every kind.
std::unique_ptr<TSprite> Mixed(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Tex t;
    for (auto& p : t.palette)
        for (uint8_t& c : p)
            c = uint8_t(rng());
    Cel cel{w, h, 0, 0, {}};
    for (int y = 0; y < h; ++y)
        cel.rows.push_back(RandomRow(rng, w, false));
    t.loops = {{cel}};
    Bytes b = t.Build();
    return std::make_unique<TSprite>(kResTEX, 1, b.data(), uint32_t(b.size()), nullptr);
}

void Pattern(FrameBuffer& fb) {
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x)
            fb.GetPixelRow(y)[x] = uint32_t(x * 2654435761u ^ y * 40503u);
}

bool SameBytes(const FrameBuffer& a, const FrameBuffer& b) {
    for (int y = 0; y < a.GetHeight(); ++y)
        if (!std::equal(a.GetPixelRow(y), a.GetPixelRow(y) + a.GetWidth(), b.GetPixelRow(y))) return false;
    return true;
}

} // namespace

// A table of sprites drawn as the rooms draw them: opaque, per-pixel alpha and
// mixed pictures, whole, faded, clipped at each edge and enlarged.
TEST(RowBlittersEquality, SpriteDrawsMatchThePreviousDraws) {
    struct Sprite {
        const char* name;
        std::unique_ptr<TSprite> s;
    };
    Sprite sprites[] = {{"opaque", PictureOf(90, 60, Room)},
                        {"alpha", PictureOf(90, 60, Glow)},
                        {"mixed", Mixed(90, 60, 5)},
                        {"wide shaded", PictureOf(190, 40, Shade)},
                        {"wide alpha", PictureOf(170, 50, Glow)}};
    struct Place {
        int x, y, opacity, scale;
    } places[] = {
        {10, 10, 255, 1},   {10, 10, 128, 1},   {10, 10, 1, 1},     {10, 10, 0, 1}, {-30, 5, 255, 1},
        {140, -20, 255, 1}, {150, 110, 200, 1}, {-45, -25, 128, 1}, {5, 5, 255, 2}, {20, 0, 128, 3},
        {100, 80, 255, 2},  {-40, 30, 90, 3},   {170, 130, 255, 3},
    };
    InEveryStepWidth([&] {
        for (bool colored : {false, true})
            for (bool topDown : {false, true})
                for (const Sprite& sp : sprites)
                    for (const Place& p : places) {
                        FrameBuffer now(200, 150, 4, topDown), before(200, 150, 4, topDown);
                        Pattern(now);
                        Pattern(before);
                        const int w = sp.s->GetWidth(0, 0), h = sp.s->GetHeight(0, 0);
                        SetShowColoredAlpha(colored);
                        sp.s->Draw(0, 0, &now, p.x, p.y, p.x + w, p.y + h, 0, 0, w, h, p.opacity, p.scale);
                        SetRowBlitters(&blitref::kBlitters);
                        sp.s->Draw(0, 0, &before, p.x, p.y, p.x + w, p.y + h, 0, 0, w, h, p.opacity, p.scale);
                        SetRowBlitters(nullptr);
                        SetShowColoredAlpha(false);
                        EXPECT_TRUE(SameBytes(now, before))
                            << sp.name << " at " << p.x << "," << p.y << " opacity " << p.opacity << " scale "
                            << p.scale << (colored ? " colored" : "");
                    }
    });
}
