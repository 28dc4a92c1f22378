/*
 * Turns a computed decision into the action to carry out, with spread-limit sizing done first
 * because both the human's suggestion and the computer's bet use the amount.
 */
#include "games/poker/PokerAIDispatch.h"

#include "games/poker/PokerGame.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/ShellUtilities.h"

int32_t FinishDecision(PokerPlayer* p, int32_t nAction, bool bLateLimits) {
    int32_t lChips = 0;
    if (pokerGame->GetLimitType() == PokerGame::SPREAD_LIMIT &&
        (nAction == POKER_ACTION_BET || nAction == POKER_ACTION_RAISE)) {
        const int32_t lMax =
            bLateLimits ? pokerGame->GetSpreadMaximumLate() : pokerGame->GetSpreadMaximumEarly();
        const int32_t lMin = pokerGame->GetSpreadMinimum();
        // Limits that leave one amount have nothing to choose.
        lChips = lMax > lMin ? p->ChooseLimitBetOrRaise(lMin, lMax) : lMin;
        // Outside spread limit, or for other actions, this is skipped and lChips stays 0.
        p->SetDesiredLimitBetOrRaiseChips(lChips);
    }
    if (p->GetPlayerKind() == 2) {
        pokerGame->aiState.suggestion.nAction = nAction;
        pokerGame->aiState.suggestion.lChips = lChips;
        return POKER_ACTION_WAIT_FOR_HUMAN;
    }
    // Human seats have returned by now, so their suggested fold stays a fold. The never-fold flag
    // is tested first and spares the random draw.
    if (nAction == POKER_ACTION_FOLD &&
        (p->GetNeverFoldThisHand() || RandomNumber(100) < p->GetTournamentFoldToCallChance()))
        nAction = pokerGame->thePot.IsCheckOrBetPossible() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
    return nAction;
}
