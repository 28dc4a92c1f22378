/*
 * Ties the craps round to the screen: the room builds the table's objects, and its host answers
 * what the round and the table state ask for. Control circulates through the room script. The
 * game's step starts a call, a talk or a chip movement, that activity cues the script when it is
 * done, and script state 1 runs the next step. Where there is no display, stickman or shell to
 * start a timed activity, the host cues the step itself, since otherwise the round would stand
 * still. The globals are shared by the room, the host and the scripts, and are null outside the
 * time between Init and the destructor. The rest is the casino room's hooks: settings page,
 * leaving, statistics, seat changes and tutorial.
 */
#include "games/craps/CrapsRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GamblerStatsDialog.h"
#include "casino/GameRegistration.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsDice.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsSettings.h"
#include "games/craps/CrapsStickMan.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelSound.h"
#include "zellib/zelTab.h"

#include <algorithm>
#include <string>

// The room owns the four objects below: Init creates them and the destructor deletes them. Code
// here tests a pointer before use because the hooks can be called while it is null.
CrapsRoom* g_poCrapsRoom = nullptr;
CrapsState* g_poCrapsState = nullptr;
CrapsGame* g_poCrapsGame = nullptr;
CrapsDisplay* g_poCrapsDisplay = nullptr;
CrapsAI* g_poCrapsAI = nullptr;

