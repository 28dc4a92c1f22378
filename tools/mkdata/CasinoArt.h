// The casino room's pictures made from templates: the chips on the bet spots
// and in the player's hand, the chip rack's buttons, the strip at the bottom
// of the screen with its name-and-bankroll window, the wait indicator, the net
// result plaque turning over and the small credit cards of the gambler
// statistics. One colour per chip value, the same in every picture.
#pragma once
#include "tools/mkdata/ShellArt.h"

#include <string>
#include <vector>

namespace mkdata::casinoart {

using shellart::Cel;
using shellart::Picture;

struct ChipStyle {
    int cents;         // the value
    const char* label; // printed on the chip
    const char* body;  // the chip's colour
    const char* shade; // its edge and shading
    const char* spot;  // the edge inserts
    const char* ink;   // the printed value
};

// A picture of one SVG sheet cut into `count` equal cells, left to right.
Picture Sheet(int number, const char* archive, const std::string& svg, int cellW, int cellH, int count,
              bool trim, int originX, int originY);

// The rack's 18 values, 25 cents first; entries 1 to 17 are the chips of the stacks.
const std::vector<ChipStyle>& ChipStyles();

// 5009: 51 cels, three looks of each value from $1 up, origin at the bottom centre.
Picture TableChips();
// The same 51 cels as small chips without a printed value, for a table of
// small spots: a top face of rx by ry, `thick` pixels high; the origin at the
// centre of the top face.
Picture SmallTableChips(int number, double rx, double ry, double thick);
// 4010: the chip in hand, 33 cels: $1, three looks each of $5 to $25,000, then
// one look for $50,000 to $500,000 and one for $1,000,000 and up.
Picture HandChips();
// The poker pot's chips: 45 cels, three looks of each value from $1 to
// $1,000,000 (the rack's values), one chip each, its corner the view's position.
Picture PotChips(int number, const char* archive);
// A table's cards, 54 cels in the poker deck's order (spades, clubs, diamonds,
// hearts, ace first), 52 a blank face and 53 back `back` of PIC_CARD_BACKS:
// the shell's big card drawn at `scale`, w x h on the table and `pad` round it
// for its shadow, upright or turned sideways; the card's corner is the origin.
struct TableCardSize {
    double scale;
    int w, h, pad;
};
Picture TableCards(int number, const char* archive, const TableCardSize& size, int back, bool sideways);
// 1069, 1016 to 1030, 1088, 1087: the rack's chip buttons, four looks each.
std::vector<Picture> RackButtons();
// 3200011 and 3200012: closed, opening, and open with the window at x 236 or 176.
std::vector<Picture> Strips();
// 1047: eight cels of the sign that points at the seat whose turn it is.
Picture WaitIndicator();
// 1250: the plaque at rest, then turning over.
Picture NetPlaque();
// 1053: the small credit card, one cel per level 0 to 7.
Picture SmallCards();

// A table's pointer, 24 x 24 with its tip, the point, at (2, 2): `behind`
// (what the table tucks behind the arrow, in the picture's pixels), then the
// navy arrow rimmed in gold over its soft shadow.
Picture TablePointer(int number, const std::string& behind);

std::vector<Picture> AllPictures();

} // namespace mkdata::casinoart
