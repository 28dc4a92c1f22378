// A window without a screen: the frame buffer lives in memory and every copy
// to the screen is recorded instead (the rectangle, and the pixels into a
// second buffer that stands for what the screen shows). Used headless, by
// every test; the SDL window plugs into the same VWindow.
#pragma once
#include "zellib/platform/VWindow.h"

#include <vector>

class MemoryWindow : public VWindow {
public:
    MemoryWindow() = default;
    ~MemoryWindow() override;

    void Create(int width, int height) override;
    void BlitRect(const Rect& rect) override;
    void Clear(const Rect& rect) override;
    void GoFullScreen() override { m_bFullScreen = true; }
    void GoWindowed(bool) override { m_bFullScreen = false; }
    void ToggleFullScreen() override { m_bFullScreen = !m_bFullScreen; }
    bool IsFullScreen() const override { return m_bFullScreen; }

    // Every rectangle copied to the screen since the last ClearBlits, in order.
    const std::vector<Rect>& GetBlits() const { return m_blits; }
    void ClearBlits() { m_blits.clear(); }
    // What the screen shows: the pixels of the frame buffer as last copied.
    FrameBuffer* GetScreen() const { return m_pScreen; }

private:
    std::vector<Rect> m_blits;
    FrameBuffer* m_pScreen = nullptr;
    bool m_bFullScreen = false;
};