namespace {

// Check boxes 51 to 56: their labels and help lines.
constexpr int32_t kCheckLabels[6] = {STR_CRAPS_OPT_FULL_ODDS,  STR_CRAPS_OPT_CLOSE_UP, STR_CRAPS_OPT_STICKMAN,
                                     STR_CRAPS_OPT_NO_SHOOTER, STR_CRAPS_OPT_RESULTS,  STR_CRAPS_OPT_WORKING};
// Both tables share one index: entry i belongs to check box CRAPS_SETTINGS_FIRST_CHECK + i. A new
// option needs its entry at the same place in each.
constexpr int32_t kCheckHelp[6] = {STR_CRAPS_HELP_FULL_ODDS, STR_CRAPS_HELP_CLOSE_UP,
                                   STR_CRAPS_HELP_STICKMAN,  STR_CRAPS_HELP_NO_SHOOTER,
                                   STR_CRAPS_HELP_RESULTS,   STR_CRAPS_HELP_WORKING};

// The coaching's messages as one text.
std::string Join(const std::vector<int32_t>& messages) {
    // No separator is put between the messages, so any space between them has to come from the
    // strings. Only the spaces in front of the whole text are cut; an empty list or a text of
    // nothing but spaces gives an empty string.
    std::string text;
    for (int32_t m : messages)
        text += GetString(m);
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

} // namespace

// ---------------------------------------------------------------- the scripts

void CrapsRoomScript::ChangeState() {
    // State 1 steps the round. States 2 and 3 are the banter loop while the human bets: 2 waits, 3
    // speaks and leads back to 2. The loop never reaches state 1 by itself, so the round stays put
    // until something else cues the step.
    switch (GetState()) {
    case 1:
        if (g_poCrapsGame) g_poCrapsGame->Step();
        break;
    case 2: {
        // The pause grows with the shell's delay value: 0 gives 160 ticks, 10 gives 10 * 6 + 160 =
        // 220.
        const int32_t delay = g_poProductShell ? g_poProductShell->GetDelayValue(2) : 0;
        Wait(3, delay * 6 + 160);
        break;
    }
    case 3:
        // Without a stickman the loop still returns to the waiting state, so that it picks up
        // again if one appears.
        if (CrapsStickMan* stickman = g_poCrapsDisplay ? g_poCrapsDisplay->GetStickMan() : nullptr)
            stickman->SayBanter(this, 2);
        else
            Wait(2, 0);
        break;
    default:
        AssertFailed("false", "crapsroom", __LINE__);
        break;
    }
}

// ---------------------------------------------------------------- the settings page's help

void CrapsSettingsHelpText::HandleEvent(zelEvent* event) {
    // The help line follows the mouse: the odds list is tried first, then the six boxes until one
    // matches. A mouse move that hits none of them clears the text, while other events leave it
    // standing.
    SettingsDialog* dialog = g_poSettingsDialog;
    if (!event || !dialog) return;
    int32_t text = 0;
    if (zelFeature* list = dialog->FindDropListButton(CRAPS_SETTINGS_ODDS); list && list->OnMe(event))
        text = STR_CRAPS_HELP_ODDS;
    for (int i = 0; i < 6 && !text; ++i)
        if (zelFeature* box = dialog->FindCheckBox(CRAPS_SETTINGS_FIRST_CHECK + i); box && box->OnMe(event))
            text = kCheckHelp[i];
    if (text)
        SetText(GetString(text));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetText("");
}

// ---------------------------------------------------------------- the host: the table's

CrapsRoomHost::CrapsRoomHost(CrapsRoom* room) : CasinoRoomTableHost(room), m_poRoom(room) {}

uint8_t* CrapsRoomHost::GetGameBlock(int seat) {
    return SeatGameBlock(seat, ROOM_CRAPS, CRAPS_OPTIONS_SIZE);
}

bool CrapsRoomHost::AskYesNo(int32_t text, int32_t caption, const char* name) {
    // A null name becomes an empty string before it is put into the question. Any answer but yes,
    // including a closed box, counts as no.
    char question[1024];
    FormatMessageText(question, GetString(text), {name ? name : ""});
    return ::ShowMessage(question, GetString(caption), ZMB_YESNO) == ZID_YES;
}

void CrapsRoomHost::RefreshAreaStack(int spot, int seat) {
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshAreaStack(spot, seat);
}

void CrapsRoomHost::ShowResultBadge(int spot, int seat, int outcome) {
    if (g_poCrapsDisplay) g_poCrapsDisplay->ShowResultBadge(spot, seat, outcome);
}

void CrapsRoomHost::FlashBetType(int type) {
    if (g_poCrapsDisplay) g_poCrapsDisplay->FlashBetType(type);
}

void CrapsRoomHost::OnDiceRolled() {
    if (CasinoShell* shell = GetCasinoShell()) shell->PlaySound(SND_DICE_ROLL, nullptr, nullptr, -1, -1);
    // The next state is set before the rolling script is attached, so that the cue at the end of
    // the roll runs the game's step. Without a room script only the sound is played.
    zelScript* script = m_poRoom->GetScript();
    if (!script) return;
    script->SetNextState(1);
    script->SetScript(new CrapsRollingDiceScript);
}

void CrapsRoomHost::ChangePlayerAtSeat(int seat) {
    m_poRoom->ChangePlayerAtSeat(seat);
}

void CrapsRoomHost::EndTournamentRound() {
    m_poRoom->EndTournamentRound();
}

bool CrapsRoomHost::HasChipViews(int spot, int seat) {
    // With no display or no area for the spot the answer is true, so a missing view is not taken
    // for missing chips. Otherwise the seat must have a top chip in its first stack; a negative
    // index means none.
    CrapsBetArea* area = g_poCrapsDisplay ? g_poCrapsDisplay->GetArea(spot) : nullptr;
    return !area || area->GetTopChipIndex(seat, 0) >= 0;
}

// ---------------------------------------------------------------- the host: the round's

void CrapsRoomHost::BeginStep() {
    // This also takes the script out of the banter loop: whatever state it was heading for, the
    // next one is now the step.
    if (zelScript* script = m_poRoom->GetScript()) script->SetNextState(1);
}

void CrapsRoomHost::CueStep(int32_t ticks) {
    m_poRoom->CueGameStep(ticks);
}

void CrapsRoomHost::RefreshSeats() {
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshSeats();
}

void CrapsRoomHost::SayCall(int call) {
    zelScript* script = m_poRoom->GetScript();
    CrapsStickMan* stickman = g_poCrapsDisplay ? g_poCrapsDisplay->GetStickMan() : nullptr;
    // The round waits for a cue after each call, so when nobody can speak the step is cued at
    // once.
    if (!stickman || !script) {
        CueStep(0);
        return;
    }
    script->SetNextState(1);
    stickman->SayCall(call, script, 1);
}

void CrapsRoomHost::ReactToSituation(const SituationRequest& request) {
    zelScript* script = m_poRoom->GetScript();
    // Same rule as for the stickman's calls: no shell or no script means no line, and the round
    // goes on directly.
    if (!g_poProductShell || !script) {
        CueStep(0);
        return;
    }
    script->SetNextState(1);
    g_poProductShell->ReactToSituation(&request, script, g_poProductShell->GetDelayValue(2), true);
}

int CrapsRoomHost::PickRandomComputerSeat() {
    return g_poProductShell ? g_poProductShell->PickRandomAISeat() : -1;
}

int32_t CrapsRoomHost::GetThinkingDelay() {
    return g_poProductShell ? g_poProductShell->GetDelayValue(2) : 0;
}

void CrapsRoomHost::HideMenus() {
    m_poRoom->HideMenus();
}

bool CrapsRoomHost::IsTutorialOn() {
    return GetCasinoShell() && GetCasinoShell()->IsTutorialOn(-1);
}

bool CrapsRoomHost::IsCoachingOn() {
    return GetCasinoShell() && GetCasinoShell()->IsCoachingOn(-1);
}

void CrapsRoomHost::SetTutorialTopics(bool on) {
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    if (on)
        tutorial->SetTopics(kCrapsTutorial);
    else
        tutorial->ClearTopics();
}

void CrapsRoomHost::SetCoachingTexts(const CrapsCoaching& coaching) {
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    // Step 0 holds the coaching on the bets already placed, step 1 the advice on what to do next.
    // Both have to be filled before StartCoaching opens the dialog.
    tutorial->SetStepText(0, GetString(STR_BETS_IN_TITLE), Join(coaching.step0).c_str());
    tutorial->SetStepText(1, GetString(STR_CRAPS_COACH_NEXT_TITLE), Join(coaching.step1).c_str());
}

void CrapsRoomHost::StartCoaching() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->Start();
}

