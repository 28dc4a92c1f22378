// How the computer characters bet at the roulette table: each character has
// a style of its own (favourite numbers, an even-money chance, streets or
// corners), and now and then makes a plain even-money bet instead; the stakes
// follow the table minimum, the character's betting multiplier and streak,
// the kind of spot and, at a table without a limit, a random factor. The bets
// go on the current seat through the same placing as a human's chips, and
// flag the kinds of bet the character may then comment on.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class RouletteState;

// The kinds of spot a stake is sized for.
enum RouletteBetClass : int {
    ROULETTE_CLASS_NONE = 0,
    ROULETTE_CLASS_NUMBER = 1,
    ROULETTE_CLASS_EVEN = 2,
    ROULETTE_CLASS_ODD = 3,
    ROULETTE_CLASS_RED = 4,
    ROULETTE_CLASS_BLACK = 5,
    ROULETTE_CLASS_ZERO = 6,
    ROULETTE_CLASS_DOUBLE_ZERO = 7,
    ROULETTE_CLASS_SPLIT = 8,
    ROULETTE_CLASS_SPLIT_ZERO = 9,
    ROULETTE_CLASS_STREET = 10,
    ROULETTE_CLASS_SQUARE = 11,
    ROULETTE_CLASS_FIVE_LINE = 12,
    ROULETTE_CLASS_SIX_LINE = 13,
    ROULETTE_CLASS_TWELVES = 14,
    ROULETTE_CLASS_EIGHTEENS = 15,
};

// The entries of a seat's bet comments (RouletteState::betComments).
enum RouletteComment : int {
    ROULETTE_COMMENT_RED = 0,
    ROULETTE_COMMENT_BLACK = 1,
    ROULETTE_COMMENT_EVEN = 2,
    ROULETTE_COMMENT_ODD = 3,
    ROULETTE_COMMENT_NUMBERS = 4,
};

class RouletteAI : public zelObject {
public:
    explicit RouletteAI(RouletteState* state) : m_poState(state) {}

    // Every bet of the current seat for this round.
    void PlaceBets(int seat);
    // One stake on a spot: the stake sized for the spot, or the suggested one
    // when it lies strictly between the minimum and both the bankroll and the maximum.
    void PlaceBet(int spot, int32_t suggested);
    // Whole dollars, 0 when the bankroll is below the minimum.
    int32_t GetStake(int spot);
    static int GetBetClass(int spot);
    static const char* GetBetClassName(int spot);
    static int PickAnySpot();

private:
    void Flag(int seat, int entry);

    RouletteState* m_poState;
};
