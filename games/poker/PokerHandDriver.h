// Plays hands of the seven casino poker games through the table's deal and
// play scripts without a screen, standing in for the poker room's script
// (deal, play, next hand): cards, speech and sounds cue at once, a
// controller answers the human's dialogs, and the clock jumps from timer to
// timer on a clock of the driver's own, so every thread can run a table. A
// script left with no timer and nothing to cue it is a stall. The driver
// builds its table (the in-memory casino, every seat taken), which becomes
// the thread's table as any table opened does, and is the table's room
// hooks; a trace of the hand's events can be kept.
#pragma once
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class zelScript;

class PokerHandDriver : public PokerRoomHooks, private PokerScriptObserver {
public:
    struct Setup {
        int32_t variant = 0;     // 0-6: the seven casino games
        int32_t minimum = 10;    // the deal dialog's table minimum
        bool sevenSeats = false; // a table of seven (as in a tournament)
        bool tournament = false; // the table plays a tournament
        bool showCards = false;  // cards get views (put in place, never flown)
        int speed = 4;           // the player's speed setting 0-10
        uint32_t deckSeed = 1;
    };

    // What the human's action dialog was opened with.
    struct MakePlayRequest {
        int32_t nRaise = 0;
        bool bFirstRound = false;
        bool bMayNotOpen = false;
        int16_t shSuggestedButton = 0;
        bool bRaiseEnabled = false; // as the dialog enables its raise button
    };

    struct Result {
        bool played = false; // two or more were dealt in
        bool stalled = false;
        bool stalledInDeal = false;
        int32_t stallState = -1;
        // The tournament has its winner: the play script stays in its last state.
        bool tournamentDecided = false;
        int32_t ticks = 0;
    };

    explicit PokerHandDriver(const Setup& setup);
    ~PokerHandDriver() override;
    PokerHandDriver(const PokerHandDriver&) = delete;
    PokerHandDriver& operator=(const PokerHandDriver&) = delete;

    PokerTableCasino& Casino();
    PokerGame& Game() { return *m_pGame; }

    // One whole hand; the driver's clock goes on from hand to hand.
    Result PlayHand();
    // The same in steps: the deal started, then one tick run at the next
    // timer per step, false once the hand is over or stalled.
    void StartHand();
    bool Step();
    const Result& GetResult() const { return m_oResult; }
    // The script the room would run now (deal or play), or null.
    zelScript* GetRunningScript() const;
    // The room lets go of the running script (it is deleted) and the hand ends.
    void AbandonHand();
    // Ticks since the hand's first state.
    int32_t GetTick() const { return m_iNow - m_iHandStart; }
    int32_t GetClock() const { return m_iNow; }

    // The human's answers. Make-play: called at every poll with the request
    // and the polls so far, 0 (or any value outside 1-3) for no answer yet;
    // by default the button the dialog would preselect. Discard: the card
    // buttons 0-4 (from the left) to mark, by default the hint's, at most the
    // limit, in the dialog's order.
    std::function<int32_t(const MakePlayRequest&, int polls)> answerMakePlay;
    std::function<void(int32_t limit, const bool abHint[5], bool abMarked[5])> answerDiscard;
    // A seat's decision in place of its strategy (true with the action set),
    // and every decision before it is carried out (it may be changed).
    std::function<bool(int seat, int32_t* action)> decide;
    std::function<void(int seat, int32_t* action)> checkAction;

