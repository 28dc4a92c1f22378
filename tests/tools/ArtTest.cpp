/*
 * Follows a picture from manifest text to drawn pixels. Hand-written manifests go through
 * ParseManifest, for its results and for its error texts. One small SVG is then built into a TEX
 * resource, packed into an archive, loaded back through ResourceManager and compared pixel by
 * pixel with a fresh rendering of the same file. The last two tests read the real data/art folder:
 * one compares staged pictures with the packed archives, so the data must have been built first,
 * the other holds the README tables against manifest.txt and made.txt.
 */
#include "tools/mkdata/art/Art.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using namespace mkdata::art;

namespace {

// A file that cannot be opened gives an empty string and no error, so the callers assert on what
// they parse from it.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(ArtManifest, ReadsBlocksLoopsAndCels) {
    const char* text = "# pictures\n"
                       "TEX 12 \"Dovra Casino 6.prf\"\n"
                       "  mode 32\n"
                       "  trim off\n"
                       "  scale 2\n"
                       "  origin 5 -6\n"
                       "  cel a.svg\n"
                       "  loop\n"
                       "    cel sheet.svg 0 0 10 20 origin 1 2\n"
                       "    cel sheet.svg 10 0 10 20   # the second\n"
                       "end\n"
                       "\n"
                       "TEX 13 other.prf\n"
                       "  cel b.svg\n"
                       "end\n";
    Manifest m;
    std::string error;
    ASSERT_TRUE(ParseManifest(text, "manifest.txt", &m, &error)) << error;
    ASSERT_EQ(m.resources.size(), 2u);
    const ArtResource& r = m.resources[0];
    EXPECT_EQ(r.number, 12);
    EXPECT_EQ(r.archive, "Dovra Casino 6.prf");
    EXPECT_EQ(r.mode, 32);
    EXPECT_FALSE(r.trim);
    EXPECT_EQ(r.scale, 2);
    EXPECT_EQ(r.originX, 5);
    EXPECT_EQ(r.originY, -6);
    ASSERT_EQ(r.loops.size(), 2u);
    // The cel written before the word `loop` opens a loop by itself, so a single `loop` line gives
    // two loops here: a.svg alone, then the two cels of sheet.svg.
    EXPECT_EQ(r.loops[0].size(), 1u);
    ASSERT_EQ(r.loops[1].size(), 2u);
    const CelSource& c = r.loops[1][0];
    EXPECT_TRUE(c.hasRect);
    EXPECT_EQ(c.w, 10);
    EXPECT_EQ(c.h, 20);
    EXPECT_TRUE(c.hasOrigin);
    EXPECT_EQ(c.originY, 2);
    // An origin written on a cel holds for that cel alone and is not carried to the next one.
    EXPECT_FALSE(r.loops[1][1].hasOrigin);
    // Two cels cut from sheet.svg, yet the file is listed once.
    EXPECT_EQ(SourceFiles(r), (std::vector<std::string>{"a.svg", "sheet.svg"}));
    EXPECT_EQ(m.resources[1].archive, "other.prf");
    // The second block does not mention trim: it is on by default, and `trim off` of the first
    // block must not carry over.
    EXPECT_TRUE(m.resources[1].trim);
    // Each resource keeps the text of its own block, so `mode 32` is found in the first and not in
    // the second.
    EXPECT_NE(r.text.find("mode 32"), std::string::npos);
    EXPECT_EQ(m.resources[1].text.find("mode 32"), std::string::npos);
}

