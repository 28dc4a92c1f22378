// The sound readers on arbitrary bytes: a "WAV " (RIFF WAVE) and a "CMP "
// (IMA ADPCM) decode of the same bytes must refuse what does not fit, and
// whatever they accept must play through the mixer without reading past its samples.
#include "zellib/platform/Debug.h"
#include "zellib/platform/Mixer.h"
#include "zellib/platform/RiffWave.h"
#include "zellib/platform/VSound.h"

#include <cstdint>
#include <vector>

namespace {

void PlayThrough(VSound& s) {
    if (!s.GetData()) return;
    static Mixer mixer(44100);
    static std::vector<int16_t> out(2 * 4096);
    mixer.StartVoice(0, 1, s.GetData(), s.m_uFrames, s.m_iFormat, s.m_uRate, 1, 0x8000, 0x7fff);
    mixer.Mix(out.data(), 4096);
    mixer.StopVoice(0);
    MixerReport r;
    while (mixer.Reports().Pop(r)) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    static bool quiet = (SetDebugEcho(false), true);
    (void)quiet;
    // A copy of exactly size bytes, so a read past the end is caught.
    std::vector<uint8_t> bytes(data, data + size);
    WaveInfo info;
    RiffWave::Parse(bytes.data(), bytes.size(), info);
    Sound wave(0);
    wave.Decode(bytes.data(), uint32_t(bytes.size()));
    PlayThrough(wave);
    SoundC compressed(0);
    compressed.Decode(bytes.data(), uint32_t(bytes.size()));
    PlayThrough(compressed);
    return 0;
}
