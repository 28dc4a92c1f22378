/*
 * Keeps a private copy of a string, breaks it into lines that fit its box and draws it glyph by
 * glyph, with an optional caret. GetNextLine is the one place that decides where lines break:
 * measuring, counting, drawing and placing the caret from a point all walk the text through it, so
 * they agree. No layout is stored; each walk starts afresh from the current text, font and box
 * width. Setters that change the look ask for a repaint, and the blinking of the caret comes from
 * a script that calls SetCaretOn.
 */
#include "zellib/zelText.h"

#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelHooks.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The caller owns the copy and frees it with delete[]. Null stays null, which CanDraw tells apart
// from an empty string.
char* CopyText(const char* text) {
    if (!text) return nullptr;
    const size_t n = strlen(text);
    char* copy = new char[n + 1];
    memcpy(copy, text, n + 1);
    return copy;
}

} // namespace

zelText::zelText() {
    SetFont(DEFAULT_FONT, -1, zelFont::DEFAULT_COLOR);
}

zelText::~zelText() {
    delete[] m_pszText;
}

void zelText::Init() {
    zelFeature::Init();
    Invalidate();
}

void zelText::Setup(const char* text, int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
                    int32_t priority, uint32_t justification, int32_t id) {
    zelFeature::Setup(x, y, priority, id);
    SetFont(font, -1, zelFont::DEFAULT_COLOR);
    SetText(text);
    SetWidth(width);
    SetHeight(height);
    SetJustification(justification);
}

void zelText::SetFont(int32_t font, int32_t pointSize, uint32_t colour) {
    // The line height override goes along with each font change, so a new font keeps it.
    // Repainting is asked for only when the font reports a change.
    if (m_oFont.SetFont(font, pointSize, colour, m_iLineHeightOverride)) Invalidate();
}

void zelText::SetNumber(int32_t number) {
    // Large enough for a 32-bit number: -2147483648 takes 11 characters and the terminator.
    char buf[16];
    snprintf(buf, sizeof buf, "%i", number);
    SetText(buf);
}

void zelText::SetText(const char* text) {
    // Comes before the test for equal text, so that setting an empty text again still returns the
    // caret to the start. A shorter text that is not empty leaves the index alone, and Draw then
    // shows the caret after the last character.
    if (!text || !*text) m_iCaretIndex = 0;
    if (text && m_pszText && strcmp(text, m_pszText) == 0) return;
    char* copy = CopyText(text); // before the old one goes: text may point into it
    delete[] m_pszText;
    m_pszText = copy;
    Invalidate();
}

const char* zelText::GetText() const {
    return m_pszText ? m_pszText : "";
}

bool zelText::CanDraw() const {
    // An empty string passes, so an empty field can still show its caret; a null text draws
    // nothing at all.
    return m_pszText && IsInitialized() && m_oFont.GetGlyphSprite() && !IsHidden();
}

void zelText::SetWidth(int32_t width) {
    // Invalidated before and after the change, once for the old size and once for the new.
    Invalidate();
    // Kept apart from the base's width because GetWidth is redefined here as the length of the
    // text; wrapping and justification use this one.
    m_iBoxWidth = width;
    zelFeature::SetWidth(width);
    Invalidate();
}

void zelText::SetHeight(int32_t height) {
    Invalidate();
    m_iBoxHeight = height;
    zelFeature::SetHeight(height);
    Invalidate();
}

void zelText::SetColor(uint8_t r, uint8_t g, uint8_t b) {
    // Red goes into the lowest byte: 0x11, 0x22, 0x33 pack to 0x332211. SetColorPacked unpacks the
    // same order and ignores the top byte.
    zelRect::SetColor(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
    m_aucColor[0] = r;
    m_aucColor[1] = g;
    m_aucColor[2] = b;
    Invalidate();
}

void zelText::SetColorPacked(uint32_t colour) {
    SetColor(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16));
}

void zelText::GetColorRGB(uint8_t* r, uint8_t* g, uint8_t* b) const {
    *r = m_aucColor[0];
    *g = m_aucColor[1];
    *b = m_aucColor[2];
}

void zelText::SetJustification(uint32_t flags) {
    m_uJustification = flags;
    Invalidate();
}

void zelText::SetTextOffset(int32_t x, int32_t y) {
    m_iTextOffsetX = x;
    m_iTextOffsetY = y;
    Invalidate();
}

