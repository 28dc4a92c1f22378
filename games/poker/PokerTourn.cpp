/*
 * Expands a few small tables into full tournament and opponent records at compile time and serves
 * them through range-checked lookups. A bad index is reported by the assert helpers, and the
 * lookup then answers with a fallback: the first record, zero or an empty string. The data is
 * constant, so returned references stay valid for the whole run. One overload reads the running
 * game to learn the round; the other lookups depend on their arguments and the message table
 * alone.
 */
#include "games/poker/PokerTourn.h"

#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "shell/MessageTable.h"

#include <array>
#include <climits>

namespace {

// Each is the first message of a run, and the lookups add an index to it, so the messages must
// stay consecutive and in tournament, place or opponent row order. The place names start at place
// 1, the others at index 0.
constexpr int32_t kTournamentNames = STR_TOURN_NAME_0;
constexpr int32_t kTournamentTitles = STR_TOURN_TITLE_0;
constexpr int32_t kStatisticsLabels = STR_TOURN_STATS_0;
constexpr int32_t kPlaceNames = STR_TOURN_PLACE_1;
constexpr int32_t kOpponentNames = STR_TOURN_OPPONENT_0;

constexpr int32_t kEntryFees[POKERTOURN_NUM_TIERS] = {1000, 5000, 10000, 25000, 50000};

// Start minimum and increase by tier and round; every tournament has the same.
constexpr int32_t kMinimums[POKERTOURN_NUM_TIERS][POKERTOURN_NUM_ROUNDS][2] = {
    {{5, 5}, {20, 10}, {100, 100}},          {{25, 25}, {100, 50}, {500, 500}},
    {{50, 50}, {200, 100}, {1000, 1000}},    {{125, 125}, {500, 250}, {2500, 2500}},
    {{250, 250}, {1000, 500}, {5000, 5000}},
};
constexpr int32_t kRoundHands[POKERTOURN_NUM_ROUNDS] = {14, 28, 1000};
constexpr int32_t kRoundFourth[POKERTOURN_NUM_ROUNDS] = {1, 2, 0};

// 1st, 2nd, 3rd and each of 4th-7th, by tier.
constexpr int32_t kPrizes[POKERTOURN_NUM_TIERS][4] = {
    {30000, 10000, 5000, 1000},      {150000, 50000, 25000, 5000},     {300000, 100000, 50000, 10000},
    {750000, 250000, 125000, 25000}, {1500000, 500000, 250000, 50000},
};

// Tournaments differ only in their name message here; the rounds and prizes come out the same for
// each of them.
constexpr PokerTournStructure MakeStructure(int tournament) {
    PokerTournStructure s{};
    s.nameMessage = kTournamentNames + tournament;
    for (int tier = 0; tier < POKERTOURN_NUM_TIERS; ++tier) {
        for (int r = 0; r < POKERTOURN_NUM_ROUNDS; ++r)
            s.rounds[tier][r] = {kRoundHands[r], kMinimums[tier][r][0], kMinimums[tier][r][1],
                                 kRoundFourth[r]};
        // Places 4 to 7 share the last column: tier 0 pays 30000, 10000 and 5000, then 1000 four
        // times.
        for (int place = 0; place < POKERTOURN_NUM_PLACES; ++place)
            s.prizes[tier][place] = kPrizes[tier][place < 3 ? place : 3];
    }
    return s;
}

// The position in this list is the tournament number. The compiler accepts a list that is too
// short and zeroes the remaining records, so a larger count needs its own call here.
constexpr std::array<PokerTournStructure, POKERTOURN_NUM_TOURNAMENTS> kStructures = {
    MakeStructure(0), MakeStructure(1), MakeStructure(2), MakeStructure(3),
    MakeStructure(4), MakeStructure(5), MakeStructure(6), MakeStructure(7),
};

// [tournament][skill 0-3][value]; skill 0 and the triple crown's row stay zero.
constexpr int32_t kModifiers[POKERTOURN_NUM_TOURNAMENTS][4][POKERTOURN_NUM_MODIFIERS] = {
    {{}, {30, 30, 0, 0, 16, 16, 0, 0}, {60, 5, 1, 0, 30, 30, 25, 5}, {80, 120, 5, 8, 10, 75, 0, 31}},
    {{}, {-30, 22, 0, 0, 15, 13, 0, 0}, {-10, 5, 1, 0, 29, 28, 24, 5}, {330, 125, 5, 8, 9, 70, 0, 29}},
    {{}, {-25, 25, 0, 0, 17, 15, 0, 0}, {-12, 5, 1, 0, 28, 30, 24, 5}, {14, 105, 5, 8, 11, 74, 0, 30}},
    {{}, {165, 35, 0, 0, 22, 16, 2, 0}, {125, 5, 1, 0, 38, 30, 29, 5}, {620, 115, 5, 8, 12, 130, 0, 38}},
    {},
    {{}, {125, 15, 0, 0, 20, 16, 1, 0}, {82, 5, 1, 0, 38, 30, 29, 5}, {410, 100, 5, 8, 11, 120, 0, 35}},
    {{}, {-45, 24, 0, 0, 17, 16, 0, 0}, {-12, 5, 1, 0, 31, 30, 26, 5}, {13, 104, 5, 8, 10, 76, 0, 31}},
    {{}, {-30, 23, 0, 0, 17, 16, 0, 0}, {-10, 5, 1, 0, 34, 30, 27, 5}, {105, 101, 5, 8, 10, 80, 0, 32}},
};

// Rows 0-7 the casino characters 13-20, rows 8-30 the generic opponents with
// portraits 2-24.
constexpr int32_t kOpponentSkills[POKERTOURN_NUM_OPPONENTS] = {2, 1, 2, 2, 1, 2, 1, 2, 1, 3, 2, 2, 2, 2, 2, 3,
                                                               2, 2, 3, 2, 3, 1, 3, 1, 2, 1, 3, 2, 3, 2, 2};

// The id follows from the row: rows 0 and 7 give characters 13 and 20, rows 8 and 30 give
// portraits 2 and 24.
constexpr std::array<PokerTournOpponent, POKERTOURN_NUM_OPPONENTS> MakeOpponents() {
    std::array<PokerTournOpponent, POKERTOURN_NUM_OPPONENTS> a{};
    for (int row = 0; row < POKERTOURN_NUM_OPPONENTS; ++row)
        a[size_t(row)] = {row < POKERTOURN_FIRST_GENERIC_OPPONENT ? 13 + row : row - 6, kOpponentSkills[row],
                          kOpponentNames + row};
    return a;
}
constexpr std::array<PokerTournOpponent, POKERTOURN_NUM_OPPONENTS> kOpponents = MakeOpponents();

// Game menu item, casino game (-1: by round) and statistics row of each tournament.
// The games menu's poker items, the seven games then the triple crown.
constexpr int32_t P = MENU_POKER_FIRST_GAME;
// Apart from the triple crown, the offsets from P are the same numbers as in kGames, so a change
// of order must be made in both tables.
constexpr int32_t kGameMessages[POKERTOURN_NUM_TOURNAMENTS] = {P,     P + 4, P + 2, P + 6,
                                                               P + 7, P + 5, P + 1, P + 3};
constexpr int kGames[POKERTOURN_NUM_TOURNAMENTS] = {0, 4, 2, 6, -1, 5, 1, 3};
// Games of rounds 1, 2 and 3. They agree with the modifier rows 2, 7 and 0 that
// GetTournamentModifiers picks for the same rounds.
constexpr int kTripleCrownGames[POKERTOURN_NUM_ROUNDS] = {2, 3, 0};
constexpr int kStatisticsRows[POKERTOURN_NUM_TOURNAMENTS] = {7, 4, 6, 2, 8, 1, 5, 3};

bool CheckTournament(int tournament) {
    return POKER_ASSERT(0 <= tournament && tournament < POKERTOURN_NUM_TOURNAMENTS,
                        "(0<=tournament) && (tournament<POKERTOURN_NUM_TOURNAMENTS)");
}

bool CheckTier(int tier) {
    return POKER_ASSERT(0 <= tier && tier <= 4, "(0<=x) && (x<=4)");
}

} // namespace

