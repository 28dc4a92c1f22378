/*
 * Moves money between a player's bankroll and a bet spot, in whole dollars. AddChip and RemoveChip
 * ask the game's override for permission, then both go through PlaceChip, which settles the
 * amount, pays or refunds the bankroll and stores the result through SetAmount. The table supplies
 * the player, the limits and the messages. Clicks that come too early wait in HeldChips and later
 * take the same path through AddChip.
 */
#include "casino/CasinoBet.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "zellib/platform/Assert.h"

#include <cstdint>

const int32_t kChipDenominations[NUM_CHIP_DENOMINATIONS] = {
    100000000, 10000000, 1000000, 500000, 100000, 50000, 25000, 10000, 5000, 1000, 500, 100, 50, 25, 10, 5, 1,
};

// The room is looked up on each call and not stored, so a bet without its own table follows a
// change of room. The result can be null, and callers check it.
CasinoBetTable* CasinoBet::GetTable() {
    return m_pTable ? m_pTable : GetCasinoRoom();
}

void CasinoBet::SetAmount(Money amount, int seat, int part) {
    if (!IsSeat(seat) || !IsPart(part)) {
        ZEL_ASSERT(false);
        return;
    }
    // Compared before the store, while the old amount is still there. Clearing a spot is silent,
    // since the new amount has no dollars, but OnAmountChanged runs even when nothing changed.
    if (amount != amounts[seat][part] && amount.dollars != 0)
        if (CasinoBetTable* table = GetTable()) table->PlayChipSound();
    amounts[seat][part] = amount;
    OnAmountChanged(seat, part);
}

Money CasinoBet::GetAmount(int seat, int part) const {
    return IsSeat(seat) && IsPart(part) ? amounts[seat][part] : Money{};
}

// A zero amount means the chip in hand, a negative one a removal. Nothing happens without a table,
// a current player or an amount.
void CasinoBet::PlaceChip(const Money* amount, int part, bool enforceLimits) {
    CasinoBetTable* table = GetTable();
    CasinoPlayer* player = table ? table->GetCurrentPlayer() : nullptr;
    if (!player || !amount) return;
    const int seat = player->GetSeat();
    // A player from a table of more seats (or none) has no place on this spot.
    if (!IsSeat(seat) || !IsPart(part)) {
        ZEL_ASSERT(false);
        return;
    }
    const int32_t minimum = table->GetMinimumBet();
    const int32_t maximum = table->GetMaximumBet();
    const bool removing = amount->dollars < 0 || amount->cents < 0;
    const bool human = player->IsHuman();
    const Money bankroll = player->GetBankroll();
    const Money spot = amounts[seat][part];

    Money chip = amount->IsZero() ? player->GetCurrentBet() : *amount;
    // An empty hand is set to the table minimum, so the next click has a chip as well. The local
    // chip stays zero here and is raised below only if the bankroll covers the minimum.
    if (chip.IsZero()) player->SetCurrentBet(Money{minimum, 0});
    // With the limits, an amount below the minimum starts an empty spot at the
    // minimum; without them (a game's own stake: insurance, a double) only an
    // empty chip in hand does.
    if (!removing && chip.dollars < minimum && chip.cents == 0 && bankroll.dollars >= minimum &&
        (chip.IsZero() || (enforceLimits && spot.IsZero()))) {
        chip = Money{minimum, 0};
        player->SetCurrentBet(chip);
    }

    int64_t next = 0, change = 0;
    if (!removing) {
        if (enforceLimits) {
            int32_t message = 0, caption = 0;
            // The first reason that applies is the one told; a player who is not human is refused
            // silently. With enforceLimits false all three checks are skipped, the one against the
            // bankroll included.
            if (spot.dollars == maximum)
                message = STR_AT_TABLE_MAXIMUM, caption = STR_AT_TABLE_MAXIMUM_CAPTION;
            else if (chip > bankroll)
                message = STR_NOT_ENOUGH_MONEY, caption = STR_NOT_ENOUGH_MONEY_CAPTION;
            else if (chip.dollars < minimum && spot.dollars == 0)
                message = STR_BELOW_TABLE_MINIMUM, caption = STR_BELOW_MINIMUM_CAPTION;
            if (message) {
                if (human) table->TellPlayer(message, caption, minimum);
                return;
            }
        }
        // The player pays only for what fits: with a maximum of 100, a spot of 90 and a 25 dollar
        // chip, next is cut from 115 to 100 and change is -10.
        next = int64_t(spot.dollars) + chip.dollars;
        if (enforceLimits && next > maximum) next = maximum;
        change = -(next - spot.dollars);
    } else {
        if (spot.dollars == 0) return;
        const int64_t left = int64_t(spot.dollars) + chip.dollars;
        // A bet may not stay below the minimum, so the rest comes off too: with a minimum of 5,
        // taking 5 from 8 would leave 3, and all 8 go back to the bankroll.
        if (left < minimum) {
            next = 0;
            change = spot.dollars;
        } else {
            next = left;
            change = -int64_t(chip.dollars);
        }
    }
    auto clamp = [](int64_t v) {
        return int32_t(v > INT32_MAX ? INT32_MAX : v < -INT32_MAX ? -INT32_MAX : v);
    };
    const Money paid{clamp(change), 0};
    // Negative when chips go down, positive when they come off. Bankroll and spot are both up to
    // date before OnBetPlaced, so a table that reacts there sees the finished bet.
    player->AddToBankroll(paid);
    SetAmount(Money{clamp(next), 0}, seat, part);
    if (human && !player->inRound && paid.dollars < 0) table->OnBetPlaced();
}

