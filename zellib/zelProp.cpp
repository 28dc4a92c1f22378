/*
 * Keeps a prop listed with its plane and steps its script and cel cycler. Membership follows the
 * initialized flag: Init joins the list, SetPlane moves an initialized prop from one list to
 * another, and the destructor leaves it.
 */
#include "zellib/zelProp.h"

#include "zellib/zelCycle.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"

zelProp::zelProp() = default;

zelProp::~zelProp() {
    // Only an initialized prop joined its plane; an unplaced one may outlive the plane it named.
    if (m_pPlane && m_bInitialized) m_pPlane->RemoveFromProps(this);
    // The member is cleared before the delete, so whatever the script's destructor calls finds no
    // script here instead of one half destroyed.
    zelScript* script = m_pScript;
    m_pScript = nullptr;
    delete script;
    zelCycle* cycler = m_pCycler;
    m_pCycler = nullptr;
    delete cycler;
}

void zelProp::Init() {
    zelView::Init();
    if (m_pPlane) m_pPlane->AddToProps(this);
}

void zelProp::SetPlane(zelPlane* plane) {
    if (m_pPlane && m_bInitialized) {
        // Runs while m_pPlane still names the old plane; the Invalidate below runs for the new
        // one.
        Invalidate();
        m_pPlane->RemoveFromProps(this);
    }
    zelView::SetPlane(plane);
    if (m_bInitialized && m_pPlane) {
        m_pPlane->AddToProps(this);
        Invalidate();
    }
}

void zelProp::SetCel(int32_t cel) {
    const int32_t before = m_iCel;
    zelView::SetCel(cel);
    if (cel != before) OnCelChanged();
}

void zelProp::Doit() {
    if (m_bSuspended) return;
    if (m_pScript) m_pScript->Doit();
    if (m_pCycler) m_pCycler->Doit();
}

void zelProp::SetCycle(zelCycle* cycler) {
    zelCycle* old = m_pCycler;
    m_pCycler = nullptr;
    delete old;
    m_pCycler = cycler;
    if (cycler) cycler->Init(this, false);
}

void zelProp::SetScript(zelScript* script) {
    zelScript* old = m_pScript;
    m_pScript = nullptr;
    delete old;
    m_pScript = script;
    if (script) script->Init(this);
}
