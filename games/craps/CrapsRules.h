// The rule book of the craps table: the 62 bet types, how one roll of two
// dice settles each of them given the point, what each pays, when a bet is
// working, the 76 spots of the layout, how large the odds behind a flat bet
// may be and the commission on buy and lay bets. Pure functions of the dice,
// the point and the options; the table state asks them.
#pragma once
#include <cstdint>

constexpr int CRAPS_BET_TYPES = 62;
constexpr int CRAPS_SPOTS = 76;

// Bet types; the per-number ones follow 4, 5, 6, 8, 9, 10.
enum CrapsBetType : int {
    CRAPS_PASS = 0,
    CRAPS_PASS_ODDS = 1,
    CRAPS_DONT_PASS = 2,
    CRAPS_DONT_PASS_ODDS = 3,
    CRAPS_COME = 4,
    CRAPS_DONT_COME = 5,
    CRAPS_BIG_6 = 6,
    CRAPS_BIG_8 = 7,
    CRAPS_HARD_4 = 8, // hard 4, 6, 8, 10: 8 to 11
    CRAPS_TWO = 12,
    CRAPS_THREE = 13,
    CRAPS_ELEVEN = 14,
    CRAPS_TWELVE = 15,
    CRAPS_ANY_SEVEN = 16,
    CRAPS_ANY_CRAPS = 17,
    CRAPS_HORN = 18,
    CRAPS_COME_NUMBER = 19,      // 19-24
    CRAPS_COME_ODDS = 25,        // 25-30
    CRAPS_DONT_COME_NUMBER = 31, // 31-36
    CRAPS_DONT_COME_ODDS = 37,   // 37-42
    CRAPS_PLACE = 43,            // 43-48
    CRAPS_BUY = 49,              // 49-54
    CRAPS_LAY = 55,              // 55-60
    CRAPS_FIELD = 61,
};

// Outcome of a bet for a roll.
enum CrapsOutcome : int {
    CRAPS_NO_ACTION = -1,
    CRAPS_LOSE = 0,
    CRAPS_WIN = 1,
    CRAPS_RETURNED = 3,
};

// The six box numbers in their order.
constexpr int kCrapsNumbers[6] = {4, 5, 6, 8, 9, 10};
// 0-5 for 4, 5, 6, 8, 9, 10; -1 for any other sum.
int CrapsNumberIndex(int number);
// The number of a per-number type (19-60) or of a hardway (8-11); 0 for other types.
int CrapsTypeNumber(int type);

// The roll as the rules see it: the point is the one before the roll.
struct CrapsRoll {
    int die1 = 1, die2 = 1;
    int point = 0;               // 0 on a come-out roll
    bool comeOutWorking = false; // the option bets work on the come-out roll
    int Sum() const { return die1 + die2; }
    bool IsHard() const { return die1 == die2; }
};

int GetCrapsBetOutcome(int type, const CrapsRoll& roll);
// The payout fraction of a type for the sum and point of the roll (odds by
// the point, the horn and the field by the sum).
void GetCrapsPayout(int type, int sum, int point, int32_t* numerator, int32_t* denominator);
// With the option on every bet works; without it place and buy bets and the
// odds on come bets do not work on a come-out roll.
bool IsCrapsBetWorking(int type, int point, bool comeOutWorking);

// Type classes.
bool IsCrapsComeOdds(int type);       // 25-30
bool IsCrapsComeNumber(int type);     // 19-24
bool IsCrapsDontComeNumber(int type); // 31-36
bool IsCrapsDontComeOdds(int type);   // 37-42
bool IsCrapsPlace(int type);          // 43-48
bool IsCrapsBuy(int type);            // 49-54
bool IsCrapsLay(int type);            // 55-60
bool IsCrapsDoOdds(int type);         // 1, 25-30
bool IsCrapsDontOdds(int type);       // 3, 37-42
bool IsCrapsOdds(int type);           // either kind of odds
bool IsCrapsExtraPropSpot(int spot);  // the seven further eleven and any-craps circles

// The type of a spot (0-75), -1 outside; the first spot of a type, -1 outside.
int GetCrapsSpotType(int spot);
int GetCrapsFirstSpotOfType(int type);
// The flat bet behind an odds type (pass, don't pass, the come or don't come
// bet on the same number), -1 for other types.
int GetCrapsFlatTypeOfOdds(int type);
// The odds type behind a flat type, -1 when it has none.
int GetCrapsOddsTypeOfFlat(int type);

// The point after a settled roll: set by a come-out number, cleared when
// made or on a seven-out.
int GetCrapsNextPoint(int point, int sum);
// Where a come or don't come bet in the box goes after a roll without action:
// the bet on the rolled number, or -1 when it stays (a don't come bet on 12).
int GetCrapsMovedType(int type, int sum);

// The largest odds, in whole dollars, behind a flat bet of `baseDollars` at
// odds multiple m, for odds type `type` on number n (the point for the line odds).
int32_t GetCrapsMaxOdds(int type, int32_t baseDollars, int32_t multiple, int number);
// 5 % rounded up to whole dollars: of the stake for a buy bet, of what the
// lay would win for a lay bet; 0 for other types.
int32_t GetCrapsCommission(int type, int32_t stakeDollars);
