// The blackjack round as the table plays it: one step per call of
// ContinueRound, each step ending by arranging the next (at once, after a
// pause, or when a script, a sound, a dialog or a speech is done), with the
// dealer's phrases and the characters' comments between the steps. What comes
// next and every rule step is the round driver's (BlackjackRound), the one
// the simulator plays: this class adds the pictures, the talk and the human's
// choices, which come later through a dialog, a command or a gesture and call
// back into the chain. The room answers BlackjackGameHost; a test answers it
// with a log and deals at once.
#pragma once
#include "games/blackjack/BlackjackRound.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelObject.h"

#include <cstdint>

class BlackjackAI;
class zelScript;

// The events an announcement is made for (the state's pending event).
enum BlackjackEvent : int32_t {
    BJ_EVENT_NONE = -1,
    BJ_EVENT_TOOK_INSURANCE = 0,
    BJ_EVENT_DECISION = 1,
    BJ_EVENT_DEALER_BLACKJACK_COMMENT = 2,
    BJ_EVENT_SEAT_BLACKJACK_COMMENT = 3,
    BJ_EVENT_AFTER_ACTION = 4,
    BJ_EVENT_HAND_SETTLED = 5,
    BJ_EVENT_TOURNAMENT = 6,
    BJ_EVENT_OPEN_ROUND = 7,
    BJ_EVENT_ASK_INSURANCE = 8,
    BJ_EVENT_DEALER_BLACKJACK = 9,
    BJ_EVENT_SEAT_BLACKJACK = 10,
    BJ_EVENT_CALL_TOTAL = 11,
    BJ_EVENT_DEALER_ON_HAND = 12,
};

// The dealer's phrase groups and totals at this table.
enum : int32_t {
    BJ_PHRASE_TOTAL_HARD = 51997, // + total (hard, or above 19)
    BJ_PHRASE_TOTAL_SOFT = 52017, // + hard total of a soft hand
    BJ_PHRASE_OPEN_ROUND = 52050,
    BJ_PHRASE_HAND_LOST = 52075,
    BJ_PHRASE_SEAT_BLACKJACK = 52101,
    BJ_PHRASE_DEALER_BUSTS = 52125,
    BJ_PHRASE_ASK_INSURANCE = 52150,
    BJ_PHRASE_PUSH = 52175,
    BJ_PHRASE_DEALER_BLACKJACK = 52200,
    BJ_PHRASE_HAND_WON = 52225,
    BJ_PHRASE_DOUBLE_DOWN = 52250,
    BJ_PHRASE_PLAYER_BUSTS = 52325,
};

// What an announcement says: nothing, a dealer phrase (a group said at
// random, or one phrase's first variant) or a computer character's comment.
struct BlackjackAnnouncement {
    enum Kind { SILENCE, DEALER_GROUP, DEALER_PHRASE, CHARACTER } kind = SILENCE;
    int32_t phrase = 0;
    SituationRequest request;
    bool flag = true;
};

// How a hit ends: nothing more, the dealer calls the hand's total (an
// announcement follows), or a bust phrase.
enum class BlackjackHitEnd { Done, CallTotal, DealerBusts, PlayerBusts };

// What the round asks of the room.
class BlackjackGameHost {
public:
    virtual ~BlackjackGameHost() = default;
    // The round's next step after `ticks` (0: the next tick).
    virtual void CueRound(int32_t ticks) = 0;
    // The table cleared after `ticks`, then the next step.
    virtual void CueNewRound(int32_t ticks) = 0;
    // The opening deal and a one-card hit; each cues the round when done.
    virtual void StartDealScript() = 0;
    virtual void StartHitScript() = 0;
    // The shuffle's sound; cues the round when it ends.
    virtual void PlayShuffle() = 0;
    // Says it, then cues `script` (the round when null); silence cues at once.
    virtual void Say(const BlackjackAnnouncement& what, zelScript* script) = 0;
    // The human's dialogs; their answers call back into the game.
    virtual void ShowActionDialog(int seat) = 0;
    virtual void ShowInsuranceDialog(int seat) = 0;
    virtual void ShowOutOfMoneyDialog(int seat) = 0;
    // The casino's finished-viewing-results dialog; its close starts the next round.
    virtual void ShowResultsDialog() = 0;

