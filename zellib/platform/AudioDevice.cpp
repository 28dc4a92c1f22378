/*
 * Mixes audio without hardware, paced by the caller's tick count. Open attaches a mixer and resets
 * the clock, the first RunUntil only fixes the start tick, and later calls turn elapsed ticks into
 * Render calls until Close detaches the mixer.
 */
#include "zellib/platform/AudioDevice.h"

VirtualAudioDevice::VirtualAudioDevice(uint32_t rate) : m_uRate(rate ? rate : 44100) {}

bool VirtualAudioDevice::Open(Mixer& mixer) {
    if (m_bFailOpen) {
        m_lastError = "the virtual device was told to fail";
        return false;
    }
    m_pMixer = &mixer;
    mixer.SetOutputRate(m_uRate);
    m_bStarted = false;
    m_uFrames = 0;
    ++m_iOpenCount;
    return true;
}

void VirtualAudioDevice::Close() {
    m_pMixer = nullptr;
    m_bStarted = false;
}

void VirtualAudioDevice::Render(uint32_t frames) {
    if (!m_pMixer || frames == 0) return;
    if (m_scratch.size() < size_t(frames) * 2) m_scratch.resize(size_t(frames) * 2);
    m_pMixer->Mix(m_scratch.data(), frames);
    if (m_bCapture)
        m_captured.insert(m_captured.end(), m_scratch.begin(), m_scratch.begin() + size_t(frames) * 2);
    m_uFrames += frames;
}

void VirtualAudioDevice::RunUntil(int32_t tick, const std::function<void()>& between) {
    if (!m_pMixer) return;
    if (!m_bStarted) {
        m_bStarted = true;
        m_iStartTick = tick;
        m_iTicksDone = 0;
        return;
    }
    int64_t elapsed = int64_t(tick) - m_iStartTick;
    // A clock that jumped far ahead (a stalled program) is caught up by ten minutes at most.
    const int64_t kMaxTicks = 60 * 600;
    if (elapsed - m_iTicksDone > kMaxTicks) m_iTicksDone = elapsed - kMaxTicks;
    // The callback may close the device, so the mixer is tested again before each tick.
    while (m_pMixer && m_iTicksDone < elapsed) {
        ++m_iTicksDone;
        // Each tick's length is the difference of two running totals, so rounding does not build
        // up: at 22050 Hz the ticks alternate between 367 and 368 frames.
        uint64_t due = uint64_t(m_iTicksDone) * m_uRate / 60;
        uint64_t done = uint64_t(m_iTicksDone - 1) * m_uRate / 60;
        Render(uint32_t(due - done));
        if (between) between();
    }
}
