#include "casino/CasinoEntranceRoom.h"

#include "shell/Shell.h"

CasinoEntranceRoom::CasinoEntranceRoom() {
    m_iPicture = CASINO_ENTRANCE_PICTURE;
}

void CasinoEntranceRoom::OnInit() {
    // Runs again whenever the games menu fills: the login opens once, at the start.
    if (m_bLoginOffered) return;
    m_bLoginOffered = true;
    if (Shell* shell = g_poProductShell; shell && shell->NoHumanPlayers())
        OpenLoginDialog(true, false, -1, -1, false);
}
