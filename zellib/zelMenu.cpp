#include "zellib/zelMenu.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The item pictures' sides (a dark line and a gold one): a check mark starts inside them.
constexpr int32_t kItemSide = 2;
// Space kept between an item's text and its sub-menu arrow.
constexpr int32_t kArrowGap = 4;

int32_t PictureWidth(int32_t number) {
    if (number <= 0 || !g_poApplication || !g_poApplication->m_poResourceManager) return 0;
    ResourceManager* rm = g_poApplication->m_poResourceManager;
    Resource* r = rm->Get(kResTEX, number);
    int32_t w = 0;
    if (TSprite* s = dynamic_cast<TSprite*>(r))
        if (s->GetNumLoops() > 0 && s->GetNumCels(0) > 0) w = s->GetWidth(0, 0);
    if (r) rm->Release(r);
    return w;
}

int32_t MenuTextFont() {
    return g_poShell ? g_poShell->GetMenuTextFont() : DEFAULT_FONT;
}

const char* MessageText(int32_t number) {
    const char* t = g_poShell ? g_poShell->GetString(number) : nullptr;
    return t ? t : "";
}

} // namespace

// ---- Menu-bar buttons

zelMenuButton::zelMenuButton(int32_t menuId, int32_t placement)
    : zelRolloverButton(g_poShell ? g_poShell->GetMenuPressSound() : 0,
                        g_poShell ? g_poShell->GetMenuRolloverSound() : 0,
                        g_poShell ? g_poShell->GetMenuAltRolloverSound() : 0),
      m_iPlacement(placement), m_iMenuId(menuId) {}

int32_t zelMenuButton::GetScreenX() const {
    return (m_pPlane ? m_pPlane->GetX() : 0) + GetViewX();
}

int32_t zelMenuButton::GetScreenY() const {
    return (m_pPlane ? m_pPlane->GetY() : 0) + GetViewY();
}

void zelMenuButton::OnClick() {
    if (!g_poRoom) return;
    if (g_poRoom->IsMenuOpen(m_iMenuId)) {
        g_poRoom->HideMenu(m_iMenuId);
        return;
    }
    g_poRoom->HideMenus();
    g_poRoom->AddMenu(m_iMenuId, GetScreenX(), GetScreenY(), m_iPlacement, nullptr, MENU_POPUP);
}

// ---- Items

zelMenuItem::zelMenuItem(int32_t definitionId, zelMenu* menu)
    : zelRolloverButton(g_poShell ? g_poShell->GetMenuPressSound() : 0, 0, 0), m_iDefinitionId(definitionId),
      m_pMenu(menu) {
    SetPlane(menu);
}

zelMenuItem::~zelMenuItem() {
    delete m_pArrow;
    delete m_pCheckMark;
    delete m_pHotkeyText;
}

void zelMenuItem::MakeArrow(int32_t subMenuId) {
    delete m_pArrow;
    m_pArrow = nullptr;
    if (subMenuId == -1) return;
    m_pArrow = new zelView;
    m_pArrow->SetPlane(m_pMenu);
    m_pArrow->InitView(g_poShell ? g_poShell->GetSubMenuArrowPicture() : 0, 0, 0, 2, -1);
    if (IsVisible()) Show();
}

void zelMenuItem::SetMarkCels(int32_t cel) {
    if (m_pArrow) m_pArrow->SetCel(cel);
    if (m_pCheckMark) m_pCheckMark->SetCel(cel);
}

