// The tournament dialogs' own pictures: the round counter's box, and the
// winner's board, one cel per game with that game's emblems beside the cup.
// The lower part of the board stays a plain panel for the winner's name and
// prize, which the dialog sets in its gold prize font.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <sstream>
#include <string>

namespace mkdata::tournamentart {

using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

namespace {

const char* const kArchive = mkdata::MAIN_ARCHIVE;
const double kPi = 3.14159265358979;
// These set only the canvas handed to SvgOpen. WinnerCel repeats the size as literals in its frame
// (402 by 250, then 396 by 244 and 386 by 234), so a new size has to be carried through that
// function as well.
constexpr int kWinnerW = 402, kWinnerH = 250;

// The gradients and the blur that the drawing helpers name by id: wood, gold, navy, rays and
// shadow. Card, Chip, Die, Tile and Wheel return bare fragments that point at url(#shadow) or
// url(#wood), so they draw properly only inside a document that has put this string in its defs,
// as WinnerCel and StatusBox do. Renaming an id here means renaming it in the helpers too.
const std::string kDefs =
    svg::VerticalGradient("wood", {{"0", kWoodHighlight}, {"1", kWoodDark}}) +
    svg::VerticalGradient("gold", {{"0", kGoldLight}, {"0.5", kGold}, {"1", kGoldDark}}) +
    svg::VerticalGradient("navy", {{"0", kNavyLight}, {"1", kNavyDeep}}) +
    "<radialGradient id=\"rays\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"" +
    kGoldLight + "\" stop-opacity=\"0.55\"/><stop offset=\"1\" stop-color=\"" + kGoldLight +
    "\" stop-opacity=\"0\"/></radialGradient><filter id=\"shadow\" x=\"-30%\" y=\"-30%\" width=\"160%\" "
    "height=\"160%\"><feGaussianBlur stdDeviation=\"2\"/></filter>";

// Centres the text on x, with y as the baseline and not the top. The text goes into the markup
// unescaped: Card relies on that to pass its suit as a character entity, and a caller with a plain
// ampersand or angle bracket must write it as an entity itself.
std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* family = "DejaVu Sans") {
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"" << family
      << "\" font-weight=\"bold\" "
      << "font-size=\"" << N(size) << "\" text-anchor=\"middle\" fill=\"" << fill << "\">" << text
      << "</text>";
    return o.str();
}

// A playing card face up, turned by `angle` degrees about its centre.
std::string Card(double cx, double cy, double angle, const char* rank, bool red) {
    std::ostringstream o;
    // The card is drawn about (0, 0), from -16 to 16 across and -22 to 22 down, and then turned
    // and moved as a group. SVG applies the rotation before the translation here, so the card
    // spins about its own centre and not about the corner of the board.
    o << "<g transform=\"translate(" << N(cx) << " " << N(cy) << ") rotate(" << N(angle) << ")\">";
    o << "<rect x=\"-15.5\" y=\"-20\" width=\"33\" height=\"44\" rx=\"3\" fill=\"" << kBlack
      << "\" opacity=\"0.5\" filter=\"url(#shadow)\"/>";
    o << "<rect x=\"-16\" y=\"-22\" width=\"32\" height=\"44\" rx=\"3\" fill=\"" << kCream << "\" stroke=\""
      << kChromeEdge << "\" stroke-width=\"0.8\"/>";
    // The one flag settles both ink and suit: red gives a heart, otherwise a spade. No emblem can
    // ask for a diamond or a club.
    const char* ink = red ? kVelvetRed : kNavyDeep;
    o << Text(-9, -10, 9, ink, rank) << Text(0, 8, 16, ink, red ? "&#x2665;" : "&#x2660;");
    o << "</g>";
    return o.str();
}

// A chip seen from above, centred on (cx, cy). The label is set at size 7 inside a centre disc of
// radius 7.5, so it has room for about three characters, as in "100".
std::string Chip(double cx, double cy, const char* body, const char* label) {
    std::ostringstream o;
    o << "<ellipse cx=\"" << N(cx + 1.5) << "\" cy=\"" << N(cy + 2) << "\" rx=\"13\" ry=\"13\" fill=\""
      << kBlack << "\" "
      << "opacity=\"0.45\" filter=\"url(#shadow)\"/>";
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"13\" fill=\"" << body << "\"/>";
    // Six inserts, 60 degrees apart, on a circle of radius 10.5. Each is a 4 by 4 square shifted
    // by 2 to sit centred on its point and then turned to face outwards. They span radii 8.5 to
    // 12.5, between the centre disc at 7.5 and the rim at 13. For i = 1 the point is about (cx +
    // 5.25, cy + 9.09).
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        o << "<rect x=\"" << N(cx + std::cos(a) * 10.5 - 2) << "\" y=\"" << N(cy + std::sin(a) * 10.5 - 2)
          << "\" width=\"4\" height=\"4\" fill=\"" << kCream << "\" transform=\"rotate(" << N(a * 180 / kPi)
          << " " << N(cx + std::cos(a) * 10.5) << " " << N(cy + std::sin(a) * 10.5) << ")\"/>";
    }
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"7.5\" fill=\"" << kCream << "\" stroke=\""
      << body << "\"/>";
    o << Text(cx, cy + 3, 7, kNavyDeep, label);
    return o.str();
}

