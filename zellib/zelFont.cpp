/*
 * Loads a font in one of three forms and answers how large each character is and where its picture
 * lies. SetFont looks the number up in FontTable, drops what the previous font held and picks a
 * loader: a ready sprite, a "FONT" resource with glyph rectangles over a sheet, or a font file
 * that FreeType renders into a sprite. That sprite is kept in the resource manager under a key
 * made of font, size and colour, so the next zelFont with the same look can reuse it. MapChar
 * turns a character code into a glyph index, on which the measuring methods and GetGlyphSource
 * rely.
 */
#include "zellib/zelFont.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TEX.h"
#include "zellib/platform/VApplication.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr FontRecord Sprite(int font, int extraWidth, int extraHeight, int spacing, int lineHeight) {
    return FontRecord{SPRITE_FONT_BASE + uint32_t(font), uint16_t(extraWidth), uint16_t(extraHeight),
                      int16_t(spacing), int16_t(lineHeight)};
}

// A scalable font: the "FNTF" file of that number, at the given point size.
constexpr FontRecord Scalable(int font, int pointSize) {
    // The record has no field of its own for a point size, so spacing carries it until
    // LoadScalableFont reads and clears it. The line height of -1 is what SetFont recognises a
    // scalable font by.
    return FontRecord{SPRITE_FONT_BASE + uint32_t(font), 0, 0, int16_t(pointSize), -1};
}

// Fills the table at compile time, each record at the index of its own font number. Numbers not
// listed keep an empty record, which sends SetFont to the "FONT" resource of that number.
struct FontTableBuilder {
    FontRecord entries[FONT_TABLE_SIZE];
    constexpr FontTableBuilder() : entries{} {
        entries[23] = Sprite(23, 0, 0, -3, 17);
        entries[24] = Sprite(24, 0, 0, -4, 17);
        entries[25] = Sprite(25, 0, 0, -3, 17);
        entries[26] = Sprite(26, 0, 0, 1, 12);
        entries[27] = Sprite(27, 0, 0, 1, 12);
        entries[28] = Sprite(28, 1, 1, 1, 14);
        entries[29] = Sprite(29, 1, 1, 1, 14);
        entries[31] = Sprite(31, 0, 0, 0, 14);
        entries[35] = Sprite(35, 1, 1, 1, 14);
        entries[47] = Sprite(47, 1, 1, 0, 14);
        entries[65] = Sprite(65, 1, 1, 1, 14);
        entries[66] = Sprite(66, 0, 0, 0, 14);
        entries[67] = Sprite(67, 1, 1, 0, 14);
        entries[68] = Sprite(68, 1, 1, 0, 14);
        entries[69] = Sprite(69, 0, 0, 0, 14);
        entries[70] = Sprite(70, 0, 0, -3, 17);
        entries[71] = Sprite(71, 0, 0, -3, 17);
        entries[72] = Sprite(72, 0, 0, 0, 20);
        entries[73] = Sprite(73, 0, 0, 0, 20);
        entries[74] = Sprite(74, 0, 0, 0, 20);
        entries[75] = Sprite(75, 0, 0, 0, 23);
        entries[76] = Sprite(76, 0, 0, 0, 14);
        entries[103] = Sprite(103, 0, 0, 1, 12);
        entries[106] = Sprite(106, 0, 0, -3, 17);
        // Beyond the numbers the program's texts use: scalable faces, drawn
        // from the font files in the data set.
        entries[140] = Scalable(140, 0);
        // A caller that names no size gets 16 here; font 140 carries 0 and so ends at
        // LoadScalableFont's own default of 11.
        entries[141] = Scalable(141, 16);
    }
};

constexpr FontTableBuilder g_oFontTable;

// The ten codes "FONT" fonts draw beyond ASCII, in glyph order from 0x7F.
constexpr uint8_t kFontExtraCodes[10] = {0x8E, 0xA1, 0xA5, 0xA8, 0xA9, 0xAA, 0xD2, 0xD3, 0xD4, 0xD5};

