#include "shell/Plaque.h"

#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/zelEvent.h"

void Plaque::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
}

void Plaque::OnMouseUp(zelEvent* event) {
    event->m_bClaimed = true;
    StopTracking(event);
    Room* room = g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr;
    if (room && m_poPlayer) room->OnSeatClicked(event, m_poPlayer);
}
