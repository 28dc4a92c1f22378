// The craps block of a player's profile (24 bytes, little-endian): seven
// option bytes (odds multiple index, full odds at one click, dice close-up,
// the stickman talks, nobody shoots, the results dialog, bets working on the
// come-out), a reserved byte kept as it was read, and the money won or lost
// at the table and in casino tournaments. CrapsSettings is a handle on the
// bytes; a block of another size reads as the defaults and takes no writes.
#pragma once
#include "casino/Money.h"
#include "games/craps/CrapsState.h"

#include <cstddef>
#include <cstdint>

enum : int {
    CRAPS_OPTION_BYTES = 7,
    CRAPS_MONEY_RESULT = 8,
    CRAPS_MONEY_TOURNAMENT_RESULT = 16,
};

class CrapsSettings {
public:
    explicit CrapsSettings(uint8_t* block = nullptr, size_t size = CRAPS_OPTIONS_SIZE)
        : m_pBlock(size == CRAPS_OPTIONS_SIZE ? block : nullptr) {}
    bool IsValid() const { return m_pBlock != nullptr; }

    // The option bytes' defaults (1, 1, 1, 1, 0, 1, 0); the rest untouched.
    void WriteDefaults();
    // Both amounts zero; the options untouched.
    void ClearStatistics();
    // An option byte, its default when it is out of range.
    uint8_t GetOption(int option) const;

    Money GetMoney(int offset) const;
    void SetMoney(int offset, Money amount);
    void AddMoney(int offset, Money amount) { SetMoney(offset, GetMoney(offset) + amount); }

private:
    static bool IsMoneyOffset(int offset) {
        return offset == CRAPS_MONEY_RESULT || offset == CRAPS_MONEY_TOURNAMENT_RESULT;
    }
    uint8_t* m_pBlock;
};
