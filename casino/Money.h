// An amount of money: whole dollars and cents in two signed 32-bit fields
// with one sign. Every amount in the casino is one of these; sums saturate at
// the 32-bit dollar limits instead of wrapping.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct Money {
    int32_t dollars = 0;
    int32_t cents = 0;

    Money operator+(const Money& other) const;
    Money operator-(const Money& other) const;
    bool operator<(const Money& other) const;
    bool operator>(const Money& other) const;
    bool operator==(const Money& other) const { return dollars == other.dollars && cents == other.cents; }
    bool operator!=(const Money& other) const { return !(*this == other); }
    // The left operand is normalised through MakeMoney first, the right one is not.
    bool operator>=(const Money& other) const;
    bool operator<=(const Money& other) const;

    // The amount in cents, exactly.
    int64_t ToCents() const { return int64_t(dollars) * 100 + cents; }
    bool IsZero() const { return dollars == 0 && cents == 0; }
    bool IsNegative() const { return dollars < 0 || cents < 0; }
};

// Both arguments at least 0: taken as they are. Either negative: the two are the
// magnitudes of a negative amount, so both parts come out at or below 0.
Money MakeMoney(int32_t dollars, int32_t cents);
// The amount of a number of cents in normal form, held at the 32-bit dollar limits.
Money MoneyFromCents(int64_t cents);

// Longest text FormatMoney writes for a normal value, and a buffer size that holds any.
constexpr size_t MONEY_TEXT_MAX = 18;
constexpr size_t MONEY_BUFFER_SIZE = 32;

// "$1,234.50", "-$7.00", "25". The dollar sign (or "-$"/"-" with showMinus on
// a negative amount) replaces what the buffer held; without either prefix the
// number is appended to it. Cut at size; answers buffer.
char* FormatMoney(int32_t dollars, int32_t cents, char* buffer, size_t size, bool showCents,
                  bool showDollarSign, bool showMinus);
inline char* FormatMoney(const Money& m, char* buffer, size_t size, bool showCents = true,
                         bool showDollarSign = true, bool showMinus = true) {
    return FormatMoney(m.dollars, m.cents, buffer, size, showCents, showDollarSign, showMinus);
}
// The amount as a text with cents and the dollar sign: "$1,234.50", "-$7.00"
// (without the minus when showMinus is off).
std::string MoneyText(const Money& m, bool showMinus = true);
