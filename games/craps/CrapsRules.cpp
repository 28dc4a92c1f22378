/*
 * Answers the rule questions of the craps table as functions without any state: which type a spot
 * on the felt holds, what a throw does to a bet, what a win pays, how high odds may go and what
 * commission is due. A spot is first turned into a type, and the other functions work on types.
 * Numbered bets form runs of six consecutive types in the order of kCrapsNumbers, so an offset
 * into a run is also the index into the odds tables. An outcome must be asked with the point as it
 * stood before the throw, and only then may the next point replace it.
 */
#include "games/craps/CrapsRules.h"

namespace {

// Winnings per stake: num is won for every den staked, so 3 to 2 turns a stake of 10 into winnings
// of 15.
struct Fraction {
    int32_t num, den;
};

// True odds of 4, 5, 6, 8, 9, 10, the don't side's and the place bets'.
constexpr Fraction kTrueOdds[6] = {{2, 1}, {3, 2}, {6, 5}, {6, 5}, {3, 2}, {2, 1}};
// The reciprocals of the true odds: against a 4 the player lays 2 to win 1.
constexpr Fraction kLayOdds[6] = {{1, 2}, {2, 3}, {5, 6}, {5, 6}, {2, 3}, {1, 2}};
constexpr Fraction kPlaceOdds[6] = {{9, 5}, {7, 5}, {7, 6}, {7, 6}, {7, 5}, {9, 5}};

bool InRange(int type, int first) {
    return type >= first && type < first + 6;
}

// Relies on truncating division, so the value must not be negative: 12 in steps of 5 gives 16 / 5
// * 5 = 15, while 15 stays 15.
int RoundUpTo(int32_t value, int32_t step) {
    return (value + step - 1) / step * step;
}

// Win on `win`, lose on `lose`, otherwise no action.
int Settle(bool win, bool lose) {
    return win ? CRAPS_WIN : lose ? CRAPS_LOSE : CRAPS_NO_ACTION;
}

} // namespace

// Gives -1 for a sum that cannot be a point, such as 7 or 11. Callers use this as the test for a
// box number.
int CrapsNumberIndex(int number) {
    for (int i = 0; i < 6; ++i)
        if (kCrapsNumbers[i] == number) return i;
    return -1;
}

int CrapsTypeNumber(int type) {
    if (type >= CRAPS_HARD_4 && type <= CRAPS_HARD_4 + 3) return 4 + 2 * (type - CRAPS_HARD_4);
    // Works for all the runs between CRAPS_COME_NUMBER and CRAPS_FIELD because each is six long:
    // offset 8 is index 2 of the second run, the number 6. A type of another length put in between
    // would shift every later number.
    if (type >= CRAPS_COME_NUMBER && type < CRAPS_FIELD) return kCrapsNumbers[(type - CRAPS_COME_NUMBER) % 6];
    return 0;
}

bool IsCrapsComeNumber(int t) {
    return InRange(t, CRAPS_COME_NUMBER);
}
bool IsCrapsComeOdds(int t) {
    return InRange(t, CRAPS_COME_ODDS);
}
bool IsCrapsDontComeNumber(int t) {
    return InRange(t, CRAPS_DONT_COME_NUMBER);
}
bool IsCrapsDontComeOdds(int t) {
    return InRange(t, CRAPS_DONT_COME_ODDS);
}
bool IsCrapsPlace(int t) {
    return InRange(t, CRAPS_PLACE);
}
bool IsCrapsBuy(int t) {
    return InRange(t, CRAPS_BUY);
}
bool IsCrapsLay(int t) {
    return InRange(t, CRAPS_LAY);
}
bool IsCrapsDoOdds(int t) {
    return t == CRAPS_PASS_ODDS || IsCrapsComeOdds(t);
}
bool IsCrapsDontOdds(int t) {
    return t == CRAPS_DONT_PASS_ODDS || IsCrapsDontComeOdds(t);
}
bool IsCrapsOdds(int t) {
    return IsCrapsDoOdds(t) || IsCrapsDontOdds(t);
}
// The additional spots of CRAPS_ELEVEN and CRAPS_ANY_CRAPS. The first spot of each, 14 and 24, is
// left out; those are the ones GetCrapsFirstSpotOfType returns.
bool IsCrapsExtraPropSpot(int spot) {
    return (spot >= 15 && spot <= 21) || (spot >= 25 && spot <= 31);
}

