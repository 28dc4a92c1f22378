// The lobby's box for a tournament not yet begun: pick a tier by its chip,
// read the rounds' bet limits and prizes, and OK to pay the entry fee and sit
// down at the tournament's table. OK stays off (the help line says why) for
// the top tier until a lower tier is won, and for a fee above the bankroll.
#pragma once
#include "games/poker/PokerTournamentSheet.h"

class PokerNewTournamentDialog : public PokerTournamentSheet {
public:
    explicit PokerNewTournamentDialog(int32_t tournament) : PokerTournamentSheet(tournament, 0) {}

    void Build();
    // The limits and prizes of the tier, and the entry check.
    void Refresh();
    void OnButton(int32_t id) override;
    // The tier chosen by its chip 0-4.
    void SelectTier(int32_t tier);
    // Whether the logged-in player may enter the tier, and the help line's message.
    bool CheckEntry(int32_t* message) const;

private:
    // Whether the player has picked a tier by its chip yet.
    bool tierPicked = false;
};

// The casino shell's fields of a poker tournament about to be played (new or
// resumed), then the table entered: the tournament, its tier and game.
void EnterPokerTournament(int32_t tournament, int32_t tier, int32_t game);
