// The raise-or-fold rule of the Caribbean stud computer players, which is also
// the advice the tutorial and the coaching give a human.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstddef>

class CaribbeanStudState;

class CaribbeanStudAI : public zelObject {
public:
    explicit CaribbeanStudAI(CaribbeanStudState* state) : m_poState(state) {}
    // The seat's five cards against the dealer's up card (its fifth slot).
    bool ShouldRaise(int seat) const;
    static bool ShouldRaiseHand(const CardValue* five, CardValue upCard);
    static char* GetAdviceText(int seat, int32_t category, bool raise, char* text, size_t size);
    static int32_t GetAdviceMessage(int32_t category, bool raise);

private:
    CaribbeanStudState* m_poState;
};
