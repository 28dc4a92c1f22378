/*
 * Checks how planes order their features, paint over one another, repaint dirty areas, pass mouse
 * events on and chain as modal dialogs. The fixture opens a room with a solid blue picture, so a
 * blue pixel means that no other plane covers that spot. Painting is checked by passing a tick, or
 * by marking a dirty rectangle and flushing, and then reading pixels or the list of blits. Event
 * order is checked through probe features that write to one shared log.
 */
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/platform/FrameBuffer.h"
#include "zellib/zelFeature.h"
#include "zellib/zelView.h"

using namespace zeltest;

namespace {

// Red sits in the lowest byte and the top byte stays 0, so Rgb(255, 0, 0) is 0x0000FF. Background
// colours and the expected pixels use this form.
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
constexpr uint32_t kBlue = Rgb(0, 0, 255);
constexpr uint32_t kGreen = Rgb(0, 255, 0);
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kYellow = Rgb(255, 255, 0);

uint32_t Opaque(uint32_t rgb) {
    // Sets the alpha byte to 255, which pictures and direct writes to the frame buffer need in
    // order to cover what is below.
    return rgb | 0xFF000000u;
}

// Logs its name with D, U or M for each mouse event it gets. The log pointer is used unchecked, so
// it must be set before the first event arrives; MakeProbe does that.
class Probe : public zelFeature {
public:
    void OnMouseDown(zelEvent* e) override {
        log->push_back(name + "D");
        if (claim) e->m_bClaimed = true;
        // Runs in the middle of the dispatch and before the base class sees the press, so a test
        // can delete another feature or send a second event from here.
        if (onDown) onDown();
        zelFeature::OnMouseDown(e);
    }
    void OnMouseUp(zelEvent* e) override {
        log->push_back(name + "U");
        zelFeature::OnMouseUp(e);
    }
    void OnMouseMove(zelEvent*) override { log->push_back(name + "M"); }
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claim = false;
    std::function<void()> onDown;
};

class PlaneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddSprite(100, {{Image::Solid(640, 480, Opaque(kBlue))}});
        shell->roomFactory = [](int32_t) {
            zelRoom* r = new zelRoom;
            r->SetPicture(100);
            return r;
        };
        StartRoom(3);
    }
    Probe* MakeProbe(zelPlane* plane, const std::string& name, int x, int y, int w, int h, int priority = 0) {
        Probe* p = new Probe;
        p->SetPlane(plane);
        p->Setup(x, y, priority, -1);
        p->SetSize(w, h);
        p->Show();
        p->log = &log;
        p->name = name;
        return p;
    }
    // A child plane with a solid background colour.
    zelPlane* ColourPlane(int x, int y, int w, int h, uint32_t rgb) {
        zelPlane* p = new zelPlane(false, MainPlane(), w, h);
        p->MoveTo(x, y);
        p->SetBackgroundColor(rgb);
        // Opened after it has its place and colour; a plane opened later stands behind the earlier
        // ones in the shell's list, which means in front on the screen.
        p->Open();
        return p;
    }
    std::vector<std::string> log;
};

TEST_F(PlaneTest, CastStaysInDescendingPriority) {
    zelPlane* p = new zelPlane(false, MainPlane(), 100, 100);
    Probe* a = MakeProbe(p, "a", 0, 0, 1, 1, 5);
    Probe* b = MakeProbe(p, "b", 0, 0, 1, 1, 3);
    Probe* c = MakeProbe(p, "c", 0, 0, 1, 1, 3); // joins behind the older 3
    Probe* d = MakeProbe(p, "d", 0, 0, 1, 1, 9); // in front of everything
    Probe* e = MakeProbe(p, "e", 0, 0, 1, 1, 4); // between 5 and 3
    const zelList& cast = p->GetCast();
    std::vector<zelObject*> order;
    for (int i = 0; i < cast.Size(); ++i)
        order.push_back(cast.At(i));
    // The priorities read 9 5 4 3 3: higher ones come first, and equal ones keep the order in
    // which they joined.
    EXPECT_EQ(order, (std::vector<zelObject*>{d, a, e, b, c}));
    c->SetPriority(10);
    EXPECT_EQ(cast.At(0), c);
    // Walks the copy, not the cast, so deleting the features cannot disturb the loop.
    for (zelObject* o : order)
        delete o;
    delete p;
}

