// The value of a poker hand: category and strength in one byte, four kickers in
// a 16-bit word, so two values compare as plain integers. For high games the
// greater value wins; low values are formed so that the smaller one wins.
#pragma once
#include "games/poker/PokerCard.h"

#include <cstdint>

struct PokerCategory {
    uint8_t ucCategory;

    constexpr bool operator==(const PokerCategory& o) const { return ucCategory == o.ucCategory; }
    constexpr bool operator!=(const PokerCategory& o) const { return ucCategory != o.ucCategory; }
    constexpr bool operator<(const PokerCategory& o) const { return ucCategory < o.ucCategory; }
    constexpr bool operator<=(const PokerCategory& o) const { return ucCategory <= o.ucCategory; }
    constexpr bool operator>(const PokerCategory& o) const { return ucCategory > o.ucCategory; }
    constexpr bool operator>=(const PokerCategory& o) const { return ucCategory >= o.ucCategory; }
};

inline constexpr PokerCategory NoPair{0x10};
inline constexpr PokerCategory OnePair{0x20};
inline constexpr PokerCategory FourFlush{0x30};
inline constexpr PokerCategory TwoPair{0x40};
inline constexpr PokerCategory ThreeOfAKind{0x50};
inline constexpr PokerCategory Straight{0x60};
inline constexpr PokerCategory Dog{0x70};
inline constexpr PokerCategory Tiger{0x80};
inline constexpr PokerCategory Flush{0x90};
inline constexpr PokerCategory FullHouse{0xA0};
inline constexpr PokerCategory FourOfAKind{0xB0};
inline constexpr PokerCategory StraightFlush{0xC0};
// Not a category of its own: the whole byte of an ace-high straight flush.
inline constexpr PokerCategory RoyalFlush{0xCE};
inline constexpr PokerCategory DogFlush{0xD0};
inline constexpr PokerCategory TigerFlush{0xE0};
inline constexpr PokerCategory FiveOfAKind{0xF0};

// The message number of a category's name; RoyalFlush (the whole byte 0xCE) has its own.
int32_t GetPokerCategoryNameMessage(PokerCategory pcat);

class PokerHandValue {
public:
    constexpr PokerHandValue() : ucCategoryAndStrength(0), usKickers(0) {}
    constexpr PokerHandValue(PokerCategory cat, PokerValue strength, PokerValue k1 = EmptyValue,
                             PokerValue k2 = EmptyValue, PokerValue k3 = EmptyValue,
                             PokerValue k4 = EmptyValue)
        : ucCategoryAndStrength(uint8_t(cat.ucCategory + strength.ucValue)),
          usKickers(uint16_t(k1.ucValue << 12 | k2.ucValue << 8 | k3.ucValue << 4 | k4.ucValue)) {}
    static constexpr PokerHandValue FromRaw(uint8_t ucByte, uint16_t usKick) {
        PokerHandValue v;
        v.ucCategoryAndStrength = ucByte;
        v.usKickers = usKick;
        return v;
    }

    PokerCategory GetCategory() const;
    PokerValue GetStrength() const;
    PokerValue GetKicker1() const;
    PokerValue GetKicker2() const;
    PokerValue GetKicker3() const;
    PokerValue GetKicker4() const;

    bool operator==(const PokerHandValue& phRHS) const;
    bool operator!=(const PokerHandValue& phRHS) const { return !(*this == phRHS); }
    bool operator>(const PokerHandValue& phRHS) const;
    bool operator>=(const PokerHandValue& phRHS) const;
    bool operator<(const PokerHandValue& phRHS) const { return phRHS > *this; }
    bool operator<=(const PokerHandValue& phRHS) const { return phRHS >= *this; }

    // Byte and kickers as one number that orders like the comparisons; unchecked.
    constexpr uint32_t GetKey() const { return uint32_t(ucCategoryAndStrength) << 16 | usKickers; }
    constexpr bool IsSet() const { return ucCategoryAndStrength != 0; }

    uint8_t ucCategoryAndStrength;
    uint16_t usKickers;
};

// The lowest high value (an empty hand's, where searches for the best high hand
// start) and the worst value (where searches for the best low hand start).
inline constexpr PokerHandValue LowestHighValue{NoPair, EmptyValue};
inline constexpr PokerHandValue WorstValue{FiveOfAKind, AceHighValue};
