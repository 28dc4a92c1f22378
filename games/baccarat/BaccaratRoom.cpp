/*
 * Joins the baccarat round to the casino room: it builds the table objects, turns the round's
 * requests into script waits, speech, dialogs and display calls, and passes the casino's callbacks
 * back to the game. The round advances whenever the room script reaches state 1, and the host's
 * cues and speeches lead back to that state. During a deal, a second script hangs on the room
 * script, lays the cards and then wakes its parent. Init makes the state first because the other
 * objects are built on it, and the destructor drops the scripts before deleting what they step
 * into.
 */
#include "games/baccarat/BaccaratRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratDeal.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratScorecard.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelTab.h"

#include <cctype>

// The constructor sets the room pointer, Init fills the other four, and the destructor deletes
// those and returns all five to null. Code that can run outside that span has to test them first.
BaccaratRoom* g_poBaccaratRoom = nullptr;
BaccaratState* g_poBaccaratState = nullptr;
BaccaratGame* g_poBaccaratGame = nullptr;
BaccaratDisplay* g_poBaccaratDisplay = nullptr;
BaccaratAI* g_poBaccaratAI = nullptr;

// Indexed by seat together with the y table: seat 2 stands at 531, 230. Seats 0 and 1 share one
// height, seats 2 and 3 the other.
const int32_t kBaccaratSeatX[BAC_SEATS] = {390, 150, 531, 9};
const int32_t kBaccaratSeatY[BAC_SEATS] = {305, 305, 230, 230};

namespace {

// Texts of the settings page.
enum : int32_t {
    BAC_HELP_GROUP_ID = 10,
    BAC_HELP_TEXT_ID = 50,
};

constexpr int32_t kCardSound = SND_TABLE_CARD_2;

CasinoShell* Casino() {
    return GetCasinoShell();
}

} // namespace

// ---------------------------------------------------------------- scripts

void BaccaratRoomScript::ChangeState() {
    switch (GetState()) {
    case 1:
        if (g_poBaccaratGame) g_poBaccaratGame->ContinueRound();
        break;
    case 500:
        if (g_poBaccaratState) g_poBaccaratState->ClearTable();
        // State 1 follows on the next tick, so the table is already clear when ContinueRound looks
        // at it.
        Wait(1, 0);
        break;
    default:
        ZEL_FAIL("unknown room state");
        break;
    }
}

// The pause between cards is twice the shell's delay value, so a value of 15 gives 30 ticks;
// without a shell it is 0. Without a table state no deal is made, and ChangeState then does
// nothing.
BaccaratDealScript::BaccaratDealScript()
    : m_poDeal(nullptr), lTicks(g_poProductShell ? g_poProductShell->GetDelayValue(4) * 2 : 0) {
    if (g_poBaccaratState) m_poDeal = new BaccaratDeal(g_poBaccaratState, lTicks);
}

// Also frees a deal that was cut short, for instance when the players change while cards are still
// being laid.
BaccaratDealScript::~BaccaratDealScript() {
    delete m_poDeal;
}

void BaccaratDealScript::ChangeState() {
    if (!m_poDeal) return;
    // A pause of 0 or more means there is another step to come; a negative one means the deal is
    // finished.
    const int pause = m_poDeal->Step();
    if (m_poDeal->DealtCard() && g_poBaccaratDisplay) g_poBaccaratDisplay->Refresh();
    if (pause >= 0) {
        // The state number merely counts up; what comes next is kept inside BaccaratDeal.
        Wait(GetState() + 1, pause);
        return;
    }
    // The coup is dealt: the round goes on, and this script is done.
    if (auto* parent = dynamic_cast<zelScript*>(GetClient())) {
        // The parent is woken first, because SetScript(nullptr) lets go of this very script.
        // Nothing after that call may touch its members.
        parent->Wait(1, 0);
        parent->SetScript(nullptr);
    }
}

// ---------------------------------------------------------------- the host

BaccaratRoomHost::BaccaratRoomHost(BaccaratRoom* room) : CasinoRoomTableHost(room), m_poRoom(room) {}

