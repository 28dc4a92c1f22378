/*
 * Connects the casino's room framework to one pai gow table. Init builds the state, rules, display
 * and game and starts the first round; after that a placed bet marks its player as in the round
 * and steps the game, and the settings page reads and writes options held by the state. The global
 * pointers are the shared link: they are null until Init has run and again after the destructor,
 * so the hooks test them and fall back to a neutral answer. Deletion runs from the game back to
 * the state, because the later objects were given pointers to the earlier ones.
 */
#include "games/tablepoker/PaiGowRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PaiGowDisplay.h"
#include "games/tablepoker/PaiGowGame.h"
#include "games/tablepoker/PaiGowLayout.h"
#include "games/tablepoker/PaiGowState.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelTab.h"

#include <cctype>
#include <vector>

PaiGowRoom* g_poPaiGowRoom = nullptr;
PaiGowState* g_poPaiGowState = nullptr;
PaiGowGame* g_poPaiGowGame = nullptr;
PaiGowDisplay* g_poPaiGowDisplay = nullptr;
PaiGowAI* g_poPaiGowAI = nullptr;

namespace {

// Box i of the settings page has id 50 + i, so the five boxes take 50 to 54. The same i picks the
// label, the help text and the place in the on[] list, so a new option or a new order must be
// carried through all of these and the fixed numbers in ApplyGameSettingsPage.
enum : int32_t { PG_HELP_GROUP = 10, PG_HELP_TEXT = 50, PG_FIRST_CHECK = 50, PG_CHECKS = 5 };

// The page's boxes top to bottom: the tokens, the confirmation, the results
// dialog, the bank's rotation, the dealer's talk.
const int32_t kCheckLabel[PG_CHECKS] = {STR_PG_SHOW_TOKENS, STR_PG_CONFIRM_SPLIT, STR_PG_SHOW_RESULTS,
                                        STR_PG_BANK_ROTATION, STR_PG_DEALER_TALKS};
const int32_t kCheckHelp[PG_CHECKS] = {STR_PG_SHOW_TOKENS_HELP, STR_PG_CONFIRM_SPLIT_HELP,
                                       STR_PG_SHOW_RESULTS_HELP, STR_PG_BANK_ROTATION_HELP,
                                       STR_PG_DEALER_TALKS_HELP};

// A box that was not created counts as unchecked.
bool Checked(SettingsDialog* dialog, int i) {
    zelCheckBox* box = dialog->FindCheckBox(PG_FIRST_CHECK + i);
    return box && box->IsChecked();
}

} // namespace

void PaiGowSettingsHelpText::HandleEvent(zelEvent* event) {
    if (!event || !g_poSettingsDialog) return;
    for (int i = 0; i < PG_CHECKS; ++i) {
        zelCheckBox* box = g_poSettingsDialog->FindCheckBox(PG_FIRST_CHECK + i);
        if (box && box->OnMe(event)) {
            SetText(GetString(kCheckHelp[i]));
            return;
        }
    }
    // Only a mouse move off the boxes clears the line; other events leave the last help text
    // standing.
    if (event->m_iType == EVENT_MOUSE_MOVE) SetText("");
}

// The table objects wait for Init; clearing the pointers here makes the hooks give their empty
// answers until then.
PaiGowRoom::PaiGowRoom() : TablePokerRoom(ROOM_PAI_GOW, -1, kPaiGowSeatX, kPaiGowSeatY) {
    SetPicture(PIC_PG_TABLE);
    g_poPaiGowRoom = this;
    g_poPaiGowState = nullptr;
    g_poPaiGowGame = nullptr;
    g_poPaiGowDisplay = nullptr;
    g_poPaiGowAI = nullptr;
}

PaiGowRoom::~PaiGowRoom() {
    // The scripts go first: none may step into a table that is gone.
    SetScript(nullptr);
    g_poPaiGowRoom = nullptr;
    // The game was given the state, the rules and the display, so it is deleted before them; the
    // display was given the state and goes next.
    delete g_poPaiGowGame;
    g_poPaiGowGame = nullptr;
    delete g_poPaiGowDisplay;
    g_poPaiGowDisplay = nullptr;
    // The state owns the characters' rules.
    g_poPaiGowAI = nullptr;
    delete g_poPaiGowState;
    g_poPaiGowState = nullptr;
}

