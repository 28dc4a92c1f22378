/*
 * Draws an etched frame with a gap for its caption and keeps the frame, caption, colours and
 * priority in step with one box. The setters store their values and pass them to the two outlines
 * and the caption once these exist; Init creates them and applies what was stored. Each outline
 * reads the caption through its owner while drawing, so the gap follows the caption's current
 * place. The plane functions at the end add, find and delete boxes by way of the plane's list.
 */
#include "zellib/zelGroupBox.h"

#include "zellib/zelPlane.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstring>

zelGroupBoxOutline::~zelGroupBoxOutline() = default;

void zelGroupBoxOutline::Draw(const Rect& clip) {
    if (IsHidden() || !m_pPlane) return;
    const Rect own = GetRect();
    // Right and bottom are exclusive here, while DrawHLine and DrawVLine take inclusive ends,
    // hence the - 1 in the calls below.
    const Rect v = own.Intersect(clip);
    if (v.IsEmpty()) return;
    if (m_bFillOn) {
        const uint32_t colour = uint32_t(m_aucFillColor[0]) | uint32_t(m_aucFillColor[1]) << 8 |
                                uint32_t(m_aucFillColor[2]) << 16 | uint32_t(m_ucAlpha) << 24;
        for (int32_t y = v.top; y < v.bottom; ++y)
            m_pPlane->DrawHLine(v.left, v.right - 1, y, colour, m_iBlendMode);
    }
    if (!m_bFrameOn) return;
    const uint32_t colour = uint32_t(m_aucFrameColor[0]) | uint32_t(m_aucFrameColor[1]) << 8 |
                            uint32_t(m_aucFrameColor[2]) << 16 | uint32_t(m_ucAlpha) << 24;
    // An edge is drawn only where the clipped rectangle still reaches the outline's own edge;
    // otherwise the border of the clip would show up as a frame line inside the box.
    if (v.top == own.top) {
        zelText* caption = m_pOwner ? m_pOwner->GetCaptionText() : nullptr;
        if (!caption || !*caption->GetText()) {
            m_pPlane->DrawHLine(v.left, v.right - 1, own.top, colour, m_iBlendMode);
        } else {
            // A caption at x 20 with width 60 gives 17 and 82: the line stops at 17 and resumes at
            // 82, leaving 18 to 81 open. The qualified call takes the feature's width, which
            // SizeCaption has padded.
            const int32_t gapLeft = caption->GetX() - 3;
            const int32_t gapRight = caption->GetX() + caption->zelFeature::GetWidth() + 2;
            if (gapLeft > v.left)
                m_pPlane->DrawHLine(v.left, std::min(gapLeft, v.right - 1), own.top, colour, m_iBlendMode);
            // With a clip that starts inside or right of the gap, the left piece drops out and
            // this one starts at the later of the two positions.
            const int32_t from = std::max(gapRight, v.left);
            if (from <= v.right - 1) m_pPlane->DrawHLine(from, v.right - 1, own.top, colour, m_iBlendMode);
        }
    }
    if (v.bottom == own.bottom)
        m_pPlane->DrawHLine(v.left, v.right - 1, own.bottom - 1, colour, m_iBlendMode);
    if (v.left == own.left) m_pPlane->DrawVLine(own.left, v.top, v.bottom - 1, colour, m_iBlendMode);
    if (v.right == own.right) m_pPlane->DrawVLine(own.right - 1, v.top, v.bottom - 1, colour, m_iBlendMode);
}

zelGroupBox::~zelGroupBox() {
    delete m_pLightOutline;
    delete m_pDarkOutline;
    delete m_pCaption;
    delete[] m_pszCaption;
}

// Font, caption, size and position come before Init, which lays out the outlines and caption from
// them. Priority and colours follow, when there are features to receive them.
void zelGroupBox::Create(const char* caption, int32_t font, int32_t width, int32_t height, int32_t x,
                         int32_t y, int32_t priority, uint8_t lightRed, uint8_t lightGreen, uint8_t lightBlue,
                         uint8_t darkRed, uint8_t darkGreen, uint8_t darkBlue, bool opaque, int32_t id) {
    SetOpaqueCaption(opaque);
    SetCaptionFont(font);
    SetCaption(caption);
    zelFeature::SetSize(width, height);
    zelFeature::MoveTo(x, y);
    SetId(id);
    Init();
    SetPriority(priority);
    SetLightColor(lightRed, lightGreen, lightBlue);
    SetDarkColor(darkRed, darkGreen, darkBlue);
}

