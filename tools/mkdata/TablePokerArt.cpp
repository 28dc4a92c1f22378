// The poker tables' pictures, made from templates: the small cards of every
// hand, the card slid off the deck, the dealer's two arms squaring the deck,
// dealing three cards to each place and going back to rest, and the small
// dialogs the tables' buttons stand on.
#include "tools/mkdata/TablePokerArt.h"

#include "data/DataIds.h"
#include "games/tablepoker/TablePokerLayout.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mkdata::tablepokerart {

using blackjackart::Ease;
using blackjackart::Frames;
using blackjackart::Lerp;
using blackjackart::OneCel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

// The two rigs mirror each other about x = 320: shoulders at 296 and 344, resting hands at 279 and
// 361. Shoulders lie above the table's edge (y 47 against 60) and hands below it (y 68). Arm A's
// upper and fore lengths of 38 also bound the dealing reach in PitchPoint, so a change here moves
// every pitch.
const ArmRig kArmA{{296, 47}, 38, 38, -1, 40};
const ArmRig kArmB{{344, 47}, 38, 38, 1, 40};
const Point kRestA{279, 68};
const Point kRestB{361, 68};
// The opening paths end on these two points and the closing ones begin there. Every dealing path
// of arm A starts and ends on kReadyA as well, so the pictures follow one another without a jump
// as long as all of them use the same points.
const Point kReadyA{350, 84};
const Point kReadyB{398, 72};
// Deck, SlidCard and the squaring points of OpeningPath are all reckoned from this corner. The
// ready points above are numbers of their own, so moving the deck means moving them by hand too.
const Point kDeckTop{368, 68};

namespace {

const char* const kArchive = mkdata::MAIN_ARCHIVE;
const double kPi = 3.14159265358979;

// The table's edge on the dealer's side, and what lies behind it.
constexpr double kEdgeTop = 60, kEdgeBottom = 65;
// The deck: how many cards thick it looks.
constexpr int kDeckLayers = 5;

// ---------------------------------------------------------------- cards

std::string RankText(int rank) {
    // The ace is 14 here, never 1: a 1 would fall to the default and print as "1". CardSet turns
    // its own ace-first count into 14 before it asks for a face.
    switch (rank) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return std::to_string(rank);
    }
}

// Suits 2 and 3 (diamonds, hearts) are red; any other number, the 4 used for spades included,
// comes out charcoal.
const char* Ink(int suit) {
    return suit == 2 || suit == 3 ? kRed : kCharcoal;
}

// The blurred shadow under a card, not a line round it: a black rectangle set one pixel right of
// and below the face. It needs the filter "tpsh", so CardDefs must stand in the same SVG, and it
// has to be written before the card it lies under.
std::string Outline() {
    std::ostringstream o;
    o << "<rect x=\"1.5\" y=\"1.5\" width=\"" << CARD_W - 1 << "\" height=\"" << CARD_H - 1
      << "\" rx=\"4\" fill=\"" << kBlack << "\" opacity=\"0.5\" filter=\"url(#tpsh)\"/>";
    return o.str();
}

std::string Face() {
    std::ostringstream o;
    // The half-pixel offset puts the one-pixel stroke on whole pixels: with a width of 65, the
    // rectangle runs from 0.5 to 64.5 and its stroke fills exactly 0 to 65.
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << CARD_W - 1 << "\" height=\"" << CARD_H - 1
      << "\" rx=\"4\" fill=\"" << kCream << "\" stroke=\"" << kCardOutline << "\" stroke-width=\"1\"/>";
    return o.str();
}

// The translation is written before the scale, so x and y stay in the caller's units and the body
// shrinks towards its own top-left corner. With the scale first, the position would shrink as
// well.
std::string Placed(double x, double y, double scale, const std::string& body) {
    return "<g transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(scale) + ")\">" + body + "</g>";
}

// The index in the strip the next card leaves showing: the rank over its pip.
std::string Index(int rank, int suit) {
    std::ostringstream o;
    const std::string r = RankText(rank);
    // "10" is squeezed to the width of one figure.
    o << "<text x=\"0\" y=\"0\" transform=\"translate(6.5 13.5)" << (r.size() > 1 ? " scale(0.72 1)" : "")
      << "\" font-family=\"DejaVu Sans Condensed\" font-weight=\"bold\" font-size=\"12.5\" "
         "text-anchor=\"middle\" fill=\""
      << Ink(suit) << "\">" << r << "</text>";
    o << shellart::SuitPip(suit, 6.5, 22, 8.5, Ink(suit));
    return o.str();
}

