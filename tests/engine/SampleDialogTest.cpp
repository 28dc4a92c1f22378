// A dialog in the data set's look, rendered whole and compared with a
// reference picture: a title, a group box, two check boxes, a radio group and
// OK and Cancel. The rendering is written to sample_dialog.png beside the
// test program; ZEL_UPDATE_REFERENCE=1 writes it over the reference instead.
// The comparison lets the font and vector renderers of another release shade
// and place edges a little differently, but not a control drawn elsewhere.
#include "tests/engine/TextEngineTest.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/PngFile.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using zeltest::RecordingDialog;
using zeltest::TextEngineTest;

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

bool ReadPng(const std::filesystem::path& path, Picture* p) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    p->width = int(image.width);
    p->height = int(image.height);
    p->rgb.assign(PNG_IMAGE_SIZE(image), 0);
    const bool ok = png_image_finish_read(&image, nullptr, p->rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

// A pixel matches when a reference pixel at most one pixel away has every
// channel within kChannelTolerance: renderer updates move edges by a fraction
// of a pixel and shade them a little differently. A control drawn a few pixels
// off leaves its frame and label without a match; a few stray pixels are let
// through.
constexpr int kChannelTolerance = 40;
constexpr int kAllowedMismatches = 40;

struct Mismatch {
    int pixels = 0;
    int firstX = -1, firstY = -1;
};

Mismatch Compare(const Picture& ref, const Picture& shot) {
    Mismatch m;
    auto close = [&](int x, int y, int rx, int ry) {
        if (rx < 0 || ry < 0 || rx >= ref.width || ry >= ref.height) return false;
        const uint8_t* a = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
        const uint8_t* b = &ref.rgb[(size_t(ry) * size_t(ref.width) + size_t(rx)) * 3];
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[c]) - int(b[c])) > kChannelTolerance) return false;
        return true;
    };
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = close(x, y, x + dx, y + dy);
            if (matched) continue;
            if (!m.pixels) {
                m.firstX = x;
                m.firstY = y;
            }
            ++m.pixels;
        }
    return m;
}

const std::filesystem::path& ReferencePath() {
    static const std::filesystem::path p = zeltest::SourceDir() / "tests/engine/reference/sample_dialog.png";
    return p;
}

using SampleDialogTest = TextEngineTest;

} // namespace

TEST_F(SampleDialogTest, RendersLikeTheReference) {
    RecordingDialog d;
    d.SetPicture(3200243, 0);
    ASSERT_EQ(d.GetWidth(), 256);
    ASSERT_EQ(d.GetHeight(), 166);
    d.SetTitle("Sound and speed", 73, 0, 1);
    d.Center(0, 0);
    d.AddGroupBox(nullptr, 1, "Options", 72, 232, 88, 12, 38, 1, 255, 255, 255, 120, 124, 161, true);
    zelCheckBox* sound = d.AddCheckBox(nullptr, 2, 3200201, 22, 56, 2, "Sounds", 31, 69, 66, -1, 20, 0);
    d.AddCheckBox(nullptr, 3, 3200201, 22, 80, 2, "Music", 31, 69, 66, -1, 20, 0);
    zelRadioButtonGroup* speed = nullptr;
    const char* speeds[] = {"Slow", "Normal", "Fast"};
    for (int i = 0; i < 3; ++i)
        speed = d.AddRadioButton(nullptr, speed, 10 + i, 4, 3200202, 132, 52 + 22 * i, 2, speeds[i], 31, 69,
                                 66, -1, 20, 0);
    d.AddEtchedHLine(4, 126, 247);
    zelButton* ok = d.AddButton(nullptr, 0, 3200229, 36, 134, 2, "OK", 72, 75, 74, -1, 13);
    d.AddButton(nullptr, 1, 3200222, 136, 134, 2, "Cancel", 72, 75, 74, -1, 27);
    sound->Check();
    speed->SelectIndex(1);
    d.Open();
    // The pointer over OK shows its hover look.
    Send(EVENT_MOUSE_MOVE, d.GetX() + 60, d.GetY() + 140, 0);
    EXPECT_EQ(ok->GetState(), LOOK_HOVER);
    Repaint();

    Picture shot;
    shot.width = d.GetWidth();
    shot.height = d.GetHeight();
    shot.rgb.resize(size_t(shot.width) * size_t(shot.height) * 3);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const uint32_t c = Pixel(d.GetX() + x, d.GetY() + y);
            uint8_t* p = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
            p[0] = uint8_t(c);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c >> 16);
        }
    ASSERT_TRUE(WritePng("sample_dialog.png", shot.rgb.data(), shot.width, shot.height, 3));

    const std::filesystem::path& reference = ReferencePath();
    const char* update = std::getenv("ZEL_UPDATE_REFERENCE");
    if (update && *update == '1') {
        ASSERT_TRUE(WritePng(reference.string(), shot.rgb.data(), shot.width, shot.height, 3));
        GTEST_SKIP() << "reference written: " << reference;
    }
    Picture ref;
    ASSERT_TRUE(ReadPng(reference, &ref)) << reference;
    ASSERT_EQ(ref.width, shot.width);
    ASSERT_EQ(ref.height, shot.height);
    const Mismatch m = Compare(ref, shot);
    EXPECT_LE(m.pixels, kAllowedMismatches)
        << "first at (" << m.firstX << ", " << m.firstY
        << "); the rendering is in sample_dialog.png beside the test program";
}

// The comparison itself, on the reference: renderer noise passes, a control
// moved three pixels does not.
TEST(SampleDialogComparison, ToleratesRendererNoiseButNotAMovedControl) {
    Picture ref;
    ASSERT_TRUE(ReadPng(ReferencePath(), &ref));
    auto at = [](Picture& p, int x, int y) { return &p.rgb[(size_t(y) * size_t(p.width) + size_t(x)) * 3]; };
    EXPECT_EQ(Compare(ref, ref).pixels, 0);

    // Every pixel shaded a little differently, and the title's text one pixel to the right.
    Picture noisy = ref;
    for (int y = 0; y < noisy.height; ++y)
        for (int x = 0; x < noisy.width; ++x)
            for (int c = 0; c < 3; ++c) {
                uint8_t& v = at(noisy, x, y)[c];
                v = uint8_t(std::clamp(int(v) + ((x + y + c) % 2 ? 24 : -24), 0, 255));
            }
    for (int y = 4; y < 24; ++y)
        for (int x = noisy.width - 1; x > 8; --x)
            memcpy(at(noisy, x, y), at(noisy, x - 1, y), 3);
    EXPECT_LE(Compare(ref, noisy).pixels, kAllowedMismatches);

    // The OK button (84 x 24 at 36, 134) drawn three pixels to the right.
    Picture moved = ref;
    for (int y = 134; y < 158; ++y) {
        for (int x = 36 + 84 + 2; x >= 36; --x)
            memcpy(at(moved, x + 3, y), at(ref, x, y), 3);
        for (int x = 36; x < 39; ++x)
            memcpy(at(moved, x, y), at(ref, 30, y), 3);
    }
    EXPECT_GT(Compare(ref, moved).pixels, kAllowedMismatches);
}