// Finds the player in the same way as GetGameBlockSize, so the pointer and the size describe the
// same block. With no player they are null and 0.
uint8_t* BaccaratRoomHost::GetGameBlock(int seat) {
    Player* p = SeatOrLoggedInPlayer(seat);
    return p ? p->GetGameSpecificSettings(ROOM_BACCARAT) : nullptr;
}

int BaccaratRoomHost::GetGameBlockSize(int seat) {
    Player* p = SeatOrLoggedInPlayer(seat);
    return p ? p->GetGameSpecificSettingsSize(ROOM_BACCARAT) : 0;
}

// Like the other display calls of this host, it does nothing while there is no display. That
// matters in Init, where InitTable runs before the display is made.
void BaccaratRoomHost::ShowSeatStack(int seat, int spot) {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->RefreshBetStack(seat, spot);
}

void BaccaratRoomHost::ShowBetResult(int seat, int spot, int outcome) {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->ShowBetResult(seat, spot, outcome);
}

void BaccaratRoomHost::HideBetResult(int spot) {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->HideBetResult(spot);
}

void BaccaratRoomHost::HideOutcome() {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->HideOutcome();
}

void BaccaratRoomHost::PlayCardSound() {
    if (g_poProductShell) g_poProductShell->PlaySound(kCardSound, nullptr, nullptr, -1, -1);
}

void BaccaratRoomHost::CueRound(int32_t ticks) {
    m_poRoom->CueGameStep(ticks);
}

void BaccaratRoomHost::CueNewRound(int32_t ticks) {
    // Goes by way of state 500, which clears the table and then moves to state 1. The cards
    // therefore stay in place until the ticks have run.
    if (zelScript* script = m_poRoom->GetScript()) script->Wait(500, ticks);
}

void BaccaratRoomHost::StartDealScript() {
    // The deal script itself sends the room script back to state 1 after the last card, so no tick
    // count is given here.
    m_poRoom->CueGameStepAfterScript(new BaccaratDealScript);
}

void BaccaratRoomHost::SayDealerPhrase(int32_t phrase) {
    zelScript* script = m_poRoom->GetScript();
    CasinoDealer* dealer = g_poBaccaratDisplay ? g_poBaccaratDisplay->GetDealer() : nullptr;
    // With nobody to speak, the round must be cued here, or it would wait for the end of a phrase
    // that never starts.
    if (!dealer) {
        CueRound(0);
        return;
    }
    // The next state is set before the dealer gets the script, since he may cue it at once when he
    // does not speak.
    if (script) script->SetNextState(1);
    dealer->SayRandom(phrase, script, 0);
}

void BaccaratRoomHost::ReactToSituation(const SituationRequest& request) {
    // Without a shell the comment is skipped and the round simply goes on.
    if (!g_poProductShell) {
        CueRound(0);
        return;
    }
    zelScript* script = m_poRoom->GetScript();
    // As with the dealer, state 1 is chosen before the speech starts, so the script resumes with
    // the round's next step.
    if (script) script->SetNextState(1);
    g_poProductShell->ReactToSituation(&request, script, g_poProductShell->GetDelayValue(2), true);
}

void BaccaratRoomHost::ShowFinishedBetting() {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->ShowFinishedBetting();
}

void BaccaratRoomHost::ShowOutOfMoneyDialog(int seat) {
    m_poRoom->ShowOutOfMoneyDialog(seat);
}

void BaccaratRoomHost::ShowResultsDialog() {
    m_poRoom->ShowFinishedViewingResultsDialog(0, 170);
}

void BaccaratRoomHost::ChangePlayerAtSeat(int seat) {
    m_poRoom->ChangePlayerAtSeat(seat);
}

void BaccaratRoomHost::Refresh() {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->Refresh();
}

void BaccaratRoomHost::ShowOutcome() {
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->ShowOutcome();
}

void BaccaratRoomHost::SetTutorialTopics(bool on) {
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    // TakeBet calls this at each human turn, so switching the tutorial off removes the topics no
    // later than his next bet.
    if (on)
        tutorial->SetTopics(kBaccaratTutorial);
    else
        tutorial->ClearTopics();
}