// Null while there is no application, so callers test the result before they use it.
ResourceManager* Manager() {
    return g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
}

// A 26.6 value in whole pixels, halves away from zero.
int Px(long v) {
    // The sign is taken off before the shift, so both directions round alike: 96 (1.5 pixels)
    // gives 128 >> 6 = 2, and -96 gives -2.
    return v >= 0 ? int((v + 32) >> 6) : -int((-v + 32) >> 6);
}

} // namespace

// The macros spell out 4 x 64 = 256 initialisers, each copied from the compile-time table, so the
// records are in place before any constructor runs at program start.
const FontRecord FontTable[FONT_TABLE_SIZE] = {
#define E(n) g_oFontTable.entries[n]
#define E8(n) E(n), E(n + 1), E(n + 2), E(n + 3), E(n + 4), E(n + 5), E(n + 6), E(n + 7)
#define E64(n) E8(n), E8(n + 8), E8(n + 16), E8(n + 24), E8(n + 32), E8(n + 40), E8(n + 48), E8(n + 56)
    E64(0), E64(64), E64(128), E64(192)
#undef E64
#undef E8
#undef E
};

// A number outside the table gets the same empty record as an unlisted one, so callers need no
// range check of their own.
FontRecord GetFontTableEntry(int32_t font) {
    if (font < 0 || font >= FONT_TABLE_SIZE) return FontRecord{};
    return FontTable[font];
}

FontSprite::FontSprite(uint32_t type, int32_t number, const void* bytes, uint32_t size,
                       ResourceManager* manager)
    : TSprite(type, number, bytes, size, manager) {}

FontSprite::~FontSprite() = default;

// Packs 8 bits of font, 6 of size and 6 for each colour part into one number. Font 141 at size 16
// in colour (1, 1, 1) gives 0x8D400000, which is negative as an int32_t. Dividing by 4 makes
// colours that differ in the lowest two bits alone share a key. Fonts from 256 and sizes from 64
// do not fit and would fold onto other keys.
int32_t MakeGlyphCacheKey(int32_t font, int32_t pointSize, uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t key = (uint32_t(font) << 24) | (uint32_t(pointSize & 63) << 18) | (uint32_t(r / 4) << 12) |
                         (uint32_t(g / 4) << 6) | uint32_t(b / 4);
    return int32_t(key);
}

// The glyph rectangles are owned by the font itself and outlive a change of font, so they are
// freed here and not in ReleaseAll.
zelFont::~zelFont() {
    ReleaseAll();
    delete m_pGlyphRects;
}

// Gives back what the current font holds. Each pointer is cleared, so a repeated call finds
// nothing left to do; without a manager the resource pointers are just dropped.
void zelFont::ReleaseAll() {
    ResourceManager* manager = Manager();
    if (m_poGlyphSprite) {
        if (manager) manager->Release(m_poGlyphSprite);
        m_poGlyphSprite = nullptr;
    }
    // The order matters: the face reads the font file's bytes in place, so it must be closed
    // before that resource is released, and it must be closed before the library it came from.
    if (m_hFTFace) {
        FT_Done_Face(m_hFTFace);
        m_hFTFace = nullptr;
    }
    if (m_poFTFontResource) {
        if (manager) manager->Release(m_poFTFontResource);
        m_poFTFontResource = nullptr;
    }
    if (m_hFTLibrary) {
        FT_Done_FreeType(m_hFTLibrary);
        m_hFTLibrary = nullptr;
    }
}

// Returns a sprite that the caller keeps until ReleaseAll, or null. A resource of another class or
// without data is released at once, so a null result leaves nothing to give back.
TSprite* zelFont::GetSprite(ResourceManager* manager, uint32_t type, int32_t number) {
    Resource* r = manager->Get(type, number);
    if (!r) return nullptr;
    TSprite* sprite = dynamic_cast<TSprite*>(r);
    if (!sprite || !r->GetData()) {
        // A missing picture: the font draws nothing and measures its extra width.
        DebugPrintf("Font %i: picture %i is missing\n", m_iFontNumber, number);
        manager->Release(r);
        return nullptr;
    }
    return sprite;
}

