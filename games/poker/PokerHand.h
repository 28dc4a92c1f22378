// A set of poker cards of any size: hole cards, the widow, a five-card
// selection or a scratch hand. Hands are values: copied, joined and subtracted.
// Besides the container this class holds the valuation and every evaluation the
// poker players, computer opponents and play scripts ask of a hand.
#pragma once
#include "games/poker/PokerCard.h"
#include "games/poker/PokerCardBag.h"
#include "games/poker/PokerHandValue.h"

#include <cstdint>

inline constexpr short MAXTEXASHOLDEMHANDSTRENGTH = 6;

// Owns its card array, which is why copying, assignment and destruction are written out. The first
// Size() entries are the cards and the rest is spare room. Order carries no promise, because
// RemoveCard moves cards.
class PokerHand {
public:
    static constexpr short DRAWNUMBEROFINDICES = 32;
    static constexpr short LOWBALLNUMBEROFINDICES = 69;

    // Holds no storage; the first AddCard allocates room for 7 cards.
    PokerHand() = default;
    PokerHand(const PokerHand& phOther);
    PokerHand& operator=(const PokerHand& phOther);
    ~PokerHand();

    // Gives the storage back, where Clear only sets the size to 0 and lets the next cards reuse
    // the array.
    void FreeCards();
    short Size() const { return shSize; }
    void Clear() { shSize = 0; }
    // Storage held, in cards (a multiple of 7, or 0 for none).
    short GetCapacity() const { return shCapacity; }
    // Card at a position 0 .. Size() - 1; the empty card outside.
    PokerCard GetCard(short shIndex) const;
    // Null until a card has been stored. The pointer goes stale when AddCard grows the array, on
    // assignment and after FreeCards, so fetch it again after changes and read no more than Size()
    // cards.
    const PokerCard* GetCards() const { return ppcCardsInHand; }

    // Returns nothing, even when the array can't grow; a caller that needs to know can compare
    // Size() before and after.
    void AddCard(PokerCard pcAdd);
    // Asserts that the card is present, so ask ContainsCard first if it may be missing. Positions
    // found earlier may no longer hold afterwards.
    void RemoveCard(PokerCard pcRemove);
    bool ContainsCard(PokerCard pc) const;

    // b's cards first, then a's.
    PokerHand operator+(const PokerHand& phRHS) const;
    // Appends in the other hand's order and expects the two hands to share no card besides the bug
    // or wild card. a += a breaks that rule for ordinary cards.
    PokerHand& operator+=(const PokerHand& phOther);
    // Works on a copy, so both operands keep their cards; cards found only in the right operand
    // have no effect.
    PokerHand operator-(const PokerHand& phRHS) const;
    PokerHand& operator-=(const PokerHand& phOther);

    // Gives the count, not the suit: three hearts and two clubs give 3. An empty hand gives 0.
    short GetMostOfOneSuit() const;
    // A result of 0 means an empty hand or a gapless one without an ace; with an ace the least is
    // 1.
    short GetStraightGaps() const;
    // Pairs neither lengthen nor break a run: 5 6 6 7 gives 3.
    short GetLongestRun() const;
    // Returns a yes or no despite its name. With shAllowed 1, one card above the limit passes and
    // two fail; an empty hand passes for an shAllowed of 0 or more.
    bool CountAboveLowValue(short shLimit, short shAllowed) const;

    // Valuation.
    PokerHandValue& Evaluate(PokerHandValue& phv, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                             bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                             bool bAllowDogs) const;
    // Returns phOut itself, so the call can be chained. The output has fewer than five cards if
    // this hand does.
    PokerHand& GetBestFiveCards(PokerHand& phOut, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                bool bAllowDogs) const;

    // Hold'em.
    short GetHoldemStrength() const;
    double GetHoldemStrengthShare(short shStrength) const;
    // The widow comes by value, so each call copies its cards into new storage, which adds up in a
    // loop; the caller's widow stays as it is.
    void CountHoldemOpponentHands(PokerHand phWidow, int32_t& lBetter, int32_t& lTie, int32_t& lWorse,
                                  short shStrength) const;
    void CountHoldemOuts(PokerHand phWidow, int32_t& lToStraightOrBetter, int32_t& lCategoryRaising,
                         int32_t& lValueRaising, int32_t& lNotImproving) const;
    bool IsHoldemWidowStraightFlushPossible(bool bMoreThanThree) const;
    short GetWidowDescriptionIndex() const;

