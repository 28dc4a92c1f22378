#include "shell/Input.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelEvent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zeltest;

namespace {

zelPlane* const kMain = reinterpret_cast<zelPlane*>(0x1000);
zelPlane* const kDialog = reinterpret_cast<zelPlane*>(0x2000);

// An engine shell with two planes: the main plane at (0, 0) and a plane at
// (10, 20) that every button and key event goes to. Records what it is handed.
struct FakeShell : InputRoute {
    std::vector<std::string> events;
    std::vector<std::string> quits;
    std::vector<int> commands;
    bool running = true;
    bool dialog = false;
    bool doubleClicks = false;
    int room = 5;
    uint32_t now = 10000;
    VWindow* window = nullptr;
    VWindow* targetWindow = nullptr; // the window of the target plane (default: window)

    bool IsRunning() override { return running; }
    int GetCurrentRoomNum() override { return running ? room : -1; }
    bool HasDialog() override { return dialog; }
    void QueryQuit(bool force) override { quits.push_back(force ? "force" : "ask"); }
    void PostCommand(int c) override { commands.push_back(c); }
    zelPlane* GetBottomPlane() override { return kMain; }
    zelPlane* GetEventTarget(int, int, VWindow*) override { return running ? kDialog : nullptr; }
    void GetPlaneOrigin(zelPlane* p, int* l, int* t) override {
        *l = p == kDialog ? 10 : 0;
        *t = p == kDialog ? 20 : 0;
    }
    VWindow* GetPlaneWindow(zelPlane* p) override {
        return p == kDialog && targetWindow ? targetWindow : window;
    }
    bool DoubleClicksOn() override { return doubleClicks; }
    uint32_t NowMs() override { return now; }
    uint32_t DoubleClickMs() override { return 500; }
    void HandleEvent(zelEvent* e) override {
        std::string s = "t" + std::to_string(e->m_iType);
        if (e->m_iType == EVENT_KEY || e->m_iType == EVENT_KEY_DOWN || e->m_iType == EVENT_KEY_UP)
            s += " k" + std::to_string(e->m_ucKey);
        s += " m" + std::to_string(e->m_uModifiers);
        if (e->m_iType <= EVENT_MOUSE_MOVE || e->m_iType == EVENT_WHEEL)
            s += " " + std::to_string(e->m_iX) + "," + std::to_string(e->m_iY);
        if (e->m_iType == EVENT_WHEEL) s += " w" + std::to_string(e->m_iWheelDelta);
        s += e->m_pPlane == kMain ? " main" : e->m_pPlane == kDialog ? " dlg" : " none";
        if (e->m_bClaimed) s += " claimed";
        events.push_back(s);
    }
};

SDL_Event Key(uint32_t type, SDL_Scancode sc, SDL_Keycode sym, uint16_t mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Mouse(uint32_t type, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint32_t timestamp = 100000) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else if (type == SDL_MOUSEWHEEL) {
        e.wheel.preciseY = float(button);
        e.wheel.y = button;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.timestamp = timestamp;
    }
    return e;
}

// The real application and window under SDL's dummy driver, the fake shell behind them.
class InputFromTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputState();
        app = new Application;
        app->SetSettingsPath((dir / "settings.ini").string());
        ASSERT_TRUE(app->Init());
        window = static_cast<Window*>(app->CreateWindow());
        app->m_poWindow = window;
        window->Create(640, 480);
        // Window pixels are image pixels here (the window would fill most of the dummy desktop).
        SDL_SetWindowSize(window->GetSDLWindow(), 640, 480);
        window->UpdateRects();
        shell.window = window;
        SetInputRoute(&shell);
        SetWindowInput(&windowInput);
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        focus.window.timestamp = 1;
        app->DispatchEvent(focus);
    }
    void TearDown() override {
        SetModifierKeysOverride(-1);
        SetWindowInput(nullptr);
        SetInputRoute(nullptr);
        delete window;
        delete app;
    }
    void Send(SDL_Event e) {
        switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.key.windowID = window->GetID();
            break;
        case SDL_TEXTINPUT:
            e.text.windowID = window->GetID();
            break;
        default:
            break;
        }
        app->DispatchEvent(e);
    }

    TempDir dir;
    Application* app = nullptr;
    Window* window = nullptr;
    FakeShell shell;
    ShellWindowInput windowInput;
};

} // namespace

