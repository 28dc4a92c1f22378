/*
 * Implements the helpers the poker displays share for the window, the room's menu commands, the
 * hand labels and the tournament's status. The room is fetched anew on each call, and without one
 * the menu and tournament helpers do nothing.
 */
#include "games/tablepoker/TablePokerTableDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/SettingsDialog.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

namespace {

constexpr int32_t kLabelPriority = 81;

} // namespace

void TablePokerTableView::InitTable(int32_t title, int32_t picture) {
    if (g_poShell) g_poShell->SetWindowTitle(GetString(title));
    if (CasinoRoom* room = GetCasinoRoom()) {
        room->SetPicture(picture);
        EnableActions(false);
    }
}

void TablePokerTableView::EnableActions(bool on) {
    CasinoRoom* room = GetCasinoRoom();
    if (!room) return;
    for (int32_t command : m_aActions) {
        // A table with fewer than two commands fills the gap with -1, which must not reach the
        // room as a command id.
        if (command < 0) continue;
        if (on)
            room->EnableMenuItem(command, true);
        else
            room->DisableMenuItem(command);
    }
}

zelText* TablePokerTableView::NewHandLabel(zelPlane* plane) {
    auto* label = new zelText;
    if (plane) label->SetPlane(plane);
    label->Setup("", FONT_TABLE_LABEL, TP_LABEL_WIDTH, TP_LABEL_HEIGHT, 0, 0, kLabelPriority,
                 JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    label->Hide();
    return label;
}

// The null test on p comes before its inRound flag is read, so an empty seat simply shows no
// stakes.
bool TablePokerTableView::ShowsTournamentStakes(int seat, CasinoPlayer* p) {
    CasinoRoom* room = GetCasinoRoom();
    return room && room->InATournament() && !room->IsSeatMoneyHidden(seat) && p && p->inRound;
}

void TablePokerTableView::ShowTournamentStatus() {
    CasinoRoom* room = GetCasinoRoom();
    if (room && room->InATournament() && !g_poSettingsDialog) roomseams::ShowTournamentStatusDialog();
}
