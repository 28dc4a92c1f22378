/*
 * Builds the box in one of two layouts and refills it for each hand. Build and Show both ask the
 * current room whether a tournament is on, so the answer should not change between them: controls
 * that the table layout never makes stay null, and the show methods test for that. Both show
 * methods set the stakes through SetStakes before they write any amount, and open the box last.
 * The buttons close the box first and then hand control on to the host and the game.
 */
#include "games/poker/DealDialog.h"

#include "casino/CasinoRoom.h"
#include "data/DataIds.h"
#include "games/poker/PokerGame.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelText.h"

namespace {

constexpr int32_t kKeyEnter = 13;
constexpr uint32_t kCentred = JUSTIFY_CENTER | JUSTIFY_MIDDLE;

zelText* MakeLine(ViewGroup* group, int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
                  uint32_t justification) {
    zelText* t = new zelText;
    t->SetPlane(group);
    t->Setup("", font, width, height, x, y, 10, justification, -1);
    return t;
}

// Gives a button its place, look and label. Enter is a second hotkey beside the button's own
// letter, so a later SetHotkey changes the letter and leaves Enter alone.
void LabelButton(zelButton* b, ViewGroup* group, int32_t x, int32_t y, int32_t label, int32_t key) {
    b->SetPlane(group);
    b->Init();
    b->SetButtonView(PIC_BUTTON);
    b->MoveTo(x, y);
    b->SetPriority(10);
    b->SetId(-1);
    b->CreateLabel(GetString(label), FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, FONT_BUTTON, 0,
                   0);
    b->SetHotkey(key);
    b->SetHotkey2(kKeyEnter);
    b->Enable();
}

// The room's own answer: the table opens (and builds this box) before the
// game becomes the thread's table.
bool InATournament() {
    // The cast gives null for a missing room as well as for a room of another kind, so with no
    // shell, no room or no casino room the answer is no tournament.
    CasinoRoom* room =
        dynamic_cast<CasinoRoom*>(g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr);
    return room && room->InATournament();
}

// Returns a string of its own, so two amounts can stand in one argument list without sharing a
// buffer.
std::string Dollars(int32_t amount) {
    char text[32];
    return FormatDollars(amount, text);
}

} // namespace

// The checks run before anything changes, so a refused deal leaves the box open. After them the
// order is: close the box, hide the room's menus, tell the host, and start the deal script last,
// and then only if the game says it is ready.
void DealButton::OnClick() {
    Shell* shell = g_poProductShell;
    if (shell && shell->CountSeatedPlayers() == 1) {
        ShowMessage(GetString(STR_POKER_DEAL_ALONE), GetString(STR_POKER_DEAL_ALONE_CAPTION), ZMB_OK);
        return;
    }
    SetState(LOOK_NORMAL);
    if (!m_poOwner) return;
    PokerDialogHost* host = m_poOwner->GetHost();
    m_poOwner->Close();
    if (Room* room = shell ? shell->GetCurrentRoom() : nullptr) room->HideMenus();
    if (host) host->OnHandDealt();
    if (pokerGame && pokerGame->IsReadyToDeal()) pokerGame->StartDealScript();
}

// Clears the casino's tournament mark even when there is no host to tell. With a host, round 3
// goes to the end-of-tournament display, while any other round, or no game at all, ends the
// tournament directly.
void PokerTournamentLeaveButton::OnClick() {
    SetState(LOOK_NORMAL);
    if (!m_poOwner) return;
    PokerDialogHost* host = m_poOwner->GetHost();
    m_poOwner->Close();
    PokerGame* game = pokerGame;
    if (game) game->GetCasino()->SetPokerTournamentPlaying(false);
    if (!host) return;
    if (game && game->GetCurrentRound() == 3)
        host->ShowEndOfTournament(2);
    else
        host->EndPokerTournament(4);
}

DealDialog::DealDialog(PokerDialogHost* host) : ViewGroup(false, nullptr), m_poHost(host) {}

// After the table layout five of these pointers are still null, and deleting null does nothing, so
// one destructor serves both layouts.
DealDialog::~DealDialog() {
    delete dealButton;
    delete gameLine;
    delete stakesLine;
    delete leaveButton;
    delete stakesRaisedLine;
    delete earlyBetLine;
    delete lateBetLine;
    delete noticeText;
}

void DealDialog::Build() {
    if (InATournament())
        BuildTournamentLayout();
    else
        BuildTableLayout();
}

void DealDialog::BuildTableLayout() {
    SetPicture(PIC_POKER_DEAL_DIALOG, 0);
    Center(0, 20);
    dealButton = new DealButton(this);
    LabelButton(dealButton, this, 46, 58, STR_POKER_DEAL, 'd');
    gameLine = MakeLine(this, FONT_BODY, GetWidth(), 15, -3, 21, kCentred);
    stakesLine = MakeLine(this, FONT_BODY, GetWidth(), 30, -9, 26, kCentred);
    AddControl(dealButton, true);
    AddControl(gameLine, true);
    AddControl(stakesLine, true);
}

