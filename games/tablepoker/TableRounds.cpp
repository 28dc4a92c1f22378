/*
 * Plays single rounds of four poker games on their real game states with one computer seat, and
 * works out exact totals for three of them by going through the deals. A driver's Play deals from
 * the state's deck and PlayHands uses given cards; both place the bets first and end in a shared
 * method that decides, settles and reports stakes and returns in cents. The Compute functions
 * split the deals into parts, give them to a runner and add the parts up once it returns. The
 * Caribbean stud counts rest on one set of sorted lists, built on first use and only read
 * afterwards.
 */
#include "games/tablepoker/TableRounds.h"

#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/PokerRankTable.h"
#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerAI.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Enough that no stake is refused and no win is capped.
constexpr int32_t kRestoredBankroll = 100000000;
// Even an ante at this maximum with its double raise, 30,000,000 dollars in all, fits in the
// restored bankroll.
constexpr int32_t kTableMaximum = 10000000;

void SeatOne(TableSeats& seats) {
    seats.SetLimits(1, kTableMaximum);
    seats.players[0].SetKind(KIND_COMPUTER);
    seats.players[0].SetName("sim");
}

// Run before each round's bets, so that no round depends on what earlier ones won or lost.
void Restore(CasinoPlayer& p) {
    p.SetBankroll(Money{kRestoredBankroll, 0});
    p.SetRoundResult({});
    p.SetRoomResult({});
}

// Marks the bet as placed even when nothing came back, which keeps a lost bet apart from one that
// was never made.
BetMoney Stake(int64_t wagered, int64_t returned) {
    return {wagered, returned, true};
}

BetMoney Sum(const BetMoney& a, const BetMoney& b) {
    return {a.wagered + b.wagered, a.returned + b.returned, a.placed || b.placed};
}

// The unseen cards: every index not in used, ascending.
int Unseen(const int* used, int usedCount, int* out) {
    // The cards in used must be indices from 0 to 51, and out needs room for all the others. The
    // ascending order matters to callers that index hands by sorted cards.
    bool taken[52] = {};
    for (int i = 0; i < usedCount; ++i)
        taken[used[i]] = true;
    int n = 0;
    for (int i = 0; i < 52; ++i)
        if (!taken[i]) out[n++] = i;
    return n;
}

ExactLine Line(__int128 rounds, __int128 wagered, __int128 returned) {
    return {rounds, wagered, returned};
}

} // namespace

// The simplest runner. Any other must also run each part exactly once and return only when all are
// done, because the Compute functions add up the parts straight after the call.
void RunPartsInOrder(int64_t count, const std::function<void(int64_t part)>& body) {
    for (int64_t i = 0; i < count; ++i)
        body(i);
}

// --- Caribbean stud ---

CaribbeanRoundDriver::CaribbeanRoundDriver(int32_t anteDollars, RaiseStrategy strategy)
    : m_oState(&m_oSeats), m_iAnte(anteDollars), m_eStrategy(strategy) {
    SeatOne(m_oSeats);
    m_oState.InitializeBets();
}

void CaribbeanRoundDriver::Bet() {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money ante = {m_iAnte, 0};
    m_oState.GetAnte(0)->PlaceChip(&ante, 0, true);
    m_oSeats.players[0].inRound = 1;
    m_oState.PlaceJackpotBet(0);
}

CaribbeanRound CaribbeanRoundDriver::Play() {
    Bet();
    // The state names the hand that takes each card, and the dealer's fifth card ends the deal.
    while (m_oState.CountCards(DEALER_SEAT) < 5) {
        int seat = m_oState.GetNextSeatToDeal();
        m_oState.AddCard(seat, m_oState.GetDeck()->DealCard());
    }
    return Finish();
}

CaribbeanRound CaribbeanRoundDriver::PlayHands(const CardValue* seat, const CardValue* dealer) {
    Bet();
    for (int i = 0; i < 5; ++i)
        m_oState.SetCard(0, i, seat[i]), m_oState.SetCard(DEALER_SEAT, i, dealer[i]);
    return Finish();
}

