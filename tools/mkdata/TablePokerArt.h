// What the poker tables' pictures share (three card poker, let it ride,
// Caribbean stud and pai gow): the small card of 65 x 44, the deck lying by
// the dealer, and the dealer where blackjack has him with his two arms, whose
// opening, closing and dealing pictures every table of them uses.
#pragma once
#include "games/tablepoker/TablePokerLayout.h"
#include "tools/mkdata/BlackjackArt.h"

#include <string>

namespace mkdata::tablepokerart {

using blackjackart::ArmRig;
using blackjackart::Point;

// The cards of the poker tables; the next card of a hand leaves the first
// 12 pixels showing, where the index stands.
constexpr int CARD_W = TP_CARD_WIDTH;
constexpr int CARD_H = TP_CARD_HEIGHT;
constexpr int CARD_PAD = 4;

// A card at (x, y), its top-left corner, scaled about that corner: a face
// (rank 2-14, suit 1 clubs, 2 diamonds, 3 hearts, 4 spades), the back, or a
// blank face. The SVG needs CardDefs() once.
std::string CardDefs();
std::string CardFace(int rank, int suit, double x, double y, double scale = 1);
std::string CardBack(double x, double y, double scale = 1);
std::string CardBlank(double x, double y);

// The dealer's two arms: A deals (his right, on the screen's left), B holds
// the deck (his left, on the screen's right); each has its place at rest on
// the table's edge.
extern const ArmRig kArmA;
extern const ArmRig kArmB;
extern const Point kRestA;
extern const Point kRestB;
// Where they wait between two hands: B on the deck, A beside it.
extern const Point kReadyA;
extern const Point kReadyB;
// The deck's top card (its top-left corner, at the size the deck is drawn).
extern const Point kDeckTop;
constexpr double DECK_SCALE = 0.72;

// The top of every poker table: the felt (all of the screen), the wall
// behind the table, its edge, the dealer with his arms at rest, his chip
// tray and the deck. A table draws its printing over it, clear of the dealer
// and his arms, so that the arms' pictures fit over every table.
std::string TableTop();
// One arm's layer of a cel: the table under its arm at rest (so that the
// resting arm drawn in the table is gone), then the arm with the hand at
// `hand`.
std::string ArmLayer(bool armA, Point hand);

} // namespace mkdata::tablepokerart
