// The engine's own menus. A zelMenu is a plane holding a top cap, one item per
// entry and a bottom cap, all cut from one item picture wide enough for the
// longest entry; each item (zelMenuItem) is a rollover button with a label and
// optionally a check mark, a sub-menu arrow and a hotkey text. Resting on an
// item with a sub-menu opens it after 30 ticks (zelMenuDelayScript); choosing
// an item closes the menus and sends its id to the room as a command. The
// menu-bar buttons (zelMenuButton) open the room's pop-up menus; the
// drop-list button opens the second kind, the drop-list menu.
#pragma once
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelScript.h"

#include <cstddef>
#include <cstdint>

class zelDropListButton;
class zelMenu;
class zelText;
class zelView;

// Menu kinds.
enum : int32_t {
    MENU_POPUP = 0,
    MENU_DROP_LIST = 1,
};

class zelMenuButton : public zelRolloverButton {
public:
    // placement 1 opens the menu above the button's point, anything else below it.
    zelMenuButton(int32_t menuId, int32_t placement);

    // Opens its menu, or closes it when it is open.
    void OnClick() override;
    virtual void SelectItem(int32_t itemId, bool notify) {
        (void)itemId;
        (void)notify;
    }
    virtual void OnItemSelected(int32_t itemId) { (void)itemId; }

    int32_t GetMenuId() const { return m_iMenuId; }
    int32_t GetPlacement() const { return m_iPlacement; }
    // The anchor in window coordinates.
    int32_t GetScreenX() const;
    int32_t GetScreenY() const;

protected:
    int32_t m_iPlacement;
    int32_t m_iMenuId;
};

class zelMenuItem : public zelRolloverButton {
public:
    zelMenuItem(int32_t definitionId, zelMenu* menu);
    ~zelMenuItem() override;

    void OnMouseMove(zelEvent* event) override;
    void Hide() override;
    void Show() override;
    void OnClick() override;
    void Enable() override;
    void Disable() override;
    void UpdateLook() override;

    void OpenSubMenu();
    void CloseSubMenu();
    void Check();
    void Uncheck();
    void ToggleCheck();
    bool IsChecked() const { return m_pCheckMark != nullptr; }
    // The hotkey shown at the item's right; the item reacts to no key.
    void SetHotkeyText(const char* text);

    bool IsSeparator() const { return m_iDefinitionId == MENU_SEPARATOR; }
    int32_t GetDefinitionId() const { return m_iDefinitionId; }
    int32_t GetSubMenuId() const { return m_iSubMenuId; }
    void SetSubMenuId(int32_t id) { m_iSubMenuId = id; }
    zelMenu* GetMenu() const { return m_pMenu; }
    zelView* GetArrow() const { return m_pArrow; }
    zelView* GetCheckMark() const { return m_pCheckMark; }
    zelText* GetHotkeyText() const { return m_pHotkeyText; }
    // Makes (or, with -1, removes) the sub-menu arrow.
    void MakeArrow(int32_t subMenuId);

private:
    void SetMarkCels(int32_t cel);

    int32_t m_iDefinitionId;
    int32_t m_iSubMenuId = -1;
    zelMenu* m_pMenu;
    zelView* m_pArrow = nullptr;
    zelView* m_pCheckMark = nullptr;
    zelText* m_pHotkeyText = nullptr;
};

class zelMenuDelayScript : public zelScript {
public:
    zelMenuDelayScript(zelMenuItem* item, zelScript* caller) : zelScript(caller), m_pItem(item) {}
    void ChangeState() override;

private:
    zelMenuItem* m_pItem;
};

class zelMenu : public zelPlane {
public:
    zelMenu(int32_t kind, bool modal, zelPlane* parent);

    // The caps claim what falls on them; a press outside a drop-list menu's
    // items closes it.
    void HandleEvent(zelEvent* event) override;

    // Fills the definition from the room and makes the caps and the items.
    void Build(int32_t menuId);
    bool AddItemById(int32_t itemId, int32_t picture, int32_t position, bool withSubMenu);
    // A table ending with id -1: the first entry at position, each later one after the one before.
    bool AddItems(const MenuItemDefinition* table, int32_t picture, int32_t position, bool withSubMenu);
    // position: -2 last, -1 first, p >= 0 after the item with id p, p < -2 before the item with id -p.
    bool AddItem(const MenuItemDefinition* definition, int32_t picture, int32_t position, bool withSubMenu);
    // occurrence < 1: the first item with that id; else the occurrence-th.
    bool DeleteItem(int32_t id, int32_t occurrence);
    void ReplaceItem(int32_t newId, int32_t oldId);
    zelMenuItem* FindItem(int32_t id) const;
    int32_t GetItemCount() const { return m_oButtons.Size(); }
    zelMenuItem* GetItem(int32_t index) const;
    int32_t GetMenuWidth() const;
    int32_t GetMenuHeight() const;
    void Relayout();
    void PlaceAt(int32_t x, int32_t y, int32_t placement);
    void ShowMenu();
    void Hide();
    void HideSubMenus();
    void SetDropListButton(zelDropListButton* button) { m_pDropListButton = button; }
    zelDropListButton* GetDropListButton() const { return m_pDropListButton; }

    int32_t PickItemPicture();
    int32_t MeasureItemWidth(const char* text, const char* hotkeyText);
    int32_t MeasureDefinitionWidth(const MenuItemDefinition* definition);
    static char* FormatHotkey(int32_t character, char* buffer, size_t size);

    int32_t GetKind() const { return m_iKind; }
    int32_t GetMenuId() const { return m_oDefinition.iMenuId; }
    void SetMenuId(int32_t id) { m_oDefinition.iMenuId = id; }
    int32_t GetOpenItemId() const { return m_iOpenItemId; }
    void SetOpenItemId(int32_t id) { m_iOpenItemId = id; }
    zelMenu* GetParentMenu() const { return m_pParentMenu; }
    void SetParentMenu(zelMenu* menu) { m_pParentMenu = menu; }
    const MenuDefinition& GetDefinition() const { return m_oDefinition; }
    zelView* GetTopCap() const { return FindView(0); }
    zelView* GetBottomCap() const { return FindView(1); }
    // Whether an event is being handed to the menu's features just now.
    bool IsHandlingEvent() const { return m_iHandling > 0; }

private:
    // With after, the new item goes right after that item whatever position says.
    zelMenuItem* Insert(const MenuItemDefinition* definition, int32_t picture, int32_t position,
                        bool withSubMenu, zelMenuItem* after);

    int32_t m_iKind;
    int32_t m_iOpenItemId = -1;
    zelMenu* m_pParentMenu = nullptr;
    zelDropListButton* m_pDropListButton = nullptr;
    MenuDefinition m_oDefinition;
    int32_t m_iHandling = 0;
};
