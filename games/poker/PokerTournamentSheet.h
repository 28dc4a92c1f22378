// What the new-tournament and the in-progress boxes share: a full-screen
// sheet of one tournament with its five tier chips, the three rounds' games,
// lengths and bet limits for the sheet's tier, the first three prizes, and
// OK, Help and Cancel along its foot. The ids of its parts are fixed: buttons
// 0 OK, 1 Help, 2 Cancel, 3-7 the tier chips; texts 0-4 and each round's
// column from 20, 40 and 70; views 9 the tier marker, 10-13 the panels.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>
#include <string>

class PokerTournamentSheet : public zelDialogBox {
public:
    enum : int32_t {
        BUTTON_OK = 0,
        BUTTON_HELP = 1,
        BUTTON_CANCEL = 2,
        BUTTON_FIRST_TIER = 3,
        BUTTON_FORFEIT = 8,
        TEXT_ENTRY_FEE = 0,
        TEXT_HELP_LINE = 1,
        TEXT_TITLE = 2,
        TEXT_GRAND_PRIZE = 3,
        TEXT_PLACES = 4,
        TEXT_SECOND_LINE = 5,
        VIEW_TIER_MARKER = 9,
        VIEW_ROUNDS = 10,
        VIEW_ROUND_HIGHLIGHT = 14,
        VIEW_LIMIT_ROW = 15,
    };
    // The first text id of a round 1-3's column; its limit rows start 7 later.
    static int32_t ColumnTextId(int round) { return round == 1 ? 20 : round == 2 ? 40 : 70; }
    static int32_t ColumnX(int round) { return round == 1 ? 45 : round == 2 ? 238 : 430; }
    static int32_t LimitRowY(int row) { return 248 + 20 * row; }
    static int32_t TierMarkerX(int tier);

    // A tournament -1 is asserted and read as tournament 0.
    PokerTournamentSheet(int32_t tournament, int32_t tier);

    int32_t GetTournament() const { return tournament; }
    int32_t GetTier() const { return tier; }
    // A round's game name, as the columns print it.
    static const char* RoundGameName(int tournament, int round);
    // "1-7", "22-" (no upper end at 100 and above).
    static std::string HandRange(int32_t from, int32_t to);

protected:
    // The sheet's picture, panels, buttons, chips, marker and columns; the
    // title from its message with the tournament's upper-case title.
    void BuildSheet(int32_t titleMessage);
    // The columns' games and limits and the prize lines for the tier.
    void RefreshSheet();
    void PlaceTierMarker();
    // The tournament index, checked.
    int32_t CheckedTournament() const;

    int32_t tournament = -1;
    int32_t tier = 0;
};
