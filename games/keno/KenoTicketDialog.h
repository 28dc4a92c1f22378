// The keno ticket window, opened from every room of the casino: each human
// at the table fills in tickets on the 80 numbers (or lets the house pick, or
// bets on a part of the board), sets the price and the number of games,
// plays, copies and deletes them, looks at what a ticket pays and steps
// through the draws of its games. It works on a copy of each player's 100
// tickets; what is played or deleted reaches the player's profile through the
// casino's store and delete, each saved at once. While it is open the
// casino's keno clock shows the game number and the time to the next draw in
// it and reloads the played tickets after every draw.
#pragma once
#include "casino/KenoTicketRecord.h"
#include "casino/Money.h"
#include "games/keno/KenoTicket.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEditBox.h"

#include <cstdint>

class KenoDialogHelpText;
class KenoDialogPayoutButton;
class KenoDialogWinGameScroller;
class KenoItemScroller;
class KenoPayoutDisplay;
class KenoQuickPlayDialog;
class KenoTicketDialog;
class TicketScroller;
class zelDropListButton;
class zelGroupBox;
class zelText;
class zelView;

// The one ticket window, null while it is closed.
extern KenoTicketDialog* g_poKenoTicketDialog;

constexpr int KENO_DIALOG_PLAYERS = 4;

// The window's buttons and the ids of its other controls.
enum : int32_t {
    KENO_BUTTON_NEW = 0,
    KENO_BUTTON_COPY = 1,
    KENO_BUTTON_DELETE = 2,
    KENO_BUTTON_DONE = 3,
    KENO_BUTTON_PLAY = 4,
    KENO_DROP_LIST_DRAWS = 0,
    KENO_DROP_LIST_MODE = 1,
    KENO_GAMES_BOX = 0,
    KENO_HELP_FRAME = 10,
    KENO_FIRST_NUMBER_BOX = 100,
    KENO_SPECIAL_BOX = 200,
};

class KenoDialogButton : public zelButton {
public:
    void OnClick() override;
};

// The number of games: a whole number from 0 to 100, digits only.
class NumGamesEditBox : public zelEditBox {
public:
    void OnKeyDown(zelEvent* event) override;
};

// A number of the board: invisible over the background's number, with a cross when picked.
class KenoNumberCheckBox : public zelCheckBox {
public:
    ~KenoNumberCheckBox() override;
    void OnClick() override;
    // Never a 21st number.
    void Check() override;
    void Uncheck() override;
    int GetNumber() const { return GetCel() + 1; }
    // The cross over the number, the number printed over it; null while unchecked.
    zelView* GetCrossMark() const { return crossMark; }

private:
    zelView* crossMark = nullptr;
};

class KenoSpecialBetCheckBox : public zelCheckBox {
public:
    void OnClick() override;
};

class KenoTicketDialog : public zelDialogBox, public KenoTicketHost {
public:
    // In the lounge a draw still playing is completed first.
    KenoTicketDialog();
    ~KenoTicketDialog() override;

    // ---- what the casino calls
    // Makes and lays out every control and shows the first player's latest ticket.
    void Build();
    void ShowAll();
    // -1: the casino's counter.
    void ShowGameNumber(int32_t game);
    void ShowTimeToDraw(int32_t ticks);
    // After a draw's settlement: the played tickets again from the players' profiles.
    void ReloadSubmittedTickets();
    // Redraws the page from the shown record.
    void Refresh();

    // ---- the plane's
    // Nothing while quick play runs.
    void HandleEvent(zelEvent* event) override;
    // Quick play runs in the window's place.
    void Doit() override;
    void OnDropListSelect(int32_t entry, int32_t dropListId) override;
    // The controls' notices stay in the window (the room behind has its own ids).
    void OnButton(int32_t id) override { (void)id; }
    void OnRightButton(int32_t id) override { (void)id; }
    void OnCheckBox(int32_t id) override { (void)id; }

    // ---- the editor's host
    void RefreshTicket() override { Refresh(); }
    int32_t GetCurrentKenoGame() override;

    // ---- the buttons
    void OnDialogButton(int32_t id);
    void NewTicket();
    void CopyTicket();
    void DeleteTicket();
    void Done();
    void SubmitTicket();

    // ---- used by the lists, the pay table and the help line
    void SelectPlayer(int32_t index);
    void SelectTicket(int32_t index);
    int32_t GetTicketCount() const;
    int32_t GetCurrentTicketIndex() const;
    int32_t CountCheckedNumbers() const;
    void ShowPayout();
    void HidePayout();
    int32_t GetGamesToResolveAll() const;
    void OnQuickPlayClosed();
    void SaveDrawInterval();

