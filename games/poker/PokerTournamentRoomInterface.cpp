/*
 * Presents the tournament lobby to the casino as a game entry, with its room, name, menu item and
 * the profile block that stores its records. The size, the default contents and the copying of
 * settings all depend on one layout: a leading word, then eight records.
 */
#include "games/poker/PokerTournamentRoomInterface.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/poker/PokerTournRecords.h"
#include "games/poker/PokerTournRoom.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"

PokerTournamentRoomInterface::PokerTournamentRoomInterface()
    : CasinoGameEntry(*FindGameEntryInfo(ROOM_POKER_TOURNAMENT)) {}

Room* PokerTournamentRoomInterface::CreateRoom() {
    return new PokerTournamentRoom;
}

// The array is static, so the returned pointer stays valid after the call.
const char* const* PokerTournamentRoomInterface::GetFolders() const {
    static const char* const kFolders[] = {"poker.prf", ""};
    return kFolders;
}

bool PokerTournamentRoomInterface::WriteName(char* buffer, int size) const {
    if (!buffer || size <= 0) return false;
    CopyTextBounded(buffer, size_t(size), ::GetString(STR_POKER_TOURNAMENTS));
    return true;
}

// 4 + 8 * 1628 = 13,028 bytes. CopySettingsToPlayer compares the player's block with this size
// before it writes.
int PokerTournamentRoomInterface::GetSizeOfGameSpecificSettings() const {
    return int(POKERTOURN_BLOCK_SIZE);
}

void PokerTournamentRoomInterface::WriteDefaultSettings(uint8_t* block) {
    if (!block) return;
    // The leading word takes bytes 0-3, so record t starts at 4 + t * 1628: record 0 at 4 and
    // record 7 at 11,400.
    StoreLE32(block, 1);
    // A new (or started over) player's records: no tournament in progress, which
    // an all-zero record would not say.
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        PokerTournRecord().Write(block + 4 + size_t(t) * POKERTOURN_RECORD_SIZE);
}

void PokerTournamentRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    CasinoShell* shell = GetCasinoShell();
    Player* p = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!block || !p || p->GetGameSpecificSettingsSize(ROOM_POKER_TOURNAMENT) != int(POKERTOURN_BLOCK_SIZE))
        return;
    // Only the leading word is copied. Copying the whole block would overwrite the player's
    // records, including a tournament in progress.
    if (uint8_t* own = p->GetGameSpecificSettings(ROOM_POKER_TOURNAMENT))
        StoreLE32(own, uint32_t(LoadLE32s(block)));
}

const MenuItemDefinition* PokerTournamentRoomInterface::GetFileMenuItems() const {
    static const MenuItemDefinition kItems[] = {{CMD_POKER_LOBBY, STR_POKER_TOURNAMENTS, -1, 0}, {}};
    return kItems;
}