CaribbeanRound CaribbeanRoundDriver::Finish() {
    CasinoPlayer& p = m_oSeats.players[0];
    // The dealer's card in place 4 is the up card, so the last card of the dealer's hand given to
    // PlayHands is the one the decision sees.
    bool raise = m_eStrategy == RaiseStrategy::Table
                     ? CaribbeanStudAI(&m_oState).ShouldRaise(0)
                     : CaribbeanRaiseIsBetter(m_oState.GetHand(0), m_oState.GetCard(DEALER_SEAT, 4));
    // The spots are read twice: before settlement they hold the stake, afterwards what comes back.
    // The raise can only be read after CarryOutDecision, which puts it down.
    int64_t anteStake = m_oState.GetAnte(0)->GetAmount(0, 0).ToCents();
    m_oState.CarryOutDecision(0, !raise);
    int64_t raiseStake = m_oState.GetRaise(0)->GetAmount(0, 0).ToCents();
    // A folded hand isn't settled here; its ante's return is whatever CarryOutDecision left on the
    // spot, and its raise stays unplaced in the result.
    if (raise) {
        m_oState.SettleSeat(0);
        p.settled = 1;
    }
    CaribbeanRound out;
    out.ante = Stake(anteStake, m_oState.GetAnte(0)->GetAmount(0, 0).ToCents());
    if (raise) out.raise = Stake(raiseStake, m_oState.GetRaise(0)->GetAmount(0, 0).ToCents());
    out.hand = Sum(out.ante, out.raise);
    // Read after the main bets are settled, so the change in the bankroll is the jackpot's payment
    // alone. The jackpot stake is always one dollar, 100 cents.
    int64_t before = p.GetBankroll().ToCents();
    if (m_oState.GetNextJackpotSeat() == 0) m_oState.PayJackpotBet(0);
    out.jackpot = Stake(100, p.GetBankroll().ToCents() - before);
    return out;
}

namespace {

// Every hand's strength as its place among the 7,462 different strengths,
// and for every card, pair and three cards the sorted places of the hands
// that hold them, so that "how many hands hold these cards and are weaker
// than x" is a binary search.
class DealerHandLists {
public:
    DealerHandLists() {
        const uint32_t* table = GetFiveCardTable();
        const uint32_t hands = Choose(52, 5);
        std::vector<uint32_t> strengths(hands);
        // The mask drops the table's other bits, so that hands of equal strength compare equal and
        // get the same place.
        for (uint32_t i = 0; i < hands; ++i)
            strengths[i] = table[i] & RANK_TABLE_STRENGTH;
        std::vector<uint32_t> distinct = strengths;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        place.resize(hands);
        for (uint32_t i = 0; i < hands; ++i)
            place[i] =
                uint16_t(std::lower_bound(distinct.begin(), distinct.end(), strengths[i]) - distinct.begin());
        // The weakest hand that qualifies: ace, king, 4, 3, 2.
        CardValue ak[5] = {MakeCard(14, 1), MakeCard(13, 2), MakeCard(4, 1), MakeCard(3, 1), MakeCard(2, 1)};
        // The king's different suit keeps this hand from being a flush, whose place would be far
        // too high for the limit.
        qualifyPlace = Place(ak);
        // One run of equal length per card, pair or triple: 249,900 hands hold a given card,
        // 19,600 a given pair and 1,176 a given triple. Together that is 64,974,000 entries of two
        // bytes, about 130 MB.
        singles.assign(size_t(52) * Choose(51, 4), 0);
        pairs.assign(size_t(Choose(52, 2)) * Choose(50, 3), 0);
        triples.assign(size_t(Choose(52, 3)) * Choose(49, 2), 0);
        // The next free slot in each run. Every hand is filed under its 5 cards, 10 pairs and 10
        // triples, which fills each run exactly.
        std::vector<uint32_t> fill1(52), fill2(Choose(52, 2)), fill3(Choose(52, 3));
        ForEachFiveCardHand([&](const int* c, uint32_t index) {
            uint16_t v = place[index];
            for (int i = 0; i < 5; ++i) {
                singles[size_t(c[i]) * Choose(51, 4) + fill1[c[i]]++] = v;
                for (int j = i + 1; j < 5; ++j) {
                    // Numbers the pairs without gaps, given ascending cards: cards 3 and 10 give
                    // 45 + 3 = 48. A third card 20 adds Choose(20, 3) = 1,140, making triple
                    // 1,188. Below must use the same formulas to find the runs.
                    uint32_t p = Choose(c[j], 2) + uint32_t(c[i]);
                    pairs[size_t(p) * Choose(50, 3) + fill2[p]++] = v;
                    for (int k = j + 1; k < 5; ++k) {
                        uint32_t t = Choose(c[k], 3) + Choose(c[j], 2) + uint32_t(c[i]);
                        triples[size_t(t) * Choose(49, 2) + fill3[t]++] = v;
                    }
                }
            }
        });
        // The runs were filled in hand order; Below's binary searches give wrong counts unless
        // each is sorted by place.
        SortRuns(singles, Choose(51, 4));
        SortRuns(pairs, Choose(50, 3));
        SortRuns(triples, Choose(49, 2));
    }

