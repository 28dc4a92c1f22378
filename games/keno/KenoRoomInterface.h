// Keno's entry in the casino's room table: the lounge, its one seat, the
// 8-byte block of the player's profile (the money keno has brought), its
// statistics page, the games menu's keno submenu and the two lists of the
// ticket window. Built when the casino starts, it also lends the casino the
// hooks through which the casino's keno clock reaches the ticket window and
// the lounge, so that the ticket window opens from every room.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/GameRegistration.h"

// Menus and entries of keno's menu tables.
enum : int32_t {
    MENU_KENO = 3203000,
    MENU_KENO_DRAWS = 3203003,
    MENU_KENO_MODES = 3203004,
    KENO_ENTRY_EVERY_2 = 3203005,
    KENO_ENTRY_EVERY_5 = 3203006,
    KENO_ENTRY_EVERY_10 = 3203007,
    KENO_ENTRY_QUICK_PLAY = 3203008,
    KENO_ENTRY_OWN_PICK = 3203009,
    KENO_ENTRY_QUICK_5 = 3203010,
    KENO_ENTRY_QUICK_10 = 3203011,
    KENO_ENTRY_QUICK_20 = 3203012,
    KENO_ENTRY_EDGE = 3203013,
    KENO_ENTRY_TOP_HALF = 3203014,
    KENO_ENTRY_LEFT_HALF = 3203015,
};

// What the casino's keno clock asks of keno: the ticket window and the lounge.
class KenoCasinoHooks : public KenoHooks {
public:
    bool IsTicketDialogOpen() override;
    void ShowTicketDialog() override;
    void ShowGameNumber(int32_t game) override;
    void ShowTimeToDraw(int32_t ticks) override;
    bool RoomDrawsItself() override;
    void BeginDraw() override;
    void ReloadTickets() override;
    void RefreshTicketDialog() override;
};

class KenoRoomInterface : public CasinoGameEntry {
public:
    // Lends the casino keno's hooks.
    KenoRoomInterface();
    // Takes them back.
    ~KenoRoomInterface() override;

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    void CopySettingsToPlayer(uint8_t* block) override { (void)block; }
    void ClearStatistics(uint8_t* block) override;
    // The casino's rows, then what keno has brought.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;
    // The games menu's entry opens keno's submenu.
    const MenuItemDefinition* GetFileMenuItems() const override;
    const MenuDefinition* GetMenuDefinitions() const override;
    const MenuItemDefinition* GetMenuItemDefinitions() const override;

    KenoCasinoHooks* GetHooks() { return &m_oHooks; }

private:
    KenoCasinoHooks m_oHooks;
    MenuItemDefinition m_aGameItems[2];
};
