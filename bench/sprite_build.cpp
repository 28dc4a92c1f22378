// Building a "TEX " from a 640 x 480 image with the sprite builder: a picture of
// at most 256 colours (exact palette), and one of many colours (median cut and
// error diffusion), each through AddImage, FinishLoop and Write.
#include "zellib/platform/TEX.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint8_t> Image(bool manyColours) {
    std::vector<uint8_t> px(640 * 480 * 4);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint8_t* p = px.data() + (size_t(y) * 640 + size_t(x)) * 4;
            if (manyColours) {
                p[0] = uint8_t(x * 255 / 639);
                p[1] = uint8_t(y * 255 / 479);
                p[2] = uint8_t((x ^ y) & 0xFF);
            } else {
                int band = (x / 40 + y / 30) % 200;
                p[0] = uint8_t(band);
                p[1] = uint8_t(200 - band);
                p[2] = uint8_t(band / 2);
            }
            p[3] = 255;
        }
    return px;
}

void Build(benchmark::State& state, bool manyColours) {
    const std::vector<uint8_t> source = Image(manyColours);
    for (auto _ : state) {
        std::vector<uint8_t> px = source;
        TEX tex;
        tex.AddImage(px.data(), 640, 480, 4, true, true);
        tex.FinishLoop(4);
        std::vector<uint8_t> data = tex.Write();
        benchmark::DoNotOptimize(data.data());
    }
}

void BM_BuildExactPalette(benchmark::State& state) {
    Build(state, false);
}
void BM_BuildMedianCut(benchmark::State& state) {
    Build(state, true);
}

} // namespace

BENCHMARK(BM_BuildExactPalette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMedianCut)->Unit(benchmark::kMillisecond);
