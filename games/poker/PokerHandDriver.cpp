/*
 * Runs poker hands without a screen by acting as the table's room, script observer and clock.
 * StartHand resets the hand's records and hands the deal script to Room, which follows it with the
 * play script. Step then finds the deepest running script, moves the clock to its timer and runs
 * the whole chain from Room, until Room reports the end or nothing can move on. Meanwhile the
 * hooks answer dialogs, through callbacks or by default, and the observer methods collect states,
 * chips and speech. Calls into scripts from outside are wrapped in a DriverScope, so they see this
 * driver's table and clock.
 */
#include "games/poker/PokerHandDriver.h"

#include "games/poker/PokerPlayScript.h"
#include "shell/Player.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelScript.h"

#include <algorithm>
#include <cstdio>

namespace {

// A hand this long has stopped: nothing at the table takes hours of game time.
constexpr int32_t kMaxHandTicks = 60 * 60 * 60 * 4;

// While a driver runs its table, the thread's table and clock are its own.
class DriverScope {
public:
    // The earlier table is saved before it is replaced and put back by the destructor, so scopes
    // can nest and must end in reverse order.
    DriverScope(PokerGame* game, const int32_t* clock) : m_pPrevious(pokerGame), m_oClock(clock) {
        pokerGame = game;
    }
    ~DriverScope() { pokerGame = m_pPrevious; }
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;

private:
    PokerGame* m_pPrevious;
    zelScriptClock m_oClock;
};

} // namespace

// The room script's part in a hand: it waits for the deal script, then makes
// the play script its child, and when that ends the hand is over.
class PokerHandDriver::Room : public zelScript {
public:
    explicit Room(PokerGame* game) : m_pGame(game) {}
    void ChangeState() override {
        // StartHand leaves the room in state 4 with the deal script as its child, so arriving here
        // means the deal has ended. State 5 is reached the same way after the play script.
        if (GetState() == 4) {
            SetNextState(5);
            SetScript(MakePokerPlayScript(m_pGame->GetGameType()));
        } else if (GetState() == 5) {
            m_bDone = true;
        }
    }
    bool m_bDone = false;

private:
    PokerGame* m_pGame;
};

// The casino kept in memory, telling the driver of every bank's change and
// every comment (cued at once: nothing is spoken).
class PokerHandDriver::DriverCasino : public PokerTableCasino {
public:
    explicit DriverCasino(PokerHandDriver* driver) : m_pDriver(driver) {}
    void AddToBankroll(int casinoPlayer, Money amount) override {
        PokerTableCasino::AddToBankroll(casinoPlayer, amount);
        // The sign of the amount tells OnChips the direction: negative is paid in, positive is
        // paid out.
        m_pDriver->OnChips(casinoPlayer, amount.dollars);
    }
    void ReactToSituation(const SituationRequest& request, zelScript* cue, int32_t cueTicks,
                          bool flag) override {
        m_pDriver->OnSaid(request.iSeat, request.iSituation);
        PokerTableCasino::ReactToSituation(request, cue, cueTicks, flag);
    }

private:
    PokerHandDriver* m_pDriver;
};

// The casino comes first because the game is built on it, and the room last because it keeps a
// plain pointer to the game.
PokerHandDriver::PokerHandDriver(const Setup& setup) : m_pCasino(std::make_unique<DriverCasino>(this)) {
    PokerTableCasino& c = *m_pCasino;
    c.SeatEveryone(MakeMoney(1000, 0));
    c.m_bSevenSeat = setup.sevenSeats;
    c.m_bInTournament = setup.tournament;
    c.m_iDelay = setup.speed;
    c.m_iSelectedGame = -1; // the game comes from the variant
    // The thread's table is this one from here, as with any table opened.
    m_pGame = std::make_unique<PokerGame>(m_pCasino.get(), this);
    m_pGame->SetShowCards(setup.showCards);
    m_pGame->SetCardFlights(false);
    m_pGame->OpenTable();
    m_pGame->SetVariant(setup.variant);
    m_pGame->SetStakesFromMinimum(setup.minimum);
    m_pGame->SeedDeck(setup.deckSeed);
    m_pGame->SetScriptObserver(this);
    for (int seat = 0; seat < m_pGame->GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = m_pGame->GetPlayer(seat);
        p->CreateHandLabels();
        p->CreateActionLabels();
    }
    m_pRoom = new Room(m_pGame.get());
}

