#include "games/poker/PokerStudAI.h"

#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/ShellUtilities.h"

namespace {

int R(int n) {
    return RandomNumber(n);
}

PokerPlayer* SetCurrent(int seat) {
    PokerPlayer* p = pokerGame->GetPlayer(seat);
    pokerGame->aiState.currentPokerPlayer = p;
    return p;
}

} // namespace

int32_t ChooseRandomStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft) {
    (void)street, (void)playersDealt, (void)playersLeft;
    PokerPlayer* me = SetCurrent(pokerGame->GetCurrentPlayer());
    PokerPot& pot = pokerGame->thePot;
    if (pot.IsCheckOrBetPossible()) {
        if (R(7) == 0) {
            me->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
            return POKER_ACTION_BET;
        }
        return POKER_ACTION_CHECK;
    }
    if (R(7) == 0 && pot.IsRaisePossible()) {
        me->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
        return POKER_ACTION_RAISE;
    }
    if (R(4) == 0) return POKER_ACTION_FOLD;
    me->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
    return POKER_ACTION_CALL;
}

void ChooseCardsToPassForSeat(int32_t seat, int32_t nIndices[3]) {
    PokerPlayer* me = SetCurrent(seat);
    PokerHand passed, kept;
    me->GetPokerHand().ChooseCardsToPass(nIndices, passed, kept);
}

void ChooseRandomPass(int32_t seat, bool bDrop[7], int16_t shOrder[7]) {
    SetCurrent(seat);
    for (int i = 0; i < 7; ++i)
        bDrop[i] = false;
    bDrop[R(7)] = true;
    for (;;) {
        const int i = R(7);
        if (!bDrop[i]) {
            bDrop[i] = true;
            break;
        }
    }
    for (int i = 0; i < 7; ++i)
        shOrder[i] = int16_t(bDrop[i] ? -1 : -2);
    for (int16_t k = 0; k < 5; ++k) {
        for (;;) {
            const int i = R(7);
            if (shOrder[i] == -2) {
                shOrder[i] = k;
                break;
            }
        }
    }
}

bool RandomYesNo(int32_t seat) {
    SetCurrent(seat);
    return R(2) == 0;
}
