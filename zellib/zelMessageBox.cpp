#include "zellib/zelMessageBox.h"

#include "data/DataIds.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelButton.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>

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

zelMessageBox::~zelMessageBox() {
    delete m_pFace;
}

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

namespace {
// The picture's layout: the text's area, the etched line over the buttons and
// the slices a larger box is built of (corners and edges kept, the uniform
// middle repeated).
constexpr int32_t kFaceWidth = 256, kFaceHeight = 172;
constexpr int32_t kTextLeft = 13, kTextTop = 30, kTextWidth = 230, kTextHeight = 100;
constexpr int32_t kEtchFromBottom = kFaceHeight - 128;
// The text keeps this far above the etched line.
constexpr int32_t kEtchMargin = 6;
constexpr int32_t kChromeHeight = kTextTop + kEtchMargin + kEtchFromBottom;
constexpr int32_t kSliceLeft = 10, kSliceRight = 10, kSliceTop = 31, kSliceBottom = 52;
// A grown box keeps this far from the screen's edges; it grows in these steps.
constexpr int32_t kScreenMargin = 16, kWidthStep = 64;
constexpr int32_t kCaptionMargin = 8;
// A grown box's text has this much room above and below it, shared.
constexpr int32_t kGrownPadding = 8;

// The wrapped text's height at that width.
int32_t Measured(const char* text, int32_t font, int32_t width) {
    zelText measure;
    measure.SetFont(font);
    measure.SetWidth(width);
    int32_t w = 0, h = 0;
    measure.Measure(text, &w, &h);
    return h;
}

// The narrowest width, up to the given one, at which the text takes no more
// lines than at that width: the lines come out even, and a short last line
// (a name cut from the rest of it) takes words from the lines above.
int32_t BalancedWidth(const char* text, int32_t font, int32_t width) {
    const int32_t height = Measured(text, font, width);
    if (height <= Measured("", font, width)) return width; // one line
    int32_t lo = 1, hi = width;
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (Measured(text, font, mid) <= height)
            hi = mid;
        else
            lo = mid + 1;
    }
    return hi;
}

int32_t OneLineWidth(const char* text, int32_t font) {
    zelText measure;
    measure.SetFont(font);
    measure.SetText(text);
    return measure.GetTextWidth();
}
} // namespace

zelMessageBox::Size zelMessageBox::LayOut(const char* caption, const char* text, int32_t screenWidth,
                                          int32_t screenHeight) {
    // Centred in the picture's 100-pixel area the text stays above the etched line.
    const int32_t fits = kFaceHeight - kChromeHeight;
    const int32_t maxWidth = std::max(kFaceWidth, screenWidth - 2 * kScreenMargin);
    const int32_t maxHeight = std::max(kFaceHeight, screenHeight - 2 * kScreenMargin);
    const int32_t captionWidth = OneLineWidth(caption, FONT_DIALOG_TITLE) + 2 * kCaptionMargin;
    const int32_t minWidth = std::min(maxWidth, std::max(kFaceWidth, captionWidth));
    if (minWidth == kFaceWidth && Measured(text, FONT_BODY, kTextWidth) <= fits)
        return {kFaceWidth, kFaceHeight, false};
    // Wider in steps until the box is no taller than wide, or as wide as the screen allows.
    for (int32_t w = minWidth;; w = std::min(maxWidth, w + kWidthStep)) {
        const int32_t h = std::max(kFaceHeight, Measured(text, FONT_BODY, w - 2 * kTextLeft) + kChromeHeight +
                                                    kGrownPadding);
        if ((h <= std::max(w, kFaceHeight) && h <= maxHeight) || w == maxWidth)
            return {w, std::min(h, maxHeight), true};
    }
}

void zelMessageBox::FillBackground(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    TSprite* sprite = m_pFace ? m_pFace->GetSprite() : nullptr;
    VWindow* window = GetWindow();
    if (!sprite || !window || !window->GetFrameBuffer()) {
        zelPlane::FillBackground(left, top, right, bottom);
        return;
    }
    const Rect clip = Rect(left, top, right, bottom).Intersect(Rect(0, 0, GetWidth(), GetHeight()));
    const int32_t W = GetWidth(), H = GetHeight();
    const int32_t sw = sprite->GetWidth(0, 0), sh = sprite->GetHeight(0, 0);
    // Source and destination spans of the three columns and three rows.
    const int32_t srcX[4] = {0, kSliceLeft, sw - kSliceRight, sw},
                  dstX[4] = {0, kSliceLeft, W - kSliceRight, W};
    const int32_t srcY[4] = {0, kSliceTop, sh - kSliceBottom, sh},
                  dstY[4] = {0, kSliceTop, H - kSliceBottom, H};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int32_t pw = srcX[col + 1] - srcX[col], ph = srcY[row + 1] - srcY[row];
            if (pw <= 0 || ph <= 0) continue;
            // The middle pieces repeat to fill their span.
            for (int32_t y = dstY[row]; y < dstY[row + 1]; y += ph)
                for (int32_t x = dstX[col]; x < dstX[col + 1]; x += pw) {
                    const Rect piece(x, y, std::min(x + pw, dstX[col + 1]), std::min(y + ph, dstY[row + 1]));
                    const Rect d = piece.Intersect(clip);
                    if (d.IsEmpty()) continue;
                    const int32_t sx = srcX[col] + d.left - x, sy = srcY[row] + d.top - y;
                    sprite->Draw(0, 0, window->GetFrameBuffer(), d.left + GetX(), d.top + GetY(),
                                 d.right + GetX(), d.bottom + GetY(), sx, sy, sx + d.Width(), sy + d.Height(),
                                 255, 1);
                }
        }
}

void zelMessageBox::Build(const char* caption, const char* text, unsigned flags) {
    if (!caption) caption = "";
    if (!text) text = "";
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    const Size size =
        LayOut(caption, text, main ? main->GetWidth() : kFaceWidth, main ? main->GetHeight() : kFaceHeight);
    if (!size.grown) {
        SetPicture(BACKGROUND_PICTURE, 0);
    } else {
        // Built from the picture's own corners and edges, larger.
        m_pFace = new zelView;
        m_pFace->SetPlane(this);
        m_pFace->InitView(BACKGROUND_PICTURE, 0, 0, 0, -1);
        RemoveFromCast(m_pFace);
        SetSize(size.width, size.height);
        SetBackgroundColor(0);
    }
    Center(0, 0);
    m_bModal = true;
    Open();
    const int32_t textWidth = size.width - 2 * kTextLeft;
    const int32_t textHeight = size.grown ? size.height - kChromeHeight : kTextHeight;
    AddBandTitle(0, caption, FONT_DIALOG_TITLE, size.width - 9, 1);
    const int32_t balanced = BalancedWidth(text, FONT_BODY, textWidth);
    AddText(nullptr, 1, text, FONT_BODY, balanced, textHeight, kTextLeft + (textWidth - balanced) / 2,
            kTextTop, 1, JUSTIFY_MIDDLE | JUSTIFY_CENTER, -1);
    zelButton* first = AddButton(nullptr, 0, FIRST_BUTTON_PICTURE, 0, 0, 1, "", FONT_BUTTON,
                                 FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, FONT_BUTTON, 0);
    zelButton* second = AddButton(nullptr, 1, SECOND_BUTTON_PICTURE, 0, 0, 1, "", FONT_BUTTON,
                                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, FONT_BUTTON, 0);

    // The buttons stand on the picture's opaque part.
    Rect bounds(0, 0, size.width, size.height);
    if (!size.grown) {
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