// True means the click was permitted, not that money moved: PlaceChip may still refuse it over a
// limit or the bankroll.
bool CasinoBet::AddChip() {
    if (!CanAddChip()) return false;
    const Money inHand{};
    PlaceChip(&inHand, 0, true);
    return true;
}

bool CasinoBet::RemoveChip() {
    if (!CanRemoveChip()) return false;
    CasinoBetTable* table = GetTable();
    CasinoPlayer* player = table ? table->GetCurrentPlayer() : nullptr;
    if (!player) return true;
    Money chip = player->GetCurrentBet();
    // With no dollars in hand a removal takes the table minimum. Both fields are then negated,
    // which is how PlaceChip recognises a removal.
    if (chip.dollars == 0) chip.dollars = table->GetMinimumBet();
    const Money off{-chip.dollars, -chip.cents};
    PlaceChip(&off, 0, true);
    return true;
}

int CasinoBet::CountParts(int seat) const {
    int n = 0;
    for (int part = 0; part < BET_PARTS; ++part)
        if (HasBet(seat, part)) ++n;
    return n;
}

Money CasinoBet::GetSeatTotal(int seat) const {
    Money total;
    for (int part = 0; part < BET_PARTS; ++part)
        total = total + GetAmount(seat, part);
    return total;
}

bool CasinoBet::HasAnyBet() const {
    int64_t dollars = 0, cents = 0;
    for (int seat = 0; seat < BET_SEATS; ++seat) {
        const Money total = GetSeatTotal(seat);
        dollars += total.dollars;
        cents += total.cents;
    }
    return dollars >= 1 || cents >= 1;
}

// Goes through SetAmount for all 20 amounts, so OnAmountChanged runs for each, empty ones too. No
// money is returned to the bankroll here.
void CasinoBet::ClearAll() {
    for (int seat = 0; seat < BET_SEATS; ++seat)
        for (int part = 0; part < BET_PARTS; ++part)
            ClearAmount(seat, part);
}

// ---------------------------------------------------------------- HeldChips

namespace {

// More clicks than a spot's stack shows are not kept.
constexpr size_t kMostHeldChips = 30;

} // namespace

// The limit counts the clicks of all seats together, and further ones are dropped without notice.
// Only the pointer is kept, so a bet must outlive its held clicks or Clear must run first.
void HeldChips::Hold(int seat, CasinoBet* bet) {
    if (bet && m_held.size() < kMostHeldChips) m_held.emplace_back(seat, bet);
}

int HeldChips::Place(int seat) {
    // Taken out first: a chip that goes down may move the round on, and the
    // next round clears what is held.
    std::vector<std::pair<int, CasinoBet*>> mine;
    // Moves this seat's clicks into mine and leaves the other seats' in place: from seats 1, 2, 1,
    // Place(1) takes the first and third.
    std::erase_if(m_held, [&](const std::pair<int, CasinoBet*>& held) {
        if (held.first != seat) return false;
        mine.push_back(held);
        return true;
    });
    int placed = 0;
    for (const auto& held : mine)
        if (held.second->AddChip()) ++placed;
    return placed;
}
