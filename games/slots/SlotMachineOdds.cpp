/*
 * Works out a machine's payback, hit rate, top-win rate and spread exactly, by going through all
 * stop triples instead of simulating spins. Prepare must run first for a bet: it plays each triple
 * once through the real reel code and stores pay, score and lines won. Evaluate then weighs those
 * stored results with the reels' chances, either as a single draw or through the near-miss and
 * re-draw rules. The unit is shared by these steps, and its coinsBet is set to the bet being
 * examined. Reset drops the stored results so that Prepare computes them again.
 */
#include "games/slots/SlotMachineOdds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace {

// There is no range check: anything below 3 plays for key 0 and anything above 7 for key 100.
int MeterKey(int denomination) {
    if (denomination <= 2) return 0;
    if (denomination == 3) return 1;
    if (denomination <= 5) return 5;
    if (denomination <= 7) return 25;
    return 100;
}

// The value 2^31 - 1 itself is never drawn, so the last of the 64 entries has one draw fewer; the
// users of this weight subtract it.
constexpr long double kEntryWeight = 33554432.0L; // 2^25 draws below 2^31 - 1 give each low-six-bit value

long double Clamp01(long double p) {
    return p < 0 ? 0 : p > 1 ? 1 : p;
}

} // namespace

long double SlotMachineOdds::Outcome::StdDev(int bet) const {
    if (bet <= 0) return 0;
    // Mean of the squares less the square of the mean, in coins per spin; dividing the root by the
    // bet gives it per coin bet. A bet of 2 that wins 10 coins one time in ten has 10 - 1 = 9,
    // root 3, result 1.5. Rounding can push a zero variance slightly below zero, hence the test.
    long double var = coinsSquared - coinsWon * coinsWon;
    return var > 0 ? std::sqrt(var) / bet : 0;
}

SlotMachineOdds::SlotMachineOdds(int machineId, int denomination, int32_t meterDollars)
    : SlotMachineOdds(std::unique_ptr<SlotMachineUnit>(CreateSlotMachineUnit(machineId)), machineId,
                      denomination, meterDollars) {}

SlotMachineOdds::SlotMachineOdds(std::unique_ptr<SlotMachineUnit> unit, int machineId, int denomination,
                                 int32_t meterDollars)
    : m_iMachineId(machineId), m_iDenomination(denomination), m_iMeter(meterDollars),
      m_poUnit(std::move(unit)) {
    m_iMaxCoins = m_poUnit->GetMaxCoins();
    // A negative meter asks for the start value of the denomination's key.
    if (m_iMeter < 0) m_iMeter = GetJackpotStartValue(MeterKey(denomination));
    // One slot for each bet from 0 to the maximum; an empty slot means that bet is not prepared
    // yet.
    m_aTriples.resize(size_t(m_iMaxCoins + 1));
}

void SlotMachineOdds::Reset() {
    for (auto& t : m_aTriples)
        t.clear();
}

SlotMachineOdds::~SlotMachineOdds() = default;

void SlotMachineOdds::GetMachineWeights(ReelWeights& weights) const {
    for (int r = 0; r < SLOT_REELS; ++r) {
        for (long double& w : weights[r])
            w = 0;
        for (int i = 0; i < SLOT_VIRTUAL_STOPS; ++i) {
            int s = m_poUnit->GetVirtualStop(r, i);
            // Several virtual entries may lead to the same physical stop, so their weights add up:
            // three entries weigh 3 * 2^25, less 1 if the last entry is among them.
            if (s >= 0 && s < SLOT_PHYSICAL_STOPS)
                weights[r][s] += kEntryWeight - (i == SLOT_VIRTUAL_STOPS - 1);
        }
    }
}

// Raw counts need no scaling, since Evaluate divides each reel by its own total.
void SlotMachineOdds::WeightsFromCounts(const int counts[SLOT_REELS][SLOT_PHYSICAL_STOPS],
                                        ReelWeights& weights) {
    for (int r = 0; r < SLOT_REELS; ++r)
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            weights[r][s] = counts[r][s];
}

