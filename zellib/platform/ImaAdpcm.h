// IMA (DVI) ADPCM as the "CMP " sound resources hold it: one stream without
// block headers, starting at predictor 0 and step index 0, two 4-bit codes per
// byte with the low nibble first. The encoder runs the decoder's own state, so
// what it encodes decodes to exactly the samples it predicted.
#pragma once
#include <cstddef>
#include <cstdint>

class ImaAdpcm {
public:
    static const int16_t kStepTable[89];
    static const int8_t kIndexTable[16];

    ImaAdpcm() = default;

    // One code (0..15) to one sample; the predictor saturates at -32767..32767.
    int16_t DecodeNibble(unsigned nibble);
    // The code among the 16 whose decoded sample lies nearest to the target;
    // the state advances as the decoder's would.
    unsigned EncodeSample(int target);

    int GetPredictor() const { return m_iPredictor; }
    int GetStepIndex() const { return m_iStepIndex; }
    void Reset() { m_iPredictor = 0, m_iStepIndex = 0; }

    // Decodes up to sampleCount samples from byteCount bytes of codes; answers
    // how many samples were written (never more than 2 x byteCount).
    static size_t Decode(const uint8_t* codes, size_t byteCount, int16_t* out, size_t sampleCount);
    // Encodes sampleCount samples into (sampleCount + 1) / 2 bytes; an odd count
    // leaves the last high nibble 0. When decoded is given it receives what the
    // decoder will produce.
    static void Encode(const int16_t* samples, size_t sampleCount, uint8_t* codes,
                       int16_t* decoded = nullptr);

private:
    static int Difference(int step, unsigned nibble);

    int m_iPredictor = 0;
    int m_iStepIndex = 0;
};
