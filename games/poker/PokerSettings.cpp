/*
 * Reads and writes fields of a 20-byte profile block in place, through the pointer the object was
 * built with. The object keeps no copy, so a write shows at once to whatever else reads those
 * bytes. Each method checks the pointer first: without a block, getters answer a fallback and
 * setters do nothing.
 */
#include "games/poker/PokerSettings.h"

#include "casino/GameMoneyBlock.h"
#include "games/poker/PokerPlayer.h"
#include "zellib/platform/Bytes.h"

namespace {

// The results start 8 bytes apart and the second has 8 bytes left before the block ends, so
// neither may take more.
constexpr size_t kPlayers = 0, kActLike = 2, kTable = 4, kTournament = 12;

// A result whose cents or signs are damaged reads as nothing (and is logged).
Money ReadMoney(const uint8_t* p) {
    return ReadGameMoneyBlock(p, GAME_MONEY_BLOCK_SIZE);
}

void WriteMoney(uint8_t* p, Money m) {
    WriteGameMoneyBlock(p, GAME_MONEY_BLOCK_SIZE, m);
}

} // namespace

int16_t PokerSettings::GetPlayersAtTable(int16_t fallback) const {
    return m_pBlock ? LoadLE16s(m_pBlock + kPlayers) : fallback;
}

int16_t PokerSettings::GetActLikeCharacter() const {
    const int16_t c = m_pBlock ? LoadLE16s(m_pBlock + kActLike) : POKER_DEFAULT_ACT_LIKE;
    // The range is checked on reading, not on storing: a stored 25 stays in the block but reads as
    // 14.
    return c >= PokerPlayer::FIRST_POKER_CHARACTER && c <= PokerPlayer::LAST_POKER_CHARACTER
               ? c
               : POKER_DEFAULT_ACT_LIKE;
}

void PokerSettings::SetActLikeCharacter(int16_t character) {
    if (m_pBlock) StoreLE16(m_pBlock + kActLike, uint16_t(character));
}

Money PokerSettings::GetTableResult() const {
    return m_pBlock ? ReadMoney(m_pBlock + kTable) : Money{};
}

Money PokerSettings::GetTournamentResult() const {
    return m_pBlock ? ReadMoney(m_pBlock + kTournament) : Money{};
}

void PokerSettings::SetTableResult(Money money) {
    if (m_pBlock) WriteMoney(m_pBlock + kTable, money);
}

void PokerSettings::SetTournamentResult(Money money) {
    if (m_pBlock) WriteMoney(m_pBlock + kTournament, money);
}

void PokerSettings::WriteDefaults(int16_t players) {
    if (!m_pBlock) return;
    StoreLE16(m_pBlock + kPlayers, uint16_t(players));
    StoreLE16(m_pBlock + kActLike, uint16_t(POKER_DEFAULT_ACT_LIKE));
}

void PokerSettings::ClearStatistics() {
    SetTableResult(Money{});
    SetTournamentResult(Money{});
}