// Adds 8 pixels of room to the text but stops 15 short of the box width. In a box 200 wide, a text
// of 60 gives 68, and one of 190 gives 185 instead of 198.
void zelGroupBox::SizeCaption() {
    if (!m_pCaption || !m_pszCaption) return;
    const int32_t limit = zelFeature::GetWidth() - 15;
    const int32_t w = m_pCaption->GetWidth() + 8;
    m_pCaption->SetWidth(w < limit ? w : limit);
    m_pCaption->SetHeight(m_pCaption->GetLineHeight() + 1);
}

// Keeps a copy, so the caller's string need not outlive the call. Null drops the copy and leaves
// an existing caption feature as it is; Show then passes it over.
void zelGroupBox::SetCaption(const char* text) {
    delete[] m_pszCaption;
    m_pszCaption = nullptr;
    if (!text) return;
    const size_t n = strlen(text);
    m_pszCaption = new char[n + 1];
    memcpy(m_pszCaption, text, n + 1);
    if (m_pCaption) {
        m_pCaption->SetText(m_pszCaption);
        SizeCaption();
    }
}

void zelGroupBox::SetCaptionFont(int32_t font) {
    m_iCaptionFont = font;
    if (m_pCaption) m_pCaption->SetFont(font, -1, zelFont::DEFAULT_COLOR);
}

void zelGroupBox::SetLightColor(uint8_t r, uint8_t g, uint8_t b) {
    m_aucLightColor[0] = r;
    m_aucLightColor[1] = g;
    m_aucLightColor[2] = b;
    if (!m_pLightOutline) return;
    m_pLightOutline->SetFrameColorRGB(r, g, b);
    if (m_bOpaque) m_pLightOutline->SetColor(0);
}

void zelGroupBox::SetDarkColor(uint8_t r, uint8_t g, uint8_t b) {
    m_aucDarkColor[0] = r;
    m_aucDarkColor[1] = g;
    m_aucDarkColor[2] = b;
    if (!m_pDarkOutline) return;
    m_pDarkOutline->SetFrameColorRGB(r, g, b);
    if (m_bOpaque) m_pDarkOutline->SetColorRGB(m_aucFaceColor[0], m_aucFaceColor[1], m_aucFaceColor[2]);
}

// Without an opaque caption the colour is only stored. Otherwise it fills the dark outline and the
// caption's background.
void zelGroupBox::SetFaceColor(uint8_t r, uint8_t g, uint8_t b) {
    m_aucFaceColor[0] = r;
    m_aucFaceColor[1] = g;
    m_aucFaceColor[2] = b;
    if (!m_bOpaque) return;
    if (m_pDarkOutline) m_pDarkOutline->SetColorRGB(r, g, b);
    if (m_pCaption) m_pCaption->SetColor(r, g, b);
}

