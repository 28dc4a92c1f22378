/*
 * Loads fonts by number through zelFont::SetFont and checks which kind results, how character
 * codes map to glyphs and what sizes come back. A sprite font has a cel per character, a "FONT"
 * font cuts its glyphs out of one sheet by rectangles, and a scalable font is rendered into a
 * sprite that the resource manager caches. SetFont has to come first, since the getters answer for
 * the font it loaded. Two tests put an empty resource manager in place of the app's to reach the
 * failures, and put the old one back before they end. The last test folds accented text to plain
 * letters and needs no font object.
 */
#include "zellib/zelFont.h"

#include "tests/engine/TextTestSupport.h"

#include <gtest/gtest.h>

using zeltest::DataSetApp;
using zeltest::LogCapture;

namespace {

class FontTest : public ::testing::Test {
protected:
    DataSetApp data;
};

// A "FONT" record over glyph sheet 2302 (font 2's), with the rectangles given.
std::vector<uint8_t> FontRecordBytes(int declared, const std::vector<GlyphRect>& rects, int sheet = 2302) {
    // The header is six 16-bit values, 12 bytes, with the sheet number first and the rectangle
    // count last; four values per rectangle follow.
    std::vector<uint8_t> b;
    zeltest::Put16(b, sheet);
    zeltest::Put16(b, 0);
    zeltest::Put16(b, 0);
    zeltest::Put16(b, 1);
    zeltest::Put16(b, 15);
    // The count is written as given, not taken from rects.size(), so that a test can declare more
    // rectangles than the record holds.
    zeltest::Put16(b, declared);
    for (const GlyphRect& r : rects) {
        // The order is top, left, bottom, right, unlike the left, top, right, bottom of Rect.
        zeltest::Put16(b, r.top);
        zeltest::Put16(b, r.left);
        zeltest::Put16(b, r.bottom);
        zeltest::Put16(b, r.right);
    }
    return b;
}

} // namespace

TEST_F(FontTest, SpriteFontUsesTheTableAndOneCelPerCharacter) {
    zelFont f;
    EXPECT_TRUE(f.SetFont(31, -1, zelFont::DEFAULT_COLOR));
    EXPECT_EQ(f.GetFontKind(), zelFont::KIND_SPRITE);
    EXPECT_EQ(f.GetLineHeight(), 14);
    ASSERT_NE(f.GetGlyphSprite(), nullptr);
    // 191 cels are enough for codes 0x20 to 0xFF because the codes above 0xA0 move down by 0x21:
    // 0xFF becomes 0xDE, and 0xDE - 32 is 190, the last cel.
    EXPECT_EQ(f.GetGlyphSprite()->GetNumCels(0), 191);
    EXPECT_EQ(f.GetGlyphSprite()->GetHeight(0, 'A' - 32), 14);
    // SetFont returns whether anything changed, not whether a font is loaded.
    EXPECT_FALSE(f.SetFont(31, -1, zelFont::DEFAULT_COLOR)) << "the same font again changes nothing";
    EXPECT_FALSE(f.SetFont(-1, -1, zelFont::DEFAULT_COLOR));

    // Codes above 0x7F: 0x80-0xA0 show cel 0, the rest skip that block.
    EXPECT_EQ(f.MapChar('A'), 'A');
    // The shift above the block is 0x21: 0xA1 gives 0x80 and 0xE9 gives 0xC8.
    EXPECT_EQ(f.MapChar(0x90), 0);
    EXPECT_EQ(f.MapChar(0xA0), 0);
    EXPECT_EQ(f.MapChar(0xA1), 0x80);
    EXPECT_EQ(f.MapChar(0xE9), 0xC8);
    int cel = -1;
    Rect src;
    // The cel is the mapped code less 32: 0xE9 maps to 0xC8, which is 200, and 200 - 32 = 168.
    f.GetGlyphSource(0xE9, &cel, &src);
    EXPECT_EQ(cel, 168);
    f.GetGlyphSource(0x90, &cel, &src);
    EXPECT_EQ(cel, 0);
    // A code below 32 would give a negative cel (7 - 32 = -25), so it shows cel 0 instead.
    f.GetGlyphSource(7, &cel, &src);
    EXPECT_EQ(cel, 0);
    EXPECT_EQ(f.GetCharWidth('W'), f.GetGlyphSprite()->GetWidth(0, 'W' - 32));
    EXPECT_EQ(f.GetAdvance('W'), f.GetCharWidth('W'));
}

