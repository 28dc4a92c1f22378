/*
 * Checks a spin box by clicking its two buttons and by setting values directly. Steps from the
 * buttons respect the limits and are reported as notes on the plane, while SetValue takes any
 * number. The enabled state of the buttons follows the value, so the tests read value, text,
 * buttons and notes together.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelSpinBox.h"

using namespace zeltest;

namespace {

constexpr int32_t kField = 7601, kDown = 7602, kUp = 7603;

class SpinBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        AddSprite(kField, {Cels(1, 60, 22)});
        AddSprite(kDown, {Cels(4, 16, 11)});
        AddSprite(kUp, {Cels(4, 16, 11)});
    }
    // At (100, 50): up button at (144, 50), down button at (144, 61).
    zelSpinBox* Spin(int32_t min, int32_t max, int32_t step) {
        return plane->AddSpinBox(nullptr, 5,
                                 {.iBackground = kField,
                                  .iX = 100,
                                  .iY = 50,
                                  .iPriority = 1,
                                  .iDownView = kDown,
                                  .iDownX = 44,
                                  .iDownY = 11,
                                  .iUpView = kUp,
                                  .iUpX = 44,
                                  .iUpY = 0,
                                  .pszText = "--",
                                  .iFont = 31,
                                  .iDisabledFont = 66,
                                  .iTextWidth = 40,
                                  .iTextHeight = 20,
                                  .iTextX = 2,
                                  .iTextY = 1,
                                  .iMinimum = min,
                                  .iMaximum = max,
                                  .iStep = step,
                                  .uJustification = JUSTIFY_CENTER | JUSTIFY_MIDDLE});
    }
    // A full click is a press and a release at the same point.
    void Click(int x, int y) {
        Send(EVENT_BUTTON_DOWN, x, y);
        Send(EVENT_BUTTON_UP, x, y);
    }
    // The buttons are 16 by 11 and stacked, so y 55 falls in the upper one (50 to 60) and y 66 in
    // the lower one (61 to 71).
    void Up() { Click(150, 55); }
    void Down() { Click(150, 66); }
};

TEST_F(SpinBoxTest, StepsStayInsideTheLimitsAndAreReported) {
    zelSpinBox* s = Spin(0, 10, 3);
    EXPECT_EQ(plane->FindSpinBox(5), s);
    // The value is already 0 while the text still shows its initial dashes.
    EXPECT_EQ(s->GetValue(), 0);
    EXPECT_STREQ(s->GetValueText()->GetText(), "--"); // until the first value
    EXPECT_EQ(s->GetUpButton()->GetPriority(), 2);
    s->SetValue(9);
    EXPECT_STREQ(s->GetValueText()->GetText(), "9");
    plane->Take();
    Up(); // 12 would pass the maximum
    // A step that would pass the limit is refused whole: the value is not cut to 10, and no note
    // is sent.
    EXPECT_EQ(s->GetValue(), 9);
    EXPECT_TRUE(plane->Take().empty());
    for (int32_t expected : {6, 3, 0}) {
        Down();
        EXPECT_EQ(s->GetValue(), expected);
        EXPECT_EQ(plane->Take(), (Notes{"spin 5"}));
    }
    // Reaching the minimum disables the down button, so the extra click below does nothing; the
    // step back up enables it again.
    EXPECT_FALSE(s->GetDownButton()->IsEnabled());
    EXPECT_TRUE(s->GetUpButton()->IsEnabled());
    Down();
    EXPECT_EQ(s->GetValue(), 0);
    EXPECT_TRUE(plane->Take().empty());
    Up();
    EXPECT_EQ(s->GetValue(), 3);
    EXPECT_TRUE(s->GetDownButton()->IsEnabled());
    // Steps of 3 from 0 never land on 10, but a set value does, and that turns the up button off.
    s->SetValue(10);
    EXPECT_FALSE(s->GetUpButton()->IsEnabled());
}

TEST_F(SpinBoxTest, SetValueIsNotClamped) {
    zelSpinBox* s = Spin(0, 10, 1);
    s->SetValue(15);
    EXPECT_EQ(s->GetValue(), 15);
    EXPECT_STREQ(s->GetValueText()->GetText(), "15");
    // 15 is beyond the maximum but equal to neither limit, so both buttons stay enabled.
    EXPECT_TRUE(s->GetUpButton()->IsEnabled());
    EXPECT_TRUE(s->GetDownButton()->IsEnabled());
    EXPECT_EQ(plane->Take(), (Notes{"spin 5"}));
    s->Hide();
    EXPECT_FALSE(s->GetValueText()->IsVisible());
    EXPECT_FALSE(s->GetUpButton()->IsVisible());
    plane->DeleteSpinBox(nullptr, 5);
    // The box can no longer be found by its id, and s is not used after this point.
    EXPECT_EQ(plane->FindSpinBox(5), nullptr);
}

} // namespace