const PokerTournStructure& GetTournamentStructure(int tournament) {
    return kStructures[size_t(CheckTournament(tournament) ? tournament : 0)];
}

const PokerTournRound& GetTournamentRound(int tournament, int tier, int round) {
    // The checks sit in a braced list so that all three are evaluated and each bad argument is
    // reported; a chain of && would stop at the first.
    bool ok = PokerChecksHold({CheckTournament(tournament), CheckTier(tier),
                               POKER_ASSERT(1 <= round && round <= POKERTOURN_NUM_ROUNDS,
                                            "(1<=currentRound) && (currentRound<=3)")});
    if (!ok) return kStructures[0].rounds[0][0];
    return kStructures[size_t(tournament)].rounds[tier][round - 1];
}

int32_t GetTournamentMinimumAtHand(int tournament, int tier, int round, int32_t hand) {
    const PokerTournRound& r = GetTournamentRound(tournament, tier, round);
    if (hand < 8) return r.startMinimum;
    // The integer division makes the steps: in tier 0 round 2 (start 20, increase 10), hand 14
    // gives 13 / 7 = 1 and a minimum of 30, hand 15 gives 14 / 7 = 2 and 40. The sum is 64-bit so
    // that a huge hand number cannot overflow before the cap.
    int64_t m = int64_t(r.startMinimum) + int64_t(r.increase) * ((int64_t(hand) - 1) / 7);
    // The big bet is twice the minimum: both must fit an amount.
    constexpr int64_t kMost = INT32_MAX / 2;
    return m > kMost ? int32_t(kMost) : int32_t(m);
}