    // ---- parts and state, for the lists and the tests
    KenoTicket* GetTicket() const { return ticket; }
    const KenoTicketRecord* GetShownRecord() const;
    const KenoTicketRecord& GetRecord(int player, int index) const { return playerTickets[player][index]; }
    const char* GetPlayerName(int player) const;
    int32_t GetNumPlayers() const { return numPlayers; }
    int32_t GetCurrentPlayer() const { return currentPlayer; }
    KenoNumberCheckBox* GetNumberBox(int number) const;
    KenoDialogButton* GetButton(int id) const { return id >= 0 && id < 5 ? buttons[id] : nullptr; }
    KenoSpecialBetCheckBox* GetSpecialBetBox() const { return specialBetBox; }
    TicketScroller* GetTicketScroller() const { return ticketScroller; }
    KenoItemScroller* GetPlayerScroller() const { return playerScroller; }
    KenoItemScroller* GetPriceScroller() const { return priceScroller; }
    NumGamesEditBox* GetGamesBox() const { return gamesBox; }
    KenoDialogWinGameScroller* GetWinGameScroller() const { return winGameScroller; }
    KenoDialogPayoutButton* GetPayoutButton() const { return payoutButton; }
    KenoPayoutDisplay* GetPayoutDisplay() const { return payoutDisplay; }
    KenoDialogHelpText* GetHelpText() const { return helpText; }
    zelText* GetHeaderText(int i) const { return i >= 0 && i < 3 ? headerTexts[i] : nullptr; }
    zelText* GetTicketCountText() const { return ticketCountText; }
    zelText* GetWinningsText() const { return winningsText; }
    zelText* GetSpotCountText() const { return spotCountText; }
    zelText* GetGameRangeText() const { return gameRangeText; }
    zelText* GetCostText() const { return costText; }
    zelText* GetBankrollText() const { return bankrollText; }
    zelView* GetModePicture() const { return modePicture; }
    zelView* GetResultStamp() const { return resultStamp; }
    zelDropListButton* GetDropList(int id) const;
    KenoQuickPlayDialog* GetQuickPlayDialog() const { return quickPlayDialog; }
    void ClearQuickPlayDialog() { quickPlayDialog = nullptr; }

private:
    void LoadPlayers();
    void CreateScrollers();
    void UpdateButtons();
    KenoTicketRecord* CurrentRecord();
    // The player's bankroll, by name: seated, or from the profile.
    bool GetBankroll(int player, Money* out) const;
    // A profile that could not be written is told once for each change.
    void TellUnsaved(bool saved);

    KenoNumberCheckBox* numberBoxes[80] = {};
    KenoDialogButton* buttons[5] = {};
    KenoSpecialBetCheckBox* specialBetBox = nullptr;
    TicketScroller* ticketScroller = nullptr;
    KenoItemScroller* playerScroller = nullptr;
    KenoItemScroller* priceScroller = nullptr;
    NumGamesEditBox* gamesBox = nullptr; // the plane's
    KenoDialogWinGameScroller* winGameScroller = nullptr;
    KenoTicketRecord playerTickets[KENO_DIALOG_PLAYERS][100];
    KenoTicket* ticket = nullptr;
    KenoDialogPayoutButton* payoutButton = nullptr;
    KenoPayoutDisplay* payoutDisplay = nullptr;
    KenoDialogHelpText* helpText = nullptr;
    zelText* headerTexts[3] = {};
    zelText* ticketCountText = nullptr;
    zelText* winningsText = nullptr;
    zelText* spotCountText = nullptr;
    zelText* gameRangeText = nullptr;
    zelText* costText = nullptr;
    zelText* bankrollText = nullptr;
    zelView* modePicture = nullptr;
    zelView* resultStamp = nullptr;
    char playerNames[KENO_DIALOG_PLAYERS][16] = {};
    int32_t currentTicket[KENO_DIALOG_PLAYERS] = {};
    int32_t ticketCount[KENO_DIALOG_PLAYERS] = {};
    int32_t numPlayers = 0;
    int32_t currentPlayer = 0;
    KenoQuickPlayDialog* quickPlayDialog = nullptr;
    // The draw interval in force before a quick play, put back after it.
    int32_t m_iIntervalBeforeQuickPlay = -1;
    // A refresh asked for while one runs (the editor notifies from inside it).
    bool m_bRefreshing = false;
};

// Opens the one window (made on the first request) and shows it.
void OpenKenoTicketDialog();