PokerHandDriver::~PokerHandDriver() {
    {
        // The scripts go while the game still exists and is the thread's table, since their
        // teardown may use it.
        DriverScope scope(m_pGame.get(), &m_iNow);
        delete m_pRoom;
        m_pRoom = nullptr;
    }
    // Afterwards pokerGame is another table's pointer or null, but not a pointer to the game just
    // destroyed.
    PokerGame* previous = pokerGame == m_pGame.get() ? nullptr : pokerGame;
    m_pGame.reset();
    pokerGame = previous;
}

PokerTableCasino& PokerHandDriver::Casino() {
    return *m_pCasino;
}

int PokerHandDriver::SeatOfCasinoPlayer(int casinoPlayer) const {
    const int n = m_pGame->GetNumberOfPlayersAtTable();
    for (int seat = 0; seat < n; ++seat)
        if (m_pGame->GetPlayer(seat) && m_pGame->GetPlayer(seat)->GetCasinoPlayer() == casinoPlayer)
            return seat;
    return -1;
}

zelScript* PokerHandDriver::GetRunningScript() const {
    return m_pRoom ? m_pRoom->GetScript() : nullptr;
}

void PokerHandDriver::Line(const std::string& line) {
    if (trace) *trace += line + "\n";
}

// Clears what was recorded for the last hand. The clock, bankrolls, tutorial text and tournament
// counters carry on.
void PokerHandDriver::StartHand() {
    DriverScope scope(m_pGame.get(), &m_iNow);
    m_oResult = Result();
    m_aSaid.clear();
    m_aStates.clear();
    m_aSounds.clear();
    m_aPotChips.clear();
    m_iMakePlayDialogs = m_iDiscardDialogs = 0;
    for (int seat = 0; seat < PokerGame::MAX_SEATS; ++seat)
        m_alIn[seat] = m_alOut[seat] = 0;
    m_bHandStarted = false;
    m_bOver = false;
    // The new hand begins on a fresh tick, which becomes tick 0 for GetTick.
    ++m_iNow;
    m_iHandStart = m_iNow;
    m_pRoom->m_bDone = false;
    m_pRoom->Wait(4, -1);
    m_pRoom->ClearTicks();
    // The deal button: the room's script gets the family's deal script.
    m_pGame->StartDealScript();
}

// Returns true while the hand goes on. The clock moves forward by at least one tick per run, so
// even a script that keeps setting timers reaches kMaxHandTicks and ends as a stall.
bool PokerHandDriver::Step() {
    if (m_bOver) return false;
    DriverScope scope(m_pGame.get(), &m_iNow);
    // The deepest child is the script actually waiting, so its timer decides the next tick.
    zelScript* leaf = m_pRoom;
    while (leaf->GetScript())
        leaf = leaf->GetScript();
    if (m_pRoom->m_bDone) {
        Finish();
        return false;
    }
    if (!leaf->HasTimer() || m_iNow - m_iHandStart > kMaxHandTicks) {
        const bool bDeal = leaf != m_pRoom && dynamic_cast<PokerDealScript*>(leaf) != nullptr;
        PokerPlayScript* play = dynamic_cast<PokerPlayScript*>(leaf);
        // The last state of a decided tournament holds the table on purpose.
        if (play && leaf->GetState() == play->LastState() && leaf->HasTimer() == false &&
            m_pGame->IsCasinoTournamentInProgress()) {
            m_oResult.tournamentDecided = true;
            Finish();
            return false;
        }
        // A stall is recorded with the script and state it stopped in. It writes its own trace
        // line in place of the one from Finish.
        m_oResult.stalled = true;
        m_oResult.stalledInDeal = bDeal;
        m_oResult.stallState = leaf->GetState();
        char line[96];
        std::snprintf(line, sizeof line, "stall\t%d\t%s\t%d", GetTick(), bDeal ? "deal" : "play",
                      leaf->GetState());
        Line(line);
        m_bOver = true;
        m_oResult.ticks = GetTick();
        return false;
    }
    // A state that set t ticks runs t ticks later; 0 ticks or a cue, the next tick.
    m_iNow = std::max(m_iNow + 1, leaf->GetTimer());
    m_pRoom->Doit();
    if (m_pRoom->m_bDone) {
        Finish();
        return false;
    }
    return true;
}