void GetTournamentPrizes(int tournament, int tier, int32_t out[POKERTOURN_NUM_PLACES]) {
    bool ok = PokerChecksHold({CheckTournament(tournament), CheckTier(tier)});
    // All seven places are written even when a check fails, so the caller's array never keeps old
    // values.
    for (int i = 0; i < POKERTOURN_NUM_PLACES; ++i)
        out[i] = ok ? kStructures[size_t(tournament)].prizes[tier][i] : 0;
}

int32_t GetTournamentEntryFee(int tier) {
    return CheckTier(tier) ? kEntryFees[tier] : 0;
}

void GetTournamentModifiers(int tournament, int skill, int round, int32_t out[POKERTOURN_NUM_MODIFIERS]) {
    bool ok = PokerChecksHold({CheckTournament(tournament),
                               POKER_ASSERT(1 <= skill && skill <= 3, "(1<=strategy) && (strategy<=3)")});
    // The triple crown's own row holds only zeros, so the tournament number must be replaced
    // before the lookup. Other tournaments ignore the round, which is why it is not asserted.
    if (ok && tournament == POKERTOURN_TRIPLE_CROWN) tournament = round == 1 ? 2 : round == 2 ? 7 : 0;
    for (int i = 0; i < POKERTOURN_NUM_MODIFIERS; ++i)
        out[i] = ok ? kModifiers[tournament][skill][i] : 0;
}

void GetTournamentModifiers(int tournament, int skill, int32_t out[POKERTOURN_NUM_MODIFIERS]) {
    // Without a game the round is 0, which gives the triple crown its Hold'em row.
    GetTournamentModifiers(tournament, skill, pokerGame ? pokerGame->GetCurrentRound() : 0, out);
}

const PokerTournOpponent& GetTournamentOpponent(int row) {
    bool ok = POKER_ASSERT(0 <= row && row < POKERTOURN_NUM_OPPONENTS, "(0<=row) && (row<=30)");
    return kOpponents[size_t(ok ? row : 0)];
}

const char* GetTournamentOpponentName(int row) {
    return GetString(GetTournamentOpponent(row).nameMessage);
}

const char* GetPlaceName(int place) {
    if (!POKER_ASSERT(1 <= place && place <= POKERTOURN_NUM_PLACES, "(1<=place) && (place<=7)")) return "";
    return GetString(kPlaceNames + place - 1);
}

int32_t GetTournamentNameMessage(int tournament) {
    return CheckTournament(tournament) ? kTournamentNames + tournament : 0;
}

int32_t GetTournamentTitleMessage(int tournament) {
    return CheckTournament(tournament) ? kTournamentTitles + tournament : 0;
}

int32_t GetTournamentGameMessage(int tournament) {
    return CheckTournament(tournament) ? kGameMessages[tournament] : 0;
}

int GetTournamentGame(int tournament, int round) {
    if (!CheckTournament(tournament)) return 0;
    // This must come before the triple crown's own entry in kGames can be returned, because that
    // entry is -1 and no game. A round outside 1-3 counts as round 3.
    if (tournament != POKERTOURN_TRIPLE_CROWN) return kGames[tournament];
    return kTripleCrownGames[round >= 1 && round <= POKERTOURN_NUM_ROUNDS ? round - 1 : 2];
}

int GetTournamentStatisticsRow(int tournament) {
    return CheckTournament(tournament) ? kStatisticsRows[tournament] : 0;
}

int32_t GetTournamentStatisticsMessage(int tournament) {
    // The label is found by tournament number, not by the row that GetTournamentStatisticsRow
    // returns.
    return CheckTournament(tournament) ? kStatisticsLabels + tournament : 0;
}