// Returns true when a font was set up anew, even if its loading failed, and false when nothing
// changed. In the false case lineHeightOverride is not applied either; SetLineHeightOverride
// changes it alone. Size and colour count for scalable fonts only, so for the other two kinds the
// number decides.
bool zelFont::SetFont(int32_t font, int32_t pointSize, uint32_t colour, int32_t lineHeightOverride) {
    if (font == -1) return false;
    // Red is the lowest byte: 0x00FF8040 splits into r = 0x40, g = 0x80, b = 0xFF.
    const uint8_t r = uint8_t(colour), g = uint8_t(colour >> 8), b = uint8_t(colour >> 16);
    if ((m_iFontKind == KIND_FONT || m_iFontKind == KIND_SPRITE) && font == m_iFontNumber) return false;
    if (m_iFontKind == KIND_SCALABLE && font == m_iFontNumber && pointSize == m_rFTFontInfo.iPointSize &&
        r == m_rFTFontInfo.uRed && g == m_rFTFontInfo.uGreen && b == m_rFTFontInfo.uBlue)
        return false;

    m_iFontNumber = font;
    m_rFontRecord = GetFontTableEntry(font);
    ReleaseAll();
    m_rFTFontInfo = FTFontInfo{-1, -1, 1, 1, 1, 0, 0};
    // Loaders raise the kind once they have something to offer, so after a failed load the font
    // measures 0.
    m_iFontKind = KIND_NONE;

    ResourceManager* manager = Manager();
    // The record chooses the loader. Font 31 has a resource number and line height 14, so it is a
    // sprite; font 2 has no record and is looked up as a "FONT"; font 141 has a resource number
    // but line height -1, so it is scalable.
    if (!manager) {
        DebugPrintf("Font %i: no resource manager\n", font);
    } else if (m_rFontRecord.resourceNumber && m_rFontRecord.lineHeight >= 0) {
        m_poGlyphSprite = GetSprite(manager, kResTEX, int32_t(m_rFontRecord.resourceNumber));
        m_iFontKind = KIND_SPRITE;
    } else if (!m_rFontRecord.resourceNumber) {
        LoadFontFont(manager);
    } else {
        LoadScalableFont(manager, pointSize, colour);
    }
    // Read after loading, because the "FONT" header or the rendered glyphs may have set the line
    // height, and before the override replaces it.
    m_iOwnLineHeight = m_rFontRecord.lineHeight;
    m_iLineHeightOverride = lineHeightOverride;
    if (lineHeightOverride != -1) m_rFontRecord.lineHeight = int16_t(lineHeightOverride);
    return true;
}

// With -1 the font's own height returns: font 31 set to 20 goes back to 14.
void zelFont::SetLineHeightOverride(int32_t pixels) {
    m_iLineHeightOverride = pixels;
    m_rFontRecord.lineHeight = int16_t(pixels != -1 ? pixels : m_iOwnLineHeight);
}

