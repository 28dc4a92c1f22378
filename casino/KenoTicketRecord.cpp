/*
 * Converts a ticket between its fields and its 36 stored bytes; Read and Write walk the fields in
 * the same order, so a change to one must be made in the other.
 */
#include "casino/KenoTicketRecord.h"

#include "zellib/platform/Bytes.h"

#include <cstring>

void KenoTicketRecord::Read(const uint8_t* in) {
    ByteReader r(in, KENO_TICKET_RECORD_SIZE);
    cPickMode = r.I8();
    cDollarsPerGame = r.I8();
    cGames = r.I8();
    ucSpecialBet = r.U8();
    ucOldTicket = r.U8();
    r.Bytes(aucNumbers, sizeof aucNumbers);
    r.Bytes(aucReserved, sizeof aucReserved);
    iFirstGame = r.I32();
    iWinnings = r.I32();
}

void KenoTicketRecord::Write(uint8_t* out) const {
    ByteWriter w;
    w.I8(cPickMode);
    w.I8(cDollarsPerGame);
    w.I8(cGames);
    w.U8(ucSpecialBet);
    w.U8(ucOldTicket);
    w.Bytes(aucNumbers, sizeof aucNumbers);
    w.Bytes(aucReserved, sizeof aucReserved);
    w.I32(iFirstGame);
    w.I32(iWinnings);
    // 5 single bytes, 20 picks, 3 reserved bytes and two 4-byte integers make 36.
    memcpy(out, w.Data(), KENO_TICKET_RECORD_SIZE);
}
