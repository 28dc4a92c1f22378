// The poker tournaments' statistics: for each of the eight tournaments how
// often it was played and won, the share of hands won and the prize money.
// Clear wipes them (after a question): from the lobby the lobby is drawn
// again, from the table the running tournament ends.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

class PokerTournamentStatisticsDialog : public zelDialogBox {
public:
    enum : int32_t { BUTTON_OK = 0, BUTTON_CLEAR = 1 };
    PokerTournamentStatisticsDialog() : zelDialogBox(true, nullptr) {}
    ~PokerTournamentStatisticsDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    void SetFromTable(bool fromTable) { this->fromTable = fromTable; }
    bool IsFromTable() const { return fromTable; }
    // The text id of the first value of a tournament's row.
    int32_t GetRowText(int tournament) const {
        return tournament >= 0 && tournament < 8 ? rowText[tournament] : -1;
    }
    // "% Won" and "% Hands Won": the share in whole percent, 0 without a game played.
    static int32_t Percent(int32_t part, int32_t whole);

private:
    int32_t rowText[8] = {};
    bool fromTable = false;
};

extern PokerTournamentStatisticsDialog* g_poPokerTournamentStatisticsDialog;

// Made once, told where it was opened from, built, centred and opened.
void ShowTournamentStatistics(bool fromTable);
void CloseTournamentStatistics();
