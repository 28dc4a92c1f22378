/*
 * Feeds hand-made WAV and CMP resources through the resource manager and checks what the sound
 * classes make of them. Effects are loaded whole and expose their samples through GetData, while a
 * Song keeps no samples in memory and hands them out piecewise through ReadData. Resources are put
 * into Files before Start, and lookups come after it. Damaged input must still yield an object,
 * one that has nothing to play or a shortened length, with a log line to say why.
 */
#include "zellib/platform/VSound.h"
#include "zellib/platform/Song.h"

#include "tests/platform/SoundTestFiles.h"
#include "zellib/platform/PRF.h"

#include <gtest/gtest.h>

#include <cstring>

using soundtest::Files;
using soundtest::Pcm16;
using soundtest::Wave;

namespace {

// Gives null both when nothing was found and when the resource is not a VSound, so callers test
// the pointer where that matters.
VSound* GetSound(Files& f, int number) {
    return dynamic_cast<VSound*>(f.Manager()->Get(kResWAV, number));
}

// Valid for 16-bit sounds alone: it copies two bytes per sample, which would run past the end of
// 8-bit data.
std::vector<int16_t> Samples16(VSound* s) {
    std::vector<int16_t> v(s->m_uFrames * uint32_t(SoundFormatChannels(s->m_iFormat)));
    memcpy(v.data(), s->GetData(), v.size() * 2);
    return v;
}

} // namespace

// Formats 1 to 4 are 8-bit mono, 8-bit stereo, 16-bit mono and 16-bit stereo. The odd rates land
// on 11025, 22050 or 44100, whichever is nearest: 16000 is 4975 from 11025 but 6050 from 22050.
// The rate 0x10000 + 22050 plays at 22050, so only its low 16 bits count. A partial frame is
// dropped: 4003 bytes at 4 per frame make 1000 frames.
TEST(Sound, RiffFormatsRatesAndFrames) {
    struct Case {
        int channels, bits;
        uint32_t rate, dataBytes;
        int format;
        uint16_t playRate;
        uint32_t frames;
    } cases[] = {
        {2, 16, 22050, 4000, 4, 22050, 1000},
        {1, 16, 22050, 4000, 3, 22050, 2000},
        {2, 8, 11025, 4000, 2, 11025, 2000},
        {1, 8, 44100, 4001, 1, 44100, 4001},
        {1, 16, 8000, 400, 3, 11025, 200},
        {1, 16, 32000, 400, 3, 22050, 200},
        {1, 16, 48000, 400, 3, 44100, 200},
        {1, 16, 16000, 400, 3, 11025, 200},
        {1, 16, 0x10000 + 22050, 400, 3, 22050, 200},
        {1, 16, 0, 400, 3, 11025, 200},
        {2, 16, 44100, 4003, 4, 44100, 1000},
    };
    Files f;
    int number = 1;
    for (auto& c : cases)
        f.Put(number++, "WAV", Wave(c.channels, c.rate, c.bits, std::vector<uint8_t>(c.dataBytes, 0x40)));
    f.Start();
    number = 1;
    for (auto& c : cases) {
        VSound* s = GetSound(f, number);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_iFormat, c.format) << number;
        EXPECT_EQ(s->m_uRate, c.playRate) << number;
        EXPECT_EQ(s->m_uFrames, c.frames) << number;
        EXPECT_NE(s->GetData(), nullptr);
        // The size is that of whole frames, so the last case reports 4000 bytes and not 4003.
        EXPECT_EQ(s->GetSize(), c.frames * uint32_t(SoundFormatBytesPerFrame(c.format)));
        f.Manager()->Release(s);
        ++number;
    }
}

