/*
 * Binds a table's round to the casino around it. The round asks for things through the host, which
 * passes each request to the room, the shell or a dialog, and the room leaves what differs between
 * tables to its virtual methods. Time runs through one room script: its step state calls
 * StepRound, and the round gets its next step by having the host put that script on a wait, give
 * it a deal, or lend it to a voice that is speaking. While the room has no script, a cue does
 * nothing. Dropping a round means ResetRound first, then StepRound or StartNewRound.
 */
#include "games/tablepoker/TablePokerRoom.h"

#include "casino/BetAreaDisplay.h"
#include "casino/CasinoDealer.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/tablepoker/TablePokerDeal.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "shell/MessageFormat.h"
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
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"
#include "zellib/zelTab.h"

#include <algorithm>
#include <climits>

namespace {

enum : int32_t {
    STEP_STATE = 1,
    NEW_ROUND_STATE = 500,
    // The settings page: the first check box, the help's group and text.
    TP_SETTINGS_HELP_GROUP = 10,
    TP_SETTINGS_HELP_TEXT = 50,
    TP_SETTINGS_FIRST_CHECK = 50,
};

// Gives a usable reference for every room number: one without a layout gets a static empty layout
// of size 0, so callers need no null test.
const TablePokerBlockLayout& Layout(int room) {
    static const TablePokerBlockLayout kNone{-1, 0, 0, {}, 0, 0};
    const TablePokerBlockLayout* l = FindTablePokerBlockLayout(room);
    return l ? *l : kNone;
}

// A null player gives a view on a null block of 0 bytes. The callers here test IsValid() before
// they use either the block or the player.
TablePokerSettings BlockOf(CasinoPlayer* p, int room) {
    return TablePokerSettings(Layout(room), p ? p->GetGameSpecificSettings(room) : nullptr,
                              p ? size_t(p->GetGameSpecificSettingsSize(room)) : 0);
}

} // namespace

// ---------------------------------------------------------------- the script and the help

void TablePokerRoomScript::ChangeState() {
    // The step state sets no state to follow. The round itself must cue what comes next through
    // the host, or the table stands still until something else does.
    switch (GetState()) {
    case STEP_STATE:
        m_poRoom->StepRound();
        break;
    case NEW_ROUND_STATE:
        m_poRoom->ResetRound();
        // The cleared table and its first step are two separate states; with 0 ticks the step
        // follows without a pause.
        SetNextState(STEP_STATE);
        SetTicks(0);
        break;
    default:
        ZEL_FAIL("unknown room state");
        break;
    }
}

// Only a mouse move away from both boxes empties the line; other events outside them leave the
// text as it is. The boxes are looked up as 50 and 51, so the settings page must be built with 50
// as its value for the help to find them.
void TablePokerSettingsHelpText::HandleEvent(zelEvent* event) {
    if (!event || !g_poSettingsDialog) return;
    zelCheckBox* talks = g_poSettingsDialog->FindCheckBox(TP_SETTINGS_FIRST_CHECK);
    zelCheckBox* results = g_poSettingsDialog->FindCheckBox(TP_SETTINGS_FIRST_CHECK + 1);
    if (talks && talks->OnMe(event))
        SetText(GetString(STR_BAC_DEALER_TALKS_HELP));
    else if (results && results->OnMe(event))
        SetText(GetString(STR_BAC_SHOW_RESULTS_HELP));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetText("");
}

// ---------------------------------------------------------------- the host

TablePokerRoomHost::TablePokerRoomHost(TablePokerRoom* room) : CasinoRoomTableHost(room), m_poRoom(room) {}

// The leading :: matters: a plain GetPlayer here would name this method and call itself without
// end. Seats outside the table answer null.
CasinoPlayer* TablePokerRoomHost::GetPlayer(int seat) {
    return seat >= 0 && seat < TABLE_SEATS ? ::GetPlayer(seat) : nullptr;
}

// Any negative seat stands for the logged in player. It has to be sorted out here, because
// GetPlayer answers null for such a seat.
uint8_t* TablePokerRoomHost::GetGameBlock(int seat) {
    Player* p = seat < 0 ? LoggedInPlayer() : static_cast<Player*>(GetPlayer(seat));
    const int room = m_poRoom->GetRoomNumber();
    // A block of another size is no block of this table's.
    return p && p->GetGameSpecificSettingsSize(room) == Layout(room).size ? p->GetGameSpecificSettings(room)
                                                                          : nullptr;
}

