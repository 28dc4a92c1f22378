// The race track's entry in the casino's room table: its room, the 12-byte
// block of the player's profile (the announcer switch and the net result),
// its part of the casino's money totals and its statistics page. The games
// menu's item enters the track; it has no menus of its own.
#pragma once
#include "casino/GameRegistration.h"

class HorseRacingRoomInterface : public CasinoGameEntry {
public:
    HorseRacingRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    const char* const* GetFolders() const override;
    int GetSizeOfGameSpecificSettings() const override;
    void WriteDefaultSettings(uint8_t* block) override;
    // The announcer switch into the block of the casino's current player.
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    // The net result to the first and second totals, with Money addition.
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;
    // The casino's rows, then the net result.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;
};