TEST(ArtManifest, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"TEX 1 a.prf\n  cel x.svg\n", "m:1: the block of TEX 1 has no 'end'"},
        {"PAL 1 a.prf\nend\n", "m:1: expected a resource block"},
        {"TEX 0 a.prf\n", "m:1: the resource number must be a positive number"},
        {"TEX 1 ../a.prf\n", "m:1: the archive must be a plain file name"},
        {"TEX 1 a.prf\n  cel x.svg\nend\nTEX 1 a.prf\n", "m:4: TEX 1 is given twice"},
        {"TEX 1 a.prf\n  mode 5\n", "m:2: mode is one of"},
        {"TEX 1 a.prf\n  cel ../x.svg\n", "m:2: a cel names an .svg file"},
        {"TEX 1 a.prf\n  cel x.png\n", "m:2: a cel names an .svg file"},
        {"TEX 1 a.prf\n  cel x.svg 0 0 0 5\n", "m:2: a cel rectangle"},
        {"TEX 1 a.prf\n  cel x.svg origin 1\n", "m:2: a cel ends with"},
        {"TEX 1 a.prf\n  loop\n  loop\n", "m:3: a loop without cels"},
        {"TEX 1 a.prf\nend\n", "m:2: a loop without cels"},
        {"TEX 1 a.prf\n  colour red\n", "m:2: unknown word 'colour'"},
        {"TEX 1 \"a.prf\n", "m:1: a quoted word has no closing quote"},
    };
    for (const Case& c : cases) {
        Manifest m;
        std::string error;
        EXPECT_FALSE(ParseManifest(c.text, "m", &m, &error)) << c.text;
        // Finding the text at position 0 makes this a test of the beginning: the message may say
        // more, but file and line must come first.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
}

TEST(ArtPipeline, SvgToArchiveToScreen) {
    zeltest::TempDir dir;
    std::filesystem::create_directories(dir / "art");
    // Opaque red, a half-transparent green and a blurred blue disc with soft edges.
    zeltest::WriteFileBytes(dir / "art" / "test.svg", [] {
        // The filter region is three times the disc's box, because the default one reaches only a
        // tenth beyond it and would cut off the blur.
        std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='32'>"
                        "<defs><filter id='b' x='-1' y='-1' width='3' height='3'><feGaussianBlur "
                        "stdDeviation='2'/></filter></defs>"
                        "<rect x='4' y='4' width='12' height='12' fill='#ff0000'/>"
                        "<rect x='18' y='4' width='8' height='8' fill='#00ff00' fill-opacity='0.5'/>"
                        "<circle cx='36' cy='20' r='6' fill='#0000ff' filter='url(#b)'/>"
                        "</svg>";
        return std::vector<unsigned char>(s.begin(), s.end());
    }());
    Manifest m;
    std::string error;
    ASSERT_TRUE(ParseManifest("TEX 77 \"Test.prf\"\n  origin 2 3\n  cel test.svg\nend\n", "m", &m, &error));
    std::vector<uint8_t> data;
    ASSERT_TRUE(BuildSprite(m.resources[0], dir / "art", &data, &error)) << error;

    // Into an archive, and out again through the resource manager.
    const std::filesystem::path archive = dir / "Test.prf";
    {
        // The inner block ends the writer's life before the archive is opened for reading. Type
        // and number must be those asked of the manager below.
        PRF prf;
        ASSERT_TRUE(prf.Create(archive.c_str()));
        ASSERT_TRUE(prf.AddData(data.data(), uint32_t(data.size()), kResTEX, 77, ""));
    }
    AddPrfFolder(dir.Path().c_str());
    AddResourcePackageName("Test.prf");
    {
        // The manager lives in a block of its own, so that it is gone before the archive names and
        // folders are cleared.
        ResourceManager manager;
        // The cast gives null for a resource of another type as well as for a missing one.
        TSprite* s = dynamic_cast<TSprite*>(manager.Get(kResTEX, 77));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->GetNumLoops(), 1);
        ASSERT_EQ(s->GetNumCels(0), 1);
        // Trimmed to the drawing: from the red square's corner to the blur's reach.
        EXPECT_EQ(s->GetXOffset(0, 0), 4 - 2);
        EXPECT_EQ(s->GetYOffset(0, 0), 4 - 3);

        // Rendered once more straight from the SVG, past the sprite format, as the picture the
        // screen is measured against.
        Image im;
        ASSERT_TRUE(RenderSvg(dir / "art" / "test.svg", 1, &im, &error)) << error;
        ASSERT_EQ(im.width, 48);
        std::set<int> alphas;
        std::set<uint32_t> colours;
        for (size_t i = 0; i < im.pixels.size(); i += 4) {
            alphas.insert(im.pixels[i + 3]);
            // A fully transparent pixel shows no colour, so its colour bytes need no place in the
            // palette.
            if (im.pixels[i + 3])
                colours.insert(uint32_t(im.pixels[i]) << 16 | uint32_t(im.pixels[i + 1]) << 8 |
                               im.pixels[i + 2]);
        }
        EXPECT_GT(alphas.size(), 20u);   // the soft edge
        ASSERT_LE(colours.size(), 256u); // so the palette is exact and the draw must match to the bit

        const int px = 100, py = 60;
        // Three different channel values, so that swapped channels would show in the background
        // too.
        const uint32_t bg = MakePixel(40, 90, 60);
        FrameBuffer fb(320, 200, 4, false);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                fb.GetPixelRow(y)[x] = bg;
        // With offsets 2 and 1 the sprite's corner goes to (102, 61). Source and target have the
        // same size, so nothing is scaled.
        const int l = px + s->GetXOffset(0, 0), t = py + s->GetYOffset(0, 0);
        const int w = s->GetWidth(0, 0), h = s->GetHeight(0, 0);
        s->Draw(0, 0, &fb, l, t, l + w, t + h, 0, 0, w, h, 255, 1, 0);
        // The whole frame is compared, so a pixel drawn outside the sprite or trimmed away by
        // mistake fails as well.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Image pixel (ix, iy) lies at the view's position less the origin.
                int ix = x - px + 2, iy = y - py + 3;
                // At x = 102, ix is 102 - 100 + 2 = 4, the left edge of the red square. Outside
                // the image the background must be untouched.
                uint32_t want = bg;
                if (ix >= 0 && ix < im.width && iy >= 0 && iy < im.height) {
                    const uint8_t* p = im.pixels.data() + (size_t(iy) * size_t(im.width) + size_t(ix)) * 4;
                    // The wanted value comes from the library's own BlendPixel, so this loop
                    // proves position, colour and alpha, but not the blend formula; the fixed
                    // numbers below the loop look at that.
                    want = BlendPixel(bg, MakeColor(p[0], p[1], p[2], p[3]), BLEND_ALPHA);
                }
                ASSERT_EQ(fb.GetPixelRow(y)[x] & 0xFFFFFF, want & 0xFFFFFF) << x << "," << y;
            }
        }
        // And the drawing is what the SVG says.
        EXPECT_EQ(fb.GetPixelRow(py - 3 + 10)[px - 2 + 10] & 0xFFFFFF, 0xFF0000u);
        // SVG point (22, 8), inside the green square, lands on screen at (120, 65).
        uint32_t green = fb.GetPixelRow(py - 3 + 8)[px - 2 + 22] & 0xFFFFFF;
        // Half of full green over a background of 90 gives 90 + 82 = 172; the 2 leaves room for
        // rounding the opacity to a byte.
        EXPECT_NEAR(int((green >> 8) & 0xFF), 90 + (255 - 90) / 2, 2);
        EXPECT_GT(int(fb.GetPixelRow(py - 3 + 20)[px - 2 + 36] & 0xFF), 150); // blue at the disc's centre
        EXPECT_EQ(fb.GetPixelRow(py - 3 + 28)[px - 2 + 6], bg);               // untouched corner
        // Released while the manager that handed it out still exists.
        manager.Release(s);
    }
    ClearPrfNames();
    FreePrfFolders();
}

