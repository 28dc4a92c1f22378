/*
 * Shows a fixed-size image in a resizable or full-screen SDL window and turns SDL events into
 * calls on WindowInput. Drawing goes in two stages: changed image rectangles are scaled from the
 * frame buffer into the window's surface and noted in m_aChanged, and Present later hands the
 * noted areas to the system. m_oLayout says where the image lies in the surface; drawing, clearing
 * and the mouse mapping share it, so UpdateRects has to follow a change of size or of
 * m_bFullScreen. The FullScreen and MaximizeWindow settings record the user's choice, and leaving
 * full screen for a moment keeps them.
 */
#include "zellib/platform/sdl/Window.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VirtualKeys.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/Windows1252.h"
#include "zellib/platform/sdl/SdlSystemServices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Set from the Gamma setting by Window::Create; 1.0 holds until then.
double g_dGamma = 1.0;
// The windows that have an SDL window, found again by FromID. The list does not own them:
// CreateSystemWindow enters a window and Destroy takes it out, so no pointer outlives its window.
std::vector<Window*>& Registry() {
    static std::vector<Window*> r;
    return r;
}

// A press this soon after the window was activated is the click that activated it.
constexpr uint32_t kActivationClickMs = 300;
// The frame a window manager adds, when it cannot be asked before the window is shown.
constexpr int kGuessFrameWidth = 16, kGuessFrameHeight = 48;

// Rounds down where C++ division rounds towards zero. For -1 / 2 the quotient is 0 with a
// remainder and the signs differ, so the result is -1. Without this a point just left of or above
// the image would count as its pixel 0. b must not be 0.
int FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return int(q);
}

// The desktop's code for a key (letters and digits by what the layout puts on
// them, the rest by position); 0 for keys the game has no code for.
int VirtualKeyFromSDL(const SDL_Keysym& k) {
    SDL_Keycode code = k.sym;
    // The keypad's digits have keycodes of their own outside these two ranges, so they get past
    // here to the Num Lock cases below.
    if (code >= SDLK_a && code <= SDLK_z) return VK_A + (code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return VK_0 + (code - SDLK_0);
    bool numLock = (k.mod & KMOD_NUM) != 0;
    switch (k.scancode) {
    case SDL_SCANCODE_BACKSPACE:
        return VK_BACK;
    case SDL_SCANCODE_TAB:
        return VK_TAB;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return VK_RETURN;
    // The left and right Shift, Control and Alt keys share one code each; the two desktop keys
    // further down stay distinct.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return VK_SHIFT;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return VK_CONTROL;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return VK_MENU;
    case SDL_SCANCODE_PAUSE:
        return VK_PAUSE;
    case SDL_SCANCODE_CAPSLOCK:
        return VK_CAPITAL;
    case SDL_SCANCODE_ESCAPE:
        return VK_ESCAPE;
    case SDL_SCANCODE_SPACE:
        return VK_SPACE;
    case SDL_SCANCODE_PAGEUP:
        return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN:
        return VK_NEXT;
    case SDL_SCANCODE_END:
        return VK_END;
    case SDL_SCANCODE_HOME:
        return VK_HOME;
    case SDL_SCANCODE_LEFT:
        return VK_LEFT;
    case SDL_SCANCODE_UP:
        return VK_UP;
    case SDL_SCANCODE_RIGHT:
        return VK_RIGHT;
    case SDL_SCANCODE_DOWN:
        return VK_DOWN;
    case SDL_SCANCODE_PRINTSCREEN:
        return VK_SNAPSHOT;
    case SDL_SCANCODE_INSERT:
        return VK_INSERT;
    case SDL_SCANCODE_DELETE:
        return VK_DELETE;
    case SDL_SCANCODE_LGUI:
        return VK_LWIN;
    case SDL_SCANCODE_RGUI:
        return VK_RWIN;
    case SDL_SCANCODE_APPLICATION:
        return VK_APPS;
    // The keypad's digits are navigation keys while Num Lock is off.
    case SDL_SCANCODE_KP_0:
        return numLock ? VK_NUMPAD0 : VK_INSERT;
    case SDL_SCANCODE_KP_1:
        return numLock ? VK_NUMPAD0 + 1 : VK_END;
    case SDL_SCANCODE_KP_2:
        return numLock ? VK_NUMPAD0 + 2 : VK_DOWN;
    case SDL_SCANCODE_KP_3:
        return numLock ? VK_NUMPAD0 + 3 : VK_NEXT;
    case SDL_SCANCODE_KP_4:
        return numLock ? VK_NUMPAD0 + 4 : VK_LEFT;
    case SDL_SCANCODE_KP_5:
        return numLock ? VK_NUMPAD0 + 5 : VK_CLEAR;
    case SDL_SCANCODE_KP_6:
        return numLock ? VK_NUMPAD0 + 6 : VK_RIGHT;
    case SDL_SCANCODE_KP_7:
        return numLock ? VK_NUMPAD0 + 7 : VK_HOME;
    case SDL_SCANCODE_KP_8:
        return numLock ? VK_NUMPAD0 + 8 : VK_UP;
    case SDL_SCANCODE_KP_9:
        return numLock ? VK_NUMPAD0 + 9 : VK_PRIOR;
    case SDL_SCANCODE_KP_PERIOD:
        return numLock ? VK_DECIMAL : VK_DELETE;
    case SDL_SCANCODE_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS:
        return VK_ADD;
    case SDL_SCANCODE_KP_MINUS:
        return VK_SUBTRACT;
    case SDL_SCANCODE_KP_DIVIDE:
        return VK_DIVIDE;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return VK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK:
        return VK_SCROLL;
    case SDL_SCANCODE_SEMICOLON:
        return VK_OEM_1;
    case SDL_SCANCODE_EQUALS:
        return VK_OEM_PLUS;
    case SDL_SCANCODE_COMMA:
        return VK_OEM_COMMA;
    case SDL_SCANCODE_MINUS:
        return VK_OEM_MINUS;
    case SDL_SCANCODE_PERIOD:
        return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH:
        return VK_OEM_2;
    case SDL_SCANCODE_GRAVE:
        return VK_OEM_3;
    case SDL_SCANCODE_LEFTBRACKET:
        return VK_OEM_4;
    case SDL_SCANCODE_BACKSLASH:
        return VK_OEM_5;
    case SDL_SCANCODE_RIGHTBRACKET:
        return VK_OEM_6;
    case SDL_SCANCODE_APOSTROPHE:
        return VK_OEM_7;
    case SDL_SCANCODE_NONUSBACKSLASH:
        return VK_OEM_102;
    default:
        break;
    }
    // SDL's scancodes for F1 to F12 and F13 to F24 are two separate runs, so one subtraction
    // cannot serve both. F13 gives VK_F1 + 12.
    if (k.scancode >= SDL_SCANCODE_F1 && k.scancode <= SDL_SCANCODE_F12)
        return VK_F1 + (k.scancode - SDL_SCANCODE_F1);
    if (k.scancode >= SDL_SCANCODE_F13 && k.scancode <= SDL_SCANCODE_F24)
        return VK_F1 + 12 + (k.scancode - SDL_SCANCODE_F13);
    return 0;
}

// The character a key press types that SDL's text input does not report:
// Backspace, Tab, Enter, Escape and the control characters; -1 for none.
int ControlCharacter(const SDL_Keysym& k) {
    bool ctrl = (k.mod & KMOD_CTRL) != 0, alt = (k.mod & KMOD_ALT) != 0;
    switch (k.scancode) {
    case SDL_SCANCODE_BACKSPACE:
        // Control changes the character of some keys: Backspace types 127 in place of 8, Enter 10
        // in place of 13, and Tab none.
        return ctrl ? 127 : 8;
    case SDL_SCANCODE_TAB:
        return ctrl ? -1 : 9;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return ctrl ? 10 : 13;
    case SDL_SCANCODE_ESCAPE:
        return 27;
    default:
        break;
    }
    // Control with Alt is how AltGr may arrive, and what it types comes as text input; a control
    // character here would be one too many.
    if (!ctrl || alt) return -1;
    // Control with a letter gives its place in the alphabet: Ctrl+C is 1 + 2 = 3.
    if (k.sym >= SDLK_a && k.sym <= SDLK_z) return 1 + (k.sym - SDLK_a);
    if (k.sym == SDLK_LEFTBRACKET) return 27;
    if (k.sym == SDLK_BACKSLASH) return 28;
    if (k.sym == SDLK_RIGHTBRACKET) return 29;
    return -1;
}

// Control+Alt and AltGr are left out because they type characters on many layouts; taken for Alt
// they would end up as system keys in OnKeyEvent and be dropped.
bool IsAltOnly(uint16_t mod) {
    return (mod & KMOD_ALT) && !(mod & KMOD_CTRL) && !(mod & KMOD_MODE);
}

} // namespace