TEST_F(InputFromTheWindow, KeysBecomeTheEnginesKeyEvents) {
    struct Case {
        const char* name;
        int modifierKeys; // what the keyboard reports: shift 1, control 2, alt 4
        std::vector<SDL_Event> sdl;
        std::vector<std::string> events;
    } cases[] = {
        {"up arrow", 0, {Key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP)}, {"t4 k1 m64 dlg", "t21 k1 m64 dlg"}},
        {"arrow released", 0, {Key(SDL_KEYUP, SDL_SCANCODE_UP, SDLK_UP)}, {"t22 k38 m0 dlg"}},
        {"down left right",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN, SDLK_DOWN), Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT),
          Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT)},
         {"t4 k2 m64 dlg", "t21 k2 m64 dlg", "t4 k3 m64 dlg", "t21 k3 m64 dlg", "t4 k4 m64 dlg",
          "t21 k4 m64 dlg"}},
        {"home end page up page down",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_HOME, SDLK_HOME), Key(SDL_KEYDOWN, SDL_SCANCODE_END, SDLK_END),
          Key(SDL_KEYDOWN, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP),
          Key(SDL_KEYDOWN, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN)},
         {"t4 k5 m64 dlg", "t21 k5 m64 dlg", "t4 k6 m64 dlg", "t21 k6 m64 dlg", "t4 k7 m64 dlg",
          "t21 k7 m64 dlg", "t4 k8 m64 dlg", "t21 k8 m64 dlg"}},
        {"delete",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_DELETE, SDLK_DELETE)},
         {"t4 k23 m64 dlg", "t21 k23 m64 dlg"}},
        // Backspace is a control character (8) too: its press and its character both carry 2.
        {"backspace",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
          Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)},
         {"t21 k22 m66 dlg", "t4 k22 m66 dlg", "t22 k8 m2 dlg"}},
        {"enter",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN),
          Key(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN)},
         {"t4 k13 m2 dlg", "t22 k13 m2 dlg"}},
        {"escape",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
          Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
         {"t4 k27 m0 dlg", "t22 k27 m0 dlg"}},
        {"printable",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), Text("a"), Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a)},
         {"t4 k97 m0 dlg", "t22 k65 m0 dlg"}},
        {"shifted", 1, {Key(SDL_KEYDOWN, SDL_SCANCODE_4, SDLK_4, KMOD_LSHIFT), Text("$")}, {"t4 k36 m1 dlg"}},
        {"space and a non-ASCII letter",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" \xC3\xA9")},
         {"t4 k32 m0 dlg", "t4 k233 m0 dlg"}},
        {"ctrl+c", 2, {Key(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), Text("c")}, {"t4 k3 m2 dlg"}},
        // Ctrl+C is a control character also when the keyboard state says control is up.
        {"ctrl+c, control read as up",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL)},
         {"t4 k3 m2 dlg"}},
        {"ctrl+up",
         2,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL)},
         {"t4 k1 m66 dlg", "t21 k1 m66 dlg"}},
        {"ctrl+z released", 2, {Key(SDL_KEYUP, SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL)}, {"t22 k90 m2 dlg"}},
        {"f1",
         0,
         {Key(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1), Key(SDL_KEYUP, SDL_SCANCODE_F1, SDLK_F1)},
         {"t22 k112 m0 dlg"}},
        {"a key up with a high code",
         0,
         {Key(SDL_KEYUP, SDL_SCANCODE_PERIOD, SDLK_PERIOD)},
         {"t22 k190 m0 dlg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.events.clear();
        SetModifierKeysOverride(c.modifierKeys);
        for (const SDL_Event& e : c.sdl)
            Send(e);
        EXPECT_EQ(shell.events, c.events);
    }
}

TEST_F(InputFromTheWindow, AltEnterAsksTheRoomToToggleFullScreenInAGameOnly) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT));
    EXPECT_EQ(shell.commands, std::vector<int>{-100});
    EXPECT_TRUE(shell.events.empty());
    for (int room : {1001, 1100}) {
        shell.room = room;
        Send(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT));
    }
    EXPECT_EQ(shell.commands.size(), 1u);
}

TEST_F(InputFromTheWindow, MouseEventsRelativeToTheirPlane) {
    Send(Mouse(SDL_MOUSEMOTION, 100, 50));
    Send(Mouse(SDL_MOUSEMOTION, 100, 50)); // no change: not delivered
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    Send(Mouse(SDL_MOUSEMOTION, 700, -5)); // held: followed outside the window
    Send(Mouse(SDL_MOUSEBUTTONUP, 700, -5));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT));
    Send(Mouse(SDL_MOUSEBUTTONUP, 30, 40, SDL_BUTTON_RIGHT));
    Send(Mouse(SDL_MOUSEWHEEL, 30, 40, 1));
    std::vector<std::string> expected = {
        "t3 m0 100,50 main", "t1 m8 90,30 dlg",  "t3 m0 700,-5 main",     "t2 m8 690,-25 dlg",
        "t1 m16 20,20 dlg",  "t2 m16 20,20 dlg", "t24 m0 20,20 w120 dlg",
    };
    EXPECT_EQ(shell.events, expected);
}

