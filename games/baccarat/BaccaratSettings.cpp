/*
 * Writes and reads the block's fields through the handle, letting money through only at its two
 * known offsets.
 */
#include "games/baccarat/BaccaratSettings.h"

#include "zellib/platform/Bytes.h"

void BaccaratSettings::WriteDefaults() {
    SetByte(BAC_DEALER_TALKS, true);
    SetByte(BAC_SHOW_RESULTS, true);
}

void BaccaratSettings::ClearStatistics() {
    SetMoney(BAC_MONEY_RESULT, Money{});
    SetMoney(BAC_MONEY_TOURNAMENT_RESULT, Money{});
}

Money BaccaratSettings::GetMoney(int offset) const {
    if (!m_pBlock || !IsMoneyOffset(offset)) return Money{};
    return Money{LoadLE32s(m_pBlock + offset), LoadLE32s(m_pBlock + offset + 4)};
}

void BaccaratSettings::SetMoney(int offset, Money amount) {
    if (!m_pBlock || !IsMoneyOffset(offset)) return;
    // The casts keep the bits of a negative amount, so a loss comes back unchanged through the
    // signed loads in GetMoney.
    StoreLE32(m_pBlock + offset, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + offset + 4, uint32_t(amount.cents));
}
