/*
 * Holds the chips of the seats on the layout and carries a round from betting through the throw to
 * settlement and clean-up. One bet object per spot keeps the seats' stakes and asks the table
 * state for dice, point and limits; the state passes these to the rule book. Settlement needs the
 * point from before the throw, so the point may move only once the seats are settled. The
 * lastOutcome mark on each spot links the stages: settling sets it, the clean-up clears chips by
 * it, and ResetRound wipes it for the next round.
 */
#include "games/craps/CrapsState.h"

#include "casino/CasinoPlayer.h"
#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>

// Both the turn to bet and the passing of the dice follow this order. Settlement does not: it goes
// from the highest seat number down.
const int kCrapsBettingOrder[CRAPS_SEATS] = {0, 3, 2, 1};

namespace {

// Indexed by the odds option, which ReadCrapsOption keeps within 0 to 4; the default index 1 gives
// double odds.
constexpr int32_t kOddsMultiples[5] = {1, 2, 3, 5, 10};
constexpr uint8_t kDefaultOptions[8] = {1, 1, 1, 1, 0, 1, 0, 0};
constexpr int32_t kPayoutLimit = 1000000000;

bool IsCrapsSeat(int seat) {
    return seat >= 0 && seat < CRAPS_SEATS;
}

} // namespace

// Zeroes the whole block first, so the money fields are wiped too. A caller that wants to keep
// them must copy out the option bytes alone, as CrapsSettings does.
void WriteCrapsDefaultOptions(uint8_t block[CRAPS_OPTIONS_SIZE]) {
    std::fill(block, block + CRAPS_OPTIONS_SIZE, 0);
    std::copy(std::begin(kDefaultOptions), std::end(kDefaultOptions), block);
}

// ---- CrapsBet

CrapsBet::CrapsBet(CrapsState* state, int spot)
    : m_poState(state), m_iSpot(spot), m_iType(GetCrapsSpotType(spot)) {
    SetTable(state);
}

// The seat must be a human's, have the turn, and not have finished its betting for this round,
// which inRound marks.
bool CrapsBet::CanAddChip() {
    CasinoPlayer* p = m_poState->GetCurrentPlayer();
    return p && p->IsHuman() && !p->inRound && m_poState->CanAddToBet(this);
}

// Wider than the rule for adding: a don't bet that can no longer be raised may still come down.
bool CrapsBet::CanRemoveChip() {
    CasinoPlayer* p = m_poState->GetCurrentPlayer();
    return p && p->IsHuman() && !p->inRound &&
           m_poState->SeatMayTakeDown(this, m_poState->GetCurrentSeat(), m_poState->point);
}

void CrapsBet::SetAmount(Money amount, int seat, int part) {
    if (!IsCrapsSeat(seat)) return; // the dealer's seat holds nothing here
    const bool held = HasBet(seat, 0);
    const bool lineWithoutOdds =
        (m_iType == CRAPS_PASS && !m_poState->HasBetOfType(seat, CRAPS_PASS_ODDS)) ||
        (m_iType == CRAPS_DONT_PASS && !m_poState->HasBetOfType(seat, CRAPS_DONT_PASS_ODDS));
    // The opening amount is what the odds limit is measured from. It is taken when the spot is
    // first filled, and on the line it follows the stake until odds lie behind it. A $10 pass bet
    // with odds that settlement shows as $20 therefore still counts as 10.
    if (part == 0 && (amount.IsZero() || !held || lineWithoutOdds)) openingAmounts[seat] = amount;
    if (part == 0 && amount.IsZero()) freshAmounts[seat] = Money{}, freshCommissions[seat] = 0;
    CasinoBet::SetAmount(amount, seat, part);
}

Money CrapsBet::GetFreshAmount(int seat) const {
    return IsCrapsSeat(seat) ? freshAmounts[seat] : Money{};
}

int32_t CrapsBet::GetFreshCommission(int seat) const {
    return IsCrapsSeat(seat) ? freshCommissions[seat] : 0;
}

// Called at the throw: from then on the chips have met the dice, and leaving the table no longer
// gives them back just for being new.
void CrapsBet::ForgetFreshChips() {
    for (int seat = 0; seat < CRAPS_SEATS; ++seat)
        freshAmounts[seat] = Money{}, freshCommissions[seat] = 0;
}

void CrapsBet::OnAmountChanged(int seat, int part) {
    (void)part;
    m_poState->GetHost()->RefreshAreaStack(m_iSpot, seat);
}

// An odds spot answers with the opening amount of the flat bet behind it, since its own stake says
// nothing about how large the odds may be.
Money CrapsBet::GetOpeningAmount(int seat) const {
    if (!IsCrapsSeat(seat)) return {};
    const int flat = GetCrapsFlatTypeOfOdds(m_iType);
    if (flat < 0) return openingAmounts[seat];
    const CrapsBet* behind = m_poState->GetBetOfType(flat);
    return behind ? behind->openingAmounts[seat] : Money{};
}

// A horn is four equal bets, so a click must put down a multiple of 4. With a minimum of 1, a chip
// of 5 becomes (5 + 3) / 4 * 4 = 8, while a chip of 20 passes unchanged. A chip below one dollar
// gives four times the minimum.
int32_t CrapsBet::GetHornClickAmount(const Money& chip, int32_t minimum) {
    if (chip.dollars < 1) return 4 * minimum;
    if (chip.dollars > 4 * minimum && chip.dollars % 4 == 0 && chip.cents == 0) return chip.dollars;
    // The smallest whole number not below the chip that is a multiple of 4 and not below the minimum.
    int64_t n = chip.dollars + (chip.cents > 0 ? 1 : 0);
    n = std::max<int64_t>(n, minimum);
    n = (n + 3) / 4 * 4;
    // INT32_MAX - 3 is itself a multiple of 4, so even the capped amount splits into equal
    // quarters.
    return int32_t(std::min<int64_t>(n, INT32_MAX - 3));
}

