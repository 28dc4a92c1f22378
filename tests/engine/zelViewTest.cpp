/*
 * Checks views, props and actors in a running room whose sprites are built in memory, so that
 * rectangles and pixel colours can be worked out by hand. The fixture registers the sprites and
 * starts a room with a plain grey picture. A test then places its objects, changes them, runs
 * frames with Pass and compares pixels, rectangles, counters or log lines with the values
 * expected. The later tests attach small script, cycle and motion classes that write to one shared
 * log, which shows the order of work within a frame.
 */
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelActor.h"
#include "zellib/zelCycle.h"
#include "zellib/zelMotion.h"
#include "zellib/zelScript.h"

using namespace zeltest;

namespace {

// Red sits in the lowest byte and the top byte stays 0, so Rgb(255, 255, 0) is 0x0000FFFF. Pixel
// results are compared with values in this form, without alpha.
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
// Sets the top byte, the alpha, to 255. Image data needs it: a plain Rgb value has alpha 0 and
// would count as transparent.
uint32_t Opaque(uint32_t rgb) {
    return rgb | 0xFF000000u;
}
constexpr uint32_t kGrey = Rgb(40, 40, 40);

class ViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The room picture covers the background in grey, so a test can tell "nothing drawn here"
        // by reading kGrey.
        AddSprite(100, {{Image::Solid(640, 480, Opaque(kGrey))}});
        // Loop 0: three cels of 10 x 8 in red, green, blue with offsets (-5, -4);
        // loop 1: two cels of 6 x 6.
        std::vector<Image> loop0;
        for (uint32_t c : {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)}) {
            Image im = Image::Solid(10, 8, Opaque(c));
            im.xOffset = -5;
            im.yOffset = -4;
            loop0.push_back(im);
        }
        AddSprite(200,
                  {loop0, {Image::Solid(6, 6, Opaque(Rgb(255, 255, 0))), Image::Solid(6, 6, Opaque(0))}});
        // A cel whose left column is opaque, the middle half transparent (alpha 128), the right transparent.
        AddSprite(201, {{Image::From(3, 1, [](int x, int) {
                      return x == 0 ? Opaque(Rgb(9, 9, 9)) : x == 1 ? (Rgb(9, 9, 9) | 0x80000000u) : 0u;
                  })}});
        // The factory must be in place before StartRoom, and sprite 100 must be registered by
        // then, since the room it makes uses that picture. The room number is ignored.
        shell->roomFactory = [](int32_t) {
            zelRoom* r = new zelRoom;
            r->SetPicture(100);
            return r;
        };
        StartRoom(3);
    }
    // The caller owns the view and deletes it at the end of the test. The position is the anchor;
    // the cel's offsets are added to it.
    zelView* MakeView(int number, int x, int y) {
        zelView* v = new zelView;
        v->InitView(number, x, y, 0, -1);
        v->Show();
        return v;
    }
};

TEST_F(ViewTest, TheRectangleFollowsTheAnchorAndTheCel) {
    zelView* v = MakeView(200, 100, 50);
    // Anchor plus offset gives the left top corner, 100 - 5 = 95 and 50 - 4 = 46; the 10 x 8 cel
    // then ends at 105 and 54.
    EXPECT_EQ(v->GetRect(), Rect(95, 46, 105, 54));
    EXPECT_EQ(v->GetLastLoop(), 1);
    EXPECT_EQ(v->GetLastCel(), 2);
    v->SetLoop(1);
    // The cels of loop 1 have no offsets, so the corner is the anchor itself and the 6 x 6 size
    // gives 106 and 56.
    EXPECT_EQ(v->GetRect(), Rect(100, 50, 106, 56));
    v->SetX(10);
    EXPECT_EQ(v->GetViewX(), 10);
    EXPECT_EQ(v->GetX(), 10);
    Pass(1);
    // With x at 10 the yellow cel covers 10 to 15 across and 50 to 55 down, so this point lies
    // inside it.
    EXPECT_EQ(Pixel(12, 52), Rgb(255, 255, 0));
    delete v;
}

TEST_F(ViewTest, LoopsAndCelsAreClampedOnceInitialized) {
    zelView* early = new zelView;
    early->SetCel(7);
    EXPECT_EQ(early->GetCel(), 7); // stored as given until Init
    early->InitView(200, 0, 0, 0, -1);
    EXPECT_EQ(early->GetCel(), 2);
    delete early;

    zelView* v = MakeView(200, 50, 50);
    struct Case {
        int loop, cel, wantLoop, wantCel;
    } cases[] = {{0, 9, 0, 2}, {0, -3, 0, 0}, {0, 2, 0, 2}, {1, 2, 1, 1}, {5, 0, 1, 0}, {-1, 1, 0, 1}};
    for (const Case& c : cases) {
        // The loop goes first because the cel's limit depends on it: in {1, 2, 1, 1} cel 2 becomes
        // 1, as loop 1 has two cels. Setting both values keeps a case independent of the one
        // before.
        v->SetLoop(c.loop);
        v->SetCel(c.cel);
        EXPECT_EQ(v->GetLoop(), c.wantLoop) << c.loop << "," << c.cel;
        EXPECT_EQ(v->GetCel(), c.wantCel) << c.loop << "," << c.cel;
    }
    // A loop with fewer cels than the current cel shows its last one.
    v->SetLoop(0);
    v->SetCel(2);
    v->SetLoop(1);
    EXPECT_EQ(v->GetCel(), 1);
    delete v;
}