    // Omaha. Output n of a rating is element n - 1 of its array.
    PokerHand& GetBestTwoCards(PokerHand& phOut, const PokerHand& phWidow, bool bHighValue,
                               bool bAllowAceHigh, bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                               bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const;
    PokerHandValue& EvaluateBestTwoCards(PokerHandValue& phv, const PokerHand& phWidow, bool bHighValue,
                                         bool bAllowAceHigh, bool bAllowAceLow,
                                         bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                         bool bAllowTigers, bool bAllowDogs) const;
    void CountOmahaOpponentHands(PokerHand phWidow, int32_t& lBetter, int32_t& lTie, int32_t& lWorse,
                                 bool bHighValue) const;
    // The array size in the parameter is not enforced, since the compiler sees a short*; the
    // caller has to supply nine elements. Output 9 is ashOut[8].
    void RateOmahaHoleCards(short ashOut[9]) const;
    // Here output 15 is alOut[14], and the elements are 32 bits wide, so an array of short from
    // the rating above won't fit.
    void RateOmahaWithWidow(PokerHand phWidow, int32_t alOut[15]) const;

    // Split-pot card values and the eight-or-better board low.
    PokerHandValue& GetHighSpadeValue(PokerHandValue& phv) const;
    PokerHandValue& GetQueenOfSpadesValue(PokerHandValue& phv) const;
    PokerHandValue& GetSuitCardValue(PokerHandValue& phv, PokerSuit pcs, bool bHigh) const;
    short GetDifferentEightsOrBetterCount() const;
    PokerHandValue& GetEightOrBetterLowValue(PokerHandValue& phv) const;

    // Low and stud.
    PokerHandValue& EvaluateAceToFiveLow(PokerHandValue& phv) const;
    PokerHandValue& GetOmahaEightOrBetterLowValue(PokerHandValue& phv, PokerHand phWidow) const;
    void RateOmahaHoleCardsLow(short ashOut[9], short& shLowCount, short& shLowest,
                               short& shSecondLowest) const;
    void RateOmahaLowWithWidow(PokerHand phWidow, int32_t alLow[4], int32_t alOut[15]) const;
    // The bag is passed by value, as in the counts below, so cards taken from it inside don't
    // leave the caller's bag.
    PokerHandValue& GetBestOneCardCompletion(PokerHandValue& phv, PokerCardBag pcb) const;
    void CountCompletionCategories(PokerCardBag pcb, short ashOut[10]) const;
    void CountCompletionCategories2(PokerCardBag pcb, short ashOut[10]) const;
    void CountLowCompletions(PokerCardBag pcb, short ashOut[10]) const;
    void CountLowCompletionsFromDeck(short ashOut[10]) const;
    void CountStudOpponentHands(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                int32_t alOut[3]) const;
    void CountStudOpponentHands2(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                 int32_t alOut[9]) const;
    void CountStudOpponentHands3(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                 int32_t alOut[9]) const;
    void CountStudOpponentHandsQueenWild(PokerCardBag pcb, PokerHand phOpponentShowing, short shHoleCards,
                                         int32_t alOut[9]) const;
    void CountStudOpponentHands4(PokerCardBag pcb, PokerHand phOwnHoleCards, PokerHand phOpponentShowing,
                                 short shHoleCards, int32_t alOut[9]) const;
    void ChooseCardsToPass(int32_t alPositions[3], PokerHand& phPassed, PokerHand& phKept) const;

    // Draw and lowball.
    short GetDrawHandIndex() const;
    short GetDrawingHandIndex() const;
    void ChooseDrawDiscards(short shHandIndex, bool bDiscard[5], short shBluffIndex) const;
    short GetLowballHandIndex() const;
    short GetLowballHandIndex2() const;
    short GetLowballHandIndex3() const;
    short GetLowballHandIndex4() const;
    void ChooseLowballDiscards(short shHandIndex, bool bDiscard[5]) const;
    short GetPartialHandIndex() const;
    short GetPartialHandIndex3() const;

    // Widow straight and cross-widow ratings.
    void RateSevenOrFewerCards(int32_t& lStraightWeight, short& shMostOfOneSuit) const;
    void RateSixOrFewerCards(int32_t& lStraightWeight, short& shMostOfOneSuit) const;
    // All four hands and values are copies, so the caller's widows can't be changed through them.
    void RateCrossWidowLine(PokerHandValue phvFirst, PokerHandValue phvSecond, PokerHand phWidow,
                            PokerHand phOtherWidow, int32_t alOut[6]) const;

private:
    // Relies on PokerCard being exactly one byte, with the rank in the low four bits and the suit
    // in the high four. A second field or a virtual function in PokerCard would break this view
    // and the memcpy copies. Null for a hand without storage.
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(ppcCardsInHand); }
    // Private because it neither frees the old array nor adjusts shSize; a false result leaves the
    // hand without an array until the caller repairs it.
    bool Allocate(short shCards);
    int CountByLowValue(int* pnCount) const;
    // Takes the bag by reference, unlike the public counts, so a change made to it here reaches
    // the bag of the calling method.
    void StudOpponentCounts(PokerCardBag& pcb, const PokerHand& phOpponentShowing, short shHoleCards,
                            int kind, const PokerHand* pphOwnHole, int32_t* plOut) const;
    void RateStraightWeight(int nMaxSize, int32_t& lStraightWeight, short& shMostOfOneSuit) const;

    // Null exactly when shCapacity is 0; Allocate and FreeCards keep the two in step.
    PokerCard* ppcCardsInHand = nullptr;
    // Never above shCapacity: AddCard grows the array when the two are equal, before it writes.
    short shSize = 0;
    // Shrinks only through FreeCards or assignment; Clear and RemoveCard leave it alone.
    short shCapacity = 0;
};
