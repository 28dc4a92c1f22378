#include "zellib/platform/sdl/SdlSystemServices.h"

#include "zellib/platform/VApplication.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>

namespace {
uint16_t g_uKeyModifiers = 0;

Window* GameWindow() {
    return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
}

CursorPoint SdlCursorPosition() {
    CursorPoint p;
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return p;
}

void SdlScreenToClient(CursorPoint& point) {
    Window* w = GameWindow();
    if (!w || !w->GetSDLWindow()) return;
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(w->GetSDLWindow(), &wx, &wy);
    w->WindowToImage(point.x - wx, point.y - wy, &point.x, &point.y);
}

void SdlRefreshMousePosition() {
    WindowInput* in = GetWindowInput();
    if (!in) return;
    Window* w = GameWindow();
    int x, y;
    if (w && w->GetLastMousePosition(&x, &y)) {
        in->OnMouseMove(x, y);
        return;
    }
    CursorPoint p = SdlCursorPosition();
    SdlScreenToClient(p);
    in->OnMouseMove(p.x, p.y);
}

bool SdlIsAppForeground() {
    Window* w = GameWindow();
    if (!w) return false;
    if (w->IsAppActive()) return true;
    return w->GetSDLWindow() && (SDL_GetWindowFlags(w->GetSDLWindow()) & SDL_WINDOW_INPUT_FOCUS);
}

int SdlModifierKeys() {
    SDL_Keymod mod = SDL_GetModState();
    return ((mod & KMOD_SHIFT) ? kModifierShift : 0) | ((mod & KMOD_CTRL) ? kModifierControl : 0) |
           ((mod & KMOD_ALT) ? kModifierAlt : 0);
}

uint32_t SdlDoubleClickMs() {
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    if (hint && *hint) {
        char* end = nullptr;
        long ms = strtol(hint, &end, 10);
        if (end != hint && ms > 0 && ms <= 60000) return uint32_t(ms);
    }
    return 500;
}

} // namespace

void AddSdlSystemServices(SystemServices& s) {
    s.cursorPosition = SdlCursorPosition;
    s.screenToClient = SdlScreenToClient;
    s.refreshMousePosition = SdlRefreshMousePosition;
    s.isAppForeground = SdlIsAppForeground;
    s.modifierKeys = SdlModifierKeys;
    s.sleep = [](uint32_t ms) { SDL_Delay(ms); };
    s.doubleClickMs = SdlDoubleClickMs;
}

void TakeBackSdlSystemServices(SystemServices& s, const SystemServices& before) {
    s.cursorPosition = before.cursorPosition;
    s.screenToClient = before.screenToClient;
    s.refreshMousePosition = before.refreshMousePosition;
    s.isAppForeground = before.isAppForeground;
    s.modifierKeys = before.modifierKeys;
    s.sleep = before.sleep;
    s.doubleClickMs = before.doubleClickMs;
}

void SetKeyModifierState(uint16_t sdlModifiers) {
    g_uKeyModifiers = sdlModifiers;
}

uint16_t GetKeyModifierState() {
    return g_uKeyModifiers;
}
