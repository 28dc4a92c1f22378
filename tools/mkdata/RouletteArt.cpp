// The roulette table's pictures, made from templates: the layout printed over
// the player's felt with the croupier at rest and the board of the last
// numbers, the 161 spots' click shapes cut to the printing, the seats' chips
// and badges, the table's pointer, the close-up of the wheel (its backdrop,
// the 114 frames of the turning wheel and the ball running round it to the
// pocket of the drawn number), the history tiles, the ball on the layout,
// the croupier's wave and rake, and the marker on a winning spot. The wheel's
// pocket order and colours come from the rule book, so that a frame shows
// the pocket the rules name.
#include "games/roulette/RouletteRules.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::rouletteart {
namespace {

using shellart::Cel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using svg::Text;
using namespace palette;

const char* const kArchive = "roulette.prf";
constexpr double kPi = 3.14159265358979323846;

enum : int {
    PIC_WHEEL = 110001,
    PIC_BACKDROP = 110010,
    PIC_LAYOUT = 110011,
    PIC_SPOTS = 110012,
    PIC_CHIPS = 110013,
    PIC_CURSOR = 110014,
    PIC_RUNNING_BALL = 110015,
    PIC_HISTORY = 110016,
    PIC_BALL = 110017,
    PIC_WAVE = 110018,
    PIC_SWEEP = 110019,
    PIC_WIN_MARKER = 110020,
};

// ---------------------------------------------------------------- the layout's geometry

// The number grid: twelve columns of three rows; the line left of column c.
constexpr int kGridLeft = 75, kGridRight = 477, kGridTop = 71, kRowH = 48;
constexpr int kGridBottom = kGridTop + 3 * kRowH; // 215
constexpr int kZeroLeft = 35, kColumnRight = 509;
constexpr int kDozenBottom = 265, kEvenBottom = 312;
// Half the width of the strips along the lines (splits, corners, streets).
constexpr int kEdge = 6;

int LineX(int c) {
    return int(std::lround(kGridLeft + 33.5 * c));
}

// Row m (1 the bottom row of 1, 4 ... 34; 3 the top row of 3, 6 ... 36): its top and bottom.
int RowTop(int m) {
    return kGridTop + (3 - m) * kRowH;
}
int RowBottom(int m) {
    return RowTop(m) + kRowH;
}

struct Box {
    int x0, y0, x1, y1;
};

// A number's cell, inside the strips of its lines.
Box CellBox(int c, int m) {
    return {LineX(c) + kEdge, m == 3 ? kGridTop + kEdge : RowTop(m) + kEdge,
            c == 11 ? kGridRight : LineX(c + 1) - kEdge, m == 1 ? kGridBottom : RowBottom(m) - kEdge};
}

// The click shape of every spot: boxes that never overlap, each holding the
// point where the spot's chips sit.
Box SpotBox(int spot) {
    auto around = [](int x, int y) { return Box{x - kEdge, y - kEdge, x + kEdge, y + kEdge}; };
    if (spot >= 1 && spot <= 36) return CellBox((spot - 1) / 3, (spot - 1) % 3 + 1);
    switch (spot) {
    case 0:
        return {kZeroLeft, 143 + kEdge, kGridLeft - kEdge, kGridBottom};
    case ROULETTE_DOUBLE_ZERO:
        return {kZeroLeft, kGridTop, kGridLeft - kEdge, 143 - kEdge};
    case 157: // 0 and 00
        return {kZeroLeft, 143 - kEdge, kGridLeft - kEdge, 143 + kEdge};
    case 133: // five numbers: the corner of the zeros and the grid's top
        return around(kGridLeft, kGridTop);
    case 38: // 0-1
        return {kGridLeft - kEdge, RowTop(1) + kEdge, kGridLeft + kEdge, kGridBottom};
    case 158: // 0, 1, 2
        return around(kGridLeft, RowTop(1));
    case 39: // 0-2, 0, 00 and 2 between 00-2 and 0-2
        return {kGridLeft - kEdge, 149, kGridLeft + kEdge, RowTop(1) - kEdge};
    case 159:
        return {kGridLeft - kEdge, 137, kGridLeft + kEdge, 149};
    case 74:
        return {kGridLeft - kEdge, RowTop(2) + kEdge, kGridLeft + kEdge, 137};
    case 160: // 00, 2, 3
        return around(kGridLeft, RowTop(2));
    case 75: // 00-3
        return {kGridLeft - kEdge, kGridTop + kEdge, kGridLeft + kEdge, RowTop(2) - kEdge};
    default:
        break;
    }
    if (spot >= 40 && spot <= 73 && (spot - 40) % 3 == 0) { // 3k+1 over 3k+2
        const Box b = CellBox((spot - 40) / 3, 1);
        return {b.x0, RowTop(1) - kEdge, b.x1, RowTop(1) + kEdge};
    }
    if (spot >= 41 && spot <= 71 && (spot - 41) % 3 == 0) { // 3k+1 beside 3k+4
        const int k = (spot - 41) / 3;
        return {LineX(k + 1) - kEdge, RowTop(1) + kEdge, LineX(k + 1) + kEdge, kGridBottom};
    }
    if (spot >= 42 && spot <= 72 && (spot - 42) % 3 == 0) { // 3k+2 beside 3k+5
        const int k = (spot - 42) / 3;
        return {LineX(k + 1) - kEdge, RowTop(2) + kEdge, LineX(k + 1) + kEdge, RowBottom(2) - kEdge};
    }
    if (spot >= 76 && spot <= 98 && (spot - 76) % 2 == 0) { // 3k+2 under 3k+3
        const Box b = CellBox((spot - 76) / 2, 2);
        return {b.x0, RowTop(2) - kEdge, b.x1, RowTop(2) + kEdge};
    }
    if (spot >= 77 && spot <= 97 && (spot - 77) % 2 == 0) { // 3k+3 beside 3k+6
        const int k = (spot - 77) / 2;
        return {LineX(k + 1) - kEdge, kGridTop + kEdge, LineX(k + 1) + kEdge, RowBottom(3) - kEdge};
    }
    if (spot >= 99 && spot <= 110) { // streets, on the grid's top edge
        const Box b = CellBox(spot - 99, 3);
        return {b.x0, kGridTop - kEdge, b.x1, kGridTop + kEdge};
    }
    if (spot >= 111 && spot <= 132) { // corners
        const int k = (spot - 111) / 2;
        return around(LineX(k + 1), (spot - 111) % 2 == 0 ? RowTop(1) : RowTop(2));
    }
    if (spot >= 134 && spot <= 144) // lines of six, where a line meets the top edge
        return around(LineX(spot - 133), kGridTop);
    if (spot >= 145 && spot <= 147) { // the columns' boxes
        const int m = spot - 144;
        return {kGridRight, RowTop(m), kColumnRight, RowBottom(m)};
    }
    if (spot >= 148 && spot <= 150) {
        const int d = spot - 148;
        return {LineX(4 * d), kGridBottom, LineX(4 * d + 4), kDozenBottom};
    }
    if (spot >= 151 && spot <= 156) {
        const int e = spot - 151;
        return {LineX(2 * e), kDozenBottom, LineX(2 * e + 2), kEvenBottom};
    }
    return {0, 0, 0, 0};
}

// ---------------------------------------------------------------- small pieces

std::string DropShadow(const char* id, double blur) {
    return svg::DropShadowFilter(id, blur, 40);
}

const char* PocketColour(int number) {
    if (number == 0 || number == ROULETTE_DOUBLE_ZERO) return kChipGreen;
    return IsRouletteRed(number) ? kRed : kCharcoal;
}

std::string NumberLabel(int number) {
    return number == ROULETTE_DOUBLE_ZERO ? "00" : std::to_string(number);
}

Picture Sheet(int number, const std::string& svg, int cellW, int cellH, int count, int ox, int oy) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.originX = ox;
    p.originY = oy;
    p.svgs["sheet.svg"] = svg;
    for (int i = 0; i < count; ++i)
        p.cels.push_back({"sheet.svg", i * cellW, 0, cellW, cellH});
    return p;
}

