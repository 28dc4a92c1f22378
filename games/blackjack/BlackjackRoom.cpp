/*
 * Puts the blackjack round on the screen and drives it. The room's script calls ContinueRound for
 * each step; the round answers through BlackjackRoomHost, which opens dialogs, starts scripts,
 * sounds or speech and leaves the room's script waiting until one of them cues it. Clicks, keys
 * and menu commands come in through the room and go to the state or the round. Init creates the
 * state, the adviser, the round and the display as globals, and the destructor deletes them. The
 * last part fills the settings page from the rules and writes the player's choices back to his
 * settings block.
 */
#include "games/blackjack/BlackjackRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackActionDialog.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackInsuranceDialog.h"
#include "games/blackjack/BlackjackScripts.h"
#include "games/blackjack/BlackjackState.h"
#include "games/blackjack/BlackjackTutorial.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/SettingsDialog.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelShell.h"
#include "zellib/zelSlider.h"
#include "zellib/zelTab.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

// These five are set only while a room exists, and the last four only after Init. Code that can
// run earlier or later, such as event handlers and script steps, therefore tests them before use.
BlackjackRoom* g_poBlackjackRoom = nullptr;
BlackjackState* g_poBlackjackState = nullptr;
BlackjackGame* g_poBlackjackGame = nullptr;
BlackjackDisplay* g_poBlackjackDisplay = nullptr;
BlackjackAI* g_poBlackjackAI = nullptr;

namespace {

// Where the characters sit, by seat.
const int32_t kSeatX[BJ_SEATS] = {400, 138, 531, 5};
const int32_t kSeatY[BJ_SEATS] = {309, 309, 241, 241};
// The menu bar's button after which the table's own goes.
constexpr int32_t kMenuButtonAfter = 100017;
constexpr int32_t kShuffleSound = 4019;

CasinoShell* Casino() {
    return GetCasinoShell();
}

} // namespace

// ---------------------------------------------------------------- the room script

void BlackjackRoomScript::ChangeState() {
    switch (GetState()) {
    case BJ_STATE_STEP:
        if (g_poBlackjackGame) g_poBlackjackGame->ContinueRound();
        break;
    case BJ_STATE_NEW_ROUND:
        // The clearing has a state of its own so that a pause given to CueNewRound passes with the
        // finished hands still on the table; the next step then follows at zero ticks.
        if (g_poBlackjackState) g_poBlackjackState->ClearTable();
        SetNextState(BJ_STATE_STEP);
        SetTicks(0);
        break;
    default:
        ZEL_FAIL("unknown room state");
        break;
    }
}

// ---------------------------------------------------------------- the table's questions

BlackjackRoomHost::BlackjackRoomHost(BlackjackRoom* room) : CasinoRoomTableHost(room), m_poRoom(room) {}

// An empty seat and a seat number out of range both come back as null, so a caller needs only the
// one test.
CasinoPlayer* BlackjackRoomHost::GetSeatPlayer(int seat) {
    if (seat < 0 || seat >= BJ_SEATS) return nullptr;
    CasinoPlayer* p = ::GetPlayer(seat);
    return p && !p->IsEmpty() ? p : nullptr;
}

uint8_t* BlackjackRoomHost::GetGameBlock(int seat) {
    // A negative seat means the settings the shell holds as current, not those of a character at
    // the table.
    if (seat < 0)
        return g_poProductShell ? g_poProductShell->GetCurrentGameSettings(ROOM_BLACKJACK) : nullptr;
    CasinoPlayer* p = GetSeatPlayer(seat);
    return p ? p->GetGameSpecificSettings(ROOM_BLACKJACK) : nullptr;
}

void BlackjackRoomHost::SaveLoggedInPlayer() {
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
}

int BlackjackRoomHost::GetTournamentDeckCount() {
    CasinoShell* shell = Casino();
    const int decks = shell ? shell->GetTournamentTableSetting() : 0;
    // Only a setting of exactly 1 gives a single deck; 0, which also stands for no shell, and
    // every other value give two.
    return decks == 1 ? 1 : 2;
}

void BlackjackRoomHost::ChangePlayerAtSeat(int seat) {
    m_poRoom->ChangePlayerAtSeat(seat);
}

void BlackjackRoomHost::ShowSeatStack(int seat, int hand) {
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->ShowSeatStack(seat, hand);
    if (CasinoPlayer* p = GetSeatPlayer(seat)) p->ShowChipStack(Money{}, false);
}

