/*
 * Answers what the stickman should say from the dice, the point and the bets held, without
 * changing the state. Before a throw the choice is banter or a want call; after it,
 * ChooseCrapsRollResult names the roll, and FindCrapsWinnerCall walks a table of tests for a
 * winner to announce. The winner tests need the bets and the point as they stood for the roll. The
 * answers are call numbers, which GetCrapsCallInfo turns into a name and a phrase.
 */
#include "games/craps/CrapsCalls.h"

#include "casino/CasinoPlayer.h"
#include "games/craps/CrapsState.h"
#include "zellib/platform/Assert.h"

namespace {

// Indexed by the CrapsCall value, so a row must stand at the same place as its name in the enum; a
// row out of order would give another call's phrase without an error. The phrase numbers do not
// rise with the index and cannot be derived from it.
const CrapsCallInfo kCalls[CRAPS_CALL_COUNT] = {
    {"RegularBanter", 53000, true},
    {"HotRollBanter", 53225, true},
    {"NewShooterBanter", 53275, true},
    {"SameShooterBanter", 54550, true},
    {"DiceOut", 53325, true},
    {"WantFour", 53575, false},
    {"WantFive", 53675, false},
    {"WantSix", 53750, false},
    {"WantEight", 53850, false},
    {"WantNine", 53950, false},
    {"WantTen", 54025, false},
    {"TwoLoser", 53375, false},
    {"ThreeLoser", 53425, false},
    {"PointIsFour", 53550, false},
    {"PointIsFive", 53650, false},
    {"PointIsSix", 53725, false},
    {"NaturalSeven", 53175, false},
    {"PointIsEight", 53825, false},
    {"PointIsNine", 53925, false},
    {"PointIsTen", 54000, false},
    {"NaturalEleven", 53200, false},
    {"TwelveLoser", 53475, false},
    {"RollTwo", 53350, false},
    {"RollThree", 53400, false},
    {"ComeBoxLoser", 53500, false},
    {"RollFour", 53525, false},
    {"HardFour", 53600, false},
    {"RollFive", 53625, false},
    {"RollSix", 53700, false},
    {"HardSix", 53775, false},
    {"SevenOut", 53300, false},
    {"RollEight", 53800, false},
    {"HardEight", 53875, false},
    {"RollNine", 53900, false},
    {"HardTen", 54050, false},
    {"RollTen", 53975, false},
    {"RollEleven", 54075, false},
    {"RollTwelve", 53450, false},
    {"PassLineWinner", 53250, false},
    {"ComeBetWinner", 53025, false},
    {"PayWinner", 54450, false},
    {"PayWinners", 54475, false},
    {"DontComeWinner", 54375, false},
    {"DontPassWinner", 54350, false},
    {"HardWayWinner", 53125, false},
    {"PlaceBetWinner", 53150, false},
    {"BigSixWinner", 53075, false},
    {"BigEightWinner", 53100, false},
    {"FieldBetWinner", 53050, false},
    {"BigRedWinner", 54225, false},
    {"HornBetWinner", 54525, false},
    {"BuyBetWinner", 54300, false},
    {"AnyCrapsWinner", 54100, false},
    {"CrapsTwoWinner", 54150, false},
    {"CrapsTwelveWinner", 54175, false},
    {"CrapsThreeWinner", 54200, false},
    {"ElevenWinner", 54125, false},
    {"WrongSevenWinner", 54250, false},
    {"LayBetWinner", 54325, false},
    {"WrongTwoWinner", 54400, false},
    {"WrongThreeWinner", 54425, false},
    {"OddsReturned", 54500, false},
};

int Sum(const CrapsState& s) {
    return s.die1 + s.die2;
}

// The come bet on the rolled number, or -1 when the sum is no box number.
int ComeOnRolled(const CrapsState& s) {
    // The six come number types lie in a row, in the order 4, 5, 6, 8, 9, 10, so a roll of 8 gives
    // the fourth, CRAPS_COME_NUMBER + 3.
    const int i = CrapsNumberIndex(Sum(s));
    return i < 0 ? -1 : CRAPS_COME_NUMBER + i;
}

int SeatsOnComeOfRolled(const CrapsState& s) {
    const int type = ComeOnRolled(s);
    return type < 0 ? 0 : s.CountSeatsWithBet(type);
}

// Each seat on each number counts once.
int DontComeNumbersOnTable(const CrapsState& s) {
    int n = 0;
    for (int i = 0; i < 6; ++i)
        n += s.CountSeatsWithBet(CRAPS_DONT_COME_NUMBER + i);
    return n;
}

bool Holds(const CrapsState& s, int type) {
    return s.AnySeatHasBetOfType(type);
}

bool HoldsAnyOf(const CrapsState& s, int first) {
    for (int i = 0; i < 6; ++i)
        if (Holds(s, first + i)) return true;
    return false;
}

// Place, buy and lay bets count on a come-out roll only when the bets are working.
bool OnOrWorking(const CrapsState& s) {
    return s.point != 0 || s.GetBetsWorking();
}

// ---- table A
bool OneOnComeNumber(const CrapsState& s) {
    return SeatsOnComeOfRolled(s) == 1;
}
bool SevenOneDontCome(const CrapsState& s) {
    return Sum(s) == 7 && DontComeNumbersOnTable(s) == 1;
}
bool SeveralOnComeNumber(const CrapsState& s) {
    return SeatsOnComeOfRolled(s) > 1;
}
bool SevenSeveralDontCome(const CrapsState& s) {
    return Sum(s) == 7 && DontComeNumbersOnTable(s) >= 2;
}
bool PassLineWins(const CrapsState& s) {
    return Holds(s, CRAPS_PASS) && (s.IsNatural() || s.IsPointMade());
}
bool DontPassWins(const CrapsState& s) {
    // A 12 on the come-out is left out, as it does not pay the don't pass bet.
    const bool comeOutTwoOrThree = s.point == 0 && (Sum(s) == 2 || Sum(s) == 3);
    return Holds(s, CRAPS_DONT_PASS) && (comeOutTwoOrThree || s.IsSevenOut());
}

// ---- table B
bool ComeBoxWins(const CrapsState& s) {
    return Holds(s, CRAPS_COME) && (Sum(s) == 7 || Sum(s) == 11);
}
bool DontComeBoxWins(const CrapsState& s) {
    return Holds(s, CRAPS_DONT_COME) && (Sum(s) == 2 || Sum(s) == 3);
}
bool FieldWins(const CrapsState& s) {
    return s.IsFieldWin() && Holds(s, CRAPS_FIELD);
}
bool HardWayWins(const CrapsState& s) {
    const int n = Sum(s);
    // A pair of ones or sixes is a double but no hard way, hence the list of sums.
    const bool hard = s.die1 == s.die2 && (n == 4 || n == 6 || n == 8 || n == 10);
    return hard && (Holds(s, CRAPS_HARD_4) || Holds(s, CRAPS_HARD_4 + 1) || Holds(s, CRAPS_HARD_4 + 2) ||
                    Holds(s, CRAPS_HARD_4 + 3));
}
bool AnyCrapsWins(const CrapsState& s) {
    const int n = Sum(s);
    return (n == 2 || n == 3 || n == 12) && Holds(s, CRAPS_ANY_CRAPS);
}
bool TwoWins(const CrapsState& s) {
    return Holds(s, CRAPS_TWO) && Sum(s) == 2;
}
bool ThreeWins(const CrapsState& s) {
    return Holds(s, CRAPS_THREE) && Sum(s) == 3;
}
bool TwelveWins(const CrapsState& s) {
    return Holds(s, CRAPS_TWELVE) && Sum(s) == 12;
}
bool AnySevenWins(const CrapsState& s) {
    return Holds(s, CRAPS_ANY_SEVEN) && Sum(s) == 7;
}
bool HornWins(const CrapsState& s) {
    const int n = Sum(s);
    return Holds(s, CRAPS_HORN) && (n == 2 || n == 3 || n == 11 || n == 12);
}
bool BigSixWins(const CrapsState& s) {
    return Holds(s, CRAPS_BIG_6) && Sum(s) == 6;
}
bool BigEightWins(const CrapsState& s) {
    return Holds(s, CRAPS_BIG_8) && Sum(s) == 8;
}
bool ElevenWins(const CrapsState& s) {
    return Holds(s, CRAPS_ELEVEN) && Sum(s) == 11;
}
bool PlaceWins(const CrapsState& s) {
    const int i = CrapsNumberIndex(Sum(s));
    // The index is tested before the bet, since a sum such as 7 gives -1 and would ask about the
    // type just below CRAPS_PLACE.
    return OnOrWorking(s) && i >= 0 && Holds(s, CRAPS_PLACE + i);
}
bool BuyWins(const CrapsState& s) {
    const int i = CrapsNumberIndex(Sum(s));
    return OnOrWorking(s) && i >= 0 && Holds(s, CRAPS_BUY + i);
}
bool LayWins(const CrapsState& s) {
    return OnOrWorking(s) && Sum(s) == 7 && HoldsAnyOf(s, CRAPS_LAY);
}
bool WrongSevenWins(const CrapsState& s) {
    // Holds for a seven out that pays the don't side while no come number, place or buy bet loses
    // on it. The pass line is not looked at.
    if (!s.IsSevenOut() || HoldsAnyOf(s, CRAPS_COME_NUMBER) || HoldsAnyOf(s, CRAPS_PLACE) ||
        HoldsAnyOf(s, CRAPS_BUY))
        return false;
    return LayWins(s) || HoldsAnyOf(s, CRAPS_DONT_COME_NUMBER);
}
bool WrongTwoWins(const CrapsState& s) {
    // A pass line bet loses on a come-out 2, so with one down the call is kept back. The horn and
    // the two need no further test, the sum being known here.
    if (s.point != 0 || Sum(s) != 2 || Holds(s, CRAPS_PASS)) return false;
    return FieldWins(s) || AnyCrapsWins(s) || Holds(s, CRAPS_HORN) || Holds(s, CRAPS_TWO);
}
bool WrongThreeWins(const CrapsState& s) {
    if (s.point != 0 || Sum(s) != 3 || Holds(s, CRAPS_PASS)) return false;
    return FieldWins(s) || AnyCrapsWins(s) || Holds(s, CRAPS_HORN) || Holds(s, CRAPS_THREE);
}

} // namespace

