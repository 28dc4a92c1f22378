// What the blackjack table's art code lends the other card tables: the
// dealer behind the table where blackjack has him, his arms (a sleeve and a
// hand for any shoulder and reach, with a card held), his chip tray, the
// dialog face of the casino's look, the table's printing along an arc, and
// pictures of whole-screen frames.
#pragma once
#include "tools/mkdata/ShellArt.h"

#include <string>
#include <vector>

namespace mkdata::blackjackart {

struct Point {
    double x, y;
};

// An arm: the shoulder, the lengths of its two segments, where the elbow
// goes (0 the lower of its two places, -1 the one further left, 1 the one
// further right), and at most how far in degrees it bends from the line to the
// hand (0: as far as it must); an arm held closer than that reaches towards
// the viewer, its segments drawn shorter.
struct ArmRig {
    Point shoulder;
    double upper, fore;
    int bend = 0;
    double maxBend = 0;
};
// Blackjack's dealing arm, from the dealer's left shoulder (screen right).
inline constexpr ArmRig kDealingArm{{344, 47}, 27, 27};

Point Lerp(Point a, Point b, double t);
// 0 to 1, slow at both ends.
double Ease(double t);

// The elbow of an arm from the shoulder to the hand, bent as the arm bends.
Point Elbow(const ArmRig& arm, Point hand);
// The sleeve: a white shirt sleeve with its shading and the black cuff band.
std::string Sleeve(const ArmRig& arm, Point hand);
// The hand, turned along the forearm, perhaps holding a card or the cut card.
std::string Hand(const ArmRig& arm, Point hand, bool card, bool cutCard);
// A small card back as it is held or slides, centred at c and turned.
std::string HeldCard(Point c, double angle, double scale);

// The dealer behind the table without his arms: head, white shirt, black
// vest and bow tie, shoulders at (296, 47) and (344, 47).
std::string DealerBody();
// The dealer's chip tray in front of him, a column of each colour.
std::string ChipRack();
// Text along an arc round (cx, cy), one letter at a time, centred on the
// angle middleDeg and reading left to right.
std::string ArcText(double cx, double cy, double r, double middleDeg, const char* text, double size,
                    const char* colour, bool bold);

// A dialog's face in the casino's look: the face, the navy band with its
// gold rule, the bevel and the frame.
std::string DialogFace(int w, int h, int band);

// A picture of whole-screen cels in the main archive, one SVG each; only what
// is drawn is kept.
shellart::Picture Frames(int number, const std::vector<std::string>& cels);
// A picture of one cel in the main archive.
shellart::Picture OneCel(int number, const std::string& svg, bool trim, int ox = 0, int oy = 0);

} // namespace mkdata::blackjackart
