#include "zellib/zelText.h"

#include "tests/engine/TextEngineTest.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelHooks.h"
#include "zellib/zelProp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zeltest::TextEngineTest;

namespace {

// Font 200: glyphs 5 wide, lines 10 high. Font 201: the same with spacing 1.
class TextLayoutTest : public TextEngineTest {
protected:
    void SetUp() override {
        TextEngineTest::SetUp();
        AddFixedFont(200, 5, 10);
        AddFixedFont(201, 5, 10, 1);
    }

    struct Line {
        int start, next, width;
        bool operator==(const Line&) const = default;
    };
    static std::vector<Line> Lines(const zelText* t) {
        std::vector<Line> lines;
        const char* s = t->GetText();
        int index = 0;
        while (s[index]) {
            Line l{};
            t->GetNextLine(index, &l.start, &l.next, &l.width);
            if (!s[l.start]) break;
            lines.push_back(l);
            index = l.next;
        }
        return lines;
    }
};

} // namespace

TEST_F(TextLayoutTest, NewTextDefaults) {
    zelText t;
    EXPECT_EQ(t.GetFontNumber(), 31);
    EXPECT_EQ(t.GetJustification(), 5u);
    EXPECT_STREQ(t.GetText(), "");
    EXPECT_FALSE(t.CanDraw());
    t.SetText("abc");
    t.SetCaretIndex(2);
    t.SetText("");
    EXPECT_EQ(t.GetCaretIndex(), 0);
    t.SetNumber(-42);
    EXPECT_STREQ(t.GetText(), "-42");
}

TEST_F(TextLayoutTest, LineHeightOverride) {
    // Given with the font already in use (31 is every text's first font).
    zelText* t = MainPlane()->AddText(nullptr, -1, "a", 31, 50, 50, 0, 0, 1, 5, 16);
    EXPECT_EQ(t->GetLineHeight(), 16);
    t->SetFont(56);
    EXPECT_EQ(t->GetLineHeight(), 16) << "kept for the next font";
    t->SetLineHeight(-1);
    EXPECT_EQ(t->GetLineHeight(), 17) << "FONT 56's own";
}

TEST_F(TextLayoutTest, SameTextAgainChangesNothing) {
    zelText* t = AddText("same", 200, 100, 20, 5);
    Flush();
    t->SetText("same");
    EXPECT_EQ(Window()->GetNumDirtyRects(), 0);
    t->SetText("other");
    EXPECT_GT(Window()->GetNumDirtyRects(), 0);
}

TEST_F(TextLayoutTest, WordWrap) {
    struct Case {
        const char* text;
        int boxWidth;
        std::vector<Line> lines;
    } cases[] = {
        // Two words where only the first fits: the space goes.
        {"abc def", 20, {{0, 3, 15}, {4, 7, 15}}},
        {"abc def", 35, {{0, 7, 35}}},
        // Spaces that fit stay in the line; the rest at the break are skipped.
        {"ab   cd", 20, {{0, 4, 20}, {5, 7, 10}}},
        // A word wider than the box breaks inside it.
        {"abcdefgh", 20, {{0, 4, 20}, {4, 8, 20}}},
        // A box narrower than one character: one character a line, width 0.
        {"abc", 3, {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}}},
        // The newline ends the line and belongs to it; it adds no width.
        {"ab\ncd", 100, {{0, 3, 10}, {3, 5, 10}}},
        {"a\n\nb", 100, {{0, 2, 5}, {2, 3, 0}, {3, 4, 5}}},
        // "|" is an ordinary character.
        {"a|b", 10, {{0, 2, 10}, {2, 3, 5}}},
    };
    for (const Case& c : cases) {
        zelText* t = AddText(c.text, 200, c.boxWidth, 100, 5);
        EXPECT_EQ(Lines(t), c.lines) << c.text << " in " << c.boxWidth;
        EXPECT_EQ(t->CountLines(), int(c.lines.size())) << c.text;
    }
    // The text offset takes from the available width.
    zelText* t = AddText("abc def", 200, 40, 100, 5);
    t->SetTextOffset(10, 0);
    EXPECT_EQ(Lines(t), (std::vector<Line>{{0, 3, 15}, {4, 7, 15}}));
}

