/*
 * Drives the shell and its current room through events, update steps and room changes, then checks
 * what reached the planes, props, scripts and hooks. The fixture installs a factory for recording
 * rooms and starts room 3 before each test, so the tests can cast g_poRoom and read its records
 * back. Event tests cover planes with features that append to one shared log, so the order of the
 * log is the order of routing. The debug text and cursor tests set up their hooks and factory
 * first and only then start a new room, because the effects they check come from rooms starting
 * and going.
 */
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelFeature.h"
#include "zellib/zelHooks.h"
#include "zellib/zelMenu.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <map>
#include <optional>

using namespace zeltest;

namespace {

// Logs each event as name:type@x,y. The coordinates are those the event carries on arrival,
// already relative to the probe's plane, so the log shows both who was reached and how the point
// was converted.
class Probe : public zelFeature {
public:
    void HandleEvent(zelEvent* e) override {
        // log is used without a check, so it has to be set before the first event reaches the
        // probe.
        log->push_back(name + ":" + std::to_string(e->m_iType) + "@" + std::to_string(e->m_iX) + "," +
                       std::to_string(e->m_iY));
        // Claiming comes after logging, so a claiming probe still appears in the log and only
        // later receivers can be affected.
        if (claim) e->m_bClaimed = true;
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claim = false;
};

class CommandRoom : public zelRoom {
public:
    void HandleCommand(int32_t command, int32_t extra) override { commands.push_back({command, extra}); }
    void DoitWhileDialog() override { ++dialogSteps; }
    std::vector<std::pair<int32_t, int32_t>> commands;
    int dialogSteps = 0;
};

// Counts its states, one a tick.
class Ticker : public zelScript {
public:
    void ChangeState() override {
        ++(*count);
        // Re-arms the timer from inside the state. Without this the script would stay in state 0
        // and the count would stop at 1.
        Wait(GetState() + 1, 1);
    }
    int* count = nullptr;
};

class RoomTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The factory has to be in place before StartRoom, or the casts of g_poRoom to CommandRoom
        // in the tests would not be valid.
        shell->roomFactory = [](int32_t) { return new CommandRoom; };
        StartRoom(3);
    }
    // Opens a child of the main plane at x, y. A plane opened later lies above the earlier ones,
    // which the routing tests rely on, and a modal one becomes the shell's dialog as it opens.
    zelPlane* OpenPlane(int x, int y, int w, int h, bool modal = false) {
        zelPlane* p = new zelPlane(modal, MainPlane(), w, h);
        p->MoveTo(x, y);
        p->SetDragHeight(0);
        p->Open();
        return p;
    }
    // Makes a visible probe as large as its plane, so that a point inside the plane cannot miss
    // it.
    Probe* MakeProbe(zelPlane* plane, const std::string& name, bool claim = false) {
        Probe* p = new Probe;
        p->SetPlane(plane);
        p->Setup(0, 0, 0, -1);
        p->SetSize(plane->GetWidth(), plane->GetHeight());
        p->Show();
        p->log = &log;
        p->name = name;
        p->claim = claim;
        return p;
    }
    std::vector<std::string> log;
};

TEST_F(RoomTest, AClickGoesToThePlaneUnderThePointOnly) {
    zelPlane* a = OpenPlane(100, 100, 100, 100);
    MakeProbe(MainPlane(), "main");
    MakeProbe(a, "a");
    // The plane starts at (100, 100), so the point (150, 120) arrives as (50, 20). The main probe
    // lies under the same point and must stay silent.
    Send(EVENT_BUTTON_DOWN, 150, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1@50,20"}));
    log.clear();
    Send(EVENT_BUTTON_DOWN, 50, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"main:1@50,60"}));
}

