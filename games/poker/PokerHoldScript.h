// The scripts of the widow games: Texas hold'em, Omaha and Omaha high-low.
// The deal deals two or four hole cards; the play script adds the widow
// cards between the betting rounds, three for the flop and one each for the
// turn and the river, and describes the widow to the human while choosing.
#pragma once
#include "games/poker/PokerPlayScript.h"

#include <string>

class PokerHand;

class DealHoldemScript : public PokerDealScript {
public:
    DealHoldemScript();

protected:
    PokerHandVariables& Hand() override;
    int32_t CardsToDeal() override;
};

class PokerHoldemPlayScript : public PokerPlayScript {
public:
    PokerHoldemPlayScript();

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
    void DealWidowCard();
};

// The character of a low card's value in the best low the widow allows: '2'
// to '8', 'A' for the ace; '?' (and an assertion) for anything else.
char GetLowValueCharacter(PokerValue value);

// What the widow says to the human, as the two board texts: what the board
// holds and what it can make (Omaha high-low: the low's outlook), from the
// widow dealt so far (Texas hold'em when bTexas, else Omaha).
void DescribePokerWidow(const PokerHand& widow, bool bTexas, bool bHighLow, int32_t nWidowCards,
                        std::string* first, std::string* second);
// The tutorial's text from the two board texts; the game's own text before the flop.
std::string MakePokerBoardTutorialText(const char* first, const char* second, bool bTexas);
