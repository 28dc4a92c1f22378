#include "tests/engine/EngineTestSupport.h"

#include "zellib/zelScript.h"

using namespace zeltest;

namespace {

// Records every state it enters with the game time it entered it at.
class Recorder : public zelScript {
public:
    explicit Recorder(zelScript* caller = nullptr) : zelScript(caller) {}
    void ChangeState() override {
        entered.push_back({GetState(), g_poShell->GetGameTime()});
        if (onState) onState(this);
    }
    std::vector<std::pair<int32_t, int32_t>> entered;
    std::function<void(Recorder*)> onState;
};

class ScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell->roomFactory = [](int32_t) { return new zelRoom; };
        StartRoom(3);
    }
    // Runs the room script (and the rest of the room) for ticks update steps.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Pass(1);
    }
};

TEST_F(ScriptTest, InitEntersStateZeroAtTheNextStep) {
    Recorder* s = new Recorder;
    g_poRoom->SetScript(s);
    EXPECT_EQ(s->GetClient(), g_poRoom);
    EXPECT_TRUE(s->entered.empty());
    Steps(1);
    ASSERT_EQ(s->entered.size(), 1u);
    EXPECT_EQ(s->entered[0].first, 0);
}

TEST_F(ScriptTest, WaitEntersTheStateWhenGameTimeReachesTheTimer) {
    Recorder* s = new Recorder;
    s->onState = [](Recorder* r) {
        if (r->GetState() == 0) r->Wait(5, 30);
    };
    g_poRoom->SetScript(s);
    Steps(1);
    const int32_t start = shell->GetGameTime();
    Steps(29);
    EXPECT_EQ(s->GetState(), 0);
    Steps(1);
    EXPECT_EQ(s->GetState(), 5);
    EXPECT_EQ(s->entered.back().second, start + 30);

    // A negative tick count keeps the timer: only a cue moves it on.
    s->onState = nullptr;
    s->Wait(6, -1);
    Steps(100);
    EXPECT_EQ(s->GetState(), 5);
    s->Cue();
    EXPECT_EQ(s->GetState(), 6);
    EXPECT_EQ(s->GetNextState(), 6);
}

TEST_F(ScriptTest, SetTicksZeroCuesAtTheNextDoitEvenAtGameTimeZero) {
    UseSettings("RunFullSpeed=1");
    RemakeShell();
    timer->SetTicks(0);
    Pass(0); // the clock went back to 0: both ticks 0, and full speed runs a step at 0
    EXPECT_EQ(shell->GetGameTime(), 0);
    Recorder s;
    s.Init(nullptr); // timer due at game time 0
    s.Doit();
    ASSERT_EQ(s.entered.size(), 1u);
    EXPECT_EQ(s.entered[0], std::make_pair(0, 0));
}

TEST_F(ScriptTest, AChildRunsInsteadOfItsParentUntilItIsGone) {
    Recorder* parent = new Recorder;
    g_poRoom->SetScript(parent);
    Steps(1); // parent in state 0
    parent->Wait(1, 5);
    Recorder* child = new Recorder(parent);
    EXPECT_EQ(parent->GetWaiter(), child);
    parent->SetScript(child);
    EXPECT_EQ(child->GetClient(), parent);
    Steps(1);
    EXPECT_EQ(child->GetState(), 0);

    // The parent's timer does not fire while the child runs; a cue goes to the child.
    Steps(10);
    EXPECT_EQ(parent->GetState(), 0);
    child->SetNextState(7);
    parent->Cue();
    EXPECT_EQ(child->GetState(), 7);
    EXPECT_EQ(parent->GetState(), 0);

    // The child leaves: deleting it cues its caller at the caller's next Doit.
    parent->SetScript(nullptr);
    EXPECT_EQ(parent->GetWaiter(), nullptr);
    EXPECT_EQ(parent->GetState(), 0);
    Steps(1);
    EXPECT_EQ(parent->GetState(), 1);
}

TEST_F(ScriptTest, AChildCanEndItselfFromItsOwnState) {
    Recorder* parent = new Recorder;
    parent->onState = [](Recorder* r) {
        if (r->GetState() == 0) {
            r->SetNextState(1);
            Recorder* child = new Recorder(r);
            child->onState = [](Recorder* c) {
                if (c->GetState() == 0)
                    c->Wait(1, 3);
                else
                    static_cast<zelScript*>(c->GetClient())->SetScript(nullptr); // deletes c
            };
            r->SetScript(child);
        }
    };
    g_poRoom->SetScript(parent);
    Steps(1); // parent 0, child made
    Steps(1); // child 0
    Steps(3); // child 1: it ends, cueing the parent
    EXPECT_EQ(parent->GetScript(), nullptr);
    EXPECT_EQ(parent->GetState(), 0);
    Steps(1);
    EXPECT_EQ(parent->GetState(), 1);
}

TEST_F(ScriptTest, ACallerDeletedFirstIsNeverCued) {
    Recorder* caller = new Recorder;
    Recorder* a = new Recorder(caller);
    Recorder* b = new Recorder(caller); // two scripts wait on one caller
    delete caller;
    EXPECT_EQ(a->GetCaller(), nullptr);
    EXPECT_EQ(b->GetCaller(), nullptr);
    delete a;
    delete b;

    zelScriptRef ref;
    {
        Recorder s;
        ref.Set(&s);
        EXPECT_EQ(ref.Get(), &s);
    }
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ScriptTest, NothingChangesWhileQuitting) {
    Recorder* s = new Recorder;
    g_poRoom->SetScript(s);
    Steps(1);
    s->Wait(1, 0);
    shell->QueryQuit(true);
    ASSERT_TRUE(shell->IsQuitting());
    Pass(1);
    s->Cue();
    s->SetNextState(2);
    s->Doit();
    EXPECT_EQ(s->GetState(), 0);
    EXPECT_EQ(s->entered.size(), 1u);
}

TEST_F(ScriptTest, WaitSecondsAndSetSecondsCountSixtyTicks) {
    Recorder s;
    s.WaitSeconds(3, 2);
    EXPECT_EQ(s.GetTimer(), shell->GetGameTime() + 120);
    s.SetSeconds(1);
    EXPECT_EQ(s.GetTimer(), shell->GetGameTime() + 60);
    s.ClearTicks();
    EXPECT_FALSE(s.HasTimer());
}

} // namespace
