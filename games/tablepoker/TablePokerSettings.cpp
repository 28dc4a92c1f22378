/*
 * Maps each poker room to its block layout and reads or writes the block through it. The setters
 * skip a null block, and the getters then return the layout's defaults or zero money, so callers
 * need no test of their own.
 */
#include "games/tablepoker/TablePokerSettings.h"

#include "casino/GameRegistration.h"
#include "zellib/platform/Bytes.h"

namespace {

// A Money takes 8 bytes, dollars then cents, so the last field ends the block: 12 + 8 = 20, and 16
// + 8 = 24 for pai gow. Moving an offset means changing the size too.
const TablePokerBlockLayout kLayouts[] = {
    {ROOM_CARIBBEAN_STUD, 20, 2, {1, 1}, 4, 12},
    {ROOM_LET_IT_RIDE, 20, 2, {1, 1}, 4, 12},
    {ROOM_PAI_GOW, 24, 5, {1, 1, 1, 1, 0}, 8, 16},
    {ROOM_THREE_CARD_POKER, 20, 2, {1, 1}, 4, 12},
};

} // namespace

const TablePokerBlockLayout* FindTablePokerBlockLayout(int room) {
    for (const TablePokerBlockLayout& l : kLayouts)
        if (l.room == room) return &l;
    return nullptr;
}

void TablePokerSettings::WriteDefaults() {
    for (int i = 0; i < m_oLayout.settingsBytes; ++i)
        SetByte(i, m_oLayout.defaults[i]);
}

void TablePokerSettings::ClearStatistics() {
    SetRegular(Money{});
    SetTournament(Money{});
}

uint8_t TablePokerSettings::GetByte(int i) const {
    if (i < 0 || i >= m_oLayout.settingsBytes) return 0;
    return m_pBlock ? m_pBlock[i] : m_oLayout.defaults[i];
}

void TablePokerSettings::SetByte(int i, uint8_t value) {
    if (m_pBlock && i >= 0 && i < m_oLayout.settingsBytes) m_pBlock[i] = value;
}

Money TablePokerSettings::GetMoney(int offset) const {
    if (!m_pBlock) return Money{};
    return Money{LoadLE32s(m_pBlock + offset), LoadLE32s(m_pBlock + offset + 4)};
}

void TablePokerSettings::SetMoney(int offset, Money amount) {
    if (!m_pBlock) return;
    StoreLE32(m_pBlock + offset, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + offset + 4, uint32_t(amount.cents));
}