TEST_F(RoomTest, MovesGoToEveryOpenPlaneFromTheTopDown) {
    zelPlane* a = OpenPlane(100, 100, 100, 100);
    zelPlane* b = OpenPlane(150, 150, 100, 100);
    zelPlane* closed = OpenPlane(0, 0, 640, 480);
    // This plane was opened last and covers the whole 640 x 480 area, so being closed is the one
    // reason for it to miss the move.
    closed->Close();
    MakeProbe(MainPlane(), "main", true);
    MakeProbe(a, "a", true);
    MakeProbe(b, "b", true); // claiming does not stop a move
    MakeProbe(closed, "closed");
    Send(EVENT_MOUSE_MOVE, 160, 170, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3@10,20", "a:3@60,70", "main:3@160,170"}));
}

TEST_F(RoomTest, TheCapturePlaneSeesEverythingFirst) {
    zelPlane* a = OpenPlane(100, 100, 100, 100);
    zelPlane* b = OpenPlane(300, 300, 100, 100);
    Probe* pa = MakeProbe(a, "a");
    MakeProbe(b, "b");
    // The capture plane gets events from outside its own area: (310, 320) lies beyond its 100 x
    // 100 but still arrives, as (210, 220).
    shell->SetCapturePlane(a);
    // Not claimed: the plane under the point gets it too.
    Send(EVENT_BUTTON_DOWN, 310, 320);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1@210,220", "b:1@10,20"}));
    // Claimed by the capture plane: routing ends there.
    log.clear();
    pa->claim = true;
    Send(EVENT_BUTTON_DOWN, 310, 320);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1@210,220"}));
}

TEST_F(RoomTest, AModalDialogTakesEveryEvent) {
    zelPlane* dialog = OpenPlane(200, 200, 100, 100, true);
    ASSERT_EQ(shell->GetDialog(), dialog);
    MakeProbe(MainPlane(), "main");
    MakeProbe(dialog, "dialog");
    // A point outside the dialog is still sent to it and gives negative coordinates: 10 - 200 =
    // -190.
    Send(EVENT_BUTTON_DOWN, 10, 10);
    Send(EVENT_MOUSE_MOVE, 250, 260, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"dialog:1@-190,-190", "dialog:3@50,60"}));
}

TEST_F(RoomTest, ClaimedOrPlanelessEventsAreIgnored) {
    MakeProbe(MainPlane(), "main");
    zelEvent e;
    e.m_iType = EVENT_MOUSE_MOVE;
    // The two calls separate the two reasons for ignoring an event: first an unclaimed event
    // without a plane, then one with a plane that is already claimed.
    shell->HandleEvent(&e); // no plane
    e.m_pPlane = MainPlane();
    e.m_bClaimed = true;
    shell->HandleEvent(&e);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoomTest, WhileADialogIsUpOnlyItsPropsMove) {
    int mainCount = 0, dialogCount = 0;
    zelProp* onMain = new zelProp;
    onMain->Init();
    Ticker* t1 = new Ticker;
    t1->count = &mainCount;
    onMain->SetScript(t1);
    zelPlane* dialog = OpenPlane(0, 0, 50, 50, true);
    zelProp* onDialog = new zelProp;
    onDialog->SetPlane(dialog);
    onDialog->Init();
    Ticker* t2 = new Ticker;
    t2->count = &dialogCount;
    onDialog->SetScript(t2);
    for (int i = 0; i < 5; ++i)
        Pass(1);
    // Both scripts start out the same, and only the plane of their prop differs. The modal dialog
    // holds the main plane's script at 0, while the room's own dialog step runs once per pass.
    EXPECT_EQ(mainCount, 0);
    EXPECT_EQ(dialogCount, 5);
    EXPECT_EQ(static_cast<CommandRoom*>(g_poRoom)->dialogSteps, 5);
    dialog->Close();
    for (int i = 0; i < 3; ++i)
        Pass(1);
    // The main script was held, not dropped: it counts from its start once the dialog closes. The
    // dialog's script goes on from 5 to 8 on its closed plane.
    EXPECT_EQ(mainCount, 3);
    EXPECT_EQ(dialogCount, 8); // the room runs every plane, open or closed
    delete onDialog;
}

