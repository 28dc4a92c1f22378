/*
 * Turns the arrows of the ticket window's lists into changes of its player, price, ticket and
 * shown game. The choosers and the ticket scroller keep no ticket data: a new first item is passed
 * straight to the dialog or its ticket editor, and the arrows are then set from the dialog's
 * state. The game browser takes its range of games from SetTicket, which must run before stepping
 * means anything; each step then goes through ShowGame, which redraws number, highlights and
 * arrows together. The browser remembers the game shown for each player.
 */
#include "games/keno/KenoTicketLists.h"

#include "casino/CasinoShell.h"
#include "casino/KenoPayout.h"
#include "data/DataIds.h"
#include "games/keno/KenoTicketDialog.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdio>

namespace {

CasinoShell* Casino() {
    return GetCasinoShell();
}

constexpr int32_t kPlayerFont = FONT_OUTLINED_LABEL;
constexpr int32_t kPriceFont = FONT_BIG_MARK;
constexpr int32_t kGameFont = FONT_SHADOWED_LABEL;
constexpr int32_t kBrowserPriority = 30;

} // namespace

// The board is two blocks of 40, in rows of ten, with small column corrections to meet the printed
// grid. Number 47 gives i = 46, block 1, row 0, column 6, so x = 156 + 2 = 158 and y = 223. The
// number must be 1 to 80; nothing here checks it.
void GetKenoDialogNumberPosition(int number, int32_t* x, int32_t* y) {
    const int i = number - 1;
    const int block = i / 40, row = (i % 40) / 10, column = i % 10;
    *x = 26 * column + (column <= 4 ? 3 : column <= 6 ? 2 : 0);
    *y = (block == 0 ? 103 : 223) + 26 * row;
}

// Prices fall as the index rises, and 0 means there is no such entry. The special bet is tested
// first, so the count of numbers does not matter to it. Index 3 costs 1 with 8 numbers checked but
// 2 with 12, and does not exist with 20.
int32_t KenoChooserPrice(bool specialBet, int32_t checked, int32_t index) {
    static const int32_t kSpecial[4] = {70, 28, 14, 7};
    static const int32_t kTwenty[2] = {10, 5};
    static const int32_t kTen[4] = {20, 10, 5, 2};
    static const int32_t kFew[4] = {20, 10, 5, 1};
    if (index < 0) return 0;
    if (specialBet) return index < 4 ? kSpecial[index] : 0;
    if (checked == KENO_MAX_PICKS) return index < 2 ? kTwenty[index] : 0;
    if (checked >= 10) return index < 4 ? kTen[index] : 0;
    return index < 4 ? kFew[index] : 0;
}

// Finds the entry for a price without being told of the special bet: its prices share cases with
// the ordinary ones at the same place in their lists, such as 70 with 20. A price of 5 is entry 1
// with 20 numbers checked and entry 2 otherwise. Prices not named, among them 7, 2 and 1, fall to
// the last entry.
int32_t KenoChooserIndex(int32_t checked, int32_t price) {
    if (checked == KENO_MAX_PICKS) return price == 5 ? 1 : 0;
    switch (price) {
    case 20:
    case 70:
        return 0;
    case 10:
    case 28:
        return 1;
    case 5:
    case 14:
        return 2;
    default:
        return 3;
    }
}

// ---------------------------------------------------------------- the choosers

KenoItemScroller::KenoItemScroller(KenoTicketDialog* dialog, int32_t kind)
    : KenoScrollBox(0), dialog(dialog), kind(kind) {}

KenoItemScroller::~KenoItemScroller() {
    if (itemText) itemText->Hide();
    delete itemText;
    itemText = nullptr;
}

