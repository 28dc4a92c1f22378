// The baccarat round as the table plays it: one step per call of
// ContinueRound, each ending by arranging the next (at once, after a pause,
// or when the deal, a dialog or a speech is done): the dealer's opening
// phrase, the bets in the order 2, 0, 1, 3 (the human through the casino's
// finished-betting dialog, the characters after a moment's thought), no more
// bets, the deal, the settlement in the order 3, 1, 0, 2 with a comment after
// each seat, the score card, and the end of the round. The room answers
// BaccaratGameHost; a test answers it with a log.
#pragma once
#include "shell/SpeechSituations.h"
#include "zellib/zelObject.h"

#include <cstdint>

class BaccaratAI;
class BaccaratState;

// The pending comment (the state's lTalkEvent).
enum BaccaratEvent : int32_t {
    BAC_EVENT_NONE = -1,
    BAC_EVENT_OPEN_ROUND = 0,
    BAC_EVENT_BETS_CLOSED = 1,
    BAC_EVENT_SETTLED = 2,
    BAC_EVENT_TOURNAMENT = 3,
    BAC_EVENT_BET_BANKER = 4,
    BAC_EVENT_BET_PLAYER = 5,
    BAC_EVENT_BET_TIE = 6,
    BAC_EVENT_WON_ON_NATURAL = 7,
};

constexpr int BAC_DEALER_SEAT = 4;
// Ticks between the last settlement and the next round without the results dialog.
constexpr int32_t BAC_NEXT_ROUND_DELAY = 200;

// What the round asks of the room.
class BaccaratGameHost {
public:
    virtual ~BaccaratGameHost() = default;
    // The round's next step after `ticks` (0: the next tick).
    virtual void CueRound(int32_t ticks) = 0;
    // The table cleared after `ticks`, then the next step.
    virtual void CueNewRound(int32_t ticks) = 0;
    // The deal; cues the round when it is done.
    virtual void StartDealScript() = 0;
    // The dealer says a phrase of the group, then cues the round (at once when he may not speak).
    virtual void SayDealerPhrase(int32_t phrase) = 0;
    // A character says its line, then cues the round.
    virtual void ReactToSituation(const SituationRequest& request) = 0;
    // The human's turn and the end of the round: the casino's dialogs, which
    // call back into the game (OnFinishedBetting, OnFinishedViewingResults).
    virtual void ShowFinishedBetting() = 0;
    virtual void ShowOutOfMoneyDialog(int seat) = 0;
    virtual void ShowResultsDialog() = 0;
    // Another computer character takes a seat whose character cannot cover the minimum.
    virtual void ChangePlayerAtSeat(int seat) { (void)seat; }
    virtual void Refresh() {}
    // The outcome signs over the hands.
    virtual void ShowOutcome() {}
    // The tutorial's baccarat topics, or none.
    virtual void SetTutorialTopics(bool on) { (void)on; }
    virtual bool IsTutorialOn() { return false; }
    // True: the table goes on after a tournament round.
    virtual bool EndTournamentRound() { return true; }
    // The pause a computer character thinks before it bets.
    virtual int32_t GetThinkingDelay() { return 0; }
};

class BaccaratGame : public zelObject {
public:
    BaccaratGame(BaccaratState* state, BaccaratAI* ai, BaccaratGameHost* host)
        : m_poState(state), m_poAI(ai), m_poHost(host) {}

    // The four flags cleared; 0 clears the table and steps at once, else after `delay` ticks.
    void StartRound(int32_t delay);
    void ContinueRound();
    // The seat's betting turn.
    void TakeBet(int seat);
    // Settles the seat; answers the comment event.
    int32_t SettleAndComment(int seat);
    // Says the pending comment; the round goes on when it is said.
    void Comment();
    // The end of the round: the results dialog, or the next round after a pause.
    void FinishRound();
    // What the pending event says: the situation request (iSituation -1: none).
    SituationRequest ChooseComment(int32_t event, int seat);

    // ---- the room's hooks
    // The human confirmed his bet: in the round with chips down, else sitting out.
    void OnFinishedBetting();
    // The results dialog closed (checked: do not show it again).
    void OnFinishedViewingResults(bool dontShowAgain);
    // A seat's player was replaced: the round in progress is abandoned.
    void OnPlayersChanged();

    bool IsGreeted() const { return bGreeted; }
    bool IsThinking() const { return bThinking; }
    bool AreBetsClosed() const { return bBetsClosed; }
    bool MadeTournamentPass() const { return bTournamentPass; }

private:
    BaccaratState& S() const { return *m_poState; }
    bool IsHumanSeat(int seat) const;
    int CountComputerSeats() const;
    // One of the computer seats at random, -1 none.
    int PickComputerSeat() const;

    BaccaratState* m_poState;
    BaccaratAI* m_poAI;
    BaccaratGameHost* m_poHost;
    bool bGreeted = false;
    bool bThinking = false;
    bool bBetsClosed = false;
    bool bTournamentPass = false;
};