TEST_F(TextLayoutTest, MeasuringAndHeights) {
    zelText* t = AddText("a\nb", 200, 100, 100, 5);
    EXPECT_EQ(t->CountLines(), 2);
    EXPECT_EQ(t->GetTextHeight(), 20);
    t->SetText("a\n");
    EXPECT_EQ(t->CountLines(), 1) << "a trailing newline adds no line";
    EXPECT_EQ(t->GetTextHeight(), 20) << "but counts for the unwrapped height";
    EXPECT_EQ(t->GetWrappedHeight(), 10);

    t->SetText("ab\nabcd");
    EXPECT_EQ(t->GetTextWidth(), 20);
    EXPECT_EQ(t->GetWidth(), 35) << "the newline counts as a space";
    int w = 0, h = 0;
    t->Measure("abcdefgh abc", &w, &h);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 10);
    t->SetWidth(20);
    t->Measure("abcdefgh abc", &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 30);
    t->Measure("", &w, &h);
    EXPECT_EQ(h, 10) << "an empty text measures one line";

    // With spacing 1 every character advances 6.
    zelText* s = AddText("abc", 201, 100, 100, 5);
    EXPECT_EQ(s->GetTextWidth(), 18);
}

TEST_F(TextLayoutTest, JustificationBothWays) {
    struct Case {
        uint32_t flags;
        int x, y;
    } cases[] = {
        {JUSTIFY_LEFT | JUSTIFY_TOP, 0, 0},
        {JUSTIFY_RIGHT | JUSTIFY_TOP, 30, 0},
        {JUSTIFY_CENTER | JUSTIFY_TOP, 15, 0},
        {JUSTIFY_LEFT | JUSTIFY_BOTTOM, 0, 21},
        {JUSTIFY_RIGHT | JUSTIFY_BOTTOM, 30, 21},
        {JUSTIFY_CENTER | JUSTIFY_MIDDLE, 15, 10}, // integer halves of 30 and 21
    };
    for (const Case& c : cases) {
        zelText* t = AddText("ab", 200, 40, 31, c.flags, 100, 100);
        Repaint();
        EXPECT_EQ(InkBounds(Rect(100, 100, 140, 131)), Rect(100 + c.x, 100 + c.y, 110 + c.x, 110 + c.y))
            << "flags " << c.flags;
        MainPlane()->DeleteText(t, -1);
    }
    // The offset moves every line; lines are justified one by one.
    zelText* t = AddText("abcd ab", 200, 20, 40, JUSTIFY_RIGHT | JUSTIFY_TOP, 100, 100);
    t->SetTextOffset(-2, 3);
    Repaint();
    EXPECT_EQ(InkBounds(Rect(80, 100, 120, 113)), Rect(100, 103, 118, 113)) << "cut at the box's left edge";
    EXPECT_EQ(InkBounds(Rect(80, 113, 120, 140)), Rect(108, 113, 118, 123));
}

TEST_F(TextLayoutTest, TallTextShowsTheLinesThatFit) {
    // Three lines in a box of 25: the first two, from the top, whatever the
    // vertical justification.
    zelText* t = AddText("ab\ncd\nef", 200, 40, 25, JUSTIFY_LEFT | JUSTIFY_BOTTOM, 100, 100);
    Repaint();
    EXPECT_EQ(InkBounds(Rect(100, 100, 140, 125)), Rect(100, 100, 110, 120));
    // Just under one line more than the box: the box's height is taken.
    t->SetHeight(15);
    t->SetText("ab\ncd");
    Repaint();
    EXPECT_EQ(InkBounds(Rect(100, 100, 140, 125)), Rect(100, 100, 110, 110));
}

TEST_F(TextLayoutTest, TextFitting) {
    zelText* t = AddText("", 200, 20, 10, 5);
    t->SetTextFitting("abcdefgh");
    EXPECT_STREQ(t->GetText(), "abc") << "shorter than the box";
    t->SetJustification(JUSTIFY_CENTER);
    t->SetTextFitting("abcdefgh");
    EXPECT_STREQ(t->GetText(), "abc");
    t->SetJustification(JUSTIFY_RIGHT | JUSTIFY_TOP);
    t->SetTextFitting("abcdefgh");
    EXPECT_STREQ(t->GetText(), "fgh") << "right-justified keeps the end";
    t->SetTextFitting("ab");
    EXPECT_STREQ(t->GetText(), "ab");
    t->SetWidth(0);
    t->SetTextFitting("ab");
    EXPECT_STREQ(t->GetText(), "");
    const std::string longText(300, 'a');
    t->SetTextFitting(longText.c_str());
    EXPECT_EQ(std::string(t->GetText()), longText) << "texts of 255 characters or more are not fitted";
}

