/*
 * Checks the 4-bit audio codec from both ends. Fixed codes go through Decode and are compared with
 * known samples, limits and counts, and a generated signal goes through Encode and back. The tie
 * between the halves is the predictor: what the encoder believes it produced must equal what the
 * decoder produces, sample for sample. The last test drives a single encoder object step by step
 * to bound its error.
 */
#include "zellib/platform/ImaAdpcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(ImaAdpcm, DecodesKnownVectorLowNibbleFirst) {
    const uint8_t codes[] = {0x07, 0x07};
    // Code 7 at step 7 adds 0 + 7 + 3 + 1 = 11 and raises the step to 16, so code 0 adds 16 >> 3 =
    // 2. The second byte starts at step 14: 1 + 14 + 7 + 3 = 25 gives 38, then 31 >> 3 gives 41.
    int16_t out[4] = {};
    ASSERT_EQ(ImaAdpcm::Decode(codes, 2, out, 4), 4u);
    EXPECT_EQ(out[0], 11);
    EXPECT_EQ(out[1], 13);
    EXPECT_EQ(out[2], 38);
    EXPECT_EQ(out[3], 41);
}

TEST(ImaAdpcm, SaturatesAtSymmetricLimits) {
    std::vector<uint8_t> up(200, 0x77), down(200, 0xFF);
    std::vector<int16_t> out(400);
    ImaAdpcm::Decode(up.data(), up.size(), out.data(), out.size());
    EXPECT_EQ(out.back(), 32767);
    ImaAdpcm::Decode(down.data(), down.size(), out.data(), out.size());
    EXPECT_EQ(out.back(), -32767);
    for (int16_t s : out)
        EXPECT_NE(s, -32768);
}

TEST(ImaAdpcm, DecodeStopsAtTheBytesGivenAndAtTheSampleCount) {
    const uint8_t codes[] = {0x07, 0x07, 0x07};
    int16_t out[8];
    for (auto& s : out)
        s = 1234;
    EXPECT_EQ(ImaAdpcm::Decode(codes, 3, out, 8), 6u);
    EXPECT_EQ(out[6], 1234);
    // Three samples need only one and a half bytes, so decoding ends between the two codes of the
    // second byte.
    EXPECT_EQ(ImaAdpcm::Decode(codes, 3, out, 3), 3u);
}

TEST(ImaAdpcm, EncoderPredictsTheDecoderExactlyAndStaysNearTheSignal) {
    // A chord with a sharp attack and decay, as the game's effects have.
    const int n = 22050;
    std::vector<int16_t> in(n), predicted(n), decoded(n);
    for (int i = 0; i < n; ++i) {
        double t = i / 22050.0, env = std::exp(-3.0 * t);
        double v = 0.5 * std::sin(2 * M_PI * 440 * t) + 0.3 * std::sin(2 * M_PI * 660 * t) +
                   0.15 * std::sin(2 * M_PI * 1320 * t);
        in[i] = int16_t(std::lround(30000 * env * v));
    }
    in[n - 1] = -32768; // the encoder must cope with the one value the decoder cannot make
    std::vector<uint8_t> codes((n + 1) / 2);
    ImaAdpcm::Encode(in.data(), n, codes.data(), predicted.data());
    ASSERT_EQ(ImaAdpcm::Decode(codes.data(), codes.size(), decoded.data(), n), size_t(n));
    EXPECT_EQ(decoded, predicted);

    double signal = 0, noise = 0;
    // The first samples are left out because the step is still growing from its smallest value,
    // and the last because it was forced to -32768.
    for (int i = 64; i < n - 1; ++i) {
        signal += double(in[i]) * in[i];
        noise += double(in[i] - decoded[i]) * (in[i] - decoded[i]);
    }
    // 30 dB means the signal holds over 1000 times the energy of the error.
    EXPECT_GT(10 * std::log10(signal / noise), 30.0);
    EXPECT_LT(decoded[n - 1], decoded[n - 2]); // heading for it, within the decoder's range
}

TEST(ImaAdpcm, EncoderErrorIsWithinOneEighthStepWhenTheTargetIsInReach) {
    ImaAdpcm enc;
    for (int i = 0; i < 5000; ++i) {
        int target = int(8000 * std::sin(i * 0.05));
        // The step and predictor are read first because EncodeSample changes both.
        int step = ImaAdpcm::kStepTable[enc.GetStepIndex()];
        int before = enc.GetPredictor();
        enc.EncodeSample(target);
        // 16 levels an eighth of a step apart at worst (shift rounding adds a little).
        if (std::abs(target - before) <= step * 15 / 8) {
            EXPECT_LE(std::abs(enc.GetPredictor() - target), step / 8 + 2) << i;
        }
    }
}