    // Takes the five cards in any order and sorts their indices first, as the place table is
    // indexed by ascending cards.
    uint16_t Place(const CardValue* five) const {
        int ids[5];
        for (int i = 0; i < 5; ++i)
            ids[i] = CardIndex(five[i]);
        std::sort(ids, ids + 5);
        return place[HandIndex5(ids)];
    }

    // Hands holding the given sorted cards (one to three) that are weaker than each x.
    void Below(const int* ids, int n, const uint32_t* x, int64_t* below, int sign) const {
        const uint16_t* run = nullptr;
        uint32_t size = 0;
        // The assignment inside the index sets the run's length while finding its start. The lower
        // bound then counts the places strictly below each of the three limits, and the signed
        // counts are added to what below already holds.
        if (n == 1)
            run = &singles[size_t(ids[0]) * (size = Choose(51, 4))];
        else if (n == 2)
            run = &pairs[size_t(Choose(ids[1], 2) + ids[0]) * (size = Choose(50, 3))];
        else if (n == 3)
            run = &triples[size_t(Choose(ids[2], 3) + Choose(ids[1], 2) + ids[0]) * (size = Choose(49, 2))];
        if (run) {
            for (int t = 0; t < 3; ++t)
                below[t] += sign * (std::lower_bound(run, run + size, x[t]) - run);
            return;
        }
        // Four cards: the 48 hands they make with each other card.
        for (int card = 0; card < 52; ++card) {
            if (card == ids[0] || card == ids[1] || card == ids[2] || card == ids[3]) continue;
            int h[5], k = 0;
            bool placed = false;
            for (int i = 0; i < 4; ++i) {
                // Puts the extra card in its sorted position, as HandIndex5 needs: 15 joined to 3,
                // 10, 20, 30 gives 3, 10, 15, 20, 30. A card above all four is added after the
                // loop.
                if (!placed && card < ids[i]) h[k++] = card, placed = true;
                h[k++] = ids[i];
            }
            if (!placed) h[k++] = card;
            uint16_t v = place[HandIndex5(h)];
            for (int t = 0; t < 3; ++t)
                below[t] += sign * (v < x[t]);
        }
    }

    std::vector<uint16_t> place;
    uint16_t qualifyPlace = 0;

private:
    static void SortRuns(std::vector<uint16_t>& v, uint32_t run) {
        for (size_t at = 0; at < v.size(); at += run)
            std::sort(v.begin() + long(at), v.begin() + long(at + run));
    }
    std::vector<uint16_t> singles, pairs, triples;
};

// The first call builds the lists, which is slow and takes much memory; later calls return the
// same object.
const DealerHandLists& Lists() {
    static const DealerHandLists lists;
    return lists;
}

// Raising returns 4 antes when the dealer does not qualify, 4 + 2 x pay when
// the seat wins and 3 on a tie, for 3 antes down; folding loses the one ante.
bool RaiseBeatsFold(const uint32_t* n, int32_t pays) {
    // Raising beats folding when its return less 3 antes exceeds the loss of 1, hence a return
    // above 2 antes a hand; equality folds. With 40 hands not qualifying, 10 beaten at a pay of 1
    // and 50 winning, 160 + 60 = 220 exceeds 200 and the seat raises. With only 6 beaten and 54
    // winning, 160 + 36 = 196 and it folds.
    int64_t total = int64_t(n[0]) + n[1] + n[2] + n[3];
    return 4 * int64_t(n[0]) + (4 + 2 * int64_t(pays)) * n[1] + 3 * int64_t(n[3]) > 2 * total;
}

} // namespace

