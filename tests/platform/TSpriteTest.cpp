/*
 * Checks how a TSprite parses picture bytes and answers questions about them: sizes, offsets, run
 * kinds, hits and colours. Most tests share one cel from Kinds, whose rows cover the run kinds,
 * the early row end and a run wider than the cel. Bytes are either accepted whole or refused
 * whole, and a refused or missing picture answers like a sprite with no loops. The last test
 * reaches the same class through the resource manager and a file on disk.
 */
#include "zellib/platform/TSprite.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/RowBlitters.h"

#include "tests/platform/TexFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace texfixture;

namespace {

TSprite Make(const Bytes& b, int number = 1) {
    return TSprite(kResTEX, number, b.data(), uint32_t(b.size()));
}

// One cel of width 8 holding the documented example rows and one of each pixel kind.
Tex Kinds() {
    Tex t;
    for (int i = 0; i < 256; ++i) {
        t.palette[i][0] = uint8_t(i);
        t.palette[i][1] = uint8_t(255 - i);
        t.palette[i][2] = uint8_t(i / 2);
    }
    // A row must either reach the cel's width of 8 or stop with a run of kind 1 and length 0. In
    // the last row 20 literals are accepted although only the first 8 can be seen.
    Cel c{8, 6, 0, 0, {}};
    c.rows.push_back(Row({R(1, 5), R(2, 3, {7, 8, 9})}));
    c.rows.push_back(Row({R(1, 0), R(2, 8, {1, 1, 1, 1, 1, 1, 1, 1})})); // end run first
    c.rows.push_back(
        Row({R(4, 2, {20, 128, 21, 255}), R(8, 3, {30}), R(16, 1, {40}), R(32, 1, {41}), R(14, 1, {42})}));
    c.rows.push_back(Row({R(15, 1, {43}), R(64, 1, {44}), R(130, 1, {1, 2, 3}), R(132, 1, {1, 2, 3, 4}),
                          R(136, 4, {5, 6, 7})}));
    c.rows.push_back(Row({R(2, 2, {50, 51}), R(1, 0)})); // ends early: the rest is transparent
    c.rows.push_back(
        Row({R(2, 20, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79})}));
    t.loops.push_back({c});
    return t;
}

} // namespace

TEST(TSprite, ParsesLoopsCelsAndOffsets) {
    Tex t;
    t.palette[5][0] = 0x11;
    t.palette[5][1] = 0x22;
    t.palette[5][2] = 0x33;
    Cel a{3, 2, -4, 7, {Row({R(8, 3, {5})}), Row({R(1, 3)})}};
    Cel b{1, 1, 100, -100, {Row({R(2, 1, {5})})}};
    Cel empty{0, 0, 0, 0, {}};
    t.loops = {{a, b}, {b, a, empty}};
    Bytes bytes = t.Build();
    bytes.insert(bytes.end(), 10, 0xEE); // bytes after the last loop are ignored
    TSprite s = Make(bytes);
    ASSERT_EQ(s.GetNumLoops(), 2);
    EXPECT_EQ(s.GetNumCels(0), 2);
    EXPECT_EQ(s.GetNumCels(1), 3);
    EXPECT_EQ(s.GetWidth(0, 0), 3);
    EXPECT_EQ(s.GetHeight(0, 0), 2);
    EXPECT_EQ(s.GetXOffset(0, 0), -4);
    EXPECT_EQ(s.GetYOffset(0, 0), 7);
    EXPECT_EQ(s.GetXOffset(1, 0), 100);
    EXPECT_EQ(s.GetYOffset(1, 0), -100);
    EXPECT_EQ(s.GetWidth(1, 1), 3);
    EXPECT_EQ(s.GetWidth(1, 2), 0);
    EXPECT_EQ(s.GetPaletteColor(5), 0x112233u); // red to bits 16-23
    // Loops and cels that do not exist answer 0.
    EXPECT_EQ(s.GetNumCels(2), 0);
    EXPECT_EQ(s.GetWidth(0, 2), 0);
    EXPECT_EQ(s.GetHeight(-1, 0), 0);
    EXPECT_FALSE(s.HitTest(5, 0, 0, 0, 0));
}

