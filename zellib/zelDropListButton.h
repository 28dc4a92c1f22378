// A menu button that opens a drop-list menu below itself. Choosing an entry
// selects it, can show the entry's text on the button, and tells the plane
// (OnDropListSelect, with the entry's id and the button's id).
#pragma once
#include "zellib/zelMenu.h"

#include <cstdint>

class zelDropListButton : public zelMenuButton {
public:
    // Makes the room's drop-list menu of that id and, when it has no button
    // yet, becomes its button.
    zelDropListButton(int32_t menuId, int32_t placement, bool showsSelection);
    // Deletes the menu.
    ~zelDropListButton() override;

    // The plane hears the click; then the list opens, or closes when it is open.
    void OnClick() override;
    // The label's text starts 10 pixels in, left-justified and centred vertically.
    void CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                     int32_t hoverFont, int32_t textX, int32_t textY) override;
    void SelectItem(int32_t itemId, bool notify) override;
    void OnItemSelected(int32_t itemId) override;

    // The entry at that index of the menu.
    void Select(int32_t index, bool notify);
    int32_t GetSelectedIndex() const;
    int32_t GetSelectedId() const { return m_iSelectedId; }
    bool ShowsSelection() const { return m_bShowsSelection; }
    zelMenu* GetMenu() const;

private:
    int32_t m_iSelectedId = -1;
    bool m_bShowsSelection;
};