void CrapsRoomHost::ShowFinishedBetting() {
    // The Wait below moves the script to state 2, so the round does not step on while the dialog
    // is open; the button's OnFinishedBetting takes it further.
    m_poRoom->ShowFinishedBettingDialog(-180, 170);
    // The stickman banters while the human bets.
    if (zelScript* script = m_poRoom->GetScript()) script->Wait(2, 0);
}

void CrapsRoomHost::CloseFinishedBetting() {
    // His banter stops with the betting, and does not step the round when it would have ended.
    if (CrapsStickMan* stickman = g_poCrapsDisplay ? g_poCrapsDisplay->GetStickMan() : nullptr)
        if (zelSound* voice = stickman->GetVoice()) voice->Stop(false);
    m_poRoom->CloseFinishedBettingDialog();
}

void CrapsRoomHost::ShowOutOfMoneyDialog(int seat) {
    m_poRoom->ShowOutOfMoneyDialog(seat);
}

void CrapsRoomHost::ShowHandForShooter() {
    if (g_poCrapsDisplay) g_poCrapsDisplay->ShowHandForShooter();
}

void CrapsRoomHost::MovePuck(int sum) {
    if (g_poCrapsDisplay) g_poCrapsDisplay->MovePuck(sum);
}

void CrapsRoomHost::ShowWinHighlight(int spot) {
    if (CrapsBetArea* area = g_poCrapsDisplay ? g_poCrapsDisplay->GetArea(spot) : nullptr)
        area->ShowWinHighlight();
}

void CrapsRoomHost::StopHighlights() {
    if (g_poCrapsDisplay) g_poCrapsDisplay->StopHighlights();
}

void CrapsRoomHost::ShowSeatResult(int seat) {
    // The display cues the step when its animation ends. Without a display that cue would never
    // come, so it is given here; the similar methods below do the same.
    if (g_poCrapsDisplay)
        g_poCrapsDisplay->ShowSeatResult(seat);
    else
        CueStep(0);
}

void CrapsRoomHost::PauseAfterResults() {
    // Without a display the pause is the same 20 ticks as in the host's default.
    if (g_poCrapsDisplay)
        g_poCrapsDisplay->PauseAfterResults();
    else
        CueStep(20);
}

void CrapsRoomHost::CollectLosingChips() {
    if (g_poCrapsDisplay)
        g_poCrapsDisplay->CollectLosingChips();
    else
        CueStep(0);
}