// May run again: existing features are kept and only placed and set up afresh.
void zelGroupBox::Init() {
    zelFeature::Init();
    if (!m_pLightOutline) m_pLightOutline = new zelGroupBoxOutline(this);
    if (!m_pDarkOutline) m_pDarkOutline = new zelGroupBoxOutline(this);
    if (!m_pCaption) m_pCaption = new zelText;
    m_pLightOutline->SetPlane(m_pPlane);
    m_pDarkOutline->SetPlane(m_pPlane);
    m_pCaption->SetPlane(m_pPlane);

    const int32_t x = GetX(), y = GetY(), w = zelFeature::GetWidth(), h = zelFeature::GetHeight();
    // Both outlines are one pixel smaller than the box and the dark one is shifted by one, so
    // together they span it exactly. A box 100 wide at x 10 has light on 10 to 108 and dark on 11
    // to 109.
    m_pLightOutline->SetSize(w - 1, h - 1);
    m_pLightOutline->MoveTo(x, y);
    m_pLightOutline->Init();
    m_pDarkOutline->SetSize(w - 1, h - 1);
    m_pDarkOutline->MoveTo(x + 1, y + 1);
    m_pDarkOutline->Init();

    // Only x is final. Once the text has set the height, the caption is centred on the dark
    // outline's top: top 21 and height 15 give y 14.
    m_pCaption->MoveTo(x + 10, y - 5);
    if (m_iCaptionFont != -1) m_pCaption->SetFont(m_iCaptionFont, -1, zelFont::DEFAULT_COLOR);
    if (m_pszCaption) {
        m_pCaption->SetText(m_pszCaption);
        SizeCaption();
    }
    // Across the top edge.
    m_pCaption->MoveTo(m_pCaption->GetX(), m_pDarkOutline->GetY() - m_pCaption->zelFeature::GetHeight() / 2);
    if (m_bOpaque) m_pCaption->SetColor(m_aucFaceColor[0], m_aucFaceColor[1], m_aucFaceColor[2]);
    m_pCaption->SetJustification(JUSTIFY_CENTER | JUSTIFY_TOP);
    m_pCaption->Init();

    // The setters run again with the stored values because calls made before the features existed
    // could only store them.
    if (m_bOpaque) SetFaceColor(m_aucFaceColor[0], m_aucFaceColor[1], m_aucFaceColor[2]);
    SetLightColor(m_aucLightColor[0], m_aucLightColor[1], m_aucLightColor[2]);
    SetDarkColor(m_aucDarkColor[0], m_aucDarkColor[1], m_aucDarkColor[2]);
    SetPriority(GetPriority());
    if (!IsHidden()) Show();
}

void zelGroupBox::MoveTo(int32_t x, int32_t y) {
    zelFeature::MoveTo(x, y);
}

void zelGroupBox::SetSize(int32_t width, int32_t height) {
    zelFeature::SetSize(width, height);
}

// Three consecutive priorities keep light over dark and the caption over both: 10 gives dark 10,
// light 11, caption 12.
void zelGroupBox::SetPriority(int32_t priority) {
    zelFeature::SetPriority(priority);
    if (m_pLightOutline) m_pLightOutline->SetPriority(priority + 1);
    if (m_pDarkOutline) m_pDarkOutline->SetPriority(priority);
    if (m_pCaption) m_pCaption->SetPriority(priority + 2);
}

void zelGroupBox::Show() {
    zelFeature::Show();
    if (m_pLightOutline) m_pLightOutline->Show();
    if (m_pDarkOutline) m_pDarkOutline->Show();
    if (m_pCaption && m_pszCaption) m_pCaption->Show();
}

// Unlike Show, this does not ask for a caption text, since the caption may have been shown before
// its text was dropped.
void zelGroupBox::Hide() {
    zelFeature::Hide();
    if (m_pLightOutline) m_pLightOutline->Hide();
    if (m_pDarkOutline) m_pDarkOutline->Hide();
    if (m_pCaption) m_pCaption->Hide();
}

zelGroupBox* zelPlane::AddGroupBox(zelGroupBox* box, int32_t id, const char* caption, int32_t font,
                                   int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                                   uint8_t lightRed, uint8_t lightGreen, uint8_t lightBlue, uint8_t darkRed,
                                   uint8_t darkGreen, uint8_t darkBlue, bool opaqueCaption) {
    if (!box) box = new zelGroupBox;
    m_oGroupBoxes.Add(box);
    // The plane must be set before Create, whose Init hands it on to the outlines and the caption.
    box->SetPlane(this);
    box->Create(caption, font, width, height, x, y, priority, lightRed, lightGreen, lightBlue, darkRed,
                darkGreen, darkBlue, opaqueCaption, id);
    box->Show();
    return box;
}

// The cast is unchecked, so the list may hold group boxes only.
zelGroupBox* zelPlane::FindGroupBox(int32_t id) const {
    return static_cast<zelGroupBox*>(FindInList(m_oGroupBoxes, id));
}

void zelPlane::DeleteGroupBox(zelGroupBox* box, int32_t id) {
    DeleteControl(box, id, m_oGroupBoxes);
}
