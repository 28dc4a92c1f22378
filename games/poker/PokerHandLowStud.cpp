// Low and stud evaluations: quick ace-to-five lows, the Omaha eight-or-better
// lows and ratings, completion histograms, the stud opponent counts and the
// cards to pass.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include <algorithm>
#include <vector>

using namespace PokerEvaluator;

// Builds the lowest five distinct values that use two own cards and three widow cards, or answers
// kNoEightLowKey. Only the presence of a value matters, so pairs on either side do no harm.
uint32_t PokerEvaluator::OmahaEightOrBetterLowKey(const uint8_t* own, int nOwn, const uint8_t* widow,
                                                  int nWidow) {
    bool ownHas[16] = {}, widowHas[16] = {};
    for (int i = 0; i < nOwn; ++i)
        ownHas[LowValueOf(own[i])] = true;
    for (int i = 0; i < nWidow; ++i)
        widowHas[LowValueOf(widow[i])] = true;
    int nOwnLow = 0, nWidowLow = 0, nAllLow = 0;
    for (int v = 1; v <= 8; ++v) {
        nOwnLow += ownHas[v];
        nWidowLow += widowHas[v];
        nAllLow += ownHas[v] || widowHas[v];
    }
    // Each side must supply its share and the union must reach five distinct values. Own A 2 with
    // widow 2 5 7 fails, since only four different values are there.
    if (nOwnLow < 2 || nWidowLow < 3 || nAllLow < 5) return kNoEightLowKey;
    int taken[5] = {0, 0, 0, 0, 0}, nTaken = 0;
    // A value held on both sides is first counted as free, with its source undecided. It is
    // assigned to one side only when the other side's quota is full.
    int shOwnUsed = 0, shWidowUsed = 0, shFree = 0;
    for (int ucCurrent = 1; ucCurrent <= 13 && nTaken < 5; ++ucCurrent) {
        if (ownHas[ucCurrent] && widowHas[ucCurrent]) {
            taken[nTaken++] = ucCurrent;
            ++shFree;
        } else if (ownHas[ucCurrent] && shOwnUsed < 2) {
            taken[nTaken++] = ucCurrent;
            ++shOwnUsed;
            // Own cards are now at their limit, so free values must come from the widow. With own
            // A 2 3 and widow A 4 5 6, the ace is free until the 3 takes the second own place; the
            // ace then counts as a widow card, and 4 and 5 complete the low.
            while (shOwnUsed + shFree > 2) {
                --shFree;
                ++shWidowUsed;
                POKER_ASSERT(shWidowUsed <= 3, "shWidowUsed <= 3");
            }
        } else if (widowHas[ucCurrent] && shWidowUsed < 3) {
            taken[nTaken++] = ucCurrent;
            ++shWidowUsed;
            // The mirror case: own A 2 with widow 2 5 7 8 keeps the 2 free until the 8 becomes the
            // third widow card, which makes the 2 an own card.
            while (shWidowUsed + shFree > 3) {
                --shFree;
                ++shOwnUsed;
                POKER_ASSERT(shOwnUsed <= 2, "shOwnUsed <= 2");
            }
        } else {
            POKER_ASSERT(ucCurrent <= EightValue.ucValue, "ucCurrent <= EightValue.ucValue");
        }
    }
    // The values go in highest first, so comparing two keys compares the highest cards before the
    // lower ones; the smaller key is the better low.
    return MakeKey(NoPair, taken[4], taken[3], taken[2], taken[1], taken[0]);
}

