#include "shell/Startup.h"
#include "app/CasinoGames.h"
#include "tests/shell/GoodMachine.h"

#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoShell.h"
#include "shell/BlockAllocator.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/SingleInstance.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

using namespace zeltest;
namespace fs = std::filesystem;

namespace {

// Runs the program in this process, headless, on a clock that moves one tick
// per pass of the main loop, with the script's actions at their passes.
struct ProgramRun {
    TempDir dir;
    StartupOptions options;
    // Kept without the heap, so that the leak check sees only the program's memory.
    char stepLog[40][24] = {};
    int stepCount = 0;
    std::map<int, std::function<void()>> script;
    int passes = 0;
    int maxPasses = 2000;
    ManualTimer* timer = nullptr;

    // skipMovie: the setting that leaves the intro out, written before the start.
    explicit ProgramRun(bool skipMovie = true) {
        if (skipMovie) {
            fs::create_directories(dir / "user");
            FILE* f = fopen((dir / "user" / "Dovra Casino 6.ini").c_str(), "w");
            if (f) {
                fputs("[Settings]\nSkipMovie=1\n", f);
                fclose(f);
            }
        }
        options.createShell = CreateCasinoShell;
        options.userFolder = dir / "user";
        options.runtimeFolder = dir / "run";
        options.dataFolders = {DataDir()};
        options.probeMachine = GoodMachine;
        options.onStep = [this](const char* s) {
            if (stepCount < 40) snprintf(stepLog[stepCount++], sizeof stepLog[0], "%s", s);
            // The program's own clock is swapped for one the script moves.
            if (strcmp(s, "application init") == 0) {
                Application* app = GetStartupApplication();
                delete app->m_poTimer;
                timer = new ManualTimer(1000);
                app->m_poTimer = timer;
            }
        };
        options.onPass = [this] {
            ++passes;
            if (timer) timer->Advance(1);
            auto it = script.find(passes);
            if (it != script.end()) it->second();
            if (passes >= maxPasses) ForceQuitNow();
        };
    }
    static void ForceQuitNow() {
        if (StartupShell* s = GetStartupShell()) s->GetEngineShell()->QueryQuit(true);
    }
    Window* MainWindow() { return dynamic_cast<Window*>(g_poApplication->m_poWindow); }
    void Push(SDL_Event e) {
        uint32_t id = MainWindow()->GetID();
        if (e.type == SDL_WINDOWEVENT) e.window.windowID = id;
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) e.key.windowID = id;
        if (e.type == SDL_MOUSEMOTION) e.motion.windowID = id;
        SDL_PushEvent(&e);
    }
    void PushWindowEvent(uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    void PushAltEnter() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.mod = KMOD_LALT;
        Push(e);
        e.type = SDL_KEYUP;
        Push(e);
    }
    void PushKey(SDL_Keycode sym, SDL_Scancode scancode) {
        SDL_Event e{};
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = sym;
        for (uint32_t type : {uint32_t(SDL_KEYDOWN), uint32_t(SDL_KEYUP)}) {
            e.type = type;
            Push(e);
        }
    }
    bool SettingFullScreen() { return g_poApplication->m_poSettings->GetBool("FullScreen", false); }
    std::vector<std::string> Steps() const { return std::vector<std::string>(stepLog, stepLog + stepCount); }
    std::string LastStep() const { return stepCount ? stepLog[stepCount - 1] : ""; }
};

// Answers Yes to every box and keeps the last text, without the heap.
struct QuietBoxes {
    int count = 0;
    char text[256] = {};
    zeltest::ScopedSystemServices services;
    QuietBoxes() {
        services->messageBox = [this](const char* t, const char*, unsigned flags) {
            ++count;
            snprintf(text, sizeof text, "%s", t);
            return DefaultMessageBoxAnswer(flags);
        };
        services.Apply();
    }
};

