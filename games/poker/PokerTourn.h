// The fixed structure of the poker tournaments: eight tournaments of five
// tiers and three rounds, their minimum bets, prizes and entry fees, the pool
// of 31 computer opponents and the play modifiers that fit an opponent's
// skill. Plain tables; the game object and the tournament dialogs read them.
#pragma once
#include <cstdint>

inline constexpr int POKERTOURN_NUM_TOURNAMENTS = 8;
inline constexpr int POKERTOURN_NUM_TIERS = 5;
inline constexpr int POKERTOURN_NUM_ROUNDS = 3;
inline constexpr int POKERTOURN_NUM_PLACES = 7;
inline constexpr int POKERTOURN_NUM_OPPONENTS = 31;
inline constexpr int POKERTOURN_NUM_MODIFIERS = 8;
// Opponent rows below this are the eight casino characters.
inline constexpr int POKERTOURN_FIRST_GENERIC_OPPONENT = 8;
// The tournament that plays a different game in each round.
inline constexpr int POKERTOURN_TRIPLE_CROWN = 4;

// One round of one tier. The hand count and the fourth value are kept as the
// table holds them; the game object has the round lengths built in.
struct PokerTournRound {
    int32_t hands;
    int32_t startMinimum;
    int32_t increase;
    int32_t fourth;
};

// The structure record of a tournament: its name, the rounds of every tier and
// the prizes of places 1-7 of every tier.
struct PokerTournStructure {
    int32_t nameMessage;
    PokerTournRound rounds[POKERTOURN_NUM_TIERS][POKERTOURN_NUM_ROUNDS];
    int32_t prizes[POKERTOURN_NUM_TIERS][POKERTOURN_NUM_PLACES];
};

// A row of the opponent table: the character number (rows 0-7) or portrait
// number (rows 8-30), the skill 1-3 and the first name's message.
struct PokerTournOpponent {
    int32_t id;
    int32_t skill;
    int32_t nameMessage;
};

// The structure record of a tournament 0-7; tournament 0's for any other (asserted).
const PokerTournStructure& GetTournamentStructure(int tournament);
// The round 1-3 of a tier 0-4 of a tournament; tier 0 round 1 for values outside (asserted).
const PokerTournRound& GetTournamentRound(int tournament, int tier, int round);
// The tournament's minimum bet at hand n (1, 2, ...) of a round: the start
// minimum for hands 1-7, then one increase more at hands 8, 15, 22 ...
// Held at the largest 32-bit amount.
int32_t GetTournamentMinimumAtHand(int tournament, int tier, int round, int32_t hand);

// The seven prizes (1st first) of a tier, in dollars.
void GetTournamentPrizes(int tournament, int tier, int32_t out[POKERTOURN_NUM_PLACES]);
// The entry fee of a tier 0-4 in dollars; 0 outside (asserted).
int32_t GetTournamentEntryFee(int tier);

// The play modifiers of an opponent of skill 1-3 in a tournament. The triple
// crown takes the row of its round's game: round 1 Omaha Hi-Lo (2), round 2
// 7 Card Stud (7), any other round Texas Hold'em (0). Out of range: zeros (asserted).
void GetTournamentModifiers(int tournament, int skill, int round, int32_t out[POKERTOURN_NUM_MODIFIERS]);
// The same with the round of the table being played (pokerGame's current round).
void GetTournamentModifiers(int tournament, int skill, int32_t out[POKERTOURN_NUM_MODIFIERS]);

// Row 0-30 of the opponent table; row 0 for any other (asserted).
const PokerTournOpponent& GetTournamentOpponent(int row);
const char* GetTournamentOpponentName(int row);

// The name of a place 1-7 ("1st" .. "7th"); empty outside (asserted).
const char* GetPlaceName(int place);

// Texts and choices of a tournament 0-7 (messages; 0 outside, asserted).
int32_t GetTournamentNameMessage(int tournament);
// The upper-case title of the tournament dialogs.
int32_t GetTournamentTitleMessage(int tournament);
// The game menu item that selects the tournament's game (3205002-3205009).
int32_t GetTournamentGameMessage(int tournament);
// The casino game 0-6 played in a round 1-3 of a tournament.
int GetTournamentGame(int tournament, int round);
// The row 1-8 of the tournament in the statistics list, and that row's label.
int GetTournamentStatisticsRow(int tournament);
int32_t GetTournamentStatisticsMessage(int tournament);
