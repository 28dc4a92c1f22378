/*
 * Walks an actor towards a target point, either straight or on an inward spiral. SetTarget turns
 * the distance into a whole number of equal steps, Doit takes one whenever the actor's move speed
 * has passed in game time, and MotionDone ends the walk and has the actor drop the mover. A target
 * given before there is a client is only stored; Init plans the path once the actor is known.
 */
#include "zellib/zelMotion.h"

#include "zellib/zelActor.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
int32_t GameTime() {
    return g_poShell ? g_poShell->GetGameTime() : 0;
}
} // namespace

zelMotion::zelMotion(zelScript* caller) : m_oCaller(caller) {}

void zelMotion::Init(zelActor* client) {
    m_pClient = client;
    SetTarget(m_iTargetX, m_iTargetY);
}

void zelMotion::SetTarget(int32_t x, int32_t y) {
    m_iTargetX = x;
    m_iTargetY = y;
    if (!m_pClient) return;
    m_bActive = true;
    m_fPositionX = float(m_pClient->GetViewX());
    m_fPositionY = float(m_pClient->GetViewY());
    const float dx = float(x) - m_fPositionX, dy = float(y) - m_fPositionY;
    int32_t stepLength = m_pClient->GetStepSize();
    if (stepLength == 0) stepLength = 25;
    stepLength = std::abs(stepLength);
    // Rounds to the nearest whole number of steps along the longer axis. A distance of 100 by 40
    // with step size 30 gives 3.83, cut to 3 steps of about 33.3 by 13.3. The next line keeps the
    // count from being zero, which is divided by below.
    int32_t steps = int32_t(std::max(std::fabs(dx), std::fabs(dy)) / float(stepLength) + 0.5f);
    if (steps == 0 || m_pClient->GetMoveSpeed() == 0) steps = 1;
    m_fStepX = dx / float(steps);
    m_fStepY = dy / float(steps);
    m_iLastMoveTick = GameTime();
}

bool zelMotion::IsTimeToMove() {
    const int32_t now = GameTime();
    if (std::abs(now - m_iLastMoveTick) < m_pClient->GetMoveSpeed()) return false;
    m_iLastMoveTick = now;
    return true;
}

void zelMotion::Doit() {
    if (!m_bActive || !m_pClient || !IsTimeToMove()) return;
    // The position stays in floats so that fractions of a pixel add up; only the copy given to the
    // actor is cut to whole pixels.
    m_fPositionX += m_fStepX;
    m_fPositionY += m_fStepY;
    const int32_t x = int32_t(m_fPositionX), y = int32_t(m_fPositionY);
    m_pClient->MoveTo(x, y);
    if (std::abs(x - m_iTargetX) < 5 && std::abs(y - m_iTargetY) < 5) MotionDone();
}

void zelMotion::MotionDone() {
    if (zelScript* caller = m_oCaller.Get()) caller->SetTicks(0);
    m_bActive = false;
    // Kept in a local because SetMotion below deletes this object.
    zelActor* client = m_pClient;
    if (!client) return;
    client->MoveTo(m_iTargetX, m_iTargetY);
    if (m_bHideWhenDone) client->Hide();
    client->SetMotion(nullptr); // deletes this mover
}

zelMotionTo::zelMotionTo(zelScript* caller, int32_t targetX, int32_t targetY, bool hideWhenDone)
    : zelMotion(caller) {
    m_iTargetX = targetX;
    m_iTargetY = targetY;
    m_bHideWhenDone = hideWhenDone;
}

zelMotionOrbital::zelMotionOrbital(zelScript* caller, int32_t centreX, int32_t centreY, int32_t radius)
    : zelMotionTo(caller, centreX, centreY, false), m_iRadius(radius) {}

void zelMotionOrbital::SetSteps(int32_t steps) {
    m_iSteps = steps;
    m_fDt = steps != 0 ? 1.0f / float(steps) : 1.0f;
}

float zelMotionOrbital::GetRadius() {
    return (1.0f - m_fT * m_fT) * float(m_iRadius);
}

void zelMotionOrbital::Doit() {
    if (!m_bActive || !m_pClient || !IsTimeToMove()) return;
    // With move speed 0 the progress jumps to its end, where the radius is about 0, so the actor
    // arrives in this one call.
    if (m_pClient->GetMoveSpeed() == 0) m_fT = 1.0f - m_fDt;
    m_fT += m_fDt;
    const float r = GetRadius();
    const float angle = m_fTurns * 6.28f * m_fT;
    m_fPositionX = std::cos(angle) * r * m_fXStretch + float(m_iTargetX);
    m_fPositionY = std::sin(angle) * r + float(m_iTargetY);
    const int32_t x = int32_t(m_fPositionX), y = int32_t(m_fPositionY);
    m_pClient->MoveTo(x, y);
    if (std::abs(x - m_iTargetX) < 5 && std::abs(y - m_iTargetY) < 5) MotionDone();
}
