// The ticket window's choosers and lists: the player chooser and the price
// chooser (one item between two arrows), the scroll bar that pages through a
// player's tickets, and the game browser that marks on the board the numbers
// drawn in one of the shown ticket's games and steps through those drawn.
#pragma once
#include "casino/KenoScrollBox.h"
#include "casino/KenoTicketRecord.h"
#include "zellib/zelButton.h"
#include "zellib/zelObject.h"

#include <cstdint>

class KenoTicketDialog;
class zelText;
class zelView;

enum KenoChooserKind : int32_t { KENO_CHOOSER_PLAYER = 0, KENO_CHOOSER_PRICE = 1 };

// The prices the price chooser offers, index 0 the dearest, for a ticket with
// the special bet, of 20 numbers, of 10 to 19 or of fewer; 0 past the last.
int32_t KenoChooserPrice(bool specialBet, int32_t checkedNumbers, int32_t index);
// The chooser's index of a ticket's price.
int32_t KenoChooserIndex(int32_t checkedNumbers, int32_t price);

class KenoItemScroller : public KenoScrollBox {
public:
    explicit KenoItemScroller(KenoTicketDialog* dialog, int32_t kind);
    ~KenoItemScroller() override;

    void SetPriority(int32_t priority) override;
    void Show() override;
    int32_t GetNumItems() override;
    int32_t GetNumVisible() override { return 1; }
    void SetFirstItem(int32_t index) override;

    // The item's text, shortened to fit.
    void SetText(const char* text);
    // The shown item without moving or telling anything.
    void SetIndex(int32_t index);
    void ApplyItem(int32_t index);
    void UpdateArrows();
    void DisableArrows();
    zelText* GetItemText() const { return itemText; }
    int32_t GetKind() const { return kind; }

private:
    KenoTicketDialog* dialog;
    int32_t kind;
    zelText* itemText = nullptr;
};

// The bar beside the ticket: one item a page.
class TicketScroller : public KenoScrollBox {
public:
    explicit TicketScroller(KenoTicketDialog* dialog) : KenoScrollBox(0), dialog(dialog) {}
    int32_t GetNumItems() override;
    int32_t GetNumVisible() override { return 1; }
    void SetFirstItem(int32_t index) override;
    void GoTo(int32_t index);

private:
    KenoTicketDialog* dialog;
};

class KenoDialogWinGameScroller;

class KenoDialogWinGameScrollerButton : public zelButton {
public:
    KenoDialogWinGameScrollerButton(int32_t id, KenoDialogWinGameScroller* browser)
        : browser(browser), id(id) {}
    void OnClick() override;
    void Activate();
    void Deactivate();

private:
    KenoDialogWinGameScroller* browser;
    int32_t id;
};

class KenoDialogWinGameScroller : public zelObject {
public:
    explicit KenoDialogWinGameScroller(KenoTicketDialog* dialog);
    ~KenoDialogWinGameScroller() override;

    // Every refresh of the window: the draws of this ticket's games.
    void SetTicket(const KenoTicketRecord& record);
    void ShowPreviousGame();
    void ShowNextGame();
    void HideHighlights();

    // The game whose draw is shown for the dialog's current player, 0 for none.
    int32_t GetShownGame() const;
    bool IsHighlighted(int number) const;
    zelView* GetHighlight(int number) const;
    zelText* GetGameText() const { return gameText; }
    // The plate under the game number and its arrows: shown with the number.
    zelView* GetPlate() const { return plate; }
    KenoDialogWinGameScrollerButton* GetPreviousButton() const { return previousButton; }
    KenoDialogWinGameScrollerButton* GetNextButton() const { return nextButton; }

private:
    void ShowGame();
    void ShowDrawnNumbers();
    void UpdateButtons();
    // The game is one of the ticket's, directly or across the wrap.
    bool InRange(int32_t game) const;
    int32_t Player() const;

    zelView* highlights[80] = {};
    KenoDialogWinGameScrollerButton* previousButton = nullptr;
    KenoDialogWinGameScrollerButton* nextButton = nullptr;
    int32_t firstGame = 0;
    int32_t lastGame = 0; // may pass 1000
    int32_t shownGame[4] = {};
    KenoTicketDialog* dialog;
    zelText* gameText = nullptr;
    zelView* plate = nullptr;
};

// Where the browser's mark and the window's number box of number n (1-80) stand.
void GetKenoDialogNumberPosition(int number, int32_t* x, int32_t* y);
