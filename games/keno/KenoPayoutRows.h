// The pay table the ticket dialog shows for a ticket: its picture, its title
// and its rows of hits and pays, each read from the casino's one pay table,
// so that what the dialog shows is what the settlement pays.
#pragma once
#include "data/DataIds.h"

#include <cstdint>
#include <string>
#include <vector>

enum : int32_t {
    KENO_PAYOUT_PICTURE_LARGE =
        PIC_KENO_PAY_PANEL_LARGE, // 16 picks and more, and the bets on parts of the board
    KENO_PAYOUT_PICTURE_MIDDLE = PIC_KENO_PAY_PANEL_MIDDLE, // 10 to 15 picks
    KENO_PAYOUT_PICTURE_SMALL = PIC_KENO_PAY_PANEL_SMALL,   // up to 9 picks
};

struct KenoPayoutRow {
    int hits = 0;
    std::string hitText; // "%d"
    std::string payText; // whole dollars, thousands grouped with commas
};

struct KenoPayoutTable {
    int32_t picture = KENO_PAYOUT_PICTURE_SMALL;
    int32_t title = 0; // a message; "%d Spots at $%d" takes spots and price
    int spots = 0;     // the title's arguments
    int price = 0;
    int column = 0;
    std::vector<KenoPayoutRow> rows; // empty for a ticket without a table
};

// The table for a ticket of `spots` checked numbers in `mode` with the
// special bet and price as the ticket holds them (a price of 0 counts as 1).
KenoPayoutTable GetKenoPayoutTable(int mode, int spots, bool specialBet, int price);
