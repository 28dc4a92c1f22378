/*
 * Takes a hand's value apart into category, strength and kickers, compares two values, and finds
 * the message that names a category. The getters cut nibbles out of one byte and one 16-bit word,
 * while the order comparisons go through GetKey. Getters and comparisons share one precondition:
 * the value has been set, which a nonzero category byte shows.
 */
#include "games/poker/PokerHandValue.h"

#include "data/DataIds.h"
#include "zellib/platform/Assert.h"

int32_t GetPokerCategoryNameMessage(PokerCategory pcat) {
    // Tested on the whole byte first, because the mask below would turn 0xCE into 0xC0 and name it
    // a plain straight flush.
    if (pcat == RoyalFlush) return STR_HAND_ROYAL_FLUSH;
    switch (pcat.ucCategory & 0xF0u) {
    case 0x10:
        return STR_HAND_HIGH_CARD;
    case 0x20:
        return STR_HAND_ONE_PAIR;
    case 0x30:
        return STR_POKER_HAND_FOUR_FLUSH;
    case 0x40:
        return STR_HAND_TWO_PAIR;
    case 0x50:
        return STR_POKER_HAND_THREE_OF_A_KIND;
    case 0x60:
        return STR_HAND_STRAIGHT;
    case 0x70:
        return STR_POKER_HAND_DOG;
    case 0x80:
        return STR_POKER_HAND_TIGER;
    case 0x90:
        return STR_HAND_FLUSH;
    case 0xA0:
        return STR_HAND_FULL_HOUSE;
    case 0xB0:
        return STR_POKER_HAND_FOUR_OF_A_KIND;
    case 0xC0:
        return STR_POKER_HAND_STRAIGHT_FLUSH;
    case 0xD0:
        return STR_POKER_HAND_DOG_FLUSH;
    case 0xE0:
        return STR_POKER_HAND_TIGER_FLUSH;
    case 0xF0:
        return STR_POKER_HAND_FIVE_OF_A_KIND;
    }
    // Reached only by a byte below 0x10, which holds no category; the high-card name is the
    // fallback.
    ZEL_ASSERT_EXPR("pcat.ucCategory >= NoPair.ucCategory");
    return STR_HAND_HIGH_CARD;
}

PokerCategory PokerHandValue::GetCategory() const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    return PokerCategory{uint8_t(ucCategoryAndStrength & 0xF0u)};
}

PokerValue PokerHandValue::GetStrength() const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    return PokerValue{uint8_t(ucCategoryAndStrength & 0x0Fu)};
}

PokerValue PokerHandValue::GetKicker1() const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    // The first kicker is the top nibble: 0xD952 gives 13 here, then 9, 5 and 2 from the other
    // three getters.
    return PokerValue{uint8_t(usKickers >> 12 & 0xF)};
}

PokerValue PokerHandValue::GetKicker2() const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    return PokerValue{uint8_t(usKickers >> 8 & 0xF)};
}

PokerValue PokerHandValue::GetKicker3() const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    return PokerValue{uint8_t(usKickers >> 4 & 0xF)};
}

PokerValue PokerHandValue::GetKicker4() const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    return PokerValue{uint8_t(usKickers & 0xF)};
}

bool PokerHandValue::operator==(const PokerHandValue& phRHS) const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    ZEL_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    return ucCategoryAndStrength == phRHS.ucCategoryAndStrength && usKickers == phRHS.usKickers;
}

bool PokerHandValue::operator>(const PokerHandValue& phRHS) const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    ZEL_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    // The category byte sits above the 16 kicker bits, so 0x22 beats 0x1E whatever the kickers
    // are.
    return GetKey() > phRHS.GetKey();
}

bool PokerHandValue::operator>=(const PokerHandValue& phRHS) const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    ZEL_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    return GetKey() >= phRHS.GetKey();
}