// ---------------------------------------------------------------- the croupier

// Where he stands: behind the far edge, left of the board of numbers.
constexpr double kCroupierX = 40, kCroupierY = 0;
// His right shoulder, where the arm that waves and rakes begins.
constexpr double kShoulderX = 62, kShoulderY = 50;

// Head and shoulders, the waistcoat and the bow tie; `hands` puts his hands
// together in front of him (at rest), else the arm is drawn apart.
std::string Croupier(bool hands) {
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(kCroupierX) << " " << N(kCroupierY)
      << ")\" filter=\"url(#cs)\">"
      // Shoulders and waistcoat.
      << "<path d=\"M-34 66 C-33 50 -22 42 -9 40 L9 40 C22 42 33 50 34 66 Z\" fill=\"" << kDressShirt
      << "\" stroke=\"" << kChromeEdge << "\" stroke-width=\"0.8\"/>"
      << "<path d=\"M-34 66 C-33 50 -24 43 -14 41 L-4 66 Z\" fill=\"" << kWineLapel << "\"/>"
      << "<path d=\"M34 66 C33 50 24 43 14 41 L4 66 Z\" fill=\"" << kWineLapel << "\"/>"
      << "<circle cx=\"0\" cy=\"54\" r=\"1.1\" fill=\"" << kGold
      << "\"/><circle cx=\"0\" cy=\"60\" r=\"1.1\" fill=\"" << kGold << "\"/>"
      << "<path d=\"M-6 43 L0 47 L6 43 L6 50 L0 46.5 L-6 50 Z\" fill=\"" << kBowTie
      << "\"/>"
      // Neck, head, hair, face.
      << "<rect x=\"-5\" y=\"29\" width=\"10\" height=\"12\" fill=\"" << kSkinShade << "\"/>"
      << "<ellipse cx=\"0\" cy=\"20\" rx=\"12\" ry=\"14\" fill=\"" << kSkin << "\" stroke=\"" << kSkinEdge
      << "\" stroke-width=\"0.8\"/>"
      << "<path d=\"M-12 17 C-13 3 13 2 12 17 C10 9 -3 7 -12 17 Z\" fill=\"" << kHair << "\"/>"
      << "<circle cx=\"-4.5\" cy=\"20\" r=\"1.3\" fill=\"" << kEyes
      << "\"/><circle cx=\"4.5\" cy=\"20\" r=\"1.3\" "
      << "fill=\"" << kEyes << "\"/>"
      << "<path d=\"M-6 15.5 L-2.5 15 M2.5 15 L6 15.5\" stroke=\"" << kHair << "\" stroke-width=\"1\"/>"
      << "<path d=\"M-3.5 27 Q0 29 3.5 27\" stroke=\"" << kLips
      << "\" stroke-width=\"1\" fill=\"none\"/>"
      // The moustache of a man who has spun the wheel for thirty years.
      << "<path d=\"M-5 24.5 Q-2 23 0 24.5 Q2 23 5 24.5 Q2 26 0 25 Q-2 26 -5 24.5 Z\" fill=\"" << kHair
      << "\"/>";
    if (hands)
        o << "<ellipse cx=\"-5\" cy=\"63\" rx=\"6\" ry=\"3.5\" fill=\"" << kHand << "\" stroke=\""
          << kHandShade << "\" stroke-width=\"0.6\"/><ellipse cx=\"5\" cy=\"63\" rx=\"6\" ry=\"3.5\" fill=\""
          << kHand << "\" stroke=\"" << kHandShade << "\" stroke-width=\"0.6\"/>";
    else
        o << "<ellipse cx=\"-8\" cy=\"64\" rx=\"6\" ry=\"3.5\" fill=\"" << kHand << "\" stroke=\""
          << kHandShade << "\" stroke-width=\"0.6\"/>";
    o << "</g>";
    return o.str();
}

