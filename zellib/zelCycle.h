// Cel cyclers: they animate a prop by stepping its cel, its visibility or its
// opacity once per cycle speed of the prop. A prop owns at most one
// (zelProp::SetCycle) and runs it after its script each update step. A cycler
// with a finite task cues the script given to it when done, then detaches from
// the prop, which deletes it. Games derive further cyclers from these.
#pragma once
#include "zellib/zelObject.h"
#include "zellib/zelScript.h"

#include <cstdint>

class zelProp;

class zelCycle : public zelObject {
public:
    // Inactive; the first step comes one cycle speed after construction.
    explicit zelCycle(zelScript* caller = nullptr);
    ~zelCycle() override = default;

    // Called by zelProp::SetCycle: stores the client, reads its last cel as the end cel, becomes active.
    virtual void Init(zelProp* client, bool hideWhenDone);
    virtual void Doit() {}
    // True when a cycle speed has passed since the last step (and starts a new slot).
    virtual bool IsTimeToCycle();
    // The client's cel + direction when a time slot has come, else the client's cel.
    virtual int32_t NextCel();
    // Cues the caller, stops, hides the client when asked, and detaches (the
    // prop deletes this cycler): nothing may touch it afterwards.
    virtual void CycleDone();

    zelProp* GetClient() const { return m_pClient; }
    zelScript* GetCaller() const { return m_oCaller.Get(); }
    bool IsActive() const { return m_bActive; }
    int32_t GetDirection() const { return m_iDirection; }
    int32_t GetEndCel() const { return m_iEndCel; }

protected:
    // Cues the caller (at its next Doit) when there is one.
    void CueCaller();

    zelProp* m_pClient = nullptr;
    zelScriptRef m_oCaller;
    int32_t m_iDirection = 0;
    int32_t m_iLastTick = 0;
    int32_t m_iEndCel = 0;
    bool m_bActive = false;
    bool m_bHideWhenDone = false;
};

// Loops forward for ever, never cues.
class zelCycleForward : public zelCycle {
public:
    explicit zelCycleForward(zelScript* caller = nullptr);
    void Doit() override;
    // Back to cel 0.
    void CycleDone() override;
};

// As zelCycleForward, cueing the caller at every wrap.
class zelCycleForwardWithCue : public zelCycleForward {
public:
    explicit zelCycleForwardWithCue(zelScript* caller = nullptr) : zelCycleForward(caller) {}
    void CycleDone() override;
};

// Loops backwards for ever, never cues.
class zelCycleReverse : public zelCycle {
public:
    explicit zelCycleReverse(zelScript* caller = nullptr);
    void Doit() override;
    // Back to the end cel.
    void CycleDone() override;
};

class zelCycleReverseWithCue : public zelCycleReverse {
public:
    explicit zelCycleReverseWithCue(zelScript* caller = nullptr) : zelCycleReverse(caller) {}
    void CycleDone() override;
};

// Steps towards a target cel (-1: straight to cel 0), then cues and finishes.
// A prop already standing at the target's end of its loop finishes at its
// first step.
class zelCycleTo : public zelCycle {
public:
    explicit zelCycleTo(zelScript* caller = nullptr) : zelCycle(caller) {}
    void Doit() override;
    int32_t GetTarget() const { return m_iTarget; }

protected:
    int32_t m_iTarget = 0;
};

class zelCycleForwardTo : public zelCycleTo {
public:
    explicit zelCycleForwardTo(zelScript* caller = nullptr) : zelCycleForwardTo(0, caller) {}
    zelCycleForwardTo(int32_t target, zelScript* caller);
};

class zelCycleReverseTo : public zelCycleTo {
public:
    explicit zelCycleReverseTo(zelScript* caller = nullptr) : zelCycleReverseTo(0, caller) {}
    zelCycleReverseTo(int32_t target, zelScript* caller);
};

class zelCycleReverseToZero : public zelCycleTo {
public:
    explicit zelCycleReverseToZero(zelScript* caller = nullptr) : zelCycleTo(caller) {}
    void Init(zelProp* client, bool hideWhenDone) override;
};

class zelCycleForwardToEnd : public zelCycleTo {
public:
    explicit zelCycleForwardToEnd(zelScript* caller = nullptr) : zelCycleTo(caller) {}
    void Init(zelProp* client, bool hideWhenDone) override;
};

// Blinks the prop: hides and shows it (or dims it to an alpha and back) count
// times, or for ever when endless, and ends visible or hidden.
class zelCycleFlash : public zelCycle {
public:
    zelCycleFlash(int32_t count, bool endVisible, bool endless, zelScript* caller, int32_t dimAlpha = 0);
    void Doit() override;
    void CycleDone() override;
    int32_t GetCount() const { return m_iCount; }

protected:
    int32_t m_iCount;
    bool m_bEndVisible;
    bool m_bEndless;
    int32_t m_iDimAlpha; // 0: flash by hiding and showing
};

// Forward to the end cel and back to 0, for ever; each turn costs one time slot.
class zelCycleOscillate : public zelCycle {
public:
    zelCycleOscillate();
    void Doit() override;
    // Turns the direction round.
    void CycleDone() override;
};

// Switches between two cels each time slot, for ever.
class zelCycleToggle : public zelCycle {
public:
    zelCycleToggle(int32_t celA, int32_t celB) : m_iCelA(celA), m_iCelB(celB) {}
    void Doit() override;

protected:
    int32_t m_iCelA;
    int32_t m_iCelB;
};

// Fades the prop's alpha by step per time slot towards 255 (direction +1) or
// 0 (direction -1), then cues and finishes, hiding the prop when asked.
class zelCycleFade : public zelCycle {
public:
    zelCycleFade(zelScript* caller, int32_t step, bool hideAtEnd, int32_t direction);
    void Doit() override;
    void CycleDone() override;

protected:
    int8_t m_cStep;
    bool m_bHideAtEnd;
};

// A random cel of the loop each time slot, for ever.
class zelCycleRandom : public zelCycle {
public:
    zelCycleRandom() = default;
    void Doit() override;
};
