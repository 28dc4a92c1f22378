/*
 * Updates the prop and then its mover, and owns that mover, deleting it when it is replaced or the
 * actor dies.
 */
#include "zellib/zelActor.h"

#include "zellib/zelMotion.h"

zelActor::~zelActor() {
    SetMotion(nullptr);
}

void zelActor::Doit() {
    if (m_bSuspended) return;
    zelProp::Doit();
    if (m_pMotion) m_pMotion->Doit();
}

void zelActor::SetMotion(zelMotion* mover) {
    zelMotion* old = m_pMotion;
    m_pMotion = nullptr;
    delete old;
    m_pMotion = mover;
    if (mover) mover->Init(this);
}
