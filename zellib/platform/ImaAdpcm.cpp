/*
 * Converts between 16-bit samples and 4-bit codes by tracking a predicted sample and an index into
 * a table of step sizes. DecodeNibble is the one place that advances this state; EncodeSample
 * tries the codes against it and then calls DecodeNibble, which keeps both directions in step.
 */
#include "zellib/platform/ImaAdpcm.h"

#include <cstdlib>

const int16_t ImaAdpcm::kStepTable[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Bit 3 is only the sign, so both halves match: small differences shrink the step slowly, large
// ones grow it fast.
const int8_t ImaAdpcm::kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// Bits 2, 1 and 0 add the whole, half and quarter step to a base of an eighth: step 16 with code 5
// gives 2 + 16 + 4 = 22, and code 13 gives -22.
int ImaAdpcm::Difference(int step, unsigned nibble) {
    int diff = step >> 3;
    if (nibble & 4) diff += step;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 1) diff += step >> 2;
    return (nibble & 8) ? -diff : diff;
}

static int Saturate(int v) {
    return v > 32767 ? 32767 : (v < -32767 ? -32767 : v);
}

int16_t ImaAdpcm::DecodeNibble(unsigned nibble) {
    nibble &= 15;
    m_iPredictor = Saturate(m_iPredictor + Difference(kStepTable[m_iStepIndex], nibble));
    int index = m_iStepIndex + kIndexTable[nibble];
    // Keeps the index inside the 89 entries of kStepTable for the next lookup.
    m_iStepIndex = index < 0 ? 0 : (index > 88 ? 88 : index);
    return static_cast<int16_t>(m_iPredictor);
}

unsigned ImaAdpcm::EncodeSample(int target) {
    int step = kStepTable[m_iStepIndex];
    unsigned best = 0;
    int bestError = 0x7FFFFFFF;
    for (unsigned n = 0; n < 16; ++n) {
        // Saturates before comparing, so the error is measured on what the decoder will output.
        // From a fresh state (step 7), target 10 picks code 6: 0 + 7 + 3 = 10, and the step index
        // moves to 6.
        int error = std::abs(Saturate(m_iPredictor + Difference(step, n)) - target);
        // Of codes that come equally near, the first (smallest step change) wins.
        if (error < bestError) bestError = error, best = n;
    }
    DecodeNibble(best);
    return best;
}

size_t ImaAdpcm::Decode(const uint8_t* codes, size_t byteCount, int16_t* out, size_t sampleCount) {
    ImaAdpcm state;
    size_t written = 0;
    for (size_t i = 0; i < byteCount && written < sampleCount; ++i) {
        out[written++] = state.DecodeNibble(codes[i] & 15);
        // Checked again because an odd sampleCount ends on a low nibble.
        if (written < sampleCount) out[written++] = state.DecodeNibble(codes[i] >> 4);
    }
    return written;
}

void ImaAdpcm::Encode(const int16_t* samples, size_t sampleCount, uint8_t* codes, int16_t* decoded) {
    ImaAdpcm state;
    for (size_t i = 0; i < sampleCount; i += 2) {
        unsigned low = state.EncodeSample(samples[i]);
        if (decoded) decoded[i] = static_cast<int16_t>(state.GetPredictor());
        unsigned high = 0;
        if (i + 1 < sampleCount) {
            high = state.EncodeSample(samples[i + 1]);
            if (decoded) decoded[i + 1] = static_cast<int16_t>(state.GetPredictor());
        }
        codes[i / 2] = static_cast<uint8_t>(low | (high << 4));
    }
}
