// The poker tournament file ("userN.pok") as the tournament records read it:
// whatever the bytes, a record still marked in progress afterwards has every
// field a restore uses in range and restores into a table of seven seats; the
// records written back read the same again.
#include "fuzz/support/FuzzSupport.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerTournRecords.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4 * POKERTOURN_FILE_SIZE) return 0;
    std::vector<uint8_t> records(POKERTOURN_FILE_SIZE);
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        PokerTournRecord().Write(records.data() + t * POKERTOURN_RECORD_SIZE);
    ReadTournamentFileBytes(data, size, records.data());

    Random random(1);
    ScopedRandomSource source(&random);
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        PokerTournRecord r;
        r.Read(records.data() + t * POKERTOURN_RECORD_SIZE);
        if (r.savedTier == -1) continue;
        ZEL_FUZZ_CHECK(r.savedTier >= 0 && r.savedTier <= 4);
        ZEL_FUZZ_CHECK(r.IsRestorable());
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = true;
        PokerGame game(&casino);
        game.SetShowCards(false);
        game.OpenTable();
        game.SetTournamentIndex(t);
        ZEL_FUZZ_CHECK(game.RestoreTournamentState(r));
        ZEL_FUZZ_CHECK(game.GetPlayerList()->Size() == 7);
        PokerTournRecord again = r;
        game.SaveTournamentState(again);
        ZEL_FUZZ_CHECK(again.IsRestorable());
    }

    std::vector<uint8_t> back(POKERTOURN_FILE_SIZE);
    ReadTournamentFileBytes(records.data(), records.size(), back.data());
    ZEL_FUZZ_CHECK(back == records);
    return 0;
}