// Fits the image into the output area with its proportions kept and centres it. A whole multiple
// is preferred; with fill it is taken only if it reaches the full width or height, otherwise if it
// is large enough a share of the exact fit.
WindowLayout ComputeWindowLayout(int outW, int outH, int imageW, int imageH, bool fill) {
    WindowLayout l;
    l.outWidth = outW;
    l.outHeight = outH;
    // Nothing to fit: the picture gets the image's own size, at least 1 by 1, so later divisions
    // by it stay defined.
    if (imageW <= 0 || imageH <= 0 || outW <= 0 || outH <= 0) {
        l.destWidth = std::max(imageW, 1);
        l.destHeight = std::max(imageH, 1);
        return l;
    }
    // k is the largest whole multiple that fits and s the exact scale. A 640x480 image in
    // 1920x1080 gives k = min(3, 2) = 2 and s = min(3, 2.25) = 2.25. With fill, neither 1280 nor
    // 960 reaches the edge, so the picture becomes 1440x1080, enlarged 3 times before the
    // reduction, with destX 240.
    int k = std::min(outW / imageW, outH / imageH);
    double s = std::min(double(outW) / imageW, double(outH) / imageH);
    // A whole multiple keeps every pixel square and sharp; it is worth its
    // bands only while it covers most of the room there is.
    bool whole = k >= 1 && (fill ? k * imageW == outW || k * imageH == outH : k >= s * kWholeMultipleShare);
    if (whole) {
        l.destWidth = imageW * k;
        l.destHeight = imageH * k;
        l.wholeMultiple = true;
    } else {
        // Rounding must not push the picture past the output area, and a very flat or narrow image
        // still keeps one pixel.
        l.destWidth = std::clamp(int(std::lround(imageW * s)), 1, outW);
        l.destHeight = std::clamp(int(std::lround(imageH * s)), 1, outH);
        l.wholeMultiple = false;
        // Enlarged first by the next whole multiple without smoothing, then
        // reduced smoothly: sharp edges without uneven pixels.
        l.enlargeBy = s > 1 ? int(std::ceil(s)) : 1;
    }
    // An odd remainder leaves the wider band at the right or bottom: 5 spare columns split into 2
    // and 3.
    l.destX = (outW - l.destWidth) / 2;
    l.destY = (outH - l.destHeight) / 2;
    return l;
}

// Finds the client size for a framed window by laying the image out in the work area less the
// frame. Returns false, with *w and *h untouched, when that layout would show the image smaller
// than it is; PlaceWindow then drops the frame.
bool ChooseWindowSize(int usableW, int usableH, int frameW, int frameH, int imageW, int imageH, int* w,
                      int* h) {
    WindowLayout l = ComputeWindowLayout(usableW - frameW, usableH - frameH, imageW, imageH);
    if (imageW <= 0 || imageH <= 0 || l.destWidth < imageW || l.destHeight < imageH) return false;
    *w = l.destWidth;
    *h = l.destHeight;
    return true;
}

// The way back from an output pixel to the image pixel it shows. With destX 240 and a width of
// 1440 for 640 pixels, column 960 gives 720 * 640 / 1440 = 320. Points in the bands are not
// clamped: column 0 gives -107, which callers can tell from a point in the image.
void MapOutputToImage(const WindowLayout& l, int imageW, int imageH, int ox, int oy, int* x, int* y) {
    *x = FloorDiv(int64_t(ox - l.destX) * imageW, std::max(l.destWidth, 1));
    *y = FloorDiv(int64_t(oy - l.destY) * imageH, std::max(l.destHeight, 1));
}

// The largest whole multiple of the image that fits in the work area less the frame. A 640x480
// image in 1920x1032 with a 16x48 frame gives min(1904 / 640, 984 / 480) = 2. The result is 0 when
// it does not fit even once or the image is empty.
int ChooseWindowScale(int usableW, int usableH, int frameW, int frameH, int imageW, int imageH) {
    if (imageW <= 0 || imageH <= 0) return 0;
    int k = std::min((usableW - frameW) / imageW, (usableH - frameH) / imageH);
    return std::max(k, 0);
}

double GetGammaSetting() {
    return g_dGamma;
}