// Reads the header and glyph rectangles into this object, then fetches the sheet they refer to.
void zelFont::LoadFontFont(ResourceManager* manager) {
    // A "FONT" must hold its header; one that is missing, empty or cut short
    // gives way to FONT 2.
    auto usable = [](Resource* res) { return res && res->GetData() && res->GetSize() >= FONT_HEADER_SIZE; };
    Resource* res = manager->Get(kResFONT, m_iFontNumber);
    if (!usable(res)) {
        if (res && res->GetData()) DebugPrintf("FONT %i is shorter than its header\n", m_iFontNumber);
        if (res) manager->Release(res);
        // The number is replaced too, so a later SetFont with the missing number is not taken for
        // the current font and searches again.
        m_iFontNumber = FALLBACK_FONT;
        res = manager->Get(kResFONT, FALLBACK_FONT);
        if (!usable(res)) {
            // Without FONT 2 the text has no font: it draws and measures nothing.
            DebugPrintf("FONT %i is missing: the text has no font\n", FALLBACK_FONT);
            if (res) manager->Release(res);
            return;
        }
    }
    m_iFontKind = KIND_FONT;
    const uint8_t* d = static_cast<const uint8_t*>(res->GetData());
    const uint32_t size = res->GetSize();
    // The fields are 16-bit values with the low byte first: 0x34, 0x12 reads as 0x1234.
    auto u16 = [d](uint32_t at) { return uint16_t(d[at] | (d[at + 1] << 8)); };
    m_rFontRecord.resourceNumber = u16(0);
    m_rFontRecord.extraWidth = u16(2);
    m_rFontRecord.extraHeight = u16(4);
    m_rFontRecord.spacing = int16_t(u16(6));
    m_rFontRecord.lineHeight = int16_t(u16(8));
    uint32_t count = u16(10);
    // How many whole 8-byte rectangles really follow the header: 40 bytes hold 5, so a header that
    // names 9 keeps 5. The subtraction cannot wrap, as usable has checked the size.
    const uint32_t held = (size - FONT_HEADER_SIZE) / 8;
    if (count > 256 || count > held) {
        DebugPrintf("FONT %i: %u glyph rectangles named, %u kept\n", m_iFontNumber, count,
                    std::min<uint32_t>({count, 256u, held}));
        count = std::min<uint32_t>({count, 256u, held});
    }
    // The block is reused from font to font and cleared, so no rectangle of an earlier font
    // remains behind the new count.
    if (!m_pGlyphRects) m_pGlyphRects = new GlyphRects;
    *m_pGlyphRects = GlyphRects{};
    m_pGlyphRects->count = uint16_t(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t at = FONT_HEADER_SIZE + 8 * i;
        GlyphRect& gr = m_pGlyphRects->rects[i];
        // The stored order is top, left, bottom, right.
        gr.top = u16(at);
        gr.left = u16(at + 2);
        gr.bottom = u16(at + 4);
        gr.right = u16(at + 6);
    }
    // All values have been copied by now; d must not be read after this.
    manager->Release(res);
    m_poGlyphSprite = GetSprite(manager, kResTEX, int32_t(m_rFontRecord.resourceNumber));

    // Rectangles are cut to the glyph sheet, so drawing and measuring never
    // reach outside it; one that lies wholly outside is empty.
    const int w = m_poGlyphSprite ? std::max(0, m_poGlyphSprite->GetWidth(0, 0)) : 0;
    const int h = m_poGlyphSprite ? std::max(0, m_poGlyphSprite->GetHeight(0, 0)) : 0;
    for (uint32_t i = 0; i < count; ++i) {
        GlyphRect& gr = m_pGlyphRects->rects[i];
        // Edges are inclusive, hence w - 1. On a sheet 100 wide, right = 120 becomes 99. A glyph
        // starting at 110 also gets 99, and then 109, so its width is 109 - 110 + 1 = 0. Without a
        // sheet w is 0 and all rectangles end up empty.
        gr.right = std::min(gr.right, w - 1);
        gr.bottom = std::min(gr.bottom, h - 1);
        if (gr.left > gr.right) gr.right = gr.left - 1;
        if (gr.top > gr.bottom) gr.bottom = gr.top - 1;
    }
}

