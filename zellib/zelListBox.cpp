#include "zellib/zelListBox.h"

#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

std::string Shown(const char* text) {
    std::string s = text ? text : "";
    if (s.size() > size_t(zelListBoxItem::MAX_TEXT)) s.resize(size_t(zelListBoxItem::MAX_TEXT));
    return s;
}

uint32_t Packed(const uint8_t rgb[3]) {
    return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
}

} // namespace

// ---- Items

zelListBoxItem::~zelListBoxItem() {
    delete[] m_pszText;
}

void zelListBoxItem::SetText(const char* text) {
    if (m_pszText && text && strcmp(m_pszText, text) == 0) return;
    char* copy = nullptr;
    if (text) {
        const size_t n = strlen(text);
        copy = new char[n + 1];
        memcpy(copy, text, n + 1);
    }
    delete[] m_pszText;
    m_pszText = copy;
}

int zelListBoxItem::CompareText(zelObject* a, zelObject* b) {
    return strcasecmp(static_cast<zelListBoxItem*>(a)->GetText(), static_cast<zelListBoxItem*>(b)->GetText());
}

// ---- Rows

zelListBoxText::~zelListBoxText() {
    delete m_pIcon;
}

void zelListBoxText::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    if (m_pOwner->IsScrollingEnabled()) m_pOwner->SelectMatching(this);
}

void zelListBoxText::Hide() {
    if (m_pIcon) m_pIcon->Hide();
    zelRect::Hide();
}

void zelListBoxText::SetRow(const char* text, int32_t font, uint32_t colour, int32_t priority,
                            bool withIcon) {
    SetText(text);
    SetFont(font, -1, zelFont::DEFAULT_COLOR);
    SetColorPacked(colour);
    SetPriority(priority);
    Show();
    if (withIcon && m_pOwner->GetIconView() > 0) {
        if (!m_pIcon) {
            m_pIcon = new zelProp;
            m_pIcon->SetPlane(m_pPlane);
            m_pIcon->InitView(m_pOwner->GetIconView(), GetX(), GetY(), priority - 1, -1);
        } else {
            m_pIcon->SetView(m_pOwner->GetIconView());
            m_pIcon->MoveTo(GetX(), GetY());
            m_pIcon->SetPriority(priority - 1);
        }
        m_pIcon->SetCel(m_pOwner->GetIconCel());
        m_pIcon->Show();
    } else if (m_pIcon) {
        m_pIcon->Hide();
    }
}

// ---- The list

zelListBox::zelListBox() = default;

zelListBox::~zelListBox() {
    while (!m_oItems.IsEmpty()) {
        zelObject* o = m_oItems.At(0);
        m_oItems.Remove(o);
        delete o;
    }
    while (!m_oRows.IsEmpty()) {
        zelObject* o = m_oRows.At(0);
        m_oRows.Remove(o);
        delete o;
    }
}

