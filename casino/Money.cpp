/*
 * Does the arithmetic, comparison and formatting of money amounts. Sums and differences go through
 * a 64-bit count of cents and come back through MoneyFromCents, which restores normal form and
 * applies the limits. Comparisons work on the two fields directly and so rely on dollars and cents
 * sharing one sign.
 */
#include "casino/Money.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

// MakeMoney(-5, 30) and MakeMoney(5, -30) both give -5 dollars and -30 cents; cents of 100 or more
// are not carried into dollars.
Money MakeMoney(int32_t dollars, int32_t cents) {
    if (dollars >= 0 && cents >= 0) return Money{dollars, cents};
    // INT32_MIN has no positive twin; it stays as it is.
    if (dollars > 0) dollars = -dollars;
    if (cents > 0) cents = -cents;
    return Money{dollars, cents};
}

Money MoneyFromCents(int64_t t) {
    constexpr int64_t kMax = int64_t(INT32_MAX);
    constexpr int64_t kMin = int64_t(INT32_MIN);
    // Division truncates toward zero, so both parts keep the sign: -705 gives -7 and -5.
    int64_t d = t / 100;
    int64_t c = t % 100;
    if (d > kMax) return Money{INT32_MAX, 99};
    if (d < kMin) return Money{INT32_MIN, -99};
    return Money{int32_t(d), int32_t(c)};
}

Money Money::operator+(const Money& other) const {
    // Two 32-bit dollar amounts in cents stay far below the 64-bit limit, so the sum cannot
    // overflow before it is clamped.
    return MoneyFromCents(ToCents() + other.ToCents());
}

Money Money::operator-(const Money& other) const {
    return MoneyFromCents(ToCents() - other.ToCents());
}

bool Money::operator<(const Money& other) const {
    // Cents decide only between equal dollars, and the shared sign keeps that right: -7.50 is less
    // than -7.25 because -50 is less than -25.
    if (dollars != other.dollars) return dollars < other.dollars;
    return cents < other.cents;
}

bool Money::operator>(const Money& other) const {
    if (dollars != other.dollars) return dollars > other.dollars;
    return cents > other.cents;
}

bool Money::operator>=(const Money& other) const {
    Money left = MakeMoney(dollars, cents);
    return left > other || left == other;
}

bool Money::operator<=(const Money& other) const {
    Money left = MakeMoney(dollars, cents);
    return left < other || left == other;
}

char* FormatMoney(int32_t dollars, int32_t cents, char* buffer, size_t size, bool showCents,
                  bool showDollarSign, bool showMinus) {
    if (!buffer || size == 0) return buffer;
    const bool negative = dollars < 0 || cents < 0;
    if (negative && showMinus)
        snprintf(buffer, size, "%s", showDollarSign ? "-$" : "-");
    else if (showDollarSign)
        snprintf(buffer, size, "$");
    // Sizes in 64 bits: the lowest dollar amount has no 32-bit twin.
    int64_t d = dollars < 0 ? -int64_t(dollars) : int64_t(dollars);
    int64_t c = cents < 0 ? -int64_t(cents) : int64_t(cents);
    char digits[48];
    // Groups after the first are padded to three digits, so 1005 becomes "1,005" and not "1,5".
    if (d > 999999999)
        snprintf(digits, sizeof digits, "%" PRId64 ",%.3d,%.3d,%.3d", d / 1000000000, int(d / 1000000 % 1000),
                 int(d / 1000 % 1000), int(d % 1000));
    else if (d > 999999)
        snprintf(digits, sizeof digits, "%d,%.3d,%.3d", int(d / 1000000), int(d / 1000 % 1000),
                 int(d % 1000));
    else if (d > 999)
        snprintf(digits, sizeof digits, "%d,%.3d", int(d / 1000), int(d % 1000));
    else
        snprintf(digits, sizeof digits, "%d", int(d));
    // With no prefix written, the number goes after the buffer's present text, so the caller must
    // have initialised the buffer.
    size_t used = strnlen(buffer, size - 1);
    snprintf(buffer + used, size - used, "%s", digits);
    if (showCents) {
        used = strnlen(buffer, size - 1);
        snprintf(buffer + used, size - used, ".%.2" PRId64, c);
    }
    return buffer;
}

std::string MoneyText(const Money& m, bool showMinus) {
    char text[MONEY_BUFFER_SIZE] = {};
    return FormatMoney(m, text, sizeof text, true, true, showMinus);
}
