// The keno lounge's pictures, made from templates: the board on the lounge's
// wall with its 80 numbers, the chasing bulbs round it, the lit numbers, the
// blower with its lamp, release and the balls running into their rack, the
// game number and the two signs between draws; the hands that hold up a
// ticket, its marks and arrows; and the ticket window with its number board,
// pay panels, stamps, special-bet box, pay button and the quick play box.
// Where the code places a part (the ticket's grid, the window's numbers) the
// pictures take the code's own positions.
#include "casino/KenoPayout.h"
#include "casino/Money.h"
#include "data/DataIds.h"
#include "games/keno/KenoDisplay.h"
#include "games/keno/KenoTicketLists.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::kenoart {
namespace {

using shellart::Cel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

const char* const kArchive = mkdata::MAIN_ARCHIVE;
constexpr double kPi = 3.14159265358979;

// ---------------------------------------------------------------- the board's geometry

// The 80 numbers on the wall: ten columns of 34 pixels, two blocks of four rows of 18.
constexpr int kBoardLeft = 144, kBoardTop = 42, kBoardRight = 500, kBoardBottom = 202;
constexpr int kCellW = 34, kCellH = 18;
int CellX(int n) {
    return 152 + kCellW * ((n - 1) % 10);
}
int CellY(int n) {
    const int i = n - 1;
    return (i < 40 ? 48 : 126) + kCellH * ((i % 40) / 10);
}
// The blower's globe, its chute and the rack of 20 balls below it.
constexpr double kGlobeX = 72, kGlobeY = 112, kGlobeR = 50;
constexpr double kChuteX = 72, kChuteTop = 164, kChuteBottom = 208;
constexpr double kBallR = 8.5;
double SlotX(int n) {
    return (n - 1) / 10 == 0 ? 50 : 94;
}
double SlotY(int n) {
    return 414 - 20.5 * ((n - 1) % 10);
}
// The sign window over the board, where the game number and the signs take turns.
constexpr int kSignLeft = 232, kSignTop = 4, kSignW = 176, kSignH = 32;
// The bulbs round the board's frame, clockwise from the top-left corner.
std::vector<std::pair<double, double>> Bulbs() {
    std::vector<std::pair<double, double>> b;
    const double l = kBoardLeft - 7, t = kBoardTop - 7, r = kBoardRight + 7, bt = kBoardBottom + 7;
    for (double x = l; x < r; x += 17.8)
        b.push_back({x, t});
    for (double y = t; y < bt; y += 17.3)
        b.push_back({r, y});
    for (double x = r; x > l; x -= 17.8)
        b.push_back({x, bt});
    for (double y = bt; y > t; y -= 17.3)
        b.push_back({l, y});
    return b;
}

const char* BallColour(int n) {
    static const char* kColours[5] = {kKenoBallRed, kKenoBallBlue, kKenoBallYellow, kKenoBallGreen,
                                      kKenoBallPurple};
    return kColours[(n - 1) % 5];
}

std::string Text(double x, double y, double size, const std::string& fill, const std::string& text,
                 const char* weight = "bold", const char* family = "DejaVu Sans",
                 const char* anchor = "middle") {
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"" << family << "\" font-weight=\""
      << weight << "\" font-size=\"" << N(size) << "\" text-anchor=\"" << anchor << "\" fill=\"" << fill
      << "\">" << text << "</text>";
    return o.str();
}

std::string Blur(const char* id, double amount) {
    std::ostringstream o;
    o << "<filter id=\"" << id
      << "\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur stdDeviation=\""
      << N(amount) << "\"/></filter>";
    return o.str();
}

// A ball at (x, y): its colour, a white band with a dark ring, a glint.
std::string Ball(double x, double y, int n, double r = kBallR) {
    std::ostringstream o;
    o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r) << "\" fill=\"" << BallColour(n)
      << "\" stroke=\"" << kCharcoal << "\" stroke-width=\"0.8\"/>";
    o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r * 0.48) << "\" fill=\"" << kWhite
      << "\"/>";
    o << "<circle cx=\"" << N(x - r * 0.38) << "\" cy=\"" << N(y - r * 0.42) << "\" r=\"" << N(r * 0.22)
      << "\" fill=\"" << kWhite << "\" opacity=\"0.7\"/>";
    return o.str();
}

Picture Single(int number, const std::string& svg, bool trim = true, int ox = 0, int oy = 0) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = trim;
    p.originX = ox;
    p.originY = oy;
    p.svgs["art.svg"] = svg;
    p.cels.push_back({"art.svg"});
    return p;
}

// Cels side by side on one sheet, each cellW x cellH.
Picture Sheet(int number, const std::string& svg, int cellW, int cellH, int count, bool trim = true) {
    return casinoart::Sheet(number, kArchive, svg, cellW, cellH, count, trim, 0, 0);
}

// Cels that are each a whole screen (640 x 480) drawn where they stand, one file each.
Picture Frames(int number, const std::vector<std::string>& bodies, const std::string& defs = "") {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::string file = "frame" + std::to_string(i) + ".svg";
        p.svgs[file] = SvgOpen(640, 480) + "<defs>" + defs + "</defs>" + bodies[i] + "</svg>\n";
        p.cels.push_back({file});
    }
    return p;
}

// ---------------------------------------------------------------- the board

std::string BoardDefs() {
    return svg::VerticalGradient("wall", {{"0", kNavyDeep}, {"0.55", kNavy}, {"1", kNavyDeep}}) +
           svg::VerticalGradient("wood", {{"0", kWoodHighlight}, {"0.3", kWood}, {"1", kWoodDark}}) +
           svg::VerticalGradient("brass", {{"0", kGoldLight}, {"0.5", kGold}, {"1", kGoldDark}}) +
           svg::VerticalGradient("panel", {{"0", kNavyDeep}, {"1", kCharcoal}}) +
           svg::VerticalGradient("lcd", {{"0", kKenoLcd}, {"1", kKenoLcdShade}}) +
           "<radialGradient id=\"glass\" cx=\"0.38\" cy=\"0.32\" r=\"0.75\"><stop offset=\"0\" "
           "stop-color=\"" +
           kKenoGlassSheen + "\" stop-opacity=\"0.55\"/><stop offset=\"1\" stop-color=\"" + kKenoGlass +
           "\" stop-opacity=\"0.28\"/></radialGradient>" + Blur("soft", 1.2) + Blur("glow", 2.5);
}