TEST_F(ViewTest, AMissingPictureDrawsNothingAndKeepsItsPlace) {
    zelView* v = new zelView;
    // Sprite 4242 is not registered, so the rectangle can't come from a cel. It takes this size
    // instead: 30 + 20 = 50 and 40 + 10 = 50.
    v->SetSize(20, 10);
    v->InitView(4242, 30, 40, 0, -1);
    v->Show();
    EXPECT_EQ(v->GetSprite(), nullptr);
    EXPECT_EQ(v->GetRect(), Rect(30, 40, 50, 50));
    Pass(1);
    EXPECT_EQ(Pixel(35, 45), kGrey);

    // Number 0 keeps the picture in use; the same number changes nothing.
    zelView* w = MakeView(200, 100, 100);
    w->SetView(0);
    EXPECT_NE(w->GetSprite(), nullptr);
    Pass(1);
    EXPECT_EQ(Pixel(100, 100), Rgb(255, 0, 0));
    // Clears what the earlier drawing left behind, so that a count of 0 below speaks for the
    // second SetView(0) alone.
    Window()->DeleteDirtyRects();
    w->SetView(0);
    EXPECT_EQ(Window()->GetNumDirtyRects(), 0);
    delete v;
    delete w;
}

TEST_F(ViewTest, PixelHitTestWithThresholds) {
    zelView* v = MakeView(201, 10, 10);
    struct Case {
        bool pixelTest;
        int threshold, x;
        bool hit;
    } cases[] = {
        {false, 255, 2, true},                      // the rectangle only
        {true, 255, 0, true},                       // opaque always
        {true, 255, 1, false},                      // alpha 128 misses at 255
        {true, 128, 1, true},                       // and hits at 128
        {true, 129, 1, false}, {true, 0, 2, false}, // transparent never
        {true, 128, 3, false},                      // the right edge is outside the cel
    };
    for (const Case& c : cases) {
        v->SetPixelHitTest(c.pixelTest);
        v->SetHitThreshold(c.threshold);
        // The sprite is 3 x 1 with no offsets, so x = 0 to 2 picks a column and y = 10 is its
        // single row.
        EXPECT_EQ(v->Contains(10 + c.x, 10), c.hit) << c.pixelTest << " " << c.threshold << " " << c.x;
    }
    delete v;
}

TEST_F(ViewTest, AlphaZeroDrawsNothingButStillGetsEvents) {
    struct Clicked : zelView {
        void OnMouseDown(zelEvent* e) override {
            ++clicks;
            // Counts the click first, then hands the event on, so the view's own handling still
            // takes place.
            zelView::OnMouseDown(e);
        }
        int clicks = 0;
    };
    Clicked* v = new Clicked;
    v->InitView(200, 100, 100, 0, -1);
    v->Show();
    v->SetAlpha(0);
    Pass(1);
    EXPECT_EQ(Pixel(100, 100), kGrey);
    Send(EVENT_BUTTON_DOWN, 100, 100);
    EXPECT_EQ(v->clicks, 1);
    v->SetAlpha(255);
    Pass(1);
    EXPECT_EQ(Pixel(100, 100), Rgb(255, 0, 0));
    delete v;
}

TEST_F(ViewTest, OpaqueMeasures) {
    AddSprite(202, {{Image::Solid(100, 60, Opaque(kGrey))}});
    AddSprite(203, {{Image::From(40, 20, [](int, int y) { return y < 12 ? 0u : Opaque(kGrey); })}});
    AddSprite(204, {{Image::From(30, 20, [](int x, int y) {
                  return (x >= 5 && x < 25 && y >= 3 && y < 18) ? Opaque(kGrey) : 0u;
              })}});
    zelView* full = MakeView(202, 0, 0);
    Rect r;
    full->GetOpaqueRect(&r);
    EXPECT_EQ(r, Rect(0, 0, 100, 60));

    // Capturing has to begin before the measuring call below, or its message would be missed.
    LogCapture lines;
    zelView* bottomOnly = MakeView(203, 0, 0);
    // The opaque rows are 12 to 19 of 20, all below the middle row 10. The rectangle comes back
    // empty although r still held 100 x 60 from the view before.
    bottomOnly->GetOpaqueRect(&r);
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_TRUE(lines.Contains("y < iHeight / 2"));

    zelView* framed = MakeView(204, 0, 0);
    int32_t l, t, rr, b;
    // The opaque part spans x 5 to 24 and y 3 to 17 of a 30 x 20 cel, which leaves 30 - 25 = 5 on
    // the right and 20 - 18 = 2 at the bottom.
    framed->GetTransparentMargins(&l, &t, &rr, &b);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(t, 3);
    EXPECT_EQ(rr, 5);
    EXPECT_EQ(b, 2);
    framed->GetOpaqueBounds(&r);
    EXPECT_EQ(r, Rect(5, 3, 25, 18));
    delete full;
    delete bottomOnly;
    delete framed;
}

