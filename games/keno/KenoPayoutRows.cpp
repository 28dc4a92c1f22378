/*
 * Works out a ticket's pay table as plain data, with no drawing. Mode and spot count choose
 * picture and title, then the casino's pay functions supply the range of hits and the amount for
 * each row. Price and spots are adjusted first, since the later lookups use the adjusted values.
 */
#include "games/keno/KenoPayoutRows.h"

#include "casino/KenoPayout.h"
#include "casino/Money.h"
#include "data/DataIds.h"

KenoPayoutTable GetKenoPayoutTable(int mode, int spots, bool specialBet, int price) {
    KenoPayoutTable t;
    if (price == 0) price = 1;
    const bool part = mode >= KENO_MODE_EDGE && mode <= KENO_MODE_LEFT_HALF;
    t.picture = spots < 10   ? KENO_PAYOUT_PICTURE_SMALL
                : spots < 16 ? KENO_PAYOUT_PICTURE_MIDDLE
                             : KENO_PAYOUT_PICTURE_LARGE;
    t.title = spots == 1 ? STR_KENO_PAYS_ONE_SPOT : STR_KENO_PAYS_SPOTS;
    if (mode == KENO_MODE_EDGE) t.title = STR_KENO_PAYS_EDGE;
    if (mode == KENO_MODE_TOP_HALF) t.title = STR_KENO_PAYS_TOP_HALF;
    if (mode == KENO_MODE_LEFT_HALF) t.title = STR_KENO_PAYS_LEFT_HALF;
    if (part) {
        t.picture = KENO_PAYOUT_PICTURE_LARGE;
        // Bets on parts of the board are looked up by the count of drawn numbers, whatever spot
        // count came in.
        spots = KENO_DRAWN_COUNT;
    }
    t.spots = spots;
    t.price = price;
    t.column = KenoPayColumn(mode, spots, price);
    const KenoPayRows kind = GetKenoPayRows(mode, spots, specialBet);
    // Rows run from the most hits down: topHits 6 with 3 rows gives 6, 5, 4. No rows leaves the
    // list empty.
    for (int r = 0; r < kind.rows; ++r) {
        KenoPayoutRow row;
        row.hits = kind.topHits - r;
        row.hitText = std::to_string(row.hits);
        char pay[MONEY_BUFFER_SIZE] = "";
        FormatMoney(KenoPayout(mode, spots, row.hits, specialBet, price), 0, pay, sizeof pay, false, false,
                    false);
        row.payText = pay;
        t.rows.push_back(row);
    }
    return t;
}
