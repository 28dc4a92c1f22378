// The fonts: every block of data/fonts/fonts.txt becomes resources in the
// staging folder of its archive. A sprite font is a "TEX " of one cel per
// character, a "FONT" font a glyph sheet ("TEX " 2300 + n) with the "FONT"
// record that cuts it into glyphs, and an "FNTF" the font file itself for the
// scalable fonts. Glyphs are rendered with FreeType from the system's DejaVu
// files; sizes and baselines are chosen so that every font keeps the line
// height the engine's font table (or the block) gives.
#include "tools/mkdata/Mkdata.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/TEX.h"
#include "zellib/zelFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace mkdata {
namespace {

// Raise when the way fonts are made changes, so that all of them are rebuilt.
const char* const FONT_RULES = "font rules 1";
// Used for a block whose first line gives no archive; Parse overwrites it when that line has a
// third word.
const char* const DEFAULT_ARCHIVE = mkdata::MAIN_ARCHIVE;
// Added to the block's number for both the sheet's file name and the number stored in the record,
// so the two have to stay in step. FONT 5 gives 2305.TEX and a record that starts with 2305.
constexpr int GLYPH_SHEET_BASE = 2300;
// Glyphs of a "FONT" font: control codes, ASCII, then ten extra ones.
constexpr int FONT_GLYPHS = 0x89;
// Entry i is the character drawn for glyph 0x7F + i, so the order decides which glyph code shows
// what: 0x7F is 0xE9 and 0x88 is 0x2019. The length has to stay FONT_GLYPHS - 0x7F, which is 0x89
// - 0x7F = 10, because BuildFontFont indexes it without a check.
constexpr uint32_t kFontExtraUnicode[10] = {0xE9,   0xB0,   0x2022, 0xAE,   0xA9,
                                            0x2122, 0x201C, 0x201D, 0x2018, 0x2019};

// Channels are kept as ints exactly as read, with no range check in Parse; Compose clamps them to
// 0..255 when it writes bytes.
struct Colour {
    int r = 0, g = 0, b = 0;
};

// One block as Parse read it, with defaults for whatever it leaves out. A sprite font takes its
// height from the engine's table and a FONT from lineHeight, while an FNTF uses only the face,
// since that file is copied whole.
struct FontBlock {
    std::string kind; // SPRITE, FONT or FNTF
    int number = 0;
    std::string archive = DEFAULT_ARCHIVE;
    std::string face;
    int size = 11;
    Colour colour;
    bool hasOutline = false;
    Colour outline;
    bool hasShadow = false;
    Colour shadow;
    int shadowDx = 1, shadowDy = 1;
    // Rows count from the top of the cel. Any negative value centres, not just -1.
    int baseline = -1; // row of the baseline in the cel; -1 centres the text
    // Zero means not given, which BuildFontFont refuses.
    int lineHeight = 0;
    // The block's lines as written, fed to the stamp so that an edit rebuilds this font alone.
    std::string text;
    int line = 0;
};

// Splits a line at white space. A word that opens with a quote runs to the next quote, or to the
// end of the line if there is none, so names may hold spaces and "" yields an empty word. A #
// starts a comment only where a word could start: a#b stays one word. A carriage return counts as
// white space, so files with CRLF line ends read the same.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '#') break;
        if (isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string w;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) end = line.size();
            w = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && !isspace(static_cast<unsigned char>(line[i])))
                w += line[i++];
        }
        words.push_back(w);
    }
    return words;
}

// Accepts a decimal number only if it fills the whole word: "12" passes, "12x" and an empty word
// fail. The target is written only on success, so a default survives a word that is no number.
bool ToInt(const std::string& s, int* v) {
    char* end = nullptr;
    long n = strtol(s.c_str(), &end, 10);
    if (s.empty() || *end) return false;
    *v = int(n);
    return true;
}

