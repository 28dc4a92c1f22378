// The frame of the scripts that play one poker hand at the table: a deal
// script seats the hand, moves the button, shuffles, takes the stud antes and
// deals the first cards; a play script then posts the forced bets, runs the
// betting rounds, shows the hands level by level, pays the pots, lets a
// character react and ends the hand. Each family (draw, widow, stud) derives
// its two scripts from these bases and plays the states that are its own;
// the rest, told once here, differ only by the family's parameters. The
// scripts keep nothing themselves: the hand lives in the family's record of
// the table (pokerGame).
#pragma once
#include "games/poker/PokerHandValue.h"
#include "games/poker/PokerHandVariables.h"
#include "zellib/zelScript.h"

#include <cstdint>

class PokerGame;
class PokerHand;
class PokerPlayer;

// What tells the families apart in the frame's states.
struct PokerScriptFamily {
    int32_t gameType;
    // The first of the ten showdown and end states.
    int32_t showdownState;
    // The words of a raise and of an all-in during the betting.
    int32_t raiseCode, allInCode;
    // The end-of-hand reactions; -1 where the family has none.
    int32_t winCode, leadCode, smallPotCode, largePotCode, uncontestedCode, tieCode;
    int32_t bothHalvesCode, splitHalvesCode;
    // A computer's hand and the human winner's hand that count as great.
    PokerCategory computerGreat, humanGreat;
};

// Raises allowed in a betting round (one more where a forced raise uses one).
inline constexpr int16_t MAX_RAISES_PER_ROUND = 3;

// The three option sets of the valuations, in the order of PokerHand::Evaluate.
PokerHandValue& EvaluateHigh(const PokerHand& hand, PokerHandValue& value);
PokerHandValue& EvaluateAceLow(const PokerHand& hand, PokerHandValue& value);
PokerHandValue& EvaluateStudLow(const PokerHand& hand, PokerHandValue& value);
// A low value below this is a low of eight or better.
inline constexpr PokerHandValue kEightOrBetterBound{NoPair, NineValue};

// What the scripts and the simulator's hand loop share.
// The hand's value at the showdown in the seven casino games (game numbers
// 0, 1, 3, 4 with no wild card or split rule): the high and, in lowball and
// the high-low games, the low; in Omaha also the hole cards of each.
void ValuePokerShowdownHand(PokerGame& game, PokerPlayer* player, PokerHandValue* high, PokerHandValue* low,
                            PokerHand* holeHigh = nullptr, PokerHand* holeLow = nullptr);
// The dealer button one playing seat on from the last hand's dealer (from
// the table's first dealer at the first hand).
void MovePokerDealerButton(PokerGame& game);
// Seven-card stud deals from one deck: while eight or more are dealt in, the
// first playing computer from the dealer's right sits the hand out (within
// one round of the table; with none, the playing seat nearest the dealer's
// right). Answers the seats sent out.
int SendOutPokerStudSeats(PokerGame& game, int32_t* pnPlayersDealt);
// The ACTIVE seat whose up cards are lowest (bLowest) or best, met from the
// dealer's left with the dealer last (the first met on a tie); -1 for none.
int FindPokerStudBettor(PokerGame& game, bool bLowest, PokerHandValue* pBest = nullptr);

class PokerPlayScript : public zelScript {
public:
    explicit PokerPlayScript(const PokerScriptFamily& family) : m_oFamily(family) {}

    // The chip actions of the current player: the pot's answer, or -99 when
    // only computing (nothing moves, only the words' code is written).
    int32_t MakeCall(bool bOnlyCompute);
    int32_t MakeBet(bool bOnlyCompute);
    // The largest raise in dollars, never below 0.
    int32_t GetLargestRaise();
    int32_t MakeRaise(bool bOnlyCompute);
    // The first forced bet of n units, and the second raising it to the small bet.
    int32_t PostForcedBet(int32_t nUnits);
    int32_t PostForcedRaise();

    int32_t ShowdownState() const { return m_oFamily.showdownState; }
    int32_t UncontestedState() const { return m_oFamily.showdownState + 3; }
    int32_t EndOfHandState() const { return m_oFamily.showdownState + 4; }
    int32_t LastState() const { return m_oFamily.showdownState + 9; }

protected:
    void ChangeState() override;
    const PokerScriptFamily& Family() const { return m_oFamily; }