void PaiGowRoom::Init() {
    CasinoRoom::Init();
    // The order matters: the state's constructor makes the rules, the display needs the state, and
    // the game needs all three. The first round starts only after the display's Init and the room
    // script.
    g_poPaiGowState = new PaiGowState(&m_oHost);
    g_poPaiGowState->InitializeBets();
    g_poPaiGowAI = g_poPaiGowState->GetAI();
    g_poPaiGowDisplay = new PaiGowDisplay(g_poPaiGowState);
    g_poPaiGowGame = new PaiGowGame(g_poPaiGowState, g_poPaiGowAI, g_poPaiGowDisplay);
    g_poPaiGowDisplay->Init();
    StartRoomScript();
    g_poPaiGowGame->NewRound(0);
}

void PaiGowRoom::HandleEvent(zelEvent* event) {
    // The base class sees the event first, and a key it claims is not used again here.
    TablePokerRoom::HandleEvent(event);
    PaiGowState* s = g_poPaiGowState;
    if (!event || event->m_bClaimed || event->m_iType != EVENT_KEY || !s) return;
    const char key = char(std::tolower(event->m_ucKey));
    // Seat -1 means nobody is up. The key is claimed only when AddChip reports success, so a
    // refused chip leaves the event unclaimed.
    if (key == ' ' && s->nCurrentSeat >= 0) {
        if (PaiGowBet* bet = s->GetBet(s->nCurrentSeat); bet && bet->AddChip()) event->m_bClaimed = true;
    } else if (key == 't' && IsMenuItemEnabled(CMD_CASINO_TUTORIAL)) {
        event->m_bClaimed = true;
        CasinoRoom::StartTutorial();
    }
}

// Leaving is free while some seat still has to bet. Once the last bet is in, IsBettingOpen turns
// false and so does this answer.
bool PaiGowRoom::CanLeaveWithoutAsking() {
    return !g_poPaiGowState || g_poPaiGowState->IsBettingOpen();
}

void PaiGowRoom::OnSeatClicked(zelEvent* event, Player* player) {
    PaiGowState* s = g_poPaiGowState;
    // PlayerBanks is tested before the lookup, so bankerSeat is a real player seat when GetPlayer
    // receives it.
    if (s && player && s->PlayerBanks() && player == s->GetPlayer(s->bankerSeat) && player->IsHuman()) {
        m_oHost.ShowMessage(STR_PG_BANKER_STAYS, STR_PG_BANKER_STAYS_CAPTION);
        return;
    }
    CasinoRoom::OnSeatClicked(event, player);
}

void PaiGowRoom::OnBetPlaced() {
    PaiGowState* s = g_poPaiGowState;
    CasinoPlayer* p = s ? s->GetCurrentPlayer() : nullptr;
    if (!p || !g_poPaiGowGame) return;
    // Set before Step, because GetNextSeatToBet passes over seats that are in the round; otherwise
    // the same seat would be found again. It also makes CanAddChip refuse a second chip.
    p->inRound = 1;
    g_poPaiGowGame->Step();
}

void PaiGowRoom::StartTutorial(bool) {
    CasinoShell* shell = GetCasinoShell();
    PaiGowState* s = g_poPaiGowState;
    if (!shell || !shell->IsTutorialOn(-1) || InATournament() || !s || !g_poPaiGowDisplay) return;
    const int seat = s->nCurrentSeat;
    // Nothing to point at before the seat holds its cards.
    if (seat < 0 || seat > 3 || s->CountCards(seat) != 7 || s->handSet[seat]) return;
    CardValue a = 0, b = 0;
    s->GetAI()->SetHouseWay(seat, &a, &b);
    s->hintSeat = seat;
    // The hint fields hold slot numbers 0 to 6, or -1 for a card not found, rather than card
    // values. They are filled before the seven slots are placed again.
    s->hintCard1 = s->FindCard(seat, a);
    s->hintCard2 = s->FindCard(seat, b);
    for (int slot = 0; slot < 7; ++slot)
        g_poPaiGowDisplay->PlaceCard(seat, slot);
}

void PaiGowRoom::BuildGameSettingsPage(zelTab* gameTab, zelTab*, SettingsDialog* dialog, int32_t) {
    PaiGowState* s = g_poPaiGowState;
    if (!dialog) return;
    const bool tournament = IsAnyTournamentMode();
    std::vector<zelFeature*> features;
    for (int i = 0; i < PG_CHECKS; ++i) {
        zelCheckBox* box = dialog->AddCheckBox(nullptr, PG_FIRST_CHECK + i, PIC_CHECK_BOX, 20, 85 + 20 * i, 1,
                                               GetString(kCheckLabel[i]), FONT_BODY, FONT_BODY_HILITE,
                                               FONT_BODY_DISABLED, -1, 20, 0);
        if (!box) continue;
        features.push_back(box);
        // Without a state the boxes still appear, but unchecked and enabled.
        if (!s) continue;
        const bool on[PG_CHECKS] = {s->IsTokensShown(), s->IsConfirmSplitOn(), s->IsResultsDialogOn(),
                                    s->IsBankRotationOn(), s->IsDealerTalkOn()};
        if (on[i]) box->Check();
        // In a tournament the tokens always show and the bank never goes round.
        if (tournament && (i == 0 || i == 3)) box->Disable();
    }
    dialog->AddGamePageHelp(gameTab, 262, PG_HELP_GROUP, new PaiGowSettingsHelpText, PG_HELP_TEXT);
    if (gameTab)
        for (zelFeature* f : features)
            if (f) gameTab->AddPage(f);
    playersChanged = false;
}