bool Parse(const std::string& text, const std::string& file, std::vector<FontBlock>* blocks,
           std::string* error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // The open block, or null between blocks. It points into the vector, which stays valid because
    // a new block is added only after "end" has cleared the pointer.
    FontBlock* cur = nullptr;
    auto fail = [&](const std::string& what) {
        *error = file + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        if (!cur) {
            if (w[0] != "SPRITE" && w[0] != "FONT" && w[0] != "FNTF")
                return fail("a block starts with SPRITE, FONT or FNTF");
            blocks->emplace_back();
            cur = &blocks->back();
            cur->kind = w[0];
            cur->line = lineNo;
            if (w.size() < 2 || !ToInt(w[1], &cur->number) || cur->number < 0 ||
                cur->number >= FONT_TABLE_SIZE)
                return fail("a font number from 0 to 255");
            if (w.size() > 2) cur->archive = w[2];
            // The text starts with the raw first line and grows below. Blank and pure comment
            // lines are skipped before they reach it, so editing those rebuilds nothing; a comment
            // at the end of a setting's line does count.
            cur->text = line + "\n";
            continue;
        }
        // A name is for the code (data/DataIds.h): it does not change the font.
        if (w[0] == "name" && w.size() == 2) continue;
        cur->text += line + "\n";
        // Reads three numbers starting at word "at". Words beyond them are ignored here, which
        // lets shadow keep its two offsets in words 4 and 5.
        auto colour = [&](size_t at, Colour* c) {
            return w.size() >= at + 3 && ToInt(w[at], &c->r) && ToInt(w[at + 1], &c->g) &&
                   ToInt(w[at + 2], &c->b);
        };
        // The conditions below do the storing themselves through ToInt and colour, which is why
        // some branches are empty. A value that is stored and then found out of range falls
        // through to the error at the end, and the caller drops all blocks. Shadow offsets may not
        // be negative: the pad is added on the right only, and Compose relies on it for its
        // bounds.
        if (w[0] == "end") {
            if (cur->face.empty()) return fail("the block names no face");
            cur = nullptr;
        } else if (w[0] == "face" && w.size() == 2) {
            cur->face = w[1];
        } else if (w[0] == "size" && w.size() == 2 && ToInt(w[1], &cur->size) && cur->size > 0 &&
                   cur->size < 200) {
        } else if (w[0] == "colour" && colour(1, &cur->colour)) {
        } else if (w[0] == "outline" && colour(1, &cur->outline)) {
            cur->hasOutline = true;
        } else if (w[0] == "shadow" && colour(1, &cur->shadow) && w.size() == 6 &&
                   ToInt(w[4], &cur->shadowDx) && ToInt(w[5], &cur->shadowDy) && cur->shadowDx >= 0 &&
                   cur->shadowDy >= 0) {
            cur->hasShadow = true;
        } else if (w[0] == "baseline" && w.size() == 2 && ToInt(w[1], &cur->baseline)) {
        } else if (w[0] == "lineheight" && w.size() == 2 && ToInt(w[1], &cur->lineHeight) &&
                   cur->lineHeight > 0) {
        } else {
            return fail("cannot read \"" + line + "\"");
        }
    }
    if (cur) {
        *error = file + ":" + std::to_string(cur->line) + ": the block has no end";
        return false;
    }
    return true;
}

// Rounds FreeType's 26.6 fixed point, 64 units to the pixel, to whole pixels, with halves going
// away from zero: 95 gives 1, 96 gives 2 and -96 gives -2. Negative values are mirrored first, so
// that a descender rounds like an ascender of the same size.
int Px(long v) {
    return v >= 0 ? int((v + 32) >> 6) : -int((-v + 32) >> 6);
}

// One glyph cell: coverage of fill, outline and shadow, composed into pixels.
struct Cell {
    int w = 0, h = 0;
    // Four bytes a pixel, rows from the top, w * h * 4 in all. Alpha is straight, and a pixel that
    // nothing covers stays all zero.
    std::vector<uint8_t> rgba;
};