// Some tests stand here twice with different calls, so the wording depends on where the search
// starts. With one seat on the rolled come number and no other test holding, a start at 7 meets
// row 0 and says ComeBetWinner, while a start at 0 reaches row 5 and says PayWinner.
const CrapsWinnerRow kCrapsWinnersA[CRAPS_WINNERS_A] = {
    {OneOnComeNumber, CRAPS_CALL_COME_BET_WINNER},     {SevenOneDontCome, CRAPS_CALL_DONT_COME_WINNER},
    {SeveralOnComeNumber, CRAPS_CALL_COME_BET_WINNER}, {SevenSeveralDontCome, CRAPS_CALL_DONT_COME_WINNER},
    {SeveralOnComeNumber, CRAPS_CALL_PAY_WINNERS},     {OneOnComeNumber, CRAPS_CALL_PAY_WINNER},
    {PassLineWins, CRAPS_CALL_PASS_LINE_WINNER},       {DontPassWins, CRAPS_CALL_DONT_PASS_WINNER},
};

// Several rows can hold for one roll: a 2 with a horn bet and a two bet down fits both TwoWins and
// HornWins, and the start decides which is heard.
const CrapsWinnerRow kCrapsWinnersB[CRAPS_WINNERS_B] = {
    {ComeBoxWins, CRAPS_CALL_COME_BET_WINNER},
    {DontComeBoxWins, CRAPS_CALL_DONT_COME_WINNER},
    {FieldWins, CRAPS_CALL_FIELD_BET_WINNER},
    {HardWayWins, CRAPS_CALL_HARD_WAY_WINNER},
    {AnyCrapsWins, CRAPS_CALL_ANY_CRAPS_WINNER},
    {TwoWins, CRAPS_CALL_CRAPS_TWO_WINNER},
    {ThreeWins, CRAPS_CALL_CRAPS_THREE_WINNER},
    {TwelveWins, CRAPS_CALL_CRAPS_TWELVE_WINNER},
    {AnySevenWins, CRAPS_CALL_BIG_RED_WINNER},
    {HornWins, CRAPS_CALL_HORN_BET_WINNER},
    {BigSixWins, CRAPS_CALL_BIG_SIX_WINNER},
    {BigEightWins, CRAPS_CALL_BIG_EIGHT_WINNER},
    {ElevenWins, CRAPS_CALL_ELEVEN_WINNER},
    {PlaceWins, CRAPS_CALL_PLACE_BET_WINNER},
    {BuyWins, CRAPS_CALL_BUY_BET_WINNER},
    {LayWins, CRAPS_CALL_LAY_BET_WINNER},
    {WrongSevenWins, CRAPS_CALL_WRONG_SEVEN_WINNER},
    {WrongTwoWins, CRAPS_CALL_WRONG_TWO_WINNER},
    {WrongThreeWins, CRAPS_CALL_WRONG_THREE_WINNER},
};

