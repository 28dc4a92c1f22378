// One poker hand played without a screen on a PokerGame, from the forced bets
// to the showdown: the seats with chips are dealt in, the game family's cards
// are dealt through the game object, the betting goes through the pot, the
// hands are valued by the variant's rules and the pot's levels are paid. The
// decisions are virtual: this class plays random legal ones (the simulator's
// and the tests' play); the computer opponents can take their place.
#pragma once
#include "games/poker/PokerHandValue.h"

#include <cstdint>
#include <vector>

class Card;
class PokerGame;
class PokerHand;
class PokerPlayer;
class Random;

// What hands moved, in chips.
struct PokerHandTally {
    int64_t hands = 0;
    int64_t wagered = 0;  // put in: antes, blinds, bets, calls, raises, bonus chips
    int64_t returned = 0; // paid back: refunds, uncontested pots, every level
    int64_t refunds = 0;
    int64_t uncontested = 0;
    int64_t levels = 0;     // showdown levels resolved
    int64_t sideLevels = 0; // levels beyond the first of a hand
    int64_t splitLevels = 0;
    int64_t oddChipLevels = 0; // levels whose slice did not divide evenly
    int64_t bonusPayments = 0;
    int64_t unbalanced = 0; // levels whose winnings did not add up to their slice

    void Merge(const PokerHandTally& o);
};

class PokerHandRunner {
public:
    enum Action { FOLD, CHECK, CALL, BET, RAISE };

    // The random decisions draw from this generator (null: RandomNumber's).
    explicit PokerHandRunner(PokerGame& game, Random* random = nullptr);
    virtual ~PokerHandRunner() = default;

    // Plays one hand; false (nothing moved) when fewer than two seats can play.
    bool PlayHand(PokerHandTally& tally);

    // The trash-pass game's rules: three distinct positions below the hand's
    // size in descending order; exactly two cards dropped (order -1) and the
    // five others ordered 0-4 once each.
    static bool IsLegalPass(const int32_t positions[3], int handSize);
    static bool IsLegalArrangement(const bool abDrop[7], const int16_t ashOrder[7]);

protected:
    // A betting decision for the pot's current position: the options the pot
    // allows. The amount of a bet or raise comes from ChooseAmount.
    virtual Action ChooseAction(int seat, bool bCanCheck, bool bCanRaise);
    virtual int32_t ChooseAmount(int seat, int32_t lMinimum, int32_t lMaximum);
    // Cards to give up in the draw (up to five positions of the hand).
    virtual void ChooseDiscards(int seat, bool abDiscard[5]);
    // A declaration of the declare games (high, low or both).
    virtual int32_t ChooseDeclaration(int seat);
    // The cross widow's declaration, made by every seat still in after the
    // last betting round: high, low or both, and for both the line played
    // (false the vertical, true the horizontal).
    virtual void DeclareCrossWidow(int seat, int32_t& declaration, bool& bSecondLine);
    // Now and then a seat pays the size of the pot as bonus chips between rounds.
    virtual bool WantsBonusPayment(int potPosition);
    // The threes-and-nines game: a seat dealt a three face up on this street
    // (cards each seat holds) matches the pot (true) or folds.
    virtual bool MatchesPot(int seat, int street);
    // The trash-pass game: the three positions of the seat's cards (distinct,
    // descending) that go to the next seat still in; after the pass and its
    // betting, the two cards it drops and the order 0-4 of the five others
    // (entry i stands for list position 6 - i; a dropped card has -1).
    virtual void ChooseCardsToPass(int seat, int32_t positions[3]);
    virtual void ChooseArrangement(int seat, bool abDrop[7], int16_t ashOrder[7]);
    // The cards were gathered and the hand dealt again, its pot kept: a
    // jackpots deal nobody opened, or the queen of spades dealt face up.
    virtual void OnRedealt() {}
    // What the hand's flow tells those who watch it: the seats dealt in (by pot
    // position), the widow after each street, chips in and out by position,
    // the uncontested winner and each hand shown.
    virtual void OnHandDealt(const std::vector<int>& seats) { (void)seats; }
    virtual void OnWidowDealt(int widowCards) { (void)widowCards; }
    virtual void OnChips(int position, int32_t in, int32_t out) { (void)position, (void)in, (void)out; }
    virtual void OnUncontestedWin(int position) { (void)position; }
    virtual void OnShown(int position) { (void)position; }
    // True once the hand's draw has started (the draw games).
    bool IsAfterDraw() const { return m_bAfterDraw; }
    // The betting rounds of this hand so far, the current one included.
    int GetBettingRound() const { return m_iBettingRound; }
    // The widow cards the seats can see: those dealt in hold'em's shape, those
    // turned so far in the suit split and the cross widow.
    int GetWidowCardsShown() const { return m_iWidowShown; }
    // A jackpots deal's ante multiplier: 1, doubled whenever it is passed out.
    int32_t GetAnteMultiplier() const { return m_iAnteMultiplier; }
    int Draw(int n);

    PokerGame& m_oGame;

private:
    struct HandState;
    int32_t Chips(PokerPlayer* p) const;
    PokerPlayer* AtPosition(int position) const;
    void PutIn(int position, int32_t lPotBefore, short r, PokerHandTally& tally);
    void PayOut(int position, int32_t chips, PokerHandTally& tally);
    short Act(int position, PokerHandTally& tally, bool bLate);
    bool HandleResult(short r, HandState& h, PokerHandTally& tally);
    void PostBlinds(HandState& h, PokerHandTally& tally);
    void BettingRound(HandState& h, PokerHandTally& tally, bool bFirst, bool bLate);
    void MaybeBonus(HandState& h, PokerHandTally& tally);
    void DealRound(HandState& h, bool bFaceUp, bool bAllowBonus, PokerHandTally& tally);
    void DealWidow(int cards);
    void PlayTurnedWidow(HandState& h, PokerHandTally& tally);
    void DeclareLines(HandState& h);
    void DrawCards(HandState& h);
    void CollectAntes(HandState& h, PokerHandTally& tally, int32_t ante);
    void Redeal(HandState& h);
    void PlayStudStreets(HandState& h, PokerHandTally& tally);
    void PlayDraw(HandState& h, PokerHandTally& tally);
    void PlayTrashPass(HandState& h, PokerHandTally& tally);
    void PassCards(HandState& h);
    void ArrangeCards(HandState& h);
    int StudOpener(HandState& h, bool bFirst) const;
    void Showdown(HandState& h, PokerHandTally& tally);
    PokerHand WithWild(PokerPlayer* p) const;
    void Value(int position, PokerHandValue& high, PokerHandValue& low) const;
    PokerHandValue Qualifier() const;

    Random* m_poRandom;
    // The hand's cards dealt face down, by position, and the suit split's card.
    std::vector<std::vector<Card*>> m_aHoles;
    PokerSuit m_oSplitSuit = SpadesSuit;
    bool m_bSplitHigh = true;
    // The cross widow's declarations and lines, by position.
    std::vector<int32_t> m_aDeclarations;
    std::vector<bool> m_aLines;
    bool m_bAfterDraw = false;
    int m_iBettingRound = 0;
    int m_iWidowShown = 0;
    int32_t m_iAnteMultiplier = 1;
    bool m_bCompleteBlind = false; // the stud bring-in is still to be completed
    bool m_bJackpots = false;
};