TEST_F(RoomTest, PostCommandReachesTheRoom) {
    zelRoom::PostCommand(-100);
    // With no second argument the room receives -1 as the extra value.
    EXPECT_EQ(static_cast<CommandRoom*>(g_poRoom)->commands,
              (std::vector<std::pair<int32_t, int32_t>>{{-100, -1}}));
    shell->DisposeRoom(-1);
    EXPECT_EQ(g_poRoom, nullptr);
    zelRoom::PostCommand(5); // no room: nothing
}

TEST_F(RoomTest, LeavingARoomTakesItsPlanesControlsAndScript) {
    LogCapture lines;
    GetEngineHooks().getPeakMemory = [] { return int64_t(4096); };
    OpenPlane(0, 0, 10, 10);
    OpenPlane(0, 0, 10, 10);
    MainPlane()->AddView(nullptr, 1, 0, 0, 0, 0, 0, 255, false);
    int count = 0;
    Ticker* t = new Ticker;
    t->count = &count;
    // The script is deleted along with the room, so t must not be touched after DisposeRoom. The
    // reference turns null at the deletion and is the way to observe it.
    zelScriptRef watch(t);
    g_poRoom->SetScript(t);
    EXPECT_EQ(t->GetClient(), g_poRoom);
    shell->DisposeRoom(-1);
    EXPECT_EQ(watch.Get(), nullptr);
    // The two planes opened above are gone and the main plane is left. It outlives the room but
    // loses the view that was added to it.
    EXPECT_EQ(shell->GetPlanes().Size(), 1);
    EXPECT_EQ(MainPlane()->m_oViews.Size(), 0);
    EXPECT_TRUE(lines.Contains("Max Memory used = 4096."));
}

TEST_F(RoomTest, ARoomWithoutMenuDefinitionsHasEmptyMenusAndNoBar) {
    // Having no definitions is not a failure: the call returns true and the bar simply has no
    // buttons.
    EXPECT_TRUE(g_poRoom->InitMenuBar());
    EXPECT_EQ(g_poRoom->FindMenu(1), nullptr);
    // A menu without its definition holds its two caps only.
    zelMenu* m = g_poRoom->CreateMenu(1, 0, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(g_poRoom->FindMenu(1), m);
    EXPECT_EQ(m->GetItemCount(), 0);
    EXPECT_FALSE(g_poRoom->IsMenuOpen(1));
    EXPECT_FALSE(g_poRoom->IsMenuItemEnabled(1));
    {
        // Hides the fixture's event log of the same name until the end of this block.
        LogCapture log;
        EXPECT_FALSE(g_poRoom->InsertMenuButton(1, 40, -2));
    }
    EXPECT_FALSE(g_poRoom->RemoveMenuButton(1));
    EXPECT_TRUE(g_poRoom->GetMenuBarButtons().IsEmpty());
}

TEST_F(RoomTest, DebugTextsFollowTheirSwitches) {
    EXPECT_EQ(g_poFrameRateText, nullptr);
    EXPECT_EQ(g_poMouseScreenText, nullptr);
    std::map<zelFeature*, std::string> texts;
    zelEngineHooks& hooks = GetEngineHooks();
    // Stands in for real text drawing with a bare feature that has the requested place and size,
    // so the layout can be checked through GetX and GetY.
    hooks.createText = [](const char*, int, int w, int h, int x, int y, int priority, int, uint32_t) {
        zelFeature* f = new zelFeature;
        f->Setup(x, y, priority, -1);
        f->SetSize(w, h);
        return f;
    };
    // Holds a reference to the local map, so it may run only while this test body is active.
    // Keying by feature keeps the latest string of each text.
    hooks.setText = [&texts](zelFeature* f, const char* t) { texts[f] = t; };
    hooks.getCursorPositions = [](int* sx, int* sy, int* cx, int* cy) {
        *sx = 700;
        *sy = 500;
        *cx = 300;
        *cy = 200;
        return true;
    };
    UseSettings("ShowMousePosition=1\nShowBuildVersion=1");
    // The settings are read by the new shell, which then needs its own factory and room, as the
    // ones from SetUp belonged to the old shell.
    RemakeShell();
    shell->roomFactory = [](int32_t) { return new CommandRoom; };
    StartRoom(3);
    ASSERT_NE(g_poMouseScreenText, nullptr);
    ASSERT_NE(g_poBuildVersionText, nullptr);
    // The frame rate switch is absent from the settings, so its text stays null while the others
    // are made.
    EXPECT_EQ(g_poFrameRateText, nullptr);
    EXPECT_EQ(g_poMouseScreenText->GetX(), 640 - 270);
    EXPECT_EQ(g_poMouseDialogText->GetY(), 480 - 15);
    OpenPlane(100, 50, 200, 200, true);
    Pass(1);
    EXPECT_EQ(texts[g_poMouseScreenText], " Screen: 700,500");
    EXPECT_EQ(texts[g_poMouseClientText], " Client: 300,200");
    // Client position less the dialog's corner: 300 - 100 = 200 and 200 - 50 = 150.
    EXPECT_EQ(texts[g_poMouseDialogText], " Dialog: 200,150");
    shell->DisposeRoom(-1);
    EXPECT_EQ(g_poMouseScreenText, nullptr);
    EXPECT_EQ(g_poBuildVersionText, nullptr);
}

} // namespace