namespace {

// Calls f(cards, count, state) for the base cards plus every unordered set of
// `add` cards of the bag list (each set once, in bag order). The set's hand
// state, built up card by card, is given when no card is irregular or held
// twice (else null): HighValue() then gives the standard high value.
// Flattened: the callers' bodies belong in the innermost loop.
template <typename F>
[[gnu::flatten]] void ForEachCompletion(const uint8_t* base, int n, const uint8_t* bag, int nBag, int add,
                                        F f) {
    uint8_t h[72];
    // The cap leaves room in h for the three cards that can be added.
    n = std::min(n, 64);
    std::copy(base, base + n, h);
    PokerHighState s0, bagCards;
    // States are handed out only if base and bag are both accepted, have no card in common and the
    // completed hand has at most 15 cards. Failing that, the callback gets null and must work from
    // the bytes.
    const bool fast = s0.AddChecked(h, n) && bagCards.AddChecked(bag, nBag) && !s0.Shares(bagCards) &&
                      n + std::max(add, 0) <= 15;
    // With nothing to add, the callback runs once on the base cards themselves.
    if (add <= 0) {
        f(static_cast<const uint8_t*>(h), n, fast ? &s0 : nullptr);
        return;
    }
    // The bytes in h are filled in whether or not states are in use, since some callbacks read
    // only them. Each level copies the state above it, so nothing has to be undone. A bag with
    // fewer than `add` cards produces no call at all.
    for (int i = 0; i < nBag; ++i) {
        h[n] = bag[i];
        PokerHighState s1 = s0;
        s1.Add(bag[i]);
        if (add == 1) {
            f(static_cast<const uint8_t*>(h), n + 1, fast ? &s1 : nullptr);
            continue;
        }
        for (int j = i + 1; j < nBag; ++j) {
            h[n + 1] = bag[j];
            PokerHighState s2 = s1;
            s2.Add(bag[j]);
            if (add == 2) {
                f(static_cast<const uint8_t*>(h), n + 2, fast ? &s2 : nullptr);
                continue;
            }
            // Three is the deepest level, so a larger `add` would still add only three cards.
            for (int k = j + 1; k < nBag; ++k) {
                h[n + 2] = bag[k];
                PokerHighState s3 = s2;
                s3.Add(bag[k]);
                f(static_cast<const uint8_t*>(h), n + 3, fast ? &s3 : nullptr);
            }
        }
    }
}

// The standard high value of a completion.
inline uint32_t HighValue(const uint8_t* h, int n, const PokerHighState* ps, const PokerHighTables& t) {
    return ps ? ps->Value(t) : HighOf(h, n);
}

// Maps the category bits of a key to a slot, 0 for the highest category and 9 for any not listed.
// The category numbers have holes, so the slot cannot be had by subtraction.
int CompletionCategoryIndex(uint32_t key) {
    switch (key >> 20) {
    case 0xF:
        return 0;
    case 0xC:
        return 1;
    case 0xB:
        return 2;
    case 0xA:
        return 3;
    case 0x9:
        return 4;
    case 0x6:
        return 5;
    case 0x5:
        return 6;
    case 0x4:
        return 7;
    case 0x2:
        return 8;
    }
    return 9;
}

// Highest spade as a split value: (NoPair, 15 - high value), the worst value for none.
uint32_t HighSpadeKey(const uint8_t* puc, int n, bool bWildIsQueenOfSpades) {
    // The value is turned round so that a smaller key is better, as with the low keys: the ace
    // gives 15 - 14 = 1 and the two gives 13. A wild card taken as the queen gives 3.
    int h = 0;
    for (int i = 0; i < n; ++i) {
        uint8_t uc = puc[i];
        if (uc == PokerWildByte && bWildIsQueenOfSpades) uc = uint8_t(SpadesSuit.ucSuit | QueenRank.ucRank);
        if ((uc & 0xF0) != SpadesSuit.ucSuit || (uc & 0x0F) > 12) continue;
        h = std::max(h, (uc & 0x0F) + 2);
    }
    return h ? MakeKey(NoPair, 15 - h) : kWorstKey;
}

// Only two results are possible, so two hands tie when neither holds the card.
uint32_t QueenOfSpadesKey(const uint8_t* puc, int n) {
    for (int i = 0; i < n; ++i)
        if (puc[i] == (SpadesSuit.ucSuit | QueenRank.ucRank)) return MakeKey(NoPair, 1);
    return kWorstKey;
}

// Values held per value 1 .. 14, the ace at both ends.
void CountBothAceWays(const PokerHand& ph, int* count) {
    std::fill(count, count + 15, 0);
    for (short i = 0; i < ph.Size(); ++i) {
        int r = ph.GetCards()[i].GetByte() & 0x0F;
        if (r > 12) continue;
        ++count[r + 2];
        // An ace is counted in slot 1 as well as 14, so a caller that wants each card once must
        // sum over 1 to 13 or 2 to 14, not the whole array.
        if (r == 12) ++count[1];
    }
}

// Selects what StudOpponentCounts compares beside the high hand. kNoSecond fills three counters,
// the other kinds nine.
enum StudSecond { kNoSecond, kLowSecond, kHighSpadeWildQueen, kQueenOfSpades, kHoleHighSpade };

} // namespace

