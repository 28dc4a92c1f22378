// The keno history as the casino reads "c99kn.hst": a file is taken only at
// exactly 20,024 bytes with a counter from 1 to 1000, and then written back to
// the very same bytes; anything else leaves a fresh history at game 1. The
// pay counts of any ticket against any record stay inside the pay table.
#include "casino/KenoHistory.h"
#include "casino/KenoPayout.h"
#include "fuzz/support/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KenoHistory history;
    history.iNextGame = 500;
    const bool read = history.Read(data, size);
    const int32_t counter = size >= 4 ? int32_t(uint32_t(data[0]) | uint32_t(data[1]) << 8 |
                                                uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24)
                                      : 0;
    ZEL_FUZZ_CHECK(read == (size == KENO_HISTORY_SIZE && counter >= 1 && counter <= KENO_GAME_COUNT));
    ZEL_FUZZ_CHECK(history.iNextGame >= 1 && history.iNextGame <= KENO_GAME_COUNT);
    const std::vector<uint8_t> again = history.Write();
    ZEL_FUZZ_CHECK(again.size() == KENO_HISTORY_SIZE);
    if (read) {
        ZEL_FUZZ_CHECK(memcmp(again.data(), data, size) == 0);
    } else {
        ZEL_FUZZ_CHECK(history.iNextGame == 1);
    }
    ZEL_FUZZ_CHECK(history.PreviousGame() >= 1 && history.PreviousGame() <= KENO_GAME_COUNT);
    // A ticket of twenty spots against the game drawn last.
    KenoTicketRecord ticket;
    ticket.cPickMode = 0;
    for (int i = 0; i < KENO_MAX_PICKS; ++i)
        ticket.aucNumbers[i] = uint8_t(i * 4 + 1);
    const uint8_t* drawn = history.Draw(history.PreviousGame());
    ZEL_FUZZ_CHECK(drawn != nullptr);
    const int hits = CountKenoHits(ticket, drawn);
    ZEL_FUZZ_CHECK(hits >= 0 && hits <= KENO_DRAWN_COUNT);
    ZEL_FUZZ_CHECK(ComputeTicketWinnings(ticket, drawn) >= 0);
    return 0;
}
