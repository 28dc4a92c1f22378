// The roulette block of a player's profile (20 bytes, little-endian): the
// croupier talks (byte 0), a pause to look at the results after each round
// (byte 1), two reserved bytes kept as they were read, and the money won or
// lost at the table (offset 4) and in casino tournaments (offset 12), each
// dollars then cents. RouletteSettings is a handle on the bytes; a block that
// is missing or of another size reads as the defaults and takes no writes,
// and a setting byte other than 0 or 1 reads as its default.
#pragma once
#include "casino/Money.h"

#include <cstddef>
#include <cstdint>

enum : int {
    ROULETTE_DEALER_TALKS = 0,
    ROULETTE_PAUSE_FOR_RESULTS = 1,
    ROULETTE_MONEY_RESULT = 4,
    ROULETTE_MONEY_TOURNAMENT_RESULT = 12,
};

class RouletteSettings {
public:
    explicit RouletteSettings(uint8_t* block = nullptr, size_t size = 20)
        : m_pBlock(size == 20 ? block : nullptr) {}
    bool IsValid() const { return m_pBlock != nullptr; }

    // Bytes 0 and 1 become 1; nothing else is touched.
    void WriteDefaults();
    // Both results $0.00; the settings and the reserved bytes untouched.
    void ClearStatistics();

    bool DealerTalks() const { return Flag(ROULETTE_DEALER_TALKS); }
    void SetDealerTalks(bool on) { SetFlag(ROULETTE_DEALER_TALKS, on); }
    bool PauseForResults() const { return Flag(ROULETTE_PAUSE_FOR_RESULTS); }
    void SetPauseForResults(bool on) { SetFlag(ROULETTE_PAUSE_FOR_RESULTS, on); }

    Money GetMoney(int offset) const;
    void SetMoney(int offset, Money amount);
    void AddMoney(int offset, Money amount) { SetMoney(offset, GetMoney(offset) + amount); }

private:
    // Both settings default to on.
    bool Flag(int offset) const { return !m_pBlock || m_pBlock[offset] != 0; }
    void SetFlag(int offset, bool on) {
        if (m_pBlock) m_pBlock[offset] = on ? 1 : 0;
    }
    static bool IsMoneyOffset(int offset) {
        return offset == ROULETTE_MONEY_RESULT || offset == ROULETTE_MONEY_TOURNAMENT_RESULT;
    }
    uint8_t* m_pBlock;
};
