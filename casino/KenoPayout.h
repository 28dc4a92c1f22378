// Keno's one pay table and what a ticket wins in a game: the settlement after
// every draw, the ticket dialog's pay-table display and the simulator all read
// these functions, so a ticket is always paid what its table shows. Also the
// casino's draw of 20 numbers and the arithmetic of game numbers 1 to 1000.
#pragma once
#include "casino/KenoTicketRecord.h"

#include <cstdint>

constexpr int KENO_NUMBER_COUNT = 80;
constexpr int KENO_DRAWN_COUNT = 20;
constexpr int32_t KENO_GAME_COUNT = 1000;
constexpr int32_t KENO_PAY_LIMIT = 100000; // the plain table's pays never pass it

enum KenoPickMode : int {
    KENO_MODE_OWN_PICK = 0,
    KENO_MODE_QUICK_5 = 1,
    KENO_MODE_QUICK_10 = 2,
    KENO_MODE_QUICK_20 = 3,
    KENO_MODE_EDGE = 4,
    KENO_MODE_TOP_HALF = 5,
    KENO_MODE_LEFT_HALF = 6,
    KENO_MODE_FREE = 255,
};

// The pay in whole dollars (the stake included) of one game of a ticket.
// mode is the record's mode byte (0-6; 255, a free slot, counts as numbers);
// spots the picks, hits those drawn. A ticket without a pay row (16 to 19
// spots, no spots, the special bet on 7 or more, a mode above 6, counts out of
// range) pays 0.
int32_t KenoPayout(int mode, int spots, int hits, bool specialBet, int dollarsPerGame);

// The table's column for a price: 0 the cheapest ($1, $2 or $7), 1 $5 or $14,
// 2 $10 or $28, 3 $20 or $70; with 20 spots 0 for $5 and 1 for any other.
// The bets on parts of the board have the one column 0.
int KenoPayColumn(int mode, int spots, int dollarsPerGame);

// The rows of a ticket kind's table: hits from topHits down, `rows` of them;
// `columns` price columns. rows is 0 when the kind has no table.
struct KenoPayRows {
    int topHits = 0;
    int rows = 0;
    int columns = 0;
};
KenoPayRows GetKenoPayRows(int mode, int spots, bool specialBet);

// The numbers each bet on a part of the board counts (1 to 80).
bool IsKenoEdgeNumber(int number);     // the outer ring of the 8 x 10 board, 32 numbers
bool IsKenoTopHalfNumber(int number);  // 1-40
bool IsKenoLeftHalfNumber(int number); // last digit 1-5
// The number counts for a bet on a part of the board (modes 4-6); false for other modes.
bool IsKenoPartNumber(int mode, int number);

// The ticket's spots (its picks up to the first 0) and the drawn numbers it
// counts: its picks, or the numbers of its part of the board. Numbers outside
// 1-80 and repeats in either list count once or not at all.
int CountKenoSpots(const KenoTicketRecord& ticket);
int CountKenoHits(const KenoTicketRecord& ticket, const uint8_t drawn[KENO_DRAWN_COUNT]);
// The dollars one ticket wins against one game's 20 numbers.
int32_t ComputeTicketWinnings(const KenoTicketRecord& ticket, const uint8_t drawn[KENO_DRAWN_COUNT]);

// The casino's draw: 20 distinct numbers 1-80 in the order drawn, each
// RandomNumber(80) + 1 with repeats drawn again.
void DrawKenoNumbers(uint8_t out[KENO_DRAWN_COUNT]);

// Game numbers run 1 to 1000 and go on at 1.
int32_t NextKenoGameNumber(int32_t game);
int32_t PreviousKenoGameNumber(int32_t game);
// The last game of a ticket from its first and its count, taken past 1000 from 1.
int32_t KenoTicketLastGame(int32_t firstGame, int32_t games);
// A ticket in play (first game set, last game not yet settled) whose games
// hold this one, directly or across the wrap after 1000.
bool KenoTicketPlaysGame(const KenoTicketRecord& ticket, int32_t game);
// The game is the last the ticket plays (directly or across the wrap).
bool IsKenoTicketLastGame(const KenoTicketRecord& ticket, int32_t game);
