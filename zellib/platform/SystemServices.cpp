/*
 * Sends system requests through one process-wide record of functions and answers with a built-in
 * default where a member is empty. The installers swap, reset or edit that record, so a change
 * takes effect from the next call. Modifier keys pass through an override that wins over the
 * record. OpenDocument stands apart: it checks its target first, then leaves full screen and
 * starts the desktop's opener.
 */
#include "zellib/platform/SystemServices.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/Spawn.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {
SystemServices& Services() {
    // Never destroyed: static destructors of other objects may still ask.
    static SystemServices* s = new SystemServices;
    return *s;
}

// Below zero the record is asked; otherwise this mask replaces the keyboard, so 0 means no
// modifier is held.
int g_iModifierOverride = -1;

bool ModifierDown(int bit) {
    if (g_iModifierOverride >= 0) return (g_iModifierOverride & bit) != 0;
    const SystemServices& s = Services();
    return s.modifierKeys && (s.modifierKeys() & bit) != 0;
}

// The prefix must be in lower case, since only s is folded. A shorter s stops at its terminating
// zero, which matches no prefix character.
bool StartsWithNoCase(const char* s, const char* prefix) {
    for (; *prefix; ++s, ++prefix)
        if (tolower(static_cast<unsigned char>(*s)) != *prefix) return false;
    return true;
}

void LeaveFullScreen() {
    VWindow* w = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (w && w->IsFullScreen()) w->GoWindowed(false);
}
} // namespace

const SystemServices& GetSystemServices() {
    return Services();
}

SystemServices InstallSystemServices(SystemServices services) {
    SystemServices old = std::move(Services());
    // The move above leaves the record in an unspecified state, so it must be assigned before
    // anything reads it again.
    Services() = std::move(services);
    return old;
}

void ResetSystemServices() {
    Services() = SystemServices();
}

void ChangeSystemServices(const std::function<void(SystemServices&)>& change) {
    if (change) change(Services());
}

CursorPoint GetCursorPosition() {
    const SystemServices& s = Services();
    return s.cursorPosition ? s.cursorPosition() : CursorPoint();
}

void ScreenToClientPoint(CursorPoint& point) {
    if (const SystemServices& s = Services(); s.screenToClient) s.screenToClient(point);
}

void RefreshMousePosition() {
    if (const SystemServices& s = Services(); s.refreshMousePosition) s.refreshMousePosition();
}

void SetSystemCursor(const CursorImage* image) {
    if (const SystemServices& s = Services(); s.setCursor) s.setCursor(image);
}

bool IsAppForeground() {
    const SystemServices& s = Services();
    return s.isAppForeground && s.isAppForeground();
}

void SleepMs(uint32_t milliseconds) {
    if (const SystemServices& s = Services(); s.sleep)
        s.sleep(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t GetDoubleClickMs() {
    const SystemServices& s = Services();
    return s.doubleClickMs ? s.doubleClickMs() : 500;
}

bool IsControlKeyDown() {
    return ModifierDown(kModifierControl);
}
bool IsShiftKeyDown() {
    return ModifierDown(kModifierShift);
}
bool IsAltKeyDown() {
    return ModifierDown(kModifierAlt);
}

void SetModifierKeysOverride(int mask) {
    g_iModifierOverride = mask < 0 ? -1 : mask;
}

// Answers the reason for a refusal; argument is written only on acceptance and may be null.
std::string CheckDocumentTarget(const char* target, std::string* argument) {
    namespace fs = std::filesystem;
    if (!target || !*target) return "empty";
    size_t n = strlen(target);
    if (StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://")) {
        if (n > 2048) return "address too long";
        // Bytes from 0x7F up are refused too, so an address with other than ASCII letters must
        // arrive percent-encoded.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(target); *p; ++p)
            if (*p <= 0x20 || *p >= 0x7F) return "address holds a blank or a control character";
        // The prefix has matched, so "//" is certain to be found.
        const char* host = strstr(target, "//") + 2;
        if (!*host || *host == '/') return "address without a host";
        if (argument) *argument = target;
        return {};
    }
    if (strstr(target, "://") || StartsWithNoCase(target, "file:"))
        return "only web addresses and files of the data folder";
    std::string data = g_poApplication ? g_poApplication->m_sDataFolder : std::string();
    if (data.empty()) return "no data folder";
    std::error_code ec;
    // Resolves links and ".." on both sides, so that the comparison below works on real locations.
    // It fails for a path that does not exist.
    fs::path root = fs::canonical(data, ec);
    if (ec) return "no data folder";
    fs::path p = fs::path(target);
    // Relative names count from the data folder, not from the working directory.
    if (p.is_relative()) p = root / p;
    fs::path full = fs::canonical(p, ec);
    if (ec || !fs::is_regular_file(full, ec)) return "no such file";
    // Inside the data folder: the folder's path is a prefix of the file's, component by component.
    auto r = root.begin(), f = full.begin();
    // Comparing whole components keeps /database from passing as part of /data, which a plain text
    // prefix would allow.
    for (; r != root.end(); ++r, ++f)
        if (f == full.end() || *r != *f) return "outside the data folder";
    if (argument) *argument = full.string();
    return {};
}

bool OpenDocument(const char* target) {
    std::string argument;
    std::string why = CheckDocumentTarget(target, &argument);
    if (!why.empty()) {
        DebugPrintf("Not opening %s: %s\n", target ? target : "(null)", why.c_str());
        return false;
    }
    // Comes after the check, so a refused target leaves the display as it is.
    LeaveFullScreen();
    return SpawnDetached({"xdg-open", argument});
}