TEST(TSprite, LookupPixelWalksTheRuns) {
    TSprite s = Make(Kinds().Build());
    ASSERT_EQ(s.GetNumLoops(), 1);
    // Starting from 99 shows whether the call writes both values; a transparent pixel must set
    // them to 0 instead of leaving them.
    uint8_t idx = 99, a = 99;
    EXPECT_EQ(s.LookupPixel(0, 0, 6, 0, &idx, &a), RUN_LITERAL);
    EXPECT_EQ(idx, 8);
    EXPECT_EQ(s.LookupPixel(0, 0, 4, 0, &idx, &a), RUN_TRANSPARENT);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(a, 0);
    for (int x = 0; x < 8; ++x) { // a leading end run makes the whole row transparent
        EXPECT_EQ(s.LookupPixel(0, 0, x, 1, &idx, &a), RUN_TRANSPARENT);
        EXPECT_FALSE(s.HitTest(0, 0, x, 1, 0));
    }
    struct Want {
        int x, y, kind, index, alpha;
    };
    // The index stays 0 for the 24-bit kinds 130, 132 and 136, and the alpha is filled in only for
    // kind 4. In row 2 two partial pixels and three solid ones take columns 0 to 4, so column 5 is
    // the additive 40.
    const Want wants[] = {
        {0, 2, 4, 20, 128}, {1, 2, 4, 21, 255}, {2, 2, 8, 30, 0},  {4, 2, 8, 30, 0},  {5, 2, 16, 40, 0},
        {6, 2, 32, 41, 0},  {7, 2, 14, 42, 0},  {0, 3, 15, 43, 0}, {1, 3, 64, 44, 0}, {2, 3, 130, 0, 0},
        {3, 3, 132, 0, 0},  {7, 3, 136, 0, 0},  {1, 4, 2, 51, 0},  {2, 4, 1, 0, 0},   {7, 4, 1, 0, 0},
        {7, 5, 2, 67, 0},   {-1, 0, 1, 0, 0},   {8, 0, 1, 0, 0},   {0, 6, 1, 0, 0},   {0, -1, 1, 0, 0},
    };
    for (const Want& w : wants) {
        EXPECT_EQ(s.LookupPixel(0, 0, w.x, w.y, &idx, &a), w.kind) << w.x << "," << w.y;
        EXPECT_EQ(idx, w.index) << w.x << "," << w.y;
        EXPECT_EQ(a, w.alpha) << w.x << "," << w.y;
    }
}

TEST(TSprite, HitTestAndGetPixel) {
    TSprite s = Make(Kinds().Build());
    // The threshold is inclusive: alpha 128 passes at 128 and fails at 129.
    EXPECT_TRUE(s.HitTest(0, 0, 0, 2, 128)); // alpha 128
    EXPECT_FALSE(s.HitTest(0, 0, 0, 2, 129));
    EXPECT_TRUE(s.HitTest(0, 0, 6, 0, 255)); // literal: any threshold
    EXPECT_TRUE(s.HitTest(0, 0, 3, 2, 255)); // solid
    EXPECT_FALSE(s.HitTest(0, 0, 5, 2, 0));  // additive: never
    EXPECT_FALSE(s.HitTest(0, 0, 2, 3, 0));  // 24-bit kinds are not looked up
    for (auto [x, y] : {std::pair{-1, 0}, {8, 0}, {0, -1}, {0, 6}})
        EXPECT_FALSE(s.HitTest(0, 0, x, y, 0));

    uint32_t colour = 0;
    int kind = 0;
    // The colour holds alpha in the top byte, then blue, green and red, so (8, 247, 4) becomes FF
    // 04 F7 08.
    s.GetPixel(0, 0, 6, 0, &colour, &kind); // index 8: (8, 247, 4)
    EXPECT_EQ(kind, RUN_LITERAL);
    EXPECT_EQ(colour, 0xFF04F708u);
    s.GetPixel(0, 0, 4, 0, &colour, &kind);
    EXPECT_EQ(kind, RUN_TRANSPARENT);
    EXPECT_EQ(colour >> 24, 0u);
    struct Want {
        int x, y, alpha;
    };
    // This alpha does not follow HitTest: the additive pixel (5, 2) reports 255 here but is not
    // hit even at threshold 0.
    for (Want w : {Want{0, 2, 128}, {2, 2, 255}, {5, 2, 255}, {6, 2, 255}, {7, 2, 0}, {0, 3, 0}, {1, 3, 0}}) {
        s.GetPixel(0, 0, w.x, w.y, &colour, &kind);
        EXPECT_EQ(colour >> 24, uint32_t(w.alpha)) << w.x << "," << w.y;
    }
    s.GetPixel(0, 0, 0, 2, &colour, nullptr); // index 20: (20, 235, 10)
    EXPECT_EQ(colour & 0xFFFFFF, 0x0AEB14u);
}

