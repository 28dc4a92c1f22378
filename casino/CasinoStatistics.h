// The casino's rows at the head of every game's statistics page: the
// player's bankroll and three totals over all the games. Each game adds its
// own money statistics through its registry object's adder.
#pragma once
#include "casino/Money.h"

class Player;
class StatisticsDialog;
class zelPlane;

// A game's registry object that adds its figures to the casino's totals.
class CasinoStatisticsAdder {
public:
    virtual ~CasinoStatisticsAdder() = default;
    virtual void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) = 0;
};

// The adders' two rules. A table game: its first money statistic to total 2,
// its second to total 3, both to total 1. A game of one statistic (video
// poker, video blackjack, keno, horse racing): to totals 1 and 2.
void AddTableGameStatistics(Money first, Money second, Money* total1, Money* total2, Money* total3);
void AddOneGameStatistic(Money value, Money* total1, Money* total2);

// A game's page: row n reads the label's message and the amount as money.
void AddMoneyStatisticsLine(StatisticsDialog* dialog, int32_t row, int32_t label, Money amount);
// A table game's first three rows: both results, the table's and the tournaments'.
void AddTableGameStatisticsLines(StatisticsDialog* dialog, Money table, Money tournament);
// The game's first rows as they will be once cleared: each value reads "0".
void ShowClearedStatisticsRows(StatisticsDialog* dialog, int32_t rows);

// Keno's block in the profile is the casino's: one Money, the net result.
Money GetKenoNetResult(Player* player);
void SetKenoNetResult(Player* player, Money amount);
void AddKenoStatistics(Player* player, Money* total1, Money* total2, Money* total3);

// Whether the room table's room has an adder (not the floor map, the poker
// tournament or the two themed machines).
bool RoomHasStatisticsAdder(int room);

// Control ids and texts of the casino's rows.
enum : int32_t {
    STATS_ID_HEADING = 58,
    STATS_ID_BANKROLL_LABEL = 50,
    STATS_ID_BANKROLL = 51,
    STATS_ID_TOTAL1_LABEL = 52,
    STATS_ID_TOTAL1 = 53,
    STATS_ID_TOTAL2_LABEL = 54,
    STATS_ID_TOTAL2 = 55,
    STATS_ID_TOTAL3_LABEL = 56,
    STATS_ID_TOTAL3 = 57,
};
