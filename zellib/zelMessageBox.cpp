#include "zellib/zelMessageBox.h"

#include "data/DataIds.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelButton.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

namespace {
// Empty until set: made without the heap, whenever first asked for.
zelMessageBox::Responder& TheResponder() {
    static zelMessageBox::Responder r;
    return r;
}
bool g_bUseInRooms = false;
std::function<void(zelMessageBox*)>& TheShownHook() {
    static std::function<void(zelMessageBox*)> h;
    return h;
}
const char* Label(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
} // namespace

zelMessageBox::Responder zelMessageBox::SetResponder(Responder responder) {
    Responder old = std::move(TheResponder());
    TheResponder() = std::move(responder);
    return old;
}

std::function<void(zelMessageBox*)> zelMessageBox::SetShownHook(std::function<void(zelMessageBox*)> hook) {
    std::function<void(zelMessageBox*)> old = std::move(TheShownHook());
    TheShownHook() = std::move(hook);
    return old;
}

zelMessageBox::zelMessageBox(bool modal, zelPlane* parent) : zelDialogBox(modal, parent) {}

zelMessageBox::~zelMessageBox() = default;

int zelMessageBox::Show(const char* text, const char* caption, unsigned flags) {
    zelMessageBox* box = new zelMessageBox(true, nullptr);
    box->Build(caption, text, flags);
    const int result = box->GetResult();
    delete box;
    return result;
}

void zelMessageBox::UseInRooms(bool use) {
    g_bUseInRooms = use;
}

int zelMessageBox::Ask(const char* text, const char* caption, unsigned flags) {
    if (!text) text = "";
    if (!caption) caption = "";
    if (g_bUseInRooms && g_poRoom && g_poShell && g_poShell->GetMainPlane())
        return Show(text, caption, flags);
    return SystemMessageBox(text, caption, flags);
}

void zelMessageBox::Build(const char* caption, const char* text, unsigned flags) {
    SetPicture(BACKGROUND_PICTURE, 0);
    Center(0, 0);
    m_bModal = true;
    Open();
    AddText(nullptr, 0, caption ? caption : "", FONT_DIALOG_TITLE, 251, 25, 3, 3, 1,
            JUSTIFY_MIDDLE | JUSTIFY_CENTER, -1);
    AddText(nullptr, 1, text ? text : "", FONT_BODY, 230, 100, 13, 30, 1, JUSTIFY_MIDDLE | JUSTIFY_CENTER,
            -1);
    zelButton* first = AddButton(nullptr, 0, FIRST_BUTTON_PICTURE, 0, 0, 1, "", FONT_BUTTON,
                                 FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, FONT_BUTTON, 0);
    zelButton* second = AddButton(nullptr, 1, SECOND_BUTTON_PICTURE, 0, 0, 1, "", FONT_BUTTON,
                                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, FONT_BUTTON, 0);

    // The buttons stand on the picture's opaque part.
    Rect bounds;
    {
        zelView measure;
        measure.SetPlane(this);
        measure.InitView(BACKGROUND_PICTURE, 0, 0, 0, -1);
        measure.GetOpaqueBounds(&bounds);
    }
    const int32_t W = bounds.Width(), H = bounds.Height();
    const int32_t w0 = first->GetWidth(), h0 = first->GetHeight(), w1 = second->GetWidth();
    const bool yesNo = (flags & ZMB_YESNO) != 0, okCancel = !yesNo && (flags & ZMB_OKCANCEL) != 0;
    if (yesNo || okCancel) {
        m_iFirstCode = yesNo ? ZID_YES : ZID_OK;
        m_iSecondCode = yesNo ? ZID_NO : ZID_CANCEL;
        first->SetText(Label(yesNo ? STR_LABEL_YES : STR_LABEL_OK));
        second->SetText(Label(yesNo ? STR_LABEL_NO : STR_LABEL_CANCEL));
        if (flags & ZMB_DEFBUTTON2) {
            // A question that deletes something: Enter answers No (or Cancel) as Escape does.
            first->SetHotkey(yesNo ? 'y' : 0);
            second->SetHotkey(13);
            second->SetHotkey2(27);
        } else {
            first->SetHotkey(13);
            first->SetHotkey2(yesNo ? 'y' : ' ');
            second->SetHotkey(27);
            if (yesNo) second->SetHotkey2('n');
        }
        first->MoveTo((W - w0 - w1 - 10) / 2, H - h0 - 13);
        second->MoveTo(W / 2 + 5, H - h0 - 13);
    } else {
        m_iFirstCode = m_iSecondCode = ZID_OK;
        first->SetText(Label(STR_LABEL_OK));
        first->SetHotkey(13);
        first->SetHotkey2(' ');
        first->MoveTo((W - w0) / 2, H - h0 - 13);
        second->Hide();
    }
    if (TheShownHook()) TheShownHook()(this);
    Wait(caption, text, flags);
    Close();
}

void zelMessageBox::Wait(const char* caption, const char* text, unsigned flags) {
    if (Responder responder = TheResponder()) {
        const int answer = responder(text ? text : "", caption ? caption : "", flags);
        OnButton(answer == m_iSecondCode && answer != m_iFirstCode ? 1 : 0);
        return;
    }
    VWindow* window = GetWindow();
    VApplication* app = g_poApplication;
    while (!m_bDone) {
        if (!app || !window || (g_poShell && g_poShell->IsQuitting())) {
            // Nobody can press a button: the one that changes nothing answers
            // (No, Cancel, or the only OK).
            OnButton(m_iSecondCode != m_iFirstCode ? 1 : 0);
            break;
        }
        app->DoEvents();
        window->FlushDirtyRects();
        if (!m_bDone) app->WaitForEvents(17);
    }
}

void zelMessageBox::OnButton(int32_t id) {
    if (id == 0) m_iResult = m_iFirstCode;
    if (id == 1) m_iResult = m_iSecondCode;
    m_bDone = true;
}