const CrapsCallInfo* GetCrapsCallInfo(int call) {
    return call >= 0 && call < CRAPS_CALL_COUNT ? &kCalls[call] : nullptr;
}

int ChooseCrapsBanter(const CrapsState& state, bool roundDialogOpen) {
    const CasinoPlayer* p = state.GetSeatPlayer(state.currentSeat);
    if (!p || !p->IsHuman() || p->inRound || !roundDialogOpen) return CRAPS_CALL_NONE;
    // The order gives the ranking: a hot shooter comes before a point, and the shooter banter is
    // reached only on a come-out.
    if (state.shooterStreak > 2) return CRAPS_CALL_HOT_ROLL_BANTER;
    if (state.point != 0) return CRAPS_CALL_REGULAR_BANTER;
    if (state.shooter == state.lastShooter && state.CountActiveSeats() > 1 &&
        (state.lastRollKind == 1 || state.lastRollKind == 4))
        return CRAPS_CALL_SAME_SHOOTER_BANTER;
    if (state.shooter != state.lastShooter && state.rollCount == 0) return CRAPS_CALL_NEW_SHOOTER_BANTER;
    return CRAPS_CALL_REGULAR_BANTER;
}

int ChooseCrapsWant(const CrapsState& state) {
    // With the point off no number matches and the index is negative; a point of 8 gives 3, which
    // is WantEight.
    const int i = CrapsNumberIndex(state.point);
    return i < 0 ? CRAPS_CALL_DICE_OUT : CRAPS_CALL_WANT_FOUR + i;
}