    // One line per event, tab separated ("state", "dealt", "chips", "say",
    // "end", "stall"), appended while set.
    std::string* trace = nullptr;
    // Every speech request of the hand: seat and situation.
    struct Said {
        int seat;
        int32_t situation;
    };
    const std::vector<Said>& GetSaid() const { return m_aSaid; }
    // Every state entered: tick, deal script or not, state, the current seat.
    struct StateEntry {
        int32_t tick;
        bool deal;
        int32_t state;
        int32_t seat;
    };
    const std::vector<StateEntry>& GetStates() const { return m_aStates; }
    const std::vector<int32_t>& GetSounds() const { return m_aSounds; }
    // The dollars a seat put into the pot in this hand, and those it was paid.
    int64_t GetDollarsIn(int seat) const {
        return seat >= 0 && seat < PokerGame::MAX_SEATS ? m_alIn[seat] : 0;
    }
    int64_t GetDollarsOut(int seat) const {
        return seat >= 0 && seat < PokerGame::MAX_SEATS ? m_alOut[seat] : 0;
    }
    const std::vector<int32_t>& GetPotChips() const { return m_aPotChips; }
    const MakePlayRequest& GetLastMakePlay() const { return m_oMakePlay; }
    int GetMakePlayDialogs() const { return m_iMakePlayDialogs; }
    int GetDiscardDialogs() const { return m_iDiscardDialogs; }
    const std::string& GetTutorialText() const { return m_sTutorial; }
    int GetTournamentRoundsEnded() const { return m_iRoundsEnded; }
    int GetTournamentWinnerCalls() const { return m_iWinnerCalls; }
    // The seat behind a casino player, -1 for none.
    int SeatOfCasinoPlayer(int casinoPlayer) const;

    // The room's hooks.
    void PlaySound(int32_t number) override;
    bool StartDealScript(int32_t gameType) override;
    void EndTournamentRound() override { ++m_iRoundsEnded; }
    int32_t GetTournamentHandsDealt() override { return m_iTournamentHands; }
    void RunMakePlayDialog(int32_t nRaise, bool bFirstRound, bool bMayNotOpen,
                           int16_t shSuggestedButton) override;
    int32_t GetMakePlayResult() override;
    void RunDiscardDialog(int32_t nLimit, const bool abHint[5]) override;
    int32_t GetDiscardResult() override;
    void SetDiscardResult(int32_t code) override { m_iDiscardResult = code; }
    bool IsDiscardButtonSelected(int button) override;
    void SetTutorialStepText(int step, const char* title, const char* text) override;
    void OnTournamentWinner() override { ++m_iWinnerCalls; }
    void AddPotChips(int32_t dollars) override { m_aPotChips.push_back(dollars); }

    // The hands counted in a casino tournament (the room's counter).
    int32_t m_iTournamentHands = 0;

private:
    class Room;
    class DriverCasino;
    friend class DriverCasino;

    void OnState(bool bDeal, int32_t state, int32_t currentSeat) override;
    void OnDealt(int32_t players, int32_t dealerSeat) override;
    bool ChooseAction(int seat, int32_t* action) override;
    void OnAction(int seat, int32_t* action) override;
    void OnChips(int casinoPlayer, int32_t dollars);
    void OnSaid(int casinoPlayer, int32_t situation);
    void Line(const std::string& line);
    void Finish();

    std::unique_ptr<DriverCasino> m_pCasino;
    std::unique_ptr<PokerGame> m_pGame;
    Room* m_pRoom = nullptr; // owned
    int32_t m_iNow = 0;
    int32_t m_iHandStart = 0;
    bool m_bHandStarted = false;
    bool m_bOver = true;
    Result m_oResult;

    MakePlayRequest m_oMakePlay;
    bool m_bMakePlayOpen = false;
    int32_t m_iMakePlayResult = 0;
    int m_iPolls = 0;
    int m_iMakePlayDialogs = 0;
    bool m_abMarked[5] = {};
    int32_t m_iDiscardResult = 0;
    bool m_bDiscardOpen = false;
    int32_t m_iDiscardLimit = 0;
    bool m_abHint[5] = {};
    int m_iDiscardDialogs = 0;
    std::string m_sTutorial;
    int m_iRoundsEnded = 0;
    int m_iWinnerCalls = 0;

    std::vector<Said> m_aSaid;
    std::vector<StateEntry> m_aStates;
    std::vector<int32_t> m_aSounds;
    std::vector<int32_t> m_aPotChips;
    int64_t m_alIn[PokerGame::MAX_SEATS] = {};
    int64_t m_alOut[PokerGame::MAX_SEATS] = {};
};