void SlotMachineOdds::Evaluate(FixedSlotMachineHost& host, SlotMachineReels& reels, int a, int b, int c,
                               Triple& t) const {
    int key = MeterKey(m_iDenomination);
    reels.SetStops(a, b, c);
    host.SetJackpotMeter(key, m_iMeter);
    // As a spin ends: results reset, shifts slid on, the lines paid (the meter paid and reset).
    reels.ResetResults();
    reels.ClearLineWonFlags();
    if (m_poUnit->HasShiftSymbols()) reels.ApplyShifts();
    t.pay = reels.ComputePayout(true);
    t.top = reels.jackpot != 0;
    // The payout may have reset the meter, so it is put back before the score is taken; otherwise
    // the score and the next triple would see another jackpot.
    host.SetJackpotMeter(key, m_iMeter);
    // As the re-draw loop judges a candidate.
    reels.ClearLineWonFlags();
    // The flags were cleared just before, so the won bits come from this scoring alone and not
    // from the payout.
    t.score = reels.ScoreStops();
    t.won = 0;
    for (int k = 0; k < SLOT_MAX_LINES; ++k)
        if (reels.lineWon[k]) t.won |= uint8_t(1u << k);
}

void SlotMachineOdds::Prepare(int bet) {
    // A bet out of range or already prepared is left alone, so repeated calls cost nothing.
    if (bet < 0 || bet > m_iMaxCoins || !m_aTriples[size_t(bet)].empty()) return;
    FixedSlotMachineHost host(m_iMachineId, bet, m_iDenomination);
    SlotMachineReels reels(m_poUnit.get(), &host);
    reels.CopyReels();
    m_poUnit->coinsBet = bet;
    std::vector<Triple>& triples = m_aTriples[size_t(bet)];
    triples.resize(SLOT_PHYSICAL_STOPS * SLOT_PHYSICAL_STOPS * SLOT_PHYSICAL_STOPS);
    // Triple a, b, c sits at (a * N + b) * N + c, with N the number of physical stops; all readers
    // of the table use the same order.
    for (int a = 0; a < SLOT_PHYSICAL_STOPS; ++a)
        for (int b = 0; b < SLOT_PHYSICAL_STOPS; ++b)
            for (int c = 0; c < SLOT_PHYSICAL_STOPS; ++c)
                Evaluate(host, reels, a, b, c,
                         triples[size_t((a * SLOT_PHYSICAL_STOPS + b) * SLOT_PHYSICAL_STOPS + c)]);
}

const std::vector<SlotMachineOdds::Triple>& SlotMachineOdds::TriplesFor(int bet) const {
    // No check is made: the bet must lie between 0 and the maximum coins.
    return m_aTriples[size_t(bet)];
}

// True where one draw settles the spin, with no re-draws, so that WholeNumberTotals gives the
// payback as a ratio of integers. Evaluate tests the opposite condition for its loop, and the two
// must stay in step.
bool SlotMachineOdds::IsWholeNumberRatio() const {
    return m_poUnit->GetNumberOfPayLines() <= 1 ||
           (m_poUnit->IsProgressive() && m_poUnit->IsLargeFormat() != 1);
}

SlotMachineOdds::Outcome SlotMachineOdds::Evaluate(int bet) const {
    ReelWeights w;
    GetMachineWeights(w);
    return Evaluate(bet, w);
}

