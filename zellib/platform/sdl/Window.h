// The program's one top-level window over SDL2: a window (or desktop full
// screen) showing the 640 x 480 frame buffer, scaled by whole multiples where
// it fits and letterboxed, and the window procedure that turns SDL's events
// into the calls of WindowInput, with the image's coordinates, so the layers
// above see a plain 640 x 480 window. Only what changed is scaled into the
// window's own picture and handed to the screen, so a frame that changes a
// few small rectangles costs what they cost, whatever the window's size.
#pragma once
#include "zellib/platform/VWindow.h"

#include <cstdint>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

// Where the image lies in a drawable area of outW x outH pixels, centred:
// scaled by the largest whole multiple that fits while it covers at least
// kWholeMultipleShare of what the largest fraction would (with fill, only
// when it fills the area across or down), else by that fraction, as if drawn
// enlarged by enlargeBy without smoothing and then reduced smoothly.
constexpr double kWholeMultipleShare = 0.85;
struct WindowLayout {
    int outWidth = 0, outHeight = 0;
    int destX = 0, destY = 0, destWidth = 0, destHeight = 0;
    bool wholeMultiple = true;
    int enlargeBy = 1;
};
WindowLayout ComputeWindowLayout(int outWidth, int outHeight, int imageWidth, int imageHeight,
                                 bool fill = false);
// A point of the drawable area in image pixels (outside the image: beyond its
// edges, negative on the left and top).
void MapOutputToImage(const WindowLayout& layout, int imageWidth, int imageHeight, int ox, int oy, int* x,
                      int* y);
// The whole multiple of the image that fits an area with room for the frame; 0 when not even 1 does.
int ChooseWindowScale(int usableWidth, int usableHeight, int frameWidth, int frameHeight, int imageWidth,
                      int imageHeight);
// The window's inside for a work area with room for the frame, laid out as
// above; false when not even the image's own size fits.
bool ChooseWindowSize(int usableWidth, int usableHeight, int frameWidth, int frameHeight, int imageWidth,
                      int imageHeight, int* width, int* height);

// Draws the part of an image (32-bit pixels, `stride` pixels a row) that `src`
// covers into an output of 32-bit pixels laid out as `layout` says, the
// pixels around it that a smooth reduction blends with it included; answers
// the output rectangle written (empty when none).
Rect ScaleImageRect(const uint32_t* image, int stride, int imageWidth, int imageHeight, const Rect& src,
                    const WindowLayout& layout, uint32_t* out, int outStride);

// The gamma value new players' picture settings start from ("Gamma", 1.5 by default).
double GetGammaSetting();

class Window : public VWindow {
public:
    Window();
    ~Window() override;

    void Create(int width, int height) override;
    void Show() override;
    void Hide() override;
    void Clear(const Rect& rect) override;
    void BlitRect(const Rect& rect) override;
    void SetTitle(const char* text) override;
    void SetIcon(const uint8_t* rgba, int width, int height) override;
    void GoFullScreen() override;
    void GoWindowed(bool saveSetting) override;
    void ToggleFullScreen() override;
    bool IsFullScreen() const override { return m_bFullScreen; }
    void Destroy() override;
    int GetScreenWidth() const override;
    int GetScreenHeight() const override;
    void UpdateRects();
    // Black bands around the image, drawn with the next whole repaint.
    void ClearBorders();

    // The window procedure: one SDL event addressed to this window (or to no window).
    void HandleEvent(const SDL_Event& event);
    // Shows what was copied since the last present; the message pump calls it.
    void Present();
    bool IsPresentPending() const { return m_bPresentPending; }
    uint64_t GetPresentCount() const { return m_uPresents; }
    // Pixels written into the window's picture by the copies, and redrawn on
    // screen by the presents, since the window was made.
    uint64_t GetUploadedPixels() const { return m_uUploadedPixels; }
    uint64_t GetPresentedPixels() const { return m_uPresentedPixels; }

    // The window from an SDL window id, null when it is none of ours.
    static Window* FromID(uint32_t id);
    uint32_t GetID() const { return m_uWindowID; }
    SDL_Window* GetSDLWindow() const { return m_pWindow; }

    bool IsMainWindow() const { return m_bIsMainWindow; }
    void SetMainWindow(bool on) { m_bIsMainWindow = on; }
    bool IsAppActive() const { return m_bAppActive; }
    bool IsMouseCaptured() const { return m_bCaptured; }
    bool GetRestoreFullScreenOnActivate() const { return m_bRestoreFullScreenOnActivate; }
    const WindowLayout& GetLayout() const { return m_oLayout; }

    // A point of the window (SDL's window coordinates) in image pixels.
    void WindowToImage(int wx, int wy, int* x, int* y) const;
    // The last position the mouse was seen at, in image pixels; false when none yet.
    bool GetLastMousePosition(int* x, int* y) const;
    // Reads what the window shows (top-down rows of 0x00RRGGBB, the whole
    // drawable area); false when there is no picture.
    bool ReadScreen(std::vector<uint32_t>& pixels, int* width, int* height);

private:
    bool CreateSystemWindow();
    void CreateWindowed(bool saveSetting);
    // Size and place of the framed window on its desktop's work area.
    void PlaceWindow();
    bool EnterFullScreen();
    void WriteSetting(const char* key, bool value);
    bool ReadSetting(const char* key, bool defaultValue);
    void Repaint();
    // The window's picture, made again (and wholly repainted) when SDL gave it a new one.
    SDL_Surface* Surface();
    // The bands black and the whole image drawn into the window's picture.
    void DrawWhole();
    // Image pixels under `rect` into the window's picture, to be shown at the next present.
    void DrawRect(const Rect& rect);
    // The output pixels [first, last) across (or down) that show image pixels [from, to).
    void MapImageSpan(int from, int to, int* first, int* last, bool across) const;
    void OnKeyEvent(const SDL_Event& event);
    void OnTextInput(const char* text);
    void OnMouseButtonEvent(const SDL_Event& event);
    void OnFocusGained(uint32_t timestamp);
    void DeliverChar(int character);

    SDL_Window* m_pWindow = nullptr;
    SDL_Surface* m_pSurface = nullptr; // the window's picture (SDL's): what it shows
    std::vector<SDL_Rect> m_aChanged;  // parts of it drawn since the last present
    bool m_bWholeChanged = false;
    std::vector<uint32_t> m_aScratch; // rows for a picture whose pixels are not 32-bit RGB
    uint32_t m_uWindowID = 0;
    bool m_bIsMainWindow = true;
    bool m_bFullScreen = false;
    bool m_bRestoreFullScreenOnActivate = false;
    bool m_bSwallowNextClick = false;
    uint32_t m_uSwallowDeadline = 0;
    uint32_t m_uLastSwallowedPress = 0;
    bool m_bAppActive = false;
    bool m_bInMouseMove = false;
    bool m_bCaptured = false;
    bool m_bPresentPending = false;
    bool m_bHaveMouse = false;
    bool m_bSmallScreen = false;              // the desktop cannot hold a framed window of the image
    bool m_bFrameGuessed = false;             // placed before the frame's size was known
    int m_iLastMouseX = 0, m_iLastMouseY = 0; // window coordinates
    int m_iBorderLeft = 0, m_iBorderTop = 0, m_iBorderRight = 0, m_iBorderBottom = 0;
    uint64_t m_uPresents = 0;
    uint64_t m_uUploadedPixels = 0;
    uint64_t m_uPresentedPixels = 0;
    WindowLayout m_oLayout;
};