void BlackjackRoomHost::RemoveChips(int seat, int hand) {
    if (BlackjackBetArea* area = g_poBlackjackDisplay ? g_poBlackjackDisplay->GetBetArea(seat) : nullptr)
        area->RemoveChips(seat, hand);
}

// ---------------------------------------------------------------- the round's requests

void BlackjackRoomHost::CueRound(int32_t ticks) {
    m_poRoom->CueGameStep(ticks);
}

void BlackjackRoomHost::CueNewRound(int32_t ticks) {
    if (zelScript* script = m_poRoom->GetScript()) script->Wait(BJ_STATE_NEW_ROUND, ticks);
}

void BlackjackRoomHost::StartDealScript() {
    // Cleared before the deal script starts, so that the flag left by the last round does not
    // count for the new hole card.
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->holeCardShown = false;
    m_poRoom->CueGameStepAfterScript(new BlackjackDealScript);
}

void BlackjackRoomHost::StartHitScript() {
    m_poRoom->CueGameStepAfterScript(new BlackjackHitScript);
}

void BlackjackRoomHost::PlayShuffle() {
    zelScript* script = m_poRoom->GetScript();
    if (!script) return;
    // The wait of -1 has no end of its own: the sound gets the script and cues it when it is over.
    // If the sound does not start (a result of 0 or less), nobody would do so, and the ticks are
    // set to 0 to keep the round moving.
    script->Wait(BJ_STATE_STEP, -1);
    if (!g_poProductShell || g_poProductShell->PlaySound(kShuffleSound, nullptr, script, -1, -1) <= 0)
        script->SetTicks(0);
}

void BlackjackRoomHost::Say(const BlackjackAnnouncement& what, zelScript* script) {
    zelScript* room = m_poRoom->GetScript();
    // The room's script is parked even when another script gets the cue. A deal or hit script can
    // then wait for the speech without the round stepping on beneath it.
    if (room) room->Wait(BJ_STATE_STEP, -1);
    zelScript* cue = script ? script : room;
    if (!cue) return;
    // Each case that really speaks returns, because the speech cues the script later. The ones
    // that break out, silence included, reach the last line, which cues at once; without that the
    // round would stand still.
    switch (what.kind) {
    case BlackjackAnnouncement::DEALER_GROUP:
    case BlackjackAnnouncement::DEALER_PHRASE:
        if (BlackjackDealerDisplay* dealer =
                g_poBlackjackDisplay ? g_poBlackjackDisplay->GetDealer() : nullptr) {
            if (what.kind == BlackjackAnnouncement::DEALER_GROUP)
                dealer->SayRandom(what.phrase, cue, 0);
            else
                dealer->Say(what.phrase, 0, cue, 0);
            return;
        }
        break;
    case BlackjackAnnouncement::CHARACTER:
        // A comment needs a computer character to make it. With none at the table it is treated as
        // silence.
        if (g_poProductShell && g_poProductShell->CountAIPlayers() > 0) {
            g_poProductShell->ReactToSituation(&what.request, cue, g_poProductShell->GetDelayValue(2),
                                               what.flag);
            return;
        }
        break;
    case BlackjackAnnouncement::SILENCE:
        break;
    }
    cue->SetTicks(0);
}

void BlackjackRoomHost::ShowActionDialog(int) {
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->ShowActionDialog();
}

void BlackjackRoomHost::ShowInsuranceDialog(int) {
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->ShowInsuranceDialog();
}

void BlackjackRoomHost::ShowOutOfMoneyDialog(int seat) {
    m_poRoom->ShowOutOfMoneyDialog(seat);
}

void BlackjackRoomHost::ShowResultsDialog() {
    m_poRoom->ShowFinishedViewingResultsDialog(0, 170);
}

void BlackjackRoomHost::RefreshAll() {
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->RefreshAll();
}

void BlackjackRoomHost::EnableActionCommands(bool on, bool, bool, bool) {
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->EnableActionCommands(on);
}

void BlackjackRoomHost::ShowHoleCard() {
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->ShowHoleCard();
}

void BlackjackRoomHost::ShowHand(int seat, int hand) {
    if (BlackjackPlayerDisplay* p = g_poBlackjackDisplay ? g_poBlackjackDisplay->GetPosition(seat) : nullptr)
        p->ShowHand(hand, true);
}