// Opens the font file with FreeType, settles size, colour and smoothing, and then takes the
// finished glyph sprite from the manager or renders it. The settled values must be known before
// the key is built.
void zelFont::LoadScalableFont(ResourceManager* manager, int32_t pointSize, uint32_t colour) {
    if (FT_Init_FreeType(&m_hFTLibrary) != 0) {
        m_hFTLibrary = nullptr;
        ZEL_ASSERT_EXPR("m_hFTLibrary");
        // Without FreeType the default font takes over through a nested SetFont; the outer call
        // then goes on with that font's record for the line height.
        SetFont(DEFAULT_FONT, -1, DEFAULT_COLOR);
        return;
    }
    m_iFontKind = KIND_SCALABLE;
    m_poFTFontResource = manager->Get(kResFNTF, int32_t(m_rFontRecord.resourceNumber));
    if (!m_poFTFontResource || !m_poFTFontResource->GetData()) {
        ZEL_ASSERT_EXPR("m_poFTFontResource && m_poFTFontResource->GetData()");
        ReleaseAll();
        m_iFontKind = KIND_NONE;
        return;
    }
    if (FT_New_Memory_Face(m_hFTLibrary, static_cast<const FT_Byte*>(m_poFTFontResource->GetData()),
                           FT_Long(m_poFTFontResource->GetSize()), 0, &m_hFTFace) != 0) {
        // Cleared so that ReleaseAll does not close a face that was never opened.
        m_hFTFace = nullptr;
    }
    if (!m_hFTFace || !FT_IS_SCALABLE(m_hFTFace)) {
        // Not a font file FreeType can scale: the text is left without a font.
        ZEL_ASSERT_EXPR("FT_IS_SCALABLE(m_hFTFace)");
        ReleaseAll();
        m_iFontKind = KIND_NONE;
        return;
    }

    m_rFTFontInfo = FTFontInfo{-1, 0, 0, 0, 0, 0, 0};
    // A nonzero extraWidth selects a prepared FTFontInfo here; records made by Scalable have 0 and
    // do without.
    const bool hasInfo = m_rFontRecord.extraWidth != 0;
    if (hasInfo) {
        FTFontInfo info = ::GetFTFontInfo(m_rFontRecord.extraWidth);
        if (info.iFTInfoID == 0) ZEL_ASSERT_EXPR("rFTFontInfo.iFTInfoID");
        m_rFTFontInfo = info;
    }
    // The caller's size wins, then the prepared info, then the size kept in the table's spacing,
    // and 11 if none of them is given.
    int32_t size = 11;
    if (pointSize >= 1)
        size = pointSize;
    else if (hasInfo)
        size = m_rFTFontInfo.iPointSize;
    else if (m_rFontRecord.spacing >= 1)
        size = m_rFontRecord.spacing;
    m_rFTFontInfo.iPointSize = size;
    // It held the point size; left in place, font 141 would carry 16 as its spacing.
    m_rFontRecord.spacing = 0;
    // Sizes are in 1/64 point, so 16 becomes 1024. A height of 0 follows the width, and a
    // resolution of 0 means 72 dpi, where one point is one pixel.
    FT_Set_Char_Size(m_hFTFace, FT_F26Dot6(size) * 64, 0, 0, 0);

    uint8_t r = 1, g = 1, b = 1;
    if (colour != DEFAULT_COLOR) {
        r = uint8_t(colour);
        g = uint8_t(colour >> 8);
        b = uint8_t(colour >> 16);
    } else if (hasInfo) {
        r = m_rFTFontInfo.uRed;
        g = m_rFTFontInfo.uGreen;
        b = m_rFTFontInfo.uBlue;
    }
    const bool antialias = hasInfo ? m_rFTFontInfo.uAntialias != 0 : true;
    // The settled values are written back, since SetFont compares a later request with them and
    // they are stored with the sprite.
    m_rFTFontInfo.uRed = r;
    m_rFTFontInfo.uGreen = g;
    m_rFTFontInfo.uBlue = b;
    m_rFTFontInfo.uAntialias = antialias ? 1 : 0;
    if (m_iFontNumber >= 256) ZEL_ASSERT_EXPR("fontNumber < 256");
    if (m_rFTFontInfo.iPointSize >= 64) ZEL_ASSERT_EXPR("m_rFTFontInfo.iPointSize < 64");

    const int32_t key = MakeGlyphCacheKey(m_iFontNumber, m_rFTFontInfo.iPointSize, r, g, b);
    Resource* cached = manager->Get(kResFNTS, key);
    // Only a glyph sprite made here carries its three blocks; anything else
    // under that number is not a cache entry.
    TSprite* sprite = dynamic_cast<TSprite*>(cached);
    if (sprite && cached->GetData() && cached->GetExtraData(0) && cached->GetExtraData(1) &&
        cached->GetExtraData(2)) {
        // These are the values RenderGlyphCache would have worked out; a reused sprite needs them
        // just as much as its pictures.
        memcpy(m_acBearings, cached->GetExtraData(0), 256);
        memcpy(&m_rFontRecord.lineHeight, cached->GetExtraData(1), 2);
        memcpy(&m_rFTFontInfo, cached->GetExtraData(2), sizeof m_rFTFontInfo);
        m_poGlyphSprite = sprite;
        return;
    }
    // An entry without the blocks is given up before a new sprite is added under the same key.
    if (cached) manager->Free(cached);
    RenderGlyphCache(manager, key, r, g, b, antialias);
}

