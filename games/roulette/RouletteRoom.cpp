/*
 * Ties the roulette round to the casino by passing requests one way and cues the other. A step of
 * the round asks the host for a spin, a phrase or a dialog; the host hands it to the display, the
 * croupier, the shell or the room, and the end of that work brings the room script back to state
 * 1, which steps again. Dialog answers come in through the room's hooks, which update the table
 * before they step or cue. The parts share five global pointers that are null until Init fills
 * them, so the code tests them before use. Where no display or croupier exists, several host
 * methods cue the step themselves, so that the round does not stall.
 */
#include "games/roulette/RouletteRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "games/roulette/RouletteAI.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteSettings.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelTab.h"

#include <cctype>

// The room owns the four objects below g_poRouletteRoom: Init creates them and the destructor
// deletes them. The first pointer just refers to the room itself and is set in its constructor.
RouletteRoom* g_poRouletteRoom = nullptr;
RouletteState* g_poRouletteState = nullptr;
RouletteGame* g_poRouletteGame = nullptr;
RouletteDisplay* g_poRouletteDisplay = nullptr;
RouletteAI* g_poRouletteAI = nullptr;

// Indexed by seat, 0 to 3. The extern declarations in the header give these const arrays external
// linkage; without them they would be private to this file.
const int32_t kRouletteSeatX[ROULETTE_SEATS] = {229, 386, 527, 527};
const int32_t kRouletteSeatY[ROULETTE_SEATS] = {306, 306, 242, 80};

namespace {

enum : int32_t {
    ROULETTE_HELP_GROUP_ID = 10,
    ROULETTE_HELP_TEXT_ID = 50,
};

// Where the round's dialogs stand: left of the middle, clear of the layout's numbers.
constexpr int32_t kDialogX = -180, kDialogY = 170;
// The tutorial's folded panel, at the right edge of the screen.
constexpr int32_t kTutorialX = 640 - 125;

CasinoShell* Casino() {
    return GetCasinoShell();
}

Player* LoggedIn() {
    return g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr;
}

// A null player yields a default-constructed block, so callers that need real figures test the
// player first.
RouletteSettings SeatBlock(CasinoPlayer* p) {
    return p ? RouletteSettings(p->GetGameSpecificSettings(ROOM_ROULETTE),
                                size_t(p->GetGameSpecificSettingsSize(ROOM_ROULETTE)))
             : RouletteSettings();
}

} // namespace

// ---------------------------------------------------------------- the room script

void RouletteRoomScript::ChangeState() {
    // State 1 does one step per entry; the round goes on only when something cues the script
    // again. State 500 resets the table but does not call Step itself. A new state needs its own
    // case here, or it ends in ZEL_FAIL.
    switch (GetState()) {
    case 1:
        if (g_poRouletteGame) g_poRouletteGame->Step();
        break;
    case 500:
        if (g_poRouletteState) g_poRouletteState->ResetRound();
        Wait(1, 0);
        break;
    default:
        ZEL_FAIL("a room script state of the roulette table other than 1 and 500");
        break;
    }
}

// ---------------------------------------------------------------- the host

RouletteRoomHost::RouletteRoomHost(RouletteRoom* room) : CasinoRoomTableHost(room), m_poRoom(room) {}

uint8_t* RouletteRoomHost::GetGameBlock(int seat) {
    return SeatGameBlock(seat, ROOM_ROULETTE, ROULETTE_SETTINGS_SIZE);
}

// The leading :: in the call is needed: a plain ShowMessage would find this member, which takes
// two text ids and hides the global function.
void RouletteRoomHost::ShowMessage(int32_t text, int32_t caption) {
    ::ShowMessage(GetString(text), GetString(caption), ZMB_OK);
}

void RouletteRoomHost::ShowWaitIndicator(bool show, int seat, bool enableLoan) {
    m_poRoom->ShowWaitIndicator(show, seat, enableLoan);
    // The human's turn brings the chip rack; everybody else's takes it away.
    if (show && enableLoan) m_poRoom->ShowBettingControls();
}

void RouletteRoomHost::ShowStack(int spot, int seat) {
    if (g_poRouletteDisplay) g_poRouletteDisplay->ShowStack(spot, seat, 0);
}

void RouletteRoomHost::UpdateRepeatBetsItem() {
    if (g_poRouletteDisplay) g_poRouletteDisplay->UpdateRepeatBetsItem();
}