void zelText::SetLineHeight(int32_t pixels) {
    // At once, and kept for later fonts: waiting for the next font change
    // would lose it when that font is the one already in use.
    m_iLineHeightOverride = pixels;
    m_oFont.SetLineHeightOverride(pixels);
    Invalidate();
}

void zelText::SetAlpha(uint8_t alpha) {
    zelRect::SetAlpha(alpha);
    m_ucTextAlpha = alpha;
    if (IsInitialized() && IsVisible() && m_pPlane && m_pPlane->GetWindow()) {
        const Rect r = GetRect();
        // The window wants its own coordinates, so the plane's position is added: a left edge of
        // 10 on a plane at x 100 becomes 110.
        m_pPlane->GetWindow()->AddDirtyRect(Rect(r.left + m_pPlane->GetX(), r.top + m_pPlane->GetY(),
                                                 r.right + m_pPlane->GetX(), r.bottom + m_pPlane->GetY()));
    }
}

// ---- Layout

namespace {
bool IsPathSeparator(uint8_t c) {
    return c == '/' || c == '\\';
}
} // namespace

// Finds one line from start on: lineStart is its first character, next is where the following call
// begins, width is its width in pixels. next is always greater than start, so loops over the text
// come to an end. When t[lineStart] is the terminator there is no line and next points past the
// end, so callers must test that before they use next.
void zelText::GetNextLine(int32_t start, int32_t* lineStart, int32_t* next, int32_t* width,
                          const char* text) const {
    const char* t = text ? text : GetText();
    // Spaces left over from a break are skipped, but those at the very start of the text are kept
    // as an indent.
    if (start > 0)
        while (t[start] == ' ')
            ++start;
    *lineStart = start;
    *next = start + 1;
    *width = 0;
    const int32_t available = m_iBoxWidth - m_iTextOffsetX;
    const FontRecord& rec = m_oFont.GetRecord();
    auto charWidth = [&](int32_t i) {
        // The width of a character may depend on the one after it; -1 stands for the end of the
        // text.
        const int32_t following = t[i + 1] ? uint8_t(t[i + 1]) : -1;
        return m_oFont.GetCharWidth(uint8_t(t[i]), following) - rec.extraWidth + rec.spacing;
    };
    // A word too long for any line, from its first character.
    auto wordTooLong = [&](int32_t from) {
        int32_t w = 0;
        for (int32_t i = from; t[i] && t[i] != ' ' && t[i] != '\n'; ++i)
            if ((w += charWidth(i)) > available) return true;
        return false;
    };
    bool haveBreak = false;
    int32_t breakIndex = 0, breakWidth = 0;
    // Just after the last separator of the current word (a path breaks there).
    int32_t wordStart = start, separatorNext = -1, separatorWidth = 0;
    for (int32_t i = start;; ++i) {
        const uint8_t c = uint8_t(t[i]);
        if (!c) return;
        const int32_t candidate = *width + charWidth(i);
        // Noted before the width test, so a space that itself overflows still ends the line right
        // after its word. With characters 10 wide and 50 available, "abc def" notes index 3 and
        // width 30 here, overflows at "e" and breaks at 3; the next call skips the space and
        // starts at 4.
        if (c == ' ') {
            haveBreak = true;
            breakIndex = *next;
            breakWidth = *width;
            wordStart = i + 1;
            separatorNext = -1;
        }
        // The newline belongs to the line it ends, but its width is not counted.
        if (c == '\n') {
            *next = i + 1;
            return;
        }
        if (candidate > available) {
            // A word longer than a line (a path) breaks after a separator,
            // else inside; a first character that does not fit still forms a
            // line of its own.
            if (separatorNext > 0 && (!haveBreak || breakWidth == 0 || wordTooLong(wordStart))) {
                *next = separatorNext;
                *width = separatorWidth;
                return;
            }
            // With no usable space the line ends before the current character. If that is the
            // first one, next is already start + 1 and the width stays 0.
            if (!haveBreak || breakWidth == 0) return;
            *next = breakIndex;
            *width = breakWidth;
            return;
        }
        *next = i + 1;
        *width = candidate;
        // A separator that opens a word is no break point, as it could end up alone on a line.
        // With characters 10 wide and 50 available, "ab/cdefg" notes index 3 and width 30 here,
        // overflows at "f" and gives the line "ab/".
        if (IsPathSeparator(c) && i > wordStart) {
            separatorNext = i + 1;
            separatorWidth = candidate;
        }
    }
}

