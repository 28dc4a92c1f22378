// The three dialogs of a casino tournament at a table game: the entry, where
// the player picks a buy-in (and at blackjack the deck) and is asked whether
// to look over the game's settings first; the round counter in the corner
// while it runs; and the winner's announcement, after which the casino goes
// back to its floor.
#pragma once
#include "casino/MoneyDialogs.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

enum : int32_t {
    PIC_TOURNAMENT_ENTRY = 3200242,
    PIC_TOURNAMENT_STATUS = 1252,
    PIC_TOURNAMENT_WINNER = 1255,
    TOURNAMENT_LEVELS = 5,
    // Radio ids: the levels 2 to 6, blackjack's single and double deck 7 and 8.
    TOURNAMENT_FIRST_LEVEL_ID = 2,
    TOURNAMENT_ONE_DECK_ID = 7,
    TOURNAMENT_TWO_DECKS_ID = 8,
};

// The buy-in of level 0 to 4 in dollars; 0 outside.
int32_t TournamentBuyIn(int level);
// The rounds a tournament of the room plays; 0 for a room without tournaments.
int32_t TournamentRoundsFor(int room);

class TournamentDialog : public zelDialogBox {
public:
    explicit TournamentDialog(int32_t gameRoom) : zelDialogBox(true, nullptr), room(gameRoom) {}
    void Build();
    void ApplySettings();
    void OnButton(int32_t id) override;
    int32_t GetRoom() const { return room; }
    // The funds the levels were weighed against.
    int32_t GetFunds() const { return funds; }

private:
    int32_t room;
    int32_t funds = 0;
};

class TournamentStatusDialog : public zelDialogBox {
public:
    TournamentStatusDialog() : zelDialogBox(false, nullptr) {}
    void Build();
    void Update();
    void SetStatusText(const char* text);
};

class TournamentWinnerDialog : public CasinoWaitingDialog {
public:
    TournamentWinnerDialog() : CasinoWaitingDialog(true, nullptr) {}
    void Build(const char* text, int32_t prize, int32_t cel);
    void Run();
    void HandleEvent(zelEvent* event) override;
};

// The one dialog of each kind while it exists.
extern TournamentDialog* g_poTournamentDialog;
extern TournamentStatusDialog* g_poTournamentStatusDialog;
extern TournamentWinnerDialog* g_poTournamentWinnerDialog;

// What the casino room and the games call: the entry (funds checked first),
// the counter shown or refreshed, the counter closed, and the winner told.
void ShowTournamentDialog(int room, int variant);
void ShowTournamentStatusDialog();
void CloseTournamentStatusDialog();
void ShowTournamentWinnerDialog(const char* name, int32_t prize, int32_t cel);