TEST_F(FontTest, ExtraWidthIsMeasuredButDoesNotAdvance) {
    zelFont f;
    f.SetFont(28, -1, zelFont::DEFAULT_COLOR);
    ASSERT_NE(f.GetGlyphSprite(), nullptr);
    const int cel = f.GetGlyphSprite()->GetWidth(0, 'n' - 32);
    // The 1 here is the font's extra width, while the 1 in the advance below is its spacing. They
    // are separate values that happen to be equal in font 28, so this font alone could not tell
    // them apart.
    EXPECT_EQ(f.GetCharWidth('n'), cel + 1);
    EXPECT_EQ(f.GetCharHeight('n'), 14 + 1);
    EXPECT_EQ(f.GetAdvance('n'), cel + 1) << "glyph width plus the spacing of 1";

    zelFont outlined;
    outlined.SetFont(24, -1, zelFont::DEFAULT_COLOR);
    // The glyph's own width is in both values and cancels out, so the 4 is the extra width less
    // the spacing. Text placed by GetCharWidth instead of GetAdvance would stand too wide in this
    // font.
    EXPECT_EQ(outlined.GetAdvance('n'), outlined.GetCharWidth('n') - 4);
}

TEST_F(FontTest, FontFontReadsItsRecordAndMapsTenExtraCodes) {
    zelFont f;
    f.SetFont(56, -1, zelFont::DEFAULT_COLOR);
    EXPECT_EQ(f.GetFontNumber(), 56);
    EXPECT_EQ(f.GetFontKind(), zelFont::KIND_FONT);
    EXPECT_EQ(f.GetLineHeight(), 17);
    ASSERT_NE(f.GetGlyphRects(), nullptr);
    // Glyphs 0 to 0x7E are reached by their own code and the ten extra ones are 0x7F to 0x88,
    // which makes 0x89 rectangles.
    EXPECT_EQ(f.GetGlyphRects()->count, 0x89);
    ASSERT_NE(f.GetGlyphSprite(), nullptr);
    EXPECT_EQ(f.GetGlyphSprite()->GetNumber(), 2356);

    struct Case {
        uint8_t code;
        int glyph;
    } cases[] = {{'a', 'a'},
                 {0x8E, 0x7F},
                 {0xA1, 0x80},
                 {0xAA, 0x84},
                 {0xD2, 0x85},
                 {0xD5, 0x88},
                 // A letter the sheet lacks takes its plain letter's glyph; other codes none.
                 {0xE9, 'e'},
                 {0xC9, 'E'},
                 {0xFF, 'y'},
                 {0xDF, 's'},
                 {0x80, 0},
                 {0xD7, 0}};
    // The code is printed as an int because a uint8_t would go to the stream as a raw character.
    for (const Case& c : cases)
        EXPECT_EQ(f.MapChar(c.code), c.glyph) << int(c.code);

    const GlyphRect& m = f.GetGlyphRects()->rects[int('M')];
    // The rectangle's right and bottom edges belong to the glyph, hence the + 1: left 10 and right
    // 14 would be 5 pixels wide.
    EXPECT_EQ(f.GetCharWidth('M'), m.right - m.left + 1);
    EXPECT_EQ(f.GetCharHeight('M'), 17);
    EXPECT_EQ(f.GetCharWidth('\n'), 0) << "control codes have empty glyphs";
    int cel = -1;
    Rect src;
    f.GetGlyphSource('M', &cel, &src);
    // The whole sheet is a single cel, so the source rectangle, not the cel number, picks the
    // glyph.
    EXPECT_EQ(cel, 0);
    // Rect excludes its right and bottom edges, so the record's inclusive ones grow by one.
    EXPECT_EQ(src, Rect(m.left, m.top, m.right + 1, m.bottom + 1));
}

TEST_F(FontTest, MissingFontFontFallsBackToFontTwo) {
    zelFont f;
    f.SetFont(57, -1, zelFont::DEFAULT_COLOR);
    // The font reports the number it really uses, 2, not the 57 asked for. That is how a caller
    // can notice the fallback.
    EXPECT_EQ(f.GetFontNumber(), 2);
    EXPECT_EQ(f.GetFontKind(), zelFont::KIND_FONT);
    ASSERT_NE(f.GetGlyphSprite(), nullptr);
    EXPECT_EQ(f.GetGlyphSprite()->GetNumber(), 2302);
    EXPECT_GT(f.GetCharWidth('x'), 0);

    // A record too short for its header counts as missing.
    data.AddResource(kResFONT, 90, {1, 2, 3});
    // Three bytes cannot hold the 12-byte header, so the fallback to font 2 applies here too,
    // although a record numbered 90 exists.
    zelFont shortFont;
    shortFont.SetFont(90, -1, zelFont::DEFAULT_COLOR);
    EXPECT_EQ(shortFont.GetFontNumber(), 2);
}

