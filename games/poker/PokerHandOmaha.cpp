// Omaha: exactly two hole cards with exactly three board cards, the count of
// opponent holdings that beat a hand, and the hole-card and board ratings the
// Omaha computer opponents decide by.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include <algorithm>

using namespace PokerEvaluator;

namespace {

bool IsStandardHigh(const PokerEvalFlags& f) {
    return f.bHighValue && f.bAllowAceHigh && f.bAllowAceLow && f.bAllowStraightsAndFlushes &&
           !f.bAllowFourFlush && !f.bAllowTigers && !f.bAllowDogs;
}

// The widow's parts a holding's two cards join: all of it when it holds fewer
// than four cards, else each three of it (with their indices), in order;
// widows of more than five cards are left to the general path.
struct WidowParts {
    PokerHighState aState[10]; // three of at most five
    int8_t acIndex[10][3];
    int nParts = 0;
    PokerHighState whole;
    bool bFast = false; // the widow's cards serve the valuation tables

    WidowParts(const uint8_t* widow, int nWidow) {
        bFast = nWidow <= 5 && whole.AddChecked(widow, nWidow);
        if (!bFast) return;
        if (nWidow < 4) {
            aState[0] = whole;
            acIndex[0][0] = acIndex[0][1] = acIndex[0][2] = -1;
            nParts = 1;
            return;
        }
        for (int a = 0; a < nWidow; ++a)
            for (int b = a + 1; b < nWidow; ++b)
                for (int c = b + 1; c < nWidow; ++c) {
                    PokerHighState& st = aState[nParts];
                    st.Add(widow[a]), st.Add(widow[b]), st.Add(widow[c]);
                    acIndex[nParts][0] = int8_t(a), acIndex[nParts][1] = int8_t(b),
                    acIndex[nParts][2] = int8_t(c);
                    ++nParts;
                }
    }
};

// BestTwoPlusThree for the standard high options from the widow's parts: the
// same selections in the same order, each the sum of two own cards and a part.
// False when the cards do not serve the valuation tables.
bool BestTwoPlusThreeHigh(const uint8_t* own, int nOwn, const WidowParts& parts, uint32_t& best, int* pPair,
                          int* pTriple) {
    PokerHighState ownCards;
    if (!parts.bFast || !ownCards.AddChecked(own, nOwn) || ownCards.Shares(parts.whole)) return false;
    const PokerHighTables& t = HighTables();
    best = kLowestHighKey;
    for (int i = 0; i < nOwn; ++i)
        for (int j = i + 1; j < nOwn; ++j) {
            PokerHighState pair;
            pair.Add(own[i]), pair.Add(own[j]);
            for (int p = 0; p < parts.nParts; ++p) {
                const uint32_t k = (pair + parts.aState[p]).Value(t);
                if (k > best) {
                    best = k;
                    if (pPair) pPair[0] = i, pPair[1] = j;
                    if (pTriple)
                        for (int x = 0; x < 3; ++x)
                            pTriple[x] = parts.acIndex[p][x];
                }
            }
        }
    return true;
}

// Best value of two own cards with the widow (all of it when it holds fewer than
// four cards, else each three of it); the winning selection in the out indices.
uint32_t BestTwoPlusThree(const uint8_t* own, int nOwn, const uint8_t* widow, int nWidow,
                          const PokerEvalFlags& f, int* pPair = nullptr, int* pTriple = nullptr) {
    const bool high = f.bHighValue;
    uint32_t best = high ? kLowestHighKey : kWorstKey;
    if (IsStandardHigh(f) && BestTwoPlusThreeHigh(own, nOwn, WidowParts(widow, nWidow), best, pPair, pTriple))
        return best;
    uint8_t cand[16];
    for (int i = 0; i < nOwn; ++i)
        for (int j = i + 1; j < nOwn; ++j) {
            cand[0] = own[i], cand[1] = own[j];
            auto consider = [&](int n, int a, int b, int c) {
                uint32_t k = Evaluate(cand, n, f);
                if (high ? k > best : k < best) {
                    best = k;
                    if (pPair) pPair[0] = i, pPair[1] = j;
                    if (pTriple) pTriple[0] = a, pTriple[1] = b, pTriple[2] = c;
                }
            };
            if (nWidow < 4) {
                for (int w = 0; w < nWidow; ++w)
                    cand[2 + w] = widow[w];
                consider(2 + nWidow, -1, -1, -1);
                continue;
            }
            for (int a = 0; a < nWidow; ++a)
                for (int b = a + 1; b < nWidow; ++b)
                    for (int c = b + 1; c < nWidow; ++c) {
                        cand[2] = widow[a], cand[3] = widow[b], cand[4] = widow[c];
                        consider(5, a, b, c);
                    }
        }
    return best;
}

// Cards of each value 1 .. 14, the ace at both ends.
void CountValues(const PokerHand& ph, int* count) {
    std::fill(count, count + 15, 0);
    for (short i = 0; i < ph.Size(); ++i) {
        int r = ph.GetCards()[i].GetByte() & 0x0F;
        if (r > 12) continue;
        ++count[r + 2];
        if (r == 12) ++count[1];
    }
}

} // namespace

