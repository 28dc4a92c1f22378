/*
 * Presents the final places with their prizes and, on OK, settles the tournament. The constructor
 * takes the tier and prizes from the game, Build has the game complete its standings if need be
 * and reads the names from them, and OnButton closes the box before it tells the game to pay and
 * end.
 */
#include "games/poker/PokerTournamentWinnerDialog.h"

#include "data/DataIds.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerRoom.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelText.h"

namespace {

constexpr int32_t kTrophyCorners[POKERTOURN_NUM_TIERS][2] = {
    {174, 215}, {229, 238}, {284, 245}, {339, 240}, {407, 207}};
constexpr int32_t kTrophyX = 202, kTrophyY = 40;
constexpr int32_t kTrophySpeed = 5;

} // namespace

// A tier out of range reads as tier 0, and either result pointer may be null.
void PokerTournamentWinnerDialog::GetTrophyCorner(int t, int32_t* a, int32_t* b) {
    const int k = t >= 0 && t < POKERTOURN_NUM_TIERS ? t : 0;
    if (a) *a = kTrophyCorners[k][0];
    if (b) *b = kTrophyCorners[k][1];
}

// Without a game the tier and prizes stay 0, and Build stops after the trophy.
PokerTournamentWinnerDialog::PokerTournamentWinnerDialog(PokerGame* game, int32_t exitCodeIn)
    : zelDialogBox(true, nullptr), m_poGame(game), exitCode(exitCodeIn) {
    if (game) {
        tier = game->GetTier();
        GetTournamentPrizes(game->GetTournamentIndex(), tier, prizes);
    }
}

PokerTournamentWinnerDialog::~PokerTournamentWinnerDialog() {
    // The trophy belongs to the dialog and goes here, while the plane it stands on still exists.
    delete trophy;
    trophy = nullptr;
}

void PokerTournamentWinnerDialog::Build() {
    SetPicture(PIC_POKER_WINNER_DIALOG, 0);
    SetTitle(GetString(STR_POKER_END_OF_TOURNAMENT), FONT_DIALOG_TITLE, 0, 0);
    AddButton(nullptr, BUTTON_OK, PIC_BUTTON_OK, 176, 295, 5, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddText(nullptr, -1, GetString(STR_POKER_WINNER_LABEL), FONT_LABEL_GOLD_SMALL, 120, 18, 16, 44, 5,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, -1, GetString(STR_POKER_PLACE_HEAD), FONT_SMALL_BOLD, 55, 18, 110, 109, 5,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, -1, GetString(STR_POKER_PRIZE_HEAD), FONT_SMALL_BOLD, 80, 18, 169, 109, 5,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);

    int32_t a = 0, b = 0;
    GetTrophyCorner(tier, &a, &b);
    trophy = new zelProp;
    trophy->SetPlane(this);
    // The corner is taken off the wanted place: tier 0 gives 202 - 174 = 28 and 40 - 215 = -175.
    // The picture falls back to tier 0 as the corner does, so the two agree.
    trophy->InitView(PIC_POKER_TROPHIES + (tier >= 0 && tier < POKERTOURN_NUM_TIERS ? tier : 0), kTrophyX - a,
                     kTrophyY - b, 4, -1);
    trophy->SetCycleSpeed(kTrophySpeed);
    trophy->SetCycle(new zelCycleForward);
    trophy->Show();

    if (!m_poGame) return;
    // Slots 0-5 hold places 7 to 2 and slot 6 the winner, with -1 for an empty one. Open slots
    // must be filled before the names are read below.
    int filled = 0;
    for (int slot = 0; slot < 6; ++slot)
        if (m_poGame->GetStanding(slot) != -1) ++filled;
    if (filled < 6) m_poGame->RecordFinalStandings();
    // Null for an empty slot or a seat without a player; that entry is then left out.
    auto nameOf = [this](int slot) -> const char* {
        const int32_t seat = m_poGame->GetStanding(slot);
        PokerPlayer* p = seat >= 0 ? m_poGame->GetPlayer(seat) : nullptr;
        return p ? p->GetName() : nullptr;
    };
    char money[32];
    if (const char* winner = nameOf(6)) {
        AddText(nullptr, TEXT_WINNER, winner, FONT_DIALOG_TITLE, 82, 20, 20, 65, 5,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        FormatDollars(prizes[0], money);
        AddText(nullptr, TEXT_FIRST_PRIZE, money, FONT_LABEL_GOLD, 82, 20, 20, 95, 5,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
    for (int k = 0; k < 6; ++k) {
        // Place 2 comes from slot 5 and place 7 from slot 0. A missing name leaves its row blank
        // and the others where they are.
        const int place = k + 2;
        const char* name = nameOf(7 - place);
        const int32_t y = 134 + 25 * k;
        const int32_t id = TEXT_FIRST_ROW + 3 * k;
        if (!name) continue;
        AddText(nullptr, id, name, FONT_BODY, 94, 18, 14, y, 5, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        AddText(nullptr, id + 1, GetPlaceName(place), FONT_BODY, 55, 18, 110, y, 5,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        FormatDollars(prizes[place - 1], money);
        AddText(nullptr, id + 2, money, FONT_BODY, 80, 18, 169, y, 5, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
}

void PokerTournamentWinnerDialog::OnButton(int32_t id) {
    if (id != BUTTON_OK) return;
    // Both are copied because the dialog is closed before they are used.
    PokerGame* game = m_poGame;
    const int32_t reason = exitCode;
    if (roomPoker && roomPoker->GetWinnerDialog() == this)
        roomPoker->CloseEndOfTournament();
    else
        Dispose();
    if (!game) return;
    game->AwardTournamentPrize();
    game->EndPokerTournament(reason);
}