// What counts as fresh is measured as the change in the stake, not taken from the chip offered,
// because the click rules may refuse the chip, cut it or replace it with another amount.
void CrapsBet::PlaceChip(const Money* amount, int part, bool checkLimits) {
    CasinoPlayer* player = m_poState->GetCurrentPlayer();
    if (!player || !amount) return;
    const int seat = player->GetSeat();
    if (!IsCrapsSeat(seat)) return;
    const Money before = GetAmount(seat, 0);
    const int32_t fee = PlaceByClickRules(player, *amount, part, checkLimits);
    const Money change = GetAmount(seat, 0) - before;
    if (change > Money{}) {
        freshAmounts[seat] = freshAmounts[seat] + change;
        freshCommissions[seat] += fee;
    } else if (change < Money{}) {
        // Chips taken off come from the fresh ones first.
        freshAmounts[seat] = freshAmounts[seat] + change;
        // Taking off more than the fresh chips reaches into the older stake. With 10 fresh and 15
        // taken off the sum is -5, which is reset to zero together with the fresh commission.
        if (!(freshAmounts[seat] > Money{})) freshAmounts[seat] = Money{}, freshCommissions[seat] = 0;
    }
}

// A zero chip leaves the size to the bet type, and a negative one takes chips off. The return
// value is the commission charged, negative when it was given back and 0 for bets without one, so
// that PlaceChip can book it with the fresh chips.
int32_t CrapsBet::PlaceByClickRules(CasinoPlayer* player, Money chip, int part, bool checkLimits) {
    const int seat = player->GetSeat();
    const bool adding = chip.dollars >= 0;
    const int32_t minimum = m_poState->GetMinimumBet();
    if (IsCrapsOdds(m_iType) && adding && chip.IsZero() && player->GetBankrollDollars() >= 1) {
        const int32_t full = m_poState->GetMaxOdds(seat, m_iSpot);
        // The wish is the full odds or the player's current bet, then cut to the room left and to
        // the bankroll. With a limit of 20, 5 already down and a current bet of 25, it becomes 15.
        // The early return on a full spot keeps that remainder above zero.
        int32_t want =
            player->IsHuman() && m_poState->GetAutoFullOdds() ? full : player->GetCurrentBetDollars();
        const int32_t held = GetAmount(seat, 0).dollars;
        if (held >= full) return 0;
        if (int64_t(held) + want > full) want = full - held;
        if (!ZEL_ASSERT(want > 0)) return 0;
        want = std::min(want, player->GetBankrollDollars());
        const Money odds{want, 0};
        // Odds ride behind the flat bet whatever the table's limits.
        CasinoBet::PlaceChip(&odds, part, false);
        return 0;
    }
    if (m_iType == CRAPS_HORN && chip.IsZero())
        chip = Money{GetHornClickAmount(player->GetCurrentBet(), minimum), 0};
    const bool commission = IsCrapsBuy(m_iType) || IsCrapsLay(m_iType);
    if (commission && adding) {
        if (chip.IsZero())
            chip = player->GetCurrentBetDollars() >= 1 ? player->GetCurrentBet() : Money{minimum, 0};
        const int32_t fee = GetCrapsCommission(m_iType, chip.dollars);
        // Chip and commission must be affordable together, and this is checked before any money
        // moves: a $20 buy bet carries a commission of 1 and needs $21.
        if (int64_t(chip.dollars) + fee > player->GetBankrollDollars()) {
            if (player->IsHuman())
                m_poState->TellPlayer(STR_NOT_ENOUGH_MONEY, STR_NOT_ENOUGH_MONEY_CAPTION, minimum);
            return 0;
        }
        const int32_t before = GetAmount(seat, part).dollars;
        PayCommission(player, fee);
        CasinoBet::PlaceChip(&chip, part, checkLimits);
        // The commission is on what went onto the spot: all of it back when
        // the casino refused the chip, the difference when it cut the chip.
        const int32_t placed = GetAmount(seat, part).dollars - before;
        const int32_t owed = GetCrapsCommission(m_iType, placed);
        // The difference is negative when the chip was cut, which makes it a refund. A buy of 100
        // is charged 5; if only 40 lands, 2 is owed and -3 goes back.
        if (owed != fee) PayCommission(player, owed - fee);
        return owed;
    }
    // A buy or lay bet comes down whole. The negative chip only signals the removal and its size
    // is not used, so the commission can be worked out again from the full stake.
    if (commission && !adding) {
        const Money held = GetAmount(seat, part);
        if (held.IsZero()) return 0;
        const Money off{-held.dollars, -held.cents};
        CasinoBet::PlaceChip(&off, part, false);
        const int32_t back = GetCrapsCommission(m_iType, held.dollars);
        PayCommission(player, -back);
        return -back;
    }
    CasinoBet::PlaceChip(&chip, part, checkLimits);
    return 0;
}

// A negative fee is a refund and reverses both entries, so a bet put down and taken up again
// leaves the bankroll and the round result as they were.
void CrapsBet::PayCommission(CasinoPlayer* player, int32_t fee) {
    if (!fee) return;
    // What the house keeps counts in the player's result at the table, as a loss.
    player->AddToBankroll(Money{-fee, 0});
    player->AddRoundResult(Money{-fee, 0});
}