// The right arm from the shoulder to the hand at (hx, hy), in a white sleeve.
std::string Arm(double hx, double hy) {
    const double ex = (kShoulderX + hx) / 2 - (hy - kShoulderY) * 0.18,
                 ey = (kShoulderY + hy) / 2 + (hx - kShoulderX) * 0.18;
    std::ostringstream o;
    o << "<path d=\"M" << N(kShoulderX) << " " << N(kShoulderY) << " Q" << N(ex) << " " << N(ey) << " "
      << N(hx) << " " << N(hy) << "\" stroke=\"" << kSleeveShadow
      << "\" stroke-width=\"10\" stroke-linecap=\"round\" "
      << "fill=\"none\"/><path d=\"M" << N(kShoulderX) << " " << N(kShoulderY) << " Q" << N(ex) << " "
      << N(ey) << " " << N(hx) << " " << N(hy) << "\" stroke=\"" << kDressShirt
      << "\" stroke-width=\"8\" stroke-linecap=\"round\" fill=\"none\"/>"
      << "<circle cx=\"" << N(hx) << "\" cy=\"" << N(hy) << "\" r=\"5\" fill=\"" << kHand << "\" stroke=\""
      << kHandShade << "\" stroke-width=\"0.7\"/>";
    return o.str();
}

// The rake: a long stick from the hand to a bar across its end.
std::string Rake(double hx, double hy, double tx, double ty) {
    const double dx = tx - hx, dy = ty - hy, len = std::sqrt(dx * dx + dy * dy);
    const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 1;
    std::ostringstream o;
    o << "<path d=\"M" << N(hx) << " " << N(hy) << " L" << N(tx) << " " << N(ty) << "\" stroke=\""
      << kWoodDark << "\" stroke-width=\"4\" stroke-linecap=\"round\"/><path d=\"M" << N(hx) << " " << N(hy)
      << " L" << N(tx) << " " << N(ty) << "\" stroke=\"" << kWoodHighlight << "\" stroke-width=\"1.6\"/>"
      << "<path d=\"M" << N(tx - nx * 14) << " " << N(ty - ny * 14) << " L" << N(tx + nx * 14) << " "
      << N(ty + ny * 14) << "\" stroke=\"" << kWood << "\" stroke-width=\"6\" stroke-linecap=\"round\"/>"
      << "<path d=\"M" << N(tx - nx * 13) << " " << N(ty - ny * 13) << " L" << N(tx + nx * 13) << " "
      << N(ty + ny * 13) << "\" stroke=\"" << kWoodHighlight << "\" stroke-width=\"1.4\"/>";
    return o.str();
}

// ---------------------------------------------------------------- the layout

std::string Lozenge(double cx, double cy, int number) {
    std::ostringstream o;
    o << "<rect x=\"" << N(cx - 11.5) << "\" y=\"" << N(cy - 14)
      << "\" width=\"23\" height=\"28\" rx=\"5\" fill=\"" << PocketColour(number) << "\" stroke=\"" << kCream
      << "\" stroke-width=\"0.8\" stroke-opacity=\"0.7\"/>"
      << Text(cx, cy + 4.5, number == ROULETTE_DOUBLE_ZERO ? 11.5 : 12.5, kCream, NumberLabel(number));
    return o.str();
}

std::string Diamond(double cx, double cy, const char* fill) {
    std::ostringstream o;
    o << "<path d=\"M" << N(cx) << " " << N(cy - 13) << " L" << N(cx + 22) << " " << N(cy) << " L" << N(cx)
      << " " << N(cy + 13) << " L" << N(cx - 22) << " " << N(cy) << " Z\" fill=\"" << fill << "\" stroke=\""
      << kCream << "\" stroke-width=\"1.2\"/>";
    return o.str();
}

// The board of the last 26 numbers: two rows of 13 tiles from (88, 8). It
// ends left of x 455, where a tournament's round counter stands.
std::string HistoryBoard() {
    std::ostringstream o;
    o << "<g filter=\"url(#cs)\"><rect x=\"82\" y=\"2\" width=\"366\" height=\"45\" rx=\"4\" fill=\""
      << kWoodDark << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"1.5\"/></g>"
      << "<rect x=\"85\" y=\"5\" width=\"360\" height=\"39\" rx=\"3\" fill=\"" << kWoodDeep << "\" stroke=\""
      << kGold << "\" stroke-width=\"0.8\"/>"
      << "<path d=\"M416 10 L416 39\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 13; ++i)
            o << "<rect x=\"" << 88 + 25 * i << "\" y=\"" << 8 + 17 * row
              << "\" width=\"24\" height=\"16\" rx=\"3\" fill=\"" << kBlack << "\" fill-opacity=\"0.35\"/>";
    o << Text(431, 22, 8, kGoldLight, "LAST") << Text(431, 33, 8, kGoldLight, "SPINS");
    return o.str();
}

// A small wheel seen from above at the table's corner, for the look of the table.
std::string CornerWheel() {
    const double cx = 104, cy = 384;
    std::ostringstream o;
    o << "<g filter=\"url(#cs)\"><circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"62\" fill=\"" << kWood
      << "\" stroke=\"" << kWoodDark << "\" stroke-width=\"2\"/></g>"
      << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"55\" fill=\"" << kWoodDark << "\"/>";
    const double w = 360.0 / ROULETTE_NUMBERS;
    for (int k = 0; k < ROULETTE_NUMBERS; ++k) {
        const double a0 = (k * w - w / 2 - 90) * kPi / 180, a1 = (k * w + w / 2 - 90) * kPi / 180;
        o << "<path d=\"M" << N(cx + 30 * std::cos(a0)) << " " << N(cy + 30 * std::sin(a0)) << " L"
          << N(cx + 50 * std::cos(a0)) << " " << N(cy + 50 * std::sin(a0)) << " A50 50 0 0 1 "
          << N(cx + 50 * std::cos(a1)) << " " << N(cy + 50 * std::sin(a1)) << " L"
          << N(cx + 30 * std::cos(a1)) << " " << N(cy + 30 * std::sin(a1)) << " A30 30 0 0 0 "
          << N(cx + 30 * std::cos(a0)) << " " << N(cy + 30 * std::sin(a0)) << " Z\" fill=\""
          << PocketColour(GetRoulettePocket(3 * k)) << "\" stroke=\"" << kGoldDark
          << "\" stroke-width=\"0.5\"/>";
    }
    o << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"30\" fill=\"" << kWoodHighlight
      << "\" stroke=\"" << kGold << "\" stroke-width=\"1.2\"/>"
      << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"8\" fill=\"" << kGold << "\" stroke=\""
      << kGoldDark << "\"/>";
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        o << "<path d=\"M" << N(cx) << " " << N(cy) << " L" << N(cx + 24 * std::cos(a)) << " "
          << N(cy + 24 * std::sin(a)) << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"2.4\" "
          << "stroke-linecap=\"round\"/>";
    }
    return o.str();
}

