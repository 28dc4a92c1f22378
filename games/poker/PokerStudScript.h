// The scripts of seven-card stud and its high-low game: antes, two cards
// face down, then five streets dealt card by card from the dealer's left
// (the seventh face down again), each followed by a betting round: the lowest
// up card posts a forced bet on third street, the best up cards open later.
#pragma once
#include "games/poker/PokerPlayScript.h"

class DealStudScript : public PokerDealScript {
public:
    DealStudScript();

protected:
    PokerHandVariables& Hand() override;
    int32_t CardsToDeal() override { return 2; }
};

class PokerStudPlayScript : public PokerPlayScript {
public:
    PokerStudPlayScript();

    // The forced bet of the lowest up card, which waits to be completed.
    int32_t PostLowHandForcedBet();

protected:
    PokerHandVariables& Hand() override;
    bool PlayFamilyState(int32_t state) override;
    void ResetRoundCounter() override;
    bool IsFirstBettingRound() override;
    bool IsLastBettingRound() override;
    int32_t GetLimitAmount(bool bRaise, bool bActing) override;
    int32_t ChooseAction() override;
    void ShowHandTexts(PokerPlayer* human) override;
    bool SayWords(PokerPlayer* player) override;
    void ShowDownHand(int16_t potIndex, int seat, PokerPlayer* player) override;

private:
    void OpenRound(bool bThirdStreet);
    void StreetBegins();
    void DealStreetCard();
    void AfterTheCard();
    void OpenPairComment();
    bool SayRaiseWords(PokerPlayer* player);
};

// The big bet applies from the fifth street on.
bool UseLargeBetLimit();