namespace {

// Where output column (or row) d of a `dest`-pixel span showing `image`
// pixels samples them: the two pixels and the share (0-256) of the second.
// The image counts as enlarged `enlarge` times without smoothing, then
// reduced smoothly, so inside an image pixel nothing blends: edges stay sharp
// and every pixel as wide as its neighbours.
struct Sample {
    int first, second, weight;
};
// Showing 2 pixels on 3 with enlarge 2 makes a grid of 4. Column 0 lies at 42, with both
// neighbours in pixel 0, so no blending. Column 1 lies at 384, which is cell 1 and weight 128:
// half pixel 0, half pixel 1. Column 2 is wholly pixel 1.
Sample SampleAt(int d, int dest, int image, int enlarge) {
    const int64_t big = int64_t(image) * enlarge;
    // The output pixel's centre on the enlarged grid, in 1/256ths, less half a pixel.
    const int64_t pos = ((2 * int64_t(d) + 1) * big * 256) / (2 * int64_t(dest)) - 128;
    // A position before the first pixel's centre has no left neighbour and takes the first pixel
    // unblended.
    const int64_t cell = pos < 0 ? 0 : pos / 256;
    const int weight = pos < 0 ? 0 : int(pos % 256);
    const int first = int(std::min<int64_t>(cell / enlarge, image - 1));
    // At the far edge the right neighbour would lie outside the image; the last pixel stands in
    // for it.
    const int second = int(std::min<int64_t>((cell + 1) / enlarge, image - 1));
    // Weight 0 for two equal pixels lets Blend return at once, which is the common case inside an
    // enlarged pixel.
    return {first, second, first == second ? 0 : weight};
}

// Mixes two 0xRRGGBB pixels, w / 256 of b and the rest of a. Red and blue are worked out in one
// multiplication: 255 * 256 fits in 16 bits, so blue cannot run into red. With w = 0 the top byte
// of a passes through; otherwise it comes out 0.
inline uint32_t Blend(uint32_t a, uint32_t b, int w) {
    if (w == 0) return a;
    const uint32_t iw = uint32_t(256 - w), uw = uint32_t(w);
    const uint32_t rb = (((a & 0xFF00FFu) * iw + (b & 0xFF00FFu) * uw) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * iw + (b & 0x00FF00u) * uw) >> 8) & 0x00FF00u;
    return rb | g;
}

// The output span [first, last) that shows image pixels [from, to), the
// neighbours a smooth reduction blends in included.
void OutputSpan(int from, int to, int image, int dest, bool whole, int* first, int* last) {
    // Without a whole multiple the span is widened by one image pixel on both sides and rounded
    // outwards. For pixels 10 to 20 of 640 shown on 1440, it runs from 9 * 2.25, rounded down to
    // 20, to 21 * 2.25, rounded up to 48. A narrower span would leave stale blends at the edges of
    // a changed rectangle.
    if (whole) {
        // Nothing blends at a whole multiple, so the span is exact: at 2 times, pixels 3 to 5
        // cover 6 to 10.
        const int k = dest / image;
        *first = from * k;
        *last = to * k;
        return;
    }
    *first = std::max(0, int(int64_t(from - 1) * dest / image));
    *last = std::min(dest, int((int64_t(to + 1) * dest + image - 1) / image));
}

} // namespace

// Scales one rectangle of the image into the output and returns the output rectangle written,
// empty if there was none. Both strides count pixels, not bytes. src may reach beyond the image;
// it is clipped first.
Rect ScaleImageRect(const uint32_t* image, int stride, int imageW, int imageH, const Rect& src,
                    const WindowLayout& l, uint32_t* out, int outStride) {
    Rect r = src;
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, imageW);
    r.bottom = std::min(r.bottom, imageH);
    if (!image || !out || r.left >= r.right || r.top >= r.bottom || l.destWidth <= 0 || l.destHeight <= 0)
        return Rect();
    // Tested again against the size passed in: DrawRect may hand over less than the image the
    // layout was made for, and k below has to divide evenly.
    const bool whole = l.wholeMultiple && l.destWidth % imageW == 0 && l.destHeight % imageH == 0;
    int x0, x1, y0, y1;
    OutputSpan(r.left, r.right, imageW, l.destWidth, whole, &x0, &x1);
    OutputSpan(r.top, r.bottom, imageH, l.destHeight, whole, &y0, &y1);
    // Inside the output area only.
    x0 = std::max(x0, -l.destX), y0 = std::max(y0, -l.destY);
    // The spans count from the picture's corner, not the output's, so the output's edges are
    // shifted by destX and destY before the clipping.
    x1 = std::min(x1, l.outWidth - l.destX), y1 = std::min(y1, l.outHeight - l.destY);
    if (x0 >= x1 || y0 >= y1) return Rect();
    if (whole) {
        const int k = l.destWidth / imageW;
        for (int y = y0; y < y1; ++y) {
            const uint32_t* from = image + ptrdiff_t(y / k) * stride;
            uint32_t* to = out + size_t(l.destY + y) * size_t(outStride) + l.destX;
            // Rows that show the same image row are copies of the one above. The first row is
            // always worked out, since the row above it was not written by this call. At 3 times
            // and y0 = 4, row 4 is scaled, row 5 copied and row 6 scaled again.
            if (y > y0 && (y % k) != 0) {
                memcpy(to + x0, to + x0 - outStride, size_t(x1 - x0) * 4);
                continue;
            }
            for (int x = x0; x < x1; ++x)
                to[x] = from[x / k] & 0xFFFFFFu;
        }
    } else {
        // At least 1, because SampleAt divides by it.
        const int e = std::max(l.enlargeBy, 1);
        // The column samples are the same for every row, so they are worked out once.
        std::vector<Sample> columns(size_t(x1 - x0));
        for (int x = x0; x < x1; ++x)
            columns[size_t(x - x0)] = SampleAt(x, l.destWidth, imageW, e);
        for (int y = y0; y < y1; ++y) {
            // Each output pixel blends across in two image rows first, then down between the two
            // results.
            const Sample row = SampleAt(y, l.destHeight, imageH, e);
            const uint32_t* a = image + ptrdiff_t(row.first) * stride;
            const uint32_t* b = image + ptrdiff_t(row.second) * stride;
            uint32_t* to = out + size_t(l.destY + y) * size_t(outStride) + l.destX;
            for (int x = x0; x < x1; ++x) {
                const Sample& c = columns[size_t(x - x0)];
                const uint32_t top = Blend(a[c.first], a[c.second], c.weight);
                const uint32_t bottom = Blend(b[c.first], b[c.second], c.weight);
                to[x] = Blend(top, bottom, row.weight);
            }
        }
    }
    return Rect(l.destX + x0, l.destY + y0, l.destX + x1, l.destY + y1);
}

// Stores the title alone, as there is no SDL window yet; CreateSystemWindow reads it back with
// GetTitle.
Window::Window() {
    if (g_poApplication && !g_poApplication->m_sProductTitle.empty())
        VWindow::SetTitle(g_poApplication->m_sProductTitle.c_str());
}

