/*
 * Sums the games' money results into three totals and lays them out with the bankroll as rows of
 * text. FillCommonStatistics starts the totals at zero, SumGameStatistics hands them to the adder
 * of each room that has one, and the helpers add into them in place. The rest writes one game's
 * rows or keeps keno's result in the player's settings.
 */
#include "casino/CasinoStatistics.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/StatisticsDialog.h"
#include "zellib/platform/Bytes.h"
#include "zellib/zelPlane.h"
#include "zellib/zelText.h"

#include <cstring>

// A null total is skipped. With first 30 and second -10, total 1 grows by 20, total 2 by 30, and
// total 3 falls by 10.
void AddTableGameStatistics(Money first, Money second, Money* total1, Money* total2, Money* total3) {
    if (total1) *total1 = *total1 + first + second;
    if (total2) *total2 = *total2 + first;
    if (total3) *total3 = *total3 + second;
}

void AddOneGameStatistic(Money value, Money* total1, Money* total2) {
    if (total1) *total1 = *total1 + value;
    if (total2) *total2 = *total2 + value;
}

void AddMoneyStatisticsLine(StatisticsDialog* dialog, int32_t row, int32_t label, Money amount) {
    if (!dialog) return;
    char text[MONEY_BUFFER_SIZE] = {};
    dialog->AddStatisticsLine(row, ::GetString(label),
                              FormatMoney(amount, text, sizeof text, true, true, true));
}

void AddTableGameStatisticsLines(StatisticsDialog* dialog, Money table, Money tournament) {
    AddMoneyStatisticsLine(dialog, 0, STR_STATS_CASINO_TOTAL, table + tournament);
    AddMoneyStatisticsLine(dialog, 1, STR_STATS_CASINO_FIRST, table);
    AddMoneyStatisticsLine(dialog, 2, STR_STATS_CASINO_SECOND, tournament);
}

void ShowClearedStatisticsRows(StatisticsDialog* dialog, int32_t rows) {
    if (!dialog) return;
    // Written as the rows' amounts are, so a cleared page reads as it will after OK.
    char zero[MONEY_BUFFER_SIZE] = {};
    FormatMoney(Money{}, zero, sizeof zero, true, true, true);
    // A row's value has control id 2 * row + 2, so rows 0, 1 and 2 are ids 2, 4 and 6. Only the
    // text changes here, not the stored figures.
    for (int32_t row = 0; row < rows; ++row)
        if (dialog->FindText(2 * row + 2)) dialog->SetText(2 * row + 2, zero);
}

// A missing block, or one under 8 bytes, reads as zero, just like an even result.
Money GetKenoNetResult(Player* player) {
    const uint8_t* block = player ? player->GetGameSpecificSettings(ROOM_KENO) : nullptr;
    if (!block || player->GetGameSpecificSettingsSize(ROOM_KENO) < 8) return {};
    return Money{LoadLE32s(block), LoadLE32s(block + 4)};
}

// Must match the reader's layout: dollars in bytes 0 to 3, cents in 4 to 7, little-endian. Without
// a large enough block the amount is silently dropped.
void SetKenoNetResult(Player* player, Money amount) {
    uint8_t* block = player ? player->GetGameSpecificSettings(ROOM_KENO) : nullptr;
    if (!block || player->GetGameSpecificSettingsSize(ROOM_KENO) < 8) return;
    // The cast keeps the bits of a loss: -5 is stored as 0xFFFFFFFB and reads back as -5.
    StoreLE32(block, uint32_t(amount.dollars));
    StoreLE32(block + 4, uint32_t(amount.cents));
}

void AddKenoStatistics(Player* player, Money* total1, Money* total2, Money*) {
    AddOneGameStatistic(GetKenoNetResult(player), total1, total2);
}