void BlackjackRoomHost::HideMenus() {
    m_poRoom->HideMenus();
}

void BlackjackRoomHost::SetTutorialTopics(int kind, int seat) {
    // Kind 1 sets the betting topics, which depend on the true count; kind 2 sets the playing
    // topics for the seat and needs the adviser. Any other kind, or kind 2 without an adviser,
    // empties the panel.
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial || !g_poBlackjackState) return;
    if (kind == 1) {
        SetBlackjackBettingTopics(tutorial, g_poBlackjackState->GetTrueCount());
        // Folded by the new topics, a panel the coach moved goes back to its place.
        int32_t x = 0, y = 0;
        m_poRoom->GetTutorialDialogPosition(&x, &y);
        // Only a folded panel is moved, and only if it is out of place; one that is expanded stays
        // where it is.
        if (!tutorial->IsExpanded() && (tutorial->GetX() != x || tutorial->GetY() != y))
            tutorial->MoveTo(x, y);
    } else if (kind == 2 && g_poBlackjackAI) {
        SetBlackjackPlayingTopics(tutorial, *g_poBlackjackState, *g_poBlackjackAI, seat);
    } else {
        tutorial->SetTopics(0, nullptr, 0, false, 0);
    }
}

bool BlackjackRoomHost::IsTutorialOn() {
    CasinoShell* shell = Casino();
    return shell && shell->IsTutorialOn(-1);
}

bool BlackjackRoomHost::IsCoachingOn() {
    CasinoShell* shell = Casino();
    return shell && shell->IsCoachingOn(-1);
}

void BlackjackRoomHost::StartCoach(int seat) {
    StartBlackjackCoach(GetTutorialDialog(), g_poBlackjackDisplay, seat);
}

bool BlackjackRoomHost::EndTournamentRound() {
    return m_poRoom->EndTournamentRound();
}

int32_t BlackjackRoomHost::GetThinkingDelay() {
    return g_poProductShell ? g_poProductShell->GetDelayValue(2) : 0;
}

// ---------------------------------------------------------------- the room

BlackjackRoom::BlackjackRoom() {
    SetCursor(BJ_PIC_CURSOR);
    g_poBlackjackRoom = this;
    g_poBlackjackState = nullptr;
    g_poBlackjackGame = nullptr;
    g_poBlackjackDisplay = nullptr;
    // Between here and Init, events and commands may find a room without a table, and the null
    // pointers make them do nothing.
    g_poBlackjackAI = nullptr;
}

BlackjackRoom::~BlackjackRoom() {
    g_poBlackjackRoom = nullptr;
    // The round's scripts go before the objects they work on.
    SetScript(nullptr);
    m_poScript = nullptr;
    // The reverse of the order in Init: the display, the round and the adviser were each given the
    // state, and the round the adviser too, so the state goes last.
    delete g_poBlackjackDisplay;
    g_poBlackjackDisplay = nullptr;
    delete g_poBlackjackGame;
    g_poBlackjackGame = nullptr;
    delete g_poBlackjackAI;
    g_poBlackjackAI = nullptr;
    delete g_poBlackjackState;
    g_poBlackjackState = nullptr;
}

void BlackjackRoom::Init() {
    CasinoRoom::Init();
    // Each object is built after those it takes: the adviser needs the state, the round needs both
    // and the host, and the display needs the state.
    g_poBlackjackState = new BlackjackState(&m_oHost);
    g_poBlackjackState->InitTable();
    g_poBlackjackAI = new BlackjackAI(g_poBlackjackState);
    g_poBlackjackGame = new BlackjackGame(g_poBlackjackState, g_poBlackjackAI, &m_oHost);
    g_poBlackjackGame->ClearBrokeFlags();
    g_poBlackjackDisplay = new BlackjackDisplay(g_poBlackjackState);
    g_poBlackjackDisplay->Init(g_poShell ? g_poShell->GetMainPlane() : nullptr);
    m_poScript = new BlackjackRoomScript;
    SetScript(m_poScript);
    m_poScript->ClearTicks();
    // This has to come last. A delay of 0 makes the first step at once, and that step may already
    // ask the host for the script and the display created above.
    g_poBlackjackGame->StartRound(0);
}

void BlackjackRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    // The base class sees the event first; what it claims is not used a second time here.
    if (!event || event->m_bClaimed || !g_poBlackjackState) return;
    if (event->m_iType == EVENT_KEY && event->m_ucKey == ' ') {
        const int seat = g_poBlackjackState->GetCurrentSeat();
        // The space bar bets only for a seat that may still add chips and has nothing on its first
        // spot, so pressing it again does not raise the bet.
        BlackjackBet* bet = g_poBlackjackState->GetBet(seat);
        // The table minimum on an empty circle, when the seat is betting.
        if (seat >= 0 && bet && bet->CanAddChip() && !bet->HasBet(seat, 0)) {
            const Money minimum{GetMinimumBet(), 0};
            bet->PlaceChip(&minimum, 0, true);
            event->m_bClaimed = true;
        }
        // A space ends here whether or not a chip was placed, and does not go on to the test
        // below.
        return;
    }
    // A press while the dealer's arm is on the screen raises the hurry flag; FinishHit lowers it
    // again after a hit.
    if (event->m_iType == EVENT_BUTTON_DOWN && g_poBlackjackDisplay && g_poBlackjackDisplay->IsArmVisible())
        g_poBlackjackState->hurry = 1;
}

bool BlackjackRoom::AdjustMenus() {
    CasinoShell* shell = Casino();
    InsertMenuButton(BJ_MENU_ACTIONS, shell ? shell->GetCasinoMenuNumber() : 56, kMenuButtonAfter);
    return CasinoRoom::AdjustMenus();
}

bool BlackjackRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, true);
    return CasinoRoom::FillMenu(menu, menuId);
}

void BlackjackRoom::HandleCommand(int32_t command, int32_t menuId) {
    // Indexed by the command's distance from BJ_CMD_HIT, so this order must stay that of the
    // command ids: the id one above BJ_CMD_HIT picks index 1, BJ_STAND.
    static const int kActions[5] = {BJ_HIT, BJ_STAND, BJ_DOUBLE, BJ_SPLIT, BJ_SURRENDER};
    if (command >= BJ_CMD_HIT && command <= BJ_CMD_SURRENDER) {
        if (!g_poBlackjackState || !g_poBlackjackGame) return;
        const int seat = g_poBlackjackState->GetCurrentSeat();
        // The dialog goes first: the action may open the next one.
        if (g_poBlackjackDisplay) g_poBlackjackDisplay->CloseActionDialog();
        // The last argument marks the choice as coachable, so a command that goes against the
        // advice can be refused once.
        g_poBlackjackGame->DoPlayerAction(seat, kActions[command - BJ_CMD_HIT], true);
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

bool BlackjackRoom::CanLeaveWithoutAsking() {
    // ApplyGameSettingsPage relies on this answer too, to decide whether the shoe may be changed
    // now.
    return !g_poBlackjackState || g_poBlackjackState->IsBettingOpen();
}

void BlackjackRoom::OnPlayersChanged(bool) {
    // Speech and the running script are stopped before the table is cleared. Either could
    // otherwise cue a step or deal a card for a round that no longer exists.
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    if (m_poScript) m_poScript->SetScript(nullptr);
    if (g_poBlackjackDisplay) {
        // An open dialog would answer for a hand that is about to be cleared, so both are closed
        // before the round goes on.
        g_poBlackjackDisplay->CloseActionDialog();
        g_poBlackjackDisplay->CloseInsuranceDialog();
        g_poBlackjackDisplay->RefreshAll();
    }
    if (!g_poBlackjackState || !g_poBlackjackGame) return;
    g_poBlackjackState->ClearTable();
    g_poBlackjackGame->ContinueRound();
}

int32_t BlackjackRoom::GetSeatX(int seat) {
    return seat >= 0 && seat < BJ_SEATS ? kSeatX[seat] : 0;
}

int32_t BlackjackRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < BJ_SEATS ? kSeatY[seat] : 0;
}

CasinoPlayer* BlackjackRoom::GetCurrentPlayer() {
    return g_poBlackjackState ? g_poBlackjackState->GetCurrentSeatPlayer() : nullptr;
}

void BlackjackRoom::OnFinishedViewingResults(bool dontShowAgain) {
    if (dontShowAgain && g_poBlackjackState) g_poBlackjackState->GetRules().SetShowResultsDialog(false);
    CloseFinishedViewingResultsDialog();
    if (!g_poBlackjackState || !g_poBlackjackGame) return;
    // The round rests while the results are being viewed; this call is what sets it going again.
    g_poBlackjackState->ClearTable();
    g_poBlackjackGame->StartRound(0);
}

void BlackjackRoom::RefreshBankrollDisplay() {
    // Nothing is drawn here: the round's next step is cued at once, so that it goes on with the
    // changed bankroll.
    if (m_poScript) m_poScript->Wait(BJ_STATE_STEP, 0);
}

void BlackjackRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (!money || !g_poBlackjackState || seat < 0 || seat >= BJ_SEATS) return;
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || p->settled) return;
    // The stakes are added to what the caller passes in: 50 with 20 on the seat's spots becomes
    // 70. A seat already settled has left above, so its stakes are not counted.
    if (BlackjackBet* bet = g_poBlackjackState->GetBet(seat)) *money = *money + bet->GetSeatTotal(seat);
}

