// R250 shift-register random generator (250 words, taps 103 apart), seeded
// through a Park-Miller minimal-standard generator. Same seed, same sequence.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdint>

class Random : public Object {
public:
    explicit Random(uint32_t seed = 1);

    void SetSeed(uint32_t seed);
    void Reseed() { SetSeed(m_uSeed); }
    uint32_t NextWord();
    // Uniform in 0 .. limit - 1; a limit of 0 asserts and answers 0.
    uint32_t Get(uint32_t limit);
    uint32_t NextSeed();

    uint32_t GetSeed() const { return m_uSeed; }
    const uint32_t* Words() const { return m_auWords; }
    int Index() const { return m_iIndex; }

private:
    uint32_t m_uSeed = 0;
    uint32_t m_auWords[250];
    int m_iIndex = 0;
    uint32_t m_uParkMiller = 0;
};