// The middle: the rank and a large pip for a number card, the letter in a
// gold frame for a court card, one large pip for an ace.
std::string Middle(int rank, int suit) {
    std::ostringstream o;
    const char* ink = Ink(suit);
    // The ace is tested first because its rank of 14 would also pass the test for court cards
    // below.
    if (rank == 14) {
        o << shellart::SuitPip(suit, 40, 22, 27, ink);
    } else if (rank > 10) {
        o << "<rect x=\"20.5\" y=\"5.5\" width=\"39\" height=\"33\" rx=\"2\" fill=\"" << kParchment
          << "\" stroke=\"" << kGold << "\" stroke-width=\"1.2\"/>";
        o << "<text x=\"33\" y=\"31\" font-family=\"DejaVu Serif\" font-weight=\"bold\" font-size=\"23\" "
             "text-anchor=\"middle\" fill=\""
          << ink << "\">" << RankText(rank) << "</text>";
        o << shellart::SuitPip(suit, 50.5, 15, 10, ink);
        o << shellart::SuitPip(suit, 50.5, 29, 10, ink);
    } else {
        o << "<text x=\"0\" y=\"0\" transform=\"translate(31 31)" << (rank == 10 ? " scale(0.8 1)" : "")
          << "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"22\" text-anchor=\"middle\" "
             "fill=\""
          << ink << "\">" << RankText(rank) << "</text>";
        // This branch takes ranks 2 to 10. The rank is centred on x = 31 and the pip on 51, and
        // only the two figures of the 10 are narrowed, to 0.8, to keep clear of the pip.
        o << shellart::SuitPip(suit, 51, 22, 16, ink);
    }
    return o.str();
}

// A five-pointed star of outer radius r round (cx, cy).
std::string Star(double cx, double cy, double r, const char* fill, const char* stroke) {
    std::ostringstream o;
    o << "<path d=\"";
    for (int i = 0; i < 10; ++i) {
        // Ten points at steps of 36 degrees, starting straight up because y grows downwards. Even
        // points lie on the outer radius and odd ones at 0.42 of it: for r = 12 the inner corners
        // are 5.04 from the centre.
        const double a = -kPi / 2 + i * kPi / 5, k = i % 2 ? r * 0.42 : r;
        o << (i ? " L" : "M") << N(cx + std::cos(a) * k) << " " << N(cy + std::sin(a) * k);
    }
    o << " Z\" fill=\"" << fill << "\" stroke=\"" << stroke << "\" stroke-width=\"0.8\"/>";
    return o.str();
}

// Pai gow's joker: its index a squeezed "JK" over a star (the J's hook kept
// clear of the outline), a gold star and its name in the middle.
std::string JokerBody() {
    std::ostringstream o;
    o << Face();
    // "JK" is centred on x = 9 where the other ranks stand at 6.5, and is squeezed harder than the
    // "10", to 0.54 of its width.
    o << "<text x=\"0\" y=\"0\" transform=\"translate(9 13.5) scale(0.54 1)\" font-family=\"DejaVu Sans "
         "Condensed\" font-weight=\"bold\" font-size=\"12.5\" text-anchor=\"middle\" fill=\""
      << kRed << "\">JK</text>";
    o << Star(6.5, 22, 4.5, kRed, kRed);
    o << Star(40, 18, 12, kGold, kGoldDark);
    o << "<text x=\"40\" y=\"39\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"8.5\" "
         "text-anchor=\"middle\" fill=\""
      << kRed << "\">JOKER</text>";
    return o.str();
}

std::string BackBody() {
    std::ostringstream o;
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << CARD_W - 1 << "\" height=\"" << CARD_H - 1
      << "\" rx=\"4\" fill=\"" << kCream << "\" stroke=\"" << kCardOutline << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"3\" y=\"3\" width=\"" << CARD_W - 6 << "\" height=\"" << CARD_H - 6
      << "\" rx=\"2.5\" fill=\"" << kNavy << "\"/>";
    // The lattice is a pattern from CardDefs, laid as a second rectangle over the plain navy one,
    // whose colour shows between the pattern's lines. Without the definitions in the SVG the
    // lattice would not be drawn.
    o << "<rect x=\"3\" y=\"3\" width=\"" << CARD_W - 6 << "\" height=\"" << CARD_H - 6
      << "\" rx=\"2.5\" fill=\"url(#tplattice)\"/>";
    o << "<rect x=\"5\" y=\"5\" width=\"" << CARD_W - 10 << "\" height=\"" << CARD_H - 10
      << "\" rx=\"1.5\" fill=\"none\" stroke=\"" << kGold << "\" stroke-width=\"0.8\"/>";
    o << "<ellipse cx=\"32.5\" cy=\"22\" rx=\"9\" ry=\"7\" fill=\"" << kNavyDeep << "\" stroke=\"" << kGold
      << "\" stroke-width=\"1\"/>";
    // Suit 4 serves only as an ornament in the medallion; the back does not depend on any card.
    o << shellart::SuitPip(4, 32.5, 22, 8, kGoldLight);
    return o.str();
}

// ---------------------------------------------------------------- the table's top

std::string TopDefs() {
    std::ostringstream o;
    o << "<defs>";
    // Both gradients are fixed in screen coordinates, so a piece of the table drawn again through
    // a mask has exactly the shades of the whole table around it. ArmLayer depends on this to hide
    // its patch.
    o << "<radialGradient id=\"tpfelt\" gradientUnits=\"userSpaceOnUse\" cx=\"320\" cy=\"230\" r=\"420\">"
      << "<stop offset=\"0\" stop-color=\"" << kFeltLight << "\"/><stop offset=\"0.55\" stop-color=\""
      << kFelt << "\"/><stop offset=\"1\" stop-color=\"" << kFeltShade << "\"/></radialGradient>";
    o << "<linearGradient id=\"tpwall\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\""
      << N(kEdgeTop) << "\"><stop offset=\"0\" stop-color=\"" << kWoodDeep
      << "\"/><stop offset=\"1\" stop-color=\"" << kWoodDark << "\"/></linearGradient>";
    o << "</defs>";
    return o.str();
}

