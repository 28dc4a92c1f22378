// A stand-in for the casino's own shell, used until the casino framework
// exists: it answers the start-up with the product's constants (title, file
// names, single instance, no double clicks), plays the intro, shows one first
// room drawn from the data set with the shell's menu bar, offers the credits
// and the about box, and leaves through the quit path and the exit screen.
// Nothing else depends on it; the real casino shell takes its place in app/main.cpp.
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
    // Message 3200036: the intro movie's file in the data folder.
    const char* GetIntroMovieFile() override;
    int GetFirstRoom() override { return 0; }
    bool UsesMainScreen() override { return false; }
    bool IsIntroMovieAllowed() override { return true; }

    // The casino's pictures, songs and timings of the shell's rooms.
    int32_t GetCreditsPicture() override { return 1260; }
    int32_t GetCreditsValue() override { return 1327; }
    int32_t GetCreditsValue2() override { return 1261; }
    ShellPoint GetCreditsPosition() override { return {0, 480}; }
    int32_t GetCreditsValue3() override { return 1; }
    int32_t GetCreditsValue4() override { return 5; }
    int32_t GetCreditsSong() override { return 3200001; }
    int32_t GetMainScreenSong() override { return 3200000; }
    int32_t GetAboutPicture() override { return 8170; }
    int32_t GetExitScreenValue() override { return 5; }
    ShellPoint GetMenuBarPosition() override { return {0, 451}; }
    int GetMenuButtonAdvance() override { return 60; }

    // Engine hooks with the product's values.
    bool AreSoundEffectsOn() override { return true; }
    int32_t GetMenuItemPicture(int32_t index) override;
    int32_t GetDropListItemPicture(int32_t index) override { return index == 0 ? 3200005 : 0; }
    int32_t GetMenuTextFont() override { return 31; }
    int32_t GetMenuHiliteFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    // The first room (0), the practice table (1) and the shell's own rooms.
    Room* CreateRoom(int room) override;

    // ---- players and games: the casino's players with their cards, a lobby
    // and a practice table (StandInCasino.h)
    Player* CreatePlayer() override;
    int GetSizeOfProductSpecificSettings() override;
    int GetNumberOfGames() override { return 2; }

    // ---- the main screen and the internet-or-disc room as the casino has them
    bool HasFaceDemo() override { return true; }
    int GetNumMainScreenButtons() override { return 18; }
    int32_t GetMainScreenButtonValue(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenButtonValue2(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenButtonRoom(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenButtonValue3(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenButtonValue4(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenButtonValue5(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenButtonValue6(int i) override { return MainScreenTable(i); }
    int32_t GetMainScreenPicture() override { return 2300004; }
    ShellPoint GetMainScreenTextPosition() override { return {20, -85}; }
    int32_t GetMainScreenValue8() override { return 6; }
    int32_t GetFaceDemoPicture() override { return 25273; }
    ShellPoint GetFaceDemoPosition() override { return {-76, 350}; }
    int32_t GetFaceDemoValue() override { return 6; }
    int32_t GetInternetOrCDPicture() override { return 1324; }
    int32_t GetInternetOrCDPicture2() override { return 1322; }
    int32_t GetInternetOrCDValue2() override { return 8047; }
    ShellPoint GetInternetOrCDPosition() override { return {20, -257}; }
    int32_t GetInternetOrCDPicture3() override { return 1328; }

private:
    // The casino's main-screen button tables hold nothing: 0 for its 18 buttons, -1 beyond.
    static int32_t MainScreenTable(int i) { return i >= 0 && i < 18 ? 0 : -1; }
};

// The first room: the casino's picture over the whole window, with the
// plain menu bar (no game runs here).
class StandInFirstRoom : public Room {
public:
    StandInFirstRoom();
    bool HasGameMenus() override { return false; }
    // No game is played here: nothing to lose by leaving.
    bool CanLeaveWithoutAsking() override { return true; }
    // Nobody seated yet: the start-up login. A button leads to the practice table.
    void OnInit() override;
    void OnButton(int32_t id) override;
};

// The factory app/main.cpp hands to the start-up.
StartupShell* CreateStandInProductShell();