TEST_F(FontTest, FontRectanglesAreCountedAndCutToTheSheet) {
    // Declares 300 rectangles but holds two; the second reaches past the sheet.
    data.AddResource(kResFONT, 91, FontRecordBytes(300, {{0, 1, 9, 4}, {0, 10, 60000, 60000}}));
    // The capture has to exist before SetFont, since the message about the record is logged while
    // the font loads.
    LogCapture log;
    zelFont f;
    f.SetFont(91, -1, zelFont::DEFAULT_COLOR);
    EXPECT_EQ(f.GetFontNumber(), 91);
    ASSERT_NE(f.GetGlyphRects(), nullptr);
    // The count is what the record's bytes really hold, so loops up to it stay inside the
    // rectangles.
    EXPECT_EQ(f.GetGlyphRects()->count, 2);
    EXPECT_TRUE(log.Contains("FONT 91"));
    ASSERT_NE(f.GetGlyphSprite(), nullptr);
    const int w = f.GetGlyphSprite()->GetWidth(0, 0), h = f.GetGlyphSprite()->GetHeight(0, 0);
    // Left 1 to right 4, both included, is 4 pixels.
    EXPECT_EQ(f.GetCharWidth(0), 4);
    // The right edge is cut to the sheet's last column, w - 1, so the width is (w - 1) - 10 + 1 =
    // w - 10. The bottom is cut to h - 1 in the same way, which gives the full height h.
    EXPECT_EQ(f.GetCharWidth(1), w - 10);
    EXPECT_EQ(f.GetCharHeight(1), h);
    EXPECT_EQ(f.GetCharWidth('a'), 0) << "a glyph past the rectangles held is empty";

    // A sheet that does not exist: nothing to draw, every glyph measures its extra width.
    data.AddResource(kResFONT, 92, FontRecordBytes(1, {{0, 0, 5, 5}}, 2399));
    zelFont noSheet;
    noSheet.SetFont(92, -1, zelFont::DEFAULT_COLOR);
    EXPECT_EQ(noSheet.GetGlyphSprite(), nullptr);
    // The record's rectangle alone would measure 6 (0 to 5), but without a sheet the glyph part is
    // dropped. This font's extra width is 0.
    EXPECT_EQ(noSheet.GetCharWidth(0), 0);
}

TEST_F(FontTest, WithoutFontTwoTheTextHasNoFont) {
    // The PRF names and folders are dropped and the manager is swapped as well, so that neither
    // font 57 nor its fallback, font 2, can be found.
    ClearPrfNames();
    FreePrfFolders();
    ResourceManager empty;
    ResourceManager* saved = data.App()->m_poResourceManager;
    data.App()->m_poResourceManager = &empty;
    {
        // The inner block ends the font's life while the empty manager is still the app's current
        // one.
        zelFont f;
        f.SetFont(57, -1, zelFont::DEFAULT_COLOR);
        EXPECT_EQ(f.GetFontKind(), zelFont::KIND_NONE);
        EXPECT_EQ(f.GetCharWidth('a'), 0);
        EXPECT_EQ(f.MapChar('a'), 0);
    }
    // The old manager must be back before this test returns, because `empty` is a local and the
    // app would keep a pointer to a dead object. For the same reason the checks above are EXPECTs:
    // a failed ASSERT would return past this line.
    data.App()->m_poResourceManager = saved;
}