SlotMachineOdds::Outcome SlotMachineOdds::Evaluate(int bet, const ReelWeights& weights) const {
    Outcome out;
    const std::vector<Triple>& triples = TriplesFor(bet);
    // A bet that was not prepared gives an outcome of zeros.
    if (triples.empty()) return out;
    constexpr int N = SLOT_PHYSICAL_STOPS;
    // The reels' chances, and the same restricted to symbol stops and to blank stops.
    long double base[SLOT_REELS][N], symbol[SLOT_REELS][N], blank[SLOT_REELS][N];
    // Each of the three tables is divided by its own total, so a reel's symbol chances add up to 1
    // by themselves. A reel with no blanks gets a blank table of zeros, and a pattern that needs a
    // blank there then adds nothing.
    for (int r = 0; r < SLOT_REELS; ++r) {
        long double total = 0, totalSymbol = 0, totalBlank = 0;
        for (int s = 0; s < N; ++s) {
            total += weights[r][s];
            (m_poUnit->GetPhysicalSymbol(r, s) != SLOT_BLANK ? totalSymbol : totalBlank) += weights[r][s];
        }
        for (int s = 0; s < N; ++s) {
            bool isSymbol = m_poUnit->GetPhysicalSymbol(r, s) != SLOT_BLANK;
            base[r][s] = total > 0 ? weights[r][s] / total : 0;
            symbol[r][s] = isSymbol && totalSymbol > 0 ? weights[r][s] / totalSymbol : 0;
            blank[r][s] = !isSymbol && totalBlank > 0 ? weights[r][s] / totalBlank : 0;
        }
    }
    // Calls add with the table index and the joint chance of each triple, skipping those of chance
    // zero. The reels are independent, so the chances multiply.
    auto product = [&](const long double(*p0)[N], const long double(*p1)[N], const long double(*p2)[N],
                       const std::function<void(size_t, long double)>& add) {
        for (int a = 0; a < N; ++a) {
            if (p0[0][a] == 0) continue;
            for (int b = 0; b < N; ++b) {
                long double ab = p0[0][a] * p1[0][b];
                if (ab == 0) continue;
                for (int c = 0; c < N; ++c)
                    if (p2[0][c] != 0) add(size_t((a * N + b) * N + c), ab * p2[0][c]);
            }
        }
    };
    bool loop =
        m_poUnit->GetNumberOfPayLines() > 1 && !(m_poUnit->IsProgressive() && m_poUnit->IsLargeFormat() != 1);
    if (!loop) {
        product(&base[0], &base[1], &base[2], [&](size_t i, long double p) {
            const Triple& t = triples[i];
            out.coinsWon += p * t.pay;
            out.coinsSquared += p * (long double)t.pay * t.pay;
            if (t.pay > 0) out.hitRate += p;
            if (t.top) out.topRate += p;
        });
        return out;
    }

    // A candidate's distribution: the first draw, possibly redrawn into a near-miss pattern.
    SlotNearMissRules nm = SlotMachineReels::GetNearMissRules(m_iMachineId);
    // z, x, y and w are percentages tested one after another. With z 49, x 20, y 50 and w 10, q is
    // 0.5, pA 0.1, pB 0.5 * 0.8 * 0.5 = 0.2, pW 0.05, and the first draw stands in the remaining
    // 0.65.
    long double q = (std::min(nm.z, 99) + 1) / 100.0L;
    long double pA = q * nm.x / 100.0L, pB = q * (1 - nm.x / 100.0L) * nm.y / 100.0L;
    long double pW = (1 - q) * nm.w / 100.0L;
    long double pNone = 1 - pA - pB - pW;
    std::vector<long double> cand(triples.size(), 0.0L);
    auto into = [&](long double weight) {
        return [&cand, weight](size_t i, long double p) { cand[i] += weight * p; };
    };
    if (pNone > 0) product(&base[0], &base[1], &base[2], into(pNone));
    // The patterns replace the whole draw: blank, symbol, blank for pA; symbol, blank, symbol for
    // pB; for pW all symbols in 40 of 100 cases and all blanks in 60.
    if (pA > 0) product(&blank[0], &symbol[1], &blank[2], into(pA));
    if (pB > 0) product(&symbol[0], &blank[1], &symbol[2], into(pB));
    if (pW > 0) {
        product(&symbol[0], &symbol[1], &symbol[2], into(pW * 0.4L));
        product(&blank[0], &blank[1], &blank[2], into(pW * 0.6L));
    }

    SlotRedrawRules rules = SlotMachineReels::GetRedrawRules(m_iMachineId, m_poUnit->GetNumberOfPayLines());
    // Candidates grouped by the lines they win (0: a loss) and whether they pass the big-win mark.
    struct Group {
        long double p = 0, pay = 0, paySquared = 0, hit = 0, top = 0;
    };
    // The first index is the bit mask of lines won, so 32 covers five lines. The sums are already
    // weighted by chance and not divided by p.
    Group groups[32][2];
    for (size_t i = 0; i < triples.size(); ++i) {
        if (cand[i] == 0) continue;
        const Triple& t = triples[i];
        // The score decides what counts as a loss here, whatever the line flags say, while the
        // money below comes from the stored pay.
        int won = t.score > 0 ? t.won : 0;
        Group& g = groups[won][t.score > 0 && t.score > rules.bigWin ? 1 : 0];
        g.p += cand[i];
        g.pay += cand[i] * t.pay;
        g.paySquared += cand[i] * (long double)t.pay * t.pay;
        g.hit += t.pay > 0 ? cand[i] : 0;
        g.top += t.top ? cand[i] : 0;
    }
    long double lose = rules.loseChance / 100.0L;
    // The +1 makes a setting of 49 mean 50 in 100; -1 never keeps a loss and 99 always does.
    long double acceptLoss = Clamp01((rules.keepLoss + 1) / 100.0L);
    int lines = std::min(bet, int(m_poUnit->GetNumberOfPayLines()));
    int states = 1 << lines;
    std::vector<Outcome> value(static_cast<size_t>(states));
    // The state is the mask of lines that the spin's candidates have won so far, including
    // rejected ones. A candidate can only add bits, so next is never below s, and going downwards
    // means value[next] is ready when it is needed.
    for (int s = states - 1; s >= 0; --s) {
        long double stay = 0;
        Outcome sum;
        for (int won = 0; won < states; ++won) {
            for (int big = 0; big < 2; ++big) {
                const Group& g = groups[won][big];
                if (g.p == 0) continue;
                long double accept;
                int next = s | won;
                if (won == 0) {
                    accept = acceptLoss;
                } else {
                    // The chance to keep a win depends on how many different lines have come up in
                    // the spin: with s 001 and won 110, next is 111, n is 3 and keep[2] applies. A
                    // win always sets a bit, so n is at least 1.
                    int n = std::min(std::popcount(unsigned(next)), SLOT_MAX_LINES);
                    accept = Clamp01((rules.keep[n - 1] + 1) / 100.0L);
                    if (big) accept *= 1 - rules.bigWinRedraw / 100.0L;
                }
                sum.coinsWon += accept * g.pay;
                sum.coinsSquared += accept * g.paySquared;
                sum.hitRate += accept * g.hit;
                sum.topRate += accept * g.top;
                long double redo = g.p * (1 - accept);
                // A rejected candidate that adds no new line leads back to the same state, whose
                // value is not known yet. Its chance is gathered in stay and solved for after the
                // loop.
                if (next == s) {
                    stay += redo;
                } else {
                    sum.coinsWon += redo * value[size_t(next)].coinsWon;
                    sum.coinsSquared += redo * value[size_t(next)].coinsSquared;
                    sum.hitRate += redo * value[size_t(next)].hitRate;
                    sum.topRate += redo * value[size_t(next)].topRate;
                }
            }
        }
        // A forced loss ends the spin with nothing; otherwise a candidate is judged.
        long double keepGoing = 1 - lose;
        // The value satisfies v = keepGoing * (sum + stay * v), which solves to keepGoing * sum /
        // (1 - keepGoing * stay). With a lose chance of 0.1, stay 0.5 and sum 0.55, that is 0.495
        // / 0.55 = 0.9. The divisor is zero if the spin could never end, and the result is then
        // set to 0.
        long double denom = 1 - keepGoing * stay;
        Outcome& v = value[size_t(s)];
        v.coinsWon = denom > 0 ? keepGoing * sum.coinsWon / denom : 0;
        v.coinsSquared = denom > 0 ? keepGoing * sum.coinsSquared / denom : 0;
        v.hitRate = denom > 0 ? keepGoing * sum.hitRate / denom : 0;
        v.topRate = denom > 0 ? keepGoing * sum.topRate / denom : 0;
    }
    // A spin starts with no line won.
    return value[0];
}