namespace {

// A room that asks for its own pointer when it is made.
class CursorRoom : public zelRoom {
public:
    // Sets the cursor during construction, before the factory has handed the room back to the
    // shell.
    explicit CursorRoom(int32_t picture) { SetCursor(picture); }
};

} // namespace

TEST_F(RoomTest, ARoomsCursorShowsItsPicturesPixelsAndTheArrowComesBackWhenTheRoomGoes) {
    // 4 x 3: an opaque red corner, a half-transparent green beside it, the
    // rest clear; the cel's offsets (-1, -2) make (1, 2) its point.
    Image pointer = Image::From(4, 3, [](int x, int y) -> uint32_t {
        // Source pixels are 0xAABBGGRR, so this is opaque red. The green beside it reads the same
        // in either channel order, so only the red pixel can reveal swapped channels.
        if (y == 0 && x == 0) return 0xFF0000FFu;
        if (y == 0 && x == 1) return 0x8000FF00u;
        return 0;
    });
    pointer.xOffset = -1;
    pointer.yOffset = -2;
    AddSprite(300, {{pointer}});

    std::vector<std::optional<CursorImage>> shown;
    ScopedSystemServices services;
    // A null image means the system arrow and is stored as an empty optional. Images are copied so
    // that they can be checked after the call.
    services->setCursor = [&](const CursorImage* image) {
        shown.push_back(image ? std::optional<CursorImage>(*image) : std::nullopt);
    };
    services.Apply();
    shell->roomFactory = [](int32_t room) -> zelRoom* {
        if (room == 10) return new CursorRoom(300);
        if (room == 11) return new CursorRoom(999); // no such picture
        return new CommandRoom;
    };

    // A room without a pointer of its own leaves the system's alone.
    StartRoom(4);
    EXPECT_TRUE(shown.empty());

    StartRoom(10);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0].has_value());
    // Refers into shown, so it must not be read once the list is cleared below.
    const CursorImage& image = *shown[0];
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.hotX, 1);
    EXPECT_EQ(image.hotY, 2);
    ASSERT_EQ(image.pixels.size(), 12u);
    EXPECT_EQ(image.pixels[0], 0xFFFF0000u); // red as 0xAARRGGBB
    EXPECT_EQ(image.pixels[1], 0x8000FF00u);
    // Index 5 is row 1, column 1 in a picture 4 wide, one of the clear pixels, so its alpha is 0.
    EXPECT_EQ(image.pixels[5] >> 24, 0u);
    EXPECT_EQ(g_poRoom->GetCursor(), 300);
    EXPECT_EQ(MainPlane()->GetCursor(), 300);

    // Leaving: the arrow first, then the next room's own (a missing picture: the arrow).
    shown.clear();
    StartRoom(11);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].has_value());
    EXPECT_FALSE(shown[1].has_value());

    // Into a plain room: the arrow once, and nothing more while it lasts.
    shown.clear();
    StartRoom(4);
    Pass(3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].has_value());
    EXPECT_EQ(MainPlane()->GetCursor(), 0);
}
