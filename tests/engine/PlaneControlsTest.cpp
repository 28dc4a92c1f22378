// The plane's typed lists of tabs, drop lists, edit boxes, scroll and list
// boxes, sliders and spin boxes: lookups take the first of an id, deleters
// take exactly what they are given, and the plane deletes them all.
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelDropListButton.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelListBox.h"
#include "zellib/zelScrollBox.h"
#include "zellib/zelSlider.h"
#include "zellib/zelSpinBox.h"
#include "zellib/zelTab.h"

using namespace zeltest;

namespace {

constexpr int32_t kPic = 7701;

class PlaneControlsTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        AddSprite(kPic, {Cels(8, 20, 20)});
    }
    zelListBox* List(int32_t id) {
        return plane->AddListBox(nullptr, id,
                                 {.oScroll = {.iBackground = kPic, .iThumb = kPic, .iTrackEnd = 50},
                                  .iRowWidth = 100,
                                  .iRowHeight = 16,
                                  .iVisibleRows = 2});
    }
    zelSpinBox* Spin(int32_t id) {
        return plane->AddSpinBox(nullptr, id, {.iBackground = kPic, .iDownView = kPic, .iUpView = kPic});
    }
    zelEditBox* Edit(int32_t id) {
        return plane->AddEditBox(nullptr, id, {.iView = 0, .iWidth = 50, .iHeight = 16, .iMaxLength = 5});
    }
};

TEST_F(PlaneControlsTest, LookupsTakeTheFirstOfAnIdAndDeletersExactlyTheirControl) {
    zelListBox* l1 = List(4);
    zelListBox* l2 = List(4);
    EXPECT_EQ(plane->FindListBox(4), l1);
    plane->DeleteListBox(nullptr, 4);
    EXPECT_EQ(plane->FindListBox(4), l2);
    plane->DeleteListBox(nullptr, 5); // nothing of that id
    EXPECT_EQ(plane->FindListBox(4), l2);

    zelSpinBox* s1 = Spin(1);
    zelSpinBox* s2 = Spin(1);
    plane->DeleteSpinBox(s2, -1);
    EXPECT_EQ(plane->FindSpinBox(1), s1);
    EXPECT_EQ(plane->m_oSpinBoxes.Size(), 1);

    zelEditBox* e1 = Edit(2);
    Edit(2);
    EXPECT_EQ(plane->FindEditBox(2), e1);
    plane->DeleteEditBox(e1, -1);
    EXPECT_NE(plane->FindEditBox(2), nullptr);
    EXPECT_NE(plane->FindEditBox(2), e1);
    plane->SetEditText(9, "x"); // no such box: nothing
    EXPECT_EQ(plane->GetEditText(9), nullptr);

    // Kinds keep their own lists: an id of one kind finds nothing of another.
    plane->AddSlider(nullptr, 4, {.iRulerView = kPic, .iThumbView = kPic, .iTravelEnd = 10, .iMaximum = 10});
    plane->AddScrollBox(nullptr, 4, {.iBackground = kPic, .iThumb = kPic, .iTrackEnd = 50});
    EXPECT_NE(plane->FindSlider(4), nullptr);
    EXPECT_NE(plane->FindScrollBox(4), nullptr);
    EXPECT_EQ(plane->FindSpinBox(4), nullptr);
    EXPECT_EQ(plane->FindDropListButton(4), nullptr);
    EXPECT_EQ(plane->FindTabGroup(4), nullptr);
    EXPECT_EQ(plane->FindTab(1, 4), nullptr);

    // Tabs of one group id share a group; the group is what the plane lists.
    zelTabGroup* g = plane->AddTab(nullptr, nullptr, 1, 7, kPic, 0, 0, 1, "a", 31, -1, -1, -1);
    EXPECT_EQ(plane->AddTab(nullptr, nullptr, 2, 7, kPic, 30, 0, 1, "b", 31, -1, -1, -1), g);
    EXPECT_EQ(plane->m_oTabGroups.Size(), 1);
    EXPECT_EQ(g->Size(), 2);
    EXPECT_EQ(g->GetPriority(), 1);

    plane->DeleteAllControls();
    for (zelList* list : {&plane->m_oListBoxes, &plane->m_oSpinBoxes, &plane->m_oEditBoxes,
                          &plane->m_oSliders, &plane->m_oScrollBoxes, &plane->m_oTabGroups})
        EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(plane->GetCast().Size(), 0);
}

TEST_F(PlaneControlsTest, AControlMadeByTheCallerIsTheOneListed) {
    zelListBox* mine = new zelListBox;
    EXPECT_EQ(plane->AddListBox(mine, 3, {.oScroll = {.iThumb = kPic, .iTrackEnd = 50}, .iVisibleRows = 1}),
              mine);
    EXPECT_EQ(plane->FindListBox(3), mine);
    EXPECT_EQ(mine->GetPlane(), plane);
    EXPECT_TRUE(mine->IsVisible());
    zelDropListButton* drop = new zelDropListButton(600, 2, false);
    EXPECT_EQ(plane->AddDropListButton(drop, 8, kPic, 0, 0, 1, 600, false, "", -1, -1, -1, -1), drop);
    EXPECT_EQ(drop->GetLabel(), nullptr); // label font -1: no label
    EXPECT_EQ(plane->FindDropListButton(8), drop);
    plane->DeleteDropListButton(drop, -1);
    EXPECT_EQ(plane->FindDropListButton(8), nullptr);
}

} // namespace