// The text view is made on the first call and takes the plane the box has at that moment; later
// calls change only the words.
void KenoItemScroller::SetText(const char* text) {
    if (!itemText) {
        itemText = new zelText;
        if (GetPlane()) itemText->SetPlane(GetPlane());
        const bool player = kind == KENO_CHOOSER_PLAYER;
        itemText->Setup("", player ? kPlayerFont : kPriceFont, player ? 85 : 73, player ? 25 : 27,
                        player ? 58 : 170, 45, 2, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    }
    itemText->SetTextFitting(text ? text : "");
}

void KenoItemScroller::SetIndex(int32_t index) {
    SetSelectedID(index);
}

int32_t KenoItemScroller::GetNumItems() {
    if (kind == KENO_CHOOSER_PLAYER) return dialog ? dialog->GetNumPlayers() : 0;
    // Has to agree with the price lists in KenoChooserPrice, or the arrows would lead to entries
    // without a price.
    return dialog && dialog->CountCheckedNumbers() == KENO_MAX_PICKS ? 2 : 4;
}

// The base class moves first because ApplyItem ends in UpdateArrows, which reads GetFirstItem.
void KenoItemScroller::SetFirstItem(int32_t index) {
    KenoScrollBox::SetFirstItem(index);
    ApplyItem(index);
}

void KenoItemScroller::ApplyItem(int32_t index) {
    if (!dialog) return;
    if (kind == KENO_CHOOSER_PLAYER) {
        SetText(dialog->GetPlayerName(index));
        dialog->SelectPlayer(index);
    } else {
        const bool special = dialog->GetSpecialBetBox() && dialog->GetSpecialBetBox()->IsChecked();
        const int32_t price = KenoChooserPrice(special, dialog->CountCheckedNumbers(), index);
        // A price of 0 leaves the ticket's price as it was. The highest price, 70, fits the byte.
        if (price > 0 && dialog->GetTicket()) dialog->GetTicket()->SetPrice(uint8_t(price));
    }
    UpdateArrows();
}

// Shows an arrow only where there is an entry to go to: of four entries, the first has only the
// down arrow and the last only the up arrow. The price chooser loses both when the ticket cannot
// be edited, while the player chooser keeps working.
void KenoItemScroller::UpdateArrows() {
    // The chooser shows its text and arrows only.
    SetAlpha(0);
    const int32_t n = GetNumItems();
    if (kind == KENO_CHOOSER_PRICE) {
        KenoTicket* editor = dialog ? dialog->GetTicket() : nullptr;
        if (!editor || !editor->GetRecord() || !editor->IsEditable()) {
            DisableArrows();
            return;
        }
    }
    KenoScrollButton* down = GetDownButton();
    KenoScrollButton* up = GetUpButton();
    if (GetFirstItem() + 1 < n) {
        down->Show();
        down->Enable();
    } else {
        down->Hide();
        down->Disable();
    }
    if (GetFirstItem() < 1) {
        up->Hide();
        up->Disable();
    } else {
        up->Show();
        up->Enable();
    }
}

void KenoItemScroller::DisableArrows() {
    SetAlpha(0);
    for (KenoScrollButton* b : {GetUpButton(), GetDownButton()}) {
        b->Hide();
        b->Disable();
    }
}

// Arrows switched off by UpdateArrows or DisableArrows must stay out of sight when the box is
// shown, so the enabled state decides here.
void KenoItemScroller::Show() {
    KenoScrollBox::Show();
    if (itemText) itemText->Show();
    for (KenoScrollButton* b : {GetUpButton(), GetDownButton()})
        if (!b->IsEnabled()) b->Hide();
}

// Only the arrows move; the text keeps the priority it was set up with.
void KenoItemScroller::SetPriority(int32_t priority) {
    GetUpButton()->SetPriority(priority);
    GetDownButton()->SetPriority(priority);
}

// ---------------------------------------------------------------- the ticket scroller

int32_t TicketScroller::GetNumItems() {
    // Reports at least one item, even when the player has no tickets.
    const int32_t n = dialog ? dialog->GetTicketCount() : 0;
    return n > 0 ? n : 1;
}

void TicketScroller::SetFirstItem(int32_t index) {
    KenoScrollBox::SetFirstItem(index);
    if (dialog) dialog->SelectTicket(index);
}

// Also changes the ticket shown in the dialog, since SetFirstItem passes the index to
// SelectTicket.
void TicketScroller::GoTo(int32_t index) {
    SetSelectedID(index);
    SetFirstItem(index);
}

// ---------------------------------------------------------------- the game browser

void KenoDialogWinGameScrollerButton::OnClick() {
    if (!browser) return;
    if (id == 0)
        browser->ShowPreviousGame();
    else
        browser->ShowNextGame();
}

void KenoDialogWinGameScrollerButton::Activate() {
    Enable();
    Show();
}

void KenoDialogWinGameScrollerButton::Deactivate() {
    Disable();
    Hide();
}

// Makes every view once, on the dialog's plane; later calls only show and hide them. The plate
// lies one priority step from the arrows and the number. The arrows, plate and highlights start
// hidden until SetTicket has a game to show.
KenoDialogWinGameScroller::KenoDialogWinGameScroller(KenoTicketDialog* dialog) : dialog(dialog) {
    plate = new zelView;
    plate->SetPlane(dialog);
    plate->InitView(PIC_KENO_BROWSER_PLATE, 0, 0, kBrowserPriority - 1, -1);
    plate->Hide();
    const struct {
        int32_t picture, x;
    } kButtons[2] = {{PIC_KENO_ARROW_LEFT, 193}, {PIC_KENO_ARROW_RIGHT, 253}};
    for (int id = 0; id < 2; ++id) {
        auto* b = new KenoDialogWinGameScrollerButton(id, this);
        b->SetPlane(dialog);
        // The ids 0 and 1 are what the button's OnClick uses to choose between back and forward.
        b->InitView(kButtons[id].picture, kButtons[id].x, 208, kBrowserPriority, id);
        b->Deactivate();
        (id == 0 ? previousButton : nextButton) = b;
    }
    gameText = new zelText;
    gameText->SetPlane(dialog);
    // Centred between the arrows (209 to 253): four digits of this font are 36 wide.
    gameText->Setup("", kGameFont, 50, 24, 206, 204, kBrowserPriority, JUSTIFY_CENTER | JUSTIFY_TOP, -1);
    gameText->Show();
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        int32_t x = 0, y = 0;
        GetKenoDialogNumberPosition(n, &x, &y);
        auto* v = new zelView;
        v->SetPlane(dialog);
        v->InitView(PIC_KENO_HIGHLIGHT, x, y, kBrowserPriority, -1);
        v->Hide();
        // Number n is kept at n - 1, the indexing used wherever highlights are looked up.
        highlights[n - 1] = v;
    }
}