Picture Layout() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << DropShadow("cs", 1.8) << "</defs>";
    // A darker ground under the printing, so it reads on every felt.
    o << "<rect x=\"" << kZeroLeft - 6 << "\" y=\"" << kGridTop - 6 << "\" width=\""
      << kColumnRight - kZeroLeft + 12 << "\" height=\"" << kEvenBottom - kGridTop + 12
      << "\" rx=\"8\" fill=\"" << kBlack << "\" fill-opacity=\"0.34\" stroke=\"" << kGold
      << "\" stroke-width=\"1.4\"/>";
    const char* line = kCream;
    auto stroke = [&](double x0, double y0, double x1, double y1, double width = 1.4) {
        o << "<path d=\"M" << N(x0) << " " << N(y0) << " L" << N(x1) << " " << N(y1) << "\" stroke=\"" << line
          << "\" stroke-width=\"" << N(width) << "\" stroke-opacity=\"0.85\"/>";
    };
    // The numbers, the zeros and the boxes around them.
    for (int n = 1; n <= 36; ++n) {
        const int c = (n - 1) / 3, m = (n - 1) % 3 + 1;
        o << Lozenge((LineX(c) + LineX(c + 1)) / 2.0, RowTop(m) + kRowH / 2.0, n);
    }
    o << Lozenge(55, 179, 0) << Lozenge(55, 107, ROULETTE_DOUBLE_ZERO);
    for (int c = 0; c <= 12; ++c)
        stroke(LineX(c), kGridTop, LineX(c), c % 2 == 0 ? kEvenBottom : kGridBottom);
    stroke(kColumnRight, kGridTop, kColumnRight, kGridBottom);
    for (int c : {4, 8})
        stroke(LineX(c), kGridBottom, LineX(c), kEvenBottom, 1.8);
    for (int y : {kGridTop, RowTop(2), RowTop(1), kGridBottom})
        stroke(kGridLeft, y, kColumnRight, y);
    stroke(kGridLeft, kDozenBottom, kGridRight, kDozenBottom);
    stroke(kGridLeft, kEvenBottom, kGridRight, kEvenBottom);
    stroke(kZeroLeft, kGridTop, kGridLeft, kGridTop);
    stroke(kZeroLeft, kGridBottom, kGridLeft, kGridBottom);
    stroke(kZeroLeft, kGridTop, kZeroLeft, kGridBottom);
    stroke(kZeroLeft, 143, kGridLeft, 143);
    // Outside the numbers.
    for (int m = 1; m <= 3; ++m)
        o << Text(497, RowTop(m) + 24, 9.5, kCream, "2 to 1", "bold", "DejaVu Sans", "middle",
                  " transform=\"rotate(-90 497 " + std::to_string(RowTop(m) + 24) + ")\"");
    const char* const kDozens[3] = {"1st 12", "2nd 12", "3rd 12"};
    for (int d = 0; d < 3; ++d)
        o << Text((LineX(4 * d) + LineX(4 * d + 4)) / 2.0, 246, 15, kCream, kDozens[d], "bold",
                  "DejaVu Serif");
    const char* const kEvens[6] = {"1 to 18", "EVEN", "", "", "ODD", "19 to 36"};
    for (int e = 0; e < 6; ++e) {
        const double cx = (LineX(2 * e) + LineX(2 * e + 2)) / 2.0, cy = (kDozenBottom + kEvenBottom) / 2.0;
        if (e == 2 || e == 3)
            o << Diamond(cx, cy, e == 2 ? kRed : kCharcoal);
        else
            o << Text(cx, cy + 5, 13, kCream, kEvens[e], "bold", "DejaVu Serif");
    }
    // The croupier at rest, the board of the last numbers, the wheel at the table's corner.
    o << Croupier(true) << HistoryBoard() << CornerWheel();
    o << Text(104, 462, 9, kGoldLight, "DOUBLE ZERO", "bold", "DejaVu Sans", "middle",
              " letter-spacing=\"1\"");
    // The floor of the chip rack's tray, under the strip.
    o << "<rect x=\"400\" y=\"450\" width=\"240\" height=\"30\" fill=\"" << kWoodDeep << "\"/>"
      << "<rect x=\"400\" y=\"450\" width=\"240\" height=\"3\" fill=\"" << kBlack << "\" opacity=\"0.4\"/>";
    o << "</svg>\n";
    Picture p;
    p.number = PIC_LAYOUT;
    p.archive = kArchive;
    p.svgs["layout.svg"] = o.str();
    p.cels.push_back({"layout.svg"});
    return p;
}