// The globe's glass and rim, the chute and the rack, as the board shows them between draws.
std::string Machine(bool withRestingBalls) {
    std::ostringstream o;
    // The stand and the rim.
    o << "<rect x=\"34\" y=\"158\" width=\"76\" height=\"10\" rx=\"3\" fill=\"url(#brass)\" stroke=\""
      << kGoldDark << "\"/>";
    o << "<circle cx=\"" << kGlobeX << "\" cy=\"" << kGlobeY << "\" r=\"" << kGlobeR + 4
      << "\" fill=\"none\" stroke=\"url(#brass)\" stroke-width=\"5\"/>";
    o << "<circle cx=\"" << kGlobeX << "\" cy=\"" << kGlobeY << "\" r=\"" << kGlobeR << "\" fill=\""
      << kNavyDeep << "\"/>";
    if (withRestingBalls) {
        // Eighty balls at rest in the bowl: the front ones are what shows.
        svg::Dice dice(80);
        for (int i = 0; i < 26; ++i) {
            const double a = kPi * (0.15 + 0.7 * dice.Unit());
            const double d = kGlobeR - 9 - 14 * dice.Unit();
            o << Ball(kGlobeX + std::cos(a) * d * 0.95, kGlobeY + std::sin(a) * d * 0.9 + 6, i + 1, 7);
        }
    }
    o << "<circle cx=\"" << kGlobeX << "\" cy=\"" << kGlobeY << "\" r=\"" << kGlobeR
      << "\" fill=\"url(#glass)\"/>";
    o << "<path d=\"M" << kGlobeX - 32 << " " << kGlobeY - 26 << " A40 40 0 0 1 " << kGlobeX + 6 << " "
      << kGlobeY - 44 << "\" fill=\"none\" stroke=\"" << kWhite
      << "\" stroke-opacity=\"0.6\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
    // The chute from the bowl down to the rack.
    o << "<rect x=\"" << kChuteX - 11 << "\" y=\"" << kChuteTop << "\" width=\"22\" height=\""
      << kChuteBottom - kChuteTop << "\" fill=\"" << kNavyDeep
      << "\" stroke=\"url(#brass)\" stroke-width=\"3\"/>";
    // The rack: two glass tubes of ten slots.
    for (int c = 0; c < 2; ++c) {
        const double x = c == 0 ? 50 : 94;
        o << "<rect x=\"" << N(x - 12) << "\" y=\"" << 216 << "\" width=\"24\" height=\"" << 210
          << "\" rx=\"11\" fill=\"" << kNavyDeep << "\" stroke=\"url(#brass)\" stroke-width=\"3\"/>";
        o << "<rect x=\"" << N(x - 9)
          << "\" y=\"220\" width=\"18\" height=\"202\" rx=\"8\" fill=\"url(#glass)\"/>";
        for (int k = 0; k < 10; ++k)
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(414 - 20.5 * k) << "\" r=\"2\" fill=\""
              << kKenoUnlit << "\"/>";
    }
    // The pipe from the chute to the tops of the tubes.
    o << "<path d=\"M" << kChuteX << " " << kChuteBottom << " L" << kChuteX
      << " 214 M50 214 L94 214\" stroke=\"url(#brass)\" stroke-width=\"4\" fill=\"none\"/>";
    o << Text(72, 444, 9, kGoldLight, "DRAWN BALLS");
    return o.str();
}

Picture Board() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << BoardDefs()
      << "<mask id=\"holes\"><rect width=\"640\" height=\"480\" fill=\"white\"/>";
    for (auto [x, y] : Bulbs())
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"4.2\" fill=\"black\"/>";
    o << "</mask></defs><g mask=\"url(#holes)\">";
    // The lounge's wall, the wood below and a brass rail between them.
    o << "<rect width=\"640\" height=\"480\" fill=\"url(#wall)\"/>";
    for (int x = 0; x < 640; x += 40)
        o << "<rect x=\"" << x << "\" y=\"0\" width=\"1\" height=\"236\" fill=\"" << kNavyLight
          << "\" opacity=\"0.25\"/>";
    o << "<rect x=\"0\" y=\"236\" width=\"640\" height=\"244\" fill=\"url(#wood)\"/>";
    for (int x = 0; x < 640; x += 80)
        o << "<rect x=\"" << x + 6
          << "\" y=\"250\" width=\"68\" height=\"190\" rx=\"3\" fill=\"none\" stroke=\"" << kWoodDark
          << "\" stroke-width=\"2\" opacity=\"0.7\"/>";
    o << "<rect x=\"0\" y=\"232\" width=\"640\" height=\"6\" fill=\"url(#brass)\"/>";
    // The board: a brass frame, a dark panel and the numbers.
    o << "<rect x=\"" << kBoardLeft - 14 << "\" y=\"" << kBoardTop - 14 << "\" width=\""
      << kBoardRight - kBoardLeft + 28 << "\" height=\"" << kBoardBottom - kBoardTop + 28
      << "\" rx=\"6\" fill=\"url(#wood)\" stroke=\"" << kGoldDark << "\" stroke-width=\"1.5\"/>";
    o << "<rect x=\"" << kBoardLeft << "\" y=\"" << kBoardTop << "\" width=\"" << kBoardRight - kBoardLeft
      << "\" height=\"" << kBoardBottom - kBoardTop
      << "\" fill=\"url(#panel)\" stroke=\"url(#brass)\" stroke-width=\"2\"/>";
    o << "<rect x=\"" << kBoardLeft + 4 << "\" y=\"122\" width=\"" << kBoardRight - kBoardLeft - 8
      << "\" height=\"2\" fill=\"" << kGoldDark << "\"/>";
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        const int x = CellX(n), y = CellY(n);
        o << "<rect x=\"" << x + 1 << "\" y=\"" << y + 1 << "\" width=\"" << kCellW - 2 << "\" height=\""
          << kCellH - 2 << "\" rx=\"2\" fill=\"" << kNavyDeep << "\" stroke=\"" << kNavy << "\"/>";
        o << Text(x + kCellW / 2.0, y + 13.5, 12, kKenoUnlit, std::to_string(n));
    }
    // The blower at the left, the card of the rules at the right.
    o << Machine(true);
    o << "<rect x=\"514\" y=\"36\" width=\"116\" height=\"170\" rx=\"4\" fill=\"" << kCream
      << "\" stroke=\"url(#brass)\" stroke-width=\"3\"/>";
    o << Text(572, 58, 14, kRed, "KENO", "bold", "DejaVu Serif");
    const char* lines[] = {"Pick 1 to 20", "numbers on a",    "ticket. The house", "draws 20 of 80.",
                           "The more you", "catch, the more", "you win!"};
    for (int i = 0; i < 7; ++i)
        o << Text(572, 80 + 15 * i, 10.5, kNavy, lines[i], "normal");
    o << Text(572, 196, 9, kGoldDark, "TICKETS: KENO MENU", "bold");
    // A brass plaque on the panelling.
    o << "<rect x=\"140\" y=\"300\" width=\"136\" height=\"32\" rx=\"4\" fill=\"url(#brass)\" stroke=\""
      << kBrassEdge << "\"/>";
    o << Text(208, 321, 12, kBrassDark, "KENO LOUNGE", "bold", "DejaVu Serif");
    o << "</g>";
    // The sign window over the board and the clock's window under it stand in
    // front of the frame's top and bottom rows of bulbs.
    o << "<rect x=\"" << kSignLeft - 4 << "\" y=\"" << kSignTop - 3 << "\" width=\"" << kSignW + 8
      << "\" height=\"" << kSignH + 6 << "\" rx=\"5\" fill=\"url(#brass)\" stroke=\"" << kGoldDark << "\"/>";
    o << "<rect x=\"" << kSignLeft << "\" y=\"" << kSignTop << "\" width=\"" << kSignW << "\" height=\""
      << kSignH << "\" rx=\"3\" fill=\"" << kCharcoal << "\"/>";
    o << "<rect x=\"" << 241 << "\" y=\"" << 198 << "\" width=\"" << 146 << "\" height=\"" << 50
      << "\" rx=\"6\" fill=\"url(#brass)\" stroke=\"" << kGoldDark << "\"/>";
    o << "<rect x=\"" << KENO_CLOCK_X << "\" y=\"" << KENO_CLOCK_Y << "\" width=\"" << KENO_CLOCK_WIDTH
      << "\" height=\"" << KENO_CLOCK_HEIGHT << "\" rx=\"3\" fill=\"url(#lcd)\" stroke=\"" << kWoodDark
      << "\"/>";
    o << "</svg>\n";
    return Single(PIC_KENO_BOARD, o.str(), false);
}

