// A stand-in for the casino's own shell, used until the casino framework
// exists: it answers the start-up with the product's constants (title, file
// names, single instance, no double clicks), shows one first room drawn from
// the data set, and leaves through the quit path. Nothing else depends on it;
// the real casino shell takes its place in app/main.cpp.
#pragma once
#include "shell/Startup.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

// The casino's main archive, which also marks where the data is.
constexpr const char* kStandInMainPackage = "Dovra Casino 6.prf";
// The 640 x 480 picture of the first room.
constexpr int32_t kStandInFirstRoomPicture = 9901;

class StandInProductShell : public zelShell, public StartupShell {
public:
    StandInProductShell();
    ~StandInProductShell() override;

    // StartupShell
    zelShell* GetEngineShell() override { return this; }
    void CacheProductStrings() override;
    bool UseSingleInstanceMutex() override { return true; }
    const char* GetMainPackageName() override { return kStandInMainPackage; }
    void AddResourceFolders() override;
    void AddResourceFolders2() override;
    void AddResourcePackages() override;
    void Init() override;
    bool DeletePlayersAndGames() override { return true; }
    bool IsMemoryStatsOn() override { return IsShowMemoryStats(); }

    // The product's texts (messages 3200031, 3200032 and 3200035).
    const char* GetIniFileName();
    const char* GetProductTitle();
    const char* GetHelpFileName();
    const char* GetDiscMarkerFile() { return kStandInMainPackage; }
    int32_t GetFirstRoom() { return 0; }

    // zelShell
    const char* GetString(int32_t number) override;
    const char* GetKeyName(int32_t key) override;
    const char* GetTitle() override;
    const char* GetQuitText() override;
    const char* GetQuitCaption() override;
    bool AreSoundEffectsOn() override { return true; }
    int32_t GetMenuItemPicture(int32_t index) override;
    int32_t GetDropListItemPicture(int32_t index) override { return index == 0 ? 3200005 : 0; }
    int32_t GetMenuTextFont() override { return 31; }
    int32_t GetMenuHiliteFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    int32_t GetSubMenuArrowPicture() override { return 0; }
    int32_t GetCheckMarkPicture() override { return 0; }
    uint32_t GetEtchDarkColor() override { return 120u | (124u << 8) | (161u << 16) | 0xFF000000u; }
    uint32_t GetEtchLightColor() override { return 0xFFFFFFFFu; }
    // Creates the next room; the exit screen is not built yet, so going there ends the loop.
    void DisposeRoom(int32_t next) override;
};

// The first room: the casino's picture over the whole window. Alt+Enter's
// command toggles full screen.
class StandInFirstRoom : public zelRoom {
public:
    StandInFirstRoom();
    void HandleCommand(int32_t command, int32_t extra) override;
};

// The factory app/main.cpp hands to the start-up.
StartupShell* CreateStandInProductShell();
