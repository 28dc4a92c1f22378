/*
 * Collect copies the qualifying seats and their tickets into the model, and paging and queries
 * then work on that copy alone. Two positions drive it: the current player, and each player's own
 * index into its list of valid tickets. The stepping methods stop at both ends without wrapping,
 * and IsButtonShown applies the same limits, so a shown arrow has somewhere to go.
 */
#include "games/keno/KenoTicketHandModel.h"

#include "casino/KenoPayout.h"

#include <cstdio>

void KenoTicketHandModel::Collect(const std::vector<KenoHandSeat>& seats, int32_t currentGame) {
    m_aPlayers.clear();
    m_iCurrent = 0;
    int taken = 0;
    for (const KenoHandSeat& seat : seats) {
        // The limit counts named humans looked at, not players kept: when the first four hold no
        // ticket for the game, a fifth who does is still left out.
        if (!seat.human || seat.name.empty() || taken >= KENO_HAND_PLAYERS) continue;
        ++taken;
        Player p;
        p.name = seat.name;
        p.altHand = seat.altHand;
        // Reads 100 records from the pointer, so the array must be that long; with null the list
        // stays empty and the player is dropped below.
        if (seat.tickets) p.tickets.assign(seat.tickets, seat.tickets + KENO_TICKETS_PER_PLAYER);
        for (int i = 0; i < int(p.tickets.size()); ++i)
            if (KenoTicketPlaysGame(p.tickets[size_t(i)], currentGame)) p.valid.push_back(i);
        // Only players with a ticket for the game are paged through.
        if (!p.valid.empty()) m_aPlayers.push_back(std::move(p));
    }
}

const KenoTicketHandModel::Player* KenoTicketHandModel::GetPlayer(int i) const {
    return i >= 0 && i < GetPlayerCount() ? &m_aPlayers[size_t(i)] : nullptr;
}

// Goes through two indices: with valid {4, 17} and ticketIndex 1 the answer is tickets[17]. The
// pointer leads into the model's copy and does not outlive the next Collect.
const KenoTicketRecord* KenoTicketHandModel::GetShownTicket() const {
    const Player* p = GetPlayer(m_iCurrent);
    if (!p || p->ticketIndex < 0 || p->ticketIndex >= int(p->valid.size())) return nullptr;
    return &p->tickets[size_t(p->valid[size_t(p->ticketIndex)])];
}

void KenoTicketHandModel::PreviousPlayer() {
    if (m_iCurrent > 0) --m_iCurrent;
}

void KenoTicketHandModel::NextPlayer() {
    if (m_iCurrent + 1 < GetPlayerCount()) ++m_iCurrent;
}

void KenoTicketHandModel::PreviousTicket() {
    Player* p = m_iCurrent < GetPlayerCount() ? &m_aPlayers[size_t(m_iCurrent)] : nullptr;
    if (p && p->ticketIndex > 0) --p->ticketIndex;
}

void KenoTicketHandModel::NextTicket() {
    Player* p = m_iCurrent < GetPlayerCount() ? &m_aPlayers[size_t(m_iCurrent)] : nullptr;
    if (p && p->ticketIndex + 1 < int(p->valid.size())) ++p->ticketIndex;
}

// Without players both counts are 0 and every arrow is hidden.
bool KenoTicketHandModel::IsButtonShown(int button) const {
    const int count = GetPlayerCount();
    const Player* p = GetPlayer(m_iCurrent);
    const int index = p ? p->ticketIndex : 0;
    const int valid = p ? int(p->valid.size()) : 0;
    switch (button) {
    case KENO_HAND_PREVIOUS_PLAYER:
        return !(m_iCurrent == 0 || count <= 1);
    case KENO_HAND_NEXT_PLAYER:
        return !(m_iCurrent >= count - 1 || count <= 1);
    case KENO_HAND_PREVIOUS_TICKET:
        return !(index == 0 || valid <= 1);
    case KENO_HAND_NEXT_TICKET:
        return !(index >= valid - 1 || valid <= 1);
    default:
        return false;
    }
}

std::string FormatKenoGameRange(const KenoTicketRecord& t) {
    char text[32];
    // A count of 0 is written like a single game.
    if (t.cGames > 1)
        snprintf(text, sizeof text, "%04d-%04d", int(t.iFirstGame),
                 int(KenoTicketLastGame(t.iFirstGame, t.cGames)));
    else
        snprintf(text, sizeof text, "%04d", int(t.iFirstGame));
    return text;
}