// Pixels of the frame buffer that differ from the picture's cel, in the bands
// the centred login dialog (520 x 424) leaves free at the top and on the left,
// above the menu bar.
int DifferingPixelsAroundLogin(FrameBuffer* fb, int picture) {
    TSprite* sprite = static_cast<TSprite*>(g_poApplication->m_poResourceManager->Get(kResTEX, picture));
    if (!sprite || sprite->GetNumLoops() == 0) return -1;
    int w = sprite->GetWidth(0, 0), h = sprite->GetHeight(0, 0);
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    sprite->DecodeCel(0, 0, rgba.data());
    g_poApplication->m_poResourceManager->Release(sprite);
    if (w != fb->GetWidth() || h != fb->GetHeight()) return -2;
    int differ = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < w; ++x) {
            if (y >= (480 - 424) / 2 && x >= (640 - 520) / 2) continue;
            const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if ((fb->GetPixelRow(y)[x] & 0xFFFFFF) != MakePixel(p[0], p[1], p[2])) ++differ;
        }
    return differ;
}

} // namespace

TEST(Startup, TheProgramRunsHeadlessWithScriptedInputAndQuitsThroughTheQuitPath) {
    ASSERT_TRUE(fs::exists(DataDir() / "Dovra Casino 6.prf"));
    QuietBoxes boxes;
    ProgramRun run;
    int checks = 0;
    // The first pass finds no tick gone by; the second draws the first frame.
    run.script[2] = [&] {
        Window* w = run.MainWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->IsShown());
        EXPECT_STREQ(w->GetTitle(), "Dovra Casino 6");
        EXPECT_STREQ(SDL_GetWindowTitle(w->GetSDLWindow()), "Dovra Casino 6");
        // The first frame is on screen already: the floor's closed doors
        // around the start-up login (nobody has logged in yet).
        EXPECT_EQ(DifferingPixelsAroundLogin(w->GetFrameBuffer(), PIC_FLOOR_OPENING_UPPER), 0);
        EXPECT_GE(w->GetPresentCount(), 1u);
        ++checks;
        run.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    };
    run.script[50] = [&] { run.PushAltEnter(); };
    run.script[60] = [&] {
        EXPECT_TRUE(run.MainWindow()->IsFullScreen());
        EXPECT_TRUE(run.SettingFullScreen());
        ++checks;
        run.PushAltEnter();
    };
    run.script[70] = [&] {
        EXPECT_FALSE(run.MainWindow()->IsFullScreen());
        EXPECT_FALSE(run.SettingFullScreen());
        ++checks;
    };
    run.script[200] = [&] {
        // Still the closed doors after 200 ticks, input and two mode changes:
        // they open when the login is done.
        EXPECT_EQ(DifferingPixelsAroundLogin(run.MainWindow()->GetFrameBuffer(), PIC_FLOOR_OPENING_UPPER), 0);
        EXPECT_EQ(GetStartupShell()->GetEngineShell()->GetCurrentRoomNum(), 0);
        ++checks;
        // The close box does nothing while a dialog is up; the login's Quit (Escape) asks.
        run.PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        run.PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    };
    {
        // A first run makes what the process keeps for good (the runtime's and
        // SDL's one-time state); the leak check is about what a run leaves behind.
        ProgramRun warmUp;
        warmUp.script[3] = [] { ProgramRun::ForceQuitNow(); };
        RunProgram(warmUp.options);
        boxes.count = 0;
    }
    GetBlockPool().MarkLeakBaseline();
    EXPECT_EQ(RunProgram(run.options), 0);
    // Everything made during the run was given back.
    EXPECT_EQ(GetBlockPool().CountLeaks(), 0);
    if (GetBlockPool().CountLeaks() != 0) GetBlockPool().Report();
    EXPECT_EQ(checks, 4);
    // Ended by the login's Quit and the exit screen's five seconds, not by the script's limit.
    EXPECT_LT(run.passes, 210 + 300 + 10);
    EXPECT_EQ(boxes.count, 1); // the quit question
    EXPECT_STREQ(boxes.text, "Are you sure you want to leave Dovra Casino 6?");
    std::vector<std::string> expected = {"strings",
                                         "defaults",
                                         "application",
                                         "shell",
                                         "product strings",
                                         "lock",
                                         "check",
                                         "resource folders",
                                         "application init",
                                         "shell init",
                                         "main loop",
                                         "main loop ended",
                                         "lock released",
                                         "players and games",
                                         "shell deleted",
                                         "application exit",
                                         "application deleted",
                                         "strings freed"};
    EXPECT_EQ(run.Steps(), expected);
    EXPECT_EQ(g_poApplication, nullptr);
    EXPECT_EQ(GetStartupShell(), nullptr);
    // The settings live in the user's folder.
    EXPECT_TRUE(fs::exists(run.dir / "user" / "Dovra Casino 6.ini"));
}

