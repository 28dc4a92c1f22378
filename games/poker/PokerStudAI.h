// The computer players' decisions in the stud games. Each one decides for the
// seat pokerGame->GetCurrentPlayer() (or the seat it is given) and answers an
// action code as the widow games' do (0 fold, 1 check, 2 bet, 3 call, 4 raise).
#pragma once
#include <cstdint>

class PokerHand;

// The stud dispatcher: the game's decision, the spread-limit amount (the
// late maximum when bLateLimits), never-fold and fold-to-call; 5 for the
// human seat, whose suggestion is kept.
int32_t ChooseStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft, bool bLateLimits);

// Seven-card stud played high, with or without threes and nines wild.
int32_t ChooseSevenStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft, int32_t bringIn);
double EstimateSevenStudWinChance(int32_t street, int32_t playersDealt);
bool ChooseSevenStudBetIntent(int32_t street, int32_t playersLeft);
int16_t ComputeSevenStudRaiseChance(int32_t street, int16_t shMagnitude);
bool PassThirdStreetIntentTest(int16_t n);
bool AllOthersCheckedOnce();
// Run by the stud play script when a betting round starts.
void FindHighestUnseenSpade();
void ComputeBestNextCardValues();
// The board scare 0-10 of the seat's up cards on a street (the previous
// street's value where the rules keep it).
int16_t ComputeBoardScare(const PokerHand& up, int32_t street, bool bWild, int16_t previous);
// A three dealt face up in the threes-and-nines game: true matches the pot, false folds.
bool ConfirmStudAction(int32_t street);

// Seven-card stud high-low and the spade games (the half that is not the
// best high hand goes to the best low or to a spade holder).
int32_t ChooseSevenStudWildAction(int32_t street, int32_t playersDealt, int32_t playersLeft, int32_t bringIn);
double EstimateStudHiLoWinChance(int32_t street, int32_t playersDealt);
bool ChooseStudHiLoBetIntent(int32_t street, int32_t playersLeft);
int16_t ComputeStudHiLoRaiseChance(int32_t street, int16_t shMagnitude);

// Five-card stud.
int32_t ChooseFiveStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft, int32_t bringIn);
double EstimateFiveCardStudWinChance(int32_t street, int32_t playersDealt);
bool ChooseFiveCardStudBetIntent(int32_t street, int32_t playersLeft);
int16_t ComputeFiveCardStudRaiseChance(int32_t street, int16_t shMagnitude);
int16_t ComputeFiveCardStudBoardScare(const PokerHand& up, int32_t street, int16_t previous);

// The trash-pass game's betting, at random: with nothing to call a bet one
// time in seven, else a check; facing a bet a raise one time in seven when a
// raise is possible, else a fold one time in four and a call otherwise.
int32_t ChooseRandomStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft);
// The three card positions (descending) of the seat's seven cards it passes on.
void ChooseCardsToPassForSeat(int32_t seat, int32_t nIndices[3]);
// After the pass: two cards to drop and the order 0-4 of the five others;
// entry i stands for the card at list position 6 - i (a dropped card has order -1).
void ChooseRandomPass(int32_t seat, bool bDrop[7], int16_t shOrder[7]);
// The even coin of a declaration: true declares high.
bool RandomYesNo(int32_t seat);
