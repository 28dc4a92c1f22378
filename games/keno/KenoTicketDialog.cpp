/*
 * Runs the keno ticket window over its own copy of the tickets of the human players, 100 rows for
 * a player. The choosers and the ticket scroller pick a row, the editor is bound to that row in
 * place, and its notices lead to Refresh, which redraws the controls from the record. Submitting
 * charges the player and stores the row through the casino shell; ReloadSubmittedTickets copies
 * stored rows back. Build makes the controls, so it has to run before ShowAll and before the
 * casino's calls reach the window.
 */
#include "games/keno/KenoTicketDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/KenoPayout.h"
#include "data/DataIds.h"
#include "games/keno/KenoDialogHelpText.h"
#include "games/keno/KenoParts.h"
#include "games/keno/KenoPayoutDisplay.h"
#include "games/keno/KenoQuickPlayDialog.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/keno/KenoTicketHandModel.h"
#include "games/keno/KenoTicketLists.h"
#include "shell/DialogParts.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The open window or null. OpenKenoTicketDialog sets it; Done and the destructor clear it.
KenoTicketDialog* g_poKenoTicketDialog = nullptr;

namespace {

constexpr int32_t kLabelFont = FONT_BUTTON;
constexpr int32_t kLabelPressedFont = FONT_BUTTON_PRESSED;
constexpr int32_t kLabelDisabledFont = FONT_BUTTON_DISABLED;
constexpr int32_t kHeaderFont = FONT_DIALOG_TITLE;
constexpr int32_t kBigFont = FONT_BIG_MARK;
constexpr int32_t kRangeFont = FONT_READOUT;
constexpr int32_t kEnterKey = 13;

// Can be null, so the callers below test it or fall back, for example to game 1 or to an interval
// of 2 minutes.
CasinoShell* Casino() {
    return GetCasinoShell();
}

// The interval's entry in the draws list; 0 for an interval the list does not offer.
int32_t IntervalEntry(int32_t minutes) {
    switch (minutes) {
    case 2:
        return KENO_ENTRY_EVERY_2;
    case 5:
        return KENO_ENTRY_EVERY_5;
    case 10:
        return KENO_ENTRY_EVERY_10;
    default:
        return 0;
    }
}

// The inverse of IntervalEntry. It gives 0 for any other entry, the quick play among them, and
// SaveDrawInterval takes 0 as "keep the setting".
int32_t EntryMinutes(int32_t entry) {
    switch (entry) {
    case KENO_ENTRY_EVERY_2:
        return 2;
    case KENO_ENTRY_EVERY_5:
        return 5;
    case KENO_ENTRY_EVERY_10:
        return 10;
    default:
        return 0;
    }
}

void EnableRoomMenuItem(int32_t id, bool on) {
    if (g_poRoom) g_poRoom->EnableMenuItem(id, on);
}

} // namespace

// The pointer is set before Build, so code that looks for the window while it is being built finds
// it. With a window already open the call just shows it again, and a ticket being edited stays as
// it is.
void OpenKenoTicketDialog() {
    if (!g_poKenoTicketDialog) {
        g_poKenoTicketDialog = new KenoTicketDialog;
        g_poKenoTicketDialog->Build();
        g_poKenoTicketDialog->Center(0, 0);
    }
    g_poKenoTicketDialog->ShowAll();
}

// ---------------------------------------------------------------- the controls

void KenoDialogButton::OnClick() {
    // The cast gives null on a plane that is not the ticket window, and the click is then ignored.
    // The other controls below find their window the same way.
    if (auto* dialog = dynamic_cast<KenoTicketDialog*>(GetPlane())) dialog->OnDialogButton(GetId());
}

// Keys are filtered before the base class sees them, and the ticket is updated after it has
// changed the text, so the ticket gets the new text and not the old one.
void NumGamesEditBox::OnKeyDown(zelEvent* event) {
    if (!event) return;
    const uint8_t key = event->m_ucKey;
    const bool editing = key == KEY_BACKSPACE || key == KEY_DELETE;
    const bool caret = key == KEY_LEFT || key == KEY_RIGHT || key == KEY_HOME || key == KEY_END;
    if (!editing && !caret) {
        // A whole number of at most 100: a digit, and only while the field stays within it.
        if (key < '0' || key > '9') return;
        const int value = atoi(GetText());
        // One more digit has to keep the number within 100: after 9 any digit fits (99 at most),
        // after 10 just a 0 (100), after 11 none.
        if (value > 10 || (value == 10 && key != '0')) return;
    }
    zelEditBox::OnKeyDown(event);
    // Caret keys leave the text alone, and a key the base class did not claim changed nothing, so
    // the ticket needs no update.
    if (caret || !event->m_bClaimed) return;
    // Emptying the field counts as well: the ticket always plays what the field reads.
    auto* dialog = dynamic_cast<KenoTicketDialog*>(GetPlane());
    if (dialog && dialog->GetTicket()) {
        const char* text = GetText();
        // An empty field stores 0 games. Refresh then leaves the field empty, so the player can
        // delete the number and type another.
        dialog->GetTicket()->SetNumGames(uint8_t(text && *text ? std::min(atoi(text), 100) : 0));
    }
}

KenoNumberCheckBox::~KenoNumberCheckBox() {
    DeleteKenoPart(crossMark);
}

void KenoNumberCheckBox::OnClick() {
    auto* dialog = dynamic_cast<KenoTicketDialog*>(GetPlane());
    KenoTicket* editor = dialog ? dialog->GetTicket() : nullptr;
    if (!editor) return;
    const int number = GetNumber();
    // An accepted number has already redrawn the window through the editor's notice. A refused one
    // returns from ToggleNumber without a notice, which is why the comparison below is needed.
    editor->ToggleNumber(number);
    // A click the ticket refused (a part of the board, a 21st number) is put right at once.
    const bool picked = editor->IndexOf(number) >= 0;
    if (picked != IsChecked()) dialog->Refresh();
}