void PaiGowRoom::ApplyGameSettingsPage(SettingsDialog* dialog, int32_t) {
    PaiGowState* s = g_poPaiGowState;
    if (!dialog || !s) return;
    s->SetConfirmSplit(Checked(dialog, 1));
    s->SetResultsDialog(Checked(dialog, 2));
    s->SetDealerTalk(Checked(dialog, 4));
    // In a tournament IsTokensShown and IsBankRotationOn return forced values, so storing those
    // two boxes would overwrite the player's own choice. Only the three settings above are taken
    // over.
    if (IsAnyTournamentMode()) {
        RefreshTable();
        return;
    }
    s->SetTokensShown(Checked(dialog, 0));
    // At the $100 table the box shows off and keeps the player's choice for the others.
    if (GetMinimumBet() != 100) s->SetBankRotation(Checked(dialog, 3));
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
    RefreshTable();
    // The flag is cleared when the page is built. If it has been set since, the bets, hands and
    // seat flags are wiped and the round is stepped from the empty table.
    if (!playersChanged) return;
    playersChanged = false;
    ResetRound();
    StepRound();
}

TableState* PaiGowRoom::GetTable() {
    return g_poPaiGowState;
}

TablePokerBet* PaiGowRoom::GetTableBet(int index) {
    return g_poPaiGowState ? g_poPaiGowState->GetBet(index) : nullptr;
}

BetAreaDisplay* PaiGowRoom::GetTableBetArea(int index) {
    return g_poPaiGowDisplay ? g_poPaiGowDisplay->GetBetArea(index) : nullptr;
}

void PaiGowRoom::ShowTableBetStack(int seat, int betIndex) {
    if (g_poPaiGowDisplay) g_poPaiGowDisplay->ShowBetStack(seat, betIndex);
}

bool PaiGowRoom::IsAnySeatStillBetting() {
    return g_poPaiGowState && g_poPaiGowState->IsBettingOpen();
}

void PaiGowRoom::StepRound() {
    if (g_poPaiGowGame) g_poPaiGowGame->Step();
}

void PaiGowRoom::ResetRound() {
    if (g_poPaiGowState) g_poPaiGowState->ResetTable();
}

void PaiGowRoom::StartNewRound() {
    if (g_poPaiGowGame) g_poPaiGowGame->NewRound(0);
}

void PaiGowRoom::RefreshTable() {
    if (g_poPaiGowDisplay) g_poPaiGowDisplay->Refresh();
}

bool PaiGowRoom::AreArmsVisible() {
    return g_poPaiGowDisplay && g_poPaiGowDisplay->GetArms().IsVisible();
}

// Only raises a flag for the dealing to read; ResetTable does not lower it.
void PaiGowRoom::SkipAnimation() {
    if (g_poPaiGowState) g_poPaiGowState->dealHurried = 1;
}

bool PaiGowRoom::GetDealerTalks() {
    return g_poPaiGowState && g_poPaiGowState->IsDealerTalkOn();
}

void PaiGowRoom::SetDealerTalks(bool on) {
    if (g_poPaiGowState) g_poPaiGowState->SetDealerTalk(on);
}

// Without a state the results dialog counts as on, whereas the dealer's talk counts as off.
bool PaiGowRoom::GetShowResults() {
    return !g_poPaiGowState || g_poPaiGowState->IsResultsDialogOn();
}

void PaiGowRoom::SetShowResults(bool on) {
    if (g_poPaiGowState) g_poPaiGowState->SetResultsDialog(on);
}

TablePokerDealTable* PaiGowRoom::GetDealTable() {
    return g_poPaiGowDisplay;
}

CasinoDealer* PaiGowRoom::GetTableDealer() {
    return g_poPaiGowDisplay ? g_poPaiGowDisplay->GetDealer() : nullptr;
}

void PaiGowRoom::HideTableActionDialog() {
    if (g_poPaiGowDisplay) g_poPaiGowDisplay->CloseDoneDialog();
}