// Wraps any given text with this object's font and box width, without storing it. A null or empty
// text still measures one line high.
void zelText::Measure(const char* text, int32_t* width, int32_t* height) const {
    const char* t = text ? text : "";
    int32_t index = 0, lines = 0, widest = 0;
    while (t[index]) {
        int32_t start, next, w;
        GetNextLine(index, &start, &next, &w, t);
        // Only spaces were left, and they do not make a line.
        if (!t[start]) break;
        ++lines;
        widest = std::max(widest, w);
        index = next;
    }
    *height = std::max(1, lines) * GetLineHeight();
    *width = widest - m_oFont.GetRecord().extraWidth;
}

// Gives 0 for an empty text, where Measure still allows the height of one line.
int32_t zelText::CountLines() const {
    const char* t = GetText();
    int32_t index = 0, lines = 0;
    while (t[index]) {
        int32_t start, next, w;
        GetNextLine(index, &start, &next, &w, t);
        if (!t[start]) break;
        ++lines;
        index = next;
    }
    return lines;
}

int32_t zelText::GetWrappedHeight() const {
    int32_t w, h;
    Measure(GetText(), &w, &h);
    return h;
}

// Counts newlines only and ignores wrapping. A final newline adds a line here but not in
// CountLines: "a\n" gives 2 here and 1 there.
int32_t zelText::GetTextHeight() const {
    int32_t lines = 1;
    for (const char* p = GetText(); *p; ++p)
        if (*p == '\n') ++lines;
    return GetLineHeight() * lines;
}

int32_t zelText::GetTextWidth() const {
    int32_t widest = 0, w = 0;
    for (const char* p = GetText(); *p; ++p) {
        if (*p == '\n') {
            widest = std::max(widest, w);
            w = 0;
            continue;
        }
        w += Advance(uint8_t(*p));
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, w);
}

// The length of the whole text on a single line, a newline counting as a space. It is not the
// width of the box.
int32_t zelText::GetWidth() const {
    int32_t w = 0;
    for (const char* p = GetText(); *p; ++p)
        w += Advance(*p == '\n' ? uint8_t(' ') : uint8_t(*p));
    return w;
}

void zelText::SetTextFitting(const char* text) {
    SetText(text);
    // The buffer below holds 255 characters and the terminator; a text of 255 or more is left set,
    // uncut.
    if (!text || strlen(text) >= 255) return;
    char buf[256];
    strcpy(buf, text);
    const bool right = (m_uJustification & JUSTIFY_RIGHT) != 0;
    // GetWidth measures the stored text, so each shortened version is stored before the next test.
    // A text exactly as wide as the box is cut too: with characters 10 wide and a box of 50,
    // "abcdef" ends as "abcd", or as "cdef" when right-justified.
    while (buf[0] && GetWidth() >= m_iBoxWidth) {
        const size_t n = strlen(buf);
        if (right)
            memmove(buf, buf + 1, n); // the terminator moves too
        else
            buf[n - 1] = 0;
        SetText(buf);
    }
}

void zelText::SizeToText() {
    if (!m_pszText) return;
    if (m_oFont.GetFontKind() == zelFont::KIND_FONT) {
        // Measure wraps at the current box width, so the box is first opened to the size of the
        // main plane and then shrunk to the result.
        if (g_poShell && g_poShell->GetMainPlane()) {
            SetWidth(g_poShell->GetMainPlane()->GetWidth());
            SetHeight(g_poShell->GetMainPlane()->GetHeight());
        }
        int32_t w, h;
        Measure(m_pszText, &w, &h);
        SetWidth(w + 2);
        int32_t a = 0, b = 0;
        const GlyphRects* rects = m_oFont.GetGlyphRects();
        // The table must reach 'y'; 'Y' has a lower code and is then covered as well.
        if (rects && rects->count > 'y') {
            a = std::max(rects->rects[int('y')].top, rects->rects[int('Y')].top);
            b = std::max(rects->rects[int('y')].bottom, rects->rects[int('Y')].bottom);
        }
        // Adds three tenths of the distance between the two edges, rounded down: 12 pixels add 3.
        SetHeight(h + int32_t((b - a) * 0.3));
        return;
    }
    // Other kinds of font are sized by the text's own newlines, without wrapping.
    SetWidth(GetTextWidth());
    SetHeight(GetTextHeight());
}

// ---- Drawing

int32_t zelText::LineX(int32_t lineWidth) const {
    // Right wins when both flags are set. In a box of 100 a line of 30 starts at 70 when
    // right-justified and at 35 when centred.
    if (m_uJustification & JUSTIFY_RIGHT) return m_iBoxWidth - lineWidth;
    if (m_uJustification & JUSTIFY_CENTER) return (m_iBoxWidth - lineWidth) / 2;
    return 0;
}