// Draws characters of one face into cells of one fixed height with a shared baseline. The block
// and the face are borrowed and must outlive it. The face needs its pixel size set beforehand,
// since the constructor reads the scaled metrics.
class GlyphRenderer {
public:
    GlyphRenderer(const FontBlock& b, FT_Face face, int height) : m_b(b), m_face(face), m_height(height) {
        const int outline = b.hasOutline ? 1 : 0;
        m_padLeft = outline;
        m_padRight = outline + (b.hasShadow ? b.shadowDx : 0);
        const int asc = Px(face->size->metrics.ascender);
        const int desc = -Px(face->size->metrics.descender);
        // The height of a full line with its effects, which is centred in the cell. With height
        // 20, ascender 12, descender 4 and an outline, the block is 18 high, so one row stays free
        // above, the outline takes the next, and the baseline is 1 + 1 + 12 = 14. When the block
        // is taller than the cell the top margin is 0 and the excess is cut off at the bottom.
        const int block = asc + desc + 2 * outline + (b.hasShadow ? b.shadowDy : 0);
        m_baseline = b.baseline >= 0 ? b.baseline : std::max(0, (height - block) / 2) + outline + asc;
    }
    // Columns the effects add to every cell. An outline with a shadow one pixel to the right gives
    // 1 + 2 = 3.
    int Pad() const { return m_padLeft + m_padRight; }

    // A glyph's cell: its advance plus the effects' pad (or the pad the
    // font's spacing leaves, when larger), the line's height.
    bool Render(uint32_t code, int pad, Cell* cell, std::string* error) {
        // The face has a single glyph slot that the next load overwrites, so the coverage is
        // copied out before returning. A character the face lacks is no error: FreeType loads its
        // missing-glyph shape instead.
        if (FT_Load_Char(m_face, code, FT_LOAD_RENDER) != 0) {
            *error = "cannot render character " + std::to_string(code);
            return false;
        }
        const FT_GlyphSlot slot = m_face->glyph;
        const int advance = Px(slot->advance.x);
        // At least one pixel wide, even for a character without advance. An advance of 7 with
        // effects needing 3 gives 10, and a caller's pad of 4 gives 11; the extra column lies on
        // the right, since the glyph starts at m_padLeft either way.
        cell->w = std::max(1, advance + std::max(pad, Pad()));
        cell->h = m_height;
        const size_t n = size_t(cell->w) * size_t(cell->h);
        std::vector<float> fill(n, 0.f);
        const FT_Bitmap& bm = slot->bitmap;
        for (int k = 0; k < int(bm.rows); ++k) {
            // bitmap_top counts rows upwards from the baseline, so baseline 14 and top 12 put the
            // first bitmap row at cell row 2. Parts that fall outside the cell, such as a left
            // overhang beyond the pad, are dropped and not wrapped into the next row.
            const int y = m_baseline - slot->bitmap_top + k;
            if (y < 0 || y >= cell->h) continue;
            // Rows are stepped by pitch and not by width, because FreeType may pad them.
            const uint8_t* src = bm.buffer + ptrdiff_t(k) * bm.pitch;
            for (int j = 0; j < int(bm.width); ++j) {
                const int x = m_padLeft + slot->bitmap_left + j;
                if (x < 0 || x >= cell->w) continue;
                fill[size_t(y) * size_t(cell->w) + size_t(x)] = src[j] / 255.f;
            }
        }
        Compose(fill, cell);
        return true;
    }

