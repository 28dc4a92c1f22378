// The baccarat block of a player's profile (20 bytes, little-endian): two
// settings bytes (the dealer speaks, the results dialog ends each round), two
// reserved bytes baccarat never writes, and the money won or lost at the
// table and in casino tournaments. BaccaratSettings is a handle on the bytes;
// a block that is missing or of another size reads as the defaults and takes
// no writes.
#pragma once
#include "casino/Money.h"

#include <cstddef>
#include <cstdint>

constexpr int BACCARAT_SETTINGS_SIZE = 20;

enum : int {
    BAC_DEALER_TALKS = 0,
    BAC_SHOW_RESULTS = 1,
    BAC_MONEY_RESULT = 4,
    BAC_MONEY_TOURNAMENT_RESULT = 12,
};

class BaccaratSettings {
public:
    explicit BaccaratSettings(uint8_t* block = nullptr, size_t size = BACCARAT_SETTINGS_SIZE)
        : m_pBlock(size == BACCARAT_SETTINGS_SIZE ? block : nullptr) {}
    bool IsValid() const { return m_pBlock != nullptr; }

    // Bytes 0 and 1 become 1; nothing else is touched.
    void WriteDefaults();
    // Offsets 4-19 zero; bytes 0-3 untouched.
    void ClearStatistics();

    bool DealerTalks() const { return !m_pBlock || m_pBlock[BAC_DEALER_TALKS] != 0; }
    void SetDealerTalks(bool on) { SetByte(BAC_DEALER_TALKS, on); }
    bool ShowResultsDialog() const { return !m_pBlock || m_pBlock[BAC_SHOW_RESULTS] != 0; }
    void SetShowResultsDialog(bool on) { SetByte(BAC_SHOW_RESULTS, on); }

    // The totals at offsets 4 and 12 (dollars, then cents).
    Money GetMoney(int offset) const;
    void SetMoney(int offset, Money amount);
    void AddMoney(int offset, Money amount) { SetMoney(offset, GetMoney(offset) + amount); }

private:
    void SetByte(int offset, bool on) {
        if (m_pBlock) m_pBlock[offset] = on ? 1 : 0;
    }
    static bool IsMoneyOffset(int offset) {
        return offset == BAC_MONEY_RESULT || offset == BAC_MONEY_TOURNAMENT_RESULT;
    }
    uint8_t* m_pBlock;
};
