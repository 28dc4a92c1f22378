// Mixing cost: one second of 44,100 Hz stereo output with every voice busy.
// "core" is the share of one second of one core that the second of sound took.
#include "zellib/platform/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<int16_t> Tone(int frames, int channels) {
    std::vector<int16_t> s(size_t(frames) * channels);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(12000 * std::sin(i * 0.031));
    return s;
}

void Report(benchmark::State& state) {
    state.counters["core"] =
        benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Sixteen 22,050 Hz 16-bit mono sounds, looping, panned apart.
void BM_Mix16Voices22050(benchmark::State& state) {
    Mixer mixer(44100);
    auto sound = Tone(22050, 1);
    for (int v = 0; v < Mixer::kVoices; ++v)
        mixer.StartVoice(v, v + 1, sound.data(), 22050, 3, 22050, -1, v * 4096, Mixer::kFullVolume);
    std::vector<int16_t> out(44100 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 44100);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    Report(state);
}
BENCHMARK(BM_Mix16Voices22050)->Unit(benchmark::kMillisecond);

// Every format and rate at once, and a song streaming beside them.
void BM_MixEveryFormatAndASong(benchmark::State& state) {
    Mixer mixer(44100);
    auto mono = Tone(44100, 1), stereo = Tone(44100, 2);
    std::vector<uint8_t> eight(88200);
    for (size_t i = 0; i < eight.size(); ++i)
        eight[i] = uint8_t(128 + 60 * std::sin(i * 0.02));
    const uint32_t rates[] = {11025, 22050, 44100};
    for (int v = 0; v < Mixer::kVoices; ++v) {
        int format = 1 + v % 4;
        const void* data = format == 3   ? (const void*)mono.data()
                           : format == 4 ? (const void*)stereo.data()
                                         : (const void*)eight.data();
        mixer.StartVoice(v, v + 1, data, 44100, format, rates[v % 3], -1, 0x8000, Mixer::kFullVolume);
    }
    std::vector<uint8_t> songBuffer(Mixer::kSongBufferSize, 0x40);
    mixer.StartSong(1, 16, 2, 22050, Mixer::kHalfVolume);
    std::vector<int16_t> out(44100 * 2);
    MixerReport r;
    for (auto _ : state) {
        // Keep the song fed as the main thread would.
        for (int b = 0; b < Mixer::kSongBuffers; ++b)
            mixer.QueueSongBuffer(b, songBuffer.data(), Mixer::kSongBufferSize);
        mixer.Mix(out.data(), 44100);
        while (mixer.Reports().Pop(r)) {
        }
        benchmark::DoNotOptimize(out.data());
    }
    Report(state);
}
BENCHMARK(BM_MixEveryFormatAndASong)->Unit(benchmark::kMillisecond);

} // namespace
