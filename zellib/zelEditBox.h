// The engine's text-entry field: a text that takes typed characters at a
// caret, edits them with Backspace and Delete, moves the caret with the arrow,
// Home and End keys and the mouse, blinks the caret while it has the focus and
// tells its plane of every change of its text (OnEditChange).
#pragma once
#include "zellib/zelText.h"

#include <cstdint>

class zelProp;
class zelView;

// What zelPlane::AddEditBox needs, by name. The text box lies at (iX + iTextX,
// iY + iTextY); a background picture of 0 gives the box a black frame instead.
struct zelEditBoxSetup {
    int32_t iView = 0;
    int32_t iX = 0;
    int32_t iY = 0;
    const char* pszText = "";
    int32_t iFont = 31;
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    int32_t iTextX = 0;
    int32_t iTextY = 0;
    int32_t iPriority = 0;
    int32_t iMaxLength = 0;
    uint32_t uJustification = JUSTIFY_LEFT | JUSTIFY_TOP;
};

class zelEditBox : public zelText {
public:
    // Typing never makes a text longer than this.
    static constexpr int32_t MAX_TEXT = 254;

    zelEditBox();
    ~zelEditBox() override;

    bool WantsEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;
    void OnRightMouseDown(zelEvent* event) override;
    void OnKeyDown(zelEvent* event) override;
    bool AcceptsKey(zelEvent* event) override;
    // Makes the caret prop once.
    void Init() override;
    // Moves the text only; the background, frame and caret prop stay.
    void MoveTo(int32_t x, int32_t y) override;
    void Hide() override;
    void Show() override;
    // Tells the plane, also when the text stays the same.
    void SetText(const char* text) override;

    void Setup(int32_t view, int32_t x, int32_t y, int32_t font, const char* text, int32_t width,
               int32_t height, int32_t textX, int32_t textY, int32_t priority, uint32_t justification,
               int32_t id);
    void SetMaxLength(int32_t length) { m_iMaxLength = length; }
    int32_t GetMaxLength() const { return m_iMaxLength; }
    void SetFocus();
    void KillFocus();
    bool HasFocus() const { return m_bFocus; }
    void DeleteFrame();
    zelView* GetBackground() const { return m_pBackground; }
    zelRect* GetFrame() const { return m_pFrame; }
    zelProp* GetCaretProp() const { return m_pCaretProp; }

private:
    // Replaces the text with an edited copy and tells the plane.
    void Edit(const char* text, int32_t caret);

    bool m_bFocus = true;
    int32_t m_iMaxLength = 0;
    zelView* m_pBackground = nullptr;
    zelRect* m_pFrame = nullptr;
    zelProp* m_pCaretProp = nullptr;
};
