/*
 * Edits one keno ticket in place through a pointer to the caller's record, so there is no copy to
 * write back. Numbers stand packed at the front of the record with zeros behind them, and IndexOf
 * relies on that. The price follows the count of numbers and the special bet. Accepted changes end
 * in NotifyDialog, and once SetFirstGame has stamped a game, numbers and mode are locked.
 */
#include "games/keno/KenoTicket.h"

#include "casino/KenoPayout.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>

int KenoTicket::PlainPrice(int price) {
    switch (price) {
    case 7:
        return 1;
    case 14:
        return 5;
    case 28:
        return 10;
    case 70:
        return 20;
    default:
        return price;
    }
}

// Pairs with PlainPrice: 5 becomes 14 and 14 becomes 5 again; a price outside the pairs, such as
// 2, passes through unchanged.
int KenoTicket::SpecialPrice(int price) {
    switch (price) {
    case 1:
        return 7;
    case 5:
        return 14;
    case 10:
        return 28;
    case 20:
        return 70;
    default:
        return price;
    }
}

void KenoTicket::Initialize() {
    record->cPickMode = KENO_MODE_OWN_PICK;
    record->cDollarsPerGame = 1;
    record->cGames = 1;
    record->ucSpecialBet = 0;
    record->ucOldTicket = 0;
    record->iFirstGame = 0;
    record->iWinnings = 0;
    std::fill(std::begin(record->aucNumbers), std::end(record->aucNumbers), 0);
}

void KenoTicket::Attach(KenoTicketRecord* r) {
    record = r;
    if (record && record->GetModeByte() == KENO_MODE_FREE) Initialize();
    NotifyDialog();
}

void KenoTicket::Reset() {
    if (record) Initialize();
    NotifyDialog();
}

int KenoTicket::CountNumbers() const {
    if (!record) return 0;
    return int(std::count_if(std::begin(record->aucNumbers), std::end(record->aucNumbers),
                             [](uint8_t n) { return n != 0; }));
}

// Searches the first CountNumbers entries, so a gap hides picks: 0, 5, 7 counts 2 and the search
// stops before the 7.
int KenoTicket::IndexOf(int number) const {
    if (!record || number == 0) return -1;
    const int count = CountNumbers();
    for (int i = 0; i < count; ++i)
        if (record->aucNumbers[i] == number) return i;
    return -1;
}

bool KenoTicket::IsEditable() const {
    return record && record->iFirstGame == 0;
}

void KenoTicket::ToggleNumber(int n) {
    if (!IsEditable() || !ZEL_ASSERT(n >= 1 && n <= KENO_NUMBER_COUNT)) return;
    uint8_t* picks = record->aucNumbers;
    // Picks stand packed from the first entry; a record that is not (a damaged
    // profile) is packed now, keeping the order.
    std::stable_partition(picks, picks + KENO_MAX_PICKS, [](uint8_t p) { return p != 0; });
    const int at = IndexOf(n);
    int count = CountNumbers();
    if (at >= 0) {
        // Closes the gap: 5, 9, 12 without 9 becomes 5, 12, 0.
        std::copy(picks + at + 1, picks + KENO_MAX_PICKS, picks + at);
        picks[KENO_MAX_PICKS - 1] = 0;
        --count;
        if (count < 10 && record->cDollarsPerGame == 2) record->cDollarsPerGame = 1;
    } else {
        if (count >= KENO_MAX_PICKS || record->GetModeByte() >= KENO_MODE_EDGE) return;
        picks[count++] = uint8_t(n);
        // The tenth number turns a price of 1 into 2; the twentieth turns 1, 2 or 5 into 5 and a
        // higher price into 10.
        if (count == KENO_MAX_PICKS)
            record->cDollarsPerGame = record->cDollarsPerGame < 6 ? 5 : 10;
        else if (count > 9 && record->cDollarsPerGame == 1)
            record->cDollarsPerGame = 2;
        else if (count < 10 && record->cDollarsPerGame == 2)
            record->cDollarsPerGame = 1;
    }
    // The special bet needs four to six numbers: at 14 with four, removing one drops the bet and
    // gives price 5.
    if ((count < 4 || count > 6) && record->ucSpecialBet) {
        record->ucSpecialBet = 0;
        record->cDollarsPerGame = int8_t(PlainPrice(record->cDollarsPerGame));
    }
    NotifyDialog();
}

void KenoTicket::SetPickMode(int m) {
    if (!ZEL_ASSERT(m >= KENO_MODE_OWN_PICK && m <= KENO_MODE_LEFT_HALF) || !IsEditable()) return;
    const bool quick = m >= KENO_MODE_QUICK_5 && m <= KENO_MODE_QUICK_20;
    // A quick pick may be chosen again, to draw new numbers.
    if (!quick && m == record->GetModeByte()) return;
    record->cPickMode = int8_t(m);
    std::fill(std::begin(record->aucNumbers), std::end(record->aucNumbers), 0);
    if (quick) {
        // A number drawn twice is toggled off again, so the loop ends with that
        // many distinct numbers.
        const int target = m == KENO_MODE_QUICK_5 ? 5 : m == KENO_MODE_QUICK_10 ? 10 : 20;
        while (CountNumbers() != target)
            ToggleNumber(RandomNumber(KENO_NUMBER_COUNT) + 1);
        // Redrawing a quick pick whose count is still short resets the mode to own pick, so the
        // mode is written again after the loop.
        record->cPickMode = int8_t(m);
    } else if (m >= KENO_MODE_EDGE) {
        SetPrice(5);
    }
    NotifyDialog();
}

void KenoTicket::SetSpecialBet(bool on) {
    if (record) {
        record->ucSpecialBet = on ? 1 : 0;
        record->cDollarsPerGame =
            int8_t(on ? SpecialPrice(record->cDollarsPerGame) : PlainPrice(record->cDollarsPerGame));
    }
    NotifyDialog();
}

void KenoTicket::SetPrice(uint8_t price) {
    if (record) record->cDollarsPerGame = int8_t(price);
    NotifyDialog();
}

void KenoTicket::SetNumGames(uint8_t games) {
    // Zero stands for an emptied games field; SubmitTicket raises it to 1.
    if (record) record->cGames = int8_t(games);
    NotifyDialog();
}

void KenoTicket::SetFirstGame() {
    if (record && m_poHost) record->iFirstGame = m_poHost->GetCurrentKenoGame();
    NotifyDialog();
}

void KenoTicket::SetWinnings(int32_t amount) {
    if (record) record->iWinnings = amount;
    NotifyDialog();
}

void KenoTicket::NotifyDialog() {
    if (m_poHost) m_poHost->RefreshTicket();
}
