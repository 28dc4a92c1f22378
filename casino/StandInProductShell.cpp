/*
 * Sets up a shell with two registered games, supplies its titles and file names, and makes its
 * rooms and players. The constructor registers the games and installs the login card reader, and
 * the destructor takes the reader out again. Control then runs from the first room, which opens
 * the login when no human player exists, through its button to EnterGameRoom and the practice
 * table.
 */
#include "casino/StandInProductShell.h"

#include "casino/StandInCasino.h"
#include "shell/LoginDialog.h"
#include "shell/MessageTable.h"
#include "shell/StartupValues.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"

#include <cstring>

namespace {
// Covers a null message as well as an empty one, so callers get the fallback in both cases.
const char* Or(const char* text, const char* fallback) {
    return text && *text ? text : fallback;
}
} // namespace

StandInProductShell::StandInProductShell() : Shell(640, 480) {
    // These numbers are also the room numbers CreateRoom compares, so the two must agree.
    RegisterGame(STAND_IN_LOBBY_ROOM, std::make_unique<StandInLobbyGame>());
    RegisterGame(STAND_IN_TABLE_ROOM, std::make_unique<StandInTableGame>());
    InstallStandInLoginCard();
}

StandInProductShell::~StandInProductShell() {
    SetLoginCardReader(nullptr);
}

Player* StandInProductShell::CreatePlayer() {
    return new StandInCasinoPlayer;
}

int StandInProductShell::GetSizeOfProductSpecificSettings() {
    return STAND_IN_PRODUCT_BLOCK_SIZE;
}

const char* StandInProductShell::GetIniFileName() {
    return Or(::GetString(3200031), "Dovra Casino 6.ini");
}

const char* StandInProductShell::GetProductTitle() {
    return Or(::GetString(3200032), "Dovra Casino 6");
}

const char* StandInProductShell::GetIntroMovieFile() {
    return Or(::GetString(3200036), "intro.dmv");
}

const char* StandInProductShell::GetHelpFileName() {
    return Or(::GetString(3200035), "Dovra Casino 6 Help.html");
}

void StandInProductShell::AddResourceFolders() {
    std::string folder = GetProgramFolder().string();
    // Ends the folder with a slash: "data" becomes "data/". An empty path stays empty here and
    // turns into "./" below.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    AddResourceFolder(folder.empty() ? "./" : folder.c_str());
}

void StandInProductShell::AddResourceFolders2() {
    std::string program = GetStartupState().programFolder;
    if (!program.empty()) AddPrfFolder(program.c_str());
}

void StandInProductShell::AddResourcePackages() {
    AddResourcePackageName(kStandInMainPackage);
}

void StandInProductShell::Init() {
    // The base set-up runs first, so the settings below are applied on top of it.
    Shell::Init();
    // As the casino does: no event carries the double-click bit.
    SetDoubleClicks(false);
    SetEngineGamma(GetGammaSetting());
    SetWindowTitle(nullptr);
}

Room* StandInProductShell::CreateRoom(int room) {
    // Rooms handled here are tested first; other numbers fall through to the shell's own rooms.
    if (room == GetFirstRoom()) return new StandInFirstRoom;
    if (room == STAND_IN_TABLE_ROOM) return new StandInTableRoom;
    return Shell::CreateRoom(room);
}

int32_t StandInProductShell::GetMenuItemPicture(int32_t index) {
    // Four pictures in a row: index 2 gives 3200007, and an index outside 0 to 3 gives 0.
    return index >= 0 && index <= 3 ? 3200005 + index : 0;
}

StandInFirstRoom::StandInFirstRoom() {
    m_iPicture = kStandInFirstRoomPicture;
}

void StandInFirstRoom::OnInit() {
    Shell* shell = g_poProductShell;
    zelPlane* plane = shell ? shell->GetMainPlane() : nullptr;
    // The button's id 0 is the one OnButton checks before entering the practice table.
    if (plane) plane->AddButton(nullptr, 0, 3200223, 255, 410, 5, ::GetString(500261), 72, 75, 74, -1, 0);
    // The login is skipped when a human player is already there, so coming back to this room does
    // not ask again.
    if (shell && shell->NoHumanPlayers()) OpenLoginDialog(true, false, -1, -1, false);
}

void StandInFirstRoom::OnButton(int32_t id) {
    if (Shell* shell = g_poProductShell; shell && id == 0) shell->EnterGameRoom(STAND_IN_TABLE_ROOM, -1);
}

StartupShell* CreateStandInProductShell() {
    return new StandInProductShell;
}
