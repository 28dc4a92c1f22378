// The system-independent half of the one window the program draws in: owns
// the frame buffer and collects the dirty rectangles that are repainted and
// copied to the screen once per frame. The system-specific Window supplies the
// copying (BlitRect) and the window management; the engine supplies the
// repainting through a WindowPainter, so this layer never calls the engine.
#pragma once
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/List.h"
#include "zellib/platform/Rect.h"

#include <cstddef>
#include <cstdint>

// One dirty rectangle, right and bottom exclusive. Allocated from a pool of
// blocks of 32 so that adding and flushing allocate nothing once it is warm.
class VWindowRECT : public Object {
public:
    VWindowRECT() = default;
    explicit VWindowRECT(const Rect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    // Blocks of 32 taken from the allocator so far. They are kept for the
    // program's life; ReleasePool gives them back at shutdown, when no
    // rectangle is in use (false, and nothing freed, otherwise).
    static int PoolBlockCount();
    static bool ReleasePool();

    Rect ToRect() const { return Rect(left, top, right, bottom); }
    bool IsEmpty() const { return !(left < right && top < bottom); }
    int64_t Area() const { return (int64_t(right) - left) * (int64_t(bottom) - top); }

    bool Equals(const VWindowRECT& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool Intersects(const VWindowRECT& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool ContainsPoint(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    bool Contains(const VWindowRECT& o) const {
        return left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom;
    }
    bool IsInside(const VWindowRECT& o) const { return o.Contains(*this); }

    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class VWindow;

// Repaints a rectangle of a window's frame buffer: the engine's shell draws its
// planes into it. Installed on the window with VWindow::SetPainter.
class WindowPainter {
public:
    virtual ~WindowPainter() = default;
    virtual void DrawAllPlanes(VWindow* window, const Rect& rect) = 0;
};

// Pixels copied to the screen and pixels drawn by sprites, for the frame-rate display.
extern uint64_t BlitPixelCount;
extern uint64_t SpritePixelCount;

// "ShowDirtyRects": flushed rectangles are overlaid with red stripes. On when
// the application read it from the settings, or when set here.
void SetShowDirtyRects(bool on);
bool GetShowDirtyRects();

class VWindow : public Object {
public:
    // More rectangles than this turn the list into one covering the client area.
    static constexpr int MAX_DIRTY_RECTS = 30;

    VWindow() = default;
    ~VWindow() override;
    VWindow(const VWindow&) = delete;
    VWindow& operator=(const VWindow&) = delete;

    virtual void Create(int width, int height);
    virtual void Show() { m_bShown = true; }
    virtual void Hide() { m_bShown = false; }
    // Paints a rectangle of the client area black.
    virtual void Clear(const Rect& rect);
    // Copies a rectangle of the frame buffer to the screen.
    virtual void BlitRect(const Rect& rect);
    virtual void SetTitle(const char* text);
    // The picture the desktop shows for the window: rows of RGBA bytes, top first.
    virtual void SetIcon(const uint8_t* /*rgba*/, int /*width*/, int /*height*/) {}
    virtual void GoFullScreen() {}
    virtual void GoWindowed(bool saveSetting) { (void)saveSetting; }
    virtual void ToggleFullScreen() {}
    virtual bool IsFullScreen() const { return false; }
    virtual void Destroy() {}
    virtual int GetScreenWidth() const { return GetWindowWidth(); }
    virtual int GetScreenHeight() const { return GetWindowHeight(); }

    // Repaints a rectangle into the frame buffer before it is copied: the painter's
    // DrawAllPlanes, or nothing while none is installed.
    virtual void RepaintRect(const Rect& rect);
    void SetPainter(WindowPainter* painter) { m_pPainter = painter; }
    WindowPainter* GetPainter() const { return m_pPainter; }

    void AddDirtyRect(const Rect& rect);
    void AddDirtyRectUnmerged(const Rect& rect);
    void FlushDirtyRects();
    void FlushAndBlit(const Rect& rect);
    void InvalidateAll();
    void DirtyAll();
    void DeleteDirtyRects();
    int GetNumDirtyRects() const { return m_dirtyRects.Size(); }
    Rect GetDirtyRect(int index) const;

    void EnableBlit() { m_bBlitEnabled = true; }
    void DisableBlit() { m_bBlitEnabled = false; }
    bool IsBlitEnabled() const { return m_bBlitEnabled; }
    bool IsShown() const { return m_bShown; }
    bool IsHidden() const { return !m_bShown; }

    FrameBuffer* GetFrameBuffer() const { return m_pFrameBuffer; }
    const char* GetTitle() const { return m_pszTitle ? m_pszTitle : ""; }

    int GetWindowWidth() const { return m_windowRect.Width(); }
    int GetWindowHeight() const { return m_windowRect.Height(); }
    int GetClientAreaWidth() const { return m_clientRect.Width(); }
    int GetClientAreaHeight() const { return m_clientRect.Height(); }
    int GetClientWidth() const { return m_imageRect.Width(); }
    int GetClientHeight() const { return m_imageRect.Height(); }
    const Rect& GetWindowRect() const { return m_windowRect; }
    const Rect& GetClientRect() const { return m_clientRect; }
    const Rect& GetImageRect() const { return m_imageRect; }

    void SetRedrawOnDisplayChange(bool on) { m_bRedrawOnDisplayChange = on; }
    void SetInputWhenInactive(bool on) { m_bInputWhenInactive = on; }
    void SetWatchCDRemoval(bool on) { m_bWatchCDRemoval = on; }
    void SetQuitOnCDRemoval(bool on) { m_bQuitOnCDRemoval = on; }
    bool GetRedrawOnDisplayChange() const { return m_bRedrawOnDisplayChange; }
    bool GetInputWhenInactive() const { return m_bInputWhenInactive; }
    bool GetWatchCDRemoval() const { return m_bWatchCDRemoval; }
    bool GetQuitOnCDRemoval() const { return m_bQuitOnCDRemoval; }

protected:
    Rect m_windowRect;
    Rect m_clientRect;
    Rect m_imageRect;
    FrameBuffer* m_pFrameBuffer = nullptr;
    bool m_bRedrawOnDisplayChange = true;
    bool m_bInputWhenInactive = false;
    bool m_bWatchCDRemoval = true;
    bool m_bQuitOnCDRemoval = false;
    List m_dirtyRects;
    bool m_bShown = false;
    char* m_pszTitle = nullptr;
    bool m_bBlitEnabled = true;

private:
    void Merge();
    void DrawStripes(const Rect& rect);

    WindowPainter* m_pPainter = nullptr;
    int m_iStripeSpacing = 0;
};
