// The block of the profile that each poker table keeps for every player
// (little-endian): its settings bytes first (the dealer talks, the results
// dialog after each round, pai gow's three more), bytes it never writes, then
// the money won or lost at the table and in casino tournaments.
// TablePokerSettings is a handle on the bytes; a block that is missing or of
// another size reads as the defaults and takes no writes.
#pragma once
#include "casino/Money.h"

#include <cstddef>
#include <cstdint>

// Bytes 0 and 1 of every table's block.
enum : int { TP_DEALER_TALKS = 0, TP_SHOW_RESULTS = 1 };

struct TablePokerBlockLayout {
    int room;
    int size;
    int settingsBytes;       // the bytes the settings page copies, from 0
    uint8_t defaults[5];     // of those bytes
    int regular, tournament; // offsets of the two Money fields
};

// Caribbean stud (3), let it ride (7), pai gow (8), three card poker (13);
// null for another room.
const TablePokerBlockLayout* FindTablePokerBlockLayout(int room);

class TablePokerSettings {
public:
    TablePokerSettings(const TablePokerBlockLayout& layout, uint8_t* block, size_t size)
        : m_oLayout(layout), m_pBlock(size == size_t(layout.size) ? block : nullptr) {}
    bool IsValid() const { return m_pBlock != nullptr; }

    // The settings bytes take their defaults; nothing else is touched.
    void WriteDefaults();
    // Both Money fields zero; the settings untouched.
    void ClearStatistics();
    // Settings byte i (0 to settingsBytes - 1), its default while there is no block.
    uint8_t GetByte(int i) const;
    void SetByte(int i, uint8_t value);

    Money GetRegular() const { return GetMoney(m_oLayout.regular); }
    Money GetTournament() const { return GetMoney(m_oLayout.tournament); }
    void AddRegular(Money amount) { SetMoney(m_oLayout.regular, GetRegular() + amount); }
    void AddTournament(Money amount) { SetMoney(m_oLayout.tournament, GetTournament() + amount); }
    void SetRegular(Money amount) { SetMoney(m_oLayout.regular, amount); }
    void SetTournament(Money amount) { SetMoney(m_oLayout.tournament, amount); }

private:
    Money GetMoney(int offset) const;
    void SetMoney(int offset, Money amount);
    const TablePokerBlockLayout& m_oLayout;
    uint8_t* m_pBlock;
};