// Works out a settlement without changing anything, so Settle can carry it out and a leaving seat
// can ask what it would get. In the result, paid goes to the bankroll, onSpot is what the layout
// shows afterwards, and result counts in the round.
CrapsSettlement CrapsBet::GetSettlement(int seat, int outcome) const {
    CrapsSettlement s;
    if (!IsCrapsSeat(seat)) return s;
    const Money held = GetAmount(seat, 0);
    Money stake = held;
    // A winning horn is paid on a quarter of its stake; the rest is lost.
    const bool hornWin = m_iType == CRAPS_HORN && outcome == CRAPS_WIN;
    // With $20 on the horn and a payout of 15 to 1, the stake is 5, the win 75 and the amount paid
    // 80. The round result is 75 - 15 = 60, because three quarters of the horn lost.
    if (hornWin) stake = Money{held.dollars / 4, 0};
    switch (outcome) {
    case CRAPS_LOSE:
        s.result = Money{-stake.dollars, -stake.cents};
        break;
    case CRAPS_WIN: {
        // The product is taken in 64 bits and the division drops any fraction: $10 at 7 to 6 gives
        // 70 / 6 = 11. Cents in the stake win nothing.
        const int64_t raw = int64_t(stake.dollars) * m_poState->GetPayoutNumerator(m_iType) /
                            std::max(1, m_poState->GetPayoutDenominator(m_iType));
        const Money win{int32_t(std::min<int64_t>(raw, kPayoutLimit)), 0};
        Money total = win + stake;
        if (total.dollars >= kPayoutLimit) total = Money{kPayoutLimit, 0};
        // The place bet stays up; the others show stake and win until the clean-up.
        s.paid = IsCrapsPlace(m_iType) ? win : total;
        s.onSpot = IsCrapsPlace(m_iType) ? held : total;
        // The three lost quarters of a winning horn count in the round.
        s.result = hornWin ? win - (held - stake) : win;
        break;
    }
    case CRAPS_RETURNED:
        // A returned stake is neither won nor lost, so the result stays at zero.
        s.paid = s.onSpot = stake;
        break;
    default:
        s.onSpot = held;
        break;
    }
    return s;
}

// Carries out one seat's settlement on this spot. The bankroll changes only for money coming back;
// a loss is entered in the streak and the round result, and its chips stay in view until
// ClearLostSpots.
void CrapsBet::Settle(int seat, int outcome) {
    CasinoPlayer* player = m_poState->GetSeatPlayer(seat);
    if (!player || !IsCrapsSeat(seat)) return;
    const Money held = GetAmount(seat, 0);
    lastOutcome = -1;
    if (!(held.dollars > 0)) ZEL_ASSERT_EXPR("originalBet.dollars > 0");
    // A bet without action keeps the mark at -1, so the clean-up leaves its chips alone and
    // GetSeatStake still counts them.
    if (outcome != CRAPS_LOSE && outcome != CRAPS_WIN && outcome != CRAPS_RETURNED) return;
    const CrapsSettlement s = GetSettlement(seat, outcome);
    if (outcome == CRAPS_WIN) player->AddWinToStreak();
    if (outcome == CRAPS_LOSE) player->AddLossToStreak();
    if (outcome != CRAPS_LOSE) player->AddToBankroll(s.paid);
    // From here the spot shows money that is already in the bankroll. GetSeatStake leaves it out
    // once the seat is marked settled, so it is not paid a second time.
    if (outcome == CRAPS_WIN && !IsCrapsPlace(m_iType)) SetAmount(s.onSpot, seat, 0);
    if (outcome != CRAPS_RETURNED) player->AddRoundResult(s.result);
    lastOutcome = outcome;
    m_poState->GetHost()->ShowResultBadge(m_iSpot, seat, lastOutcome);
}

// ---- CrapsState

CrapsState::CrapsState(CrapsTableHost* host) : TableGameBets(host), m_poHost(host) {}

CrapsState::~CrapsState() {
    for (CrapsBet*& bet : bets) {
        delete bet;
        bet = nullptr;
    }
}

// A repeated call keeps the existing bet objects and the chips on them; it resets the point, the
// shooter and the round marks.
void CrapsState::Init() {
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
        if (!bets[spot]) bets[spot] = new CrapsBet(this, spot);
    pendingTalk = pendingTalkArg = -1;
    shooter = GetNoShooter() ? -1 : 1;
    // Seat 1 comes last in the betting order, so a search that begins behind it wraps round to
    // seat 0.
    lastShooter = 1;
    point = 0;
    rollCount = 0;
    rolled = coachingShown = 0;
    lastRollKind = 0;
    shooterStreak = 0;
    // The first shooter is sought from seat 0 at the first step.
    shooterChosen = 0;
    ResetRound();
}

// Opens the next round of betting. Chips that stay up, the point and the shooter carry over. Paid
// and lost spots must be cleared before this, because it wipes the outcome marks they are found
// by.
void CrapsState::ResetRound() {
    SetCurrentSeat(-1, false);
    statsSeat = -1;
    // The coach speaks once in each roll's betting.
    coachingShown = 0;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat)
        if (CasinoPlayer* p = GetSeatPlayer(seat)) p->inRound = p->sitsOut = p->settled = 0;
    for (CrapsBet* bet : bets)
        if (bet) bet->lastOutcome = -1;
    rolled = 0;
    pointUpdated = 0;
}

// ---- options

const uint8_t* CrapsState::GetOptions(int seat) const {
    return m_poHost->GetGameBlock(seat);
}

// A missing block gives the default, and so does a value beyond the option's range: an odds index
// of 7 reads as 1. An unknown option reads as 0.
uint8_t ReadCrapsOption(const uint8_t* block, int option) {
    if (option < 0 || option > CRAPS_OPTION_BETS_WORKING) return 0;
    const uint8_t v = block ? block[option] : kDefaultOptions[option];
    const uint8_t top = option == CRAPS_OPTION_ODDS_INDEX ? 4 : 1;
    return v <= top ? v : kDefaultOptions[option];
}

uint8_t CrapsState::Option(int option) const {
    return ReadCrapsOption(GetOptions(-1), option);
}

void CrapsState::SetOption(int option, uint8_t value) {
    // Without a block nothing is stored, and the getters go on answering with the defaults.
    if (uint8_t* block = m_poHost->GetGameBlock(-1)) block[option] = value;
}

int32_t CrapsState::GetOddsMultiple() const {
    // Tournament players all get double odds, whatever their own option says.
    if (m_poHost->IsAnyTournamentMode()) return 2;
    return kOddsMultiples[Option(CRAPS_OPTION_ODDS_INDEX)];
}