    // An empty cell of a given width.
    void Blank(int width, Cell* cell) const {
        cell->w = std::max(1, width);
        cell->h = m_height;
        cell->rgba.assign(size_t(cell->w) * size_t(cell->h) * 4, 0);
    }

private:
    // Turns the fill's coverage into pixels: the outline is derived from the fill, the shadow from
    // the outlined shape, and the three are then stacked from back to front.
    void Compose(const std::vector<float>& fill, Cell* cell) const {
        const int w = cell->w, h = cell->h;
        const size_t n = size_t(w) * size_t(h);
        std::vector<float> outline(n, 0.f), shadow(n, 0.f);
        if (m_b.hasOutline) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The outline's coverage is the strongest fill among the pixel and its eight
                    // neighbours, which widens the shape by one pixel each way and keeps its soft
                    // edges. It also covers the glyph itself, so the fill has to be laid on top
                    // later.
                    float m = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int sx = x + dx, sy = y + dy;
                            if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                                m = std::max(m, fill[size_t(sy) * w + sx]);
                        }
                    outline[size_t(y) * w + x] = m;
                }
        }
        if (m_b.hasShadow) {
            // With an outline the shadow is cast by the widened shape; otherwise it would be too
            // thin and partly hidden.
            const std::vector<float>& body = m_b.hasOutline ? outline : fill;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int sx = x - m_b.shadowDx, sy = y - m_b.shadowDy;
                    // Only the lower bounds need a test: the offsets are never negative, so the
                    // source cannot lie right of or below the cell.
                    if (sx >= 0 && sy >= 0) shadow[size_t(y) * w + x] = body[size_t(sy) * w + sx];
                }
        }
        cell->rgba.assign(n * 4, 0);
        for (size_t i = 0; i < n; ++i) {
            float a = 0, r = 0, g = 0, b = 0; // straight colour over a transparent start
            // Lays colour c with coverage ca over what is there, keeping r, g and b unmultiplied.
            // White at 0.5 over opaque black gives alpha 0.5 + 1 * 0.5 = 1 and grey 127.5. Leaving
            // early at zero coverage also keeps na above zero for the divisions.
            auto over = [&](const Colour& c, float ca) {
                if (ca <= 0) return;
                const float na = ca + a * (1 - ca);
                r = (c.r * ca + r * a * (1 - ca)) / na;
                g = (c.g * ca + g * a * (1 - ca)) / na;
                b = (c.b * ca + b * a * (1 - ca)) / na;
                a = na;
            };
            // The order is the stacking order, back to front. The shadow is held to 80 percent, so
            // it stays slightly transparent even under full coverage; effects the block lacks have
            // zero coverage and change nothing.
            over(m_b.shadow, shadow[i] * 0.8f);
            over(m_b.outline, outline[i]);
            over(m_b.colour, fill[i]);
            const int alpha = int(std::lround(a * 255));
            if (alpha <= 0) continue;
            uint8_t* p = &cell->rgba[i * 4];
            p[0] = uint8_t(std::clamp(int(std::lround(r)), 0, 255));
            p[1] = uint8_t(std::clamp(int(std::lround(g)), 0, 255));
            p[2] = uint8_t(std::clamp(int(std::lround(b)), 0, 255));
            p[3] = uint8_t(std::min(alpha, 255));
        }
    }

    // A reference, not a copy: the block must stay in place while the renderer is used.
    const FontBlock& m_b;
    FT_Face m_face;
    int m_height;
    int m_padLeft = 0, m_padRight = 0;
    int m_baseline = 0;
};

// Adds one image as one cel; false when the builder cut it into several.
bool AddCel(TEX& tex, Cell& cell, std::string* error) {
    // The count before and after shows whether the image became exactly one cel. Cels are found by
    // position, so one extra would shift every character behind it.
    const int before = tex.GetNumPending();
    tex.AddImage(cell.rgba.data(), cell.w, cell.h, 4, false, true);
    if (tex.GetNumPending() != before + 1) {
        *error = "a glyph looks like a separator row to the sprite builder";
        return false;
    }
    return true;
}

// The character code of sprite-font cel k (the engine's mapping run backwards).
uint32_t SpriteCelCode(int k) {
    // Cels 0 to 95 are codes 32 to 127 and cels 96 to 190 are codes 161 to 255; the codes 128 to
    // 160 have no cel. Cel 33 is 'A' (65), and cel 96 is 161.
    return k < 96 ? uint32_t(k + 32) : uint32_t(k + 65);
}

