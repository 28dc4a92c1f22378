// A game entry's menu records and menu item records, built once from lists
// and kept ending as the shell reads them: the menus with a menu id of -1,
// the items with an item id of -1; and the record of its menu-bar button.
#pragma once
#include "zellib/zelRoom.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class zelMenu;

// A menu's separators made tidy after items left it: none first or last, none
// right after another.
void TidyMenuSeparators(zelMenu* menu);
// The menus of a one-player machine (video poker, the slot hall): no saved
// games, no change of player and the loan office at the top of File; no
// settings page in Options; in Help the tutorial switch instead of getting
// started (and the tutorial's hint where the machine has one). False for the
// other menus, which the machine leaves as they are.
bool TrimMachineMenu(zelMenu* menu, int32_t menuId, bool tutorialHint);

// A menu record of items in order (MENU_SEPARATOR between groups); at most
// MENU_MAX_ITEMS - 1 are kept, so the list ends as the shell reads it.
MenuDefinition MakeMenuDefinition(int32_t id, const std::vector<int32_t>& items);

// The record of a game's menu-bar button: the casino's Game button opening
// the game's menu, its picture the casino shell's, asked once it is there.
class GameMenuBarButton {
public:
    explicit GameMenuBarButton(int32_t menuId = -1) { m_oButton.iMenuId = menuId; }
    void SetMenu(int32_t menuId) { m_oButton.iMenuId = menuId; }
    // The record for that menu id, else null.
    const MenuBarButtonDesc* Get(int32_t menuId) const;

private:
    mutable MenuBarButtonDesc m_oButton;
    mutable bool m_bFilled = false;
};

class GameMenuTables {
public:
    GameMenuTables();
    // A menu of items in order (MENU_SEPARATOR between groups); at most
    // MENU_MAX_ITEMS - 1 are kept.
    void AddMenu(int32_t id, const std::vector<int32_t>& items);
    void AddMenu(int32_t id, std::initializer_list<int32_t> items) {
        AddMenu(id, std::vector<int32_t>(items));
    }
    void AddItem(int32_t id, int32_t text, int32_t submenu = -1, char hotkey = 0);

    const MenuDefinition* GetMenus() const { return m_aMenus.data(); }
    const MenuItemDefinition* GetItems() const { return m_aItems.data(); }
    const MenuDefinition* FindMenu(int32_t id) const;
    const MenuItemDefinition* FindItem(int32_t id) const;

    // The game's menu on the menu bar: the casino's Game button opens it.
    void SetMenuBarMenu(int32_t menuId) { m_oButton.SetMenu(menuId); }
    // Its record for that menu id, else null.
    const MenuBarButtonDesc* GetMenuBarButton(int32_t menuId) const { return m_oButton.Get(menuId); }

private:
    std::vector<MenuDefinition> m_aMenus;
    std::vector<MenuItemDefinition> m_aItems;
    GameMenuBarButton m_oButton;
};