// The same weights as in GetMachineWeights, but in integers, so nothing is rounded. Payback is
// coins divided by cases times the bet, and it holds where IsWholeNumberRatio is true. Prepare
// must have run for the bet, and every virtual entry must name a valid physical stop.
void SlotMachineOdds::WholeNumberTotals(int bet, __int128* cases, __int128* coins) const {
    __int128 w[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {};
    for (int r = 0; r < SLOT_REELS; ++r)
        for (int i = 0; i < SLOT_VIRTUAL_STOPS; ++i)
            w[r][m_poUnit->GetVirtualStop(r, i)] += (__int128(1) << 25) - (i == SLOT_VIRTUAL_STOPS - 1);
    // A reel's weights add up to 64 * 2^25 - 1 = 2^31 - 1. The product of three reels stays under
    // 2^93, which leaves room in 128 bits for pays below 2^34.
    __int128 perReel = (__int128(1) << 31) - 1;
    *cases = perReel * perReel * perReel;
    *coins = 0;
    const std::vector<Triple>& triples = TriplesFor(bet);
    constexpr int N = SLOT_PHYSICAL_STOPS;
    for (int a = 0; a < N; ++a)
        for (int b = 0; b < N; ++b)
            for (int c = 0; c < N; ++c)
                *coins += w[0][a] * w[1][b] * w[2][c] * triples[size_t((a * N + b) * N + c)].pay;
}

// Tells which pay records can ever be the one that matches on a played line. It uses the reel code
// directly and needs no Prepare, but it does set the unit's coinsBet.
std::vector<bool> SlotMachineOdds::ReachableRecords(int bet) const {
    m_poUnit->coinsBet = bet;
    std::vector<bool> reached(size_t(m_poUnit->GetNumberOfCombinations()), false);
    FixedSlotMachineHost host(m_iMachineId, bet, m_iDenomination);
    SlotMachineReels reels(m_poUnit.get(), &host);
    reels.CopyReels();
    m_poUnit->coinsBet = bet;
    ReelWeights weights;
    GetMachineWeights(weights);
    static const int fiveLines[SLOT_MAX_LINES] = {1, 0, 2, 3, 4};
    static const int fruitLines[3] = {1, 3, 4};
    int lines = std::min(bet, int(m_poUnit->GetNumberOfPayLines()));
    bool fruit = m_iMachineId == 9;
    for (int a = 0; a < SLOT_PHYSICAL_STOPS; ++a)
        for (int b = 0; b < SLOT_PHYSICAL_STOPS; ++b)
            for (int c = 0; c < SLOT_PHYSICAL_STOPS; ++c) {
                // Stops that no virtual entry leads to cannot come up, so triples with one are
                // passed over.
                if (weights[0][a] == 0 || weights[1][b] == 0 || weights[2][c] == 0) continue;
                reels.SetStops(a, b, c);
                reels.ResetResults();
                if (m_poUnit->HasShiftSymbols()) reels.ApplyShifts();
                for (int k = 0; k < lines; ++k) {
                    int line = m_poUnit->GetNumberOfPayLines() == 1 ? 1
                               : fruit                              ? fruitLines[k]
                                                                    : fiveLines[k];
                    for (int i = 0; i < m_poUnit->GetNumberOfCombinations(); ++i)
                        if (reels.MatchCombination(*m_poUnit->GetCombination(i), line) != -1) {
                            reached[size_t(i)] = true;
                            // Only the first matching record counts, so one that is always matched
                            // after an earlier record stays false.
                            break;
                        }
                }
            }
    return reached;
}
