// A whole session of the program, headless, on a clock that moves one tick
// per pass of the main loop: the start, the intro movie, the first room, the
// quit command from its menu, the quit question in the engine's own message
// box, the exit screen and the end, with nothing left behind.
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "shell/BlockAllocator.h"
#include "shell/IntroMovieRoom.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
#include "shell/Startup.h"
#include "tests/shell/GoodMachine.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/MoviePlayer.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/zelMenu.h"
#include "zellib/zelMessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

using namespace zeltest;
namespace fs = std::filesystem;

namespace {

struct Session {
    TempDir dir;
    StartupOptions options;
    std::map<int, std::function<void()>> script;
    // Looked at after every pass.
    std::function<void()> everyPass;
    int passes = 0;
    ManualTimer* timer = nullptr;

    Session() {
        options.createShell = CreateCasinoShell;
        options.userFolder = dir / "user";
        options.runtimeFolder = dir / "run";
        options.dataFolders = {DataDir()};
        options.probeMachine = GoodMachine;
        options.onStep = [this](const char* s) {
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
            if (everyPass) everyPass();
            if (passes >= 2000) GetStartupShell()->GetEngineShell()->QueryQuit(true);
        };
    }
    static zelShell* Engine() { return GetStartupShell()->GetEngineShell(); }
    static Room* CurrentRoom() { return dynamic_cast<Room*>(g_poRoom); }
};

// Answers every system box (and so every engine box, headless) with its
// default button and keeps the last text, without the heap.
struct Boxes {
    int count = 0;
    char text[256] = {};
    zeltest::ScopedSystemServices services;
    Boxes() {
        services->messageBox = [this](const char* t, const char*, unsigned flags) {
            ++count;
            snprintf(text, sizeof text, "%s", t);
            return DefaultMessageBoxAnswer(flags);
        };
        services.Apply();
    }
};

int g_iEngineBoxes = 0;

} // namespace

TEST(Session, IntroFirstRoomQuitCommandExitScreenAndAnEmptyLeakReport) {
    ASSERT_TRUE(fs::exists(DataDir() / "intro.dmv"));
    Boxes boxes;
    zelMessageBox::SetShownHook([](zelMessageBox*) { ++g_iEngineBoxes; });

    // Quits from the first room's File menu as soon as the first room is up.
    auto quitFromTheMenu = [](Session& s, int* at) {
        s.everyPass = [&s, at] {
            Room* room = Session::CurrentRoom();
            if (!room || Session::Engine()->GetCurrentRoomNum() != 0 || Session::Engine()->GetNewRoom() != -1)
                return;
            if (!*at) {
                // The first room asks who plays (a new player first, as there is
                // none); logging in is the login session's to show: the dialog
                // is put away, and with it its new-player dialog.
                *at = s.passes;
                EXPECT_NE(g_poLoginDialog, nullptr);
                room->CloseLoginDialog();
                return;
            }
            if (g_poShell->GetDialog()) return;
            zelMenuItem* quit = room->FindMenuItem(CMD_QUIT);
            ASSERT_NE(quit, nullptr);
            EXPECT_STREQ(quit->GetText(), "Quit");
            ASSERT_NE(quit->GetMenu(), nullptr);
            EXPECT_EQ(quit->GetMenu()->GetMenuId(), 100001);
            quit->OnClick();
        };
    };
    {
        // A first run makes what the process keeps for good; the leak check is
        // about what a run leaves behind.
        Session warmUp;
        int at = 0;
        quitFromTheMenu(warmUp, &at);
        RunProgram(warmUp.options);
        boxes.count = 0;
        g_iEngineBoxes = 0;
    }

    Session run;
    int quitAt = 0, checks = 0;
    run.script[2] = [&] {
        // The intro movie plays first, through the program's own player.
        EXPECT_EQ(Session::Engine()->GetCurrentRoomNum(), ROOM_INTRO_MOVIE);
        MoviePlayer* movie = IntroMovieRoom::GetMovie();
        ASSERT_NE(movie, nullptr);
        EXPECT_EQ(movie->GetMode(), MoviePlayer::MODE_PLAY);
        ++checks;
    };
    run.script[200] = [&] {
        MoviePlayer* movie = IntroMovieRoom::GetMovie();
        ASSERT_NE(movie, nullptr);
        EXPECT_GT(movie->GetFramesDrawn(), 150);
        EXPECT_EQ(movie->GetPosition(), 200 * 10 / 60);
        ++checks;
    };
    quitFromTheMenu(run, &quitAt);
    run.script[340] = [&] {
        // Well after the question: the exit screen with its picture.
        EXPECT_EQ(Session::Engine()->GetCurrentRoomNum(), ROOM_EXIT_SCREEN);
        EXPECT_EQ(Session::CurrentRoom()->GetPicture(), 2500000);
        ++checks;
    };

    GetBlockPool().MarkLeakBaseline();
    EXPECT_EQ(RunProgram(run.options), 0);
    EXPECT_EQ(GetBlockPool().CountLeaks(), 0);
    if (GetBlockPool().CountLeaks() != 0) GetBlockPool().Report();
    zelMessageBox::SetShownHook(nullptr);

    EXPECT_EQ(checks, 3);
    // The movie lasts five seconds; the first room came at the poll after its end.
    EXPECT_GE(quitAt, 300);
    EXPECT_LE(quitAt, 335);
    // The quit question, in the engine's message box, answered yes; the exit
    // screen's five seconds; then the end.
    EXPECT_EQ(boxes.count, 1);
    EXPECT_STREQ(boxes.text, "Are you sure you want to leave Dovra Casino 6?");
    EXPECT_EQ(g_iEngineBoxes, 1);
    EXPECT_GE(run.passes, quitAt + 300);
    EXPECT_LE(run.passes, quitAt + 310);
    EXPECT_EQ(GetStartupShell(), nullptr);
}