void KenoNumberCheckBox::Check() {
    auto* dialog = dynamic_cast<KenoTicketDialog*>(GetPlane());
    const KenoTicketRecord* shown = dialog ? dialog->GetShownRecord() : nullptr;
    const bool edge = shown && shown->GetModeByte() == KENO_MODE_EDGE;
    // At most KENO_MAX_PICKS boxes can be checked. The edge bet is exempt, because Refresh checks
    // its numbers to show the area and not as picks.
    if (dialog && !IsChecked() && dialog->CountCheckedNumbers() >= KENO_MAX_PICKS && !edge) return;
    zelCheckBox::Check();
    if (crossMark || !GetPlane()) return;
    crossMark = new zelView;
    crossMark->SetPlane(GetPlane());
    crossMark->InitView(PIC_KENO_DIALOG_CROSSES, GetCelXOffset(), GetCelYOffset(), 1, -1);
    // Cels count from 0 and numbers from 1: number 1 shows cel 0, number 80 cel 79.
    crossMark->SetCel(GetNumber() - 1);
    crossMark->Show();
}

// The box itself is drawn with alpha 0, so taking away the cross is what makes the number look
// unpicked.
void KenoNumberCheckBox::Uncheck() {
    zelCheckBox::Uncheck();
    DeleteKenoPart(crossMark);
}

void KenoSpecialBetCheckBox::OnClick() {
    auto* dialog = dynamic_cast<KenoTicketDialog*>(GetPlane());
    // The count of numbers is not tested here or in SetSpecialBet. Refresh keeps the box disabled
    // unless the ticket is editable with four to six numbers.
    if (dialog && dialog->GetTicket()) dialog->GetTicket()->SetSpecialBet(IsChecked());
}

// ---------------------------------------------------------------- life

KenoTicketDialog::KenoTicketDialog() : zelDialogBox(true, g_poShell ? g_poShell->GetMainPlane() : nullptr) {
    SetPicture(PIC_KENO_DIALOG, 0);
    // The picture has to be set first, since the window takes its size; without a picture it is
    // 570 by 400.
    SetSize(m_pPicture ? m_pPicture->GetWidth() : 570, m_pPicture ? m_pPicture->GetHeight() : 400);
    // The board's draw is finished now: the window shows the games as they stand.
    if (g_poKenoRoom) g_poKenoRoom->FinishDrawNow();
}

KenoTicketDialog::~KenoTicketDialog() {
    // Nothing may call back into a window that is going.
    if (g_poKenoTicketDialog == this) g_poKenoTicketDialog = nullptr;
    if (quickPlayDialog) {
        KenoQuickPlayDialog* running = quickPlayDialog;
        // Cleared before the delete, so code that runs during it no longer finds the dialog
        // through this member.
        quickPlayDialog = nullptr;
        delete running;
    }
    delete playerScroller;
    playerScroller = nullptr;
    delete priceScroller;
    priceScroller = nullptr;
    delete ticketScroller;
    ticketScroller = nullptr;
    delete winGameScroller;
    winGameScroller = nullptr;
    delete ticket;
    // With no editor, Refresh returns at its first test, so a late notice does not reach the texts
    // and pictures deleted below.
    ticket = nullptr;
    DeleteKenoPart(payoutDisplay);
    DeleteKenoPart(payoutButton);
    DeleteKenoPart(helpText);
    for (zelText*& t : headerTexts)
        DeleteKenoPart(t);
    for (zelText** t :
         {&ticketCountText, &winningsText, &spotCountText, &gameRangeText, &costText, &bankrollText})
        DeleteKenoPart(*t);
    DeleteKenoPart(modePicture);
    DeleteKenoPart(resultStamp);
}

int32_t KenoTicketDialog::GetCurrentKenoGame() {
    CasinoShell* shell = Casino();
    return shell ? shell->GetKenoGameCounter() : 1;
}

// ---------------------------------------------------------------- building

void KenoTicketDialog::LoadPlayers() {
    numPlayers = 0;
    currentPlayer = 0;
    // The pages are emptied before the shell is asked for, so without a shell the window has no
    // players and GetPlayerName gives an empty name.
    for (int p = 0; p < KENO_DIALOG_PLAYERS; ++p) {
        playerNames[p][0] = 0;
        currentTicket[p] = 0;
        ticketCount[p] = 0;
    }
    CasinoShell* shell = Casino();
    if (!shell) return;
    // Pages for the first four humans at the table.
    for (int seat = 0; seat < shell->GetMaxPlayersOverAllGames() && numPlayers < KENO_DIALOG_PLAYERS;
         ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        // Empty seats and computer players use up no page: humans in seats 0, 2 and 5 get pages 0,
        // 1 and 2. A page number is therefore not a seat number, and the shell is asked by name.
        if (!p || !p->IsHuman()) continue;
        CopyTextBounded(playerNames[numPlayers], sizeof playerNames[numPlayers], p->GetName());
        ++numPlayers;
    }
    for (int p = 0; p < numPlayers; ++p) {
        // Rows are reset before the copy, so a row the shell does not fill keeps nothing from
        // before.
        for (KenoTicketRecord& r : playerTickets[p])
            r = KenoTicketRecord{};
        // Index -1 asks for the player's whole list; ReloadSubmittedTickets passes a row's index
        // to fetch one ticket.
        shell->CopyKenoTickets(playerNames[p], playerTickets[p], -1);
        int count = 0;
        // Submitted tickets stand at the front, so counting stops at the first row without a first
        // game. With three of them the window opens on index 2, shown as 3/3; with none it opens
        // on one blank ticket, 1/1.
        while (count < 100 && playerTickets[p][count].iFirstGame != 0)
            ++count;
        if (count == 0) {
            ticketCount[p] = 1;
            currentTicket[p] = 0;
        } else {
            ticketCount[p] = count;
            currentTicket[p] = count - 1;
        }
    }
}