// The clock window's words: cel 0 over the countdown between draws, cel 1
// across the window while a draw plays and there is no countdown.
Picture ClockLabel() {
    const double x = int(KENO_CLOCK_X) + int(KENO_CLOCK_WIDTH) / 2.0, y = int(KENO_CLOCK_Y);
    return Frames(PIC_KENO_CLOCK_LABEL, {Text(x, y + 10, 7.5, kWoodDark, "NEXT DRAW IN"),
                                         Text(x, y + 25, 13, kWoodDark, "DRAWING NOW")});
}

// Four cels of the bulbs chasing round the frame, shown through the board's holes.
Picture LoungeLoop() {
    const std::vector<std::pair<double, double>> bulbs = Bulbs();
    std::vector<std::string> cels;
    for (int c = 0; c < 4; ++c) {
        std::ostringstream o;
        for (size_t i = 0; i < bulbs.size(); ++i) {
            const bool lit = int(i % 4) == c;
            const auto [x, y] = bulbs[i];
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"5\" fill=\""
              << (lit ? kKenoLit : kWoodDark) << "\"/>";
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << (lit ? "2.6" : "1.6")
              << "\" fill=\"" << (lit ? kKenoLitCore : kBrassDark) << "\"/>";
        }
        cels.push_back(o.str());
    }
    Picture p = Frames(PIC_KENO_LOUNGE_LOOP, cels);
    // Every cel keeps the same rectangle: the bulbs do not move.
    p.trim = false;
    return p;
}

// 80 cels: number n lit amber on its cell.
Picture LitNumbers() {
    std::ostringstream o;
    o << SvgOpen(40 * 10, 24 * 8) << "<defs>" << Blur("glow", 1.6) << "</defs>";
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        const int cx = 40 * ((n - 1) % 10) + 3, cy = 24 * ((n - 1) / 10) + 3;
        o << "<rect x=\"" << cx - 1 << "\" y=\"" << cy - 1 << "\" width=\"" << kCellW << "\" height=\""
          << kCellH << "\" rx=\"3\" fill=\"" << kKenoLit << "\" opacity=\"0.7\" filter=\"url(#glow)\"/>";
        o << "<rect x=\"" << cx + 1 << "\" y=\"" << cy + 1 << "\" width=\"" << kCellW - 2 << "\" height=\""
          << kCellH - 2 << "\" rx=\"2\" fill=\"" << kKenoLit << "\" stroke=\"" << kKenoLitCore << "\"/>";
        o << Text(cx + kCellW / 2.0, cy + 13.5, 12, kWoodDeep, std::to_string(n));
    }
    o << "</svg>\n";
    Picture p;
    p.number = PIC_KENO_LIT_NUMBERS;
    p.archive = kArchive;
    p.svgs["lit.svg"] = o.str();
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        const int sx = 40 * ((n - 1) % 10), sy = 24 * ((n - 1) / 10);
        // The cel's corner (3, 3 in it) is the number's cell on the board.
        p.cels.push_back({"lit.svg", sx, sy, 40, 24, true, 3 - CellX(n), 3 - CellY(n)});
    }
    return p;
}

// Eight cels of balls tumbling in the blown air.
Picture Blower() {
    std::vector<std::string> cels;
    for (int c = 0; c < 8; ++c) {
        std::ostringstream o;
        o << "<circle cx=\"" << kGlobeX << "\" cy=\"" << kGlobeY << "\" r=\"" << kGlobeR - 1 << "\" fill=\""
          << kNavyDeep << "\"/>";
        for (int i = 0; i < 22; ++i) {
            svg::Dice dice(uint32_t(i * 31 + 7));
            const double a0 = 2 * kPi * dice.Unit(), speed = 0.6 + dice.Unit(), d = 10 + 30 * dice.Unit();
            const double a = a0 + speed * c * 2 * kPi / 8;
            o << Ball(kGlobeX + std::cos(a) * d, kGlobeY + std::sin(a) * d * 0.92, i + 1, 6.5);
        }
        for (int s = 0; s < 3; ++s) {
            const double a = c * kPi / 4 + s * 2.1;
            o << "<path d=\"M" << N(kGlobeX + 38 * std::cos(a)) << " " << N(kGlobeY + 38 * std::sin(a))
              << " A38 38 0 0 1 " << N(kGlobeX + 38 * std::cos(a + 0.9)) << " "
              << N(kGlobeY + 38 * std::sin(a + 0.9)) << "\" fill=\"none\" stroke=\"" << kKenoGlassSheen
              << "\" stroke-opacity=\"0.45\" stroke-width=\"2\"/>";
        }
        o << "<circle cx=\"" << kGlobeX << "\" cy=\"" << kGlobeY << "\" r=\"" << kGlobeR
          << "\" fill=\"url(#glass)\"/>";
        cels.push_back(o.str());
    }
    return Frames(PIC_KENO_BLOWER, cels, BoardDefs());
}

// The gate at the foot of the bowl opens and a ball drops into the chute.
Picture Release() {
    std::vector<std::string> cels;
    for (int c = 0; c < 5; ++c) {
        std::ostringstream o;
        const double open = c < 3 ? c / 2.0 : (4 - c) / 2.0;
        o << "<rect x=\"" << kChuteX - 9 << "\" y=\"" << kChuteTop + 2 << "\" width=\"18\" height=\""
          << kChuteBottom - kChuteTop - 4 << "\" fill=\"" << kNavyDeep << "\"/>";
        o << "<rect x=\"" << N(kChuteX - 10 - 8 * open) << "\" y=\"" << kChuteTop
          << "\" width=\"10\" height=\"5\" fill=\"url(#brass)\"/>";
        o << "<rect x=\"" << N(kChuteX + 8 * open) << "\" y=\"" << kChuteTop
          << "\" width=\"10\" height=\"5\" fill=\"url(#brass)\"/>";
        o << Ball(kChuteX, kChuteTop - 4 + 11 * c, c + 1, 7);
        cels.push_back(o.str());
    }
    return Frames(PIC_KENO_RELEASE, cels, BoardDefs());
}

// The lamp over the bowl, dark and lit.
Picture Lamp(bool on) {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << BoardDefs() << "</defs>";
    const double x = kGlobeX, y = 36;
    if (on)
        o << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"15\" fill=\"" << kKenoLit
          << "\" opacity=\"0.7\" filter=\"url(#glow)\"/>";
    o << "<rect x=\"" << x - 12 << "\" y=\"" << y + 6
      << "\" width=\"24\" height=\"8\" rx=\"2\" fill=\"url(#brass)\"/>";
    o << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"9\" fill=\"" << (on ? kKenoLit : kWoodDark)
      << "\" stroke=\"" << kGoldDark << "\"/>";
    o << "<circle cx=\"" << x - 3 << "\" cy=\"" << y - 3 << "\" r=\"3\" fill=\""
      << (on ? kKenoLitCore : kWood) << "\"/>";
    o << "</svg>\n";
    return Single(on ? PIC_KENO_LAMP_ON : PIC_KENO_LAMP_OFF, o.str());
}