std::string Deck() {
    std::ostringstream o;
    // Painted from the bottom card up, so the last one drawn (k = 0) is the top card at kDeckTop.
    // With five layers the lowest lies 4 x 1.2 = 4.8 pixels further down, at y = 72.8, and it
    // alone casts a shadow, or the shadows would darken the cards beneath.
    for (int k = kDeckLayers - 1; k >= 0; --k) {
        const double y = kDeckTop.y + k * 1.2;
        if (k == kDeckLayers - 1) o << Placed(kDeckTop.x, y, DECK_SCALE, Outline());
        o << CardBack(kDeckTop.x, y, DECK_SCALE);
    }
    return o.str();
}

// The felt, the wall and the edge, the dealer, his tray and the deck; the
// arms are left to the caller.
std::string TableTopWithoutArms() {
    std::ostringstream o;
    // The order is the depth of the scene: felt, wall, dealer, then the table's edge. The edge is
    // drawn after the dealer's body so that it covers whatever of him reaches into its band from y
    // 60 to 65.
    o << "<rect x=\"0\" y=\"0\" width=\"640\" height=\"480\" fill=\"url(#tpfelt)\"/>";
    o << "<rect x=\"0\" y=\"0\" width=\"640\" height=\"" << N(kEdgeTop) << "\" fill=\"url(#tpwall)\"/>";
    o << blackjackart::DealerBody();
    o << "<rect x=\"0\" y=\"" << N(kEdgeTop) << "\" width=\"640\" height=\"" << N(kEdgeBottom - kEdgeTop)
      << "\" fill=\"" << kWood << "\"/>";
    o << "<rect x=\"0\" y=\"" << N(kEdgeTop) << "\" width=\"640\" height=\"1\" fill=\"" << kWoodHighlight
      << "\"/>";
    o << "<rect x=\"0\" y=\"" << N(kEdgeBottom) << "\" width=\"640\" height=\"2\" fill=\"" << kBlack
      << "\" opacity=\"0.3\"/>";
    // The rack is drawn to 0.8 of its width and 0.9 of its height, with x = 248 held in place and
    // everything 4 pixels lower: a point at (348, 10) lands on (328, 13).
    o << "<g transform=\"translate(248 4) scale(0.8 0.9) translate(-248 0)\">" << blackjackart::ChipRack()
      << "</g>";
    o << Deck();
    return o.str();
}

// The hand is written after the sleeve and so covers its end.
std::string Arm(const ArmRig& rig, Point hand) {
    return blackjackart::Sleeve(rig, hand) + blackjackart::Hand(rig, hand, false, false);
}

// Where an arm at rest lies, round its sleeve and hand: a mask, which takes
// the strokes' area as a clip would not.
std::string RestMask(const char* id, const ArmRig& rig, Point rest) {
    // The elbow is worked out by the same function from the same rig and resting hand, so the mask
    // follows the arm as it bends in the drawing. Moving a resting point therefore needs no change
    // here.
    const Point e = blackjackart::Elbow(rig, rest);
    std::ostringstream o;
    o << "<mask id=\"" << id
      << "\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"640\" height=\"480\">";
    o << "<path d=\"M" << N(rig.shoulder.x) << " " << N(rig.shoulder.y) << " L" << N(e.x) << " " << N(e.y)
      << " L" << N(rest.x) << " " << N(rest.y) << "\" stroke=\"" << kWhite
      << "\" stroke-width=\"20\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\"/>";
    o << "<circle cx=\"" << N(rest.x) << "\" cy=\"" << N(rest.y) << "\" r=\"11\" fill=\"" << kWhite << "\"/>";
    o << "</mask>";
    return o.str();
}

} // namespace

// ---------------------------------------------------------------- shared pieces

std::string CardDefs() {
    // These are the shadow's filter and the back's lattice, reached by their ids from Outline and
    // BackBody. The filter's area is widened by 20% on each side, since the blur spreads past the
    // rectangle and would otherwise be cut off.
    std::ostringstream o;
    o << "<defs><filter id=\"tpsh\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">"
      << "<feGaussianBlur stdDeviation=\"1.5\"/></filter>";
    o << "<pattern id=\"tplattice\" patternUnits=\"userSpaceOnUse\" width=\"6\" height=\"6\">"
      << "<path d=\"M0 0 L6 6 M6 0 L0 6\" stroke=\"" << kNavyLight << "\" stroke-width=\"1\"/></pattern>";
    o << "</defs>";
    return o.str();
}

// No shadow comes with the face. Callers that want one put Outline under it at the same place and
// scale, as CardSet does in its cells.
std::string CardFace(int rank, int suit, double x, double y, double scale) {
    return Placed(x, y, scale, Face() + Index(rank, suit) + Middle(rank, suit));
}

std::string CardBack(double x, double y, double scale) {
    return Placed(x, y, scale, BackBody());
}

std::string CardBlank(double x, double y) {
    return Placed(x, y, 1, Face());
}

std::string TableTop() {
    // The definitions come first, then the table, then arm A and arm B. Where the two arms cross,
    // B lies on top.
    return TopDefs() + CardDefs() + TableTopWithoutArms() + Arm(kArmA, kRestA) + Arm(kArmB, kRestB);
}

