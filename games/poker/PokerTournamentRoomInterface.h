// The poker tournament lobby's entry in the casino's room table (room 10):
// the lobby room, its item in the games menu, and the player's tournament
// block (a leading word, then the eight tournament records, which the lobby
// and the table mirror in the tournament file).
#pragma once
#include "casino/GameRegistration.h"

#include <cstdint>

// The games menu's lobby item.
enum : int32_t { CMD_POKER_LOBBY = 3205001 };

class PokerTournamentRoomInterface : public CasinoGameEntry {
public:
    PokerTournamentRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    const char* const* GetFolders() const override;
    bool WriteName(char* buffer, int size) const override;
    int GetSizeOfGameSpecificSettings() const override;
    // The leading word 1; the records are not touched.
    void WriteDefaultSettings(uint8_t* block) override;
    void CopySettingsToPlayer(uint8_t* block) override;
    // Cleared in the tournament statistics' own dialog, never here.
    void ClearStatistics(uint8_t* block) override { (void)block; }
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override { (void)dialog, (void)player; }
    void SetListColumnFormats(StatisticsDialog* dialog) override { (void)dialog; }
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override {
        (void)player, (void)total1, (void)total2, (void)total3;
    }
    const MenuItemDefinition* GetFileMenuItems() const override;
};
