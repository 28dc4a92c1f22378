// The font half of a text feature: what a font number means (the font table,
// "FONT" glyph sheets, "TEX " sprite fonts and scalable "FNTF" fonts rendered
// with FreeType into a cached "FNTS" glyph sprite), and the glyph metrics that
// layout and drawing use. zelText holds one; tools read the font table.
#pragma once
#include "zellib/FTFontInfo.h"
#include "zellib/platform/Rect.h"
#include "zellib/platform/TSprite.h"

#include <cstdint>
#include <string>

class ResourceManager;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// One entry of the font table, and the header of a "FONT" resource. The two
// 16-bit fields and the spacing mean other things for a scalable font (see
// zelFont::SetFont): extraWidth is its FTFontInfo id, spacing its point size.
struct FontRecord {
    uint32_t resourceNumber = 0;
    uint16_t extraWidth = 0;
    uint16_t extraHeight = 0;
    int16_t spacing = 0;
    int16_t lineHeight = 0; // negative: a scalable font
};

constexpr int FONT_TABLE_SIZE = 256;
// Sprite fonts are "TEX " 2100000 + n; the scalable font files "FNTF" likewise.
constexpr uint32_t SPRITE_FONT_BASE = 2100000;
constexpr int DEFAULT_FONT = 31;
constexpr int FALLBACK_FONT = 2;

// Indexed by font number; an all-zero entry means a "FONT" font.
extern const FontRecord FontTable[FONT_TABLE_SIZE];
// The entry of a number, an all-zero entry for numbers outside the table.
FontRecord GetFontTableEntry(int32_t font);

// A glyph rectangle of a "FONT" font, edges included, in the glyph sheet's pixels.
struct GlyphRect {
    int32_t top = 0, left = 0, bottom = -1, right = -1;
};
struct GlyphRects {
    uint16_t count = 0;
    GlyphRect rects[256];
};
// Size of the "FONT" header before its rectangles.
constexpr uint32_t FONT_HEADER_SIZE = 12;

// The run-time glyph cache of a scalable font, kept in the resource cache as
// "FNTS": loop 0 holds one cel per character code; extra data block 0 the 256
// bearings, block 1 the line height (i16), block 2 the FTFontInfo it was made with.
class FontSprite : public TSprite {
public:
    FontSprite(uint32_t type, int32_t number, const void* bytes, uint32_t size, ResourceManager* manager);
    ~FontSprite() override;
};

// The cache number of a scalable font's glyph sprite.
int32_t MakeGlyphCacheKey(int32_t font, int32_t pointSize, uint8_t r, uint8_t g, uint8_t b);

class zelFont {
public:
    enum Kind { KIND_NONE = 0, KIND_FONT = 1, KIND_SPRITE = 2, KIND_SCALABLE = 3 };
    // (1, 1, 1): the font's own colour.
    static constexpr uint32_t DEFAULT_COLOR = 0x010101;

    zelFont() = default;
    ~zelFont();
    zelFont(const zelFont&) = delete;
    zelFont& operator=(const zelFont&) = delete;

    // Selects a font; a point size of 0 or less and the default colour mean the
    // font's own (only scalable fonts use them). A line-height override other
    // than -1 replaces the font's line height. Answers false when nothing
    // changed (font -1, or the font already in use).
    bool SetFont(int32_t font, int32_t pointSize, uint32_t colour, int32_t lineHeightOverride = -1);

    // The glyph a character code is drawn with (glyph index, or cel + 32 for sprite fonts).
    int32_t MapChar(uint8_t c) const;
    // Glyph size plus the extra width or height; the following byte is ignored.
    int32_t GetCharWidth(uint8_t c, int32_t following = -1) const;
    int32_t GetCharHeight(uint8_t c) const;
    // What a character moves the pen: glyph width plus spacing.
    int32_t GetAdvance(uint8_t c) const {
        return GetCharWidth(c) - m_rFontRecord.extraWidth + m_rFontRecord.spacing;
    }

    // Where a character is taken from: the sprite cel (loop 0) and the source
    // rectangle in it, right and bottom exclusive (Draw's rules per kind).
    void GetGlyphSource(uint8_t c, int32_t* cel, Rect* source) const;

    int32_t GetFontNumber() const { return m_iFontNumber; }
    int32_t GetFontKind() const { return m_iFontKind; }
    const FontRecord& GetRecord() const { return m_rFontRecord; }
    int32_t GetLineHeight() const { return m_rFontRecord.lineHeight; }
    // A line height in place of the font's own (-1: the font's own again),
    // from now on and for every font set later.
    void SetLineHeightOverride(int32_t pixels);
    TSprite* GetGlyphSprite() const { return m_poGlyphSprite; }
    const GlyphRects* GetGlyphRects() const { return m_pGlyphRects; }
    const FTFontInfo& GetFTFontInfo() const { return m_rFTFontInfo; }
    const int8_t* GetBearings() const { return m_acBearings; }

private:
    void ReleaseAll();
    void LoadFontFont(ResourceManager* manager);
    void LoadScalableFont(ResourceManager* manager, int32_t pointSize, uint32_t colour);
    bool RenderGlyphCache(ResourceManager* manager, int32_t key, uint8_t r, uint8_t g, uint8_t b,
                          bool antialias);
    TSprite* GetSprite(ResourceManager* manager, uint32_t type, int32_t number);

    int32_t m_iFontNumber = -1;
    int32_t m_iOwnLineHeight = 0;
    int32_t m_iLineHeightOverride = -1;
    int32_t m_iFontKind = KIND_NONE;
    FontRecord m_rFontRecord;
    GlyphRects* m_pGlyphRects = nullptr;
    TSprite* m_poGlyphSprite = nullptr;
    FT_Library m_hFTLibrary = nullptr;
    Resource* m_poFTFontResource = nullptr;
    FT_Face m_hFTFace = nullptr;
    FTFontInfo m_rFTFontInfo{-1, 0, 0, 0, 0, 0, 0};
    int8_t m_acBearings[256] = {};
};

// A text for a "FONT" font, which draws ASCII and ten codes beyond it: every
// other Windows-1252 letter becomes its plain letter(s) ("José Müller" reads
// "Jose Muller", "ß" "ss"), and a character with no plain form is left out.
std::string FoldToFontCharacters(const char* text);