// Here x and y are the die's centre, since the square runs from -13 to 13 in the turned group. The
// value must lie between 0 and 6, because it indexes the table of spots directly and nothing
// checks it.
std::string Die(double x, double y, int pips, double angle) {
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(angle) << ")\">";
    o << "<rect x=\"-13\" y=\"-11\" width=\"26\" height=\"26\" rx=\"5\" fill=\"" << kBlack
      << "\" opacity=\"0.45\" filter=\"url(#shadow)\"/>";
    o << "<rect x=\"-13\" y=\"-13\" width=\"26\" height=\"26\" rx=\"5\" fill=\"" << kVelvetRed
      << "\" stroke=\"" << kDieEdge << "\"/>";
    // Row n holds the places of n spots on a grid of -1, 0 and 1, which the loop scales by 6.5. A
    // two has spots at (-6.5, -6.5) and (6.5, 6.5). The loop stops at the pip count, so the
    // zero-filled rest of a row is not drawn.
    static const int spots[7][6][2] = {{},
                                       {{0, 0}},
                                       {{-1, -1}, {1, 1}},
                                       {{-1, -1}, {0, 0}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    for (int i = 0; i < pips; ++i)
        o << "<circle cx=\"" << N(spots[pips][i][0] * 6.5) << "\" cy=\"" << N(spots[pips][i][1] * 6.5)
          << "\" r=\"2.4\" fill=\"" << kCream << "\"/>";
    o << "</g>";
    return o.str();
}

std::string Tile(double x, double y, int top, int bottom, double angle) {
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(angle) << ")\">";
    o << "<rect x=\"-11\" y=\"-22\" width=\"22\" height=\"44\" rx=\"3\" fill=\"" << kNavyDeep
      << "\" stroke=\"" << kChromeEdge << "\"/>";
    o << "<rect x=\"-9\" y=\"-0.5\" width=\"18\" height=\"1\" fill=\"" << kChromeDark << "\"/>";
    // Fills one half of the tile two to a row, left then right, with rows 6 apart starting 6 above
    // cy. Four pips round -10 give rows at -16 and -10; two round 12 give a single row at 6. Six
    // pips are the most that stay in their half. Halves of one or four are red, the others cream.
    auto pips = [&](int n, double cy) {
        for (int i = 0; i < n; ++i)
            o << "<circle cx=\"" << N(-5 + (i % 2) * 10) << "\" cy=\"" << N(cy - 6 + (i / 2) * 6)
              << "\" r=\"2\" fill=\"" << (n == 4 || n == 1 ? kVelvetRed : kCream) << "\"/>";
    };
    pips(top, -10);
    pips(bottom, 12);
    o << "</g>";
    return o.str();
}

std::string Wheel(double cx, double cy, double r) {
    std::ostringstream o;
    o << "<circle cx=\"" << N(cx + 2) << "\" cy=\"" << N(cy + 2) << "\" r=\"" << N(r + 3) << "\" fill=\""
      << kBlack << "\" "
      << "opacity=\"0.45\" filter=\"url(#shadow)\"/>";
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"" << N(r + 3)
      << "\" fill=\"url(#wood)\"/>";
    // Eighteen wedges of 20 degrees, each a triangle from the centre, so the outer edge is made of
    // straight chords. Wedge 0 is green, odd ones red and the remaining even ones navy. Because
    // the count is even, the last wedge, 17, is red beside the green one and no two neighbours
    // share a colour.
    for (int i = 0; i < 18; ++i) {
        const double a0 = 2 * kPi * i / 18, a1 = 2 * kPi * (i + 1) / 18;
        o << "<path d=\"M" << N(cx) << " " << N(cy) << " L" << N(cx + std::cos(a0) * r) << " "
          << N(cy + std::sin(a0) * r) << " L" << N(cx + std::cos(a1) * r) << " " << N(cy + std::sin(a1) * r)
          << " Z\" fill=\""
          << (i == 0  ? kFelt
              : i % 2 ? kVelvetRed
                      : kNavyDeep)
          << "\"/>";
    }
    // The hub goes over the wedges' meeting points and the ball over the wedges, so both must
    // follow the loop. With r = 26 the hub's radius is 11.7 and the ball's centre is about 19.4
    // from the middle, out on the coloured ring.
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"" << N(r * 0.45)
      << "\" fill=\"url(#gold)\"/>";
    o << "<circle cx=\"" << N(cx + r * 0.72) << "\" cy=\"" << N(cy - r * 0.2) << "\" r=\"2.2\" fill=\""
      << kCream << "\"/>";
    return o.str();
}

// The game's emblem, drawn at one side of the cup (mirror -1 for the left).
std::string Emblem(int game, double cx, double cy, int mirror) {
    std::ostringstream o;
    // The tilt changes sign with the side. On the right, -t and t make a pair lean apart (-8 and 8
    // degrees); on the left the same expressions give 8 and -8. Emblems that use neither t nor
    // mirror look the same on both sides.
    const double t = mirror * 8;
    switch (game) {
    case 0: // blackjack
        o << Card(cx - 10, cy, -t, "A", false) << Card(cx + 10, cy + 2, t, "K", true);
        break;
    case 1: // craps
        // The faces differ by side but each pair adds up to seven: 5 and 2 on the right, 6 and 1
        // on the left.
        o << Die(cx - 12, cy + 4, mirror > 0 ? 5 : 6, -12) << Die(cx + 14, cy - 4, mirror > 0 ? 2 : 1, 18);
        break;
    case 2: // pai gow poker: a tile and a card
        o << Tile(cx - 12, cy, 4, 2, -t) << Card(cx + 12, cy + 2, t, "Q", true);
        break;
    case 3: // poker: chips
        o << Chip(cx - 12, cy + 8, kNavy, "100") << Chip(cx + 10, cy + 2, kFelt, "25")
          << Chip(cx - 1, cy - 12, kVelvetRed, "5");
        break;
    case 4: // roulette
        o << Wheel(cx, cy, 26);
        break;
    case 5: // Caribbean stud: a fan of five
        // Cards 8 apart from cx - 16 to cx + 16, turned from -18 to 18 degrees in steps of 9. The
        // drop is 4, 2, 0, 2, 4, which puts the middle card highest and bends the row into a fan.
        for (int i = 0; i < 5; ++i)
            o << Card(cx - 16 + i * 8, cy + std::abs(i - 2) * 2, (i - 2) * 9.0, i % 2 ? "J" : "10",
                      i % 2 == 0);
        break;
    case 6: // let it ride: the three bet circles
        o << Chip(cx - 16, cy + 6, kVelvetRed, "$") << Chip(cx + 2, cy - 6, kNavy, "2")
          << Chip(cx + 18, cy + 6, kFelt, "1");
        break;
    case 7: // three card poker
        o << Card(cx - 14, cy + 2, -12, "Q", true) << Card(cx, cy - 2, 0, "K", true)
          << Card(cx + 14, cy + 2, 12, "A", true);
        break;
    default: // baccarat: a natural nine
        o << Card(cx - 10, cy, -t, "9", false) << Card(cx + 10, cy + 2, t, "10", true);
        break;
    }
    return o.str();
}

// Indexed by the same game number as the cases in Emblem, so both must keep one order. WinnerCel
// reads this without a range check, and a game past 8 would read beyond the array even though
// Emblem has a default.
const char* const kGames[9] = {"BLACKJACK",      "CRAPS",       "PAI GOW POKER",    "POKER",   "ROULETTE",
                               "CARIBBEAN STUD", "LET IT RIDE", "THREE CARD POKER", "BACCARAT"};

// Builds the whole board for one game. SVG paints in document order, so the steps run from back to
// front: frame, glow, rays, banner, cup, emblems, and the name panel last.
std::string WinnerCel(int game) {
    std::ostringstream s;
    s << SvgOpen(kWinnerW, kWinnerH) << "<defs>" << kDefs << "</defs>";
    // Frame and board.
    s << "<rect width=\"402\" height=\"250\" fill=\"" << kNavyDeep << "\"/>";
    s << "<rect x=\"3\" y=\"3\" width=\"396\" height=\"244\" fill=\"url(#navy)\" stroke=\"" << kGold
      << "\" stroke-width=\"2\"/>";
    s << "<rect x=\"8\" y=\"8\" width=\"386\" height=\"234\" fill=\"none\" stroke=\"" << kGoldDark << "\"/>";
    s << "<ellipse cx=\"201\" cy=\"86\" rx=\"150\" ry=\"80\" fill=\"url(#rays)\"/>";
    // Sixteen thin rays fan out from (201, 96), behind the cup. The angle runs from 1.05 to 1.95
    // pi, or 189 to 351 degrees, in steps of 10.8; y grows downwards in SVG, so all of them point
    // up. Each ray is 0.05 radians wide, a little under 3 degrees.
    for (int i = 0; i < 16; ++i) {
        const double a = kPi * (1.05 + 0.9 * i / 15);
        s << "<path d=\"M201 96 L" << N(201 + std::cos(a) * 190) << " " << N(96 + std::sin(a) * 120) << " L"
          << N(201 + std::cos(a + 0.05) * 190) << " " << N(96 + std::sin(a + 0.05) * 120) << " Z\" fill=\""
          << kGoldLight << "\" opacity=\"0.12\"/>";
    }
    // The banner with the game's name.
    s << "<path d=\"M76 14 L326 14 L316 24 L326 34 L76 34 L86 24 Z\" fill=\"" << kVelvetRed << "\" stroke=\""
      << kGold << "\"/>";
    s << Text(201, 28.5, 11.5, kGoldLight, std::string(kGames[game]) + " CHAMPION", "DejaVu Serif");
    // The cup.
    s << "<ellipse cx=\"203\" cy=\"142\" rx=\"34\" ry=\"6\" fill=\"" << kBlack
      << "\" opacity=\"0.5\" filter=\"url(#shadow)\"/>";
    s << "<path d=\"M172 50 L234 50 Q232 96 203 104 Q174 96 172 50 Z\" fill=\"url(#gold)\" stroke=\""
      << kGoldDark << "\"/>";
    // The two handles mirror each other about x = 203, the cup's axis: 172 pairs with 234 and 152
    // with 254. Moving the cup means shifting its bowl, handles, stem, foot, numeral and shadow
    // together.
    s << "<path d=\"M172 58 Q152 60 158 78 Q163 90 178 92\" fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"4\"/>";
    s << "<path d=\"M234 58 Q254 60 248 78 Q243 90 228 92\" fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"4\"/>";
    s << "<path d=\"M180 56 Q182 84 196 96\" fill=\"none\" stroke=\"" << kWhite
      << "\" stroke-opacity=\"0.5\" stroke-width=\"2\"/>";
    // The stem starts at 103 and ends at 117, overlapping the bowl's lowest point at 104 and the
    // foot's top at 116 by one unit, so no gap shows between the parts.
    s << "<rect x=\"197\" y=\"103\" width=\"12\" height=\"14\" fill=\"url(#gold)\"/>";
    s << "<rect x=\"182\" y=\"116\" width=\"42\" height=\"9\" rx=\"2\" fill=\"url(#gold)\" stroke=\""
      << kGoldDark << "\"/>";
    s << "<rect x=\"176\" y=\"125\" width=\"54\" height=\"16\" rx=\"2\" fill=\"url(#wood)\" stroke=\""
      << kWoodDark << "\"/>";
    s << "<rect x=\"188\" y=\"129\" width=\"30\" height=\"8\" rx=\"1\" fill=\"url(#gold)\"/>";
    s << "<circle cx=\"203\" cy=\"72\" r=\"11\" fill=\"none\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1.5\"/>";
    s << Text(203, 77, 13, kGoldDark, "1", "DejaVu Serif");
    s << Emblem(game, 100, 92, -1) << Emblem(game, 304, 92, 1);
    // The panel for the winner's name and the prize.
    s << "<rect x=\"16\" y=\"152\" width=\"370\" height=\"84\" rx=\"4\" fill=\"" << kNavyDeep
      << "\" stroke=\"" << kGold << "\" stroke-width=\"1\"/>";
    // The rule halves the panel: it is 84 high from y = 152, so 194 leaves 42 above and 42 below
    // for the two entries the dialog sets there.
    s << "<rect x=\"22\" y=\"194\" width=\"358\" height=\"1\" fill=\"" << kGoldDark << "\"/>";
    s << "</svg>\n";
    return s.str();
}

// One cel of 180 by 35 with no text of its own. The counter's recess takes x = 122 to 176; the
// thin dark line under its top edge makes it look sunken.
std::string StatusBox() {
    std::ostringstream s;
    s << SvgOpen(180, 35) << "<defs>" << kDefs << "</defs>";
    s << "<rect width=\"180\" height=\"35\" fill=\"" << kNavyDeep << "\"/>";
    s << "<rect x=\"1\" y=\"1\" width=\"178\" height=\"33\" fill=\"url(#navy)\" stroke=\"" << kGold << "\"/>";
    s << "<rect x=\"1\" y=\"31\" width=\"178\" height=\"2\" fill=\"url(#gold)\"/>";
    // The sunken counter at the right, the title's whole width left of it.
    s << "<rect x=\"122\" y=\"5\" width=\"54\" height=\"24\" rx=\"3\" fill=\"" << kNavyDeep << "\" stroke=\""
      << kGoldDark << "\"/>";
    s << "<rect x=\"123\" y=\"6\" width=\"52\" height=\"1\" fill=\"" << kBlack << "\" opacity=\"0.4\"/>";
    s << "</svg>\n";
    return s.str();
}

// Handed to BuildTemplatePictures along with the pictures. Raise the number when the drawing code
// above changes, so that pictures already made are built again.
const char* const TOURNAMENT_ART_RULES = "tournament art rules 2";

// Fills in two pictures and returns BuildTemplatePictures' result unchanged. In each, svgs holds
// the drawing under a file name and the cel refers to it by that same name, so the two strings
// must match.
bool RunTournamentArt(const Context& ctx) {
    Picture winner;
    winner.number = 1255;
    winner.archive = kArchive;
    winner.trim = false;
    // The cel's position is the game number, from 0 for blackjack to 8 for baccarat. Reordering
    // the games here or in kGames would put the wrong board on a win.
    for (int g = 0; g < 9; ++g) {
        const std::string name = "winner" + std::to_string(g) + ".svg";
        winner.svgs[name] = WinnerCel(g);
        winner.cels.push_back({name});
    }
    Picture status;
    status.number = 1252;
    status.archive = kArchive;
    status.trim = false;
    status.svgs["status.svg"] = StatusBox();
    status.cels.push_back({"status.svg"});
    return shellart::BuildTemplatePictures(ctx, {winner, status}, "tournamentart", "tournament art",
                                           TOURNAMENT_ART_RULES);
}

Registrar tournamentart("tournament art", 25, &RunTournamentArt);

} // namespace

} // namespace mkdata::tournamentart
