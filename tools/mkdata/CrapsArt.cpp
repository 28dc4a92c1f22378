// The craps table's pictures, made from templates and placed from the table's
// own layout (games/craps/CrapsLayout.h), so that the printing, the shapes
// that take the clicks and the chips' points agree: the rail and printing
// over the player's felt, the 62 spot shapes and their highlights, the small
// chips, the buy, lay, result and odds badges, the puck, the dice tumbling,
// at rest and close up, the shooter's two hands with their throw, the
// stickman's sweep, the shooter's badge and the pointer.
#include "data/DataIds.h"
#include "games/craps/CrapsLayout.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::crapsart {
namespace {

using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

// Sheet and Screens both put this archive's name on the pictures they make, so a picture built
// through either needs no archive of its own.
const char* const kArchive = "Dovra Casino 6.prf";
const double kPi = 3.14159265358979;

// The layout stores its points 45 pixels below the screen's.
double Y(double stored) {
    // RectPath, CirclePath, Line and AreaPath's triangles lift their points through here
    // themselves, so they take stored points. Text and Die take screen points, so their callers
    // must lift y first. Lifting a point twice would move it a further 45 pixels up. With the lift
    // of 45, the pass line's top at stored 310 is drawn at 265.
    return stored - CRAPS_CHIP_LIFT;
}

// ---------------------------------------------------------------- the layout's geometry (stored points)

// The six number columns, 4 to 10.
constexpr double kColumnLeft = CRAPS_COLUMN_LEFT, kColumnWidth = CRAPS_COLUMN_WIDTH;
// The left edge of column i, 0 to 5. ColumnX(6) is also used, by Layout, as the right edge of the
// last column.
double ColumnX(int i) {
    return kColumnLeft + kColumnWidth * i;
}
// Bands of a number column from top to bottom, in stored points. The first three come from the
// layout header and the rest are fixed here, so a change to kBoxTop must keep it above kBuyTop,
// 130. The come zone begins at 147, one pixel under the buy strip, and lies inside the lower part
// of the number's box, which runs on to 186.
constexpr double kLayTop = CRAPS_LAY_TOP, kDontComeTop = CRAPS_DONT_COME_TOP, kBoxTop = CRAPS_BOX_TOP,
                 kBuyTop = 130, kBuyBottom = 146, kComeZoneTop = 147, kComeZoneBottom = 171, kBoxBottom = 186;
// The boxes right of and under the numbers.
constexpr double kDcBoxLeft = 412, kDcBoxRight = 450, kDcBoxTop = 86, kDcBoxBottom = 182;
// The shared left edge of the pass line, the don't pass bar, the come box and the field.
constexpr double kMainLeft = 180;
constexpr double kComeTop = 188, kComeBottom = 226, kComeRight = 450;
constexpr double kFieldTop = 230, kFieldBottom = 274, kFieldRight = 403;
constexpr double kBigLeft = 405, kBigRight = 479, kBigTop = 228, kBigBottom = 308;
// The don't pass bar has two arms, one under the field and one at the right. Both have to stay
// clear of the big 6 and 8, which begin at x 405 and y 228.
constexpr double kDpBottomTop = 278, kDpBottomBottom = 308, kDpRightLeft = 452, kDpRightRight = 478;
constexpr double kLineTop = 90;
// The pass line's two arms meet exactly at y 310 and must not overlap: the shapes are filled with
// "evenodd", which would cut an overlap out as a hole.
constexpr double kPassTop = 310, kPassBottom = 358, kPassRightLeft = 480, kPassRight = 524;
// The proposition box at the left: two columns of boxes, the horn between them.
constexpr double kPropLeft = 1, kPropMid = 65, kPropRight = 132;
// The horn's centre is where the four boxes of two, twelve, three and eleven meet: kPropMid is 65,
// and their rows end at 338 and start again at 340.
constexpr double kHornX = 65, kHornY = 339, kHornR = 17;
constexpr double kCircleR = 8;

// A rectangle in stored points, (x0, y0) its top left corner and (x1, y1) its bottom right. The
// lift to the screen happens when RectPath writes it.
struct Box {
    double x0, y0, x1, y1;
};

// One closed subpath, ending in a space so that several can be joined with +. The corners run
// clockwise on the screen for a box given top left first; Layout's "nonzero" wash depends on boxes
// that overlap winding the same way.
std::string RectPath(const Box& b) {
    std::ostringstream o;
    o << "M" << N(b.x0) << " " << N(Y(b.y0)) << " L" << N(b.x1) << " " << N(Y(b.y0)) << " L" << N(b.x1) << " "
      << N(Y(b.y1)) << " L" << N(b.x0) << " " << N(Y(b.y1)) << " Z ";
    return o.str();
}

// Drawn as two half circles, since an SVG arc that ends where it starts draws nothing. The arcs
// run anticlockwise on the screen, against RectPath's corners. That makes no difference to
// "evenodd" fills, but it counts as -1 against a box's +1 in a "nonzero" one.
std::string CirclePath(double cx, double cy, double r) {
    std::ostringstream o;
    o << "M" << N(cx - r) << " " << N(Y(cy)) << " A" << N(r) << " " << N(r) << " 0 1 0 " << N(cx + r) << " "
      << N(Y(cy)) << " A" << N(r) << " " << N(r) << " 0 1 0 " << N(cx - r) << " " << N(Y(cy)) << " Z ";
    return o.str();
}

// The proposition boxes by their cel.
Box PropBox(int cel) {
    // Holds for cels 6 to 12 and 20 to 22. Any other number gets the any craps box from the
    // default, so callers must sort out the rest first, as AreaPath does with the circles 13 to
    // 19. The columns end at 64 and start at 66, which leaves a gap of two pixels between
    // neighbours.
    switch (cel) {
    case 7: // hard 6
        return {kPropLeft, 200, kPropMid - 1, 238};
    case 8: // hard 8
        return {kPropMid + 1, 200, kPropRight, 238};
    case 6: // hard 4
        return {kPropLeft, 240, kPropMid - 1, 277};
    case 9: // hard 10
        return {kPropMid + 1, 240, kPropRight, 277};
    case 21: // any seven
        return {kPropLeft, 279, kPropRight, 305};
    case 10: // two
        return {kPropLeft, 307, kPropMid - 1, 338};
    case 20: // twelve
        return {kPropMid + 1, 307, kPropRight, 338};
    case 11: // three
        return {kPropLeft, 340, kPropMid - 1, 371};
    case 12: // eleven
        return {kPropMid + 1, 340, kPropRight, 371};
    default: // 22, any craps
        return {kPropLeft, 373, kPropRight, 394};
    }
}

// Centres of the seven E circles, found by cel - 13; the seven C circles below are found by cel -
// 23. The two columns stand 17 apart with a radius of 8, so no two circles touch even where their
// heights are close.
constexpr double kElevenY[7] = {205, 229, 254, 278, 303, 327, 351};
constexpr double kAnyCrapsY[7] = {212, 234, 257, 278, 300, 322, 343};
constexpr double kElevenX = 169, kAnyCrapsX = 152;

// The shape of a spot's cel (screen points), with "evenodd" holes where one lies in another.
std::string AreaPath(int cel) {
    // The tests below run in an order that matters: the circles 13 to 19 and the four boxes round
    // the horn are answered before the wider range 6 to 22, which would otherwise give them a
    // plain box.
    if (cel == 0)
        return RectPath({kMainLeft, kPassTop, kPassRight, kPassBottom}) +
               RectPath({kPassRightLeft, kLineTop, kPassRight, kPassTop});
    // The right arm stops at kBigTop - 2, that is 226, two pixels above the big 6 and 8, and the
    // bottom arm ends at x 403, two pixels to the left of them.
    if (cel == 1)
        return RectPath({kMainLeft, kDpBottomTop, kFieldRight, kDpBottomBottom}) +
               RectPath({kDpRightLeft, kLineTop, kDpRightRight, kBigTop - 2});
    if (cel == 2) return RectPath({kMainLeft, kComeTop, kComeRight, kComeBottom});
    if (cel == 3) return RectPath({kDcBoxLeft, kDcBoxTop, kDcBoxRight, kDcBoxBottom});
    // Both triangles share the diagonal from (405, 228) to (479, 308), so together they fill the
    // corner box without a gap: 4 lies below the line and 5 above it.
    if (cel == 4 || cel == 5) {
        std::ostringstream o;
        if (cel == 4) // big 6: the lower left half
            o << "M" << N(kBigLeft) << " " << N(Y(kBigTop)) << " L" << N(kBigRight) << " " << N(Y(kBigBottom))
              << " L" << N(kBigLeft) << " " << N(Y(kBigBottom)) << " Z";
        else
            o << "M" << N(kBigLeft) << " " << N(Y(kBigTop)) << " L" << N(kBigRight) << " " << N(Y(kBigTop))
              << " L" << N(kBigRight) << " " << N(Y(kBigBottom)) << " Z";
        return o.str();
    }
    if (cel >= 13 && cel <= 19) return CirclePath(kElevenX, kElevenY[cel - 13], kCircleR);
    if (cel >= 23 && cel <= 29) return CirclePath(kAnyCrapsX, kAnyCrapsY[cel - 23], kCircleR);
    if (cel == 30) return CirclePath(kHornX, kHornY, kHornR);
    // The circle inside the box becomes a hole under "evenodd". It is two pixels wider than the
    // horn itself, 19 against 17, so a thin ring between the box and the horn belongs to neither.
    // The part of the circle outside the box is filled, not cut, until AreaShape clips it away.
    if (cel == 10 || cel == 11 || cel == 12 || cel == 20)
        return RectPath(PropBox(cel)) + CirclePath(kHornX, kHornY, kHornR + 2);
    // With the cases above gone, this is reached by 6 to 9, 21 and 22: the hardways, any seven and
    // any craps.
    if (cel >= 6 && cel <= 22) return RectPath(PropBox(cel));
    // From here the cels come in runs of six, one for each number from 4 to 10, and the first cel
    // of a run is taken off to get the column. Cel 33 gives 33 - 31 = 2, the six. Each shape is
    // set in by one pixel at both sides, so neighbouring columns stay two pixels apart.
    if (cel >= 31 && cel <= 36) {
        const double x = ColumnX(cel - 31);
        return RectPath({x + 1, kComeZoneTop, x + kColumnWidth - 1, kComeZoneBottom});
    }
    // The don't come band ends one pixel above the number's box, so the two shapes share no edge.
    if (cel >= 37 && cel <= 42) {
        const double x = ColumnX(cel - 37);
        return RectPath({x + 1, kDontComeTop, x + kColumnWidth - 1, kBoxTop - 1});
    }
    if (cel >= 43 && cel <= 48) { // place: the number's box around its buy strip
        const double x = ColumnX(cel - 43);
        // Two bands, one ending at 129 and one starting at 147, leave 130 to 146 to the buy strip
        // of cels 49 to 54. The lower band also covers the come zone of cels 31 to 36, 147 to 171,
        // so a point there lies in both shapes.
        return RectPath({x + 1, kBoxTop, x + kColumnWidth - 1, kBuyTop - 1}) +
               RectPath({x + 1, kBuyBottom + 1, x + kColumnWidth - 1, kBoxBottom});
    }
    if (cel >= 49 && cel <= 54) {
        const double x = ColumnX(cel - 49);
        return RectPath({x + 1, kBuyTop, x + kColumnWidth - 1, kBuyBottom});
    }
    if (cel >= 55 && cel <= 60) {
        const double x = ColumnX(cel - 55);
        return RectPath({x + 1, kLayTop, x + kColumnWidth - 1, kDontComeTop - 1});
    }
    // Anything the tests above did not match ends here, so a number beyond the last cel would also
    // come out as the field.
    return RectPath({kMainLeft, kFieldTop, kFieldRight, kFieldBottom}); // 61, the field
}

// The box a cel's shape is cut to: the four boxes round the horn lose its
// circle, and the rest of the circle stays out of them.
bool AreaClip(int cel, Box* box) {
    // These four must be the cels for which AreaPath adds the horn's circle. Cel 10's box ends at
    // x 64 and y 338 while the circle is centred on (65, 339), so about a quarter of the circle is
    // a hole and the other three quarters would be painted over the neighbours without the clip.
    // For other cels the box is left unset and must not be read.
    if (cel != 10 && cel != 11 && cel != 12 && cel != 20) return false;
    *box = PropBox(cel);
    return true;
}

// A cel's shape as an SVG element: its path, cut to its box where it has one.
std::string AreaShape(int cel, const std::string& attributes, const std::string& clipId) {
    // clipId has to be unique within the SVG that takes the element, since the path finds its clip
    // by that name; cels without a clip ignore it. The attributes are pasted in as they stand. The
    // clip cuts the stroke too, so a line along the box's edge shows just its inner half.
    std::ostringstream o;
    Box clip;
    if (AreaClip(cel, &clip))
        o << "<clipPath id=\"" << clipId << "\"><path d=\"" << RectPath(clip) << "\"/></clipPath>"
          << "<path d=\"" << AreaPath(cel) << "\" fill-rule=\"evenodd\" clip-path=\"url(#" << clipId << ")\" "
          << attributes << "/>";
    else
        o << "<path d=\"" << AreaPath(cel) << "\" fill-rule=\"evenodd\" " << attributes << "/>";
    return o.str();
}

// ---------------------------------------------------------------- drawing helpers

std::string Text(double x, double y, double size, const std::string& fill, const std::string& text,
                 const char* weight = "bold", const char* family = "DejaVu Sans",
                 const char* anchor = "middle", double rotate = 0) {
    // x and y are screen points, y being the baseline, and a turn is made about that same point.
    // The text goes into the SVG unescaped, so it must hold no "<" or "&".
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"" << family << "\" font-weight=\""
      << weight << "\" font-size=\"" << N(size) << "\" text-anchor=\"" << anchor << "\" fill=\"" << fill
      << "\"";
    if (rotate != 0) o << " transform=\"rotate(" << N(rotate) << " " << N(x) << " " << N(y) << ")\"";
    o << ">" << text << "</text>";
    return o.str();
}

// Gives a filter to be put inside <defs>, used as url(#id). It blurs the shape's alpha, shifts it,
// thins it to 0.55 and lays the shape itself back on top. The region reaches 40% beyond the shape
// on each side, because blur and shift would otherwise be cut off at its edge.
std::string Shadow(const char* id, double blur, double dx = 2, double dy = 2) {
    std::ostringstream o;
    o << "<filter id=\"" << id << "\" x=\"-40%\" y=\"-40%\" width=\"180%\" height=\"180%\">"
      << "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" << N(blur) << "\"/><feOffset dx=\"" << N(dx)
      << "\" dy=\"" << N(dy) << "\"/><feComponentTransfer><feFuncA type=\"linear\" slope=\"0.55\"/>"
      << "</feComponentTransfer><feMerge><feMergeNode/><feMergeNode "
         "in=\"SourceGraphic\"/></feMerge></filter>";
    return o.str();
}

// The pips of a die's face n (1-6) on a square of side s centred at the origin.
std::string Pips(int n, double s, const char* ink) {
    // A three by three grid for each face, read row by row. The empty first row lets n index the
    // table directly, so n must be from 1 to 6. Place i stands in column i % 3 and row i / 3, each
    // less one: i = 5 gives (1, 0), the middle of the right side.
    static const int kPips[7][9] = {{},
                                    {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                    {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                    {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                    {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                    {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                    {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    std::ostringstream o;
    // Sized so that the pips stay inside the face: on a side of 10 the outer centres stand 2.8
    // from the middle and their rims reach 3.75, short of the edge at 5.
    const double step = s * 0.28, r = s * 0.095;
    for (int i = 0; i < 9; ++i)
        if (kPips[n][i])
            o << "<circle cx=\"" << N((i % 3 - 1) * step) << "\" cy=\"" << N((i / 3 - 1) * step) << "\" r=\""
              << N(r) << "\" fill=\"" << ink << "\"/>";
    return o.str();
}

// A red casino die seen from above and a little in front: its face n, side s,
// turned by `angle` degrees, at (x, y).
std::string Die(double x, double y, double s, int face, double angle) {
    std::ostringstream o;
    // The body is drawn first, shifted down by the depth, and the face covers all but its lower
    // rim: a side of 24 shows 3.84 of it. The shift lies inside the turned group, so the rim turns
    // with the die. The outline never gets thinner than 0.5, which is what sides under 12.5 would
    // otherwise get.
    const double h = s / 2, depth = s * 0.16;
    o << "<g transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(angle) << ")\">"
      << "<rect x=\"" << N(-h) << "\" y=\"" << N(-h + depth) << "\" width=\"" << N(s) << "\" height=\""
      << N(s) << "\" rx=\"" << N(s * 0.2) << "\" fill=\"" << kDieEdge << "\"/>"
      << "<rect x=\"" << N(-h) << "\" y=\"" << N(-h) << "\" width=\"" << N(s) << "\" height=\"" << N(s)
      << "\" rx=\"" << N(s * 0.2) << "\" fill=\"" << kVelvetRed << "\" stroke=\"" << kDieEdge
      << "\" stroke-width=\"" << N(std::max(0.5, s * 0.04)) << "\"/>"
      << "<rect x=\"" << N(-h + s * 0.1) << "\" y=\"" << N(-h + s * 0.08) << "\" width=\"" << N(s * 0.8)
      << "\" height=\"" << N(s * 0.3) << "\" rx=\"" << N(s * 0.15) << "\" fill=\"" << kWhite
      << "\" opacity=\"0.16\"/>" << Pips(face, s, kCream) << "</g>";
    return o.str();
}

// For pictures whose cels are small cells of a single SVG. Screens below is the other way, with
// one whole-screen SVG for each cel. The origin is the point of the cell that lands on the view's
// position, so a negative ox moves the picture to the right and a positive oy moves it up.
Picture Sheet(int number, const std::string& svg, int cellW, int cellH, int count, bool trim, int ox,
              int oy) {
    return casinoart::Sheet(number, kArchive, svg, cellW, cellH, count, trim, ox, oy);
}

// A picture of whole screens, one SVG each: the screen's points are the
// SVG's, and the origin is where the view stands.
Picture Screens(int number, const std::vector<std::string>& svgs, int ox, int oy) {
    // The cel number is the index in svgs, kept by the order of p.cels. The names only tie a cel
    // to its SVG: sorted as text, "cel10.svg" would come before "cel2.svg".
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = true;
    p.originX = ox;
    p.originY = oy;
    for (size_t i = 0; i < svgs.size(); ++i) {
        const std::string name = "cel" + std::to_string(i) + ".svg";
        p.svgs[name] = svgs[i];
        p.cels.push_back({name, 0, 0, 0, 0});
    }
    return p;
}

// ---------------------------------------------------------------- the rail and printing (4025)

std::string Line(double x0, double y0, double x1, double y1, const char* colour, double width) {
    // Takes stored points, as RectPath does, and lifts both ends itself.
    std::ostringstream o;
    o << "<path d=\"M" << N(x0) << " " << N(Y(y0)) << " L" << N(x1) << " " << N(Y(y1)) << "\" stroke=\""
      << colour << "\" stroke-width=\"" << N(width) << "\" fill=\"none\"/>";
    return o.str();
}

// The path must already be in screen points, as RectPath, CirclePath and AreaPath give it. With
// the default fill of "none" the felt shows through, and fillOpacity has no effect.
std::string Outline(const std::string& path, const char* colour, double width, const char* fill = "none",
                    double fillOpacity = 1) {
    std::ostringstream o;
    o << "<path d=\"" << path << "\" fill=\"" << fill << "\" fill-opacity=\"" << N(fillOpacity)
      << "\" fill-rule=\"evenodd\" stroke=\"" << colour << "\" stroke-width=\"" << N(width)
      << "\" stroke-linejoin=\"round\"/>";
    return o.str();
}

// Uses the gradients "wood" and "woodv", which Layout defines in the same SVG. The fixed heights
// here are screen points; only the side and front rails go through Y.
std::string Rail() {
    std::ostringstream o;
    // The far wall with its padding, where the dice bounce, and the rails
    // along the right and the front.
    o << "<rect x=\"0\" y=\"0\" width=\"640\" height=\"13\" fill=\"url(#wood)\"/>"
      << "<rect x=\"0\" y=\"13\" width=\"640\" height=\"13\" fill=\"" << kWoodDeep << "\"/>";
    // 54 diamonds of 12 pixels reach 648, just past the screen's 640, so the padding runs to the
    // right edge without a gap.
    for (int i = 0; i < 54; ++i)
        o << "<path d=\"M" << i * 12 << " 19.5 L" << i * 12 + 6 << " 14 L" << i * 12 + 12 << " 19.5 L"
          << i * 12 + 6 << " 25 Z\" fill=\"" << kWoodHighlight << "\" opacity=\"0.55\"/>";
    o << "<path d=\"M0 26.5 L640 26.5\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>"
      << "<path d=\"M0 1 L640 1\" stroke=\"" << kWoodHighlight << "\" stroke-width=\"1\" opacity=\"0.7\"/>";
    // The rail is one thick stroke, 12 wide, so it reaches 6 to each side of its path. The gold
    // thread follows its inner edge: 529 - 6 = 523 at the right and 382 - 6 = 376 along the front.
    // A change to the rail's width or path has to move the thread with it.
    o << "<path d=\"M529 26 L529 " << N(Y(368)) << " Q529 " << N(Y(382)) << " 515 " << N(Y(382)) << " L140 "
      << N(Y(382)) << "\" fill=\"none\" stroke=\"url(#woodv)\" stroke-width=\"12\" stroke-linecap=\"round\"/>"
      << "<path d=\"M523 27 L523 " << N(Y(366)) << " Q523 " << N(Y(376)) << " 513 " << N(Y(376)) << " L140 "
      << N(Y(376)) << "\" fill=\"none\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    return o.str();
}

std::string NumberColumns() {
    static const char* const kNames[6] = {"4", "5", "SIX", "8", "NINE", "10"};
    static const char* const kPlace[6] = {"9 TO 5", "7 TO 5", "7 TO 6", "7 TO 6", "7 TO 5", "9 TO 5"};
    std::ostringstream o;
    for (int i = 0; i < 6; ++i) {
        // The whole column is outlined from the lay band to the box's bottom and then divided by
        // lines. The printed buy strip is set in by 4 pixels at each side, while its shape in
        // AreaPath is set in by 1, so the shape is a little wider than the print.
        const double x = ColumnX(i), cx = x + kColumnWidth / 2;
        o << Outline(RectPath({x, kLayTop, x + kColumnWidth, kBoxBottom}), kGold, 1.4);
        o << Line(x, kDontComeTop, x + kColumnWidth, kDontComeTop, kGold, 1)
          << Line(x, kBoxTop, x + kColumnWidth, kBoxTop, kGold, 1.4)
          << Outline(RectPath({x + 4, kBuyTop, x + kColumnWidth - 4, kBuyBottom}), kGoldLight, 0.8, kCharcoal,
                     0.35);
        o << Text(cx, Y(kLayTop) + 13, 7.5, kIvory, "LAY") << Text(cx, Y(kBuyTop) + 11.5, 7.5, kIvory, "BUY");
        const bool red = i == 2 || i == 3;
        // Names longer than two letters, SIX and NINE, are set at 15 instead of 21 to fit the
        // column; "10" keeps the large size. The name stands at the foot of the come zone and the
        // payout under it at the foot of the box.
        o << Text(cx, Y(kComeZoneBottom) - 5, std::string(kNames[i]).size() > 2 ? 15 : 21,
                  red ? kRed : kGoldLight, kNames[i], "bold", "DejaVu Serif");
        o << Text(cx, Y(kBoxBottom) - 4, 6, kIvory, kPlace[i], "normal");
    }
    // The don't come bar over the numbers, with the 12 it bars.
    o << Text(ColumnX(0) - 4, Y(kDontComeTop) + 13, 6.5, kIvory, "DON'T COME", "bold", "DejaVu Sans", "end");
    return o.str();
}

// The pass line and don't pass bar are outlined from AreaPath(0) and AreaPath(1) themselves, and
// the other boxes from the same constants as their shapes, so that moving a constant moves print
// and shape together.
std::string MainBoxes() {
    std::ostringstream o;
    // Come, don't come, field, the big 6 and 8, don't pass, pass.
    o << Outline(RectPath({kMainLeft, kComeTop, kComeRight, kComeBottom}), kGold, 1.6)
      << Text((kMainLeft + kComeRight) / 2, Y(kComeBottom) - 9, 26, kRed, "COME", "bold", "DejaVu Serif");
    o << Outline(RectPath({kDcBoxLeft, kDcBoxTop, kDcBoxRight, kDcBoxBottom}), kGold, 1.6)
      << Text((kDcBoxLeft + kDcBoxRight) / 2 + 4, Y((kDcBoxTop + kDcBoxBottom) / 2), 9, kIvory, "DON'T COME",
              "bold", "DejaVu Sans", "middle", 90);
    o << Outline(RectPath({kMainLeft, kFieldTop, kFieldRight, kFieldBottom}), kGold, 1.6)
      << Text((kMainLeft + kFieldRight) / 2, Y(kFieldTop) + 17, 15, kGoldLight, "FIELD", "bold",
              "DejaVu Serif");
    const char* const kFieldNumbers[7] = {"2", "3", "4", "9", "10", "11", "12"};
    for (int i = 0; i < 7; ++i) {
        // The seven numbers stand 30 apart from x 208 to 388, inside the field's 180 to 403. With
        // another count or step the last ring, 7.5 wide each way, has to stay left of 403.
        const double x = kMainLeft + 28 + i * 30, y = Y(kFieldBottom) - 9;
        const bool doubled = i == 0 || i == 6;
        // The ring's centre is lifted 3.5 from the baseline to the middle of the digits. The two
        // numbers ringed are the ones named in the line printed below.
        if (doubled)
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y - 3.5) << "\" r=\"7.5\" fill=\"none\" stroke=\""
              << kGoldLight << "\" stroke-width=\"1\"/>";
        o << Text(x, y, 10, doubled ? kGoldLight : kIvory, kFieldNumbers[i]);
    }
    o << Text((kMainLeft + kFieldRight) / 2, Y(kFieldBottom) - 1.5, 5.5, kIvory, "2 AND 12 PAY DOUBLE",
              "normal");
    // Big 6 and big 8 in the corner.
    o << Outline(RectPath({kBigLeft, kBigTop, kBigRight, kBigBottom}), kGold, 1.6) << "<path d=\"M"
      << N(kBigLeft) << " " << N(Y(kBigTop)) << " L" << N(kBigRight) << " " << N(Y(kBigBottom))
      << "\" stroke=\"" << kGold << "\" stroke-width=\"1.2\"/>"
      << Text(kBigLeft + 21, Y(kBigBottom) - 10, 24, kRed, "6", "bold", "DejaVu Serif")
      << Text(kBigRight - 20, Y(kBigTop) + 30, 24, kRed, "8", "bold", "DejaVu Serif")
      << Text(kBigLeft + 40, Y(kBigBottom) - 4, 5.5, kIvory, "BIG", "normal")
      << Text(kBigRight - 39, Y(kBigTop) + 8, 5.5, kIvory, "BIG", "normal");
    // The don't pass bar, in two arms round the big 6 and 8.
    o << Outline(AreaPath(1), kGold, 1.4)
      << Text((kMainLeft + kFieldRight) / 2, Y(kDpBottomBottom) - 9, 11, kIvory, "DON'T PASS BAR", "bold")
      << Text((kDpRightLeft + kDpRightRight) / 2 + 4, Y((kLineTop + kBigTop) / 2), 9, kIvory, "DON'T PASS",
              "bold", "DejaVu Sans", "middle", 90);
    // Two sixes, the 12 that the bar names, at the right end of the bottom arm: centres at x 365
    // and 377 with sides of 9, so they stay apart and clear of the arm's end at 403.
    o << Die(kFieldRight - 38, Y(kDpBottomBottom) - 15, 9, 6, 0)
      << Die(kFieldRight - 26, Y(kDpBottomBottom) - 15, 9, 6, 0);
    // The pass line round the outside.
    o << Outline(AreaPath(0), kGold, 1.8)
      << Text((kMainLeft + kPassRightLeft) / 2, Y(kPassBottom) - 14, 20, kGoldLight, "PASS LINE", "bold",
              "DejaVu Serif")
      << Text((kPassRightLeft + kPassRight) / 2 + 6, Y(kLineTop + 52), 14, kGoldLight, "PASS LINE", "bold",
              "DejaVu Serif", "middle", 90);
    return o.str();
}

std::string Propositions() {
    std::ostringstream o;
    // A box with dice printed in it: its cel, the two faces shown and the payout. The faces have
    // to add up to the roll that PropBox gives the cel, such as 5 and 6 for cel 12, eleven. Any
    // seven, any craps and the horn show no dice and are printed after the loop.
    struct Prop {
        int cel;
        int d1, d2;
        const char* pays;
    };
    const Prop props[] = {{7, 3, 3, "9 TO 1"},   {8, 4, 4, "9 TO 1"},   {6, 2, 2, "7 TO 1"},
                          {9, 5, 5, "7 TO 1"},   {10, 1, 1, "30 TO 1"}, {20, 6, 6, "30 TO 1"},
                          {11, 1, 2, "15 TO 1"}, {12, 5, 6, "15 TO 1"}};
    o << Text((kPropLeft + kPropRight) / 2, Y(197), 7, kGoldLight, "HARDWAYS", "bold");
    for (const Prop& p : props) {
        const Box b = PropBox(p.cel);
        // The same four cels as in AreaClip: their outline has to bend round the horn, so it goes
        // through AreaShape, with a clip name made from the cel because all four share this one
        // SVG.
        const bool low = p.cel == 10 || p.cel == 11 || p.cel == 12 || p.cel == 20;
        // The stroke is 2.4 here and 1.2 for the other boxes, because the clip removes the outer
        // half along the box's edge and leaves 1.2 to be seen.
        if (low)
            o << AreaShape(p.cel, std::string("fill=\"none\" stroke=\"") + kGold + "\" stroke-width=\"2.4\"",
                           "prop" + std::to_string(p.cel));
        else
            o << Outline(RectPath(b), kGold, 1.2);
        // The dice away from the horn and, at the left, from the player's chip; the payout under them.
        const bool left = b.x0 < kPropMid;
        // Beside the horn the pair is pushed outwards: the left boxes get dice at x 23 and 35, the
        // right ones at 108 and 120, clear of the horn's hole from 46 to 84. In a hardway box the
        // pair is centred: box 7 has its middle at 32.5 and its dice at 26.5 and 38.5.
        const double dx = low ? (left ? b.x0 + 22 : b.x1 - 24) : (b.x0 + b.x1) / 2 - 6;
        const double dy = Y(b.y0) + 9;
        o << Die(dx, dy, 10, p.d1, -6) << Die(dx + 12, dy, 10, p.d2, 5)
          << Text(low ? dx + 6 : (b.x0 + b.x1) / 2, Y(b.y1) - 4, 7, kIvory, p.pays);
    }
    o << Outline(RectPath(PropBox(21)), kGold, 1.2)
      << Text((kPropLeft + kPropRight) / 2, Y(305) - 7, 11, kRed, "SEVEN", "bold", "DejaVu Serif")
      << Text(kPropRight - 16, Y(305) - 7.5, 6, kIvory, "4 TO 1", "normal")
      << Text(kPropLeft + 16, Y(305) - 7.5, 6, kIvory, "4 TO 1", "normal");
    // Grey shade, not green: the player's felt may be any colour.
    o << Outline(CirclePath(kHornX, kHornY, kHornR), kGoldLight, 1.4, kCharcoal, 0.5)
      << Text(kHornX, Y(kHornY) + 2.5, 7, kGoldLight, "HORN");
    o << Outline(RectPath(PropBox(22)), kGold, 1.2)
      << Text((kPropLeft + kPropRight) / 2, Y(394) - 7, 9, kRed, "ANY CRAPS", "bold")
      << Text(kPropRight - 14, Y(394) - 7.5, 5.5, kIvory, "7 TO 1", "normal")
      << Text(kPropLeft + 14, Y(394) - 7.5, 5.5, kIvory, "7 TO 1", "normal");
    // The C and E circles beside the box, one for each place at the table.
    for (int i = 0; i < 7; ++i) {
        // Drawn from the same centres and radius as cels 13 to 19 and 23 to 29, so each printed
        // circle matches its shape.
        o << Outline(CirclePath(kAnyCrapsX, kAnyCrapsY[i], kCircleR), kIvory, 0.9, kRed, 0.45)
          << Text(kAnyCrapsX, Y(kAnyCrapsY[i]) + 3, 8, kIvory, "C")
          << Outline(CirclePath(kElevenX, kElevenY[i], kCircleR), kIvory, 0.9, kNavyLight, 0.5)
          << Text(kElevenX, Y(kElevenY[i]) + 3, 8, kIvory, "E");
    }
    return o.str();
}

// Layers from back to front: the rail, the dark wash, then the printing in one group with a shared
// shadow. The gradients and the "sh" filter must be defined here, because Rail and the group refer
// to them by name.
Picture Layout() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 1.2, 1, 1)
      << "<linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\""
      << kWoodHighlight << "\"/><stop offset=\"1\" stop-color=\"" << kWoodDark << "\"/></linearGradient>"
      << "<linearGradient id=\"woodv\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\""
      << kWoodDark << "\"/><stop offset=\"0.5\" stop-color=\"" << kWoodHighlight << "\"/><stop offset=\"1\" "
      << "stop-color=\"" << kWoodDark << "\"/></linearGradient></defs>";
    // A dark wash over the spots keeps the printing clear of whatever the
    // player's felt shows; the felt still shows through it.
    std::string wash;
    // The shapes are collected into one path, so the wash is laid once even where they overlap;
    // separate elements would darken twice there. Don't pass and the number columns, cels 31 to
    // 60, are left to the rectangles below.
    for (int cel = 0; cel < CRAPS_AREA_CELS; ++cel)
        if (cel != 1 && !(cel >= 31 && cel <= 60)) wash += AreaPath(cel);
    // One block for all six columns: their separate shapes leave gaps of a pixel or two, which
    // would show as bright lines between the washed parts.
    wash += RectPath({ColumnX(0), kLayTop, ColumnX(6), kBoxBottom});
    wash += RectPath({kDpRightLeft, kLineTop, kDpRightRight, kBigTop - 2}) +
            RectPath({kMainLeft, kDpBottomTop, kFieldRight, kDpBottomBottom});
    // "nonzero" fills whatever does not add up to zero. Inside the horn, over box 10, the box
    // counts 1, the four boxes' circles -4 and the horn's own circle -1, which makes -4, so it is
    // washed. "evenodd" would leave patches open there.
    o << Rail() << "<path d=\"" << wash << "\" fill=\"" << kCharcoal
      << "\" fill-opacity=\"0.6\" fill-rule=\"nonzero\"/>"
      << "<g filter=\"url(#sh)\">" << NumberColumns() << MainBoxes() << Propositions() << "</g>";
    // The puck's place while it is off, and the house's corner for lost chips.
    const double offX = CRAPS_PUCK_OFF_X + 7, offY = CRAPS_PUCK_Y + 45;
    // The ring's centre uses the same 7 and 45 as Puck's origin, so a puck shown at the off
    // position sits in the middle of it. Its radius of 14 leaves the ring visible round the puck's
    // 12.
    o << "<circle cx=\"" << N(offX) << "\" cy=\"" << N(offY) << "\" r=\"14\" fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"1\" stroke-dasharray=\"3 2\"/>";
    o << "</svg>\n";
    // The shapes and highlights in Areas use this same origin, which is what keeps them over the
    // printing.
    return Screens(PIC_CRAPS_LAYOUT, {o.str()}, CRAPS_FELT_X, CRAPS_FELT_Y);
}

// ---------------------------------------------------------------- the spots' shapes and highlights

Picture Areas(bool highlight) {
    // Makes one whole-screen cel for each spot, its index being the number AreaPath takes. The
    // plain set is solid white shapes; the highlight set is the same shapes as a blurred glow with
    // a sharp thin line on top. The two layers share an SVG, so their clips need the different
    // names "c1" and "c2".
    std::vector<std::string> svgs;
    for (int cel = 0; cel < CRAPS_AREA_CELS; ++cel) {
        std::ostringstream o;
        o << SvgOpen(640, 480);
        if (highlight)
            o << "<defs><filter id=\"glow\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">"
              << "<feGaussianBlur stdDeviation=\"1.2\"/></filter></defs>"
              << AreaShape(cel,
                           std::string("fill=\"") + kGlow + "\" fill-opacity=\"0.34\" stroke=\"" +
                               kGoldLight + "\" stroke-width=\"2.4\" filter=\"url(#glow)\"",
                           "c1")
              << AreaShape(cel, std::string("fill=\"none\" stroke=\"") + kGlint + "\" stroke-width=\"1\"",
                           "c2");
        else
            o << AreaShape(cel, std::string("fill=\"") + kWhite + "\"", "c1");
        o << "</svg>\n";
        svgs.push_back(o.str());
    }
    return Screens(highlight ? PIC_CRAPS_HIGHLIGHTS : PIC_CRAPS_AREAS, svgs, CRAPS_FELT_X, CRAPS_FELT_Y);
}

// ---------------------------------------------------------------- badges, puck, pointer

// A small round badge: won (a tick), lost (a cross), returned (an arrow back).
std::string ResultMark(int kind) {
    // A drawing for a cell of 17 by 17 whose SVG must define the "sh" filter. The disc reaches
    // about 13.5, which leaves room at the right and below for its shadow. A kind other than 0 or
    // 1 gives the returned badge.
    std::ostringstream o;
    const char* fill = kind == 0 ? kChipGreen : kind == 1 ? kRed : kNavyLight;
    const char* edge = kind == 0 ? kChipGreenEdge : kind == 1 ? kRedDark : kNavyDeep;
    o << "<g filter=\"url(#sh)\"><circle cx=\"7\" cy=\"7\" r=\"6\" fill=\"" << fill << "\" stroke=\"" << edge
      << "\" stroke-width=\"1\"/></g>";
    if (kind == 0)
        o << "<path d=\"M4 7.2 L6.3 9.4 L10.2 4.6\" stroke=\"" << kWhite
          << "\" stroke-width=\"1.6\" fill=\"none\" "
          << "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    else if (kind == 1)
        o << "<path d=\"M4.6 4.6 L9.4 9.4 M9.4 4.6 L4.6 9.4\" stroke=\"" << kWhite
          << "\" stroke-width=\"1.6\" "
          << "stroke-linecap=\"round\"/>";
    else
        o << "<path d=\"M9.6 9.2 C9.6 5.6 7 4.6 4.6 5.2 M6.4 3.4 L4.4 5.3 L6.6 7\" stroke=\"" << kWhite
          << "\" stroke-width=\"1.4\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    return o.str();
}

std::vector<Picture> Badges() {
    std::vector<Picture> out;
    // Indexed by ResultMark's kind, so the order has to stay won, lost, returned.
    const int numbers[3] = {PIC_CRAPS_WON_BADGE, PIC_CRAPS_LOST_BADGE, PIC_CRAPS_RETURNED_BADGE};
    for (int kind = 0; kind < 3; ++kind) {
        std::ostringstream o;
        o << SvgOpen(17, 17) << "<defs>" << Shadow("sh", 0.7, 1, 1) << "</defs>" << ResultMark(kind)
          << "</svg>\n";
        // Beside the stack's top chip, up and to the right.
        out.push_back(Sheet(numbers[kind], o.str(), 17, 17, 1, true, -3, 13));
    }
    // The buy badge is made first and the lay badge second, from the same plate: gold with a B, or
    // navy with an L.
    for (int lay = 0; lay < 2; ++lay) {
        std::ostringstream o;
        o << SvgOpen(11, 9) << "<rect x=\"0.5\" y=\"0.5\" width=\"9\" height=\"7\" rx=\"2\" fill=\""
          << (lay ? kNavy : kGold) << "\" stroke=\"" << (lay ? kNavyDeep : kGoldDark)
          << "\" stroke-width=\"0.8\"/>"
          << Text(5, 6.6, 6.5, lay ? kWhite : kNavy, lay ? "L" : "B", "bold", "DejaVu Sans Condensed")
          << "</svg>\n";
        // On the top chip.
        out.push_back(Sheet(lay ? PIC_CRAPS_LAY_BADGE : PIC_CRAPS_BUY_BADGE, o.str(), 11, 9, 1, true, 5, 4));
    }
    {
        std::ostringstream o;
        o << SvgOpen(30, 13) << "<rect x=\"0.5\" y=\"0.5\" width=\"29\" height=\"12\" rx=\"3\" fill=\""
          << kGold << "\" stroke=\"" << kGoldDark << "\"/>" << Text(15, 9.6, 8, kNavy, "ODDS", "bold")
          << "</svg>\n";
        out.push_back(Sheet(PIC_CRAPS_ODDS_BADGE, o.str(), 30, 13, 1, false, 0, 0));
    }
    {
        // Over the shooter's name plate, at its top right corner.
        std::ostringstream o;
        // The word is centred at 33 of the plate's 54 to leave the left end to the small die. The
        // origin of (-74, 9) sets the cell 74 to the right of the view's position and 9 above it.
        o << SvgOpen(58, 16) << "<defs>" << Shadow("sh", 0.8, 1, 1) << "</defs><g filter=\"url(#sh)\">"
          << "<rect x=\"0.5\" y=\"0.5\" width=\"54\" height=\"13\" rx=\"6.5\" fill=\"" << kNavy
          << "\" stroke=\"" << kGoldLight << "\"/></g>" << Text(33, 10, 7.5, kGoldLight, "SHOOTER", "bold")
          << Die(9, 7, 8, 5, -10) << "</svg>\n";
        out.push_back(Sheet(PIC_CRAPS_SHOOTER_BADGE, o.str(), 58, 16, 1, true, -74, 9));
    }
    return out;
}

// Cel 0 is ON and cel 1 is OFF, side by side in one SVG. The centre stands at 14 in a cell of 30,
// so a disc of radius 12 has more room at the right and below, where its shadow falls. Less the
// origin of (7, -31), the centre lands at (7, 45) from the view's position, where Layout's ring
// expects it.
Picture Puck() {
    const int cell = 30;
    std::ostringstream o;
    o << SvgOpen(cell * 2, cell) << "<defs>" << Shadow("sh", 1, 1.5, 1.5) << "</defs>";
    for (int cel = 0; cel < 2; ++cel) {
        const bool on = cel == 0;
        const double cx = cel * cell + 14, cy = 14;
        o << "<g filter=\"url(#sh)\"><circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"12\" fill=\""
          << (on ? kCream : kCharcoal) << "\" stroke=\"" << (on ? kChromeEdge : kBlack)
          << "\" stroke-width=\"1.2\"/>"
          << "</g><circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"9.5\" fill=\"none\" stroke=\""
          << (on ? kGold : kChromeEdge) << "\" stroke-width=\"0.8\"/>"
          << Text(cx, cy + 3.2, on ? 9 : 7.5, on ? kNavy : kWhite, on ? "ON" : "OFF", "bold");
    }
    o << "</svg>\n";
    // The puck's centre stands 7 right of and 45 below the view's position.
    return Sheet(PIC_CRAPS_PUCK, o.str(), cell, cell, 2, true, 14 - 7, 14 - 45);
}

// The origin (2, 2) is the arrow's tip, so the tip marks the pointer's position and has to move
// with the origin. The shadow is the same arrow set 2 pixels down and to the right, half of it in
// its path and half in its transform.
Picture Cursor() {
    std::ostringstream o;
    o << SvgOpen(24, 24)
      << "<defs><filter id=\"s\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
         "<feGaussianBlur stdDeviation=\"0.7\"/></filter></defs>"
      << Die(16.5, 15.5, 9, 5, 16)
      << "<path d=\"M3 3 L3 19 L7.5 15 L10.5 22 L13.5 20.8 L10.6 14 L16.5 14 Z\" fill=\"" << kBlack
      << "\" fill-opacity=\"0.45\" transform=\"translate(1 1)\" filter=\"url(#s)\"/>"
      << "<path d=\"M2 2 L2 18 L6.5 14 L9.5 21 L12.5 19.8 L9.6 13 L15.5 13 Z\" fill=\"" << kNavy
      << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.3\" stroke-linejoin=\"round\"/></svg>\n";
    return Sheet(PIC_CRAPS_CURSOR, o.str(), 24, 24, 1, false, 2, 2);
}

// ---------------------------------------------------------------- the dice

// Where the dice rest, and the path they take from the shooter's side to the
// far wall and back: cels 0-4 on their way to the hand's release, 5 just
// out of the hand.
struct DiePose {
    // The die's centre and side in screen points, not lifted through Y, and its turn in degrees.
    double x, y, size, angle;
};
// RollPose's path and lift tables must both have this many entries; a shorter list would still
// compile and fill up with zeros.
constexpr int kRollCels = 16;
// Shared by the last step of the roll and the resting pictures. The centres are about 19.9 apart,
// and a die of side 12 reaches at most 8.5 from its centre, so the two cannot touch at any angle.
const DiePose kRestPose[2] = {{300, 152, 12, -12}, {319, 158, 12, 18}};

DiePose RollPose(int die, int cel) {
    static const double kPath[kRollCels][2] = {
        {140, 430}, {163, 405}, {186, 380}, {209, 355}, {232, 330}, {268, 298}, {298, 242}, {324, 184},
        {345, 126}, {360, 76},  {366, 38},  {354, 66},  {339, 98},  {324, 124}, {310, 142}, {300, 151}};
    const double lift[kRollCels] = {1,   1.1, 1.2, 1.3,  1.35, 1.4, 1.5,  1.55,
                                    1.5, 1.4, 1.2, 1.25, 1.2,  1.1, 1.03, 1};
    // The second die follows the first one's path at a distance: 10 right and 13 down before cel
    // 10, then 16 and 7 after the wall. At cel 6 it stands at (308, 255), with a side of 12 * 1.5
    // = 18 and a turn of 47 * 6 = 282 degrees.
    const double dx = die == 0 ? 0 : 16 + (cel < 10 ? -6 : 0), dy = die == 0 ? 0 : 7 + (cel < 10 ? 6 : 0);
    const DiePose rest = kRestPose[die];
    DiePose p{kPath[cel][0] + dx, kPath[cel][1] + dy, rest.size * lift[cel], (die ? 47.0 : 71.0) * cel};
    // The last cel ignores the path and stands within two pixels and 25 degrees of the resting
    // pose, so the change to the still picture is a small settling and not a jump. The first die
    // ends at (301, 151), turned 13 degrees.
    if (cel == kRollCels - 1) p = {rest.x + (die ? -2 : 1), rest.y - 1, rest.size, rest.angle + 25};
    return p;
}

// The shadow moves right by the height and down by 1.6 times as much, and turns about its own
// centre by the die's angle, so it keeps the die's outline. It needs the "soft" filter, so kSoft
// must be in the same SVG.
std::string DieWithShadow(const DiePose& p, int face, double height) {
    std::ostringstream o;
    o << "<rect x=\"" << N(p.x - p.size / 2 + height) << "\" y=\"" << N(p.y - p.size / 2 + height * 1.6)
      << "\" width=\"" << N(p.size) << "\" height=\"" << N(p.size) << "\" rx=\"" << N(p.size * 0.2)
      << "\" fill=\"" << kBlack << "\" opacity=\"0.35\" filter=\"url(#soft)\" transform=\"rotate("
      << N(p.angle) << " " << N(p.x + height) << " " << N(p.y + height * 1.6) << ")\"/>"
      << Die(p.x, p.y, p.size, face, p.angle);
    return o.str();
}

const char* const kSoft = "<defs><filter id=\"soft\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">"
                          "<feGaussianBlur stdDeviation=\"1.2\"/></filter></defs>";

std::vector<Picture> Dice() {
    std::vector<Picture> out;
    for (int die = 0; die < 2; ++die) {
        std::vector<std::string> rolling, still;
        for (int cel = 0; cel < kRollCels; ++cel) {
            const DiePose p = RollPose(die, cel);
            // Worked out from the die's growth: at 1.5 times its resting size the height is 2 + 5
            // * 0.5 = 4.5, which puts the shadow 4.5 right and 7.2 down. The last cel uses 1, as
            // the resting pictures do.
            const double height = cel == kRollCels - 1 ? 1 : 2 + 5 * (p.size / kRestPose[die].size - 1);
            std::ostringstream o;
            // The faces change from cel to cel just to show tumbling and say nothing of the
            // result. The first die swaps between 1 and 4; the second runs 2, 1, 6, 5, 4, 3 and
            // again. The remainder plus one stays within the 1 to 6 that Pips needs.
            o << SvgOpen(640, 480) << kSoft << DieWithShadow(p, 1 + (cel * (die ? 5 : 3) + die) % 6, height)
              << "</svg>\n";
            rolling.push_back(o.str());
        }
        // Faces start at 1 and cels at 0, so the picture of face n is cel n - 1.
        for (int face = 1; face <= 6; ++face) {
            std::ostringstream o;
            o << SvgOpen(640, 480) << kSoft << DieWithShadow(kRestPose[die], face, 1) << "</svg>\n";
            still.push_back(o.str());
        }
        out.push_back(Screens(die ? PIC_CRAPS_DIE1_ROLLING : PIC_CRAPS_DIE0_ROLLING, rolling, 0, 0));
        out.push_back(Screens(die ? PIC_CRAPS_DIE1_STILL : PIC_CRAPS_DIE0_STILL, still, 0, 0));
    }
    return out;
}

// The close-up at the top of the table: its panel and the two dice, large.
constexpr double kCloseUpX = 268, kCloseUpY = 1, kCloseUpW = 104, kCloseUpH = 33;

std::vector<Picture> CloseUp() {
    std::vector<Picture> out;
    {
        // The panel and both dice are separate pictures with the same origin, so they line up when
        // shown at the same position.
        std::ostringstream o;
        o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 1.5) << "</defs><g filter=\"url(#sh)\">"
          << "<rect x=\"" << N(kCloseUpX) << "\" y=\"" << N(kCloseUpY) << "\" width=\"" << N(kCloseUpW)
          << "\" height=\"" << N(kCloseUpH) << "\" rx=\"6\" fill=\"" << kNavyDeep << "\" stroke=\"" << kGold
          << "\" stroke-width=\"1.5\"/></g><rect x=\"" << N(kCloseUpX + 3) << "\" y=\"" << N(kCloseUpY + 3)
          << "\" width=\"" << N(kCloseUpW - 6) << "\" height=\"" << N(kCloseUpH - 6) << "\" rx=\"4\" fill=\""
          << kFeltShade << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"0.8\"/></svg>\n";
        out.push_back(Screens(PIC_CRAPS_CLOSE_UP, {o.str()}, CRAPS_CLOSE_UP_X, CRAPS_CLOSE_UP_Y));
    }
    for (int die = 0; die < 2; ++die) {
        std::vector<std::string> faces;
        for (int face = 1; face <= 6; ++face) {
            std::ostringstream o;
            // The dice stand 27 in from the panel's sides, at x 295 and 345, evenly about the
            // middle of the screen at 320. They are raised 2 pixels because the die's lower rim
            // hangs 3.84 below its face; that centres face and rim together in the panel.
            o << SvgOpen(640, 480)
              << Die(kCloseUpX + (die ? kCloseUpW - 27 : 27), kCloseUpY + kCloseUpH / 2 - 2, 24, face, 0)
              << "</svg>\n";
            faces.push_back(o.str());
        }
        out.push_back(Screens(die ? PIC_CRAPS_CLOSE_UP_DIE1 : PIC_CRAPS_CLOSE_UP_DIE0, faces,
                              CRAPS_CLOSE_UP_X, CRAPS_CLOSE_UP_Y));
    }
    return out;
}

// ---------------------------------------------------------------- the shooter's hand

struct HandPose {
    double x, y;  // the palm's centre
    double angle; // the arm's turn, degrees (0: reaching up from the lower left)
    bool open;    // the fingers spread, the dice gone
};

HandPose HandAt(int cel) {
    // Cels 0 to 3 raise the hand from below, y 470 down to 404 in steps of 22, and cel 4 holds it
    // at 392.
    if (cel <= 3) return {190, 470 - cel * 22.0, 8, false};
    if (cel == 4) return {190, 392, 8, false};
    if (cel <= 9) return {190 - (cel - 4) * 3.6, 392 + (cel - 4) * 1.2, 8 - (cel - 4) * 2.0, false};
    // The long draw back to the left. It takes over where the slow drift of cels 5 to 9 ends: cel
    // 9 is at (172, 398) turned -2 degrees, cel 10 at (168, 398) turned -4. Changing one stretch
    // without the other would make the hand jump.
    if (cel <= 18) return {168 - (cel - 10) * 19.0, 398 + (cel - 10) * 1.6, -4 - (cel - 10) * 3.8, false};
    // The forward swing, three set poses for cels 19 to 21, each further right and higher than the
    // last.
    if (cel <= 21) {
        static const HandPose swing[3] = {{96, 384, 8, false}, {176, 356, 22, false}, {236, 330, 34, false}};
        return swing[cel - 19];
    }
    // The release, cel 22 and anything above it. The palm at (262, 314) is close to the first
    // die's place at rolling cel 5, (268, 298), so the dice seem to leave this hand; the two have
    // to be moved together.
    return {262, 314, 42, true};
}

// Drawn about the palm's centre and then scaled by 1.45, so the sizes here are smaller than on the
// screen: the dice of side 9 come out at about 13, near their resting 12. The arm reaches some 230
// pixels from the palm, which at cel 4 takes it far below the screen's edge at 480.
std::string Hand(const HandPose& p, bool alt) {
    const char* sleeve = alt ? kShooterSleeveAlt : kJacket;
    const char* cuff = alt ? kGold : kCream;
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(p.x) << " " << N(p.y) << ") rotate(" << N(p.angle)
      << ") scale(1.45)\">";
    // The arm from below the screen's edge, its cuff, then the hand.
    o << "<path d=\"M-16 22 L-30 160 L30 160 L16 22 Z\" fill=\"" << sleeve << "\" stroke=\"" << kBlack
      << "\" stroke-opacity=\"0.5\" stroke-width=\"1\"/>"
      << "<path d=\"M-17 14 L17 14 L16 24 L-16 24 Z\" fill=\"" << cuff << "\" stroke=\"" << kBlack
      << "\" stroke-opacity=\"0.35\" stroke-width=\"0.8\"/>";
    if (alt)
        o << "<path d=\"M-15 12 L15 12\" stroke=\"" << kGoldLight
          << "\" stroke-width=\"2.4\" stroke-linecap=\"round\"/>";
    o << "<path d=\"M-13 15 C-16 4 -14 -6 -8 -10 L8 -10 C14 -6 16 4 13 15 Z\" fill=\"" << kHand
      << "\" stroke=\"" << kHandShade << "\" stroke-width=\"1\"/>";
    if (p.open) {
        // Fingers spread forward, the dice just gone.
        for (int f = 0; f < 4; ++f) {
            // The fingers stand 6 apart and fan out from their bases, turned -10.5, -3.5, 3.5 and
            // 10.5 degrees.
            const double fx = -9 + f * 6;
            o << "<rect x=\"" << N(fx - 2.4) << "\" y=\"-27\" width=\"4.8\" height=\"19\" rx=\"2.4\" fill=\""
              << kHand << "\" stroke=\"" << kHandShade << "\" stroke-width=\"0.8\" transform=\"rotate("
              << N((f - 1.5) * 7) << " " << N(fx) << " -9)\"/>";
        }
        o << "<rect x=\"-19\" y=\"-8\" width=\"5\" height=\"14\" rx=\"2.5\" fill=\"" << kHand
          << "\" stroke=\"" << kHandShade << "\" stroke-width=\"0.8\" transform=\"rotate(-40 -15 2)\"/>";
    } else {
        // The dice showing between a curled thumb and the knuckles.
        o << Die(-3.5, -13, 9, 6, -8) << Die(5.5, -12, 9, 2, 14);
        // Drawn after the dice, so the knuckles cover their lower edge and the dice look held.
        for (int f = 0; f < 4; ++f)
            o << "<ellipse cx=\"" << N(-8.5 + f * 5.7) << "\" cy=\"-8\" rx=\"3.2\" ry=\"4.4\" fill=\""
              << kHand << "\" stroke=\"" << kHandShade << "\" stroke-width=\"0.8\"/>";
        o << "<path d=\"M-13 4 C-18 -2 -16 -10 -10 -14 C-8 -12 -8 -9 -10 -6 C-11 -3 -10 1 -9 4 Z\" fill=\""
          << kHand << "\" stroke=\"" << kHandShade << "\" stroke-width=\"0.8\"/>";
    }
    o << "</g>";
    return o.str();
}

Picture Hands(bool alt) {
    std::vector<std::string> svgs;
    // One cel for each pose in HandAt, 0 to 22. The other shooter's hand uses the same poses and
    // differs in sleeve and cuff, so both sets keep the same timing.
    for (int cel = 0; cel <= 22; ++cel) {
        std::ostringstream o;
        o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 2.5, 3, 3) << "</defs><g filter=\"url(#sh)\">"
          << Hand(HandAt(cel), alt) << "</g></svg>\n";
        svgs.push_back(o.str());
    }
    return Screens(alt ? PIC_CRAPS_HAND_ALT : PIC_CRAPS_HAND, svgs, 0, 0);
}

// ---------------------------------------------------------------- the stickman's sweep

constexpr int kSweepCels = 16;

std::string Stick(double hookX, double hookY, int chips) {
    // The stick reaches from the stickman, above the far wall, to its hook.
    const double baseX = 150, baseY = -30;
    // The stick is drawn along the x axis from its base and then turned towards the hook, so its
    // length is the distance between the two. With the hook at (150, 18) that is 48 long and 90
    // degrees, straight down. The sleeve is drawn last and covers the stick where it comes over
    // the wall.
    const double dx = hookX - baseX, dy = hookY - baseY, len = std::sqrt(dx * dx + dy * dy);
    const double angle = std::atan2(dy, dx) * 180 / kPi;
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(baseX) << " " << N(baseY) << ") rotate(" << N(angle) << ")\">"
      << "<rect x=\"0\" y=\"-2.2\" width=\"" << N(len)
      << "\" height=\"4.4\" rx=\"2\" fill=\"url(#stick)\" stroke=\"" << kWoodEdge
      << "\" stroke-width=\"0.7\"/>"
      << "<path d=\"M" << N(len - 1) << " -2 L" << N(len + 3) << " -2 L" << N(len + 3) << " 13 L"
      << N(len - 2) << " 13 Z\" fill=\"" << kWood << "\" stroke=\"" << kWoodEdge
      << "\" stroke-width=\"0.7\"/></g>";
    // A few lost chips dragged along under the hook.
    for (int c = 0; c < chips; ++c)
        o << "<ellipse cx=\"" << N(hookX - 4 + c * 3.5) << "\" cy=\"" << N(hookY + 6 - c)
          << "\" rx=\"6\" ry=\"2.8\" "
          << "fill=\"" << (c % 2 ? kChipRed : kChipBlue) << "\" stroke=\"" << kCharcoal
          << "\" stroke-width=\"0.6\"/>";
    // The stickman's sleeve at the wall.
    o << "<path d=\"M130 -10 L176 -10 L172 10 L134 10 Z\" fill=\"" << kJacket << "\"/>"
      << "<path d=\"M138 8 L168 8 L166 14 L140 14 Z\" fill=\"" << kCream << "\"/>";
    return o.str();
}

Picture Sweep() {
    std::vector<std::string> svgs;
    for (int cel = 0; cel < kSweepCels; ++cel) {
        // t is how far the hook is from the wall to the pile: 0 at the first cel, 1 at
        // CRAPS_SWEEP_CLEAR_CEL, and back to 0.15 at the last, so the stick ends still a little
        // way out. The chips appear from the cel after the clear one. That constant is a divisor
        // and must be above 0.
        double t, chips = 0;
        if (cel <= CRAPS_SWEEP_CLEAR_CEL)
            t = double(cel) / CRAPS_SWEEP_CLEAR_CEL; // reaching out to the pile
        else
            t = 1 - (cel - CRAPS_SWEEP_CLEAR_CEL) / double(kSweepCels - 1 - CRAPS_SWEEP_CLEAR_CEL) * 0.85,
            chips = 3; // and back with it
        // A straight line from (150, 18), right below the stick's base, to a point just by the
        // house's corner, so moving the corner in the layout header moves the sweep with it.
        const double hookX = 150 + (CRAPS_HOUSE_X + 2 - 150) * t, hookY = 18 + (CRAPS_HOUSE_Y - 8 - 18) * t;
        std::ostringstream o;
        o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 1.5)
          << "<linearGradient id=\"stick\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
             "stop-color=\""
          << kWoodHighlight << "\"/><stop offset=\"1\" stop-color=\"" << kWoodDark
          << "\"/></linearGradient></defs>"
          << "<g filter=\"url(#sh)\">" << Stick(hookX, hookY, int(chips)) << "</g></svg>\n";
        svgs.push_back(o.str());
    }
    return Screens(PIC_CRAPS_SWEEP, svgs, 0, 0);
}

// The full list handed to the builder; a new picture has to be added here to be made. The hands
// and areas come from one function each, called once for either variant.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {
        Layout(),    Areas(false), Areas(true),
        Puck(),      Cursor(),     Hands(false),
        Hands(true), Sweep(),      casinoart::SmallTableChips(PIC_CRAPS_CHIPS, 6.3, 2.7, 2)};
    // Each list is taken by copy, not by reference, because the elements of a braced list are
    // const and their pictures could not be moved out.
    for (std::vector<Picture> more : {Badges(), Dice(), CloseUp()})
        for (Picture& p : more)
            all.push_back(std::move(p));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const CRAPS_ART_RULES = "craps art rules 2";

// Every picture is first built in memory as SVG text and then handed over in one call, along with
// the rules string. A failure is passed on as the result of the step.
bool RunCrapsArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "crapsart", "craps art", CRAPS_ART_RULES);
}

// Nothing else here calls RunCrapsArt: the step is reached through this object, which is given its
// address when it is constructed.
Registrar crapsart("craps art", 24, &RunCrapsArt);

} // namespace
} // namespace mkdata::crapsart
