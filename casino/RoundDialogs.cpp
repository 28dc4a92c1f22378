/*
 * Builds two dialogs that each report a button press to the casino room, and a card of a player's
 * money figures. The button dialogs store nothing: OnButton passes the press, and for the results
 * the check box state, straight on. The money card works the other way, pulling its figures from
 * the player and the room on each Build and writing them into texts found by id, so it can be
 * refreshed in place.
 */
#include "casino/RoundDialogs.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "shell/MessageTable.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

namespace {

std::string Text(Money amount, bool showMinus) {
    char text[MONEY_BUFFER_SIZE] = {};
    return FormatMoney(amount, text, sizeof text, true, true, showMinus);
}

} // namespace

FinishedBettingDialog::FinishedBettingDialog() : zelDialogBox(false, nullptr) {
    SetDragHeight(16);
}

void FinishedBettingDialog::Build() {
    SetPicture(PICTURE_FINISHED_BETTING, 0);
    AddText(nullptr, -1, GetString(3200047), 31, 53, 17, 43, 1, 2, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddButton(nullptr, 0, 3200229, 28, 25, 2, GetString(500046), 72, 75, 74, -1, 13);
}

void FinishedBettingDialog::OnButton(int32_t) {
    // The id is ignored, since Build adds a single button.
    if (CasinoRoom* room = GetCasinoRoom()) room->OnFinishedBetting();
}

FinishedViewingResultsDialog::FinishedViewingResultsDialog() : zelDialogBox(false, nullptr) {
    SetDragHeight(16);
}

void FinishedViewingResultsDialog::Build() {
    SetPicture(PICTURE_FINISHED_VIEWING, 0);
    AddText(nullptr, -1, GetString(3200054), 31, 73, 17, 34, 1, 2, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddButton(nullptr, 0, BUTTON_ROUND, 4, 25, 2, GetString(103), 72, 75, 74, -1, 13);
    AddCheckBox(nullptr, 1, 3200201, 5, 55, 2, GetString(104), 31, 69, 66, -1, 20, 0);
}

void FinishedViewingResultsDialog::OnButton(int32_t id) {
    if (id != 0) return;
    zelCheckBox* box = FindCheckBox(1);
    // A missing check box counts as unchecked.
    if (CasinoRoom* room = GetCasinoRoom()) room->OnFinishedViewingResults(box && box->IsChecked());
}

GamblerStatsDialog::GamblerStatsDialog() : zelDialogBox(false, nullptr) {
    SetDragHeight(0);
    SetPicture(PICTURE_GAMBLER_STATS, 0);
}

void GamblerStatsDialog::Build(CasinoPlayer* player) {
    if (!player) return;
    CasinoRoom* room = GetCasinoRoom();
    const int seat = player->GetSeat();
    Money onTable;
    if (room) room->AddPlayerMoneyInPlay(seat, &onTable);
    const Money round = player->GetRoundResult();
    // Even only for exactly nothing: fifty cents lost is a loss.
    const int32_t roundLabel = round.IsZero() ? 3200058 : player->IsLosingRound() ? 3200060 : 3200059;
    // The label chosen above tells a loss from a win, so the amount drops its sign: -3 dollars and
    // -50 cents become 3 and 50.
    const Money size{round.dollars < 0 ? -round.dollars : round.dollars,
                     round.cents < 0 ? -round.cents : round.cents};
    // Hiding blanks the money in play alone; the bankroll, round and room figures still show.
    const bool hidden = room && room->InATournament() && room->IsSeatMoneyHidden(seat);
    const std::string values[4] = {Text(player->GetBankroll(), true), hidden ? "" : Text(onTable, true),
                                   Text(size, false), Text(player->GetRoomResult(), true)};
    const int32_t labels[4] = {3200055, 3200056, roundLabel, 3200057};
    // Row r pairs label id r with value id 4 + r, so row 2 is texts 2 and 6 at y 55. The first
    // call creates the texts and later calls reword them.
    for (int r = 0; r < 4; ++r) {
        const int32_t y = 29 + 13 * r;
        if (zelText* t = FindText(r))
            t->SetText(GetString(labels[r]));
        else
            AddText(nullptr, r, GetString(labels[r]), 35, 60, 14, 5, y, 2, JUSTIFY_RIGHT | JUSTIFY_TOP, -1);
        if (zelText* t = FindText(4 + r))
            t->SetText(values[r].c_str());
        else
            AddText(nullptr, 4 + r, values[r].c_str(), 35, 105, 15, 70, y, 2, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
    zelText* name = FindText(8);
    if (!name) name = AddText(nullptr, 8, "", 31, 140, 15, 5, 6, 2, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    name->SetTextFitting(player->GetName());
    // Removed before it is added again, because the cel is the credit level and may differ from
    // the last call's; a player who is not human is left without a card.
    DeleteView(nullptr, 0);
    if (player->IsHuman())
        AddView(nullptr, 0, PICTURE_SMALL_CARD, 146, 8, 1, player->GetCreditLevel(), 255, false);
}