void PokerHandDriver::Finish() {
    m_bOver = true;
    m_oResult.ticks = GetTick();
    char line[48];
    std::snprintf(line, sizeof line, "end\t%d", GetTick());
    Line(line);
}

PokerHandDriver::Result PokerHandDriver::PlayHand() {
    StartHand();
    while (Step()) {
    }
    return m_oResult;
}

// Ends the hand without Finish: no end line is traced and the result's ticks are not updated.
void PokerHandDriver::AbandonHand() {
    DriverScope scope(m_pGame.get(), &m_iNow);
    m_pRoom->SetScript(nullptr);
    m_pRoom->ClearTicks();
    m_bOver = true;
}

// ---- what the scripts tell -------------------------------------------------------

void PokerHandDriver::OnState(bool bDeal, int32_t state, int32_t currentSeat) {
    m_aStates.push_back({GetTick(), bDeal, state, currentSeat});
    if (!trace) return;
    char line[96];
    std::snprintf(line, sizeof line, "state\t%d\t%s\t%d\t%d", GetTick(), bDeal ? "deal" : "play", state,
                  currentSeat);
    Line(line);
}

void PokerHandDriver::OnDealt(int32_t players, int32_t dealerSeat) {
    m_oResult.played = players >= 2;
    char line[64];
    std::snprintf(line, sizeof line, "dealt\t%d\t%d\t%d", GetTick(), players, dealerSeat);
    Line(line);
}

// False, also when no callback is set, leaves the decision to the seat's own strategy.
bool PokerHandDriver::ChooseAction(int seat, int32_t* action) {
    return decide && decide(seat, action);
}

void PokerHandDriver::OnAction(int seat, int32_t* action) {
    if (checkAction) checkAction(seat, action);
}

void PokerHandDriver::OnChips(int casinoPlayer, int32_t dollars) {
    const int seat = SeatOfCasinoPlayer(casinoPlayer);
    if (seat >= 0 && seat < PokerGame::MAX_SEATS) {
        // Both totals grow as positive numbers: -50 adds 50 to m_alIn. They are kept without a
        // trace too, and a casino player with no seat (-1) is traced but not totalled.
        if (dollars < 0)
            m_alIn[seat] -= dollars;
        else
            m_alOut[seat] += dollars;
    }
    if (!trace || dollars == 0) return;
    char line[64];
    std::snprintf(line, sizeof line, "chips\t%d\t%d\t%d", GetTick(), seat, dollars);
    Line(line);
}

void PokerHandDriver::OnSaid(int casinoPlayer, int32_t situation) {
    const int seat = SeatOfCasinoPlayer(casinoPlayer);
    m_aSaid.push_back({seat, situation});
    char line[64];
    std::snprintf(line, sizeof line, "say\t%d\t%d\t%d", GetTick(), seat, situation);
    Line(line);
}

// ---- the room's hooks ---------------------------------------------------------------

void PokerHandDriver::PlaySound(int32_t number) {
    m_aSounds.push_back(number);
}