void CrapsState::SetOddsIndex(int index) {
    if (index >= 0 && index <= 4) SetOption(CRAPS_OPTION_ODDS_INDEX, uint8_t(index));
}

bool CrapsState::GetAutoFullOdds() const {
    return Option(CRAPS_OPTION_FULL_ODDS) != 0;
}
void CrapsState::SetAutoFullOdds(bool on) {
    SetOption(CRAPS_OPTION_FULL_ODDS, on);
}
bool CrapsState::GetShowDicePanel() const {
    return Option(CRAPS_OPTION_DICE_PANEL) != 0;
}
void CrapsState::SetShowDicePanel(bool on) {
    SetOption(CRAPS_OPTION_DICE_PANEL, on);
}
bool CrapsState::GetStickmanTalks() const {
    return Option(CRAPS_OPTION_STICKMAN_TALKS) != 0;
}
void CrapsState::SetStickmanTalks(bool on) {
    SetOption(CRAPS_OPTION_STICKMAN_TALKS, on);
}
bool CrapsState::GetNoShooter() const {
    return Option(CRAPS_OPTION_NO_SHOOTER) != 0;
}
void CrapsState::SetNoShooter(bool on) {
    SetOption(CRAPS_OPTION_NO_SHOOTER, on);
}
bool CrapsState::GetShowResults() const {
    return Option(CRAPS_OPTION_SHOW_RESULTS) != 0;
}
void CrapsState::SetShowResults(bool on) {
    SetOption(CRAPS_OPTION_SHOW_RESULTS, on);
    // The other option setters change only the block; this one also has the host save the player
    // at once.
    m_poHost->SaveLoggedInPlayer();
}
bool CrapsState::GetBetsWorking() const {
    // The option is ignored in tournaments. The answer goes into each roll and so decides how
    // come-out bets settle, not just what the layout shows.
    return !m_poHost->IsAnyTournamentMode() && Option(CRAPS_OPTION_BETS_WORKING) != 0;
}
void CrapsState::SetBetsWorking(bool on) {
    SetOption(CRAPS_OPTION_BETS_WORKING, on);
}

// ---- spots and holdings

CrapsBet* CrapsState::GetBet(int spot) const {
    return spot >= 0 && spot < CRAPS_SPOTS ? bets[spot] : nullptr;
}

int CrapsState::GetSpotIndex(const CasinoBet* bet) const {
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
        if (bets[spot] == bet) return spot;
    ZEL_FAIL("the bet lies on no spot of the table");
    return -1;
}

int CrapsState::GetSpotIndexOfType(int type) const {
    const int spot = GetCrapsFirstSpotOfType(type);
    if (spot < 0) ZEL_FAIL("no spot takes bets of this type");
    return spot;
}

// For a type with several spots this is the bet on the first one only, and HasBetOfType and the
// seat counts share that limit. A type without a spot gives null, because GetBet rejects -1.
CrapsBet* CrapsState::GetBetOfType(int type) const {
    return GetBet(GetCrapsFirstSpotOfType(type));
}

bool CrapsState::HasBetOfType(int seat, int type) const {
    const CrapsBet* bet = GetBetOfType(type);
    return bet && bet->HasBet(seat, 0);
}

bool CrapsState::AnySeatHasBetOfType(int type) const {
    return CountSeatsWithBet(type) > 0;
}

int CrapsState::CountSeatsWithBet(int type) const {
    int n = 0;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat)
        if (HasBetOfType(seat, type)) ++n;
    return n;
}

bool CrapsState::HasAnyBet(int seat) const {
    for (const CrapsBet* bet : bets)
        if (bet && bet->HasBet(seat, 0)) return true;
    return false;
}

bool CrapsState::HasComeNumbers(int seat) const {
    for (int i = 0; i < 6; ++i)
        if (HasBetOfType(seat, CRAPS_COME_NUMBER + i)) return true;
    return false;
}

bool CrapsState::HasDontComeNumbers(int seat) const {
    for (int i = 0; i < 6; ++i)
        if (HasBetOfType(seat, CRAPS_DONT_COME_NUMBER + i)) return true;
    return false;
}

// With `any` set, a come bet on a number is enough and its odds are not looked at. The search
// stops at the first match, so at most one odds spot flashes.
bool CrapsState::HasComeBetWithoutOdds(int seat, bool highlight, bool any) {
    for (int i = 0; i < 6; ++i)
        if (HasBetOfType(seat, CRAPS_COME_NUMBER + i) && (any || !HasBetOfType(seat, CRAPS_COME_ODDS + i))) {
            if (highlight) m_poHost->FlashBetType(CRAPS_COME_ODDS + i);
            return true;
        }
    return false;
}

bool CrapsState::HasDontComeBetWithoutOdds(int seat, bool highlight, bool any) {
    for (int i = 0; i < 6; ++i)
        if (HasBetOfType(seat, CRAPS_DONT_COME_NUMBER + i) &&
            (any || !HasBetOfType(seat, CRAPS_DONT_COME_ODDS + i))) {
            if (highlight) m_poHost->FlashBetType(CRAPS_DONT_COME_ODDS + i);
            return true;
        }
    return false;
}

void CrapsState::ClearSeatBets(int seat) {
    for (CrapsBet* bet : bets)
        if (bet) bet->ClearAmount(seat, 0);
}

bool CrapsState::HasHiddenBet(int seat) const {
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
        if (bets[spot] && bets[spot]->HasBet(seat, 0) && !m_poHost->HasChipViews(spot, seat)) return true;
    return false;
}

// What the seat still has at risk, which can differ from what the spot shows: a settled pass bet
// displaying $20 of stake and win counts as zero, while a won place bet counts in full because it
// stays up.
Money CrapsState::GetSeatStake(const CrapsBet* bet, int seat) const {
    if (!bet) return {};
    // Another seat's settlement marks the spot; this seat's chips are still
    // riding until its own.
    const CasinoPlayer* p = GetSeatPlayer(seat);
    const bool staysUp = IsCrapsPlace(bet->GetType()) && bet->lastOutcome == CRAPS_WIN;
    if ((p && !p->settled) || bet->lastOutcome == -1 || staysUp) return bet->GetAmount(seat, 0);
    return {};
}

