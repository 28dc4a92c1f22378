/*
 * Shows a character's plaque: a picture with a name text, an info text and a badge, each a
 * separate feature in the same plane. Init creates the parts hidden, and Refresh picks the
 * picture, name and badge from the current room and the character's player. Doit blinks the plaque
 * of the room's highlighted character by flipping m_bHighlight and calling Refresh. The parts do
 * not follow the plaque by themselves, so Hide and SetPriority pass each change on to them.
 */
#include "shell/Plaque.h"

#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

namespace {

std::function<uint32_t()>& Clock() {
    static std::function<uint32_t()> clock;
    return clock;
}

// Centred across and down the plaque.
constexpr uint32_t PLAQUE_TEXT_JUSTIFICATION = JUSTIFY_CENTER | JUSTIFY_MIDDLE;
constexpr uint8_t HIGHLIGHTED_BADGE_ALPHA = 64;

} // namespace

void SetPlaqueClock(std::function<uint32_t()> milliseconds) {
    Clock() = std::move(milliseconds);
}

// An installed clock takes precedence, and setting an empty function brings the application's
// timer back. With neither, the answer is 0 and time stands still for the blinking.
uint32_t PlaqueMilliseconds() {
    if (Clock()) return Clock()();
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

Plaque::Plaque(Character* owner, zelPlane* plane) : m_poCharacter(owner) {
    SetPlane(plane);
    // Only the plaque's solid pixels take clicks.
    SetPixelHitTest(true);
}

Plaque::~Plaque() {
    // A plane being torn down deletes whatever is left in it, the texts
    // perhaps before the plaque: only what is still in the plane goes here.
    zelPlane* plane = GetPlane();
    // The parts may be null, as before Init. With no plane to ask, those that were made are
    // deleted here.
    for (zelFeature* f : {static_cast<zelFeature*>(m_poNameText), static_cast<zelFeature*>(m_poInfoText),
                          static_cast<zelFeature*>(m_poBadge)})
        if (f && (!plane || plane->GetCast().Contains(f))) delete f;
}

void Plaque::Init() {
    zelProp::Init();
    Room* room = CurrentRoom();
    // The view is set first because the text widths below are taken from the plaque's width.
    SetView(room ? room->GetPlaquePicture(false) : 0);
    m_bHighlight = false;
    const int32_t nameFont = room ? room->GetPlaqueTextStyle() : FONT_BODY;
    const int32_t infoFont = room ? room->GetPlaqueTextStyle2() : FONT_BODY;
    zelPlane* plane = GetPlane();
    m_poNameText = new zelText;
    m_poNameText->SetPlane(plane);
    m_poNameText->Setup("", nameFont, GetWidth() - 12, 16, 0, 0, 1, PLAQUE_TEXT_JUSTIFICATION, -1);
    m_poInfoText = new zelText;
    m_poInfoText->SetPlane(plane);
    m_poInfoText->Setup("", infoFont, GetWidth() - 12, 16, 0, 0, 1, PLAQUE_TEXT_JUSTIFICATION, -1);
    m_poBadge = new zelView;
    m_poBadge->SetPlane(plane);
    m_poBadge->Init();
    Hide();
}

// The parts keep fixed distances above the plaque: priority 10 puts the name at 12, the info text
// at 13 and the badge at 14.
void Plaque::SetPriority(int32_t priority) {
    zelProp::SetPriority(priority);
    if (m_poNameText) m_poNameText->SetPriority(priority + 2);
    if (m_poInfoText) m_poInfoText->SetPriority(priority + 3);
    if (m_poBadge) m_poBadge->SetPriority(priority + 4);
}

void Plaque::Hide() {
    zelProp::Hide();
    if (m_poNameText) m_poNameText->Hide();
    if (m_poInfoText) m_poInfoText->Hide();
    if (m_poBadge) m_poBadge->Hide();
}

// pictureOverride replaces the room's picture for this call and also keeps the badge off; the next
// Refresh(0), such as one from Doit, returns to the room's picture. A picture of 0 hides the whole
// plaque.
void Plaque::Refresh(int32_t pictureOverride) {
    Room* room = CurrentRoom();
    int32_t picture = room ? room->GetPlaquePicture(m_bHighlight) : 0;
    if (pictureOverride != 0) picture = pictureOverride;
    if (picture == 0) {
        Hide();
        return;
    }
    SetView(picture);
    Show();
    Player* player = m_poCharacter ? m_poCharacter->GetPlayer() : nullptr;
    if (m_poNameText) {
        m_poNameText->SetWidth(GetWidth() - 37);
        m_poNameText->SetTextFitting(player ? player->GetName() : "");
        // Covers both a plaque without a player and a player whose name is empty.
        if (!m_poNameText->GetText() || !*m_poNameText->GetText())
            m_poNameText->SetTextFitting(::GetString(STR_PLAYER_NO_NAME));
        m_poNameText->Show();
    }
    if (m_poInfoText) m_poInfoText->Show();
    if (!m_poBadge) return;
    Shell* shell = g_poProductShell;
    if (!shell || !room || pictureOverride != 0 || !shell->IsGameRoom(-1)) {
        m_poBadge->Hide();
        return;
    }
    int32_t cel = 0, dy = 0, dxRight = 0, dxLeft = 0;
    const int32_t badge = room->GetPlaqueBadge(shell->GetCurrentRoomNum(), player ? player->GetSeat() : -1,
                                               &cel, &dy, &dxRight, &dxLeft);
    if (badge == 0) {
        m_poBadge->Hide();
        return;
    }
    m_poBadge->SetView(badge);
    m_poBadge->SetCel(cel);
    zelPlane* plane = GetPlane();
    const int32_t middle = plane ? plane->GetWidth() / 2 : 320;
    // The plaque's centre decides the side. On a plane 640 wide, a plaque 100 wide at x 400 has
    // its centre at 450, in the right half, so dxRight 5 puts the badge at 405. At x 50 the centre
    // is 100, and a badge 20 wide with dxLeft 5 goes to 125, its right edge 5 inside the plaque's.
    const int32_t x = GetViewX() + GetWidth() / 2 >= middle
                          ? GetViewX() + dxRight
                          : GetViewX() + GetWidth() - (m_poBadge->GetWidth() + dxLeft);
    // The badge's bottom edge ends up dy below the plaque's top: top 200, dy 10 and height 30 give
    // y 180.
    m_poBadge->MoveTo(x, GetViewY() + dy - m_poBadge->GetHeight());
    m_poBadge->SetAlpha(m_bHighlight ? HIGHLIGHTED_BADGE_ALPHA : 255);
    m_poBadge->Show();
}

void Plaque::Doit() {
    zelProp::Doit();
    Shell* shell = g_poProductShell;
    Room* room = CurrentRoom();
    // Refresh shows the plaque, so a hidden one must not get as far as the blinking.
    if (!shell || !room || IsHidden() || !shell->IsGameRoom(-1)) return;
    // The second test matters when the room highlights nobody: a null highlight would equal the
    // null owner of a plaque without a character.
    if (room->GetHighlightedCharacter() == m_poCharacter && m_poCharacter) {
        const uint32_t now = PlaqueMilliseconds();
        // Unsigned subtraction stays right when the millisecond count wraps: from 0xFFFFFF00 to
        // 0x100 is 512.
        if (now - m_uLastToggle >= uint32_t(shell->GetPlaqueTime())) {
            m_uLastToggle = now;
            m_bHighlight = !m_bHighlight;
            Refresh(0);
        }
    } else if (m_bHighlight) {
        m_bHighlight = false;
        Refresh(0);
    }
}

void Plaque::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
}

void Plaque::OnMouseUp(zelEvent* event) {
    event->m_bClaimed = true;
    StopTracking(event);
    Room* room = CurrentRoom();
    Player* player = m_poCharacter ? m_poCharacter->GetPlayer() : nullptr;
    // The click counts on release and only for a seat with a player. It is reported last, after
    // tracking has ended, and no member of the plaque is used afterwards.
    if (room && player) room->OnSeatClicked(event, player);
}