int ChooseCrapsComeOutResult(const CrapsState& state) {
    const int n = Sum(state);
    if (n < 2 || n > 12) {
        ZEL_FAIL("no come-out call for this sum");
        return CRAPS_CALL_NONE;
    }
    // Works because the eleven come-out calls stand in sum order without a gap: a 7 gives
    // CRAPS_CALL_TWO_LOSER + 5, NaturalSeven.
    return CRAPS_CALL_TWO_LOSER + (n - 2);
}

int ChooseCrapsPointRollResult(const CrapsState& state) {
    // A bet in the come box loses on 2, 3 and 12, so those rolls name the loss instead of the
    // number.
    const bool come = state.AnySeatHasBetOfType(CRAPS_COME);
    const bool hard = state.die1 == state.die2;
    switch (Sum(state)) {
    case 2:
        return come ? CRAPS_CALL_COME_BOX_LOSER : CRAPS_CALL_ROLL_TWO;
    case 3:
        return come ? CRAPS_CALL_COME_BOX_LOSER : CRAPS_CALL_ROLL_THREE;
    case 4:
        return hard ? CRAPS_CALL_HARD_FOUR : CRAPS_CALL_ROLL_FOUR;
    case 5:
        return CRAPS_CALL_ROLL_FIVE;
    case 6:
        return hard ? CRAPS_CALL_HARD_SIX : CRAPS_CALL_ROLL_SIX;
    case 7:
        return CRAPS_CALL_SEVEN_OUT;
    case 8:
        return hard ? CRAPS_CALL_HARD_EIGHT : CRAPS_CALL_ROLL_EIGHT;
    case 9:
        return CRAPS_CALL_ROLL_NINE;
    case 10:
        return hard ? CRAPS_CALL_HARD_TEN : CRAPS_CALL_ROLL_TEN;
    case 11:
        return CRAPS_CALL_ROLL_ELEVEN;
    case 12:
        return come ? CRAPS_CALL_COME_BOX_LOSER : CRAPS_CALL_ROLL_TWELVE;
    default:
        ZEL_FAIL("no point-roll call for this sum");
        return CRAPS_CALL_NONE;
    }
}

int ChooseCrapsRollResult(const CrapsState& state) {
    // Must be asked while the point is still the one the roll was thrown with: once a 6 from the
    // come-out has become the point, this would answer with a roll call instead of PointIsSix.
    return state.point == 0 ? ChooseCrapsComeOutResult(state) : ChooseCrapsPointRollResult(state);
}

int FindCrapsWinnerCall(const CrapsState& state, const CrapsWinnerRow* table, int count, int start) {
    if (!table || count <= 0) return CRAPS_CALL_NONE;
    // The double remainder brings a negative start into range: with 8 rows, -1 becomes 7 and the
    // search begins at row 0.
    start = ((start % count) + count) % count;
    int i = start;
    // Moving on before testing puts the start row last, so a caller that passes the row it used
    // before hears it again only when no other row holds.
    do {
        i = (i + 1) % count;
        if (table[i].test(state)) return table[i].call;
    } while (i != start);
    return CRAPS_CALL_NONE;
}
