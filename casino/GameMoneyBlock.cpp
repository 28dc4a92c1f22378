/*
 * Reads, checks and writes the money amount kept in a player's profile block for a room. Adding a
 * result reads the old amount through the same check, so a damaged block counts as zero and is
 * then overwritten.
 */
#include "casino/GameMoneyBlock.h"

#include "shell/Player.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

Money ReadGameMoneyBlock(const uint8_t* block, int size) {
    if (!block || size < GAME_MONEY_BLOCK_SIZE) return {};
    const Money m{LoadLE32s(block), LoadLE32s(block + 4)};
    const bool centsInRange = m.cents >= -99 && m.cents <= 99;
    // Zero goes with either sign: 0 dollars and -50 cents is a valid loss, while -3 dollars and 50
    // cents is refused.
    const bool oneSign = !(m.dollars > 0 && m.cents < 0) && !(m.dollars < 0 && m.cents > 0);
    if (centsInRange && oneSign) return m;
    DebugPrintf("a game's money block holds %d dollars and %d cents, which is no amount; it reads as $0.00\n",
                int(m.dollars), int(m.cents));
    return {};
}

void WriteGameMoneyBlock(uint8_t* block, int size, Money amount) {
    if (!block || size < GAME_MONEY_BLOCK_SIZE) return;
    StoreLE32(block, uint32_t(amount.dollars));
    StoreLE32(block + 4, uint32_t(amount.cents));
}

Money GetGameMoney(Player* player, int room) {
    if (!player) return {};
    return ReadGameMoneyBlock(player->GetGameSpecificSettings(room),
                              player->GetGameSpecificSettingsSize(room));
}

void AddGameMoney(Player* player, int room, Money amount) {
    if (!player) return;
    WriteGameMoneyBlock(player->GetGameSpecificSettings(room), player->GetGameSpecificSettingsSize(room),
                        GetGameMoney(player, room) + amount);
}
