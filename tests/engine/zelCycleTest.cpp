/*
 * Drives cyclers on a prop one update at a time and checks the cel, visibility or alpha they
 * leave, when the prop drops them, and how often they cue their caller. A test hands a new cycler
 * to SetCycle, steps with Cels or Slots, then reads the prop. The caller is the room's script, and
 * a cue given on the last step shows in its count one pass later, so tests run a further pass
 * before they read it.
 */
#include "tests/engine/EngineTestSupport.h"

#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

using namespace zeltest;

namespace {

// Counts the cues it gets.
struct CueCounter : zelScript {
    // The first run, in state 0, comes from attaching the script and is not counted. A later run
    // counts as a cue, and raising the state each time keeps it above 0.
    void ChangeState() override {
        if (GetState() > 0) ++cues;
        SetNextState(GetState() + 1);
    }
    int cues = 0;
};

class CycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Loop 0 has three cels, loop 1 five, loop 2 one.
        auto cels = [](int n) {
            std::vector<Image> v;
            // Cel i has i * 40 + 20 in its low byte, so five cels run 20, 60, 100, 140, 180 and no
            // two look alike.
            for (int i = 0; i < n; ++i)
                v.push_back(Image::Solid(4, 4, 0xFF000000u | uint32_t(i * 40 + 20)));
            return v;
        };
        AddSprite(300, {cels(3), cels(5), cels(1)});
        shell->roomFactory = [](int32_t) { return new zelRoom; };
        StartRoom(3);
        prop = new zelProp;
        prop->InitView(300, 10, 10, 0, -1);
        prop->Show();
        caller = new CueCounter;
        g_poRoom->SetScript(caller);
        Pass(1); // the caller enters state 0
    }
    // The cel after each of n update steps.
    std::vector<int> Cels(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            Pass(1);
            out.push_back(prop->GetCel());
        }
        return out;
    }
    // The cel at every cycle-speed step (4 ticks), n times.
    std::vector<int> Slots(int n) {
        // A sample falls right after the fourth pass, the one on which the cel changes. Start a
        // cycler and go straight into Slots: a stray pass in between would move the samples off
        // that step.
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            for (int t = 0; t < 4; ++t)
                Pass(1);
            out.push_back(prop->GetCel());
        }
        return out;
    }
    zelProp* prop = nullptr;
    CueCounter* caller = nullptr;
};

TEST_F(CycleTest, ForwardLoopsEveryCycleSpeed) {
    prop->SetCycle(new zelCycleForward(caller));
    // The cel changes on passes 4 and 8. Eight passes are two whole slots, so the Slots call below
    // starts in step, at cel 2, and first sees the wrap to 0.
    EXPECT_EQ(Cels(8), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Slots(4), (std::vector<int>{0, 1, 2, 0}));
    // Two wraps have gone by, yet a plain forward cycler does not cue even though it was given a
    // caller.
    EXPECT_EQ(caller->cues, 0);
    EXPECT_NE(prop->GetCycle(), nullptr);
}

TEST_F(CycleTest, ReverseLoopsBackwards) {
    prop->SetCycle(new zelCycleReverse);
    // From cel 0 the first step already wraps to the last cel, 2.
    EXPECT_EQ(Slots(5), (std::vector<int>{2, 1, 0, 2, 1}));
}

