/*
 * Fills a small card with a player's money, taken from the player and the casino room. Build
 * creates the texts on its first call and rewrites the same ones, found by id, on later calls. The
 * card picture is replaced each time, since its frame depends on the player.
 */
#include "casino/GamblerStatsDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/Money.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <string>

GamblerStatsDialog::GamblerStatsDialog() : zelDialogBox(false, nullptr) {
    SetDragHeight(0);
    SetPicture(PIC_GAMBLER_STATS, 0);
}

GamblerStatsDialog::~GamblerStatsDialog() {
    if (g_poGamblerStatsDialog == this) g_poGamblerStatsDialog = nullptr;
}

void GamblerStatsDialog::Build(CasinoPlayer* player) {
    if (!player) return;
    CasinoRoom* room = GetCasinoRoom();
    const int seat = player->GetSeat();
    Money onTable;
    if (room) room->AddPlayerMoneyInPlay(seat, &onTable);
    const Money round = player->GetRoundResult();
    // Even only for exactly nothing: fifty cents lost is a loss.
    const int32_t roundLabel = round.IsZero()            ? STR_STATS_ROUND_EVEN
                               : player->IsLosingRound() ? STR_STATS_ROUND_LOST
                                                         : STR_STATS_ROUND_WON;
    // The label already says won or lost, so the amount goes without its sign: -2 dollars and -50
    // cents show as 2 dollars and 50 cents lost.
    const Money size{round.dollars < 0 ? -round.dollars : round.dollars,
                     round.cents < 0 ? -round.cents : round.cents};
    // In a tournament the room can hide a seat's money; the on-table value is then left empty
    // while its label stays.
    const bool hidden = room && room->InATournament() && room->IsSeatMoneyHidden(seat);
    const std::string values[4] = {MoneyText(player->GetBankroll()), hidden ? "" : MoneyText(onTable),
                                   MoneyText(size, false), MoneyText(player->GetRoomResult())};
    const int32_t labels[4] = {STR_STATS_BANKROLL, STR_STATS_ON_TABLE, roundLabel, STR_STATS_THIS_VISIT};
    for (int r = 0; r < 4; ++r) {
        // The four rows lie at y 29, 42, 55 and 68.
        const int32_t y = 29 + 13 * r;
        if (zelText* t = FindText(r))
            t->SetText(GetString(labels[r]));
        else
            AddText(nullptr, r, GetString(labels[r]), FONT_HELP, 60, 14, 5, y, 2, JUSTIFY_RIGHT | JUSTIFY_TOP,
                    -1);
        if (zelText* t = FindText(4 + r))
            t->SetText(values[r].c_str());
        else
            AddText(nullptr, 4 + r, values[r].c_str(), FONT_HELP, 105, 15, 70, y, 2,
                    JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
    zelText* name = FindText(8);
    if (!name) name = AddText(nullptr, 8, "", FONT_BODY, 140, 15, 5, 6, 2, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    name->SetTextFitting(player->GetName());
    // The old card goes first, so a changed credit level shows and a computer player keeps no card
    // from an earlier call.
    DeleteView(nullptr, 0);
    if (player->IsHuman())
        AddView(nullptr, 0, PIC_SMALL_CARDS, 146, 8, 1, player->GetCreditLevel(), 255, false);
}