Money CrapsState::GetSeatMoneyInPlay(int seat) const {
    Money total;
    for (const CrapsBet* bet : bets)
        total = total + GetSeatStake(bet, seat);
    return total;
}

void CrapsState::ReturnSeatBets(int seat) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    // The sum must be read before the spots are emptied. Unlike LeaveSeat, this gives back the
    // whole stake without asking whether the rules let it come down.
    const Money back = GetSeatMoneyInPlay(seat);
    ClearSeatBets(seat);
    if (p && !back.IsZero()) p->AddToBankroll(back);
}

// Answers for one spot what a seat takes along, and through `commission` what the house gives back
// on top. The caller adds up both; nothing is moved here.
Money CrapsState::GetSeatMoneyBackOnLeaving(const CrapsBet* bet, int seat, int32_t* commission) const {
    *commission = 0;
    const Money stake = GetSeatStake(bet, seat);
    if (!bet || !(stake > Money{})) return {};
    const int type = bet->GetType();
    if (!rolled) {
        // Before the throw the seat could still take down at its turn what the
        // rules let it, as a right click does; the rest of what it put down
        // since the last throw has met no dice either.
        if (SeatMayTakeDown(bet, seat, point)) {
            *commission = GetCrapsCommission(type, stake.dollars);
            return stake;
        }
        *commission = bet->GetFreshCommission(seat);
        // A pass bet put down with the point already on comes back in full, while one that lay
        // there before the last throw gives nothing.
        return bet->GetFreshAmount(seat);
    }
    // The dice are out: what this roll leaves on the spot could come down at
    // the seat's next turn, by the rules as they will stand after the roll.
    // A seat not settled yet has its whole stake on the spot: what the roll
    // settles comes back as its settlement pays it (nothing of a lost bet);
    // a won place bet's stake stays up, and the rules below decide it.
    const CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p || !p->settled) {
        const int outcome = GetBetOutcome(type);
        const bool settles = outcome == CRAPS_LOSE || outcome == CRAPS_RETURNED ||
                             (outcome == CRAPS_WIN && !IsCrapsPlace(type));
        if (settles) return bet->GetSettlement(seat, outcome).paid;
    }
    // A bet in the box is judged as the bet it is about to become. After a 6, a come bet counts as
    // the one on 6, which cannot come down; a don't come bet counts as its counterpart on 6, which
    // can unless the seat has odds there.
    const CrapsBet* after = bet;
    if (type == CRAPS_COME || type == CRAPS_DONT_COME)
        if (const int moved = GetCrapsMovedType(type, die1 + die2); moved >= 0) after = GetBetOfType(moved);
    if (!SeatMayTakeDown(after, seat, GetPointAfterRoll())) return {};
    *commission = GetCrapsCommission(type, stake.dollars);
    return stake;
}

// The pointUpdated mark keeps one roll from being applied twice. A come-out 6 sets the point to 6;
// applied again, the same 6 would read as the point being made and clear it.
int CrapsState::GetPointAfterRoll() const {
    if (!rolled || pointUpdated) return point;
    return GetCrapsNextPoint(point, die1 + die2);
}

Money CrapsState::GetSeatMoneyLostByLeaving(int seat) const {
    Money lost;
    for (const CrapsBet* bet : bets) {
        int32_t commission = 0;
        const Money kept = GetSeatStake(bet, seat) - GetSeatMoneyBackOnLeaving(bet, seat, &commission);
        // A winning bet brings back more than its stake and makes this negative. It is skipped so
        // that a win on one spot does not hide a loss on another: 10 staked and 20 back adds
        // nothing.
        if (kept > Money{}) lost = lost + kept;
    }
    return lost;
}

Money CrapsState::LeaveSeat(int seat) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    // The dice have decided the seat's bets: the player is owed their wins.
    if (p && rolled && !p->settled) SettleSeat(seat);
    // The loss and the money back are both read off the spots, so they must be worked out after
    // the settlement and before ClearSeatBets.
    const Money lost = GetSeatMoneyLostByLeaving(seat);
    Money back;
    int32_t commission = 0;
    for (const CrapsBet* bet : bets) {
        int32_t fee = 0;
        back = back + GetSeatMoneyBackOnLeaving(bet, seat, &fee);
        commission += fee;
    }
    ClearSeatBets(seat);
    if (!p) return lost;
    if (!back.IsZero()) p->AddToBankroll(back);
    // The minus sign turns the summed commission into a refund.
    CrapsBet::PayCommission(p, -commission);
    return lost;
}

// Settles the seat's bets with the current dice and point; `wins` and `losses` count bets, not
// seats, and may be null. The settled mark set at the end is what NextSeatToSettle and LeaveSeat
// check first, so that a throw is not paid twice.
void CrapsState::SettleSeat(int seat, int* wins, int* losses) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p) return;
    for (int spot = CRAPS_SPOTS - 1; spot >= 0; --spot) {
        CrapsBet* bet = GetBet(spot);
        if (!bet || !bet->HasBet(seat, 0)) continue;
        const int outcome = GetBetOutcome(bet->GetType());
        bet->Settle(seat, outcome);
        if (outcome == CRAPS_WIN && wins) ++*wins;
        if (outcome == CRAPS_LOSE && losses) ++*losses;
    }
    p->settled = 1;
}

int CrapsState::GetBiggestWinnerSeat() const {
    int found = -1;
    Money best;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        // The comparison starts from zero and is strict, so a seat that is not ahead is never
        // named and the lower seat wins a tie; -1 means nobody won.
        if (p && p->GetRoundResult() > best) best = p->GetRoundResult(), found = seat;
    }
    return found;
}

