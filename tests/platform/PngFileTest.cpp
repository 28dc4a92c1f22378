/*
 * Checks the PNG writer by round trip: pixels go through EncodePng in memory or WritePngPixels on
 * disk, and Decode reads them back with libpng, so the tests compare pixels and not compressed
 * bytes. The first test varies channel count and row stride; the second reads the resolution chunk
 * from the raw file and tries input that must be refused.
 */
#include "zellib/platform/PngFile.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace {

// Reads a PNG from memory back as RGBA.
bool Decode(const std::vector<uint8_t>& bytes, int* w, int* h, std::vector<uint8_t>* rgba) {
    // The struct must be zeroed and carry its version before the first call, or libpng refuses it.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // Must come between begin and finish: it makes libpng convert to 4 bytes a pixel, and
    // PNG_IMAGE_SIZE below is computed from it.
    image.format = PNG_FORMAT_RGBA;
    *w = int(image.width);
    *h = int(image.height);
    rgba->assign(PNG_IMAGE_SIZE(image), 0);
    const bool ok = png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

} // namespace

TEST(PngFile, RowsComeBackAsTheyWentIn) {
    // Two rows of two pixels, each row padded to 8 bytes (stride) for RGB.
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 9, 9, 0, 0, 255, 10, 20, 30, 9, 9};
    // The blue pixel has alpha 0 and must still keep its 255, so colour may not be multiplied by
    // alpha or dropped.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255};
    struct Case {
        const std::vector<uint8_t>* pixels;
        int channels;
        size_t stride;
        std::vector<uint8_t> want; // as RGBA: RGB reads back opaque
    };
    // Stride 0 means packed rows, here 2 * 4 = 8 bytes.
    const Case cases[] = {
        {&rgb, 3, 8, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255}},
        {&rgba, 4, 0, rgba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        std::vector<uint8_t> bytes = EncodePng(c.pixels->data(), 2, 2, c.channels, c.stride);
        ASSERT_FALSE(bytes.empty());
        int w = 0, h = 0;
        std::vector<uint8_t> back;
        ASSERT_TRUE(Decode(bytes, &w, &h, &back));
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(back, c.want);
    }
}

TEST(PngFile, PixelsResolutionAndRefusals) {
    zeltest::TempDir dir;
    // The colours sit as 0x00RRGGBB, and the zero top byte is not alpha: 0x00FF8000 reads back as
    // 255, 128, 0 and opaque.
    const uint32_t pixels[] = {0x00FF8000, 0x00000000, 0x00123456, 0x00FFFFFF};
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(WritePngPixels(path, pixels, 2, 2, 0, 150));
    std::vector<uint8_t> bytes = zeltest::ReadFileBytes(path);
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(Decode(bytes, &w, &h, &back));
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 4), (std::vector<uint8_t>{255, 128, 0, 255}));
    // Byte 8 starts the third pixel, the first of the second row.
    EXPECT_EQ(std::vector<uint8_t>(back.begin() + 8, back.begin() + 12),
              (std::vector<uint8_t>{0x12, 0x34, 0x56, 255}));
    // 150 dots an inch is 5906 a metre, in the pHYs chunk.
    const std::string text(bytes.begin(), bytes.end());
    // The chunk's data follows its four-letter type, and the horizontal density comes first, high
    // byte first: 150 / 0.0254 = 5905.5, rounded up.
    const size_t at = text.find("pHYs");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(uint32_t(bytes[at + 4]) << 24 | uint32_t(bytes[at + 5]) << 16 | uint32_t(bytes[at + 6]) << 8 |
                  bytes[at + 7],
              5906u);

    EXPECT_TRUE(EncodePng(nullptr, 2, 2, 3).empty());
    EXPECT_TRUE(EncodePng(back.data(), 0, 2, 3).empty());
    EXPECT_TRUE(EncodePng(back.data(), 2, 2, 2).empty());
    EXPECT_FALSE(WritePngPixels((dir / "no" / "such" / "folder.png").string(), pixels, 2, 2));
}