// Cel s is spot s's shape where it lies on the layout, for a view at (0, 0).
// The shapes never overlap, so all of them are drawn on one sheet and cut out.
Picture Spots() {
    std::ostringstream o;
    o << SvgOpen(640, 480);
    for (int s = 0; s < ROULETTE_SPOTS; ++s) {
        const Box b = SpotBox(s);
        o << "<rect x=\"" << b.x0 << "\" y=\"" << b.y0 << "\" width=\"" << b.x1 - b.x0 << "\" height=\""
          << b.y1 - b.y0 << "\" fill=\"" << kWhite << "\"/>";
    }
    o << "</svg>\n";
    Picture p;
    p.number = PIC_SPOTS;
    p.archive = kArchive;
    p.svgs["spots.svg"] = o.str();
    for (int s = 0; s < ROULETTE_SPOTS; ++s) {
        const Box b = SpotBox(s);
        Cel c{"spots.svg", b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        c.hasOrigin = true;
        c.originX = -b.x0;
        c.originY = -b.y0;
        p.cels.push_back(c);
    }
    return p;
}

// ---------------------------------------------------------------- chips, pointer, marker, ball

// The seats' chip colours 0-5: face and edge.
struct ChipColour {
    const char* face;
    const char* edge;
};
const ChipColour kChipColours[6] = {
    {kChipYellow, kChipYellowEdge}, {kChipSky, kChipSkyEdge},       {kChipGreen, kChipGreenEdge},
    {kChipPurple, kChipPurpleEdge}, {kChipOrange, kChipOrangeEdge}, {kChipPink, kChipPinkEdge},
};

// 18 cels of 20 x 20, each a chip centred 10 right and 10 below the view: three
// looks (its inserts turned) of each colour.
Picture Chips() {
    const int cell = 20;
    std::ostringstream o;
    o << SvgOpen(cell * 18, cell)
      << "<defs><filter id=\"b\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
      << "<feGaussianBlur stdDeviation=\"0.8\"/></filter></defs>";
    for (int colour = 0; colour < 6; ++colour)
        for (int look = 0; look < 3; ++look) {
            const ChipColour& c = kChipColours[colour];
            const double x = (colour * 3 + look) * cell + 10, y = 10;
            o << "<circle cx=\"" << N(x + 1) << "\" cy=\"" << N(y + 1) << "\" r=\"8.2\" fill=\"" << kBlack
              << "\" opacity=\"0.5\" filter=\"url(#b)\"/>"
              << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"8\" fill=\"" << c.face
              << "\" stroke=\"" << c.edge << "\" stroke-width=\"1\"/>";
            for (int i = 0; i < 6; ++i) {
                const double a = (i * 60 + look * 20) * kPi / 180;
                o << "<path d=\"M" << N(x + 5.2 * std::cos(a)) << " " << N(y + 5.2 * std::sin(a)) << " L"
                  << N(x + 7.6 * std::cos(a)) << " " << N(y + 7.6 * std::sin(a)) << "\" stroke=\"" << kCream
                  << "\" stroke-width=\"2.2\"/>";
            }
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"4.4\" fill=\"" << c.face
              << "\" stroke=\"" << kCream << "\" stroke-width=\"0.9\"/>"
              << "<circle cx=\"" << N(x - 1.3) << "\" cy=\"" << N(y - 1.5) << "\" r=\"1.6\" fill=\"" << kWhite
              << "\" opacity=\"0.45\"/>";
        }
    o << "</svg>\n";
    return Sheet(PIC_CHIPS, o.str(), cell, cell, 18, 0, 0);
}

// The pointer: a navy arrow rimmed in gold with a small ivory ball beside it; its tip is the point.
Picture Cursor() {
    std::ostringstream o;
    o << SvgOpen(24, 24)
      << "<defs><filter id=\"s\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
         "<feGaussianBlur stdDeviation=\"0.7\"/></filter></defs>"
      << "<circle cx=\"17\" cy=\"17\" r=\"4.6\" fill=\"" << kCream << "\" stroke=\"" << kChromeEdge
      << "\" stroke-width=\"0.8\"/><circle cx=\"15.6\" cy=\"15.6\" r=\"1.4\" fill=\"" << kWhite << "\"/>"
      << "<path d=\"M3 3 L3 19 L7.5 15 L10.5 22 L13.5 20.8 L10.6 14 L16.5 14 Z\" fill=\"" << kBlack
      << "\" fill-opacity=\"0.45\" transform=\"translate(1 1)\" filter=\"url(#s)\"/>"
      << "<path d=\"M2 2 L2 18 L6.5 14 L9.5 21 L12.5 19.8 L9.6 13 L15.5 13 Z\" fill=\"" << kNavy
      << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.3\" stroke-linejoin=\"round\"/></svg>\n";
    Picture p = Sheet(PIC_CURSOR, o.str(), 24, 24, 1, 2, 2);
    p.trim = false;
    return p;
}

// A gold ring round the winning spot's point, the chips inside it still seen.
Picture WinMarker() {
    std::ostringstream o;
    o << SvgOpen(40, 40) << "<defs><filter id=\"g\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">"
      << "<feGaussianBlur stdDeviation=\"1.6\"/></filter></defs>"
      << "<circle cx=\"20\" cy=\"20\" r=\"14\" fill=\"none\" stroke=\"" << kGlow
      << "\" stroke-width=\"5\" opacity=\"0.7\" filter=\"url(#g)\"/>"
      << "<circle cx=\"20\" cy=\"20\" r=\"14\" fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"2.2\"/>"
      << "<circle cx=\"20\" cy=\"20\" r=\"14\" fill=\"none\" stroke=\"" << kGoldLight
      << "\" stroke-width=\"0.9\" stroke-dasharray=\"3 4\"/>";
    for (int i = 0; i < 4; ++i) {
        const double a = (i * 90 - 45) * kPi / 180, x = 20 + 14 * std::cos(a), y = 20 + 14 * std::sin(a);
        o << "<path d=\"M" << N(x) << " " << N(y - 3.5) << " L" << N(x + 1) << " " << N(y - 1) << " L"
          << N(x + 3.5) << " " << N(y) << " L" << N(x + 1) << " " << N(y + 1) << " L" << N(x) << " "
          << N(y + 3.5) << " L" << N(x - 1) << " " << N(y + 1) << " L" << N(x - 3.5) << " " << N(y) << " L"
          << N(x - 1) << " " << N(y - 1) << " Z\" fill=\"" << kGlint << "\"/>";
    }
    o << "</svg>\n";
    return Sheet(PIC_WIN_MARKER, o.str(), 40, 40, 1, 20, 20);
}

std::string BallBody(double x, double y, double r) {
    std::ostringstream o;
    o << "<circle cx=\"" << N(x + 1) << "\" cy=\"" << N(y + 1.2) << "\" r=\"" << N(r) << "\" fill=\""
      << kBlack << "\" opacity=\"0.45\" filter=\"url(#bs)\"/>"
      << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r)
      << "\" fill=\"url(#ivory)\" stroke=\"" << kChipIvoryEdge << "\" stroke-width=\"0.6\"/>"
      << "<circle cx=\"" << N(x - r * 0.35) << "\" cy=\"" << N(y - r * 0.4) << "\" r=\"" << N(r * 0.3)
      << "\" fill=\"" << kWhite << "\" opacity=\"0.9\"/>";
    return o.str();
}