// The patch of table shown through the mask wipes out the resting arm, and the moving arm is drawn
// over it. The patch is made by the same functions as TableTop, so a change to the table's top
// reaches both; a table's own printing is not in it.
std::string ArmLayer(bool armA, Point hand) {
    const ArmRig& rig = armA ? kArmA : kArmB;
    const Point rest = armA ? kRestA : kRestB;
    std::ostringstream o;
    o << TopDefs() << CardDefs() << "<defs>" << RestMask("tprest", rig, rest) << "</defs>";
    // The other arm is drawn in the patch at its resting place, as in the table's picture, so that
    // any part of it reaching into the masked area is not wiped out with this one.
    o << "<g mask=\"url(#tprest)\">" << TableTopWithoutArms()
      << Arm(armA ? kArmB : kArmA, armA ? kRestB : kRestA) << "</g>";
    o << Arm(rig, hand);
    return o.str();
}

namespace {

// ---------------------------------------------------------------- the pictures

// 54 cels: spades, clubs, diamonds, hearts, ace first; cel 52 the joker, 53 the back.
Picture CardSet(int number) {
    // The padding gives the shadow room beyond the card's edge. For cards of 65 x 44 a cell is 73
    // x 52, and the whole strip is 54 x 73 = 3942 pixels wide.
    const int cellW = CARD_W + 2 * CARD_PAD, cellH = CARD_H + 2 * CARD_PAD;
    std::ostringstream o;
    o << SvgOpen(cellW * 54, cellH) << CardDefs();
    // Moves the card's corner to the inside of the cell's padding and puts the shadow under it;
    // cel 2, for example, starts its card at x = 2 x 73 + 4 = 150.
    auto place = [&](int cel, const std::string& card) {
        o << "<g transform=\"translate(" << cel * cellW + CARD_PAD << " " << CARD_PAD << ")\">" << Outline()
          << card << "</g>";
    };
    // Turns the row into the suit numbers the faces use. The cel is row x 13 + rank - 1 with the
    // ace as 1, so the queen of hearts is 3 x 13 + 11 = 50. Code that looks up a card must count
    // in the same order.
    static const int kSuits[4] = {4, 1, 2, 3};
    for (int row = 0; row < 4; ++row)
        for (int rank = 1; rank <= 13; ++rank)
            place(row * 13 + rank - 1, CardFace(rank == 1 ? 14 : rank, kSuits[row], 0, 0));
    place(52, JokerBody());
    place(53, CardBack(0, 0));
    o << "</svg>\n";
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = true;
    // The origin is the card's own corner rather than the cell's, so a card put at (x, y) has its
    // face there and its shadow around it.
    p.originX = CARD_PAD;
    p.originY = CARD_PAD;
    p.svgs["sheet.svg"] = o.str();
    // All the cels are cut from the one sheet, each a full cell wide; the step must be the same
    // cellW that place() used, or the cuts would run through the cards.
    for (int i = 0; i < 54; ++i)
        p.cels.push_back({"sheet.svg", i * cellW, 0, cellW, cellH});
    return p;
}

// The deck's top card pushed off to the left, towards the dealing hand.
constexpr int kSlideCels = 6;
const Point kSlideBy{-24, 10};

// Dividing by one less than the number of cels makes the last one reach the full time of 1, where
// the full shift gives (344, 78). The cast matters: whole-number division would leave every cel
// but the last at 0.
Point SlidCard(int cel) {
    const double t = Ease(double(cel) / (kSlideCels - 1));
    return {kDeckTop.x + kSlideBy.x * t, kDeckTop.y + kSlideBy.y * t};
}

Picture CardOffTheDeck() {
    std::vector<std::string> cels;
    for (int cel = 0; cel < kSlideCels; ++cel) {
        const Point c = SlidCard(cel);
        // Shadow and card are drawn at the deck's scale, so the first cel matches the top card
        // already lying there. The deck itself is not part of these cels.
        cels.push_back(CardDefs() + Placed(c.x, c.y, DECK_SCALE, Outline()) + CardBack(c.x, c.y, DECK_SCALE));
    }
    return Frames(PIC_TP_CARD_OFF_DECK, cels);
}

// Both arms from rest to the deck (A squares its left side, B its right) and
// on to their places between hands; the closing goes back the other way.
constexpr int kOpeningCels = 10;

std::vector<Point> OpeningPath(bool armA) {
    const Point rest = armA ? kRestA : kRestB;
    // Squaring points measured from the deck's corner: (370, 88) for A and (412, 82) for B.
    const Point square =
        armA ? Point{kDeckTop.x + 2, kDeckTop.y + 20} : Point{kDeckTop.x + 44, kDeckTop.y + 14};
    const Point ready = armA ? kReadyA : kReadyB;
    std::vector<Point> out;
    for (int cel = 0; cel < kOpeningCels; ++cel) {
        if (cel < 6) {
            // Cels 0 to 5 go from rest to the deck, with cel 5 at the full time of 1.
            out.push_back(Lerp(rest, square, Ease(cel / 5.0)));
        } else {
            // Two taps on the deck's edge, then to the place between hands.
            const double tap = cel == 6 ? 2.5 : cel == 7 ? 0 : 0;
            // In cel 6 the hand stands 2.5 pixels outward, A to the left and B to the right, and
            // in cel 7 it is back at the squaring point. Cels 8 and 9 then go on with times of 0.5
            // and 1, so the last cel ends at the ready point.
            const Point p = cel < 8 ? Point{square.x + (armA ? -tap : tap), square.y}
                                    : Lerp(square, ready, Ease((cel - 7) / 2.0));
            out.push_back(p);
        }
    }
    return out;
}

Picture ArmPicture(int number, bool armA, const std::vector<Point>& path,
                   const std::vector<std::string>& extra = {}) {
    std::vector<std::string> cels;
    // One cel for each point of the path. Extra markup goes on top of the arm, and where that list
    // is shorter than the path, the remaining cels have the arm alone.
    for (size_t i = 0; i < path.size(); ++i)
        cels.push_back(ArmLayer(armA, path[i]) + (i < extra.size() ? extra[i] : std::string()));
    return Frames(number, cels);
}

// Takes its own copy of the path, so the caller's list keeps its order.
std::vector<Point> Reversed(std::vector<Point> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

// ---------------------------------------------------------------- dealing

// Where the three cards of a hand land (their top-left corner), between the
// places the two tables give the hand's first card, and the frame after
// which the table shows them.
struct Target {
    // Picture numbers for the two arms' parts of the same deal. DealToPictures makes both from one
    // row: A's long movement with the cards and B's short one at the deck.
    int armA, armB;
    Point land;
    int threshold;
};
// The rows are not in the order of the picture numbers, so the offsets tell which deal a row
// belongs to, not its index. In each pair the even offset is arm B's and the odd one after it arm
// A's.
const Target kTargets[5] = {
    {PIC_TP_DEAL_TO + 5, PIC_TP_DEAL_TO + 4, {334, 237}, 36},
    {PIC_TP_DEAL_TO + 3, PIC_TP_DEAL_TO + 2, {222, 237}, 21},
    {PIC_TP_DEAL_TO + 7, PIC_TP_DEAL_TO + 6, {429, 143}, 28},
    {PIC_TP_DEAL_TO + 1, PIC_TP_DEAL_TO + 0, {114, 143}, 21},
    {PIC_TP_DEAL_TO + 9, PIC_TP_DEAL_TO + 8, {275, 82}, 19},
};
// A's hand takes the slid card here, by frame 8; it holds three from frame 9.
constexpr int kTakeFrame = 8;
// Frames after the landing for the hand to come back.
constexpr int kReturnCels = 6;

// Taken from the last cel of the slide, so A's hand goes to where CardOffTheDeck leaves the card.
// At a full shift that is (344 + 23.4, 78 + 15.84) = (367.4, 93.84).
Point SlidCardCentre() {
    const Point c = SlidCard(kSlideCels - 1);
    return {c.x + CARD_W * DECK_SCALE / 2, c.y + CARD_H * DECK_SCALE / 2};
}

} // namespace

// A point on the straight line from A's shoulder to the target's centre, so the cards leave the
// hand in the direction they have to go. The centre must not be the shoulder itself, as the
// distance divides.
Point PitchPoint(Point centre) {
    const Point s = kArmA.shoulder;
    const double dx = centre.x - s.x, dy = centre.y - s.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The hand stops 20 pixels short of a near target, and for a far one 8 pixels short of the
    // arm's full length, 76 - 8 = 68, so the elbow stays a little bent. The centre (366.5, 259) is
    // 223 away and gives about (317.5, 111.5); (307.5, 104) is 58 away, so the reach is only 38.
    const double reach = std::min(d - 20, kArmA.upper + kArmA.fore - 8);
    return {s.x + dx / d * reach, s.y + dy / d * reach};
}

std::string Stack(double x, double y, double scale, int cards) {
    std::ostringstream o;
    o << Placed(x + 2 * scale, y + 2 * scale, scale, Outline());
    // From the bottom card up, so the top one lies exactly at (x, y) and those below show to its
    // right and underneath. At scale 0.5 the lowest of three is 1.5 pixels right and 1.2 down. The
    // steps shrink with the scale, so the stack keeps its shape as it grows in flight.
    for (int k = cards - 1; k >= 0; --k)
        o << CardBack(x + k * 1.5 * scale, y + k * 1.2 * scale, scale);
    return o.str();
}

std::string HeldCards(Point hand, int cards) {
    const Point e = blackjackart::Elbow(kArmA, hand);
    // The forearm's direction, from elbow to hand. The stack's centre goes 9 pixels further along
    // it, and the stack turns by that angle less 90 degrees: a forearm pointing straight down
    // leaves the cards upright.
    const double a = std::atan2(hand.y - e.y, hand.x - e.x);
    const Point c{hand.x + std::cos(a) * 9, hand.y + std::sin(a) * 9};
    const double w = CARD_W * HELD_SCALE, h = CARD_H * HELD_SCALE;
    return "<g transform=\"rotate(" + N(a * 180 / kPi - 90) + " " + N(c.x) + " " + N(c.y) + ")\">" +
           Stack(c.x - w / 2, c.y - h / 2, HELD_SCALE, cards) + "</g>";
}

namespace {

// Builds both arms' pictures for one place. With a threshold of 21 there are 30 frames: 0 to 8
// fetch the card, 9 to 15 carry the three cards, 16 to 21 slide them, 22 and 23 hold the hand
// still, and 24 to 29 bring it back.
void DealToPictures(const Target& t, std::vector<Picture>* out) {
    const int cels = t.threshold + 3 + kReturnCels;
    const Point take = SlidCardCentre();
    const Point centre{t.land.x + CARD_W / 2.0, t.land.y + CARD_H / 2.0};
    const Point pitch = PitchPoint(centre);
    // The slide takes the last six frames before the landing, or what is left.
    const int slideStart = std::max(kTakeFrame + 2, t.threshold - 6);
    std::vector<Point> path;
    std::vector<std::string> extra;
    for (int f = 0; f < cels; ++f) {
        Point hand;
        std::string cards;
        if (f <= kTakeFrame) {
            hand = Lerp(kReadyA, take, Ease(double(f) / kTakeFrame));
        } else if (f <= slideStart) {
            hand = Lerp(take, pitch, Ease(double(f - kTakeFrame) / (slideStart - kTakeFrame)));
        } else if (f <= t.threshold + 2) {
            // The hand follows through a little while the cards slide to their place.
            const double k = std::min(1.0, double(f - slideStart) / (t.threshold - slideStart));
            // The hand drifts a quarter of the way back towards its ready place. The time is held
            // at 1 after the landing, so it waits there for two frames.
            hand = Lerp(pitch, Lerp(pitch, kReadyA, 0.25), Ease(k));
        } else {
            // Starts from the same quarter point where the drift ended, so the hand does not jump,
            // and reaches the full time of 1 in the last frame, back at kReadyA.
            hand = Lerp(Lerp(pitch, kReadyA, 0.25), kReadyA, Ease(double(f - t.threshold - 2) / kReturnCels));
        }
        if (f > kTakeFrame && f <= slideStart) {
            cards = HeldCards(hand);
        } else if (f > slideStart && f <= t.threshold) {
            const double k = Ease(double(f - slideStart) / (t.threshold - slideStart));
            // The flying stack starts centred on the pitch point at its held size, and both
            // position and scale run on the same eased time. In the threshold frame it lies at
            // full size on the landing corner; from the next frame on these cels have no cards, as
            // the table shows its own.
            const Point from{pitch.x - CARD_W * HELD_SCALE / 2, pitch.y - CARD_H * HELD_SCALE / 2};
            const Point at = Lerp(from, t.land, k);
            cards = Stack(at.x, at.y, HELD_SCALE + (1 - HELD_SCALE) * k);
        }
        path.push_back(hand);
        // The cards lie under the hand that holds them.
        extra.push_back(cards);
    }
    std::vector<std::string> cellsA;
    for (size_t i = 0; i < path.size(); ++i) {
        const bool held = i > size_t(kTakeFrame) && i <= size_t(slideStart);
        // Held cards are drawn over the arm, and the hand is then drawn a second time to cover
        // them, so they seem to lie in the fingers. Cards already sliding come before the whole
        // arm layer and pass beneath it.
        cellsA.push_back(held ? ArmLayer(true, path[i]) + extra[i] +
                                    blackjackart::Hand(kArmA, path[i], false, false)
                              : extra[i] + ArmLayer(true, path[i]));
    }
    out->push_back(Frames(t.armA, cellsA));
    // B holds the deck still while the top card goes.
    std::vector<Point> hold;
    // Six cels, with the hand 1.5 pixels to the left in cels 2 and 3 only. The length does not
    // depend on the threshold, so this picture ends long before arm A's.
    for (int f = 0; f < 6; ++f)
        hold.push_back({kReadyB.x + (f == 2 || f == 3 ? -1.5 : 0), kReadyB.y});
    out->push_back(ArmPicture(t.armB, false, hold));
}

// ---------------------------------------------------------------- dialogs

Picture PlainDialog(int number, int w, int h) {
    // OneCel is handed a complete SVG with its opening and closing tags, while the lists given to
    // Frames hold only the drawing of each cel.
    return OneCel(number, SvgOpen(w, h) + blackjackart::DialogFace(w, h, 24) + "</svg>\n", false);
}

} // namespace

// ---------------------------------------------------------------- the tables' printing

std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* weight, const char* anchor, const char* family) {
    // The wording goes into the markup as it stands, so an ampersand or an angle bracket must
    // already be escaped by the caller. The y given is the text's baseline, not its top or middle.
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"" << family << "\" font-weight=\""
      << weight << "\" font-size=\"" << N(size) << "\" text-anchor=\"" << anchor << "\" fill=\"" << fill
      << "\">" << text << "</text>";
    return o.str();
}