bool CrapsRoomHost::SweepLosingBets() {
    // False without a display tells the round to clear the lost spots itself instead of waiting
    // for the stickman's sweep.
    return g_poCrapsDisplay && g_poCrapsDisplay->RemoveLosingBets();
}

void CrapsRoomHost::ReturnWinningChips() {
    if (g_poCrapsDisplay)
        g_poCrapsDisplay->ReturnWinningChips();
    else
        CueStep(0);
}

void CrapsRoomHost::MoveComeChips() {
    if (g_poCrapsDisplay)
        g_poCrapsDisplay->MoveComeChips();
    else
        CueStep(0);
}

void CrapsRoomHost::FlipResultPlaquesOut() {
    if (g_poCrapsDisplay)
        g_poCrapsDisplay->FlipResultPlaquesOut();
    else
        CueStep(0);
}

bool CrapsRoomHost::AreChipsMoving() {
    return g_poCrapsDisplay && g_poCrapsDisplay->AreChipsMoving();
}

bool CrapsRoomHost::IsLastTournamentRound() {
    return m_poRoom->IsLastTournamentRound();
}

int CrapsRoomHost::GetTournamentLeaderSeat() {
    return m_poRoom->GetTournamentLeaderSeat();
}

bool CrapsRoomHost::IsTournamentLeader(int seat) {
    return m_poRoom->IsTournamentLeader(seat);
}

bool CrapsRoomHost::IsTournamentLeaderAllCanBet(int seat) {
    // True only when this seat leads and every present seat can still bet: with four present and
    // three able to bet, 3 is not 4 and the answer is false, even for the leader.
    const TournamentTable t = m_poRoom->GetTournamentTable();
    int present = 0;
    for (int s = 0; s < t.iSeats; ++s)
        if (t.abPresent[s]) ++present;
    return t.GetLeaderSeat() == seat && t.CountSeatsAbleToBet() == present;
}

// ---------------------------------------------------------------- the room

CrapsRoom::CrapsRoom() {
    // The table's objects are not made here but in Init. Until then the cleared globals make the
    // overrides below do nothing or return a neutral value.
    SetCursor(PIC_CRAPS_CURSOR);
    g_poCrapsRoom = this;
    g_poCrapsState = nullptr;
    g_poCrapsGame = nullptr;
    g_poCrapsDisplay = nullptr;
    g_poCrapsAI = nullptr;
}

CrapsRoom::~CrapsRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    // Only the pointer is dropped here, because the script itself was handed over to SetScript.
    m_poRoomScript = nullptr;
    g_poCrapsRoom = nullptr;
    delete g_poCrapsState;
    g_poCrapsState = nullptr;
    delete g_poCrapsGame;
    g_poCrapsGame = nullptr;
    delete g_poCrapsDisplay;
    g_poCrapsDisplay = nullptr;
    delete g_poCrapsAI;
    g_poCrapsAI = nullptr;
}

void CrapsRoom::Init() {
    CasinoRoom::Init();
    // The order follows the dependencies: the AI and the display take the state, and the game
    // takes the state, the AI and the host.
    g_poCrapsState = new CrapsState(&m_oHost);
    g_poCrapsState->Init();
    g_poCrapsAI = new CrapsAI(g_poCrapsState);
    g_poCrapsGame = new CrapsGame(g_poCrapsState, g_poCrapsAI, &m_oHost);
    // NewRound clears every flag except `started`, so that one is cleared separately.
    g_poCrapsGame->ClearStarted();
    g_poCrapsDisplay = new CrapsDisplay(g_poCrapsState);
    g_poCrapsDisplay->Init();
    // The script must be attached before NewRound, which asks for a step at the next tick and
    // needs a script to run it.
    m_poRoomScript = new CrapsRoomScript;
    SetScript(m_poRoomScript);
    m_poRoomScript->ClearTicks();
    g_poCrapsGame->NewRound();
}

void CrapsRoom::Doit() {
    CasinoRoom::Doit();
    if (g_poCrapsDisplay) g_poCrapsDisplay->HideHoverTagsUnderABox();
}

void CrapsRoom::DoitWhileDialog() {
    CasinoRoom::DoitWhileDialog();
    if (g_poCrapsDisplay) g_poCrapsDisplay->HideAllHoverTags();
}

void CrapsRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    // The stats view lasts only as long as the mouse button is held: letting go anywhere closes
    // it, even away from the character.
    if (event && event->m_iType == EVENT_BUTTON_UP && g_poGamblerStatsDialog)
        CloseGamblerStatsDialog(event, nullptr);
}

bool CrapsRoom::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    // The craps menu goes in before the casino's own adjustments. Without a casino shell its menu
    // number falls back to 56.
    InsertMenuButton(MENU_CRAPS, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

bool CrapsRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, true);
    return CasinoRoom::FillMenu(menu, menuId);
}

void CrapsRoom::HandleCommand(int32_t command, int32_t menuId) {
    // The command throws the dice only if there is a hand to throw them. It is passed on to the
    // casino in either case.
    if (command == CMD_CRAPS_ROLL)
        if (CrapsHand* hand = g_poCrapsDisplay ? g_poCrapsDisplay->GetHand() : nullptr) hand->Throw();
    CasinoRoom::HandleCommand(command, menuId);
}

bool CrapsRoom::CanLeaveWithoutAsking() {
    return !g_poCrapsState || g_poCrapsState->CanLeaveWithoutAsking();
}

bool CrapsRoom::ConfirmLeave() {
    // Leaving is not questioned when it costs the human nothing, even with bets still on the
    // table. Without a state the casino decides.
    if (g_poCrapsState && GetMoneyLostByLeaving().IsZero()) return true;
    return CasinoRoom::ConfirmLeave();
}

Money CrapsRoom::GetMoneyLostByLeaving() {
    Money lost;
    // Only human seats are added up; what the computer players would forfeit is no reason to ask.
    for (int seat = 0; g_poCrapsState && seat < CRAPS_SEATS; ++seat)
        if (CasinoPlayer* p = g_poCrapsState->GetSeatPlayer(seat); p && p->IsHuman())
            lost = lost + g_poCrapsState->GetSeatMoneyLostByLeaving(seat);
    return lost;
}

void CrapsRoom::ReleaseSeatMoney(int seat) {
    CasinoPlayer* p = g_poCrapsState ? g_poCrapsState->GetSeatPlayer(seat) : nullptr;
    if (!p) return;
    // The casino has already booked an unsettled seat's money in play as lost.
    Money booked;
    // The money in play has to be read before LeaveSeat changes the seat. The correction is booked
    // minus lost: if 100 was booked as lost but leaving really costs 40, the round result gets 60
    // back. For a settled seat, or when leaving is free, booked stays zero and only the real loss
    // is taken off.
    if (!CanLeaveWithoutAsking() && !p->settled) AddPlayerMoneyInPlay(seat, &booked);
    const Money lost = g_poCrapsState->LeaveSeat(seat);
    p->AddRoundResult(booked - lost);
}

void CrapsRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t) {
    if (!dialog) return;
    auto page = [gameTab](zelFeature* f) {
        if (gameTab && f) gameTab->AddPage(f);
    };
    // A tournament fixes the odds multiple and the working bets, so those two controls are
    // disabled at the end; the other five stay open to the player.
    const bool fixed = IsAnyTournamentMode();
    page(dialog->AddText(nullptr, -1, GetString(STR_CRAPS_ODDS_TITLE), FONT_BODY, 100, 15, 20, 65, 1,
                         JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1));
    zelDropListButton* odds =
        dialog->AddDropListButton(nullptr, CRAPS_SETTINGS_ODDS, PIC_DROP_LIST, 20, 80, 1, MENU_CRAPS_ODDS,
                                  true, "", FONT_BODY, FONT_BODY, FONT_BODY_DISABLED, -1);
    page(odds);
    zelCheckBox* boxes[6] = {};
    for (int i = 0; i < 6; ++i) {
        // The boxes stand 20 apart, from 120 for the first to 220 for the sixth.
        boxes[i] = dialog->AddCheckBox(nullptr, CRAPS_SETTINGS_FIRST_CHECK + i, PIC_CHECK_BOX, 20,
                                       120 + 20 * i, 1, GetString(kCheckLabels[i]), FONT_BODY,
                                       FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
        page(boxes[i]);
    }
    dialog->AddGamePageHelp(gameTab, 264, CRAPS_SETTINGS_HELP_GROUP, new CrapsSettingsHelpText,
                            CRAPS_SETTINGS_HELP);
    if (g_poCrapsState) {
        // 2x in any tournament mode, as the state reads it.
        const int32_t multiple = g_poCrapsState->GetOddsMultiple();
        // The position in this list is the odds index that ApplyGameSettingsPage stores: a
        // multiple of 3 selects entry 2. A multiple that is not listed leaves the selection alone.
        const int32_t multiples[5] = {1, 2, 3, 5, 10};
        for (int i = 0; i < 5; ++i)
            if (odds && multiples[i] == multiple) odds->Select(i, false);
        // The order must match kCheckLabels and the numbers passed to `checked` in
        // ApplyGameSettingsPage, or a box would show one option and set another.
        const bool on[6] = {g_poCrapsState->GetAutoFullOdds(),  g_poCrapsState->GetShowDicePanel(),
                            g_poCrapsState->GetStickmanTalks(), g_poCrapsState->GetNoShooter(),
                            g_poCrapsState->GetShowResults(),   g_poCrapsState->GetBetsWorking()};
        for (int i = 0; i < 6; ++i)
            if (boxes[i] && on[i]) boxes[i]->Check();
    }
    if (fixed) {
        if (odds) odds->Disable();
        if (boxes[5]) boxes[5]->Disable();
    }
    // Cleared when the page is built, so that applying it reacts only to seat changes made while
    // the dialog was open.
    playersChanged = false;
}

void CrapsRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t) {
    if (!dialog || !g_poCrapsState) return;
    auto checked = [dialog](int i) {
        zelCheckBox* box = dialog->FindCheckBox(CRAPS_SETTINGS_FIRST_CHECK + i);
        return box && box->IsChecked();
    };
    CrapsState& s = *g_poCrapsState;
    // These five options affect display and handling rather than the rules, so they are taken over
    // in a tournament too.
    s.SetAutoFullOdds(checked(0));
    s.SetShowDicePanel(checked(1));
    s.SetStickmanTalks(checked(2));
    s.SetNoShooter(checked(3));
    s.SetShowResults(checked(4));
    // In a tournament the method ends here, before the odds and the working bets can be changed.
    if (InATournament()) {
        if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshSeats();
        return;
    }
    // A negative index means nothing is selected, and the odds then stay as they were.
    if (zelDropListButton* odds = dialog->FindDropListButton(CRAPS_SETTINGS_ODDS))
        if (odds->GetSelectedIndex() >= 0) s.SetOddsIndex(odds->GetSelectedIndex());
    s.SetBetsWorking(checked(5));
    if (Player* me = GetLoggedInCasinoPlayer()) me->SaveProfile();
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshSeats();
    // With the same players the round goes on under the new options. With changed players it is
    // reset first and then stepped, so that the step starts from the fresh state.
    if (!playersChanged) return;
    playersChanged = false;
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshSeats();
    s.ResetRound();
    if (g_poCrapsGame) g_poCrapsGame->Step();
}

void CrapsRoom::OnCharacterMouseDown(zelEvent* event, Character* character) {
    CasinoRoom::OnCharacterMouseDown(event, character);
    CasinoPlayer* p = FindPlayerByCharacter(character);
    // The casino has handled the press by now, so an open stats dialog means that the stats view
    // is on.
    if (!g_poCrapsState || !p || !g_poGamblerStatsDialog || !g_poGamblerStatsDialog->IsOpen()) return;
    const int seat = p->GetSeat();
    // A seat whose money is hidden must not give it away through its chips, so the stacks are left
    // as they are.
    if (IsSeatMoneyHidden(seat)) return;
    // Set before the refresh, because the stacks are redrawn for the seat held in `statsSeat`; -1
    // is the normal view.
    g_poCrapsState->statsSeat = seat;
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshAllStacks();
}

void CrapsRoom::OnCharacterClick(zelEvent* event, Character* character) {
    CasinoRoom::OnCharacterClick(event, character);
    EndStatsView();
}

void CrapsRoom::CloseGamblerStatsDialog(zelEvent* event, Character* character) {
    CasinoRoom::CloseGamblerStatsDialog(event, character);
    EndStatsView();
}

