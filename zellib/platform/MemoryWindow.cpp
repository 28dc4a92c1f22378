/*
 * Copies frame buffer pixels row by row into a second buffer of the window's size and logs the
 * rectangles asked for.
 */
#include "zellib/platform/MemoryWindow.h"

#include <algorithm>
#include <cstring>

MemoryWindow::~MemoryWindow() {
    delete m_pScreen;
}

void MemoryWindow::Create(int width, int height) {
    VWindow::Create(width, height);
    m_windowRect = Rect(0, 0, width, height);
    delete m_pScreen;
    m_pScreen = new FrameBuffer(width, height, 4, false);
}

void MemoryWindow::BlitRect(const Rect& rect) {
    // Recorded as asked, before clipping and even when there are no buffers.
    m_blits.push_back(rect);
    if (!m_pFrameBuffer || !m_pScreen) return;
    int x0 = std::max(rect.left, 0), x1 = std::min(rect.right, m_pFrameBuffer->GetWidth());
    int y0 = std::max(rect.top, 0), y1 = std::min(rect.bottom, m_pFrameBuffer->GetHeight());
    // A negative width would become a huge size_t in the copy; an empty height just skips the
    // loop.
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y)
        memcpy(m_pScreen->GetPixelRow(y) + x0, m_pFrameBuffer->GetPixelRow(y) + x0, size_t(x1 - x0) * 4);
}

void MemoryWindow::Clear(const Rect& rect) {
    if (m_pScreen)
        m_pScreen->FillRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1, MakeColor(0, 0, 0),
                            BLEND_ALPHA);
}
