/*
 * Reads and writes the flags and money results in place, in the block the handle points to.
 */
#include "games/roulette/RouletteSettings.h"

#include "zellib/platform/Bytes.h"

void RouletteSettings::WriteDefaults() {
    SetFlag(ROULETTE_DEALER_TALKS, true);
    SetFlag(ROULETTE_PAUSE_FOR_RESULTS, true);
}

void RouletteSettings::ClearStatistics() {
    SetMoney(ROULETTE_MONEY_RESULT, Money{});
    SetMoney(ROULETTE_MONEY_TOURNAMENT_RESULT, Money{});
}

Money RouletteSettings::GetMoney(int offset) const {
    // Offsets other than 4 and 12 are refused, so a wrong one can't reach the flags or run past
    // byte 19.
    if (!m_pBlock || !IsMoneyOffset(offset)) return Money{};
    return Money{LoadLE32s(m_pBlock + offset), LoadLE32s(m_pBlock + offset + 4)};
}

void RouletteSettings::SetMoney(int offset, Money amount) {
    if (!m_pBlock || !IsMoneyOffset(offset)) return;
    StoreLE32(m_pBlock + offset, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + offset + 4, uint32_t(amount.cents));
}