// Before a point is set, place, buy and come odds bets are off unless comeOutWorking is set. The
// flat come bet on a number stays on.
bool IsCrapsBetWorking(int type, int point, bool comeOutWorking) {
    if (comeOutWorking || point != 0) return true;
    return !(IsCrapsPlace(type) || IsCrapsBuy(type) || IsCrapsComeOdds(type));
}

// Bets with a type of their own are settled in the switch; the runs of six and the hard ways fall
// through to the tests below it. A type that matches nothing gets CRAPS_NO_ACTION.
int GetCrapsBetOutcome(int type, const CrapsRoll& roll) {
    const int n = roll.Sum();
    const bool comeOut = roll.point == 0;
    const bool seven = n == 7;
    const int own = CrapsTypeNumber(type);
    switch (type) {
    case CRAPS_PASS:
        if (comeOut) return Settle(n == 7 || n == 11, n == 2 || n == 3 || n == 12);
        return Settle(n == roll.point, seven);
    case CRAPS_PASS_ODDS:
        return comeOut ? CRAPS_NO_ACTION : Settle(n == roll.point, seven);
    case CRAPS_DONT_PASS:
        // A 12 is in neither list, so on the come-out it leaves the don't pass bet standing,
        // though it beats the pass line.
        if (comeOut) return Settle(n == 2 || n == 3, n == 7 || n == 11);
        return Settle(seven, n == roll.point);
    case CRAPS_DONT_PASS_ODDS:
        return comeOut ? CRAPS_NO_ACTION : Settle(seven, n == roll.point);
    case CRAPS_COME:
        // A box number gives no action here; GetCrapsMovedType then tells which number type the
        // bet becomes.
        return comeOut ? CRAPS_NO_ACTION : Settle(n == 7 || n == 11, n == 2 || n == 3 || n == 12);
    case CRAPS_DONT_COME:
        return comeOut ? CRAPS_NO_ACTION : Settle(n == 2 || n == 3, n == 7 || n == 11);
    case CRAPS_BIG_6:
        return Settle(n == 6, seven);
    case CRAPS_BIG_8:
        return Settle(n == 8, seven);
    case CRAPS_TWO:
        return Settle(n == 2, n != 2);
    case CRAPS_THREE:
        return Settle(n == 3, n != 3);
    case CRAPS_ELEVEN:
        return Settle(n == 11, n != 11);
    case CRAPS_TWELVE:
        return Settle(n == 12, n != 12);
    case CRAPS_ANY_SEVEN:
        return Settle(seven, !seven);
    case CRAPS_ANY_CRAPS: {
        const bool craps = n == 2 || n == 3 || n == 12;
        return Settle(craps, !craps);
    }
    case CRAPS_HORN: {
        const bool horn = n == 2 || n == 3 || n == 11 || n == 12;
        return Settle(horn, !horn);
    }
    case CRAPS_FIELD:
        return Settle(!(n >= 5 && n <= 8), n >= 5 && n <= 8);
    default:
        break;
    }
    // On the hard 8, 4-4 wins, 5-3 or any 7 loses, and every other sum leaves the bet up.
    if (type >= CRAPS_HARD_4 && type <= CRAPS_HARD_4 + 3)
        return Settle(n == own && roll.IsHard(), seven || (n == own && !roll.IsHard()));
    if (IsCrapsComeNumber(type) || IsCrapsPlace(type) || IsCrapsBuy(type) || IsCrapsComeOdds(type)) {
        if (comeOut && !roll.comeOutWorking) {
            // Odds on a come bet go back on a come-out 7 or its number; place
            // and buy bets stay up without action.
            if (IsCrapsComeOdds(type)) return seven || n == own ? CRAPS_RETURNED : CRAPS_NO_ACTION;
            // A flat come bet is not switched off: it goes on to the normal settling, so a
            // come-out 7 loses it while its odds are returned.
            if (!IsCrapsComeNumber(type)) return CRAPS_NO_ACTION;
        }
        return Settle(n == own, seven);
    }
    if (IsCrapsDontComeNumber(type) || IsCrapsLay(type) || IsCrapsDontComeOdds(type)) {
        // Only the odds go back on the come-out; the flat don't come bet and the lay bet are
        // settled as usual.
        if (comeOut && !roll.comeOutWorking && IsCrapsDontComeOdds(type))
            return seven || n == own ? CRAPS_RETURNED : CRAPS_NO_ACTION;
        return Settle(seven, n == own);
    }
    return CRAPS_NO_ACTION;
}

