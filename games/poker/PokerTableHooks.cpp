/*
 * Links the poker game to its pictures and dialogs, passing each call on to the display or dialog
 * concerned. It owns the deal dialog, the two player dialogs and the table display, each made by a
 * Create call and held by a pointer that is null while the object does not exist. Calls that need
 * a missing object do nothing or return 0, false or an empty text, so the game can play on without
 * them. Tournament calls go to the global pokerGame instead, and tutorial calls to the casino's
 * dialog or the current room.
 */
#include "games/poker/PokerTableHooks.h"

#include "casino/CasinoRoom.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/poker/DealDialog.h"
#include "games/poker/DiscardDialog.h"
#include "games/poker/MakePlayDialog.h"
#include "games/poker/PokerTableDisplay.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"

// The dialogs were given a pointer to this object, so they are deleted here while it still exists.
// Any of them may never have been made.
PokerTableHooks::~PokerTableHooks() {
    DeletePlayerDialogs();
    delete m_poDealDialog;
    m_poDealDialog = nullptr;
    DeleteTableDisplay();
}

// Replaces an earlier dialog. Titles and stakes are not remembered here, so SetDealDialogTitle and
// SetStakesRaised must come after this call to have an effect.
void PokerTableHooks::CreateDealDialog() {
    delete m_poDealDialog;
    m_poDealDialog = new DealDialog(this);
    m_poDealDialog->Close();
    m_poDealDialog->Build();
}

void PokerTableHooks::SetDealDialogTitle(int32_t message, int32_t font, int32_t dx, int32_t dy) {
    if (m_poDealDialog) m_poDealDialog->SetGameTitle(GetString(message), font, dx, dy);
}

void PokerTableHooks::SetStakesRaised(bool raised) {
    if (m_poDealDialog) m_poDealDialog->SetStakesRaised(raised);
}

void PokerTableHooks::CloseDealDialog() {
    if (m_poDealDialog) m_poDealDialog->Close();
}

void PokerTableHooks::ShowDealDialog() {
    if (m_poDealDialog) m_poDealDialog->Show();
}

void PokerTableHooks::CreateTableDisplay() {
    // The old display goes before the new one is made, so two sets of views never share the plane.
    DeleteTableDisplay();
    // With no plane given, the display uses the shell's main plane.
    m_poDisplay = new PokerTableDisplay;
}

void PokerTableHooks::DeleteTableDisplay() {
    delete m_poDisplay;
    // The null pointer turns later display calls into no-ops and makes a second delete harmless.
    m_poDisplay = nullptr;
}

void PokerTableHooks::ShowSuitSplitMarker(int32_t x, int32_t y) {
    if (m_poDisplay) m_poDisplay->ShowSuitSplitMarker(x, y);
}

void PokerTableHooks::HideSuitSplitMarker() {
    if (m_poDisplay) m_poDisplay->HideSuitSplitMarker();
}

void PokerTableHooks::ShowGameName() {
    if (m_poDisplay) m_poDisplay->ShowGameName();
}

void PokerTableHooks::RunMakePlayDialog(int32_t nRaise, bool bFirstRound, bool bMayNotOpen,
                                        int16_t shSuggestedButton) {
    if (m_poMakePlayDialog) m_poMakePlayDialog->Run(nRaise, bFirstRound, bMayNotOpen, shSuggestedButton);
}

int32_t PokerTableHooks::GetMakePlayResult() {
    return m_poMakePlayDialog ? m_poMakePlayDialog->GetResult() : 0;
}

void PokerTableHooks::RunDiscardDialog(int32_t nLimit, const bool abHint[5]) {
    if (m_poDiscardDialog) m_poDiscardDialog->Run(nLimit, abHint);
}

int32_t PokerTableHooks::GetDiscardResult() {
    return m_poDiscardDialog ? m_poDiscardDialog->GetResult() : 0;
}

void PokerTableHooks::SetDiscardResult(int32_t code) {
    if (m_poDiscardDialog) m_poDiscardDialog->SetResult(code);
}

bool PokerTableHooks::IsDiscardButtonSelected(int button) {
    // Buttons count from 0 here and cards from 1 in the dialog, so button 0 asks about card 1 and
    // button 4 about card 5.
    return m_poDiscardDialog && m_poDiscardDialog->IsCardSelected(button + 1);
}

void PokerTableHooks::SetTutorialStepText(int step, const char* title, const char* text) {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->SetStepText(step, title, text);
}

void PokerTableHooks::ClearTable(bool bNewHand) {
    if (m_poDisplay) m_poDisplay->ClearTable(bNewHand);
}

void PokerTableHooks::AddPotChips(int32_t dollars) {
    if (m_poDisplay) m_poDisplay->AddPotChips(dollars);
}

void PokerTableHooks::ShowDealerButton() {
    if (m_poDisplay) m_poDisplay->ShowDealerButton();
}

void PokerTableHooks::EndPokerTournament(int32_t reason) {
    if (pokerGame) pokerGame->EndPokerTournament(reason);
}

bool PokerTableHooks::HumanWasEliminated() {
    return pokerGame && pokerGame->HumanWasEliminated();
}

const char* PokerTableHooks::GetPotText() {
    return m_poDisplay ? m_poDisplay->GetPotText() : "";
}

void PokerTableHooks::StartRoomTutorial() {
    Shell* shell = g_poProductShell;
    // The cast gives null for a missing room as well as for one that is not a CasinoRoom, and then
    // no tutorial starts.
    if (CasinoRoom* room = dynamic_cast<CasinoRoom*>(shell ? shell->GetCurrentRoom() : nullptr))
        room->StartTutorial();
}

// Returns whether the command is one of the three plays, not whether a button was pressed: a call
// command with the dialog missing or its button disabled still returns true.
bool PokerTableHooks::PressMakePlayButton(int32_t command) {
    int32_t result;
    switch (command) {
    case CMD_POKER_CALL_OR_CHECK:
        result = MAKE_PLAY_CALL_OR_CHECK;
        break;
    case CMD_POKER_RAISE_OR_OPEN:
        result = MAKE_PLAY_RAISE_OR_OPEN;
        break;
    case CMD_POKER_FOLD:
        result = MAKE_PLAY_FOLD;
        break;
    default:
        return false;
    }
    MakePlayButton* button = m_poMakePlayDialog ? m_poMakePlayDialog->GetButton(result) : nullptr;
    // The press goes through the button's own OnClick, and a disabled button is left alone, so a
    // command cannot make a play the dialog does not offer.
    if (button && button->IsEnabled()) button->OnClick();
    return true;
}

// Both dialogs are made and deleted as a pair, and any earlier pair goes first, so pointers taken
// from it are no longer valid after this call.
void PokerTableHooks::CreatePlayerDialogs() {
    DeletePlayerDialogs();
    m_poMakePlayDialog = new MakePlayDialog(this);
    m_poMakePlayDialog->MoveToWindowPosition(340, 220);
    m_poMakePlayDialog->Close();
    m_poMakePlayDialog->Build();
    m_poDiscardDialog = new DiscardDialog(this);
    m_poDiscardDialog->SetPicture(PIC_POKER_DRAW_DIALOG, 0);
    m_poDiscardDialog->Center(0, 20);
    m_poDiscardDialog->Close();
    m_poDiscardDialog->Build();
}

void PokerTableHooks::DeletePlayerDialogs() {
    delete m_poMakePlayDialog;
    m_poMakePlayDialog = nullptr;
    delete m_poDiscardDialog;
    m_poDiscardDialog = nullptr;
}
