// The 60 Hz time base. VTimer is the system-independent interface the main
// loop reads; the back end's Timer answers from the system clock. ManualTimer
// is a tick source that tests (and tools that render frame by frame) advance by
// hand, so the main loop runs exactly the update steps they ask for.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdint>

class VTimer : public Object {
public:
    VTimer() = default;
    ~VTimer() override = default;

    // Ticks, 60 a second, in unsigned 32-bit arithmetic (it may wrap).
    virtual uint32_t GetTicks() = 0;
    virtual uint32_t GetMilliseconds() = 0;
};

// Ticks from system milliseconds: ms x 3 / 50, wrapping as unsigned 32-bit.
inline uint32_t MillisecondsToTicks(uint32_t milliseconds) {
    return milliseconds * 3u / 50u;
}

class ManualTimer : public VTimer {
public:
    explicit ManualTimer(uint32_t ticks = 0) : m_uTicks(ticks) {}

    uint32_t GetTicks() override { return m_uTicks; }
    // The milliseconds that the tick count stands for.
    uint32_t GetMilliseconds() override { return uint32_t(uint64_t(m_uTicks) * 50u / 3u); }

    void SetTicks(uint32_t ticks) { m_uTicks = ticks; }
    void Advance(int32_t ticks) { m_uTicks += uint32_t(ticks); }

private:
    uint32_t m_uTicks;
};