PokerHandValue& PokerHand::EvaluateAceToFiveLow(PokerHandValue& phv) const {
    phv = ToValue(AceToFiveLowQuick(Bytes(), shSize));
    return phv;
}

PokerHandValue& PokerHand::GetOmahaEightOrBetterLowValue(PokerHandValue& phv, PokerHand phWidow) const {
    phv = ToValue(OmahaEightOrBetterLowKey(Bytes(), shSize, phWidow.Bytes(), phWidow.shSize));
    return phv;
}

// Adds to the general rating the number of distinct values from ace to eight and the two lowest of
// them. A A 5 K gives 2, 1 and 5.
void PokerHand::RateOmahaHoleCardsLow(short ashOut[9], short& shLowCount, short& shLowest,
                                      short& shSecondLowest) const {
    RateOmahaHoleCards(ashOut);
    int count[15];
    CountBothAceWays(*this, count);
    shLowCount = shLowest = shSecondLowest = 0;
    for (int v = 1; v <= 8; ++v) {
        if (!count[v]) continue;
        ++shLowCount;
        if (!shLowest)
            shLowest = short(v);
        else if (!shSecondLowest)
            shSecondLowest = short(v);
    }
    // An Omaha low needs two low cards from the hand, so a single low value is reported as none: A
    // A K Q gives three zeros.
    if (shLowCount < 2) shLowCount = shLowest = shSecondLowest = 0;
}

// Spreads the possible final boards over alLow, each weighted by the number of card sets that
// produce it. Slot 0 takes boards with fewer than three low values, slot 3 those where a low is
// possible but this hand cannot make one.
void PokerHand::RateOmahaLowWithWidow(PokerHand phWidow, int32_t alLow[4], int32_t alOut[15]) const {
    RateOmahaWithWidow(phWidow, alOut);
    for (int i = 0; i < 4; ++i)
        alLow[i] = 0;
    int own[15], widow[15];
    CountBothAceWays(*this, own);
    CountBothAceWays(phWidow, widow);
    int nOwnLow = 0;
    for (int v = 1; v <= 8; ++v)
        nOwnLow += own[v] > 0;

    auto rate = [&](const bool* runout, int32_t w) {
        bool board[16] = {};
        int nBoardLow = 0, nAllLow = 0;
        for (int v = 1; v <= 13; ++v)
            board[v] = widow[v] > 0 || runout[v];
        for (int v = 1; v <= 8; ++v) {
            nBoardLow += board[v];
            nAllLow += board[v] || own[v] > 0;
        }
        if (nBoardLow < 3) {
            alLow[0] += w;
            return;
        }
        // The board was tested first, so what reaches slot 3 is due to the hand's cards and not to
        // the board.
        if (nAllLow < 5 || nOwnLow < 2) {
            alLow[3] += w;
            return;
        }
        // The best low the board allows: its own values and at most two others.
        int taken = 0, offBoard = 0, held = 0;
        // Walks upward from the ace, taking each board value and the first two values that are not
        // on the board. For a board with the lows 3, 5 and 7 it takes A, 2, 3, skips 4, then takes
        // 5 and 7.
        for (int ucCurrent = 1; ucCurrent <= 13 && taken < 5; ++ucCurrent) {
            bool take = board[ucCurrent] || offBoard < 2;
            if (!take) continue;
            POKER_ASSERT(ucCurrent <= EightValue.ucValue, "ucCurrent <= EightValue.ucValue");
            if (!board[ucCurrent]) ++offBoard;
            ++taken;
            held += own[ucCurrent] > 0;
        }
        alLow[held >= 2 ? 1 : 2] += w;
    };

    bool runout[16];
    const int m = 5 - phWidow.shSize;
    // A complete board has a single outcome and is rated once with weight 1.
    if (m <= 0) {
        std::fill(runout, runout + 16, false);
        rate(runout, 1);
        return;
    }
    PokerCombinations pc(13, m);
    while (pc.Next()) {
        std::fill(runout, runout + 16, false);
        // The weight is the product of the cards still unseen for each chosen value. With A 2 K K
        // in hand and 3 4 9 on the board, the runout 5 and K weighs 4 * 2 = 8. Values with no card
        // left give 0 and are not rated.
        int32_t w = 1;
        for (int i = 0; i < m; ++i) {
            int v = pc.GetIndex(i) + 1;
            w *= 4 - own[v] - widow[v];
            runout[v] = true;
        }
        if (w < 0) w = 0;
        if (w > 0) rate(runout, w);
    }
    // The combinations above contain distinct values only, so after a three-card widow the runouts
    // of two equal values are added here. Four unseen cards of a value make 4 * 3 / 2 = 6 pairs;
    // one or none makes 0.
    if (phWidow.shSize == 3)
        for (int v = 1; v <= 13; ++v) {
            int32_t w = (4 - own[v] - widow[v]) * (3 - own[v] - widow[v]) / 2;
            if (w <= 0) continue;
            std::fill(runout, runout + 16, false);
            runout[v] = true;
            rate(runout, w);
        }
}

