// What the poker tables' pictures share (three card poker, let it ride,
// Caribbean stud and pai gow): the small card of 65 x 44, the deck lying by
// the dealer, and the dealer where blackjack has him with his two arms, whose
// opening, closing and dealing pictures every table of them uses.
#pragma once
#include "games/tablepoker/TablePokerLayout.h"
#include "tools/mkdata/BlackjackArt.h"

#include <string>
#include <vector>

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

// Dealing: how far arm A's hand goes towards a place's centre before what it
// carries slides on alone; a squared stack of backs at top-left (x, y); the
// stack held in A's hand, beyond the fingers along the forearm, at
// HELD_SCALE.
constexpr double HELD_SCALE = 0.5;
Point PitchPoint(Point centre);
std::string Stack(double x, double y, double scale, int cards = 3);
std::string HeldCards(Point hand, int cards = 3);

// The top of every poker table: the felt (all of the screen), the wall
// behind the table, its edge, the dealer with his arms at rest, his chip
// tray and the deck. A table draws its printing over it, clear of the dealer
// and his arms, so that the arms' pictures fit over every table.
std::string TableTop();
// One arm's layer of a cel: the table under its arm at rest (so that the
// resting arm drawn in the table is gone), then the arm with the hand at
// `hand`.
std::string ArmLayer(bool armA, Point hand);

// ---- the tables' printing, in screen pixels
std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* weight = "bold", const char* anchor = "middle",
                 const char* family = "DejaVu Sans");
// A spot's printed oval lies under its chips: the bottom chip's face is
// kSpotLift pixels above the stack's base point.
constexpr double kSpotLift = 8, kSpotRx = 23, kSpotRy = 14;
Point SpotCentre(const TablePokerSpot& s);
// The picture of a table's spots' click regions: cel c is the region of
// the spot whose cel is c, for a view at (0, 0).
shellart::Picture SpotRegions(int number, const TablePokerSpot* spots, int count);
// A betting spot: a ring with its name (one or two lines); filled for a side bet.
std::string PrintedSpot(const TablePokerSpot& s, const char* line1, const char* line2, bool filled);
// A pay table on a cream placard: the title, then a row per hand and pay.
struct PayRow {
    const char* hand;
    const char* pays;
};
std::string Placard(double x, double y, double w, const char* title, const std::vector<PayRow>& rows,
                    const char* footer = nullptr, double step = 10.5);
// The dashed outline where the dealer's or the shared cards lie.
std::string CardPlace(double x, double y, double w, const char* label);
// The floor of the chip rack's tray, under the strip.
std::string TrayFloor();
// The felt's printed border round the players' side.
std::string BettingLine();

} // namespace mkdata::tablepokerart
