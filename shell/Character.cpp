#include "shell/Character.h"

#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

namespace {

Room* CurrentRoom() {
    return g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr;
}

// The plaque lies above the figure, its texts above the plaque.
constexpr int32_t PLAQUE_PRIORITY = 300;

} // namespace

Character::~Character() {
    delete m_pNameText;
    delete m_pInfoText;
    delete m_pPlaque;
}

void Character::Setup(Player* player, zelPlane* plane, bool) {
    m_pPlayer = player;
    m_pPlane = plane;
    m_bHidden = false;
    Room* room = CurrentRoom();
    if (m_pPlaque || !room || !plane || room->GetPlaquePicture(false) == 0) return;
    m_pPlaque = new Plaque;
    m_pPlaque->SetPlane(plane);
    m_pPlaque->InitView(room->GetPlaquePicture(false), 0, 0, PLAQUE_PRIORITY, -1);
    m_pPlaque->SetPixelHitTest(true);
    m_pPlaque->SetPlayer(player);
    const int32_t width = m_pPlaque->GetWidth();
    m_pNameText = new zelText;
    m_pNameText->SetPlane(plane);
    m_pNameText->Setup("", room->GetPlaqueTextStyle(), width - 37, 16, 0, 0, PLAQUE_PRIORITY + 2,
                       JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    m_pInfoText = new zelText;
    m_pInfoText->SetPlane(plane);
    m_pInfoText->Setup("", room->GetPlaqueTextStyle2(), width - 12, 16, 0, 0, PLAQUE_PRIORITY + 3,
                       JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    m_pPlaque->SetTexts(m_pNameText, m_pInfoText);
}

void Character::SetPosition(int x, int y) {
    m_iX = x;
    m_iY = y;
    PlacePlaque();
}

void Character::PlacePlaque() {
    Room* room = CurrentRoom();
    if (!m_pPlaque || !room) return;
    room->PlacePlaque(m_pPlaque, this);
    room->PlacePlaqueNameText(m_pPlaque);
    room->PlacePlaqueSecondText(m_pPlaque);
}

void Character::UpdatePictures(bool, int) {
    m_bHidden = false;
    ++m_iPictureUpdates;
    Room* room = CurrentRoom();
    if (!m_pPlaque || !room) return;
    const int32_t picture = room->GetPlaquePicture(false);
    if (picture == 0 || !m_pPlayer || m_pPlayer->IsEmpty()) {
        m_pPlaque->Hide();
        m_pNameText->Hide();
        m_pInfoText->Hide();
        return;
    }
    m_pPlaque->SetView(picture);
    m_pPlaque->Show();
    m_pNameText->SetTextFitting(m_pPlayer->GetName());
    m_pNameText->Show();
    m_pInfoText->Show();
    PlacePlaque();
}

void Character::Hide(bool stopSpeech) {
    if (stopSpeech) StopTalking(false);
    m_bHidden = true;
    if (m_pPlaque) m_pPlaque->Hide();
    if (m_pNameText) m_pNameText->Hide();
    if (m_pInfoText) m_pInfoText->Hide();
}

void Character::StopTalking(bool) {
    m_bTalking = false;
}

void Character::SetPlaqueInfo(const char* text) {
    if (m_pInfoText) m_pInfoText->SetTextFitting(text ? text : "");
}

bool Character::ContainsPoint(const zelEvent* event) const {
    // The figure is about 84 pixels tall and as wide, anchored at its top left.
    return event && !m_bHidden && event->m_iX >= m_iX && event->m_iX < m_iX + 84 && event->m_iY >= m_iY &&
           event->m_iY < m_iY + GetHeight();
}

bool Character::IsLeftOfCentre() const {
    return m_iX + 42 < 320;
}
