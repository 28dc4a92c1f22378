/*
 * Drives the shell with hand-set ticks and synthetic events, then checks stepping, room changes,
 * quitting, planes, event routing and the frame rate text. The fixture's factory counts the rooms
 * made per number and hands out rooms that log their steps and their deletion into the fixture.
 * Tests therefore start a room, clear the log, advance with Pass and read the log back. The
 * factory is stored in the shell object, so a test that remakes the shell must install it again
 * before starting a room.
 */
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelFeature.h"
#include "zellib/zelHooks.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <map>

using namespace zeltest;

namespace {

// A room that records the game time of every update step it runs.
class StepRoom : public zelRoom {
public:
    // Both pointers are borrowed and may be null; a null one just switches that record off.
    explicit StepRoom(std::vector<int32_t>* steps, int32_t* deleted = nullptr)
        : m_pSteps(steps), m_pDeleted(deleted) {}
    ~StepRoom() override {
        if (m_pDeleted) ++*m_pDeleted;
    }
    void Doit() override {
        // Logged before the base class runs, so the entry is the game time at the start of the
        // step.
        if (m_pSteps) m_pSteps->push_back(g_poShell->GetGameTime());
        zelRoom::Doit();
    }
    void HandleEvent(zelEvent* event) override {
        // Runs before the base handler, so a callback that asks for a room change returns into a
        // room that still has work to do on the same event.
        if (onEvent) onEvent(event);
        zelRoom::HandleEvent(event);
    }
    std::function<void(zelEvent*)> onEvent;

private:
    std::vector<int32_t>* m_pSteps;
    int32_t* m_pDeleted;
};

class ShellTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up because it writes into the shell.
        InstallFactory();
    }
    void InstallFactory() {
        // The rooms get pointers to the fixture's members, so one log and one deletion count run
        // on across room changes.
        shell->roomFactory = [this](int32_t n) {
            ++created[n];
            return new StepRoom(&steps, &deleted);
        };
    }
    std::vector<int32_t> steps;
    std::map<int32_t, int> created;
    int32_t deleted = 0;
};

TEST_F(ShellTest, TickArithmeticRunsOneStepPerElapsedTick) {
    StartRoom(3);
    steps.clear();

    // No tick: only the message pump; game time stays.
    const int32_t before = shell->GetGameTime();
    Pass(0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shell->GetGameTime(), before);

    // Three ticks: three steps ending at the current tick.
    Pass(3);
    const int32_t now = int32_t(timer->GetTicks());
    // With the clock at N after three ticks, the log must read N-2, N-1, N: game time walks
    // through the missed ticks and doesn't jump to the last.
    EXPECT_EQ(steps, (std::vector<int32_t>{now - 2, now - 1, now}));

    // A stall of 61 ticks costs a single step and game time jumps.
    steps.clear();
    // 61 is the first gap that is not caught up; the single step carries the current tick, and the
    // 60 before it are dropped.
    Pass(61);
    EXPECT_EQ(steps, (std::vector<int32_t>{int32_t(timer->GetTicks())}));

    // Exactly 60 is still caught up.
    steps.clear();
    Pass(60);
    EXPECT_EQ(steps.size(), 60u);
}

TEST_F(ShellTest, ClockRunningBackwardsCostsAtMostOneStep) {
    StartRoom(3);
    steps.clear();
    timer->SetTicks(500); // back from 1001
    shell->Doit();
    // Game time follows the clock down to 500 in one step and does not wait for it to pass 1001
    // again.
    EXPECT_EQ(steps, (std::vector<int32_t>{500}));

    // Back to exactly 0: both ticks become 0 and nothing runs.
    steps.clear();
    timer->SetTicks(0);
    shell->Doit();
    EXPECT_TRUE(steps.empty());
    // Stepping resumes with the first tick after zero, so the idle pass has not stalled the shell.
    Pass(1);
    EXPECT_EQ(steps, (std::vector<int32_t>{1}));
}

TEST_F(ShellTest, RunFullSpeedRunsAStepWithoutATick) {
    // The setting has to be in place before the shell is remade for the new shell to report it.
    UseSettings("RunFullSpeed=1");
    RemakeShell();
    InstallFactory();
    EXPECT_TRUE(shell->IsRunFullSpeed());
    StartRoom(3);
    steps.clear();
    const int32_t t = shell->GetGameTime();
    Pass(0);
    Pass(0);
    // Neither pass adds a tick, so both steps log the same game time.
    EXPECT_EQ(steps, (std::vector<int32_t>{t, t}));
}

