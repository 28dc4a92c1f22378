// What the poker table keeps in the settings file: the testers' switch that
// fixes the computer opponents' tournament skill round by round, and the
// casino tournaments' high scores, five ranks for each game and stake. And
// the seat dump a tournament round writes to the debug output.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kHighScoreRanks = 5;
// The name of a rank is read into 12 bytes and written cut to 11 characters.
constexpr int kHighScoreNameSize = 12;

VIniFile* Settings() {
    return g_poApplication ? g_poApplication->m_poSettings : nullptr;
}

// The stake classes 1-6 of the high-score table, 0 for any other stake.
int StakeClass(int32_t lStake) {
    static constexpr int32_t kStakes[6] = {1000, 5000, 25000, 50000, 100000, 500000};
    for (int c = 0; c < 6; ++c)
        if (kStakes[c] == lStake) return c + 1;
    return 0;
}

// The game numbers 1-10 of the casino shell's poker choices, 0 for any other choice.
int HighScoreGame(int32_t choice) {
    static constexpr int32_t kChoices[10] = {7, 8, 9, 10, 11, 12, 20, 21, 18, 23};
    for (int g = 0; g < 10; ++g)
        if (kChoices[g] == choice) return g + 1;
    return 0;
}

struct HighScoreKeys {
    char score[40];
    char name[40];
    HighScoreKeys(int g, int c, int r) {
        snprintf(score, sizeof score, "PokerHighScore_%d_%d_%d", g, c, r);
        snprintf(name, sizeof name, "PokerHighName_%d_%d_%d", g, c, r);
    }
};

} // namespace

int32_t PokerGame::GetSpecialDebugMode() {
    VIniFile* ini = Settings();
    return ini ? ini->GetInt("SpecialDebugMode", 0) : 0;
}

int32_t PokerGame::GetPlayerStrategyFromProfile(int32_t round, int32_t k) {
    if (!POKER_ASSERT(round >= 1 && round <= 3 && k >= 1 && k <= 7, "false")) return 0;
    char key[32];
    if (round == 1)
        snprintf(key, sizeof key, "PlayerStrategy%d", k);
    else
        snprintf(key, sizeof key, "Round%dPlayerStrategy%d", round, k);
    VIniFile* ini = Settings();
    return ini ? ini->GetInt(key, 0) : 0;
}

int32_t PokerGame::GetSeatedSkill(int32_t round, int32_t k, int32_t opponentSkill) {
    return GetSpecialDebugMode() != 0 ? GetPlayerStrategyFromProfile(round, k) : opponentSkill;
}

void PokerGame::DumpPlayer(int seat) {
    PokerPlayer* p = GetPlayer(seat);
    if (!p) return;
    DebugPrintf("----------------------------------\n");
    DebugPrintf("Player %d:  %s\n", seat, p->GetName());
    DebugPrintf("Bank: %d, (%d=player)\n", m_poCasino->GetBankroll(p->GetCasinoPlayer()).dollars,
                p->GetBank());
    DebugPrintf("Primary Strategy: %d\n", int(p->GetStrategy()));
    DebugPrintf("Secondary Strategy: %d\n", int(p->GetTournamentSkill()));
    DebugPrintf("Seat: %d\n", seat);
}

int16_t PokerGame::UpdateHighScores(int seat) {
    const int c = StakeClass(m_lHighScoreStake);
    const int g = HighScoreGame(GetSelectedVariant());
    PokerPlayer* winner = GetPlayer(seat);
    VIniFile* ini = Settings();
    if (!c || !g || !winner || !ini) return 0;
    int32_t scores[kHighScoreRanks];
    char names[kHighScoreRanks][kHighScoreNameSize];
    for (int r = 0; r < kHighScoreRanks; ++r) {
        const HighScoreKeys keys(g, c, r + 1);
        scores[r] = ini->GetInt(keys.score, 0);
        ini->GetString(keys.name, "Empty", names[r], kHighScoreNameSize);
    }
    const int32_t score = winner->GetBank();
    int rank = 0;
    while (rank < kHighScoreRanks && scores[rank] >= score)
        ++rank;
    if (rank == kHighScoreRanks) return 0;
    // The entries from that rank down move one lower; the fifth drops out.
    for (int r = kHighScoreRanks - 1; r > rank; --r) {
        const HighScoreKeys keys(g, c, r + 1);
        ini->SetInt(keys.score, scores[r - 1]);
        ini->WriteString(keys.name, names[r - 1]);
    }
    char name[kHighScoreNameSize] = {};
    snprintf(name, sizeof name, "%s", winner->GetName());
    const HighScoreKeys keys(g, c, rank + 1);
    ini->SetInt(keys.score, score);
    ini->WriteString(keys.name, name);
    return int16_t(rank + 1);
}
