// Counting what the seats do and estimating from it. Every observation at a
// number of players also counts at the neighbouring numbers, so each cell is
// smoothed over three sizes; the 80th showdown at a size halves that size's
// counters, the model's only forgetting. Estimates blend the reading seat's
// strategy prior with the counts.
#include "games/poker/PokerOpponentModel.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"

#include <algorithm>
#include <cstring>

namespace {

using Model = PokerOpponentModel;

// Saturates at the limit: the step past it is taken back at once. This depends on kCounterLimit +
// 1 fitting in 16 bits, as a wrapped counter would not match.
void CountUp(uint16_t& counter) {
    if (++counter == Model::kCounterLimit + 1) --counter;
}

// The sizes an observation at n counts at, n first.
int SizesToCount(int n, int tableSize, int out[3]) {
    // At a table of eight, 6 players give 6, 5 and 7, while 8 give only 8 and 7. Neighbours below
    // 2 or above the table size are left out, so the cell index size - 2 stays within the sizes in
    // use.
    int k = 0;
    out[k++] = n;
    if (n > 2) out[k++] = n - 1;
    if (n < tableSize) out[k++] = n + 1;
    return k;
}

} // namespace

// Draw poker that is not plain high counts as lowball, and seven card stud with any special rule
// joins the high-low family even when played high. Game numbers without a case share the
// trash-pass counters.
PokerFamily GetPokerFamily(int32_t gameNumber, int32_t highlowType, int32_t specialRules) {
    switch (gameNumber) {
    case PokerGame::DRAW_5_CARD:
        return highlowType == PokerGame::HIGH ? PokerFamily::Draw : PokerFamily::Lowball;
    case PokerGame::SEVEN_CARD_STUD:
        return highlowType == PokerGame::HIGH && specialRules == 0 ? PokerFamily::Stud
                                                                   : PokerFamily::StudHiLo;
    case PokerGame::FIVE_CARD_STUD:
        return PokerFamily::FiveCardStud;
    case PokerGame::HOLDEM:
        return PokerFamily::Holdem;
    case PokerGame::OMAHA:
        return highlowType == PokerGame::HIGHLOW ? PokerFamily::OmahaHiLo : PokerFamily::Omaha;
    case PokerGame::SUIT_SPLIT_WIDOW:
        return PokerFamily::SuitSplit;
    case PokerGame::CROSS_WIDOW:
        return PokerFamily::CrossWidow;
    default:
        return PokerFamily::TrashPass;
    }
}

// The result points into this model's own arrays, so writing through it changes the model. A null
// sawFlop or showdownStrengths means that the family keeps no such count, and callers must test
// for it before indexing.
PokerOpponentModel::Counters PokerOpponentModel::GetCounters(PokerFamily family) {
    switch (family) {
    case PokerFamily::Holdem:
        return {ushHoldemHandsDealt, ushHoldemSawFlop, ushHoldemUncontestedWins, ucHoldemShowdowns,
                ucHoldemShowdownStrengths};
    case PokerFamily::Omaha:
        return {ushOmahaHandsDealt, ushOmahaSawFlop, ushOmahaUncontestedWins, ucOmahaShowdowns, nullptr};
    case PokerFamily::OmahaHiLo:
        return {ushOmahaHiLoHandsDealt, ushOmahaHiLoSawFlop, ushOmahaHiLoUncontestedWins,
                ucOmahaHiLoShowdowns, nullptr};
    case PokerFamily::Stud:
        return {ushStudHandsDealt, nullptr, ushStudUncontestedWins, ucStudShowdowns, nullptr};
    case PokerFamily::FiveCardStud:
        return {ushFiveCardStudHandsDealt, nullptr, ushFiveCardStudUncontestedWins, ucFiveCardStudShowdowns,
                nullptr};
    case PokerFamily::StudHiLo:
        return {ushStudHiLoHandsDealt, nullptr, ushStudHiLoUncontestedWins, ucStudHiLoShowdowns, nullptr};
    case PokerFamily::Draw:
        return {ushDrawHandsDealt, nullptr, ushDrawUncontestedWins, ucDrawShowdowns, nullptr};
    case PokerFamily::Lowball:
        return {ushLowballHandsDealt, nullptr, ushLowballUncontestedWins, ucLowballShowdowns, nullptr};
    case PokerFamily::SuitSplit:
        return {ushSuitSplitHandsDealt, nullptr, ushSuitSplitUncontestedWins, ucSuitSplitShowdowns, nullptr};
    case PokerFamily::CrossWidow:
        return {ushCrossWidowHandsDealt, nullptr, ushCrossWidowUncontestedWins, ucCrossWidowShowdowns,
                nullptr};
    case PokerFamily::TrashPass:
        break;
    }
    return {ushTrashPassHandsDealt, nullptr, ushTrashPassUncontestedWins, ucTrashPassShowdowns, nullptr};
}