void TablePokerRoomHost::SaveLoggedInPlayer() {
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
}

int32_t TablePokerRoomHost::GetTournamentRoundsLeft() {
    return m_poRoom->GetTournamentRoundsLeft();
}

Money TablePokerRoomHost::GetTournamentLeaderBankroll() {
    return m_poRoom->GetTournamentLeaderBankroll();
}

Money TablePokerRoomHost::GetTournamentLeaderMargin() {
    return m_poRoom->GetTournamentLeadMargin();
}

// Passes on the dollars field alone.
int32_t TablePokerRoomHost::GetAmountBehindLeader(int seat) {
    return m_poRoom->GetAmountBehindLeader(seat).dollars;
}

void TablePokerRoomHost::ShowMessage(int32_t text, int32_t caption) {
    ::ShowMessage(GetString(text), GetString(caption), 0);
}

void TablePokerRoomHost::RemoveAllChips(int betIndex) {
    if (BetAreaDisplay* area = m_poRoom->GetTableBetArea(betIndex)) area->RemoveAllChips();
}

void TablePokerRoomHost::ShowBetStack(int seat, int betIndex) {
    m_poRoom->ShowTableBetStack(seat, betIndex);
}

// Leaves the next step to the room script, with a wait of 0 ticks, instead of calling StepRound
// from here.
void TablePokerRoomHost::CueGameStep() {
    if (zelScript* script = m_poRoom->GetScript()) script->Wait(STEP_STATE, 0);
}

void TablePokerRoomHost::HideActionDialog() {
    m_poRoom->HideTableActionDialog();
}

bool TablePokerRoomHost::IsCoachingOn() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsCoachingOn(-1);
}

bool TablePokerRoomHost::IsTutorialOn() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsTutorialOn(-1);
}

void TablePokerRoomHost::StartTutorial() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->Start();
}

void TablePokerRoomHost::SetTutorialStep(int step, int32_t titleMessage, const char* text) {
    if (TutorialDialog* tutorial = GetTutorialDialog())
        tutorial->SetStepText(step, GetString(titleMessage), text);
}

// Like CueGameStep but after the shell's delay; without a shell the delay is 0.
void TablePokerRoomHost::PauseGameStep() {
    m_poRoom->CueGameStep(g_poProductShell ? g_poProductShell->GetDelayValue(2) : 0);
}

// Goes by way of the new round state, so after the ticks the table is reset before the round
// steps. CueGameStep would step the old round on.
void TablePokerRoomHost::CueNewRound(int32_t ticks) {
    if (zelScript* script = m_poRoom->GetScript()) script->Wait(NEW_ROUND_STATE, ticks);
}

// The deal is set as a script on the room script, which is also where OnPlayersChanged takes it
// off again. The table is tested first because MakeDealScript answers null without one, and
// setting null drops a running script.
void TablePokerRoomHost::StartDeal() {
    zelScript* script = m_poRoom->GetScript();
    TablePokerDealTable* table = m_poRoom->GetDealTable();
    if (script && table) script->SetScript(m_poRoom->MakeDealScript());
}

// The dealer is given the room script along with the phrase, so the round goes on from there. With
// no script or no dealer the step is cued directly, or the round would wait for a phrase that
// nobody speaks.
void TablePokerRoomHost::SayDealerPhrase(int32_t phrase) {
    zelScript* script = m_poRoom->GetScript();
    CasinoDealer* dealer = m_poRoom->GetTableDealer();
    if (!script || !dealer) {
        CueGameStep();
        return;
    }
    // Must come before the phrase: the state to go on with has to be in place once the script is
    // handed over.
    script->SetNextState(STEP_STATE);
    dealer->SayRandom(phrase, script, 0);
}

// Follows the pattern of SayDealerPhrase with the shell as the speaker: next state first, then the
// script goes with the request, and a plain cue when either is missing.
void TablePokerRoomHost::ReactToSituation(const SituationRequest& request) {
    zelScript* script = m_poRoom->GetScript();
    if (!g_poProductShell || !script) {
        CueGameStep();
        return;
    }
    script->SetNextState(STEP_STATE);
    g_poProductShell->ReactToSituation(&request, script, g_poProductShell->GetDelayValue(2), true);
}

