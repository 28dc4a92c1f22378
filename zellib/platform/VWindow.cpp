/*
 * Collects the parts of the window that changed and brings them to the screen. AddDirtyRect
 * appends a rectangle and merges it with its neighbours; FlushDirtyRects later takes them off the
 * front one by one, has the painter redraw each into the frame buffer and then copies it out.
 * Rectangles are ignored while the window is not shown. The list nodes come from a pool whose free
 * list, block chain and counters are shared by all windows.
 */
#include "zellib/platform/VWindow.h"

#include "zellib/platform/VApplication.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

uint64_t BlitPixelCount = 0;
uint64_t SpritePixelCount = 0;

namespace {

bool g_bShowDirtyRects = false;

// The pool's free list is threaded through the storage of freed rectangles;
// each block starts with a link to the block taken before it.
struct FreeRect {
    FreeRect* next;
};
struct PoolBlock {
    PoolBlock* previous;
};
FreeRect* g_pFreeRects = nullptr;
PoolBlock* g_pBlocks = nullptr;
int g_iPoolBlocks = 0;
// Pool rectangles handed out and not yet returned; ReleasePool frees the blocks only at 0.
int g_iRectsOut = 0;
constexpr int RECTS_PER_BLOCK = 32;
// The link's size rounded up to the strictest alignment, so that the rectangles behind it are
// aligned: 8 bytes with an alignment of 16 give 16.
constexpr size_t BLOCK_HEAD =
    (sizeof(PoolBlock) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

} // namespace

void SetShowDirtyRects(bool on) {
    g_bShowDirtyRects = on;
}
// On when set here (tests) or when the application read it from the settings.
bool GetShowDirtyRects() {
    return g_bShowDirtyRects || (g_poApplication && g_poApplication->m_bShowDirtyRects);
}

void* VWindowRECT::operator new(std::size_t size) {
    // A derived class is larger than a pool slot, so it goes to the global allocator; operator
    // delete makes the same test on the size and has to stay in step.
    if (size != sizeof(VWindowRECT)) return ::operator new(size);
    if (!g_pFreeRects) {
        static_assert(sizeof(VWindowRECT) >= sizeof(FreeRect));
        char* raw = static_cast<char*>(::operator new(BLOCK_HEAD + sizeof(VWindowRECT) * RECTS_PER_BLOCK));
        PoolBlock* head = reinterpret_cast<PoolBlock*>(raw);
        head->previous = g_pBlocks;
        g_pBlocks = head;
        ++g_iPoolBlocks;
        char* block = raw + BLOCK_HEAD;
        // The first is handed out; the other 31 are chained into the free list.
        for (int i = RECTS_PER_BLOCK - 1; i >= 1; --i) {
            // Chained from the last slot down to the second, so the free list hands them out in
            // rising address order.
            FreeRect* f = reinterpret_cast<FreeRect*>(block + i * sizeof(VWindowRECT));
            f->next = g_pFreeRects;
            g_pFreeRects = f;
        }
        ++g_iRectsOut;
        return block;
    }
    FreeRect* f = g_pFreeRects;
    g_pFreeRects = f->next;
    ++g_iRectsOut;
    return f;
}

void VWindowRECT::operator delete(void* p, std::size_t size) {
    if (!p) return;
    if (size != sizeof(VWindowRECT)) {
        ::operator delete(p);
        return;
    }
    FreeRect* f = static_cast<FreeRect*>(p);
    // The link overwrites the first bytes of the dead rectangle, so its contents are lost from
    // here on.
    f->next = g_pFreeRects;
    g_pFreeRects = f;
    --g_iRectsOut;
}

int VWindowRECT::PoolBlockCount() {
    return g_iPoolBlocks;
}

bool VWindowRECT::ReleasePool() {
    if (g_iRectsOut != 0) return false;
    while (g_pBlocks) {
        // The link lies inside the block, so it is read before the block is freed.
        PoolBlock* previous = g_pBlocks->previous;
        ::operator delete(g_pBlocks);
        g_pBlocks = previous;
    }
    // The free list ran through the blocks just freed. With it null, the next allocation starts a
    // new block.
    g_pFreeRects = nullptr;
    g_iPoolBlocks = 0;
    return true;
}

VWindow::~VWindow() {
    DeleteDirtyRects();
    delete m_pFrameBuffer;
    delete[] m_pszTitle;
}

void VWindow::Create(int width, int height) {
    m_clientRect = Rect(0, 0, width, height);
    m_imageRect = Rect(0, 0, width, height);
    // The old frame buffer goes away here, so pointers got from GetFrameBuffer must be fetched
    // again after Create.
    delete m_pFrameBuffer;
    m_pFrameBuffer = new FrameBuffer(width, height, 4, false);
}

void VWindow::Clear(const Rect&) {}

void VWindow::BlitRect(const Rect&) {}

void VWindow::SetTitle(const char* text) {
    // The old title is freed before text is read, so text must not be the pointer that GetTitle
    // returned.
    delete[] m_pszTitle;
    m_pszTitle = nullptr;
    if (!text) return;
    size_t n = strlen(text);
    m_pszTitle = new char[n + 1];
    memcpy(m_pszTitle, text, n + 1);
}

void VWindow::RepaintRect(const Rect& rect) {
    if (m_pPainter) m_pPainter->DrawAllPlanes(this, rect);
}

Rect VWindow::GetDirtyRect(int index) const {
    const VWindowRECT* r = static_cast<const VWindowRECT*>(m_dirtyRects.At(index));
    return r ? r->ToRect() : Rect();
}

void VWindow::AddDirtyRectUnmerged(const Rect& rect) {
    // Unlike AddDirtyRect, this neither merges nor limits the length of the list.
    if (rect.IsEmpty() || !m_bShown) return;
    m_dirtyRects.AddToEnd(new VWindowRECT(rect));
}

void VWindow::AddDirtyRect(const Rect& rect) {
    if (rect.IsEmpty() || !m_bShown) return;
    m_dirtyRects.AddToEnd(new VWindowRECT(rect));
    Merge();
    // Tested after merging, so only rectangles that stay apart count. The 31st replaces the list
    // with the whole client area, which costs more pixels but keeps Merge, which compares pairs,
    // short.
    if (m_dirtyRects.Size() > MAX_DIRTY_RECTS) {
        DeleteDirtyRects();
        m_dirtyRects.AddToEnd(new VWindowRECT(Rect(0, 0, GetClientAreaWidth(), GetClientAreaHeight())));
    }
}

void VWindow::Merge() {
    // Two rectangles become their bounding box when that box is below nine
    // eighths of their summed areas; every merge starts the pass again, so a
    // merge that reaches a third rectangle collapses the chain in one call.
    int i = 0;
    while (i <= m_dirtyRects.Size() - 2) {
        VWindowRECT* a = static_cast<VWindowRECT*>(m_dirtyRects.At(i));
        bool merged = false;
        for (int j = i + 1; j <= m_dirtyRects.Size() - 1; ++j) {
            VWindowRECT* b = static_cast<VWindowRECT*>(m_dirtyRects.At(j));
            int64_t sum = a->Area() + b->Area();
            // A local on the stack, so trying a pair takes nothing from the pool.
            VWindowRECT u(Rect(std::min(a->left, b->left), std::min(a->top, b->top),
                               std::max(a->right, b->right), std::max(a->bottom, b->bottom)));
            // Two 10 x 10 squares side by side have a box of 200, below 200 + 25, and merge.
            // Touching only at a corner their box is 400, and they stay apart.
            if (u.Area() < sum + (sum >> 3)) {
                a->left = u.left;
                a->top = u.top;
                a->right = u.right;
                a->bottom = u.bottom;
                m_dirtyRects.DeleteAt(j);
                delete b;
                merged = true;
                break;
            }
        }
        // The grown rectangle may now fit one that was passed over earlier, hence the restart. It
        // ends because each merge shortens the list by one.
        i = merged ? 0 : i + 1;
    }
}

void VWindow::DeleteDirtyRects() {
    m_dirtyRects.DeleteAll();
}

void VWindow::FlushDirtyRects() {
    // The size is read anew each time, so rectangles added while repainting are flushed in this
    // same call.
    while (m_dirtyRects.Size() > 0) {
        VWindowRECT* first = static_cast<VWindowRECT*>(m_dirtyRects.At(0));
        // Copied out because the node returns to the pool before the repaint, which may itself add
        // rectangles.
        Rect rect = first->ToRect();
        m_dirtyRects.DeleteAt(0);
        delete first;
        BlitPixelCount += uint64_t(rect.Width()) * uint64_t(rect.Height());
        RepaintRect(rect);
        // The stripes go on after the repaint, which would cover them, and before the copy, which
        // has to show them.
        if (GetShowDirtyRects()) DrawStripes(rect);
        if (m_bBlitEnabled) BlitRect(rect);
    }
}

void VWindow::DrawStripes(const Rect& rect) {
    // The spacing runs from 2 to 14 and starts again at 2, so rectangles flushed one after another
    // look different. It never reaches 0, which would keep the loop below from advancing.
    m_iStripeSpacing = (m_iStripeSpacing + 1) % 15;
    if (m_iStripeSpacing < 2) m_iStripeSpacing = 2;
    if (!m_pFrameBuffer) return;
    int fw = m_pFrameBuffer->GetWidth(), fh = m_pFrameBuffer->GetHeight();
    // Grown by one pixel on each side, then clipped to the frame buffer.
    int x0 = std::max(rect.left - 1, 0), x1 = std::min(rect.right + 1, fw);
    int yEnd = std::min(rect.bottom + 1, fh);
    for (int y = std::max(rect.top - 1, 0); y < yEnd; y += m_iStripeSpacing)
        m_pFrameBuffer->DrawHLine(x0, x1, y, MakeColor(255, 0, 0, 255), BLEND_ALPHA);
}

void VWindow::FlushAndBlit(const Rect& rect) {
    FlushDirtyRects();
    // Copies rect even if no part of it was dirty, but does not repaint it; only the pending
    // rectangles are redrawn.
    if (m_bBlitEnabled) BlitRect(rect);
}

void VWindow::InvalidateAll() {
    // Repaints what is pending and copies the whole client area at once. DirtyAll instead marks
    // the whole area to be redrawn at the next flush.
    FlushAndBlit(Rect(0, 0, GetClientAreaWidth(), GetClientAreaHeight()));
}

void VWindow::DirtyAll() {
    AddDirtyRect(Rect(0, 0, GetClientAreaWidth(), GetClientAreaHeight()));
}
