/*
 * Shows the tournament records as a table in a single box held by the global pointer.
 * ShowTournamentStatistics makes and builds the box or reopens the one there is; the figures are
 * read in Build, so a reopened box keeps those it was built with. A button ends in
 * CloseTournamentStatistics, unless it is Clear and the question is not answered with yes.
 */
#include "games/poker/PokerTournamentStatisticsDialog.h"

#include "casino/CasinoShell.h"
#include "casino/Money.h"
#include "data/DataIds.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerTourn.h"
#include "games/poker/PokerTournRecords.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelText.h"

#include <cstdio>

PokerTournamentStatisticsDialog* g_poPokerTournamentStatisticsDialog = nullptr;

namespace {

constexpr int32_t kColumnX[4] = {136, 236, 311, 411};
constexpr int32_t kColumnW[4] = {90, 70, 95, 100};
constexpr int32_t kFirstValueText = 100;

} // namespace

// Only the dialog the pointer names clears it, so a late destruction leaves a newer dialog's
// pointer alone.
PokerTournamentStatisticsDialog::~PokerTournamentStatisticsDialog() {
    if (g_poPokerTournamentStatisticsDialog == this) g_poPokerTournamentStatisticsDialog = nullptr;
}

int32_t PokerTournamentStatisticsDialog::Percent(int32_t part, int32_t whole) {
    // The product is taken in 64 bits, as part * 100 passes 32 bits from 21,474,837 on. The share
    // is cut, not rounded: 2 of 3 gives 66.
    return whole < 1 ? 0 : int32_t(int64_t(part) * 100 / whole);
}

void PokerTournamentStatisticsDialog::Build() {
    SetPicture(PIC_POKER_TOURNAMENT_STATISTICS, 0);
    SetTitle(GetString(STR_POKER_STATS_TITLE), FONT_DIALOG_TITLE, 0, 0);
    AddButton(nullptr, BUTTON_OK, PIC_BUTTON_OK, 424, 276, 5, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, BUTTON_CLEAR, PIC_BUTTON, 17, 276, 5, GetString(STR_POKER_STATS_CLEAR), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    AddText(nullptr, -1, GetString(STR_POKER_STATS_TOURNAMENTS), FONT_SMALL_BOLD, 120, 18, 9, 40, 5,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    const int32_t heads[4] = {STR_POKER_STATS_PLAYED, STR_POKER_STATS_WON, STR_POKER_STATS_HANDS_WON,
                              STR_POKER_STATS_PRIZE_MONEY};
    for (int c = 0; c < 4; ++c)
        AddText(nullptr, -1, GetString(heads[c]), FONT_SMALL_BOLD, kColumnW[c], 18, kColumnX[c], 40, 5,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        // The rows follow the statistics order, counted from 1, not the tournament index; a row
        // outside 1-8 falls back to the index. Row 1 stands at 63, row 8 at 238.
        const int row = GetTournamentStatisticsRow(t) - 1;
        const int32_t y = 63 + 25 * (row >= 0 && row < 8 ? row : t);
        const PokerTournRecord r = GetTournamentRecord(t);
        // Kept by tournament, whatever row it is drawn in: tournament 2 has the ids 108 to 111.
        rowText[t] = kFirstValueText + 4 * t;
        AddText(nullptr, -1, GetString(GetTournamentStatisticsMessage(t)), FONT_BODY, 125, 18, 9, y, 5,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        char values[4][32];
        std::snprintf(values[0], sizeof values[0], "%d", r.played);
        std::snprintf(values[1], sizeof values[1], "%d", Percent(r.won, r.played));
        std::snprintf(values[2], sizeof values[2], "%d", Percent(r.handsWon, r.handsPlayed));
        values[3][0] = 0;
        FormatMoney(r.prizeMoney, 0, values[3], sizeof values[3], true, true, true);
        for (int c = 0; c < 4; ++c)
            AddText(nullptr, rowText[t] + c, values[c], FONT_BODY, kColumnW[c], 18, kColumnX[c], y, 5,
                    JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
}

void PokerTournamentStatisticsDialog::OnButton(int32_t id) {
    if (id != BUTTON_CLEAR) {
        CloseTournamentStatistics();
        return;
    }
    if (ShowMessage(GetString(STR_POKER_STATS_CLEAR_QUESTION), GetString(STR_POKER_STATS_CLEAR_CAPTION),
                    ZMB_YESNO) != ZID_YES)
        return;
    // Copied first, because the close below disposes this dialog and no member may be read after
    // it.
    const bool table = fromTable;
    // The records are wiped before the lobby is entered again, so that it does not draw the old
    // ones.
    ClearTournamentStatistics();
    CloseTournamentStatistics();
    if (!table) {
        // The lobby is drawn again with nothing won.
        if (CasinoShell* shell = GetCasinoShell()) {
            shell->SetPokerTournamentGame(-1);
            shell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
        }
    } else if (pokerGame) {
        pokerGame->EndPokerTournament(3);
    }
}

void ShowTournamentStatistics(bool fromTable) {
    if (!g_poPokerTournamentStatisticsDialog) {
        g_poPokerTournamentStatisticsDialog = new PokerTournamentStatisticsDialog;
        g_poPokerTournamentStatisticsDialog->SetFromTable(fromTable);
        g_poPokerTournamentStatisticsDialog->Build();
        g_poPokerTournamentStatisticsDialog->Center(0, 0);
    }
    // Needed for a box that already existed, which may have been opened from the other place.
    g_poPokerTournamentStatisticsDialog->SetFromTable(fromTable);
    g_poPokerTournamentStatisticsDialog->Open();
}

// The pointer is emptied before the disposal, so a second call finds nothing to close.
void CloseTournamentStatistics() {
    PokerTournamentStatisticsDialog* d = g_poPokerTournamentStatisticsDialog;
    g_poPokerTournamentStatisticsDialog = nullptr;
    if (d) d->Dispose();
}