TEST_F(PlaneTest, BackgroundPictureFillsTheWindow) {
    EXPECT_EQ(Pixel(0, 0), kBlue);
    EXPECT_EQ(Pixel(639, 479), kBlue);
    // The right and bottom edges are exclusive: 639, 479 is the last pixel inside.
    EXPECT_EQ(MainPlane()->GetOpaqueArea(), Rect(0, 0, 640, 480));
}

TEST_F(PlaneTest, OpaqueAreaPaintsThroughTheOthers) {
    // A picture whose opaque part is only its middle: 20 transparent pixels all round.
    AddSprite(101, {{Image::From(200, 100, [](int x, int y) {
                  return (x >= 20 && x < 180 && y >= 20 && y < 80) ? Opaque(kGreen) : 0u;
              })}});
    zelPlane* middle = new zelPlane(false, MainPlane(), 10, 10);
    middle->SetPicture(101, 0);
    middle->MoveTo(100, 100);
    middle->Open();
    // The area is in the plane's own coordinates, although the plane stands at 100, 100 in the
    // window.
    EXPECT_EQ(middle->GetOpaqueArea(),
              Rect(21, 20, 179, 80)); // centred: the rows' shrinking takes a column off each side
    // A plane above with a feature that draws nothing and no opaque area,
    // and one with a colour over the middle plane's right edge.
    zelPlane* above = ColourPlane(250, 150, 100, 100, kRed);
    Pass(1);
    // Window 105, 105 is 5, 5 in the plane, within its border of 20. The red plane covers x 250 to
    // 349, so 360 lies beyond both planes.
    EXPECT_EQ(Pixel(105, 105), kBlue);  // the middle plane's transparent border: from below
    EXPECT_EQ(Pixel(150, 150), kGreen); // its picture
    EXPECT_EQ(Pixel(260, 160), kRed);   // the plane above draws over it
    EXPECT_EQ(Pixel(360, 160), kBlue);
    EXPECT_EQ(Pixel(99, 99), kBlue);

    // The planes below paint what lies outside the opaque area, in pieces.
    FrameBuffer* fb = Window()->GetFrameBuffer();
    // Paints everything white behind the planes' backs, so a pixel that is still white afterwards
    // was not repainted.
    fb->FillRect(0, 0, 639, 479, Opaque(kWhite), BLEND_ALPHA);
    Window()->AddDirtyRect(Rect(90, 90, 320, 210));
    Flush();
    EXPECT_EQ(Pixel(90, 90), kBlue);
    EXPECT_EQ(Pixel(110, 150), kBlue);
    EXPECT_EQ(Pixel(150, 150), kGreen);
    EXPECT_EQ(Pixel(260, 160), kRed);
    EXPECT_EQ(Pixel(319, 209), kRed);
    EXPECT_EQ(Pixel(320, 160), kWhite); // outside the dirty rectangle: untouched
    (void)above;
}

TEST_F(PlaneTest, ABackgroundColourNeverPaintsOutsideItsPlane) {
    ColourPlane(100, 100, 50, 50, kRed);
    Pass(1);
    // The dirty area reaches past the red plane, which ends at 149, on each side. The pixels at 95
    // and 160 are therefore repainted, and must come from the main plane.
    Window()->AddDirtyRect(Rect(80, 80, 200, 200));
    Flush();
    EXPECT_EQ(Pixel(95, 95), kBlue);
    EXPECT_EQ(Pixel(120, 120), kRed);
    EXPECT_EQ(Pixel(160, 160), kBlue);
}

TEST_F(PlaneTest, AClosedPlaneIsNotDrawn) {
    zelPlane* p = ColourPlane(10, 10, 30, 30, kRed);
    Pass(1);
    EXPECT_EQ(Pixel(20, 20), kRed);
    // Closing has to mark the covered area dirty, or the red would stay on the screen after the
    // next tick.
    p->Close();
    Pass(1);
    EXPECT_EQ(Pixel(20, 20), kBlue);
}

