/*
 * Chooses and places the roulette bets of one computer seat. PlaceBets picks the spots by
 * character, PlaceBet settles each stake and puts the chip on the state's bet, and GetStake sizes
 * a stake from the class that GetBetClass gives the spot. The seat passed to PlaceBets selects the
 * character and the comment flags, while the stakes come from the state's current player, so the
 * two must be the same seat. GetStake draws random numbers, so two calls for one spot can differ.
 */
#include "games/roulette/RouletteAI.h"

#include "casino/CasinoPlayer.h"
#include "games/roulette/RouletteState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"

#include <algorithm>
#include <cmath>

namespace {

// The casino's eight characters.
enum : int {
    kBarb = 13,
    kDerek = 14,
    kEddie = 15,
    kKelly = 16,
    kMarcus = 17,
    kNigel = 18,
    kVeronica = 19,
    kYvonne = 20,
};

// The even-money spots: 1-18, even, red, black, odd, 19-36.
enum : int {
    kLow = 151,
    kEven = 152,
    kRed = 153,
    kBlack = 154,
    kOdd = 155,
    kHigh = 156,
    kFirstDozen = 148,
    // The first spots of two runs, to which a draw is added: 99 + RandomNumber(11) gives 99 to
    // 109, and 111 + RandomNumber(21) gives 111 to 131.
    kFirstStreet = 99,
    kFirstCorner = 111,
};

// Indexed by the RouletteBetClass value, so the order here must follow that enum.
const char* const kClassNames[16] = {"",       "Number",      "Even",  "Odd",        "Red",    "Black",
                                     "Zero",   "Double-zero", "Split", "Split zero", "Street", "Square",
                                     "5 line", "6 line",      "12's",  "18's"};

} // namespace

// The tests run in rising order and each relies on those above it: spot 120 fails the test for 110
// and passes the one for 132, so it is a square. Red, black, odd and even (152 to 155) count as
// eighteens here, not as the classes of their own names.
int RouletteAI::GetBetClass(int spot) {
    if (spot < 0 || spot >= ROULETTE_SPOTS) {
        ZEL_FAIL("a bet spot outside the table");
        return ROULETTE_CLASS_NONE;
    }
    if (spot == 0) return ROULETTE_CLASS_ZERO;
    if (spot <= 36) return ROULETTE_CLASS_NUMBER;
    if (spot == ROULETTE_DOUBLE_ZERO) return ROULETTE_CLASS_DOUBLE_ZERO;
    if (spot <= 98) return ROULETTE_CLASS_SPLIT;
    if (spot <= 110) return ROULETTE_CLASS_STREET;
    if (spot <= 132) return ROULETTE_CLASS_SQUARE;
    if (spot == 133) return ROULETTE_CLASS_FIVE_LINE;
    if (spot <= 144) return ROULETTE_CLASS_SIX_LINE;
    if (spot <= 150) return ROULETTE_CLASS_TWELVES;
    if (spot <= 156) return ROULETTE_CLASS_EIGHTEENS;
    if (spot == 157) return ROULETTE_CLASS_SPLIT_ZERO;
    return ROULETTE_CLASS_STREET; // the three-number bets
}

const char* RouletteAI::GetBetClassName(int spot) {
    return kClassNames[GetBetClass(spot)];
}

int RouletteAI::PickAnySpot() {
    return RandomNumber(ROULETTE_SPOTS);
}

// Only the seat is checked; the entry must be a RouletteComment value.
void RouletteAI::Flag(int seat, int entry) {
    if (seat >= 0 && seat < ROULETTE_SEATS) m_poState->betComments[seat][entry].flag = 1;
}

