// A seat's strategy and what travels with it: the tables of every family, the
// spread-limit bet-size chances, the tournament skill with its modifiers, the
// play mode of a hand and the sizing of a spread-limit bet or raise.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"
#include "shell/ShellUtilities.h"

#include <algorithm>

namespace {

// The strategies of the casino characters 13-20.
constexpr int32_t kCharacterStrategies[8] = {7, 2, 5, 10, 4, 9, 1, 6};
// Stands in when a character has no entry in the table above, so that the seat still gets a full
// strategy.
constexpr int32_t kUnknownCharacterStrategy = 1;

// Minimum / lowish / median / highish / maximum chances in percent at
// aggressiveness 1, 2 and 3, per strategy 1-10.
constexpr int16_t kBetSizeChances[POKER_NUM_STRATEGIES][3][5] = {
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{10, 30, 30, 20, 10}, {10, 10, 35, 30, 15}, {2, 18, 25, 35, 20}},
    {{2, 28, 30, 20, 20}, {1, 14, 25, 30, 30}, {1, 9, 25, 30, 35}},
    {{2, 28, 25, 20, 25}, {5, 2, 33, 30, 30}, {5, 1, 29, 30, 35}},
    {{5, 25, 40, 25, 5}, {1, 19, 40, 25, 15}, {1, 14, 30, 35, 20}},
    {{10, 40, 20, 20, 10}, {2, 27, 26, 30, 15}, {1, 22, 30, 26, 21}},
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{2, 28, 40, 20, 10}, {1, 19, 35, 25, 20}, {1, 14, 30, 30, 25}},
    {{2, 18, 40, 30, 10}, {1, 14, 30, 35, 20}, {1, 14, 25, 30, 30}},
};

// The lowball variants, where the extra raise bonus belongs before the draw.
bool IsLowballVariant(int32_t variant) {
    // SortCards tests the same two variant numbers to put low cards first, so a new lowball
    // variant has to be added in both places.
    return variant == 6 || variant == 13;
}

} // namespace

// Gives one strategy number to the tables of every game family, so that a seat plays in one style
// whatever is dealt. Numbers 3 and 8 are refused here although the bet-size table has rows for
// them. Zero, which SetBetSizeChances takes as a request for a random row, is outside the range
// too.
void PokerPlayer::SetStrategy(int32_t n) {
    POKER_ASSERT(1 <= n && n <= 10, "(1<=n) && (n<=10)");
    POKER_ASSERT(n != 3, "n != 3");
    POKER_ASSERT(n != 8, "n != 8");
    const int16_t sh = int16_t(n);
    SetBetSizeChances(sh);
    SetHoldemStrategy(sh);
    SetOmahaStrategy(sh);
    SetOmahaHiLoStrategy(sh);
    SetStudStrategy(sh);
    SetStudHiLoStrategy(sh);
    SetDrawStrategy(sh);
    SetLowballStrategy(sh);
    SetFiveCardStudStrategy(sh);
    SetSuitSplitStrategy(sh);
    SetCrossWidowStrategy(sh);
    nStrategyID = n;
}

void PokerPlayer::SetActLikeCharacter(int32_t nSkill) {
    // A seat of kind 2 borrows a character, the table's choice if there is a table and the
    // casino's if not. Any other seat plays as the character sitting in it.
    int32_t id = nPlayerKind == 2
                     ? (pokerGame ? pokerGame->GetActLikeCharacter() : Casino()->GetActLikeCharacter())
                     : Casino()->GetCharacter(nCasinoPlayer);
    bool ok = PokerChecksHold({POKER_ASSERT(id >= FIRST_POKER_CHARACTER, "nActLikeCharacter >= CID_BARB"),
                               POKER_ASSERT(id <= LAST_POKER_CHARACTER, "nActLikeCharacter <= CID_YVONNE")});
    // Both bounds are tested before the id becomes an index. The first character gets strategy 7
    // and the fourth gets 10; none of the entries is 3 or 8, which SetStrategy refuses.
    if (!ok) POKER_ASSERT(false, "nActLikeCharacter");
    SetStrategy(ok ? kCharacterStrategies[id - FIRST_POKER_CHARACTER] : kUnknownCharacterStrategy);
    SetTournamentSkill(nSkill);
}

// Skill -1 counts as 0, no tournament skill. The modifiers are derived from the skill, so they are
// reloaded with each change.
void PokerPlayer::SetTournamentSkill(int32_t n) {
    nTournamentSkill = n == -1 ? 0 : n;
    LoadTournamentModifiers();
}