std::string BallDefs() {
    std::ostringstream o;
    o << "<defs><filter id=\"bs\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur "
      << "stdDeviation=\"0.9\"/></filter><radialGradient id=\"ivory\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\">"
      << "<stop offset=\"0\" stop-color=\"" << kWhite << "\"/><stop offset=\"0.6\" stop-color=\"" << kCream
      << "\"/><stop offset=\"1\" stop-color=\"" << kChipIvory << "\"/></radialGradient></defs>";
    return o.str();
}

// The ball on the layout: its centre 31 right and 35 below the view.
Picture Ball() {
    std::ostringstream o;
    o << SvgOpen(48, 48) << BallDefs() << BallBody(31, 35, 5.5) << "</svg>\n";
    return Sheet(PIC_BALL, o.str(), 48, 48, 1, 0, 0);
}

// ---------------------------------------------------------------- the close-up

// The wheel's centre on the screen, the pocket ring and the ball's track.
constexpr double kWheelX = 320, kWheelY = 222;
constexpr double kPocketInner = 112, kPocketOuter = 150, kNumberOuter = 176, kRimOuter = 184;
constexpr double kRestRadius = (kPocketInner + kPocketOuter) / 2, kTrackRadius = 200;
// The wooden bowl round the ball's track, whole between the screen's top and the menu bar.
constexpr double kBowlRadius = 218;
constexpr double kPocketDegrees = 360.0 / ROULETTE_NUMBERS;
// The size of a wheel frame's drawing, the wheel in its middle.
constexpr int kWheelCanvas = 380;

double Rad(double degrees) {
    return degrees * kPi / 180;
}

// A ring sector of a pocket between two radii, centred on angle a (degrees, clockwise from the right).
std::string Sector(double cx, double cy, double r0, double r1, double a, double half, const char* fill,
                   const char* stroke, double strokeWidth, double opacity = 1) {
    const double a0 = Rad(a - half), a1 = Rad(a + half);
    std::ostringstream o;
    o << "<path d=\"M" << N(cx + r0 * std::cos(a0)) << " " << N(cy + r0 * std::sin(a0)) << " L"
      << N(cx + r1 * std::cos(a0)) << " " << N(cy + r1 * std::sin(a0)) << " A" << N(r1) << " " << N(r1)
      << " 0 0 1 " << N(cx + r1 * std::cos(a1)) << " " << N(cy + r1 * std::sin(a1)) << " L"
      << N(cx + r0 * std::cos(a1)) << " " << N(cy + r0 * std::sin(a1)) << " A" << N(r0) << " " << N(r0)
      << " 0 0 0 " << N(cx + r0 * std::cos(a0)) << " " << N(cy + r0 * std::sin(a0)) << " Z\" fill=\"" << fill
      << "\" fill-opacity=\"" << N(opacity) << "\" stroke=\"" << stroke << "\" stroke-width=\""
      << N(strokeWidth) << "\"/>";
    return o.str();
}

// The turning part of the wheel, drawn round (c, c) with pocket k's middle at
// k x 9.47 degrees clockwise from the right before the frame's turn.
std::string WheelBody(double c) {
    std::ostringstream o;
    o << "<circle cx=\"" << N(c) << "\" cy=\"" << N(c) << "\" r=\"" << N(kRimOuter) << "\" fill=\""
      << kWoodDark << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"2\"/>";
    for (int k = 0; k < ROULETTE_NUMBERS; ++k) {
        const int number = GetRoulettePocket(3 * k);
        const double a = k * kPocketDegrees;
        o << Sector(c, c, kPocketOuter, kNumberOuter, a, kPocketDegrees / 2, PocketColour(number), kGold, 0.8)
          << Sector(c, c, kPocketInner, kPocketOuter, a, kPocketDegrees / 2, PocketColour(number), kGoldDark,
                    0.6)
          // The floor of the pocket, a shade deeper.
          << Sector(c, c, kPocketInner + 4, kPocketOuter - 4, a, kPocketDegrees / 2 - 1.2, kBlack, kBlack, 0,
                    0.3);
        o << "<g transform=\"rotate(" << N(a + 90) << " " << N(c) << " " << N(c) << ")\">"
          << Text(c, c - (kPocketOuter + kNumberOuter) / 2 + 4.5, number == ROULETTE_DOUBLE_ZERO ? 10 : 11.5,
                  kCream, NumberLabel(number))
          << "</g>";
    }
    // The frets between the pockets: brass.
    for (int k = 0; k < ROULETTE_NUMBERS; ++k) {
        const double a = Rad(k * kPocketDegrees + kPocketDegrees / 2);
        o << "<path d=\"M" << N(c + kPocketInner * std::cos(a)) << " " << N(c + kPocketInner * std::sin(a))
          << " L" << N(c + kPocketOuter * std::cos(a)) << " " << N(c + kPocketOuter * std::sin(a))
          << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.6\"/>";
    }
    // The cone, its wood and its brass turret with four arms.
    o << "<circle cx=\"" << N(c) << "\" cy=\"" << N(c) << "\" r=\"" << N(kPocketInner)
      << "\" fill=\"url(#cone)\""
      << " stroke=\"" << kGold << "\" stroke-width=\"2\"/>"
      << "<circle cx=\"" << N(c) << "\" cy=\"" << N(c) << "\" r=\"" << N(kPocketInner - 14)
      << "\" fill=\"none\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    for (int i = 0; i < 4; ++i) {
        const double a = Rad(i * 90 + 45);
        o << "<path d=\"M" << N(c) << " " << N(c) << " L" << N(c + 70 * std::cos(a)) << " "
          << N(c + 70 * std::sin(a)) << "\" stroke=\"" << kBrassEdge << "\" stroke-width=\"7\" "
          << "stroke-linecap=\"round\"/><path d=\"M" << N(c) << " " << N(c) << " L" << N(c + 70 * std::cos(a))
          << " " << N(c + 70 * std::sin(a)) << "\" stroke=\"" << kBrassLight << "\" stroke-width=\"4\" "
          << "stroke-linecap=\"round\"/><circle cx=\"" << N(c + 70 * std::cos(a)) << "\" cy=\""
          << N(c + 70 * std::sin(a)) << "\" r=\"5\" fill=\"" << kBrass << "\" stroke=\"" << kBrassEdge
          << "\"/>";
    }
    o << "<circle cx=\"" << N(c) << "\" cy=\"" << N(c) << "\" r=\"20\" fill=\"url(#brass)\" stroke=\""
      << kBrassEdge << "\" stroke-width=\"1.2\"/><circle cx=\"" << N(c - 5) << "\" cy=\"" << N(c - 6)
      << "\" r=\"5\" fill=\"" << kGlint << "\" opacity=\"0.7\"/>";
    return o.str();
}

