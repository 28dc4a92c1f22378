/*
 * Checks the slider's mapping between value and thumb position in both directions, first through
 * direct calls and then through mouse events sent to the plane. The plane collects a note for each
 * report, and Take hands over the notes and empties the list, so tests call it to drop what the
 * set-up caused. Value and thumb are separate state: setting a value moves the thumb only on
 * request, and moving the thumb changes the value only when it is read back or dragged.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelSlider.h"

using namespace zeltest;

namespace {

constexpr int32_t kRuler = 7001, kThumb = 7002;

class SliderTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        AddSprite(kRuler, {Cels(1, 220, 12)});
        // The thumb's width of 10 matters to the ruler click test, where it is the distance
        // between the click and the thumb's new position.
        AddSprite(kThumb, {Cels(1, 10, 20)});
    }
    // Horizontal 0 to 10 with the thumb's travel 100 to 199 (the ruler at x 100).
    zelSlider* Horizontal(int32_t min = 0, int32_t max = 10) {
        // Travel is relative to the ruler, so 0 to 99 becomes x 100 to 199. The cross offset
        // applies to the other axis: 50-4 puts the thumb at y 46.
        return plane->AddSlider(nullptr, 4,
                                {.iRulerView = kRuler,
                                 .iX = 100,
                                 .iY = 50,
                                 .iPriority = 1,
                                 .iThumbView = kThumb,
                                 .iThumbCrossOffset = -4,
                                 .iTravelStart = 0,
                                 .iTravelEnd = 99,
                                 .iOrientation = 1,
                                 .iMinimum = min,
                                 .iMaximum = max});
    }
};

TEST_F(SliderTest, ValuesPlaceTheThumbAndThumbPlacesGiveValues) {
    zelSlider* s = Horizontal();
    // -1 lies outside the range and shows that no value has been set yet.
    EXPECT_EQ(s->GetValue(), -1);
    s->SetValue(10, true);
    EXPECT_EQ(s->GetThumbPosition(), 199);
    EXPECT_EQ(s->GetThumb()->GetViewY(), 46);
    s->SetValue(3, true);
    EXPECT_EQ(s->GetThumbPosition(), 130);
    s->SetValue(0, true);
    EXPECT_EQ(s->GetThumbPosition(), 100);

    struct Case {
        int32_t thumb, value;
    } cases[] = {{109, 1}, {100, 0}, {199, 10}, {150, 5}, {118, 1}, {119, 2}};
    // These cases fit an inclusive travel of 100 pixels, (offset+1)*10/100 cut down: 109 gives
    // 10*10/100 = 1, 118 gives 1.9 and so 1, 119 gives exactly 2.
    for (const Case& c : cases) {
        s->GetThumb()->SetX(c.thumb);
        s->UpdateValueFromThumb();
        EXPECT_EQ(s->GetValue(), c.value) << "thumb at " << c.thumb;
    }
    // The thumb never leaves its travel.
    s->GetThumb()->SetX(20);
    EXPECT_EQ(s->GetThumbPosition(), 100);
    s->GetThumb()->SetX(900);
    EXPECT_EQ(s->GetThumbPosition(), 199);
}

TEST_F(SliderTest, SetValueClampsAndNotifiesEveryChangeRequest) {
    zelSlider* s = Horizontal();
    s->SetValue(10, true);
    plane->Take();
    // The request is compared with the current value before it is clamped: 12 differs from 10, so
    // a note goes out although the value stays 10.
    s->SetValue(12, true); // already at the end: still told once
    EXPECT_EQ(s->GetValue(), 10);
    EXPECT_EQ(plane->Take(), (Notes{"slider 4"}));
    s->SetValue(10, true); // the same value: nothing
    EXPECT_TRUE(plane->Take().empty());
    // With false the thumb stays behind, so here the value is 0 while the thumb still stands at
    // the maximum.
    s->SetValue(-5, false);
    EXPECT_EQ(s->GetValue(), 0);
    EXPECT_EQ(s->GetThumbPosition(), 199); // not asked to move
    EXPECT_EQ(plane->Take(), (Notes{"slider 4"}));
}

TEST_F(SliderTest, ARangeOfNothingRestsAtTheEndAndGivesTheMinimum) {
    // With equal limits there is no span to divide the travel by, so any thumb position must read
    // back as 5.
    zelSlider* s = Horizontal(5, 5);
    s->SetValue(5, true);
    EXPECT_EQ(s->GetThumbPosition(), 199);
    s->GetThumb()->SetX(120);
    s->UpdateValueFromThumb();
    EXPECT_EQ(s->GetValue(), 5);
}

TEST_F(SliderTest, DraggingTheThumbAndClickingTheRulerReport) {
    zelSlider* s = Horizontal();
    s->SetValue(0, true);
    plane->Take();
    // Grab the thumb 4 pixels into it and drag.
    Send(EVENT_BUTTON_DOWN, 104, 52);
    EXPECT_TRUE(s->GetThumb()->IsTracking());
    // The grab point is kept: pressed 4 pixels into the thumb, the pointer at 113 puts it at 113-4
    // = 109.
    Send(EVENT_MOUSE_MOVE, 113, 52);
    EXPECT_EQ(s->GetThumbPosition(), 109);
    EXPECT_EQ(s->GetValue(), 1);
    // The value's note comes before the one for the move.
    EXPECT_EQ(plane->Take(), (Notes{"slider 4", "move 4"}));
    // Dragged past the end, released outside the plane: the drag ends there.
    Send(EVENT_MOUSE_MOVE, 600, 52);
    EXPECT_EQ(s->GetThumbPosition(), 199);
    EXPECT_EQ(s->GetValue(), 10);
    // The release is far from both thumb and ruler and must still reach the slider, or the next
    // move would go on dragging.
    Send(EVENT_BUTTON_UP, 600, 400);
    EXPECT_FALSE(s->GetThumb()->IsTracking());
    plane->Take();
    Send(EVENT_MOUSE_MOVE, 150, 52);
    EXPECT_EQ(s->GetValue(), 10);
    EXPECT_TRUE(plane->Take().empty());

    // A click on the ruler brings the thumb's far edge to it, and a drag follows.
    Send(EVENT_BUTTON_DOWN, 160, 55);
    // The thumb lands at 160-10 = 150, which reads as 51*10/100, cut to 5.
    EXPECT_EQ(s->GetThumbPosition(), 150);
    EXPECT_EQ(s->GetValue(), 5);
    EXPECT_EQ(plane->Take(), (Notes{"slider 4", "move 4"}));
    // The pointer goes back 20 pixels from the click and the thumb follows by the same 20, from
    // 150 to 130.
    Send(EVENT_MOUSE_MOVE, 140, 55);
    EXPECT_EQ(s->GetThumbPosition(), 130);
    Send(EVENT_BUTTON_UP, 140, 55);
    EXPECT_FALSE(s->GetThumb()->IsTracking());
}

TEST_F(SliderTest, ADisabledSliderIgnoresTheMouse) {
    zelSlider* s = Horizontal();
    s->SetValue(0, true);
    s->Disable();
    plane->Take();
    // Presses both ruler and thumb and then moves, so a drag started by either press would show up
    // as a value or a note.
    Send(EVENT_BUTTON_DOWN, 160, 55);
    Send(EVENT_BUTTON_DOWN, 104, 52);
    Send(EVENT_MOUSE_MOVE, 150, 52);
    EXPECT_EQ(s->GetValue(), 0);
    EXPECT_TRUE(plane->Take().empty());
    s->Enable();
    Send(EVENT_BUTTON_DOWN, 160, 55);
    EXPECT_EQ(s->GetValue(), 5);
}

TEST_F(SliderTest, AVerticalSliderRunsAlongYAndMovesAsAWhole) {
    zelSlider* s = plane->AddSlider(nullptr, 2,
                                    {.iRulerView = kRuler,
                                     .iX = 20,
                                     .iY = 10,
                                     .iPriority = 3,
                                     .iThumbView = kThumb,
                                     .iThumbCrossOffset = 5,
                                     .iTravelStart = 0,
                                     .iTravelEnd = 199,
                                     .iOrientation = 0,
                                     .iMinimum = 0,
                                     .iMaximum = 100});
    EXPECT_EQ(plane->FindSlider(2), s);
    EXPECT_EQ(plane->FindSlider(3), nullptr);
    s->SetValue(50, true);
    // For a vertical slider the cross offset goes to x, 20+5, and the travel starts at the ruler's
    // y of 10, so the middle value lands at 10+100.
    EXPECT_EQ(s->GetThumb()->GetViewX(), 25);
    EXPECT_EQ(s->GetThumbPosition(), 110);
    // The thumb is drawn one priority above its ruler's 3.
    EXPECT_EQ(s->GetThumb()->GetPriority(), 4);
    s->MoveTo(30, 10);
    EXPECT_EQ(s->GetRuler()->GetViewX(), 30);
    // The thumb keeps its offset of 5 from the moved ruler.
    EXPECT_EQ(s->GetThumb()->GetViewX(), 35);
    s->Hide();
    EXPECT_FALSE(s->GetThumb()->IsVisible());
    EXPECT_FALSE(s->GetRuler()->IsVisible());
}

} // namespace
