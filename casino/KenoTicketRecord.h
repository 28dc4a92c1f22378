// One keno ticket as a player's profile keeps it: 36 bytes, 100 of them in
// the casino's block. The pay table, the settlement and the ticket editor all
// work on this record; it is read and written field by field, and nothing in
// it is ever trusted as an index.
#pragma once
#include <cstdint>

constexpr int KENO_TICKET_RECORD_SIZE = 36;
constexpr int KENO_MAX_PICKS = 20;

struct KenoTicketRecord {
    int8_t cPickMode = -1; // 0 own pick, 1-3 quick picks, 4 edge, 5 top half, 6 left half; -1 a free slot
    int8_t cDollarsPerGame = 1;
    int8_t cGames = 1;
    uint8_t ucSpecialBet = 0;
    uint8_t ucOldTicket = 0;                 // set once the ticket's last game is settled
    uint8_t aucNumbers[KENO_MAX_PICKS] = {}; // the picks, ending at the first 0
    uint8_t aucReserved[3] = {};             // kept as read
    int32_t iFirstGame = 0;                  // 0 in a free slot and while being filled
    int32_t iWinnings = -1000;               // -1000 in a free slot

    bool IsFree() const { return cPickMode == -1; }
    // The mode as the byte stands (255 for a free slot).
    uint8_t GetModeByte() const { return uint8_t(cPickMode); }
    void Read(const uint8_t* in);
    void Write(uint8_t* out) const;
};