TEST_F(FontTest, ScalableFontRendersOnceIntoTheGlyphCache) {
    ResourceManager* rm = data.Manager();
    zelFont a;
    a.SetFont(140, 14, 0x2040C0);
    EXPECT_EQ(a.GetFontKind(), zelFont::KIND_SCALABLE);
    TSprite* sprite = a.GetGlyphSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetType(), kResFNTS);
    // The key holds number, size and colour, with the colour's lowest byte first: 0x2040C0 goes in
    // as 0xC0, 0x40, 0x20.
    EXPECT_EQ(sprite->GetNumber(), MakeGlyphCacheKey(140, 14, 0xC0, 0x40, 0x20));
    // There is a cel for each of the 256 codes, so cels are indexed by the code itself, without
    // the - 32 of the sprite fonts.
    EXPECT_EQ(sprite->GetNumCels(0), 256);
    EXPECT_EQ(a.GetRecord().spacing, 0);
    EXPECT_EQ(a.GetFTFontInfo().iPointSize, 14);
    const int lineHeight = a.GetLineHeight();
    EXPECT_GT(lineHeight, 14);
    EXPECT_EQ(lineHeight, sprite->GetHeight(0, 'A') + 1);
    // Each zelFont using the sprite holds a lock of its own; the second font below raises the
    // count to 2.
    EXPECT_EQ(rm->GetLockCount(sprite), 1);

    // Glyph pixels carry the text's colour.
    uint32_t colour = 0;
    int kind = 0;
    bool found = false;
    // `found` stands in both loop conditions so that the first drawn pixel ends both loops.
    for (int y = 0; y < sprite->GetHeight(0, 'H') && !found; ++y)
        for (int x = 0; x < sprite->GetWidth(0, 'H') && !found; ++x)
            if (sprite->HitTest(0, 'H', x, y, 255)) {
                sprite->GetPixel(0, 'H', x, y, &colour, &kind);
                found = true;
            }
    // Without this stop, a glyph with no drawn pixel would be compared by the initial 0 in
    // `colour`.
    ASSERT_TRUE(found);
    // Only the low 24 bits are compared; the top byte is not part of the text's colour.
    EXPECT_EQ(colour & 0xFFFFFF, 0x2040C0u);

    // Every code maps to itself; the cel of a code is that code.
    for (int c : {0, int('a'), 0x90, 0xE9, 0xFF})
        EXPECT_EQ(a.MapChar(uint8_t(c)), c);
    EXPECT_EQ(a.GetCharWidth('W'), sprite->GetWidth(0, 'W'));
    int cel = -1;
    Rect src;
    a.GetGlyphSource('\n', &cel, &src);
    // A line break has a cel like other codes, but its source is empty, so there is nothing to
    // draw.
    EXPECT_TRUE(src.IsEmpty());
    a.GetGlyphSource(0xE9, &cel, &src);
    EXPECT_EQ(cel, 0xE9);

    // The same font, size and colour: the cached sprite, one more lock.
    const int cached = rm->GetCacheSize();
    zelFont b;
    b.SetFont(140, 14, 0x2040C0);
    EXPECT_EQ(b.GetGlyphSprite(), sprite);
    EXPECT_EQ(rm->GetLockCount(sprite), 2);
    EXPECT_EQ(b.GetLineHeight(), lineHeight);
    EXPECT_EQ(rm->GetCacheSize(), cached) << "nothing new was made";

    // Another colour is another sprite.
    zelFont c;
    c.SetFont(140, 14, 0x000000);
    EXPECT_NE(c.GetGlyphSprite(), sprite);
    EXPECT_FALSE(c.SetFont(140, 14, 0x000000));
    // A new size alone counts as a change, just as a new number or colour does.
    EXPECT_TRUE(c.SetFont(140, 15, 0x000000));
}

TEST_F(FontTest, ScalableFontSizesAndDefaults) {
    zelFont f;
    // The size is looked for in order: the argument, then the font table, then 11. An argument of
    // -1 or 0 means none was given.
    f.SetFont(140, -1, zelFont::DEFAULT_COLOR);
    EXPECT_EQ(f.GetFTFontInfo().iPointSize, 11) << "no size anywhere: 11 points";
    zelFont g;
    g.SetFont(141, 0, zelFont::DEFAULT_COLOR);
    EXPECT_EQ(g.GetFTFontInfo().iPointSize, 16) << "the table's size";
    EXPECT_EQ(g.GetFTFontInfo().uRed, 1);

    // The line-height override replaces the rendered one.
    zelFont h;
    h.SetFont(140, -1, zelFont::DEFAULT_COLOR, 30);
    EXPECT_EQ(h.GetLineHeight(), 30);
}