    virtual void RefreshAll() {}
    // The five action commands: all off, or on by what the hand allows.
    virtual void EnableActionCommands(bool on, bool canDouble, bool canSplit, bool canSurrender) {
        (void)on, (void)canDouble, (void)canSplit, (void)canSurrender;
    }
    virtual void ShowHoleCard() {}
    virtual void ShowHand(int seat, int hand) { (void)seat, (void)hand; }
    virtual void HideMenus() {}
    // The tutorial's topics: 0 none, 1 betting, 2 playing (for the seat).
    virtual void SetTutorialTopics(int kind, int seat) { (void)kind, (void)seat; }
    virtual bool IsTutorialOn() { return false; }
    virtual bool IsCoachingOn() { return false; }
    // The coach explains the advised play.
    virtual void StartCoach(int seat) { (void)seat; }
    // True: the table goes on after a tournament round.
    virtual bool EndTournamentRound() { return true; }
    // The pause a computer character thinks before it bets.
    virtual int32_t GetThinkingDelay() { return 0; }
};

class BlackjackGame : public zelObject {
public:
    BlackjackGame(BlackjackState* state, BlackjackAI* ai, BlackjackGameHost* host)
        : m_poState(state), m_poAI(ai), m_poHost(host), m_oRound(state, ai) {}

    // Every round flag cleared but the dealer-blackjack comment's and the broke
    // flags; 0 clears the table and steps at once, else after `delay` ticks.
    void StartRound(int32_t delay);
    // One step of the round.
    void ContinueRound();
    // An action for the seat's current hand (BlackjackAction, -1 the pending
    // one); a coachable choice against the advice is refused once.
    void DoPlayerAction(int seat, int action, bool coachable);
    void ClearBrokeFlags();
    // The human's insurance answer.
    void SetInsurance(int seat, bool take);
    // The human's bet went down: the seat is in the round.
    void OnBetPlaced();

    // ---- what the deal and hit scripts do between their pictures
    // The shoe's next card to the target (4: the dealer) and the display refreshed.
    void DealCard(int target);
    // The opening deal's next position; -1 once the dealer holds two cards.
    int GetNextDealTarget() const;
    // Before a hit: an empty shoe's undealt cards are shuffled. True: the
    // dealer says his double-down phrase first.
    bool PrepareHit();
    // The hand a hit goes to: the current seat, the dealer when none is.
    int GetHitTarget() const;
    // After a hit: the hurry flag cleared; what is said next.
    BlackjackHitEnd FinishHit();

    // Makes the pending announcement, cueing `script` (the round when null).
    void Announce(zelScript* script);
    // What the pending event would say (and clears nothing).
    BlackjackAnnouncement ChooseAnnouncement();

    bool IsCoached() const { return m_bCoached; }
    // The dealer has opened the round (the count window may show from then on).
    bool IsRoundOpened() const { return m_bRoundOpened; }
    bool IsBetWait() const { return m_bBetWait; }
    const BlackjackRound& GetRound() const { return m_oRound; }

private:
    BlackjackState& S() const { return *m_poState; }
    void Raise(int32_t event, int seat);
    void BettingTurn(int seat);
    bool ShouldOfferOutOfMoney(int seat);
    void OpeningDeal();
    void InsuranceTurn(int seat);
    void DealerBlackjack(const BlackjackNextStep& next);
    void SeatBlackjack(int seat);
    void SeatTurn(int seat);
    void EndOfAction(int seat);
    void DealerTurn(const BlackjackNextStep& next);
    void FinishRound();
    // The hole card shows (and enters the count) unless it is up already.
    void TurnHoleCard();
    bool IsHumanSeat(int seat) const;
    // The computer seats, their number.
    int CountComputerSeats() const;
    int PickComputerSeat() const;
    // The tournament's leader (-1 none); only among seats that can still bet when asked.
    int GetLeaderSeat(bool canBetOnly) const;
    // The current seat's highest-numbered settled hand's result, -1 none.
    int GetLastSettledResult() const;

    BlackjackAnnouncement Dealer(int32_t phrase, bool group) const;
    BlackjackAnnouncement Character(int seat, int32_t situation, int32_t alternative = -1, double chance = 0,
                                    double importance = 1, bool flag = true) const;
    BlackjackAnnouncement AfterAction();
    BlackjackAnnouncement TournamentComment();

    BlackjackState* m_poState;
    BlackjackAI* m_poAI;
    BlackjackGameHost* m_poHost;
    BlackjackRound m_oRound;

    bool m_bBetWait = false;
    bool m_bRoundOpened = false;
    bool m_bInsuranceAsked = false;
    bool m_bDealerBlackjackComment = false;
    bool m_bSeatBlackjackCalled = false;
    bool m_bDecisionAnnounced = false;
    bool m_bActionInProgress = false;
    bool m_bSeatBlackjackComment = false;
    bool m_bDealerTotalCalled = false;
    bool m_bActionComment = false;
    bool m_bSettleComment1 = false;
    bool m_bSettleComment2 = false;
    bool m_bTournamentComment = false;
    bool m_abBroke[BJ_SEATS] = {};
    bool m_bCoached = false;
};
