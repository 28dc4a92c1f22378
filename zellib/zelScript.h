// The engine's state machine. A script drives a client (a prop, a room, the
// shell, another script) through numbered states; it waits on a timer in game
// ticks or is cued by what it started (a cycler, a mover, a sound, a child
// script). Games derive from it and act on each new state in ChangeState.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class zelScript;

// The game time of the scripts of this thread while one of these lives: a
// table played without a shell (the simulator runs one per thread) keeps its
// own clock and moves it from timer to timer. Without one the shell's game
// time counts, or 0 with no shell.
class zelScriptClock {
public:
    explicit zelScriptClock(const int32_t* time);
    ~zelScriptClock();
    zelScriptClock(const zelScriptClock&) = delete;
    zelScriptClock& operator=(const zelScriptClock&) = delete;

    // The thread's game time as the scripts see it.
    static int32_t Now();

private:
    const int32_t* m_pPrevious;
};

// A pointer to a script that turns null when the script is deleted. Cyclers,
// movers and sounds hold the script they cue through one, so a script deleted
// while they still run is never cued.
class zelScriptRef {
public:
    explicit zelScriptRef(zelScript* script = nullptr) { Set(script); }
    ~zelScriptRef() { Set(nullptr); }
    zelScriptRef(const zelScriptRef&) = delete;
    zelScriptRef& operator=(const zelScriptRef&) = delete;

    void Set(zelScript* script);
    zelScript* Get() const { return m_pScript; }
    explicit operator bool() const { return m_pScript != nullptr; }
    zelScript* operator->() const { return m_pScript; }

private:
    friend class zelScript;
    zelScript* m_pScript = nullptr;
    zelScriptRef* m_pPrev = nullptr;
    zelScriptRef* m_pNext = nullptr;
};

class zelScript : public zelObject {
public:
    // With a caller, the caller is cued when this script is deleted.
    explicit zelScript(zelScript* caller = nullptr);
    // Deletes the child, cues the caller (at its next Doit) and unlinks both ways.
    ~zelScript() override;
    zelScript(const zelScript&) = delete;
    zelScript& operator=(const zelScript&) = delete;

    virtual void SetNextState(int32_t state) { m_iNextState = state; }
    // nextState = state; a tick count >= 0 also sets the timer, a negative one leaves it.
    virtual void Wait(int32_t state, int32_t ticks);
    virtual void WaitSeconds(int32_t state, int32_t seconds) { Wait(state, seconds * 60); }
    virtual void ClearTicks() { m_bTimerSet = false; }
    virtual void SetState(int32_t state);
    // Subclasses act on the new state here.
    virtual void ChangeState() {}
    // Cued when game time reaches now + ticks; SetTicks(0) cues at the next Doit.
    virtual void SetTicks(int32_t ticks);

    // Stores the client and enters state 0 at the next Doit.
    void Init(zelObject* client);
    // Once per update step, by the owner: the child's Doit while there is a
    // child, else the timer test.
    void Doit();
    // Ignored while the shell quits; the child's cue while there is a child;
    // else the move to nextState.
    void Cue();
    // Deletes the current child, stores and starts the new one (this script is its client).
    void SetScript(zelScript* child);
    void SetSeconds(int32_t seconds) { SetTicks(seconds * 60); }

    int32_t GetState() const { return m_iState; }
    int32_t GetNextState() const { return m_iNextState; }
    zelScript* GetScript() const { return m_pChild; }
    zelObject* GetClient() const { return m_pClient; }
    zelScript* GetCaller() const { return m_oCaller.Get(); }
    zelScript* GetWaiter() const { return m_pWaiter; }
    bool HasTimer() const { return m_bTimerSet; }
    int32_t GetTimer() const { return m_bTimerSet ? m_iTimer : 0; }

protected:
    zelScript* m_pChild = nullptr;
    zelScript* m_pWaiter = nullptr;
    zelObject* m_pClient = nullptr;
    zelScriptRef m_oCaller;
    int32_t m_iState = -1;
    // The timer holds a game time; whether it is set is kept apart, so that a
    // timer falling due at game time 0 is not taken for "no timer".
    int32_t m_iTimer = 0;
    bool m_bTimerSet = false;
    int32_t m_iNextState = -1;

private:
    friend class zelScriptRef;
    zelScriptRef* m_pRefs = nullptr; // every zelScriptRef pointing here
};