// The balls at rest in the rack, the first `count` of them.
std::string RestingBalls(int count) {
    std::ostringstream o;
    for (int n = 1; n <= count; ++n)
        o << Ball(SlotX(n), SlotY(n), n);
    return o.str();
}

// Ball n runs from the chute into its slot; the balls before it lie in theirs.
Picture BallRun(int n) {
    std::vector<std::string> cels;
    const double sx = kChuteX, sy = kChuteBottom, tx = SlotX(n), ty = SlotY(n);
    const int steps = 6;
    for (int c = 0; c <= steps; ++c) {
        const double t = double(c) / steps;
        // Across the top of the rack first, then down its tube.
        double x = 0, y = 0;
        if (t < 0.3) {
            x = sx + (tx - sx) * (t / 0.3);
            y = sy + (214 - sy) * (t / 0.3);
        } else {
            x = tx;
            y = 214 + (ty - 214) * ((t - 0.3) / 0.7);
        }
        cels.push_back(RestingBalls(n - 1) + Ball(x, y, n));
    }
    return Frames(PIC_KENO_BALL_RUNS + n - 1, cels);
}

// The 20 balls run out of the rack at the end of the game.
Picture BallsOut() {
    std::vector<std::string> cels;
    for (int c = 0; c < 6; ++c) {
        std::ostringstream o;
        for (int n = 1; n <= KENO_DRAWN_COUNT; ++n) {
            const double y = SlotY(n) + c * 9.0 * (1 + ((n - 1) % 10) * 0.25);
            if (y < 424) o << Ball(SlotX(n), y, n);
        }
        cels.push_back(o.str());
    }
    // The last cel: the rack empty (a pixel of its glass, so the cel is not blank).
    cels.push_back("<rect x=\"48\" y=\"420\" width=\"1\" height=\"1\" fill=\"" + std::string(kKenoGlass) +
                   "\" opacity=\"0.3\"/>");
    return Frames(PIC_KENO_BALLS_OUT, cels);
}

// The game number's label and its four digits, in the sign window.
constexpr int kDigitX = 314, kDigitW = 22, kDigitY = 7;
Picture GameLabel() {
    std::ostringstream o;
    o << SvgOpen(640, 480)
      << Text(kSignLeft + 40, kSignTop + 22, 15, kKenoLit, "GAME", "bold", "DejaVu Serif") << "</svg>\n";
    return Single(PIC_KENO_GAME_LABEL, o.str());
}

// The segments of a digit 0-9 (a to g), lit amber.
std::string Digit(double x, double y, int d) {
    static const char* kOn[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    const double w = 14, h = 22, t = 3;
    struct Seg {
        char name;
        double x, y, w, h;
    } segs[7] = {{'a', t, 0, w - 2 * t, t},
                 {'b', w - t, t, t, h / 2 - 1.5 * t},
                 {'c', w - t, h / 2 + t / 2, t, h / 2 - 1.5 * t},
                 {'d', t, h - t, w - 2 * t, t},
                 {'e', 0, h / 2 + t / 2, t, h / 2 - 1.5 * t},
                 {'f', 0, t, t, h / 2 - 1.5 * t},
                 {'g', t, h / 2 - t / 2, w - 2 * t, t}};
    std::ostringstream o;
    for (const Seg& s : segs) {
        const bool on = std::string(kOn[d]).find(s.name) != std::string::npos;
        o << "<rect x=\"" << N(x + s.x) << "\" y=\"" << N(y + s.y) << "\" width=\"" << N(s.w)
          << "\" height=\"" << N(s.h) << "\" rx=\"1\" fill=\"" << (on ? kKenoLit : kKenoSegmentOff) << "\"/>";
    }
    return o.str();
}

// One digit picture: cels 1 to 9, then 0, each where its place in the window is.
Picture Digits(int number, int place) {
    std::ostringstream o;
    o << SvgOpen(24 * 10, 28);
    for (int c = 0; c < 10; ++c)
        o << Digit(24 * c + 5, 3, (c + 1) % 10);
    o << "</svg>\n";
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.svgs["digits.svg"] = o.str();
    for (int c = 0; c < 10; ++c)
        p.cels.push_back({"digits.svg", 24 * c, 0, 24, 28, true, -(kDigitX + kDigitW * place), -kDigitY});
    return p;
}

// A sign that fills the window between the game number's turns.
Picture Sign(int number, const char* first, const char* second) {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<rect x=\"" << kSignLeft + 1 << "\" y=\"" << kSignTop + 1 << "\" width=\""
      << kSignW - 2 << "\" height=\"" << kSignH - 2 << "\" rx=\"2\" fill=\"" << kCharcoal << "\"/>";
    o << Text(kSignLeft + kSignW / 2.0, kSignTop + 14, 11, kKenoLit, first)
      << Text(kSignLeft + kSignW / 2.0, kSignTop + 27, 10, kKenoLitCore, second);
    o << "</svg>\n";
    return Single(number, o.str());
}

// The second sign's promise: what catching all 20 of 20 picks pays, read
// from the pay table the draws settle by, so the wall never promises more.
std::string TopPrize() {
    char amount[MONEY_BUFFER_SIZE] = {};
    FormatMoney(KenoPayout(KENO_MODE_OWN_PICK, KENO_MAX_PICKS, KENO_MAX_PICKS, false, 10), 0, amount,
                sizeof amount, false, true, false);
    return std::string("AND WIN ") + amount;
}

// The lounge's pointer: a keno crayon, its tip at (2, 2).
Picture Cursor() {
    std::ostringstream o;
    o << SvgOpen(24, 24) << "<path d=\"M2 2 L8 4.5 L21 17.5 L17.5 21 L4.5 8 Z\" fill=\"" << kRed
      << "\" stroke=\"" << kRedDark << "\" stroke-width=\"1\" stroke-linejoin=\"round\"/>"
      << "<path d=\"M2 2 L8 4.5 L4.5 8 Z\" fill=\"" << kCharcoal << "\"/>"
      << "<path d=\"M9 6 L20 17\" stroke=\"" << kWhite << "\" stroke-opacity=\"0.5\" stroke-width=\"1\"/>"
      << "<rect x=\"14\" y=\"13\" width=\"2\" height=\"6\" transform=\"rotate(-45 15 16)\" fill=\""
      << kGoldLight << "\"/>"
      << "</svg>\n";
    return Single(PIC_KENO_CURSOR, o.str(), false, 2, 2);
}

// ---------------------------------------------------------------- the hand and its ticket

// The ticket's grid cell of number n: its cross is drawn by the code over it.
void HandCell(int n, double* x, double* y) {
    int32_t cx = 0, cy = 0;
    GetKenoHandCrossPosition(n, &cx, &cy);
    *x = cx + 2; // the cell's left edge
    *y = cy + 3; // its top
}
constexpr double kHandCellW = 21, kHandCellH = 19;
constexpr double kTicketLeft = 294, kTicketTop = 246, kTicketRight = KENO_HAND_TICKET_RIGHT,
                 kTicketBottom = 474;

std::string Ticket() {
    std::ostringstream o;
    o << "<rect x=\"" << N(kTicketLeft + 2) << "\" y=\"" << N(kTicketTop + 3) << "\" width=\""
      << N(kTicketRight - kTicketLeft) << "\" height=\"" << N(kTicketBottom - kTicketTop)
      << "\" rx=\"4\" fill=\"" << kBlack << "\" opacity=\"0.5\" filter=\"url(#soft)\"/>";
    o << "<rect x=\"" << N(kTicketLeft) << "\" y=\"" << N(kTicketTop) << "\" width=\""
      << N(kTicketRight - kTicketLeft) << "\" height=\"" << N(kTicketBottom - kTicketTop)
      << "\" rx=\"4\" fill=\"" << kCream << "\" stroke=\"" << kKenoTicketRule << "\"/>";
    // The header: the casino's name, the labels of what the code writes.
    o << "<rect x=\"" << N(kTicketLeft + 3) << "\" y=\"" << N(kTicketTop + 3) << "\" width=\""
      << N(kTicketRight - kTicketLeft - 6) << "\" height=\"8\" fill=\"" << kRed << "\"/>";
    o << Text(418, kTicketTop + 10, 6.5, kCream, "DOVRA CASINO  \u2022  KENO TICKET");
    o << Text(329, 266, 6.5, kRed, "SPOTS")
      << Text(357, 300, 6.5, kRed, "GAMES", "bold", "DejaVu Sans", "end");
    o << Text(442, 276, 7, kRed, "PRICE", "bold", "DejaVu Sans", "start")
      << Text(442, 300, 7, kRed, "TOTAL", "bold", "DejaVu Sans", "start");
    o << "<path d=\"M300 302 L536 302\" stroke=\"" << kKenoTicketRule << "\" stroke-width=\"1\"/>";
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        double x = 0, y = 0;
        HandCell(n, &x, &y);
        o << "<rect x=\"" << N(x + 0.5) << "\" y=\"" << N(y + 0.5) << "\" width=\"" << N(kHandCellW - 1)
          << "\" height=\"" << N(kHandCellH - 1) << "\" fill=\"none\" stroke=\"" << kKenoTicketRule << "\"/>";
        o << Text(x + kHandCellW / 2, y + 13.5, 9.5, kRed, std::to_string(n), "normal");
    }
    return o.str();
}

