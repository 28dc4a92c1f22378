/*
 * Turns the raw bytes of a sound resource into plain sample arrays that can be played. The
 * constructors of Sound and SoundC pass the loaded bytes to their own Decode, which checks them,
 * builds a new array and hands it to TakeSamples; FreeRawBytes then drops the raw bytes. A failed
 * Decode leaves the format at 0 and the samples null, which is how users of the sound recognise
 * it. The global sample width is read while samples are taken over, so it has to be set before
 * sounds load.
 */
#include "zellib/platform/VSound.h"

#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ImaAdpcm.h"
#include "zellib/platform/RiffWave.h"

#include <cstring>

namespace {
int g_iSoundSampleWidth = 16;
} // namespace

void SetSoundSampleWidth(int bits) {
    g_iSoundSampleWidth = bits;
}
int GetSoundSampleWidth() {
    return g_iSoundSampleWidth;
}

int SoundFormatBytesPerFrame(int format) {
    // Indexed by format: a frame is one sample for each channel, so 16-bit stereo takes 2 x 2 = 4
    // bytes. Unknown formats give 0, which callers must check before dividing.
    static const int bytes[] = {0, 1, 2, 2, 4};
    return format >= 0 && format <= 4 ? bytes[format] : 0;
}

int SoundFormatChannels(int format) {
    static const int channels[] = {0, 1, 2, 1, 2};
    return format >= 0 && format <= 4 ? channels[format] : 0;
}

VSound::VSound(uint32_t type, int32_t number, ResourceManager* manager)
    : Resource(type, number, manager, kMemory) {}

VSound::~VSound() {
    delete[] m_pSamples;
}

void VSound::FreeRawBytes() {
    delete[] m_pData;
    // Cleared so that nothing can reach or free the deleted bytes again.
    m_pData = nullptr;
    // From now on the size is that of the samples GetData gives.
    m_uDataSize = m_pSamples ? m_uFrames * uint32_t(SoundFormatBytesPerFrame(m_iFormat)) : 0;
}

// Takes ownership of samples, which must come from new[] and hold frames whole frames of the
// format, 16-bit values low byte first. Samples from an earlier decode are freed, so pointers got
// from GetData before this call go stale.
void VSound::TakeSamples(uint8_t* samples, int format, uint32_t rate, uint32_t frames) {
    delete[] m_pSamples;
    m_pSamples = samples;
    m_iFormat = format;
    m_uRate = uint16_t(rate);
    m_uFrames = frames;
    m_uDataSize = frames * uint32_t(SoundFormatBytesPerFrame(format));
    // Runs last because the conversion reads the format, frame count and samples set above.
    if (GetSoundSampleWidth() == 8 && (format == 3 || format == 4)) ConvertTo8Bit();
}

void VSound::ConvertTo8Bit() {
    if (m_iFormat != 3 && m_iFormat != 4) return;
    DebugString("Converting 16bit sound to 8bit.\n");
    size_t values = size_t(m_uFrames) * size_t(SoundFormatChannels(m_iFormat));
    // At least one byte is allocated, so even a sound without frames keeps a non-null array.
    uint8_t* eight = new uint8_t[values ? values : 1];
    for (size_t i = 0; i < values; ++i)
        eight[i] = uint8_t(m_pSamples[2 * i + 1] + 128); // high byte, little-endian
    delete[] m_pSamples;
    m_pSamples = eight;
    // The channel count stays as it was, so the frame count and rate remain valid; only the bytes
    // per frame halve.
    m_iFormat = m_iFormat == 3 ? 1 : 2;
    m_uDataSize = uint32_t(values);
}

Sound::Sound(int32_t number, ResourceManager* manager) : VSound(kResWAV, number, manager) {
    // Decode must come before FreeRawBytes, as it reads the raw bytes. It gets the size by value,
    // since TakeSamples overwrites m_uDataSize on the way.
    if (m_pData && m_uDataSize > 0) Decode(m_pData, m_uDataSize);
    FreeRawBytes();
}

