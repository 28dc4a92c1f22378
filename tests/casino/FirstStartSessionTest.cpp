// What a new player meets first, through the program's window: the box that
// stops a start-up without the data set; a player named with letters outside
// ASCII, typed as UTF-8; the note about that player's damaged profile at the
// next start, and the login that still lists him; the casino in full screen.
// Run headless by ctest, and once more under Xvfb on every screen, where each
// is kept as a screenshot (the start-up box and full screen as the whole X
// screen shows them).
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "shell/LoginDialog.h"
#include "shell/MessageTable.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SetupWizardDialog.h"
#include "shell/Shell.h"
#include "shell/Startup.h"
#include "tests/shell/GoodMachine.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowEvents.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/PngFile.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelButton.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zeltest;
namespace fs = std::filesystem;

namespace {

const char* ShotDir() {
    const char* dir = getenv("ZEL_SCREENSHOT_DIR");
    return dir && *dir ? dir : nullptr;
}

// The whole X screen as a PNG of the screenshot folder.
bool KeepXScreen(const char* name, std::vector<uint32_t>* pixels = nullptr, int* width = nullptr,
                 int* height = nullptr) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!ShotDir() || !GrabXScreen(px, &w, &h)) return false;
    fs::create_directories(ShotDir());
    if (!WritePng(fs::path(ShotDir()) / (std::string(name) + ".png"), px, w, h)) return false;
    if (pixels) *pixels = std::move(px);
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

// One run of the program in this process, its steps tried at each pass until
// each is done in turn (as the casino's own session test drives it).
struct ProgramRun {
    StartupOptions options;
    TempDir runtime;
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int passes = 0, waited = 0;
    ManualTimer* timer = nullptr;
    WindowEvents events{[] { return MainWindow(); }};
    std::string failure;

    explicit ProgramRun(const fs::path& user) {
        options.createShell = CreateCasinoShell;
        options.userFolder = user;
        options.runtimeFolder = runtime / "run";
        options.dataFolders = {DataDir()};
        options.probeMachine = GoodMachine;
        options.onStep = [this](const char* s) {
            if (strcmp(s, "application init") != 0) return;
            Application* app = GetStartupApplication();
            delete app->m_poTimer;
            timer = new ManualTimer(1000);
            app->m_poTimer = timer;
        };
        options.onPass = [this] { Pass(); };
    }
    void Pass() {
        ++passes;
        if (timer) timer->Advance(1);
        if (passes == 2) {
            // The click that would activate the window is swallowed: one goes to a corner.
            events.Focus();
            events.ClickAt(1, 1);
        }
        if (passes < 3 || next >= steps.size()) {
            if (passes > 4000) Quit();
            return;
        }
        if (steps[next]()) {
            ++next;
            waited = 0;
        } else if (++waited > 400) {
            failure = "step " + std::to_string(next) + " never got what it waited for";
            Quit();
        }
    }
    static void Quit() {
        if (StartupShell* s = GetStartupShell()) s->GetEngineShell()->QueryQuit(true);
    }
    static Window* MainWindow() {
        return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
    }
    static Room* CurrentRoom() { return g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr; }
    void Screenshot(const char* name) {
        if (!ShotDir()) return;
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        fs::create_directories(ShotDir());
        if (!MainWindow()->ReadScreen(pixels, &w, &h))
            failure = std::string("the window could not be read for ") + name;
        else if (!WritePngPixels((fs::path(ShotDir()) / (std::string(name) + ".png")).string(), pixels.data(),
                                 w, h))
            failure = std::string("could not write ") + name;
    }
    void Settle(int n = 3) {
        auto count = std::make_shared<int>(0);
        steps.push_back([count, n] { return ++*count >= n; });
    }
};

// The engine's message boxes: their texts are kept, the first one is shot
// under Xvfb, and each is answered through its first button. (Headless the
// start-up's responder answers the box itself: an Enter pushed here would
// reach the login under it.)
struct Notes {
    std::vector<std::string> texts;
    ProgramRun* run = nullptr;
    std::function<void(zelMessageBox*)> old;
    Notes() {
        old = zelMessageBox::SetShownHook([this](zelMessageBox* box) {
            texts.push_back(box->FindText(1) ? box->FindText(1)->GetText() : "");
            if (!run) return;
            if (texts.size() == 1 && ShotDir()) {
                // Shown before the window's first events are in (its size among
                // them): they are taken first, and all of it is drawn now.
                for (int i = 0; i < 5; ++i) {
                    SDL_Delay(40);
                    g_poApplication->DoEvents();
                }
                g_poApplication->m_poWindow->InvalidateAll();
                g_poApplication->m_poWindow->FlushDirtyRects();
                run->Screenshot("damaged-profile-note");
            }
            box->OnButton(0);
        });
    }
    ~Notes() { zelMessageBox::SetShownHook(std::move(old)); }
};

const char* const kJose = "Jos\xE9 M\xFCller"; // Windows-1252

} // namespace