void RouletteRoomHost::CueStep(int32_t ticks) {
    m_poRoom->CueGameStep(ticks);
}

// Sets the next state without asking for a tick, so nothing happens until something else cues the
// script. CueStep is the one to use when the step has to come by itself.
void RouletteRoomHost::ArmStep() {
    if (zelScript* script = m_poRoom->GetScript()) script->SetNextState(1);
}

// A missing display counts as no chips moving, so a step that waits for the chips is not held up.
bool RouletteRoomHost::AreChipsMoving() {
    return g_poRouletteDisplay && g_poRouletteDisplay->AreChipsMoving();
}

void RouletteRoomHost::RefreshForStep() {
    if (g_poRouletteDisplay) g_poRouletteDisplay->RefreshForStep();
}

void RouletteRoomHost::HideMenus() {
    m_poRoom->HideMenus();
}

// The figure loses its cycle before it is hidden. Without a display or a croupier nothing happens.
void RouletteRoomHost::HideDealer() {
    if (RouletteDealer* dealer = g_poRouletteDisplay ? g_poRouletteDisplay->GetDealer() : nullptr) {
        dealer->SetCycle(nullptr);
        dealer->Hide();
    }
}

void RouletteRoomHost::StartSpin() {
    if (g_poRouletteDisplay) g_poRouletteDisplay->StartSpin();
}

void RouletteRoomHost::FlagWinningSpot(int seat, int spot) {
    if (g_poRouletteDisplay) g_poRouletteDisplay->FlagWinningSpot(seat, spot);
}

void RouletteRoomHost::SweepLostChip(int seat, int spot) {
    if (g_poRouletteDisplay) g_poRouletteDisplay->SweepLostChip(seat, spot);
}

// The round waits for a cue after asking for a result, so with no display to give it the step is
// cued here.
void RouletteRoomHost::ShowSeatResult(int seat) {
    if (g_poRouletteDisplay)
        g_poRouletteDisplay->ShowSeatResult(seat);
    else
        CueStep(0);
}

void RouletteRoomHost::ClearTable() {
    if (g_poRouletteDisplay) g_poRouletteDisplay->ClearTable();
}

// The plaque is reached through a cast, as its visibility belongs to zelView. An empty seat, a
// seat without a plaque and a plaque of another type all count as not shown.
bool RouletteRoomHost::IsResultPlaqueShown(int seat) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    zelView* plaque = p ? dynamic_cast<zelView*>(p->GetNetPlaque()) : nullptr;
    return plaque && plaque->IsVisible();
}

// The script passed along is what gets cued when the plaque is out; null flips it silently. When
// several plaques go at once, one cue is enough, and more would step the round more than once.
void RouletteRoomHost::FlipPlaqueOut(int seat, bool cue) {
    if (CasinoPlayer* p = GetSeatPlayer(seat)) p->FlipPlaqueOut(cue ? m_poRoom->GetScript() : nullptr);
}

// The script is armed with state 1 before the croupier speaks, because the phrase may cue it at
// once when he is not allowed to talk. Without a croupier the step is cued directly.
void RouletteRoomHost::SayDealerPhrase(int32_t phrase) {
    zelScript* script = m_poRoom->GetScript();
    CasinoDealer* dealer = g_poRouletteDisplay ? g_poRouletteDisplay->GetDealer() : nullptr;
    if (!dealer) {
        CueStep(0);
        return;
    }
    if (script) script->SetNextState(1);
    dealer->SayRandom(phrase, script, 0);
}

void RouletteRoomHost::SetDealerMustSpeak() {
    if (CasinoDealer* dealer = g_poRouletteDisplay ? g_poRouletteDisplay->GetDealer() : nullptr)
        dealer->mustSpeak = 1;
}

// No script goes with this phrase: the wave that accompanies it cues the step, and a second cue
// would step the round twice.
void RouletteRoomHost::SayNoMoreBets() {
    if (CasinoDealer* dealer = g_poRouletteDisplay ? g_poRouletteDisplay->GetDealer() : nullptr)
        dealer->SayRandom(PHRASE_ROULETTE_NO_MORE_BETS, nullptr, 0);
}

void RouletteRoomHost::WaveNoMoreBets() {
    if (RouletteDealer* dealer = g_poRouletteDisplay ? g_poRouletteDisplay->GetDealer() : nullptr)
        dealer->WaveNoMoreBets();
    else
        CueStep(0);
}

