/*
 * Builds WAVE files in memory and checks what RiffWave::Parse reports for them. Chunk packs one
 * chunk, Fmt fills a format body, and Riff joins the chunks under an outer header whose size it
 * fills in last. The tests go from a well-formed file through extra chunks and refusals to sizes
 * that overstate the bytes and files cut short. A successful parse leaves info.data pointing into
 * the caller's buffer, so each test keeps that buffer alive while it looks at the info.
 */
#include "zellib/platform/RiffWave.h"
#include "zellib/platform/Bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// An odd body gets a zero pad byte that the size field does not count: 3 bytes give a 12-byte
// chunk that declares 3. The default of declared stands for the true size, so 0xFFFFFFFF itself
// cannot be declared.
std::vector<uint8_t> Chunk(const char* id, const std::vector<uint8_t>& body, uint32_t declared = 0xFFFFFFFF) {
    std::vector<uint8_t> v(8 + body.size() + (body.size() & 1), 0);
    memcpy(v.data(), id, 4);
    StoreLE32(v.data() + 4, declared == 0xFFFFFFFF ? uint32_t(body.size()) : declared);
    if (!body.empty()) memcpy(v.data() + 8, body.data(), body.size());
    return v;
}

// Works on at least 16 bytes so that the fixed offsets exist, then cuts to size: 14 loses the bit
// depth at offset 14, and 18 keeps two extra zero bytes.
std::vector<uint8_t> Fmt(int channels, uint32_t rate, int bits, size_t size = 16) {
    std::vector<uint8_t> f(size < 16 ? 16 : size, 0);
    f[0] = 1;
    f[2] = uint8_t(channels);
    StoreLE32(f.data() + 4, rate);
    f[12] = uint8_t(channels * bits / 8);
    f[14] = uint8_t(bits);
    f.resize(size);
    return f;
}

std::vector<uint8_t> Riff(std::vector<std::vector<uint8_t>> chunks) {
    std::vector<uint8_t> v = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (auto& c : chunks)
        v.insert(v.end(), c.begin(), c.end());
    // The outer size leaves out its own 8-byte header but counts the form type.
    StoreLE32(v.data() + 4, uint32_t(v.size() - 8));
    return v;
}

} // namespace

TEST(RiffWave, CanonicalFileRoundTrips) {
    std::vector<uint8_t> samples(4000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint8_t(i * 7);
    auto file = RiffWave::Make(2, 22050, 16, samples.data(), samples.size(), 2);
    // 44 header bytes, 4000 of samples and the 2 trailing bytes, which dataSize below must not
    // include.
    ASSERT_EQ(file.size(), 44u + 4000 + 2);
    WaveInfo info;
    ASSERT_EQ(RiffWave::Parse(file.data(), file.size(), info), RiffWave::kOk);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplesPerSec, 22050u);
    EXPECT_EQ(info.avgBytesPerSec, 88200u);
    EXPECT_EQ(info.blockAlign, 4);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.data, file.data() + 44);
    EXPECT_EQ(info.dataSize, 4000u);
}

TEST(RiffWave, SkipsOtherChunksAndPadding) {
    std::vector<uint8_t> odd = {1, 2, 3}, pcm = {9, 8, 7, 6};
    // Both 3-byte bodies carry a pad byte; a parser that ignored it would look for the next id one
    // byte early.
    auto file = Riff(
        {Chunk("LIST", odd), Chunk("fmt ", Fmt(1, 11025, 8, 18)), Chunk("fact", odd), Chunk("data", pcm)});
    WaveInfo info;
    ASSERT_EQ(RiffWave::Parse(file.data(), file.size(), info), RiffWave::kOk);
    EXPECT_EQ(info.samplesPerSec, 11025u);
    EXPECT_EQ(info.dataSize, 4u);
    EXPECT_EQ(info.data[0], 9);
}

TEST(RiffWave, RefusesWhatIsNotAWave) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        RiffWave::Result result;
    };
    std::vector<uint8_t> pcm(8, 0);
    auto notWave = Riff({Chunk("fmt ", Fmt(1, 22050, 16)), Chunk("data", pcm)});
    memcpy(notWave.data() + 8, "AVI ", 4);
    Case cases[] = {
        {"empty", {}, RiffWave::kNoWaveForm},
        {"short header", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}, RiffWave::kNoWaveForm},
        {"other form", notWave, RiffWave::kNoWaveForm},
        {"no fmt", Riff({Chunk("data", pcm)}), RiffWave::kNoFormat},
        {"short fmt", Riff({Chunk("fmt ", Fmt(1, 22050, 16, 14)), Chunk("data", pcm)}),
         RiffWave::kShortFormat},
        {"data before fmt", Riff({Chunk("data", pcm), Chunk("fmt ", Fmt(1, 22050, 16))}), RiffWave::kNoData},
        {"no data", Riff({Chunk("fmt ", Fmt(1, 22050, 16))}), RiffWave::kNoData},
    };
    for (auto& c : cases) {
        WaveInfo info;
        EXPECT_EQ(RiffWave::Parse(c.bytes.data(), c.bytes.size(), info), c.result) << c.name;
        // A refused file must leave no data pointer behind, even when its data chunk was present,
        // as in the "no fmt" case.
        EXPECT_EQ(info.data, nullptr) << c.name;
    }
}

TEST(RiffWave, ChunkSizesPastTheEndAreCutToTheBytesPresent) {
    std::vector<uint8_t> pcm(100, 1);
    auto file = Riff({Chunk("fmt ", Fmt(1, 22050, 16)), Chunk("data", pcm, 0x7FFFFFF0)});
    WaveInfo info;
    ASSERT_EQ(RiffWave::Parse(file.data(), file.size(), info), RiffWave::kOk);
    EXPECT_EQ(info.declaredDataSize, 0x7FFFFFF0u);
    EXPECT_EQ(info.dataSize, 100u);
    // A RIFF size past the end is cut the same way.
    StoreLE32(file.data() + 4, 0xFFFFFFF0);
    ASSERT_EQ(RiffWave::Parse(file.data(), file.size(), info), RiffWave::kOk);
    EXPECT_EQ(info.dataSize, 100u);
}

TEST(RiffWave, EveryTruncationParsesWithinItsBytes) {
    std::vector<uint8_t> pcm(64, 3);
    auto file = Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", Fmt(2, 44100, 16)), Chunk("data", pcm)});
    for (size_t n = 0; n <= file.size(); ++n) {
        // A copy of exactly n bytes, so a read past its end is caught by the sanitizers.
        std::vector<uint8_t> part(file.begin(), file.begin() + n);
        WaveInfo info;
        if (RiffWave::Parse(part.data(), part.size(), info) == RiffWave::kOk) {
            // The samples start at 12 + 12 + 24 + 8 = 56, so a cut at n = 60 may report at most 4
            // bytes of them. Cuts that are refused need only not read too far.
            EXPECT_LE(size_t(info.data - part.data()) + info.dataSize, n);
        }
    }
}
