// The poker engine's one-byte card and its companion types: rank, suit and the
// value a rank counts for in a hand value. Every constant is a named immutable
// object; code compares against the names, never against bare numbers.
#pragma once
#include <cstdint>

struct PokerValue;

struct PokerRank {
    uint8_t ucRank;

    constexpr bool operator==(const PokerRank& o) const { return ucRank == o.ucRank; }
    constexpr bool operator!=(const PokerRank& o) const { return ucRank != o.ucRank; }

    PokerValue GetHighValue() const;
    PokerValue GetLowValue() const;
};

struct PokerSuit {
    uint8_t ucSuit;

    constexpr bool operator==(const PokerSuit& o) const { return ucSuit == o.ucSuit; }
    constexpr bool operator!=(const PokerSuit& o) const { return ucSuit != o.ucSuit; }
};

struct PokerValue {
    uint8_t ucValue;

    constexpr bool operator==(const PokerValue& o) const { return ucValue == o.ucValue; }
    constexpr bool operator!=(const PokerValue& o) const { return ucValue != o.ucValue; }
    constexpr bool operator<(const PokerValue& o) const { return ucValue < o.ucValue; }
    constexpr bool operator<=(const PokerValue& o) const { return ucValue <= o.ucValue; }
    constexpr bool operator>(const PokerValue& o) const { return ucValue > o.ucValue; }
    constexpr bool operator>=(const PokerValue& o) const { return ucValue >= o.ucValue; }

    PokerRank GetRank() const;
};

inline constexpr PokerRank TwoRank{0};
inline constexpr PokerRank ThreeRank{1};
inline constexpr PokerRank FourRank{2};
inline constexpr PokerRank FiveRank{3};
inline constexpr PokerRank SixRank{4};
inline constexpr PokerRank SevenRank{5};
inline constexpr PokerRank EightRank{6};
inline constexpr PokerRank NineRank{7};
inline constexpr PokerRank TenRank{8};
inline constexpr PokerRank JackRank{9};
inline constexpr PokerRank QueenRank{10};
inline constexpr PokerRank KingRank{11};
inline constexpr PokerRank AceRank{12};
inline constexpr PokerRank BugRank{13};
inline constexpr PokerRank WildRank{14};

inline constexpr PokerSuit ClubsSuit{0x10};
inline constexpr PokerSuit DiamondsSuit{0x20};
inline constexpr PokerSuit HeartsSuit{0x30};
inline constexpr PokerSuit SpadesSuit{0x40};
inline constexpr PokerSuit BugSuit{0x50};
inline constexpr PokerSuit WildSuit{0x60};

inline constexpr PokerValue EmptyValue{0};
inline constexpr PokerValue AceLowValue{1};
inline constexpr PokerValue TwoValue{2};
inline constexpr PokerValue ThreeValue{3};
inline constexpr PokerValue FourValue{4};
inline constexpr PokerValue FiveValue{5};
inline constexpr PokerValue SixValue{6};
inline constexpr PokerValue SevenValue{7};
inline constexpr PokerValue EightValue{8};
inline constexpr PokerValue NineValue{9};
inline constexpr PokerValue TenValue{10};
inline constexpr PokerValue JackValue{11};
inline constexpr PokerValue QueenValue{12};
inline constexpr PokerValue KingValue{13};
inline constexpr PokerValue AceHighValue{14};

// The evaluations walk the ordinary suits spades, hearts, diamonds, clubs; this
// is the index of a suit byte in that order (0 .. 3), valid for the four only.
constexpr int PokerSuitIndex(uint8_t ucSuit) {
    return 4 - (ucSuit >> 4);
}
inline constexpr PokerSuit PokerSuitsInOrder[4] = {SpadesSuit, HeartsSuit, DiamondsSuit, ClubsSuit};

class PokerCard {
public:
    // The empty card.
    constexpr PokerCard() : ucSuitAndRank(0xFF) {}
    PokerCard(PokerRank pcr, PokerSuit pcs) { Set(pcr, pcs); }

    void Set(PokerRank pcr, PokerSuit pcs);
    void SetSuit(PokerSuit pcs);
    void SetRank(PokerRank pcr);

    PokerSuit GetSuit() const;
    PokerRank GetRank() const;

    bool operator==(const PokerCard& pcRHS) const;
    bool operator!=(const PokerCard& pcRHS) const { return !(*this == pcRHS); }

    // Neither nibble is 0xF.
    constexpr bool IsValid() const {
        return (ucSuitAndRank & 0x0Fu) != 0x0Fu && (ucSuitAndRank & 0xF0u) != 0xF0u;
    }
    // The stored byte, unchecked; the evaluations work on it directly.
    constexpr uint8_t GetByte() const { return ucSuitAndRank; }
    static constexpr PokerCard FromByte(uint8_t uc) {
        PokerCard pc;
        pc.ucSuitAndRank = uc;
        return pc;
    }

    uint8_t ucSuitAndRank;
};

static_assert(sizeof(PokerCard) == 1, "a poker card is one byte");

// Bytes of the two special cards, for the evaluations' inner loops.
inline constexpr uint8_t PokerBugByte = 0x5D;
inline constexpr uint8_t PokerWildByte = 0x6E;
