// The Sultan's entry in the casino's room table (room 16). A coin of the
// Sultan's list in the slot machines' menus (or a floor hotspot) writes the
// coin into the casino shell and enters the room. The machine keeps no
// statistics of its own: its block of one Money stays zero, the results go
// into the slot machines' block, and its page is the slot machines' page.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

#include <cstdint>

class SultanSlotRoomInterface : public CasinoGameEntry {
public:
    SultanSlotRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    int GetSizeOfGameSpecificSettings() const override;
    // No settings bytes: a new or cleared block is 8 zero bytes.
    void WriteDefaultSettings(uint8_t* block) override;
    void CopySettingsToPlayer(uint8_t*) override {}
    void ClearStatistics(uint8_t* block) override;
    void FillStatisticsList(StatisticsDialog*, Player*) override {}
    void SetListColumnFormats(StatisticsDialog*) override {}
    // The results are the slot machines': nothing of this block is added.
    void AddStatistics(Player*, Money*, Money*, Money*) override {}
    // The themed machines' title shows the slot machines' page.
    bool OpenGame(int id) override;

    // Nothing of its own in the games menu: the slot machines' menus list it.
    const MenuItemDefinition* GetFileMenuItems() const override { return m_aMenuItems; }
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override {
        return m_oMenus.GetMenuBarButton(menuId);
    }
    const MenuDefinition* GetMenuDefinitions() const override { return m_oMenus.GetMenus(); }
    const MenuItemDefinition* GetMenuItemDefinitions() const override { return m_oMenus.GetItems(); }
    // A coin of the Sultan's list: no machine selection, the coin, room 16.
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;

private:
    GameMenuTables m_oMenus;
};
