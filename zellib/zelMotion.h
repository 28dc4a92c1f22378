// Movers: they walk an actor to a point in equal steps, one step per move
// speed of the actor, and cue the script given to them on arrival. An actor
// owns at most one (zelActor::SetMotion) and runs it after its script and
// cycler each update step. zelMotion goes in a straight line; zelMotionOrbital
// spirals inward around its target. Games derive further movers from these.
#pragma once
#include "zellib/zelObject.h"
#include "zellib/zelScript.h"

#include <cstdint>

class zelActor;

class zelMotion : public zelObject {
public:
    explicit zelMotion(zelScript* caller = nullptr);
    ~zelMotion() override = default;

    // Called by zelActor::SetMotion: stores the actor and aims at the stored
    // target from the actor's anchor.
    virtual void Init(zelActor* client);
    // A step once the actor's move speed has passed; done within 4 pixels of
    // the target on both axes.
    virtual void Doit();
    // Cues the caller, snaps the actor to the target, hides it when asked and
    // detaches (the actor deletes this mover): nothing may touch it afterwards.
    virtual void MotionDone();

    // Stores the target and, with a client, plans the path from its anchor;
    // again while moving to re-aim.
    void SetTarget(int32_t x, int32_t y);

    zelActor* GetClient() const { return m_pClient; }
    zelScript* GetCaller() const { return m_oCaller.Get(); }
    bool IsActive() const { return m_bActive; }
    int32_t GetTargetX() const { return m_iTargetX; }
    int32_t GetTargetY() const { return m_iTargetY; }
    float GetStepX() const { return m_fStepX; }
    float GetStepY() const { return m_fStepY; }

protected:
    // True (and a new step slot started) when the actor's move speed has passed.
    bool IsTimeToMove();

    zelActor* m_pClient = nullptr;
    zelScriptRef m_oCaller;
    bool m_bActive = false;
    bool m_bHideWhenDone = false;
    int32_t m_iTargetX = 0;
    int32_t m_iTargetY = 0;
    float m_fPositionX = 0;
    float m_fPositionY = 0;
    float m_fStepX = 0;
    float m_fStepY = 0;
    int32_t m_iLastMoveTick = 0;
};

// The straight mover, built with its target.
class zelMotionTo : public zelMotion {
public:
    zelMotionTo(zelScript* caller, int32_t targetX, int32_t targetY, bool hideWhenDone = false);
};

// An inward spiral from radius to the centre (the target) in steps, over turns
// turns; xStretch flattens or widens it.
class zelMotionOrbital : public zelMotionTo {
public:
    zelMotionOrbital(zelScript* caller, int32_t centreX, int32_t centreY, int32_t radius);

    void Doit() override;
    // The radius at the current progress t: (1 - t^2) x radius.
    virtual float GetRadius();

    void SetSteps(int32_t steps);
    void SetTurns(float turns) { m_fTurns = turns; }
    void SetXStretch(float stretch) { m_fXStretch = stretch; }
    float GetT() const { return m_fT; }

protected:
    int32_t m_iRadius;
    float m_fT = 0;
    float m_fTurns = 1.0f;
    int32_t m_iSteps = 10;
    float m_fDt = 0.1f;
    float m_fXStretch = 1.0f;
};