PokerHandValue& PokerHand::GetBestOneCardCompletion(PokerHandValue& phv, PokerCardBag pcb) const {
    uint8_t bag[64];
    const int nBag = pcb.GetCardsInOrder(bag, 64);
    uint32_t best = 0;
    const PokerHighTables& t = HighTables();
    ForEachCompletion(Bytes(), shSize, bag, nBag, 1, [&](const uint8_t* h, int n, const PokerHighState* ps) {
        best = std::max(best, HighValue(h, n, ps, t));
    });
    // An empty bag runs no completion and leaves best at 0, which is answered with
    // LowestHighValue.
    phv = best ? ToValue(best) : LowestHighValue;
    return phv;
}

void PokerHand::CountCompletionCategories(PokerCardBag pcb, short ashOut[10]) const {
    for (int i = 0; i < 10; ++i)
        ashOut[i] = 0;
    uint8_t bag[64];
    const int nBag = pcb.GetCardsInOrder(bag, 64);
    // Fills a hand of five or six cards up to seven; a hand of seven or more is counted once as it
    // stands. Five cards and a bag of 47 give 1081 completions, well within a short.
    const int add = shSize <= 5 ? 2 : shSize == 6 ? 1 : 0;
    const PokerHighTables& t = HighTables();
    ForEachCompletion(Bytes(), shSize, bag, nBag, add,
                      [&](const uint8_t* h, int n, const PokerHighState* ps) {
                          short& c = ashOut[CompletionCategoryIndex(HighValue(h, n, ps, t))];
                          c = short(c + 1);
                      });
}

void PokerHand::CountCompletionCategories2(PokerCardBag pcb, short ashOut[10]) const {
    for (int i = 0; i < 10; ++i)
        ashOut[i] = 0;
    uint8_t bag[64];
    const int nBag = pcb.GetCardsInOrder(bag, 64);
    // Here the hand is filled up to five cards from two, three or four. Two cards with the other
    // 50 give 19600 completions, which still fits a short even if one slot takes them all.
    const int add = shSize <= 2 ? 3 : shSize == 3 ? 2 : shSize == 4 ? 1 : 0;
    const PokerHighTables& t = HighTables();
    ForEachCompletion(Bytes(), shSize, bag, nBag, add,
                      [&](const uint8_t* h, int n, const PokerHighState* ps) {
                          short& c = ashOut[CompletionCategoryIndex(HighValue(h, n, ps, t))];
                          c = short(c + 1);
                      });
}

void PokerHand::CountLowCompletions(PokerCardBag pcb, short ashOut[10]) const {
    for (int i = 0; i < 10; ++i)
        ashOut[i] = 0;
    uint8_t bag[64];
    const int nBag = pcb.GetCardsInOrder(bag, 64);
    const int add = shSize <= 5 ? 2 : shSize == 6 ? 1 : 0;
    ForEachCompletion(Bytes(), shSize, bag, nBag, add, [&](const uint8_t* h, int n, const PokerHighState*) {
        uint32_t k = AceToFiveLowQuick(h, n);
        // The highest value sits just below the category bits. Five-high goes to slot 0,
        // eight-high to 3 and king-high to 8; slot 9 collects paired hands and those without a
        // five-card low.
        int top = int(k >> 16 & 0x0F);
        // A hand of fewer than five cards has no five-card low to count.
        int idx = ((k >> 20) == (NoPair.ucCategory >> 4) && top >= 5) ? top - 5 : 9;
        ashOut[idx] = short(ashOut[idx] + 1);
    });
}

