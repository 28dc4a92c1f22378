// Sound effects as resources: VSound holds decoded samples (format, rate,
// frames) and what the sound manager sets for each play; Sound decodes a
// "WAV " (RIFF WAVE) resource, SoundC a "CMP " (IMA ADPCM) one. Both keep only
// the samples, and refuse, with a log line, whatever their bytes do not hold.
#pragma once
#include "zellib/platform/Resource.h"

#include <cstdint>
#include <vector>

// Sample formats: 0 none, 1 8-bit mono, 2 8-bit stereo, 3 16-bit mono, 4 16-bit stereo.
int SoundFormatBytesPerFrame(int format);
int SoundFormatChannels(int format);

// The width of samples the sound device plays (16, 8 or 0), found at start-up;
// at 8, 16-bit sounds are converted as they load. 16 until start-up sets it.
void SetSoundSampleWidth(int bits);
int GetSoundSampleWidth();

class VSound : public Resource {
public:
    VSound(uint32_t type, int32_t number, ResourceManager* manager);
    ~VSound() override;

    // The decoded samples, or null when the sound could not be made.
    void* GetData() override { return m_pSamples; }
    void ConvertTo8Bit();

    int32_t m_iFormat = 0;
    uint16_t m_uRate = 0;
    uint32_t m_uFrames = 0;
    uint8_t* m_pSamples = nullptr; // owned
    // Set by the sound manager for each play.
    int32_t m_iLoopCount = 0; // further plays after the first, -1 for ever
    int32_t m_iVolume = 0;    // kept, not applied
    int32_t m_iPan = -1;      // -1 centre, else 0 (left) .. 65535 (right)
    bool m_bExclusive = false;
    int32_t m_iEndTick = 0; // -1 never

protected:
    // The raw resource bytes are not needed once the samples are made.
    void FreeRawBytes();
    void TakeSamples(uint8_t* samples, int format, uint32_t rate, uint32_t frames);
};

class Sound : public VSound {
public:
    explicit Sound(int32_t number, ResourceManager* manager = nullptr);
    // Makes the samples from the bytes of a RIFF WAVE file; false (logged) when it holds none.
    bool Decode(const uint8_t* bytes, uint32_t size);
};

class SoundC : public VSound {
public:
    explicit SoundC(int32_t number, ResourceManager* manager = nullptr);
    // Makes the samples from the bytes of a "CMP " resource; false (logged) when it holds none.
    bool Decode(const uint8_t* bytes, uint32_t size);
};

// The bytes of a "CMP " resource (IMA ADPCM: 32 bytes of header with the
// decoded size at 8, then the codes) holding these 16-bit mono samples, as
// SoundC::Decode reads them.
std::vector<uint8_t> MakeCmpResource(const int16_t* samples, size_t count);
