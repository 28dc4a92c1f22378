// The 60 Hz clock over the system's millisecond counter.
#pragma once
#include "zellib/platform/VTimer.h"

class Timer : public VTimer {
public:
    uint32_t GetTicks() override;
    uint32_t GetMilliseconds() override;
};