// Only this hand's own cards leave the deck, so cards seen elsewhere are still counted as
// available.
void PokerHand::CountLowCompletionsFromDeck(short ashOut[10]) const {
    PokerCardBag pcb;
    pcb.SetFullDeck();
    pcb.RemoveHand(*this);
    CountLowCompletions(pcb, ashOut);
}

// Completes the opponent's showing cards with each possible set of hole cards from the bag and
// compares the result with this whole hand. The bag is used as given: the caller must already have
// removed the known cards, or they would be dealt again as hole cards.
void PokerHand::StudOpponentCounts(PokerCardBag& pcb, const PokerHand& phOpponentShowing, short shHoleCards,
                                   int kind, const PokerHand* pphOwnHole, int32_t* plOut) const {
    POKER_ASSERT(shHoleCards >= 1, "shHoleCards >= 1");
    POKER_ASSERT(shHoleCards <= 3, "shHoleCards <= 3");
    const int nOut = kind == kNoSecond ? 3 : 9;
    for (int i = 0; i < nOut; ++i)
        plOut[i] = 0;
    // Keeps the number of added cards within what ForEachCompletion can deal, should the
    // assertions above let execution go on.
    const int add = std::clamp<int>(shHoleCards, 1, 3);

    const uint32_t ownHigh = HighOf(Bytes(), shSize);
    uint32_t ownSecond = 0;
    switch (kind) {
    case kLowSecond:
        ownSecond = AceToFiveLowQuick(Bytes(), shSize);
        break;
    case kHighSpadeWildQueen:
        ownSecond = HighSpadeKey(Bytes(), shSize, true);
        break;
    case kQueenOfSpades:
        ownSecond = QueenOfSpadesKey(Bytes(), shSize);
        break;
    case kHoleHighSpade:
        // This contest looks at the hole cards alone, so they come in separately from the full
        // hand. Without them the own side gets the worst key.
        ownSecond = pphOwnHole ? HighSpadeKey(pphOwnHole->Bytes(), pphOwnHole->shSize, false) : kWorstKey;
        break;
    }

    uint8_t bag[64];
    const int nBag = pcb.GetCardsInOrder(bag, 64);
    // nShow also marks where the added hole cards begin in each completion, so the cap must stay
    // below the one in ForEachCompletion.
    const int nShow = std::min<int>(phOpponentShowing.shSize, 60);
    const PokerHighTables& t = HighTables();
    if (kind == kNoSecond) {
        // Counted in registers, without a branch to mispredict.
        int32_t better = 0, tied = 0, all = 0;
        ForEachCompletion(phOpponentShowing.Bytes(), nShow, bag, nBag, add,
                          [&](const uint8_t* h, int n, const PokerHighState* ps) {
                              const uint32_t oppHigh = HighValue(h, n, ps, t);
                              better += oppHigh > ownHigh, tied += oppHigh == ownHigh, ++all;
                          });
        plOut[0] = better, plOut[1] = tied, plOut[2] = all - better - tied;
        return;
    }
    ForEachCompletion(phOpponentShowing.Bytes(), nShow, bag, nBag, add,
                      [&](const uint8_t* h, int n, const PokerHighState* ps) {
                          uint32_t oppHigh = HighValue(h, n, ps, t);
                          int high = oppHigh > ownHigh ? 0 : oppHigh == ownHigh ? 1 : 2;
                          uint32_t oppSecond = 0;
                          switch (kind) {
                          case kLowSecond:
                              oppSecond = AceToFiveLowQuick(h, n);
                              break;
                          case kHighSpadeWildQueen:
                              oppSecond = HighSpadeKey(h, n, true);
                              break;
                          case kQueenOfSpades:
                              oppSecond = QueenOfSpadesKey(h, n);
                              break;
                          case kHoleHighSpade:
                              // Cards from nShow onward are the opponent's hole cards; a spade
                              // among the showing cards does not count.
                              oppSecond = HighSpadeKey(h + nShow, n - nShow, false);
                              break;
                          }
                          // The direction is opposite to the high comparison, because second keys
                          // are better when smaller. In both results 0 means the opponent is
                          // ahead, 1 level and 2 behind.
                          int second = oppSecond < ownSecond ? 0 : oppSecond == ownSecond ? 1 : 2;
                          int cell = 3 * second + high;
                          // An opponent ahead on the high hand and level on the second contest
                          // would be in cell 3. For the spade contests that is counted as ahead in
                          // both, so cell 3 stays 0 for them. An opponent behind on high but ahead
                          // on the second is in cell 2 for each kind.
                          if (cell == 3 && kind != kLowSecond) cell = 0;
                          ++plOut[cell];
                      });
}

