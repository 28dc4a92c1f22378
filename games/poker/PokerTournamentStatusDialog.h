// The small panel in the table's top left corner during a tournament:
// "Round:1, Hand: 5". It never holds up the table.
#pragma once
#include "zellib/zelDialogBox.h"

class PokerGame;

class PokerTournamentStatusDialog : public zelDialogBox {
public:
    PokerTournamentStatusDialog() : zelDialogBox(false, nullptr) {}
    void Build();
    // The game's round and the hand of that round.
    void Refresh(PokerGame* game);
};