TEST_F(FontTest, MissingFontFileLeavesTheTextWithoutAFont) {
    ClearPrfNames();
    FreePrfFolders();
    ResourceManager empty;
    ResourceManager* saved = data.App()->m_poResourceManager;
    data.App()->m_poResourceManager = &empty;
    {
        LogCapture log;
        zelFont f;
        f.SetFont(140, -1, zelFont::DEFAULT_COLOR);
        EXPECT_EQ(f.GetFontKind(), zelFont::KIND_NONE);
        EXPECT_EQ(f.GetGlyphSprite(), nullptr);
        // The log text is the condition that failed, which shows the step at which loading
        // stopped: here no font data was found at all.
        EXPECT_TRUE(log.Contains("m_poFTFontResource && m_poFTFontResource->GetData()"));

        // Bytes that are no font file.
        Resource* junk = new Resource(kResFNTF, 2100141, "not a font", 10, &empty);
        empty.AddResource(junk);
        // This gives up the test's own hold on the resource. The manager keeps the entry, and the
        // next SetFont still finds it.
        empty.Release(junk);
        zelFont g;
        g.SetFont(141, -1, zelFont::DEFAULT_COLOR);
        EXPECT_EQ(g.GetFontKind(), zelFont::KIND_NONE);
        // Loading now gets past the data check and stops at FreeType's face, so the two failures
        // are told apart by their messages.
        EXPECT_TRUE(log.Contains("FT_IS_SCALABLE(m_hFTFace)"));
    }
    data.App()->m_poResourceManager = saved;
}

TEST_F(FontTest, EveryFontOfTheDataSetLoads) {
    // Every sprite font of the table, with a cel per character as high as its line.
    for (int n = 0; n < FONT_TABLE_SIZE; ++n) {
        const FontRecord r = GetFontTableEntry(n);
        // Entries without a resource, or with a negative line height, are not sprite fonts with a
        // fixed height to compare.
        if (!r.resourceNumber || r.lineHeight < 0) continue;
        zelFont f;
        f.SetFont(n, -1, zelFont::DEFAULT_COLOR);
        // ASSERT, because the following lines use the sprite; it ends the whole test at the first
        // font that has none.
        ASSERT_NE(f.GetGlyphSprite(), nullptr) << "font " << n;
        EXPECT_EQ(f.GetGlyphSprite()->GetNumCels(0), 191) << "font " << n;
        EXPECT_EQ(f.GetGlyphSprite()->GetHeight(0, 'g' - 32), r.lineHeight) << "font " << n;
    }
    // Every FONT font the program's texts name, each its own (not font 2).
    for (int n : {2, 4, 5, 32, 40, 42, 43, 44, 45, 46, 52, 53, 55, 56, 59, 60, 108, 110}) {
        zelFont f;
        f.SetFont(n, -1, zelFont::DEFAULT_COLOR);
        // This check catches the fallback: a missing font would still have a sheet and good
        // measures, those of font 2.
        EXPECT_EQ(f.GetFontNumber(), n);
        ASSERT_NE(f.GetGlyphSprite(), nullptr) << "FONT " << n;
        EXPECT_EQ(f.GetCharHeight('g'), f.GetLineHeight()) << "FONT " << n;
        EXPECT_GT(f.GetCharWidth(0xAA), 0) << "FONT " << n << " has the trade mark";
    }
}

// Names typed with accents keep their letters on a "FONT" font's card; the
// codes the font draws itself stay as they are.
TEST(FoldToFontCharacters, AccentedLettersBecomePlainOnes) {
    // Literals are split where a hex digit follows an escape: "\xDFe" would be read as one escape,
    // not as 0xDF and an e. One code may also become two letters, so the result can be longer than
    // the input; 0xDF gives "ss" here, while MapChar gives it the single glyph 's'.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Jos\xE9 M\xFCller", "Jose Muller"},
        {"\xC0\xC9\xCE\xD1\xDC\xDD \xE0\xE7\xEF\xF1\xF8\xFF", "AEINUY acinoy"},
        {"Stra\xDF"
         "e \xC6gir \x8C"
         "uvre \x8Aime",
         "Strasse AEgir OEuvre Sime"},
        {"\xD2\xA9\x8E", "\xD2\xA9\x8E"}, // drawn by the font itself
        {"a\xD7"
         "b\xF7"
         "c\x80\x99",
         "abc"}, // signs with no letter are left out
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldToFontCharacters(c.in), c.out) << c.in;
    // A null text is taken like an empty one.
    EXPECT_EQ(FoldToFontCharacters(nullptr), "");
}
