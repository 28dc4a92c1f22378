#include "shell/StandInProductShell.h"

#include "shell/MessageTable.h"
#include "shell/Shell.h"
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

void Copy(char* out, size_t size, const char* text) {
    strncpy(out, text ? text : "", size - 1);
    out[size - 1] = 0;
}
} // namespace

StandInProductShell::StandInProductShell() : zelShell(640, 480) {}

StandInProductShell::~StandInProductShell() = default;

const char* StandInProductShell::GetIniFileName() {
    return Or(::GetString(3200031), "Dovra Casino 6.ini");
}

const char* StandInProductShell::GetProductTitle() {
    return Or(::GetString(3200032), "Dovra Casino 6");
}

const char* StandInProductShell::GetHelpFileName() {
    return Or(::GetString(3200035), "Dovra Casino 6 Help.html");
}

void StandInProductShell::CacheProductStrings() {
    ProductStrings& p = g_oProductStrings;
    Copy(p.szIniFileName, sizeof p.szIniFileName, GetIniFileName());
    Copy(p.szProductTitle, sizeof p.szProductTitle, GetProductTitle());
    Copy(p.szWindowTitle, sizeof p.szWindowTitle, GetProductTitle());
    Copy(p.szDiscMarkerFile, sizeof p.szDiscMarkerFile, GetDiscMarkerFile());
    Copy(p.szHelpFileName, sizeof p.szHelpFileName, GetHelpFileName());
    SetExpansionProductStrings(p.szProductTitle, "");
    SetProductTexts(p.szProductTitle, p.szWindowTitle, "6.0");
}

void StandInProductShell::AddResourceFolders() {
    std::string folder = GetProgramFolder().string();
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
    zelShell::Init();
    // As the casino does: no event carries the double-click bit.
    SetDoubleClicks(false);
    SetEngineGamma(GetGammaSetting());
    SetWindowTitle(nullptr);
    NewRoom(GetFirstRoom());
}

void StandInProductShell::DisposeRoom(int32_t next) {
    zelShell::DisposeRoom(next);
    if (next == -1) return;
    if (next == ROOM_EXIT_SCREEN) {
        m_bQuit = true;
        return;
    }
    // Only the first room exists here; any other number gets it.
    zelRoom* room = new StandInFirstRoom;
    room->Init();
}

const char* StandInProductShell::GetString(int32_t number) {
    return ::GetString(number);
}

const char* StandInProductShell::GetKeyName(int32_t key) {
    switch (key) {
    case 1: return ::GetString(500030);
    case 8: return ::GetString(500025);
    case 13: return ::GetString(500026);
    case 27: return ::GetString(500027);
    case 32: return ::GetString(500028);
    default: return "";
    }
}

const char* StandInProductShell::GetTitle() {
    return "%s%s";
}

const char* StandInProductShell::GetQuitText() {
    return ::GetString(500032);
}

const char* StandInProductShell::GetQuitCaption() {
    return ::GetString(500033);
}

int32_t StandInProductShell::GetMenuItemPicture(int32_t index) {
    return index >= 0 && index <= 3 ? 3200005 + index : 0;
}

StandInFirstRoom::StandInFirstRoom() {
    m_iPicture = kStandInFirstRoomPicture;
}

void StandInFirstRoom::HandleCommand(int32_t command, int32_t extra) {
    if (command != -100) {
        zelRoom::HandleCommand(command, extra);
        return;
    }
    VWindow* w = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (!w) return;
    if (w->IsFullScreen())
        w->GoWindowed(true);
    else
        w->GoFullScreen();
}

StartupShell* CreateStandInProductShell() {
    return new StandInProductShell;
}
