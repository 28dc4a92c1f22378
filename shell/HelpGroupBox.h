// The help box of the shell's dialogs: a group box with a text inside it that
// names the control under the pointer. The dialogs' own boxes replace
// HandleEvent and write their help lines with SetHelpText.
#pragma once
#include "zellib/zelGroupBox.h"

#include <cstdint>

class zelText;

class HelpGroupBox : public zelGroupBox {
public:
    // The empty help text; it joins a plane in Setup.
    HelpGroupBox();
    ~HelpGroupBox() override;

    void Show() override;
    void Hide() override;

    // The group box with its caption, and the help text at (x + textX, y + textY),
    // one priority above the box, left and top justified.
    void Setup(int32_t x, int32_t y, int32_t priority, int32_t width, int32_t height, uint8_t r1, uint8_t g1,
               uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2, const char* caption, int32_t captionFont,
               int32_t textX, int32_t textY, int32_t textWidth, int32_t textHeight, int32_t textFont,
               bool opaqueCaption, int32_t id);
    // Changes the text only when it differs, so moves over one control do not redraw.
    void SetHelpText(const char* text);
    const char* GetHelpText() const;
    zelText* GetText() const { return m_pHelpText; }

private:
    zelText* m_pHelpText = nullptr;
};
