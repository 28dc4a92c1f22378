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
constexpr int32_t kTableMaximum = 10000000;

void SeatOne(TableSeats& seats) {
    seats.SetLimits(1, kTableMaximum);
    seats.players[0].SetKind(KIND_COMPUTER);
    seats.players[0].SetName("sim");
}

void Restore(CasinoPlayer& p) {
    p.SetBankroll(Money{kRestoredBankroll, 0});
    p.SetRoundResult({});
    p.SetRoomResult({});
}

BetMoney Stake(int64_t wagered, int64_t returned) {
    return {wagered, returned, true};
}

BetMoney Sum(const BetMoney& a, const BetMoney& b) {
    return {a.wagered + b.wagered, a.returned + b.returned, a.placed || b.placed};
}

// The unseen cards: every index not in used, ascending.
int Unseen(const int* used, int usedCount, int* out) {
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

CaribbeanRound CaribbeanRoundDriver::Play() {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money ante = {m_iAnte, 0};
    m_oState.GetAnte(0)->PlaceChip(&ante, 0, true);
    m_oSeats.players[0].inRound = 1;
    m_oState.PlaceJackpotBet(0);
    while (m_oState.CountCards(DEALER_SEAT) < 5) {
        int seat = m_oState.GetNextSeatToDeal();
        m_oState.AddCard(seat, m_oState.GetDeck()->DealCard());
    }
    return Finish();
}

CaribbeanRound CaribbeanRoundDriver::PlayHands(const CardValue* seat, const CardValue* dealer) {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money ante = {m_iAnte, 0};
    m_oState.GetAnte(0)->PlaceChip(&ante, 0, true);
    m_oSeats.players[0].inRound = 1;
    m_oState.PlaceJackpotBet(0);
    for (int i = 0; i < 5; ++i)
        m_oState.SetCard(0, i, seat[i]), m_oState.SetCard(DEALER_SEAT, i, dealer[i]);
    return Finish();
}

CaribbeanRound CaribbeanRoundDriver::Finish() {
    CasinoPlayer& p = m_oSeats.players[0];
    bool raise = m_eStrategy == RaiseStrategy::Part
                     ? CaribbeanStudAI(&m_oState).ShouldRaise(0)
                     : CaribbeanRaiseIsBetter(m_oState.GetHand(0), m_oState.GetCard(DEALER_SEAT, 4));
    int64_t anteStake = m_oState.GetAnte(0)->GetAmount(0, 0).ToCents();
    m_oState.CarryOutDecision(0, !raise);
    int64_t raiseStake = m_oState.GetRaise(0)->GetAmount(0, 0).ToCents();
    if (raise) {
        m_oState.SettleSeat(0);
        p.settled = 1;
    }
    CaribbeanRound out;
    out.ante = Stake(anteStake, m_oState.GetAnte(0)->GetAmount(0, 0).ToCents());
    if (raise) out.raise = Stake(raiseStake, m_oState.GetRaise(0)->GetAmount(0, 0).ToCents());
    out.hand = Sum(out.ante, out.raise);
    int64_t before = p.GetBankroll().ToCents();
    if (m_oState.GetNextJackpotSeat() == 0) m_oState.PayJackpotBet(0);
    out.jackpot = Stake(100, p.GetBankroll().ToCents() - before);
    return out;
}

namespace {

// Counts of the dealer hands that do not qualify, lose to the seat, beat it
// and tie it, by the card that is the up card.
struct UpCardCounts {
    uint32_t n[52][4] = {};
};

// Every dealer hand from the given cards (ascending indexes), against a seat
// of strength p; each hand counts once under each of its five cards.
void CountDealerHands(const int* a, int count, uint32_t p, UpCardCounts& out) {
    const uint32_t* table = GetFiveCardTable();
    uint32_t* flat = &out.n[0][0];
    uint32_t c1[52], c2[52], c3[52], c4[52], c5[52];
    for (int i = 0; i < count; ++i) {
        c1[i] = uint32_t(a[i]);
        c2[i] = Choose(a[i], 2), c3[i] = Choose(a[i], 3), c4[i] = Choose(a[i], 4), c5[i] = Choose(a[i], 5);
    }
    for (int i4 = 4; i4 < count; ++i4)
        for (int i3 = 3; i3 < i4; ++i3)
            for (int i2 = 2; i2 < i3; ++i2)
                for (int i1 = 1; i1 < i2; ++i1) {
                    const uint32_t* row = table + c5[i4] + c4[i3] + c3[i2] + c2[i1];
                    uint64_t local = 0; // four 16-bit counts
                    // Without branches: the outcomes come in no order a predictor could learn.
                    for (int i0 = 0; i0 < i1; ++i0) {
                        uint32_t v = row[c1[i0]];
                        uint32_t d = v & RANK_TABLE_STRENGTH, qualifies = 1 - (v >> 31);
                        uint32_t o = qualifies * (1 + (d > p) + 2 * (d == p));
                        ++flat[c1[i0] * 4 + o];
                        local += uint64_t(1) << (16 * o);
                    }
                    for (int o = 0; o < 4; ++o) {
                        uint32_t k = uint32_t(local >> (16 * o)) & 0xFFFF;
                        out.n[a[i1]][o] += k, out.n[a[i2]][o] += k, out.n[a[i3]][o] += k,
                            out.n[a[i4]][o] += k;
                    }
                }
}

// Raising returns 4 antes when the dealer does not qualify, 4 + 2 x pay when
// the seat wins and 3 on a tie, for 3 antes down; folding loses the one ante.
bool RaiseBeatsFold(const uint32_t* n, int32_t pays) {
    int64_t total = int64_t(n[0]) + n[1] + n[2] + n[3];
    return 4 * int64_t(n[0]) + (4 + 2 * int64_t(pays)) * n[1] + 3 * int64_t(n[3]) > 2 * total;
}

} // namespace

bool CaribbeanRaiseIsBetter(const CardValue* seat, CardValue upCard) {
    int used[6];
    for (int i = 0; i < 5; ++i)
        used[i] = CardIndex(seat[i]);
    used[5] = CardIndex(upCard);
    int unseen[52];
    int n = Unseen(used, 6, unseen);
    int u = used[5];
    // The dealer's hands that hold the up card: the up card and four unseen cards.
    const uint32_t* table = GetFiveCardTable();
    uint32_t p = FiveCardEntry(seat) & RANK_TABLE_STRENGTH;
    uint32_t counts[4] = {};
    int d[4];
    for (d[3] = 3; d[3] < n; ++d[3])
        for (d[2] = 2; d[2] < d[3]; ++d[2])
            for (d[1] = 1; d[1] < d[2]; ++d[1])
                for (d[0] = 0; d[0] < d[1]; ++d[0]) {
                    int ids[5], k = 0;
                    bool placed = false;
                    for (int i = 0; i < 4; ++i) {
                        if (!placed && u < unseen[d[i]]) ids[k++] = u, placed = true;
                        ids[k++] = unseen[d[i]];
                    }
                    if (!placed) ids[k++] = u;
                    uint32_t v = table[HandIndex5(ids)];
                    uint32_t s = v & RANK_TABLE_STRENGTH;
                    ++counts[(v & RANK_TABLE_NO_QUALIFY) ? 0 : s < p ? 1 : s > p ? 2 : 3];
                }
    return RaiseBeatsFold(counts, CaribbeanRaisePays(StrengthCategory(p)));
}

CaribbeanExact ComputeCaribbeanExact(int32_t anteDollars, RaiseStrategy strategy, const PartsRunner& run) {
    // The seat's hands by suit pattern: the four suits' rank sets, sorted, and
    // how many hands share them.
    std::map<uint64_t, int> classes;
    int ids[5];
    for (ids[4] = 4; ids[4] < 52; ++ids[4])
        for (ids[3] = 3; ids[3] < ids[4]; ++ids[3])
            for (ids[2] = 2; ids[2] < ids[3]; ++ids[2])
                for (ids[1] = 1; ids[1] < ids[2]; ++ids[1])
                    for (ids[0] = 0; ids[0] < ids[1]; ++ids[0]) {
                        uint64_t masks[4] = {};
                        for (int id : ids)
                            masks[id / 13] |= uint64_t(1) << (id % 13);
                        std::sort(masks, masks + 4);
                        ++classes[masks[0] | masks[1] << 13 | masks[2] << 26 | masks[3] << 39];
                    }
    std::vector<std::pair<uint64_t, int>> list(classes.begin(), classes.end());
    GetFiveCardTable();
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
        static thread_local UpCardCounts counts;
        counts = UpCardCounts();
        CountDealerHands(rest, n, p, counts);
        CaribbeanExact& out = parts[size_t(part)];
        for (int i = 0; i < n; ++i) {
            const uint32_t* c = counts.n[rest[i]];
            __int128 N = __int128(c[0]) + c[1] + c[2] + c[3];
            bool raise = strategy == RaiseStrategy::Part
                             ? CaribbeanStudAI::ShouldRaiseHand(seat, CardFromIndex(rest[i]))
                             : RaiseBeatsFold(c, int32_t(pays));
            __int128 anteBack = 0, raiseBack = 0;
            if (raise) {
                anteBack = 2 * A * (__int128(c[0]) + c[1]) + A * __int128(c[3]);
                raiseBack = 2 * A * (__int128(c[0]) + c[3]) + (2 * A + 2 * A * pays) * __int128(c[1]);
            }
            out.ante.Add(Line(N * weight, N * weight * A, anteBack * weight));
            if (raise) out.raise.Add(Line(N * weight, N * weight * 2 * A, raiseBack * weight));
            out.hand.Add(Line(N * weight, N * weight * (raise ? 3 : 1) * A, (anteBack + raiseBack) * weight));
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

ThreeCardRound ThreeCardRoundDriver::Play() {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money pairPlus = {m_iPairPlus, 0}, ante = {m_iAnte, 0};
    if (m_iPairPlus) m_oState.GetBet(0, THREE_CARD_PAIR_PLUS)->PlaceChip(&pairPlus, 0, true);
    if (m_iAnte) m_oState.GetBet(0, THREE_CARD_ANTE)->PlaceChip(&ante, 0, true);
    m_oSeats.players[0].inRound = 1;
    for (int hand; (hand = m_oState.GetNextHandToDeal()) != -1;)
        for (int i = 0; i < 3; ++i)
            m_oState.AddCard(hand, m_oState.GetDeck()->DealCard());
    return Finish();
}

ThreeCardRound ThreeCardRoundDriver::PlayHands(const CardValue* seat, const CardValue* dealer) {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money pairPlus = {m_iPairPlus, 0}, ante = {m_iAnte, 0};
    if (m_iPairPlus) m_oState.GetBet(0, THREE_CARD_PAIR_PLUS)->PlaceChip(&pairPlus, 0, true);
    if (m_iAnte) m_oState.GetBet(0, THREE_CARD_ANTE)->PlaceChip(&ante, 0, true);
    m_oSeats.players[0].inRound = 1;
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
        for (s[1] = 1; s[1] < s[2]; ++s[1])
            for (s[0] = 0; s[0] < s[1]; ++s[0]) {
                CardValue seat[3] = {CardFromIndex(s[0]), CardFromIndex(s[1]), CardFromIndex(s[2])};
                uint32_t p = table[HandIndex3(s)] & RANK_TABLE_STRENGTH;
                int32_t category = RankPokerHand(seat, 3);
                bool fold = A != 0 && ThreeCardPokerAI::ShouldFoldHand(seat);
                int rest[52];
                int n = Unseen(s, 3, rest);
                __int128 c[4] = {}; // no qualify, seat wins, seat loses, tie
                for (int d2 = 2; d2 < n; ++d2)
                    for (int d1 = 1; d1 < d2; ++d1)
                        for (int d0 = 0; d0 < d1; ++d0) {
                            int d[3] = {rest[d0], rest[d1], rest[d2]};
                            uint32_t v = table[HandIndex3(d)], q = v & RANK_TABLE_STRENGTH;
                            ++c[(v & RANK_TABLE_NO_QUALIFY) ? 0 : p > q ? 1 : p < q ? 2 : 3];
                        }
                __int128 N = c[0] + c[1] + c[2] + c[3];
                if (P) {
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
    return m_eStrategy == RaiseStrategy::Part ? LetItRideAI::ShouldLetItRideHand(hand, n)
                                              : LetItRideIsBetter(hand, n);
}

LetItRideRound LetItRideRoundDriver::Play() {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money bet = {m_iBet, 0};
    m_oState.GetBet(0, 0)->PlaceChip(&bet, 0, true);
    for (int seat; (seat = m_oState.GetNextSeatToDeal()) != -1;)
        for (int i = 0; i < 3; ++i)
            m_oState.AddCard(seat, m_oState.GetDeck()->DealCard());
    return Round(nullptr);
}

LetItRideRound LetItRideRoundDriver::PlayHands(const CardValue* own, const CardValue* community) {
    m_oState.ResetRound();
    Restore(m_oSeats.players[0]);
    m_oState.SetCurrentSeat(0, false);
    Money bet = {m_iBet, 0};
    m_oState.GetBet(0, 0)->PlaceChip(&bet, 0, true);
    for (int i = 0; i < 3; ++i)
        m_oState.AddCard(0, own[i]);
    return Round(community);
}

LetItRideRound LetItRideRoundDriver::Round(const CardValue* community) {
    CasinoPlayer& p = m_oSeats.players[0];
    for (int stage = 0; stage < 2; ++stage) {
        m_oState.ApplyDecision(0, Decide());
        m_oState.bDecided[0] = 1;
        m_oState.AdvanceStage(community ? community[stage] : 0);
    }
    LetItRideRound out;
    int64_t stake[3];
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
        return strategy == RaiseStrategy::Part ? LetItRideAI::ShouldLetItRideHand(cards, n)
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
                    for (int j = 0; j < n; ++j) {
                        if (j == i) continue;
                        five[4] = CardFromIndex(rest[j]);
                        int32_t pays = LetItRidePays(LetItRideCategoryOf(FiveCardEntry(five)));
                        __int128 back = pays ? B + B * pays : 0;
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
