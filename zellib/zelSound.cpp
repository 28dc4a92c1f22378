#include "zellib/zelSound.h"

#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/zelShell.h"

namespace {
VSoundManager* Manager() {
    return g_poApplication ? g_poApplication->m_poSoundManager : nullptr;
}

int32_t Ticks() {
    return g_poShell ? g_poShell->GetTicks() : 0;
}
} // namespace

zelSound::zelSound(ResourceManager* manager) {
    m_poResourceManager =
        manager ? manager : (g_poApplication ? g_poApplication->m_poResourceManager : nullptr);
}

int32_t zelSound::Play(int32_t number, int32_t unused, zelScript* caller, int32_t pan) {
    (void)unused;
    if (number != -1) m_iNumber = number;
    if (pan != -1) m_iPan = pan;
    m_iEndTick = 0;
    m_iStartTick = 0;
    // One play at a time, whether or not this one is heard.
    VSoundManager* sm = Manager();
    if (m_iPlayHandle != 0 && sm) sm->StopByHandle(m_iPlayHandle, true);
    m_iPlayHandle = 0;
    int32_t duration = 0;
    const bool effectsOn = g_poShell && g_poShell->AreSoundEffectsOn();
    if (sm && (effectsOn || m_bAlwaysPlay))
        duration = sm->PlaySound(m_iNumber, m_poResourceManager, m_iLoopCount, &m_iPlayHandle, -1, m_iPan,
                                 m_bAlwaysPlay);
    m_bEndless = duration < 0;
    m_oCaller.Set(caller);
    // The script fires when game time reaches the tick the sound ends at. An
    // endless play has no end: its caller is cued by Stop instead of at once.
    if (caller && !m_bEndless) {
        const int32_t lag = g_poShell ? g_poShell->GetTicks() - g_poShell->GetGameTime() : 0;
        caller->SetTicks(duration + lag);
    }
    m_iStartTick = Ticks();
    m_iEndTick = duration + m_iStartTick;
    m_iLoopCount = 0;
    return duration;
}

void zelSound::Stop(bool cueCaller) {
    if (zelScript* caller = m_oCaller.Get()) {
        if (cueCaller && (m_bEndless || !IsDone())) caller->SetTicks(0);
    }
    m_oCaller.Set(nullptr);
    m_bEndless = false;
    m_iEndTick = 0;
    if (m_iPlayHandle != 0) {
        if (VSoundManager* sm = Manager()) sm->StopByHandle(m_iPlayHandle, true);
        m_iPlayHandle = 0;
    }
}

bool zelSound::IsDone() const {
    return m_iEndTick <= Ticks();
}

int32_t zelSound::GetPosition() const {
    VSoundManager* sm = Manager();
    if (m_iPlayHandle == 0 || !sm) return -1;
    return sm->Position(m_iPlayHandle);
}