bool BaccaratRoomHost::IsTutorialOn() {
    return Casino() && Casino()->IsTutorialOn(-1);
}

bool BaccaratRoomHost::EndTournamentRound() {
    return m_poRoom->EndTournamentRound();
}

int32_t BaccaratRoomHost::GetThinkingDelay() {
    return g_poProductShell ? g_poProductShell->GetDelayValue(2) : 0;
}

// ---------------------------------------------------------------- the settings page's help

void BaccaratSettingsHelpText::HandleEvent(zelEvent* event) {
    if (!event || !g_poSettingsDialog) return;
    // The lookups use fixed numbers, 50 and 51, so they find the boxes only if the page was built
    // with BAC_SETTINGS_FIRST_ID as its value.
    zelCheckBox* dealer = g_poSettingsDialog->FindCheckBox(BAC_SETTINGS_FIRST_ID);
    zelCheckBox* results = g_poSettingsDialog->FindCheckBox(BAC_SETTINGS_FIRST_ID + 1);
    // The text is emptied only by a mouse move away from both boxes; other events leave the last
    // help line standing.
    if (dealer && dealer->OnMe(event))
        SetText(GetString(STR_BAC_DEALER_TALKS_HELP));
    else if (results && results->OnMe(event))
        SetText(GetString(STR_BAC_SHOW_RESULTS_HELP));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetText("");
}

// ---------------------------------------------------------------- the room

BaccaratRoom::BaccaratRoom() {
    SetCursor(PIC_BACCARAT_CURSOR);
    g_poBaccaratRoom = this;
    // The table objects stay null until Init makes them.
    g_poBaccaratState = nullptr;
    g_poBaccaratGame = nullptr;
    g_poBaccaratDisplay = nullptr;
    g_poBaccaratAI = nullptr;
}

BaccaratRoom::~BaccaratRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    // SetScript has let go of the script, so this second pointer to it must not be kept.
    m_poRoomScript = nullptr;
    // The score card is closed while the table state still exists.
    CloseScoreCard();
    g_poBaccaratRoom = nullptr;
    delete g_poBaccaratState;
    g_poBaccaratState = nullptr;
    delete g_poBaccaratGame;
    g_poBaccaratGame = nullptr;
    delete g_poBaccaratDisplay;
    g_poBaccaratDisplay = nullptr;
    delete g_poBaccaratAI;
    g_poBaccaratAI = nullptr;
}

void BaccaratRoom::Init() {
    CasinoRoom::Init();
    // The game keeps plain pointers to the state, the AI and the host and owns none of them; the
    // room deletes the first two, and the host is its own member. All three must outlive any step
    // of the game.
    g_poBaccaratState = new BaccaratState(&m_oHost);
    g_poBaccaratState->InitTable();
    g_poBaccaratAI = new BaccaratAI(g_poBaccaratState);
    g_poBaccaratGame = new BaccaratGame(g_poBaccaratState, g_poBaccaratAI, &m_oHost);
    g_poBaccaratDisplay = new BaccaratDisplay(g_poBaccaratState);
    g_poBaccaratDisplay->Init();
    for (int seat = 0; seat < BAC_SEATS; ++seat)
        if (CasinoPlayer* p = ::GetPlayer(seat); p && !p->IsEmpty()) p->ShowNetPlaque();
    // The script has to be in place before StartRound, whose first step is cued through it.
    // Without it the round would never begin.
    m_poRoomScript = new BaccaratRoomScript;
    SetScript(m_poRoomScript);
    m_poRoomScript->ClearTicks();
    g_poBaccaratGame->StartRound(0);
}

void BaccaratRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    if (!event) return;
    // The release of the button ends the look at a player's card, wherever it is.
    if (event->m_iType == EVENT_BUTTON_UP) CloseGamblerStatsDialog(event, nullptr);
    // Either case of the letter works, but only if nothing has claimed the key. Another open
    // dialog blocks it, while the score card itself does not.
    if (event->m_iType == EVENT_KEY && !event->m_bClaimed && std::tolower(event->m_ucKey) == 's' &&
        !(g_poShell && g_poShell->GetDialog() && g_poShell->GetDialog() != pScoreCardDialog))
        OpenScoreCard();
}