// A hand holding the ticket at one side: the sleeve and cuff, the fingers
// behind the paper, the thumb over its margin between the two blocks.
std::string HoldingHand(bool left, bool alt) {
    std::ostringstream o;
    const double s = left ? 1 : -1, x0 = left ? kTicketLeft : kTicketRight;
    auto X = [&](double dx) { return N(x0 + s * dx); };
    const char* sleeve = alt ? kKenoSleeveWine : kJacket;
    // The sleeve comes in from the side, below the ticket's edge.
    o << "<path d=\"M" << X(-70) << " 388 L" << X(-20) << " 366 L" << X(-13) << " 414 L" << X(-70)
      << " 440 Z\" fill=\"" << sleeve << "\" stroke=\"" << kNavyEdge << "\" stroke-width=\"1\"/>";
    if (alt)
        o << "<path d=\"M" << X(-21) << " 368 L" << X(-15) << " 412\" stroke=\"" << kGold
          << "\" stroke-width=\"3\"/>";
    else
        o << "<path d=\"M" << X(-23) << " 369 L" << X(-17) << " 411\" stroke=\"" << kWhite
          << "\" stroke-width=\"5\"/>"
          << "<circle cx=\"" << X(-20) << "\" cy=\"390\" r=\"2\" fill=\"" << kGold << "\"/>";
    // The palm behind the paper.
    o << "<path d=\"M" << X(-16) << " 368 C" << X(-6) << " 362 " << X(2) << " 364 " << X(4) << " 372 L"
      << X(5) << " 404 C" << X(-2) << " 414 " << X(-10) << " 414 " << X(-14) << " 408 Z\" fill=\"" << kHand
      << "\" stroke=\"" << kHandShade << "\" stroke-width=\"1\"/>";
    // The thumb over the margin, its tip short of the numbers.
    o << "<path d=\"M" << X(-2) << " 380 C" << X(6) << " 378 " << X(13) << " 380 " << X(14) << " 386 C"
      << X(14) << " 391 " << X(8) << " 393 " << X(0) << " 392 Z\" fill=\"" << kHand << "\" stroke=\""
      << kHandShade << "\" stroke-width=\"1\"/>";
    if (alt)
        o << "<path d=\"M" << X(10) << " 381 C" << X(13) << " 381 " << X(14) << " 385 " << X(13.5) << " 388 L"
          << X(9.5) << " 387 Z\" fill=\"" << kRed << "\"/>";
    else
        o << "<path d=\"M" << X(10) << " 381.5 C" << X(12.5) << " 381.5 " << X(13.5) << " 385 " << X(13)
          << " 387 L" << X(9.5) << " 386 Z\" fill=\"" << kWhite << "\" opacity=\"0.5\"/>";
    return o.str();
}

Picture Hand(bool alt) {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << Blur("soft", 2) << "</defs>";
    // The fingers behind the paper first, the ticket, then the thumbs in front.
    o << Ticket() << HoldingHand(true, alt) << HoldingHand(false, alt) << "</svg>\n";
    return Single(alt ? PIC_KENO_HAND_ALT : PIC_KENO_HAND, o.str());
}

// The mark of a number drawn: a dauber's round blot on its cell.
Picture DrawnMark() {
    std::ostringstream o;
    o << SvgOpen(24, 24) << "<circle cx=\"12\" cy=\"12\" r=\"8.5\" fill=\"" << kKenoDauber
      << "\" opacity=\"0.3\"/>"
      << "<circle cx=\"12\" cy=\"12\" r=\"8.5\" fill=\"none\" stroke=\"" << kKenoDauber
      << "\" stroke-width=\"1.8\"/></svg>\n";
    // The view stands at the cell's corner less (2, -4): the blot's centre is the cell's.
    int32_t mx = 0, my = 0, cx = 0, cy = 0;
    GetKenoHandMarkPosition(1, &mx, &my);
    GetKenoHandCrossPosition(1, &cx, &cy);
    const int centreX = cx + 2 + 10, centreY = cy + 3 + 9;
    return Single(PIC_KENO_DRAWN_MARK, o.str(), true, 12 - (centreX - mx), 12 - (centreY - my));
}

// A picked number's cell: inked red with a pale cross through it and the
// number printed over both in the paper's colour, so that it stays readable.
std::string CrossedCell(double w, double h, double inset, double stroke, double radius, double textY,
                        double size, int n) {
    std::ostringstream o;
    o << "<rect x=\"1\" y=\"1\" width=\"" << N(w - 2) << "\" height=\"" << N(h - 2) << "\" rx=\"" << N(radius)
      << "\" fill=\"" << kRed << "\" stroke=\"" << kRedDark << "\" stroke-width=\"0.8\"/>";
    o << "<path d=\"M" << N(inset) << " " << N(inset) << " L" << N(w - inset) << " " << N(h - inset) << " M"
      << N(w - inset) << " " << N(inset) << " L" << N(inset) << " " << N(h - inset) << "\" stroke=\""
      << kCream << "\" stroke-opacity=\"0.35\" stroke-width=\"" << N(stroke)
      << "\" stroke-linecap=\"round\"/>";
    o << Text(w / 2, textY, size, kCream, std::to_string(n));
    return o.str();
}