void zelMenuItem::SetHotkeyText(const char* text) {
    if (!m_pHotkeyText) {
        m_pHotkeyText = new zelText;
        m_pHotkeyText->SetPlane(m_pMenu);
        zelText* label = GetLabel();
        const int32_t w = label ? label->GetBoxWidth() : GetWidth();
        const int32_t h = label ? label->GetBoxHeight() : GetHeight();
        const int32_t x = label ? label->GetX() : GetX();
        const int32_t y = label ? label->GetY() : GetY();
        const int32_t p = (label ? label->GetPriority() : GetPriority()) + 1;
        m_pHotkeyText->Setup(text, MenuTextFont(), w, h, x, y, p, JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
        if (IsVisible()) Show();
        return;
    }
    m_pHotkeyText->SetText(text);
}

void zelMenuItem::Show() {
    if (g_poRoom) {
        const bool e = g_poRoom->FilterMenuItemState(this, m_bEnabled) != 0;
        if (e != m_bEnabled) {
            if (e)
                Enable();
            else
                Disable();
        }
    }
    zelButton::Show();
    if (IsSeparator()) {
        SetSounds(0, 0, 0);
        return;
    }
    const int32_t ax = GetViewX(), ay = GetViewY(), w = GetWidth();
    if (m_pCheckMark) {
        m_pCheckMark->MoveTo(ax + kItemSide, ay);
        m_pCheckMark->Show();
    }
    if (m_pArrow) {
        m_pArrow->MoveTo(ax + w - m_pArrow->GetWidth() - 10, ay - 1);
        m_pArrow->Show();
    }
    if (m_pHotkeyText) {
        m_pHotkeyText->MoveTo(ax + w - m_pHotkeyText->GetBoxWidth() - 10, ay - 1);
        m_pHotkeyText->Show();
    }
}

void zelMenuItem::Hide() {
    zelButton::Hide();
    if (g_poRoom && m_iSubMenuId != -1) g_poRoom->HideMenu(m_iSubMenuId);
    if (m_bEnabled) SetState(LOOK_NORMAL);
    if (m_pCheckMark) m_pCheckMark->Hide();
    if (m_pArrow) m_pArrow->Hide();
    if (m_pHotkeyText) m_pHotkeyText->Hide();
}

void zelMenuItem::UpdateLook() {
    if (IsSeparator()) return; // keeps its separator cel
    zelButton::UpdateLook();
    zelText* label = GetLabel();
    auto hotkeyFont = [&] {
        if (m_pHotkeyText && label) m_pHotkeyText->SetFont(label->GetFontNumber());
    };
    switch (m_iLook) {
    case LOOK_NORMAL:
        if (m_bEnabled) {
            SetMarkCels(0);
            hotkeyFont();
        }
        SetScript(nullptr);
        break;
    case LOOK_DISABLED:
        hotkeyFont();
        break;
    case LOOK_HOVER:
        if (m_bEnabled) {
            SetMarkCels(1);
            hotkeyFont();
        }
        break;
    default:
        break;
    }
}

void zelMenuItem::Enable() {
    if (m_bEnabled) return;
    zelButton::Enable();
    // No pointer is on an item of a closed menu, which may not even be placed
    // yet: the menu would open with it lit.
    if (m_pPlane && !m_pPlane->IsOpen()) SetState(LOOK_NORMAL);
    SetMarkCels(0);
}

void zelMenuItem::Disable() {
    if (!m_bEnabled) return;
    zelButton::Disable();
    SetMarkCels(2);
}

void zelMenuItem::Check() {
    if (m_pCheckMark) return;
    m_pCheckMark = new zelView;
    m_pCheckMark->SetPlane(m_pMenu);
    m_pCheckMark->InitView(g_poShell ? g_poShell->GetCheckMarkPicture() : 0, GetViewX() + kItemSide,
                           GetViewY(), GetPriority() + 1, -1);
    m_pCheckMark->SetCel(m_bEnabled ? (m_iLook == LOOK_HOVER ? 1 : 0) : 2);
    if (IsVisible()) m_pCheckMark->Show();
}

void zelMenuItem::Uncheck() {
    if (!m_pCheckMark) return;
    m_pCheckMark->Hide();
    delete m_pCheckMark;
    m_pCheckMark = nullptr;
}

void zelMenuItem::ToggleCheck() {
    if (IsChecked())
        Uncheck();
    else
        Check();
}

void zelMenuItem::OnMouseMove(zelEvent* event) {
    zelButton::OnMouseMove(event);
    if (IsSeparator()) return;
    const bool subMenuOpen = g_poRoom && m_iSubMenuId != -1 && g_poRoom->IsMenuOpen(m_iSubMenuId);
    if (OnMe(event)) {
        if (zelMenu* parent = m_pMenu ? m_pMenu->GetParentMenu() : nullptr) {
            // Back in a sub-menu: the parent's pending openings end, and the
            // item that opened this one stays lit.
            for (int32_t i = 0; i < parent->GetItemCount(); ++i) {
                zelMenuItem* it = parent->GetItem(i);
                it->SetScript(nullptr);
                if (it->IsEnabled()) it->SetState(LOOK_NORMAL);
            }
            if (zelMenuItem* opener = parent->FindItem(parent->GetOpenItemId())) opener->SetState(LOOK_HOVER);
        }
        if (m_iSubMenuId != -1) {
            if (m_bEnabled && !subMenuOpen && !GetScript()) SetScript(new zelMenuDelayScript(this, nullptr));
        } else if (m_pMenu) {
            m_pMenu->HideSubMenus();
        }
        return;
    }
    if (subMenuOpen && m_pMenu) {
        bool overMenu = false;
        for (int32_t i = 0; i < m_pMenu->GetItemCount() && !overMenu; ++i)
            overMenu = m_pMenu->GetItem(i)->OnMe(event);
        for (zelView* cap : {m_pMenu->GetTopCap(), m_pMenu->GetBottomCap()})
            if (cap && cap->OnMe(event)) overMenu = true;
        if (!overMenu) SetState(LOOK_HOVER);
    }
    SetScript(nullptr);
}

void zelMenuItem::OpenSubMenu() {
    if (!g_poRoom || !m_pMenu || m_iSubMenuId == -1) return;
    g_poRoom->HideSubMenus(m_pMenu->GetMenuId());
    g_poRoom->AddMenu(m_iSubMenuId, m_pMenu->GetX() + GetViewX() + GetWidth(), m_pMenu->GetY() + GetViewY(),
                      2, m_pMenu, MENU_POPUP);
    m_pMenu->SetOpenItemId(GetId());
    SetScript(nullptr);
}

void zelMenuItem::CloseSubMenu() {
    if (g_poRoom && m_iSubMenuId != -1) g_poRoom->HideMenu(m_iSubMenuId);
    SetScript(nullptr);
}

void zelMenuItem::OnClick() {
    if (IsSeparator()) return;
    if (m_pMenu && m_pMenu->GetKind() == MENU_DROP_LIST) {
        if (zelDropListButton* owner = m_pMenu->GetDropListButton()) owner->SelectItem(GetId(), true);
        return;
    }
    if (m_iSubMenuId == -1) {
        const int32_t command = GetId(), menuId = m_pMenu ? m_pMenu->GetMenuId() : -1;
        if (g_poRoom) {
            g_poRoom->HideMenus();
            g_poRoom->HandleCommand(command, menuId);
        }
        return;
    }
    OpenSubMenu();
}

void zelMenuDelayScript::ChangeState() {
    switch (m_iState) {
    case 0:
        Wait(1, 30);
        break;
    case 1:
        // Opening ends this script: nothing may touch it afterwards.
        if (zelMenuItem* item = m_pItem) item->OpenSubMenu();
        break;
    default:
        break;
    }
}

// ---- Menus

zelMenu::zelMenu(int32_t kind, bool modal, zelPlane* parent)
    : zelPlane(modal, parent, 640, 480), m_iKind(kind) {
    m_iDragHeight = -1;
}

void zelMenu::HandleEvent(zelEvent* event) {
    if (event->m_bClaimed) return;
    for (zelView* cap : {GetTopCap(), GetBottomCap()})
        if (cap && IsOpen() && cap->Contains(event->m_iX, event->m_iY)) {
            event->m_bClaimed = true;
            return;
        }
    ++m_iHandling;
    zelPlane::HandleEvent(event);
    --m_iHandling;
    if (!event->m_bClaimed && event->m_iType == EVENT_BUTTON_DOWN && m_iKind == MENU_DROP_LIST) Hide();
}

void zelMenu::Build(int32_t menuId) {
    if (g_poRoom) g_poRoom->GetMenuDefinition(menuId, &m_oDefinition);
    m_oDefinition.iMenuId = menuId;
    const int32_t p = PickItemPicture();
    AddView(new zelView, 0, p, 0, 0, 1, 0, 255, false)->SetCel(4);
    for (int32_t i = 0; i < MENU_MAX_ITEMS && m_oDefinition.aiItems[i] != -1; ++i)
        AddItemById(m_oDefinition.aiItems[i], p, -2, true);
    AddView(new zelView, 1, p, 0, 0, 1, 0, 255, false)->SetCel(5);
    Relayout();
}

bool zelMenu::AddItemById(int32_t itemId, int32_t picture, int32_t position, bool withSubMenu) {
    MenuItemDefinition d;
    if (!g_poRoom || !g_poRoom->GetMenuItemDefinition(itemId, &d)) return false;
    return AddItem(&d, picture, position, withSubMenu);
}

bool zelMenu::AddItems(const MenuItemDefinition* table, int32_t picture, int32_t position, bool withSubMenu) {
    if (!table) return false;
    // Each entry after the one before it, also after a separator (whose id
    // names no single item).
    zelMenuItem* previous = nullptr;
    for (const MenuItemDefinition* d = table; d->iId != -1; ++d) {
        previous = Insert(d, picture, position, withSubMenu, previous);
        if (!previous) return false;
    }
    return true;
}

bool zelMenu::AddItem(const MenuItemDefinition* d, int32_t picture, int32_t position, bool withSubMenu) {
    return Insert(d, picture, position, withSubMenu, nullptr) != nullptr;
}

zelMenuItem* zelMenu::Insert(const MenuItemDefinition* d, int32_t picture, int32_t position, bool withSubMenu,
                             zelMenuItem* after) {
    if (!d || d->iId == -1) return nullptr;
    if (picture == -1) picture = PickItemPicture();
    zelMenuItem* item = new zelMenuItem(d->iId, this);
    const int32_t font = g_poShell ? g_poShell->GetMenuTextFont() : DEFAULT_FONT;
    const int32_t hilite = g_poShell ? g_poShell->GetMenuHiliteFont() : font;
    const int32_t disabled = g_poShell ? g_poShell->GetMenuDisabledFont() : font;
    AddButton(item, d->iId, picture, 0, 0, 1, MessageText(d->iTextNumber), font, hilite, disabled, -1, 0);
    if (item->IsSeparator()) item->SetCel(6);
    if (withSubMenu) {
        item->SetSubMenuId(d->iSubMenuId);
        item->MakeArrow(d->iSubMenuId);
    }
    item->SetLabelOffset(10, 0);
    item->SetLabelJustification(JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    if (d->cHotkey != 0) {
        char buf[64];
        item->SetHotkeyText(FormatHotkey(d->cHotkey, buf, sizeof buf));
    }
    if (after) {
        m_oButtons.Remove(item);
        m_oButtons.InsertAfter(after, item);
    } else if (position != -2) {
        m_oButtons.Remove(item);
        if (position == -1) {
            m_oButtons.AddToFront(item);
        } else {
            const int32_t id = std::abs(position);
            int32_t at = -1;
            for (int32_t i = 0; i < m_oButtons.Size() && at < 0; ++i)
                if (static_cast<zelFeature*>(m_oButtons.At(i))->GetId() == id) at = i;
            if (at < 0) {
                item->Hide();
                delete item;
                Relayout();
                return nullptr;
            }
            if (position >= 0)
                m_oButtons.InsertAfter(m_oButtons.At(at), item);
            else if (at == 0)
                m_oButtons.AddToFront(item);
            else
                m_oButtons.InsertAfter(m_oButtons.At(at - 1), item);
        }
    }
    if (withSubMenu && d->iSubMenuId != -1 && g_poRoom)
        g_poRoom->CreateMenu(d->iSubMenuId, MENU_POPUP, false);
    Relayout();
    return item;
}

bool zelMenu::DeleteItem(int32_t id, int32_t occurrence) {
    int32_t seen = 0;
    for (int32_t i = 0; i < m_oButtons.Size(); ++i) {
        zelMenuItem* item = GetItem(i);
        if (item->GetId() != id) continue;
        if (occurrence >= 1 && ++seen != occurrence) continue;
        m_oButtons.Remove(item);
        item->Hide();
        delete item;
        Relayout();
        return true;
    }
    return false;
}

void zelMenu::ReplaceItem(int32_t newId, int32_t oldId) {
    zelMenuItem* item = FindItem(oldId);
    MenuItemDefinition d;
    if (!item || !g_poRoom || !g_poRoom->GetMenuItemDefinition(newId, &d)) return;
    item->SetId(d.iId);
    item->SetText(MessageText(d.iTextNumber));
    item->SetSubMenuId(d.iSubMenuId);
    item->MakeArrow(d.iSubMenuId);
    if (d.cHotkey != 0) {
        char buf[64];
        item->SetHotkeyText(FormatHotkey(d.cHotkey, buf, sizeof buf));
    }
    Relayout();
}

zelMenuItem* zelMenu::FindItem(int32_t id) const {
    return static_cast<zelMenuItem*>(FindButton(id));
}

zelMenuItem* zelMenu::GetItem(int32_t index) const {
    return static_cast<zelMenuItem*>(m_oButtons.At(index));
}

int32_t zelMenu::GetMenuWidth() const {
    zelMenuItem* first = GetItem(0);
    return first ? first->GetWidth() : 0;
}

int32_t zelMenu::GetMenuHeight() const {
    int32_t h = 0;
    for (int32_t i = 0; i < GetItemCount(); ++i)
        h += GetItem(i)->GetHeight();
    for (zelView* cap : {GetTopCap(), GetBottomCap()})
        if (cap) h += cap->GetHeight();
    return h;
}

void zelMenu::Relayout() {
    const int32_t p = PickItemPicture();
    for (int32_t i = 0; i < GetItemCount(); ++i)
        GetItem(i)->SetButtonView(p);
    for (zelView* cap : {GetTopCap(), GetBottomCap()})
        if (cap) cap->SetView(p);
    SetSize(GetMenuWidth(), GetMenuHeight());
}

void zelMenu::PlaceAt(int32_t x, int32_t y, int32_t placement) {
    if (m_pParentMenu) {
        x -= 5;
        y -= 5;
    }
    const int32_t h = GetMenuHeight();
    if (placement == 1) y -= h;
    if (zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr)
        if (y + h > main->GetHeight()) y = main->GetHeight() - h;
    MoveTo(x, y);
    int32_t top = 0;
    if (zelView* cap = GetTopCap()) {
        cap->MoveTo(0, 0);
        top = cap->GetHeight();
    }
    for (int32_t i = 0; i < GetItemCount(); ++i) {
        zelMenuItem* item = GetItem(i);
        item->MoveTo(0, top);
        top += item->GetHeight();
    }
    if (zelView* cap = GetBottomCap()) cap->MoveTo(0, top);
}

void zelMenu::ShowMenu() {
    if (zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr) {
        int32_t x = GetX(), y = GetY();
        if (x + GetWidth() > main->GetWidth()) x = main->GetWidth() - GetWidth();
        if (y + GetHeight() > main->GetHeight()) y = main->GetHeight() - GetHeight();
        if (x != GetX() || y != GetY()) MoveTo(x, y);
    }
    Open();
    for (int32_t i = 0; i < GetItemCount(); ++i)
        GetItem(i)->Show();
}

void zelMenu::Hide() {
    Close();
    for (int32_t i = 0; i < GetItemCount(); ++i)
        GetItem(i)->Hide();
}

void zelMenu::HideSubMenus() {
    if (!g_poRoom) return;
    for (int32_t i = 0; i < GetItemCount(); ++i)
        if (GetItem(i)->GetSubMenuId() != -1) g_poRoom->HideMenu(GetItem(i)->GetSubMenuId());
}

int32_t zelMenu::PickItemPicture() {
    int32_t w = 0;
    for (int32_t i = 0; i < GetItemCount(); ++i) {
        zelMenuItem* item = GetItem(i);
        if (item->IsSeparator()) continue;
        const char* hotkey = item->GetHotkeyText() ? item->GetHotkeyText()->GetText() : "";
        const int32_t gap = item->GetArrow() ? kArrowGap : 0;
        w = std::max(w, MeasureItemWidth(item->GetText(), hotkey) + gap);
    }
    int32_t last = 0;
    for (int32_t index = 0; g_poShell; ++index) {
        const int32_t candidate = m_iKind == MENU_DROP_LIST ? g_poShell->GetDropListItemPicture(index)
                                                            : g_poShell->GetMenuItemPicture(index);
        if (candidate == 0) break;
        if (PictureWidth(candidate) >= w + 10) return candidate;
        last = candidate;
    }
    DebugPrintf(
        "ALERT! ALERT! A menu item button view that assures every text will fit on the button was not "
        "found.\n");
    return last;
}

int32_t zelMenu::MeasureItemWidth(const char* text, const char* hotkeyText) {
    if (!text || !*text) return 0;
    zelText scratch;
    scratch.SetFont(MenuTextFont());
    scratch.SetText(text);
    int32_t w = scratch.zelText::GetWidth();
    if (hotkeyText && *hotkeyText) {
        scratch.SetText(hotkeyText);
        w += scratch.zelText::GetWidth();
    }
    if (g_poShell) {
        w += PictureWidth(g_poShell->GetCheckMarkPicture());
        w += PictureWidth(g_poShell->GetSubMenuArrowPicture());
    }
    return w;
}

int32_t zelMenu::MeasureDefinitionWidth(const MenuItemDefinition* d) {
    if (!d) return 0;
    char buf[64];
    return MeasureItemWidth(MessageText(d->iTextNumber), FormatHotkey(d->cHotkey, buf, sizeof buf));
}

char* zelMenu::FormatHotkey(int32_t character, char* buffer, size_t size) {
    if (!buffer || size == 0) return buffer;
    const int8_t c = int8_t(character);
    buffer[0] = 0;
    if (c == 0) return buffer;
    if (c < '0') {
        const char* name = g_poShell ? g_poShell->GetKeyName(c) : nullptr;
        snprintf(buffer, size, "%s", name ? name : "");
    } else {
        snprintf(buffer, size, "%c", c);
    }
    return buffer;
}
