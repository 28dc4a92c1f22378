// The poker tournament file ("userN.pok") as the tournament records read it:
// whatever the bytes, a record still marked in progress afterwards has every
// field a restore uses in range and restores into a table of seven seats; the
// records written back read the same again.
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/PokerTournamentRestore.h"
#include "games/poker/PokerTournRecords.h"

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

    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        PokerTournRecord r;
        r.Read(records.data() + t * POKERTOURN_RECORD_SIZE);
        zelfuzz::CheckTournamentRecordRestores(t, r);
    }

    std::vector<uint8_t> back(POKERTOURN_FILE_SIZE);
    ReadTournamentFileBytes(records.data(), records.size(), back.data());
    ZEL_FUZZ_CHECK(back == records);
    return 0;
}