void PokerPlayer::LoadTournamentModifiers() {
    // Starts at zero so that a skill outside 1-3 clears every modifier instead of keeping those of
    // the last tournament. The leading :: below is needed because the member of the same name
    // hides the global function.
    int32_t m[POKERTOURN_NUM_MODIFIERS] = {};
    if (nTournamentSkill >= 1 && nTournamentSkill <= 3)
        ::GetTournamentModifiers(pokerGame ? pokerGame->GetTournamentIndex() : 0, nTournamentSkill, m);
    // The tournament table's order differs from the fields' after the third.
    nTournamentPlayBonus = m[0];
    nTournamentWinChanceBonus = m[1];
    nTournamentFoldToCallChance = m[2];
    nTournamentNeverFoldChance = m[3];
    nTournamentRaiseBonusWhenIntended = m[4];
    nTournamentRaiseBonus = m[5];
    nTournamentBetThresholdCut = m[6];
    nTournamentCheckRaiseThresholdCut = m[7];
    // A reload also drops a never-fold decision made for the current hand.
    bNeverFoldThisHand = false;
}

// Lists the fields in the same order as LoadTournamentModifiers reads them, and the two must
// change together. The values are the plain ones, without the last-round additions made by the
// getters below. The caller's array must have room for POKERTOURN_NUM_MODIFIERS entries.
void PokerPlayer::GetTournamentModifiers(int32_t out[POKERTOURN_NUM_MODIFIERS]) const {
    const int32_t m[POKERTOURN_NUM_MODIFIERS] = {
        nTournamentPlayBonus,       nTournamentWinChanceBonus,         nTournamentFoldToCallChance,
        nTournamentNeverFoldChance, nTournamentRaiseBonusWhenIntended, nTournamentRaiseBonus,
        nTournamentBetThresholdCut, nTournamentCheckRaiseThresholdCut};
    std::copy(m, m + POKERTOURN_NUM_MODIFIERS, out);
}

void PokerPlayer::SetBetSizeChances(int16_t shStrategyID) {
    // The drawn row serves the bet sizes only; nStrategyID is not touched here.
    if (shStrategyID == 0) shStrategyID = int16_t(RandomNumber(10) + 1);
    if (!POKER_ASSERT(shStrategyID > 0 && shStrategyID <= 10, "(shStrategyID > 0) && (shStrategyID <= 10)"))
        return;
    for (int a = 0; a < 3; ++a) {
        const int16_t* c = kBetSizeChances[shStrategyID - 1][a];
        shMinimumBetChance[a] = c[0];
        shLowishBetChance[a] = c[1];
        shMedianBetChance[a] = c[2];
        shHighishBetChance[a] = c[3];
        shMaximumBetChance[a] = c[4];
    }
    static const char* const kSums[3] = {
        "(shMinimumBetChance[0]+shLowishBetChance[0]+shMedianBetChance[0]+shHighishBetChance[0]+"
        "shMaximumBetChance[0]) == 100",
        "(shMinimumBetChance[1]+shLowishBetChance[1]+shMedianBetChance[1]+shHighishBetChance[1]+"
        "shMaximumBetChance[1]) == 100",
        "(shMinimumBetChance[2]+shLowishBetChance[2]+shMedianBetChance[2]+shHighishBetChance[2]+"
        "shMaximumBetChance[2]) == 100"};
    // ChooseLimitBetOrRaise subtracts these chances in turn from a draw out of 100 and gives the
    // maximum class whatever is left, so a row with another sum would shift the odds without any
    // sign.
    for (int a = 0; a < 3; ++a)
        POKER_ASSERT(shMinimumBetChance[a] + shLowishBetChance[a] + shMedianBetChance[a] +
                             shHighishBetChance[a] + shMaximumBetChance[a] ==
                         100,
                     kSums[a]);
}

int32_t PokerPlayer::GetTournamentRaiseBonusWhenIntended(bool bLastRound, int32_t variant) const {
    const bool bLowball = IsLowballVariant(variant);
    // The 9 is added when exactly one of the two flags holds. With a modifier of 5, a lowball seat
    // gets 14 before the last round and 5 in it; in other variants it is the other way round.
    return nTournamentRaiseBonusWhenIntended +
           ((bLastRound && !bLowball) || (!bLastRound && bLowball) ? 9 : 0);
}

int32_t PokerPlayer::GetTournamentBetThresholdCut(bool bLastRound, int32_t variant) const {
    (void)variant;
    return nTournamentBetThresholdCut + (bLastRound ? 1 : 0);
}