PokerHand& PokerHand::GetBestTwoCards(PokerHand& phOut, const PokerHand& phWidow, bool bHighValue,
                                      bool bAllowAceHigh, bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                      bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const {
    POKER_ASSERT((shSize == 4) || (shSize == 2), "(shSize == 4) || (shSize == 2)");
    PokerEvalFlags f{bHighValue,      bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                     bAllowFourFlush, bAllowTigers,  bAllowDogs};
    int pair[2] = {-1, -1}, triple[3] = {-1, -1, -1};
    const int nWidow = std::min<int>(phWidow.shSize, 14);
    BestTwoPlusThree(Bytes(), shSize, phWidow.Bytes(), nWidow, f, pair, triple);
    PokerHand phBest;
    if (pair[0] >= 0) {
        phBest.AddCard(ppcCardsInHand[pair[0]]);
        phBest.AddCard(ppcCardsInHand[pair[1]]);
        if (triple[0] < 0) {
            for (int w = 0; w < nWidow; ++w)
                phBest.AddCard(phWidow.ppcCardsInHand[w]);
        } else {
            for (int t : triple)
                phBest.AddCard(phWidow.ppcCardsInHand[t]);
        }
    }
    phOut = phBest;
    return phOut;
}

PokerHandValue& PokerHand::EvaluateBestTwoCards(PokerHandValue& phv, const PokerHand& phWidow,
                                                bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                                bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                                bool bAllowTigers, bool bAllowDogs) const {
    PokerHand phBest;
    GetBestTwoCards(phBest, phWidow, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                    bAllowFourFlush, bAllowTigers, bAllowDogs);
    return phBest.Evaluate(phv, bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                           bAllowFourFlush, bAllowTigers, bAllowDogs);
}

void PokerHand::CountOmahaOpponentHands(PokerHand phWidow, int32_t& lBetter, int32_t& lTie, int32_t& lWorse,
                                        bool bHighValue) const {
    POKER_ASSERT(shSize == 4, "shSize == 4");
    POKER_ASSERT(phWidow.shSize >= 3, "phWidow.shSize >= 3");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    lBetter = lTie = lWorse = 0;
    const int nWidow = std::min<int>(phWidow.shSize, 14);
    const uint8_t* widow = phWidow.Bytes();
    uint32_t own;
    if (bHighValue) {
        own = BestTwoPlusThree(Bytes(), shSize, widow, nWidow, StandardHighFlags);
    } else {
        own = std::min(BestTwoPlusThree(Bytes(), shSize, widow, nWidow, AceToFiveLowFlags), kNoEightLowKey);
    }
    PokerCardBag pcb;
    pcb.SetFullDeck();
    pcb.RemoveHand(*this);
    pcb.RemoveHand(phWidow);
    uint8_t cards[64];
    const int nBag = pcb.GetCardsInOrder(cards, 64);
    if (bHighValue) {
        // The widow's parts are valued once; the bag's cards are all natural
        // and none is in the widow, so each holding only adds its two cards.
        const WidowParts parts(widow, nWidow);
        const PokerHighTables& t = HighTables();
        int32_t better = 0, tied = 0, all = 0;
        for (int i = 0; i < nBag; ++i) {
            PokerHighState first;
            first.Add(cards[i]);
            for (int j = i + 1; j < nBag; ++j) {
                uint32_t k;
                if (parts.bFast) {
                    PokerHighState pair = first;
                    pair.Add(cards[j]);
                    k = kLowestHighKey;
                    for (int p = 0; p < parts.nParts; ++p)
                        k = std::max(k, (pair + parts.aState[p]).Value(t));
                } else {
                    const uint8_t holding[2] = {cards[i], cards[j]};
                    k = BestTwoPlusThree(holding, 2, widow, nWidow, StandardHighFlags);
                }
                better += k > own, tied += k == own, ++all; // without a branch to mispredict
            }
        }
        lBetter = better, lTie = tied, lWorse = all - better - tied;
        return;
    }
    for (int i = 0; i < nBag; ++i)
        for (int j = i + 1; j < nBag; ++j) {
            uint8_t holding[2] = {cards[i], cards[j]};
            uint32_t k = std::min(OmahaEightOrBetterLowKey(holding, 2, widow, nWidow), kNoEightLowKey);
            if (k < own)
                ++lBetter;
            else if (k == own)
                ++lTie;
            else
                ++lWorse;
        }
}

void PokerHand::RateOmahaHoleCards(short ashOut[9]) const {
    POKER_ASSERT(shSize == 4, "shSize == 4");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    for (int i = 0; i < 9; ++i)
        ashOut[i] = 0;
    int held[15];
    CountValues(*this, held);

    // 1. Straight weight over every three-value flop.
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            for (int c = b + 1; c <= 13; ++c) {
                bool flop[15] = {};
                flop[a] = flop[b] = flop[c] = true;
                if (flop[1]) flop[14] = true;
                for (int t = 14; t >= 5; --t) {
                    int weight = 1, fromFlop = 0;
                    bool ok = true;
                    for (int v = t - 4; v <= t && ok; ++v) {
                        if (flop[v]) {
                            weight *= 4 - held[v];
                            ++fromFlop;
                        } else if (held[v] == 0) {
                            ok = false;
                        }
                    }
                    if (ok && fromFlop == 3) {
                        ashOut[0] = short(ashOut[0] + weight);
                        break;
                    }
                }
            }
    // 2. Pairs and high cards.
    for (int v = 2; v <= 14; ++v) {
        if (held[v] >= 2) {
            ashOut[1] = short(held[v] - 2);
            ashOut[3] = ashOut[2];
            ashOut[2] = short(v);
        }
        if (held[v] >= 1) {
            ashOut[5] = ashOut[4];
            ashOut[4] = short(v);
        }
    }
    // 3. Suited cards.
    for (int si = 0; si < 4; ++si) {
        int count = 0, highest = 0;
        for (short i = 0; i < shSize; ++i) {
            uint8_t uc = Bytes()[i];
            if ((uc & 0x0F) > 12 || PokerSuitIndex(uc & 0xF0) != si) continue;
            ++count;
            highest = std::max(highest, (uc & 0x0F) + 2);
        }
        if (count < 2) continue;
        ashOut[6] = short(count - 2);
        if (ashOut[7] == 0)
            ashOut[7] = short(highest);
        else
            ashOut[8] = short(highest);
    }
}

void PokerHand::RateOmahaWithWidow(PokerHand phWidow, int32_t alOut[15]) const {
    POKER_ASSERT(shSize == 4, "shSize == 4");
    POKER_ASSERT((phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5),
                 "(phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5)");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    POKER_ASSERT(!phWidow.ContainsCard(PokerCard(BugRank, BugSuit)),
                 "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!phWidow.ContainsCard(PokerCard(WildRank, WildSuit)),
                 "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))");
    for (int i = 0; i < 15; ++i)
        alOut[i] = 0;
    int own[15], board[15];
    CountValues(*this, own);
    CountValues(phWidow, board);
    const int m = std::clamp(5 - int(phWidow.shSize), 0, 5);

    // Values held as masks (bit v for value v, the ace at 1 and 14) for the straight windows.
    uint32_t ownMask = 0;
    for (int v = 1; v <= 14; ++v)
        ownMask |= uint32_t(own[v] > 0) << v;
    constexpr uint32_t kTwoToAce = 0x7FFCu; // values 2 .. 14
    auto rateRunout = [&](const int* added, int weight) {
        int full[15];
        uint32_t fullMask = 0, twoOrMore = 0;
        for (int v = 1; v <= 14; ++v) {
            full[v] = board[v] + added[v];
            fullMask |= uint32_t(full[v] > 0) << v;
            twoOrMore |= uint32_t(full[v] >= 2) << v;
        }
        // Four of a kind: the highest value with two on the board and two held, or three on the board.
        bool ended = false;
        for (uint32_t vs = twoOrMore & kTwoToAce; vs && !ended;) {
            const int v = HighBit(vs);
            vs ^= 1u << v;
            if (full[v] == 2 && own[v] == 2) {
                alOut[1] += weight, ended = true;
            } else if (full[v] == 3) {
                alOut[own[v] == 1 ? 1 : 2] += weight, ended = true;
            }
        }
        if (!ended) alOut[0] += weight;
        // Full house, the pairs (v, u) from the highest: v needs a board card, and
        // u one too unless v has three (no other pair reaches three cards).
        bool offered = false, made = false;
        int bestV = 0, bestU = 0;
        for (uint32_t vs = fullMask & kTwoToAce; vs && !made;) {
            const int v = HighBit(vs);
            vs ^= 1u << v;
            const int t = std::min(full[v], 3);
            // Only the values u that can make the pair: any beside three, one
            // or more beside two, two or more beside one.
            const uint32_t pairs = t >= 3 ? kTwoToAce : t == 2 ? fullMask & kTwoToAce : twoOrMore & kTwoToAce;
            for (uint32_t us = pairs & ~(1u << v); us && !made;) {
                const int u = HighBit(us);
                us ^= 1u << u;
                const int p = std::min(full[u], 2);
                if (t + p < 3) continue;
                if (!offered) offered = true, bestV = v, bestU = u;
                if (own[v] + t >= 3 && own[u] + p >= 2 && own[v] + own[u] >= 2) {
                    alOut[(v == bestV && u == bestU) ? 4 : 5] += weight;
                    made = true;
                }
            }
        }
        if (!made) alOut[offered ? 6 : 3] += weight;
        // Straight: windows of five values from the highest.
        bool open = false, straight = false;
        int bestTop = 0;
        static constexpr uint8_t kPop5[32] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                              1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
        for (int t = 14; t >= 5 && !straight; --t) {
            const int b = kPop5[fullMask >> (t - 4) & 31u], o = kPop5[ownMask >> (t - 4) & 31u],
                      all = kPop5[(fullMask | ownMask) >> (t - 4) & 31u];
            if (b < 3) continue;
            if (!open) open = true, bestTop = t;
            if (o >= 2 && all == 5) {
                alOut[t == bestTop ? 12 : 13] += weight;
                straight = true;
            }
        }
        if (!straight) alOut[open ? 14 : 11] += weight;
    };

    // Rank runouts, weighted by the card combinations that give them.
    int added[15];
    std::fill(added, added + 15, 0);
    auto addValue = [&added](int v, int n) {
        added[v] += n;
        if (v == 1) added[14] += n;
    };
    if (m == 0) {
        rateRunout(added, 1);
    } else if (m <= 2) {
        for (int a = 1; a <= 13; ++a) {
            const int wa = 4 - own[a] - board[a];
            addValue(a, 1);
            if (m == 1) {
                if (wa > 0) rateRunout(added, wa);
            } else {
                for (int b = a + 1; b <= 13; ++b) {
                    const int weight = wa * (4 - own[b] - board[b]);
                    addValue(b, 1);
                    if (weight > 0) rateRunout(added, weight);
                    addValue(b, -1);
                }
            }
            addValue(a, -1);
        }
        if (phWidow.shSize == 3)
            for (int v = 1; v <= 13; ++v) {
                int weight = (4 - own[v] - board[v]) * (3 - own[v] - board[v]) / 2;
                if (weight <= 0) continue;
                addValue(v, 2);
                rateRunout(added, weight);
                addValue(v, -2);
            }
    } else {
        PokerCombinations pc(13, m);
        while (pc.Next()) {
            std::fill(added, added + 15, 0);
            int weight = 1;
            for (int i = 0; i < m; ++i) {
                int v = pc.GetIndex(i) + 1;
                weight *= 4 - own[v] - board[v];
                addValue(v, 1);
            }
            if (weight > 0) rateRunout(added, weight);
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
    addTo(handMask, *this);
    addTo(boardMask, phWidow);
    for (int s = 0; s < 4; ++s)
        seenMask[s] = uint16_t(handMask[s] | boardMask[s]);
    // What one suit's completed board cards say: 0 when fewer than three, else
    // the rating's place (8 the best missing card held, 9 not held, 10 fewer
    // than two of the suit held).
    auto outcome = [&](int s, uint32_t full) {
        if (Pop(full) < 3) return 0;
        if (Pop(unsigned(handMask[s])) < 2) return 10;
        int r = 12;
        while (r >= 8 && (full >> r & 1u))
            --r; // ace, king .. ten; the nine when all five are out
        return (handMask[s] >> r & 1u) ? 8 : 9;
    };
    // The first suit with three cards decides; none: place 7.
    auto decide = [](const int* o) { return o[0] ? o[0] : o[1] ? o[1] : o[2] ? o[2] : o[3] ? o[3] : 7; };
    int base[4];
    for (int s = 0; s < 4; ++s)
        base[s] = outcome(s, boardMask[s]);
    uint32_t unseen[4];
    for (int s = 0; s < 4; ++s)
        unseen[s] = ~uint32_t(seenMask[s]) & 0x1FFFu;
    if (m == 0) {
        ++alOut[decide(base)];
    } else if (m == 1) {
        for (int s = 0; s < 4; ++s)
            for (uint32_t xs = unseen[s]; xs; xs &= xs - 1) {
                int o[4] = {base[0], base[1], base[2], base[3]};
                o[s] = outcome(s, boardMask[s] | (xs & (0u - xs)));
                ++alOut[decide(o)];
            }
    } else if (m == 2) {
        // Two cards of one suit, one by one; two of different suits by how many
        // of each suit's cards give each outcome.
        int perCard[4][11] = {};
        for (int s = 0; s < 4; ++s) {
            for (uint32_t xs = unseen[s]; xs; xs &= xs - 1) {
                const uint32_t x = xs & (0u - xs);
                ++perCard[s][outcome(s, boardMask[s] | x)];
                for (uint32_t ys = xs & (xs - 1); ys; ys &= ys - 1) {
                    int o[4] = {base[0], base[1], base[2], base[3]};
                    o[s] = outcome(s, boardMask[s] | x | (ys & (0u - ys)));
                    ++alOut[decide(o)];
                }
            }
        }
        static constexpr int kOutcomes[4] = {0, 8, 9, 10};
        for (int s1 = 0; s1 < 4; ++s1)
            for (int s2 = s1 + 1; s2 < 4; ++s2)
                for (int o1 : kOutcomes)
                    for (int o2 : kOutcomes) {
                        const int32_t n = perCard[s1][o1] * perCard[s2][o2];
                        if (!n) continue;
                        int o[4] = {base[0], base[1], base[2], base[3]};
                        o[s1] = o1, o[s2] = o2;
                        alOut[decide(o)] += n;
                    }
    } else {
        // Card index i: suit i / 13 (spades, hearts, diamonds, clubs), rank i % 13 (ace, two .. king).
        auto rankBit = [](int i) { return uint16_t(1u << (i % 13 == 0 ? 12 : i % 13 - 1)); };
        PokerCombinations pc(52, m);
        while (pc.Next()) {
            bool skip = false;
            uint32_t full[4] = {boardMask[0], boardMask[1], boardMask[2], boardMask[3]};
            for (int i = 0; i < m; ++i) {
                const int idx = pc.GetIndex(i);
                skip |= (seenMask[idx / 13] & rankBit(idx)) != 0;
                full[idx / 13] |= rankBit(idx);
            }
            if (skip) continue;
            int o[4];
            for (int s = 0; s < 4; ++s)
                o[s] = outcome(s, full[s]);
            ++alOut[decide(o)];
        }
    }
}
