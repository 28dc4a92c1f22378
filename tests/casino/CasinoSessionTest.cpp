// A whole session of the casino, driven by the window's own input (SDL events
// through the window and the input functions): a new player is made and logs
// in with a new player's money and card, tries every game of the games menu
// (each says it is not open yet), sits down at the practice table (a game of
// the tests in the blackjack room's place), stacks chips and saves; the
// program quits and starts again, the player logs in and restores the game.
// Run headless by ctest, and once more under Xvfb with a real window, where
// the login, the note and the save dialog are written as PNG screenshots.
#include "app/CasinoGames.h"
#include "data/DataIds.h"
#include "shell/Startup.h"
#include "tests/shell/GoodMachine.h"
#include "zellib/platform/PngFile.h"

#include "PracticeTable.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "shell/GameSaver.h"
#include "shell/LoginDialog.h"
#include "shell/MessageTable.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/Shell.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowEvents.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelText.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zeltest;
namespace fs = std::filesystem;

namespace {

// Answers every box with its default button and keeps the texts.
struct Boxes {
    std::vector<std::string> texts;
    zeltest::ScopedSystemServices services;
    Boxes() {
        services->messageBox = [this](const char* t, const char*, unsigned flags) {
            texts.push_back(t ? t : "");
            return DefaultMessageBoxAnswer(flags);
        };
        services.Apply();
    }
};

// One run of the program in this process. Each step of the script runs at a
// pass once the one before it is done; a step answers false to be tried
// again at the next pass (while the program gets where the step needs it).
struct Session {
    fs::path user;
    TempDir run;
    StartupOptions options;
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int passes = 0;
    int waited = 0;
    ManualTimer* timer = nullptr;
    WindowEvents events{[] { return MainWindow(); }};
    std::string failure;

    explicit Session(const fs::path& userFolder) : user(userFolder) {
        options.createShell = [] {
            return new CasinoShell([](int room) -> std::unique_ptr<RoomInterface> {
                if (room == PRACTICE_TABLE_ROOM) return std::make_unique<PracticeTableEntry>();
                return MakeCasinoGame(room);
            });
        };
        options.userFolder = user;
        options.runtimeFolder = run / "run";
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
        options.onPass = [this] { Pass(); };
    }

