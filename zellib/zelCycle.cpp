#include "zellib/zelCycle.h"

#include "zellib/platform/Random.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"

#include <cstdlib>

namespace {

int32_t GameTime() {
    return g_poShell ? g_poShell->GetGameTime() : 0;
}

// 0 .. n-1 from the application's generator; 0 when n is not positive.
int32_t RandomCel(int32_t n) {
    if (n <= 0 || !g_poApplication || !g_poApplication->m_poRandom) return 0;
    return int32_t(g_poApplication->m_poRandom->Get(uint32_t(n)));
}

} // namespace

zelCycle::zelCycle(zelScript* caller) : m_oCaller(caller), m_iLastTick(GameTime()) {}

void zelCycle::Init(zelProp* client, bool hideWhenDone) {
    m_pClient = client;
    m_iEndCel = client ? client->GetLastCel() : 0;
    m_bActive = true;
    m_bHideWhenDone = hideWhenDone;
}

bool zelCycle::IsTimeToCycle() {
    const int32_t now = GameTime();
    if (!m_pClient || std::abs(now - m_iLastTick) < m_pClient->GetCycleSpeed()) return false;
    m_iLastTick = now;
    return true;
}

int32_t zelCycle::NextCel() {
    const int32_t cel = m_pClient ? m_pClient->GetCel() : 0;
    return IsTimeToCycle() ? cel + m_iDirection : cel;
}

void zelCycle::CueCaller() {
    if (zelScript* caller = m_oCaller.Get()) caller->SetTicks(0);
}

void zelCycle::CycleDone() {
    CueCaller();
    m_bActive = false;
    zelProp* client = m_pClient;
    if (!client) return;
    if (m_bHideWhenDone) client->Hide();
    client->SetCycle(nullptr); // deletes this cycler
}

zelCycleForward::zelCycleForward(zelScript* caller) : zelCycle(caller) {
    m_iDirection = 1;
}

void zelCycleForward::Doit() {
    if (!m_bActive || !m_pClient) return;
    const int32_t next = NextCel();
    if (next == m_pClient->GetCel()) return;
    if (next > m_iEndCel)
        CycleDone();
    else
        m_pClient->SetCel(next);
}

void zelCycleForward::CycleDone() {
    m_pClient->SetCel(0);
}

void zelCycleForwardWithCue::CycleDone() {
    CueCaller();
    m_pClient->SetCel(0);
}

zelCycleReverse::zelCycleReverse(zelScript* caller) : zelCycle(caller) {
    m_iDirection = -1;
}

void zelCycleReverse::Doit() {
    if (!m_bActive || !m_pClient) return;
    const int32_t next = NextCel();
    if (next == m_pClient->GetCel()) return;
    if (next < 0)
        CycleDone();
    else
        m_pClient->SetCel(next);
}

void zelCycleReverse::CycleDone() {
    m_pClient->SetCel(m_iEndCel);
}

void zelCycleReverseWithCue::CycleDone() {
    CueCaller();
    m_pClient->SetCel(m_iEndCel);
}

void zelCycleTo::Doit() {
    if (!m_bActive || !m_pClient) return;
    const int32_t next = NextCel();
    if (next == m_pClient->GetCel()) return;
    // Cyclers derived from these finish in their own CycleDone.
    if (next == m_iTarget || m_iTarget == -1) {
        m_pClient->SetCel(m_iTarget);
        CycleDone();
        return;
    }
    m_pClient->SetCel(next);
    // A step past the loop's end that clamps back onto the target means the
    // prop already stands there: finish rather than wait for ever.
    if (m_pClient->GetCel() == m_iTarget) CycleDone();
}

zelCycleForwardTo::zelCycleForwardTo(int32_t target, zelScript* caller) : zelCycleTo(caller) {
    m_iTarget = target;
    m_iDirection = 1;
}