Point SpotCentre(const TablePokerSpot& s) {
    return {double(s.x), s.y - kSpotLift};
}

shellart::Picture SpotRegions(int number, const TablePokerSpot* spots, int count) {
    // Sized by the number of spots and filled by each spot's own cel number, so the spots may come
    // in any order. Those numbers must be different and run from 0 to count - 1: a repeated one
    // would overwrite a region, and a larger one would write past the end.
    std::vector<std::string> cels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Point c = SpotCentre(spots[i]);
        std::ostringstream o;
        // One pixel larger each way than the printed oval, so the region also takes in the outer
        // half of its 1.6 pixel line.
        o << "<ellipse cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" rx=\"" << N(kSpotRx + 1) << "\" ry=\""
          << N(kSpotRy + 1) << "\" fill=\"" << kWhite << "\"/>";
        cels[size_t(spots[i].cel)] = o.str();
    }
    return Frames(number, cels);
}

// Takes its centre from SpotCentre just as SpotRegions does, so the printed oval and the region to
// click stay together when a spot moves.
std::string PrintedSpot(const TablePokerSpot& s, const char* line1, const char* line2, bool filled) {
    const Point c = SpotCentre(s);
    std::ostringstream o;
    o << "<ellipse cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" rx=\"" << N(kSpotRx) << "\" ry=\""
      << N(kSpotRy) << "\" fill=\"" << (filled ? kFeltShade : kWhite) << "\" fill-opacity=\""
      << (filled ? "0.55" : "0.06") << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.6\"/>";
    o << "<ellipse cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" rx=\"" << N(kSpotRx - 4) << "\" ry=\""
      << N(kSpotRy - 3.5) << "\" fill=\"none\" stroke=\"" << kGoldLight
      << "\" stroke-width=\"0.5\" opacity=\"0.6\"/>";
    if (line2) {
        o << Text(c.x, c.y - 1, 7.5, kGoldLight, line1) << Text(c.x, c.y + 7, 7.5, kGoldLight, line2);
    } else {
        // Without a second line, a label of a single character such as "$" is set at size 11 and a
        // longer one at 8. The first line is read here and so must not be null.
        o << Text(c.x, c.y + 3, line1[0] && !line1[1] ? 11 : 8, kGoldLight, line1);
    }
    return o.str();
}