// Stacks Deal at 43 and Leave at 58 in the left column and the bet lines to the right. These
// places are only a start: ShowTournamentNotice moves the buttons and the bet lines again each
// time.
void DealDialog::BuildTournamentLayout() {
    SetPicture(PIC_POKER_TOURNAMENT_DEAL_DIALOG, 0);
    Center(0, 20);
    dealButton = new DealButton(this);
    LabelButton(dealButton, this, 5, 43, STR_POKER_DEAL, 'd');
    leaveButton = new PokerTournamentLeaveButton(this);
    LabelButton(leaveButton, this, 5, 58, STR_POKER_LEAVE, 'l');
    gameLine = MakeLine(this, FONT_BODY, GetWidth(), 15, -3, 21, kCentred);
    stakesLine = MakeLine(this, FONT_BODY, GetWidth(), 30, -9, 26, kCentred);
    stakesRaisedLine = MakeLine(this, FONT_BODY, 170, 16, 125, 45, kCentred);
    earlyBetLine = MakeLine(this, FONT_BODY, 170, 16, 125, 65, kCentred);
    lateBetLine = MakeLine(this, FONT_BODY, 170, 16, 125, 85, kCentred);
    // Four lines: the save notice wraps to four in the help font.
    noticeText = MakeLine(this, FONT_HELP, 250, 66, 6, 87, JUSTIFY_LEFT);
    AddControl(dealButton, true);
    AddControl(leaveButton, false);
    AddControl(gameLine, false);
    AddControl(stakesLine, false);
    AddControl(stakesRaisedLine, true);
    AddControl(earlyBetLine, true);
    AddControl(lateBetLine, true);
    AddControl(noticeText, false);
    bStakesRaised = false;
}

void DealDialog::SetGameTitle(const char* title, int32_t font, int32_t dx, int32_t dy) {
    SetTitle(title, font, dx, dy);
    if (gameLine) gameLine->SetText("");
}

// Asks the game for the low limit alone, passing null for the high one, and derives the hand's
// stakes from it. Without a game nothing is set and the result is 0, which the callers then show
// as the amount.
int32_t DealDialog::SetStakes() {
    int32_t low = 0;
    if (pokerGame) {
        pokerGame->GetBetLimits(&low, nullptr);
        pokerGame->SetStakesFromMinimum(low);
    }
    return low;
}

void DealDialog::Show() {
    if (InATournament())
        ShowTournamentNotice();
    else
        ShowTableStakes();
}

// The second amount is always twice the low limit: with a low limit of 10 the line gets 10 and 20.
void DealDialog::ShowTableStakes() {
    const int32_t low = SetStakes();
    if (stakesLine)
        stakesLine->SetText(
            FormatMessageString(GetString(STR_POKER_STAKES_LINE), {Dollars(low), Dollars(2 * low)}).c_str());
    Open();
}

void DealDialog::ShowTournamentNotice() {
    // The bet limits set the stakes-raised mark for this hand.
    const int32_t low = SetStakes();
    // One missing control means the tournament layout was not built. The box then opens with its
    // texts as they are, though the stakes have already been set above.
    if (!dealButton || !leaveButton || !noticeText || !stakesRaisedLine || !earlyBetLine || !lateBetLine) {
        Open();
        return;
    }
    // No host counts as a player still in the tournament, so the box offers Deal and hides Leave.
    if (!m_poHost || !m_poHost->HumanWasEliminated()) {
        // Place, label and hotkey are all put back, since an earlier showing may have turned this
        // button into Watch.
        dealButton->MoveTo(5, 43);
        dealButton->SetText(GetString(STR_POKER_DEAL));
        dealButton->SetHotkey('d');
        leaveButton->Hide();
        noticeText->SetText(GetString(STR_POKER_SAVE_NOTICE));
    } else {
        // Watch is the Deal button under another label and letter. A click still runs
        // DealButton::OnClick and deals the next hand; it only moves up to 30 to leave room for
        // Leave at 58.
        dealButton->SetText(GetString(STR_POKER_WATCH));
        dealButton->SetHotkey('w');
        dealButton->MoveTo(5, 30);
        leaveButton->MoveTo(5, 58);
        leaveButton->Show();
        noticeText->SetText(GetString(STR_POKER_ELIMINATED_NOTICE));
    }
    noticeText->Show();
    const std::string early = FormatMessageString(GetString(STR_POKER_EARLY_BET), {Dollars(low)});
    const std::string late = FormatMessageString(GetString(STR_POKER_LATE_BET), {Dollars(2 * low)});
    earlyBetLine->SetText(early.c_str());
    lateBetLine->SetText(late.c_str());
    // Reads the mark only now, after SetStakes has had its chance to change it. Without a raise
    // two lines stand at 40 and 58; with one, three lines stand at 33, 49 and 65, a step of 16
    // that equals the height the lines were made with.
    if (!bStakesRaised) {
        stakesRaisedLine->Hide();
        earlyBetLine->MoveTo(88, 40);
        lateBetLine->MoveTo(88, 58);
    } else {
        stakesRaisedLine->SetText(GetString(STR_POKER_STAKES_RAISED));
        stakesRaisedLine->MoveTo(88, 33);
        stakesRaisedLine->Show();
        earlyBetLine->MoveTo(88, 49);
        lateBetLine->MoveTo(88, 65);
    }
    earlyBetLine->Show();
    lateBetLine->Show();
    Open();
}