KenoDialogWinGameScroller::~KenoDialogWinGameScroller() {
    for (zelView*& v : highlights) {
        v->Hide();
        delete v;
        v = nullptr;
    }
    for (KenoDialogWinGameScrollerButton** b : {&previousButton, &nextButton}) {
        (*b)->Hide();
        delete *b;
        *b = nullptr;
    }
    gameText->Hide();
    delete gameText;
    gameText = nullptr;
    plate->Hide();
    delete plate;
    plate = nullptr;
}

// Falls back to 0 for an index outside 0 to 3, so the result can be used directly as an index into
// shownGame.
int32_t KenoDialogWinGameScroller::Player() const {
    const int32_t p = dialog ? dialog->GetCurrentPlayer() : 0;
    return p >= 0 && p < 4 ? p : 0;
}

int32_t KenoDialogWinGameScroller::GetShownGame() const {
    return shownGame[Player()];
}

// lastGame is not wrapped, so a game is tried both as it is and one full round later. For a ticket
// of 5 games from 998, lastGame is 1002: game 2 counts as 1002 and is in range, game 3 as 1003 is
// not.
bool KenoDialogWinGameScroller::InRange(int32_t game) const {
    return (game >= firstGame && game <= lastGame) ||
           (game + KENO_GAME_COUNT >= firstGame && game + KENO_GAME_COUNT <= lastGame);
}

void KenoDialogWinGameScroller::HideHighlights() {
    for (zelView* v : highlights)
        v->Hide();
}

