// The computer players of five-card draw and lowball: the betting in the two
// rounds around the draw and the cards thrown away at it. Both decide for the
// seat pokerGame->GetCurrentPlayer() on the state the table keeps per seat,
// and answer the action codes of the widow games (0 fold .. 4 raise).
#pragma once
#include <cstdint>

// The draw dispatcher: the game's decision, the spread-limit amount, the
// draw games' own corrections and a computer seat's never-fold and
// fold-to-call rules; 5 for the human seat, whose suggestion is kept.
int32_t ChooseDrawAction(bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft,
                         int32_t nAnteMultiplier);

int32_t ChooseDrawBetAction(bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft,
                            int32_t nAnteMultiplier);
void ChooseDrawDiscards(bool bDiscard[5], int32_t nPlayersLeft);
bool DidEveryDrawOpponentCheck();
double EstimateDrawWinChance(bool bBeforeDraw, int32_t nPlayers);
void ScoreDrawHand(bool bBeforeDraw, int32_t nPlayersLeft);
bool ChooseDrawIntent(bool bBeforeDraw, int32_t nPlayersLeft);
void RollDrawHandNoise();
int16_t GetDrawRaiseChanceNow(bool bBeforeDraw, int16_t shMagnitude, int32_t nPlayersLeft);
int16_t ChooseDrawBluff();

int32_t ChooseLowballBetAction(bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft);
void ChooseLowballDiscards(bool bDiscard[5], int32_t nPlayersLeft);
double EstimateLowballWinChance(bool bBeforeDraw, int32_t nPlayers, bool bAsOldBetting);
void ScoreLowballHand(bool bBeforeDraw, int32_t nPlayersLeft);
bool ChooseLowballIntent(bool bBeforeDraw, int32_t nPlayersLeft);
void RollLowballHandNoise();
int16_t GetLowballRaiseChanceNow(bool bBeforeDraw, int16_t shMagnitude);
