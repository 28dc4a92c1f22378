/*
 * Checks tab groups: selection by mouse, the swapping of tab rows, the pages shown with each tab,
 * and lookup by tab and group id. Adding a tab creates its group or joins the existing one, and
 * the group then keeps a single tab selected. Mouse tests read the plane's notes, where the order
 * of the entries matters as much as their content.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelTab.h"
#include "zellib/zelText.h"

using namespace zeltest;

namespace {

constexpr int32_t kTab = 7201;

class TabTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Cels of 60 by 20 make tabs placed 60 apart in x and 20 apart in y meet without gaps.
        AddSprite(kTab, {Cels(2, 60, 20)});
    }
    zelTabGroup* Tab(int32_t id, int32_t x, int32_t y, int32_t group = 0) {
        return plane->AddTab(nullptr, nullptr, id, group, kTab, x, y, 1, "Tab", 31, 69, 66, -1);
    }
    zelTab* Get(int32_t id, int32_t group = 0) { return plane->FindTab(id, group); }
};

TEST_F(TabTest, APressSelectsAtOnceAndTheSelectedTabOnlyClicks) {
    zelTabGroup* g = Tab(1, 10, 50);
    // The second tab has the same group id, so the call returns the group made by the first.
    EXPECT_EQ(Tab(2, 80, 50), g);
    EXPECT_EQ(plane->FindTabGroup(0), g);
    EXPECT_EQ(g->Size(), 2);
    zelTab* one = Get(1);
    zelTab* two = Get(2);
    ASSERT_NE(one->GetLabel(), nullptr);
    EXPECT_STREQ(one->GetText(), "Tab");
    // Unselected tabs show cel 1 in every look, the selected one cel 0.
    EXPECT_EQ(one->GetCel(), 1);

    Send(EVENT_BUTTON_DOWN, 90, 55);
    EXPECT_TRUE(two->IsChecked());
    EXPECT_EQ(two->GetCel(), 0);
    // The press has done all the work and no tracking starts, which is why the release adds no
    // note.
    EXPECT_FALSE(two->IsTracking());
    // Nothing was selected before, so there is no note for a tab being unchecked.
    EXPECT_EQ(plane->Take(), (Notes{"check 2", "button 2"}));
    Send(EVENT_BUTTON_UP, 90, 55);
    EXPECT_TRUE(plane->Take().empty());

    // Again on the selected tab: a click, no change.
    Send(EVENT_BUTTON_DOWN, 90, 55);
    Send(EVENT_BUTTON_UP, 90, 55);
    EXPECT_EQ(plane->Take(), (Notes{"button 2"}));
    // The other tab: the old one is unchecked first.
    Send(EVENT_BUTTON_DOWN, 20, 55);
    EXPECT_EQ(plane->Take(), (Notes{"check 2", "check 1", "button 1"}));
    EXPECT_EQ(g->GetSelectedId(), 1);
    // Under the pointer the selected tab's label keeps its normal font.
    Send(EVENT_MOUSE_MOVE, 20, 55);
    EXPECT_EQ(one->GetLabelFont(), 31);
}

TEST_F(TabTest, SelectingATabSwapsItsRowWithTheFrontRow) {
    // Builds three full rows: the tens digit of an id is the row, the units digit the column.
    for (int32_t i = 0; i < 3; ++i) {
        Tab(10 + i, 10 + 60 * i, 10);
        Tab(20 + i, 10 + 60 * i, 30);
        Tab(30 + i, 10 + 60 * i, 50);
    }
    Get(21)->SetPriorityOffset(3);
    // A tab's priority is its y plus its offset, 30+3, so lower rows are drawn in front.
    EXPECT_EQ(Get(21)->GetPriority(), 33);
    plane->FindTabGroup(0)->SelectId(11);
    for (int32_t i = 0; i < 3; ++i) {
        // Row 1 was at the back, at y 10, and trades places with the front row at 50; the middle
        // row and all columns stay put.
        EXPECT_EQ(Get(10 + i)->GetViewY(), 50);
        EXPECT_EQ(Get(20 + i)->GetViewY(), 30);
        EXPECT_EQ(Get(30 + i)->GetViewY(), 10);
        EXPECT_EQ(Get(10 + i)->GetViewX(), 10 + 60 * i);
    }
    // The selected tab leaves the y rule and gets 100, with its label one above; its neighbours
    // take 50 from their new row.
    EXPECT_EQ(Get(11)->GetPriority(), 100);
    EXPECT_EQ(Get(11)->GetLabel()->GetPriority(), 101);
    EXPECT_EQ(Get(10)->GetPriority(), 50);
    EXPECT_EQ(Get(21)->GetPriority(), 33);
    EXPECT_EQ(Get(30)->GetPriority(), 10);
    // A tab of the front row changes no rows.
    plane->FindTabGroup(0)->SelectId(12);
    EXPECT_EQ(Get(12)->GetViewY(), 50);
    EXPECT_EQ(Get(30)->GetViewY(), 10);
    // Losing the selection drops the tab from 100 back to its row's priority.
    EXPECT_EQ(Get(11)->GetPriority(), 50);
}

TEST_F(TabTest, EachTabShowsItsPageAndHidesTheOthers) {
    Tab(1, 10, 50);
    Tab(2, 80, 50);
    zelText* a = plane->AddText(nullptr, 1, "a", 31, 50, 20, 10, 100, 1, 17, -1);
    zelText* b = plane->AddText(nullptr, 2, "b", 31, 50, 20, 10, 120, 1, 17, -1);
    zelText* c = plane->AddText(nullptr, 3, "c", 31, 50, 20, 10, 140, 1, 17, -1);
    Get(1)->AddPage(a);
    Get(1)->AddPage(a);
    Get(1)->AddPage(b);
    Get(2)->AddPage(c);
    // Adding the same feature twice counts once.
    EXPECT_EQ(Get(1)->GetPage()->Size(), 2);
    plane->FindTabGroup(0)->SelectId(2);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
    EXPECT_TRUE(c->IsVisible());
    plane->FindTabGroup(0)->SelectId(1);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(c->IsVisible());
    Get(1)->RemoveFromPage(b);
    plane->FindTabGroup(0)->SelectId(2);
    // Once off the page, b is no longer hidden when its former tab loses the selection.
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(a->IsVisible());
    // Deleting the tabs leaves the page's features.
    plane->DeleteAllControls();
}

TEST_F(TabTest, TabsOfTwoGroupsAreFoundByBothIds) {
    Tab(1, 10, 50, 0);
    Tab(1, 10, 150, 7);
    // Tab ids need to be unique only within a group; a right id with a wrong group finds nothing,
    // nor does the reverse.
    EXPECT_NE(Get(1, 0), Get(1, 7));
    EXPECT_EQ(Get(1, 7)->GetViewY(), 150);
    EXPECT_EQ(Get(1, 8), nullptr);
    EXPECT_EQ(Get(2, 0), nullptr);
    EXPECT_EQ(Get(1, 7)->GetTabGroup(), plane->FindTabGroup(7));
}

} // namespace
