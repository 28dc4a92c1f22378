#include "games/poker/PokerHandValue.h"

#include "zellib/platform/Assert.h"

int32_t GetPokerCategoryNameMessage(PokerCategory pcat) {
    if (pcat == RoyalFlush) return 3205101;
    switch (pcat.ucCategory & 0xF0u) {
    case 0x10:
        return 3205089;
    case 0x20:
        return 3205090;
    case 0x30:
        return 3205091;
    case 0x40:
        return 3205092;
    case 0x50:
        return 3205093;
    case 0x60:
        return 3205094;
    case 0x70:
        return 3205095;
    case 0x80:
        return 3205096;
    case 0x90:
        return 3205097;
    case 0xA0:
        return 3205098;
    case 0xB0:
        return 3205099;
    case 0xC0:
        return 3205100;
    case 0xD0:
        return 3205102;
    case 0xE0:
        return 3205103;
    case 0xF0:
        return 3205104;
    }
    ZEL_ASSERT_EXPR("pcat.ucCategory >= NoPair.ucCategory");
    return 3205089;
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
    return GetKey() > phRHS.GetKey();
}

bool PokerHandValue::operator>=(const PokerHandValue& phRHS) const {
    ZEL_ASSERT(ucCategoryAndStrength != 0u);
    ZEL_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    return GetKey() >= phRHS.GetKey();
}
