// Background music: a "WAV " resource that is not loaded but kept open as a
// stream, from which the sound manager reads the sample data piece by piece.
// A song must be a canonical WAVE file: a 44-byte header, then the samples.
#pragma once
#include "zellib/platform/Resource.h"

#include <cstddef>
#include <cstdint>

class Song : public Resource {
public:
    explicit Song(int32_t number, ResourceManager* manager = nullptr);

    // The stream offset and size describe the sample data only.
    uint32_t GetDataOffset() const { return m_uStreamOffset; }
    uint32_t GetDataSize() const { return m_uStreamSize; }
    bool HasData() const { return m_pFile && m_uStreamSize > 0; }
    int GetFrameBytes() const { return m_iBitsPerSample / 8 * m_iChannels; }
    // Reads up to size bytes of sample data from position at (counted from the
    // data's start); never past the data's end. Answers the bytes read.
    size_t ReadData(uint32_t at, uint8_t* out, size_t size);

    int32_t m_iBitsPerSample = 8;
    int32_t m_iChannels = 1;
    int32_t m_iRate = 22050;
    int32_t m_iEightBitValue = 0x8000; // 0x8000 for 8-bit songs, 0 for 16-bit
};
