// The evaluations as they were before the table-driven valuation: today's
// code paths kept callable so that the tests compare the new ones with them
// value for value and the benchmarks report both in one run.
#pragma once
#include "games/poker/PokerCardBag.h"
#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include <algorithm>

namespace pokerref {

using namespace PokerEvaluator;

// The pointer reaches into the hand itself, so it holds only while that hand lives and is not
// changed. The cast relies on a card being a single byte.
inline const uint8_t* Bytes(const PokerHand& ph) {
    return reinterpret_cast<const uint8_t*>(ph.GetCards());
}

// The standard high value by suit masks and bit-sliced rank counts.
[[gnu::noinline]] inline uint32_t HighOf(const uint8_t* puc, int n) {
    // The ordinary cards in one word, 16 bits a suit (clubs lowest), and the
    // number of cards of each suit in another; both stay in registers.
    uint64_t all = 0, dup = 0, counts = 0;
    int bugs = 0, wilds = 0;
    bool odd = n <= 0;
    for (int i = 0; i < n; ++i) {
        // The high nibble is the suit plus one and the low nibble the rank, 0 for the two up to 12
        // for the ace. A high nibble of 0 wraps round to a huge unsigned value and so fails the s
        // < 4 test below.
        const unsigned uc = puc[i], s = (uc >> 4) - 1u, r = uc & 0x0Fu;
        if (s < 4 && r < 13) {
            const uint64_t bit = uint64_t(1) << (s * 16 + r);
            // A second copy of a card would vanish in the OR below while its suit count still went
            // up, so it has to be noted before the bit is set.
            dup |= all & bit;
            all |= bit;
            counts += uint64_t(1) << (s * 16);
        } else if (uc == PokerBugByte) {
            ++bugs;
        } else if (uc == PokerWildByte) {
            ++wilds;
        } else {
            odd = true;
        }
    }
    // One bit a card cannot show a repeated card, and a byte that is neither an ordinary card, a
    // bug nor a wild has no place in the masks. Such hands, and empty ones, are valued by the
    // general rules.
    if (odd || dup) return Rules(puc, n, StandardHighFlags);
    const uint32_t c = uint32_t(all) & 0x1FFFu, d = uint32_t(all >> 16) & 0x1FFFu,
                   h = uint32_t(all >> 32) & 0x1FFFu, s = uint32_t(all >> 48) & 0x1FFFu;
    if (bugs == 0 && wilds == 0)
        return HighBitSliced(s, h, d, c, int(counts >> 48 & 0xFFFF), int(counts >> 32 & 0xFFFF),
                             int(counts >> 16 & 0xFFFF), int(counts & 0xFFFF));
    // Bugs and wilds have no suit bit. They travel as counts beside the suit masks, which stand in
    // the order spades, hearts, diamonds, clubs.
    PokerCardMasks pm;
    pm.ausSuit[0] = uint16_t(s), pm.ausSuit[1] = uint16_t(h), pm.ausSuit[2] = uint16_t(d),
    pm.ausSuit[3] = uint16_t(c);
    pm.ucBugs = uint8_t(bugs), pm.ucWilds = uint8_t(wilds);
    pm.shCount = int16_t(n);
    return High(pm);
}

// Only flags that describe the plain high game take the mask path. Any other mix goes to the
// evaluator, whose name must stay qualified: unqualified, the call would find this function again
// and recurse.
[[gnu::noinline]] inline uint32_t Evaluate(const uint8_t* puc, int n, const PokerEvalFlags& f) {
    if (f.bHighValue && f.bAllowAceHigh && f.bAllowAceLow && f.bAllowStraightsAndFlushes &&
        !f.bAllowFourFlush && !f.bAllowTigers && !f.bAllowDogs)
        return HighOf(puc, n);
    return PokerEvaluator::Evaluate(puc, n, f);
}

// The best key from exactly two own cards and three widow cards, by trying the combinations: four
// own and five widow cards give 6 * 10 = 60 hands. A larger key wins for high and a smaller one
// for low, so the search starts from the worst key of its direction, which is also the result when
// there are fewer than two own cards.
inline uint32_t BestTwoPlusThree(const uint8_t* own, int nOwn, const uint8_t* widow, int nWidow,
                                 const PokerEvalFlags& f) {
    const bool high = f.bHighValue;
    uint32_t best = high ? kLowestHighKey : kWorstKey;
    uint8_t cand[16];
    for (int i = 0; i < nOwn; ++i)
        for (int j = i + 1; j < nOwn; ++j) {
            cand[0] = own[i], cand[1] = own[j];
            auto consider = [&](int n) {
                uint32_t k = Evaluate(cand, n, f);
                if (high ? k > best : k < best) best = k;
            };
            // With three widow cards or fewer there is nothing to choose: they are all used, and
            // the hand may be shorter than five cards.
            if (nWidow < 4) {
                for (int w = 0; w < nWidow; ++w)
                    cand[2 + w] = widow[w];
                consider(2 + nWidow);
                continue;
            }
            for (int a = 0; a < nWidow; ++a)
                for (int b = a + 1; b < nWidow; ++b)
                    for (int c = b + 1; c < nWidow; ++c) {
                        cand[2] = widow[a], cand[3] = widow[b], cand[4] = widow[c];
                        consider(5);
                    }
        }
    return best;
}

// Rates the two-card holdings left in the deck against self on the same widow; lBetter counts the
// holdings that beat self. A shStrength above 0 keeps just the holdings of that HoldemStrength,
// and 0 or less keeps them all. With 47 cards left that is 47 * 46 / 2 = 1081 pairs at most.
inline void CountHoldemOpponentHands(const PokerHand& self, const PokerHand& phWidow, int32_t& lBetter,
                                     int32_t& lTie, int32_t& lWorse, short shStrength) {
    lBetter = lTie = lWorse = 0;
    // The joined hand is a temporary. It lives to the end of this statement, so its bytes must not
    // be kept for later.
    const uint32_t own = HighOf(Bytes(self + phWidow), self.Size() + phWidow.Size());
    PokerCardBag pcb;
    pcb.SetFullDeck();
    pcb.RemoveHand(self);
    pcb.RemoveHand(phWidow);
    uint8_t cards[64];
    const int nBag = pcb.GetCardsInOrder(cards, 64);
    uint8_t h[64];
    // The cap leaves room in h for the two hole cards written behind the widow.
    const int nw = std::min<int>(phWidow.Size(), 60);
    std::copy(Bytes(phWidow), Bytes(phWidow) + nw, h);
    for (int i = 0; i < nBag; ++i) {
        h[nw] = cards[i];
        // Starting at i + 1 counts a pair once, whichever of its cards comes first.
        for (int j = i + 1; j < nBag; ++j) {
            if (shStrength > 0 && HoldemStrength(cards[i], cards[j]) != shStrength) continue;
            h[nw + 1] = cards[j];
            uint32_t opp = HighOf(h, nw + 2);
            if (opp > own)
                ++lBetter;
            else if (opp == own)
                ++lTie;
            else
                ++lWorse;
        }
    }
}

inline void CountOmahaOpponentHands(const PokerHand& self, const PokerHand& phWidow, int32_t& lBetter,
                                    int32_t& lTie, int32_t& lWorse, bool bHighValue) {
    lBetter = lTie = lWorse = 0;
    const int nWidow = std::min<int>(phWidow.Size(), 14);
    const uint8_t* widow = Bytes(phWidow);
    uint32_t own;
    if (bHighValue) {
        own = BestTwoPlusThree(Bytes(self), self.Size(), widow, nWidow, StandardHighFlags);
    } else {
        // Keys above kNoEightLowKey are cut down to it, here and for the opponents below. Two
        // hands beyond that limit therefore tie instead of being ranked against each other.
        own = std::min(BestTwoPlusThree(Bytes(self), self.Size(), widow, nWidow, AceToFiveLowFlags),
                       kNoEightLowKey);
    }
    PokerCardBag pcb;
    pcb.SetFullDeck();
    pcb.RemoveHand(self);
    pcb.RemoveHand(phWidow);
    uint8_t cards[64];
    const int nBag = pcb.GetCardsInOrder(cards, 64);
    for (int i = 0; i < nBag; ++i)
        for (int j = i + 1; j < nBag; ++j) {
            uint8_t holding[2] = {cards[i], cards[j]};
            if (bHighValue) {
                uint32_t k = BestTwoPlusThree(holding, 2, widow, nWidow, StandardHighFlags);
                if (k > own)
                    ++lBetter;
                else if (k == own)
                    ++lTie;
                else
                    ++lWorse;
            } else {
                uint32_t k = std::min(OmahaEightOrBetterLowKey(holding, 2, widow, nWidow), kNoEightLowKey);
                // For low the smaller key is the better hand, the reverse of the high branch.
                if (k < own)
                    ++lBetter;
                else if (k == own)
                    ++lTie;
                else
                    ++lWorse;
            }
        }
}

// The stud count of opponent hands better, tied and worse by the high value alone.
inline void CountStudOpponentHands(const PokerHand& self, PokerCardBag pcb,
                                   const PokerHand& phOpponentShowing, short shHoleCards, int32_t alOut[3]) {
    // The bag comes as the caller left it: nothing is removed here, so the cards of self and those
    // the opponent shows must already be out of it. The results are better, tied and worse, in
    // that order.
    for (int i = 0; i < 3; ++i)
        alOut[i] = 0;
    // Anything below 1 counts as one hidden card and anything above 3 as three.
    const int add = std::clamp<int>(shHoleCards, 1, 3);
    const uint32_t ownHigh = HighOf(Bytes(self), self.Size());
    uint8_t bag[64];
    const int nBag = pcb.GetCardsInOrder(bag, 64);
    uint8_t h[72];
    const int n = std::min<int>(phOpponentShowing.Size(), 60);
    std::copy(Bytes(phOpponentShowing), Bytes(phOpponentShowing) + n, h);
    auto count = [&](int size) {
        uint32_t opp = HighOf(h, size);
        ++alOut[opp > ownHigh ? 0 : opp == ownHigh ? 1 : 2];
    };
    // The loops go as deep as there are hidden cards, with rising indices so that a set is counted
    // once. Three hidden cards from a bag of 40 make 40 * 39 * 38 / 6 = 9880 hands.
    for (int i = 0; i < nBag; ++i) {
        h[n] = bag[i];
        if (add == 1) {
            count(n + 1);
            continue;
        }
        for (int j = i + 1; j < nBag; ++j) {
            h[n + 1] = bag[j];
            if (add == 2) {
                count(n + 2);
                continue;
            }
            for (int k = j + 1; k < nBag; ++k) {
                h[n + 2] = bag[k];
                count(n + 3);
            }
        }
    }
}

// Counts cards by value, 2 to 14, with the ace at both 14 and 1 so that it can also begin a
// straight. Slot 0 stays 0, and bytes with a rank above 12 are skipped.
inline void CountValues(const PokerHand& ph, int* count) {
    std::fill(count, count + 15, 0);
    for (short i = 0; i < ph.Size(); ++i) {
        int r = ph.GetCards()[i].GetByte() & 0x0F;
        if (r > 12) continue;
        ++count[r + 2];
        if (r == 12) ++count[1];
    }
}

// Fills four groups of counters over the possible completions of the board: 0-2 four of a kind,
// 3-6 full house, 7-10 flush, 11-14 straight. A completion adds to one slot of each group. Flushes
// need real suits and are counted card by card; the other three depend on ranks alone and use
// weighted rank runouts.
inline void RateOmahaWithWidow(const PokerHand& self, const PokerHand& phWidow, int32_t alOut[15]) {
    for (int i = 0; i < 15; ++i)
        alOut[i] = 0;
    int own[15], board[15];
    CountValues(self, own);
    CountValues(phWidow, board);
    const int m = std::clamp(5 - int(phWidow.Size()), 0, 5);

    auto rateRunout = [&](const int* added, int weight) {
        int full[15];
        for (int v = 1; v <= 14; ++v)
            full[v] = board[v] + added[v];
        // Four of a kind.
        bool ended = false;
        for (int v = 14; v >= 2 && !ended; --v) {
            // A pair on the board needs both of its mates in the hand, while three on the board
            // need one. Slot 1 means the hand makes the four, slot 2 that the board shows three
            // and the hand does not hold exactly one more.
            if (full[v] == 2 && own[v] == 2) {
                alOut[1] += weight, ended = true;
            } else if (full[v] == 3) {
                alOut[own[v] == 1 ? 1 : 2] += weight, ended = true;
            }
        }
        if (!ended) alOut[0] += weight;
        // Full house.
        bool offered = false, made = false;
        int bestV = 0, bestU = 0;
        // v is the value of the three and u of the pair, tried from the top, so the first that the
        // board allows is the best one. On K K 7 3 2 that is kings over sevens: K 7 in the hand
        // scores slot 4, while 7 7 makes sevens over kings and scores slot 5.
        for (int v = 14; v >= 2 && !made; --v)
            for (int u = 14; u >= 2 && !made; --u) {
                if (u == v) continue;
                int t = std::min(full[v], 3), p = std::min(full[u], 2);
                // Only two cards may come from the hand, so the board must supply at least three
                // of the five.
                if (t + p < 3) continue;
                if (!offered) offered = true, bestV = v, bestU = u;
                if (own[v] + t >= 3 && own[u] + p >= 2 && own[v] + own[u] >= 2) {
                    alOut[(v == bestV && u == bestU) ? 4 : 5] += weight;
                    made = true;
                }
            }
        if (!made) alOut[offered ? 6 : 3] += weight;
        // Straight.
        bool open = false, straight = false;
        int bestTop = 0;
        // t is the top value of a five-value window. The board must fill three of its values and
        // the hand two, together covering all five. On 9 8 7 3 2 the best top is the jack: J 10
        // scores slot 12, and 6 5 scores slot 13 with top 9.
        for (int t = 14; t >= 5 && !straight; --t) {
            int b = 0, o = 0, a = 0;
            for (int v = t - 4; v <= t; ++v) {
                b += full[v] > 0;
                o += own[v] > 0;
                a += (full[v] > 0 || own[v] > 0);
            }
            if (b < 3) continue;
            if (!open) open = true, bestTop = t;
            if (o >= 2 && a == 5) {
                alOut[t == bestTop ? 12 : 13] += weight;
                straight = true;
            }
        }
        if (!straight) alOut[open ? 14 : 11] += weight;
    };

    // Rank runouts, weighted by the card combinations that give them.
    int added[15];
    if (m == 0) {
        std::fill(added, added + 15, 0);
        rateRunout(added, 1);
    } else {
        // These combinations hold distinct ranks, index 0 being the ace as value 1.
        PokerCombinations pc(13, m);
        while (pc.Next()) {
            std::fill(added, added + 15, 0);
            int weight = 1;
            for (int i = 0; i < m; ++i) {
                int v = pc.GetIndex(i) + 1;
                // The weight multiplies the cards still unseen of the ranks drawn: ranks with 4
                // and 3 left stand for 12 runouts. A rank with none left makes it 0, and the
                // runout is dropped.
                weight *= 4 - own[v] - board[v];
                ++added[v];
                if (v == 1) ++added[14];
            }
            if (weight > 0) rateRunout(added, weight);
        }
        // Two cards to come may share a rank, which distinct combinations never give. With 4 cards
        // of the rank left there are 4 * 3 / 2 = 6 such pairs.
        if (phWidow.Size() == 3)
            for (int v = 1; v <= 13; ++v) {
                int weight = (4 - own[v] - board[v]) * (3 - own[v] - board[v]) / 2;
                if (weight <= 0) continue;
                std::fill(added, added + 15, 0);
                added[v] = 2;
                if (v == 1) added[14] = 2;
                rateRunout(added, weight);
            }
    }

    // Card runouts: the first suit with three cards on the completed board.
    uint16_t seenMask[4] = {0, 0, 0, 0}, handMask[4] = {0, 0, 0, 0}, boardMask[4] = {0, 0, 0, 0};
    auto addTo = [](uint16_t* masks, const PokerHand& ph) {
        for (short i = 0; i < ph.Size(); ++i) {
            uint8_t uc = ph.GetCards()[i].GetByte();
            if ((uc & 0x0F) > 12 || uc < 0x10 || uc >= 0x50) continue;
            masks[PokerSuitIndex(uc & 0xF0)] |= uint16_t(1u << (uc & 0x0F));
        }
    };
    addTo(handMask, self);
    addTo(boardMask, phWidow);
    for (int s = 0; s < 4; ++s)
        seenMask[s] = uint16_t(handMask[s] | boardMask[s]);
    // Card index i: suit i / 13 (spades, hearts, diamonds, clubs), rank i % 13 (ace, two .. king).
    auto rankBit = [](int i) { return uint16_t(1u << (i % 13 == 0 ? 12 : i % 13 - 1)); };
    auto rateCards = [&](const int* idx, int k) {
        uint16_t full[4] = {boardMask[0], boardMask[1], boardMask[2], boardMask[3]};
        for (int i = 0; i < k; ++i)
            full[idx[i] / 13] |= rankBit(idx[i]);
        // Five board cards can hold three of one suit only, so the first suit found settles the
        // runout.
        for (int s = 0; s < 4; ++s) {
            if (Pop(unsigned(full[s])) < 3) continue;
            if (Pop(unsigned(handMask[s])) < 2) {
                ++alOut[10];
                return;
            }
            // Finds the highest card of the suit that is not on the board. With ace, king and
            // seven out it is the queen: a hand with two of the suit scores slot 8 if it holds her
            // and slot 9 if not.
            int r = 12;
            while (r >= 8 && (full[s] >> r & 1u))
                --r; // ace, king .. ten; the nine when all five are out
            if (handMask[s] >> r & 1u)
                ++alOut[8];
            else
                ++alOut[9];
            return;
        }
        ++alOut[7];
    };
    if (m == 0) {
        rateCards(nullptr, 0);
    } else {
        PokerCombinations pc(52, m);
        int idx[5];
        while (pc.Next()) {
            bool skip = false;
            for (int i = 0; i < m; ++i) {
                idx[i] = pc.GetIndex(i);
                // The combinations run over the whole deck, so runouts with a card already in the
                // hand or on the board are thrown out. With four hole cards and a flop, 45 * 44 /
                // 2 = 990 of the 1326 remain, the same total the rank weights add up to.
                skip |= (seenMask[idx[i] / 13] & rankBit(idx[i])) != 0;
            }
            if (!skip) rateCards(idx, m);
        }
    }
}

} // namespace pokerref