// Picks mode 0-3 for the hand from the seat's tournament position, its distance in big bets and
// the hands left. Outside a casino tournament the mode is 0.
void PokerPlayer::ChoosePlayMode() {
    if (!pokerGame || !pokerGame->IsCasinoTournamentInProgress()) {
        shPlayMode = 0;
        return;
    }
    const int32_t lBigBet = pokerGame->GetBigBet();
    if (lBigBet == 0) {
        // No bet to count the distance in.
        shPlayMode = 0;
        return;
    }
    int16_t p = 1;
    int32_t b = 0;
    pokerGame->GetTournamentPosition(nSeatNumber, &p, &b);
    const int32_t bets = b / lBigBet;
    const int32_t rounds = pokerGame->GetCasino()->GetTournamentRounds();
    const int32_t dealt = pokerGame->GetHooks()->GetTournamentHandsDealt();
    // At least one hand is counted as left, even when more were dealt than planned, so the divisor
    // d below is never zero. Five hands left give d = 3, one gives d = 1.
    const int16_t left = int16_t(std::clamp<int64_t>(int64_t(rounds) - dealt, 1, INT16_MAX));
    const int32_t d = left / 2 + 1;
    // The first-placed seat can get only mode 0 or 1. The threshold is above zero only when b is
    // negative: b = -240 with a big bet of 20 and d = 3 gives 4, and the sum of the two draws must
    // be below that.
    if (p == 1) {
        const int r1 = RandomNumber(5);
        const int r2 = RandomNumber(5);
        shPlayMode = r1 + r2 < (-bets) / d ? 1 : 0;
        return;
    }
    const int32_t t = bets / d;
    // With b = 240, a big bet of 20 and d = 3, t is 4, and 10 of the 35 possible pairs fall below
    // it. The draws are separate statements because C++ does not fix the order of two calls within
    // one sum.
    const int r1 = RandomNumber(7);
    const int r2 = RandomNumber(5);
    if (r1 + r2 < t) {
        shPlayMode = RandomNumber(3) == 0 ? 2 : 3;
        return;
    }
    const int r3 = RandomNumber(3);
    const int r4 = RandomNumber(3);
    // A second, milder chance: the sum is at most 4, so t = 4 fails only when both draws are 2,
    // and any t above 4 always passes.
    if (r3 + r4 < t) {
        shPlayMode = RandomNumber(3) == 0 ? 0 : 2;
        return;
    }
    shPlayMode = 0;
}

int32_t PokerPlayer::ChooseLimitBetOrRaise(int32_t lMin, int32_t lMax) {
    // The median is 40 percent of the maximum, worked out in 64 bits so that the product cannot
    // overflow. Stakes of 5 to 50 give 20.
    const int32_t lMedian = int32_t(int64_t(lMax) * 4 / 10);
    POKER_ASSERT(lMin > 0, "lMin > 0L");
    POKER_ASSERT(lMax > 0, "lMax > 0L");
    POKER_ASSERT(lMin < lMax, "lMin < lMax");
    POKER_ASSERT(lMin < lMedian, "lMin < lMedian");
    const int16_t a = shLimitBetOrRaiseAggressiveness;
    POKER_ASSERT(a > 0, "shLimitBetOrRaiseAggressiveness > 0");
    POKER_ASSERT(a <= 4, "shLimitBetOrRaiseAggressiveness <= 4");
    // Spread stakes whose minimum reaches the median (or the maximum) break the
    // classes' arithmetic; whatever they give is held in [lMin, lMax].
    auto held = [lMin, lMax](int64_t l) {
        // The minimum is applied last, so it wins if the two limits are ever crossed.
        return int32_t(std::max<int64_t>(lMin, std::min<int64_t>(l, lMax)));
    };
    // Counts the whole minimum bets in a span. A minimum of zero or less gives 0 instead of a
    // division by zero.
    auto steps = [lMin](int32_t span) { return lMin > 0 ? std::max(0, span / lMin) : 0; };
    // Must come before the lookup, as the chance arrays hold only aggressiveness 1-3.
    if (a == 4) return held(lMax);
    // Aggressiveness outside 1-4 reads the chances of 1.
    const int i = Aggr(a);
    // One draw walks through the classes, each test taking its share off r. With chances 2, 28,
    // 40, 20, 10 a draw of 45 becomes 43, then 15, and lands in the median class.
    int r = RandomNumber(100);
    if (r < shMinimumBetChance[i]) return held(lMin);
    r -= shMinimumBetChance[i];
    if (r < shLowishBetChance[i]) {
        // For stakes of 5 to 50, n is 4 and the bet is 5, 10, 15 or 20.
        const int n = steps(lMedian);
        return held((int64_t(RandomNumber(n)) + 1) * lMin);
    }
    r -= shLowishBetChance[i];
    if (r < shMedianBetChance[i]) {
        const int n = steps(lMedian);
        // The sum of two draws favours the middle: with n = 4 and a minimum of 5 the bets run from
        // 10 to 40, and 25 is the likeliest.
        const int x1 = RandomNumber(n);
        const int x2 = RandomNumber(n);
        return held((int64_t(x1) + x2 + 2) * lMin);
    }
    r -= shMedianBetChance[i];
    if (r < shHighishBetChance[i]) {
        // Starts above the median: stakes of 5 to 50 have six steps here, giving 25 to 50.
        const int n = steps(lMax - lMedian);
        return held((int64_t(RandomNumber(n)) + 1) * lMin + lMedian);
    }
    // What remains of the 100 is the maximum class, so its own chance is never read here.
    return held(lMax);
}

// Computes nothing; a positive amount has to be stored before this is asked for.
int32_t PokerPlayer::GetDesiredLimitBetOrRaiseChips() const {
    POKER_ASSERT(lDesiredLimitBetOrRaiseChips > 0, "lDesiredLimitBetOrRaiseChips > 0L");
    return lDesiredLimitBetOrRaiseChips;
}