TEST_F(TextLayoutTest, SizeToText) {
    zelText* t = AddText("abc de\nf", 200, 10, 10, 5);
    t->SizeToText();
    // FONT fonts measure wrapped at the main plane's width, plus 2 and 30 %
    // of the span of "y" and "Y" (rows 0 to 9: 2 pixels).
    EXPECT_EQ(t->GetBoxWidth(), 32);
    EXPECT_EQ(t->GetBoxHeight(), 22);

    zelText* s = AddText("Hello\nW", 31, 10, 10, 5);
    s->SizeToText();
    EXPECT_EQ(s->GetBoxWidth(), s->GetTextWidth());
    EXPECT_EQ(s->GetBoxHeight(), 28);

    zelText* none = AddText(nullptr, 31, 10, 10, 5);
    none->SizeToText();
    EXPECT_EQ(none->GetBoxWidth(), 10);
}

TEST_F(TextLayoutTest, CaretFromClick) {
    zelText* t = AddText("abcd", 200, 100, 30, 5);
    struct Case {
        int x, y, caret;
    } cases[] = {
        {0, 5, 0}, {6, 5, 1}, {7, 5, 2}, {10, 5, 2}, {19, 5, 4}, {50, 5, 4}, {50, 29, 4},
    };
    for (const Case& c : cases) {
        t->SetCaretFromPoint(c.x, c.y);
        EXPECT_EQ(t->GetCaretIndex(), c.caret) << c.x << ", " << c.y;
    }
    // Two lines: the second takes the clicks on it and below.
    t->SetText("ab\ncd");
    t->SetCaretFromPoint(6, 5);
    EXPECT_EQ(t->GetCaretIndex(), 1);
    t->SetCaretFromPoint(6, 15);
    EXPECT_EQ(t->GetCaretIndex(), 4);
    t->SetCaretFromPoint(0, 100);
    EXPECT_EQ(t->GetCaretIndex(), 3);
    // Centred: the line's own left edge counts.
    t->SetText("ab");
    t->SetJustification(JUSTIFY_CENTER | JUSTIFY_TOP);
    t->SetCaretFromPoint(46, 5);
    EXPECT_EQ(t->GetCaretIndex(), 0);
    t->SetCaretFromPoint(48, 5);
    EXPECT_EQ(t->GetCaretIndex(), 1);
}

TEST_F(TextLayoutTest, TrailingNewlineThatDoesNotFitIsCut) {
    zelText* t = AddText("ab\n", 200, 50, 10, 5);
    t->SetCaretIndex(3);
    Repaint();
    EXPECT_STREQ(t->GetText(), "a");
    // One character: never more than the text holds.
    t->SetText("\n");
    t->SetCaretIndex(1);
    Repaint();
    EXPECT_STREQ(t->GetText(), "");
    // With room for the next line nothing is cut.
    t->SetHeight(20);
    t->SetText("ab\n");
    t->SetCaretIndex(3);
    Repaint();
    EXPECT_STREQ(t->GetText(), "ab\n");
}

namespace {

// Gives the text the focus of its modal dialog, as an edit box does.
void Focus(zelPlane* plane, zelText* text) {
    plane->SetFocusEditBox(reinterpret_cast<zelEditBox*>(text));
}

} // namespace

TEST_F(TextLayoutTest, CaretOnlyInTheFocusedTextOfTheFrontPlane) {
    zeltest::RecordingDialog dialog;
    dialog.SetBackgroundColor(0xFFFFFF);
    dialog.SetSize(200, 100);
    dialog.MoveTo(100, 100);
    dialog.Open();
    zelText* t = dialog.AddText(nullptr, -1, "ab", 200, 100, 10, 10, 10, 1, 5, -1);
    EXPECT_FALSE(t->HasKeyFocus());
    Focus(&dialog, t);
    EXPECT_TRUE(t->HasKeyFocus());
    t->EnableCaret();
    t->SetCaretOn(true);
    t->SetCaretIndex(1);
    Repaint();
    // The caret stands at the left edge of the character after it: here the
    // space, which is white without it.
    t->SetText("a b");
    t->SetCaretIndex(1);
    Repaint();
    EXPECT_EQ(Pixel(100 + 10 + 5, 100 + 10 + 5), 0x000000u);
    EXPECT_EQ(Pixel(100 + 10 + 6, 100 + 10 + 5), 0xFFFFFFu);
    t->SetCaretOn(false);
    Repaint();
    EXPECT_EQ(Pixel(100 + 10 + 5, 100 + 10 + 5), 0xFFFFFFu);

    // The main plane never shows a caret; nor does a plane below the top one.
    zelText* m = AddText("ab", 200, 50, 10, 5);
    Focus(MainPlane(), m);
    EXPECT_FALSE(m->HasKeyFocus());
    dialog.Close();
    zelPlane child(false, MainPlane(), 100, 100);
    child.Open();
    zelText* c = child.AddText(nullptr, -1, "ab", 200, 50, 10, 0, 0, 1, 5, -1);
    Focus(&child, c);
    EXPECT_TRUE(c->HasKeyFocus());
    zelPlane front(false, MainPlane(), 100, 100);
    front.Open();
    EXPECT_FALSE(c->HasKeyFocus());
    front.Close();
    child.Close();
    EXPECT_FALSE(c->HasKeyFocus()) << "a closed plane";
}