bool BuildSprite(const FontBlock& b, FT_Face face, std::vector<uint8_t>* out, std::string* error) {
    // CheckTable has already made sure that this number is a sprite font in the table, so
    // lineHeight is not negative here.
    const FontRecord rec = GetFontTableEntry(b.number);
    GlyphRenderer renderer(b, face, rec.lineHeight);
    // Negative spacing pulls characters together by that many pixels, so the cell is widened to
    // match: a spacing of -3 asks for a pad of 3. Zero or positive spacing asks for none, and the
    // effects' pad alone decides.
    const int pad = std::max(0, -int(rec.spacing));
    TEX tex;
    Cell space;
    // Drawn ahead of the loop only for its width, which the blank cel for 0x7F takes over. The
    // space itself is drawn again as cel 0.
    if (!renderer.Render(' ', pad, &space, error)) return false;
    // 191 cels, added in order, because a cel's position is all that ties it to its character.
    for (int k = 0; k < 191; ++k) {
        uint32_t code = SpriteCelCode(k);
        Cell cell;
        if (code == 0x7F) {
            renderer.Blank(space.w, &cell);
        } else {
            if (code == 0xAD) code = '-'; // the soft hyphen shows as a hyphen
            if (!renderer.Render(code, pad, &cell, error)) return false;
        }
        if (!AddCel(tex, cell, error)) return false;
    }
    tex.FinishLoop(4);
    *out = tex.Write();
    return true;
}