// Sorts the dealer's possible hands into four counts: not qualifying, beaten by the seat, beating
// the seat, and tied. The up card must not be one of the seat's cards.
DealerCounts CountCaribbeanDealerHands(const CardValue* seat, CardValue upCard) {
    const DealerHandLists& lists = Lists();
    int seatIds[5];
    for (int i = 0; i < 5; ++i)
        seatIds[i] = CardIndex(seat[i]);
    std::sort(seatIds, seatIds + 5);
    int u = CardIndex(upCard);
    uint32_t p = lists.Place(seat), q = lists.qualifyPlace;
    // Counting places below q, p and p + 1 gives the hands that don't qualify, those weaker than
    // the seat's, and those no stronger. Differences between them give the wins and ties.
    uint32_t limits[3] = {q, p, p + 1};
    int64_t below[3] = {};
    // Hands holding the up card and none of the seat's cards, by inclusion and
    // exclusion over the seat cards they do hold (at most four).
    for (int mask = 0; mask < 32; ++mask) {
        int ids[6] = {u}, n = 1;
        for (int i = 0; i < 5; ++i)
            if (mask & (1 << i)) ids[n++] = seatIds[i];
        // All five seat cards with the up card make six, which no five-card hand can hold.
        if (n == 6) continue;
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && ids[j - 1] > ids[j]; --j)
                std::swap(ids[j - 1], ids[j]);
        // Holding an odd number of seat cards subtracts, an even number adds. Over all hands the
        // terms are 249,900 - 5 x 19,600 + 10 x 1,176 - 10 x 48 + 5 = 163,185, which is Choose(46,
        // 4).
        int sign = (n - 1) % 2 ? -1 : 1;
        // Four seat cards and the up card already make one complete hand, so it is compared
        // directly.
        if (n == 5) {
            uint16_t v = lists.place[HandIndex5(ids)];
            for (int t = 0; t < 3; ++t)
                below[t] += sign * int64_t(v < limits[t]);
        } else {
            lists.Below(ids, n, limits, below, sign);
        }
    }
    const int64_t all = Choose(46, 4);
    DealerCounts out;
    out.n[0] = uint32_t(below[0]);
    // When the seat's own hand is below the qualifying one, no qualifying dealer hand is weaker or
    // equal, so wins and ties are 0. Weaker dealer hands are already in n[0] and must not be
    // counted twice. At exactly the qualifying strength there can be ties but no wins.
    out.n[1] = p > q ? uint32_t(below[1] - below[0]) : 0;
    out.n[3] = p >= q ? uint32_t(below[2] - below[1]) : 0;
    out.n[2] = uint32_t(all - below[0] - out.n[1] - out.n[3]);
    return out;
}

// Gets the same four counts without the lists, by ranking each of the 163,185 ways to complete the
// dealer's hand from the 46 unseen cards.
DealerCounts CountCaribbeanDealerHandsByEnumeration(const CardValue* seat, CardValue upCard) {
    int used[6];
    for (int i = 0; i < 5; ++i)
        used[i] = CardIndex(seat[i]);
    used[5] = CardIndex(upCard);
    int unseen[52];
    int n = Unseen(used, 6, unseen);
    uint32_t p = FiveCardEntry(seat) & RANK_TABLE_STRENGTH;
    DealerCounts out;
    CardValue dealer[5];
    dealer[4] = upCard;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d) {
                    dealer[0] = CardFromIndex(unseen[a]), dealer[1] = CardFromIndex(unseen[b]);
                    dealer[2] = CardFromIndex(unseen[c]), dealer[3] = CardFromIndex(unseen[d]);
                    uint32_t v = FiveCardEntry(dealer), s = v & RANK_TABLE_STRENGTH;
                    // The qualifying flag is tested first, so a dealer hand that doesn't qualify
                    // never counts as a win, loss or tie, whatever its strength.
                    ++out.n[(v & RANK_TABLE_NO_QUALIFY) ? 0 : s < p ? 1 : s > p ? 2 : 3];
                }
    return out;
}

bool CaribbeanRaiseIsBetter(const CardValue* seat, CardValue upCard) {
    DealerCounts c = CountCaribbeanDealerHands(seat, upCard);
    return RaiseBeatsFold(c.n,
                          CaribbeanRaisePays(StrengthCategory(FiveCardEntry(seat) & RANK_TABLE_STRENGTH)));
}