TEST_F(TextLayoutTest, CaretBlinksEveryThirtyTicks) {
    zeltest::RecordingDialog dialog;
    dialog.SetBackgroundColor(0xFFFFFF);
    dialog.Open();
    zelText* t = dialog.AddText(nullptr, -1, "ab", 200, 100, 10, 10, 10, 1, 5, -1);
    Focus(&dialog, t);
    t->EnableCaret();
    zelProp* caret = new zelProp;
    caret->SetPlane(&dialog);
    caret->Init();
    caret->SetScript(new CaretScript(t));
    std::vector<int> changes;
    bool last = t->IsCaretOn();
    for (int tick = 0; tick < 130; ++tick) {
        Pass(1);
        if (t->IsCaretOn() != last) {
            last = t->IsCaretOn();
            changes.push_back(tick);
        }
    }
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(changes[1] - changes[0], 30);
    EXPECT_EQ(changes[2] - changes[1], 30);
    EXPECT_EQ(changes[3] - changes[2], 30);
    t->DisableCaret();
    EXPECT_FALSE(t->IsCaretOn());
    t->SetCaretOn(true);
    EXPECT_FALSE(t->IsCaretOn()) << "a disabled caret stays off";
    delete caret;
}

TEST_F(TextLayoutTest, DrawsEachFontKind) {
    // A sprite font, a FONT font and a scalable font each put ink in the box;
    // nothing is drawn, not even the background, without a text.
    zelText* sprite = AddText("Hello", 31, 100, 20, 5, 10, 10);
    zelText* font = AddText("Hello", 56, 100, 20, 5, 10, 40);
    zelText* scalable = AddText("Hello", 140, 100, 20, 5, 10, 70);
    scalable->SetFont(140, 14, 0x0000C0);
    zelText* empty = AddText(nullptr, 31, 100, 20, 5, 10, 100);
    empty->SetColor(255, 0, 0);
    Repaint();
    EXPECT_FALSE(InkBounds(Rect(10, 10, 110, 30)).IsEmpty());
    EXPECT_FALSE(InkBounds(Rect(10, 40, 110, 60)).IsEmpty());
    EXPECT_GT(CountPixels(Rect(10, 70, 110, 90), 0x0000C0), 0) << "in the text's colour";
    EXPECT_TRUE(InkBounds(Rect(10, 100, 110, 120)).IsEmpty());
    // The box's colour fills behind the glyphs; the alpha fades them.
    sprite->SetColor(255, 255, 0);
    Repaint();
    EXPECT_EQ(Pixel(109, 29), 0x00FFFFu);
    sprite->SetColor(0, 0, 0);
    font->SetAlpha(0);
    Repaint();
    EXPECT_TRUE(InkBounds(Rect(10, 40, 110, 60)).IsEmpty());
}

TEST_F(TextLayoutTest, TheRoomsDebugTextsAreTexts) {
    zelEngineHooks& hooks = GetEngineHooks();
    zelFeature* f = hooks.createText("", 200, 100, 15, 0, 0, 9999, 48, MakeColor(192, 192, 192));
    zelText* t = dynamic_cast<zelText*>(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetFontNumber(), 200);
    uint8_t r, g, b;
    t->GetColorRGB(&r, &g, &b);
    EXPECT_EQ(r, 192);
    hooks.setText(f, "abc\nab");
    EXPECT_STREQ(t->GetText(), "abc\nab");
    EXPECT_EQ(hooks.getTextWidth(f), 15);
    EXPECT_EQ(hooks.getLineHeight(f), 10);
    zelFeature other;
    EXPECT_EQ(hooks.getTextWidth(&other), 0) << "a feature that is no text";
    delete f;
}