TEST(ArtDataSet, EveryPictureOfTheManifestIsBuilt) {
    const auto folder = zeltest::SourceDir() / "data" / "art";
    Manifest m;
    std::string error;
    ASSERT_TRUE(ParseManifest(ReadText(folder / "manifest.txt"), "manifest.txt", &m, &error)) << error;
    ASSERT_FALSE(m.resources.empty());
    for (const ArtResource& r : m.resources) {
        auto path = zeltest::StagingDir() / r.archive / (std::to_string(r.number) + ".TEX");
        std::vector<unsigned char> bytes = zeltest::ReadFileBytes(path);
        ASSERT_FALSE(bytes.empty()) << path;
        // The packed archive holds the same picture.
        PRF prf;
        ASSERT_TRUE(prf.Open((zeltest::DataDir() / r.archive).c_str(), "rb")) << r.archive;
        uint8_t* packed = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(prf.ReadResource(kResTEX, r.number, &packed, &size)) << r.number;
        // The sizes are compared first, so std::equal cannot read past the packed bytes. A
        // mismatch does not leave the test here, so the buffer is still freed below.
        EXPECT_TRUE(size == bytes.size() && std::equal(bytes.begin(), bytes.end(), packed)) << r.number;
        delete[] packed;
        TSprite s(kResTEX, r.number, bytes.data(), uint32_t(bytes.size()), nullptr);
        // Must stop the test on a mismatch, since the loop below uses the manifest's loop numbers
        // as indexes into the sprite.
        ASSERT_EQ(s.GetNumLoops(), int(r.loops.size())) << r.number;
        for (size_t l = 0; l < r.loops.size(); ++l) {
            EXPECT_EQ(s.GetNumCels(int(l)), int(r.loops[l].size())) << r.number;
            for (int c = 0; c < s.GetNumCels(int(l)); ++c)
                EXPECT_GT(s.GetWidth(int(l), c), 0) << r.number;
        }
    }
    // The background fills the screen.
    auto bytes = zeltest::ReadFileBytes(zeltest::StagingDir() / "Dovra Casino 6.prf" / "9901.TEX");
    TSprite bg(kResTEX, 9901, bytes.data(), uint32_t(bytes.size()), nullptr);
    EXPECT_EQ(bg.GetWidth(0, 0), 640);
    EXPECT_EQ(bg.GetHeight(0, 0), 480);
    EXPECT_EQ(bg.GetXOffset(0, 0), 0);
    EXPECT_EQ(bg.GetYOffset(0, 0), 0);
}