TEST_F(PlaneTest, DirtyRectanglesRepaintExactlyWhatChanged) {
    AddSprite(102, {{Image::Solid(20, 10, Opaque(kYellow))}});
    zelView* v = MainPlane()->AddView(nullptr, 1, 102, 50, 60, 1, 0, 255, false);
    Pass(1);
    EXPECT_EQ(Pixel(55, 65), kYellow);
    // A mark the planes would paint over if anything outside the change were repainted.
    Window()->GetFrameBuffer()->PutPixel(400, 400, Opaque(kWhite), BLEND_ALPHA);
    Window()->ClearBlits();
    v->MoveTo(60, 60);
    Pass(1);
    ASSERT_EQ(Window()->GetBlits().size(), 1u);
    // One rectangle covers the old and the new place: x 50 to 70 joined with 60 to 80 gives 50 to
    // 80, while y stays at 60 to 70.
    EXPECT_EQ(Window()->GetBlits()[0], Rect(50, 60, 80, 70));
    EXPECT_EQ(Pixel(55, 65), kBlue);
    EXPECT_EQ(Pixel(75, 65), kYellow);
    EXPECT_EQ(Pixel(400, 400), kWhite);
    // The copy reached the screen.
    EXPECT_EQ(PixelToColor(Window()->GetScreen()->GetPixelRow(65)[75]) & 0xFFFFFF, kYellow);

    // Nothing changed: nothing is repainted or copied.
    Window()->ClearBlits();
    Pass(1);
    EXPECT_TRUE(Window()->GetBlits().empty());
}

TEST_F(PlaneTest, FullScreenRedrawRepaintsTheWholeMainPlaneEveryStep) {
    // The setting has to be in place before the shell is made again, and the room factory is then
    // set anew. This room has no picture and nothing in it changes, yet the tick must copy the
    // full 640 by 480.
    UseSettings("FullScreenRedraw=1");
    RemakeShell();
    shell->roomFactory = [](int32_t) { return new zelRoom; };
    StartRoom(3);
    Window()->ClearBlits();
    Pass(1);
    ASSERT_EQ(Window()->GetBlits().size(), 1u);
    EXPECT_EQ(Window()->GetBlits()[0], Rect(0, 0, 640, 480));
}

TEST_F(PlaneTest, DraggingByTheStrip) {
    zelPlane* p = ColourPlane(100, 100, 200, 100, kRed);
    zelPlane* q = ColourPlane(500, 300, 50, 50, kGreen);
    // The main plane is at 0 and p at 1; q was opened last and so is in front.
    EXPECT_EQ(shell->GetPlanes().At(2), q);
    // Off the strip (x = width - 3): brought to the front, no drag.
    Send(EVENT_BUTTON_DOWN, 100 + 197, 100 + 28);
    EXPECT_EQ(shell->GetPlanes().At(2), p);
    EXPECT_FALSE(p->IsDragging());
    Send(EVENT_BUTTON_UP, 100 + 197, 100 + 28);

    // At the strip's corner: a drag starts and holds the capture.
    Send(EVENT_BUTTON_DOWN, 100 + 196, 100 + 28);
    EXPECT_TRUE(p->IsDragging());
    EXPECT_EQ(shell->GetCapturePlane(), p);
    // The plane moves by as much as the pointer: from 100, 100 by -50 and +20 to 50, 120.
    Send(EVENT_MOUSE_MOVE, 296 - 50, 128 + 20, MOD_LEFT_BUTTON);
    EXPECT_EQ(p->GetX(), 50);
    EXPECT_EQ(p->GetY(), 120);
    Send(EVENT_MOUSE_MOVE, 0, 0, MOD_LEFT_BUTTON); // past the top left
    EXPECT_EQ(p->GetX(), 0);
    EXPECT_EQ(p->GetY(), 0);
    Send(EVENT_MOUSE_MOVE, 2000, 2000, MOD_LEFT_BUTTON); // past the bottom right
    // The plane is held inside the window: 640 - 200 = 440 and 480 - 100 = 380.
    EXPECT_EQ(p->GetX(), 440);
    EXPECT_EQ(p->GetY(), 380);

    // The release reaches the plane's features first, then ends the drag and
    // goes to no other plane.
    Probe* inP = MakeProbe(p, "p", 0, 0, 200, 100);
    Probe* onMain = MakeProbe(MainPlane(), "m", 0, 0, 640, 480);
    inP->SetPriority(1);
    zelEvent down;
    down.m_iType = EVENT_BUTTON_DOWN;
    // Both probes are set to tracking by hand, because they were made after the press. Each would
    // then accept a release, so a log with pU alone shows that the main plane did not get it.
    inP->StartTracking(&down);
    onMain->StartTracking(&down);
    Send(EVENT_BUTTON_UP, 600, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"pU"}));
    EXPECT_FALSE(p->IsDragging());
    EXPECT_EQ(shell->GetCapturePlane(), nullptr);
    delete inP;
    delete onMain;
}