// The modifier state is shared by the whole program, so a key held while the window goes away must
// not stay recorded as held.
Window::~Window() {
    SetKeyModifierState(0);
    Destroy();
}

// SDL events carry a window number, not a pointer. Gives null for a number not in the list, which
// includes that of a destroyed window.
Window* Window::FromID(uint32_t id) {
    for (Window* w : Registry())
        if (w->m_uWindowID == id) return w;
    return nullptr;
}

// Falls back to the default while there is no application or it has no settings.
bool Window::ReadSetting(const char* key, bool defaultValue) {
    VIniFile* s = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    return s ? s->GetBool(key, defaultValue) : defaultValue;
}

// Without settings the value is dropped silently.
void Window::WriteSetting(const char* key, bool value) {
    VIniFile* s = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    if (s) s->SetBool(key, value);
}

// The base class comes first, because CreateSystemWindow takes its size from m_imageRect and not
// from these arguments.
void Window::Create(int width, int height) {
    VWindow::Create(width, height);
    char gamma[6] = {0};
    VIniFile* s = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    if (s)
        s->GetString("Gamma", "1.5", gamma, sizeof gamma);
    else
        strcpy(gamma, "1.5");
    g_dGamma = atof(gamma);
    // Read before CreateWindowed, which overwrites the setting with false.
    bool fullScreen = ReadSetting("FullScreen", false);
    // A failure leaves the object without an SDL window; the methods below test m_pWindow or the
    // surface and then do little or nothing.
    if (!CreateSystemWindow()) return;
    if (fullScreen) {
        if (EnterFullScreen()) {
            // Set before Show, which would otherwise maximize the window and lay the image out by
            // the rules for a window.
            m_bFullScreen = true;
            m_bAppActive = true;
            Show();
            WriteSetting("FullScreen", true);
        } else {
            // Remembered as windowed, so the next start does not try full screen again.
            WriteSetting("FullScreen", false);
            CreateWindowed(true);
        }
    } else {
        CreateWindowed(true);
    }
    Clear(m_imageRect);
    ClearBorders();
}

// Makes the hidden SDL window, enters it in the registry and gets its first surface. Calling it
// again with a window present changes nothing and succeeds.
bool Window::CreateSystemWindow() {
    if (m_pWindow) return true;
    std::string title = Windows1252ToUtf8(GetTitle());
    int w = std::max(m_imageRect.Width(), 1), h = std::max(m_imageRect.Height(), 1);
    // Created hidden, so the window is not seen at a provisional size and place before PlaceWindow
    // or EnterFullScreen has run.
    m_pWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!m_pWindow) {
        DebugPrintf("Cannot create the window: %s\n", SDL_GetError());
        return false;
    }
    m_uWindowID = SDL_GetWindowID(m_pWindow);
    Registry().push_back(this);
    // A quarter of the image each way is the least the user can shrink the window to: 160x120 for
    // 640x480.
    SDL_SetWindowMinimumSize(m_pWindow, std::max(1, w / 4), std::max(1, h / 4));
    // The window system's own picture, where one exists, takes the changed
    // rectangles alone; SDL would otherwise keep it in a texture and draw the
    // whole window on every present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Not fatal: the drawing methods give up without a surface, and the next call of Surface tries
    // again.
    if (!Surface()) DebugPrintf("Cannot draw into the window: %s\n", SDL_GetError());
    UpdateRects();
    return true;
}

// Shows the window framed. With saveSetting false the change counts as temporary: the setting
// stays as it is, and the next activation goes back to full screen.
void Window::CreateWindowed(bool saveSetting) {
    PlaceWindow();
    m_bFullScreen = false;
    Show();
    if (saveSetting) WriteSetting("FullScreen", false);
    m_bRestoreFullScreenOnActivate = !saveSetting;
    UpdateRects();
}

// Sizes and centres the window in the work area of its display, or covers that area with a bare
// window if the image does not fit framed. Leaves m_bFullScreen and the layout to the caller,
// which follows up with UpdateRects.
void Window::PlaceWindow() {
    // SDL reports an unknown display as a negative index; the first display is used then.
    int display = std::max(0, SDL_GetWindowDisplayIndex(m_pWindow));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        // Without a usable work area the whole desktop serves, and failing that the image's own
        // size.
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
            usable = SDL_Rect{0, 0, mode.w, mode.h};
        else
            usable = SDL_Rect{0, 0, m_imageRect.Width(), m_imageRect.Height()};
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    // The guess puts three quarters of the frame's height above the picture: 48 - 12 = 36.
    int frameW = kGuessFrameWidth, frameH = kGuessFrameHeight, frameTop = frameH - frameH / 4;
    // A call that succeeds with four zeros counts as unknown too, since the window may not have
    // been framed yet.
    const bool known = SDL_GetWindowBordersSize(m_pWindow, &top, &left, &bottom, &right) == 0 &&
                       top + left + bottom + right > 0;
    if (known) {
        frameW = left + right;
        frameH = top + bottom;
        frameTop = top;
    }
    int iw = m_imageRect.Width(), ih = m_imageRect.Height();
    int w = iw, h = ih;
    m_bSmallScreen = !ChooseWindowSize(usable.w, usable.h, frameW, frameH, iw, ih, &w, &h);
    if (!m_bSmallScreen) {
        SDL_SetWindowBordered(m_pWindow, SDL_TRUE);
        SDL_SetWindowSize(m_pWindow, w, h);
        // SDL places the client area, not the frame, so the frame's top is added. In a 1920x1040
        // area, a 1280x960 picture with a 48 pixel frame, 36 of it on top, goes to x 320 and y 16
        // + 36 = 52. The lower limit of 0 keeps the title bar on the screen.
        SDL_SetWindowPosition(m_pWindow, usable.x + (usable.w - w) / 2,
                              usable.y + std::max(0, (usable.h - h - frameH) / 2) + frameTop);
    } else {
        // Too small a desktop for a framed window: a bare one over the whole work area.
        SDL_SetWindowBordered(m_pWindow, SDL_FALSE);
        SDL_SetWindowSize(m_pWindow, std::max(usable.w, 1), std::max(usable.h, 1));
        SDL_SetWindowPosition(m_pWindow, usable.x, usable.y);
    }
    // Asks UpdateRects to place the window once more when the real frame is known.
    m_bFrameGuessed = !known && !m_bSmallScreen;
}

