// A dialog in the data set's look, rendered whole and compared with a
// reference picture: a title, a group box, two check boxes, a radio group and
// OK and Cancel. The rendering is written to sample_dialog.png beside the
// test program; ZEL_UPDATE_REFERENCE=1 writes it over the reference instead.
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

    const std::filesystem::path reference = zeltest::SourceDir() / "tests/engine/reference/sample_dialog.png";
    const char* update = std::getenv("ZEL_UPDATE_REFERENCE");
    if (update && *update == '1') {
        ASSERT_TRUE(WritePng(reference.string(), shot.rgb.data(), shot.width, shot.height, 3));
        GTEST_SKIP() << "reference written: " << reference;
    }
    Picture ref;
    ASSERT_TRUE(ReadPng(reference, &ref)) << reference;
    ASSERT_EQ(ref.width, shot.width);
    ASSERT_EQ(ref.height, shot.height);
    int differing = 0, firstX = -1, firstY = -1;
    for (int i = 0; i < shot.width * shot.height; ++i)
        if (memcmp(&ref.rgb[size_t(i) * 3], &shot.rgb[size_t(i) * 3], 3) != 0) {
            if (!differing) {
                firstX = i % shot.width;
                firstY = i / shot.width;
            }
            ++differing;
        }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY
                            << "); the rendering is in sample_dialog.png beside the test program";
}