// The sum matters only to horn and field, the point only to pass and don't pass odds. Anything
// without a rate of its own pays 1 to 1, and either output pointer may be null.
void GetCrapsPayout(int type, int sum, int point, int32_t* numerator, int32_t* denominator) {
    Fraction f{1, 1};
    const int index = CrapsNumberIndex(CrapsTypeNumber(type));
    if (type == CRAPS_PASS_ODDS || type == CRAPS_DONT_PASS_ODDS) {
        const int p = CrapsNumberIndex(point);
        // With no valid point the rate stays at 1 to 1 instead of reading the table at -1.
        if (p >= 0) f = type == CRAPS_PASS_ODDS ? kTrueOdds[p] : kLayOdds[p];
    } else if (type == CRAPS_HORN) {
        f = sum == 2 || sum == 12   ? Fraction{30, 1}
            : sum == 3 || sum == 11 ? Fraction{15, 1}
                                    : Fraction{1, 1};
    } else if (type == CRAPS_FIELD) {
        f = sum == 2 || sum == 12 ? Fraction{2, 1} : Fraction{1, 1};
    } else if (type == CRAPS_HARD_4 || type == CRAPS_HARD_4 + 3) {
        f = {7, 1};
    } else if (type == CRAPS_HARD_4 + 1 || type == CRAPS_HARD_4 + 2) {
        f = {9, 1};
    } else if (type == CRAPS_TWO || type == CRAPS_TWELVE) {
        f = {30, 1};
    } else if (type == CRAPS_THREE || type == CRAPS_ELEVEN) {
        f = {15, 1};
    } else if (type == CRAPS_ANY_SEVEN) {
        f = {4, 1};
    } else if (type == CRAPS_ANY_CRAPS) {
        f = {7, 1};
    } else if (IsCrapsComeOdds(type) || IsCrapsBuy(type)) {
        f = kTrueOdds[index];
    } else if (IsCrapsDontComeOdds(type) || IsCrapsLay(type)) {
        f = kLayOdds[index];
    } else if (IsCrapsPlace(type)) {
        f = kPlaceOdds[index];
    }
    if (numerator) *numerator = f.num;
    if (denominator) *denominator = f.den;
}

// Several spots can share a type, so the mapping cannot be reversed exactly. A spot outside the
// table gives -1.
int GetCrapsSpotType(int spot) {
    if (spot < 0 || spot >= CRAPS_SPOTS) return -1;
    if (spot <= 13) return spot;
    if (spot <= 21) return CRAPS_ELEVEN;
    if (spot <= 23) return spot - 7; // 15, 16
    if (spot <= 31) return CRAPS_ANY_CRAPS;
    if (spot == 32) return CRAPS_HORN;
    // Flat bet and odds alternate for each number: spot 37 has offset 4, the flat bet on 6, and
    // spot 38 has offset 5, its odds. The don't come spots from 45 on follow the same pattern.
    if (spot <= 44)
        return (spot - 33) % 2 ? CRAPS_COME_ODDS + (spot - 33) / 2 : CRAPS_COME_NUMBER + (spot - 33) / 2;
    if (spot <= 56)
        return (spot - 45) % 2 ? CRAPS_DONT_COME_ODDS + (spot - 45) / 2
                               : CRAPS_DONT_COME_NUMBER + (spot - 45) / 2;
    return spot - 14; // 57-75: 43-61
}

int GetCrapsFirstSpotOfType(int type) {
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
        if (GetCrapsSpotType(spot) == type) return spot;
    return -1;
}

// The inverse of GetCrapsOddsTypeOfFlat. Both give -1 for a type that has no partner, CRAPS_COME
// and CRAPS_DONT_COME included, as these take odds only after moving to a number.
int GetCrapsFlatTypeOfOdds(int type) {
    if (type == CRAPS_PASS_ODDS) return CRAPS_PASS;
    if (type == CRAPS_DONT_PASS_ODDS) return CRAPS_DONT_PASS;
    if (IsCrapsComeOdds(type)) return type - CRAPS_COME_ODDS + CRAPS_COME_NUMBER;
    if (IsCrapsDontComeOdds(type)) return type - CRAPS_DONT_COME_ODDS + CRAPS_DONT_COME_NUMBER;
    return -1;
}

