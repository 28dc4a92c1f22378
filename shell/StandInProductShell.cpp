/*
 * Gives a 640 by 480 Shell its file names, title, resource folders, main package, menu pictures
 * and first room. The names come from the message table, with a built-in text behind each so that
 * a null or empty entry still yields a name. CreateStandInProductShell makes the object and hands
 * it out as a StartupShell.
 */
#include "shell/StandInProductShell.h"

#include "shell/MessageTable.h"
#include "shell/StartupValues.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/platform/sdl/Window.h"

#include <cstring>

namespace {
const char* Or(const char* text, const char* fallback) {
    return text && *text ? text : fallback;
}
} // namespace

StandInProductShell::StandInProductShell() : Shell(640, 480) {}

StandInProductShell::~StandInProductShell() = default;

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
    // The slash is added only when missing; an empty program folder turns into ./ instead of the
    // root.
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
    Shell::Init();
    // As the casino does: no event carries the double-click bit.
    SetDoubleClicks(false);
    SetEngineGamma(GetGammaSetting());
    SetWindowTitle(nullptr);
}

Room* StandInProductShell::CreateRoom(int room) {
    // Other room numbers stay with Shell; the first gets a new object on each call.
    if (room == GetFirstRoom()) return new StandInFirstRoom;
    return Shell::CreateRoom(room);
}

int32_t StandInProductShell::GetMenuItemPicture(int32_t index) {
    // Indexes 0 to 3 give 3200005 to 3200008, so 2 gives 3200007; others give 0.
    return index >= 0 && index <= 3 ? 3200005 + index : 0;
}

StandInFirstRoom::StandInFirstRoom() {
    m_iPicture = kStandInFirstRoomPicture;
}

StartupShell* CreateStandInProductShell() {
    return new StandInProductShell;
}
