/*
 * Feeds events straight to a feature and checks which handlers run, how pressing, tracking and
 * dragging hang together, and how features are measured, redrawn, printed and placed on planes. A
 * probe writes one letter per handler call, so a string such as aDU shows both what ran and in
 * what order. Tracking links press and release: an accepted press starts it, and the release that
 * ends it is delivered wherever the pointer is.
 */
#include "tests/engine/EngineTestSupport.h"

#include "zellib/platform/VPrintJob.h"
#include "zellib/zelFeature.h"
#include "zellib/zelList.h"

using namespace zeltest;

namespace {

// Counts the calls the dispatch makes.
class Probe : public zelFeature {
public:
    // The button handlers pass on to the base class after logging, because tracking and dragging
    // are done there. The handlers for moves, keys and the wheel only log.
    void OnMouseDown(zelEvent* e) override {
        calls += "D";
        zelFeature::OnMouseDown(e);
    }
    void OnRightMouseDown(zelEvent* e) override {
        calls += "R";
        zelFeature::OnRightMouseDown(e);
    }
    void OnMouseUp(zelEvent* e) override {
        calls += "U";
        zelFeature::OnMouseUp(e);
    }
    void OnRightMouseUp(zelEvent* e) override {
        calls += "u";
        zelFeature::OnRightMouseUp(e);
    }
    void OnMouseMove(zelEvent*) override { calls += "M"; }
    void OnKeyDown(zelEvent*) override { calls += "K"; }
    void OnMouseWheel(zelEvent*) override { calls += "W"; }
    void OnOtherEvent(zelEvent*) override { calls += "O"; }
    // Asked before a left press is delivered. Clearing acceptLeft refuses the press, which leaves
    // a alone in the log.
    bool AcceptsMouseDown(zelEvent*) override {
        calls += "a";
        return acceptLeft;
    }
    bool AcceptsRightMouseDown(zelEvent*) override {
        calls += "r";
        return true;
    }
    void SetDraggable(bool on) { m_bDraggable = on; }
    std::string calls;
    bool acceptLeft = true;
};

zelEvent Event(int32_t type, int32_t x, int32_t y, uint32_t mods = 0, bool claimed = false) {
    zelEvent e;
    e.m_iType = type;
    e.m_iX = x;
    e.m_iY = y;
    e.m_uModifiers = mods;
    e.m_bClaimed = claimed;
    return e;
}

class FeatureTest : public EngineTest {
protected:
    // Show is needed, as a new feature starts out hidden and would get no events.
    Probe* MakeProbe(int x = 10, int y = 10, int w = 10, int h = 10) {
        Probe* p = new Probe;
        p->Setup(x, y, 0, -1);
        p->SetSize(w, h);
        p->Show();
        return p;
    }
};

TEST_F(FeatureTest, AHiddenFeatureGetsNothing) {
    Probe* p = MakeProbe();
    p->Hide();
    for (int32_t type : {EVENT_BUTTON_DOWN, EVENT_MOUSE_MOVE, EVENT_KEY, EVENT_KEY_DOWN, EVENT_WHEEL}) {
        zelEvent e = Event(type, 12, 12, MOD_LEFT_BUTTON);
        p->HandleEvent(&e);
    }
    // Not even the acceptance question is asked: visibility is tested first, although the pointer
    // is inside.
    EXPECT_EQ(p->calls, "");
}

TEST_F(FeatureTest, DispatchByTypeAndClaimingRules) {
    Probe* p = MakeProbe();
    // EVENT_KEY, the typed character, goes to OnKeyDown, while EVENT_KEY_DOWN and EVENT_KEY_UP go
    // to OnOtherEvent. The claimed press logs nothing, so it is dropped before acceptance is
    // asked.
    struct Case {
        int32_t type;
        uint32_t mods;
        bool claimed;
        const char* calls;
    } cases[] = {
        {EVENT_MOUSE_MOVE, 0, true, "M"}, // moves reach every visible feature, claimed or not
        {EVENT_WHEEL, 0, true, "W"},
        {EVENT_KEY_DOWN, 0, true, "O"},
        {EVENT_KEY_UP, 0, false, "O"},
        {EVENT_KEY, 0, false, "K"},
        {EVENT_KEY, 0, true, ""}, // a claimed character is refused
        {EVENT_BUTTON_DOWN, MOD_LEFT_BUTTON, true, ""},
        {EVENT_BUTTON_DOWN, 0, false, ""}, // neither button
    };
    for (const Case& c : cases) {
        // One probe serves every row, so its log has to start empty each time.
        p->calls.clear();
        zelEvent e = Event(c.type, 12, 12, c.mods, c.claimed);
        p->HandleEvent(&e);
        EXPECT_EQ(p->calls, c.calls) << "type " << c.type;
    }
}

TEST_F(FeatureTest, BothButtonsAskOnlyTheLeftAcceptance) {
    Probe* p = MakeProbe();
    zelEvent down = Event(EVENT_BUTTON_DOWN, 12, 12, MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON);
    p->HandleEvent(&down);
    // One a and no r: with both buttons down, the left answer lets both handlers run.
    EXPECT_EQ(p->calls, "aDR");
    EXPECT_TRUE(p->IsTracking());
}

TEST_F(FeatureTest, ReleaseGoesToTheTrackingFeatureWherever) {
    Probe* p = MakeProbe();
    zelEvent up = Event(EVENT_BUTTON_UP, 12, 12, MOD_LEFT_BUTTON);
    p->HandleEvent(&up); // saw no button-down
    EXPECT_EQ(p->calls, "");
    zelEvent down = Event(EVENT_BUTTON_DOWN, 12, 12, MOD_LEFT_BUTTON);
    p->HandleEvent(&down);
    zelEvent again = Event(EVENT_BUTTON_DOWN, 12, 12, MOD_LEFT_BUTTON);
    p->HandleEvent(&again); // already tracking
    zelEvent farUp = Event(EVENT_BUTTON_UP, 300, 300, MOD_LEFT_BUTTON);
    p->HandleEvent(&farUp);
    // One press and one release are logged. The release before any press and the second press
    // while tracking leave no trace, and the last release counts although 300, 300 is far outside.
    EXPECT_EQ(p->calls, "aDU");
    EXPECT_FALSE(p->IsTracking());
    // A refused button-down does not track.
    p->acceptLeft = false;
    p->calls.clear();
    zelEvent refused = Event(EVENT_BUTTON_DOWN, 12, 12, MOD_LEFT_BUTTON);
    p->HandleEvent(&refused);
    EXPECT_EQ(p->calls, "a");
    EXPECT_FALSE(p->IsTracking());
}

TEST_F(FeatureTest, DraggableFeaturesFollowTheLeftButtonOnly) {
    Probe* p = MakeProbe(10, 10);
    p->SetDraggable(true);
    zelEvent rdown = Event(EVENT_BUTTON_DOWN, 13, 14, MOD_RIGHT_BUTTON);
    p->HandleEvent(&rdown);
    zelEvent rup = Event(EVENT_BUTTON_UP, 100, 100, MOD_RIGHT_BUTTON);
    p->HandleEvent(&rup);
    EXPECT_EQ(p->GetX(), 10);
    // The right press recorded no grab point, so the release at 100, 100 had nothing to move.
    EXPECT_EQ(p->GetGrabX(), 0);

    zelEvent down = Event(EVENT_BUTTON_DOWN, 13, 14, MOD_LEFT_BUTTON);
    p->HandleEvent(&down);
    // The grab point is the press relative to the corner: 13 - 10 = 3 and 14 - 10 = 4.
    EXPECT_EQ(p->GetGrabX(), 3);
    EXPECT_EQ(p->GetGrabY(), 4);
    zelEvent up = Event(EVENT_BUTTON_UP, 103, 204, MOD_LEFT_BUTTON);
    p->HandleEvent(&up);
    // The release alone moves the feature, with no move event sent. The grab point is taken off:
    // 103 - 3 = 100 and 204 - 4 = 200, so the spot that was grabbed stays under the pointer.
    EXPECT_EQ(p->GetX(), 100);
    EXPECT_EQ(p->GetY(), 200);
    EXPECT_EQ(p->GetWidth(), 10);
}

TEST_F(FeatureTest, GeometryHelpers) {
    Probe* p = MakeProbe(0, 0, 10, 10);
    EXPECT_TRUE(p->Contains(10, 10)); // edges count
    EXPECT_FALSE(p->Contains(11, 5));
    p->MoveOffScreen();
    // A second call must not add up: x is 10000 and not 20000, and the two calls back end at 0 and
    // not at -10000.
    p->MoveOffScreen();
    EXPECT_EQ(p->GetX(), 10000);
    p->MoveOnScreen();
    p->MoveOnScreen();
    EXPECT_EQ(p->GetX(), 0);

    zelPlane* plane = new zelPlane(false, MainPlane(), 100, 60);
    Probe* c = new Probe;
    c->SetPlane(plane);
    c->Setup(0, 0, 0, -1);
    c->SetSize(51, 21);
    c->Center(0, 0);
    EXPECT_EQ(c->GetX(), 25); // 50 - 25, each half truncated apart
    // 60 / 2 - 21 / 2 = 30 - 10 = 20. Halving the difference instead would give 19, and 24 for x.
    EXPECT_EQ(c->GetY(), 20);
    c->Center(-5, 3);
    EXPECT_EQ(c->GetX(), 20);
    EXPECT_EQ(c->GetY(), 23);
    Probe* d = MakeProbe(100, 100, 20, 20);
    c->CenterOn(d);
    // The centre of d is at 110, 110, and half of c's size, 25 and 10, is taken off it.
    EXPECT_EQ(c->GetX(), 100 + 10 - 25);
    EXPECT_EQ(c->GetY(), 100 + 10 - 10);
    // The feature goes before its plane, since a deleted feature takes itself out of the plane's
    // cast.
    delete c;
    delete plane;
}

TEST_F(FeatureTest, InvalidationIsScaledAndSkipsAnUnchangedPriority) {
    MainPlane()->Open();
    Flush();
    Probe* p = MakeProbe(20, 30, 10, 5);
    // Making and showing the probe already dirtied the window. Clearing that leaves the scale as
    // the one cause of the rect below.
    Window()->DeleteDirtyRects();
    p->SetScale(3);
    ASSERT_EQ(Window()->GetNumDirtyRects(), 1);
    // The corner stays at 20, 30 while the size grows threefold: 20 + 10 * 3 = 50 and 30 + 5 * 3 =
    // 45.
    EXPECT_EQ(Window()->GetDirtyRect(0), Rect(20, 30, 50, 45));
    Window()->DeleteDirtyRects();
    // The probe was set up with priority 0, so nothing changes and nothing needs painting.
    p->SetPriority(0);
    EXPECT_EQ(Window()->GetNumDirtyRects(), 0);
    p->SetPriority(4);
    EXPECT_EQ(Window()->GetNumDirtyRects(), 1);
}

TEST_F(FeatureTest, PrintingTakesTheFeaturesEdgesWhereNoneAreGiven) {
    struct RecordingJob : VPrintJob {
        // Stands in for a printer: it keeps the source rect and the window, and packs mode and
        // flags into one number that the test rebuilds.
        bool PrintWindow(VWindow* window, const Rect& source, Rect*, int mode, int flags) override {
            printed.push_back(source);
            seen = window;
            last = mode * 100 + flags;
            return true;
        }
        bool GetScale(double* x, double* y) override {
            *x = *y = 1;
            return true;
        }
        bool GetMetrics(int* w, int* h, int* pw, int* ph, int* pl, int* pt) override {
            // A caller may pass null for measures it does not want.
            for (int* p : {w, h, pw, ph})
                if (p) *p = 1000;
            for (int* p : {pl, pt})
                if (p) *p = 0;
            return true;
        }
        std::vector<Rect> printed;
        VWindow* seen = nullptr;
        int last = 0;
    };
    Probe* p = MakeProbe(30, 40, 100, 50);
    // -1 marks an edge as not given. Left and right come from the feature, 30 and 30 + 100 = 130,
    // while 5 and 20 are kept as they are.
    const Rect partial(-1, 5, -1, 20);
    EXPECT_EQ(p->GetPrintRect(&partial), Rect(30, 5, 130, 20));
    EXPECT_EQ(p->GetPrintRect(nullptr), Rect(30, 40, 130, 90));
    RecordingJob job;
    EXPECT_TRUE(p->PrintWindow(&job, nullptr, PRINT_ACTUAL_SIZE, ALIGN_TOP, &partial));
    ASSERT_EQ(job.printed.size(), 1u);
    EXPECT_EQ(job.printed[0], Rect(30, 5, 130, 20));
    // No window was passed, so the feature used its own.
    EXPECT_EQ(job.seen, Window());
    EXPECT_EQ(job.last, PRINT_ACTUAL_SIZE * 100 + ALIGN_TOP);
    Rect where;
    EXPECT_TRUE(p->PrintRect(&job, &where, PRINT_ACTUAL_SIZE, 0, nullptr));
    // Without a job the call reports failure instead of printing.
    EXPECT_FALSE(p->PrintRect(nullptr, &where, PRINT_ACTUAL_SIZE, 0, nullptr));
}

TEST_F(FeatureTest, PlacingAndLeaving) {
    Probe* p = new Probe;
    // Until Init, a new feature waits in a shared list and belongs to no cast. Init takes it off
    // the list and, with no plane chosen, puts it on the main plane.
    EXPECT_TRUE(GetUnplacedFeatures()->Contains(p));
    EXPECT_TRUE(p->IsHidden());
    p->Init();
    EXPECT_FALSE(GetUnplacedFeatures()->Contains(p));
    EXPECT_EQ(p->GetPlane(), MainPlane());
    EXPECT_TRUE(MainPlane()->GetCast().Contains(p));

    zelPlane* other = new zelPlane(false, MainPlane(), 100, 100);
    // Once placed, a change of plane moves the feature between casts at once, so it is never in
    // two.
    p->SetPlane(other);
    EXPECT_FALSE(MainPlane()->GetCast().Contains(p));
    EXPECT_TRUE(other->GetCast().Contains(p));
    delete p;
    EXPECT_EQ(other->GetCast().Size(), 0);

    // Only recorded until Init.
    Probe* q = new Probe;
    q->SetPlane(other);
    EXPECT_EQ(other->GetCast().Size(), 0);
    q->Init();
    EXPECT_TRUE(other->GetCast().Contains(q));
    delete q;
    delete other;

    // Compared with the count at the start, since other features may be waiting already.
    const int waiting = GetUnplacedFeatures()->Size();
    Probe* never = new Probe;
    EXPECT_EQ(GetUnplacedFeatures()->Size(), waiting + 1);
    // Deleting a feature that was never placed must take it off the waiting list, or the list
    // would keep a dangling pointer.
    delete never;
    EXPECT_EQ(GetUnplacedFeatures()->Size(), waiting);
}

} // namespace
