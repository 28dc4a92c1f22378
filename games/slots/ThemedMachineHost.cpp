/*
 * Converts between machine credits and money for coins of 5, 10 and 25 cents (denominations 0 to
 * 2) and of 1 to 1000 dollars (3 to 11). CreditsBuyable joins the two directions: it prices a
 * request with CreditsToMoney and, when the bankroll falls short, turns that into credits with
 * MoneyToCredits. No state is kept between calls.
 */
#include "games/slots/ThemedMachineHost.h"

#include "zellib/platform/Assert.h"

#include <algorithm>

namespace ThemedMachineMoney {

int32_t GetCoinCents(int denomination) {
    static const int32_t cents[3] = {5, 10, 25};
    if (denomination >= 0 && denomination <= 2) return cents[denomination];
    ZEL_FAIL("not a cent denomination");
    return 0;
}

int32_t GetCoinDollars(int denomination) {
    static const int32_t dollars[9] = {1, 5, 10, 25, 50, 100, 250, 500, 1000};
    // The table starts at denomination 3, so 5 reads entry 2, the 10 dollar coin.
    if (denomination >= 3 && denomination <= 11) return dollars[denomination - 3];
    ZEL_FAIL("not a dollar denomination");
    return 0;
}

Money CreditsToMoney(int denomination, int64_t n) {
    if (n < 0) n = 0;
    switch (denomination) {
    case 0:
        // 47 credits: 47 / 20 gives 2 dollars, the 7 left over give 35 cents.
        return MakeMoney(int32_t(n / 20), int32_t(n % 20 * 5));
    case 1:
        return MakeMoney(int32_t(n / 10), int32_t(n % 10 * 10));
    case 2:
        return MakeMoney(int32_t(n / 4), int32_t(n % 4 * 25));
    case 3:
        return MakeMoney(int32_t(n < 1000000000 ? n : 1000000000), 0);
    default: {
        // Checking the range here yields 0 without reaching the assertion in GetCoinDollars.
        int32_t coin = denomination >= 4 && denomination <= 11 ? GetCoinDollars(denomination) : 0;
        if (coin == 0) return Money{};
        // The money of a credit count never passes a billion dollars.
        return MakeMoney(n < 1000000000 / coin ? int32_t(n * coin) : 1000000000, 0);
    }
    }
}

int32_t MoneyToCredits(int denomination, int32_t dollars, int32_t cents) {
    if (dollars < 0 || cents < 0) return 0;
    switch (denomination) {
    case 0:
        // The bound keeps the product inside int32_t: 49,999,999 dollars and 99 cents give exactly
        // 999,999,999. Cents short of a coin are dropped.
        return dollars < 50000000 ? dollars * 20 + cents / 5 : 999999999;
    case 1:
        return dollars < 100000000 ? dollars * 10 + cents / 10 : 999999999;
    case 2:
        return dollars < 250000000 ? dollars * 4 + cents / 25 : 999999999;
    case 3:
        return dollars < 1000000000 ? dollars : 999999999;
    default: {
        int32_t coin = denomination >= 4 && denomination <= 11 ? GetCoinDollars(denomination) : 0;
        return coin ? dollars / coin : 0;
    }
    }
}

bool BuysNoCoin(int denomination, const Money& bankroll) {
    if (denomination >= 3) return bankroll.dollars < GetCoinDollars(denomination);
    return bankroll.dollars == 0 && bankroll.cents < GetCoinCents(denomination);
}

int32_t CreditsBuyable(int denomination, const Money& bankroll, int32_t credits, int32_t most,
                       int32_t count) {
    int32_t n = count;
    // Ten 25 cent credits cost 2.50; a bankroll of 1.60 buys 4 + 2 = 6.
    if (bankroll < CreditsToMoney(denomination, n))
        n = std::max(MoneyToCredits(denomination, bankroll.dollars, bankroll.cents), 0);
    // Unsigned, because two large int32_t counts could overflow a signed sum.
    if (uint32_t(credits) + uint32_t(n) > uint32_t(most)) n = most - credits;
    return n;
}

} // namespace ThemedMachineMoney
