// The base of every screen the program shows. One room exists at a time: the
// shell creates it by number, runs its Doit every update step and hands it
// every input event, which the room routes to the modal dialog, the capturing
// plane or the planes under the pointer. It runs its script, sets the main
// plane's background picture, owns its pop-up menus and the buttons of its
// menu bar, and shows the developers' debug texts.
#pragma once
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>

class zelEvent;
class zelFeature;
class zelMenu;
class zelMenuButton;
class zelMenuItem;
class zelScript;

// The records from which menus build themselves, supplied by the room by id.
constexpr int MENU_MAX_ITEMS = 100;
constexpr int32_t MENU_SEPARATOR = -2;
struct MenuDefinition {
    int32_t iMenuId = -1;
    int32_t aiItems[MENU_MAX_ITEMS]; // item ids, ending at the first -1; -2 a separator
    MenuDefinition() {
        for (int32_t& i : aiItems)
            i = -1;
    }
};
struct MenuItemDefinition {
    int32_t iId = -1;        // -2 for a separator
    int32_t iTextNumber = 0; // message number of the item's text
    int32_t iSubMenuId = -1;
    int8_t cHotkey = 0;
};
// One entry of the menu bar; the table ends with a menu id of -1.
struct MenuBarEntry {
    int32_t iMenuId;
    int32_t iPicture; // picture number of the menu-bar button
    int32_t iAdvance; // pixels to the next button
};
struct MenuBarButtonDesc {
    int32_t iMenuId = -1;
    int32_t iPicture = 0;
};

// Priority of the debug texts.
constexpr int32_t DEBUG_TEXT_PRIORITY = 9999;

class zelRoom : public zelObject {
public:
    // Sets the current-room pointer; resets the allocator's peak figure.
    zelRoom();
    // Reports the peak memory, deletes the menus, the debug texts and every
    // plane but the main one, empties the main plane's controls, deletes the script.
    ~zelRoom() override;
    zelRoom(const zelRoom&) = delete;
    zelRoom& operator=(const zelRoom&) = delete;

    // Opens the main plane with the room's picture and makes the debug texts.
    virtual void Init();
    // The event's position is relative to its plane.
    virtual void HandleEvent(zelEvent* event);
    // The room script, then every plane's Doit, bottom first.
    virtual void Doit();
    // Runs instead of Doit while a modal dialog is up.
    virtual void DoitWhileDialog() {}
    virtual void OnButton(int32_t id) { (void)id; }
    virtual void OnRightButton(int32_t id) { (void)id; }
    virtual void OnCheckBox(int32_t id) { (void)id; }
    virtual void OnListSelect(int32_t id) { (void)id; }
    // Builds the menu bar from GetMenuBar; true for a room without one.
    virtual bool InitMenuBar();
    virtual bool HasMenuBar() { return false; }
    // After the menu bar is built: enable, disable and check items.
    virtual bool AdjustMenus() { return true; }
    // Fills a newly created menu with its items.
    virtual bool FillMenu(zelMenu* menu, int32_t menuId) {
        (void)menu;
        (void)menuId;
        return true;
    }
    // The menu-bar table (ending with menu id -1) and the bar's first position.
    virtual bool GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) {
        (void)x;
        (void)y;
        (void)table;
        return false;
    }
    virtual bool GetMenuBarButtonDesc(int32_t menuId, MenuBarButtonDesc* desc) {
        (void)menuId;
        (void)desc;
        return false;
    }
    virtual bool GetMenuDefinition(int32_t menuId, MenuDefinition* definition) {
        (void)menuId;
        (void)definition;
        return false;
    }
    virtual bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* definition) {
        (void)itemId;
        (void)definition;
        return false;
    }
    // Menu items, PostCommand and the window's commands arrive here (extra: the menu id or -1).
    virtual void HandleCommand(int32_t command, int32_t extra) {
        (void)command;
        (void)extra;
    }
    // Lets a room veto an item's look when it is shown.
    virtual int32_t FilterMenuItemState(zelMenuItem* item, int32_t state) {
        (void)item;
        return state;
    }

    // The main plane's background picture (cel 0); 0 for none.
    void SetPicture(int32_t picture);
    int32_t GetPicture() const { return m_iPicture; }
    // The room's mouse pointer (a picture; 0 the system's arrow), passed to
    // the main plane; a room that set one gives the arrow back when it goes.
    void SetCursor(int32_t picture);
    int32_t GetCursor() const { return m_iCursor; }
    // Deletes the old room script, stores and starts the new one.
    void SetScript(zelScript* script);
    zelScript* GetScript() const { return m_pScript; }

    // Menus, found by their menu id. CreateMenu keeps a menu of that id when
    // it has the same kind and modal flag; a new one is built from the room's
    // definitions, filled by FillMenu and reported to the shell. AddMenu makes
    // the menu when needed, places it at (x, y) (window coordinates) and opens it.
    zelMenu* FindMenu(int32_t menuId);
    zelMenu* CreateMenu(int32_t menuId, int32_t kind, int32_t modal);
    void DeleteMenu(int32_t menuId);
    zelMenu* AddMenu(int32_t menuId, int32_t x, int32_t y, int32_t placement, zelMenu* parent, int32_t kind);
    void HideMenu(int32_t menuId);
    void HideMenus();
    void HideSubMenus(int32_t menuId);
    // Closes the open menu that no other open menu hangs from; false when none is open.
    bool HideInnermostMenu();
    bool IsMenuOpen(int32_t menuId);
    zelMenuItem* FindMenuItem(int32_t id);
    void EnableMenuItem(int32_t id, bool enable);
    void DisableMenuItem(int32_t id) { EnableMenuItem(id, false); }
    bool IsMenuItemEnabled(int32_t id);
    void CheckMenuItem(int32_t id);
    void UncheckMenuItem(int32_t id);
    void ClearMenuChecks(int32_t menuId);
    void ReplaceMenuItem(int32_t newId, int32_t oldId);
    // position: -1 before every button, -2 after the last, a menu id after
    // that menu's button, minus a menu id before it.
    bool InsertMenuButton(int32_t menuId, int32_t advance, int32_t position);
    bool RemoveMenuButton(int32_t menuId);
    zelMenuButton* FindMenuButton(int32_t menuId);
    void ClearMenuBar();
    void HideMenuBar();
    void ShowMenuBar();
    const zelList& GetMenus() const { return m_oMenus; }
    const zelList& GetMenuBarButtons() const { return m_oMenuBarButtons; }

    // The current room's HandleCommand (command, -1); nothing without a room.
    static void PostCommand(int32_t command);

protected:
    // A menu-bar button in the main plane, with an empty label.
    zelMenuButton* MakeMenuButton(int32_t menuId, int32_t picture, int32_t x, int32_t y);

    zelScript* m_pScript = nullptr;
    zelList m_oMenus;          // of zelMenu, owned
    zelList m_oMenuBarButtons; // of zelMenuButton, owned by the main plane's button list
    int32_t m_iPicture = 0;
    int32_t m_iCursor = 0;
};

// The engine-wide current room: set by the room's constructor, cleared by its
// destructor and by the shell's DisposeRoom.
extern zelRoom* g_poRoom;

// The debug texts of the current room; null while their switch is off.
extern zelFeature* g_poFrameRateText;
extern zelFeature* g_poBuildVersionText;
extern zelFeature* g_poMouseScreenText;
extern zelFeature* g_poMouseClientText;
extern zelFeature* g_poMouseDialogText;