bool PokerPlayer::CheckModelArguments(int16_t shSeat, int16_t shPlayerCount) {
    const int n = TableSize();
    // The braced list evaluates all four assertions, so one bad call can report several failures.
    // The last two tests compare with the array dimensions, which are a separate limit from the
    // table size; callers index only after this returns true.
    return PokerChecksHold(
               {POKER_ASSERT(shSeat >= 0, "shSeat>=0"),
                POKER_ASSERT(shSeat < n, "shSeat<pokerGame->GetNumberOfPlayersAtTable()"),
                POKER_ASSERT(shPlayerCount >= 2, "shPlayerCount>=2"),
                POKER_ASSERT(shPlayerCount <= n, "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()")}) &&
           shSeat < Model::kSeats && shPlayerCount - 2 < Model::kSizes;
}

void PokerPlayer::ResetOpponentModel(PokerFamily family, int16_t shSeat) {
    const int n = TableSize();
    if (!PokerChecksHold({POKER_ASSERT(shSeat >= 0, "shSeat>=0"),
                          POKER_ASSERT(shSeat < n, "shSeat<pokerGame->GetNumberOfPlayersAtTable()")}) ||
        shSeat >= Model::kSeats)
        return;
    Model::Counters c = opponentModel->GetCounters(family);
    // Clears only the sizes this table can use. Player counts start at 2, so column 0 stands for
    // two players.
    for (int m = 2; m <= n && m - 2 < Model::kSizes; ++m) {
        c.handsDealt[shSeat][m - 2] = 0;
        if (c.sawFlop) c.sawFlop[shSeat][m - 2] = 0;
        c.uncontestedWins[shSeat][m - 2] = 0;
        c.showdowns[shSeat][m - 2] = 0;
        if (c.showdownStrengths)
            for (int k = 0; k < Model::kStrengths; ++k)
                c.showdownStrengths[shSeat][k][m - 2] = 0;
    }
}

void PokerPlayer::CountOpponentHandDealt(PokerFamily family, int16_t shSeat, int16_t shPlayerCount) {
    if (!CheckModelArguments(shSeat, shPlayerCount)) return;
    int sizes[3];
    const int k = SizesToCount(shPlayerCount, TableSize(), sizes);
    uint16_t(*counter)[Model::kSizes] = opponentModel->GetCounters(family).handsDealt;
    for (int i = 0; i < k; ++i)
        CountUp(counter[shSeat][sizes[i] - 2]);
}

void PokerPlayer::CountOpponentSawFlop(PokerFamily family, int16_t shSeat, int16_t shPlayerCount) {
    uint16_t(*counter)[Model::kSizes] = opponentModel->GetCounters(family).sawFlop;
    // The family is tested first, because only the hold'em and Omaha families have a flop counter
    // to index.
    if (!POKER_ASSERT(counter != nullptr, "family counts flops") ||
        !CheckModelArguments(shSeat, shPlayerCount))
        return;
    int sizes[3];
    const int k = SizesToCount(shPlayerCount, TableSize(), sizes);
    for (int i = 0; i < k; ++i)
        CountUp(counter[shSeat][sizes[i] - 2]);
}