bool RoomHasStatisticsAdder(int room) {
    return room != ROOM_FLOOR_MAP && room != ROOM_POKER_TOURNAMENT && room != ROOM_SULTAN_SLOT &&
           room != ROOM_ROADKILL_SLOT && room >= 0 && room < NUM_CASINO_ROOMS;
}

// Adds to whatever the totals already hold, so the caller must zero them first.
void CasinoShell::SumGameStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    for (const GameRegistration& entry : m_aRoomTable) {
        if (!RoomHasStatisticsAdder(entry.iRoom)) continue;
        // The cast gives null for an entry with no object or no adder, which is then passed over.
        if (auto* adder = dynamic_cast<CasinoStatisticsAdder*>(entry.poGame))
            adder->AddStatistics(player, total1, total2, total3);
    }
}

Money CasinoShell::GetStatisticsBankroll(Player* player) {
    auto* casino = dynamic_cast<CasinoPlayer*>(player);
    if (!casino) return {};
    // The seat is found by name and the seated object's money is read, not that of the one passed
    // in: 500 in play and 2000 set aside show as 2500. With no seat, the plain bankroll below
    // serves.
    if (IsTournamentInProgress() && player->IsHuman()) {
        // The money set aside for the tournament is still the player's.
        const int seat = FindNamedPlayerSeat(player->GetName());
        if (CasinoPlayer* seated = seat >= 0 ? SeatPlayer(seat) : nullptr)
            return seated->GetBankroll() + seated->GetSetAsideBankroll();
    }
    return casino->GetBankroll();
}

void CasinoShell::FillCommonStatistics(zelPlane* plane, Player* player) {
    if (!plane) return;
    Money total1, total2, total3;
    SumGameStatistics(player, &total1, &total2, &total3);
    auto money = [](Money m, char(&text)[MONEY_BUFFER_SIZE]) {
        return FormatMoney(m, text, sizeof text, true, true, true);
    };
    // One buffer per amount, because the rows keep their text pointers until the loop at the end;
    // a shared buffer would be overwritten by the next amount.
    char bankroll[MONEY_BUFFER_SIZE] = {}, t1[MONEY_BUFFER_SIZE] = {}, t2[MONEY_BUFFER_SIZE] = {},
         t3[MONEY_BUFFER_SIZE] = {};
    struct Row {
        int32_t id;
        const char* text;
        int32_t font, width, x, y;
        uint32_t justification;
    };
    const Row rows[] = {
        {STATS_ID_HEADING, ::GetString(STR_STATS_CASINO_HEADING), FONT_BUTTON, 100, 20, 250, 5},
        {STATS_ID_BANKROLL_LABEL, ::GetString(STR_STATS_CASINO_BANKROLL), FONT_BODY, 130, 20, 270, 5},
        {STATS_ID_BANKROLL, money(GetStatisticsBankroll(player), bankroll), FONT_BODY, 120, 130, 270, 18},
        {STATS_ID_TOTAL1_LABEL, ::GetString(STR_STATS_CASINO_TOTAL), FONT_BODY, 130, 20, 290, 5},
        {STATS_ID_TOTAL1, money(total1, t1), FONT_BODY, 120, 130, 290, 18},
        {STATS_ID_TOTAL2_LABEL, ::GetString(STR_STATS_CASINO_FIRST), FONT_BODY, 130, 20, 310, 5},
        {STATS_ID_TOTAL2, money(total2, t2), FONT_BODY, 120, 130, 310, 18},
        {STATS_ID_TOTAL3_LABEL, ::GetString(STR_STATS_CASINO_SECOND), FONT_BODY, 130, 20, 330, 5},
        {STATS_ID_TOTAL3, money(total3, t3), FONT_BODY, 120, 130, 330, 18},
    };
    for (const Row& r : rows)
        plane->AddText(nullptr, r.id, r.text, r.font, r.width, r.id == STATS_ID_HEADING ? 25 : 15, r.x, r.y,
                       1, r.justification, -1);
}