void zelListBox::Create(const zelListBoxSetup& s, int32_t id) {
    zelScrollBox::Create(s.oScroll, id);
    m_iRowX = s.iRowX;
    m_iRowY = s.iRowY;
    m_iRowWidth = s.iRowWidth;
    m_iRowHeight = s.iRowHeight;
    m_iVisibleRows = s.iVisibleRows;
    m_iNormalFont = s.iNormalFont;
    m_iSelectedFont = s.iSelectedFont;
    m_iDisabledFont = s.iDisabledFont;
    m_aucSelectedColor[0] = s.ucSelectedRed;
    m_aucSelectedColor[1] = s.ucSelectedGreen;
    m_aucSelectedColor[2] = s.ucSelectedBlue;
    SetIcon(s.iIconView, 0);
    for (int32_t r = 0; r < m_iVisibleRows; ++r) {
        zelListBoxText* row = CreateRowText();
        row->SetPlane(m_pPlane);
        row->Setup("", m_iNormalFont, m_iRowWidth, m_iRowHeight, s.oScroll.iX + m_iRowX,
                   s.oScroll.iY + m_iRowY + r * m_iRowHeight, s.oScroll.iPriority + 2,
                   JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
        row->SetTextOffset(m_iTextIndent, 0);
        m_oRows.Add(row);
    }
}

zelListBoxText* zelListBox::CreateRowText() {
    return new zelListBoxText(this);
}

bool zelListBox::WantsEvent(zelEvent* event) {
    return m_bScrolling && zelScrollBox::WantsEvent(event);
}

void zelListBox::OnMouseWheel(zelEvent* event) {
    zelPlane* dialog = g_poShell ? g_poShell->GetDialog() : nullptr;
    const bool anywhere = m_bWheelAnywhere && (!dialog || dialog == m_pPlane);
    if (!anywhere && !(OnMe(event) && m_bScrolling)) return;
    Scroll(event->m_iWheelDelta >= 0 ? 1 : 0, 1);
    event->m_bClaimed = true;
}

void zelListBox::Hide() {
    zelScrollBox::Hide();
    for (int32_t r = 0; r < m_oRows.Size(); ++r)
        GetRow(r)->Hide();
}

void zelListBox::Show() {
    zelScrollBox::Show();
    if (GetNumItems() <= GetNumVisible()) m_pThumb->Hide();
    Refresh();
}

void zelListBox::EnableScrolling() {
    zelScrollBox::EnableScrolling();
    for (int32_t r = 0; r < m_oRows.Size(); ++r)
        GetRow(r)->SetFont(m_iNormalFont);
}

void zelListBox::DisableScrolling() {
    zelScrollBox::DisableScrolling();
    for (int32_t r = 0; r < m_oRows.Size(); ++r)
        GetRow(r)->SetFont(m_iDisabledFont);
}

void zelListBox::FlagSelection() {
    for (int32_t i = 0; i < m_oItems.Size(); ++i)
        GetItem(i)->SetSelected(i == m_iSelection);
}

void zelListBox::SetSelection(int32_t index, bool scrollIntoView) {
    for (int32_t i = 0; i < m_oItems.Size(); ++i)
        GetItem(i)->SetSelected(i == index);
    zelScrollBox::SetSelection(index, scrollIntoView);
}

void zelListBox::ClearSelection() {
    m_iSelection = -1;
    FlagSelection();
    Refresh();
}

bool zelListBox::NeedsRescroll() {
    if (GetNumItems() != m_iVisibleRows) return false;
    if (m_oRows.Size() < m_iVisibleRows) return true;
    for (int32_t r = 0; r < m_iVisibleRows; ++r)
        if (GetRow(r)->IsHidden()) return true;
    return false;
}

void zelListBox::DrawItem(int32_t item, int32_t row) {
    zelListBoxText* r = GetRow(row);
    zelListBoxItem* it = GetItem(item);
    if (!r || !it) return;
    const std::string text = Shown(it->GetText());
    const int32_t p = GetPriority() + 2;
    // Rows of a list whose scrolling is off stay in the disabled font.
    if (it->IsSelected())
        r->SetRow(text.c_str(), m_bScrolling ? m_iSelectedFont : m_iDisabledFont, Packed(m_aucSelectedColor),
                  p, true);
    else
        r->SetRow(text.c_str(), m_bScrolling ? m_iNormalFont : m_iDisabledFont, 0, p, false);
}

void zelListBox::ClearRow(int32_t row) {
    if (zelListBoxText* r = GetRow(row)) r->Hide();
}

void zelListBox::UpdateRow(int32_t row) {
    zelListBoxText* r = GetRow(row);
    if (!r || row >= m_iVisibleRows || r->IsHidden()) return;
    const int32_t i = FindItem(r->GetText());
    if (i >= 0) DrawItem(i, row);
}

const char* zelListBox::GetItemText(int32_t index) {
    zelListBoxItem* it = GetItem(index);
    return it ? it->GetText() : "";
}

void zelListBox::CopyItemText(int32_t index, char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    const char* t = GetItemText(index);
    const size_t n = std::min(strlen(t), size - 1);
    memcpy(buffer, t, n);
    buffer[n] = 0;
}

int32_t zelListBox::FindItem(const char* text) {
    if (!text) return -1;
    for (int32_t i = 0; i < m_oItems.Size(); ++i)
        if (strcmp(GetItem(i)->GetText(), text) == 0) return i;
    return -1;
}

bool zelListBox::HasItem(const char* text, bool ignoreCase) {
    if (!text) return false;
    for (int32_t i = 0; i < m_oItems.Size(); ++i) {
        const char* t = GetItem(i)->GetText();
        if (ignoreCase ? strcasecmp(t, text) == 0 : strcmp(t, text) == 0) return true;
    }
    return false;
}

void zelListBox::SelectMatching(zelText* row) {
    if (row) SetSelection(FindItem(row->GetText()), true);
}

zelListBoxItem* zelListBox::AddItem(zelListBoxItem* item, const char* text) {
    if (!item) item = new zelListBoxItem;
    m_oItems.Add(item);
    item->SetOwnerId(m_iId);
    item->SetText(text);
    Refresh();
    return item;
}

void zelListBox::AddItemObject(zelListBoxItem* item) {
    if (!item) return;
    m_oItems.Add(item);
    item->SetOwnerId(m_iId);
    Refresh();
}

void zelListBox::RemoveItem(int32_t index, const char* text) {
    if (index == -1) index = FindItem(text);
    zelListBoxItem* item = GetItem(index);
    if (!item) return;
    const bool wasSelected = index == m_iSelection;
    m_oItems.Remove(item);
    delete item;
    if (wasSelected) {
        // The one before takes the selection (none when the first went).
        SetSelection(m_oItems.IsEmpty() ? -1 : m_iSelection - 1, true);
    } else {
        // The index stays and now names the item that followed.
        FlagSelection();
    }
    // A shorter list scrolls back so that no row lies past its end.
    const int32_t range = GetScrollRange();
    if (m_iFirstVisibleItem > range) {
        m_iFirstVisibleItem = range;
        PositionThumb(m_iFirstVisibleItem);
    }
    Refresh();
}

void zelListBox::RemoveAllItems() {
    while (!m_oItems.IsEmpty()) {
        zelObject* o = m_oItems.At(0);
        m_oItems.Remove(o);
        delete o;
    }
    SetSelection(-1, true);
    m_iFirstVisibleItem = 0;
    m_pThumb->Hide();
    m_pThumb->SetPosition(m_pThumb->GetTrackStart());
    Refresh();
}

void zelListBox::Sort() {
    m_oItems.Sort(&zelListBoxItem::CompareText);
    Refresh();
}

bool zelListBox::IsItemSelected(int32_t index) {
    zelListBoxItem* it = GetItem(index);
    return it && it->IsSelected();
}

void zelListBox::SetIcon(int32_t view, int32_t cel) {
    m_iIconView = view;
    m_iIconCel = cel;
    Refresh();
}

void zelListBox::SetIconCel(int32_t cel) {
    m_iIconCel = cel;
    Refresh();
}

// ---- Plane controls: list boxes

zelListBox* zelPlane::AddListBox(zelListBox* list, int32_t id, const zelListBoxSetup& setup) {
    if (!list) list = new zelListBox;
    m_oListBoxes.Add(list);
    list->SetPlane(this);
    list->Create(setup, id);
    list->Show();
    return list;
}

zelListBox* zelPlane::FindListBox(int32_t id) const {
    return static_cast<zelListBox*>(FindInList(m_oListBoxes, id));
}

void zelPlane::DeleteListBox(zelListBox* list, int32_t id) {
    DeleteControl(list, id, m_oListBoxes);
}