std::string Placard(double x, double y, double w, const char* title, const std::vector<PayRow>& rows,
                    const char* footer, double step) {
    // The height follows from the rows: three at a step of 9.5 with a footer make 22 + 28.5 + 11 =
    // 61.5. Nothing checks what lies below, so an added row or a wider step must be weighed
    // against the labels under the placard.
    const double h = 22 + rows.size() * step + (footer ? 11 : 0);
    std::ostringstream o;
    o << "<rect x=\"" << N(x + 2) << "\" y=\"" << N(y + 2) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
      << "\" rx=\"3\" fill=\"" << kBlack << "\" opacity=\"0.35\"/>";
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
      << "\" rx=\"3\" fill=\"" << kCream << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w)
      << "\" height=\"15\" rx=\"3\" fill=\"" << kNavy << "\"/>";
    o << Text(x + w / 2, y + 11, 9, kGoldLight, title);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first baseline lies 25 pixels down, clear of the 15 pixel title band. Hands start at
        // the left margin and pays end at the right one; neither is measured, so the width has to
        // hold the longest pair.
        const double ry = y + 25 + double(i) * step;
        o << Text(x + 4, ry, 7.5, kCharcoal, rows[i].hand, "normal", "start");
        o << Text(x + w - 4, ry, 7.5, kNavy, rows[i].pays, "bold", "end");
    }
    if (footer) o << Text(x + w / 2, y + h - 4, 7, kSlate, footer, "normal");
    return o.str();
}