TEST_F(ViewTest, PropsReportCelRequestsThatDiffer) {
    struct Counting : zelProp {
        void OnCelChanged() override { ++changes; }
        int changes = 0;
    };
    Counting* p = new Counting;
    p->InitView(200, 50, 50, 0, -1);
    p->SetCel(1);
    p->SetCel(1);
    p->SetCel(9); // clamped to 2: still a different request
    p->SetCel(9); // 9 differs from 2 as well
    EXPECT_EQ(p->GetCel(), 2);
    // Requests 1, 9 and 9 count; the second request for 1 equals the current cel and does not.
    EXPECT_EQ(p->changes, 3);
    delete p;
}

// Logs the order of the per-frame parts.
struct OrderScript : zelScript {
    // The entry is logged before the hook runs, so a hook may rewrite it through log.back(). The
    // Wait asks for a further state, which lets the script log again on a later pass. The log
    // pointer must be set before the first run.
    void ChangeState() override {
        log->push_back("script");
        if (onState) onState();
        Wait(GetState() + 1, 1);
    }
    std::vector<std::string>* log;
    std::function<void()> onState;
};
struct OrderCycle : zelCycle {
    void Doit() override { log->push_back("cycler"); }
    std::vector<std::string>* log;
};
struct OrderMotion : zelMotion {
    void Doit() override { log->push_back("mover"); }
    std::vector<std::string>* log;
};

TEST_F(ViewTest, AnActorRunsScriptThenCyclerThenMover) {
    std::vector<std::string> log;
    zelActor* a = new zelActor;
    a->InitView(200, 50, 50, 0, -1);
    OrderScript* s = new OrderScript;
    s->log = &log;
    OrderCycle* c = new OrderCycle;
    c->log = &log;
    OrderMotion* m = new OrderMotion;
    m->log = &log;
    a->SetScript(s);
    a->SetCycle(c);
    a->SetMotion(m);
    Pass(1);
    EXPECT_EQ(log, (std::vector<std::string>{"script", "cycler", "mover"}));

    // A script that drops the cycler stops it in the same frame.
    log.clear();
    // The hook runs inside the script's turn, which comes before the cycler's, so "cycler" is
    // already absent from this pass.
    s->onState = [a] { a->SetCycle(nullptr); };
    Pass(1);
    EXPECT_EQ(log, (std::vector<std::string>{"script", "mover"}));

    // Suspended: no update and no events, but still drawn.
    log.clear();
    // The actor was set up without MakeView and so has not been shown yet; the pixel check below
    // needs it visible.
    a->Show();
    a->SetSuspended(true);
    Pass(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Pixel(50, 50), Rgb(255, 0, 0));
    delete a;
}

TEST_F(ViewTest, ThePlaneUpdatesTheLatestPropFirst) {
    std::vector<std::string> log;
    std::vector<zelProp*> props;
    for (const char* name : {"first", "second", "third"}) {
        zelProp* p = new zelProp;
        p->Init();
        OrderScript* s = new OrderScript;
        s->log = &log;
        std::string n = name;
        // Replaces the "script" entry just logged with the prop's name. The name is captured by
        // copy because n ends with each turn of the loop, while the log outlives the props.
        s->onState = [&log, n] { log.back() = n; };
        p->SetScript(s);
        props.push_back(p);
    }
    Pass(1);
    EXPECT_EQ(log, (std::vector<std::string>{"third", "second", "first"}));
    // Moving a prop to another plane moves it between the props lists.
    zelPlane* other = new zelPlane(false, MainPlane(), 10, 10);
    props[0]->SetPlane(other);
    EXPECT_FALSE(MainPlane()->GetProps().Contains(props[0]));
    EXPECT_TRUE(other->GetProps().Contains(props[0]));
    // The props go before the plane, so the check that follows can show that a deleted prop leaves
    // its plane's list.
    for (zelProp* p : props)
        delete p;
    EXPECT_EQ(other->GetProps().Size(), 0);
    delete other;
}

} // namespace
