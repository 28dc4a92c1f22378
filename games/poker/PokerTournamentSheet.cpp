/*
 * Lays out and fills the page of one tournament that other boxes are based on. BuildSheet places
 * the parts and leaves the texts that hang on the tier empty; RefreshSheet finds those texts by id
 * and writes them, so it comes second and can run again after the tier changes. PlaceTierMarker
 * shows the marker that BuildSheet left hidden. The last two read the tier member at the time of
 * the call.
 */
#include "games/poker/PokerTournamentSheet.h"

#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerTourn.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelButton.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdio>

namespace {

constexpr int32_t kChipX[POKERTOURN_NUM_TIERS] = {162, 232, 304, 380, 456};
// Indexed by tier like the chips: the marker stands 36 to the left of its chip, 32 for the last
// one.
constexpr int32_t kMarkerX[POKERTOURN_NUM_TIERS] = {126, 196, 268, 344, 424};
constexpr int32_t kChipY = 45;
// The chip rack's $1,000 to $50,000 buttons are the tiers' chips.
constexpr int32_t kFirstTierChip = PIC_RACK_CHIPS + 7;
constexpr int32_t kColumnW = 168;
// The three heads of the limit rows, by their x in the column.
constexpr int32_t kLimitX[3] = {0, 62, 114};
// The three limit columns must fit kColumnW: the last starts at 114 and is 54 wide, which ends at
// 168 exactly.
constexpr int32_t kLimitW[3] = {58, 50, 54};

// Indexed by round - 1, like kRoundLengths and kFeet, since rounds count from 1.
constexpr int32_t kRoundHeads[3] = {STR_POKER_SHEET_ROUND_1, STR_POKER_SHEET_ROUND_2,
                                    STR_POKER_SHEET_ROUND_3};
constexpr int32_t kRoundLengths[3] = {STR_POKER_SHEET_14_HANDS, STR_POKER_SHEET_28_HANDS,
                                      STR_POKER_SHEET_LAST_STANDING};
constexpr int32_t kFeet[3][2] = {{STR_POKER_SHEET_TOP_3, STR_POKER_SHEET_ADVANCE},
                                 {STR_POKER_SHEET_TOP_2, STR_POKER_SHEET_ADVANCE},
                                 {STR_POKER_SHEET_BETS_INCREASE, STR_POKER_SHEET_7_HANDS}};

void Line(zelPlane* plane, int32_t id, const char* text, int32_t font, int32_t x, int32_t y, int32_t w,
          uint32_t justification = JUSTIFY_CENTER | JUSTIFY_TOP) {
    plane->AddText(nullptr, id, text, font, w, 18, x, y, 5, justification, -1);
}

} // namespace

int32_t PokerTournamentSheet::TierMarkerX(int t) {
    return t >= 0 && t < POKERTOURN_NUM_TIERS ? kMarkerX[t] : kMarkerX[0];
}

PokerTournamentSheet::PokerTournamentSheet(int32_t tournamentIn, int32_t tierIn)
    : zelDialogBox(true, nullptr), tournament(tournamentIn), tier(tierIn) {}

// Build and refresh both take the index from here, so a bad one shows tournament 0 in both; the
// member keeps its value, and GetTournament still returns it.
int32_t PokerTournamentSheet::CheckedTournament() const {
    if (tournament >= 0 && tournament < POKERTOURN_NUM_TOURNAMENTS) return tournament;
    POKER_ASSERT(false, "false");
    return 0;
}

const char* PokerTournamentSheet::RoundGameName(int t, int round) {
    // The order must match the numbers GetTournamentGame returns.
    static const int32_t kGameNames[7] = {
        STR_POKER_TEXAS_HOLDEM,      STR_POKER_OMAHA,       STR_POKER_OMAHA_HI_LO,   STR_POKER_7_CARD_STUD,
        STR_POKER_7_CARD_STUD_HI_LO, STR_POKER_5_CARD_DRAW, STR_POKER_5_CARD_LOWBALL};
    // Outside the triple crown each round prints the tournament's own name; in it the game is
    // looked up per round, and a number outside 0-6 reads as the first name.
    if (t != POKERTOURN_TRIPLE_CROWN) return GetString(GetTournamentNameMessage(t));
    const int game = GetTournamentGame(t, round);
    return GetString(kGameNames[game >= 0 && game < 7 ? game : 0]);
}

std::string PokerTournamentSheet::HandRange(int32_t from, int32_t to) {
    char text[32];
    if (to >= 100)
        std::snprintf(text, sizeof text, "%d-", from);
    else
        std::snprintf(text, sizeof text, "%d-%d", from, to);
    return text;
}

