/*
 * Lifts a card to the flight priority in Init and gives it the saved one back just once, from
 * MotionDone or the destructor, whichever comes first; m_bLifted keeps the second call from
 * acting.
 */
#include "games/poker/CardView.h"

CardMotion::CardMotion(zelScript* caller, int32_t lTargetX, int32_t lTargetY) : zelMotion(caller) {
    m_iTargetX = lTargetX;
    m_iTargetY = lTargetY;
}

CardMotion::~CardMotion() {
    RestorePriority();
}

void CardMotion::Init(zelActor* client) {
    zelMotion::Init(client);
    if (!client) return;
    m_lSavedPriority = client->GetPriority();
    m_bLifted = true;
    client->SetPriority(kFlightPriority);
}

void CardMotion::MotionDone() {
    RestorePriority();
    zelMotion::MotionDone(); // deletes this mover
}

void CardMotion::RestorePriority() {
    if (!m_bLifted) return;
    m_bLifted = false;
    if (m_pClient) m_pClient->SetPriority(m_lSavedPriority);
}
