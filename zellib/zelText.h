// The engine's text feature: a rectangle that shows a text in one of the
// engine's fonts (zelFont), broken into lines inside its box, justified both
// ways and drawn glyph by glyph, with the caret an edit box shows while it
// has the focus. CaretScript blinks that caret.
#pragma once
#include "zellib/zelFont.h"
#include "zellib/zelRect.h"
#include "zellib/zelScript.h"

#include <cstdint>

// Justification flags.
enum : uint32_t {
    JUSTIFY_LEFT = 1,
    JUSTIFY_RIGHT = 2,
    JUSTIFY_TOP = 4,
    JUSTIFY_BOTTOM = 8,
    JUSTIFY_MIDDLE = 0x10,
    JUSTIFY_CENTER = 0x20,
};

class zelText : public zelRect {
public:
    zelText();
    ~zelText() override;

    // Joins the plane and redraws.
    void Init() override;
    void Draw(const Rect& clip) override;
    // The number as "%i".
    virtual void SetNumber(int32_t number);
    // Null or "" puts the caret at 0; the same text again changes nothing.
    virtual void SetText(const char* text);
    // The text, or "" when there is none.
    virtual const char* GetText() const;
    // A text, initialised, with glyphs, not hidden.
    virtual bool CanDraw() const;
    // The caret shows only in the focused edit box of the front-most plane.
    virtual bool HasKeyFocus() const;

    // Feature set-up, then font, text, box size and justification.
    void Setup(const char* text, int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
               int32_t priority, uint32_t justification, int32_t id);
    // A point size of 0 or less and the colour (1, 1, 1) mean the font's own.
    void SetFont(int32_t font, int32_t pointSize, uint32_t colour);
    void SetFont(int32_t font) { SetFont(font, -1, zelFont::DEFAULT_COLOR); }
    // The box: also the feature's width or height.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    int32_t GetBoxWidth() const { return m_iBoxWidth; }
    int32_t GetBoxHeight() const { return m_iBoxHeight; }
    // The box's background (black: none); glyph colours are the font's.
    void SetColor(uint8_t r, uint8_t g, uint8_t b);
    void SetColorPacked(uint32_t colour);
    void GetColorRGB(uint8_t* r, uint8_t* g, uint8_t* b) const;
    void SetJustification(uint32_t flags);
    uint32_t GetJustification() const { return m_uJustification; }
    void SetTextOffset(int32_t x, int32_t y);
    int32_t GetTextOffsetX() const { return m_iTextOffsetX; }
    int32_t GetTextOffsetY() const { return m_iTextOffsetY; }
    // -1: the font's own; kept through later font changes.
    void SetLineHeight(int32_t pixels);
    // Opacity of the glyphs.
    void SetAlpha(uint8_t alpha);
    uint8_t GetTextAlpha() const { return m_ucTextAlpha; }
    int32_t GetLineHeight() const { return m_oFont.GetLineHeight(); }

    // Glyph metrics of the current font.
    int32_t MapChar(uint8_t c) const { return m_oFont.MapChar(c); }
    int32_t GetCharWidth(uint8_t c, int32_t following = -1) const {
        return m_oFont.GetCharWidth(c, following);
    }
    int32_t GetCharHeight(uint8_t c) const { return m_oFont.GetCharHeight(c); }
    int32_t GetFontNumber() const { return m_oFont.GetFontNumber(); }
    int32_t GetFontKind() const { return m_oFont.GetFontKind(); }
    const zelFont& GetFont() const { return m_oFont; }

    // Layout. One wrapped line from start: its first character, where the next
    // line's scan starts and its width; of text, or of the own text when null.
    void GetNextLine(int32_t start, int32_t* lineStart, int32_t* next, int32_t* width,
                     const char* text = nullptr) const;
    // Widest wrapped line and total height.
    void Measure(const char* text, int32_t* width, int32_t* height) const;
    int32_t CountLines() const;
    int32_t GetWrappedHeight() const;
    // Line height times the lines between newlines; no wrapping.
    int32_t GetTextHeight() const;
    // The widest newline-separated line; no wrapping.
    int32_t GetTextWidth() const;
    // The whole text as one line, newlines counted as spaces.
    int32_t GetWidth() const;
    // Shows as much of the text as fits on one line: the start, or the end
    // when right-justified.
    void SetTextFitting(const char* text);
    // The box takes the text's size.
    void SizeToText();

    // The caret.
    void EnableCaret() { m_bCaretEnabled = true; }
    void DisableCaret();
    void SetCaretOn(bool on);
    // Places the caret at the character nearest to a click (box coordinates).
    void SetCaretFromPoint(int32_t x, int32_t y);
    int32_t GetCaretIndex() const { return m_iCaretIndex; }
    void SetCaretIndex(int32_t index) { m_iCaretIndex = index; }
    bool IsCaretEnabled() const { return m_bCaretEnabled; }
    bool IsCaretOn() const { return m_bCaretOn; }
    // 0 a one-pixel black line, 1 the font's "|" glyph.
    uint8_t m_ucCaretStyle = 0;

protected:
    // Left x of a line of that width by the horizontal flags, without the offset.
    int32_t LineX(int32_t lineWidth) const;
    // Top of the first line, text offset included, for the text's measured height.
    int32_t FirstLineTop(int32_t measuredHeight) const;
    int32_t AdjustedHeight(int32_t measuredHeight) const;
    void DrawGlyph(uint8_t c, int32_t x, int32_t y, const Rect& visible);
    void DrawCaret(int32_t x, int32_t y, const Rect& visible, int32_t lineWidth);
    int32_t Advance(uint8_t c) const { return m_oFont.GetAdvance(c); }

    char* m_pszText = nullptr;
    zelFont m_oFont;
    int32_t m_iBoxWidth = 0;
    int32_t m_iBoxHeight = 0;
    uint32_t m_uJustification = JUSTIFY_LEFT | JUSTIFY_TOP;
    int32_t m_iTextOffsetX = 0;
    int32_t m_iTextOffsetY = 0;
    int32_t m_iLineHeightOverride = -1;
    uint8_t m_aucColor[3] = {0, 0, 0};
    uint8_t m_ucTextAlpha = 255;
    bool m_bCaretEnabled = false;
    bool m_bCaretOn = false;
    int32_t m_iCaretIndex = 0;
};

// Blinks a text's caret: on for 30 ticks, off for 30.
class CaretScript : public zelScript {
public:
    explicit CaretScript(zelText* text) : m_pText(text) {}
    void ChangeState() override;

private:
    zelText* m_pText;
};
