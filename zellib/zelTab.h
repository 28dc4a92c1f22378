// Tabs: radio buttons that each stand for one page of a tabbed dialog. A tab
// owns the list of the features on its page, shows them when it is selected
// and hides them when another is; it is selected on the press, not the
// release. A tab group arranges rows of tabs so that the selected tab's row
// is the front row, and tabs lower on the screen are drawn in front.
#pragma once
#include "zellib/zelRadioButton.h"

#include <cstdint>

class zelTabGroup;

class zelTab : public zelRadioButton {
public:
    zelTab();
    // The page's features stay; only the list goes.
    ~zelTab() override;

    void OnMouseDown(zelEvent* event) override;
    void Init() override;
    void MoveTo(int32_t x, int32_t y) override;
    // Lays the label out again, unlike a check box.
    void SetButtonView(int32_t viewNumber) override;
    // The label stays over the opaque part of the cel, where SetLabel put it.
    void LayoutLabel() override;
    // The selected tab's label keeps its normal font under the pointer.
    void UpdateLook() override;
    // Hides every other page, shows this one's and brings the row to the front.
    void Check() override;
    void Uncheck() override;

    // A label over the opaque part of the cel, centred.
    void SetLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                  int32_t hoverFont);
    void AddPage(zelFeature* feature);
    void RemoveFromPage(zelFeature* feature);
    zelList* GetPage() const { return m_pPage; }
    // The tab's drawing priority is its anchor y plus this.
    void SetPriorityOffset(int32_t offset);
    int32_t GetPriorityOffset() const { return m_sPriorityOffset; }
    void SetTabGroup(zelTabGroup* group) { m_pTabGroup = group; }
    zelTabGroup* GetTabGroup() const { return m_pTabGroup; }

private:
    zelList* m_pPage = nullptr;
    zelTabGroup* m_pTabGroup = nullptr;
    int16_t m_sPriorityOffset = 0;
};

class zelTabGroup : public zelRadioButtonGroup {
public:
    void AddTab(zelTab* tab);
    zelTab* At(int32_t index) const { return static_cast<zelTab*>(zelRadioButtonGroup::At(index)); }
    zelTab* FindById(int32_t id) const { return static_cast<zelTab*>(zelRadioButtonGroup::FindById(id)); }
    // Swaps the row of the tab with the front row (the lowest on screen) and
    // gives every tab its priority.
    void Arrange(zelTab* tab);
};