// The x, y and width are those of the cards themselves, and the outline is drawn 3 pixels outside
// them on every side. The height is fixed at one card's, so only a single row fits.
std::string CardPlace(double x, double y, double w, const char* label) {
    std::ostringstream o;
    o << "<rect x=\"" << N(x - 3) << "\" y=\"" << N(y - 3) << "\" width=\"" << N(w + 6) << "\" height=\""
      << CARD_H + 6 << "\" rx=\"5\" fill=\"" << kFeltShade << "\" fill-opacity=\"0.4\" stroke=\""
      << kGoldLight << "\" stroke-width=\"1\" stroke-dasharray=\"3 2\" opacity=\"0.8\"/>";
    o << Text(x + w / 2, y + CARD_H / 2.0 + 4, 9, kGoldLight, label);
    return o.str();
}

std::string TrayFloor() {
    std::ostringstream o;
    o << "<rect x=\"400\" y=\"450\" width=\"240\" height=\"30\" fill=\"" << kWoodDeep << "\"/>";
    o << "<rect x=\"400\" y=\"450\" width=\"240\" height=\"3\" fill=\"" << kBlack << "\" opacity=\"0.4\"/>";
    return o.str();
}

std::string BettingLine() {
    std::ostringstream o;
    // The curve's control point is at y = 140, but the line itself only sinks to 126 at the middle
    // of the table, from 112 at the sides.
    o << "<path d=\"M0 112 Q320 140 640 112\" fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"1.2\" opacity=\"0.55\"/>";
    return o.str();
}