// The tables of data/art/README.md list exactly the pictures of the manifest
// and of made.txt, so that they cannot drift apart.
TEST(ArtReadme, ThePictureTablesListEveryPictureOnce) {
    const auto folder = zeltest::SourceDir() / "data" / "art";
    std::set<int> expected;
    Manifest m;
    std::string error;
    ASSERT_TRUE(ParseManifest(ReadText(folder / "manifest.txt"), "manifest.txt", &m, &error)) << error;
    for (const ArtResource& r : m.resources)
        expected.insert(r.number);
    std::istringstream made(ReadText(folder / "made.txt"));
    for (std::string line; std::getline(made, line);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        int first = 0, count = 1;
        if (!(words >> name >> first)) continue;
        // The count is optional, and a failed read can leave 0 in it, so it is set back to 1. A
        // line with first 100 and count 3 stands for 100, 101 and 102.
        if (!(words >> count)) count = 1;
        for (int n = first; n < first + count; ++n)
            expected.insert(n);
    }
    // Fails if made.txt added nothing, which would leave the comparison below half empty.
    ASSERT_GT(expected.size(), m.resources.size());

    // Rows whose first cell holds numbers: "9901", "3200005 to 3200008", lists of both.
    std::multiset<int> listed;
    std::istringstream readme(ReadText(folder / "README.md"));
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| ", 0) != 0 || line.size() < 3 || line[2] < '0' || line[2] > '9') continue;
        // A row starting "| 9901, 9903 |" gives the cell "9901, 9903 ", which is then split at the
        // commas.
        std::string cell = line.substr(2, line.find('|', 2) - 2);
        std::istringstream pieces(cell);
        for (std::string piece; std::getline(pieces, piece, ',');) {
            int from = 0, to = 0;
            char rest = 0;
            // The last %c is there to catch leftovers. "5 to 8" fills two values and is a range;
            // "5 to 8 x" fills three here and two in the next pattern, so it matches neither and
            // is reported.
            if (sscanf(piece.c_str(), " %d to %d %c", &from, &to, &rest) == 2) {
                for (int n = from; n <= to; ++n)
                    listed.insert(n);
            } else if (sscanf(piece.c_str(), " %d %c", &from, &rest) == 1) {
                listed.insert(from);
            } else {
                ADD_FAILURE() << "cannot read \"" << piece << "\" in: " << line;
            }
        }
    }
    // Both directions are needed: this one finds pictures left out or listed twice, the next finds
    // rows for pictures that do not exist.
    for (int n : expected)
        EXPECT_EQ(listed.count(n), 1u) << n << " is a picture: README.md should list it once";
    for (int n : listed)
        EXPECT_TRUE(expected.count(n)) << n << " is in README.md but not in manifest.txt or made.txt";
}