// Differs from ReactToSituation in the last argument alone; a change to one usually belongs in the
// other.
void TablePokerRoomHost::ReactWithoutGesture(const SituationRequest& request) {
    zelScript* script = m_poRoom->GetScript();
    if (!g_poProductShell || !script) {
        CueGameStep();
        return;
    }
    script->SetNextState(STEP_STATE);
    g_poProductShell->ReactToSituation(&request, script, g_poProductShell->GetDelayValue(2), false);
}

bool TablePokerRoomHost::AskYesNo(int32_t text, const char* argument, int32_t caption) {
    // A null argument becomes an empty text, since a string must not be built from a null pointer.
    const std::string question = FormatMessageString(GetString(text), {argument ? argument : ""});
    // Any answer but yes counts as no, whatever way the box was closed.
    return ::ShowMessage(question.c_str(), GetString(caption), ZMB_YESNO) == ZID_YES;
}

void TablePokerRoomHost::TellPlayerOf(int32_t text, const char* name, int64_t dollars1, int64_t dollars2,
                                      int32_t caption) {
    // FormatDollars takes an int, so the 64 bit amount is clamped before the cast: 3,000,000,000
    // is shown as 2,147,483,647 instead of wrapping round to a negative number. The text is copied
    // into a string because the buffer ends with the lambda.
    auto dollars = [](int64_t v) {
        char buffer[32];
        return std::string(FormatDollars(int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)), buffer));
    };
    const std::string message =
        FormatMessageString(GetString(text), {name ? name : "", dollars(dollars1), dollars(dollars2)});
    ::ShowMessage(message.c_str(), GetString(caption), 0);
}

void TablePokerRoomHost::ShowFinishedBettingDialog() {
    m_poRoom->ShowFinishedBettingDialog(0, 175);
}

void TablePokerRoomHost::ShowOutOfMoneyDialog(int seat) {
    m_poRoom->ShowOutOfMoneyDialog(seat);
}

void TablePokerRoomHost::ShowActionDialog() {
    m_poRoom->ShowTableActionDialog();
}

void TablePokerRoomHost::ShowResultsDialog() {
    const TablePokerPlace offset = m_poRoom->GetResultsDialogOffset();
    m_poRoom->ShowFinishedViewingResultsDialog(offset.x, offset.y);
}

void TablePokerRoomHost::ChangePlayerAtSeat(int seat) {
    m_poRoom->ChangePlayerAtSeat(seat);
}

void TablePokerRoomHost::HideMenus() {
    m_poRoom->HideMenus();
}

void TablePokerRoomHost::Refresh() {
    m_poRoom->RefreshTable();
}

// A null table means no topics: the old ones are cleared rather than kept.
void TablePokerRoomHost::SetTutorialTopics(const TutorialTopicTable* table) {
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    if (table)
        tutorial->SetTopics(*table);
    else
        tutorial->ClearTopics();
}

bool TablePokerRoomHost::EndTournamentRound() {
    return m_poRoom->EndTournamentRound();
}

bool TablePokerRoomHost::IsLastTournamentRound() {
    return m_poRoom->IsLastTournamentRound();
}

int TablePokerRoomHost::GetTournamentLeaderSeat() {
    return m_poRoom->GetTournamentLeaderSeat();
}

// Gives the seat with the largest bankroll, or -1 when a present seat cannot bet, when a single
// seat is able to, or when nobody is present. With three seats able to bet and holding 500, 800
// and 800 the answer is seat 1, since a later seat must have more, not as much, to take the lead.
int TablePokerRoomHost::GetTournamentLeaderSeatIfAllCanBet() {
    const TournamentTable t = m_poRoom->GetTournamentTable();
    int best = -1;
    for (int seat = 0; seat < t.iSeats; ++seat) {
        if (!t.abPresent[seat]) continue;
        // One present seat that cannot bet settles the whole answer, even if a leader was already
        // found.
        if (!t.CanBet(seat)) return -1;
        // The test for -1 stands first so that the bankroll array is never read at index -1.
        if (best == -1 || t.aBankroll[best] < t.aBankroll[seat]) best = seat;
    }
    return t.CountSeatsAbleToBet() == 1 ? -1 : best;
}

// ---------------------------------------------------------------- the room

TablePokerRoom::TablePokerRoom(int room, int32_t actionMenu, const int32_t (&seatX)[4],
                               const int32_t (&seatY)[4])
    : m_iRoom(room), m_iActionMenu(actionMenu) {
    // The places are copied, so the caller's arrays need not outlive the constructor. Their type
    // demands exactly four entries each.
    for (int i = 0; i < 4; ++i)
        m_aiSeatX[i] = seatX[i], m_aiSeatY[i] = seatY[i];
}

