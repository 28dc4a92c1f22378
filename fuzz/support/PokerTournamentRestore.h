// What a resume does with one tournament record, for the fuzz targets that
// read records (the "userN.pok" file and the profile's tournament block): a
// record the lobby would offer to resume has every field a restore uses in
// range, restores into a table of seven seats and saves back restorable.
#pragma once
#include "fuzz/support/FuzzSupport.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerTournRecords.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

namespace zelfuzz {

inline void CheckTournamentRecordRestores(int tournament, const PokerTournRecord& r) {
    if (r.savedTier == -1) return;
    ZEL_FUZZ_CHECK(r.savedTier >= 0 && r.savedTier <= 4);
    ZEL_FUZZ_CHECK(r.IsRestorable());
    Random random(1);
    ScopedRandomSource source(&random);
    PokerTableCasino casino;
    casino.SeatEveryone(MakeMoney(1000, 0));
    casino.m_bInTournament = true;
    PokerGame game(&casino);
    game.SetShowCards(false);
    game.OpenTable();
    game.SetTournamentIndex(tournament);
    ZEL_FUZZ_CHECK(game.RestoreTournamentState(r));
    ZEL_FUZZ_CHECK(game.GetPlayerList()->Size() == 7);
    PokerTournRecord again = r;
    game.SaveTournamentState(again);
    ZEL_FUZZ_CHECK(again.IsRestorable());
}

} // namespace zelfuzz
