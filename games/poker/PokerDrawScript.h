// The scripts of five-card draw and lowball: five cards face down to each
// player, a betting round at the small bet, the draw (every player still in
// throws away cards and gets as many new ones, from the dealer's left round
// to the dealer), and a second betting round at the big bet.
#pragma once
#include "games/poker/PokerPlayScript.h"

class DealDrawScript : public PokerDealScript {
public:
    DealDrawScript();

protected:
    PokerHandVariables& Hand() override;
    int32_t CardsToDeal() override { return 5; }
};

class PokerDrawPlayScript : public PokerPlayScript {
public:
    PokerDrawPlayScript();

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
    void DrawBegins();
    void WhoseDraw();
    void ComputerChooses();
    void ComputersComment();
    void DiscardsGo();
    void DiscardDialog();
    void ReplacementCard();
    void NewHandShown();
    void CommentOnHumansDraw();
    void NextDrawer();
    // The player's discards of the flagged positions, from position 4 down.
    void Discard(PokerPlayer* player, const bool abDiscard[5]);
};