TEST_F(CycleTest, WithCueVariantsCueAtEveryWrap) {
    prop->SetCycle(new zelCycleForwardWithCue(caller));
    EXPECT_EQ(Slots(6), (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // The second wrap falls on the very last pass of Slots, so its cue needs one more pass to be
    // counted.
    Pass(1);
    EXPECT_EQ(caller->cues, 2);
}

TEST_F(CycleTest, ForwardToEndCuesOnceAndGoes) {
    prop->SetCycle(new zelCycleForwardToEnd(caller));
    EXPECT_EQ(Slots(2), (std::vector<int>{1, 2}));
    // The cycler is gone in the same step that shows the last cel, not one slot later.
    EXPECT_EQ(prop->GetCycle(), nullptr);
    Pass(1);
    Slots(3);
    EXPECT_EQ(caller->cues, 1);
}

TEST_F(CycleTest, ForwardToEndAtTheLastCelFinishesAtItsFirstStep) {
    prop->SetCel(2);
    prop->SetCycle(new zelCycleForwardToEnd(caller));
    EXPECT_EQ(Slots(1), (std::vector<int>{2}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    Pass(1);
    EXPECT_EQ(caller->cues, 1);
}

TEST_F(CycleTest, ForwardToATargetBelowClimbsAndStays) {
    prop->SetCel(1);
    prop->SetCycle(new zelCycleForwardTo(0, caller));
    // Cel 1 climbs to 2, the last of the loop, and holds there. The target 0 is never met, so the
    // cycler stays on the prop and gives no cue.
    EXPECT_EQ(Slots(4), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_NE(prop->GetCycle(), nullptr);
    EXPECT_EQ(caller->cues, 0);
}

TEST_F(CycleTest, ForwardToMinusOneGoesToCelZeroAndFinishes) {
    prop->SetCel(2);
    prop->SetCycle(new zelCycleForwardTo(-1, caller));
    EXPECT_EQ(Slots(1), (std::vector<int>{0}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    Pass(1);
    EXPECT_EQ(caller->cues, 1);
}

TEST_F(CycleTest, ReverseToZeroAndReverseTo) {
    prop->SetLoop(1);
    prop->SetCel(4);
    prop->SetCycle(new zelCycleReverseTo(2, caller));
    // The target is met in the second slot. The third shows that the cel rests, and gives the
    // first cue time to arrive before the next cycler starts.
    EXPECT_EQ(Slots(3), (std::vector<int>{3, 2, 2}));
    prop->SetCycle(new zelCycleReverseToZero(caller));
    EXPECT_EQ(Slots(3), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    Pass(1);
    EXPECT_EQ(caller->cues, 2);
}

TEST_F(CycleTest, OscillateTurnsAtEachEndLosingASlot) {
    prop->SetCycle(new zelCycleOscillate);
    // The turn itself takes a slot, so an end cel shows twice: 1, 2, then 2 again, 1, 0, then 0
    // again.
    EXPECT_EQ(Slots(8), (std::vector<int>{1, 2, 2, 1, 0, 0, 1, 2}));
}

TEST_F(CycleTest, ToggleSwitchesTwoCels) {
    prop->SetLoop(1);
    prop->SetCycle(new zelCycleToggle(1, 3));
    EXPECT_EQ(Slots(4), (std::vector<int>{1, 3, 1, 3}));
}

TEST_F(CycleTest, FlashBlinksCountTimesAndEndsAsAsked) {
    prop->SetCycle(new zelCycleFlash(2, true, false, caller));
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        for (int t = 0; t < 4; ++t)
            Pass(1);
        shown.push_back(prop->IsVisible());
    }
    // A blink is one slot off and one slot on, so two blinks take four slots. The fifth finds the
    // prop still shown and lets the cue arrive.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, true}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(caller->cues, 1);

    // Dimming instead of hiding, ending hidden.
    prop->SetCycle(new zelCycleFlash(1, false, false, caller, 64));
    std::vector<int> alphas;
    for (int i = 0; i < 2; ++i) {
        for (int t = 0; t < 4; ++t)
            Pass(1);
        alphas.push_back(prop->GetAlpha());
    }
    // The second slot puts the alpha back to 255 although the prop ends hidden, so a later Show is
    // not dimmed.
    EXPECT_EQ(alphas, (std::vector<int>{64, 255}));
    EXPECT_TRUE(prop->IsHidden());
    Pass(1);
    EXPECT_EQ(caller->cues, 2);

    // A count of 0 ends at the first update without blinking.
    prop->Show();
    prop->SetCycle(new zelCycleFlash(0, true, false, caller));
    Pass(1);
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_TRUE(prop->IsVisible());
}

TEST_F(CycleTest, EndlessFlashNeverFinishes) {
    prop->SetCycle(new zelCycleFlash(1, true, true, caller));
    // One blink would be over after two slots; twenty show that the endless flag overrides the
    // count.
    Slots(20);
    EXPECT_NE(prop->GetCycle(), nullptr);
    EXPECT_EQ(caller->cues, 0);
}

TEST_F(CycleTest, FadeStepsTheAlphaAndFinishes) {
    prop->SetAlpha(0);
    prop->SetCycle(new zelCycleFade(caller, 51, false, 1));
    std::vector<int> alphas;
    for (int i = 0; i < 5; ++i) {
        for (int t = 0; t < 4; ++t)
            Pass(1);
        alphas.push_back(prop->GetAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{51, 102, 153, 204, 255}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    // Down in steps of 100, clamped at 0, hidden at the end.
    prop->SetCycle(new zelCycleFade(caller, 100, true, -1));
    // 255 goes to 155, 55, and then 0 where a plain subtraction would give -45.
    Slots(3);
    EXPECT_EQ(prop->GetAlpha(), 0);
    EXPECT_TRUE(prop->IsHidden());
    Pass(1);
    // One cue is from the fade up, which ended on the last pass of its loop and was counted during
    // the fade down.
    EXPECT_EQ(caller->cues, 2);
}

TEST_F(CycleTest, RandomStaysInTheLoop) {
    prop->SetLoop(2);
    prop->SetCycle(new zelCycleRandom);
    for (int c : Slots(10))
        EXPECT_EQ(c, 0);
    prop->SetLoop(1);
    prop->SetCycle(new zelCycleRandom);
    std::vector<int> seen(5, 0);
    // With even, independent draws the chance that a given cel is missed in 100 slots is 0.8 to
    // the power 100, about 2 in ten billion.
    for (int c : Slots(100)) {
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 4);
        ++seen[size_t(c)];
    }
    for (int n : seen)
        EXPECT_GT(n, 0);
}

TEST_F(CycleTest, TheEndCelIsReadAtInit) {
    prop->SetCycle(new zelCycleForward); // three cels: wraps after 2
    prop->SetLoop(1);                    // five cels now, but the wrap point stays
    EXPECT_EQ(Slots(6), (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST_F(CycleTest, ReplacingOrDeletingACyclerNeverCuesAndADeletedCallerIsNotCued) {
    prop->SetCycle(new zelCycleForwardToEnd(caller));
    prop->SetCycle(nullptr);
    Pass(1);
    EXPECT_EQ(caller->cues, 0);

    CueCounter* gone = new CueCounter;
    prop->SetCycle(new zelCycleForwardToEnd(gone));
    delete gone; // the cycler's caller turns null
    EXPECT_EQ(prop->GetCycle()->GetCaller(), nullptr);
    // The end is reached in the second slot. The third covers the time at which a cue would
    // arrive, with no caller left to take it.
    Slots(3);
    EXPECT_EQ(prop->GetCycle(), nullptr);
}

} // namespace
