// A prop that moves: after its script and cycler, each update step runs its
// mover, which walks it towards a point in equal steps.
#pragma once
#include "zellib/zelProp.h"

class zelMotion;

class zelActor : public zelProp {
public:
    zelActor() = default;
    // Deletes the mover.
    ~zelActor() override;

    // Nothing while suspended; else the prop's update, then the mover's.
    void Doit() override;

    // Deletes the old mover (without cueing its caller) and starts the new one.
    void SetMotion(zelMotion* mover);
    zelMotion* GetMotion() const { return m_pMotion; }
    void SetMoveSpeed(int32_t ticks) { m_iMoveSpeed = ticks; }
    int32_t GetMoveSpeed() const { return m_iMoveSpeed; }
    void SetStepSize(int32_t pixels) { m_iStepSize = pixels; }
    int32_t GetStepSize() const { return m_iStepSize; }

protected:
    int32_t m_iMoveSpeed = 4; // game ticks between two mover steps
    int32_t m_iStepSize = 25; // pixels per step
    zelMotion* m_pMotion = nullptr;
};