TEST_F(InputFromTheWindow, TheActivatingClickArrivesAsAMoveAndItsRelease) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = window->GetID();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    app->DispatchEvent(focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    focus.window.timestamp = 50000;
    app->DispatchEvent(focus);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_LEFT, 50005));
    Send(Mouse(SDL_MOUSEBUTTONUP, 200, 100, SDL_BUTTON_LEFT, 50090));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_LEFT, 50400));
    EXPECT_EQ(shell.events,
              (std::vector<std::string>{"t3 m0 200,100 main", "t2 m8 190,80 dlg", "t1 m8 190,80 dlg"}));
}

TEST_F(InputFromTheWindow, AWheelOverAPlaneOfAnotherWindowIsDropped) {
    Window other;
    shell.targetWindow = &other;
    Send(Mouse(SDL_MOUSEWHEEL, 30, 40, 1));
    EXPECT_TRUE(shell.events.empty());
}

TEST_F(InputFromTheWindow, NothingIsDeliveredWithoutARoom) {
    shell.running = false;
    Send(Mouse(SDL_MOUSEMOTION, 1, 2));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 1, 2));
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP));
    Send(Text("x"));
    EXPECT_TRUE(shell.events.empty());
}

TEST(Input, DoubleClicksWhenTheShellAsksForThem) {
    FakeShell shell;
    SetInputRoute(&shell);
    ResetInputState();
    shell.doubleClicks = true;
    OnMouseButton(nullptr, 100, 100, false, true);
    OnMouseButton(nullptr, 100, 100, false, false);
    shell.now += 200;
    shell.events.clear();
    OnMouseButton(nullptr, 103, 97, false, true);
    EXPECT_EQ(shell.events, (std::vector<std::string>{"t1 m40 93,77 dlg", "t2 m40 93,77 dlg",
                                                      "t1 m48 93,77 dlg", "t2 m48 93,77 dlg"}));
    // A third quick press: the block lasts twice the double-click time.
    shell.now += 100;
    shell.events.clear();
    OnMouseButton(nullptr, 103, 97, false, true);
    EXPECT_EQ(shell.events, std::vector<std::string>{"t1 m8 93,77 dlg"});
    // After the block, 6 pixels away: no double click.
    shell.now += 1100;
    OnMouseButton(nullptr, 103, 97, false, true);
    shell.now += 100;
    shell.events.clear();
    OnMouseButton(nullptr, 109, 97, false, true);
    EXPECT_EQ(shell.events, std::vector<std::string>{"t1 m8 99,77 dlg"});
    // A right press is never a double click.
    shell.now += 1100;
    OnMouseButton(nullptr, 5, 5, true, true);
    shell.now += 50;
    shell.events.clear();
    OnMouseButton(nullptr, 5, 5, true, true);
    EXPECT_EQ(shell.events, std::vector<std::string>{"t1 m16 -5,-15 dlg"});
    // Switched off, as the casino does: no double-click bit, nothing replayed.
    shell.doubleClicks = false;
    shell.now += 1100;
    OnMouseButton(nullptr, 5, 5, false, true);
    shell.now += 50;
    shell.events.clear();
    OnMouseButton(nullptr, 5, 5, false, true);
    EXPECT_EQ(shell.events, std::vector<std::string>{"t1 m8 -5,-15 dlg"});
    SetInputRoute(nullptr);
}

TEST(Input, QuitRequestsFollowTheRoomAndTheSetting) {
    FakeShell shell;
    SetInputRoute(&shell);
    SetConfirmQuit(true);
    RequestQuit(); // confirmQuit is on: the shell asks
    shell.room = 1100;
    RequestQuit();
    shell.room = 1001;
    RequestQuit();
    shell.dialog = true;
    RequestQuit(); // nothing while a dialog is up
    EXPECT_TRUE(IsDialogUp());
    shell.dialog = false;
    ForceQuit();
    EXPECT_EQ(shell.quits, (std::vector<std::string>{"ask", "force", "force", "force"}));

    TempDir dir;
    {
        VApplication app;
        app.OpenSettings((dir / "s.ini").c_str());
        app.m_poSettings->SetBool("confirmQuit", false);
        shell.room = 7;
        shell.quits.clear();
        RequestQuit();
        EXPECT_EQ(shell.quits, std::vector<std::string>{"force"});
        EXPECT_FALSE(GetConfirmQuit());
    }
    // Without settings the value last read is kept.
    shell.quits.clear();
    RequestQuit();
    EXPECT_EQ(shell.quits, std::vector<std::string>{"force"});
    SetConfirmQuit(true);

    shell.room = 3;
    EXPECT_TRUE(IsInGame());
    shell.room = 1100;
    EXPECT_FALSE(IsInGame());
    shell.running = false;
    EXPECT_FALSE(IsInGame());
    SetInputRoute(nullptr);
}
