#include "zellib/zelEditBox.h"

#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelView.h"

#include <string>

zelEditBox::zelEditBox() {
    m_iPriority = 1000;
}

zelEditBox::~zelEditBox() {
    // The plane must not go on pointing at a box that is gone.
    if (m_pPlane && m_pPlane->GetFocusEditBox() == this) m_pPlane->SetFocusEditBox(nullptr);
    delete m_pCaretProp;
    delete m_pBackground;
    delete m_pFrame;
}

bool zelEditBox::WantsEvent(zelEvent* event) {
    return m_bFocus && zelText::WantsEvent(event);
}

void zelEditBox::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    SetCaretFromPoint(event->m_iX - GetX(), event->m_iY - GetY());
    Invalidate();
}

void zelEditBox::OnRightMouseDown(zelEvent* event) {
    OnMouseDown(event);
}

bool zelEditBox::AcceptsKey(zelEvent* event) {
    // Control characters come with the control bit, and so does Backspace.
    return event->m_ucKey == KEY_BACKSPACE || !(event->m_uModifiers & MOD_CONTROL);
}

void zelEditBox::Edit(const char* text, int32_t caret) {
    m_iCaretIndex = caret;
    SetText(text);
    // SetText puts the caret at 0 for an empty text.
    m_iCaretIndex = caret;
}

void zelEditBox::OnKeyDown(zelEvent* event) {
    std::string text = GetText();
    const int32_t length = int32_t(text.size());
    int32_t caret = m_iCaretIndex < 0 ? 0 : (m_iCaretIndex > length ? length : m_iCaretIndex);
    const uint8_t key = event->m_ucKey;
    switch (key) {
    case KEY_UP:
    case KEY_DOWN:
    case KEY_PAGE_UP: // paging has no meaning in one line
    case KEY_PAGE_DOWN:
        break;
    case KEY_LEFT:
        m_iCaretIndex = caret > 0 ? caret - 1 : 0;
        Invalidate();
        break;
    case KEY_RIGHT:
        m_iCaretIndex = caret < length ? caret + 1 : length;
        Invalidate();
        break;
    case KEY_HOME:
        m_iCaretIndex = 0;
        Invalidate();
        break;
    case KEY_END:
        m_iCaretIndex = length;
        Invalidate();
        break;
    case 13: // Return and Escape are the dialog's
    case 27:
        return;
    case KEY_BACKSPACE:
        if (length > 0 && caret > 0) {
            text.erase(size_t(caret - 1), 1);
            Edit(text.c_str(), caret - 1);
        }
        break;
    case KEY_DELETE:
        if (length > 0 && caret < length) {
            text.erase(size_t(caret), 1);
            Edit(text.c_str(), caret);
        }
        break;
    default:
        if (m_iMaxLength < 1) ZEL_ASSERT_EXPR("maxLength > 0");
        if (key != 0 && length < MAX_TEXT && length < m_iMaxLength) {
            text.insert(size_t(caret), 1, char(key));
            Edit(text.c_str(), caret + 1);
        } else if (key != 0 && m_pPlane) {
            m_pPlane->OnTypingRefused(this, zelPlane::TYPING_TOO_LONG);
        }
        break;
    }
    event->m_bClaimed = true;
}

void zelEditBox::Init() {
    zelText::Init();
    if (m_pCaretProp) return;
    m_pCaretProp = new zelProp;
    m_pCaretProp->SetPlane(m_pPlane);
    m_pCaretProp->Init();
    m_pCaretProp->Show();
}

void zelEditBox::MoveTo(int32_t x, int32_t y) {
    zelRect::MoveTo(x, y);
}

void zelEditBox::Hide() {
    zelRect::Hide();
    if (m_pBackground) m_pBackground->Hide();
    // A hidden box leaves no frame behind either.
    if (m_pFrame) m_pFrame->Hide();
    if (m_pCaretProp) {
        if (m_pPlane) m_pPlane->SetFocusEditBox(nullptr);
        m_pCaretProp->SetScript(nullptr);
        DisableCaret();
    }
}

void zelEditBox::Show() {
    zelRect::Show();
    if (m_pBackground) m_pBackground->Show();
    if (m_pFrame) m_pFrame->Show();
    if (!m_pCaretProp) return;
    if (m_bFocus) {
        if (m_pPlane) m_pPlane->SetFocusEditBox(this);
        if (!m_pCaretProp->GetScript()) m_pCaretProp->SetScript(new CaretScript(this));
        EnableCaret();
    } else {
        if (m_pPlane) m_pPlane->SetFocusEditBox(nullptr);
        DisableCaret();
        m_pCaretProp->SetScript(nullptr);
    }
}

void zelEditBox::SetText(const char* text) {
    zelText::SetText(text);
    if (m_pPlane) m_pPlane->OnEditChange(m_iId);
}

void zelEditBox::Setup(int32_t view, int32_t x, int32_t y, int32_t font, const char* text, int32_t width,
                       int32_t height, int32_t textX, int32_t textY, int32_t priority, uint32_t justification,
                       int32_t id) {
    zelText::Setup(text, font, width, height, x + textX, y + textY, priority + 1, justification, id);
    if (view != 0) {
        if (!m_pBackground) {
            m_pBackground = new zelView;
            m_pBackground->SetPlane(m_pPlane);
            m_pBackground->InitView(view, x, y, priority, -1);
        }
    } else if (!m_pFrame) {
        // Around the text box: 5 pixels to each side, 3 above and below.
        m_pFrame = new zelRect;
        m_pFrame->SetPlane(m_pPlane);
        m_pFrame->SetRectAndSize(width + 10, height + 6, x + textX - 5, y + textY - 3, priority, -1);
        m_pFrame->SetFrameColorRGB(0, 0, 0);
    }
}

void zelEditBox::SetFocus() {
    if (m_bFocus) return;
    m_bFocus = true;
    Show();
}

void zelEditBox::KillFocus() {
    if (!m_bFocus) return;
    m_bFocus = false;
    Invalidate();
    Show();
}

void zelEditBox::DeleteFrame() {
    delete m_pFrame;
    m_pFrame = nullptr;
}

// ---- Plane controls: edit boxes

zelEditBox* zelPlane::AddEditBox(zelEditBox* box, int32_t id, const zelEditBoxSetup& s) {
    if (!box) box = new zelEditBox;
    m_oEditBoxes.Add(box);
    box->SetPlane(this);
    box->Setup(s.iView, s.iX, s.iY, s.iFont, s.pszText, s.iWidth, s.iHeight, s.iTextX, s.iTextY, s.iPriority,
               s.uJustification, id);
    box->SetMaxLength(s.iMaxLength);
    box->Show();
    return box;
}

zelEditBox* zelPlane::FindEditBox(int32_t id) const {
    return static_cast<zelEditBox*>(FindInList(m_oEditBoxes, id));
}

void zelPlane::DeleteEditBox(zelEditBox* box, int32_t id) {
    DeleteControl(box, id, m_oEditBoxes);
}

const char* zelPlane::GetEditText(int32_t id) const {
    zelEditBox* box = FindEditBox(id);
    return box ? box->GetText() : nullptr;
}

void zelPlane::SetEditText(int32_t id, const char* text) {
    if (zelEditBox* box = FindEditBox(id)) box->SetText(text);
}