void RouletteRoomHost::SweepLosingBets() {
    if (RouletteDealer* dealer = g_poRouletteDisplay ? g_poRouletteDisplay->GetDealer() : nullptr)
        dealer->SweepLosingBets();
    else
        CueStep(0);
}

bool RouletteRoomHost::AnimationsPlay() {
    return RouletteDisplay::AnimationsPlay();
}

// The script is handed over to be cued after the reaction. The delay is the same value that
// GetThinkingDelay returns. Without a shell nobody can react, so the round moves on at the next
// tick.
void RouletteRoomHost::ReactToSituation(const SituationRequest& request) {
    if (!g_poProductShell) {
        CueStep(0);
        return;
    }
    g_poProductShell->ReactToSituation(&request, m_poRoom->GetScript(), g_poProductShell->GetDelayValue(2),
                                       true);
}

int RouletteRoomHost::PickRandomAISeat() {
    return g_poProductShell ? g_poProductShell->PickRandomAISeat() : -1;
}

int32_t RouletteRoomHost::GetThinkingDelay() {
    return g_poProductShell ? g_poProductShell->GetDelayValue(2) : 0;
}

void RouletteRoomHost::ShowFinishedBetting() {
    m_poRoom->ShowFinishedBettingDialog(kDialogX, kDialogY);
}

void RouletteRoomHost::ShowOutOfMoneyDialog(int seat) {
    m_poRoom->ShowOutOfMoneyDialog(seat);
}

void RouletteRoomHost::ShowResultsDialog() {
    m_poRoom->ShowFinishedViewingResultsDialog(kDialogX, kDialogY);
}

void RouletteRoomHost::ChangePlayerAtSeat(int seat) {
    m_poRoom->ChangePlayerAtSeat(seat);
}

void RouletteRoomHost::SetTutorialTopics() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->SetTopics(kRouletteTutorial);
}

bool RouletteRoomHost::IsTournamentLeader(int seat) {
    return m_poRoom->IsTournamentLeader(seat);
}

// True for the leader's seat while all the players present can still bet. With three present and
// two able to bet, 2 differs from 3 and the answer is false for every seat; with three able and
// seat 1 leading, it is true for seat 1 alone. The test for seat >= 0 keeps a seat of -1 from
// matching a leader of -1.
bool RouletteRoomHost::IsTournamentLeaderAllCanBet(int seat) {
    const TournamentTable table = m_poRoom->GetTournamentTable();
    int present = 0;
    for (int s = 0; s < table.iSeats; ++s)
        present += table.abPresent[s] ? 1 : 0;
    return seat >= 0 && table.CountSeatsAbleToBet() == present && table.GetLeaderSeat() == seat;
}

bool RouletteRoomHost::IsLastTournamentRound() {
    return m_poRoom->IsLastTournamentRound();
}

int RouletteRoomHost::GetTournamentLeaderSeat() {
    return m_poRoom->GetTournamentLeaderSeat();
}

bool RouletteRoomHost::EndTournamentRound() {
    return m_poRoom->EndTournamentRound();
}

// ---------------------------------------------------------------- the settings page's help

void RouletteSettingsHelpText::HandleEvent(zelEvent* event) {
    // The boxes are looked up as 50 and 51, while BuildGameSettingsPage numbers them from the
    // value it is given, so the two must agree. The text is cleared on a mouse move off both
    // boxes; other events leave it standing.
    if (!event || !g_poSettingsDialog) return;
    zelCheckBox* dealer = g_poSettingsDialog->FindCheckBox(ROULETTE_SETTINGS_FIRST_ID);
    zelCheckBox* results = g_poSettingsDialog->FindCheckBox(ROULETTE_SETTINGS_FIRST_ID + 1);
    if (dealer && dealer->OnMe(event))
        SetText(GetString(STR_ROULETTE_DEALER_TALKS_HELP));
    else if (results && results->OnMe(event))
        SetText(GetString(STR_ROULETTE_PAUSE_HELP));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetText("");
}

// ---------------------------------------------------------------- the room

RouletteRoom::RouletteRoom() {
    // The table's pointers start as null because the room exists before Init runs, and a hook
    // called in between must find no table.
    SetCursor(PIC_ROULETTE_CURSOR);
    g_poRouletteRoom = this;
    g_poRouletteState = nullptr;
    g_poRouletteGame = nullptr;
    g_poRouletteDisplay = nullptr;
    g_poRouletteAI = nullptr;
}