namespace {

std::string ThreeCardPrinting() {
    std::ostringstream o;
    o << BettingLine();
    // Entry 4 comes after the four seats' entries and is the dealer's. The width is that of three
    // overlapping cards: two steps and one whole card.
    o << CardPlace(kThreeCardPokerCards[4].x, kThreeCardPokerCards[4].y, CARD_W + 2 * TCP_CARD_STEP,
                   "DEALER");
    for (int seat = 0; seat < 4; ++seat) {
        // Each seat has three spots in a row in the array: play, ante, pair plus. Seat 2's ante is
        // therefore entry 2 x 3 + 1 = 7. Only the side bet is filled.
        o << PrintedSpot(kThreeCardPokerSpots[seat * 3 + 2], "PAIR", "PLUS", true);
        o << PrintedSpot(kThreeCardPokerSpots[seat * 3 + 1], "ANTE", nullptr, false);
        o << PrintedSpot(kThreeCardPokerSpots[seat * 3 + 0], "PLAY", nullptr, false);
    }
    // The pay tables end above the labels over seats 0 and 1's cards.
    o << Placard(214, 150, 100, "ANTE BONUS",
                 {{"Straight flush", "5 to 1"}, {"Three of a kind", "4 to 1"}, {"Straight", "1 to 1"}},
                 "paid on the ante", 9.5);
    o << Placard(323, 150, 100, "PAIR PLUS",
                 {{"Straight flush", "40 to 1"},
                  {"Three of a kind", "30 to 1"},
                  {"Straight", "6 to 1"},
                  {"Flush", "4 to 1"},
                  {"Pair", "1 to 1"}},
                 nullptr, 9.5);
    // The name and the dealer's rule in the corner below seat 1's name plate:
    // the bottom centre is the round's dialogs' place.
    o << Text(80, 410, 12, kGoldLight, "THREE CARD POKER", "bold", "middle", "DejaVu Serif");
    o << Text(80, 423, 7.5, kCream, "Dealer plays with", "normal");
    o << Text(80, 433, 7.5, kCream, "queen high or better", "normal");
    return o.str();
}

std::string LetItRidePrinting() {
    std::ostringstream o;
    o << BettingLine();
    // The width is taken from the two cards' own positions, from the left edge of the first to the
    // right edge of the second, so the outline follows if their spacing changes.
    o << CardPlace(kLetItRideCommunity[0].x, kLetItRideCommunity[0].y,
                   CARD_W + kLetItRideCommunity[1].x - kLetItRideCommunity[0].x, "");
    for (int seat = 0; seat < 4; ++seat) {
        o << PrintedSpot(kLetItRideSpots[seat * 3 + 2], "$", nullptr, true);
        o << PrintedSpot(kLetItRideSpots[seat * 3 + 1], "2", nullptr, false);
        o << PrintedSpot(kLetItRideSpots[seat * 3 + 0], "1", nullptr, false);
    }
    // Above the labels over seats 0 and 1's cards, below the shared cards' place.
    o << Placard(264, 128, 112, "LET IT RIDE PAYS",
                 {{"Royal flush", "1000 to 1"},
                  {"Straight flush", "200 to 1"},
                  {"Four of a kind", "50 to 1"},
                  {"Full house", "11 to 1"},
                  {"Flush", "8 to 1"},
                  {"Straight", "5 to 1"},
                  {"Three of a kind", "3 to 1"},
                  {"Two pair", "2 to 1"},
                  {"Tens or better", "1 to 1"}},
                 nullptr, 7.6);
    // The name and the rule in the corner below seat 1's name plate: the
    // bottom centre is the round's dialogs' place.
    o << Text(80, 404, 13, kGoldLight, "LET IT RIDE", "bold", "middle", "DejaVu Serif");
    o << Text(80, 418, 7.5, kCream, "Bets 1 and 2 may be taken back;", "normal");
    o << Text(80, 428, 7.5, kCream, "the $ bet stays", "normal");
    return o.str();
}

Picture Table(int number, const std::string& printing) {
    // The printing comes after the arms and would cover them, while the tray's floor comes last
    // and covers any printing in the bottom right corner.
    return OneCel(number, SvgOpen(640, 480) + TableTop() + printing + TrayFloor() + "</svg>\n", false);
}

// Both tables get the same chips, each under its own picture number.
Picture Chips(int number) {
    Picture p = casinoart::TableChips();
    p.number = number;
    return p;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    all.push_back(Table(PIC_TCP_TABLE, ThreeCardPrinting()));
    all.push_back(Table(PIC_LIR_TABLE, LetItRidePrinting()));
    // Twelve is four seats with three spots each, the same count the printing loops run through.
    all.push_back(SpotRegions(PIC_TCP_SPOT_REGIONS, kThreeCardPokerSpots, 12));
    all.push_back(SpotRegions(PIC_LIR_SPOT_REGIONS, kLetItRideSpots, 12));
    all.push_back(Chips(PIC_TCP_CHIPS));
    all.push_back(Chips(PIC_LIR_CHIPS));
    // The card sets are alike in all but their number.
    for (int i = 0; i < PIC_TP_CARDS_COUNT; ++i)
        all.push_back(CardSet(PIC_TP_CARDS + i));
    all.push_back(CardOffTheDeck());
    all.push_back(ArmPicture(PIC_TP_ARM_B_OPEN, false, OpeningPath(false)));
    all.push_back(ArmPicture(PIC_TP_ARM_A_OPEN, true, OpeningPath(true)));
    // Closing is the opening path run backwards, so its first cel is the opening's last and its
    // last is the arm at rest.
    all.push_back(ArmPicture(PIC_TP_ARM_B_CLOSE, false, Reversed(OpeningPath(false))));
    all.push_back(ArmPicture(PIC_TP_ARM_A_CLOSE, true, Reversed(OpeningPath(true))));
    for (const Target& t : kTargets)
        DealToPictures(t, &all);
    all.push_back(PlainDialog(PIC_SMALL_TITLED_DIALOG, 105, 100));
    all.push_back(PlainDialog(PIC_LIR_ACTION_DIALOG, 164, 110));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const TABLE_POKER_ART_RULES = "table poker art rules 7";

// The whole list, with all its SVG text, is made before BuildTemplatePictures is entered, on every
// run of this step.
bool RunTablePokerArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "tablepokerart", "table poker art",
                                           TABLE_POKER_ART_RULES);
}

// A static object, built before main starts; it hands the step's function over by pointer, and
// nothing else here calls that function.
Registrar tablepokerart("table poker art", 25, &RunTablePokerArt);

} // namespace

} // namespace mkdata::tablepokerart