// Switches the SDL window only. The callers set m_bFullScreen and the setting by the result, and
// they must run UpdateRects afterwards, directly or through Show.
bool Window::EnterFullScreen() {
    if (!m_pWindow) return false;
    // Without a window manager nobody moves or sizes a full-screen window, and
    // the picture drawn for the whole display is cut off: the window is given
    // the display's place and size first.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_pWindow)), &bounds) == 0 &&
        bounds.w > 0 && bounds.h > 0) {
        SDL_SetWindowPosition(m_pWindow, bounds.x, bounds.y);
        SDL_SetWindowSize(m_pWindow, bounds.w, bounds.h);
    }
    // The desktop kind of full screen keeps the display's mode, so the image is scaled to the
    // screen and the resolution does not change.
    if (SDL_SetWindowFullscreen(m_pWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        DebugPrintf("Cannot go to full screen: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

// Brings the window up, restored if minimized and maximized if the user left it so or the desktop
// is small. m_bFullScreen must be right beforehand, because it decides about maximizing and about
// the layout.
void Window::Show() {
    if (!m_pWindow) {
        VWindow::Show();
        return;
    }
    uint32_t flags = SDL_GetWindowFlags(m_pWindow);
    if (flags & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(m_pWindow);
    SDL_ShowWindow(m_pWindow);
    if (!m_bFullScreen && m_bIsMainWindow && (ReadSetting("MaximizeWindow", false) || m_bSmallScreen)) {
        // The window manager sizes it now: no second placing.
        m_bFrameGuessed = false;
        SDL_MaximizeWindow(m_pWindow);
    }
    VWindow::Show();
    SDL_RaiseWindow(m_pWindow);
    // The focus may be there already. Waiting for its event would ignore mouse movement and
    // swallow a press until then.
    if (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_INPUT_FOCUS) m_bAppActive = true;
    // The frame's real size may be known only now that the window is shown.
    UpdateRects();
}

void Window::Hide() {
    if (m_pWindow) SDL_HideWindow(m_pWindow);
    VWindow::Hide();
}

// Gives the surface to draw into, or null. SDL owns it and replaces it when the window's size
// changes, so ask again before drawing instead of keeping the pointer. A replacement brings a new
// layout and a full redraw with it.
SDL_Surface* Window::Surface() {
    if (!m_pWindow) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(m_pWindow);
    if (surface != m_pSurface) {
        // A new picture (the window's size changed): everything is drawn again.
        m_pSurface = surface;
        if (surface) {
            m_oLayout = ComputeWindowLayout(surface->w, surface->h, m_imageRect.Width(), m_imageRect.Height(),
                                            m_bFullScreen);
            // No endless recursion: DrawWhole and DrawRect use m_pSurface directly and do not call
            // Surface.
            DrawWhole();
        }
    }
    return m_pSurface;
}

// Paints the surface black, bands included, and scales the complete image over it. Shown at the
// next Present.
void Window::DrawWhole() {
    SDL_Surface* surface = m_pSurface;
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (m_pFrameBuffer) DrawRect(Rect(0, 0, m_imageRect.Width(), m_imageRect.Height()));
    // The mark for the whole surface covers the single rectangles, including the one DrawRect has
    // just added.
    m_aChanged.clear();
    m_bWholeChanged = true;
    m_bPresentPending = true;
}

// Scales an image rectangle from the frame buffer into the surface and notes the area for Present.
// Frame buffers with other than 4 bytes per pixel are not drawn.
void Window::DrawRect(const Rect& rect) {
    SDL_Surface* surface = m_pSurface;
    if (!surface || !m_pFrameBuffer || m_pFrameBuffer->GetBytesPerPixel() != 4) return;
    // The smaller of the two sizes, so that nothing is read beyond the frame buffer's rows.
    const int iw = std::min(m_imageRect.Width(), m_pFrameBuffer->GetWidth());
    const int ih = std::min(m_imageRect.Height(), m_pFrameBuffer->GetHeight());
    if (iw <= 0 || ih <= 0) return;
    const uint32_t* image = reinterpret_cast<const uint32_t*>(m_pFrameBuffer->GetRow(0));
    const int stride = m_pFrameBuffer->GetPitch() / 4;
    // Both formats hold red, green and blue in the low 24 bits just as ScaleImageRect writes them,
    // so no conversion is needed.
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                        surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    Rect written;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (direct) {
        written = ScaleImageRect(image, stride, iw, ih, rect, m_oLayout,
                                 static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    } else {
        // Scaled into rows of our own, then turned into the picture's pixels.
        m_aScratch.resize(size_t(surface->w) * size_t(surface->h));
        written = ScaleImageRect(image, stride, iw, ih, rect, m_oLayout, m_aScratch.data(), surface->w);
        if (!written.IsEmpty()) {
            const size_t bpp = surface->format->BytesPerPixel;
            SDL_ConvertPixels(written.Width(), written.Height(), SDL_PIXELFORMAT_RGB888,
                              m_aScratch.data() + size_t(written.top) * size_t(surface->w) + written.left,
                              surface->w * 4, surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) + size_t(written.top) * surface->pitch +
                                  size_t(written.left) * bpp,
                              surface->pitch);
        }
    }
    // Comes before the test for an empty result, so the lock is released on that way out too.
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (written.IsEmpty()) return;
    m_uUploadedPixels += uint64_t(written.Width()) * uint64_t(written.Height());
    // While the whole surface is waiting to be shown, single rectangles add nothing.
    if (!m_bWholeChanged)
        m_aChanged.push_back(SDL_Rect{written.left, written.top, written.Width(), written.Height()});
    m_bPresentPending = true;
}

// Paints part of the picture black in the surface; the frame buffer keeps its contents. Surface is
// called before the blit test, so a new surface is taken up even while blitting is off.
void Window::Clear(const Rect& rect) {
    SDL_Surface* surface = Surface();
    if (!surface || !IsBlitEnabled()) return;
    Rect r = rect, src = rect;
    if (!ClipRects(r, m_imageRect, src, m_imageRect)) return;
    int x0, x1, y0, y1;
    // Both ends are rounded outwards, so no coloured line is left at the edge of a cleared area.
    MapImageSpan(r.left, r.right, &x0, &x1, true);
    MapImageSpan(r.top, r.bottom, &y0, &y1, false);
    SDL_Rect dr{x0, y0, x1 - x0, y1 - y0};
    if (dr.w <= 0 || dr.h <= 0) return;
    SDL_FillRect(surface, &dr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (!m_bWholeChanged) m_aChanged.push_back(dr);
    m_bPresentPending = true;
}

// The bands are not painted separately: the whole surface is drawn again, the image with it.
void Window::ClearBorders() {
    if (Surface()) DrawWhole();
}

// Draws into the surface; the screen changes at the next Present. Surface comes first because it
// may put a new surface and layout in place.
void Window::BlitRect(const Rect& rect) {
    if (!Surface() || !m_pFrameBuffer) return;
    DrawRect(rect);
}

// Hands the areas drawn since the last call to the system and empties the list.
void Window::Present() {
    if (!m_pWindow || !m_pSurface) {
        m_bPresentPending = false;
        return;
    }
    // Beyond 64 rectangles one update of the whole surface replaces the long list.
    if (m_bWholeChanged || m_aChanged.size() > 64) {
        SDL_UpdateWindowSurface(m_pWindow);
        m_uPresentedPixels += uint64_t(m_pSurface->w) * uint64_t(m_pSurface->h);
    } else if (!m_aChanged.empty()) {
        SDL_UpdateWindowSurfaceRects(m_pWindow, m_aChanged.data(), int(m_aChanged.size()));
        for (const SDL_Rect& r : m_aChanged)
            m_uPresentedPixels += uint64_t(r.w) * uint64_t(r.h);
    }
    m_aChanged.clear();
    m_bWholeChanged = false;
    m_bPresentPending = false;
    // Counts a call with an empty list too, as long as there is a surface.
    ++m_uPresents;
}

// Copies the surface, bands included, as 0xRRGGBB values without row padding. It holds what was
// drawn last, which Present may not have shown yet.
bool Window::ReadScreen(std::vector<uint32_t>& pixels, int* width, int* height) {
    SDL_Surface* surface = Surface();
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    // Zeroed first, so a conversion that fails leaves black; the size is reported in that case
    // too, with the result false.
    pixels.assign(size_t(surface->w) * size_t(surface->h), 0);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const bool ok =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGB888, pixels.data(), surface->w * 4) == 0;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    for (uint32_t& p : pixels)
        p &= 0xFFFFFFu;
    *width = surface->w;
    *height = surface->h;
    return ok;
}

// Null counts as an empty title, and an unchanged title does not reach SDL. The text is
// Windows-1252, while SDL expects UTF-8.
void Window::SetTitle(const char* text) {
    if (!text) text = "";
    if (strcmp(text, GetTitle()) == 0) return;
    VWindow::SetTitle(text);
    if (m_pWindow) SDL_SetWindowTitle(m_pWindow, Windows1252ToUtf8(text).c_str());
}

// Expects rows of width * 4 bytes without padding, in the byte order red, green, blue, alpha. Does
// nothing before the SDL window exists.
void Window::SetIcon(const uint8_t* rgba, int width, int height) {
    if (!m_pWindow || !rgba || width <= 0 || height <= 0) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(m_pWindow, icon);
    // SDL keeps its own copy of the icon. The surface merely wrapped the caller's pixels, so
    // freeing it leaves them alone.
    SDL_FreeSurface(icon);
}

// Switches to full screen and remembers the choice in the settings.
void Window::GoFullScreen() {
    if (m_bFullScreen || !m_pWindow) return;
    if (EnterFullScreen()) {
        m_bFullScreen = true;
        m_bAppActive = true;
        WriteSetting("FullScreen", true);
    } else {
        m_bFullScreen = false;
        WriteSetting("FullScreen", false);
        // Cleared along with the setting, so that a failed switch is not tried again at the next
        // activation.
        m_bRestoreFullScreenOnActivate = false;
    }
    // After m_bFullScreen is set, because the layout rules depend on it.
    UpdateRects();
    Repaint();
}

// Leaves full screen. With saveSetting false this is a passing change: the setting still says full
// screen, and OnFocusGained switches back.
void Window::GoWindowed(bool saveSetting) {
    if (!m_bFullScreen) return;
    if (m_pWindow && SDL_SetWindowFullscreen(m_pWindow, 0) != 0)
        DebugPrintf("Cannot leave full screen: %s\n", SDL_GetError());
    // Without a window manager nothing gives the window its old size and
    // place back: it is laid out again as at the start.
    if (m_pWindow) PlaceWindow();
    m_bFullScreen = false;
    if (saveSetting) WriteSetting("FullScreen", false);
    m_bRestoreFullScreenOnActivate = !saveSetting;
    UpdateRects();
    Repaint();
}

// The user's own choice, so both ways store it.
void Window::ToggleFullScreen() {
    if (m_bFullScreen)
        GoWindowed(true);
    else
        GoFullScreen();
}

// Gives back the mouse, the SDL window and the registry entry. It may run twice, as the destructor
// calls it again: the steps test for what is left to do.
void Window::Destroy() {
    if (m_bFullScreen && m_pWindow) SDL_SetWindowFullscreen(m_pWindow, 0);
    m_bFullScreen = false;
    if (m_bCaptured) SDL_CaptureMouse(SDL_FALSE);
    m_bCaptured = false;
    // The surface belongs to the SDL window and goes with it, so the pointer is dropped first.
    m_pSurface = nullptr;
    m_aChanged.clear();
    m_bWholeChanged = false;
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    m_pWindow = nullptr;
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    // The last window gone, the list gives its memory back: nothing stays behind at exit.
    if (reg.empty()) std::vector<Window*>().swap(reg);
    m_uWindowID = 0;
    m_bPresentPending = false;
}

// The width the window takes up with the image at its own size, frame included; scaling is not
// counted, and full screen has no frame.
int Window::GetScreenWidth() const {
    return m_imageRect.Width() + (m_bFullScreen ? 0 : m_iBorderLeft + m_iBorderRight);
}

int Window::GetScreenHeight() const {
    return m_imageRect.Height() + (m_bFullScreen ? 0 : m_iBorderTop + m_iBorderBottom);
}

// Brings the frame sizes, the window rectangle and the layout up to date with what SDL reports,
// and redraws if the picture moved. To be called after a change of place, size or m_bFullScreen.
void Window::UpdateRects() {
    if (!m_pWindow) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(m_pWindow, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    if (m_bFrameGuessed && top + left + bottom + right > 0) {
        // Placed before the window manager framed it: the place asked for may
        // have become the frame's corner, pushing the picture's foot off a
        // screen it just fits. Laid out again once, with the real frame.
        m_bFrameGuessed = false;
        // A maximized or full-screen window has its place already and is left there.
        if (!m_bFullScreen && !(SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_MAXIMIZED)) PlaceWindow();
    }
    int x = 0, y = 0, w = 0, h = 0;
    // SDL's place and size leave out the frame, so it is added around them: x 100 and width 640
    // with borders of 8 give 92 to 748.
    SDL_GetWindowPosition(m_pWindow, &x, &y);
    SDL_GetWindowSize(m_pWindow, &w, &h);
    m_iBorderLeft = left;
    m_iBorderTop = top;
    m_iBorderRight = right;
    m_iBorderBottom = bottom;
    m_windowRect = Rect(x - left, y - top, x + w + right, y + h + bottom);
    // The layers above see the image only: the client area is the image, and
    // the scaling and the bands around it stay in here. The window's picture
    // has the drawable area's pixels.
    SDL_Surface* surface = Surface();
    // Without a surface the window's own size keeps the layout usable for mouse positions.
    const int outW = surface ? surface->w : w, outH = surface ? surface->h : h;
    // Full screen always fills the screen across or down; a window keeps
    // whole multiples while they fill most of it.
    const WindowLayout layout =
        ComputeWindowLayout(outW, outH, m_imageRect.Width(), m_imageRect.Height(), m_bFullScreen);
    const bool moved = layout.destX != m_oLayout.destX || layout.destY != m_oLayout.destY ||
                       layout.destWidth != m_oLayout.destWidth || layout.destHeight != m_oLayout.destHeight ||
                       layout.outWidth != m_oLayout.outWidth || layout.outHeight != m_oLayout.outHeight;
    m_oLayout = layout;
    // Catches a layout that changed while the surface stayed the same, as when m_bFullScreen alone
    // was switched.
    if (moved) DrawWhole();
}

void Window::Repaint() {
    // The window's picture still holds the image; shown again whole.
    if (!Surface()) return;
    // Marks the surface as changed without scaling anything again, and shows it at once.
    m_bWholeChanged = true;
    m_bPresentPending = true;
    Present();
}

// Maps an image span to output coordinates along one axis, the start rounded down and the end up.
// With 640 pixels on 1440 and an origin of 240, pixel 1 to 2 becomes 240 + 2 to 240 + 5.
// Neighbouring spans may overlap but leave no gap.
void Window::MapImageSpan(int from, int to, int* first, int* last, bool across) const {
    const int image = across ? m_imageRect.Width() : m_imageRect.Height();
    const int dest = across ? m_oLayout.destWidth : m_oLayout.destHeight;
    const int origin = across ? m_oLayout.destX : m_oLayout.destY;
    if (image <= 0) {
        *first = *last = 0;
        return;
    }
    *first = origin + int(int64_t(from) * dest / image);
    *last = origin + int((int64_t(to) * dest + image - 1) / image);
}

// Takes a point in window coordinates through output pixels to the image, counted from
// m_imageRect's corner. Points in the bands or outside the window come out negative or beyond the
// image's size.
void Window::WindowToImage(int wx, int wy, int* x, int* y) const {
    int ox = wx, oy = wy;
    if (m_pWindow) {
        int w = 0, h = 0;
        SDL_GetWindowSize(m_pWindow, &w, &h);
        // High-density displays: the drawable area has more pixels than the window has points.
        if (w > 0 && h > 0 && (m_oLayout.outWidth != w || m_oLayout.outHeight != h)) {
            // With a window 800 points wide and a surface of 1600 pixels, point 400 becomes output
            // column 800.
            ox = FloorDiv(int64_t(wx) * m_oLayout.outWidth, w);
            oy = FloorDiv(int64_t(wy) * m_oLayout.outHeight, h);
        }
    }
    MapOutputToImage(m_oLayout, m_imageRect.Width(), m_imageRect.Height(), ox, oy, x, y);
    *x -= m_imageRect.left;
    *y -= m_imageRect.top;
}

// False until a first mouse event. The window position is kept and mapped anew here, so after a
// resize the answer fits the new layout although the mouse did not move.
bool Window::GetLastMousePosition(int* x, int* y) const {
    if (!m_bHaveMouse) return false;
    WindowToImage(m_iLastMouseX, m_iLastMouseY, x, y);
    return true;
}

void Window::HandleEvent(const SDL_Event& e) {
    // May be null; it is tested before each use.
    WindowInput* in = GetWindowInput();
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MOVED:
            UpdateRects();
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // Changes while the window is hidden or in full screen are not the user's choice and
            // must not overwrite the setting.
            if (m_bIsMainWindow && IsShown() && !m_bFullScreen)
                WriteSetting("MaximizeWindow", e.window.event == SDL_WINDOWEVENT_MAXIMIZED);
            UpdateRects();
            Repaint();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateRects();
            Repaint();
            if (m_bIsMainWindow) RefreshSdlCursor();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            FlushAndBlit(m_imageRect);
            Repaint();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Only a request: the window stays until the program destroys it.
            if (in) in->RequestQuit();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            OnFocusGained(e.window.timestamp);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held key will go to another program, so the modifiers are cleared
            // here and not left stuck.
            m_bAppActive = false;
            SetKeyModifierState(0);
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            if (GetRedrawOnDisplayChange()) {
                SDL_DisplayMode mode;
                if (g_poApplication && SDL_GetDesktopDisplayMode(std::max(0, e.window.data1), &mode) == 0)
                    g_poApplication->m_ucColorDepth = uint8_t(SDL_BITSPERPIXEL(mode.format));
                UpdateRects();
                DirtyAll();
                FlushDirtyRects();
                Repaint();
            }
            break;
        default:
            break;
        }
        break;
    case SDL_DISPLAYEVENT:
        // The rectangles come first, since the redraw that follows relies on the new layout.
        if (GetRedrawOnDisplayChange()) {
            UpdateRects();
            DirtyAll();
            FlushDirtyRects();
            Repaint();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKeyEvent(e);
        break;
    case SDL_TEXTINPUT:
        OnTextInput(e.text.text);
        break;
    case SDL_MOUSEMOTION: {
        // Noted even if the movement is not passed on, so GetLastMousePosition stays current.
        m_iLastMouseX = e.motion.x;
        m_iLastMouseY = e.motion.y;
        m_bHaveMouse = true;
        // Input code that handles further events during OnMouseMove could arrive here again; the
        // flag stops such nested calls. The wheel and the activating click share it.
        if (m_bInMouseMove || !(GetInputWhenInactive() || m_bAppActive) || !in) break;
        int x, y;
        WindowToImage(e.motion.x, e.motion.y, &x, &y);
        m_bInMouseMove = true;
        in->OnMouseMove(x, y);
        m_bInMouseMove = false;
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButtonEvent(e);
        break;
    case SDL_MOUSEWHEEL: {
        if (m_bInMouseMove || !in) break;
        double dy = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        // One notch counts 120, so half a notch on a fine wheel gives 60. Movements that round to
        // 0 are dropped.
        int delta = int(std::lround(dy * 120.0));
        if (delta == 0) break;
        int x, y;
        WindowToImage(e.wheel.mouseX, e.wheel.mouseY, &x, &y);
        m_bInMouseMove = true;
        in->OnMouseWheel(this, x, y, delta);
        m_bInMouseMove = false;
        break;
    }
    default:
        break;
    }
}

// Decides whether the next press is the one that activated the window, goes back to full screen if
// it was left for a moment, and redraws. The press may arrive before or after this event, so both
// orders are covered.
void Window::OnFocusGained(uint32_t timestamp) {
    // A press that came just before the activation was the activating click already.
    bool justSwallowed =
        m_uLastSwallowedPress != 0 && timestamp - m_uLastSwallowedPress <= kActivationClickMs;
    if (!GetInputWhenInactive() && !justSwallowed) {
        m_bSwallowNextClick = true;
        // Focus gained at 5000 swallows a press up to 5300; a later one counts as a real click.
        m_uSwallowDeadline = timestamp + kActivationClickMs;
    }
    if (m_bRestoreFullScreenOnActivate) {
        // Cleared before the switch, so one activation makes one attempt.
        m_bRestoreFullScreenOnActivate = false;
        GoFullScreen();
    }
    DirtyAll();
    FlushDirtyRects();
    m_bAppActive = true;
    Repaint();
}

// Passes on the left and right buttons and swallows the press that merely activated the window.
// Where input is wanted while inactive, nothing is swallowed.
void Window::OnMouseButtonEvent(const SDL_Event& e) {
    if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return;
    WindowInput* in = GetWindowInput();
    bool right = e.button.button == SDL_BUTTON_RIGHT;
    m_iLastMouseX = e.button.x;
    m_iLastMouseY = e.button.y;
    m_bHaveMouse = true;
    int x, y;
    WindowToImage(e.button.x, e.button.y, &x, &y);
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        bool swallow = false;
        if (!GetInputWhenInactive()) {
            if (!m_bAppActive) {
                swallow = true;
                // 0 stands for no swallowed press, so a press at time 0 is stored as 1.
                // OnFocusGained compares this time with its own.
                m_uLastSwallowedPress = std::max<uint32_t>(e.button.timestamp, 1);
            } else if (m_bSwallowNextClick && int32_t(e.button.timestamp - m_uSwallowDeadline) <= 0) {
                // The signed difference stays right when the millisecond counter wraps. With the
                // deadline at 5300, a press at 5200 gives -100 and is swallowed; one at 5400 gives
                // 100 and goes through.
                swallow = true;
            }
        }
        // Any press uses up the mark, swallowed or not.
        m_bSwallowNextClick = false;
        if (swallow) {
            // The click that activated the window: the program sees the pointer move there.
            if (!m_bInMouseMove && m_bAppActive && in) {
                m_bInMouseMove = true;
                in->OnMouseMove(x, y);
                m_bInMouseMove = false;
            }
            return;
        }
        // Keeps the mouse events coming while the button is held outside the window, so the
        // release is not missed.
        SDL_CaptureMouse(SDL_TRUE);
        m_bCaptured = true;
        if (in) in->OnMouseButton(this, x, y, right, true);
    } else {
        // The release of a swallowed press comes through here as well, so OnMouseButton can get a
        // release without its press.
        SDL_CaptureMouse(SDL_FALSE);
        m_bCaptured = false;
        if (in) in->OnMouseButton(this, x, y, right, false);
    }
}

// Turns one key event into key presses, a control character or a release. Printable characters are
// not produced here; they arrive in OnTextInput.
void Window::OnKeyEvent(const SDL_Event& e) {
    const SDL_Keysym& k = e.key.keysym;
    // Before the test for an input object, because OnTextInput needs the state and the text event
    // carries none.
    SetKeyModifierState(k.mod);
    WindowInput* in = GetWindowInput();
    if (!in) return;
    int vk = VirtualKeyFromSDL(k);
    // Alt with a key (or F10, or Alt itself) is a system key: only Alt+Enter does anything.
    bool system = vk == VK_F10 || (vk == VK_MENU && !(k.mod & KMOD_CTRL)) || IsAltOnly(k.mod);
    if (e.type == SDL_KEYDOWN) {
        if (system) {
            // Key repeat is left out, so holding Alt+Enter posts the command once.
            if (vk == VK_RETURN && !e.key.repeat && in->IsInGame()) in->PostCommand(-100);
            return;
        }
        if (vk != 0) {
            // Most keys get one call with true. The arrows, Page Up, Page Down, Home, End and
            // Delete get two, with false first: the Left key, 0x25, lies between the limits, while
            // Space, 0x20, is taken out by name.
            if (vk < 0x1C || (vk > 0x28 && vk != VK_DELETE) || vk == VK_SPACE) {
                in->OnKeyDown(this, vk, true, false);
            } else {
                in->OnKeyDown(this, vk, false, false);
                in->OnKeyDown(this, vk, true, false);
            }
        }
        // Enter thus gives OnKeyDown first and then character 13; Backspace gives a second
        // OnKeyDown through DeliverChar.
        int ch = ControlCharacter(k);
        if (ch >= 0) DeliverChar(ch);
    } else {
        if (system || vk == 0) return;
        // The last argument marks a release; here the value is a key code and not a character.
        in->OnChar(this, vk, false, true);
    }
}

// Delivers typed text one Windows-1252 character at a time, judged by the modifiers of the last
// key event.
void Window::OnTextInput(const char* text) {
    uint16_t mod = GetKeyModifierState();
    bool ctrl = (mod & KMOD_CTRL) != 0, alt = (mod & KMOD_ALT) != 0;
    // Control or Alt combinations type nothing; Ctrl+Alt (AltGr) does.
    if ((ctrl != alt) && !(mod & KMOD_MODE)) return;
    // Counts characters that Windows-1252 cannot hold. However many there are, the input is told
    // once per event, after the others were delivered.
    int dropped = 0;
    std::string bytes = Utf8ToWindows1252(text, &dropped);
    // Unsigned, so that é stays 233 and does not turn negative. Control characters are skipped
    // because OnKeyEvent delivers them; Enter could otherwise be typed twice.
    for (unsigned char c : bytes)
        if (c >= 0x20 && c != 0x7F) DeliverChar(c);
    if (dropped > 0)
        if (WindowInput* in = GetWindowInput()) in->OnUnstorableChar(this);
}

// Passes on one character from ControlCharacter or OnTextInput. Ctrl+H comes out as 1 + 7 = 8 and
// so acts like Backspace.
void Window::DeliverChar(int ch) {
    WindowInput* in = GetWindowInput();
    if (!in) return;
    // Backspace's character is one more key press for the edit boxes; every
    // other character (Enter too) is typed.
    if (ch != VK_BACK)
        in->OnChar(this, ch, false, false);
    else
        in->OnKeyDown(this, ch, false, false);
}
