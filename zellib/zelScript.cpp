/*
 * Steps scripts through numbered states by game time and keeps references to them from dangling.
 * Doit passes down the chain of children to the innermost script, whose due timer calls Cue, and
 * that enters the next state through SetState and ChangeState. Each zelScriptRef that points at a
 * script is linked into that script's list, which the destructor empties.
 */
#include "zellib/zelScript.h"

#include "zellib/zelShell.h"

void zelScriptRef::Set(zelScript* script) {
    if (script == m_pScript) return;
    if (m_pScript) {
        if (m_pPrev)
            m_pPrev->m_pNext = m_pNext;
        else
            m_pScript->m_pRefs = m_pNext;
        if (m_pNext) m_pNext->m_pPrev = m_pPrev;
        m_pPrev = m_pNext = nullptr;
    }
    m_pScript = script;
    if (script) {
        m_pNext = script->m_pRefs;
        if (m_pNext) m_pNext->m_pPrev = this;
        script->m_pRefs = this;
    }
}

namespace {
thread_local const int32_t* t_pScriptClock = nullptr;

int32_t GameTime() {
    return zelScriptClock::Now();
}
} // namespace

// Clocks nest: each keeps the one before it and puts it back when destroyed, so they must go in
// reverse order of creation.
zelScriptClock::zelScriptClock(const int32_t* time) : m_pPrevious(t_pScriptClock) {
    t_pScriptClock = time;
}

zelScriptClock::~zelScriptClock() {
    t_pScriptClock = m_pPrevious;
}

int32_t zelScriptClock::Now() {
    if (t_pScriptClock) return *t_pScriptClock;
    return g_poShell ? g_poShell->GetGameTime() : 0;
}

zelScript::zelScript(zelScript* caller) {
    if (caller) {
        m_oCaller.Set(caller);
        caller->m_pWaiter = this;
    }
}

zelScript::~zelScript() {
    SetScript(nullptr);
    if (zelScript* caller = m_oCaller.Get()) {
        // The caller is only given a due timer here, so its state change happens in a later Doit
        // and not inside this destructor.
        caller->SetTicks(0);
        if (caller->m_pWaiter == this) caller->m_pWaiter = nullptr;
        m_oCaller.Set(nullptr);
    }
    if (m_pWaiter) {
        if (m_pWaiter->m_oCaller.Get() == this) m_pWaiter->m_oCaller.Set(nullptr);
        m_pWaiter = nullptr;
    }
    // Whatever still points here (a waiter, a cycler, a mover, a sound) lets go.
    while (m_pRefs)
        m_pRefs->Set(nullptr);
}

void zelScript::Wait(int32_t state, int32_t ticks) {
    m_iNextState = state;
    if (ticks >= 0) SetTicks(ticks);
}

void zelScript::SetState(int32_t state) {
    m_iState = state;
    ChangeState();
    // ChangeState may have deleted this script: nothing more here.
}

void zelScript::SetTicks(int32_t ticks) {
    m_iTimer = GameTime() + ticks;
    m_bTimerSet = true;
}

void zelScript::Init(zelObject* client) {
    m_pClient = client;
    Wait(0, 0);
}

void zelScript::Doit() {
    if (m_pChild) {
        m_pChild->Doit();
        return;
    }
    if (m_bTimerSet && GameTime() >= m_iTimer) {
        // Cleared before the cue, because ChangeState may set a new timer or delete this script.
        m_bTimerSet = false;
        Cue();
    }
}

void zelScript::Cue() {
    if (g_poShell && g_poShell->IsQuitting()) return;
    if (m_pChild)
        m_pChild->Cue();
    else
        SetState(m_iNextState);
}

void zelScript::SetScript(zelScript* child) {
    zelScript* old = m_pChild;
    // Detached before the delete, so code run by the old child's destructor finds no half-deleted
    // child here.
    m_pChild = nullptr;
    delete old;
    m_pChild = child;
    if (child) child->Init(this);
}
