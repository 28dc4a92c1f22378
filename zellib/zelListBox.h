// The scroll box that shows a list of text items: each visible row is a text
// feature, one item at a time is selected and drawn in the selected font on
// the selected colour with an optional icon under it; clicks on rows and the
// mouse wheel select and scroll, and the plane hears of each new selection.
#pragma once
#include "zellib/zelList.h"
#include "zellib/zelScrollBox.h"
#include "zellib/zelText.h"

#include <cstdint>

class zelListBox;

// What zelListBox::Create and zelPlane::AddListBox need, by name: the scroll
// box's set-up, then the rows (offsets relative to the box's corner), their
// fonts, the selected row's colour (black: none) and the selected row's icon.
struct zelListBoxSetup {
    zelScrollBoxSetup oScroll;
    int32_t iRowX = 0;
    int32_t iRowY = 0;
    int32_t iRowWidth = 0;
    int32_t iRowHeight = 0;
    int32_t iVisibleRows = 0;
    int32_t iNormalFont = 31;
    int32_t iSelectedFont = 31;
    int32_t iDisabledFont = 31;
    uint8_t ucSelectedRed = 0;
    uint8_t ucSelectedGreen = 0;
    uint8_t ucSelectedBlue = 0;
    int32_t iIconView = -1;
};

// One entry of a list: its text, the list it belongs to, whether it is selected.
class zelListBoxItem : public zelObject {
public:
    // Texts longer than this are cut when shown.
    static constexpr int32_t MAX_TEXT = 255;

    zelListBoxItem() = default;
    ~zelListBoxItem() override;
    zelListBoxItem(const zelListBoxItem&) = delete;
    zelListBoxItem& operator=(const zelListBoxItem&) = delete;

    virtual void SetText(const char* text);
    virtual void SetSelected(bool selected) { m_bSelected = selected; }
    const char* GetText() const { return m_pszText ? m_pszText : ""; }
    bool IsSelected() const { return m_bSelected; }
    int32_t GetOwnerId() const { return m_iOwnerId; }
    void SetOwnerId(int32_t id) { m_iOwnerId = id; }
    // The two texts, case ignored: negative, 0 or positive.
    static int CompareText(zelObject* a, zelObject* b);

private:
    char* m_pszText = nullptr;
    int32_t m_iOwnerId = -1;
    bool m_bSelected = false;
};

// One row of a list: a click selects the first item of its text.
class zelListBoxText : public zelText {
public:
    explicit zelListBoxText(zelListBox* owner) : m_pOwner(owner) {}
    ~zelListBoxText() override;

    void OnMouseDown(zelEvent* event) override;
    void Hide() override;
    // Shows text in font on colour; with the icon, the owner's icon lies under it.
    virtual void SetRow(const char* text, int32_t font, uint32_t colour, int32_t priority, bool withIcon);
    zelProp* GetIcon() const { return m_pIcon; }

private:
    zelListBox* m_pOwner;
    zelProp* m_pIcon = nullptr;
};

class zelListBox : public zelScrollBox {
public:
    zelListBox();
    // Deletes every item and row.
    ~zelListBox() override;

    bool WantsEvent(zelEvent* event) override;
    void OnMouseWheel(zelEvent* event) override;
    void Hide() override;
    void Show() override;
    void EnableScrolling() override;
    void DisableScrolling() override;
    int32_t GetNumItems() override { return m_oItems.Size(); }
    int32_t GetNumVisible() override { return m_iVisibleRows; }
    void SetSelection(int32_t index, bool scrollIntoView) override;
    void ClearSelection() override;
    bool NeedsRescroll() override;
    void DrawItem(int32_t item, int32_t row) override;
    void ClearRow(int32_t row) override;
    virtual zelListBoxText* CreateRowText();
    virtual const char* GetItemText(int32_t index);
    virtual void CopyItemText(int32_t index, char* buffer, size_t size);
    // The first item of exactly that text, -1 when none.
    virtual int32_t FindItem(const char* text);
    virtual bool HasItem(const char* text, bool ignoreCase);
    virtual void SelectMatching(zelText* row);

    void Create(const zelListBoxSetup& setup, int32_t id);
    // Appends the given item, or a new one, with that text.
    zelListBoxItem* AddItem(zelListBoxItem* item, const char* text);
    void AddItemObject(zelListBoxItem* item);
    // Index -1: the first item of that text.
    void RemoveItem(int32_t index, const char* text);
    void RemoveAllItems();
    // By text, case ignored; the selection index stays.
    void Sort();
    bool IsItemSelected(int32_t index);
    bool IsSelectedItem(const zelListBoxItem* item) const { return item && item->IsSelected(); }
    zelListBoxItem* GetItem(int32_t index) const { return static_cast<zelListBoxItem*>(m_oItems.At(index)); }
    void SetIcon(int32_t view, int32_t cel);
    void SetIconCel(int32_t cel);
    int32_t GetIconView() const { return m_iIconView; }
    int32_t GetIconCel() const { return m_iIconCel; }
    // Used by rows made afterwards.
    void SetTextIndent(int32_t pixels) { m_iTextIndent = pixels; }
    void SetWheelAnywhere(bool on) { m_bWheelAnywhere = on; }
    void UpdateRow(int32_t row);
    zelListBoxText* GetRow(int32_t row) const { return static_cast<zelListBoxText*>(m_oRows.At(row)); }

protected:
    // Every item's flag as the selection index says.
    void FlagSelection();

    zelList m_oItems; // of zelListBoxItem, owned
    zelList m_oRows;  // of zelListBoxText, owned
    int32_t m_iIconView = -1;
    int32_t m_iIconCel = 0;
    int32_t m_iRowWidth = 0;
    int32_t m_iRowHeight = 0;
    int32_t m_iRowX = 0;
    int32_t m_iRowY = 0;
    int32_t m_iNormalFont = 31;
    int32_t m_iSelectedFont = 31;
    int32_t m_iDisabledFont = 31;
    uint8_t m_aucSelectedColor[3] = {0, 0, 0};
    int32_t m_iTextIndent = 5;
    int32_t m_iVisibleRows = 0;
    bool m_bWheelAnywhere = false;
};
