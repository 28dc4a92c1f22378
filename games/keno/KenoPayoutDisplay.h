// The pay table of the ticket window's shown ticket, shown while the pointer
// rests on the pay-table button: a title and a row for each number of hits
// that pays, the amounts read from the casino's one pay table, so that what
// the window shows is what the settlement pays.
#pragma once
#include "zellib/zelButton.h"
#include "zellib/zelView.h"

#include <cstdint>

class zelText;

constexpr int KENO_PAYOUT_MAX_ROWS = 21;

class KenoPayoutDisplay : public zelView {
public:
    KenoPayoutDisplay() = default;
    ~KenoPayoutDisplay() override;

    // The table for a ticket of `spots` checked numbers in `mode`.
    void ShowFor(int mode, int spots, bool special, int price);
    // The rows' texts go.
    void Hide() override;

    zelText* GetTitleText() const { return titleText; }
    zelText* GetHitText(int row) const {
        return row >= 0 && row < KENO_PAYOUT_MAX_ROWS ? hitTexts[row] : nullptr;
    }
    zelText* GetPayText(int row) const {
        return row >= 0 && row < KENO_PAYOUT_MAX_ROWS ? payTexts[row] : nullptr;
    }
    zelView* GetFrameView() const { return frameView; }
    // Rows shown.
    int CountRows() const;

private:
    zelText* titleText = nullptr;
    zelText* hitTexts[KENO_PAYOUT_MAX_ROWS] = {};
    zelText* payTexts[KENO_PAYOUT_MAX_ROWS] = {};
    zelView* frameView = nullptr;
};

// Shows the table while the pointer is on it; never pressed.
class KenoDialogPayoutButton : public zelButton {
public:
    void HandleEvent(zelEvent* event) override;
};