// 80 cels of w x h, one a number, ten to a row: the cross on that number's cell.
Picture CrossSheet(int32_t number, int w, int h, double inset, double stroke, double radius, double textY,
                   double size) {
    std::ostringstream o;
    o << SvgOpen(w * 10, h * 8);
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n)
        o << "<g transform=\"translate(" << w * ((n - 1) % 10) << " " << h * ((n - 1) / 10) << ")\">"
          << CrossedCell(w, h, inset, stroke, radius, textY, size, n) << "</g>";
    o << "</svg>\n";
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["crosses.svg"] = o.str();
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n)
        p.cels.push_back({"crosses.svg", w * ((n - 1) % 10), h * ((n - 1) / 10), w, h});
    return p;
}

// The ticket's crosses. The view stands where the code puts the ticket's
// cross, 2 left of and 3 above the cell.
Picture HandCrosses() {
    Picture p = CrossSheet(PIC_KENO_HAND_CROSSES, int(kHandCellW), int(kHandCellH), 3, 1.8, 1, 13.5, 9.5);
    p.originX = -2;
    p.originY = -3;
    return p;
}

// The special bet's stamp on the ticket's header.
Picture SpecialStamp() {
    std::ostringstream o;
    o << SvgOpen(640, 480)
      << "<g transform=\"rotate(-8 416 293)\"><rect x=\"394\" y=\"286\" width=\"44\" height=\"14\" rx=\"3\" "
         "fill=\"none\" stroke=\""
      << kRed << "\" stroke-width=\"1.4\"/>" << Text(416, 296.5, 7.5, kRed, "SPECIAL") << "</g></svg>\n";
    return Single(PIC_KENO_SPECIAL_STAMP, o.str());
}

// The three bets on parts of the board: 0 the top half, 1 the left half, 2 the edge.
bool InPart(int part, int n) {
    return part == 0 ? IsKenoTopHalfNumber(n) : part == 1 ? IsKenoLeftHalfNumber(n) : IsKenoEdgeNumber(n);
}

const char* PartName(int part) {
    return part == 0 ? "TOP HALF" : part == 1 ? "LEFT HALF" : "EDGE";
}

Picture HandAreas() {
    std::ostringstream o;
    o << SvgOpen(640 * 3, 480);
    for (int part = 0; part < 3; ++part) {
        o << "<g transform=\"translate(" << 640 * part << " 0)\">";
        for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
            if (!InPart(part, n)) continue;
            double x = 0, y = 0;
            HandCell(n, &x, &y);
            o << "<rect x=\"" << N(x + 1) << "\" y=\"" << N(y + 1) << "\" width=\"" << N(kHandCellW - 2)
              << "\" height=\"" << N(kHandCellH - 2) << "\" fill=\"" << kKenoDauber
              << "\" opacity=\"0.35\"/>";
        }
        o << Text(329, 287, 8, kKenoDauber, PartName(part)) << "</g>";
    }
    o << "</svg>\n";
    Picture p;
    p.number = PIC_KENO_HAND_AREAS;
    p.archive = kArchive;
    p.svgs["areas.svg"] = o.str();
    for (int part = 0; part < 3; ++part)
        p.cels.push_back({"areas.svg", 640 * part, 0, 640, 480, true, KENO_MODE_VIEW_X, KENO_MODE_VIEW_Y});
    return p;
}

// A small arrow button in four looks; direction 0 up, 1 down, 2 left, 3 right.
Picture Arrow(int number, int direction) {
    const int w = direction < 2 ? 15 : 16, h = direction < 2 ? 14 : 16;
    std::ostringstream o;
    o << SvgOpen(w * 4, h);
    for (int look = 0; look < 4; ++look) {
        const shellart::ButtonLook& b = shellart::kButtonLooks[look];
        o << "<g transform=\"translate(" << w * look << " 0)\">"
          << "<linearGradient id=\"f" << look
          << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" << b.top
          << "\"/><stop offset=\"1\" stop-color=\"" << b.bottom << "\"/></linearGradient>"
          << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
          << "\" rx=\"3\" fill=\"url(#f" << look << ")\" stroke=\"" << b.frame << "\"/>";
        const double cx = w / 2.0, cy = h / 2.0;
        std::string tri;
        switch (direction) {
        case 0:
            tri = "M" + N(cx - 4) + " " + N(cy + 2.5) + " L" + N(cx + 4) + " " + N(cy + 2.5) + " L" + N(cx) +
                  " " + N(cy - 3) + " Z";
            break;
        case 1:
            tri = "M" + N(cx - 4) + " " + N(cy - 2.5) + " L" + N(cx + 4) + " " + N(cy - 2.5) + " L" + N(cx) +
                  " " + N(cy + 3) + " Z";
            break;
        case 2:
            tri = "M" + N(cx + 2.5) + " " + N(cy - 4.5) + " L" + N(cx + 2.5) + " " + N(cy + 4.5) + " L" +
                  N(cx - 3.5) + " " + N(cy) + " Z";
            break;
        default:
            tri = "M" + N(cx - 2.5) + " " + N(cy - 4.5) + " L" + N(cx - 2.5) + " " + N(cy + 4.5) + " L" +
                  N(cx + 3.5) + " " + N(cy) + " Z";
            break;
        }
        o << "<path d=\"" << tri << "\" fill=\"" << (look == 2 ? kArrowDisabled : kNavy) << "\"/></g>";
    }
    o << "</svg>\n";
    return Sheet(number, o.str(), w, h, 4, false);
}

// ---------------------------------------------------------------- the ticket window

constexpr int kDialogW = 570, kDialogH = 414;
constexpr int kDialogCell = 24;

std::string DialogDefs() {
    return svg::VerticalGradient("band", {{"0", kNavyLight}, {"1", kNavy}}) +
           svg::VerticalGradient("brass", {{"0", kGoldLight}, {"0.5", kGold}, {"1", kGoldDark}}) +
           Blur("soft", 1.5);
}

Picture Dialog() {
    std::ostringstream o;
    o << SvgOpen(kDialogW, kDialogH) << "<defs>" << DialogDefs() << "</defs>";
    o << "<rect width=\"" << kDialogW << "\" height=\"" << kDialogH << "\" fill=\"" << kDialogFace << "\"/>";
    // The title band.
    o << "<rect width=\"" << kDialogW << "\" height=\"28\" fill=\"url(#band)\"/>"
      << "<rect y=\"28\" width=\"" << kDialogW << "\" height=\"1.5\" fill=\"" << kGold << "\"/>"
      << "<rect y=\"29.5\" width=\"" << kDialogW << "\" height=\"1\" fill=\"" << kGoldDark << "\"/>";
    // The ticket: cream paper under the number board and its fields.
    o << "<rect x=\"1\" y=\"33\" width=\"276\" height=\"322\" rx=\"3\" fill=\"" << kCream << "\" stroke=\""
      << kKenoTicketRule << "\"/>";
    o << Text(25, 43, 7, kRed, "SPOTS") << Text(100, 43, 7, kRed, "PLAYER")
      << Text(206, 43, 7, kRed, "PRICE A GAME");
    o << Text(108, 76, 7, kRed, "GAMES") << Text(214, 76, 7, kRed, "COST");
    // The fields the code writes into: the games field and the cost.
    o << "<rect x=\"66\" y=\"78\" width=\"84\" height=\"24\" rx=\"2\" fill=\"" << kWhite << "\" stroke=\""
      << kKenoTicketRule << "\"/>";
    o << "<path d=\"M2 206 L276 206 M2 221 L276 221\" stroke=\"" << kKenoTicketRule << "\"/>";
    o << Text(44, 217, 7, kRed, "GAMES PLAYED");
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        int32_t x = 0, y = 0;
        GetKenoDialogNumberPosition(n, &x, &y);
        o << "<rect x=\"" << x + 0.5 << "\" y=\"" << y + 0.5 << "\" width=\"" << kDialogCell - 1
          << "\" height=\"" << kDialogCell - 1 << "\" rx=\"2\" fill=\"" << kWhite << "\" stroke=\""
          << kKenoTicketRule << "\"/>";
        o << Text(x + kDialogCell / 2.0, y + 16.5, 11.5, kRed, std::to_string(n));
    }
    // The ticket scroller's groove.
    o << "<rect x=\"280.5\" y=\"64.5\" width=\"14\" height=\"224\" rx=\"3\" fill=\"" << kScrollGutter
      << "\" stroke=\"" << kGroupFrameDark << "\"/>";
    // The panel of the ticket's figures.
    o << "<rect x=\"330.5\" y=\"37.5\" width=\"184\" height=\"52\" rx=\"3\" fill=\"" << kWhite
      << "\" stroke=\"" << kEtchDark << "\"/>";
    // A frame and a shadow round the whole.
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << kDialogW - 1 << "\" height=\"" << kDialogH - 1
      << "\" fill=\"none\" stroke=\"" << kNavyDeep << "\"/>"
      << "<path d=\"M1.5 " << kDialogH - 2 << " L1.5 1.5 L" << kDialogW - 2 << " 1.5\" stroke=\"" << kWhite
      << "\" stroke-opacity=\"0.4\" fill=\"none\"/>";
    o << "</svg>\n";
    return Single(PIC_KENO_DIALOG, o.str(), false);
}

