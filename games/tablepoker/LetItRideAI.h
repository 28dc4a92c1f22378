// Whether a let it ride computer player lets its bet ride, on its three cards
// or on four with the first community card; the same rule is the advice the
// coaching and the tutorial give a human.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstddef>

class LetItRideState;

class LetItRideAI : public zelObject {
public:
    explicit LetItRideAI(LetItRideState* state) : m_poState(state) {}
    bool ShouldLetItRide(int seat) const;
    // Three or four cards.
    static bool ShouldLetItRideHand(const CardValue* cards, int count);
    char* GetAdviceReason(int seat, int32_t category, bool letItRide, char* text, size_t size) const;
    static int32_t GetAdviceMessage(const CardValue* cards, int count, int32_t category, bool letItRide);

private:
    LetItRideState* m_poState;
};
