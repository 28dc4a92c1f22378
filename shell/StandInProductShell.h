// A stand-in for the casino's own shell, used until the casino framework
// exists: it answers the start-up with the product's constants (title, file
// names, single instance, no double clicks), shows one first room drawn from
// the data set, and leaves through the quit path. Nothing else depends on it;
// the real casino shell takes its place in app/main.cpp.
#pragma once
#include "shell/Room.h"
#include "shell/Shell.h"

// The casino's main archive, which also marks where the data is.
constexpr const char* kStandInMainPackage = "Dovra Casino 6.prf";
// The 640 x 480 picture of the first room.
constexpr int32_t kStandInFirstRoomPicture = 9901;

class StandInProductShell : public Shell {
public:
    StandInProductShell();
    ~StandInProductShell() override;

    // Start-up
    bool UseSingleInstanceMutex() override { return true; }
    const char* GetMainPackageName() override { return kStandInMainPackage; }
    void AddResourceFolders() override;
    void AddResourceFolders2() override;
    void AddResourcePackages() override;
    void Init() override;

    // The product's texts (messages 3200031, 3200032 and 3200035).
    const char* GetIniFileName() override;
    const char* GetProductTitle() override;
    const char* GetWindowTitle() override { return GetProductTitle(); }
    const char* GetHelpFileName() override;
    const char* GetDiscMarkerFile() override { return kStandInMainPackage; }
    const char* GetVersionText() override { return "6.0"; }
    int GetFirstRoom() override { return 0; }
    bool UsesMainScreen() override { return false; }
    bool IsIntroMovieAllowed() override { return false; }

    // Engine hooks with the product's values.
    bool AreSoundEffectsOn() override { return true; }
    int32_t GetMenuItemPicture(int32_t index) override;
    int32_t GetDropListItemPicture(int32_t index) override { return index == 0 ? 3200005 : 0; }
    int32_t GetMenuTextFont() override { return 31; }
    int32_t GetMenuHiliteFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    // Only the first room and the exit screen exist; any other number gets the first room.
    Room* CreateRoom(int room) override;
};

// The first room: the casino's picture over the whole window. Alt+Enter's
// command toggles full screen.
class StandInFirstRoom : public Room {
public:
    StandInFirstRoom();
    void HandleCommand(int32_t command, int32_t extra) override;
};

// The factory app/main.cpp hands to the start-up.
StartupShell* CreateStandInProductShell();