// 80 invisible cels, one on each number of the window's board.
Picture NumberBoxes() {
    std::ostringstream o;
    o << SvgOpen(kDialogCell * 80, kDialogCell);
    for (int i = 0; i < 80; ++i)
        o << "<rect x=\"" << kDialogCell * i << "\" y=\"0\" width=\"" << kDialogCell << "\" height=\""
          << kDialogCell << "\" fill=\"" << kNavy << "\"/>";
    o << "</svg>\n";
    Picture p;
    p.number = PIC_KENO_NUMBER_BOXES;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["boxes.svg"] = o.str();
    for (int n = 1; n <= 80; ++n) {
        int32_t x = 0, y = 0;
        GetKenoDialogNumberPosition(n, &x, &y);
        p.cels.push_back({"boxes.svg", kDialogCell * (n - 1), 0, kDialogCell, kDialogCell, true, -x, -y});
    }
    return p;
}

// The browser's mark of a number drawn in the shown game.
Picture Highlight() {
    std::ostringstream o;
    // Light enough that a picked number's cell and its number show through.
    o << SvgOpen(kDialogCell, kDialogCell) << "<circle cx=\"12\" cy=\"12\" r=\"10\" fill=\"" << kKenoDauber
      << "\" opacity=\"0.3\"/><circle cx=\"12\" cy=\"12\" r=\"10\" fill=\"none\" stroke=\"" << kKenoDauber
      << "\" stroke-width=\"2\"/></svg>\n";
    return Single(PIC_KENO_HIGHLIGHT, o.str(), false);
}

// The game browser's plate: its arrows either side of the game it shows, in
// the gap between the board's halves (its cells end at 205 and start at 223).
// A picture of its own, so that it shows only while there are games to step through.
Picture BrowserPlate() {
    std::ostringstream o;
    o << SvgOpen(kDialogW, kDialogH) << "<defs>" << DialogDefs() << "</defs>"
      << "<rect x=\"190.5\" y=\"205.5\" width=\"82\" height=\"17\" rx=\"4\" fill=\"url(#band)\" stroke=\""
      << kNavyDeep << "\"/></svg>\n";
    return Single(PIC_KENO_BROWSER_PLATE, o.str());
}

// The window's crosses.
Picture DialogCrosses() {
    return CrossSheet(PIC_KENO_DIALOG_CROSSES, kDialogCell, kDialogCell, 4, 2.2, 2, 16.5, 11.5);
}

// The window's board areas of the three bets on parts of the board: 0 top, 1 left, 2 edge.
Picture DialogAreas() {
    const int order[3] = {0, 1, 2};
    std::ostringstream o;
    o << SvgOpen(kDialogW * 3, kDialogH);
    for (int c = 0; c < 3; ++c) {
        o << "<g transform=\"translate(" << kDialogW * c << " 0)\">";
        for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
            if (!InPart(order[c], n)) continue;
            int32_t x = 0, y = 0;
            GetKenoDialogNumberPosition(n, &x, &y);
            o << "<rect x=\"" << x + 1 << "\" y=\"" << y + 1 << "\" width=\"" << kDialogCell - 2
              << "\" height=\"" << kDialogCell - 2 << "\" rx=\"2\" fill=\"" << kKenoDauber
              << "\" opacity=\"0.3\"/>";
        }
        o << Text(25, 80, 8, kKenoDauber, PartName(order[c])) << "</g>";
    }
    o << "</svg>\n";
    Picture p;
    p.number = PIC_KENO_DIALOG_AREAS;
    p.archive = kArchive;
    p.svgs["areas.svg"] = o.str();
    for (int c = 0; c < 3; ++c)
        p.cels.push_back({"areas.svg", kDialogW * c, 0, kDialogW, kDialogH});
    return p;
}

// A pay panel of `rows` rows: its title band, the columns' heads and ruled rows.
constexpr int kPayW = 186;
Picture PayPanel(int number, int rows) {
    const int h = 47 + 15 * rows + 8;
    std::ostringstream o;
    o << SvgOpen(kPayW + 4, h + 4) << "<defs>" << DialogDefs() << "</defs>";
    o << "<rect x=\"3\" y=\"3\" width=\"" << kPayW << "\" height=\"" << h << "\" rx=\"3\" fill=\"" << kBlack
      << "\" opacity=\"0.45\" filter=\"url(#soft)\"/>";
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << kPayW - 1 << "\" height=\"" << h - 1 << "\" rx=\"3\" fill=\""
      << kCream << "\" stroke=\"" << kNavyDeep << "\"/>";
    o << "<rect x=\"1\" y=\"1\" width=\"" << kPayW - 2 << "\" height=\"30\" fill=\"url(#band)\"/>";
    o << Text(24, 43, 8, kRed, "HITS") << Text(158, 43, 8, kRed, "PAYS", "bold", "DejaVu Sans", "end");
    for (int r = 0; r < rows; ++r)
        if (r % 2 == 0)
            o << "<rect x=\"4\" y=\"" << 47 + 15 * r << "\" width=\"" << kPayW - 8
              << "\" height=\"15\" fill=\"" << kParchment << "\"/>";
    o << "</svg>\n";
    return Single(number, o.str(), false);
}

// The gold rule under the pay panel's title, laid over each panel.
Picture PayFrame() {
    std::ostringstream o;
    o << SvgOpen(kPayW, 34) << "<rect x=\"1\" y=\"30\" width=\"" << kPayW - 2 << "\" height=\"1.5\" fill=\""
      << kGold << "\"/>"
      << "<rect x=\"1\" y=\"31.5\" width=\"" << kPayW - 2 << "\" height=\"1\" fill=\"" << kGoldDark << "\"/>"
      << "<path d=\"M4 4 L12 4 M4 4 L4 12 M" << kPayW - 4 << " 4 L" << kPayW - 12 << " 4 M" << kPayW - 4
      << " 4 L" << kPayW - 4 << " 12\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.5\"/></svg>\n";
    return Single(PIC_KENO_PAY_FRAME, o.str(), false);
}

