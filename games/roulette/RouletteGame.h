// The roulette round as the table plays it: one decision chain, Step, that
// does the next thing due and returns, each animation, phrase or dialog it
// starts cueing the room script to step again. The croupier calls for bets,
// seats 3 to 0 bet in turn (the human through the casino's finished-betting
// dialog, the characters after a moment's thought), he closes the betting
// with a wave, the wheel spins, he calls the number, each seat is settled
// and shown its result, the characters comment, he rakes in the lost chips
// and the next round begins. The room answers RouletteGameHost; a test
// answers it with a log.
#pragma once
#include "shell/SpeechSituations.h"
#include "zellib/zelObject.h"

#include <cstdint>

class RouletteAI;
class RouletteState;

constexpr int ROULETTE_DEALER_SEAT = 4;

// The croupier's phrases: the call for bets, betting closed, and the numbers.
enum : int32_t {
    PHRASE_ROULETTE_PLACE_BETS = 50100,
    PHRASE_ROULETTE_NO_MORE_BETS = 50125,
    PHRASE_ROULETTE_ZERO = 50072,
    PHRASE_ROULETTE_DOUBLE_ZERO = 50073,
};
// The phrase that calls a number 0-36 or 37 (00); 0 for no number.
int32_t GetRouletteNumberPhrase(int number);

// The pending speech request (RouletteState::speechKind).
enum RouletteSpeech : int32_t {
    ROULETTE_SPEECH_NONE = -1,
    ROULETTE_SPEECH_BETS = 0,       // a character has just bet
    ROULETTE_SPEECH_RESULTS = 1,    // a comment on the results
    ROULETTE_SPEECH_TOURNAMENT = 2, // a comment on the tournament
    ROULETTE_SPEECH_PLACE_BETS = 3, // the croupier: place your bets
    ROULETTE_SPEECH_NO_MORE = 4,    // the croupier: no more bets, with his wave
    ROULETTE_SPEECH_NUMBER = 5,     // the croupier calls the number
};

// What the round asks of the room, its display and its croupier.
class RouletteGameHost {
public:
    virtual ~RouletteGameHost() = default;
    // The room script in state 1 after `ticks` (0: the next tick).
    virtual void CueStep(int32_t ticks) = 0;
    // The room script's next state 1, so that whatever cues it steps.
    virtual void ArmStep() = 0;

    // ---- the display
    virtual bool AreChipsMoving() { return false; }
    virtual void RefreshForStep() {}
    // Open menus close, the dealer figure goes.
    virtual void HideMenus() {}
    virtual void HideDealer() {}
    // The wheel: its stop arms the step, the ball's arrival on the layout cues it.
    virtual void StartSpin() = 0;
    virtual void FlagWinningSpot(int seat, int spot) { (void)seat, (void)spot; }
    virtual void SweepLostChip(int seat, int spot) { (void)seat, (void)spot; }
    // The seat's result plaque flips in; the step is cued once it shows.
    virtual void ShowSeatResult(int seat) = 0;
    // Won chips back to their owners, the ball and the markers off the layout.
    virtual void ClearTable() {}
    // A seat shows its result plaque; flipping it out, the first one cueing the step.
    virtual bool IsResultPlaqueShown(int seat) { return (void)seat, false; }
    virtual void FlipPlaqueOut(int seat, bool cue) { (void)seat, (void)cue; }

    // ---- the croupier
    // Says a phrase, then cues the step (at once when he may not speak).
    virtual void SayDealerPhrase(int32_t phrase) = 0;
    // The next phrase is heard whatever the talk level.
    virtual void SetDealerMustSpeak() {}
    // Says betting is closed, cueing nothing.
    virtual void SayNoMoreBets() {}
    // The wave over the layout; cues the step at its end.
    virtual void WaveNoMoreBets() = 0;
    // The rake over the lost chips; cues the step at its end.
    virtual void SweepLosingBets() = 0;
    // The close-up and the croupier's animations play (animations on, data on the disc).
    virtual bool AnimationsPlay() { return true; }

    // ---- the characters and the casino
    // A character may speak; the step is cued after it (or after the delay).
    virtual void ReactToSituation(const SituationRequest& request) = 0;
    // A random seat with a computer character, -1 none.
    virtual int PickRandomAISeat() { return -1; }
    virtual int32_t GetThinkingDelay() { return 0; }
    virtual void ShowFinishedBetting() = 0;
    virtual void ShowOutOfMoneyDialog(int seat) { (void)seat; }
    virtual void ShowResultsDialog() = 0;
    virtual void ChangePlayerAtSeat(int seat) { (void)seat; }
    virtual void SetTutorialTopics() {}

    // ---- the casino's tournament
    virtual bool IsTournamentLeader(int seat) { return (void)seat, false; }
    virtual bool IsTournamentLeaderAllCanBet(int seat) { return (void)seat, false; }
    virtual bool IsLastTournamentRound() { return true; }
    virtual int GetTournamentLeaderSeat() { return -1; }
    // True: the table goes on after a tournament round.
    virtual bool EndTournamentRound() { return true; }
};

// A comment the round asks a character for.
struct RouletteTalk {
    int32_t speaker = -1; // a seat, -1 any computer character, 4 the croupier
    SituationRequest request;
};

class RouletteGame : public zelObject {
public:
    RouletteGame(RouletteState* state, RouletteAI* ai, RouletteGameHost* host)
        : m_poState(state), m_poAI(ai), m_poHost(host) {}

    void StartNewRound();
    void Step();
    void TakeBettingTurn(int seat);
    void SettleSeat(int seat);
    void HandleSpeechRequest();
    // A computer seat's flagged bet comment, picked from a random start; -1 none.
    int32_t PickBetComment(int seat);
    void SetTutorialTopics() { m_poHost->SetTutorialTopics(); }
    // The comment of kind 0, 1 or 2 (situation -1: nothing to say).
    RouletteTalk ChooseComment(int32_t kind, int seat);

    // The flags of the round, cleared by StartNewRound.
    uint8_t saidPlaceBets = 0;
    uint8_t aiThinking = 0;
    uint8_t saidNoMoreBets = 0;
    uint8_t saidNumber = 0;
    uint8_t requestedReactions = 0;
    uint8_t shownResults = 0;
    uint8_t requestedTournamentComment = 0;

private:
    bool IsHumanSeat(int seat) const;
    int CountComputerSeats() const;
    void Request(int32_t kind, int seat);

    RouletteState* m_poState;
    RouletteAI* m_poAI;
    RouletteGameHost* m_poHost;
};