RouletteRoom::~RouletteRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    // The pointer is dropped, not deleted here: Init handed the script over with SetScript. Each
    // global below is cleared right after its delete, so that code reached from a later destructor
    // finds null instead of a deleted object. The host is a member and outlives them all, since
    // members go after this body.
    m_poRoomScript = nullptr;
    delete g_poRouletteState;
    g_poRouletteState = nullptr;
    delete g_poRouletteGame;
    g_poRouletteGame = nullptr;
    delete g_poRouletteDisplay;
    g_poRouletteDisplay = nullptr;
    delete g_poRouletteAI;
    g_poRouletteAI = nullptr;
    g_poRouletteRoom = nullptr;
}

// The order matters. The state needs its bets before the others are built on it, and the round
// takes both the state and the characters' bets in its constructor. The display sets up the table
// and the script is installed before StartNewRound, because the round shows things through the one
// and is cued through the other.
void RouletteRoom::Init() {
    CasinoRoom::Init();
    g_poRouletteState = new RouletteState(&m_oHost);
    g_poRouletteState->InitializeBets();
    g_poRouletteAI = new RouletteAI(g_poRouletteState);
    g_poRouletteGame = new RouletteGame(g_poRouletteState, g_poRouletteAI, &m_oHost);
    g_poRouletteGame->SetTutorialTopics();
    g_poRouletteDisplay = new RouletteDisplay(g_poRouletteState);
    g_poRouletteDisplay->SetUpTable();
    m_poRoomScript = new RouletteRoomScript;
    SetScript(m_poRoomScript);
    m_poRoomScript->ClearTicks();
    g_poRouletteGame->StartNewRound();
}

void RouletteRoom::HandleEvent(zelEvent* event) {
    // The key follows the menu item: it works only while the item exists and is enabled, for p and
    // P alike. The event is marked as claimed before the bets are repeated, and the base class
    // still receives it.
    if (event && event->m_iType == EVENT_KEY && !event->m_bClaimed && std::tolower(event->m_ucKey) == 'p' &&
        g_poRouletteState && FindMenuItem(CMD_ROULETTE_REPEAT_BETS) &&
        IsMenuItemEnabled(CMD_ROULETTE_REPEAT_BETS)) {
        event->m_bClaimed = true;
        g_poRouletteState->RepeatLastBets(-1);
    }
    CasinoRoom::HandleEvent(event);
}

bool RouletteRoom::AdjustMenus() {
    CasinoShell* shell = Casino();
    InsertMenuButton(MENU_ROULETTE, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    // The answer is kept rather than returned at once, so that the repeat item is brought up to
    // date after the base class has adjusted the menus.
    const bool adjusted = CasinoRoom::AdjustMenus();
    if (g_poRouletteDisplay) g_poRouletteDisplay->UpdateRepeatBetsItem();
    return adjusted;
}

bool RouletteRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    // The loan and the tutorial's switch head their menus, so that no menu
    // starts with a separator and Quit stays last.
    if (menu && menuId == MENU_TABLE_FILE) {
        // Save and restore have no use here, as CanSaveGame and HasSaveState both answer false.
        for (int32_t id : {CMD_CHANGE_PLAYER, CMD_PAUSE, CMD_SAVE, CMD_RESTORE})
            menu->DeleteItem(id, 0);
        // The search first keeps the item from appearing twice if the menu is filled again.
        if (!menu->FindItem(CMD_LOAN)) menu->AddItemById(CMD_LOAN, -1, -1, false);
    } else if (menu && menuId == MENU_TABLE_HELP) {
        if (!menu->FindItem(CMD_CASINO_TUTORIAL_SWITCH))
            menu->AddItemById(CMD_CASINO_TUTORIAL_SWITCH, -1, -1, false);
        menu->DeleteItem(CMD_GETTING_STARTED, 0);
    }
    return CasinoRoom::FillMenu(menu, menuId);
}