void PokerTournamentSheet::BuildSheet(int32_t titleMessage) {
    const int32_t t = CheckedTournament();
    SetPicture(PIC_POKER_TOURNAMENT_SHEET, 0);
    AddView(nullptr, VIEW_ROUNDS, PIC_POKER_ROUNDS_PANEL, 24, 138, 1, 0, 255, false);
    AddView(nullptr, 11, PIC_POKER_SHEET_BAND, 27, 46, 1, 0, 255, false);
    AddView(nullptr, 12, PIC_POKER_SHEET_BAND, 27, 90, 1, 0, 255, false);
    AddView(nullptr, 13, PIC_POKER_SHEET_BAND, 27, 425, 1, 0, 255, false);
    AddButton(nullptr, BUTTON_OK, PIC_BUTTON_OK, 396, 437, 5, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, BUTTON_HELP, PIC_BUTTON, 40, 437, 5, GetString(STR_LABEL_HELP), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    AddButton(nullptr, BUTTON_CANCEL, PIC_BUTTON, 516, 437, 5, GetString(STR_LABEL_CANCEL), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 27);
    // Chip k gets button id 3 + k and the k-th picture from kFirstTierChip on, so both runs must
    // stay unbroken and in tier order.
    for (int k = 0; k < POKERTOURN_NUM_TIERS; ++k)
        AddButton(nullptr, BUTTON_FIRST_TIER + k, kFirstTierChip + k, kChipX[k], kChipY, 6, "", FONT_BUTTON,
                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    AddView(nullptr, VIEW_TIER_MARKER, PIC_POKER_TIER_MARKER, kMarkerX[0], kChipY - 5, 5, 0, 255, false);
    if (zelView* marker = FindView(VIEW_TIER_MARKER)) marker->Hide();

    const std::string title =
        FormatMessageString(GetString(titleMessage), {GetString(GetTournamentTitleMessage(t))});
    Line(this, TEXT_TITLE, title.c_str(), FONT_DIALOG_TITLE, 0, 14, 640);
    Line(this, TEXT_ENTRY_FEE, GetString(STR_POKER_SHEET_ENTRY_FEE), FONT_BODY_ON_DARK, 59, 60, 100,
         JUSTIFY_LEFT | JUSTIFY_TOP);
    Line(this, TEXT_HELP_LINE, "", FONT_BODY_ON_DARK, 0, 106, 640);
    Line(this, TEXT_GRAND_PRIZE, "", FONT_BODY_ON_DARK, 0, 382, 640);
    Line(this, TEXT_PLACES, "", FONT_BODY_ON_DARK, 0, 402, 640);
    for (int round = 1; round <= POKERTOURN_NUM_ROUNDS; ++round) {
        const int32_t id = ColumnTextId(round), x = ColumnX(round);
        Line(this, id, GetString(kRoundHeads[round - 1]), FONT_SERIF_LABEL, x, 146, kColumnW);
        Line(this, id + 1, "", FONT_BODY_BOLD, x, 168, kColumnW);
        Line(this, id + 2, GetString(kRoundLengths[round - 1]), FONT_BODY, x, 186, kColumnW);
        Line(this, id + 3, GetString(STR_POKER_SHEET_BET_LIMITS), FONT_SMALL_BOLD, x, 208, kColumnW);
        const int32_t heads[3] = {STR_POKER_SHEET_HAND, STR_POKER_SHEET_EARLY, STR_POKER_SHEET_LATE};
        for (int c = 0; c < 3; ++c)
            Line(this, id + 4 + c, GetString(heads[c]), FONT_SMALL_BOLD, x + kLimitX[c], 228, kLimitW[c]);
        // Each row stands for seven hands: round 1 has 14, hence two rows. RefreshSheet uses the
        // same count and must be changed with this one.
        const int rows = round == 1 ? 2 : 4;
        // In round 2 the last cell has the id 40 + 7 + 3 * 3 + 2 = 58, one below the foot line at
        // id + 19, so a fifth row would run into the foot.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c)
                Line(this, id + 7 + 3 * r + c, "", FONT_BODY, x + kLimitX[c], LimitRowY(r), kLimitW[c]);
        Line(this, id + 19, GetString(kFeet[round - 1][0]), FONT_BODY, x, 334, kColumnW);
        Line(this, id + 20, GetString(kFeet[round - 1][1]), FONT_BODY, x, 350, kColumnW);
    }
}

void PokerTournamentSheet::RefreshSheet() {
    const int32_t t = CheckedTournament();
    for (int round = 1; round <= POKERTOURN_NUM_ROUNDS; ++round) {
        const int32_t id = ColumnTextId(round);
        SetText(id + 1, RoundGameName(t, round));
        const PokerTournRound& r = GetTournamentRound(t, tier, round);
        const int rows = round == 1 ? 2 : 4;
        for (int k = 0; k < rows; ++k) {
            // Rows run 1-7, 8-14, 15-21 and 22-28; round 3 has no fixed length, so its fourth row
            // gets the end 100, which HandRange prints as "22-".
            const int32_t from = 1 + 7 * k;
            const int32_t to = round == 3 && k == 3 ? 100 : from + 6;
            // The limit grows by a fixed step per row and the late one is twice the early: a start
            // of 100 with steps of 50 gives 200 and 400 in the third row.
            const int32_t early = r.startMinimum + k * r.increase;
            char amount[32];
            SetText(id + 7 + 3 * k, HandRange(from, to).c_str());
            SetText(id + 8 + 3 * k, FormatDollars(early, amount));
            SetText(id + 9 + 3 * k, FormatDollars(2 * early, amount));
        }
    }
    int32_t prizes[POKERTOURN_NUM_PLACES];
    GetTournamentPrizes(t, tier, prizes);
    // The second and third prizes go into one message, so each needs a buffer of its own.
    char first[32], second[32], third[32];
    FormatDollars(prizes[0], first);
    FormatDollars(prizes[1], second);
    FormatDollars(prizes[2], third);
    SetText(TEXT_GRAND_PRIZE, FormatMessageString(GetString(STR_POKER_SHEET_GRAND_PRIZE), {first}).c_str());
    SetText(TEXT_PLACES, FormatMessageString(GetString(STR_POKER_SHEET_PLACES), {second, third}).c_str());
}

// To be called again after a change of tier; without a marker on the sheet nothing happens.
void PokerTournamentSheet::PlaceTierMarker() {
    if (zelView* marker = FindView(VIEW_TIER_MARKER)) {
        marker->MoveTo(TierMarkerX(tier), kChipY - 5);
        marker->Show();
    }
}
