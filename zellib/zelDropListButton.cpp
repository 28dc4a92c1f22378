#include "zellib/zelDropListButton.h"

#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

zelDropListButton::zelDropListButton(int32_t menuId, int32_t placement, bool showsSelection)
    : zelMenuButton(menuId, placement), m_bShowsSelection(showsSelection) {
    zelMenu* menu = g_poRoom ? g_poRoom->CreateMenu(menuId, MENU_DROP_LIST, true) : nullptr;
    if (menu && !menu->GetDropListButton()) menu->SetDropListButton(this);
}

zelDropListButton::~zelDropListButton() {
    if (!g_poRoom) return;
    zelMenu* menu = GetMenu();
    if (menu && menu->GetDropListButton() == this) menu->SetDropListButton(nullptr);
    g_poRoom->DeleteMenu(m_iMenuId);
}

zelMenu* zelDropListButton::GetMenu() const {
    return g_poRoom ? g_poRoom->FindMenu(m_iMenuId) : nullptr;
}

void zelDropListButton::CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                                    int32_t hoverFont, int32_t textX, int32_t textY) {
    zelButton::CreateLabel(text, font, pressedFont, disabledFont, hoverFont, textX, textY);
    SetLabelOffset(10, 0);
    SetLabelJustification(JUSTIFY_LEFT | JUSTIFY_MIDDLE);
}

void zelDropListButton::OnClick() {
    zelButton::OnClick();
    if (!g_poRoom) return;
    if (g_poRoom->IsMenuOpen(m_iMenuId)) {
        g_poRoom->HideMenu(m_iMenuId);
        return;
    }
    SetState(LOOK_NORMAL);
    Rect bounds;
    GetOpaqueBounds(&bounds);
    const int32_t px = m_pPlane ? m_pPlane->GetX() : 0, py = m_pPlane ? m_pPlane->GetY() : 0;
    g_poRoom->AddMenu(m_iMenuId, px + GetViewX(), py + GetViewY() + bounds.bottom, m_iPlacement, nullptr,
                      MENU_DROP_LIST);
}

void zelDropListButton::SelectItem(int32_t itemId, bool notify) {
    if (!m_bShowsSelection || itemId != m_iSelectedId) {
        m_iSelectedId = itemId;
        if (m_bShowsSelection) {
            zelMenu* menu = GetMenu();
            zelMenuItem* item = menu ? menu->FindItem(itemId) : nullptr;
            if (!item && g_poRoom) item = g_poRoom->FindMenuItem(itemId);
            if (item) SetText(item->GetText());
        }
        if (g_poRoom) g_poRoom->HideMenu(m_iMenuId);
        if (notify) OnItemSelected(m_iSelectedId);
        return;
    }
    if (g_poRoom) g_poRoom->HideMenu(m_iMenuId);
}

void zelDropListButton::OnItemSelected(int32_t itemId) {
    if (m_pPlane) m_pPlane->OnDropListSelect(itemId, m_iId);
}

void zelDropListButton::Select(int32_t index, bool notify) {
    zelMenu* menu = GetMenu();
    zelMenuItem* item = menu ? menu->GetItem(index) : nullptr;
    if (item) SelectItem(item->GetId(), notify);
}

int32_t zelDropListButton::GetSelectedIndex() const {
    zelMenu* menu = GetMenu();
    if (!menu || m_iSelectedId == -1) return -1;
    for (int32_t i = 0; i < menu->GetItemCount(); ++i)
        if (menu->GetItem(i)->GetId() == m_iSelectedId) return i;
    return -1;
}

// ---- Plane controls: drop lists

zelDropListButton* zelPlane::AddDropListButton(zelDropListButton* button, int32_t id, int32_t viewNumber,
                                               int32_t x, int32_t y, int32_t priority, int32_t menuId,
                                               bool showsSelection, const char* label, int32_t font,
                                               int32_t pressedFont, int32_t disabledFont, int32_t hoverFont) {
    if (!button) button = new zelDropListButton(menuId, 2, showsSelection);
    m_oDropListButtons.Add(button);
    button->SetPlane(this);
    button->InitView(viewNumber, x, y, priority, id);
    if (font != -1) button->CreateLabel(label, font, pressedFont, disabledFont, hoverFont, 0, 0);
    button->Show();
    return button;
}

zelDropListButton* zelPlane::FindDropListButton(int32_t id) const {
    return static_cast<zelDropListButton*>(FindInList(m_oDropListButtons, id));
}

void zelPlane::DeleteDropListButton(zelDropListButton* button, int32_t id) {
    DeleteControl(button, id, m_oDropListButtons);
}