void KenoTicketDialog::CreateScrollers() {
    // The two kinds have to be neighbouring values, with the player first: whatever is not the
    // player chooser is set up as the price chooser.
    for (int kind = KENO_CHOOSER_PLAYER; kind <= KENO_CHOOSER_PRICE; ++kind) {
        auto* chooser = new KenoItemScroller(this, kind);
        chooser->SetPlane(this);
        chooser->Init();
        chooser->SetViews(PIC_KENO_ARROW_UP, PIC_KENO_ARROW_DOWN, 0);
        chooser->MoveTo(kind == KENO_CHOOSER_PLAYER ? 143 : 243, 39);
        chooser->SetSize(15, 29);
        chooser->SetPriority(1);
        // The chooser's text is made at its size, 85 x 25 for the name, 73 x 27 for the price.
        chooser->SetText("");
        if (kind == KENO_CHOOSER_PLAYER) {
            chooser->SetText(GetPlayerName(currentPlayer));
            playerScroller = chooser;
        } else {
            chooser->SetText("$1");
            // A starting position for the text above; Refresh sets index and text from the ticket
            // once one is bound.
            chooser->SetIndex(4);
            priceScroller = chooser;
        }
    }
    // A single player leaves nothing to choose.
    if (playerScroller->GetNumItems() == 1)
        playerScroller->DisableArrows();
    else
        playerScroller->UpdateArrows();
    ticketScroller = new TicketScroller(this);
    ticketScroller->SetPlane(this);
    ticketScroller->SetViews(PIC_SCROLL_UP, PIC_SCROLL_DOWN, PIC_SCROLL_THUMB_VERTICAL);
    ticketScroller->Init();
    ticketScroller->MoveTo(280, 48);
    ticketScroller->SetSize(15, 256);
    ticketScroller->SetPriority(1);
    ticketScroller->Activate();
    // Only the arrows and the thumb: the track lies over the window's own groove.
    ticketScroller->SetAlpha(0);
    winGameScroller = new KenoDialogWinGameScroller(this);
}