void PokerHand::CountStudOpponentHands(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                       int32_t alOut[3]) const {
    StudOpponentCounts(pcb, phOpponentShowing, shHoleCards, kNoSecond, nullptr, alOut);
}

void PokerHand::CountStudOpponentHands2(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                        int32_t alOut[9]) const {
    StudOpponentCounts(pcb, phOpponentShowing, shHoleCards, kLowSecond, nullptr, alOut);
}

// The highest spade is sought among all cards of both hands, showing ones included, with a wild
// card standing for the queen.
void PokerHand::CountStudOpponentHands3(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                        int32_t alOut[9]) const {
    StudOpponentCounts(pcb, phOpponentShowing, shHoleCards, kHighSpadeWildQueen, nullptr, alOut);
}

void PokerHand::CountStudOpponentHandsQueenWild(PokerCardBag pcb, PokerHand phOpponentShowing,
                                                short shHoleCards, int32_t alOut[9]) const {
    // The queen of spades is expected to be still unseen by this side or in its own hand, so the
    // opponent can have it only as a hole card.
    POKER_ASSERT(!phOpponentShowing.ContainsCard(PokerCard(QueenRank, SpadesSuit)),
                 "!phOpponentShowing.ContainsCard(PokerCard(QueenRank,SpadesSuit))");
    StudOpponentCounts(pcb, phOpponentShowing, shHoleCards, kQueenOfSpades, nullptr, alOut);
}

void PokerHand::CountStudOpponentHands4(PokerCardBag pcb, PokerHand phOwnHoleCards,
                                        PokerHand phOpponentShowing, short shHoleCards,
                                        int32_t alOut[9]) const {
    StudOpponentCounts(pcb, phOpponentShowing, shHoleCards, kHoleHighSpade, &phOwnHoleCards, alOut);
}

// Splits a seven-card hand into three cards to pass and four to keep. If the evaluation finds no
// pair, the four cards matching its first four kickers stay; otherwise the first three positions
// are passed.
void PokerHand::ChooseCardsToPass(int32_t alPositions[3], PokerHand& phPassed, PokerHand& phKept) const {
    POKER_ASSERT(shSize == 7, "shSize == 7");
    PokerHandValue phv;
    Evaluate(phv, false, true, true, false, false, false, false);
    short shIndex = 0;
    alPositions[0] = 0, alPositions[1] = 1, alPositions[2] = 2;
    if (phv.GetCategory() == NoPair) {
        // -1 marks a position not filled yet; the range check further down skips any that remain.
        alPositions[0] = alPositions[1] = alPositions[2] = -1;
        bool keep[64] = {};
        const int n = std::min<int>(shSize, 64);
        for (int v : {phv.GetKicker1().ucValue, phv.GetKicker2().ucValue, phv.GetKicker3().ucValue,
                      phv.GetKicker4().ucValue})
            for (int i = 0; i < n; ++i)
                if (!keep[i] && LowValueOf(Bytes()[i]) == v) {
                    keep[i] = true;
                    break;
                }
        for (int i = 0; i < n; ++i) {
            if (keep[i]) continue;
            if (!POKER_ASSERT(shIndex < 3, "shIndex<3")) break;
            alPositions[shIndex++] = i;
        }
        POKER_ASSERT(shIndex == 3, "shIndex == 3");
    }
    // Positions are returned highest first, so removing cards one after another in this order does
    // not shift those still to be removed.
    std::sort(alPositions, alPositions + 3, [](int32_t a, int32_t b) { return a > b; });
    PokerHand phPass;
    for (int i = 0; i < 3; ++i)
        if (alPositions[i] >= 0 && alPositions[i] < shSize) phPass.AddCard(ppcCardsInHand[alPositions[i]]);
    // Both hands are built in locals before either output is written, so an output that refers to
    // this same hand cannot disturb the subtraction.
    PokerHand phKeep = *this - phPass;
    phPassed = phPass;
    phKept = phKeep;
    POKER_ASSERT(phPassed.shSize == 3, "phPassed.shSize == 3");
    POKER_ASSERT(phKept.shSize == 4, "phKept.shSize == 4");
}
