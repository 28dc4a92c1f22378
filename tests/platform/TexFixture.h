// Hand-made "TEX " data for the sprite tests: a palette and loops of cels whose
// rows are given run by run, written byte by byte as the format lays them out.
#pragma once
#include <cstdint>
#include <initializer_list>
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

} // namespace texfixture