int32_t zelText::AdjustedHeight(int32_t h) const {
    const int32_t featureHeight = zelFeature::GetHeight(), lineHeight = GetLineHeight();
    if (!*GetText() || h <= featureHeight) return h;
    // Too tall: the first lines that fit completely are shown.
    if (lineHeight <= 0 || h < featureHeight + lineHeight) return featureHeight;
    // With a feature height of 50 and lines of 20, a text of 80 comes down to 60 and then 40, two
    // whole lines. A text of 60 is less than one line over and was given 50 above. That test also
    // catches a line height of 0, with which this loop would never end.
    while (h > featureHeight)
        h -= lineHeight;
    return h;
}

// Expects the height from AdjustedHeight, so that a text too tall for its box is not pushed up by
// the full overflow. In a box of 100 a height of 40 starts at 60 for bottom and at 30 for middle,
// plus the text offset.
int32_t zelText::FirstLineTop(int32_t h) const {
    int32_t y = 0;
    if (m_uJustification & JUSTIFY_BOTTOM)
        y = m_iBoxHeight - h;
    else if (m_uJustification & JUSTIFY_MIDDLE)
        y = (m_iBoxHeight - h) / 2;
    return y + m_iTextOffsetY;
}

void zelText::DrawGlyph(uint8_t c, int32_t x, int32_t y, const Rect& visible) {
    TSprite* sprite = m_oFont.GetGlyphSprite();
    int32_t cel;
    Rect src;
    m_oFont.GetGlyphSource(c, &cel, &src);
    if (!sprite || src.IsEmpty() || !m_pPlane || !m_pPlane->GetWindow()) return;
    // A sprite with a single cel holds all its glyphs there, whatever cel the font names.
    if (sprite->GetNumCels(0) == 1) cel = 0;
    Rect dest(m_iLeft + x, m_iTop + y, m_iLeft + x + src.Width(), m_iTop + y + src.Height());
    const Rect celBounds(0, 0, std::max(0, sprite->GetWidth(0, cel)), std::max(0, sprite->GetHeight(0, cel)));
    // Clips the target to the visible area and the source to the cel; nothing is drawn when
    // nothing remains. Both are still relative to the plane, whose position is added in the call
    // below.
    if (!ClipRects(dest, visible, src, celBounds)) return;
    const int32_t px = m_pPlane->GetX(), py = m_pPlane->GetY();
    sprite->Draw(0, cel, m_pPlane->GetWindow()->GetFrameBuffer(), dest.left + px, dest.top + py,
                 dest.right + px, dest.bottom + py, src.left, src.top, src.right, src.bottom, m_ucTextAlpha,
                 1);
}