TEST_F(ShellTest, RoomChangeRequestedFromAnEventHappensAtTheNextStep) {
    StartRoom(3);
    ASSERT_EQ(created[3], 1);
    auto* room = static_cast<StepRoom*>(g_poRoom);
    // The cast above holds because the fixture's factory makes nothing but StepRoom objects.
    room->onEvent = [this](zelEvent*) {
        shell->SetNewRoom(5);
        EXPECT_EQ(shell->GetCurrentRoomNum(), 3); // still the old room
    };
    // The old room's planes, features and an unlocked resource.
    zelPlane* dialog = new zelPlane(false, MainPlane(), 100, 100);
    dialog->Open();
    zelFeature* onMain = new zelFeature;
    onMain->Init();
    new zelFeature;               // never placed
    zelProp* named = new zelProp; // named a plane of the room but never placed
    named->SetPlane(dialog);
    ResourceManager* rm = app->m_poResourceManager;
    Resource* r = rm->Get(MakeResType("ZZZZ"), 7);
    rm->Release(r);
    // Counted after the release, while the unlocked resource is still cached; the room change must
    // lower this count by exactly one.
    const int cached = rm->GetCacheSize();

    Send(EVENT_MOUSE_MOVE, 10, 10, 0);
    // The event only records the request. Swapping rooms here would delete the room while its own
    // HandleEvent is still running.
    EXPECT_EQ(shell->GetNewRoom(), 5);
    EXPECT_EQ(g_poRoom, room);
    EXPECT_EQ(deleted, 0);

    Pass(1);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(created[5], 1);
    EXPECT_EQ(shell->GetCurrentRoomNum(), 5);
    EXPECT_EQ(shell->GetPrevRoomNum(), 3);
    // -1 means that no request is pending; the step has used it up.
    EXPECT_EQ(shell->GetNewRoom(), -1);
    // Only the main plane outlives the room, and its cast is emptied too.
    EXPECT_EQ(shell->GetPlanes().Size(), 1);
    EXPECT_EQ(shell->GetPlanes().At(0), MainPlane());
    EXPECT_EQ(MainPlane()->GetCast().Size(), 0);
    EXPECT_TRUE(GetUnplacedFeatures()->IsEmpty());
    EXPECT_EQ(rm->GetCacheSize(), cached - 1);
}

TEST_F(ShellTest, LeavingARoomSilencesEveryChannel) {
    // Records the stop and release calls; the other overrides do nothing or return a fixed answer.
    struct FakeSound : VSoundManager {
        void Service() override {}
        int32_t Position(int32_t) override { return -1; }
        void Stop(int channel, bool stopFlag) override { stops.push_back({channel, stopFlag}); }
        void Load(Song*) override {}
        bool IsReady() override { return true; }
        void SetSongRate(double) override {}
        void ReleaseFiles() override { ++releases; }
        void Play(VSound*, int, int32_t*) override {}
        std::vector<std::pair<int, bool>> stops;
        int releases = 0;
    };
    FakeSound sound;
    app->m_poSoundManager = &sound;
    StartRoom(3); // no room before: nothing to silence
    EXPECT_TRUE(sound.stops.empty());
    shell->SetNewRoom(4);
    Pass(1);
    // One call with channel -1 stands for all channels, so the list holds a single entry and not
    // one per channel.
    EXPECT_EQ(sound.stops, (std::vector<std::pair<int, bool>>{{-1, true}}));
    EXPECT_EQ(sound.releases, 1);
    // The fake lives on this function's stack, so the application must let go of it before the
    // test returns and tear-down starts.
    app->m_poSoundManager = nullptr;
}

TEST_F(ShellTest, RequestingTheCurrentRoomMakesItAgain) {
    StartRoom(3);
    // Asking for the number already running is not ignored: the first room is deleted and the
    // factory is called a second time.
    shell->SetNewRoom(3);
    Pass(1);
    EXPECT_EQ(created[3], 2);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(shell->GetPrevRoomNum(), 3);
}

TEST_F(ShellTest, QueryQuitGoesThroughTheExitScreen) {
    MessageBoxCapture boxes(ZID_YES);
    shell->SetProductTexts("Dovra", "Dovra Casino", "6.0");
    StartRoom(3);
    EXPECT_TRUE(shell->QueryQuit(false));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Quit Dovra?");
    EXPECT_EQ(boxes.Boxes()[0].flags, unsigned(ZMB_YESNO));
    // The first yes only requests the exit screen. Quitting is set by a yes given while that
    // screen is the current room.
    EXPECT_FALSE(shell->IsQuitting());
    EXPECT_EQ(shell->GetNewRoom(), ROOM_EXIT_SCREEN);
    EXPECT_TRUE(shell->IsExiting());

    Pass(1);
    EXPECT_EQ(shell->GetCurrentRoomNum(), ROOM_EXIT_SCREEN);
    boxes.SetAnswer(ZID_NO);
    // A no on the exit screen returns false and leaves the shell running, so the question can be
    // asked again.
    EXPECT_FALSE(shell->QueryQuit(false));
    EXPECT_FALSE(shell->IsQuitting());
    boxes.SetAnswer(ZID_YES);
    EXPECT_TRUE(shell->QueryQuit(false));
    EXPECT_TRUE(shell->IsQuitting());
    shell->Run(); // returns at once
}