void KenoTicketDialog::Build() {
    // The editor has no record yet, so Refresh does nothing until the scroller selects a ticket at
    // the end of Build.
    if (!ticket) ticket = new KenoTicket(this);
    // The players come before the scrollers, because the player chooser takes its name and its
    // number of items from them.
    LoadPlayers();
    CreateScrollers();
    // A dark line with a white one right below it looks like a groove across the window.
    AddRect(nullptr, -1, 518, 1, 40, 360, 1, 120, 124, 161, 120, 124, 161);
    AddRect(nullptr, -1, 518, 1, 40, 361, 1, 255, 255, 255, 255, 255, 255);

    // The order matters later: ShowGameNumber rewrites text 1 and ShowTimeToDraw rewrites text 2.
    const int32_t headerTextIds[3] = {STR_TITLE_KENO, STR_KENO_GAME_HEADER, STR_KENO_TIME_HEADER};
    const int32_t headerX[3] = {50, 162, 385}, headerWidth[3] = {65, 235, 170};
    for (int i = 0; i < 3; ++i)
        headerTexts[i] = MakeKenoText(this, GetString(headerTextIds[i]), kHeaderFont, headerWidth[i], 25,
                                      headerX[i], 6, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    spotCountText = MakeKenoText(this, "", kBigFont, 37, 47, 7, 55, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    ticketCountText =
        MakeKenoText(this, "1/1", FONT_BODY, 100, 23, 337, 40, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    winningsText = MakeKenoText(this, GetString(STR_KENO_NOT_PLAYED), FONT_BODY, 185, 25, 337, 55, 1,
                                JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    // On the line of its label, between the rules at 206 and 221.
    gameRangeText = MakeKenoText(this, "", kRangeFont, 107, 17, 86, 207, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    costText = MakeKenoText(this, "$1", kBigFont, 88, 27, 170, 75, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    zelEditBoxSetup games;
    games.iX = 68;
    games.iY = 76;
    games.pszText = "1";
    games.iFont = kBigFont;
    games.iWidth = 80;
    games.iHeight = 27;
    games.iPriority = 1;
    games.iMaxLength = 3;
    games.uJustification = JUSTIFY_RIGHT | JUSTIFY_MIDDLE;
    gamesBox = static_cast<NumGamesEditBox*>(AddEditBox(new NumGamesEditBox, KENO_GAMES_BOX, games));
    gamesBox->SetCaretIndex(1);
    // The field starts without the focus; Refresh gives it the focus for an editable ticket and
    // takes it away for a submitted one.
    gamesBox->KillFocus();
    gamesBox->DeleteFrame();

    payoutDisplay = new KenoPayoutDisplay;
    payoutDisplay->SetPlane(this);
    payoutDisplay->Init();
    payoutDisplay->MoveTo(275, 40);
    payoutDisplay->SetView(PIC_KENO_PAY_PANEL_LARGE);
    // Above the other controls, whose priorities reach 10, so the pay table covers what lies under
    // it when ShowPayout brings it up.
    payoutDisplay->SetPriority(100);
    payoutDisplay->Hide();
    bankrollText = MakeKenoText(this, "", FONT_BODY, 185, 16, 337, 70, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    modePicture = new zelView;
    modePicture->SetPlane(this);
    modePicture->InitView(PIC_KENO_DIALOG_AREAS, 0, 0, 7, -1);
    modePicture->Hide();
    resultStamp = new zelView;
    resultStamp->SetPlane(this);
    resultStamp->InitView(PIC_KENO_STAMP_NO_WIN, 20, 105, 10, -1);
    resultStamp->Hide();

    // The row number is the button's id, so the rows have to keep the order of the KENO_BUTTON
    // values that OnDialogButton and the buttons array use.
    const struct {
        int32_t picture, x, y, label;
    } kButtons[5] = {{PIC_BUTTON, 336, 100, STR_KENO_NEW_TICKET},
                     {PIC_BUTTON_WIDE, 362, 138, STR_KENO_COPY_TICKET},
                     {PIC_BUTTON, 436, 100, STR_KENO_DELETE_TICKET},
                     // The window's default button, with the ring of its kind.
                     {PIC_BUTTON_OK, 462, 371, STR_KENO_DONE},
                     {PIC_BUTTON, 362, 371, STR_KENO_PLAY}};
    for (int id = 0; id < 5; ++id) {
        auto* b = new KenoDialogButton;
        // Done alone gets the Enter key; the other buttons pass 0.
        AddButton(b, id, kButtons[id].picture, kButtons[id].x, kButtons[id].y, 1,
                  GetString(kButtons[id].label), kLabelFont, kLabelPressedFont, kLabelDisabledFont,
                  kLabelFont, id == KENO_BUTTON_DONE ? kEnterKey : 0);
        b->Hide();
        buttons[id] = b;
    }
    payoutButton = new KenoDialogPayoutButton;
    payoutButton->SetPlane(this);
    payoutButton->InitView(PIC_KENO_PAY_BUTTON, 520, 40, 1, -1);
    payoutButton->Hide();
    specialBetBox = static_cast<KenoSpecialBetCheckBox*>(AddCheckBox(
        new KenoSpecialBetCheckBox, KENO_SPECIAL_BOX, PIC_KENO_SPECIAL_BOX, 7, 88, 4, "",
        FONT_SMALL_PRINT_BOLD, FONT_SMALL_PRINT_BOLD, FONT_BODY_DISABLED, FONT_SMALL_PRINT_BOLD, 0, 0));
    specialBetBox->Hide();
    AddText(nullptr, -1, GetString(STR_KENO_DRAWS_CAPTION), FONT_BODY, 150, 15, 362, 172, 1,
            JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    AddText(nullptr, -1, GetString(STR_KENO_MODE_CAPTION), FONT_BODY, 150, 15, 362, 220, 1,
            JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    AddDropListButton(nullptr, KENO_DROP_LIST_DRAWS, PIC_DROP_LIST, 362, 187, 1, MENU_KENO_DRAWS, true, "",
                      FONT_BODY, FONT_BODY, FONT_BODY_DISABLED, -1);
    AddDropListButton(nullptr, KENO_DROP_LIST_MODE, PIC_DROP_LIST, 362, 235, 1, MENU_KENO_MODES, true, "",
                      FONT_BODY, FONT_BODY, FONT_BODY_DISABLED, -1);
    for (int i = 0; i < KENO_NUMBER_COUNT; ++i) {
        auto* box = new KenoNumberCheckBox;
        // Box i stands for number i + 1. Its eight looks are one and the same cel, so pressing,
        // checking or disabling it does not change its picture.
        AddCheckBox(box, KENO_FIRST_NUMBER_BOX + i, PIC_KENO_NUMBER_BOXES, 0, 0, 1, "", FONT_BODY, FONT_BODY,
                    FONT_BODY_DISABLED, FONT_BODY, 0, 0);
        box->SetLooks(i, i, i, i, i, i, i, i);
        // The numbers are the background's: the box only shows its cross.
        box->SetAlpha(0);
        box->Hide();
        numberBoxes[i] = box;
    }
    AddGroupBox(nullptr, KENO_HELP_FRAME, GetString(STR_LABEL_HELP), kLabelFont, 210, 70, 322, 280, 1, 120,
                124, 161, 255, 255, 255, false);
    helpText = new KenoDialogHelpText;
    helpText->SetPlane(this);
    helpText->SetLineHeight(12);
    helpText->Setup("", FONT_HELP, 195, 100, 330, 290, 1, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    helpText->Hide();

    CasinoShell* shell = Casino();
    // A setting without an entry, such as 7 minutes, selects nothing; SaveDrawInterval then leaves
    // that setting alone.
    if (zelDropListButton* draws = GetDropList(KENO_DROP_LIST_DRAWS))
        if (int32_t entry = IntervalEntry(shell ? shell->GetKenoOption() : 2))
            draws->SelectItem(entry, false);
    if (GetGamesToResolveAll() == 0) EnableRoomMenuItem(KENO_ENTRY_QUICK_PLAY, false);
    ShowGameNumber(-1);
    // This has to come last: the scroller leads to SelectTicket, which binds the record and starts
    // the first full Refresh, and that one touches nearly all the controls made above.
    ticketScroller->GoTo(currentTicket[currentPlayer]);
}

// The pay table, the area picture and the result stamp are left out on purpose: whether they show
// depends on the ticket, so ShowPayout and Refresh decide. Refresh also shows the bankroll.
void KenoTicketDialog::ShowAll() {
    Open();
    for (KenoDialogButton* b : buttons)
        b->Show();
    for (zelText* t : headerTexts)
        t->Show();
    payoutButton->Show();
    specialBetBox->Show();
    ticketScroller->Show();
    helpText->Show();
    for (zelText* t : {spotCountText, ticketCountText, winningsText, gameRangeText, costText})
        t->Show();
    gamesBox->Show();
    // The games box shows no frame: the window draws the field.
    gamesBox->DeleteFrame();
    playerScroller->Show();
    priceScroller->Show();
    for (KenoNumberCheckBox* box : numberBoxes)
        box->Show();
}

// ---------------------------------------------------------------- what the casino calls

void KenoTicketDialog::ShowGameNumber(int32_t game) {
    // -1 asks for the casino's current game, as Build does.
    if (game == -1) game = GetCurrentKenoGame();
    char text[256];
    FormatMessageText(text, GetString(STR_KENO_GAME_HEADER_NUMBER), {int(game)});
    headerTexts[1]->SetText(text);
}

void KenoTicketDialog::ShowTimeToDraw(int32_t ticks) {
    if (ticks < 0) ticks = 0;
    char text[256];
    // Sixty ticks make a second and 3600 a minute: 9000 ticks give 2 minutes and 30 seconds.
    FormatMessageText(text, GetString(STR_KENO_TIME_HEADER_CLOCK),
                      {int(ticks / 3600), int((ticks % 3600) / 60)});
    headerTexts[2]->SetText(text);
}

// Fetches the submitted rows again and leaves the ticket being edited alone. A row's index here is
// also its index in the shell's list, so the two lists have to stay in step; DeleteTicket removes
// from both.
void KenoTicketDialog::ReloadSubmittedTickets() {
    CasinoShell* shell = Casino();
    if (!shell) return;
    for (int p = 0; p < numPlayers; ++p)
        for (int i = 0; i < ticketCount[p] && i < 100; ++i)
            if (playerTickets[p][i].iFirstGame != 0)
                shell->CopyKenoTickets(playerNames[p], &playerTickets[p][i], i);
    // The copy went into the very row the editor is bound to, so a redraw is enough. It is skipped
    // for an unsubmitted ticket, whose row was not touched.
    const KenoTicketRecord* shown = GetShownRecord();
    if (shown && shown->iFirstGame != 0) Refresh();
}

// The row the indexes point to, while GetShownRecord gives the row the editor is bound to. The two
// differ for a moment when an index has been changed and the scroller has not yet bound the new
// row.
KenoTicketRecord* KenoTicketDialog::CurrentRecord() {
    if (currentPlayer < 0 || currentPlayer >= KENO_DIALOG_PLAYERS) return nullptr;
    const int32_t i = currentTicket[currentPlayer];
    return i >= 0 && i < 100 ? &playerTickets[currentPlayer][i] : nullptr;
}

const KenoTicketRecord* KenoTicketDialog::GetShownRecord() const {
    return ticket ? ticket->GetRecord() : nullptr;
}

void KenoTicketDialog::Refresh() {
    // Setting the controls below can lead back here, so a nested call returns at once. The other
    // tests cover the time before a ticket is bound and the boxes are made.
    if (m_bRefreshing || !ticket || !ticket->GetRecord() || !numberBoxes[0]) return;
    m_bRefreshing = true;
    KenoTicketRecord* live = ticket->GetRecord();
    // Drawing reads this copy; the live record is kept for the change of mode at the end.
    const KenoTicketRecord t = *live;
    const int mode = t.GetModeByte();
    const bool numbersMode = mode <= KENO_MODE_QUICK_20;
    zelDropListButton* modeList = GetDropList(KENO_DROP_LIST_MODE);
    // The entries follow the modes in order: mode 2 gives the entry of the quick pick of 10. A
    // mode above the last one leaves the list as it is.
    if (modeList && mode <= KENO_MODE_LEFT_HALF) modeList->SelectItem(KENO_ENTRY_OWN_PICK + mode, false);
    // Crosses of the ticket shown before would count towards the limit in Check, and new picks
    // would be refused, so the board is cleared first.
    for (KenoNumberCheckBox* box : numberBoxes)
        box->Uncheck();
    char text[256];
    snprintf(text, sizeof text, "%d/%d", int(currentTicket[currentPlayer] + 1),
             int(ticketCount[currentPlayer] ? ticketCount[currentPlayer] : 1));
    ticketCountText->SetText(text);
    // First game 0 means not submitted yet. A submitted ticket shows its range: first game 12 with
    // 5 games reads 0012-0016.
    if (t.iFirstGame == 0) {
        gameRangeText->SetText("");
    } else {
        snprintf(text, sizeof text, "%04d", int(t.iFirstGame));
        if (t.cGames > 1)
            snprintf(text + strlen(text), sizeof text - strlen(text), "-%04d",
                     int(KenoTicketLastGame(t.iFirstGame, t.cGames)));
        gameRangeText->SetText(text);
    }
    if (!t.ucOldTicket) {
        resultStamp->Hide();
    } else {
        // The winnings are net of the cost, so a ticket that was paid nothing stands at exactly
        // minus price times games. At 5 dollars for 4 games, -20 gets the "no win" stamp, while
        // -15 gets the win stamp although the text below still reports a loss of 15.
        const bool paid = t.iWinnings > -(int32_t(t.cDollarsPerGame) * int32_t(t.cGames));
        resultStamp->SetView(paid ? PIC_KENO_STAMP_WIN : PIC_KENO_STAMP_NO_WIN);
        resultStamp->MoveTo(20, 105);
        resultStamp->Show();
    }
    if (numbersMode || mode == KENO_MODE_FREE) {
        for (uint8_t n : t.aucNumbers) {
            if (n == 0) continue;
            if (n > KENO_NUMBER_COUNT) {
                // A damaged pick is reported and passed over; the others still show.
                ZEL_ASSERT_EXPR("0");
                continue;
            }
            numberBoxes[n - 1]->Check();
        }
        // Boxes are counted and not entries of the record, so a number that stands twice in it
        // counts once.
        const int checked = CountCheckedNumbers();
        if (checked == 0) {
            spotCountText->SetText("");
        } else {
            snprintf(text, sizeof text, "%d", checked);
            spotCountText->SetText(text);
            // One digit starts further right than two, which keeps it in the middle of its field.
            spotCountText->MoveTo(checked < 10 ? 17 : 7, 55);
        }
        modePicture->Hide();
    } else if (mode <= KENO_MODE_LEFT_HALF) {
        modePicture->SetCel(mode == KENO_MODE_EDGE ? 2 : mode == KENO_MODE_TOP_HALF ? 0 : 1);
        modePicture->Show();
        spotCountText->SetText("");
        // These checks just draw the area. They also enter the count below, which for the two
        // halves stays 0.
        if (mode == KENO_MODE_EDGE)
            for (int n = 1; n <= KENO_NUMBER_COUNT; ++n)
                if (IsKenoEdgeNumber(n)) numberBoxes[n - 1]->Check();
    } else {
        // A mode no entry names (a damaged record): neither picks nor an area.
        modePicture->Hide();
        spotCountText->SetText("");
    }
    const int checked = CountCheckedNumbers();
    if (checked >= 4 && checked <= 6 && t.ucSpecialBet)
        specialBetBox->Check();
    else
        specialBetBox->Uncheck();
    priceScroller->SetIndex(KenoChooserIndex(checked, t.cDollarsPerGame));
    snprintf(text, sizeof text, "$%d", int(t.cDollarsPerGame));
    priceScroller->SetText(text);
    // Zero games means the player has emptied the field, and writing a 0 into it would get in the
    // way of typing.
    if (t.cGames == 0) {
        gamesBox->SetText("");
    } else {
        snprintf(text, sizeof text, "%d", int(t.cGames));
        // An unchanged text is left alone, so the caret stays put when the redraw comes from the
        // player's own typing.
        if (strcmp(gamesBox->GetText(), text) != 0) {
            gamesBox->SetText(text);
            gamesBox->SetCaretIndex(int32_t(strlen(text)));
        }
    }
    if (t.iFirstGame == 0) {
        winningsText->SetText(GetString(STR_KENO_NOT_PLAYED));
    } else {
        const bool won = t.iWinnings >= 0;
        // A net result of 0 or more reads as won. A loss is widened to 64 bits before its sign is
        // turned, so the lowest 32-bit value does not overflow.
        FormatMessageText(text, GetString(won ? STR_KENO_RESULT_WON : STR_KENO_RESULT_LOST),
                          {KenoDollars(won ? int64_t(t.iWinnings) : -int64_t(t.iWinnings))});
        winningsText->SetText(text);
    }
    costText->SetText(KenoDollars(int64_t(t.cDollarsPerGame) * t.cGames).c_str());
    const bool editable = t.iFirstGame == 0;
    for (KenoNumberCheckBox* box : numberBoxes)
        box->SetEnabled(editable);
    if (modeList) modeList->SetEnabled(editable);
    if (editable) {
        gamesBox->SetFocus();
        specialBetBox->SetEnabled(checked >= 4 && checked <= 6);
        // A bet on a part of the board keeps the price of 5 that SetPickMode gave it, so its
        // arrows are off.
        if (numbersMode || mode == KENO_MODE_FREE)
            priceScroller->UpdateArrows();
        else
            priceScroller->DisableArrows();
    } else {
        specialBetBox->Disable();
        priceScroller->DisableArrows();
        gamesBox->KillFocus();
    }
    Money bankroll;
    // On failure the amount stays zero, and the caption then shows an empty bankroll.
    GetBankroll(currentPlayer, &bankroll);
    char money[MONEY_BUFFER_SIZE] = {};
    FormatMoney(bankroll, money, sizeof money, true, true, true);
    snprintf(text, sizeof text, "%s%s", GetString(STR_KENO_BANKROLL_CAPTION), money);
    bankrollText->SetText(text);
    bankrollText->Show();
    // After the boxes are set, because the buttons depend on how many are checked.
    UpdateButtons();
    winGameScroller->SetTicket(*live);
    EnableRoomMenuItem(KENO_ENTRY_QUICK_PLAY, GetGamesToResolveAll() > 0);
    // Changing a number of a quick pick makes it the player's own pick.
    if (modeList) {
        const int32_t shownEntry = modeList->GetSelectedId();
        const bool mismatch = (shownEntry == KENO_ENTRY_QUICK_20 && checked != 20) ||
                              (shownEntry == KENO_ENTRY_QUICK_10 && checked != 10) ||
                              (shownEntry == KENO_ENTRY_QUICK_5 && checked != 5);
        if (mismatch) {
            modeList->SelectItem(KENO_ENTRY_OWN_PICK, false);
            // Written straight into the record, since SetPickMode would clear the picks. This is
            // also why SetPickMode sets the mode once more after drawing its numbers.
            live->cPickMode = KENO_MODE_OWN_PICK;
        }
    }
    // A return added anywhere above has to clear this flag too, or the window would not redraw
    // again.
    m_bRefreshing = false;
}

void KenoTicketDialog::UpdateButtons() {
    const KenoTicketRecord* t = GetShownRecord();
    const bool editable = t && t->iFirstGame == 0;
    const int checked = CountCheckedNumbers();
    // The upper bound keeps a free slot, whose mode is 255, from passing as a part of the board.
    const bool parts = t && t->GetModeByte() >= KENO_MODE_EDGE && t->GetModeByte() <= KENO_MODE_LEFT_HALF;
    // One to fifteen numbers or exactly twenty can be played; with 16 to 19 the Play button stays
    // off.
    const bool playable = parts || (checked >= 1 && checked <= 15) || checked == KENO_MAX_PICKS;
    buttons[KENO_BUTTON_PLAY]->SetEnabled(editable && playable);
    buttons[KENO_BUTTON_COPY]->SetEnabled(t && !editable);
    buttons[KENO_BUTTON_NEW]->Enable();
    buttons[KENO_BUTTON_DELETE]->Enable();
    buttons[KENO_BUTTON_DONE]->Enable();
}

// ---------------------------------------------------------------- input

void KenoTicketDialog::HandleEvent(zelEvent* event) {
    // While the quick play dialog is up, the ticket window takes no input.
    if (quickPlayDialog) return;
    zelDialogBox::HandleEvent(event);
}

void KenoTicketDialog::Doit() {
    // The quick play dialog gets this window's turns as well, so the window stands still until it
    // has gone.
    if (quickPlayDialog) {
        quickPlayDialog->Doit();
        return;
    }
    zelDialogBox::Doit();
}

void KenoTicketDialog::OnDropListSelect(int32_t entry, int32_t) {
    switch (entry) {
    case KENO_ENTRY_EVERY_2:
    case KENO_ENTRY_EVERY_5:
    case KENO_ENTRY_EVERY_10:
        // ScheduleNextKenoDraw is given no interval, so the new setting has to be stored first.
        SaveDrawInterval();
        ScheduleNextKenoDraw();
        break;
    case KENO_ENTRY_QUICK_PLAY: {
        if (quickPlayDialog) break;
        const KenoTicketRecord* shown = GetShownRecord();
        // An unsubmitted ticket takes no part in the draws, so the window moves to the ticket
        // before it, or stays on the first.
        if (shown && shown->iFirstGame == 0)
            ticketScroller->GoTo(std::max(0, currentTicket[currentPlayer] - 1));
        int32_t n = GetGamesToResolveAll();
        // The count is already capped at 100, so in practice this catches 0, when no ticket is
        // open.
        if (n < 1 || n > 100) {
            ZEL_ASSERT_EXPR("0");
            n = 1;
        }
        CasinoShell* shell = Casino();
        // Noted before the dialog starts, for OnQuickPlayClosed to put back.
        m_iIntervalBeforeQuickPlay = shell ? shell->GetKenoOption() : 2;
        quickPlayDialog = new KenoQuickPlayDialog(n);
        break;
    }
    case KENO_ENTRY_OWN_PICK:
    case KENO_ENTRY_QUICK_5:
    case KENO_ENTRY_QUICK_10:
    case KENO_ENTRY_QUICK_20:
    case KENO_ENTRY_EDGE:
    case KENO_ENTRY_TOP_HALF:
    case KENO_ENTRY_LEFT_HALF:
        // The distance from the own-pick entry is the mode: the top half's entry lies 5 further on
        // and gives mode 5.
        if (ticket) ticket->SetPickMode(entry - KENO_ENTRY_OWN_PICK);
        break;
    default:
        break;
    }
}

void KenoTicketDialog::OnDialogButton(int32_t id) {
    switch (id) {
    case KENO_BUTTON_NEW:
        NewTicket();
        break;
    case KENO_BUTTON_COPY:
        CopyTicket();
        break;
    case KENO_BUTTON_DELETE:
        DeleteTicket();
        break;
    case KENO_BUTTON_DONE:
        Done();
        break;
    case KENO_BUTTON_PLAY:
        SubmitTicket();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the buttons

void KenoTicketDialog::NewTicket() {
    // At the limit nothing changes apart from the message, and CopyTicket has to cope with that.
    if (ticketCount[currentPlayer] >= 100) {
        char text[512];
        FormatMessageText(text, GetString(STR_KENO_TOO_MANY), {100});
        ShowMessageBox(nullptr, text, GetString(STR_KENO_TOO_MANY_CAPTION), 0);
        return;
    }
    const KenoTicketRecord* shown = GetShownRecord();
    // A player has at most one unsubmitted ticket, and it is the last one. If it is on show, it is
    // wiped and used again.
    if (shown && shown->iFirstGame == 0) {
        ticket->Reset();
        return;
    }
    // An older ticket is on show and the unsubmitted one waits at the end, so the window goes
    // there instead of adding a second.
    const int32_t last = ticketCount[currentPlayer] - 1;
    if (last >= 0 && playerTickets[currentPlayer][last].iFirstGame == 0) {
        ticketScroller->GoTo(last);
        ticket->Reset();
        return;
    }
    ++ticketCount[currentPlayer];
    currentTicket[currentPlayer] = ticketCount[currentPlayer] - 1;
    // The free mark makes Attach turn the row into a fresh ticket when the scroller selects it.
    // With three submitted tickets the new one gets index 3 and shows as 4/4.
    playerTickets[currentPlayer][currentTicket[currentPlayer]].cPickMode = int8_t(KENO_MODE_FREE);
    ticketScroller->GoTo(currentTicket[currentPlayer]);
}

void KenoTicketDialog::CopyTicket() {
    const int32_t from = currentTicket[currentPlayer];
    // Copied by value, because NewTicket moves the window to another row.
    const KenoTicketRecord source = playerTickets[currentPlayer][from];
    NewTicket();
    KenoTicketRecord* to = CurrentRecord();
    if (!to) return;
    // First game, winnings and the old-ticket mark are not taken over, so the copy can be edited
    // and played. If NewTicket refused at the limit, this is still the source row and the same
    // values go back into it.
    to->cPickMode = source.cPickMode;
    to->cDollarsPerGame = source.cDollarsPerGame;
    to->cGames = source.cGames;
    to->ucSpecialBet = source.ucSpecialBet;
    std::copy(std::begin(source.aucNumbers), std::end(source.aucNumbers), std::begin(to->aucNumbers));
    // The fields were written past the editor, so no notice has redrawn the window.
    Refresh();
}

void KenoTicketDialog::DeleteTicket() {
    KenoTicketRecord* shown = CurrentRecord();
    if (!shown) return;
    // An unsubmitted ticket has no stored counterpart, so wiping it is enough.
    if (shown->iFirstGame == 0) {
        ticket->Reset();
        return;
    }
    const int32_t index = currentTicket[currentPlayer];
    KenoTicketRecord* row = playerTickets[currentPlayer];
    // The later rows move up by one, which leaves the last row free to be cleared.
    std::copy(row + index + 1, row + 100, row + index);
    KenoTicketRecord cleared;
    cleared.cPickMode = KENO_MODE_OWN_PICK;
    cleared.iWinnings = 0;
    row[99] = cleared;
    // The shell drops the same index, which keeps its list in step with the rows here.
    if (CasinoShell* shell = Casino())
        TellUnsaved(shell->DeleteKenoTicket(playerNames[currentPlayer], index));
    // The ticket before the deleted one comes on show: deleting index 2 of 5 leaves index 1 of 4.
    // Deleting the only ticket leaves index 0 and a count of 1, one blank page.
    currentTicket[currentPlayer] = std::max(0, index - 1);
    ticketCount[currentPlayer] = std::max(1, ticketCount[currentPlayer] - 1);
    // Needed even if the index has not changed, because the bound row now holds another ticket.
    ticketScroller->GoTo(currentTicket[currentPlayer]);
}

void KenoTicketDialog::Done() {
    SaveDrawInterval();
    buttons[KENO_BUTTON_DONE]->SetState(LOOK_NORMAL);
    Close();
    if (g_poKenoRoom) g_poKenoRoom->RefreshTicketHand();
    Dispose();
    // The destructor clears this too, but here it is certain that the next OpenKenoTicketDialog
    // builds a new window, even if this one is destroyed later.
    if (g_poKenoTicketDialog == this) g_poKenoTicketDialog = nullptr;
}

void KenoTicketDialog::SubmitTicket() {
    KenoTicketRecord* t = CurrentRecord();
    CasinoShell* shell = Casino();
    // A ticket that already has a first game is turned away, so it cannot be charged twice.
    if (!t || t->iFirstGame != 0 || !shell) return;
    Money bankroll;
    if (!GetBankroll(currentPlayer, &bankroll)) return;
    // An empty games field counts as one game. This comes before the cost is worked out, which
    // would otherwise be 0.
    if (t->cGames == 0) ticket->SetNumGames(1);
    const int32_t cost = int32_t(t->cDollarsPerGame) * int32_t(t->cGames);
    if (bankroll.dollars < cost) {
        ShowMessageBox(nullptr, GetString(STR_KENO_NO_MONEY), GetString(STR_KENO_NO_MONEY_CAPTION), 0);
        return;
    }
    const char* name = playerNames[currentPlayer];
    // Cost is in whole dollars and the cents stay: 20.50 less a cost of 20 leaves 0.50.
    shell->SetKenoResultForPlayer(name, Money{bankroll.dollars - cost, bankroll.cents});
    ticket->SetFirstGame();
    // The net result starts at minus the cost, the value Refresh compares with to tell whether
    // anything was paid.
    ticket->SetWinnings(-cost);
    // Stored last, so the saved row already carries its first game and its winnings.
    TellUnsaved(shell->StoreKenoTicket(name, *t, currentTicket[currentPlayer], 0));
}

void KenoTicketDialog::SaveDrawInterval() {
    zelDropListButton* draws = GetDropList(KENO_DROP_LIST_DRAWS);
    CasinoShell* shell = Casino();
    CasinoPlayer* me = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!draws || !me) return;
    // A list that shows no interval (a setting it does not offer) keeps the setting.
    const int32_t minutes = EntryMinutes(draws->GetSelectedId());
    // An unchanged interval returns as well, so closing the window does not write the profile for
    // nothing.
    if (minutes == 0 || minutes == me->GetCasinoSettings().GetKenoInterval()) return;
    me->GetCasinoSettings().SetKenoInterval(uint8_t(minutes));
    TellUnsaved(shell->SaveCurrentPlayer());
}

// Callers pass the result of the save directly as the argument, so nothing runs between the write
// and the reading of errno. Errno is read first here because later calls may change it.
void KenoTicketDialog::TellUnsaved(bool saved) {
    // The ticket may be another seat's: the write's own errno says why.
    const int error = errno;
    if (saved) return;
    CasinoShell* shell = Casino();
    TellProfileNotSaved(shell ? shell->GetLoggedInPlayer() : nullptr, error);
}

// ---------------------------------------------------------------- for the lists and the help

void KenoTicketDialog::SelectPlayer(int32_t index) {
    // Each player keeps an own ticket index, so coming back to a player shows the ticket that was
    // left.
    if (index == currentPlayer || index < 0 || index >= numPlayers) return;
    currentPlayer = index;
    ticketScroller->GoTo(currentTicket[currentPlayer]);
}

void KenoTicketDialog::SelectTicket(int32_t index) {
    if (index < 0 || index >= 100) return;
    // The index is set before Attach, because Attach's notice redraws the window and Refresh
    // prints the index.
    currentTicket[currentPlayer] = index;
    ticket->Attach(&playerTickets[currentPlayer][index]);
}

int32_t KenoTicketDialog::GetTicketCount() const {
    return ticketCount[currentPlayer];
}

int32_t KenoTicketDialog::GetCurrentTicketIndex() const {
    return currentTicket[currentPlayer];
}

int32_t KenoTicketDialog::CountCheckedNumbers() const {
    int n = 0;
    for (KenoNumberCheckBox* box : numberBoxes)
        if (box && box->IsChecked()) ++n;
    return n;
}

void KenoTicketDialog::ShowPayout() {
    const KenoTicketRecord* t = GetShownRecord();
    if (!t || !payoutDisplay) return;
    const int checked = CountCheckedNumbers();
    const int mode = t->GetModeByte();
    const bool parts = mode >= KENO_MODE_EDGE && mode <= KENO_MODE_LEFT_HALF;
    // The same counts as for the Play button: with 16 to 19 numbers no pay table comes up.
    if (parts || (checked >= 1 && checked <= 15) || checked == KENO_MAX_PICKS)
        payoutDisplay->ShowFor(mode, checked, t->ucSpecialBet != 0, t->cDollarsPerGame);
}

void KenoTicketDialog::HidePayout() {
    if (payoutDisplay) payoutDisplay->Hide();
}

int32_t KenoTicketDialog::GetGamesToResolveAll() const {
    CasinoShell* shell = Casino();
    const int32_t g = shell ? shell->GetKenoGameCounter() : 1;
    int32_t most = 0;
    for (int p = 0; p < numPlayers; ++p)
        for (const KenoTicketRecord& t : playerTickets[p]) {
            if (t.ucOldTicket || t.iFirstGame == 0) continue;
            // Games left, the current one included: first game 10 with 5 games ends at 14, and at
            // game 12 there are 3 left.
            const int32_t f = t.iFirstGame, last = f + t.cGames - 1;
            int32_t left = 0;
            // The counter starts over after KENO_GAME_COUNT, while the last game here runs on past
            // it. The second test therefore adds that count: a ticket of 4 games starting one
            // below it, looked at in game 1, has 2 games left.
            if (g >= f && g <= last)
                left = last - g + 1;
            else if (g + KENO_GAME_COUNT >= f && g + KENO_GAME_COUNT <= last)
                left = last - (g + KENO_GAME_COUNT) + 1;
            // The highest value and not the sum, since one draw plays a game of all open tickets
            // together.
            most = std::max(most, left);
        }
    if (most > 100) {
        ZEL_ASSERT_EXPR("totGamesToPlay <= 100");
        most = 100;
    }
    DebugPrintf("Games to play to resolve all open tickets:%d \n", int(most));
    return most;
}

void KenoTicketDialog::OnQuickPlayClosed() {
    // The interval in force before the quick play comes back, and so does the next draw's time.
    zelDropListButton* draws = GetDropList(KENO_DROP_LIST_DRAWS);
    const int32_t entry = IntervalEntry(m_iIntervalBeforeQuickPlay);
    // Here the list is told to act on the selection, which leads through OnDropListSelect to the
    // new draw time; without an entry to select, the else branch schedules the draw itself.
    if (draws && entry)
        draws->SelectItem(entry, true);
    else {
        if (draws) draws->SetText("");
        ScheduleNextKenoDraw();
    }
    // No entry belongs to -1, so an old interval is not put back a second time.
    m_iIntervalBeforeQuickPlay = -1;
    EnableRoomMenuItem(KENO_ENTRY_QUICK_PLAY, GetGamesToResolveAll() > 0);
}

const char* KenoTicketDialog::GetPlayerName(int player) const {
    return player >= 0 && player < numPlayers ? playerNames[player] : "";
}

KenoNumberCheckBox* KenoTicketDialog::GetNumberBox(int number) const {
    return number >= 1 && number <= KENO_NUMBER_COUNT ? numberBoxes[number - 1] : nullptr;
}

zelDropListButton* KenoTicketDialog::GetDropList(int id) const {
    return FindDropListButton(id);
}

// The amount is zeroed first, so a caller that ignores the result, as Refresh does, still has a
// defined value.
bool KenoTicketDialog::GetBankroll(int player, Money* out) const {
    CasinoShell* shell = Casino();
    *out = Money{};
    return shell && player >= 0 && player < numPlayers && shell->GetBankrollByName(playerNames[player], out);
}