// Chooses the game to open with: the last one for an old ticket, none while the first is still to
// be drawn, otherwise the latest draw. If that draw is not one of the ticket's games, the last
// game is taken instead.
void KenoDialogWinGameScroller::SetTicket(const KenoTicketRecord& record) {
    CasinoShell* shell = Casino();
    const int32_t drawn = shell ? shell->GetPreviousKenoGame() : 0;
    const int32_t p = Player();
    firstGame = record.iFirstGame;
    lastGame = firstGame + record.cGames - 1;
    if (drawn < 1 || drawn > KENO_GAME_COUNT) ZEL_ASSERT_EXPR("lastGame >=1 && lastGame <= 1000");
    // Everything is hidden before the choice, so each early return below leaves an empty browser
    // and not the previous ticket's numbers.
    gameText->Hide();
    plate->Hide();
    HideHighlights();
    previousButton->Deactivate();
    nextButton->Deactivate();
    DebugPrintf("curDisplay:%d  curTickets:%d\n", int(shownGame[p]),
                int(dialog ? dialog->GetCurrentTicketIndex() : 0));
    if (firstGame < 1 || firstGame > KENO_GAME_COUNT) return;
    const auto wrapped = [](int32_t g) { return g > KENO_GAME_COUNT ? g - KENO_GAME_COUNT : g; };
    int32_t g = 0;
    if (record.ucOldTicket) {
        g = wrapped(lastGame);
    } else if (shell && shell->GetKenoGameCounter() == firstGame) {
        g = 0; // its first game has not been drawn yet
    } else {
        g = drawn;
        if (!InRange(drawn)) {
            ZEL_ASSERT_EXPR("0");
            g = wrapped(lastGame);
        }
    }
    // A damaged count of games can put the last game off the range of game numbers.
    if (g < 1 || g > KENO_GAME_COUNT) return;
    shownGame[p] = g;
    ShowGame();
}

// Every change of shownGame ends here, which keeps number, highlights and arrows on the same game.
// A ticket of one game still gets its highlights.
void KenoDialogWinGameScroller::ShowGame() {
    char text[16];
    snprintf(text, sizeof text, "%04d", int(shownGame[Player()]));
    gameText->SetText(text);
    // A ticket of one game has no games to step through: no number, no arrows, no plate.
    if (firstGame == lastGame) {
        gameText->Hide();
        plate->Hide();
    } else {
        gameText->Show();
        plate->Show();
    }
    ShowDrawnNumbers();
    UpdateButtons();
}

void KenoDialogWinGameScroller::ShowDrawnNumbers() {
    HideHighlights();
    CasinoShell* shell = Casino();
    const uint8_t* draw = shell ? shell->GetKenoHistory().Draw(shownGame[Player()]) : nullptr;
    // A game without a stored draw shows no highlights, as the old ones are already hidden.
    if (!draw) return;
    for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
        if (draw[i] >= 1 && draw[i] <= KENO_NUMBER_COUNT) highlights[draw[i] - 1]->Show();
}

// The next arrow must not lead to a game that is still to be drawn. With games 998 to 2 and 1000
// the latest draw, game 999 has both arrows and game 1000 only the previous one.
void KenoDialogWinGameScroller::UpdateButtons() {
    previousButton->Deactivate();
    nextButton->Deactivate();
    if (firstGame == lastGame) return;
    CasinoShell* shell = Casino();
    const int32_t drawn = shell ? shell->GetPreviousKenoGame() : 0;
    const int32_t s = shownGame[Player()];
    if (s != firstGame) previousButton->Activate();
    // The second comparison catches a last game past the wrap: 1002 is shown as game 2.
    if (s == lastGame || s == lastGame - KENO_GAME_COUNT)
        nextButton->Deactivate();
    else if (!InRange(drawn))
        nextButton->Activate(); // every game of the ticket is drawn
    else if (s == drawn)
        nextButton->Deactivate();
    else
        nextButton->Activate();
}

// Steps back from game 1 to the highest game number, then stays put if that is not on the ticket.
void KenoDialogWinGameScroller::ShowPreviousGame() {
    int32_t g = shownGame[Player()] - 1;
    if (g == 0) g = KENO_GAME_COUNT;
    if (!InRange(g)) return;
    shownGame[Player()] = g;
    ShowGame();
}

// Checks only the ticket's own range; holding back at the latest draw is done by UpdateButtons,
// which takes the arrow away.
void KenoDialogWinGameScroller::ShowNextGame() {
    int32_t g = shownGame[Player()] + 1;
    if (g == KENO_GAME_COUNT + 1) g = 1;
    if (!InRange(g)) return;
    shownGame[Player()] = g;
    ShowGame();
}

// Answers from the view itself, so it tells what the last redraw left visible.
bool KenoDialogWinGameScroller::IsHighlighted(int number) const {
    return number >= 1 && number <= KENO_NUMBER_COUNT && highlights[number - 1]->IsShown();
}

// The view still belongs to the browser and is deleted with it.
zelView* KenoDialogWinGameScroller::GetHighlight(int number) const {
    return number >= 1 && number <= KENO_NUMBER_COUNT ? highlights[number - 1] : nullptr;
}