TEST_F(ShellTest, QuitTextIsNeverHandedToPrintf) {
    // Supplies a quit text full of conversions, of which only one has a string to fill it.
    struct OddShell : TestShell {
        const char* GetQuitText() override { return "%d%% of %s %n %s"; }
    };
    MessageBoxCapture boxes(ZID_NO);
    delete shell;
    shell = new OddShell;
    shell->Init();
    shell->SetProductTexts("Dovra", "", "");
    shell->QueryQuit(false);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The first %s takes the product name and %% becomes one percent sign; %d, %n and the second
    // %s, which has no string left, stay as written.
    EXPECT_EQ(boxes.Boxes()[0].text, "%d% of Dovra %n %s");
}

TEST_F(ShellTest, DisposedPlanesAreDeletedAfterTheStep) {
    StartRoom(3);
    zelPlane* a = new zelPlane(false, MainPlane(), 50, 50);
    zelPlane* b = new zelPlane(false, MainPlane(), 50, 50);
    zelPlane* c = new zelPlane(false, MainPlane(), 50, 50);
    a->Open();
    b->Open();
    c->Open();
    // Disposing closes a plane at once but leaves it in the list until the step ends. The two
    // disposed planes sit on either side of b, so the removal must neither skip one nor take b
    // along.
    a->Dispose();
    c->Dispose();
    EXPECT_TRUE(a->IsClosed());
    Pass(1);
    // What remains is the main plane at index 0 and b at 1; a and c are gone and must not be
    // touched any more.
    EXPECT_EQ(shell->GetPlanes().Size(), 2);
    EXPECT_EQ(shell->GetPlanes().At(1), b);
}

TEST_F(ShellTest, DisposePlaneFamilyTakesTheChildrenToo) {
    StartRoom(3);
    zelPlane* parent = new zelPlane(false, MainPlane(), 50, 50);
    zelPlane* child = new zelPlane(false, parent, 20, 20);
    zelPlane* other = new zelPlane(false, MainPlane(), 20, 20);
    shell->DisposePlaneFamily(parent);
    // No step has run since the disposal, so the planes still exist and their flags can be read.
    EXPECT_TRUE(parent->IsDisposed());
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_FALSE(other->IsDisposed());
}

TEST_F(ShellTest, FindPlaneAtAndEventTarget) {
    StartRoom(3);
    zelPlane* p = new zelPlane(false, MainPlane(), 100, 50);
    p->MoveTo(200, 100);
    EXPECT_EQ(shell->FindPlaneAt(250, 120, Window()), MainPlane()); // closed planes are passed over
    p->Open();
    // The plane is 100 by 50 at (200, 100), so its far corner is 200+100, 100+50, and that corner
    // still hits.
    EXPECT_EQ(shell->FindPlaneAt(300, 150, Window()), p); // edges count
    EXPECT_EQ(shell->FindPlaneAt(301, 150, Window()), MainPlane());
    EXPECT_EQ(shell->FindPlaneAt(5000, 5000, Window()), MainPlane());
    EXPECT_EQ(shell->FindPlaneAt(250, 120, nullptr), MainPlane()); // another window: the bottom plane

    zelPlane* dialog = new zelPlane(true, MainPlane(), 10, 10);
    dialog->Open();
    EXPECT_EQ(shell->GetDialog(), dialog);
    // The point lies over p, yet an open modal dialog takes the event.
    EXPECT_EQ(shell->GetEventTarget(250, 120, Window()), dialog);
    shell->SetCapturePlane(p);
    // A capture outranks the dialog and ignores the position: (0, 0) is outside p.
    EXPECT_EQ(shell->GetEventTarget(0, 0, Window()), p);
    shell->SetDialog(dialog);
    EXPECT_EQ(shell->GetCapturePlane(), nullptr); // a dialog takes the capture away
}

TEST_F(ShellTest, KeyEventsGoToTheKeyHandler) {
    // Counts the two handlers apart, to show that a key-down is not delivered to the general one
    // as well.
    struct KeyFeature : zelFeature {
        void OnOtherEvent(zelEvent*) override { ++others; }
        void OnKeyDown(zelEvent*) override { ++keys; }
        int others = 0, keys = 0;
    };
    StartRoom(3);
    KeyFeature* f = new KeyFeature;
    f->Init();
    f->Show();
    shell->SetModalHandler(f);
    zelEvent e;
    e.m_iType = EVENT_KEY;
    shell->HandleEvent(&e); // no plane: the room would drop it
    e.m_iType = EVENT_KEY_DOWN;
    shell->HandleEvent(&e);
    EXPECT_EQ(f->keys, 1);
    EXPECT_EQ(f->others, 1);
}