void zelText::Draw(const Rect& clip) {
    if (!CanDraw()) return;
    zelRect::Draw(clip);
    const Rect own = GetRect();
    const Rect visible = own.Intersect(clip);
    if (visible.IsEmpty()) return;

    const char* t = m_pszText;
    const FontRecord& rec = m_oFont.GetRecord();
    const int32_t lineHeight = GetLineHeight(), featureHeight = zelFeature::GetHeight();
    int32_t measuredW, measuredH;
    Measure(t, &measuredW, &measuredH);
    int32_t y = FirstLineTop(AdjustedHeight(measuredH));

    // Used as it stands when no character is drawn. Caret positions are kept one pixel too far
    // right throughout, because DrawCaret takes one off again.
    int32_t caretX = LineX(0) + m_iTextOffsetX + 1, caretY = y, caretLineWidth = 0;
    int32_t index = 0, lineNo = 0, lastDrawn = -1;
    int32_t prevNext = 0, prevEndX = 0, prevY = y, lastLineWidth = 0;
    for (;;) {
        int32_t start, next, lineWidth;
        GetNextLine(index, &start, &next, &lineWidth, t);
        // The first line is drawn even when the feature is too low for it; later ones must fit
        // completely.
        if (lineNo > 0 && y + lineHeight > featureHeight) break;
        if (!t[start]) break;
        int32_t x = LineX(lineWidth) + m_iTextOffsetX;
        // The caret's index lies in the spaces skipped between two lines, where no glyph will
        // match it, so it goes to the end of the line before. For "abc def" broken at 3, index 3
        // shows after the "c".
        if (lineNo > 0 && m_iCaretIndex >= prevNext && m_iCaretIndex < start) {
            caretX = prevEndX + 1;
            caretY = prevY;
            caretLineWidth = lastLineWidth;
        }
        for (int32_t i = start; i < next && t[i]; ++i) {
            const uint8_t c = uint8_t(t[i]);
            DrawGlyph(c, x, y, visible);
            if (i == m_iCaretIndex) {
                caretX = x + 1;
                caretY = y;
                caretLineWidth = lineWidth;
            }
            int32_t cel;
            Rect src;
            m_oFont.GetGlyphSource(c, &cel, &src);
            x += src.Width() - rec.extraWidth + rec.spacing;
            lastDrawn = i;
        }
        prevNext = next;
        prevEndX = x;
        prevY = y;
        lastLineWidth = lineWidth;
        y += lineHeight;
        ++lineNo;
        index = next;
    }

    // The caret is behind the last drawn character: after a newline it goes to the line below,
    // else to the end of the last line.
    if (lastDrawn >= 0 && m_iCaretIndex > lastDrawn) {
        if (t[lastDrawn] == '\n') {
            if (y + lineHeight > m_iBoxHeight) {
                // The caret's line does not fit: the text loses its end (never
                // more characters than it holds).
                std::string cut(t);
                cut.resize(cut.size() >= 2 ? cut.size() - 2 : 0);
                // This replaces the string t points to, so t must not be read from here on.
                SetText(cut.c_str());
                if (m_iCaretIndex > int32_t(strlen(GetText()))) m_iCaretIndex = int32_t(strlen(GetText()));
            }
            caretX = LineX(lastLineWidth) + 1 + m_iTextOffsetX;
            caretY = y;
        } else {
            caretX = prevEndX + 1;
            caretY = prevY;
        }
        caretLineWidth = lastLineWidth;
    }
    DrawCaret(caretX, caretY, visible, caretLineWidth);
}

void zelText::DrawCaret(int32_t x, int32_t y, const Rect& visible, int32_t lineWidth) {
    // At index 0 the position handed in is ignored and worked out from the line's width, one pixel
    // left of its start.
    if (m_iCaretIndex == 0)
        x = LineX(lineWidth) + m_iTextOffsetX - 1;
    else
        x = x - 1;
    if (!m_bCaretEnabled || !m_bCaretOn || !HasKeyFocus()) return;
    // Style 1 draws the font's own bar; other styles draw a plain vertical line as tall as that
    // glyph.
    if (m_ucCaretStyle == 1) {
        DrawGlyph('|', x, y, visible);
        return;
    }
    int32_t cel;
    Rect src;
    m_oFont.GetGlyphSource('|', &cel, &src);
    Rect r(m_iLeft + x, m_iTop + y, m_iLeft + x + src.Width(), m_iTop + y + src.Height());
    r = r.Intersect(visible);
    // The plane is known to exist here, because HasKeyFocus returns false without one.
    if (r.IsEmpty() || !m_pPlane->GetWindow()) return;
    const int32_t px = m_pPlane->GetX(), py = m_pPlane->GetY();
    m_pPlane->GetWindow()->GetFrameBuffer()->DrawVLine(r.left + px, r.top + py, r.bottom - 1 + py,
                                                       0xFF000000u, BLEND_ALPHA);
}

// ---- Caret

bool zelText::HasKeyFocus() const {
    if (IsHidden() || !m_pPlane || m_pPlane->IsClosed()) return false;
    zelPlane* root = m_pPlane;
    while (root->GetParent())
        root = root->GetParent();
    if (root->IsModal() && root != m_pPlane) return false;
    if (!root->IsModal()) {
        if (root == m_pPlane) return false;
        zelPlane* last = nullptr;
        if (g_poShell) {
            zelList& planes = g_poShell->GetPlanes();
            for (int32_t i = 0; i < planes.Size(); ++i) {
                zelPlane* p = static_cast<zelPlane*>(planes.At(i));
                // No early exit: the last match in the list is the one wanted.
                if (p && p->GetWindow() == root->GetWindow()) last = p;
            }
        }
        if (last != m_pPlane) return false;
    }
    // Compared as bare addresses, so it holds only when this text lies at the very address of the
    // plane's focused edit box.
    return static_cast<const void*>(m_pPlane->GetFocusEditBox()) == static_cast<const void*>(this);
}

void zelText::DisableCaret() {
    m_bCaretEnabled = false;
    // Has to be cleared here, since SetCaretOn does nothing once the caret is disabled.
    m_bCaretOn = false;
}

