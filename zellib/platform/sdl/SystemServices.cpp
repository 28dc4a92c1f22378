/*
 * Reads the pointer, focus and modifier state through SDL, and opens documents and the help file
 * in the desktop's own program. A request to open something passes from ShowHelpTopic or another
 * caller to OpenDocument, which has CheckDocumentTarget judge the target and starts xdg-open only
 * when no objection comes back. Accepted are web addresses and regular files below the
 * application's data folder.
 */
#include "zellib/platform/sdl/SystemServices.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/Spawn.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/sdl/Window.h"

#include <SDL.h>

#include <cctype>
#include <cstring>
#include <filesystem>

namespace {
uint16_t g_uKeyModifiers = 0;

Window* GameWindow() {
    return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
}

bool StartsWithNoCase(const char* s, const char* prefix) {
    // Only s is lowered, so the prefix must be given in lower case. A shorter s ends the loop at
    // its terminating zero.
    for (; *prefix; ++s, ++prefix)
        if (tolower(static_cast<unsigned char>(*s)) != *prefix) return false;
    return true;
}
} // namespace

void SetKeyModifierState(uint16_t sdlModifiers) {
    g_uKeyModifiers = sdlModifiers;
}

uint16_t GetKeyModifierState() {
    return g_uKeyModifiers;
}

CursorPoint GetCursorPosition() {
    CursorPoint p;
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return p;
}

void ScreenToClientPoint(CursorPoint& point) {
    Window* w = GameWindow();
    if (!w || !w->GetSDLWindow()) return;
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(w->GetSDLWindow(), &wx, &wy);
    w->WindowToImage(point.x - wx, point.y - wy, &point.x, &point.y);
}

void RefreshMousePosition() {
    WindowInput* in = GetWindowInput();
    if (!in) return;
    Window* w = GameWindow();
    int x, y;
    // The fallback below needs the screen position converted; the window's own record does not.
    if (w && w->GetLastMousePosition(&x, &y)) {
        in->OnMouseMove(x, y);
        return;
    }
    CursorPoint p = GetCursorPosition();
    ScreenToClientPoint(p);
    in->OnMouseMove(p.x, p.y);
}

bool IsAppForeground() {
    Window* w = GameWindow();
    if (!w) return false;
    if (w->IsAppActive()) return true;
    return w->GetSDLWindow() && (SDL_GetWindowFlags(w->GetSDLWindow()) & SDL_WINDOW_INPUT_FOCUS);
}

// Returns an empty string when the target is accepted, else the reason. The argument may be null
// and is written only on acceptance.
std::string CheckDocumentTarget(const char* target, std::string* argument) {
    namespace fs = std::filesystem;
    if (!target || !*target) return "empty";
    size_t n = strlen(target);
    if (StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://")) {
        if (n > 2048) return "address too long";
        // Bytes 0x21 to 0x7E pass, so a space or a letter outside ASCII must already be
        // percent-encoded.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(target); *p; ++p)
            if (*p <= 0x20 || *p >= 0x7F) return "address holds a blank or a control character";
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
    // Both paths are made canonical, with links and ".." resolved, so the comparison below is
    // between real locations. This also requires that they exist.
    fs::path root = fs::canonical(data, ec);
    if (ec) return "no data folder";
    fs::path p = fs::path(target);
    // A relative name counts from the data folder, not from the current directory.
    if (p.is_relative()) p = root / p;
    fs::path full = fs::canonical(p, ec);
    if (ec || !fs::is_regular_file(full, ec)) return "no such file";
    // Inside the data folder: the folder's path is a prefix of the file's, component by component.
    auto r = root.begin(), f = full.begin();
    // Comparing components keeps "/games/data2/a.txt" out of "/games/data", which a plain text
    // prefix would let in.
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
    VWindow* w = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    // Full screen is left first so that the game does not cover the program being opened.
    if (w && w->IsFullScreen()) w->GoWindowed(false);
    // The argument starts with a web scheme or is an absolute path, so xdg-open cannot take it for
    // an option.
    return SpawnDetached({"xdg-open", argument});
}

void ShowHelpTopic(int topic) {
    VWindow* w = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (w && w->IsFullScreen()) w->GoWindowed(false);
    std::string help = g_poApplication ? g_poApplication->m_sHelpFilePath : std::string();
    DebugPrintf("Help topic %d\n", topic);
    // The help file passes the same check, so a local one has to lie in the data folder. The topic
    // number is only logged.
    if (!help.empty()) OpenDocument(help.c_str());
}