// With a minimum of 5, a multiplier of 2 and a draw of 4, a number gets 5 + 10 / 5 = 7, a street
// 21 and a square 28. A split with times 2, divisor 2 and a streak of 1 gets 15 * 2 / 2 + 10 = 25.
int32_t RouletteAI::GetStake(int spot) {
    RouletteTableHost* host = m_poState->GetHost();
    CasinoPlayer* p = m_poState->GetCurrentPlayer();
    if (!p) return 0;
    // The sums are done in 64 bits, so the products below have room before the result is cut to
    // the limits.
    const int64_t m = host->GetMinimumBet();
    const int64_t b = p->GetBankrollDollars();
    const int64_t cap = std::min<int64_t>(b, host->GetMaximumBet());
    if (b < m) return 0;
    const int64_t k = p->GetBetAggression();
    const int64_t streak = p->streak;
    int64_t amount = m;
    switch (GetBetClass(spot)) {
    case ROULETTE_CLASS_NUMBER:
    case ROULETTE_CLASS_ZERO:
    case ROULETTE_CLASS_DOUBLE_ZERO:
        amount = m + (m * k) / (RandomNumber(10) + 1);
        break;
    case ROULETTE_CLASS_SPLIT:
    case ROULETTE_CLASS_SPLIT_ZERO:
    case ROULETTE_CLASS_FIVE_LINE:
    case ROULETTE_CLASS_SIX_LINE:
    case ROULETTE_CLASS_TWELVES:
    case ROULETTE_CLASS_EIGHTEENS: {
        const int64_t times = RandomNumber(5);
        const int64_t divisor = RandomNumber(5) + 1;
        amount = ((m + m * times) * k) / divisor + streak * m * k;
        break;
    }
    case ROULETTE_CLASS_STREET:
        amount = (m + (m * k) / (RandomNumber(10) + 1)) * 3;
        break;
    case ROULETTE_CLASS_SQUARE:
        amount = (m + (m * k) / (RandomNumber(10) + 1)) * 4;
        break;
    default:
        break;
    }
    // The factor of 1 to 10 is applied before the cap, so the bankroll and the host's maximum
    // still hold.
    if (m_poState->IsNoLimitTable()) amount *= RandomNumber(10) + 1;
    if (m_poState->IsCatchUpRound() && m_poState->ShouldCatchUp(m_poState->GetCurrentSeat())) {
        const double scaled = std::trunc(double(amount) * double(p->GetBetFactor()));
        // The double is bounded before the cast, because converting a value too large for int64_t
        // is undefined.
        amount = std::min<int64_t>(cap, scaled > double(INT64_MAX / 2) ? INT64_MAX / 2 : int64_t(scaled));
    }
    // An amount below the minimum, as a negative streak would give, is raised to it. The bankroll
    // covers that, since a smaller one has already returned 0.
    const int64_t stake = amount < m ? m : std::min(amount, cap);
    return int32_t(std::clamp<int64_t>(stake, 0, INT32_MAX));
}

void RouletteAI::PlaceBet(int spot, int32_t suggested) {
    RouletteBet* bet = m_poState->GetBet(spot);
    CasinoPlayer* p = m_poState->GetCurrentPlayer();
    if (!bet || !p) return;
    RouletteTableHost* host = m_poState->GetHost();
    int32_t stake = GetStake(spot);
    // With a minimum of 5, a maximum of 100 and a bankroll of 300, a suggestion of 7 is taken,
    // while 5 or 100 falls back to the sized stake.
    if (suggested != 0 && suggested < p->GetBankrollDollars() && suggested < host->GetMaximumBet() &&
        suggested > host->GetMinimumBet())
        stake = suggested;
    DebugPrintf("%s: bets $%d.00 on %s [%d]\n", p->GetName(), stake, GetBetClassName(spot), spot);
    const Money amount{stake, 0};
    bet->PlaceChip(&amount, 0, true);
}