int GetCrapsOddsTypeOfFlat(int type) {
    if (type == CRAPS_PASS) return CRAPS_PASS_ODDS;
    if (type == CRAPS_DONT_PASS) return CRAPS_DONT_PASS_ODDS;
    if (IsCrapsComeNumber(type)) return type - CRAPS_COME_NUMBER + CRAPS_COME_ODDS;
    if (IsCrapsDontComeNumber(type)) return type - CRAPS_DONT_COME_NUMBER + CRAPS_DONT_COME_ODDS;
    return -1;
}

// Without a point, a 6 sets 6 and an 11 leaves 0. With the point on 6, a 6 or a 7 clears it and
// anything else keeps it.
int GetCrapsNextPoint(int point, int sum) {
    if (point == 0) return CrapsNumberIndex(sum) >= 0 ? sum : 0;
    return sum == point || sum == 7 ? 0 : point;
}

int GetCrapsMovedType(int type, int sum) {
    const int index = CrapsNumberIndex(sum);
    if (index < 0) return -1;
    if (type == CRAPS_COME) return CRAPS_COME_NUMBER + index;
    if (type == CRAPS_DONT_COME) return CRAPS_DONT_COME_NUMBER + index;
    return -1;
}

// base is the flat bet, m the odds multiple and n the number the odds are on. The plain product is
// adjusted where the payout would not come out in whole units.
int32_t GetCrapsMaxOdds(int type, int32_t base, int32_t m, int n) {
    int32_t max = base * m;
    if (IsCrapsDoOdds(type)) {
        if ((n == 5 || n == 9) && m == 1) {
            // At 3 to 2 the stake must be even: 5 becomes 6 and wins 9, 15 becomes 20 and wins 30.
            max = max == 5 ? 6 : RoundUpTo(max, 10);
        } else if ((n == 6 || n == 8) && m == 1) {
            // At 6 to 5 the stake must divide by 5: a flat 15 allows 25, which wins 30, and a flat
            // 12 allows 20.
            max = base % 3 == 0 ? base / 3 * 5 : RoundUpTo(max, 5);
        } else if ((n == 6 || n == 8) && m == 2) {
            // An even flat bet gets two and a half times its amount: 10 allows 5 + 20 = 25.
            max = base % 2 == 0 ? base / 2 + 2 * base : RoundUpTo(max, 5);
        }
        return max;
    }
    if (IsCrapsDontOdds(type)) {
        // The don't side lays more than it wins.
        if (n == 4 || n == 10) return max * 2;
        if (n == 5 || n == 9) {
            // Made even first, so that the lay divides: 5 becomes 6, the lay 9, which wins 6. From
            // a multiple of 3 on the product is taken as it is and the division truncates.
            if (max % 2 != 0 && m < 3) ++max;
            return max * 3 / 2;
        }
        if (n == 6 || n == 8) {
            // The same for 6 to 5: 12 becomes 15, and the lay of 18 wins 15.
            if (max % 5 != 0 && m < 3) max = RoundUpTo(max, 5);
            return max * 6 / 5;
        }
    }
    return max;
}

int32_t GetCrapsCommission(int type, int32_t stake) {
    if (stake <= 0) return 0;
    // Five percent of the stake, rounded up: 20 costs 1, 21 costs 2.
    if (IsCrapsBuy(type)) return (stake + 19) / 20;
    if (IsCrapsLay(type)) {
        int32_t num = 1, den = 1;
        GetCrapsPayout(type, 0, 0, &num, &den);
        // A lay pays five percent of what it could win, not of its stake. A lay of 30 against the
        // 6 could win 25, so (30 * 5 + 119) / 120 gives 2. Multiplying in 64 bits keeps a large
        // stake from overflowing, and dividing once rounds up only once.
        const int64_t scaled = int64_t(den) * 20;
        return int32_t((int64_t(stake) * num + scaled - 1) / scaled);
    }
    return 0;
}