int CrapsState::GetBiggestLoserSeat() const {
    int found = -1;
    Money worst;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && p->GetRoundResult() < worst) worst = p->GetRoundResult(), found = seat;
    }
    return found;
}

// ---- seats

void CrapsState::SetCurrentSeat(int seat, bool enableLoan) {
    currentSeat = seat;
    m_poHost->ShowWaitIndicator(seat != -1, seat, enableLoan);
}

int CrapsState::NextSeatToBet() const {
    for (int seat : kCrapsBettingOrder) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

int CrapsState::NextSeatToSettle() const {
    for (int seat = CRAPS_SEATS - 1; seat >= 0; --seat) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        // A seat without chips is passed over and does not get the settled mark.
        if (p && !p->settled && HasAnyBet(seat)) return seat;
    }
    return -1;
}

int CrapsState::CountActiveSeats() const {
    int n = 0;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        // A seat with too little money for the minimum still counts while it has chips on the
        // layout.
        if (p && (HasAnyBet(seat) || p->GetBankrollDollars() >= m_poHost->GetMinimumBet())) ++n;
    }
    return n;
}

// True on a come-out roll with no chips of any seat on the layout, and only while some seat has
// still to bet.
bool CrapsState::CanLeaveWithoutAsking() const {
    if (point != 0) return false;
    bool waiting = false;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        if (HasAnyBet(seat)) return false;
        const CasinoPlayer* p = GetSeatPlayer(seat);
        waiting = waiting || (p && !p->inRound && !p->sitsOut);
    }
    return waiting;
}

bool CrapsState::IsTableUnlimited() const {
    return m_poHost->GetMaximumBet() == 1000000000;
}

bool CrapsState::IsSpotLost(int spot) const {
    const CrapsBet* bet = GetBet(spot);
    return bet && bet->lastOutcome == CRAPS_LOSE;
}

bool CrapsState::AnySpotLost() const {
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
        if (IsSpotLost(spot)) return true;
    return false;
}

// Clears a winning or returned spot for the seats together. A won place bet is left out because
// its stake stays up and only the win was paid.
void CrapsState::ClearPaidSpots() {
    for (CrapsBet* bet : bets)
        if (bet && (bet->lastOutcome == CRAPS_WIN || bet->lastOutcome == CRAPS_RETURNED) &&
            !IsCrapsPlace(bet->GetType()))
            bet->ClearAll();
}

void CrapsState::ClearLostSpots() {
    for (CrapsBet* bet : bets)
        if (bet && bet->lastOutcome == CRAPS_LOSE) bet->ClearAll();
}

// Must follow ClearPaidSpots and ClearLostSpots. A rolled 6 also settles the older bet on 6, and
// the bet coming from the box needs an empty spot there: otherwise it would overwrite chips still
// on show and SetAmount would not record it as the opening amount.
void CrapsState::TransferComeBets() {
    for (int type : {int(CRAPS_COME), int(CRAPS_DONT_COME)}) {
        CrapsBet* box = GetBetOfType(type);
        const int moved = GetCrapsMovedType(type, die1 + die2);
        if (!box || moved < 0 || GetBetOutcome(type) != CRAPS_NO_ACTION) continue;
        CrapsBet* number = GetBetOfType(moved);
        for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
            if (!box->HasBet(seat, 0)) continue;
            number->SetAmount(box->GetAmount(seat, 0), seat, 0);
            box->ClearAmount(seat, 0);
            // The old bet on the number was paid and cleared: the new one is
            // at stake until the next roll settles it.
            number->lastOutcome = -1;
        }
    }
}

// Concerns a come-out roll with the working option off. A 7 touches the odds on all six numbers, a
// box number only its own: after an 8, odds on 6 do not count.
bool CrapsState::WillReturnOdds() const {
    if (point != 0 || GetBetsWorking()) return false;
    const int sum = die1 + die2;
    for (int i = 0; i < 6; ++i) {
        if (sum != 7 && sum != kCrapsNumbers[i]) continue;
        for (int seat = 0; seat < CRAPS_SEATS; ++seat)
            if (HasBetOfType(seat, CRAPS_COME_ODDS + i) || HasBetOfType(seat, CRAPS_DONT_COME_ODDS + i))
                return true;
    }
    return false;
}

bool CrapsState::IsShortOfMoney(int seat) const {
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p) return false;
    const int64_t minimum = m_poHost->GetMinimumBet();
    // Ten minimum bets, but at least 500: a minimum of 5 gives 500 and a minimum of 100 gives
    // 1000.
    int64_t threshold = std::max<int64_t>(500, 10 * minimum);
    if (m_poHost->InATournament()) {
        const int64_t left = m_poHost->GetTournamentRounds() - m_poHost->GetTournamentRound();
        // In a tournament the money has to last for the rounds still to come: a minimum of 50 with
        // 12 rounds left gives 600. Below 400 the floor applies.
        threshold = std::max<int64_t>(400, minimum * left);
    }
    int64_t onTable = 0;
    for (const CrapsBet* bet : bets)
        if (bet) onTable += bet->GetAmount(seat, 0).dollars;
    return p->GetBankrollDollars() + onTable < threshold;
}

int CrapsState::GetPoorestSeat() const {
    int found = -1;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (!p || p->sitsOut) continue;
        // The strict comparison leaves a tie with the lower seat. Chips on the layout are not
        // counted.
        if (found < 0 || p->GetBankroll() < GetSeatPlayer(found)->GetBankroll()) found = seat;
    }
    return found;
}

int CrapsState::GetRichestSeat() const {
    int found = -1;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (!p || p->sitsOut) continue;
        if (found < 0 || p->GetBankroll() > GetSeatPlayer(found)->GetBankroll()) found = seat;
    }
    return found;
}