void RouletteAI::PlaceBets(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p || seat < 0 || seat >= ROULETTE_SEATS) return;
    // One stake, sized as for a single number, is suggested for all the numbers of this turn, so
    // they normally carry equal bets.
    const int32_t n = GetStake(0);
    for (RouletteBetComment& c : m_poState->betComments[seat])
        c.flag = 0;
    // One turn in ten ends here with a single even-money bet, whatever the character. The two
    // tables run in parallel, so the flag matches the spot.
    if (RandomNumber(100) < 10) {
        static const int kChances[4] = {kEven, kRed, kBlack, kOdd};
        static const int kFlags[4] = {ROULETTE_COMMENT_EVEN, ROULETTE_COMMENT_RED, ROULETTE_COMMENT_BLACK,
                                      ROULETTE_COMMENT_ODD};
        const int pick = RandomNumber(4);
        PlaceBet(kChances[pick], 0);
        Flag(seat, kFlags[pick]);
        return;
    }
    switch (p->GetCharacterNumber()) {
    case kBarb: {
        const int r = RandomNumber(100);
        if (r < 25) {
            PlaceBet(kEven, 0);
            Flag(seat, ROULETTE_COMMENT_EVEN);
        } else if (r < 50) {
            PlaceBet(kRed, 0);
            Flag(seat, ROULETTE_COMMENT_RED);
        } else {
            PlaceBet(kFirstDozen, 0);
        }
        break;
    }
    case kDerek:
        PlaceBet(0, n);
        PlaceBet(ROULETTE_DOUBLE_ZERO, n);
        // The draws are independent, so one street can be bet more than once.
        for (int i = 0; i < 4; ++i)
            PlaceBet(kFirstStreet + RandomNumber(11), 0);
        Flag(seat, ROULETTE_COMMENT_NUMBERS);
        break;
    case kEddie: {
        static const int kFavourites[8] = {2, 4, 12, 14, 22, 24, 32, 36};
        PlaceBet(kEven, 0);
        bool taken[8] = {};
        for (int i = 0; i < 4; ++i) {
            // Redraws until an unused favourite turns up. At most three of the eight are taken at
            // this point, so one is always left to find.
            int pick = RandomNumber(8);
            while (taken[pick])
                pick = RandomNumber(8);
            taken[pick] = true;
            PlaceBet(kFavourites[pick], n);
        }
        Flag(seat, ROULETTE_COMMENT_NUMBERS);
        Flag(seat, ROULETTE_COMMENT_EVEN);
        break;
    }
    case kKelly:
    case kNigel: {
        const bool odd = p->GetCharacterNumber() == kKelly;
        PlaceBet(odd ? kOdd : kEven, 0);
        for (int i = 0; i < 4; ++i) {
            int number = 1 + RandomNumber(36);
            // Redraws until the number's parity matches the even-money bet: with odd set, 14 is
            // thrown back and 15 is kept. The same number may come up twice.
            while ((number % 2 == 1) != odd)
                number = 1 + RandomNumber(36);
            PlaceBet(number, n);
        }
        Flag(seat, ROULETTE_COMMENT_NUMBERS);
        Flag(seat, odd ? ROULETTE_COMMENT_ODD : ROULETTE_COMMENT_EVEN);
        break;
    }
    case kMarcus:
        PlaceBet(kEven, 0);
        for (int number : {6, 16, 26, 36})
            PlaceBet(number, n);
        Flag(seat, ROULETTE_COMMENT_NUMBERS);
        Flag(seat, ROULETTE_COMMENT_EVEN);
        break;
    case kVeronica: {
        if (RandomNumber(100) < 10) {
            PlaceBet(0, n);
            PlaceBet(ROULETTE_DOUBLE_ZERO, n);
        }
        const bool high = RandomNumber(2) == 0;
        PlaceBet(high ? kHigh : kLow, 0);
        // Both numbers lie in the half just backed, 19 to 36 or 1 to 18.
        for (int i = 0; i < 2; ++i)
            PlaceBet((high ? 19 : 1) + RandomNumber(18), n);
        Flag(seat, ROULETTE_COMMENT_NUMBERS);
        break;
    }
    case kYvonne:
        PlaceBet(kRed, 0);
        PlaceBet(kFirstCorner + RandomNumber(21), 0);
        Flag(seat, ROULETTE_COMMENT_RED);
        Flag(seat, ROULETTE_COMMENT_NUMBERS);
        break;
    default:
        PlaceBet(PickAnySpot(), 0);
        break;
    }
}