TEST_F(PlaneTest, TheMainPlaneIsNeverDragged) {
    Send(EVENT_BUTTON_DOWN, 10, 10);
    EXPECT_FALSE(MainPlane()->IsDragging());
    EXPECT_EQ(shell->GetCapturePlane(), nullptr);
}

TEST_F(PlaneTest, AFeatureDeletedDuringTheDispatchIsNotCalled) {
    Probe* first = MakeProbe(MainPlane(), "first", 0, 0, 100, 100, 2);
    Probe* second = MakeProbe(MainPlane(), "second", 0, 0, 100, 100, 1);
    // Takes second by reference, so the handler can delete it and clear the test's own pointer. It
    // has the lower priority and is still waiting for this press when it goes.
    first->onDown = [&second] {
        delete second;
        second = nullptr;
    };
    Send(EVENT_BUTTON_DOWN, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"firstD"}));
    // A handler that starts another dispatch on the same plane leaves the outer one intact.
    Probe* third = MakeProbe(MainPlane(), "third", 0, 0, 100, 100, 1);
    first->onDown = [this] { Send(EVENT_MOUSE_MOVE, 5, 5, 0); };
    log.clear();
    zelEvent release;
    // Ends the tracking left over from the first press, which had no release, so that the next
    // press starts afresh.
    first->StopTracking(&release);
    Send(EVENT_BUTTON_DOWN, 10, 10);
    // The inner move runs to its end, through first and third, before the outer press goes on to
    // third.
    EXPECT_EQ(log, (std::vector<std::string>{"firstD", "firstM", "thirdM", "thirdD"}));
    delete first;
    delete third;
}

TEST_F(PlaneTest, MousePositionAndClosing) {
    zelPlane* p = new zelPlane(false, MainPlane(), 100, 100);
    EXPECT_EQ(p->GetMouseX(), 0);
    zelEvent move;
    move.m_iType = EVENT_MOUSE_MOVE;
    move.m_iX = 7;
    move.m_iY = 8;
    p->HandleEvent(&move); // recorded even while closed
    EXPECT_EQ(p->GetMouseX(), 7);
    p->Open();
    p->Close();
    // Closing sets the position to -1, -1, which differs from the 0 of a plane that has seen no
    // mouse.
    EXPECT_EQ(p->GetMouseX(), -1);
    EXPECT_EQ(p->GetMouseY(), -1);
    delete p;
}

