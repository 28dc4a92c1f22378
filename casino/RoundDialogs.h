// Three small dialogs over a table game while it runs: the button that ends
// the betting, the button (with a check box) that ends the look at a round's
// results, and the card with a seated player's money that shows while the
// mouse is held on the player's character.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class CasinoPlayer;

class FinishedBettingDialog : public zelDialogBox {
public:
    FinishedBettingDialog();
    void Build();
    void OnButton(int32_t id) override;
};

class FinishedViewingResultsDialog : public zelDialogBox {
public:
    FinishedViewingResultsDialog();
    void Build();
    void OnButton(int32_t id) override;
};

// Ids of its texts: labels 0-3, values 4-7, the name 8; the card is view 0.
class GamblerStatsDialog : public zelDialogBox {
public:
    GamblerStatsDialog();
    // Every call shows the player's figures anew.
    void Build(CasinoPlayer* player);
};
