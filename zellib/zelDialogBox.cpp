#include "zellib/zelDialogBox.h"

#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <algorithm>

namespace {
zelPlane* ParentOrMain(zelPlane* parent) {
    if (parent) return parent;
    return g_poShell ? g_poShell->GetMainPlane() : nullptr;
}
} // namespace

zelDialogBox::zelDialogBox(bool modal, zelPlane* parent) : zelPlane(modal, ParentOrMain(parent), 640, 480) {}

zelDialogBox::~zelDialogBox() {
    delete m_pTitle;
    m_pTitle = nullptr;
}

void zelDialogBox::HandleEvent(zelEvent* event) {
    zelPlane::HandleEvent(event);
    if (m_bClaimEveryEvent) event->m_bClaimed = true;
}

void zelDialogBox::Center(int16_t dx, int16_t dy) {
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!main) return;
    zelPlane::MoveTo((main->GetWidth() - GetWidth()) / 2 + dx, (main->GetHeight() - GetHeight()) / 2 + dy);
    if (m_pTitle) m_pTitle->SetWidth(GetWidth());
    FitTitle();
}

void zelDialogBox::FitTitle() {
    if (!m_pTitle) return;
    // A title too wide for its place beside the left edge runs into the right
    // border there: it is centred across the dialog instead.
    constexpr int32_t kMargin = 4;
    const int32_t w = m_pTitle->GetWidth();
    if (m_pTitle->GetX() + w <= GetWidth() - kMargin) return;
    if (m_pTitle->GetBoxWidth() < w) m_pTitle->SetWidth(w);
    m_pTitle->MoveTo(std::max(0, (GetWidth() - w) / 2), m_pTitle->GetY());
}

void zelDialogBox::SetTitle(const char* text, int32_t font, int32_t dx, int32_t dy) {
    if (!m_pTitle) m_pTitle = new zelText;
    m_pTitle->SetPlane(this);
    m_pTitle->Setup(text, font, GetWidth() - 20, 20, 7 + dx, 3 + dy, 3, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    FitTitle();
    m_pTitle->Show();
}

zelText* zelDialogBox::AddBandTitle(int32_t id, const char* text, int32_t font, int32_t width,
                                    int32_t priority) {
    m_pBandTitle =
        AddText(nullptr, id, text, font, width, 25, 7, 3, priority, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    return m_pBandTitle;
}

zelText* zelDialogBox::GetBandTitle() const {
    return m_pBandTitle && m_oTexts.Contains(m_pBandTitle) ? m_pBandTitle : nullptr;
}

void zelDialogBox::AddEtchedHLine(int32_t x, int32_t y, int32_t length) {
    const uint32_t dark = g_poShell ? g_poShell->GetEtchDarkColor() : 0;
    const uint32_t light = g_poShell ? g_poShell->GetEtchLightColor() : 0xFFFFFF;
    AddRect(nullptr, -1, length, 1, x, y, 1, uint8_t(dark), uint8_t(dark >> 8), uint8_t(dark >> 16), 0, 0, 0);
    AddRect(nullptr, -1, length, 1, x + 1, y + 1, 1, uint8_t(light), uint8_t(light >> 8),
            uint8_t(light >> 16), 0, 0, 0);
}

void zelDialogBox::AddEtchedVLine(int32_t x, int32_t y, int32_t length) {
    const uint32_t dark = g_poShell ? g_poShell->GetEtchDarkColor() : 0;
    const uint32_t light = g_poShell ? g_poShell->GetEtchLightColor() : 0xFFFFFF;
    AddRect(nullptr, -1, 1, length, x, y, 1, uint8_t(dark), uint8_t(dark >> 8), uint8_t(dark >> 16), 0, 0, 0);
    AddRect(nullptr, -1, 1, length, x + 1, y, 1, uint8_t(light), uint8_t(light >> 8), uint8_t(light >> 16), 0,
            0, 0);
}
