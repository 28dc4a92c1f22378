// RIFF WAVE files in memory: finding the "fmt " and "data" chunks of the
// "WAVE" form without ever reading past the bytes given, and writing the
// canonical 44-byte header that streamed songs need.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct WaveInfo {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    const uint8_t* data = nullptr; // inside the bytes given
    uint32_t dataSize = 0;         // cut to the bytes present
    uint32_t declaredDataSize = 0; // as the chunk header says
};

class RiffWave {
public:
    enum Result { kOk, kNoWaveForm, kNoFormat, kShortFormat, kNoData };

    static Result Parse(const uint8_t* bytes, size_t size, WaveInfo& info);
    static const char* ResultText(Result result);

    // A canonical file: "RIFF", "WAVE", a 16-byte "fmt " chunk and the "data"
    // chunk at offset 44, then trailingBytes zero bytes outside the chunks.
    static std::vector<uint8_t> Make(int channels, uint32_t rate, int bits, const void* data, size_t size,
                                     size_t trailingBytes = 0);

    static constexpr size_t kCanonicalHeaderSize = 44;
};