CaribbeanExact ComputeCaribbeanExact(int32_t anteDollars, RaiseStrategy strategy, const PartsRunner& run) {
    // The seat's hands by suit pattern: the four suits' rank sets, sorted, and
    // how many hands share them.
    std::map<uint64_t, int> classes;
    ForEachFiveCardHand([&](const int* ids, uint32_t) {
        // Each suit becomes a 13-bit rank set, and sorting the four sets gives hands that differ
        // only by swapping suits the same 52-bit key. Only one hand of each class is then worked
        // out and weighted, so a strategy must not prefer one suit to another.
        uint64_t masks[4] = {};
        for (int k = 0; k < 5; ++k)
            masks[ids[k] / 13] |= uint64_t(1) << (ids[k] % 13);
        std::sort(masks, masks + 4);
        ++classes[masks[0] | masks[1] << 13 | masks[2] << 26 | masks[3] << 39];
    });
    std::vector<std::pair<uint64_t, int>> list(classes.begin(), classes.end());
    // Builds the lists before the parts start, so that no part has to.
    Lists();
    // Each part writes only its own slot, and the sums are integers, so the order in which the
    // parts finish doesn't change the total.
    std::vector<CaribbeanExact> parts(list.size());
    const int64_t A = int64_t(anteDollars) * 100;
    run(int64_t(list.size()), [&](int64_t part) {
        uint64_t key = list[size_t(part)].first;
        int weight = list[size_t(part)].second;
        CardValue seat[5];
        int used[5], k = 0;
        for (int suit = 0; suit < 4; ++suit)
            for (int r = 0; r < 13; ++r)
                if ((key >> (13 * suit)) & (uint64_t(1) << r))
                    used[k] = suit * 13 + r, seat[k] = CardFromIndex(used[k]), ++k;
        int rest[52];
        int n = Unseen(used, 5, rest);
        uint32_t p = FiveCardEntry(seat) & RANK_TABLE_STRENGTH;
        int32_t category = StrengthCategory(p);
        int64_t pays = CaribbeanRaisePays(category), jackpot = int64_t(CaribbeanJackpotPay(category)) * 100;
        CaribbeanExact& out = parts[size_t(part)];
        for (int i = 0; i < n; ++i) {
            DealerCounts counts = CountCaribbeanDealerHands(seat, CardFromIndex(rest[i]));
            const uint32_t* c = counts.n;
            // There are about 2 x 10^13 weighted rounds in all. At 5,000 dollars wagered a round,
            // the total in cents would already overflow 64 bits, hence the 128-bit arithmetic.
            __int128 N = __int128(c[0]) + c[1] + c[2] + c[3];
            bool raise = strategy == RaiseStrategy::Table
                             ? CaribbeanStudAI::ShouldRaiseHand(seat, CardFromIndex(rest[i]))
                             : RaiseBeatsFold(c, int32_t(pays));
            __int128 anteBack = 0, raiseBack = 0;
            if (raise) {
                // The ante doubles when the dealer fails to qualify or loses, and comes back on a
                // tie. The raise of 2A comes back unpaid on no qualify or a tie, and earns its pay
                // only on a win. With A = 500 and a pay of 1, a win returns 1,000 on the ante and
                // 2,000 on the raise.
                anteBack = 2 * A * (__int128(c[0]) + c[1]) + A * __int128(c[3]);
                raiseBack = 2 * A * (__int128(c[0]) + c[3]) + (2 * A + 2 * A * pays) * __int128(c[1]);
            }
            out.ante.Add(Line(N * weight, N * weight * A, anteBack * weight));
            // The raise line counts only the rounds that raised, so its average is per raise made.
            // The hand line counts all rounds, with three antes down or one.
            if (raise) out.raise.Add(Line(N * weight, N * weight * 2 * A, raiseBack * weight));
            out.hand.Add(Line(N * weight, N * weight * (raise ? 3 : 1) * A, (anteBack + raiseBack) * weight));
            // The jackpot dollar is spent in every round, but a folded hand collects nothing from
            // it.
            out.jackpot.Add(Line(N * weight, N * weight * 100, raise ? N * weight * jackpot : 0));
        }
    });
    CaribbeanExact total;
    for (const CaribbeanExact& p : parts) {
        total.ante.Add(p.ante), total.raise.Add(p.raise), total.hand.Add(p.hand),
            total.jackpot.Add(p.jackpot);
    }
    return total;
}

// --- three card poker ---

ThreeCardRoundDriver::ThreeCardRoundDriver(int32_t anteDollars, int32_t pairPlusDollars)
    : m_oState(&m_oSeats), m_iAnte(anteDollars), m_iPairPlus(pairPlusDollars) {
    SeatOne(m_oSeats);
    m_oState.Init();
}

void ThreeCardRoundDriver::Bet() {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    // The pair plus goes down first, as the computer players place it.
    Money pairPlus = {m_iPairPlus, 0}, ante = {m_iAnte, 0};
    // A stake of 0 puts down no chip, so either bet can be played alone.
    if (m_iPairPlus) m_oState.GetBet(0, THREE_CARD_PAIR_PLUS)->PlaceChip(&pairPlus, 0, true);
    if (m_iAnte) m_oState.GetBet(0, THREE_CARD_ANTE)->PlaceChip(&ante, 0, true);
    m_oSeats.players[0].inRound = 1;
}

ThreeCardRound ThreeCardRoundDriver::Play() {
    Bet();
    for (int hand; (hand = m_oState.GetNextHandToDeal()) != -1;)
        for (int i = 0; i < 3; ++i)
            m_oState.AddCard(hand, m_oState.GetDeck()->DealCard());
    return Finish();
}

ThreeCardRound ThreeCardRoundDriver::PlayHands(const CardValue* seat, const CardValue* dealer) {
    Bet();
    for (int i = 0; i < 3; ++i)
        m_oState.SetCard(0, i, seat[i]), m_oState.SetCard(DEALER_SEAT, i, dealer[i]);
    return Finish();
}