std::string WheelDefs() {
    std::ostringstream o;
    o << "<defs><radialGradient id=\"cone\" cx=\"0.45\" cy=\"0.4\" r=\"0.7\"><stop offset=\"0\" stop-color=\""
      << kWoodHighlight << "\"/><stop offset=\"1\" stop-color=\"" << kWood << "\"/></radialGradient>"
      << "<radialGradient id=\"brass\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" stop-color=\""
      << kBrassPale << "\"/><stop offset=\"1\" stop-color=\"" << kBrass << "\"/></radialGradient></defs>";
    return o.str();
}

// Frame f turns pocket f / 3 (and a third of a pocket more for each frame
// after it) to the top, where the ball comes to rest.
double FrameTurn(int frame) {
    return -90.0 - frame * kPocketDegrees / 3.0;
}

Picture Wheel() {
    Picture p;
    p.number = PIC_WHEEL;
    p.archive = kArchive;
    const double c = kWheelCanvas / 2.0;
    p.originX = int(c - kWheelX);
    p.originY = int(c - kWheelY);
    const std::string body = WheelBody(c), defs = WheelDefs();
    for (int f = 0; f < ROULETTE_WHEEL_FRAMES; ++f) {
        std::ostringstream o;
        o << SvgOpen(kWheelCanvas, kWheelCanvas) << defs << "<g transform=\"rotate(" << N(FrameTurn(f)) << " "
          << N(c) << " " << N(c) << ")\">" << body << "</g></svg>\n";
        const std::string name = "frame" + std::to_string(f) + ".svg";
        p.svgs[name] = o.str();
        p.cels.push_back({name});
    }
    return p;
}

// Where the running ball is at cel s: round the track against the wheel's turn,
// slowing, dropping over the frets, and from cel 100 in the pocket turning with
// the wheel to the top at cel 112.
void BallPath(int s, double* x, double* y) {
    const int settle = 100, last = 112;
    double angle, radius;
    if (s >= settle) {
        angle = -90.0 + (last - s) * kPocketDegrees / 3.0;
        radius = kRestRadius;
    } else {
        const double u = double(s) / settle, arrival = -90.0 + (last - settle) * kPocketDegrees / 3.0;
        angle = arrival - 3.4 * 360.0 * std::pow(1 - u, 3) - (s - settle) * kPocketDegrees / 3.0;
        // On the track, then down the slope with a few hops on the frets.
        const double drop = u < 0.55 ? 0 : std::min(1.0, (u - 0.55) / 0.35);
        const double eased = drop * drop * (3 - 2 * drop);
        radius = kTrackRadius - (kTrackRadius - kRestRadius) * eased;
        if (u > 0.82) radius += 9 * std::fabs(std::sin((u - 0.82) * 40)) * (1 - u) / 0.18;
    }
    *x = kWheelX + radius * std::cos(Rad(angle));
    *y = kWheelY + radius * std::sin(Rad(angle));
}

Picture RunningBall() {
    const int cell = 20, cels = ROULETTE_SPIN_STEPS;
    std::ostringstream o;
    o << SvgOpen(cell * cels, cell) << BallDefs();
    for (int s = 0; s < cels; ++s)
        o << BallBody(s * cell + 10, 10, 5);
    o << "</svg>\n";
    Picture p;
    p.number = PIC_RUNNING_BALL;
    p.archive = kArchive;
    p.svgs["balls.svg"] = o.str();
    for (int s = 0; s < cels; ++s) {
        double x = 0, y = 0;
        BallPath(s, &x, &y);
        Cel c{"balls.svg", s * cell, 0, cell, cell};
        c.hasOrigin = true;
        c.originX = int(std::lround(10 - x));
        c.originY = int(std::lround(10 - y));
        p.cels.push_back(c);
    }
    return p;
}

