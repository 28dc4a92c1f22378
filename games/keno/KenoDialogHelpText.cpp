/*
 * Chooses one line of help for whatever control of the ticket window lies under an event. The 80
 * number boxes are tried first, and their text depends on the mode entry, the check and whether
 * the number was drawn. If no box is hit, ControlHelp walks the other controls in a fixed order
 * and gives back a string id, or 0. The dialog's state is read afresh for each event, so the help
 * follows the ticket without being told of changes.
 */
#include "games/keno/KenoDialogHelpText.h"

#include "casino/KenoPayout.h"
#include "data/DataIds.h"
#include "games/keno/KenoPayoutDisplay.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/keno/KenoTicketDialog.h"
#include "games/keno/KenoTicketLists.h"
#include "shell/MessageTable.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"

namespace {

// A null or hidden control counts as not hit, so callers can pass a getter's result straight in.
bool Under(zelFeature* f, zelEvent* event) {
    return f && f->IsVisible() && f->OnMe(event);
}

// The help of the first control of the window's list that lies under the
// event, 0 when none does.
int32_t ControlHelp(KenoTicketDialog* d, zelEvent* event) {
    const int checked = d->CountCheckedNumbers();
    const KenoTicketRecord* shown = d->GetShownRecord();
    // A ticket with a first game number is in play; 0 there means it has not been played.
    const bool played = shown && shown->iFirstGame != 0;
    if (Under(d->GetButton(KENO_BUTTON_NEW), event)) return STR_KENO_HELP_NEW;
    if (Under(d->GetButton(KENO_BUTTON_COPY), event)) return STR_KENO_HELP_COPY;
    if (Under(d->GetButton(KENO_BUTTON_DELETE), event)) return STR_KENO_HELP_DELETE;
    if (Under(d->GetButton(KENO_BUTTON_DONE), event)) return STR_KENO_HELP_DONE;
    if (zelButton* play = d->GetButton(KENO_BUTTON_PLAY); Under(play, event)) {
        if (play->IsEnabled()) return STR_KENO_HELP_PLAY;
        // The played test comes before the pick counts: a played ticket holding 17 numbers gets
        // the played help, not the one for 16 to 19.
        if (played) return STR_KENO_HELP_PLAY_PLAYED;
        if (checked == 0) return STR_KENO_HELP_PLAY_NO_PICKS;
        if (checked >= 16 && checked <= 19) return STR_KENO_HELP_PLAY_16_TO_19;
        return STR_KENO_HELP_PLAY_PLAYED;
    }
    if (Under(d->GetPayoutButton(), event)) {
        // A bet on a part of the board has its table without a number picked.
        const int mode = shown ? shown->GetModeByte() : int(KENO_MODE_OWN_PICK);
        // The range test relies on the part modes from EDGE to LEFT_HALF having consecutive
        // values.
        const bool part = mode >= KENO_MODE_EDGE && mode <= KENO_MODE_LEFT_HALF;
        // With no numbers checked, an own pick gets the empty-table help while an edge bet still
        // gets the normal one.
        return checked == 0 && !part ? STR_KENO_HELP_PAYS_EMPTY : STR_KENO_HELP_PAYS;
    }
    if (Under(d->GetDropList(KENO_DROP_LIST_DRAWS), event)) return STR_KENO_HELP_DRAWS;
    if (zelDropListButton* modes = d->GetDropList(KENO_DROP_LIST_MODE); Under(modes, event))
        return modes->IsEnabled() ? STR_KENO_HELP_MODE : STR_KENO_HELP_MODE_OFF;
    if (Under(d->GetSpotCountText(), event)) {
        // A box that is checked but disabled still selects the special text, because the bet is
        // part of the ticket.
        zelCheckBox* special = d->GetSpecialBetBox();
        return special && (special->IsEnabled() || special->IsChecked()) ? STR_KENO_HELP_SPOTS_SPECIAL
                                                                         : STR_KENO_HELP_SPOTS;
    }
    if (KenoItemScroller* player = d->GetPlayerScroller()) {
        if (Under(player->GetItemText(), event)) return STR_KENO_HELP_PLAYER;
        if (Under(player->GetDownButton(), event) || Under(player->GetUpButton(), event))
            return STR_KENO_HELP_PLAYER_ARROWS;
    }
    if (KenoItemScroller* price = d->GetPriceScroller()) {
        if (Under(price->GetItemText(), event)) return STR_KENO_HELP_PRICE;
        if (Under(price->GetDownButton(), event) || Under(price->GetUpButton(), event))
            return STR_KENO_HELP_PRICE_ARROWS;
    }
    if (Under(d->GetGamesBox(), event)) return STR_KENO_HELP_GAMES;
    if (Under(d->GetCostText(), event)) return STR_KENO_HELP_COST;
    if (Under(d->GetGameRangeText(), event)) return STR_KENO_HELP_RANGE;
    if (KenoDialogWinGameScroller* browser = d->GetWinGameScroller())
        if (Under(browser->GetPreviousButton(), event) || Under(browser->GetNextButton(), event))
            return STR_KENO_HELP_BROWSE;
    if (KenoScrollBox* tickets = d->GetTicketScroller())
        if (Under(tickets, event) || Under(tickets->GetUpButton(), event) ||
            Under(tickets->GetDownButton(), event) || Under(tickets->GetThumb(), event))
            return STR_KENO_HELP_TICKETS;
    if (Under(d->GetTicketCountText(), event)) return STR_KENO_HELP_TICKET_COUNT;
    if (Under(d->GetWinningsText(), event)) return STR_KENO_HELP_RESULT;
    // 0 means no help, so a help string with the id 0 would be taken by HandleEvent for a miss.
    return 0;
}

} // namespace

void KenoDialogHelpText::HandleEvent(zelEvent* event) {
    KenoTicketDialog* d = g_poKenoTicketDialog;
    if (!event || !d) return;
    for (int n = 1; n <= 80; ++n) {
        KenoNumberCheckBox* box = d->GetNumberBox(n);
        if (!Under(box, event)) continue;
        zelDropListButton* modes = d->GetDropList(KENO_DROP_LIST_MODE);
        const int32_t entry = modes ? modes->GetSelectedId() : -1;
        const KenoDialogWinGameScroller* browser = d->GetWinGameScroller();
        const bool drawn = browser && browser->IsHighlighted(n);
        // A ticket in play cannot lose a number: its help does not offer it.
        const KenoTicketRecord* shown = d->GetShownRecord();
        const bool played = shown && shown->iFirstGame != 0;
        // A bet on part of the board overrides the box's own state. Otherwise a checked and drawn
        // number is a hit, and the played flag matters only for a checked number that was not
        // drawn.
        if (entry >= KENO_ENTRY_EDGE && entry <= KENO_ENTRY_LEFT_HALF)
            SetText(GetString(STR_KENO_HELP_PART_BET));
        else if (box->IsChecked() && drawn)
            SetText(GetString(STR_KENO_HELP_HIT));
        else if (box->IsChecked())
            SetText(GetString(played ? STR_KENO_HELP_PICKED_PLAYED : STR_KENO_HELP_PICKED));
        else if (drawn)
            SetText(GetString(STR_KENO_HELP_DRAWN));
        else
            SetText("");
        // Returns even when the line was just emptied, so a plain number box never falls through
        // to ControlHelp.
        return;
    }
    if (const int32_t help = ControlHelp(d, event)) {
        SetText(GetString(help));
        return;
    }
    // Only a mouse move over nothing clears the line; other events that hit no control leave the
    // last help standing.
    if (event->m_iType == EVENT_MOUSE_MOVE) SetText("");
}
