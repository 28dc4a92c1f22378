/*
 * Gives typed access to the bytes of a profile block in place. A missing block reads as default
 * options and zero money and takes no writes; an unknown money offset does likewise.
 */
#include "games/craps/CrapsSettings.h"

#include "zellib/platform/Bytes.h"

#include <algorithm>

void CrapsSettings::WriteDefaults() {
    if (!m_pBlock) return;
    uint8_t defaults[CRAPS_OPTIONS_SIZE];
    // The writer fills a whole block, so it works on a scratch copy.
    WriteCrapsDefaultOptions(defaults);
    std::copy(defaults, defaults + CRAPS_OPTION_BYTES, m_pBlock);
}

void CrapsSettings::ClearStatistics() {
    SetMoney(CRAPS_MONEY_RESULT, Money{});
    SetMoney(CRAPS_MONEY_TOURNAMENT_RESULT, Money{});
}

uint8_t CrapsSettings::GetOption(int option) const {
    return ReadCrapsOption(m_pBlock, option);
}

Money CrapsSettings::GetMoney(int offset) const {
    if (!m_pBlock || !IsMoneyOffset(offset)) return Money{};
    return Money{LoadLE32s(m_pBlock + offset), LoadLE32s(m_pBlock + offset + 4)};
}

void CrapsSettings::SetMoney(int offset, Money amount) {
    if (!m_pBlock || !IsMoneyOffset(offset)) return;
    StoreLE32(m_pBlock + offset, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + offset + 4, uint32_t(amount.cents));
}