zelCycleReverseTo::zelCycleReverseTo(int32_t target, zelScript* caller) : zelCycleTo(caller) {
    m_iTarget = target;
    m_iDirection = -1;
}

void zelCycleReverseToZero::Init(zelProp* client, bool hideWhenDone) {
    zelCycle::Init(client, hideWhenDone);
    m_iTarget = 0;
    m_iDirection = -1;
}

void zelCycleForwardToEnd::Init(zelProp* client, bool hideWhenDone) {
    zelCycle::Init(client, hideWhenDone);
    m_iTarget = m_iEndCel;
    m_iDirection = 1;
}

zelCycleFlash::zelCycleFlash(int32_t count, bool endVisible, bool endless, zelScript* caller,
                             int32_t dimAlpha)
    : zelCycle(caller), m_iCount(count), m_bEndVisible(endVisible), m_bEndless(endless),
      m_iDimAlpha(dimAlpha) {}

void zelCycleFlash::Doit() {
    if (!m_bActive || !m_pClient) return;
    if (IsTimeToCycle()) {
        const bool off = m_iDimAlpha == 0 ? m_pClient->IsHidden() : m_pClient->GetAlpha() != 255;
        if (!off) {
            if (m_iDimAlpha == 0)
                m_pClient->Hide();
            else
                m_pClient->SetAlpha(m_iDimAlpha);
        } else {
            if (m_iDimAlpha == 0)
                m_pClient->Show();
            else
                m_pClient->SetAlpha(255);
            if (!m_bEndless) --m_iCount;
        }
    }
    if (!m_bEndless && m_iCount < 1) CycleDone();
}

void zelCycleFlash::CycleDone() {
    if (!m_bEndVisible) {
        m_pClient->Hide();
    } else {
        m_pClient->Show();
        if (m_iDimAlpha != 0) m_pClient->SetAlpha(255);
    }
    zelCycle::CycleDone();
}

zelCycleOscillate::zelCycleOscillate() {
    m_iDirection = 1;
}

void zelCycleOscillate::Doit() {
    if (!m_bActive || !m_pClient) return;
    const int32_t next = NextCel();
    if (next == m_pClient->GetCel()) return;
    if (next > m_iEndCel || next < 0)
        CycleDone();
    else
        m_pClient->SetCel(next);
}

void zelCycleOscillate::CycleDone() {
    m_iDirection = -m_iDirection;
}

void zelCycleToggle::Doit() {
    if (!m_bActive || !m_pClient || !IsTimeToCycle()) return;
    m_pClient->SetCel(m_pClient->GetCel() == m_iCelA ? m_iCelB : m_iCelA);
}

zelCycleFade::zelCycleFade(zelScript* caller, int32_t step, bool hideAtEnd, int32_t direction)
    : zelCycle(caller), m_cStep(int8_t(step)), m_bHideAtEnd(hideAtEnd) {
    m_iDirection = direction;
}

void zelCycleFade::Doit() {
    if (!m_bActive || !m_pClient) return;
    if (IsTimeToCycle()) {
        const int32_t alpha = m_pClient->GetAlpha();
        int32_t next = alpha + m_iDirection * m_cStep;
        if (next != alpha) {
            if (next < 1) next = 0;
            if (next > 254) next = 255;
            m_pClient->SetAlpha(next);
        }
    }
    const int32_t alpha = m_pClient->GetAlpha();
    if ((alpha == 0 && m_iDirection == -1) || (alpha == 255 && m_iDirection == 1)) CycleDone();
}

void zelCycleFade::CycleDone() {
    if (m_bHideAtEnd) m_pClient->Hide();
    zelCycle::CycleDone();
}

void zelCycleRandom::Doit() {
    if (!m_bActive || !m_pClient) return;
    if (IsTimeToCycle())
        m_pClient->SetCel(RandomCel(m_iEndCel + 1));
    else
        m_pClient->SetCel(m_pClient->GetCel());
}