bool BaccaratRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    InsertMenuButton(MENU_BACCARAT, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool BaccaratRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, true);
    return CasinoRoom::FillMenu(menu, menuId);
}

void BaccaratRoom::HandleCommand(int32_t command, int32_t menuId) {
    // The base class still receives the command after the score card has opened.
    if (command == CMD_BACCARAT_SCORE_CARD) OpenScoreCard();
    CasinoRoom::HandleCommand(command, menuId);
}

bool BaccaratRoom::CanLeaveWithoutAsking() {
    // Leaving is free while bets are open or before a table exists. IsRoundUnderWay is the inverse
    // of this answer, so a change here changes both.
    return !g_poBaccaratState || g_poBaccaratState->IsBettingOpen();
}

void BaccaratRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t value) {
    if (!dialog) return;
    const int32_t n = value;
    // The boxes get the numbers value and value + 1, and ApplyGameSettingsPage finds them again by
    // the same sums; the two methods must stay in step.
    zelCheckBox* talks =
        dialog->AddCheckBox(nullptr, n, PIC_CHECK_BOX, 20, 85, 2, GetString(STR_BAC_DEALER_TALKS), FONT_BODY,
                            FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    zelCheckBox* results =
        dialog->AddCheckBox(nullptr, n + 1, PIC_CHECK_BOX, 20, 105, 2, GetString(STR_BAC_SHOW_RESULTS),
                            FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    if (gameTab) {
        // The casts give both boxes one common type, which the braced list needs. A box that could
        // not be made is left out.
        for (zelFeature* f : {static_cast<zelFeature*>(talks), static_cast<zelFeature*>(results)})
            if (f) gameTab->AddPage(f);
    }
    dialog->AddGamePageHelp(gameTab, 262, BAC_HELP_GROUP_ID, new BaccaratSettingsHelpText, BAC_HELP_TEXT_ID);
    // The marks are taken from the table state, so the page opens with the settings now in force.
    if (g_poBaccaratState) {
        if (talks && g_poBaccaratState->DealerTalks()) talks->Check();
        if (results && g_poBaccaratState->ShowResultsDialog()) results->Check();
    }
    // Reset as the page is built, so that only changes made after this point count when it is
    // applied.
    playersChanged = false;
}

void BaccaratRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) {
    if (!dialog || !g_poBaccaratState) return;
    zelCheckBox* talks = dialog->FindCheckBox(value);
    zelCheckBox* results = dialog->FindCheckBox(value + 1);
    if (talks) g_poBaccaratState->SetDealerTalks(talks->IsChecked());
    if (results) g_poBaccaratState->SetShowResultsDialog(results->IsChecked());
    // In a tournament both settings take effect at the table, but the method stops before saving
    // the player or acting on changed seats.
    if (IsAnyTournamentMode()) {
        if (g_poBaccaratDisplay) g_poBaccaratDisplay->Refresh();
        return;
    }
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
    if (g_poBaccaratDisplay) g_poBaccaratDisplay->Refresh();
    if (!playersChanged) return;
    // Lowered before the call, so one change of players abandons the round only once.
    playersChanged = false;
    OnPlayersChanged(false);
}

void BaccaratRoom::OnPlayersChanged(bool) {
    if (!g_poBaccaratState || !g_poBaccaratGame) return;
    // Speech is stopped before the table is cleared, so no line from the abandoned round runs on
    // into the next.
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    // A deal in progress ends: the round is abandoned and a new one begins.
    if (zelScript* script = GetScript()) script->SetScript(nullptr);
    // Both dialogs answer into the game, so neither may stay open over a round that has been given
    // up.
    CloseFinishedBettingDialog();
    CloseFinishedViewingResultsDialog();
    for (int seat = 0; seat < BAC_SEATS; ++seat)
        if (CasinoPlayer* p = ::GetPlayer(seat); p && !p->IsEmpty()) p->ShowNetPlaque();
    // Comes last: it clears the table and takes a step at once, which may open a new betting
    // dialog.
    g_poBaccaratGame->OnPlayersChanged();
}

int32_t BaccaratRoom::GetSeatX(int seat) {
    // A seat outside the table gives 0 instead of reading past the array; seat 3 gives 9.
    return seat >= 0 && seat < BAC_SEATS ? kBaccaratSeatX[seat] : 0;
}

int32_t BaccaratRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < BAC_SEATS ? kBaccaratSeatY[seat] : 0;
}

