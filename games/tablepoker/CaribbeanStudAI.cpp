#include "games/tablepoker/CaribbeanStudAI.h"

#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Bytes.h"

bool CaribbeanStudAI::ShouldRaise(int seat) const {
    return ShouldRaiseHand(m_poState->GetHand(seat), m_poState->GetCard(DEALER_SEAT, 4));
}

bool CaribbeanStudAI::ShouldRaiseHand(const CardValue* five, CardValue upCard) {
    PokerRanking r = EvaluatePokerHand(five, 5);
    if (r.category >= POKER_ONE_PAIR) return true;
    if (r.keys[0] != RANK_ACE || r.keys[1] != RANK_KING) return false;
    int up = GetRank(upCard);
    bool holdsUp = CountRank(five, up, 5) > 0;
    bool holdsQueen = CountRank(five, RANK_QUEEN, 5) > 0;
    if (up >= 2 && up <= 12 && holdsUp) return true;
    if (up >= 13 && (holdsQueen || CountRank(five, RANK_JACK, 5) > 0)) return true;
    return !holdsUp && holdsQueen && up < r.keys[3];
}

int32_t CaribbeanStudAI::GetAdviceMessage(int32_t category, bool raise) {
    if (!raise) return STR_CS_ADVICE_FOLD;
    return category == 1 ? STR_CS_ADVICE_RAISE_AK : STR_CS_ADVICE_RAISE_PAIR;
}

char* CaribbeanStudAI::GetAdviceText(int seat, int32_t category, bool raise, char* text, size_t size) {
    (void)seat;
    CopyTextBounded(text, size, GetString(GetAdviceMessage(category, raise)));
    return text;
}
