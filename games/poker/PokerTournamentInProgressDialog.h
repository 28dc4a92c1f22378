// The box of a tournament under way: from the table (the letter i) with the
// running game's tier, round, hand and chips, where OK plays on and Forfeit
// gives the tournament up; or from the lobby for a saved tournament, where OK
// sits down at its table again. The sheet marks the round and the limits of
// the hand being played; only the tournament's own tier chip is on.
#pragma once
#include "games/poker/PokerTournamentSheet.h"

class PokerTournamentInProgressDialog : public PokerTournamentSheet {
public:
    PokerTournamentInProgressDialog(int32_t tournament, bool tableMode)
        : PokerTournamentSheet(tournament, 0), tableMode(tableMode) {}

    // Reads the values (the game's, or the saved record's) and lays the sheet out.
    void Build();
    void OnButton(int32_t id) override;

    bool IsTableMode() const { return tableMode; }
    int32_t GetRound() const { return round; }
    int32_t GetHand() const { return hand; }
    int32_t GetBankroll() const { return bankroll; }
    // The limit row 0-3 of a hand: 1-7, 8-14, 15-21, 22 on.
    static int LimitRowOfHand(int32_t hand);

private:
    // Gone through its owner: the table or the lobby.
    void CloseByOwner();
    bool tableMode;
    int32_t round = 1;
    int32_t hand = 1;
    int32_t bankroll = 0;
};