TablePokerRoom::~TablePokerRoom() = default;

// The script holds a plain pointer to this room and calls back into it, so it must not run once
// the room is gone.
void TablePokerRoom::StartRoomScript() {
    zelScript* script = new TablePokerRoomScript(this);
    SetScript(script);
    script->ClearTicks();
}

// The casino's own handling goes first. A button or bet spot that claims the click there keeps it
// from hurrying the deal as well.
void TablePokerRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    if (event && !event->m_bClaimed && event->m_iType == EVENT_BUTTON_DOWN && GetTable() && AreArmsVisible())
        SkipAnimation();
}

bool TablePokerRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    // Without a shell to ask, 56 is used as the casino menu's number.
    InsertMenuButton(m_iActionMenu, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool TablePokerRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, true);
    // The result is the base class's alone; what FillCasinoMenu did has no part in it.
    return CasinoRoom::FillMenu(menu, menuId);
}

// IsRoundUnderWay is the reverse of this answer, so a room without a table also counts as having
// no round under way.
bool TablePokerRoom::CanLeaveWithoutAsking() {
    return !GetTable() || IsAnySeatStillBetting();
}

// The two boxes take the numbers value and value + 1. ApplyGameSettingsPage finds them by the same
// sum, so both calls must be given the same value.
void TablePokerRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t value) {
    if (!dialog) return;
    const int32_t n = value;
    zelCheckBox* talks =
        dialog->AddCheckBox(nullptr, n, PIC_CHECK_BOX, 20, 85, 1, GetString(STR_BAC_DEALER_TALKS), FONT_BODY,
                            FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    zelCheckBox* results =
        dialog->AddCheckBox(nullptr, n + 1, PIC_CHECK_BOX, 20, 105, 1, GetString(STR_BAC_SHOW_RESULTS),
                            FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    if (gameTab)
        for (zelFeature* f : {static_cast<zelFeature*>(talks), static_cast<zelFeature*>(results)})
            if (f) gameTab->AddPage(f);
    dialog->AddGamePageHelp(gameTab, 262, TP_SETTINGS_HELP_GROUP, new TablePokerSettingsHelpText,
                            TP_SETTINGS_HELP_TEXT);
    // Without a table there are no settings to read, and the boxes stay as they were made.
    if (GetTable()) {
        if (talks && GetDealerTalks()) talks->Check();
        if (results && GetShowResults()) results->Check();
    }
    // Cleared so that ApplyGameSettingsPage starts the round again only for a change flagged after
    // the page was built.
    playersChanged = false;
}

// Both switches are set before the profile is saved. A box that cannot be found leaves its setting
// alone.
void TablePokerRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) {
    if (!dialog || !GetTable()) return;
    if (zelCheckBox* talks = dialog->FindCheckBox(value)) SetDealerTalks(talks->IsChecked());
    if (zelCheckBox* results = dialog->FindCheckBox(value + 1)) SetShowResults(results->IsChecked());
    // In a tournament the switches still take effect, but this path saves no profile and leaves
    // the round running even if the players' flag is set.
    if (IsAnyTournamentMode()) {
        RefreshTable();
        return;
    }
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
    RefreshTable();
    if (!playersChanged) return;
    // Dropped before the restart, so that applying the page again does not throw away the new
    // round too.
    playersChanged = false;
    ResetRound();
    StepRound();
}

void TablePokerRoom::OnPlayersChanged(bool) {
    if (!GetTable()) return;
    // Voices are stopped first, because a phrase or reaction was given the room script and could
    // move on the round that is about to be dropped.
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    // A deal in progress ends: the round is dropped and a new one begins.
    if (zelScript* script = GetScript()) script->SetScript(nullptr);
    CloseFinishedBettingDialog();
    // The round's own dialogs would answer for a round that is gone.
    CloseFinishedViewingResultsDialog();
    HideTableActionDialog();
    // The deal that was taken off can no longer put its arms and deck away, so they are hidden
    // here; each of them may be missing.
    if (TablePokerDealTable* deal = GetDealTable())
        for (zelProp* p : {deal->GetArmA(), deal->GetArmB(), deal->GetDeckProp()})
            if (p) p->Hide();
    RefreshTable();
    ResetRound();
    // Steps at once instead of through a cue, so the new round begins before this call returns.
    StepRound();
}

zelScript* TablePokerRoom::MakeDealScript() {
    TablePokerDealTable* table = GetDealTable();
    return table ? new TablePokerDealScript(table) : nullptr;
}

// Both pointers are written without a test and must not be null. A seat outside 0-3, or a room
// with no places of its own, falls back on the casino's offset.
void TablePokerRoom::GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) {
    const TablePokerPlace* offsets = GetTurnArrowOffsets();
    if (!offsets || seat < 0 || seat >= 4) return CasinoRoom::GetWaitIndicatorOffset(seat, dx, dy);
    *dx = offsets[seat].x, *dy = offsets[seat].y;
}

