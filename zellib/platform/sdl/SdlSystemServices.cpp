/*
 * Fills a SystemServices record with functions that ask SDL about the pointer, the focus and the
 * modifier keys, and keeps the game's own mouse pointer. The requested picture is held as a copy,
 * so the SDL cursor can be built again whenever the window's scale changes. Without a usable
 * picture the system's arrow shows. Adding and taking back the services go through the same
 * entries, so a service added to one belongs in the other.
 */
#include "zellib/platform/sdl/SdlSystemServices.h"

#include "zellib/platform/VApplication.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
uint16_t g_uKeyModifiers = 0;

// The pointer a room asked for (none: the system's arrow), and the SDL cursor
// made from it at the window's scale.
std::unique_ptr<CursorImage> g_poCursorImage;
SDL_Cursor* g_pCursor = nullptr;
int g_iCursorScale = 0;

Window* GameWindow() {
    // Null without an application, without a window, or when the window is of another class, so
    // callers check the result.
    return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
}

CursorPoint SdlCursorPosition() {
    CursorPoint p;
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return p;
}

void SdlScreenToClient(CursorPoint& point) {
    Window* w = GameWindow();
    // Without a window the point keeps its screen coordinates.
    if (!w || !w->GetSDLWindow()) return;
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(w->GetSDLWindow(), &wx, &wy);
    // With the window at (100, 50), a pointer at (420, 290) becomes (320, 240) in the window,
    // which is then mapped to the image.
    w->WindowToImage(point.x - wx, point.y - wy, &point.x, &point.y);
}

void SdlRefreshMousePosition() {
    WindowInput* in = GetWindowInput();
    if (!in) return;
    Window* w = GameWindow();
    int x, y;
    // The window's last known position is passed on unconverted; only the desktop position needs
    // mapping.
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

// How many screen pixels one image pixel takes in the window as laid out now.
int CursorScale() {
    Window* w = GameWindow();
    const int imageWidth = w ? w->GetClientWidth() : 0;
    if (!w || imageWidth <= 0 || w->GetLayout().destWidth <= 0) return 1;
    // A 640-pixel image shown 1,600 wide gives 2.5, which rounds to 3; shown 200 wide it rounds to
    // 0 and is raised to 1.
    return std::max(1, int(std::lround(double(w->GetLayout().destWidth) / imageWidth)));
}

void FreeCursor() {
    if (!g_pCursor) return;
    // The arrow is put up first, so the cursor being freed is no longer the one in use.
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(g_pCursor);
    g_pCursor = nullptr;
    g_iCursorScale = 0;
}

// The picture enlarged without smoothing, as the window shows the image.
void ShowCursorImage() {
    const CursorImage* image = g_poCursorImage.get();
    // The size check keeps every lookup in the copy loop inside the pixel array.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() != size_t(image->width) * size_t(image->height)) {
        FreeCursor();
        return;
    }
    const int k = CursorScale();
    // A resize that leaves the rounded scale unchanged keeps the cursor it has.
    if (g_pCursor && k == g_iCursorScale) return;
    const int w = image->width * k, h = image->height * k;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are found by the pitch, since a surface's rows may be longer than its pixels need.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x)
            row[x] = image->pixels[size_t(y / k) * size_t(image->width) + size_t(x / k)];
    }
    SDL_UnlockSurface(surface);
    // The hot spot goes to the middle of its enlarged pixel: 5 at scale 3 becomes 16, within the
    // block 15 to 17. One outside the picture moves to the edge.
    const int hotX = std::clamp(image->hotX * k + k / 2, 0, w - 1);
    const int hotY = std::clamp(image->hotY * k + k / 2, 0, h - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    // Without a cursor from the video driver the system's arrow stays.
    if (!cursor) return;
    SDL_SetCursor(cursor);
    // Freed after the new cursor is set, so the pointer does not fall back to the arrow in
    // between.
    if (g_pCursor) SDL_FreeCursor(g_pCursor);
    g_pCursor = cursor;
    g_iCursorScale = k;
}

void SdlSetCursor(const CursorImage* image) {
    if (image)
        g_poCursorImage = std::make_unique<CursorImage>(*image);
    else
        g_poCursorImage.reset();
    // Must come first: at an unchanged scale ShowCursorImage would otherwise keep the cursor of
    // the old picture.
    FreeCursor();
    ShowCursorImage();
}

} // namespace

void RefreshSdlCursor() {
    ShowCursorImage();
}

int GetSdlCursorScale() {
    return g_pCursor ? g_iCursorScale : 0;
}

void AddSdlSystemServices(SystemServices& s) {
    s.cursorPosition = SdlCursorPosition;
    s.screenToClient = SdlScreenToClient;
    s.refreshMousePosition = SdlRefreshMousePosition;
    s.setCursor = SdlSetCursor;
    s.isAppForeground = SdlIsAppForeground;
    s.modifierKeys = SdlModifierKeys;
    s.sleep = [](uint32_t ms) { SDL_Delay(ms); };
    s.doubleClickMs = SdlDoubleClickMs;
}

void TakeBackSdlSystemServices(SystemServices& s, const SystemServices& before) {
    s.cursorPosition = before.cursorPosition;
    s.screenToClient = before.screenToClient;
    s.refreshMousePosition = before.refreshMousePosition;
    s.setCursor = before.setCursor;
    g_poCursorImage.reset();
    // This calls SDL when a cursor was made, so the services must be taken back before SDL shuts
    // down.
    FreeCursor();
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
