// The computer players' betting in the widow games: Texas hold'em first, with
// the state and betting intents that Omaha, the suit split and the cross widow
// share. Every entry decides for the seat pokerGame->GetCurrentPlayer() and
// answers an action code: 0 fold, 1 check, 2 bet, 3 call, 4 raise (the
// dispatcher adds 5, wait for the human). Before a bet or raise the seat's
// spread-limit aggressiveness is set. Draws come from RandomNumber in the
// order the rules give them, so one generator replays one game.
#pragma once
#include <cstdint>

class PokerHand;

inline constexpr int32_t POKER_ACTION_FOLD = 0;
inline constexpr int32_t POKER_ACTION_CHECK = 1;
inline constexpr int32_t POKER_ACTION_BET = 2;
inline constexpr int32_t POKER_ACTION_CALL = 3;
inline constexpr int32_t POKER_ACTION_RAISE = 4;
inline constexpr int32_t POKER_ACTION_WAIT_FOR_HUMAN = 5;

// The hold'em dispatcher: the game's decision, the spread-limit amount, and a
// computer seat's never-fold and fold-to-call corrections; for the human seat
// the suggestion is kept in pokerGame->aiState.suggestion and 5 comes back.
int32_t ChooseHoldemAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
// The widow game's bet limits are the late ones from this betting round on,
// by the widow cards turned (the suit split and the cross widow hold their
// whole widow from the deal on).
bool IsLateBettingRound(int32_t nWidowCards);
// The same by the widow cards dealt so far.
bool IsLateBettingRound();

int32_t ChooseTexasHoldemAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseHoldemPreflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseHoldemPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
double EstimateHoldemWinChance(int32_t nWidowCards, int32_t nPlayersDealt);
bool ChooseHoldemBetIntent(int32_t nWidowCards, int32_t nPlayersLeft);
int16_t ComputeHoldemRaiseChance(int32_t nWidowCards, int16_t shMagnitude);
// Every ACTIVE opponent has checked exactly once in this betting round.
bool AllOpponentsCheckedOnce();
// The checks of this betting round by the ACTIVE opponents in seat order, or
// 0 once one of them has bet or raised.
int16_t CountOpponentChecksThisRound();

// Omaha played high, and high-low eight or better.
int32_t ChooseOmahaHighAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseOmahaHighLowAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseOmahaHighPreflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseOmahaHighLowPreflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseOmahaHighPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int32_t ChooseOmahaHighLowPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
double EstimateOmahaHighWinChance(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
double EstimateOmahaHighLowWinChance(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
int16_t ComputeOmahaRaiseChance(int32_t nWidowCards, int16_t shMagnitude);
int16_t ComputeOmahaHiLoRaiseChance(int32_t nWidowCards, int16_t shMagnitude);
// Reads the high-low getters at a high-low table.
bool ChooseOmahaBetIntent(int32_t nWidowCards, int32_t nPlayersLeft);
// The starting score S of four hole cards with the deciding seat's weights
// (high or high-low), and the high-low low pattern P.
int16_t ComputeOmahaStartingScore(const PokerHand& hole, bool bHighLow);
int16_t ComputeOmahaLowPattern(const PokerHand& hole);

// The suit-split widow game: the best high hand and the best card of a suit
// chosen by a widow card share the pot.
int32_t ChooseSuitSplitAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
void RateSuitSplitHand(int32_t cardsInWidow);
double EstimateSuitSplitWinChance(int32_t nWidowCards, int32_t nPlayersDealt);
bool ChooseSuitSplitBetIntent(int32_t nWidowCards, int32_t nPlayersLeft);
void DrawSuitSplitHandNoise();
int16_t ComputeSuitSplitRaiseChance(int32_t nWidowCards, int16_t shMagnitude);

// The cross-widow game, high-low with declarations: four cards with one of
// the cross's two lines.
int32_t ChooseCrossWidowAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
void RateCrossWidowHand(int32_t cardsInWidow);
double EstimateCrossWidowWinChance(int32_t nWidowCards, int32_t nPlayersDealt);
bool ChooseCrossWidowBetIntent(int32_t nWidowCards, int32_t nPlayersLeft);
void DrawCrossWidowHandNoise();
int16_t ComputeCrossWidowRaiseChance(int32_t nWidowCards, int16_t shMagnitude);
// After the last betting round: 1 high, 2 low, 3 both ways; with 3 the line
// (false the vertical, true the horizontal) the seat plays for both halves.
void ChooseCrossWidowDeclaration(int32_t& declaration, bool& line);