// Makes the two resources of a FONT together, since the record's rectangles are positions in the
// sheet. All glyphs are rendered first, then placed, copied into one image and described.
bool BuildFontFont(const FontBlock& b, FT_Face face, std::vector<uint8_t>* sheet,
                   std::vector<uint8_t>* record, std::string* error) {
    if (b.lineHeight <= 0) {
        *error = "a FONT font needs a lineheight";
        return false;
    }
    GlyphRenderer renderer(b, face, b.lineHeight);
    // Indexed by glyph code. The first 32 stay empty, and the loops over cells start at 32.
    std::vector<Cell> cells(FONT_GLYPHS);
    for (int g = 32; g < FONT_GLYPHS; ++g) {
        const uint32_t code = g < 0x7F ? uint32_t(g) : kFontExtraUnicode[g - 0x7F];
        if (!renderer.Render(code, 0, &cells[size_t(g)], error)) return false;
    }
    // Lay the glyphs out in rows with a free pixel between them.
    const int maxWidth = 512, h = b.lineHeight;
    struct Place {
        int x, y;
    };
    std::vector<Place> at(FONT_GLYPHS, Place{0, 0});
    // x is where the next cell goes and starts at 1 to keep the left column free. With cells 10
    // wide the first is at 1 and the second at 12. A cell that would pass column 511 opens a new
    // row h + 1 lower. As x is already past the free pixel when sheetW is taken, the right edge
    // has a free column too.
    int x = 1, y = 0, sheetW = 0;
    for (int g = 32; g < FONT_GLYPHS; ++g) {
        const Cell& c = cells[size_t(g)];
        if (x + c.w > maxWidth) {
            x = 1;
            y += h + 1;
        }
        at[size_t(g)] = Place{x, y};
        x += c.w + 1;
        sheetW = std::max(sheetW, x);
    }
    // y is still the top of the last row, so one line height completes the sheet.
    const int sheetH = y + h;
    Cell image;
    image.w = sheetW;
    image.h = sheetH;
    image.rgba.assign(size_t(sheetW) * size_t(sheetH) * 4, 0);
    for (int g = 32; g < FONT_GLYPHS; ++g) {
        const Cell& c = cells[size_t(g)];
        // Row by row, because the sheet's rows are longer than the cell's.
        for (int row = 0; row < c.h; ++row)
            memcpy(
                &image.rgba[(size_t(at[size_t(g)].y + row) * size_t(sheetW) + size_t(at[size_t(g)].x)) * 4],
                &c.rgba[size_t(row) * size_t(c.w) * 4], size_t(c.w) * 4);
    }
    TEX tex;
    if (!AddCel(tex, image, error)) return false;
    tex.FinishLoop(4);
    *sheet = tex.Write();

    // The record: the sheet's number, no extra size, the spacing that takes
    // back the effects' pad, the line height, then the rectangles (edges
    // included); control codes are empty (right left of left).
    ByteWriter out;
    out.I16(int16_t(GLYPH_SHEET_BASE + b.number));
    out.I16(0);
    out.I16(0);
    // The cells are wider than the advance by the pad; the negative spacing cancels that, so a
    // glyph of advance 7 in a cell of 10 still moves the pen by 7.
    out.I16(int16_t(-renderer.Pad()));
    out.I16(int16_t(b.lineHeight));
    out.I16(int16_t(FONT_GLYPHS));
    for (int g = 0; g < FONT_GLYPHS; ++g) {
        if (g < 32) {
            // Top, left, bottom, right. The width counts as right - left + 1 = 0 - 1 + 1 = 0.
            for (int v : {0, 1, h - 1, 0})
                out.I16(int16_t(v));
            continue;
        }
        const Cell& c = cells[size_t(g)];
        // The same order as above. A cell 10 wide and 16 high at x 1, y 0 is written as 0, 1, 15,
        // 10.
        for (int v : {at[size_t(g)].y, at[size_t(g)].x, at[size_t(g)].y + h - 1, at[size_t(g)].x + c.w - 1})
            out.I16(int16_t(v));
    }
    *record = out.Take();
    return true;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Every sprite and scalable entry of the engine's font table needs its block.
bool CheckTable(const std::vector<FontBlock>& blocks, std::string* error) {
    // One set per kind, so SPRITE 3 and FNTF 3 are not duplicates of each other, while a second
    // SPRITE 3 is.
    std::set<int> sprites, files, fonts;
    for (const FontBlock& b : blocks) {
        std::set<int>& set = b.kind == "SPRITE" ? sprites : b.kind == "FNTF" ? files : fonts;
        if (!set.insert(b.number).second) {
            *error = b.kind + " " + std::to_string(b.number) + " is given twice";
            return false;
        }
    }
    for (int n = 0; n < FONT_TABLE_SIZE; ++n) {
        const FontRecord r = GetFontTableEntry(n);
        // An entry without a resource number is unused. For the others the sign of the line height
        // tells the kinds apart: negative means scalable.
        const bool sprite = r.resourceNumber && r.lineHeight >= 0,
                   scalable = r.resourceNumber && r.lineHeight < 0;
        if (sprite && !sprites.count(n))
            *error = "the font table's sprite font " + std::to_string(n) + " has no SPRITE block";
        if (scalable && !files.count(n))
            *error = "the font table's scalable font " + std::to_string(n) + " has no FNTF block";
        if (!sprite && sprites.count(n))
            *error = "SPRITE " + std::to_string(n) + " is not a sprite font of the font table";
        if (r.resourceNumber && fonts.count(n))
            *error = "FONT " + std::to_string(n) + " has an entry in the font table, which hides it";
        // The message itself is the failure signal, so the caller must pass in an empty string. If
        // several checks fail for one number, the last message is kept.
        if (!error->empty()) return false;
    }
    return true;
}

// Reads and checks the whole list before any font is made, then builds the fonts whose stamp or
// files are out of date. It stops at the first failure; fonts finished before it keep their files.
bool RunFonts(const Context& ctx) {
    const fs::path folder = ctx.source / "fonts";
    const fs::path listPath = folder / "fonts.txt";
    // A source without a font list is not an error; there is just nothing to make.
    if (!fs::exists(listPath)) return true;
    std::ifstream in(listPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<FontBlock> blocks;
    std::string error;
    if (!Parse(text.str(), listPath.string(), &blocks, &error) || !CheckTable(blocks, &error)) {
        fprintf(stderr, "mkdata: %s\n", error.c_str());
        return false;
    }
    const std::map<std::string, fs::path> faces = FindFaces();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        fprintf(stderr, "mkdata: fonts: FreeType cannot start\n");
        return false;
    }
    bool ok = true;
    int built = 0;
    for (const FontBlock& b : blocks) {
        auto face = faces.find(b.face);
        if (face == faces.end()) {
            fprintf(stderr, "mkdata: %s:%d: the font file %s is not installed (fonts-dejavu-core, -extra)\n",
                    listPath.c_str(), b.line, b.face.c_str());
            ok = false;
            break;
        }
        struct Output {
            fs::path path;
            std::vector<uint8_t> data;
        };
        // The build below fills these by index: for a FONT, 0 is the sheet and 1 the record.
        std::vector<Output> outputs;
        const fs::path staging = ctx.Staging(b.archive);
        if (b.kind == "SPRITE") {
            outputs.push_back(
                {staging / (std::to_string(SPRITE_FONT_BASE + uint32_t(b.number)) + ".TEX"), {}});
        } else if (b.kind == "FONT") {
            outputs.push_back({staging / (std::to_string(GLYPH_SHEET_BASE + b.number) + ".TEX"), {}});
            outputs.push_back({staging / (std::to_string(b.number) + ".FONT"), {}});
        } else {
            outputs.push_back(
                {staging / (std::to_string(SPRITE_FONT_BASE + uint32_t(b.number)) + ".FNTF"), {}});
        }
        // The key holds archive, kind and number, so fonts sharing a number keep separate stamps.
        // Rules, block text and font file are what the result depends on.
        Stamp stamp(ctx, "fonts/" + b.archive + "/" + b.kind + std::to_string(b.number));
        stamp.AddText(FONT_RULES);
        stamp.AddText(b.text);
        stamp.AddFile(face->second);
        bool present = true;
        // A deleted output has to be made again even when nothing it depends on has changed.
        for (const Output& o : outputs)
            present = present && fs::exists(o.path);
        if (stamp.UpToDate() && present) continue;

        if (b.kind == "FNTF") {
            if (!ReadFile(face->second, &outputs[0].data)) error = "cannot read " + face->second.string();
        } else {
            FT_Face ftFace = nullptr;
            if (FT_New_Face(library, face->second.c_str(), 0, &ftFace) != 0) {
                error = "FreeType cannot open " + face->second.string();
            } else {
                // Width 0 means the same as the height. This has to come before the builders,
                // whose renderer reads the scaled metrics as it is constructed. Their return
                // values are not needed, as each failure also sets error.
                FT_Set_Pixel_Sizes(ftFace, 0, FT_UInt(b.size));
                if (b.kind == "SPRITE")
                    BuildSprite(b, ftFace, &outputs[0].data, &error);
                else
                    BuildFontFont(b, ftFace, &outputs[0].data, &outputs[1].data, &error);
                FT_Done_Face(ftFace);
            }
        }
        if (!error.empty()) {
            fprintf(stderr, "mkdata: %s:%d: %s %d: %s\n", listPath.c_str(), b.line, b.kind.c_str(), b.number,
                    error.c_str());
            ok = false;
            break;
        }
        // Once one write fails the remaining outputs are not attempted.
        for (const Output& o : outputs)
            ok = ok && WriteFileAtomic(o.path, o.data.data(), o.data.size());
        if (!ok) break;
        // Only after every output is written, so that a failed write is tried again on the next
        // run.
        stamp.Commit();
        ++built;
        if (ctx.verbose) printf("mkdata: fonts: %s %d\n", b.kind.c_str(), b.number);
    }
    FT_Done_FreeType(library);
    if (ok && ctx.verbose) printf("mkdata: fonts: %d of %zu fonts built\n", built, blocks.size());
    return ok;
}

Registrar fonts("fonts", 25, &RunFonts);

} // namespace

// Maps the file name, extension included, to its path, so a block's face names a file and not a
// font family. emplace keeps the first entry, so /usr/share/fonts wins over /usr/local/share/fonts
// for the same name. Errors go to ec instead of being thrown: a missing root is skipped, and a
// failed walk ends that root only.
std::map<std::string, fs::path> FindFaces() {
    std::map<std::string, fs::path> faces;
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (it->is_regular_file(ec)) faces.emplace(it->path().filename().string(), it->path());
        }
    }
    return faces;
}

} // namespace mkdata
