// What the baccarat table's art lends the other card games: its small cards
// of 50 x 70, upright, drawn at the origin.
#pragma once
#include "games/baccarat/BaccaratTableLayout.h"

#include <string>

namespace mkdata::baccaratart {

constexpr int kCardW = baclayout::kCardW, kCardH = baclayout::kCardH, kPad = baclayout::kCardPad;

// Cel 0-51 the faces (spades, clubs, diamonds, hearts, ace first), 52 blank, 53 the back.
std::string Card(int cel);
// The defs the cards' SVG needs: the shadow "sh" and the back's lattice.
std::string CardDefs();
// A suit in a 20 x 20 box: 0 spades, 1 clubs, 2 diamonds, 3 hearts.
const char* SuitPath(int row);

} // namespace mkdata::baccaratart
