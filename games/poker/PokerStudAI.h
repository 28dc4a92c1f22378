// The computer players' decisions in the stud games. Each one decides for the
// seat pokerGame->GetCurrentPlayer() (or the seat it is given) and answers an
// action code as the widow games' do (0 fold, 1 check, 2 bet, 3 call, 4 raise).
#pragma once
#include <cstdint>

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