// The close-up's backdrop: the wooden bowl with the ball's track and its
// diamonds round the wheel's place, under a lamp in a dark room.
Picture Backdrop() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << "<radialGradient id=\"room\" cx=\"0.5\" cy=\"0.45\" r=\"0.75\"><stop offset=\"0\" stop-color=\""
      << kFeltShade << "\"/><stop offset=\"1\" stop-color=\"" << kNavyDeep << "\"/></radialGradient>"
      << "<radialGradient id=\"bowl\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0.78\" stop-color=\""
      << kWoodDeep << "\"/><stop offset=\"0.9\" stop-color=\"" << kWood
      << "\"/><stop offset=\"1\" stop-color=\"" << kWoodDark << "\"/></radialGradient>" << DropShadow("cs", 4)
      << "</defs>"
      << "<rect width=\"640\" height=\"480\" fill=\"url(#room)\"/>";
    o << "<g filter=\"url(#cs)\"><circle cx=\"" << N(kWheelX) << "\" cy=\"" << N(kWheelY) << "\" r=\""
      << N(kBowlRadius) << "\" fill=\"url(#bowl)\" stroke=\"" << kGoldDark << "\" stroke-width=\"3\"/></g>"
      << "<circle cx=\"" << N(kWheelX) << "\" cy=\"" << N(kWheelY) << "\" r=\"" << N(kBowlRadius - 4)
      << "\" fill=\"none\" stroke=\"" << kWoodHighlight << "\" stroke-width=\"1.5\"/>"
      << "<circle cx=\"" << N(kWheelX) << "\" cy=\"" << N(kWheelY) << "\" r=\"" << N(kTrackRadius)
      << "\" fill=\"none\" stroke=\"" << kWood << "\" stroke-width=\"24\"/>"
      << "<circle cx=\"" << N(kWheelX) << "\" cy=\"" << N(kWheelY) << "\" r=\"" << N(kTrackRadius + 11)
      << "\" fill=\"none\" stroke=\"" << kWoodHighlight << "\" stroke-width=\"1\"/>"
      << "<circle cx=\"" << N(kWheelX) << "\" cy=\"" << N(kWheelY) << "\" r=\"" << N(kRimOuter + 2)
      << "\" fill=\"" << kWoodDeep << "\"/>";
    // The eight diamonds on the ball's track.
    for (int i = 0; i < 8; ++i) {
        const double a = Rad(i * 45 + 22.5), r = kTrackRadius - 3;
        const double x = kWheelX + r * std::cos(a), y = kWheelY + r * std::sin(a);
        o << "<path d=\"M" << N(x) << " " << N(y - 6) << " L" << N(x + 3.5) << " " << N(y) << " L" << N(x)
          << " " << N(y + 6) << " L" << N(x - 3.5) << " " << N(y) << " Z\" fill=\"" << kChromeLight
          << "\" stroke=\"" << kChromeEdge << "\" stroke-width=\"0.7\" transform=\"rotate("
          << N(i * 45 + 22.5) << " " << N(x) << " " << N(y) << ")\"/>";
    }
    // The bowl leaves the screen's lower corners free for the prompt.
    o << Text(12, 444, 11, kGoldLight, "Click or press a key to see the number", "normal", "DejaVu Sans",
              "start");
    o << "</svg>\n";
    Picture p;
    p.number = PIC_BACKDROP;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["backdrop.svg"] = o.str();
    p.cels.push_back({"backdrop.svg"});
    return p;
}

// Tiles of 24 x 16 for the numbers 0-36 and 00 (cel 37), drawn 343 below the
// view: the board's first row is at view y -335.
Picture History() {
    const int w = 24, h = 16;
    std::ostringstream o;
    o << SvgOpen(w * ROULETTE_NUMBERS, h);
    for (int n = 0; n < ROULETTE_NUMBERS; ++n)
        o << "<rect x=\"" << n * w + 0.5 << "\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
          << "\" rx=\"3\" fill=\"" << PocketColour(n) << "\" stroke=\"" << kGoldLight
          << "\" stroke-width=\"0.8\"/>" << Text(n * w + w / 2.0, 12, 10.5, kCream, NumberLabel(n));
    o << "</svg>\n";
    return Sheet(PIC_HISTORY, o.str(), w, h, ROULETTE_NUMBERS, 0, -343);
}

// ---------------------------------------------------------------- the croupier's gestures

std::string GestureDefs() {
    return "<defs>" + DropShadow("cs", 1.8) + "</defs>";
}

// His hand sweeps over the layout and back: no more bets.
Picture Wave() {
    struct Pose {
        double x, y;
    };
    const Pose kPoses[14] = {{70, 70},   {92, 84},   {130, 96},  {175, 104}, {225, 108},
                             {275, 108}, {320, 104}, {300, 102}, {250, 104}, {200, 102},
                             {150, 96},  {110, 86},  {84, 76},   {70, 70}};
    Picture p;
    p.number = PIC_WAVE;
    p.archive = kArchive;
    for (int i = 0; i < 14; ++i) {
        std::ostringstream o;
        o << SvgOpen(640, 480) << GestureDefs() << Croupier(false) << "<g filter=\"url(#cs)\">"
          << Arm(kPoses[i].x, kPoses[i].y) << "</g></svg>\n";
        const std::string name = "wave" + std::to_string(i) + ".svg";
        p.svgs[name] = o.str();
        p.cels.push_back({name});
    }
    return p;
}

// The rake goes out over the layout and draws the lost chips to the table's
// left edge, where they lie under it at cel 11; then it goes back.
Picture Sweep() {
    struct Pose {
        double hx, hy, tx, ty;
    };
    const Pose kPoses[16] = {
        {70, 70, 110, 110},  {90, 84, 170, 150},  {110, 92, 240, 190}, {120, 96, 290, 210},
        {118, 96, 280, 200}, {104, 92, 230, 180}, {90, 90, 180, 168},  {76, 88, 130, 158},
        {64, 88, 90, 150},   {56, 88, 60, 146},   {50, 88, 38, 143},   {46, 88, 22, 141},
        {52, 84, 30, 120},   {60, 80, 50, 100},   {66, 74, 68, 88},    {70, 70, 74, 76},
    };
    Picture p;
    p.number = PIC_SWEEP;
    p.archive = kArchive;
    for (int i = 0; i < 16; ++i) {
        const Pose& q = kPoses[i];
        std::ostringstream o;
        o << SvgOpen(640, 480) << GestureDefs() << Croupier(false) << "<g filter=\"url(#cs)\">"
          << Rake(q.hx, q.hy, q.tx, q.ty) << Arm(q.hx, q.hy) << "</g></svg>\n";
        const std::string name = "sweep" + std::to_string(i) + ".svg";
        p.svgs[name] = o.str();
        p.cels.push_back({name});
    }
    return p;
}

std::vector<Picture> AllPictures() {
    return {Layout(), Spots(),       Chips(),    Cursor(),  WinMarker(), Ball(),
            Wheel(),  RunningBall(), Backdrop(), History(), Wave(),      Sweep()};
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const ROULETTE_ART_RULES = "roulette art rules 1";

bool RunRouletteArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "rouletteart", "roulette art",
                                           ROULETTE_ART_RULES);
}

Registrar rouletteart("roulette art", 24, &RunRouletteArt);

} // namespace
} // namespace mkdata::rouletteart
