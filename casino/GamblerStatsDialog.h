// The card with a seated player's money (bankroll, on the table, this round,
// this visit) that shows while the mouse is held on the player's character.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class CasinoPlayer;

// Ids of its texts: labels 0-3, values 4-7, the name 8; the card is view 0.
class GamblerStatsDialog : public zelDialogBox {
public:
    GamblerStatsDialog();
    ~GamblerStatsDialog() override;
    // Every call shows the player's figures anew.
    void Build(CasinoPlayer* player);
};
