#include "games/tablepoker/ThreeCardPokerAI.h"

#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Bytes.h"

bool ThreeCardPokerAI::ShouldFold(int seat) const {
    return ShouldFoldHand(m_poState->GetHand(seat));
}

bool ThreeCardPokerAI::ShouldFoldHand(const CardValue* three) {
    PokerRanking r = EvaluatePokerHand(three, 3);
    if (r.category >= POKER_ONE_PAIR) return false;
    if (r.keys[0] > RANK_QUEEN) return false;
    if (r.keys[0] < RANK_QUEEN) return true;
    if (r.keys[1] != 6) return r.keys[1] < 6;
    return r.keys[2] < 4;
}

int32_t ThreeCardPokerAI::GetAdviceMessage(int32_t category, bool fold) {
    if (fold) return 3215001;
    return category < POKER_ONE_PAIR ? 3215003 : 3215002;
}

char* ThreeCardPokerAI::GetAdviceReason(int seat, int32_t category, bool fold, char* text, size_t size) {
    (void)seat;
    CopyTextBounded(text, size, GetString(GetAdviceMessage(category, fold)));
    return text;
}
