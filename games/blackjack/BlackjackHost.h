// What the blackjack table asks of its room beyond a table game's own: the
// size of the player's blackjack block, the tournament's deck count and
// standing, a computer seat's replacement, and the chips of a hand's spot
// being redrawn or swept away. The defaults do what a table without a screen
// needs; the standing is worked out from the seats.
#pragma once
#include "casino/Money.h"
#include "casino/TableGameHost.h"
#include "games/blackjack/BlackjackSettings.h"

class BlackjackTableHost : public TableGameHost {
public:
    // The size of the block GetGameBlock answers.
    virtual int GetGameBlockSize(int seat) { return (void)seat, BLACKJACK_SETTINGS_SIZE; }
    // Decks of a tournament's shoe (1 or 2; the casino's tournament dialog sets it).
    virtual int GetTournamentDeckCount() { return 2; }
    // The largest bankroll at the table.
    virtual Money GetTournamentLeaderBankroll();
    // The leader's lead over the largest bankroll of the other seats that can
    // still cover the minimum; the leader's bankroll when none can.
    virtual Money GetTournamentLeaderMargin();
    // Another computer character takes a seat whose character cannot cover the minimum.
    virtual void ChangePlayerAtSeat(int seat) { (void)seat; }
    // The spot of a seat's hand changed, or its chips go to the dealer.
    virtual void ShowSeatStack(int seat, int hand) { (void)seat, (void)hand; }
    virtual void RemoveChips(int seat, int hand) { (void)seat, (void)hand; }
};