ThreeCardRound ThreeCardRoundDriver::Finish() {
    CasinoPlayer& p = m_oSeats.players[0];
    int64_t before = p.GetBankroll().ToCents();
    int64_t anteStake = m_oState.GetBet(0, THREE_CARD_ANTE)->GetAmount(0, 0).ToCents();
    int64_t pairStake = m_oState.GetBet(0, THREE_CARD_PAIR_PLUS)->GetAmount(0, 0).ToCents();
    bool fold = false;
    if (m_oState.GetNextSeatToDecide() == 0) {
        fold = ThreeCardPokerAI(&m_oState).ShouldFold(0);
        m_oState.ApplyDecision(0, fold);
        m_oState.bDecided[0] = 1;
    }
    int64_t playStake = m_oState.GetBet(0, THREE_CARD_PLAY)->GetAmount(0, 0).ToCents();
    // The play bet left the bankroll after before was read. Taking it off here makes back the full
    // sum that settlement returned, stakes included.
    before -= playStake;
    if (m_oState.GetNextSeatToSettle() == 0) {
        m_oState.SettleSeat(0);
        p.settled = 1;
    }
    int64_t back = p.GetBankroll().ToCents() - before;
    ThreeCardRound out;
    int64_t playBack = m_oState.GetBet(0, THREE_CARD_PLAY)->GetAmount(0, 0).ToCents();
    int64_t pairBack = m_oState.GetBet(0, THREE_CARD_PAIR_PLUS)->GetAmount(0, 0).ToCents();
    if (playStake) out.play = Stake(playStake, playBack);
    if (pairStake) out.pairPlus = Stake(pairStake, pairBack);
    // The ante line takes the ante back with its bonus.
    if (anteStake) out.ante = Stake(anteStake, back - playBack - pairBack);
    out.hand = Sum(out.ante, out.play);
    return out;
}

ThreeCardExact ComputeThreeCardExact(int32_t anteDollars, int32_t pairPlusDollars, const PartsRunner& run) {
    const uint32_t* table = GetThreeCardTable();
    const int64_t A = int64_t(anteDollars) * 100, P = int64_t(pairPlusDollars) * 100;
    std::vector<ThreeCardExact> parts(52);
    run(52, [&](int64_t part) {
        ThreeCardExact& out = parts[size_t(part)];
        int s[3];
        s[2] = int(part);
        // The part is the highest card of the seat's hand, so each of the 22,100 hands falls in
        // exactly one part. Parts 0 and 1 are empty and later parts hold more hands, up to 1,275
        // in part 51.
        for (s[1] = 1; s[1] < s[2]; ++s[1])
            for (s[0] = 0; s[0] < s[1]; ++s[0]) {
                CardValue seat[3] = {CardFromIndex(s[0]), CardFromIndex(s[1]), CardFromIndex(s[2])};
                uint32_t p = table[HandIndex3(s)] & RANK_TABLE_STRENGTH;
                int32_t category = RankPokerHand(seat, 3);
                // Without an ante there is nothing to fold, and the pair plus is judged on the
                // hand alone.
                bool fold = A != 0 && ThreeCardPokerAI::ShouldFoldHand(seat);
                int rest[52];
                int n = Unseen(s, 3, rest);
                __int128 c[4] = {}; // no qualify, seat wins, seat loses, tie
                for (int d2 = 2; d2 < n; ++d2)
                    for (int d1 = 1; d1 < d2; ++d1)
                        for (int d0 = 0; d0 < d1; ++d0) {
                            // Because rest is ascending and d0 < d1 < d2, the three cards are
                            // already in the order HandIndex3 needs. Each seat hand meets
                            // Choose(49, 3) = 18,424 dealer hands.
                            int d[3] = {rest[d0], rest[d1], rest[d2]};
                            uint32_t v = table[HandIndex3(d)], q = v & RANK_TABLE_STRENGTH;
                            ++c[(v & RANK_TABLE_NO_QUALIFY) ? 0 : p > q ? 1 : p < q ? 2 : 3];
                        }
                __int128 N = c[0] + c[1] + c[2] + c[3];
                if (P) {
                    // Folding gives up the pair plus as well, even with a pair or better.
                    __int128 back =
                        fold || category < POKER_ONE_PAIR ? 0 : N * (P + P * ThreeCardPairPlusPays(category));
                    out.pairPlus.Add(Line(N, N * P, back));
                }
                if (!A) continue;
                if (fold) {
                    out.ante.Add(Line(N, N * A, 0));
                    out.hand.Add(Line(N, N * A, 0));
                    continue;
                }
                __int128 playBack = A * (c[0] + c[3]) + 2 * A * c[1];
                // The bonus is multiplied by N, not by the wins, since a hand that stays in earns
                // it even when the dealer wins. The play bet differs from the ante when the dealer
                // doesn't qualify: it only comes back, while the ante doubles.
                __int128 anteBack = 2 * A * (c[0] + c[1]) + A * c[3] + N * A * ThreeCardAnteBonus(category);
                out.play.Add(Line(N, N * A, playBack));
                out.ante.Add(Line(N, N * A, anteBack));
                out.hand.Add(Line(N, N * 2 * A, anteBack + playBack));
            }
    });
    ThreeCardExact total;
    for (const ThreeCardExact& p : parts) {
        total.ante.Add(p.ante), total.play.Add(p.play), total.pairPlus.Add(p.pairPlus),
            total.hand.Add(p.hand);
    }
    return total;
}

