/*
 * Puts the pay table on screen while the pointer is on its button. The button's HandleEvent turns
 * pointer events into ShowPayout and HidePayout calls on the ticket dialog. ShowFor takes title,
 * picture and rows from GetKenoPayoutTable and makes the parts it still lacks. The title and frame
 * outlive a Hide, but the row texts do not, so a null row pointer stands for a row that is not on
 * show.
 */
#include "games/keno/KenoPayoutDisplay.h"

#include "casino/KenoPayout.h"
#include "data/DataIds.h"
#include "games/keno/KenoParts.h"
#include "games/keno/KenoPayoutRows.h"
#include "games/keno/KenoTicketDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

namespace {

// Hit counts right-aligned and centred on their row.
constexpr uint32_t kRowJustification = JUSTIFY_RIGHT | JUSTIFY_MIDDLE;
// Row r starts at y + 47 + 15 * r, so row 2 lies at y + 77.
constexpr int32_t kRowHeight = 15;
constexpr int32_t kFirstRowY = 47;

} // namespace

KenoPayoutDisplay::~KenoPayoutDisplay() {
    DeleteKenoPart(titleText);
    DeleteKenoPart(frameView);
    for (int r = 0; r < KENO_PAYOUT_MAX_ROWS; ++r) {
        DeleteKenoPart(hitTexts[r]);
        DeleteKenoPart(payTexts[r]);
    }
}

// Counting the pay texts is enough, as ShowFor makes, shows and deletes the two texts of a row
// together.
int KenoPayoutDisplay::CountRows() const {
    int n = 0;
    for (zelText* t : payTexts)
        if (t && t->IsShown()) ++n;
    return n;
}

// May be called again while the table is up: existing texts are rewritten in place. Going from a
// table of 8 rows to one of 5 rewrites rows 0 to 4 and deletes rows 5 to 7.
void KenoPayoutDisplay::ShowFor(int mode, int spots, bool special, int price) {
    // The one pay table the settlement pays from.
    const KenoPayoutTable table = GetKenoPayoutTable(mode, spots, special, price);
    const int32_t x = GetViewX(), y = GetViewY(), p = GetPriority();
    SetView(table.picture);
    if (!titleText)
        titleText = MakeKenoText(GetPlane(), "", FONT_DIALOG_TITLE, 200, 25, x + 9, y + 7, p + 1,
                                 JUSTIFY_LEFT | JUSTIFY_MIDDLE);
    // The arguments come from the table, not from the parameters, because a price of 0 has become
    // 1 there.
    char title[256];
    if (table.title == STR_KENO_PAYS_SPOTS)
        FormatMessageText(title, GetString(table.title), {table.spots, table.price});
    else
        FormatMessageText(title, GetString(table.title), {});
    titleText->SetText(title);
    titleText->Show();
    if (!frameView) {
        frameView = new zelView;
        frameView->SetPlane(GetPlane());
        frameView->InitView(PIC_KENO_PAY_FRAME, x, y, p + 1, -1);
    }
    frameView->Show();
    for (int r = 0; r < KENO_PAYOUT_MAX_ROWS; ++r) {
        if (r >= int(table.rows.size())) {
            DeleteKenoPart(hitTexts[r]);
            DeleteKenoPart(payTexts[r]);
            continue;
        }
        const int32_t rowY = y + kFirstRowY + kRowHeight * r;
        if (!hitTexts[r])
            hitTexts[r] = MakeKenoText(GetPlane(), "", FONT_BODY, 20, kRowHeight, x + 12, rowY, p + 1,
                                       kRowJustification);
        // The two boxes overlap, so the pay text sits one priority above the hit text. Right
        // alignment keeps the columns apart: hits end at x + 32, pays at x + 160.
        if (!payTexts[r])
            payTexts[r] = MakeKenoText(GetPlane(), "", FONT_BODY, 140, kRowHeight, x + 20, rowY, p + 2,
                                       kRowJustification);
        hitTexts[r]->SetText(table.rows[size_t(r)].hitText.c_str());
        payTexts[r]->SetText(table.rows[size_t(r)].payText.c_str());
        hitTexts[r]->Show();
        payTexts[r]->Show();
    }
    zelView::Show();
}

void KenoPayoutDisplay::Hide() {
    if (titleText) titleText->Hide();
    if (frameView) frameView->Hide();
    for (int r = 0; r < KENO_PAYOUT_MAX_ROWS; ++r) {
        DeleteKenoPart(hitTexts[r]);
        DeleteKenoPart(payTexts[r]);
    }
    zelView::Hide();
}

void KenoDialogPayoutButton::HandleEvent(zelEvent* event) {
    if (!event || !IsVisible()) return;
    auto* dialog = dynamic_cast<KenoTicketDialog*>(GetPlane());
    if (!dialog) return;
    const bool onMe = OnMe(event);
    // A move another control took for itself still leaves the button: the
    // table must not stay over the window with the pointer elsewhere.
    if (event->m_bClaimed && onMe) return;
    if (onMe) {
        // Asked for at every unclaimed event on the button, not just on entry, while the look is
        // set only when it changes.
        dialog->ShowPayout();
        if (GetState() != LOOK_HOVER) SetState(LOOK_HOVER);
        event->m_bClaimed = true;
        return;
    }
    // Reached by events off the button, claimed or not. The visibility test keeps these from
    // hiding the table over and over.
    if (GetState() != LOOK_NORMAL) SetState(LOOK_NORMAL);
    if (KenoPayoutDisplay* table = dialog->GetPayoutDisplay(); table && table->IsVisible())
        dialog->HidePayout();
}