TEST_F(PlaneTest, ModalPlanesChainTheShellsDialog) {
    zelPlane* a = new zelPlane(true, MainPlane(), 100, 100);
    zelPlane* b = new zelPlane(true, MainPlane(), 100, 100);
    a->Open();
    EXPECT_EQ(shell->GetDialog(), a);
    b->Open();
    // Were b to note the current dialog again here, it would remember itself, and closing it could
    // not bring a back.
    b->Open(); // already open: the chain stays
    EXPECT_EQ(shell->GetDialog(), b);
    b->Close();
    EXPECT_EQ(shell->GetDialog(), a);
    a->Close();
    EXPECT_EQ(shell->GetDialog(), nullptr);
    EXPECT_EQ(shell->dialogOpened, 3);
    EXPECT_EQ(shell->dialogClosed, 1);
    // A modal plane deleted while up gives the dialog back.
    a->Open();
    b->Open();
    // Deleted without Close: the destructor has to hand the dialog back to a, just as closing
    // does.
    delete b;
    EXPECT_EQ(shell->GetDialog(), a);
    delete a;
    EXPECT_EQ(shell->GetDialog(), nullptr);
}

TEST_F(PlaneTest, PictureOffsetsPlaceThePlane) {
    Image im = Image::Solid(60, 40, Opaque(kGreen));
    im.xOffset = 100;
    im.yOffset = 50;
    AddSprite(103, {{im}});
    zelPlane* p = new zelPlane(false, MainPlane(), 1, 1);
    p->SetPicture(103, 0);
    // The picture's offset becomes the plane's position: 100 + 60 = 160 and 50 + 40 = 90. The
    // picture itself then sits at 0, 0 in the plane, so the offset is not applied twice.
    EXPECT_EQ(p->GetRect(), Rect(100, 50, 160, 90));
    EXPECT_EQ(p->GetPicture()->GetRect(), Rect(0, 0, 60, 40));
    p->Open();
    Pass(1);
    EXPECT_EQ(Pixel(100, 50), kGreen);
    EXPECT_EQ(Pixel(99, 50), kBlue);
    delete p;
}

TEST_F(PlaneTest, AMissingPictureTakesTheMainPlanesSize) {
    zelPlane* p = new zelPlane(false, MainPlane(), 10, 10);
    // No sprite 999 was added. The plane gives up its 10 by 10 for the main plane's size and
    // claims no opaque area, so the planes below still paint there.
    p->SetPicture(999, 0);
    EXPECT_EQ(p->GetWidth(), 640);
    EXPECT_EQ(p->GetHeight(), 480);
    EXPECT_TRUE(p->GetOpaqueArea().IsEmpty());
    delete p;
}

TEST_F(PlaneTest, DisposalDeletesThePlaneAndReportsLeftovers) {
    LogCapture logLines;
    zelPlane* clean = ColourPlane(0, 0, 10, 10, kRed);
    // A view made by the plane's own AddView goes away with the plane. The probe further down
    // joins the cast from outside and is left over, which is what the logged check reports. The
    // clean plane comes first because both share one log.
    clean->AddView(nullptr, 5, 102, 0, 0, 0, 0, 255, false);
    clean->Dispose();
    Pass(1);
    EXPECT_FALSE(logLines.Contains("cast.Size() == 0"));
    zelPlane* messy = ColourPlane(0, 0, 10, 10, kRed);
    MakeProbe(messy, "x", 0, 0, 5, 5);
    messy->Dispose();
    Pass(1);
    EXPECT_TRUE(logLines.Contains("cast.Size() == 0"));
    // Only the main plane is left.
    EXPECT_EQ(shell->GetPlanes().Size(), 1);
}

TEST_F(PlaneTest, ACaptureFeatureThatLeftTheCastIsReleased) {
    LogCapture logLines;
    Probe* f = MakeProbe(MainPlane(), "f", 0, 0, 10, 10);
    MainPlane()->SetCapture(f);
    EXPECT_EQ(shell->GetCapturePlane(), MainPlane());
    // Leaves the capture pointing at a feature outside the cast. The next mouse event notices
    // this, logs the assert and clears the capture in both the plane and the shell.
    MainPlane()->RemoveFromCast(f);
    Send(EVENT_MOUSE_MOVE, 3, 3, 0);
    EXPECT_TRUE(logLines.Contains("Assert: false"));
    EXPECT_EQ(MainPlane()->GetCapture(), nullptr);
    EXPECT_EQ(shell->GetCapturePlane(), nullptr);
    delete f;
}

} // namespace
