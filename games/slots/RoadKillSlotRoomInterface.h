// RoadKill's entry in the casino's room table (room 17). The slot hall's
// classic group lists both themed machines, each with its twelve coins; a
// coin under RoadKill's writes the coin into the casino shell and enters the
// room. The entry also carries the menu of the two themed machines and the
// machine menu both themed rooms show (cash out, spin, bet one, play max).
// The game's block (8 bytes, one Money) is kept zero: the results go to the
// slot machines' block of room 12.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

#include <cstdint>

enum : int32_t {
    // The themed machines' menu (RoadKill and the Sultan) and their machine menu.
    RK_MENU_THEMED = 3212001,
    RK_MENU_MACHINE = 3212002,
};

class RoadKillSlotRoomInterface : public CasinoGameEntry {
public:
    RoadKillSlotRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    int GetSizeOfGameSpecificSettings() const override;
    // No settings bytes: a new or cleared block is 8 zero bytes.
    void WriteDefaultSettings(uint8_t* block) override;
    void CopySettingsToPlayer(uint8_t*) override {}
    void ClearStatistics(uint8_t* block) override;
    void AddStatistics(Player*, Money*, Money*, Money*) override {}
    // The themed machines' menu shows the slot hall's page.
    bool OpenGame(int id) override;

    // Reached through the slot hall's menus only.
    const MenuItemDefinition* GetFileMenuItems() const override { return nullptr; }
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override {
        return m_oMenus.GetMenuBarButton(menuId);
    }
    const MenuDefinition* GetMenuDefinitions() const override { return m_oMenus.GetMenus(); }
    const MenuItemDefinition* GetMenuItemDefinitions() const override { return m_oMenus.GetItems(); }
    // A coin of RoadKill's submenu: the coin into the casino shell, no machine
    // selection, and the room entered.
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;

private:
    GameMenuTables m_oMenus;
};