void CrapsRoom::EndStatsView() {
    // A click and the closing of the dialog can both end the same view. The second call finds -1
    // and returns without redrawing the stacks.
    if (!g_poCrapsState || g_poCrapsState->statsSeat == -1) return;
    g_poCrapsState->statsSeat = -1;
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshAllStacks();
}

void CrapsRoom::OnPlayersChanged(bool) {
    if (!g_poCrapsState || !g_poCrapsGame) return;
    // Everything that could still cue the old round is stopped first: talk, the running
    // sub-script, both dialogs and the hand. Only then is the round reset and stepped, so that no
    // late cue from the old players reaches the new round.
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    // This takes away the script running under the room script, such as the rolling dice. The room
    // script itself stays, as the new round needs it.
    if (zelScript* script = GetScript()) script->SetScript(nullptr);
    CloseFinishedBettingDialog();
    CloseFinishedViewingResultsDialog();
    if (CrapsHand* hand = g_poCrapsDisplay ? g_poCrapsDisplay->GetHand() : nullptr) {
        // The animation is taken off before hiding, so that a half-finished throw does not go on
        // unseen.
        hand->SetCycle(nullptr);
        hand->Hide();
    }
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        if (CrapsPlayerDisplay* d = g_poCrapsDisplay ? g_poCrapsDisplay->GetSeatDisplay(seat) : nullptr)
            d->SetSeat(seat);
        if (CasinoPlayer* p = g_poCrapsState->GetSeatPlayer(seat)) p->ShowNetPlaque();
    }
    if (g_poCrapsDisplay) g_poCrapsDisplay->RefreshSeats();
    // The reset comes after the seat displays have been bound to their seats and before the step,
    // which would otherwise go on with the old round's bets.
    g_poCrapsState->ResetRound();
    g_poCrapsGame->Step();
}

int32_t CrapsRoom::GetSeatX(int seat) {
    // A seat outside 0 to CRAPS_SEATS - 1 gives 0 instead of reading past the table; GetSeatY does
    // the same.
    return seat >= 0 && seat < CRAPS_SEATS ? kCrapsSeatX[seat] : 0;
}

int32_t CrapsRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < CRAPS_SEATS ? kCrapsSeatY[seat] : 0;
}

CasinoPlayer* CrapsRoom::GetCurrentPlayer() {
    return g_poCrapsState ? g_poCrapsState->GetCurrentPlayer() : nullptr;
}

void CrapsRoom::OnFinishedBetting() {
    if (g_poCrapsGame) g_poCrapsGame->OnFinishedBetting();
}

void CrapsRoom::OnFinishedViewingResults(bool dontShowAgain) {
    // The dialog asks the opposite of the stored option: "don't show again" ticked turns
    // ShowResults off. The cue at the end is the one the round has been waiting for since
    // PauseAfterResults.
    if (g_poCrapsState) g_poCrapsState->SetShowResults(!dontShowAgain);
    CloseFinishedViewingResultsDialog();
    CueGameStep(0);
}

void CrapsRoom::RefreshBankrollDisplay() {
    // Nothing is drawn here: the call lets the round take its next step at the next tick.
    CueGameStep(0);
}

void CrapsRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    // The amount is added to what `money` already holds, so a caller who wants this seat's money
    // alone must start from zero, as ReleaseSeatMoney does.
    if (!money || !g_poCrapsState) return;
    *money = *money + g_poCrapsState->GetSeatMoneyInPlay(seat);
}

void CrapsRoom::DescribeBet(BetAreaDisplay* area) {
    if (!g_poCrapsDisplay) return;
    // Only the described spot keeps its tag. A null area matches no spot, so all tags are hidden
    // then.
    for (int i = 0; i < CRAPS_SPOTS; ++i)
        if (CrapsBetArea* other = g_poCrapsDisplay->GetArea(i); other && other != area) other->HideTag();
}

void CrapsRoom::RefreshSeat(int seat) {
    // More than a redraw: the seat's bets are given back.
    if (g_poCrapsState) g_poCrapsState->ReturnSeatBets(seat);
}

bool CrapsRoom::DealerMayTalk() {
    return g_poCrapsState && g_poCrapsState->GetStickmanTalks();
}