TEST(Startup, TheFullScreenChoiceIsUsedAtTheNextStart) {
    ProgramRun run;
    fs::create_directories(run.dir / "user");
    {
        IniFile s((run.dir / "user" / "Dovra Casino 6.ini").c_str(), "Settings");
        s.SetBool("FullScreen", true);
    }
    bool fullScreen = false;
    run.script[2] = [&] {
        fullScreen = run.MainWindow()->IsFullScreen();
        run.ForceQuitNow();
    };
    EXPECT_EQ(RunProgram(run.options), 0);
    EXPECT_TRUE(fullScreen);
}

TEST(Startup, ASecondCopyEndsAtOnce) {
    TempDir run;
    ProgramRun first;
    first.options.runtimeFolder = run.Path();
    bool secondRan = false;
    first.script[3] = [&] {
        // A second copy started while the first runs finds the lock taken (the
        // program itself is tried in the program tests).
        SingleInstanceLock probe;
        EXPECT_FALSE(probe.Acquire(run.Path(), CASINO_MAIN_PACKAGE));
        secondRan = true;
        first.ForceQuitNow();
    };
    EXPECT_EQ(RunProgram(first.options), 0);
    EXPECT_TRUE(secondRan);
    SingleInstanceLock after;
    EXPECT_TRUE(after.Acquire(run.Path(), CASINO_MAIN_PACKAGE)); // released at the end
}

TEST(Startup, MissingDataEndsTheProgramWithTheMessage) {
    ProgramRun run;
    // The texts are there, the archive is not.
    fs::create_directories(run.dir / "texts only");
    fs::copy_file(DataDir() / "strings.txt", run.dir / "texts only" / "strings.txt");
    run.options.dataFolders = {run.dir / "texts only"};
    MessageBoxCapture boxes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(run.options), STARTUP_EXIT_STOPPED);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Dovra Casino 6");
    EXPECT_EQ(run.LastStep(), "check refused");
    // The start-up was abandoned: the objects are left to the end; clean them up here.
    ShutdownApplication(run.options);
}

// A second copy leaves a word for the first as it ends; the first, finding
// it, shows its window in front and takes the word away. When the loop ends
// the window goes at once, before the clean-up.
TEST(Startup, ASecondCopysWordBringsTheWindowForwardAndQuittingHidesItAtOnce) {
    ProgramRun run;
    const fs::path word = run.options.runtimeFolder / "Dovra Casino 6.prf.raise";
    bool asked = false, again = true, shownAtShutdown = true;
    run.script[3] = [&] {
        EXPECT_FALSE(BringToFrontWhenAsked());
        zeltest::WriteFileBytes(word, {});
        g_poApplication->m_poWindow->Hide();
        asked = BringToFrontWhenAsked();
        again = BringToFrontWhenAsked();
        EXPECT_TRUE(g_poApplication->m_poWindow->IsShown());
        ProgramRun::ForceQuitNow();
    };
    run.options.onStep = [&, inner = run.options.onStep](const char* s) {
        inner(s);
        if (strcmp(s, "players and games") == 0) shownAtShutdown = g_poApplication->m_poWindow->IsShown();
    };
    QuietBoxes boxes;
    EXPECT_EQ(RunProgram(run.options), 0);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(again);
    EXPECT_FALSE(fs::exists(word));
    EXPECT_FALSE(shownAtShutdown);
}
