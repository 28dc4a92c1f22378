// One keno ticket as every player's profile keeps it: 36 bytes, 100 of them
// in the casino's block of the profile. Read and written field by field.
#pragma once
#include <cstdint>

constexpr int KENO_TICKET_RECORD_SIZE = 36;

struct KenoTicketRecord {
    int8_t cPickMode = -1; // -1 a free slot
    int8_t cDollarsPerGame = 1;
    int8_t cGames = 1;
    uint8_t ucSpecialBet = 0;
    uint8_t ucOldTicket = 0;
    uint8_t aucNumbers[20] = {}; // ends at the first 0
    int32_t iFirstGame = 0;      // 0 in a free slot
    int32_t iWinnings = -1000;   // -1000 in a free slot

    bool IsFree() const { return cPickMode == -1; }
    void Read(const uint8_t* in);
    void Write(uint8_t* out) const;
};