TEST_F(ShellTest, ShellScriptRunsEveryStep) {
    // Each state change asks for the next state one tick later, so the script keeps itself going.
    struct Counter : zelScript {
        void ChangeState() override {
            ++states;
            Wait(GetState() + 1, 1);
        }
        int states = 0;
    };
    Counter* s = new Counter;
    shell->SetScript(s);
    EXPECT_EQ(s->GetClient(), shell);
    Pass(1);
    Pass(1);
    Pass(1);
    EXPECT_EQ(s->states, 3);
    // The three runs see states 0, 1 and 2; the wait for state 3 is armed but not yet due.
    EXPECT_EQ(s->GetState(), 2);
}

TEST_F(ShellTest, FrameRateTextShowsStepsAndOverdraw) {
    // Plain features hold no text, so the hooks below keep each feature's string here.
    std::map<zelFeature*, std::string> texts;
    zelEngineHooks& hooks = GetEngineHooks();
    hooks.createText = [](const char*, int, int w, int h, int x, int y, int priority, int, uint32_t) {
        zelFeature* f = new zelFeature;
        f->Setup(x, y, priority, -1);
        f->SetSize(w, h);
        return f;
    };
    hooks.setText = [&texts](zelFeature* f, const char* t) { texts[f] = t; };
    hooks.getTextWidth = [&texts](zelFeature* f) { return int(texts[f].size()) * 6; };
    hooks.getLineHeight = [](zelFeature*) { return 12; };

    UseSettings("ShowFrameRate=1");
    RemakeShell();
    InstallFactory();
    StartRoom(3);
    ASSERT_NE(g_poFrameRateText, nullptr);
    EXPECT_EQ(g_poFrameRateText->GetPriority(), DEBUG_TEXT_PRIORITY);
    // Nothing drawn or copied in the period: the overdraw is 0.
    for (int i = 0; i < 60; ++i) {
        // Flushing and zeroing the pixel counters before each pass keeps earlier drawing out of
        // the overdraw figure.
        Flush();
        BlitPixelCount = 0;
        SpritePixelCount = 0;
        Pass(1);
    }
    EXPECT_EQ(texts[g_poFrameRateText], "60 doits.   ODDR 0");
    // The text has 18 characters, so the width is 18*6+8 = 116; the height is the line's 12 plus
    // 2.
    EXPECT_EQ(g_poFrameRateText->GetWidth(), int(texts[g_poFrameRateText].size()) * 6 + 8);
    EXPECT_EQ(g_poFrameRateText->GetHeight(), 14);
}

TEST(ShellFrameRate, Formats) {
    char out[64];
    // The rate is steps*60/ticks, so 30 steps in 90 ticks give 20. Overdraw is sprite pixels as a
    // percentage of blitted ones, cut down: 5 of 1000 gives 0. Zero ticks or zero blitted pixels
    // give 0 and no division by zero.
    struct Case {
        int32_t steps, ticks;
        bool fs;
        uint64_t sprite, blit;
        const char* text;
    } cases[] = {
        {60, 60, false, 150, 100, "60 doits.   ODDR 150"},
        {30, 90, true, 5, 1000, "20 doits.   ODFS 0"},
        {61, 61, false, 100, 0, "60 doits.   ODDR 0"},
        {7, 0, false, 0, 0, "0 doits.   ODDR 0"},
    };
    for (const Case& c : cases) {
        zelShell::FormatFrameRate(out, sizeof out, c.steps, c.ticks, c.fs, c.sprite, c.blit);
        EXPECT_STREQ(out, c.text);
    }
}

TEST(ShellText, FormatEngineTextFillsOnlyPlainStrings) {
    char out[16];
    const char* texts[] = {"ab", "cd"};
    FormatEngineText(out, sizeof out, "%s-%s-%s %d 100%%", texts, 2);
    // The full result would need 16 characters, but 16 bytes hold 15 and the terminator, so the
    // last percent sign is lost.
    EXPECT_STREQ(out, "ab-cd-%s %d 100"); // cut at the buffer's size
    FormatEngineText(out, 4, "%s", texts, 1);
    EXPECT_STREQ(out, "ab");
}

TEST_F(ShellTest, WindowTitle) {
    shell->SetProductTexts("Dovra", "Dovra Casino 6", "");
    // Null leaves the product's second text alone as the title; a given title is joined to it with
    // a dash.
    shell->SetWindowTitle(nullptr);
    EXPECT_STREQ(Window()->GetTitle(), "Dovra Casino 6");
    shell->SetWindowTitle("Blackjack");
    EXPECT_STREQ(Window()->GetTitle(), "Dovra Casino 6 - Blackjack");
}

} // namespace
