/*
 * Does the money, seat and deck work that the poker tables' rules share, reaching the room only
 * through the host. A bet previews a chip without placing it and later settles a seat's stake
 * through the two payout helpers, which hold sums at the limit. The table state keeps the current
 * seat, which its bet table reads to know who is betting, and owns the deck. Hands are plain
 * arrays in which 0 marks an empty slot.
 */
#include "games/tablepoker/TablePokerHost.h"

#include "shell/LogicalDeck.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <cstring>

// The seat itself counts as 1 whoever sits there; only the others must be human. Two humans of one
// name give 2, a missing player 0.
int TablePokerHost::CountSeatsSharingName(int seat) {
    CasinoPlayer* me = GetPlayer(seat);
    if (!me || seat < 0 || seat >= TABLE_SEATS) return 0;
    int n = 1;
    for (int s = 0; s < TABLE_SEATS; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (s != seat && p && p->IsHuman() && strcmp(p->GetName(), me->GetName()) == 0) ++n;
    }
    return n;
}

int TablePokerHost::CountAIPlayers() {
    int n = 0;
    for (int s = 0; s < 4; ++s)
        if (CasinoPlayer* p = GetPlayer(s); p && p->IsComputer()) ++n;
    return n;
}

int TablePokerHost::PickRandomAISeat() {
    int pick = RandomNumber(CountAIPlayers());
    // pick drops only at computer seats: with computers at 1, 2 and 3 and a pick of 1, seat 1
    // lowers it to 0 and seat 2 is returned. Without computers the loop falls through to -1.
    for (int s = 0; s < 4; ++s)
        if (CasinoPlayer* p = GetPlayer(s); p && p->IsComputer() && pick-- == 0) return s;
    return -1;
}

void TableSeats::SetTutorialStep(int step, int32_t titleMessage, const char* text) {
    tutorialStep = step;
    tutorialTitle = titleMessage;
    // A std::string cannot be assigned a null pointer, so null becomes empty text.
    tutorialText = text ? text : "";
}

TablePokerBet::Placement TablePokerBet::PreviewChip(const Money* amount, int part, bool enforceLimits) {
    // The addition of CasinoBet::PlaceChip, worked out without placing.
    Placement out;
    CasinoBetTable* table = GetTable();
    CasinoPlayer* player = table ? table->GetCurrentPlayer() : nullptr;
    int seat = player ? player->GetSeat() : -1;
    if (!player || !IsSeat(seat) || !IsPart(part)) {
        out.refusal = -1;
        return out;
    }
    int32_t min = table->GetMinimumBet(), max = table->GetMaximumBet();
    Money chip = amount && !amount->IsZero() ? *amount : player->GetCurrentBet();
    Money spot = GetAmount(seat, part);
    Money bank = player->GetBankroll();
    // A negative amount takes nothing and carries no refusal, so take and refusal are both 0.
    if (chip.IsNegative()) return out;
    // A chip too small to open the spot is raised to the minimum if the bankroll reaches it: at a
    // minimum of 5, a chip of 1 on an empty spot becomes 5, but on a spot holding 10 it stays 1.
    if (chip.dollars < min && chip.cents == 0 && bank.dollars >= min && (chip.IsZero() || spot.IsZero()))
        chip = {min, 0};
    if (enforceLimits) {
        // The order decides the message: a full spot is reported even when the player is also
        // short of money.
        if (spot.dollars == max)
            out.refusal = STR_AT_TABLE_MAXIMUM, out.caption = STR_AT_TABLE_MAXIMUM_CAPTION;
        else if (chip > bank)
            out.refusal = STR_NOT_ENOUGH_MONEY, out.caption = STR_NOT_ENOUGH_MONEY_CAPTION;
        else if (chip.dollars < min && spot.dollars == 0)
            out.refusal = STR_BELOW_TABLE_MINIMUM, out.caption = STR_BELOW_MINIMUM_CAPTION,
            out.argument = min;
        if (out.refusal) return out;
    }
    // Added in 64 bits so that large sums cannot overflow. With a maximum of 500, a spot of 480
    // and a chip of 50, next falls from 530 to 500 and take is 20.
    int64_t next = int64_t(spot.dollars) + chip.dollars;
    if (enforceLimits && next > max) next = max;
    out.take = int32_t(next - spot.dollars);
    return out;
}

