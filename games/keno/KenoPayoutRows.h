// The pay table the ticket dialog shows for a ticket: its picture, its title
// and its rows of hits and pays, each read from the casino's one pay table,
// so that what the dialog shows is what the settlement pays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : int32_t {
    KENO_PAYOUT_PICTURE_LARGE = 3203002,  // 16 picks and more, and the bets on parts of the board
    KENO_PAYOUT_PICTURE_MIDDLE = 3203003, // 10 to 15 picks
    KENO_PAYOUT_PICTURE_SMALL = 3203004,  // up to 9 picks
    KENO_PAYOUT_TITLE_EDGE = 3203028,
    KENO_PAYOUT_TITLE_TOP_HALF = 3203029,
    KENO_PAYOUT_TITLE_LEFT_HALF = 3203030,
    KENO_PAYOUT_TITLE_ONE_SPOT = 3203031,
    KENO_PAYOUT_TITLE_SPOTS = 3203032, // formatted with the spots and the price
};

struct KenoPayoutRow {
    int hits = 0;
    std::string hitText; // "%d"
    std::string payText; // whole dollars, thousands grouped with commas
};

struct KenoPayoutTable {
    int32_t picture = KENO_PAYOUT_PICTURE_SMALL;
    int32_t title = KENO_PAYOUT_TITLE_SPOTS;
    int spots = 0; // the title's arguments
    int price = 0;
    int column = 0;
    std::vector<KenoPayoutRow> rows; // empty for a ticket without a table
};

// The table for a ticket of `spots` checked numbers in `mode` with the
// special bet and price as the ticket holds them (a price of 0 counts as 1).
KenoPayoutTable GetKenoPayoutTable(int mode, int spots, bool specialBet, int price);
