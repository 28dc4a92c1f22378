// What every casino benchmark stands on: the built data set, a user folder of
// its own under the temp folder, the strings, and an application on a manual
// clock. Made first and gone last, so the shell and rooms of a benchmark are
// deleted before it.
#pragma once
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>

class CasinoBenchApp {
public:
    // `folder` names the user folder (emptied first); `packages` are archives
    // read beside the casino's own.
    explicit CasinoBenchApp(const char* folder, std::initializer_list<const char*> packages = {})
        : user(std::filesystem::temp_directory_path() / folder) {
        SetDebugEcho(false);
        AddPrfFolder(ZEL_DATA_DIR);
        AddResourcePackageName(CASINO_MAIN_PACKAGE);
        for (const char* name : packages)
            AddResourcePackageName(name);
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        SetUserFolder(user);
        SetProgramFolder(ZEL_DATA_DIR);
        LoadStrings();
        app = new VApplication;
        timer = new ManualTimer(1000);
        app->m_poTimer = timer;
        app->Init();
    }
    ~CasinoBenchApp() {
        app->m_poTimer = nullptr;
        delete timer;
        delete app;
        FreeStrings();
        SetUserFolder({});
        FreePrfFolders();
        ClearPrfNames();
        std::error_code ignored;
        std::filesystem::remove_all(user, ignored);
    }
    // Starts the casino on `shell` with a human player, "Bench", in the first seat.
    static CasinoPlayer* StartWithPlayer(CasinoShell* shell) {
        shell->Init();
        CasinoPlayer* me = GetPlayer(0);
        me->InitSeat(0, KIND_HUMAN_PORTRAIT);
        me->SetName("Bench");
        // A regular who has turned the games' first steps off: a room opens
        // straight onto play, not behind the page that waits for a click.
        memset(me->GetGameSettings()->aucGameOption, 0, sizeof me->GetGameSettings()->aucGameOption);
        return me;
    }
    CasinoBenchApp(const CasinoBenchApp&) = delete;
    CasinoBenchApp& operator=(const CasinoBenchApp&) = delete;

    const std::filesystem::path user;
    VApplication* app = nullptr;
    ManualTimer* timer = nullptr;
};
