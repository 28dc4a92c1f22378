// "FONT" records with their glyph sheets, as a text feature selects a font:
// the first two input bytes give the record's length, the record follows, the
// rest is the "TEX " sheet (numbered as the record names it). Every glyph
// rectangle must end inside the sheet, and every character must measure and
// draw safely.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelFont.h"

#include <algorithm>

namespace {
constexpr int32_t kFont = 90; // a "FONT" font: its table entry is all zero
VApplication* g_poApp = nullptr;

void Cache(ResourceManager* m, Resource* r) {
    m->AddResource(r);
    m->Release(r);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    g_poApp = new VApplication;
    g_poApp->Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1u << 20)) return 0;
    ResourceManager* m = g_poApp->m_poResourceManager;
    size_t length = std::min<size_t>(size_t(LoadLE16(data)), size - 2);
    const uint8_t* record = data + 2;
    const uint8_t* sheet = record + length;
    size_t sheetSize = size - 2 - length;
    if (length) Cache(m, new Resource(kResFONT, kFont, record, uint32_t(length), m));
    int32_t sheetNumber = length >= 2 ? int32_t(LoadLE16(record)) : 0;
    if (sheetNumber && sheetSize) Cache(m, new TSprite(kResTEX, sheetNumber, sheet, uint32_t(sheetSize), m));

    {
        zelFont font;
        font.SetFont(kFont, -1, zelFont::DEFAULT_COLOR);
        static FrameBuffer fb(96, 32, 4, false);
        TSprite* glyphs = font.GetGlyphSprite();
        if (font.GetFontKind() == zelFont::KIND_FONT && font.GetGlyphRects()) {
            const int w = glyphs ? std::max(0, glyphs->GetWidth(0, 0)) : 0;
            const int h = glyphs ? std::max(0, glyphs->GetHeight(0, 0)) : 0;
            const GlyphRects* rects = font.GetGlyphRects();
            ZEL_FUZZ_CHECK(rects->count <= 256);
            for (int i = 0; i < rects->count; ++i) {
                // Inside the sheet, or empty (one wholly outside it is made empty where it lies).
                const GlyphRect& r = rects->rects[i];
                ZEL_FUZZ_CHECK(r.right <= w - 1 || r.right == r.left - 1);
                ZEL_FUZZ_CHECK(r.bottom <= h - 1 || r.bottom == r.top - 1);
                ZEL_FUZZ_CHECK(r.right >= r.left - 1 && r.bottom >= r.top - 1);
            }
        }
        int x = 0;
        for (int c = 0; c < 256; ++c) {
            font.MapChar(uint8_t(c));
            int cw = font.GetCharWidth(uint8_t(c));
            int ch = font.GetCharHeight(uint8_t(c));
            (void)ch;
            int32_t cel;
            Rect source;
            font.GetGlyphSource(uint8_t(c), &cel, &source);
            if (glyphs)
                glyphs->Draw(0, cel, &fb, x % 90, 2, x % 90 + source.Width(), 2 + source.Height(),
                             source.left, source.top, source.right, source.bottom, 255, 1);
            x += std::max(0, std::min(cw, 100));
        }
    }
    m->Purge(0);
    return 0;
}