// On a come-out roll the line bet is the only question. With a point on, the answer is no only
// when the seat has a come or don't come bet, odds on the line, and odds behind each number it
// holds.
bool CrapsState::SeatMayBetMore(int seat) const {
    const bool pass = HasBetOfType(seat, CRAPS_PASS), dontPass = HasBetOfType(seat, CRAPS_DONT_PASS);
    if (point == 0) return !pass && !dontPass;
    const bool come = HasBetOfType(seat, CRAPS_COME) || HasComeNumbers(seat);
    const bool dontCome = HasBetOfType(seat, CRAPS_DONT_COME) || HasDontComeNumbers(seat);
    if (!come && !dontCome) return true;
    if (!HasBetOfType(seat, CRAPS_PASS_ODDS) && !HasBetOfType(seat, CRAPS_DONT_PASS_ODDS)) return true;
    for (int i = 0; i < 6; ++i) {
        if (HasBetOfType(seat, CRAPS_COME_NUMBER + i) && !HasBetOfType(seat, CRAPS_COME_ODDS + i))
            return true;
        if (HasBetOfType(seat, CRAPS_DONT_COME_NUMBER + i) && !HasBetOfType(seat, CRAPS_DONT_COME_ODDS + i))
            return true;
    }
    return false;
}

// Builds the coach's words for the current seat: step0 says how things stand and step1 what could
// be bet next. `prompt` brings up the advice on odds even when the line bet already has them.
CrapsCoaching CrapsState::GetCoachingTexts(bool prompt) const {
    CrapsCoaching c;
    const int seat = currentSeat;
    if (!ZEL_ASSERT(seat != -1)) return c;
    if (point == 0) {
        c.step0 = {STR_CRAPS_COACH_COME_OUT};
        c.step1 = {STR_CRAPS_COACH_COME_OUT_LINE};
        return c;
    }
    const bool numbers = HasComeNumbers(seat) || HasDontComeNumbers(seat);
    c.step0 = {STR_CRAPS_COACH_POINT_ON};
    if (HasComeNumbers(seat)) c.step0.push_back(STR_CRAPS_COACH_COME_NUMBERS);
    const bool lineWithoutOdds =
        (HasBetOfType(seat, CRAPS_PASS) && !HasBetOfType(seat, CRAPS_PASS_ODDS)) ||
        (HasBetOfType(seat, CRAPS_DONT_PASS) && !HasBetOfType(seat, CRAPS_DONT_PASS_ODDS));
    if (prompt || lineWithoutOdds) c.step1.push_back(STR_CRAPS_COACH_TAKE_ODDS);
    const bool box = HasBetOfType(seat, CRAPS_COME) || HasBetOfType(seat, CRAPS_DONT_COME);
    if (!box && !numbers) c.step1.push_back(STR_CRAPS_COACH_COME_BETS);
    if (numbers) c.step1.push_back(STR_CRAPS_COACH_COME_ODDS);
    return c;
}

bool CrapsState::IsTrailingInTournament(int seat) const {
    if (!m_poHost->InATournament() || m_poHost->GetTournamentRound() <= 1) return false;
    const int poorest = GetPoorestSeat(), richest = GetRichestSeat();
    if (poorest != seat || richest < 0) return false;
    // The seat must be the poorest and more than 40 % of the buy-in behind the richest. With a
    // buy-in of 1000 and a leader at 1500, it trails below 1100.
    const int64_t gap = int64_t(m_poHost->GetTournamentBuyIn()) * 40 / 100;
    return GetSeatPlayer(seat)->GetBankrollDollars() < GetSeatPlayer(richest)->GetBankrollDollars() - gap;
}

// ---- shooter and dice

bool CrapsState::WillShoot(int seat) const {
    const CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p) return false;
    // The two don't bettors never take the dice.
    return !(p->IsComputer() && (p->GetCharacterNumber() == 14 || p->GetCharacterNumber() == 19));
}

// Offers the dice round the table, starting behind the last shooter, who is therefore asked last.
// Humans are asked through the host and computer players answer by WillShoot. When everyone
// declines, the choice is still finished, with nobody shooting.
void CrapsState::ChooseShooter() {
    if (GetNoShooter()) {
        shooter = -1;
        shooterChosen = 1;
        return;
    }
    int seated = 0;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat)
        if (GetSeatPlayer(seat)) ++seated;
    int start = 0;
    for (int i = 0; i < CRAPS_SEATS; ++i)
        if (kCrapsBettingOrder[i] == lastShooter) start = i + 1;
    int passed = 0;
    for (int k = 0; k < CRAPS_SEATS; ++k) {
        const int seat = kCrapsBettingOrder[(start + k) % CRAPS_SEATS];
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (!p) continue;
        const bool yes =
            p->IsHuman() ? m_poHost->AskYesNo(STR_CRAPS_SHOOT_QUESTION, STR_CRAPS_SHOOT_CAPTION, p->GetName())
                         : WillShoot(seat);
        if (yes) {
            shooter = lastShooter = seat;
            shooterChosen = 1;
            return;
        }
        // Empty seats do not count as passing, so the search ends as soon as the last seated
        // player has declined.
        if (++passed == seated) {
            shooter = -1;
            shooterChosen = 1;
            return;
        }
    }
    // Reached when nobody is seated; unlike the other exits, this one leaves shooterChosen as it
    // was.
    shooter = -1;
}

void CrapsState::RollDice() {
    die1 = RandomNumber(6) + 1;
    die2 = RandomNumber(6) + 1;
    // Preset dice count only when both lie between 1 and 6. They serve a single throw, and an
    // incomplete pair is dropped as well.
    if (fixedDie1 >= 1 && fixedDie1 <= 6 && fixedDie2 >= 1 && fixedDie2 <= 6)
        die1 = fixedDie1, die2 = fixedDie2;
    fixedDie1 = fixedDie2 = 0;
    rolled = 1;
    ++rollCount;
    for (CrapsBet* bet : bets)
        if (bet) bet->ForgetFreshChips();
    m_poHost->OnDiceRolled();
}

