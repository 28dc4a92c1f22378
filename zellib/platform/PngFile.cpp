/*
 * Turns rows of pixels into a PNG in memory with libpng and then hands the finished bytes to
 * WriteFileSafely. Nothing touches the disk until encoding has succeeded, and an empty byte array
 * is the sign of failure between the steps. Frame buffer pixels are first repacked as RGB and then
 * take the same path.
 */
#include "zellib/platform/PngFile.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/SafeWrite.h"

#include <png.h>

#include <cmath>

namespace {

void Append(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// libpng falls back on its own flush for a null pointer, and that one expects a FILE where this
// code passes a vector.
void NoFlush(png_structp) {}

// libpng reports errors by longjmp back into here: nothing in this function
// has a destructor or changes after the jump point.
bool WriteRows(png_structp png, png_infop info, std::vector<uint8_t>* out, const uint8_t* pixels, int width,
               int height, int channels, size_t stride, int dotsPerInch) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, Append, NoFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dotsPerInch > 0) {
        // PNG stores the resolution per metre, and an inch is 0.0254 m: 300 dots per inch give
        // 11811.02, rounded to 11811.
        const png_uint_32 perMetre = png_uint_32(std::lround(dotsPerInch / 0.0254));
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + size_t(y) * stride);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels, size_t stride,
                               int dotsPerInch) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = png && info &&
                    WriteRows(png, info, &out, pixels, width, height, channels,
                              stride ? stride : size_t(width) * size_t(channels), dotsPerInch);
    // Reached on success and failure alike, and copes with either structure not having been
    // created.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // An error midway leaves the first part of a picture in the array, which callers would take
    // for a whole one.
    if (!ok) out.clear();
    return out;
}

bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels,
              size_t stride, int dotsPerInch) {
    const std::vector<uint8_t> bytes = EncodePng(pixels, width, height, channels, stride, dotsPerInch);
    if (bytes.empty()) {
        DebugPrintf("Cannot make the picture %s (%d x %d)\n", path.c_str(), width, height);
        return false;
    }
    return WriteFileSafely(path, bytes.data(), bytes.size());
}

bool WritePngPixels(const std::string& path, const uint32_t* pixels, int width, int height, size_t stride,
                    int dotsPerInch) {
    // Passing a null picture on makes WritePng log the failure, with its size given as 0 x 0.
    if (!pixels || width <= 0 || height <= 0) return WritePng(path, nullptr, 0, 0, 3);
    if (stride == 0) stride = size_t(width);
    // Rows are packed without gaps, whatever the source stride: at width 4, the pixel at x 1, y 2
    // starts at byte (2 * 4 + 1) * 3 = 27.
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            PixelToRGB(&rgb[(size_t(y) * size_t(width) + size_t(x)) * 3],
                       pixels[size_t(y) * stride + size_t(x)]);
    return WritePng(path, rgb.data(), width, height, 3, 0, dotsPerInch);
}