void CrapsRoom::UpdateStatisticsA(int seat) {
    // Called first because it corrects the player's round result for the bets left behind, before
    // the net is read below. It also runs for a seat that turns out to be empty, where the
    // statistics are then skipped.
    ReleaseSeatMoney(seat);
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    CrapsSettings block(p->GetGameSpecificSettings(ROOM_CRAPS),
                        size_t(p->GetGameSpecificSettingsSize(ROOM_CRAPS)));
    block.AddMoney(CRAPS_MONEY_TOURNAMENT_RESULT, p->GetTournamentNet());
    p->SaveProfile();
}

void CrapsRoom::UpdateStatisticsB(int seat) {
    // Same course as UpdateStatisticsA, but the room result is added, under its own entry in the
    // player's craps settings.
    ReleaseSeatMoney(seat);
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || p->IsEmpty()) return;
    CrapsSettings block(p->GetGameSpecificSettings(ROOM_CRAPS),
                        size_t(p->GetGameSpecificSettingsSize(ROOM_CRAPS)));
    block.AddMoney(CRAPS_MONEY_RESULT, p->GetRoomResult());
    p->SaveProfile();
}

int32_t CrapsRoom::GetMaximumCurrentBet() {
    // Odds can be a multiple of the flat bet, so the largest single bet is the table maximum times
    // that multiple: 500 at 10 gives 5000. The product is formed in 64 bits and capped at
    // 1000000000, since 300000000 at 10 would not fit the 32-bit result.
    const int64_t multiple = g_poCrapsState ? g_poCrapsState->GetOddsMultiple() : 1;
    return int32_t(std::min<int64_t>(int64_t(GetMaximumBet()) * multiple, 1000000000));
}

void CrapsRoom::StartTutorial(bool) {
    CrapsState* s = g_poCrapsState;
    CrapsDisplay* d = g_poCrapsDisplay;
    if (!s || !d) return;
    // The tips depend on what the player whose turn it is has on the table, so a current seat is
    // required.
    const int seat = s->GetCurrentSeat();
    if (seat == -1) {
        AssertFailed("p != -1", "crapsroom", __LINE__);
        return;
    }
    d->StopHighlights();
    // With no point set, only the two line bets are pointed out.
    if (s->point == 0) {
        d->FlashBetType(CRAPS_PASS);
        d->FlashBetType(CRAPS_DONT_PASS);
        return;
    }
    d->FlashBetType(CRAPS_COME);
    d->FlashBetType(CRAPS_DONT_COME);
    // For each of the two groups only the first number the seat holds is flashed: with come bets
    // at i = 1 and i = 4, the break leaves i = 1 alone. The don't come numbers are then searched
    // separately.
    for (int first : {int(CRAPS_COME_NUMBER), int(CRAPS_DONT_COME_NUMBER)})
        for (int i = 0; i < 6; ++i)
            if (s->HasBetOfType(seat, first + i)) {
                d->FlashBetType(first + i);
                break;
            }
    // Without a line bet there is nothing to take line odds on, so the line bets themselves are
    // shown and the odds badges are skipped.
    if (!s->HasBetOfType(seat, CRAPS_PASS) && !s->HasBetOfType(seat, CRAPS_DONT_PASS)) {
        d->FlashBetType(CRAPS_PASS);
        d->FlashBetType(CRAPS_DONT_PASS);
        return;
    }
    // The badge points at a line bet that can still take odds, never over odds already laid.
    for (int line : {int(CRAPS_PASS), int(CRAPS_DONT_PASS)}) {
        const int odds = GetCrapsOddsTypeOfFlat(line);
        if (s->HasBetOfType(seat, line) && !s->HasBetOfType(seat, odds)) d->FlashOddsBadge(odds);
    }
}

CrapsBetArea* CrapsRoom::FindBetSpot(const CasinoBet* bet) {
    if (!g_poCrapsDisplay || !bet) return nullptr;
    // Bets are compared by address, not by content, so two equal bets on different spots are told
    // apart. A bet that belongs to no spot gives null.
    for (int i = 0; i < CRAPS_SPOTS; ++i)
        if (CrapsBetArea* area = g_poCrapsDisplay->GetArea(i); area && area->GetBet() == bet) return area;
    return nullptr;
}