CasinoPlayer* BaccaratRoom::GetCurrentPlayer() {
    return g_poBaccaratState ? g_poBaccaratState->GetCurrentSeatPlayer() : nullptr;
}

void BaccaratRoom::OnFinishedBetting() {
    if (!g_poBaccaratState || !g_poBaccaratGame) return;
    CasinoPlayer* p = g_poBaccaratState->GetCurrentSeatPlayer();
    // The chips left in hand go back to the rack.
    if (p) p->ShowChipStack(Money{}, false);
    // Closed before the game goes on, so the dialog is gone when the next step is cued.
    CloseFinishedBettingDialog();
    g_poBaccaratGame->OnFinishedBetting();
}

void BaccaratRoom::OnFinishedViewingResults(bool dontShowAgain) {
    // The dialog goes first, because the game answers by clearing the table and starting the next
    // round.
    CloseFinishedViewingResultsDialog();
    if (g_poBaccaratGame) g_poBaccaratGame->OnFinishedViewingResults(dontShowAgain);
}

void BaccaratRoom::RefreshBankrollDisplay() {
    // More than a repaint: ContinueRound begins with a refresh and then also carries out whatever
    // step of the round is due.
    CueGameStep(0);
}

void BaccaratRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    // Adds to the caller's amount and does not replace it: 100 dollars passed in with 25 on the
    // table become 125.
    if (!money || !g_poBaccaratState) return;
    *money = *money + g_poBaccaratState->GetSeatMoneyInPlay(seat);
}

void BaccaratRoom::RefreshSeat(int seat) {
    // Hands the seat's bets back through the state; no drawing is done here directly.
    if (g_poBaccaratState) g_poBaccaratState->ReturnSeatBets(seat);
}

bool BaccaratRoom::DealerMayTalk() {
    return g_poBaccaratState && g_poBaccaratState->DealerTalks();
}

void BaccaratRoom::UpdateStatisticsA(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    BaccaratSettings block(p->GetGameSpecificSettings(ROOM_BACCARAT),
                           size_t(p->GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    // Adds to a running total, so calling this twice for one tournament would count its result
    // twice. The sum must be in the block before the profile is saved.
    block.AddMoney(BAC_MONEY_TOURNAMENT_RESULT, p->GetTournamentNet());
    p->SaveProfile();
}

void BaccaratRoom::UpdateStatisticsB(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    BaccaratSettings block(p->GetGameSpecificSettings(ROOM_BACCARAT),
                           size_t(p->GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    // Works like UpdateStatisticsA, but adds the player's room result to a separate total, so
    // tournament and ordinary play stay apart.
    block.AddMoney(BAC_MONEY_RESULT, p->GetRoomResult());
    p->SaveProfile();
}

void BaccaratRoom::OpenScoreCard() {
    if (!g_poBaccaratState) return;
    // The dialog is built and centred on first use only; later calls open the same one again.
    if (!pScoreCardDialog) {
        pScoreCardDialog = new BaccaratScorecardDialog;
        pScoreCardDialog->Build();
        pScoreCardDialog->Center(0, 0);
    }
    pScoreCardDialog->Open();
}

void BaccaratRoom::CloseScoreCard() {
    if (!pScoreCardDialog) return;
    BaccaratScorecardDialog* dialog = pScoreCardDialog;
    // The member is emptied before Dispose, so anything that runs during the disposal finds no
    // score card, and the next OpenScoreCard builds a new one.
    pScoreCardDialog = nullptr;
    dialog->Dispose();
}
