/*
 * Keeps a 250-word register that SetSeed fills from the Park-Miller step in NextSeed, and NextWord
 * then changes one slot per draw by xoring in another. Get cuts those words to a range, and may
 * use up several of them for one answer.
 */
#include "zellib/platform/Random.h"

#include "zellib/platform/Assert.h"

Random::Random(uint32_t seed) {
    SetSeed(seed);
}

uint32_t Random::NextSeed() {
    uint32_t s = m_uParkMiller;
    // Gives 16807 * s modulo 2^31 - 1 without leaving 32 bits: s = 127773 makes -2836, and the
    // next line turns that into 2147480811.
    uint32_t t = 16807u * (s % 127773u) - 2836u * (s / 127773u);
    if (int32_t(t) < 0) t += 0x7FFFFFFFu;
    m_uParkMiller = t;
    return t;
}

void Random::SetSeed(uint32_t seed) {
    m_uSeed = seed;
    m_uParkMiller = seed;
    m_iIndex = 0;
    for (int i = 0; i < 250; ++i) {
        uint32_t a = NextSeed();
        uint32_t b = NextSeed();
        m_auWords[i] = a ^ (b << 8);
    }
    // Makes 32 words linearly independent so the register never reaches all zeros.
    uint32_t mask = 0xFFFFFFFFu;
    uint32_t bit = 0x80000000u;
    for (int k = 0; k < 32; ++k) {
        uint32_t& w = m_auWords[5 * k + 3];
        w = (w & mask) | bit;
        mask >>= 1;
        bit >>= 1;
    }
}

uint32_t Random::NextWord() {
    int j = m_iIndex < 147 ? m_iIndex + 103 : m_iIndex - 147;
    uint32_t w = m_auWords[m_iIndex] ^= m_auWords[j];
    m_iIndex = m_iIndex >= 249 ? 0 : m_iIndex + 1;
    return w;
}

uint32_t Random::Get(uint32_t limit) {
    if (limit == 0) {
        ZEL_ASSERT_EXPR("limit");
        return 0;
    }
    uint32_t mask = 1;
    while (mask < limit)
        mask = (mask << 1) | 1; // smallest 2^k - 1 >= limit: 8 -> 15
    uint32_t r;
    // Values at or above limit are drawn again, not folded back, which would favour some results:
    // with limit 8, 8 to 15 are thrown away.
    do {
        r = NextWord() & mask;
    } while (r >= limit);
    return r;
}
