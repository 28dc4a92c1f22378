/*
 * Looks a seat up through the host, treating outside and empty seats alike as null.
 */
#include "casino/TableGameHost.h"

#include "casino/CasinoPlayer.h"

CasinoPlayer* TableGameBets::GetSeatPlayer(int seat) const {
    if (seat < 0 || seat >= TABLE_GAME_SEATS) return nullptr;
    CasinoPlayer* p = m_poTableHost->GetSeatPlayer(seat);
    return p && !p->IsEmpty() ? p : nullptr;
}