void BlackjackRoom::DescribeBet(BetAreaDisplay* area) {
    if (!g_poBlackjackDisplay) return;
    // Only the area being described keeps its tag; a null area hides the tags of all seats.
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (BlackjackBetArea* other = g_poBlackjackDisplay->GetBetArea(seat); other && other != area)
            other->HideTag();
}

void BlackjackRoom::OnBetPlaced() {
    if (g_poBlackjackGame) g_poBlackjackGame->OnBetPlaced();
}

void BlackjackRoom::RefreshSeat(int seat) {
    if (!g_poBlackjackState || seat < 0 || seat >= BJ_SEATS) return;
    g_poBlackjackState->RefundUnsettledStakes(seat);
}

bool BlackjackRoom::DealerMayTalk() {
    return g_poBlackjackState && g_poBlackjackState->GetRules().DealerTalks();
}

void BlackjackRoom::UpdateStatisticsA(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    BlackjackSettings block(p ? p->GetGameSpecificSettings(ROOM_BLACKJACK) : nullptr);
    // Past this test p is used without one of its own, so a block made from null must count as
    // invalid.
    if (!block.IsValid()) return;
    block.AddMoney(BJ_MONEY_TOURNAMENT_RESULT, p->GetTournamentNet());
    p->SaveProfile();
}

void BlackjackRoom::UpdateStatisticsB(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    BlackjackSettings block(p ? p->GetGameSpecificSettings(ROOM_BLACKJACK) : nullptr);
    if (!block.IsValid()) return;
    block.AddMoney(BJ_MONEY_RESULT, p->GetRoomResult());
    p->SaveProfile();
}

void BlackjackRoom::OnBankrollAdded(int seat, Money amount) {
    CasinoPlayer* p = GetPlayer(seat);
    BlackjackSettings block(p ? p->GetGameSpecificSettings(ROOM_BLACKJACK) : nullptr);
    // The amount is booked under the true count at the moment of the call. Unlike the two updates
    // above, this one does not save the profile.
    if (block.IsValid() && g_poBlackjackState)
        block.AddBankrollChangeAtCount(g_poBlackjackState->GetTrueCount(), amount);
}

void BlackjackRoom::StartTutorial(bool) {
    CasinoShell* shell = Casino();
    // Hints belong to ordinary play: in a tournament, or with the tutorial off, neither dialog
    // shows one.
    if (!shell || !shell->IsTutorialOn(-1) || InATournament() || !g_poBlackjackDisplay) return;
    if (BlackjackActionDialog* dialog = g_poBlackjackDisplay->GetActionDialog();
        dialog && g_poBlackjackAI && g_poBlackjackState)
        dialog->ShowAdvice(g_poBlackjackAI->GetAdvice(g_poBlackjackState->GetCurrentSeat()));
    if (BlackjackInsuranceDialog* dialog = g_poBlackjackDisplay->GetInsuranceDialog()) dialog->ShowHint();
}

// ---------------------------------------------------------------- the settings page