bool Sound::Decode(const uint8_t* bytes, uint32_t size) {
    const int number = m_iNumber;
    WaveInfo info;
    RiffWave::Result result = RiffWave::Parse(bytes, size, info);
    if (result != RiffWave::kOk) {
        DebugPrintf("Sound %d: %s; it has no samples.\n", number, RiffWave::ResultText(result));
        return false;
    }
    int format = 0;
    // The format chosen from the block size stands only when the bits per sample, looked at
    // further down, are neither 8 nor 16.
    if (info.channels == 1 && info.blockAlign == 1)
        format = 1;
    else if (info.channels == 1 && info.blockAlign == 2)
        format = 3;
    else if (info.channels == 2 && info.blockAlign == 2)
        format = 2;
    else if (info.channels == 2 && info.blockAlign == 4)
        format = 4;
    uint32_t rate = info.samplesPerSec & 0xFFFF;
    // Other rates drop to the next lower of the three, except that those below 11025 go up to it:
    // 8000 becomes 11025, 32000 becomes 22050 and 48000 becomes 44100.
    if (rate != 11025 && rate != 22050 && rate != 44100)
        rate = rate < 22050 ? 11025 : (rate < 44100 ? 22050 : 44100);
    if (info.dataSize < info.declaredDataSize)
        DebugPrintf("Sound %d: its data chunk claims %u bytes but the resource holds %u; cut to those.\n",
                    number, info.declaredDataSize, info.dataSize);
    if (info.bitsPerSample == 8 && info.channels == 1)
        format = 1;
    else if (info.bitsPerSample == 8 && info.channels == 2)
        format = 2;
    else if (info.bitsPerSample == 16 && info.channels == 1)
        format = 3;
    else if (info.bitsPerSample == 16 && info.channels == 2)
        format = 4;
    // Frames always count whole frames of the format, so playing never reads past the samples.
    uint32_t bytesPerFrame = uint32_t(SoundFormatBytesPerFrame(format));
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo give 2 frames. An unknown
    // format gives 0 frames and so fails in the same test as empty data.
    uint32_t frames = bytesPerFrame ? info.dataSize / bytesPerFrame : 0;
    if (frames == 0) {
        DebugPrintf("Sound %d: %s; it has no samples.\n", number,
                    format ? "its data chunk is empty" : "its sample format is not one that plays");
        return false;
    }
    uint8_t* samples = new uint8_t[size_t(frames) * bytesPerFrame];
    memcpy(samples, info.data, size_t(frames) * bytesPerFrame);
    TakeSamples(samples, format, rate, frames);
    return true;
}

SoundC::SoundC(int32_t number, ResourceManager* manager) : VSound(kResCMP, number, manager) {
    if (m_pData && m_uDataSize > 0) Decode(m_pData, m_uDataSize);
    FreeRawBytes();
}

bool SoundC::Decode(const uint8_t* bytes, uint32_t size) {
    const int number = m_iNumber;
    if (size < 32) {
        DebugPrintf("Sound %d: its CMP resource is %u bytes, shorter than its header; it has no samples.\n",
                    number, size);
        return false;
    }
    // Read only after the size check, as it lies inside the 32-byte header.
    uint32_t decodedSize = LoadLE32(bytes + 8);
    // Two samples of two bytes come from each byte of codes: no more can be decoded.
    uint64_t reach = uint64_t(size - 32) * 4;
    if (decodedSize > reach) {
        DebugPrintf(
            "Sound %d: its CMP resource claims %u bytes of samples but holds codes for %llu; cut to those.\n",
            number, decodedSize, (unsigned long long)reach);
        decodedSize = uint32_t(reach);
    }
    // Counts 16-bit values, so an odd last byte is ignored. A resource of 132 bytes has 100 bytes
    // of codes, which give at most 400 bytes or 200 samples.
    uint32_t count = decodedSize / 2;
    if (count == 0) {
        DebugPrintf("Sound %d: its CMP resource holds no samples.\n", number);
        return false;
    }
    int16_t* pcm = new int16_t[count];
    size_t made = ImaAdpcm::Decode(bytes + 32, size - 32, pcm, count);
    uint8_t* samples = new uint8_t[size_t(count) * 2];
    // Stored low byte first whatever the machine's own order, as ConvertTo8Bit expects the high
    // byte second.
    for (size_t i = 0; i < made; ++i)
        StoreLE16(samples + 2 * i, uint16_t(pcm[i]));
    delete[] pcm;
    // The sound is mono, so the number of samples is also the number of frames.
    TakeSamples(samples, 3, 22050, count);
    return true;
}

std::vector<uint8_t> MakeCmpResource(const int16_t* samples, size_t count) {
    // Each byte holds two codes, so an odd count rounds up: 3 samples need 2 bytes of codes and
    // put a decoded size of 6 in the header. The other header bytes stay zero.
    std::vector<uint8_t> out(32 + (count + 1) / 2, 0);
    StoreLE32(out.data() + 8, uint32_t(count * 2));
    ImaAdpcm::Encode(samples, count, out.data() + 32);
    return out;
}
