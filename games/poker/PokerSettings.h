// The poker table's block of a player's profile (room 9, 20 bytes,
// little-endian, field by field): the players at the table when the defaults
// were written, the casino character the player acts like, and the results
// of table play and of poker tournaments. A block of any other size reads as
// the defaults and takes no writes.
#pragma once
#include "casino/Money.h"

#include <cstddef>
#include <cstdint>

inline constexpr int POKER_SETTINGS_SIZE = 20;
inline constexpr int POKER_SETTINGS_ROOM = 9;
inline constexpr int16_t POKER_DEFAULT_ACT_LIKE = 14;

class PokerSettings {
public:
    PokerSettings(uint8_t* block, size_t size) : m_pBlock(size == POKER_SETTINGS_SIZE ? block : nullptr) {}
    // A block known to be the right size (the entry's own calls).
    explicit PokerSettings(uint8_t* block) : m_pBlock(block) {}

    bool IsValid() const { return m_pBlock != nullptr; }
    // 8, or 7 in a tournament, for a block that is not there.
    int16_t GetPlayersAtTable(int16_t fallback) const;
    // 13-20; anything else (or no block) is 14.
    int16_t GetActLikeCharacter() const;
    void SetActLikeCharacter(int16_t character);
    Money GetTableResult() const;
    Money GetTournamentResult() const;
    void SetTableResult(Money money);
    void SetTournamentResult(Money money);
    // The players at the table and the act-like character 14; the results stay.
    void WriteDefaults(int16_t players);
    void ClearStatistics();

private:
    uint8_t* m_pBlock;
};