void PokerPlayer::CountOpponentUncontestedWin(PokerFamily family, int16_t shSeat, int16_t shPlayerCount) {
    if (!CheckModelArguments(shSeat, shPlayerCount)) return;
    int sizes[3];
    const int k = SizesToCount(shPlayerCount, TableSize(), sizes);
    uint16_t(*counter)[Model::kSizes] = opponentModel->GetCounters(family).uncontestedWins;
    for (int i = 0; i < k; ++i)
        CountUp(counter[shSeat][sizes[i] - 2]);
}

void PokerPlayer::CountOpponentShowdown(PokerFamily family, int16_t shSeat, int16_t shHandStrength,
                                        int16_t shPlayerCount) {
    Model::Counters c = opponentModel->GetCounters(family);
    if (!CheckModelArguments(shSeat, shPlayerCount)) return;
    // The strength is checked only for a family that records it, as it becomes an array index
    // there. Other families ignore the value passed.
    if (c.showdownStrengths &&
        !PokerChecksHold({POKER_ASSERT(shHandStrength > 0, "shHandStrength>0"),
                          POKER_ASSERT(shHandStrength <= MAXTEXASHOLDEMHANDSTRENGTH,
                                       "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH")}))
        return;
    int sizes[3];
    const int k = SizesToCount(shPlayerCount, TableSize(), sizes);
    for (int i = 0; i < k; ++i) {
        const int m = sizes[i] - 2;
        // Counted before the halving test, so that this showdown's strength is halved along with
        // the rest.
        if (c.showdownStrengths) ++c.showdownStrengths[shSeat][shHandStrength - 1][m];
        // Each size reaches its own 80th showdown independently. A cell with 200 hands, 31
        // uncontested wins and 80 showdowns becomes 100, 15 and 40: the rates survive apart from
        // rounding down, and later hands weigh more against the older ones.
        if (++c.showdowns[shSeat][m] != Model::kShowdownsToHalve) continue;
        c.handsDealt[shSeat][m] >>= 1;
        if (c.sawFlop) c.sawFlop[shSeat][m] >>= 1;
        c.uncontestedWins[shSeat][m] >>= 1;
        c.showdowns[shSeat][m] >>= 1;
        if (c.showdownStrengths)
            for (int j = 0; j < Model::kStrengths; ++j)
                c.showdownStrengths[shSeat][j][m] >>= 1;
    }
}

double PokerPlayer::UncontestedPrior(PokerFamily family, int16_t shPlayerCount, int16_t* weight) const {
    int16_t prior = 0;
    // Generic because each family's strategy table is a type of its own; the two field names are
    // all that the tables need to have in common here.
    auto take = [&](const auto& table) {
        prior = table.shOpponentUncontestedPrior;
        *weight = table.shOpponentUncontestedWeight;
    };
    switch (family) {
    case PokerFamily::Holdem:
        take(HoldemStrategyTable);
        break;
    case PokerFamily::Omaha:
        take(OmahaStrategyTable);
        break;
    case PokerFamily::OmahaHiLo:
        take(OmahaHiLoStrategyTable);
        break;
    case PokerFamily::Stud:
        take(StudStrategyTable);
        break;
    case PokerFamily::FiveCardStud:
        take(FiveCardStudStrategyTable);
        break;
    case PokerFamily::StudHiLo:
        take(StudHiLoStrategyTable);
        break;
    case PokerFamily::Draw:
        take(DrawStrategyTable);
        break;
    case PokerFamily::Lowball:
        take(LowballStrategyTable);
        break;
    case PokerFamily::SuitSplit:
        take(SuitSplitStrategyTable);
        break;
    case PokerFamily::CrossWidow:
        take(CrossWidowStrategyTable);
        break;
    case PokerFamily::TrashPass:
        POKER_ASSERT(false, "the trash-pass game has no estimate");
        *weight = 0;
        return 0.0;
    }
    // A size out of range still gives a prior, at the nearest size.
    const int n = std::clamp<int>(shPlayerCount, 2, std::max(2, TableSize()));
    // The stored prior is a percentage for the whole table, split evenly among its players: 60
    // with six players gives 0.1 each. The inner maximum above keeps the upper bound from falling
    // below 2, which std::clamp requires.
    return prior / 100.0 / n;
}

