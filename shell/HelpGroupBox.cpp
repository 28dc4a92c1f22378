/*
 * Pairs a group box with a help text it owns: the constructor makes the text, Setup places it
 * inside the frame, and the destructor deletes it.
 */
#include "shell/HelpGroupBox.h"

#include "zellib/zelText.h"

#include <algorithm>
#include <cstring>

namespace {
// The least room between the help text and the box's frame.
constexpr int32_t kHelpMargin = 8;
} // namespace

HelpGroupBox::HelpGroupBox() : m_pHelpText(new zelText) {}

HelpGroupBox::~HelpGroupBox() {
    delete m_pHelpText;
}

// The text is a separate object on the plane, so showing or hiding the box has to be passed on to
// it.
void HelpGroupBox::Show() {
    zelGroupBox::Show();
    if (m_pHelpText) m_pHelpText->Show();
}

void HelpGroupBox::Hide() {
    zelGroupBox::Hide();
    if (m_pHelpText) m_pHelpText->Hide();
}

void HelpGroupBox::Setup(int32_t x, int32_t y, int32_t priority, int32_t width, int32_t height, uint8_t r1,
                         uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2, const char* caption,
                         int32_t captionFont, int32_t textX, int32_t textY, int32_t textWidth,
                         int32_t textHeight, int32_t textFont, bool opaqueCaption, int32_t id) {
    Create(caption, captionFont, width, height, x, y, priority, r1, g1, b1, r2, g2, b2, opaqueCaption, id);
    // The text keeps clear of the frame's lines on every side, however close
    // the dialog asked for it.
    textX = std::max(textX, kHelpMargin);
    // The position is settled before the size, which is cut to what remains: a 200 by 60 box asked
    // for a 300 by 60 text at (4, 5) gets 184 by 44 at (8, 12).
    textY = std::max(textY, kHelpMargin + 4);
    textWidth = std::min(textWidth, width - textX - kHelpMargin);
    textHeight = std::min(textHeight, height - textY - kHelpMargin / 2);
    m_pHelpText->SetPlane(GetPlane());
    m_pHelpText->Setup("", textFont, textWidth, textHeight, x + textX, y + textY, priority + 1,
                       JUSTIFY_LEFT | JUSTIFY_TOP, -1);
}

// Null clears the text; strcmp needs a real string.
void HelpGroupBox::SetHelpText(const char* text) {
    if (!m_pHelpText) return;
    if (!text) text = "";
    if (strcmp(m_pHelpText->GetText(), text) != 0) m_pHelpText->SetText(text);
}

const char* HelpGroupBox::GetHelpText() const {
    return m_pHelpText ? m_pHelpText->GetText() : "";
}