// Works in two passes over the 256 codes: the first finds a height common to all cells and a width
// for each, the second draws each glyph into its cell. False leaves m_poGlyphSprite null, and the
// characters then measure just their extra size.
bool zelFont::RenderGlyphCache(ResourceManager* manager, int32_t key, uint8_t r, uint8_t g, uint8_t b,
                               bool antialias) {
    const FT_Int32 flags = FT_LOAD_RENDER | (antialias ? 0 : FT_LOAD_MONOCHROME);
    FT_Face face = m_hFTFace;
    memset(m_acBearings, 0, sizeof m_acBearings);

    int heightAboveBase = 0, depth = 0;
    int widths[256] = {};
    for (int c = 0; c < 256; ++c) {
        // A code that cannot be loaded keeps width 0 and later gets an empty cell one pixel wide.
        if (FT_Load_Char(face, FT_ULong(c), flags) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        heightAboveBase = std::max(heightAboveBase, int(slot->bitmap_top));
        // Rows below the base row: a glyph 12 high whose top is at 9 gives 12 - 9 - 1 = 2.
        depth = std::max(depth, Px(slot->metrics.height) - slot->bitmap_top - 1);
        // Only an overhang to the left is recorded as a bearing; a positive offset is drawn into
        // the cell instead, through x0.
        const int bearing = slot->bitmap_left < 0 ? slot->bitmap_left : 0;
        m_acBearings[c] = int8_t(std::max(bearing, -128));
        const int bw = int(slot->bitmap.width);
        int w = std::max(Px(slot->advance.x) - bearing, bw - bearing + std::max(slot->bitmap_left, 0));
        // Limits wide advances: advance 12 with a 5-pixel bitmap and no overhang is cut to 7. A
        // glyph without pixels, such as a space, keeps its advance.
        if (bw != 0) w = std::min(w, bw - bearing + 2);
        widths[c] = w;
    }
    int height = heightAboveBase + 1 + depth;
    if (height <= 0) {
        ZEL_ASSERT_EXPR("iHeight");
        height = 1;
    }
    m_rFontRecord.lineHeight = int16_t(height + 1);

    TEX tex;
    std::vector<uint8_t> image;
    for (int c = 0; c < 256; ++c) {
        int w = widths[c];
        if (w <= 0) {
            ZEL_ASSERT_EXPR("iWidth > 0");
            w = 1;
        }
        image.assign(size_t(w) * size_t(height) * 4, 0);
        if (FT_Load_Char(face, FT_ULong(c), flags) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            const int x0 = std::max(slot->bitmap_left, 0);
            for (int k = 0; k < int(bm.rows); ++k) {
                // Lines all glyphs up on one base row: with heightAboveBase 9, a glyph whose top
                // is 7 starts in row 2.
                const int y = heightAboveBase - slot->bitmap_top + k;
                if (y < 0 || y >= height) continue;
                // Rows are pitch bytes apart, which need not equal the width.
                const uint8_t* src = bm.buffer + ptrdiff_t(k) * bm.pitch;
                for (int j = 0; j < int(bm.width); ++j) {
                    const int x = x0 + j;
                    if (x >= w) break;
                    uint8_t a;
                    // Monochrome rows hold eight pixels a byte, highest bit first: pixel 10 is bit
                    // 0x20 of byte 1.
                    if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                        a = (src[j >> 3] & (0x80 >> (j & 7))) ? 255 : 0;
                    else
                        a = src[j];
                    if (!a) continue;
                    uint8_t* p = &image[(size_t(y) * size_t(w) + size_t(x)) * 4];
                    p[0] = r;
                    p[1] = g;
                    p[2] = b;
                    p[3] = a;
                }
            }
        }
        // One image is added for every code, even an empty one, because the cel number of a
        // scalable font is the character code itself.
        tex.AddImage(image.data(), w, height, 4, false, true);
    }
    tex.FinishLoop(4, 1);
    std::vector<uint8_t> bytes = tex.Write();
    FontSprite* sprite = new FontSprite(kResFNTS, key, bytes.data(), uint32_t(bytes.size()), manager);
    if (!sprite->GetData() || sprite->GetNumCels(0) != 256) {
        DebugPrintf("Font %i: the glyph cache could not be made\n", m_iFontNumber);
        // The manager does not know the sprite yet, so it is deleted directly.
        delete sprite;
        return false;
    }
    manager->AddResource(sprite);
    // The three blocks must keep the order and sizes in which LoadScalableFont reads them back; it
    // renders anew if one is absent.
    sprite->SetExtraData(0, m_acBearings, true, 256, true, true);
    int16_t lineHeight = m_rFontRecord.lineHeight;
    sprite->SetExtraData(1, &lineHeight, true, 2, true, true);
    sprite->SetExtraData(2, &m_rFTFontInfo, true, sizeof m_rFTFontInfo, true, true);
    m_poGlyphSprite = sprite;
    return true;
}

// Gives the glyph index of a Windows-1252 code for the current kind of font; 0 stands for a code
// without a glyph.
int32_t zelFont::MapChar(uint8_t c) const {
    switch (m_iFontKind) {
    case KIND_FONT: {
        if (c < 0x80) return c;
        for (int i = 0; i < 10; ++i)
            if (kFontExtraCodes[i] == c) return 0x7F + i;
        // A letter the sheet lacks is drawn as its plain letter ("é" as "e").
        const char one[2] = {char(c), 0};
        // Folding may yield two letters, of which the first is drawn: 0xC6 becomes "AE" and so
        // 'A'.
        const std::string plain = FoldToFontCharacters(one);
        return plain.empty() ? 0 : uint8_t(plain[0]);
    }
    case KIND_SPRITE:
        if (c < 0x80) return c;
        // The sprite sheets leave out 0x80 to 0xA0, so 0xA1 follows 0x7F directly: 0xA1 - 0x21 =
        // 0x80.
        if (c <= 0xA0) return 0;
        return c - 0x21;
    case KIND_SCALABLE:
        return c;
    default:
        return 0;
    }
}

// The extra width is added even when the glyph or the sheet is absent; only a text without a font
// measures 0.
int32_t zelFont::GetCharWidth(uint8_t c, int32_t) const {
    if (m_iFontKind == KIND_NONE) return 0;
    int32_t w = 0;
    if (m_iFontKind == KIND_FONT) {
        const int g = MapChar(c);
        if (m_pGlyphRects && g < m_pGlyphRects->count) {
            const GlyphRect& gr = m_pGlyphRects->rects[g];
            w = std::max(0, gr.right - gr.left + 1);
        }
    } else if (m_poGlyphSprite) {
        // Sprite sheets begin with the space, so 'A' (65) is cel 33; control codes and codes
        // without a glyph share cel 0.
        const int cel = m_iFontKind == KIND_SPRITE ? std::max(MapChar(c) - 32, 0) : c;
        w = std::max(0, m_poGlyphSprite->GetWidth(0, cel));
    }
    return w + m_rFontRecord.extraWidth;
}

// Follows the same lookup as GetCharWidth, so both describe the same glyph.
int32_t zelFont::GetCharHeight(uint8_t c) const {
    if (m_iFontKind == KIND_NONE) return 0;
    int32_t h = 0;
    if (m_iFontKind == KIND_FONT) {
        const int g = MapChar(c);
        if (m_pGlyphRects && g < m_pGlyphRects->count) {
            const GlyphRect& gr = m_pGlyphRects->rects[g];
            h = std::max(0, gr.bottom - gr.top + 1);
        }
    } else if (m_poGlyphSprite) {
        const int cel = m_iFontKind == KIND_SPRITE ? std::max(MapChar(c) - 32, 0) : c;
        h = std::max(0, m_poGlyphSprite->GetHeight(0, cel));
    }
    return h + m_rFontRecord.extraHeight;
}

// Both results are set first, so a character without a picture comes back as cel 0 with a default
// rectangle.
void zelFont::GetGlyphSource(uint8_t c, int32_t* cel, Rect* source) const {
    *cel = 0;
    *source = Rect();
    switch (m_iFontKind) {
    case KIND_FONT: {
        const int g = MapChar(c);
        if (!m_pGlyphRects || g >= m_pGlyphRects->count) return;
        // The stored edges are inclusive and the result's right and bottom are not, hence + 1.
        // Left 10, right 15 and extra width 1 give 10 to 17, which is the 7 that GetCharWidth
        // returns.
        const GlyphRect& gr = m_pGlyphRects->rects[g];
        *source = Rect(gr.left, gr.top, gr.right + 1 + m_rFontRecord.extraWidth,
                       gr.bottom + 1 + m_rFontRecord.extraHeight);
        return;
    }
    case KIND_SPRITE:
        *cel = std::max(MapChar(c) - 32, 0);
        *source = Rect(0, 0, GetCharWidth(c), GetCharHeight(c));
        return;
    case KIND_SCALABLE:
        *cel = c;
        // Line breaks keep the default rectangle, so a face's own glyph for them is not shown.
        if (c != '\r' && c != '\n') *source = Rect(0, 0, GetCharWidth(c), GetCharHeight(c));
        return;
    default:
        return;
    }
}

// The result holds only ASCII and the ten extra codes. It can be longer than the input (0xDF
// becomes "ss") or shorter, as codes without a plain form are dropped; null gives an empty string.
std::string FoldToFontCharacters(const char* text) {
    // Plain forms of Windows-1252 0xC0-0xFF, one letter each ('\0': none;
    // 0xC6, 0xDF and 0xE6 take two letters below).
    static constexpr char kLatin[65] = "AAAAAA?CEEEEIIIIDNOOOOOxOUUUUYT?aaaaaa?ceeeeiiiidnooooo/ouuuuyty";
    std::string out;
    if (!text) return out;
    for (const char* p = text; *p; ++p) {
        const uint8_t c = uint8_t(*p);
        // Tested before the table, so 0xD2 to 0xD5 pass unchanged although kLatin has letters for
        // them.
        if (c < 0x80 || std::find(std::begin(kFontExtraCodes), std::end(kFontExtraCodes), c) !=
                            std::end(kFontExtraCodes)) {
            out += char(c);
            continue;
        }
        switch (c) {
        case 0x8A:
            out += 'S';
            break;
        case 0x9A:
            out += 's';
            break;
        case 0x8C:
            out += "OE";
            break;
        case 0x9C:
            out += "oe";
            break;
        case 0x9E:
            out += 'z';
            break;
        case 0x9F:
            out += 'Y';
            break;
        case 0xC6:
            out += "AE";
            break;
        case 0xE6:
            out += "ae";
            break;
        case 0xDF:
            out += "ss";
            break;
        default:
            if (c >= 0xC0) {
                // For example 0xE9 - 0xC0 = 41, which is 'e'. The marks '?', 'x' and '/' add
                // nothing here: they stand at the two-letter codes and at the signs 0xD7 and 0xF7.
                const char plain = kLatin[c - 0xC0];
                if (plain != '?' && plain != 'x' && plain != '/') out += plain;
            }
            break;
        }
    }
    return out;
}