// A rubber stamp over a finished ticket.
Picture Stamp(int number, const char* word, const char* ink) {
    std::ostringstream o;
    o << SvgOpen(230, 96) << "<g transform=\"rotate(-12 115 48)\" opacity=\"0.82\">"
      << "<rect x=\"18\" y=\"22\" width=\"194\" height=\"52\" rx=\"8\" fill=\"none\" stroke=\"" << ink
      << "\" stroke-width=\"4\"/>"
      << "<rect x=\"24\" y=\"28\" width=\"182\" height=\"40\" rx=\"5\" fill=\"none\" stroke=\"" << ink
      << "\" stroke-width=\"1.5\"/>" << Text(115, 60, 28, ink, word, "bold", "DejaVu Serif")
      << "</g></svg>\n";
    return Single(number, o.str());
}

// The special bet's check box with its word, eight looks.
Picture SpecialBox() {
    const int w = 56, h = 16;
    std::ostringstream o;
    o << SvgOpen(w * 8, h);
    for (int c = 0; c < 8; ++c) {
        const shellart::ButtonLook& b = shellart::kButtonLooks[c % 4];
        o << "<g transform=\"translate(" << w * c << " 0)\">"
          << "<linearGradient id=\"f" << c
          << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" << b.top
          << "\"/><stop offset=\"1\" stop-color=\"" << b.bottom << "\"/></linearGradient>"
          << "<rect x=\"0.5\" y=\"0.5\" width=\"15\" height=\"15\" rx=\"2\" fill=\"url(#f" << c
          << ")\" stroke=\"" << b.frame << "\"/>";
        if (c >= 4)
            o << "<path d=\"M3.5 8 L6.5 11.5 L12.5 4\" fill=\"none\" stroke=\""
              << (c == 6 ? kArrowDisabled : kRed)
              << "\" stroke-width=\"2.2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
        o << Text(18.5, 11.5, 7.5, c % 4 == 2 ? kTextDisabled : kRed, "SPECIAL", "bold", "DejaVu Sans",
                  "start")
          << "</g>";
    }
    o << "</svg>\n";
    return Sheet(PIC_KENO_SPECIAL_BOX, o.str(), w, h, 8, false);
}

// The pay button: a small pay card, four looks.
Picture PayButton() {
    const int w = 40, h = 40;
    std::ostringstream o;
    o << SvgOpen(w * 4, h);
    for (int look = 0; look < 4; ++look) {
        const shellart::ButtonLook& b = shellart::kButtonLooks[look];
        o << "<g transform=\"translate(" << w * look << " 0)\">"
          << "<linearGradient id=\"f" << look
          << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" << b.top
          << "\"/><stop offset=\"1\" stop-color=\"" << b.bottom << "\"/></linearGradient>"
          << "<rect x=\"0.5\" y=\"0.5\" width=\"39\" height=\"39\" rx=\"4\" fill=\"url(#f" << look
          << ")\" stroke=\"" << b.frame << "\"/>"
          << "<rect x=\"9\" y=\"6\" width=\"22\" height=\"20\" rx=\"1.5\" fill=\"" << kCream << "\" stroke=\""
          << kKenoTicketRule << "\"/>";
        for (int r = 0; r < 4; ++r)
            o << "<path d=\"M12 " << 10.5 + 4 * r << " L28 " << 10.5 + 4 * r << "\" stroke=\"" << kRed
              << "\" stroke-width=\"1\"/>";
        o << Text(20, 36, 9, look == 2 ? kTextDisabled : kNavy, "PAYS") << "</g>";
    }
    o << "</svg>\n";
    return Sheet(PIC_KENO_PAY_BUTTON, o.str(), w, h, 4, false);
}

// The quick play box: a title band, the counter's place and the bar's groove at (16, 56).
Picture QuickPlay() {
    const int w = 175, h = 80;
    std::ostringstream o;
    o << SvgOpen(w, h) << "<defs>" << DialogDefs() << "</defs>"
      << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << kDialogFace << "\"/>"
      << "<rect width=\"" << w << "\" height=\"28\" fill=\"url(#band)\"/>"
      << "<rect y=\"28\" width=\"" << w << "\" height=\"1.5\" fill=\"" << kGold << "\"/>"
      << "<rect y=\"29.5\" width=\"" << w << "\" height=\"1\" fill=\"" << kGoldDark << "\"/>"
      << "<rect x=\"14.5\" y=\"54.5\" width=\"146\" height=\"13\" fill=\"" << kWhite << "\" stroke=\""
      << kEtchDark << "\"/>"
      << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
      << "\" fill=\"none\" stroke=\"" << kNavyDeep << "\"/>"
      << "</svg>\n";
    return Single(PIC_KENO_QUICK_PLAY, o.str(), false);
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {Board(),
                                ClockLabel(),
                                LoungeLoop(),
                                LitNumbers(),
                                Blower(),
                                Release(),
                                Lamp(false),
                                Lamp(true),
                                BallsOut(),
                                GameLabel(),
                                Digits(PIC_KENO_DIGIT_THOUSANDS, 0),
                                Digits(PIC_KENO_DIGIT_HUNDREDS, 1),
                                Digits(PIC_KENO_DIGIT_TENS, 2),
                                Digits(PIC_KENO_DIGIT_UNITS, 3),
                                Sign(PIC_KENO_SIGN_A, "PICK 1 TO 20 NUMBERS", "TICKETS IN THE KENO MENU"),
                                Sign(PIC_KENO_SIGN_B, "CATCH ALL 20", TopPrize().c_str()),
                                Cursor(),
                                Hand(false),
                                Hand(true),
                                HandAreas(),
                                DrawnMark(),
                                HandCrosses(),
                                SpecialStamp(),
                                Arrow(PIC_KENO_ARROW_UP, 0),
                                Arrow(PIC_KENO_ARROW_DOWN, 1),
                                Arrow(PIC_KENO_ARROW_LEFT, 2),
                                Arrow(PIC_KENO_ARROW_RIGHT, 3),
                                Dialog(),
                                NumberBoxes(),
                                PayPanel(PIC_KENO_PAY_PANEL_LARGE, 21),
                                PayPanel(PIC_KENO_PAY_PANEL_MIDDLE, 15),
                                PayPanel(PIC_KENO_PAY_PANEL_SMALL, 9),
                                DialogAreas(),
                                PayFrame(),
                                Stamp(PIC_KENO_STAMP_NO_WIN, "NO WIN", kNavyLight),
                                Stamp(PIC_KENO_STAMP_WIN, "WINNER!", kRed),
                                SpecialBox(),
                                Highlight(),
                                BrowserPlate(),
                                DialogCrosses(),
                                PayButton(),
                                QuickPlay()};
    for (int n = 1; n <= KENO_DRAWN_COUNT; ++n)
        all.push_back(BallRun(n));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const KENO_ART_RULES = "keno art rules 2";

bool RunKenoArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "kenoart", "keno art", KENO_ART_RULES);
}

Registrar kenoart("keno art", 24, &RunKenoArt);

} // namespace
} // namespace mkdata::kenoart
