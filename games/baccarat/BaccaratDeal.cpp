/*
 * Deals a coup as a small state machine that the caller drives through Step. States 1 and 2
 * alternate between laying a card and switching hands; states 3 to 6 then run once each.
 */
#include "games/baccarat/BaccaratDeal.h"

#include "games/baccarat/BaccaratState.h"

void BaccaratDeal::DealTo(int position) {
    m_poState->AddCard(position, m_poState->GetShoe()->DealCard());
    m_bDealt = true;
}

int BaccaratDeal::Step() {
    m_bDealt = false;
    switch (m_iState) {
    case 0:
        m_iPosition = BAC_PLAYER_HAND;
        m_iState = 1;
        return 0;
    case 1:
        m_iState = 2;
        DealTo(m_iPosition);
        return m_iTicks;
    case 2:
        // The Banker gets each second card, so from empty hands his second one is the fourth
        // dealt.
        if (m_poState->GetNumCards(BAC_BANKER_HAND) >= 2) {
            m_iState = 3;
        } else {
            m_iPosition = m_iPosition == BAC_PLAYER_HAND ? BAC_BANKER_HAND : BAC_PLAYER_HAND;
            m_iState = 1;
        }
        return m_iTicks;
    case 3:
        if (m_bPrintTotals) m_poState->DebugPrintTotals(1);
        m_iState = 4;
        return m_iTicks;
    case 4:
        // The Player draws first because the Banker's rule in baccarat depends on the Player's
        // third card.
        if (m_poState->PlayerDraws()) DealTo(BAC_PLAYER_HAND);
        m_iState = 5;
        return m_iTicks;
    case 5:
        if (m_poState->BankerDraws()) DealTo(BAC_BANKER_HAND);
        m_iState = 6;
        return m_iTicks;
    case 6:
        if (m_bPrintTotals) m_poState->DebugPrintTotals(2);
        m_iState = 7;
        return -1;
    default:
        return -1;
    }
}

void BaccaratDeal::DealAll() {
    // A negative m_iTicks would end this loop after the first card.
    while (Step() >= 0) {
    }
}
