// What the stickman says and when: each of his calls with its name and first
// phrase (the variants follow it in the dealer's phrase table), the choice of
// banter while a human bets, of the call before the throw and of the call of
// the roll, and the two tables of winner call-outs made after a roll. All are
// questions of the table state; the stickman on the felt says the answer.
#pragma once
#include <cstdint>

class CrapsState;

enum CrapsCall : int {
    CRAPS_CALL_NONE = -1,
    // banter
    CRAPS_CALL_REGULAR_BANTER = 0,
    CRAPS_CALL_HOT_ROLL_BANTER,
    CRAPS_CALL_NEW_SHOOTER_BANTER,
    CRAPS_CALL_SAME_SHOOTER_BANTER,
    // before the throw
    CRAPS_CALL_DICE_OUT,
    CRAPS_CALL_WANT_FOUR, // the want calls follow 4, 5, 6, 8, 9, 10
    CRAPS_CALL_WANT_FIVE,
    CRAPS_CALL_WANT_SIX,
    CRAPS_CALL_WANT_EIGHT,
    CRAPS_CALL_WANT_NINE,
    CRAPS_CALL_WANT_TEN,
    // a come-out roll, by its sum 2 to 12
    CRAPS_CALL_TWO_LOSER,
    CRAPS_CALL_THREE_LOSER,
    CRAPS_CALL_POINT_IS_FOUR,
    CRAPS_CALL_POINT_IS_FIVE,
    CRAPS_CALL_POINT_IS_SIX,
    CRAPS_CALL_NATURAL_SEVEN,
    CRAPS_CALL_POINT_IS_EIGHT,
    CRAPS_CALL_POINT_IS_NINE,
    CRAPS_CALL_POINT_IS_TEN,
    CRAPS_CALL_NATURAL_ELEVEN,
    CRAPS_CALL_TWELVE_LOSER,
    // a roll with the point on
    CRAPS_CALL_ROLL_TWO,
    CRAPS_CALL_ROLL_THREE,
    CRAPS_CALL_COME_BOX_LOSER,
    CRAPS_CALL_ROLL_FOUR,
    CRAPS_CALL_HARD_FOUR,
    CRAPS_CALL_ROLL_FIVE,
    CRAPS_CALL_ROLL_SIX,
    CRAPS_CALL_HARD_SIX,
    CRAPS_CALL_SEVEN_OUT,
    CRAPS_CALL_ROLL_EIGHT,
    CRAPS_CALL_HARD_EIGHT,
    CRAPS_CALL_ROLL_NINE,
    CRAPS_CALL_HARD_TEN,
    CRAPS_CALL_ROLL_TEN,
    CRAPS_CALL_ROLL_ELEVEN,
    CRAPS_CALL_ROLL_TWELVE,
    // the winners, after the roll
    CRAPS_CALL_PASS_LINE_WINNER,
    CRAPS_CALL_COME_BET_WINNER,
    CRAPS_CALL_PAY_WINNER,
    CRAPS_CALL_PAY_WINNERS,
    CRAPS_CALL_DONT_COME_WINNER,
    CRAPS_CALL_DONT_PASS_WINNER,
    CRAPS_CALL_HARD_WAY_WINNER,
    CRAPS_CALL_PLACE_BET_WINNER,
    CRAPS_CALL_BIG_SIX_WINNER,
    CRAPS_CALL_BIG_EIGHT_WINNER,
    CRAPS_CALL_FIELD_BET_WINNER,
    CRAPS_CALL_BIG_RED_WINNER,
    CRAPS_CALL_HORN_BET_WINNER,
    CRAPS_CALL_BUY_BET_WINNER,
    CRAPS_CALL_ANY_CRAPS_WINNER,
    CRAPS_CALL_CRAPS_TWO_WINNER,
    CRAPS_CALL_CRAPS_TWELVE_WINNER,
    CRAPS_CALL_CRAPS_THREE_WINNER,
    CRAPS_CALL_ELEVEN_WINNER,
    CRAPS_CALL_WRONG_SEVEN_WINNER,
    CRAPS_CALL_LAY_BET_WINNER,
    CRAPS_CALL_WRONG_TWO_WINNER,
    CRAPS_CALL_WRONG_THREE_WINNER,
    CRAPS_CALL_ODDS_RETURNED,
    CRAPS_CALL_COUNT
};

struct CrapsCallInfo {
    const char* name;   // as the debug trace writes it
    int32_t phrase;     // the first sound of its group (the dealer's phrase table counts its lines)
    bool setsNextState; // the banter and dice out give their caller its next state
};

// Null outside 0 .. CRAPS_CALL_COUNT - 1.
const CrapsCallInfo* GetCrapsCallInfo(int call);

// The banter while a human bets: CRAPS_CALL_NONE when he keeps quiet (no
// current human seat still betting, or no round dialog open for it).
int ChooseCrapsBanter(const CrapsState& state, bool roundDialogOpen);
// Dice out on a come-out, else the want call of the point.
int ChooseCrapsWant(const CrapsState& state);
// The call of the roll just thrown, on a come-out or with the point on;
// CRAPS_CALL_NONE for a sum outside 2-12.
int ChooseCrapsComeOutResult(const CrapsState& state);
int ChooseCrapsPointRollResult(const CrapsState& state);
int ChooseCrapsRollResult(const CrapsState& state);

// A winner call-out row: a test of the settled roll and the call it makes.
struct CrapsWinnerRow {
    bool (*test)(const CrapsState& state);
    int call;
};
constexpr int CRAPS_WINNERS_A = 8;
constexpr int CRAPS_WINNERS_B = 19;
extern const CrapsWinnerRow kCrapsWinnersA[CRAPS_WINNERS_A];
extern const CrapsWinnerRow kCrapsWinnersB[CRAPS_WINNERS_B];
// The rows are tried once each, from the one after `start` round to `start`;
// the first that holds gives its call, CRAPS_CALL_NONE when none does.
int FindCrapsWinnerCall(const CrapsState& state, const CrapsWinnerRow* table, int count, int start);