int32_t TablePokerRoom::GetSeatX(int seat) {
    return seat >= 0 && seat < 4 ? m_aiSeatX[seat] : 0;
}

int32_t TablePokerRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < 4 ? m_aiSeatY[seat] : 0;
}

CasinoPlayer* TablePokerRoom::GetCurrentPlayer() {
    TableState* table = GetTable();
    return table ? table->GetCurrentPlayer() : nullptr;
}

// The box asks the opposite of what is stored: ticking it turns the show results setting off. The
// choice is saved before the table is cleared for the next round.
void TablePokerRoom::OnFinishedViewingResults(bool dontShowAgain) {
    if (!GetTable()) return;
    SetShowResults(!dontShowAgain);
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
    CloseFinishedViewingResultsDialog();
    ResetRound();
    StartNewRound();
}

// Draws nothing itself: it cues the round's next step with no delay.
void TablePokerRoom::RefreshBankrollDisplay() {
    if (zelScript* script = GetScript()) script->Wait(STEP_STATE, 0);
}

// Adds to the amount passed in and does not start from zero, so the caller sets the first value. A
// settled player adds nothing, for the bets on the spots are no longer at stake.
void TablePokerRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    CasinoPlayer* p = GetTable() ? GetTable()->GetPlayer(seat) : nullptr;
    if (!money || !p || p->settled || seat < 0 || seat > 3) return;
    // With three bets a seat, seat 2 owns the indexes 6, 7 and 8; stakes of 10, 20 and 0 there add
    // 30.
    const int n = GetBetsPerSeat();
    for (int k = 0; k < n; ++k)
        if (TablePokerBet* bet = GetTableBet(seat * n + k)) *money = *money + bet->GetAmount(seat, 0);
}

// Leaves one bet's tag in view by hiding those of the other areas, 12 in all at three bets a seat.
// A null area matches none, so every tag is hidden.
void TablePokerRoom::DescribeBet(BetAreaDisplay* area) {
    for (int i = 0; i < 4 * GetBetsPerSeat(); ++i)
        if (BetAreaDisplay* other = GetTableBetArea(i); other && other != area) other->HideTag();
}

void TablePokerRoom::RefreshSeat(int seat) {
    CasinoPlayer* p = GetTable() ? GetTable()->GetPlayer(seat) : nullptr;
    if (!p || seat < 0 || seat > 3) return;
    const int n = GetBetsPerSeat();
    for (int k = 0; k < n; ++k) {
        TablePokerBet* bet = GetTableBet(seat * n + k);
        if (!bet) continue;
        // The amount must be read before ClearAll empties the bet, or the stake would be lost. An
        // unsettled seat with 25 on each of two bets gets 50 back.
        if (!p->settled) p->AddToBankroll(bet->GetAmount(seat, 0));
        bet->ClearAll();
    }
}

bool TablePokerRoom::DealerMayTalk() {
    return GetTable() && GetDealerTalks();
}

// Books the player's tournament result in this room's block and saves the profile. The validity
// test also keeps a null player from being used, as that one has no block.
void TablePokerRoom::UpdateStatisticsA(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    TablePokerSettings block = BlockOf(p, m_iRoom);
    if (!block.IsValid()) return;
    block.AddTournament(p->GetTournamentNet());
    p->SaveProfile();
}

// The counterpart for ordinary play: it books the room result under the regular figures, apart
// from the tournament ones.
void TablePokerRoom::UpdateStatisticsB(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    TablePokerSettings block = BlockOf(p, m_iRoom);
    if (!block.IsValid()) return;
    block.AddRegular(p->GetRoomResult());
    p->SaveProfile();
}
