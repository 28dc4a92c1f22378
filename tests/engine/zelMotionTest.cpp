/*
 * Runs movers on a small actor one tick at a time and checks the positions it passes, the ticks on
 * which it steps, and the cue its script gets at the end. The fixture starts a room whose script
 * counts cues, and each test hands the actor a new mover through SetMotion. A finished mover
 * leaves GetMotion null, which is how the tests know the path is over. The script reacts to the
 * cue one tick later, so a test passes one more tick before it reads the count.
 */
#include "tests/engine/EngineTestSupport.h"

#include "zellib/zelActor.h"
#include "zellib/zelMotion.h"
#include "zellib/zelScript.h"

using namespace zeltest;

namespace {

struct CueCounter : zelScript {
    void ChangeState() override {
        // State 0 is the start and does not count; each later state entered stands for one cue.
        if (GetState() > 0) ++cues;
        SetNextState(GetState() + 1);
    }
    int cues = 0;
};

class MotionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell->roomFactory = [](int32_t) { return new zelRoom; };
        StartRoom(3);
        actor = new zelActor;
        actor->SetSize(4, 4);
        actor->Init(); // no picture: the anchor is the corner
        actor->Show();
        caller = new CueCounter;
        g_poRoom->SetScript(caller);
        Pass(1);
    }
    // The x after every tick until the mover is gone (at most limit ticks).
    std::vector<int> Path(int limit = 200) {
        std::vector<int> xs;
        int last = actor->GetViewX();
        // The limit keeps a mover that does not finish from hanging the test.
        for (int i = 0; i < limit && actor->GetMotion(); ++i) {
            Pass(1);
            // Ticks between two steps leave x unchanged and are not recorded, so the result lists
            // steps, not ticks.
            if (actor->GetViewX() != last) xs.push_back(last = actor->GetViewX());
        }
        return xs;
    }
    zelActor* actor = nullptr;
    CueCounter* caller = nullptr;
};