void RouletteRoom::HandleCommand(int32_t command, int32_t menuId) {
    if (command == CMD_ROULETTE_REPEAT_BETS) {
        if (g_poRouletteState) g_poRouletteState->RepeatLastBets(-1);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

// Leaving is free while some seat still has to bet, and also when there is no table. Once the
// betting is over the casino has to ask; IsRoundUnderWay is the exact opposite of this answer.
bool RouletteRoom::CanLeaveWithoutAsking() {
    return !g_poRouletteState || g_poRouletteState->IsAnySeatStillBetting();
}

void RouletteRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t value) {
    if (!dialog) return;
    // The value is the id of the first check box and the next id is the second.
    // ApplyGameSettingsPage finds them by the same two numbers, so both methods must change
    // together.
    const int32_t n = value;
    zelCheckBox* talks =
        dialog->AddCheckBox(nullptr, n, PIC_CHECK_BOX, 20, 85, 2, GetString(STR_ROULETTE_DEALER_TALKS),
                            FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    zelCheckBox* pause =
        dialog->AddCheckBox(nullptr, n + 1, PIC_CHECK_BOX, 20, 105, 2, GetString(STR_BAC_SHOW_RESULTS),
                            FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    if (gameTab)
        for (zelFeature* f : {static_cast<zelFeature*>(talks), static_cast<zelFeature*>(pause)})
            if (f) gameTab->AddPage(f);
    dialog->AddGamePageHelp(gameTab, 262, ROULETTE_HELP_GROUP_ID, new RouletteSettingsHelpText,
                            ROULETTE_HELP_TEXT_ID);
    if (g_poRouletteState) {
        if (talks && g_poRouletteState->GetDealerTalks()) talks->Check();
        if (pause && g_poRouletteState->GetPauseForResults()) pause->Check();
    }
    // Cleared when the page is built, so that ApplyGameSettingsPage restarts the round only for
    // players changed since then.
    playersChanged = false;
}

// Changing the check boxes alone leaves the round running: the settings are stored, the profile
// saved and the seats refreshed. Changed players also reset the round and step it from the start.
void RouletteRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) {
    if (!dialog || !g_poRouletteState) return;
    zelCheckBox* talks = dialog->FindCheckBox(value);
    zelCheckBox* pause = dialog->FindCheckBox(value + 1);
    if (talks) g_poRouletteState->SetDealerTalks(talks->IsChecked());
    if (pause) g_poRouletteState->SetPauseForResults(pause->IsChecked());
    if (Player* me = LoggedIn()) me->SaveProfile();
    if (g_poRouletteDisplay) g_poRouletteDisplay->RefreshSeats();
    if (!playersChanged) return;
    // Cleared before the restart, so that applying the page a second time does not break off the
    // new round.
    playersChanged = false;
    g_poRouletteState->ResetRound();
    if (g_poRouletteGame) g_poRouletteGame->Step();
}

void RouletteRoom::OnPlayersChanged(bool) {
    // Whatever could still cue the old round is stopped first: the betting dialog, the speech and
    // the script's own script. A cue left over from them would step the new round out of turn.
    // Step is then called directly, since nothing is left to cue it.
    if (!g_poRouletteState || !g_poRouletteGame) return;
    CloseFinishedBettingDialog();
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    // A spin in progress ends: the round is broken off and begins again.
    if (zelScript* script = GetScript()) script->SetScript(nullptr);
    if (g_poRouletteDisplay) g_poRouletteDisplay->RefreshSeats();
    g_poRouletteState->ResetRound();
    g_poRouletteGame->Step();
}

void RouletteRoom::GetTutorialDialogPosition(int32_t* x, int32_t* y) {
    if (x) *x = kTutorialX;
    if (y) *y = 0;
}

void RouletteRoom::GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) {
    // The base class fills in the offsets for every seat first; seats 2 and 3 then replace them,
    // so the call must come before the assignment.
    CasinoRoom::GetWaitIndicatorOffset(seat, dx, dy);
    // Up and left of the two seats at the layout's right end lies its "2 to 1"; below their plaques is clear.
    if (seat == 2 || seat == 3) *dx = 8, *dy = 54;
}

// Any seat outside the table gives 0, including -1 and the croupier's seat 4, so callers need not
// check the range.
int32_t RouletteRoom::GetSeatX(int seat) {
    return seat >= 0 && seat < ROULETTE_SEATS ? kRouletteSeatX[seat] : 0;
}

int32_t RouletteRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < ROULETTE_SEATS ? kRouletteSeatY[seat] : 0;
}

CasinoPlayer* RouletteRoom::GetCurrentPlayer() {
    return g_poRouletteState ? g_poRouletteState->GetCurrentPlayer() : nullptr;
}

