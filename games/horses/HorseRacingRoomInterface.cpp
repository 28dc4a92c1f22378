/*
 * Gives the casino shell the race track's room, folders, settings block and statistics. Methods
 * that get a player reach the profile through Block, which checks the block's size; those that get
 * raw bytes wrap them directly. Either way HorseRacingSettings does the reading and writing, so
 * the layout of the block is known in one place.
 */
#include "games/horses/HorseRacingRoomInterface.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/horses/HorseRacingRoom.h"
#include "games/horses/HorseRacingSettings.h"
#include "shell/Player.h"

namespace {

const char* const kFolders[] = {"race.prf", ""};

// Passes on the stored size, so a block of another length gives an empty handle instead of reads
// past its end. A null player gives the same handle, which reads as announcer on and $0.00.
HorseRacingSettings Block(Player* player) {
    return player ? HorseRacingSettings(player->GetGameSpecificSettings(ROOM_HORSE_RACING),
                                        size_t(player->GetGameSpecificSettingsSize(ROOM_HORSE_RACING)))
                  : HorseRacingSettings();
}

} // namespace

HorseRacingRoomInterface::HorseRacingRoomInterface()
    : CasinoGameEntry(*FindGameEntryInfo(ROOM_HORSE_RACING)) {
    m_oInfo.iBlockSize = HORSE_RACING_SETTINGS_SIZE;
}

Room* HorseRacingRoomInterface::CreateRoom() {
    return new HorseRacingRoom;
}

const char* const* HorseRacingRoomInterface::GetFolders() const {
    return kFolders;
}

int HorseRacingRoomInterface::GetSizeOfGameSpecificSettings() const {
    return HORSE_RACING_SETTINGS_SIZE;
}

void HorseRacingRoomInterface::WriteDefaultSettings(uint8_t* block) {
    HorseRacingSettings(block).WriteDefaults();
}

void HorseRacingRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    CasinoShell* shell = GetCasinoShell();
    Player* p = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!block || !p) return;
    // Only the switch is copied. Copying all 12 bytes would overwrite the player's net result with
    // the one in the source block.
    HorseRacingSettings own = Block(p);
    if (own.IsValid()) own.SetAnnouncerOn(block[HORSE_RACING_ANNOUNCER] != 0);
}

void HorseRacingRoomInterface::ClearStatistics(uint8_t* block) {
    HorseRacingSettings(block).ClearStatistics();
}

void HorseRacingRoomInterface::AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    (void)total3;
    if (player) AddOneGameStatistic(Block(player).GetResult(), total1, total2);
}

void HorseRacingRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    AddMoneyStatisticsLine(dialog, 0, STR_STATS_CASINO_TOTAL, Block(player).GetResult());
}

void HorseRacingRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 1);
}
