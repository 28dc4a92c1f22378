// The box at the end of a tournament: the winner and the first prize beside
// the tier's trophy, then places 2 to 7 with their players and prizes. OK pays
// the prize and ends the tournament for the reason the box was opened with.
#pragma once
#include "games/poker/PokerTourn.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class PokerGame;
class zelProp;

class PokerTournamentWinnerDialog : public zelDialogBox {
public:
    enum : int32_t { BUTTON_OK = 0, TEXT_WINNER = 1, TEXT_FIRST_PRIZE = 2, TEXT_FIRST_ROW = 10 };
    // The game's tournament and tier give the prizes; exitCode is the reason
    // handed to the game's end of the tournament.
    PokerTournamentWinnerDialog(PokerGame* game, int32_t exitCode);
    ~PokerTournamentWinnerDialog() override;

    // The standings completed when fewer than six are out, then the rows.
    void Build();
    void OnButton(int32_t id) override;

    int32_t GetExitCode() const { return exitCode; }
    int32_t GetTier() const { return tier; }
    int32_t GetPrize(int place) const { return place >= 1 && place <= 7 ? prizes[place - 1] : 0; }
    zelProp* GetTrophy() const { return trophy; }
    // Where the tier's trophy stands in the lobby (its corner at view (2, 0)).
    static void GetTrophyCorner(int tier, int32_t* a, int32_t* b);

private:
    PokerGame* m_poGame;
    zelProp* trophy = nullptr;
    int32_t prizes[POKERTOURN_NUM_PLACES] = {};
    int32_t tier = 0;
    int32_t exitCode;
};