void RouletteRoom::OnFinishedBetting() {
    if (!g_poRouletteState || !g_poRouletteGame) return;
    // The seat is read before Step, which may move the turn on.
    const int seat = g_poRouletteState->GetCurrentSeat();
    CasinoPlayer* p = g_poRouletteState->GetSeatPlayer(seat);
    if (p) {
        // The stakes on the layout decide how the turn ended: with at least one the seat plays the
        // round, with none it sits out. The mark must be set before Step, which goes on from the
        // table's state.
        if (g_poRouletteState->HasBetsOnTable(seat))
            p->inRound = 1;
        else
            p->sitsOut = 1;
        // The chips left in hand go back to the rack.
        p->ReleaseLeftChipStack();
        // Saved while the stakes still lie on the table, and for a seat that sits out as well.
        g_poRouletteState->SaveLastBets(seat);
    }
    CloseFinishedBettingDialog();
    g_poRouletteGame->Step();
}

// The dialog's tick turns off the same setting as the pause check box on the settings page, and
// the profile is saved at once. The table is cleared before the cue, so that the next step finds
// the layout empty.
void RouletteRoom::OnFinishedViewingResults(bool dontShowAgain) {
    if (dontShowAgain && g_poRouletteState) {
        g_poRouletteState->SetPauseForResults(false);
        if (Player* me = LoggedIn()) me->SaveProfile();
    }
    CloseFinishedViewingResultsDialog();
    if (g_poRouletteDisplay) g_poRouletteDisplay->ClearTable();
    CueGameStep(0);
}

// Draws nothing itself; it cues a step for the next tick.
void RouletteRoom::RefreshBankrollDisplay() {
    CueGameStep(0);
}

// The sum replaces what *money held. With stakes of 5 and 10 on two spots, a *money of 100 becomes
// 15. For a settled seat it stays 100, because the method returns before writing, so callers
// should start from zero.
void RouletteRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (!money || !g_poRouletteState) return;
    CasinoPlayer* p = g_poRouletteState->GetSeatPlayer(seat);
    if (p && p->settled) return;
    Money total{};
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        if (RouletteBet* bet = g_poRouletteState->GetBet(spot)) total = total + bet->GetAmount(seat, 0);
    *money = total;
}

// Hides the tags of all bet areas but the given one, so that one description shows at a time. A
// null area hides them all.
void RouletteRoom::DescribeBet(BetAreaDisplay* area) {
    if (!g_poRouletteDisplay) return;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        if (RouletteBetArea* other = g_poRouletteDisplay->GetBetArea(spot); other && other != area)
            other->HideTag();
}

void RouletteRoom::RefreshSeat(int seat) {
    if (!g_poRouletteState) return;
    CasinoPlayer* p = g_poRouletteState->GetSeatPlayer(seat);
    // Stakes already settled are only cleared: a result is never paid twice.
    if (p && !p->settled) {
        // The stakes are summed before the loop below clears them. A player with 90 in the
        // bankroll and 10 on the layout gets back to 100.
        Money inPlay{};
        AddPlayerMoneyInPlay(seat, &inPlay);
        if (!inPlay.IsZero()) p->AddToBankroll(inPlay);
    }
    // Runs for settled seats and empty ones too, so that no stake of this seat stays on a spot.
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        if (RouletteBet* bet = g_poRouletteState->GetBet(spot); bet && !bet->GetAmount(seat, 0).IsZero())
            bet->ClearAmount(seat, 0);
    if (g_poRouletteDisplay) g_poRouletteDisplay->HideSeatChips(seat);
}

bool RouletteRoom::DealerMayTalk() {
    return g_poRouletteState && g_poRouletteState->GetDealerTalks();
}

// The player comes from the casino rather than from the table's state, so this does not depend on
// g_poRouletteState. The figure enters the block before SaveProfile, so that the saved profile
// includes it.
void RouletteRoom::UpdateStatisticsA(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    RouletteSettings block = SeatBlock(p);
    block.AddMoney(ROULETTE_MONEY_TOURNAMENT_RESULT, p->GetTournamentNet());
    p->SaveProfile();
}

// Works like UpdateStatisticsA, but records the result of the room in place of the tournament's
// net.
void RouletteRoom::UpdateStatisticsB(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    RouletteSettings block = SeatBlock(p);
    block.AddMoney(ROULETTE_MONEY_RESULT, p->GetRoomResult());
    p->SaveProfile();
}