namespace {

// The lists: caption, menu, settings byte, top.
struct ListControl {
    int32_t id, caption, menu, firstItem, offset, y;
};
// The index chosen in a list is stored unchanged as the byte at its offset, so the items of each
// menu must follow the byte's values. The surrender list shows this: index 1 sets BJ_NO_SURRENDER
// to 1, which forbids it. The order of the entries also picks the help text.
const ListControl kLists[5] = {
    {BJ_SETTINGS_RULES, STR_BLACKJACK_CAPTION_RULES, BJ_MENU_RULES, BJ_CMD_FIRST_PRESET, BJ_RULE_PRESET, 80},
    {BJ_SETTINGS_DECKS, STR_BLACKJACK_CAPTION_DECKS, BJ_MENU_DECKS, BJ_CMD_FIRST_DECKS, BJ_DECK_COUNT_INDEX,
     125},
    {BJ_SETTINGS_DOUBLE, STR_BLACKJACK_CAPTION_DOUBLE, BJ_MENU_DOUBLE, BJ_CMD_FIRST_DOUBLE,
     BJ_DOUBLE_DOWN_RULE, 170},
    {BJ_SETTINGS_SURRENDER, STR_BLACKJACK_CAPTION_SURRENDER, BJ_MENU_SURRENDER, BJ_CMD_FIRST_SURRENDER,
     BJ_NO_SURRENDER, 215},
    {BJ_SETTINGS_SPLITS, STR_BLACKJACK_CAPTION_SPLITS, BJ_MENU_SPLITS, BJ_CMD_FIRST_SPLITS, BJ_SPLIT_MODE,
     260},
};
// The check boxes 55-62 and their bytes.
const int kCheckBytes[8] = {BJ_DOUBLE_AFTER_SPLIT,  BJ_RESPLIT_ACES, BJ_INSURANCE,
                            BJ_DEALER_HITS_SOFT_17, BJ_DEALER_TALKS, BJ_SHOW_TOTALS,
                            BJ_SHOW_CARD_COUNT,     BJ_SHOW_RESULTS};

zelDropListButton* List(SettingsDialog* dialog, int32_t id) {
    return dialog ? dialog->FindDropListButton(id) : nullptr;
}

void Select(SettingsDialog* dialog, int32_t id, int index) {
    if (zelDropListButton* list = List(dialog, id)) list->Select(index, false);
}

void SetCheck(SettingsDialog* dialog, int32_t id, bool on) {
    zelCheckBox* box = dialog ? dialog->FindCheckBox(id) : nullptr;
    // A box already in the wanted state is left alone, so no needless change is made to it.
    if (!box || box->IsChecked() == on) return;
    on ? box->Check() : box->Uncheck();
}

} // namespace

void BlackjackSettingsHelpText::HandleEvent(zelEvent* event) {
    SettingsDialog* dialog = g_poSettingsDialog;
    if (!event || !dialog) return;
    // The index counts through the help strings, which must stand in this order: 0 to 4 the lists,
    // 5 to 12 the check boxes, 13 the penetration slider. The third check box, for example, gives
    // 5 + 2 = 7. The first control hit ends the search.
    int index = -1;
    for (int i = 0; i < 5 && index < 0; ++i)
        if (zelFeature* f = List(dialog, kLists[i].id); f && f->OnMe(event)) index = i;
    for (int i = 0; i < 8 && index < 0; ++i)
        if (zelFeature* f = dialog->FindCheckBox(BJ_SETTINGS_FIRST_CHECK + i); f && f->OnMe(event))
            index = 5 + i;
    if (index < 0)
        if (zelSlider* slider = dialog->FindSlider(BJ_SETTINGS_PENETRATION);
            slider && slider->GetRuler() && slider->GetRuler()->OnMe(event))
            index = 13;
    if (index >= 0)
        SetText(GetString(STR_BLACKJACK_HELP_RULES + index));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetText("");
}

void BlackjackRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t) {
    if (!dialog || !g_poBlackjackState) return;
    // Puts a feature on the game tab; a control that could not be made is passed over.
    auto page = [gameTab](zelFeature* f) {
        if (gameTab && f) gameTab->AddPage(f);
    };
    const BlackjackRules& rules = g_poBlackjackState->GetRules();
    const BlackjackSettings block = rules.GetBlackjackSettings();
    // In any tournament mode the rules are shown but cannot be changed: the lists, the first four
    // check boxes and the slider are disabled.
    const bool fixed = IsAnyTournamentMode();
    for (const ListControl& l : kLists) {
        page(dialog->AddText(nullptr, -1, GetString(l.caption), FONT_BODY,
                             l.id == BJ_SETTINGS_DECKS ? 150 : 100, 15, 20, l.y - 15, 1,
                             JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1));
        zelDropListButton* list =
            dialog->AddDropListButton(nullptr, l.id, PIC_DROP_LIST, 20, l.y, 1, l.menu, true, "", FONT_BODY,
                                      FONT_BODY, FONT_BODY_DISABLED, -1);
        page(list);
        if (list && fixed) list->Disable();
    }
    for (int i = 0; i < 8; ++i) {
        zelCheckBox* box =
            dialog->AddCheckBox(nullptr, BJ_SETTINGS_FIRST_CHECK + i, PIC_CHECK_BOX, 270, 80 + 20 * i, 1,
                                GetString(STR_BLACKJACK_OPT_DOUBLE_AFTER_SPLIT + i), FONT_BODY,
                                FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
        page(box);
        // The first four boxes are rules of the game. The other four, the dealer's talk, the
        // totals, the card count and the results, are the player's own and stay open in a
        // tournament.
        if (box && fixed && i < 4) box->Disable();
    }
    page(dialog->AddText(nullptr, -1, GetString(STR_BLACKJACK_CAPTION_PENETRATION), FONT_BUTTON, 212, 20, 17,
                         302, 2, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1));
    page(dialog->AddText(nullptr, -1, "10%", FONT_BODY, 61, 15, 22, 343, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE,
                         -1));
    page(dialog->AddText(nullptr, -1, "80%", FONT_BODY, 100, 15, 126, 343, 1, JUSTIFY_RIGHT | JUSTIFY_MIDDLE,
                         -1));
    zelSliderSetup setup;
    setup.iRulerView = PIC_SLIDER_RULER;
    setup.iX = 15;
    setup.iY = 300;
    setup.iPriority = 1;
    setup.iThumbView = PIC_SLIDER_THUMB;
    setup.iThumbCrossOffset = 20;
    // The travel is counted from iX: 13 - 15 is -2 and 213 - 15 is 198, so the thumb has 200
    // pixels for the values 10 to 80 and stands in the middle at 45.
    setup.iTravelStart = 13 - 15;
    setup.iTravelEnd = 213 - 15;
    setup.iMinimum = 10;
    setup.iMaximum = 80;
    zelSlider* slider = dialog->AddSlider(nullptr, BJ_SETTINGS_PENETRATION, setup);
    if (slider) {
        page(slider); // the slider hides and shows its ruler and its thumb with it
        slider->SetValue(rules.GetPenetration(), true);
        if (fixed) slider->Disable();
    }
    dialog->AddGamePageHelp(gameTab, 264, BJ_SETTINGS_HELP_GROUP, new BlackjackSettingsHelpText,
                            BJ_SETTINGS_HELP);
    // The values, the fixed ones of a tournament where they apply.
    m_bFillingPage = true;
    Select(dialog, BJ_SETTINGS_RULES, rules.GetRulePreset());
    // The list counts from 0, so a tournament with two decks selects index 1. Outside a tournament
    // the block already holds the index.
    Select(dialog, BJ_SETTINGS_DECKS,
           fixed ? m_oHost.GetTournamentDeckCount() - 1 : block.GetDeckCountIndex());
    Select(dialog, BJ_SETTINGS_DOUBLE, rules.GetDoubleDownRule());
    // The list runs against the question: index 0 is surrender allowed, index 1 is not.
    Select(dialog, BJ_SETTINGS_SURRENDER, rules.IsSurrenderAllowed() ? 0 : 1);
    Select(dialog, BJ_SETTINGS_SPLITS, fixed ? 1 : block.GetSplitMode());
    SetCheck(dialog, 55, rules.IsDoubleAfterSplitAllowed());
    SetCheck(dialog, 56, rules.IsResplitAcesAllowed());
    SetCheck(dialog, 57, rules.IsInsuranceOffered());
    SetCheck(dialog, 58, rules.DealerHitsSoft17());
    // Read from the block and not from the rules, since a tournament does not fix these four.
    for (int i = 4; i < 8; ++i)
        SetCheck(dialog, BJ_SETTINGS_FIRST_CHECK + i, block.GetByte(kCheckBytes[i]) != 0);
    m_bFillingPage = false;
    // From here on the flag reports only changes made while the page is open;
    // ApplyGameSettingsPage restarts the table if it finds it set.
    playersChanged = false;
}

void BlackjackRoom::ShowCustomRules() {
    Select(g_poSettingsDialog, BJ_SETTINGS_RULES, BLACKJACK_PRESET_CUSTOM);
}

void BlackjackRoom::OnSettingsDropListSelect(SettingsDialog*, int32_t, int32_t item, int32_t id) {
    if (m_bFillingPage) return;
    // The four lists after the preset must keep consecutive ids, or this range would miss one. A
    // change in any of them means the rules no longer follow a preset.
    if (id >= BJ_SETTINGS_DECKS && id <= BJ_SETTINGS_SPLITS) {
        ShowCustomRules();
        return;
    }
    // The four items become 0 to 3; ApplyRulePreset turns away a number that has no entry in the
    // preset table.
    if (id == BJ_SETTINGS_RULES && item >= BJ_CMD_FIRST_PRESET && item <= BJ_CMD_FIRST_PRESET + 3)
        ApplyRulePreset(item - BJ_CMD_FIRST_PRESET);
}

void BlackjackRoom::OnSettingsCheckBox(SettingsDialog*, int32_t, int32_t id) {
    // Only the four rule boxes break a preset; the display choices after them leave it standing.
    if (!m_bFillingPage && id >= BJ_SETTINGS_FIRST_CHECK && id < BJ_SETTINGS_FIRST_CHECK + 4)
        ShowCustomRules();
}

void BlackjackRoom::ApplyRulePreset(int preset) {
    SettingsDialog* dialog = g_poSettingsDialog;
    if (preset < 0 || preset >= BLACKJACK_RULE_PRESETS || !dialog) return;
    const BlackjackRulePreset& p = kBlackjackRulePresets[preset];
    // Only the controls change here, and nothing is stored until the page is applied. The flag
    // must cover all the selections, or the first one could set the preset list to custom. The
    // penetration slider is not part of a preset and keeps its value.
    m_bFillingPage = true;
    Select(dialog, BJ_SETTINGS_DECKS, p.deckCountIndex);
    Select(dialog, BJ_SETTINGS_DOUBLE, p.doubleDownRule);
    Select(dialog, BJ_SETTINGS_SURRENDER, p.noSurrender);
    Select(dialog, BJ_SETTINGS_SPLITS, p.splitMode);
    SetCheck(dialog, 55, p.doubleAfterSplit);
    SetCheck(dialog, 56, p.resplitAces);
    SetCheck(dialog, 57, p.insurance);
    SetCheck(dialog, 58, p.dealerHitsSoft17);
    Select(dialog, BJ_SETTINGS_RULES, preset);
    m_bFillingPage = false;
}

void BlackjackRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t) {
    if (!dialog || !g_poBlackjackState) return;
    BlackjackSettings block(g_poProductShell ? g_poProductShell->GetCurrentGameSettings(ROOM_BLACKJACK)
                                             : nullptr);
    if (!block.IsValid()) return;
    auto checked = [dialog](int32_t id) {
        zelCheckBox* box = dialog->FindCheckBox(id);
        return box && box->IsChecked();
    };
    // These four are taken in every mode, before the tournament tests below.
    for (int i = 4; i < 8; ++i)
        block.SetByte(kCheckBytes[i], checked(BJ_SETTINGS_FIRST_CHECK + i) ? 1 : 0);
    // Inside a running tournament the rules, the shoe and the table are left as they are; only the
    // display is refreshed for the choices just stored.
    if (InATournament()) {
        if (g_poBlackjackDisplay) g_poBlackjackDisplay->RefreshAll();
        return;
    }
    if (!IsAnyTournamentMode()) {
        for (const ListControl& l : kLists)
            if (zelDropListButton* list = List(dialog, l.id); list && list->GetSelectedIndex() >= 0)
                block.SetByte(l.offset, uint8_t(list->GetSelectedIndex()));
        for (int i = 0; i < 4; ++i)
            block.SetByte(kCheckBytes[i], checked(BJ_SETTINGS_FIRST_CHECK + i) ? 1 : 0);
        if (zelSlider* slider = dialog->FindSlider(BJ_SETTINGS_PENETRATION))
            block.SetByte(BJ_PENETRATION, uint8_t(slider->GetValue()));
    }
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
    // The shoe follows a new deck setting only while betting is open, so that it does not change
    // under cards already dealt from it.
    if (CanLeaveWithoutAsking()) g_poBlackjackState->UpdateShoeForDeckSetting();
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->RefreshAll();
    // The flag is lowered before the table is cleared and the round goes on, so one change
    // restarts the table once.
    if (playersChanged) {
        playersChanged = false;
        g_poBlackjackState->ClearTable();
        if (g_poBlackjackGame) g_poBlackjackGame->ContinueRound();
    }
}