    virtual PokerHandVariables& Hand() = 0;
    // The states the family plays itself; false for one the frame plays.
    virtual bool PlayFamilyState(int32_t state) = 0;
    virtual void ResetRoundCounter() = 0;
    virtual bool IsFirstBettingRound() = 0;
    virtual bool IsLastBettingRound() = 0;
    // The bet or raise of the round in units; acting, the stud completion of
    // the forced bet is used up.
    virtual int32_t GetLimitAmount(bool bRaise, bool bActing) = 0;
    // The family's dispatcher: a computer's action, or 5 for the human.
    virtual int32_t ChooseAction() = 0;
    // The human's hand texts while the action dialog is open.
    virtual void ShowHandTexts(PokerPlayer* human) = 0;
    // The words of the computer's action (nCommentCode); false when none are
    // said (the caller cues at once).
    virtual bool SayWords(PokerPlayer* player) = 0;
    // One hand of the showdown laid open, named and recorded in the pot.
    virtual void ShowDownHand(int16_t potIndex, int seat, PokerPlayer* player) = 0;

    // Helpers of the families' states.
    PokerPlayer* Current() const;
    // The current player's bank in units (kept in lBankUnits), and a unit's dollars.
    int32_t BankUnits();
    int32_t BetUnit() const;
    // The chips of a chip action out of the current player's bank, with its
    // balloon; the all-in balloon (9) also makes the player all-in.
    void MoveChips(int32_t nUnits, int32_t balloon, int32_t balloonUnits);
    // The big-pot test of a computer's fold.
    bool IsBigPot();
    // The whiner rule: one ACTIVE computer drawn evenly; -1 with none.
    int DrawActiveComputer();
    void HideAllActionTexts();
    // The seat advanced until fn holds (at most one round).
    void AdvanceUntil(bool (*fn)(PokerPlayer*));
    // Every seated player learns of the hand shown at seat (its starting
    // strength where the family rates one, else 1).
    void CountShowdownAtEverySeat(int seat, int16_t strength);

private:
    void StartOfHand();
    void HumanCards();
    void Blinds();
    void LaterRoundOpens();
    void TurnPrompt();
    void Choose();
    void ReadDialog();
    void Words();
    void CarryOut();
    void NextTurn();
    void Refund();
    void EndOfRound();
    void ShowdownStep();
    void ShowAHand();
    void Award();
    void AwardHighLow();
    void UncontestedWin();
    void EndOfHand();
    void WinnersComment();
    // Returns once the script is deleted.
    void Last();

    void PayWinner(int16_t potIndex, int32_t chips);
    void ChoosePotSizeCode(int16_t potIndex, int32_t chips, int32_t plainCode);
    void FirstComputerRule(int16_t potIndex, bool* pbNoComputerYet);
    bool IsGreatHand(PokerPlayer* player, bool bHuman);
    void AnswerHumanWin(int opponent, int bystander, int32_t lastResort);
    void Say(PokerPlayer* player, void (PokerPlayer::*wrapper)(zelScript*));

    PokerScriptFamily m_oFamily;
};

class PokerDealScript : public zelScript {
public:
    explicit PokerDealScript(int32_t gameType) : m_iGameType(gameType) {}

protected:
    void ChangeState() override;
    virtual PokerHandVariables& Hand() = 0;
    // The cards each player is dealt face down.
    virtual int32_t CardsToDeal() = 0;
    int32_t LastState() const { return m_iGameType == 1 ? 7 : 8; }

private:
    void SetUp();
    void Shuffle();
    void Pot();
    void Ante();
    void AfterAnte();
    void OneCard();
    void FirstPlayingSeatAfterDealer();

    int32_t m_iGameType;
    // Players dealt a card in the current round of dealing.
    int32_t m_nDealtThisRound = 0;
};

// The scripts of a game type 0-2 (draw, stud, widow); null and an assertion
// for any other. The room's script makes them its child.
zelScript* MakePokerDealScript(int32_t gameType);
zelScript* MakePokerPlayScript(int32_t gameType);