TEST(TSprite, NoDataMeansNoLoops) {
    zeltest::LogCapture log;
    TSprite s(kResTEX, 1, nullptr, 0);
    EXPECT_EQ(s.GetNumLoops(), 0);
    EXPECT_EQ(s.GetNumCels(0), 0);
    EXPECT_EQ(s.GetWidth(0, 0), 0);
    EXPECT_FALSE(s.HitTest(0, 0, 0, 0, 0));
    // No data is a plain empty sprite, so nothing may be logged as damage.
    EXPECT_FALSE(log.Contains("damaged"));
}

TEST(TSprite, DamagedPicturesAreRefusedAndLogged) {
    const Bytes good = Kinds().Build();
    {
        // The untouched bytes must load first, or the cases below could be refused for some other
        // reason than their own patch.
        TSprite s = Make(good);
        ASSERT_EQ(s.GetNumLoops(), 1);
    }
    // The loop count sits at 776 and the cel count at 778. The first cel's 12-byte header starts
    // at 780 with width and height, so its first row starts at 792: a 16-bit length, then the
    // runs. Three bytes for the clear run put the literal run at 797, with its count at 798.
    const size_t loops = 776, firstCel = 778 + 2, firstRow = firstCel + 12;
    auto patched = [&](size_t at, std::initializer_list<int> bytes) {
        Bytes b = good;
        size_t i = at;
        for (int v : bytes)
            b[i++] = uint8_t(v);
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Counts have the low byte first, so {0xFF, 0x7F} claims 32767 cels. The first row needs 3 + 6
    // = 9 bytes, so a length of 8 cuts into its last literal.
    std::vector<Case> cases = {
        {"header only", Bytes(good.begin(), good.begin() + 777)},
        {"loop count", patched(loops, {0xFF, 0xFF})},
        {"two loops, one present", patched(loops, {2, 0})},
        {"cel count", patched(778, {0xFF, 0x7F})},
        {"cel height", patched(firstCel + 2, {0xFF, 0x00})},
        {"cel width", patched(firstCel, {0xFF, 0xFF})},
        {"row length", patched(firstRow, {0xFF, 0xFF})},
        {"row shorter than its runs", patched(firstRow, {8, 0})},
        {"unknown kind", patched(firstRow + 2, {3})},
        {"run longer than its payload", patched(firstRow + 2 + 3 + 1, {0xFF, 0x00})},
    };
    // A row whose runs stop short of the cel's width without an end run.
    {
        Tex t;
        t.loops = {{Cel{8, 1, 0, 0, {Row({R(2, 3, {1, 2, 3})})}}}};
        cases.push_back({"row short of its width", t.Build()});
    }
    // Every truncation of a good picture.
    for (size_t n = 778; n < good.size(); n += 7)
        cases.push_back({"truncated", Bytes(good.begin(), good.begin() + long(n))});

    for (const Case& c : cases) {
        // A new capture for each case, so that one case's message cannot satisfy the next.
        zeltest::LogCapture log;
        TSprite s = Make(c.bytes, 4242);
        EXPECT_EQ(s.GetNumLoops(), 0) << c.what;
        EXPECT_EQ(s.GetNumCels(0), 0) << c.what;
        EXPECT_FALSE(s.HitTest(0, 0, 0, 0, 0)) << c.what;
        EXPECT_TRUE(log.Contains("TEX 4242: damaged picture")) << c.what;
    }
}

TEST(TSprite, TheResourceManagerMakesSprites) {
    zeltest::TempDir dir;
    Bytes bytes = Kinds().Build();
    zeltest::WriteFileBytes(dir / "4100.TEX", bytes);
    // The folder list is global: it must be filled before the lookups and is cleared at the end,
    // so later tests do not search this directory.
    AddResourceFolder(dir.Path().c_str());
    {
        ResourceManager manager;
        Resource* r = manager.Get(kResTEX, 4100);
        TSprite* s = dynamic_cast<TSprite*>(r);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetNumLoops(), 1);
        EXPECT_EQ(s->GetWidth(0, 0), 8);
        manager.Release(r);
        // A missing picture is an empty sprite, not an error.
        TSprite* missing = dynamic_cast<TSprite*>(manager.Get(kResTEX, 4101));
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->GetNumLoops(), 0);
        manager.Release(missing);
    }
    ClearResourceFolders();
}