TEST(Sound, SixteenBitSoundsBecomeEightBitOnAnEightBitDevice) {
    Files f;
    // The ramp steps by 33 from -32768 and so passes through nearly the whole 16-bit range; the
    // last few values wrap round to the bottom. The first four samples are then replaced by the
    // extremes and the values around zero.
    std::vector<int16_t> stereo(2000);
    for (size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = int16_t(i * 33 - 32768);
    stereo[0] = -32768, stereo[1] = 32767, stereo[2] = 0, stereo[3] = -1;
    f.Put(1, "WAV", Wave(2, 22050, 16, Pcm16(stereo)));
    f.Put(2, "CMP", soundtest::Cmp(std::vector<int16_t>(100, 0)));
    f.Start();
    // Set before the first lookup, because the conversion is expected to have happened by the time
    // GetSound returns.
    SetSoundSampleWidth(8);
    zeltest::LogCapture log;
    VSound* s = GetSound(f, 1);
    EXPECT_EQ(s->m_iFormat, 2);
    EXPECT_EQ(s->m_uFrames, 1000u);
    EXPECT_EQ(s->GetSize(), 2000u);
    const uint8_t* b = static_cast<const uint8_t*>(s->GetData());
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(b[2], 0x80);
    EXPECT_EQ(b[3], 0x7F);
    // Signed 16-bit becomes unsigned 8-bit by keeping the high byte and adding 128 modulo 256: -1
    // is 0xFFFF, and 0xFF + 0x80 leaves 0x7F.
    for (size_t i = 0; i < 2000; ++i)
        ASSERT_EQ(b[i], uint8_t((uint16_t(stereo[i]) >> 8) + 128)) << i;
    VSound* c = GetSound(f, 2);
    EXPECT_EQ(c->m_iFormat, 1);
    EXPECT_EQ(log.Count("Converting 16bit sound to 8bit.\n"), 2);
    // Eight-bit sounds are left alone.
    c->ConvertTo8Bit();
    EXPECT_EQ(log.Count("Converting 16bit sound to 8bit.\n"), 2);
}

TEST(Sound, CompressedSoundsDecodeAndAreCachedAsWav) {
    Files f;
    // A 32-byte header followed by two bytes of codes. The value at offset 8 is the decoded size
    // in bytes, so 8 means four 16-bit samples, one for each 4-bit code.
    std::vector<uint8_t> cmp(34, 0);
    cmp[8] = 8;
    cmp[32] = 0x07, cmp[33] = 0x07;
    f.Put(5, "CMP", cmp);
    f.Put(5, "WAV", soundtest::MonoWave(100)); // the compressed one wins
    f.Put(6, "WAV", soundtest::MonoWave(100));
    f.Start();
    zeltest::LogCapture log;
    VSound* s = GetSound(f, 5);
    ASSERT_NE(dynamic_cast<SoundC*>(s), nullptr);
    EXPECT_EQ(s->GetType(), kResWAV);
    EXPECT_EQ(s->m_iFormat, 3);
    EXPECT_EQ(s->m_uRate, 22050);
    // This is IMA ADPCM, low nibble first, starting from sample 0 and step 7. Code 7 adds 7 + 3 +
    // 1 + 0 = 11 and raises the step to 16; code 0 adds 16 / 8 = 2, giving 13, and lowers it to
    // 14. Code 7 then adds 14 + 7 + 3 + 1 = 25, giving 38, and with the step at 31 code 0 adds 3,
    // giving 41.
    EXPECT_EQ(Samples16(s), (std::vector<int16_t>{11, 13, 38, 41}));
    // A second lookup must return the same object, not decode it again.
    EXPECT_EQ(f.Manager()->Get(kResWAV, 5), s);
    VSound* plain = GetSound(f, 6);
    ASSERT_NE(dynamic_cast<Sound*>(plain), nullptr);
    EXPECT_EQ(plain->m_uFrames, 100u);
    EXPECT_FALSE(log.Contains("failed to load")); // a missing "CMP " is normal
}

TEST(Sound, DamagedResourcesAreRefusedOrCutWithALogLine) {
    Files f;
    auto wave = soundtest::MonoWave(1000);
    auto pastEnd = wave;
    // In the 44-byte header the data size is the little-endian number at offset 40, here
    // 0x7FFFFFF0.
    pastEnd[40] = 0xF0, pastEnd[41] = 0xFF, pastEnd[42] = 0xFF, pastEnd[43] = 0x7F; // data size past the end
    auto noFmt = wave;
    // Offset 12 holds the identifier of the first chunk after RIFF, size and WAVE. Renaming it
    // hides the format while the rest of the file stays intact.
    memcpy(noFmt.data() + 12, "junk", 4);
    auto odd = Wave(1, 22050, 24, std::vector<uint8_t>(300, 1)); // channels 1, block align 3
    std::vector<uint8_t> absurd = soundtest::Cmp(std::vector<int16_t>(64, 500));
    // The claimed decoded size becomes 0x7FFFFFFF although the codes cover 64 samples, or 128
    // bytes.
    absurd[8] = 0xFF, absurd[9] = 0xFF, absurd[10] = 0xFF, absurd[11] = 0x7F;
    f.Put(1, "WAV", {'R', 'I', 'F'});
    f.Put(2, "WAV", pastEnd);
    f.Put(3, "WAV", noFmt);
    f.Put(4, "WAV", odd);
    f.Put(5, "CMP", std::vector<uint8_t>(20, 0));
    f.Put(6, "CMP", absurd);
    f.Put(7, "WAV", Wave(1, 22050, 16, {}));
    f.Start();
    zeltest::LogCapture log;
    struct Case {
        int number;
        bool plays;
        uint32_t frames;
        const char* line;
    } cases[] = {
        {1, false, 0, "Sound 1: no RIFF WAVE form"},
        {2, true, 1000, "Sound 2: its data chunk claims 2147483632 bytes but the resource holds 2000"},
        {3, false, 0, "Sound 3: no \"fmt \" chunk"},
        {4, false, 0, "Sound 4: its sample format is not one that plays"},
        {5, false, 0, "Sound 5: its CMP resource is 20 bytes"},
        {6, true, 64, "Sound 6: its CMP resource claims 2147483647 bytes of samples but holds codes for 128"},
        {7, false, 0, "Sound 7: its data chunk is empty"},
    };
    for (auto& c : cases) {
        // Cleared for each sound, so a line logged for an earlier one cannot satisfy the check.
        log.Clear();
        VSound* s = GetSound(f, c.number);
        ASSERT_NE(s, nullptr);
        // Sounds 2 and 6 are cut to what the resource really holds and still play. The others have
        // null data, format 0 and no frames, yet the object itself exists.
        EXPECT_EQ(s->GetData() != nullptr, c.plays) << c.number;
        EXPECT_EQ(s->m_iFormat != 0, c.plays) << c.number;
        EXPECT_EQ(s->m_uFrames, c.frames) << c.number;
        EXPECT_TRUE(log.Contains(c.line)) << c.number << ": " << log.All();
    }
}

TEST(Song, CanonicalHeaderGivesFormatAndTheDataBetweenHeaderAndLastTwoBytes) {
    Files f;
    std::vector<int16_t> s(1000);
    for (int i = 0; i < 1000; ++i)
        s[i] = int16_t(i);
    // The file is 44 bytes of header, 2000 of samples and 2 trailing bytes, so the playable size
    // is the total less 46.
    f.Put(10, "WAV", Wave(2, 44100, 16, Pcm16(s), 2));
    f.Put(11, "WAV", std::vector<uint8_t>(45, 7));      // shorter than 46 bytes: nothing to play
    f.Put(12, "WAV", std::vector<uint8_t>(1046, 0x55)); // no header: 8-bit mono 22,050 Hz
    f.Put(13, "WAV", Wave(3, 22050, 16, Pcm16(s), 2));  // three channels cannot be streamed
    f.Put(14, "WAV", Wave(1, 22050, 16, std::vector<uint8_t>(101, 1), 1)); // odd bytes: whole frames
    f.Start();
    Song song(10);
    EXPECT_TRUE(song.HasData());
    EXPECT_EQ(song.GetType(), kResWAV);
    EXPECT_EQ(song.m_iBitsPerSample, 16);
    EXPECT_EQ(song.m_iChannels, 2);
    EXPECT_EQ(song.m_iRate, 44100);
    // The value is 0 for 16-bit data and 0x8000 for the 8-bit song below.
    EXPECT_EQ(song.m_iEightBitValue, 0);
    EXPECT_EQ(song.GetDataOffset(), 44u);
    EXPECT_EQ(song.GetDataSize(), 2000u);
    EXPECT_EQ(song.GetData(), nullptr);
    uint8_t buf[16];
    EXPECT_EQ(song.ReadData(1990, buf, 16), 10u); // never past the data
    // Offset 1990 plus 8 is byte 1998, the low byte of sample 999.
    EXPECT_EQ(buf[8], uint8_t(999 & 0xFF));
    EXPECT_EQ(song.ReadData(2000, buf, 16), 0u);

    Song tiny(11);
    EXPECT_FALSE(tiny.HasData());
    Song raw(12);
    EXPECT_TRUE(raw.HasData());
    EXPECT_EQ(raw.m_iBitsPerSample, 8);
    EXPECT_EQ(raw.m_iChannels, 1);
    EXPECT_EQ(raw.m_iRate, 22050);
    EXPECT_EQ(raw.m_iEightBitValue, 0x8000);
    // The 46 bytes are taken off even without a valid header: 1046 - 46 = 1000.
    EXPECT_EQ(raw.GetDataSize(), 1000u);
    zeltest::LogCapture log;
    Song bad(13);
    EXPECT_FALSE(bad.HasData());
    EXPECT_TRUE(log.Contains("Song 13: 16 bits, 3 channels at 22050 Hz cannot be played."));
    Song odd(14);
    EXPECT_EQ(odd.GetDataSize(), 100u);
    Song missing(15);
    EXPECT_FALSE(missing.HasData());
}

TEST(Song, StreamsFromInsideAnArchiveWithoutReadingItsNeighbours) {
    Files f;
    std::vector<uint8_t> data(3000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7);
    // The song is stored between two other entries, so a read that strayed past either end would
    // pick up foreign bytes.
    auto song = Wave(1, 22050, 8, data, 2);
    auto path = f.Dir() / "music.prf";
    {
        PRF prf;
        ASSERT_TRUE(prf.Create(path.c_str()));
        ASSERT_TRUE(prf.AddData("before", 6, kResTEX, 1, ""));
        ASSERT_TRUE(prf.AddData(song.data(), uint32_t(song.size()), kResWAV, 20, ""));
        ASSERT_TRUE(prf.AddData("after-after", 11, kResTEX, 2, ""));
    }
    AddPrfFolder(f.Dir().c_str());
    AddResourcePackageName("music.prf");
    f.Start();
    // The entry was added as kResWAV but is found when asked for as kResSONG.
    Resource* r = f.Manager()->Get(kResSONG, 20);
    Song* s = dynamic_cast<Song*>(r);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->HasData());
    EXPECT_EQ(s->GetDataSize(), 3000u);
    std::vector<uint8_t> back(4000, 0);
    // Asks for 1000 bytes more than there are. The read must stop at the end of the song, not at
    // the end of the archive.
    EXPECT_EQ(s->ReadData(0, back.data(), back.size()), 3000u);
    back.resize(3000);
    EXPECT_EQ(back, data);
    // Another reader moving the shared file in between does not matter.
    Resource* other = f.Manager()->Get(kResTEX, 2);
    EXPECT_EQ(other->GetSize(), 11u);
    uint8_t b;
    EXPECT_EQ(s->ReadData(10, &b, 1), 1u);
    EXPECT_EQ(b, data[10]);
}
