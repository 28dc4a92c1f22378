/*
 * Checks check boxes and radio groups in an open dialog: their looks, their labels and the
 * notifications they send. A click sends two reports, the change of state and then the click
 * itself, while a change made by code sends just the first. A radio group keeps at most one button
 * checked by clearing the others before it checks a new one, and each button that changes reports
 * it. The expected logs spell out this order.
 */
#include "zellib/zelCheckBox.h"

#include "tests/engine/TextEngineTest.h"
#include "tests/support/TestSupport.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using zeltest::LogCapture;
using zeltest::RecordingDialog;
using zeltest::TextEngineTest;

namespace {

constexpr int32_t CHECK_BOX = 3200201, RADIO = 3200202; // 16 x 16, eight looks

class CheckBoxTest : public TextEngineTest {
protected:
    void SetUp() override {
        TextEngineTest::SetUp();
        dialog = new RecordingDialog;
        dialog->SetBackgroundColor(0xFFFFFF);
        dialog->Open();
    }
    void TearDown() override {
        delete dialog;
        TextEngineTest::TearDown();
    }
    void Click(int x, int y) {
        Send(EVENT_BUTTON_DOWN, x, y);
        Send(EVENT_BUTTON_UP, x, y);
    }
    // Passes no group, so the dialog has to find it by number: a second call with group 7 returns
    // the group that the first one made.
    zelRadioButtonGroup* AddRadio(int32_t id, int32_t group, int32_t y) {
        return dialog->AddRadioButton(nullptr, nullptr, id, group, RADIO, 300, y, 1, "Choice", 31, 69, 66, -1,
                                      20, 0);
    }
    std::vector<std::string>& Log() { return dialog->log; }
    RecordingDialog* dialog = nullptr;
};

} // namespace

TEST_F(CheckBoxTest, ClickOnTheBoxOrTheLabelToggles) {
    zelCheckBox* box =
        dialog->AddCheckBox(nullptr, 5, CHECK_BOX, 50, 50, 1, "Sound effects", 31, 69, 66, -1, 20, 0);
    zelText* label = box->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetBoxWidth(), label->GetWidth() + 5);
    EXPECT_EQ(label->GetBoxHeight(), 16);
    EXPECT_EQ(label->GetJustification(), 17u);
    EXPECT_EQ(box->GetTotalWidth(), 16 + label->GetBoxWidth());

    // Hovering over the label lights the box.
    const int lx = label->GetX() + 10, ly = label->GetY() + 5;
    Send(EVENT_MOUSE_MOVE, lx, ly, 0);
    // Cels 0 to 3 are the unchecked looks (normal, pressed, disabled, hover) and 4 to 7 the
    // checked ones in the same order, so checked hover is 3 + 4 = 7 and checked disabled 2 + 4 =
    // 6.
    EXPECT_EQ(box->GetCel(), 3);
    Click(lx, ly);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetCel(), 7) << "checked hover";
    EXPECT_EQ(Log(), (std::vector<std::string>{"check 5", "button 5"})) << "the change before the click";
    Click(55, 55);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(Log().size(), 4u);
    // Released off the control: no toggle.
    Send(EVENT_BUTTON_DOWN, 55, 55);
    Send(EVENT_BUTTON_UP, 300, 300);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->GetCel(), 0);

    box->Check();
    box->Disable();
    EXPECT_EQ(box->GetCel(), 6);
    // The first four cels are for unchecked and the last four for checked, so the checked,
    // disabled box now shows 4.
    box->SetLooks(0, 0, 0, 0, 4, 4, 4, 4);
    EXPECT_EQ(box->GetCel(), 4);
}

TEST_F(CheckBoxTest, LabelSitsBesideTheBoxCentredOnIt) {
    // Font 26 has 12-pixel lines: a 14-pixel label beside a 16-pixel box.
    zelCheckBox* box = dialog->AddCheckBox(nullptr, 1, CHECK_BOX, 50, 60, 1, "Small", 26, -1, -1, -1, 20, 0);
    EXPECT_EQ(box->GetLabel()->GetBoxHeight(), 14);
    EXPECT_EQ(box->GetLabel()->GetX(), 70);
    // Half the difference in height is added to the top: 60 + (16 - 14) / 2 = 61. The x is the
    // box's 50 plus the offset of 20.
    EXPECT_EQ(box->GetLabel()->GetY(), 61);
    box->SetText("A longer text");
    EXPECT_EQ(box->GetLabel()->GetBoxWidth(), box->GetLabel()->GetWidth() + 5);
    box->SetLabelOffset(25, -2);
    box->MoveTo(40, 60);
    EXPECT_EQ(box->GetLabel()->GetX(), 65);
    // The vertical offset comes on top of the centring: 60 + 1 - 2 = 59.
    EXPECT_EQ(box->GetLabel()->GetY(), 59);
}

