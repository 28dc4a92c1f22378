/*
 * Plays single spins on the two slot machines and works out their long-run returns without
 * playing. Each play class drives its machine's steps in a fixed order and measures a spin by the
 * change in credits after the bet. The exact returns instead run through the draws of the
 * machines' static functions, turn the counts into probabilities and combine these with the pay
 * functions.
 */
#include "games/slots/ThemedMachinePlay.h"

#include <bit>
#include <vector>

RoadKillPlay::RoadKillPlay(HeadlessThemedHost* host, int bonusSpins)
    : m_oSlot(host, this), m_iBonusSpins(bonusSpins) {
    m_oSlot.Init();
    m_oSlot.RunIdleState();
}

int32_t RoadKillPlay::PlaySpin(int bet) {
    RoadKillSlot& m = m_oSlot;
    while (m.bet < bet) {
        int32_t before = m.bet;
        m.BetOne();
        // A BetOne that leaves the bet unchanged ends the loop, which could otherwise run on; the
        // spin then goes ahead at the lower bet.
        if (m.bet == before) break;
    }
    // Read after betting, so the result is what came back, without the cost of the bet.
    int32_t start = m.credits;
    bool inBonus = m.timedBonus != 0;
    m.Spin();
    m.RunSpinState();
    m.ChooseOutcome();
    m.PayOutcome();
    m.RunIdleState();
    // The spin that starts a bonus doesn't count against it: with 3 bonus spins the count is set
    // to 3 here, and the next three spins bring it to 2, 1 and 0, where the bonus ends.
    if (!inBonus && m.timedBonus) {
        m_iBonusLeft = m_iBonusSpins;
    } else if (inBonus && --m_iBonusLeft <= 0) {
        m.EndTimedBonus();
        m.RunIdleState();
    }
    return m.credits - start;
}

// The display is declared before the slot, so it is already built when the slot receives its
// address.
SultanPlay::SultanPlay(HeadlessThemedHost* host) : m_poHost(host), m_oSlot(host, &m_oDisplay) {
    m_oSlot.Init();
}

int32_t SultanPlay::PlaySpin(int bet) {
    SultanSlot& m = m_oSlot;
    while (m.curBet < bet) {
        int32_t before = m.curBet;
        m.BetOne();
        if (m.curBet == before) break;
    }
    int32_t start = m.credits;
    m.Spin();
    m.ChooseOutcome();
    m.EvaluateSpin();
    if (m_poHost->GetRoomState() == 7) m.EndMultiplier();
    return m.credits - start;
}

namespace {

// How many of the draws 0 .. n - 1 give each outcome (index outcome + 1; 0 for a loss).
template <typename F> std::vector<int64_t> CountDraws(int n, int outcomes, F outcomeOf) {
    std::vector<int64_t> counts(size_t(outcomes + 1), 0);
    for (int r = 0; r < n; ++r)
        ++counts[size_t(outcomeOf(r) + 1)];
    return counts;
}

} // namespace

long double RoadKillExactReturn(int bet, int bonusSpins) {
    const int draws = 1000000;
    std::vector<int64_t> counts = CountDraws(draws, ROADKILL_OUTCOMES, RoadKillSlot::OutcomeForDraw);
    long double p[ROADKILL_OUTCOMES];
    long double spinPay = 0;
    for (int o = 0; o < ROADKILL_OUTCOMES; ++o) {
        p[o] = (long double)counts[size_t(o + 1)] / draws;
        spinPay += p[o] * RoadKillSlot::GetOutcomePay(o) * bet;
    }
    // The collection over the bonus spins: a set of the outcomes 0, 2-7; outcome 9 empties it.
    static const int collectible[ROADKILL_COLLECTION] = {0, 2, 3, 4, 5, 6, 7};
    std::vector<long double> chance(128, 0), next(128);
    chance[0] = 1;
    for (int spin = 0; spin < bonusSpins; ++spin) {
        std::fill(next.begin(), next.end(), 0);
        // Bit i stands for collectible[i]. From set 3 (outcomes 0 and 2), outcome 3 leads to set
        // 7, while a repeat of outcome 0 stays at set 3.
        for (int set = 0; set < 128; ++set) {
            if (chance[size_t(set)] == 0) continue;
            long double stay = 1;
            for (int i = 0; i < ROADKILL_COLLECTION; ++i) {
                next[size_t(set | (1 << i))] += chance[size_t(set)] * p[collectible[i]];
                stay -= p[collectible[i]];
            }
            next[0] += chance[size_t(set)] * p[9];
            stay -= p[9];
            // What remains of the probability belongs to outcomes that neither add to the set nor
            // empty it.
            next[size_t(set)] += chance[size_t(set)] * stay;
        }
        chance.swap(next);
    }
    long double collectionPay = 0;
    for (int set = 0; set < 128; ++set)
        collectionPay += chance[size_t(set)] * RoadKillSlot::GetCollectionPay(std::popcount(unsigned(set)));
    // One stretch: spins until an outcome 8 starts a bonus, then its bonus spins.
    long double stretch = 1 / p[8] + bonusSpins;
    return (spinPay * stretch + collectionPay) / (bet * stretch);
}

long double SultanExactReturn(int bet) {
    const int draws = 100000;
    std::vector<int64_t> outcomes = CountDraws(draws, SULTAN_SYMBOLS, SultanSlot::OutcomeForDraw);
    std::vector<int64_t> multipliers = CountDraws(draws, SULTAN_MULTIPLIERS, SultanSlot::MultiplierForDraw);
    long double plain = 0;
    for (int s = 0; s < 7; ++s)
        plain += (long double)outcomes[size_t(s + 1)] / draws * SultanSlot::GetPay(s, bet);
    long double meanMultiplier = 0;
    for (int m = 0; m < SULTAN_MULTIPLIERS; ++m)
        meanMultiplier += (long double)multipliers[size_t(m + 1)] / draws * SultanSlot::GetMultiplierValue(m);
    long double sevens = (long double)outcomes[8] / draws;
    // Spins are independent, so the share of spins under a multiplier equals the chance of outcome
    // 7. With a chance of 0.01 and a mean multiplier of 3, the factor is 0.99 + 0.03 = 1.02.
    return plain * ((1 - sevens) + sevens * meanMultiplier) / bet;
}