// The cap comes before the narrowing to 32 bits, which a larger win would not survive.
Money CapWinnings(int64_t dollars) {
    if (dollars > MAX_TABLE_PAYOUT) dollars = MAX_TABLE_PAYOUT;
    return {int32_t(dollars), 0};
}

Money PaybackOf(const Money& win, const Money& stake) {
    // Tested in 64 bits before the Money addition, which could overflow; the second test catches
    // cents that carry the dollars up to the limit.
    if (int64_t(win.dollars) + stake.dollars >= MAX_TABLE_PAYOUT) return {MAX_TABLE_PAYOUT, 0};
    Money total = win + stake;
    if (total.dollars >= MAX_TABLE_PAYOUT) return {MAX_TABLE_PAYOUT, 0};
    return total;
}

// Call it once per round: after a win or push the spot holds the whole payback, which a second
// call would take for the stake. A loss leaves the bankroll alone here and counts only in the
// round result.
bool TablePokerBet::SettleStake(int seat, int outcome, int64_t multiplier, int32_t comebackBelow) {
    CasinoPlayer* player = m_poHost ? m_poHost->GetPlayer(seat) : nullptr;
    if (!player) return false;
    Money stake = GetAmount(seat, 0);
    bool comeback = false;
    if (outcome == BET_LOSE) {
        m_poHost->RemoveAllChips(GetId());
        // A winning streak is dropped first, so the first loss after it gives -1.
        if (player->streak > 0) player->streak = 0;
        --player->streak;
        player->AddRoundResult(Money{} - stake);
        SetAmount({}, seat, 0);
        return false;
    }
    Money win;
    if (outcome == BET_WIN) {
        if (player->streak < 0) {
            // Read before the streak is cleared. With comebackBelow at -3, a streak of -4 counts
            // as a comeback and -3 does not.
            comeback = player->streak < comebackBelow;
            player->streak = 0;
        }
        ++player->streak;
        win = CapWinnings(int64_t(stake.dollars) * multiplier);
    }
    // On a push win is still zero, so the stake alone goes back and the streak stays as it was.
    Money total = PaybackOf(win, stake);
    player->AddToBankroll(total);
    player->AddRoundResult(win);
    SetAmount(total, seat, 0);
    return comeback;
}

TableState::~TableState() {
    delete m_poDeck;
}

void TableState::SetCurrentSeat(int seat, bool loanAllowed) {
    nCurrentSeat = seat;
    if (seat == -1)
        m_poHost->ShowWaitIndicator(false, -1, false);
    else
        m_poHost->ShowWaitIndicator(true, seat, loanAllowed);
}

// The index is used as given, so the caller must keep it inside the block.
uint8_t TableState::GetBlockByte(int seat, int at, uint8_t fallback) {
    uint8_t* block = m_poHost->GetGameBlock(seat);
    return block ? block[at] : fallback;
}

// Without a block the value is dropped, and a later read still gives the fallback.
void TableState::SetBlockByte(int seat, int at, uint8_t value) {
    if (uint8_t* block = m_poHost->GetGameBlock(seat)) block[at] = value;
}

void TableState::BuildDeck(int type) {
    // The deck object is kept from one build to the next, so a pointer from GetDeck stays good
    // until the state is destroyed.
    if (!m_poDeck) m_poDeck = new LogicalDeck;
    m_poDeck->BuildDeck(type);
    m_poDeck->Shuffle(true);
}

void TableState::ShuffleDeck() {
    if (m_poDeck) m_poDeck->Shuffle(true);
}

void AddCardToHand(CardValue* hand, int size, CardValue card) {
    for (int i = 0; i < size; ++i)
        if (hand[i] == 0) {
            // Returning here keeps the card out of the remaining empty slots.
            hand[i] = card;
            return;
        }
}

int CountHandCards(const CardValue* hand, int size) {
    int n = 0;
    for (int i = 0; i < size; ++i)
        n += hand[i] != 0;
    return n;
}
