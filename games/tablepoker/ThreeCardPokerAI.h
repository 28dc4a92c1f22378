// The play-or-fold rule of the three card poker computer players, which is
// also the advice of the tutorial, the coaching and the action dialog's hint.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstddef>

class ThreeCardPokerState;

class ThreeCardPokerAI : public zelObject {
public:
    explicit ThreeCardPokerAI(ThreeCardPokerState* state) : m_poState(state) {}
    bool ShouldFold(int seat) const;
    // Plays queen-6-4 or better.
    static bool ShouldFoldHand(const CardValue* three);
    static char* GetAdviceReason(int seat, int32_t category, bool fold, char* text, size_t size);
    static int32_t GetAdviceMessage(int32_t category, bool fold);

private:
    ThreeCardPokerState* m_poState;
};
