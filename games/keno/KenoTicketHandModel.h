// Which keno tickets the board's ticket hand holds up for the current game:
// the human players at the casino (at most four, with a name) who hold a
// ticket in play for the game, each with the indices of those tickets, and
// the paging through players and tickets with the arrow buttons that it
// allows. The hand's views show what this answers.
#pragma once
#include "casino/KenoTicketRecord.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int KENO_HAND_PLAYERS = 4;
constexpr int KENO_TICKETS_PER_PLAYER = 100;

// One seat as the hand sees it.
struct KenoHandSeat {
    bool human = false;
    bool altHand = false; // the player's hand picture is the other one
    std::string name;
    const KenoTicketRecord* tickets = nullptr; // the player's 100 records
};

// The hand's arrow buttons.
enum KenoHandButton : int {
    KENO_HAND_PREVIOUS_PLAYER = 0,
    KENO_HAND_NEXT_PLAYER = 1,
    KENO_HAND_PREVIOUS_TICKET = 2,
    KENO_HAND_NEXT_TICKET = 3,
};

class KenoTicketHandModel {
public:
    struct Player {
        std::string name;
        bool altHand = false;
        int ticketIndex = 0;    // which of its valid tickets is shown
        std::vector<int> valid; // indices 0-99 of the tickets that play, in record order
        std::vector<KenoTicketRecord> tickets;
    };

    // Takes the seats' players with tickets for the game, in seat order (the
    // first four humans with a name are looked at), and shows the first.
    void Collect(const std::vector<KenoHandSeat>& seats, int32_t currentGame);
    int GetPlayerCount() const { return int(m_aPlayers.size()); }
    int GetCurrentPlayer() const { return m_iCurrent; }
    const Player* GetPlayer(int i) const;
    // The ticket shown, null when there is none.
    const KenoTicketRecord* GetShownTicket() const;

    void PreviousPlayer();
    void NextPlayer();
    void PreviousTicket();
    void NextTicket();
    bool IsButtonShown(int button) const;

private:
    std::vector<Player> m_aPlayers;
    int m_iCurrent = 0;
};

// The games a ticket plays as the hand writes them: "0998-0002", or "0007" for one game.
std::string FormatKenoGameRange(const KenoTicketRecord& ticket);
