/*
 * Shows a tag above the turn arrow while the pointer is on it. SetSeat picks the seat,
 * DescribeTurn words the turn from the shell's player there, and OnMouseMove makes the tag on
 * first need, reuses it and hides it when the pointer leaves. The marker owns the tag and takes it
 * away when it is hidden itself.
 */
#include "casino/TurnMarker.h"

#include "casino/BetAreaDisplay.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "zellib/zelPlane.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kTagHeight = 18;
constexpr int32_t kTagPadding = 16;

} // namespace

TurnMarker::~TurnMarker() {
    delete m_poTag;
}

void TurnMarker::SetSeat(int seat) {
    if (seat != m_iSeat && m_poTag) m_poTag->Hide();
    m_iSeat = seat;
}

std::string TurnMarker::DescribeTurn() const {
    CasinoShell* shell = GetCasinoShell();
    Player* p = shell ? shell->GetSeatPlayer(m_iSeat) : nullptr;
    // The empty string tells OnMouseMove to show no tag.
    if (!p || p->IsEmpty()) return "";
    if (p->IsHuman()) return GetString(STR_TURN_MARKER_YOURS);
    char text[256] = {};
    // The message serves as the format and must take exactly one string, the name; a result over
    // 255 characters is cut.
    std::snprintf(text, sizeof text, GetString(STR_TURN_MARKER_OTHERS), p->GetName());
    return text;
}

void TurnMarker::OnMouseMove(zelEvent* event) {
    if (IsHidden() || !OnMe(event)) {
        if (m_poTag) m_poTag->Hide();
        return;
    }
    const std::string text = DescribeTurn();
    if (text.empty()) return;
    if (!m_poTag) {
        m_poTag = new BetTag;
        m_poTag->SetPlane(GetPlane());
        m_poTag->Setup("", FONT_SMALL_BOLD, 300, kTagHeight, 0, 0, GetPriority() + 10,
                       JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        m_poTag->SetColor(255, 255, 204);
    }
    m_poTag->SetText(text.c_str());
    const int32_t width = m_poTag->GetWidth() + kTagPadding;
    m_poTag->SetWidth(width);
    // Beside the arrow, kept on the screen.
    int32_t x = GetX() + GetWidth() / 2 - width / 2;
    // A place left of the screen becomes 0. The inner max keeps the upper bound from falling below
    // 0 when the tag is wider than the plane, which std::clamp does not allow.
    if (zelPlane* plane = GetPlane()) x = std::clamp(x, 0, std::max(0, plane->GetWidth() - width));
    m_poTag->MoveTo(x, std::max(0, GetY() - kTagHeight - 2));
    m_poTag->Show();
}

void TurnMarker::Hide() {
    zelProp::Hide();
    if (m_poTag) m_poTag->Hide();
}