// A player typed as UTF-8 keeps his letters; his profile, damaged between two
// runs, keeps him in the login with a note that says so.
TEST(FirstStartSession, AnAccentedNameIsKeptAndItsDamagedProfileIsTold) {
    TempDir home;
    const fs::path user = home / "user";
    fs::create_directories(user);
    {
        FILE* f = fopen((user / "Dovra Casino 6.ini").c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs("[Settings]\nSkipMovie=1\n", f);
        fclose(f);
    }
    zelButton::SetHotkeyPause(0);
    ScopedSystemServices services;
    services->messageBox = [](const char*, const char*, unsigned flags) {
        return DefaultMessageBoxAnswer(flags);
    };
    services.Apply();

    // ---- the first run: the new player, and the setup wizard walked through
    {
        ProgramRun first(user);
        first.steps.push_back([&] {
            LoginDialog* login = g_poLoginDialog;
            if (!login || !login->GetNewPlayerDialog() || !login->GetNewPlayerDialog()->IsOpen())
                return false;
            first.events.Type("Jos\xC3\xA9 M\xC3\xBCller");
            return true;
        });
        first.steps.push_back([&] {
            NewPlayerDialog* n = g_poLoginDialog ? g_poLoginDialog->GetNewPlayerDialog() : nullptr;
            if (!n || strcmp(n->GetName(), kJose) != 0) return false;
            first.events.Click(n->FindButton(0));
            return true;
        });
        for (int page = 0; page < 4; ++page)
            first.steps.push_back([&, page] {
                SetupWizardDialog* wizard = g_poSetupWizardDialog;
                if (!wizard || !wizard->IsOpen() || wizard->GetPage() != page) return false;
                // The login that made the player stands aside: never drawn under the wizard.
                EXPECT_TRUE(g_poLoginDialog && !g_poLoginDialog->IsOpen()) << "page " << page;
                first.events.Click(wizard->FindButton(page < 3 ? WIZARD_NEXT : WIZARD_DONE));
                return true;
            });
        first.steps.push_back([&] {
            LoginDialog* login = g_poLoginDialog;
            if (g_poSetupWizardDialog || !login || login->GetNewPlayerDialog() || !login->GetSelectedItem())
                return false;
            EXPECT_TRUE(login->IsOpen());
            EXPECT_STREQ(login->GetSelectedItem()->GetText(), kJose);
            ProgramRun::Quit();
            return true;
        });
        EXPECT_EQ(RunProgram(first.options), 0);
        ASSERT_EQ(first.failure, "");
        ASSERT_EQ(first.next, first.steps.size());
    }

    // Cut off inside the settings, after the name and the portrait.
    std::vector<unsigned char> bytes = ReadFileBytes(user / "user0.log");
    ASSERT_GT(bytes.size(), 60u);
    bytes.resize(60);
    WriteFileBytes(user / "user0.log", bytes);

    // ---- the second run: the note, the login, the casino in full screen
    ProgramRun second(user);
    Notes notes;
    notes.run = &second;
    second.steps.push_back([&] {
        LoginDialog* login = g_poLoginDialog;
        if (!login || !login->GetSelectedItem() || notes.texts.empty()) return false;
        EXPECT_STREQ(login->GetSelectedItem()->GetText(), kJose);
        return true;
    });
    second.Settle();
    second.steps.push_back([&] {
        second.Screenshot("login-accented-name");
        second.events.Click(g_poLoginDialog->FindButton(LOGIN_OK));
        return true;
    });
    second.steps.push_back([&] {
        if (g_poLoginDialog || !g_poProductShell->GetLoggedInPlayer()) return false;
        EXPECT_STREQ(g_poProductShell->GetLoggedInPlayer()->GetName(), kJose);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.mod = KMOD_LALT;
        second.events.Push(e);
        e.type = SDL_KEYUP;
        second.events.Push(e);
        return true;
    });
    auto settled = std::make_shared<int>(0);
    second.steps.push_back([&, settled] {
        if (!ProgramRun::MainWindow()->IsFullScreen()) return false;
        // The X server (and a window manager) answer in their own time.
        if (*settled == 0 && ShotDir())
            WaitForTheServer(ProgramRun::MainWindow()->GetSDLWindow(), true,
                             [] { g_poApplication->DoEvents(); });
        SDL_Delay(25);
        return ++*settled >= 40;
    });
    second.steps.push_back([&] {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        if (ShotDir()) {
            ProgramRun::MainWindow()->AddDirtyRect(Rect(0, 0, 640, 480));
            ProgramRun::MainWindow()->FlushDirtyRects();
            ProgramRun::MainWindow()->Present();
            EXPECT_TRUE(KeepXScreen("full-screen", &px, &w, &h));
        }
        if (!px.empty()) {
            // The picture fills the height, centred, with black bands beside it.
            const int pictureW = h * 640 / 480, left = (w - pictureW) / 2;
            int lit = 0;
            for (int y = 0; y < h; ++y)
                lit += px[size_t(y) * size_t(w) + size_t(w / 2)] != 0;
            EXPECT_GT(lit, h * 9 / 10) << "the middle column is the casino's, top to bottom";
            int litBands = 0;
            for (int y = 0; left > 4 && y < h; y += 7)
                litBands += (px[size_t(y) * size_t(w) + size_t(left / 2)] != 0) +
                            (px[size_t(y) * size_t(w) + size_t(w - 1 - left / 2)] != 0);
            EXPECT_EQ(litBands, 0) << "the bands beside the picture are black";
        }
        ProgramRun::Quit();
        return true;
    });
    EXPECT_EQ(RunProgram(second.options), 0);
    EXPECT_EQ(second.failure, "");
    EXPECT_EQ(second.next, second.steps.size()) << "the second run stopped at step " << second.next;
    ASSERT_EQ(notes.texts.size(), 1u);
    EXPECT_NE(notes.texts[0].find(std::string("The profile of ") + kJose + " was damaged,"),
              std::string::npos)
        << notes.texts[0];
    EXPECT_TRUE(fs::exists(user / "user0.log.damaged"));
}

// Without the data set the program stops with a box that names what is
// missing and where it was looked for. Headless the box is the test's; under
// Xvfb it is the system's own, shot from the screen and answered with Enter.
TEST(FirstStartSession, WithoutTheDataSetTheBoxSaysWhatIsMissing) {
    TempDir home;
    const fs::path empty = home / "no data here";
    fs::create_directories(empty);
    StartupOptions options;
    options.createShell = CreateCasinoShell;
    options.userFolder = home / "user";
    options.runtimeFolder = home / "run";
    options.dataFolders = {empty};
    options.probeMachine = GoodMachine;

    std::vector<std::string> texts;
    int status = -1;
    std::string err;
    bool shot = false;
    if (!ShotDir()) {
        ScopedSystemServices services;
        services->messageBox = [&texts](const char* t, const char*, unsigned flags) {
            texts.push_back(t ? t : "");
            return DefaultMessageBoxAnswer(flags);
        };
        services.Apply();
        testing::internal::CaptureStderr();
        status = RunProgram(options);
        err = testing::internal::GetCapturedStderr();
        ShutdownApplication(options);
    } else {
        // The system's boxes block the program, and the X library gives up on
        // a connection whose calls are cut short by our children ending: the
        // program runs in a child of its own, and this process finds each box
        // on the screen, keeps the screen and presses Enter over it. The last
        // box (the missing archive's) is the screenshot that stays.
        const fs::path log = home / "stderr.txt";
        fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (FILE* f = fopen(log.c_str(), "w")) dup2(fileno(f), 2);
            const int code = RunProgram(options);
            ShutdownApplication(options);
            fflush(nullptr);
            _exit(code);
        }
        ASSERT_GT(child, 0);
        int raw = 0;
        // About a minute at most: the loop ends as soon as the program does.
        for (int i = 0; i < 600; ++i) {
            if (waitpid(child, &raw, WNOHANG) == child) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            FILE* p =
                popen("xwininfo -name 'Dovra Casino 6' 2>/dev/null | awk '/Window id/ {print $4}'", "r");
            char id[64] = {};
            const bool found = p && fgets(id, sizeof id, p) && id[0] == '0' && id[1] == 'x';
            if (p) pclose(p);
            if (!found) continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            shot = KeepXScreen("startup-error") || shot;
            id[strcspn(id, "\n")] = 0;
            const std::string press = std::string("/usr/bin/xdotool mousemove --window ") + id +
                                      " 10 10 windowfocus " + id + " key Return >/dev/null 2>&1";
            if (system(press.c_str()) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (status == -1) {
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
        }
        for (unsigned char c : ReadFileBytes(log))
            err += char(c);
    }
    EXPECT_EQ(status, STARTUP_EXIT_STOPPED);
    EXPECT_NE(err.find("Dovra Casino 6.prf"), std::string::npos) << err;
    EXPECT_NE(err.find(empty.string()), std::string::npos) << err;
    if (ShotDir()) {
        EXPECT_TRUE(shot) << "the box was not seen on the screen";
    } else {
        // The message table is gone with the data set: its box first, then the archive's.
        ASSERT_EQ(texts.size(), 2u) << testing::PrintToString(texts);
        EXPECT_EQ(texts[0], "String file (strings.txt) not found. Unable to run.");
        EXPECT_NE(err.find(texts[1].substr(0, 40)), std::string::npos) << "standard error says the same";
        EXPECT_NE(texts[1].find(empty.string()), std::string::npos) << texts[1];
    }
}

// Both once more on an X server of their own, on every screen.
TEST(FirstStartXvfb, ScreenshotsOfTheFirstMinutes) {
    CheckScreenshotsOnEveryScreen(
        "FirstStartSession.*", "first-start",
        {"startup-error.png", "damaged-profile-note.png", "login-accented-name.png", "full-screen.png"});
}