void zelText::SetCaretOn(bool on) {
    if (!m_bCaretEnabled) return;
    m_bCaretOn = on;
    if (HasKeyFocus()) Invalidate();
}

// The point is relative to the text's top left corner, and the lines are placed by the same steps
// as in Draw. An empty text leaves the caret where it was.
void zelText::SetCaretFromPoint(int32_t x, int32_t y) {
    const char* t = GetText();
    if (!*t) return;
    const FontRecord& rec = m_oFont.GetRecord();
    const int32_t lineHeight = GetLineHeight();
    int32_t w, h;
    Measure(t, &w, &h);
    int32_t lineTop = FirstLineTop(AdjustedHeight(h));
    int32_t index = 0;
    for (;;) {
        int32_t start, next, lineWidth;
        GetNextLine(index, &start, &next, &lineWidth, t);
        if (!t[start]) return;
        int32_t start2, next2, width2;
        // Looks one line ahead, because the last line takes any point that no earlier line took,
        // such as one below the text.
        GetNextLine(next, &start2, &next2, &width2, t);
        const bool takes = !t[start2] || (y >= lineTop && y < lineTop + lineHeight);
        if (takes) {
            int32_t left = LineX(lineWidth) + m_iTextOffsetX;
            for (int32_t i = start; i < next && t[i]; ++i) {
                const uint8_t c = uint8_t(t[i]);
                const int32_t following = i + 1 < next && t[i + 1] ? uint8_t(t[i + 1]) : -1;
                const int32_t right = left + m_oFont.GetCharWidth(c, following);
                if (x <= right) {
                    // The nearer side of the character wins: between 20 and 30, an x of 24 puts
                    // the caret before it and 25 after it.
                    m_iCaretIndex = x < (left + right) / 2 ? i : i + 1;
                    return;
                }
                if (!t[i + 1]) {
                    m_iCaretIndex = i + 1;
                    return;
                }
                left += m_oFont.GetCharWidth(c, following) + rec.spacing;
            }
        }
        lineTop += lineHeight;
        index = next;
    }
}

// States 0 and 1 switch the caret on and off, and each names the other in its Wait, so the
// blinking goes on until the script is stopped from outside. Without a text it keeps alternating
// and does nothing.
void CaretScript::ChangeState() {
    switch (m_iState) {
    case 0:
        if (m_pText) m_pText->SetCaretOn(true);
        Wait(1, 30);
        break;
    case 1:
        if (m_pText) m_pText->SetCaretOn(false);
        Wait(0, 30);
        break;
    default:
        break;
    }
}

// ---- Plane controls: texts

zelText* zelPlane::AddText(zelText* text, int32_t id, const char* string, int32_t font, int32_t width,
                           int32_t height, int32_t x, int32_t y, int32_t priority, uint32_t justification,
                           int32_t lineHeight) {
    if (!text) text = new zelText;
    m_oTexts.Add(text);
    text->SetPlane(this);
    // Set before Setup, which chooses the font and passes this override along.
    if (lineHeight != -1) text->SetLineHeight(lineHeight);
    text->Setup(string, font, width, height, x, y, priority, justification, id);
    text->Show();
    return text;
}

zelText* zelPlane::FindText(int32_t id) const {
    return static_cast<zelText*>(FindInList(m_oTexts, id));
}

void zelPlane::DeleteText(zelText* text, int32_t id) {
    DeleteControl(text, id, m_oTexts);
}

void zelPlane::SetText(int32_t id, const char* string) {
    if (zelText* text = FindText(id)) text->SetText(string);
}

// ---- The room's debug texts

zelFeature* CreateDebugText(const char* text, int font, int width, int height, int x, int y, int priority,
                            int justification, uint32_t colour) {
    // The new object is handed to the caller without a plane; until it is given one, DrawGlyph
    // returns without drawing.
    zelText* t = new zelText;
    t->Setup(text, font, width, height, x, y, priority, uint32_t(justification), -1);
    t->SetColorPacked(colour);
    return t;
}

// A debug text made by another createText need not be a zelText.
void SetDebugText(zelFeature* text, const char* value) {
    if (zelText* t = dynamic_cast<zelText*>(text)) t->SetText(value);
}

int GetDebugTextWidth(zelFeature* text) {
    zelText* t = dynamic_cast<zelText*>(text);
    // A feature of another type counts as 0 wide.
    return t ? t->GetTextWidth() : 0;
}

int GetDebugTextLineHeight(zelFeature* text) {
    zelText* t = dynamic_cast<zelText*>(text);
    return t ? t->GetLineHeight() : 0;
}
