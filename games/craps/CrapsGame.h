// One roll of the craps table as the round plays it: the computer seats bet,
// the dice are thrown, every seat is settled spot by spot, the table is
// cleared (lost and paid spots, come bets moved to their numbers) and the
// point and shooter are brought up to date. Step runs the next unfinished
// piece of the roll each time it is called, with the stickman's calls and the
// characters' talk between them, and arranges to be called again (at once,
// after some ticks, or when what it started is done); the room answers
// CrapsGameHost, a test answers it with a log. A headless run (the simulator)
// runs the same pieces in a row.
#pragma once
#include "shell/SpeechSituations.h"
#include "zellib/zelObject.h"

#include <cstdint>

class CrapsAI;
class CrapsState;
struct CrapsCoaching;

// The pending table talk (the state's pendingTalk).
enum CrapsTalk : int32_t {
    CRAPS_TALK_NONE = -1,
    CRAPS_TALK_BEFORE_THROW = 0,
    CRAPS_TALK_SETTLED = 1,
    CRAPS_TALK_SEAT_BET = 2,
    CRAPS_TALK_TOURNAMENT = 3,
    CRAPS_TALK_OPENING = 4,
    CRAPS_TALK_WANT = 6,
    CRAPS_TALK_ROLL = 7,
    CRAPS_TALK_ODDS_RETURNED = 8,
};
// The stickman's seat as the talk's argument.
constexpr int32_t CRAPS_STICKMAN_SEAT = 4;

// What the round asks of the room. Whatever starts something that takes time
// cues the round when it is done; the defaults are a table without a screen,
// which goes on at once.
class CrapsGameHost {
public:
    virtual ~CrapsGameHost() = default;
    // Every step begins here: whatever cues the room script next runs the step.
    virtual void BeginStep() {}
    // The step again after `ticks` (0: the next tick).
    virtual void CueStep(int32_t ticks) { (void)ticks; }
    // The seats, the shooter's badge, a tournament's hidden chips and status.
    virtual void RefreshSeats() {}
    // The stickman says one of his calls (CrapsCalls.h), then cues the step.
    virtual void SayCall(int call) { (void)call, CueStep(0); }
    // A character says its line, then cues the step.
    virtual void ReactToSituation(const SituationRequest& request) { (void)request, CueStep(0); }
    // One of the computer seats at random, -1 none.
    virtual int PickRandomComputerSeat() { return -1; }
    virtual int32_t GetThinkingDelay() { return 0; }

    // ---- the human's turn
    virtual void HideMenus() {}
    virtual bool IsTutorialOn() { return false; }
    virtual bool IsCoachingOn() { return false; }
    // The tutorial's craps topics, or none.
    virtual void SetTutorialTopics(bool on) { (void)on; }
    virtual void SetCoachingTexts(const CrapsCoaching& coaching) { (void)coaching; }
    // The tutorial opens over the table with the coaching.
    virtual void StartCoaching() {}
    // The finished-betting dialog, and the stickman's banter while it is up.
    virtual void ShowFinishedBetting() {}
    virtual void CloseFinishedBetting() {}
    virtual void ShowOutOfMoneyDialog(int seat) { (void)seat; }
    // The dice in the human shooter's hand; the throw rolls them.
    virtual void ShowHandForShooter() {}

    // ---- the display (each cues the step when it is done)
    virtual void MovePuck(int sum) { (void)sum; }
    virtual void ShowWinHighlight(int spot) { (void)spot; }
    virtual void StopHighlights() {}
    virtual void ShowSeatResult(int seat) { (void)seat, CueStep(0); }
    // The results dialog, or a short pause.
    virtual void PauseAfterResults() { CueStep(20); }
    virtual void CollectLosingChips() { CueStep(0); }
    // The stickman sweeps the lost spots and clears them at his cel 11; false
    // when he does not, and the round clears them at once.
    virtual bool SweepLosingBets() { return false; }
    virtual void ReturnWinningChips() { CueStep(0); }
    virtual void MoveComeChips() { CueStep(0); }
    virtual void FlipResultPlaquesOut() { CueStep(0); }
    virtual bool AreChipsMoving() { return false; }

    // ---- tournaments
    virtual bool IsLastTournamentRound() { return false; }
    virtual int GetTournamentLeaderSeat() { return -1; }
    virtual bool IsTournamentLeader(int seat) { return (void)seat, false; }
    virtual bool IsTournamentLeaderAllCanBet(int seat) { return (void)seat, false; }
};

class CrapsGame : public zelObject {
public:
    // Without a host the round has no screen (the simulator).
    CrapsGame(CrapsState* state, CrapsAI* ai, CrapsGameHost* host = nullptr);

    // ---- the pieces, as the simulator and the step run them
    // The betting turn of a computer seat after its thinking pause: a broke
    // character gives up its seat (or sits out), the others bet.
    void LetComputerSeatBet(int seat);
    // Every computer seat bets in turn; human seats are done with what they placed.
    void BetAllSeats();
    // Every spot the seat holds, from the last to the first, settled with its
    // outcome; the number of spots won and lost.
    void SettleSeat(int seat, int* wins = nullptr, int* losses = nullptr);
    // The dice, then every seat settled in its order.
    void ThrowAndSettle();
    // The roll's clean-up: lost and paid spots cleared, come bets moved.
    void ClearTable();
    // The puck, the point, the shooter's streak and the kind of the roll.
    void EndRoll();
    // A whole roll without a screen: shooter, bets, throw, settlement, clean-up.
    void PlayRoll();

    // ---- the table's round
    void Step();
    // Every flag but `started` cleared, the roll reset, the step at the next tick.
    void NewRound();
    void ClearStarted() { started = 0; }
    void LetSeatBet(int seat);
    void SettleSeatStep(int seat);
    void DoPendingTalk();
    // The call of the first row that holds, tried from a random row; false when none does.
    bool CallWinner(const struct CrapsWinnerRow* table, int count);
    // What the talk code chooses: a situation (-1 none) about and by a seat.
    SituationRequest ChooseTalk(int32_t talk, int32_t arg, int* speaker);
    // The human pressed the finished-betting button: true when his betting
    // ends, false when the coach holds him back once.
    bool OnFinishedBetting();

    uint8_t started = 0;
    uint8_t thinkingPause = 0;
    uint8_t preRollTalkDone = 0;
    uint8_t wantCallDone = 0;
    uint8_t rollCallDone = 0;
    uint8_t pointCheckDone = 0;
    uint8_t winnersCalled = 0;
    uint8_t afterSettleTalkDone = 0;
    uint8_t resultsShown = 0;
    uint8_t lostChipsShown = 0;
    uint8_t lostChipsCleared = 0;
    uint8_t paidChipsShown = 0;
    uint8_t paidSpotsCleared = 0;
    uint8_t comeMovesShown = 0;
    uint8_t comeBetsMoved = 0;
    uint8_t plaquesHidden = 0;
    uint8_t tournamentTalkDone = 0;
    uint8_t rollEnded = 0;

private:
    void RequestTalk(int32_t talk, int32_t arg);
    bool IsHumanSeat(int seat) const;
    int CountComputerSeats() const;

    CrapsState* m_poState;
    CrapsAI* m_poAI;
    CrapsGameHost* m_poHost;
};