// The distance divided by the step size, plus a half and cut to a whole number, gives the number
// of steps. Fractions are carried along and cut off only in the position shown: steps of 27.5 show
// 27, 55, 82, 110.
TEST_F(MotionTest, StraightPathsInEqualSteps) {
    struct Case {
        int targetX, stepSize;
        std::vector<int> xs;
    } cases[] = {
        {100, 25, {25, 50, 75, 100}},
        {110, 25, {27, 55, 82, 110}},     // 110 / 25 + 0.5 = 4.9: four steps of 27.5
        {113, 25, {22, 45, 67, 90, 113}}, // 5.02: five steps of 22.6
        {37, 25, {37}},                   // 1.98: one step
        {100, -10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {50, 0, {25, 50}}, // 0 stands for 25
        {-50, 25, {-25, -50}},
    };
    for (const Case& c : cases) {
        // The actor is shared by all cases, so each starts again from the corner with its own step
        // size.
        actor->MoveTo(0, 0);
        actor->SetStepSize(c.stepSize);
        actor->SetMotion(new zelMotionTo(caller, c.targetX, 0));
        EXPECT_EQ(Path(), c.xs) << c.targetX << " by " << c.stepSize;
        EXPECT_EQ(actor->GetViewX(), c.targetX);
    }
    // Earlier cues are taken up during the next case's ticks; the last one needs this extra tick.
    Pass(1);
    EXPECT_EQ(caller->cues, int(std::size(cases)));
}

TEST_F(MotionTest, OneStepEveryMoveSpeedStartingOneMoveSpeedLater) {
    // 100 pixels at 25 a step make four steps, one every fourth tick.
    actor->SetMotion(new zelMotionTo(caller, 100, 40));
    std::vector<int> ticksOfSteps;
    for (int t = 1; t <= 16; ++t) {
        const int before = actor->GetViewX();
        Pass(1);
        if (actor->GetViewX() != before) ticksOfSteps.push_back(t);
    }
    EXPECT_EQ(ticksOfSteps, (std::vector<int>{4, 8, 12, 16}));
    EXPECT_EQ(actor->GetViewY(), 40);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(caller->cues, 0); // cued: it moves on at its next Doit
    Pass(1);
    EXPECT_EQ(caller->cues, 1);
}

TEST_F(MotionTest, MoveSpeedZeroArrivesAtTheFirstUpdate) {
    actor->SetMoveSpeed(0);
    actor->SetMotion(new zelMotionTo(caller, 300, 200));
    Pass(1);
    EXPECT_EQ(actor->GetViewX(), 300);
    EXPECT_EQ(actor->GetViewY(), 200);
    EXPECT_EQ(actor->GetMotion(), nullptr);
}

TEST_F(MotionTest, HideWhenDoneHidesAfterTheSnap) {
    actor->SetMotion(new zelMotionTo(caller, 20, 0, true));
    Path();
    EXPECT_EQ(actor->GetViewX(), 20);
    EXPECT_TRUE(actor->IsHidden());
}

TEST_F(MotionTest, SetTargetReAimsFromWhereTheActorIs) {
    zelMotion* m = new zelMotionTo(caller, 100, 0);
    actor->SetMotion(m);
    // Eight ticks are two steps of 25, so the actor stands at 50. From there the new target lies 0
    // across and 100 down: four steps of 25, all in y.
    for (int i = 0; i < 8; ++i)
        Pass(1);
    ASSERT_EQ(actor->GetViewX(), 50);
    m->SetTarget(50, 100);
    EXPECT_FLOAT_EQ(m->GetStepX(), 0);
    EXPECT_FLOAT_EQ(m->GetStepY(), 25);
    Path();
    EXPECT_EQ(actor->GetViewX(), 50);
    EXPECT_EQ(actor->GetViewY(), 100);
}

TEST_F(MotionTest, OrbitalSpiralsIntoTheCentre) {
    // Starts 100 pixels to the right of the centre, on the circle.
    actor->MoveTo(200, 100);
    zelMotionOrbital* m = new zelMotionOrbital(caller, 100, 100, 100);
    actor->SetMotion(m);
    int steps = 0;
    int farthest = 0;
    for (int i = 0; i < 100 && actor->GetMotion(); ++i) {
        const int bx = actor->GetViewX(), by = actor->GetViewY();
        Pass(1);
        if (actor->GetViewX() != bx || actor->GetViewY() != by) {
            ++steps;
            // Adds the two offsets instead of taking the true distance. On a circle of radius 100
            // that sum reaches about 141, so the bound of 200 leaves room but catches a path that
            // flies outwards.
            farthest =
                std::max(farthest, std::abs(actor->GetViewX() - 100) + std::abs(actor->GetViewY() - 100));
        }
    }
    EXPECT_EQ(actor->GetMotion(), nullptr);
    EXPECT_EQ(actor->GetViewX(), 100);
    EXPECT_EQ(actor->GetViewY(), 100);
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 10);
    EXPECT_LT(farthest, 200);

    // Move speed 0: straight to the centre at the first update.
    actor->MoveTo(0, 0);
    actor->SetMoveSpeed(0);
    actor->SetMotion(new zelMotionOrbital(caller, 300, 300, 80));
    Pass(1);
    EXPECT_EQ(actor->GetViewX(), 300);
    EXPECT_EQ(actor->GetViewY(), 300);
    EXPECT_EQ(actor->GetMotion(), nullptr);
    Pass(1);
    // Both orbits end by themselves and name the same caller: two cues.
    EXPECT_EQ(caller->cues, 2);
}

TEST_F(MotionTest, ReplacedOrOrphanedMoversDoNotCue) {
    actor->SetMotion(new zelMotionTo(caller, 100, 0));
    actor->SetMotion(nullptr);
    CueCounter* gone = new CueCounter;
    actor->SetMotion(new zelMotionTo(gone, 30, 0));
    // The script goes while its mover is under way; the actor must still arrive at 30, with nobody
    // left to cue.
    delete gone;
    Path();
    EXPECT_EQ(actor->GetViewX(), 30);
    Pass(1);
    EXPECT_EQ(caller->cues, 0);
}

} // namespace