// --- let it ride ---

LetItRideRoundDriver::LetItRideRoundDriver(int32_t betDollars, RaiseStrategy strategy)
    : m_oState(&m_oSeats), m_iBet(betDollars), m_eStrategy(strategy) {
    SeatOne(m_oSeats);
    m_oState.Init();
}

bool LetItRideRoundDriver::Decide() const {
    const CardValue* hand = m_oState.GetHand(0);
    int n = m_oState.CountCards(0);
    return m_eStrategy == RaiseStrategy::Table ? LetItRideAI::ShouldLetItRideHand(hand, n)
                                               : LetItRideIsBetter(hand, n);
}

void LetItRideRoundDriver::Bet() {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money bet = {m_iBet, 0};
    m_oState.GetBet(0, 0)->PlaceChip(&bet, 0, true);
}

LetItRideRound LetItRideRoundDriver::Play() {
    Bet();
    for (int seat; (seat = m_oState.GetNextSeatToDeal()) != -1;)
        for (int i = 0; i < 3; ++i)
            m_oState.AddCard(seat, m_oState.GetDeck()->DealCard());
    return Round(nullptr);
}

LetItRideRound LetItRideRoundDriver::PlayHands(const CardValue* own, const CardValue* community) {
    Bet();
    for (int i = 0; i < 3; ++i)
        m_oState.AddCard(0, own[i]);
    return Round(community);
}

// Takes the two decisions, each followed by a community card, then settles. PlayHands supplies
// both cards; Play passes null, and AdvanceStage then gets 0 for each.
LetItRideRound LetItRideRoundDriver::Round(const CardValue* community) {
    CasinoPlayer& p = m_oSeats.players[0];
    for (int stage = 0; stage < 2; ++stage) {
        m_oState.ApplyDecision(0, Decide());
        m_oState.bDecided[0] = 1;
        m_oState.AdvanceStage(community ? community[stage] : 0);
    }
    LetItRideRound out;
    int64_t stake[3];
    // Read after both decisions, so a bet taken back shows 0 and is left out, and before
    // settlement, when the spots start to hold the returns.
    for (int k = 0; k < 3; ++k)
        stake[k] = m_oState.GetBet(0, k)->GetAmount(0, 0).ToCents();
    m_oState.SettleSeat(0);
    p.settled = 1;
    for (int k = 0; k < 3; ++k) {
        if (stake[k]) out.bet[k] = Stake(stake[k], m_oState.GetBet(0, k)->GetAmount(0, 0).ToCents());
        out.hand = Sum(out.hand, out.bet[k]);
    }
    return out;
}

namespace {

// What a one-unit bet brings on five cards, net: its pay, or -1.
int32_t LetItRideNet(const CardValue* five) {
    int32_t pays = LetItRidePays(LetItRideCategoryOf(FiveCardEntry(five)));
    return pays ? pays : -1;
}

} // namespace

// Goes through every way to complete the hand, 48 fifth cards for four cards or 1,176 pairs for
// three, and says yes only when the net is above zero. If 6 of the 48 cards paid 8 and the rest
// nothing, 48 - 42 = 6 lets the bet ride; with 5 such cards, 40 - 43 = -3 takes it back. The count
// must be 3 or 4.
bool LetItRideIsBetter(const CardValue* cards, int count) {
    int used[4];
    for (int i = 0; i < count; ++i)
        used[i] = CardIndex(cards[i]);
    int rest[52];
    int n = Unseen(used, count, rest);
    CardValue five[5];
    for (int i = 0; i < count; ++i)
        five[i] = cards[i];
    int64_t net = 0;
    if (count == 4) {
        for (int i = 0; i < n; ++i) {
            five[4] = CardFromIndex(rest[i]);
            net += LetItRideNet(five);
        }
    } else {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                five[3] = CardFromIndex(rest[i]), five[4] = CardFromIndex(rest[j]);
                net += LetItRideNet(five);
            }
    }
    return net > 0;
}