// Reports false, leaving the room as it was, when there is no deal script for the game type.
bool PokerHandDriver::StartDealScript(int32_t gameType) {
    zelScript* deal = MakePokerDealScript(gameType);
    if (!deal) return false;
    m_pRoom->SetScript(deal);
    return true;
}

void PokerHandDriver::RunMakePlayDialog(int32_t nRaise, bool bFirstRound, bool bMayNotOpen,
                                        int16_t shSuggestedButton) {
    PokerPot& pot = m_pGame->thePot;
    m_oMakePlay.nRaise = nRaise;
    m_oMakePlay.bFirstRound = bFirstRound;
    m_oMakePlay.bMayNotOpen = bMayNotOpen;
    m_oMakePlay.shSuggestedButton = shSuggestedButton;
    // A raise is possible as an opening bet, if the player may open, or as a real raise with an
    // amount above 0.
    m_oMakePlay.bRaiseEnabled =
        (pot.IsCheckOrBetPossible() && !bMayNotOpen) || (nRaise > 0 && pot.IsRaisePossible());
    m_bMakePlayOpen = true;
    m_iMakePlayResult = 0;
    m_iPolls = 0;
    ++m_iMakePlayDialogs;
}

// Polled until answered. An answer from 1 to 3 closes the dialog and is returned again by later
// calls; other values are passed on and leave it open for the next poll.
int32_t PokerHandDriver::GetMakePlayResult() {
    if (!m_bMakePlayOpen) return m_iMakePlayResult;
    int32_t answer;
    if (answerMakePlay) {
        answer = answerMakePlay(m_oMakePlay, m_iPolls++);
    } else {
        // The button the dialog preselects: none is call or check, and a raise
        // it cannot make is a call.
        answer = m_oMakePlay.shSuggestedButton;
        // With no suggestion, or a suggested raise that is not enabled, the default becomes 1, so
        // such a poll is answered at once.
        if (answer == 0 || (answer == 2 && !m_oMakePlay.bRaiseEnabled)) answer = 1;
    }
    if (answer >= 1 && answer <= 3) {
        m_bMakePlayOpen = false;
        m_iMakePlayResult = answer;
    }
    return answer;
}

void PokerHandDriver::RunDiscardDialog(int32_t nLimit, const bool abHint[5]) {
    m_iDiscardLimit = nLimit;
    for (int i = 0; i < 5; ++i) {
        m_abHint[i] = abHint[i];
        m_abMarked[i] = false;
    }
    m_bDiscardOpen = true;
    m_iDiscardResult = 0;
    ++m_iDiscardDialogs;
}

// The first poll answers and closes the dialog; later polls return the stored code, which
// SetDiscardResult can replace.
int32_t PokerHandDriver::GetDiscardResult() {
    if (m_bDiscardOpen) {
        m_bDiscardOpen = false;
        if (answerDiscard) {
            answerDiscard(m_iDiscardLimit, m_abHint, m_abMarked);
        } else {
            // Buttons from the left are positions 4 down to 0.
            int marked = 0;
            // Buttons run opposite to hand positions. With a limit of 3 and hints at positions 0
            // to 3, buttons 1, 2 and 3 are marked for positions 3, 2 and 1, and position 0 is left
            // out.
            for (int button = 0; button < 5; ++button)
                if (m_abHint[4 - button] && marked < m_iDiscardLimit) m_abMarked[button] = true, ++marked;
        }
        m_iDiscardResult = 32700;
    }
    return m_iDiscardResult;
}

bool PokerHandDriver::IsDiscardButtonSelected(int button) {
    // The marks stay readable after the dialog closes, until the next one opens.
    return button >= 0 && button < 5 && m_abMarked[button];
}

void PokerHandDriver::SetTutorialStepText(int step, const char* title, const char* text) {
    (void)title;
    // Text for other steps, or empty text, leaves the last one in place.
    if (step == 1 && text && *text) m_sTutorial = text;
}