double PokerPlayer::EstimateOpponentUncontestedRate(PokerFamily family, int16_t shSeat,
                                                    int16_t shPlayerCount) {
    int16_t weight = 0;
    const double prior = UncontestedPrior(family, shPlayerCount, &weight);
    // Leaves before any counter is indexed. Bad arguments thus still yield a usable number, the
    // prior.
    if (family == PokerFamily::TrashPass || !CheckModelArguments(shSeat, shPlayerCount)) return prior;
    Model::Counters c = opponentModel->GetCounters(family);
    const int hands = c.handsDealt[shSeat][shPlayerCount - 2];
    if (hands == 0) return prior;
    // The weight is the number of hands the prior is worth. Halving it in a casino tournament lets
    // the observed play take over sooner.
    const int w = pokerGame && pokerGame->IsCasinoTournamentInProgress() ? weight / 2 : weight;
    const double wins = c.uncontestedWins[shSeat][shPlayerCount - 2];
    // A weighted mean of the observed rate and the prior. With w = 20, a prior of 0.1 and 12 wins
    // in 60 hands, it is (0.6 + 0.1) / (3 + 1) = 0.175, between the prior and the observed 0.2.
    return (wins / w + prior) / (double(hands) / w + 1.0);
}

double PokerPlayer::EstimateHoldemOpponentHandChance(int16_t shSeat, int16_t shHandStrength,
                                                     int16_t shPlayerCount) {
    const bool ok = CheckModelArguments(shSeat, shPlayerCount) &&
                    PokerChecksHold({POKER_ASSERT(shHandStrength > 0, "shHandStrength>0"),
                                     POKER_ASSERT(shHandStrength <= MAXTEXASHOLDEMHANDSTRENGTH,
                                                  "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH")});
    // Arguments out of range estimate the prior of the nearest strength and size.
    const int k = std::clamp<int>(shHandStrength, 1, MAXTEXASHOLDEMHANDSTRENGTH);
    const int n = std::clamp<int>(shPlayerCount, 2, 8);
    const PokerHand shares;
    double expected[MAXTEXASHOLDEMHANDSTRENGTH];
    double dblAllHandsExpectedUse = 0.0;
    for (int j = 1; j <= MAXTEXASHOLDEMHANDSTRENGTH; ++j) {
        // How common a strength is, times how often it is expected to be played at this size.
        // Dividing by the sum over all strengths below turns these products into a distribution,
        // so the priors add up to 1.
        expected[j - 1] = shares.GetHoldemStrengthShare(int16_t(j)) *
                          (HoldemStrategyTable.shStartingHandChance[j - 1][n - 2] +
                           HoldemStrategyTable.shOpponentHandChanceBonus) /
                          100.0;
        dblAllHandsExpectedUse += expected[j - 1];
    }
    // A strategy whose chances come to nothing would otherwise divide by zero.
    if (!POKER_ASSERT(dblAllHandsExpectedUse > 0.0, "dblAllHandsExpectedUse>0.0")) return 0.0;
    const double prior = expected[k - 1] / dblAllHandsExpectedUse;
    if (!ok) return prior;
    const double sd = opponentModel->ucHoldemShowdowns[shSeat][n - 2];
    const double observed =
        sd > 0 ? opponentModel->ucHoldemShowdownStrengths[shSeat][k - 1][n - 2] / sd : 0.0;
    // Showdowns gain weight against the prior as they accumulate. With 20 showdowns, a weight of
    // 20, an observed 0.3 and a prior of 0.1, a is 1 and the answer 0.2; with no showdowns a is 0
    // and the prior comes back unchanged.
    const double a = sd / HoldemStrategyTable.shOpponentHandChanceWeight;
    return std::min(1.0, (a * observed + prior) / (a + 1.0));
}