LetItRideExact ComputeLetItRideExact(int32_t betDollars, RaiseStrategy strategy, const PartsRunner& run) {
    const int64_t B = int64_t(betDollars) * 100;
    std::vector<LetItRideExact> parts(52);
    auto decide = [&](const CardValue* cards, int n) {
        return strategy == RaiseStrategy::Table ? LetItRideAI::ShouldLetItRideHand(cards, n)
                                                : LetItRideIsBetter(cards, n);
    };
    run(52, [&](int64_t part) {
        LetItRideExact& out = parts[size_t(part)];
        int s[3];
        s[2] = int(part);
        for (s[1] = 1; s[1] < s[2]; ++s[1])
            for (s[0] = 0; s[0] < s[1]; ++s[0]) {
                CardValue five[5] = {CardFromIndex(s[0]), CardFromIndex(s[1]), CardFromIndex(s[2])};
                bool first = decide(five, 3);
                int rest[52];
                int n = Unseen(s, 3, rest);
                for (int i = 0; i < n; ++i) {
                    five[3] = CardFromIndex(rest[i]);
                    bool second = decide(five, 4);
                    // The two community cards are taken in order, 49 x 48 = 2,352 ways, because
                    // the second decision sees only the first of them. Unordered pairs would lose
                    // that difference.
                    for (int j = 0; j < n; ++j) {
                        if (j == i) continue;
                        five[4] = CardFromIndex(rest[j]);
                        int32_t pays = LetItRidePays(LetItRideCategoryOf(FiveCardEntry(five)));
                        __int128 back = pays ? B + B * pays : 0;
                        // The third bet can't be taken back, so it counts in every round. All bets
                        // left up share the same return: the stake plus its pay, or nothing.
                        bool up[3] = {first, second, true};
                        __int128 wagered = 0, returned = 0;
                        for (int k = 0; k < 3; ++k)
                            if (up[k]) {
                                out.bet[k].Add(Line(1, B, back));
                                wagered += B, returned += back;
                            }
                        out.hand.Add(Line(1, wagered, returned));
                    }
                }
            }
    });
    LetItRideExact total;
    for (const LetItRideExact& p : parts) {
        for (int k = 0; k < 3; ++k)
            total.bet[k].Add(p.bet[k]);
        total.hand.Add(p.hand);
    }
    return total;
}

// --- pai gow poker ---

PaiGowRoundDriver::PaiGowRoundDriver(int32_t betDollars) : m_oState(&m_oSeats), m_iBet(betDollars) {
    SeatOne(m_oSeats);
    m_oState.InitializeBets();
}

void PaiGowRoundDriver::Bet() {
    m_oState.ResetTable();
    Restore(m_oSeats.players[0]);
    // With the dealer as banker, the seat always plays against the house.
    m_oState.bankerSeat = DEALER_SEAT;
    m_oState.SetCurrentSeat(0, false);
    Money bet = {m_iBet, 0};
    m_oState.GetBet(0)->PlaceChip(&bet, 0, true);
    m_oSeats.players[0].inRound = 1;
}

BetMoney PaiGowRoundDriver::Play() {
    Bet();
    m_oState.PickFirstHand();
    for (int seat; (seat = m_oState.GetNextSeatToDeal()) != -1;) {
        for (int i = 0; i < 7; ++i)
            m_oState.AddCard(seat, m_oState.GetDeck()->DealCard());
        // Sorted as soon as its seven cards are in, because the hand is set later by positions
        // within it, low1 and low2.
        m_oState.SortHand(seat);
    }
    return Finish();
}

BetMoney PaiGowRoundDriver::PlayHands(const CardValue* seat, const CardValue* dealer) {
    Bet();
    for (int i = 0; i < 7; ++i)
        m_oState.SetCard(0, i, seat[i]), m_oState.SetCard(DEALER_SEAT, i, dealer[i]);
    m_oState.SortHand(0);
    m_oState.SortHand(DEALER_SEAT);
    return Finish();
}

BetMoney PaiGowRoundDriver::Finish() {
    CasinoPlayer& p = m_oSeats.players[0];
    // Sets each hand that is still due, the dealer's included if the state names it, by the same
    // house way. Marking handSet tells the state that the seat is done, so that it can name the
    // next one.
    for (int seat; (seat = m_oState.GetNextSeatToSetHand()) != -1;) {
        m_oState.GetAI()->SetHouseWay(seat, &m_oState.low1[seat], &m_oState.low2[seat]);
        m_oState.handSet[seat] = 1;
    }
    int64_t stake = m_oState.GetBet(0)->GetAmount(0, 0).ToCents();
    // Read after the bet was placed, so the difference is all that settlement paid into the
    // bankroll. A 10 dollar bet handed back untouched would show as 1,000 cents wagered and 1,000
    // returned.
    int64_t before = p.GetBankroll().ToCents();
    m_oState.CompareWithBanker(0);
    m_oState.Settle(0);
    p.settled = 1;
    return Stake(stake, p.GetBankroll().ToCents() - before);
}