    void Pass() {
        ++passes;
        if (timer) timer->Advance(1);
        if (passes == 2) {
            // The window becomes active; the click that would activate it is
            // swallowed, so one goes to a corner where nothing is.
            Focus();
            ClickAt(1, 1);
        }
        if (passes < 3 || next >= steps.size()) {
            if (passes > 3000) Quit();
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

    static Shell* TheShell() { return g_poProductShell; }
    static Room* CurrentRoom() { return TheShell() ? TheShell()->GetCurrentRoom() : nullptr; }
    static Window* MainWindow() { return dynamic_cast<Window*>(g_poApplication->m_poWindow); }

    void Focus() { events.Focus(); }
    void ClickAt(int x, int y) { events.ClickAt(x, y); }
    void Click(zelFeature* f) { events.Click(f); }
    void Type(const char* text) { events.Type(text); }
    void Enter() { events.Enter(); }
    // Opens a menu of the menu bar and chooses the item, as the player does.
    void ChooseMenuItem(int32_t menuId, int32_t itemId) {
        steps.push_back([this, menuId] {
            zelMenuButton* button = CurrentRoom() ? CurrentRoom()->FindMenuButton(menuId) : nullptr;
            if (!button) return false;
            Click(button);
            return true;
        });
        steps.push_back([this, itemId] {
            zelMenuItem* item = CurrentRoom() ? CurrentRoom()->FindMenuItem(itemId) : nullptr;
            if (!item || !item->IsVisible() || !item->GetPlane() || !item->GetPlane()->IsOpen()) return false;
            Click(item);
            return true;
        });
    }
    // What the window shows now, as PNG, when screenshots are asked for.
    void Screenshot(const char* name) {
        const char* dir = getenv("ZEL_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        fs::create_directories(dir);
        if (!MainWindow()->ReadScreen(pixels, &w, &h) || w <= 0 || h <= 0) {
            failure = std::string("the window could not be read for ") + name;
            return;
        }
        fs::path file = fs::path(dir) / (std::string(name) + ".png");
        if (!WritePngPixels(file.string(), pixels.data(), w, h)) failure = "could not write " + file.string();
    }
    // Waits a few passes so that what changed is drawn and shown.
    void Settle(int n = 3) {
        auto count = std::make_shared<int>(0);
        steps.push_back([count, n] { return ++*count >= n; });
    }
    int Run() { return RunProgram(options); }
};

PracticeTableRoom* Table() {
    return dynamic_cast<PracticeTableRoom*>(Session::CurrentRoom());
}

// The games of the games menu that are not built: every room but the floor
// map, the practice table's and those of the games that are.
std::vector<int32_t> ClosedGameTitles() {
    std::vector<int32_t> titles;
    for (int room = 1; room < NUM_CASINO_ROOMS; ++room) {
        std::unique_ptr<RoomInterface> game = MakeCasinoGame(room);
        if (!game) game = MakeCasinoEntry(room);
        auto* entry = dynamic_cast<CasinoGameEntry*>(game.get());
        // A game whose item opens a menu of its own is entered from there.
        const MenuItemDefinition* item = entry ? entry->GetFileMenuItems() : nullptr;
        if (room != PRACTICE_TABLE_ROOM && entry && !entry->IsOpen() && item && item->iSubMenuId == -1)
            titles.push_back(FindGameEntryInfo(room)->iTitle);
    }
    return titles;
}

// Each note the casino shows: its text, and under a real window a
// screenshot of the first one before Enter closes it.
struct Notes {
    std::vector<std::string> texts;
    Session* session = nullptr;
    std::function<void(zelMessageBox*)> old;
    Notes() {
        old = zelMessageBox::SetShownHook([this](zelMessageBox* box) {
            texts.push_back(box->FindText(1)->GetText());
            if (!getenv("ZEL_SCREENSHOT_DIR") || !session) return;
            // The box waits in a loop of its own: it is drawn and shown here,
            // and the Enter pushed now answers it.
            if (texts.size() == 1) {
                g_poApplication->m_poWindow->FlushDirtyRects();
                session->Screenshot("casino-not-open");
            }
            session->Enter();
        });
    }
    ~Notes() { zelMessageBox::SetShownHook(std::move(old)); }
};

} // namespace

TEST(CasinoSession, NewPlayerLogsInTriesTheGamesSavesQuitsAndRestores) {
    TempDir home;
    fs::path user = home / "user";
    fs::create_directories(user);
    {
        FILE* f = fopen((user / "Dovra Casino 6.ini").c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs("[Settings]\nSkipMovie=1\n", f);
        fclose(f);
    }
    zelButton::SetHotkeyPause(0);
    Boxes boxes;
    Notes notes;

    // ---- the first run
    Session first(user);
    notes.session = &first;
    first.steps.push_back([&] {
        // Nobody exists yet: the start-up login, and over it the new player's name.
        LoginDialog* login = g_poLoginDialog;
        if (!login || !login->GetNewPlayerDialog() || !login->GetNewPlayerDialog()->IsOpen()) return false;
        first.Type("Tess");
        return true;
    });
    first.steps.push_back([&] {
        NewPlayerDialog* n = g_poLoginDialog ? g_poLoginDialog->GetNewPlayerDialog() : nullptr;
        if (!n || strcmp(n->GetName(), "Tess") != 0) return false;
        first.Click(n->FindButton(0));
        return true;
    });
    // A new player meets the setup wizard first, walks its four pages with
    // Next, turns the music off on the second and is done.
    first.steps.push_back([&] {
        SetupWizardDialog* wizard = g_poSetupWizardDialog;
        if (!wizard || !wizard->IsOpen()) return false;
        first.Screenshot("casino-setup-wizard");
        first.Click(wizard->FindButton(WIZARD_NEXT));
        return true;
    });
    first.steps.push_back([&] {
        SetupWizardDialog* wizard = g_poSetupWizardDialog;
        if (!wizard || wizard->GetPage() != 1) return false;
        first.Click(wizard->FindCheckBox(WIZARD_FIRST_PAGE_ID + 3));
        first.Click(wizard->FindButton(WIZARD_NEXT));
        return true;
    });
    first.steps.push_back([&] {
        SetupWizardDialog* wizard = g_poSetupWizardDialog;
        if (!wizard || wizard->GetPage() != 2) return false;
        first.Click(wizard->FindButton(WIZARD_NEXT));
        return true;
    });
    first.steps.push_back([&] {
        SetupWizardDialog* wizard = g_poSetupWizardDialog;
        if (!wizard || wizard->GetPage() != 3) return false;
        EXPECT_FALSE(wizard->FindButton(WIZARD_NEXT)->IsEnabled());
        first.Click(wizard->FindButton(WIZARD_DONE));
        return true;
    });
    first.steps.push_back([&] {
        LoginDialog* login = g_poLoginDialog;
        if (g_poSetupWizardDialog || !login || login->GetNewPlayerDialog() || !login->GetSelectedItem())
            return false;
        EXPECT_STREQ(login->GetSelectedItem()->GetText(), "Tess");
        EXPECT_TRUE(fs::exists(user / "user0.log"));
        return true;
    });
    first.Settle();
    first.steps.push_back([&] {
        // A new player's card: $5,000.00 on the first card, its number from 7777.
        LoginDialog* login = g_poLoginDialog;
        EXPECT_EQ(std::string(login->FindText(LOGIN_TEXT_BANKROLL)->GetText()),
                  std::string(GetString(STR_LOGIN_BANKROLL)) + "$5,000.00");
        EXPECT_EQ(std::string(login->FindText(LOGIN_TEXT_CARD_NUMBER)->GetText()).substr(0, 6), "7777  ");
        EXPECT_EQ(login->FindView(LOGIN_CARD_VIEW)->GetCel(), 0);
        first.Screenshot("login-dialog");
        first.Screenshot("casino-login");
        first.Enter(); // OK
        return true;
    });
    first.steps.push_back([&] {
        if (g_poLoginDialog) return false;
        auto* main = dynamic_cast<CasinoPlayer*>(Session::TheShell()->GetLoggedInPlayer());
        EXPECT_STREQ(main->GetName(), "Tess");
        EXPECT_EQ(main->GetBankroll(), (Money{5000, 0}));
        EXPECT_EQ(main->GetCreditLevel(), 0);
        EXPECT_FALSE(main->HasLoan());
        return true;
    });
    // Every game that is not built says so, and the program stays in its first room.
    for (int32_t title : ClosedGameTitles()) {
        first.ChooseMenuItem(MENU_TABLE_CASINO, title);
        first.steps.push_back([&, title] {
            if (notes.texts.empty() ||
                notes.texts.back() != std::string(GetString(title)) + " is not open yet.")
                return false;
            EXPECT_EQ(Session::TheShell()->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
            return true;
        });
        first.Settle(2);
    }
    first.ChooseMenuItem(MENU_TABLE_CASINO, FindGameEntryInfo(PRACTICE_TABLE_ROOM)->iTitle);
    first.steps.push_back([&] {
        if (!Table()) return false;
        for (int i = 0; i < 3; ++i)
            first.ClickAt(300 + 20 * i, 200);
        return true;
    });
    first.steps.push_back([&] { return Table() && Table()->GetChips() == 3; });
    first.ChooseMenuItem(100001, CMD_SAVE);
    first.steps.push_back([&] {
        if (!g_poSaveRestoreDialog || !g_poSaveRestoreDialog->IsOpen()) return false;
        first.Type("Three chips");
        return true;
    });
    first.Settle();
    first.steps.push_back([&] {
        if (!g_poSaveRestoreDialog || strcmp(g_poSaveRestoreDialog->GetSaveName(), "Three chips") != 0)
            return false;
        first.Screenshot("save-dialog");
        first.Enter();
        return true;
    });
    first.steps.push_back([&] {
        if (g_poSaveRestoreDialog) return false;
        EXPECT_TRUE(fs::exists(user / "user0" / "practice0.sav"));
        // More chips after the save: the restore must take them away again.
        first.ClickAt(400, 200);
        return true;
    });
    first.steps.push_back([&] {
        if (!Table() || Table()->GetChips() != 4) return false;
        Session::Quit();
        return true;
    });
    EXPECT_EQ(first.Run(), 0);
    EXPECT_EQ(first.failure, "");
    ASSERT_EQ(first.next, first.steps.size()) << "the first run stopped at step " << first.next;

    // ---- the second run
    Session second(user);
    second.steps.push_back([&] {
        LoginDialog* login = g_poLoginDialog;
        if (!login || !login->GetSelectedItem()) return false;
        EXPECT_STREQ(login->GetSelectedItem()->GetText(), "Tess"); // "LastLogin"
        EXPECT_EQ(login->GetNewPlayerDialog(), nullptr);
        second.Click(login->FindButton(LOGIN_OK));
        return true;
    });
    second.steps.push_back([&] { return !g_poLoginDialog; });
    second.ChooseMenuItem(MENU_TABLE_CASINO, FindGameEntryInfo(PRACTICE_TABLE_ROOM)->iTitle);
    second.steps.push_back([&] { return Table() && Table()->GetChips() == 0; });
    second.ChooseMenuItem(100001, CMD_RESTORE);
    second.steps.push_back([&] {
        SaveRestoreDialog* d = g_poSaveRestoreDialog;
        if (!d || !d->IsOpen() || !d->GetSelectedPath()) return false;
        EXPECT_STREQ(d->GetItem(0)->GetText(), "Three chips");
        second.Click(d->FindButton(SAVE_OK));
        return true;
    });
    second.steps.push_back([&] {
        if (g_poSaveRestoreDialog || !Table()) return false;
        EXPECT_EQ(Table()->GetChips(), 3u);
        EXPECT_STREQ(Session::TheShell()->GetLoggedInPlayer()->GetName(), "Tess");
        // The music turned off in the wizard of the first run stays off.
        EXPECT_EQ(Session::TheShell()->GetLoggedInPlayer()->GetGameSettings()->ucMusic, 0);
        EXPECT_FALSE(Session::TheShell()->IsSongPlaying());
        Session::Quit();
        return true;
    });
    EXPECT_EQ(second.Run(), 0);
    EXPECT_EQ(second.failure, "");
    EXPECT_EQ(second.next, second.steps.size()) << "the second run stopped at step " << second.next;
    // The notes, and nothing else.
    EXPECT_EQ(notes.texts.size(), ClosedGameTitles().size());
    for (const std::string& t : boxes.texts)
        if (t.find(" is not open yet.") == std::string::npos) ADD_FAILURE() << "unexpected message: " << t;
}

// The same session with a real window on an X server of its own; the login
// and save dialogs are kept as PNG pictures in the build's "screenshots" folder.
TEST(CasinoSession, UnderXvfbWithScreenshots) {
    fs::path shots = fs::current_path() / "screenshots";
    for (const char* name : {"login-dialog.png", "save-dialog.png", "casino-login.png", "casino-not-open.png",
                             "casino-setup-wizard.png"})
        fs::remove(shots / name);
    const XvfbResult run = RunUnderXvfb("CasinoSession.NewPlayerLogsInTriesTheGamesSavesQuitsAndRestores",
                                        "1920x1080x24", shots);
    if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
    ASSERT_TRUE(run.ok) << run.log;
    const std::string& log = run.log;
    std::vector<const char*> names = {"login-dialog.png", "save-dialog.png", "casino-login.png",
                                      "casino-setup-wizard.png"};
    // The note of a game not built, while there is one.
    if (!ClosedGameTitles().empty()) names.push_back("casino-not-open.png");
    for (const char* name : names) {
        fs::path file = shots / name;
        ASSERT_TRUE(fs::exists(file)) << file << "\n" << log;
        std::vector<unsigned char> bytes = ReadFileBytes(file);
        ASSERT_GT(bytes.size(), 1000u) << file;
        EXPECT_EQ(memcmp(bytes.data(), "\x89PNG", 4), 0) << file;
        printf("screenshot: %s\n", file.c_str());
    }
}