// Only puts the dice in place: the roll is not counted, fresh chips stay fresh and the host is not
// told.
void CrapsState::SetDice(int d1, int d2) {
    die1 = std::clamp(d1, 1, 6);
    die2 = std::clamp(d2, 1, 6);
    rolled = 1;
}

// ---- the rule book

CrapsRoll CrapsState::GetRoll() const {
    return CrapsRoll{die1, die2, point, GetBetsWorking()};
}

int CrapsState::GetBetOutcome(int type) const {
    return GetCrapsBetOutcome(type, GetRoll());
}

int32_t CrapsState::GetPayoutNumerator(int type) const {
    int32_t num = 1, den = 1;
    GetCrapsPayout(type, die1 + die2, point, &num, &den);
    return num;
}

int32_t CrapsState::GetPayoutDenominator(int type) const {
    int32_t num = 1, den = 1;
    GetCrapsPayout(type, die1 + die2, point, &num, &den);
    return den;
}

bool CrapsState::IsBetWorking(int type) const {
    return IsCrapsBetWorking(type, point, GetBetsWorking());
}

// This test and those after it that look at the point need it as it was before the throw. Once a
// made 6 has cleared the point, IsPointMade would answer no.
bool CrapsState::IsNatural() const {
    return point == 0 && (die1 + die2 == 7 || die1 + die2 == 11);
}
bool CrapsState::IsPointMade() const {
    return point != 0 && die1 + die2 == point;
}
bool CrapsState::IsComeOutCraps() const {
    const int s = die1 + die2;
    return point == 0 && (s == 2 || s == 3 || s == 12);
}
bool CrapsState::IsSevenOut() const {
    return point != 0 && die1 + die2 == 7;
}
bool CrapsState::EstablishesPoint() const {
    return point == 0 && CrapsNumberIndex(die1 + die2) >= 0;
}
bool CrapsState::IsFieldWin() const {
    const int s = die1 + die2;
    // Of the sums 2 to 12 this leaves 2, 3, 4, 9, 10, 11 and 12 as winners.
    return s < 5 || s > 8;
}

int32_t CrapsState::GetMaxOdds(int seat, int spot) const {
    const CrapsBet* bet = GetBet(spot);
    if (!bet || !IsCrapsOdds(bet->GetType())) return 0;
    const int type = bet->GetType();
    // Line odds depend on the table's point, come odds on the number their flat bet has moved to.
    const int n = type == CRAPS_PASS_ODDS || type == CRAPS_DONT_PASS_ODDS ? point : CrapsTypeNumber(type);
    return GetCrapsMaxOdds(type, bet->GetOpeningAmount(seat).dollars, GetOddsMultiple(), n);
}

// The three short forms ask for the seat whose turn it is and the present point. The longer ones
// take both as arguments, so that leaving can be judged for another seat and for the point after
// the roll.
bool CrapsState::CanPlaceBet(const CrapsBet* bet) const {
    return CanPlaceBetFor(bet, currentSeat, point);
}

bool CrapsState::CanAddToBet(const CrapsBet* bet) const {
    return CanAddToBetFor(bet, currentSeat, point);
}

bool CrapsState::CanTakeDownBet(const CrapsBet* bet) const {
    return CanTakeDownBetFor(bet, currentSeat);
}

// What a seat could still put down it may also take up. A pass bet with the point on fails both
// tests and has to stay until it is settled.
bool CrapsState::SeatMayTakeDown(const CrapsBet* bet, int seat, int atPoint) const {
    return CanAddToBetFor(bet, seat, atPoint) || CanTakeDownBetFor(bet, seat);
}

bool CrapsState::CanPlaceBetFor(const CrapsBet* bet, int seat, int atPoint) const {
    if (!bet) return false;
    const int type = bet->GetType();
    const bool on = atPoint != 0;
    switch (type) {
    case CRAPS_PASS:
        // Once the point is on, a seat without a pass bet may still make one, but an existing one
        // can no longer be raised.
        return !on || !HasBetOfType(seat, CRAPS_PASS);
    case CRAPS_PASS_ODDS:
        return on && HasBetOfType(seat, CRAPS_PASS);
    case CRAPS_DONT_PASS:
        return !on;
    case CRAPS_DONT_PASS_ODDS:
        return on && HasBetOfType(seat, CRAPS_DONT_PASS);
    case CRAPS_COME:
    case CRAPS_DONT_COME:
        return on;
    default:
        break;
    }
    // These spots are filled by TransferComeBets, not by placing chips on them.
    if (IsCrapsComeNumber(type) || IsCrapsDontComeNumber(type)) return false;
    if (IsCrapsComeOdds(type) || IsCrapsDontComeOdds(type))
        return HasBetOfType(seat, GetCrapsFlatTypeOfOdds(type)) || HasBetOfType(seat, type);
    if (IsCrapsPlace(type) || IsCrapsBuy(type)) return on || GetBetsWorking();
    // Lay bets, the field, hardways, Big 6 and 8 and the one-roll bets are open at any point.
    return true;
}

bool CrapsState::CanAddToBetFor(const CrapsBet* bet, int seat, int atPoint) const {
    if (!bet) return false;
    if (IsCrapsExtraPropSpot(bet->GetSpot())) {
        // One seat at a time on each further circle.
        for (int other = 0; other < CRAPS_SEATS; ++other)
            if (other != seat && bet->HasBet(other, 0)) return false;
        return true;
    }
    return CanPlaceBetFor(bet, seat, atPoint);
}

// Covers the don't bets that can no longer be raised. Their odds must come off first, or they
// would be left with no flat bet behind them.
bool CrapsState::CanTakeDownBetFor(const CrapsBet* bet, int seat) const {
    if (!bet || !IsCrapsSeat(seat)) return false;
    const int type = bet->GetType();
    if (type == CRAPS_DONT_PASS) return !HasBetOfType(seat, CRAPS_DONT_PASS_ODDS);
    if (IsCrapsDontComeNumber(type)) return !HasBetOfType(seat, GetCrapsOddsTypeOfFlat(type));
    return false;
}
