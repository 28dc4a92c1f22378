#include "shell/Character.h"

#include "zellib/zelEvent.h"

void Character::Setup(Player* player, zelPlane* plane, bool) {
    m_pPlayer = player;
    m_pPlane = plane;
    m_bHidden = false;
}

void Character::SetPosition(int x, int y) {
    m_iX = x;
    m_iY = y;
}

void Character::UpdatePictures(bool, int) {
    m_bHidden = false;
    ++m_iPictureUpdates;
}

void Character::Hide(bool stopSpeech) {
    if (stopSpeech) StopTalking(false);
    m_bHidden = true;
}

void Character::StopTalking(bool) {
    m_bTalking = false;
}

bool Character::ContainsPoint(const zelEvent* event) const {
    // The figure is about 84 pixels tall and as wide, anchored at its top left.
    return event && !m_bHidden && event->m_iX >= m_iX && event->m_iX < m_iX + 84 && event->m_iY >= m_iY &&
           event->m_iY < m_iY + GetHeight();
}

bool Character::IsLeftOfCentre() const {
    return m_iX + 42 < 320;
}