TEST_F(CheckBoxTest, RadioGroups) {
    zelRadioButtonGroup* group = AddRadio(1, 7, 50);
    EXPECT_EQ(AddRadio(2, 7, 75), group);
    EXPECT_EQ(AddRadio(3, 7, 100), group);
    EXPECT_EQ(group->Size(), 3);
    EXPECT_EQ(dialog->FindRadioButtonGroup(7), group);
    EXPECT_EQ(dialog->FindRadioButton(2, 7), group->At(1));
    EXPECT_EQ(dialog->FindRadioButton(2, 8), nullptr);
    EXPECT_EQ(group->GetPriority(), 1);
    EXPECT_EQ(group->GetSelectedIndex(), -1);

    group->SelectIndex(0);
    EXPECT_EQ(Log(), std::vector<std::string>{"check 1"});
    Log().clear();
    // A click on the checked button: no change, but still a click.
    Click(305, 55);
    EXPECT_EQ(Log(), std::vector<std::string>{"button 1"});
    EXPECT_TRUE(group->At(0)->IsChecked());
    Log().clear();
    group->SelectIndex(2);
    // The button losing its check reports first, then the one gaining it. No "button" entry
    // follows, since nothing was clicked.
    EXPECT_EQ(Log(), (std::vector<std::string>{"check 1", "check 3"}));
    EXPECT_EQ(group->GetSelectedIndex(), 2);
    EXPECT_EQ(group->GetSelectedId(), 3);
    Log().clear();
    // Clicking another button moves the selection (on its label too).
    Click(group->At(1)->GetLabel()->GetX() + 5, 80);
    EXPECT_EQ(Log(), (std::vector<std::string>{"check 3", "check 2", "button 2"}));

    // A disabled button cannot be selected.
    group->DisableId(3);
    group->SelectId(3);
    EXPECT_EQ(group->GetSelectedId(), 2);
    // Index 2 is the button with id 3, so the refusal is checked by index as well as by id.
    group->SelectIndex(2);
    EXPECT_EQ(group->GetSelectedId(), 2);
    group->EnableAll();
    {
        LogCapture log;
        // An index of -1 fails the range check, which is logged, and the selection stays as it
        // was. To select nothing, ClearAll is the call to use.
        group->SelectIndex(-1);
        EXPECT_TRUE(log.Contains("index > -1 && index < Size()"));
        EXPECT_EQ(group->GetSelectedId(), 2);
    }
    group->ClearAll();
    EXPECT_EQ(group->GetSelected(), nullptr);
    group->Hide();
    EXPECT_TRUE(group->At(0)->IsHidden());
    group->Show();
    EXPECT_TRUE(group->At(2)->IsVisible());
}

TEST_F(CheckBoxTest, SameIdsInAGroupFindTheFirst) {
    zelRadioButtonGroup* group = AddRadio(9, 4, 50);
    AddRadio(9, 4, 75);
    // The click lands on the second button (y 75 to 90), but the selection goes by id, and id 9
    // finds the first button.
    Click(305, 80);
    EXPECT_TRUE(group->At(0)->IsChecked());
    EXPECT_FALSE(group->At(1)->IsChecked());
}

TEST_F(CheckBoxTest, AChangeHandlerThatChecksDoesNotClearTheGroupAgain) {
    // The plane checks button 2 whenever button 1 is unchecked.
    struct Dialog : RecordingDialog {
        zelRadioButtonGroup* group = nullptr;
        void OnCheckBox(int32_t id) override {
            // Logged before the nested check, so the log shows the outer change ahead of the one
            // it causes.
            RecordingDialog::OnCheckBox(id);
            // The group is still null while the first button is being added, hence the test for
            // it.
            if (id == 1 && group && !group->At(0)->IsChecked()) group->At(1)->Check();
        }
    } d;
    d.Open();
    d.group = d.AddRadioButton(nullptr, nullptr, 1, 1, RADIO, 10, 10, 1, "a", 31, -1, -1, -1, 20, 0);
    d.AddRadioButton(nullptr, d.group, 2, 1, RADIO, 10, 30, 1, "b", 31, -1, -1, -1, 20, 0);
    d.AddRadioButton(nullptr, d.group, 3, 1, RADIO, 10, 50, 1, "c", 31, -1, -1, -1, 20, 0);
    d.group->SelectIndex(0);
    // Clearing unchecks button 1, whose handler checks button 2; the clear then reaches button 2
    // and unchecks it, and button 3 is checked last. After the first "check 1" from SelectIndex
    // this logs 1, 2, 2, 3.
    d.group->At(2)->Check();
    // The handler's check of button 2 cleared nothing; the clear that was
    // running went on over it, and button 3 ends up alone.
    EXPECT_EQ(d.log, (std::vector<std::string>{"check 1", "check 1", "check 2", "check 2", "check 3"}));
    EXPECT_EQ(d.group->GetSelectedId(), 3);
    EXPECT_FALSE(d.group->At(1)->IsChecked());
}
