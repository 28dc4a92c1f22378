// Pictures written as PNG files: 8-bit RGB or RGBA rows, or the 0x00RRGGBB
// pixels of a frame buffer or a screenshot. The file goes through
// WriteFileSafely, so a failed write never leaves part of one behind.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// channels 3 (RGB) or 4 (RGBA); stride the bytes from one row to the next (0:
// width x channels). dotsPerInch > 0 records the print resolution. Empty when
// the picture cannot be encoded.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels, size_t stride = 0,
                               int dotsPerInch = 0);
// False (logged) when the picture cannot be encoded or the file not written.
bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels,
              size_t stride = 0, int dotsPerInch = 0);
// From pixels 0x00RRGGBB, row after row (stride in pixels; 0: width).
bool WritePngPixels(const std::string& path, const uint32_t* pixels, int width, int height, size_t stride = 0,
                    int dotsPerInch = 0);
