#include "games/tablepoker/LetItRideAI.h"

#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Bytes.h"

bool LetItRideAI::ShouldLetItRide(int seat) const {
    return ShouldLetItRideHand(m_poState->GetHand(seat), m_poState->CountCards(seat));
}

bool LetItRideAI::ShouldLetItRideHand(const CardValue* cards, int count) {
    PokerRanking r = EvaluatePokerHand(cards, count);
    int32_t c = r.category;
    const int32_t* k = r.keys;
    bool suited = c == POKER_FLUSH || c == POKER_STRAIGHT_FLUSH;
    if (count == 3) {
        if (c == POKER_THREE_OF_A_KIND) return true;
        if (c == POKER_ONE_PAIR && k[0] > 9) return true;
        if (!suited) return false;
        return k[2] > 9 || (c == POKER_STRAIGHT_FLUSH && CountRank(cards, 2, 3) == 0) ||
               (k[0] - k[2] == 3 && k[0] > 9) || (k[0] - k[2] == 4 && k[1] > 9);
    }
    if (c == POKER_FOUR_OF_A_KIND || c == POKER_THREE_OF_A_KIND || c == POKER_TWO_PAIR) return true;
    if (c == POKER_ONE_PAIR && k[0] > 9) return true;
    if (suited || c == POKER_STRAIGHT) return true;
    return c == POKER_HIGH_CARD && k[0] - k[3] == 4 && k[3] > 9;
}

int32_t LetItRideAI::GetAdviceMessage(const CardValue* cards, int count, int32_t category, bool letItRide) {
    if (!letItRide) return 3214008;
    int32_t key0 = EvaluatePokerHand(cards, count).keys[0];
    bool made = category == POKER_THREE_OF_A_KIND || (category == POKER_ONE_PAIR && key0 > 9);
    if (count == 3) return made ? 3214005 : 3214006;
    made = made || category == POKER_FOUR_OF_A_KIND || category == POKER_TWO_PAIR;
    return made ? 3214005 : 3214007;
}

char* LetItRideAI::GetAdviceReason(int seat, int32_t category, bool letItRide, char* text,
                                   size_t size) const {
    int32_t message =
        GetAdviceMessage(m_poState->GetHand(seat), m_poState->CountCards(seat), category, letItRide);
    CopyTextBounded(text, size, GetString(message));
    return text;
}
