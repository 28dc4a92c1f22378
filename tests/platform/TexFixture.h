// Hand-made "TEX " data for the sprite tests: a palette and loops of cels whose
// rows are given run by run, written byte by byte as the format lays them out.
#pragma once
#include "zellib/platform/TEX.h"
#include "zellib/platform/TSprite.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace texfixture {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, int v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// One run: kind, length and its payload bytes.
inline Bytes R(int kind, int length, std::initializer_list<int> payload = {}) {
    Bytes b{uint8_t(kind)};
    Put16(b, length);
    for (int p : payload)
        b.push_back(uint8_t(p));
    return b;
}

inline Bytes Row(std::initializer_list<Bytes> runs) {
    Bytes b;
    for (const Bytes& r : runs)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

struct Cel {
    int width, height, xOffset = 0, yOffset = 0;
    std::vector<Bytes> rows;
};

struct Tex {
    uint8_t palette[256][3] = {};
    std::vector<std::vector<Cel>> loops;

    Bytes Build() const {
        Bytes b{'t', 'e', 'x', ' ', '1', '0', '0', '1'};
        for (auto& p : palette)
            b.insert(b.end(), p, p + 3);
        Put16(b, int(loops.size()));
        for (auto& loop : loops) {
            Put16(b, int(loop.size()));
            for (auto& cel : loop) {
                Put16(b, cel.width);
                Put16(b, cel.height);
                Put16(b, 0);
                Put16(b, 0);
                Put16(b, cel.xOffset);
                Put16(b, cel.yOffset);
                for (auto& row : cel.rows) {
                    Put16(b, int(row.size()));
                    b.insert(b.end(), row.begin(), row.end());
                }
            }
        }
        return b;
    }
};

// A one-cel sprite of w x h pixels made by the builder, pixel(x, y, c) giving
// the bytes r, g, b and alpha (c 0 to 3).
inline std::unique_ptr<TSprite> PictureOf(int w, int h, uint8_t (*pixel)(int x, int y, int c)) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                px[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)] = pixel(x, y, c);
    TEX tex;
    tex.AddImage(px.data(), w, h, 4, false, true);
    tex.FinishLoop(4);
    std::vector<uint8_t> data = tex.Write();
    return std::make_unique<TSprite>(kResTEX, 1, data.data(), uint32_t(data.size()), nullptr);
}

} // namespace texfixture
