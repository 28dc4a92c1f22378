/*
 * Reads and writes the net result as two little-endian 32-bit numbers, dollars then cents, so the
 * stored bytes do not depend on the machine's byte order.
 */
#include "games/horses/HorseRacingSettings.h"

#include "zellib/platform/Bytes.h"

void HorseRacingSettings::WriteDefaults() {
    SetAnnouncerOn(true);
}

Money HorseRacingSettings::GetResult() const {
    if (!m_pBlock) return Money{};
    return Money{LoadLE32s(m_pBlock + HORSE_RACING_RESULT), LoadLE32s(m_pBlock + HORSE_RACING_RESULT + 4)};
}

void HorseRacingSettings::SetResult(Money amount) {
    if (!m_pBlock) return;
    StoreLE32(m_pBlock + HORSE_RACING_RESULT, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + HORSE_RACING_RESULT + 4, uint32_t(amount.cents));
}
