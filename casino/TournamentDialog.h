// The entry to a casino tournament at a table game: the player picks a
// buy-in the funds cover (and at blackjack the deck) and is asked whether to
// look over the game's settings first; then the table is entered.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

enum : int32_t {
    PIC_TOURNAMENT_ENTRY = PIC_DIALOG_BIOGRAPHY,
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
    ~TournamentDialog() override;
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

// The one entry dialog while it exists.
extern TournamentDialog* g_poTournamentDialog;

// The entry for the room, when the logged-in player's funds cover the first
// buy-in (otherwise a note says they do not).
void ShowTournamentDialog(int room, int variant);
