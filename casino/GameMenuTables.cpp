/*
 * Builds the menu tables a game hands to the shell and adapts the shell's menus for one-player
 * machines. Both tables start with their end record, and each addition goes in before it, so they
 * are properly ended at any moment. Adding can move the records, so pointers from the getters and
 * finders hold just until the next addition.
 */
#include "casino/GameMenuTables.h"

#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "zellib/zelMenu.h"

GameMenuTables::GameMenuTables() : m_aMenus(1), m_aItems(1) {}

MenuDefinition MakeMenuDefinition(int32_t id, const std::vector<int32_t>& items) {
    MenuDefinition m;
    m.iMenuId = id;
    // The last slot stays unwritten as the end mark; items beyond that are dropped silently.
    for (size_t i = 0; i < items.size() && i + 1 < size_t(MENU_MAX_ITEMS); ++i)
        m.aiItems[i] = items[i];
    return m;
}

const MenuBarButtonDesc* GameMenuBarButton::Get(int32_t menuId) const {
    if (menuId == -1 || menuId != m_oButton.iMenuId) return nullptr;
    if (!m_bFilled) {
        CasinoShell* shell = GetCasinoShell();
        m_oButton.iPicture = shell ? shell->GetMenuFont() : PIC_MENU_BAR_GAME;
        // Until the casino shell exists the default picture is given, and the next call asks
        // again.
        m_bFilled = shell != nullptr;
    }
    return &m_oButton;
}

void GameMenuTables::AddMenu(int32_t id, const std::vector<int32_t>& items) {
    m_aMenus.insert(m_aMenus.end() - 1, MakeMenuDefinition(id, items));
}

void GameMenuTables::AddItem(int32_t id, int32_t text, int32_t submenu, char hotkey) {
    m_aItems.insert(m_aItems.end() - 1, MenuItemDefinition{id, text, submenu, int8_t(hotkey)});
}

const MenuDefinition* GameMenuTables::FindMenu(int32_t id) const {
    for (const MenuDefinition& m : m_aMenus)
        if (m.iMenuId == id && id != -1) return &m;
    return nullptr;
}

const MenuItemDefinition* GameMenuTables::FindItem(int32_t id) const {
    for (const MenuItemDefinition& i : m_aItems)
        if (i.iId == id && id != -1) return &i;
    return nullptr;
}

void TidyMenuSeparators(zelMenu* menu) {
    if (!menu) return;
    // One offending separator at a time (by its occurrence among the
    // separators), until none is left first, last or after another.
    for (bool changed = true; changed;) {
        changed = false;
        int32_t seen = 0;
        // Starting as if after a separator makes a leading one count as surplus.
        bool previousWasSeparator = true;
        const int32_t n = menu->GetItemCount();
        for (int32_t i = 0; i < n && !changed; ++i) {
            if (!menu->GetItem(i)->IsSeparator()) {
                previousWasSeparator = false;
                continue;
            }
            ++seen;
            // A deletion shifts the items, so the scan starts over. With S for a separator, S A S
            // S B loses separator 1, then A S S B loses separator 2, and A S B stays. If
            // DeleteItem reports failure the loop ends.
            if (previousWasSeparator || i == n - 1) changed = menu->DeleteItem(MENU_SEPARATOR, seen);
            previousWasSeparator = true;
        }
    }
}

bool TrimMachineMenu(zelMenu* menu, int32_t menuId, bool tutorialHint) {
    if (!menu) return false;
    switch (menuId) {
    case MENU_TABLE_FILE:
        for (int32_t id : {CMD_CHANGE_PLAYER, CMD_PAUSE, CMD_SAVE, CMD_RESTORE})
            menu->DeleteItem(id, 0);
        menu->AddItemById(CMD_LOAN, -1, -1, false);
        break;
    case MENU_TABLE_OPTIONS:
        menu->DeleteItem(CMD_SETTINGS_GAME, 0);
        break;
    case MENU_TABLE_HELP:
        menu->DeleteItem(CMD_GETTING_STARTED, 0);
        menu->AddItemById(CMD_CASINO_TUTORIAL_SWITCH, -1, -1, false);
        if (tutorialHint) menu->AddItemById(CMD_CASINO_TUTORIAL, -1, -1, false);
        break;
    default:
        return false;
    }
    // The deletions above can leave separators side by side or at an end.
    TidyMenuSeparators(menu);
    return true;
}
