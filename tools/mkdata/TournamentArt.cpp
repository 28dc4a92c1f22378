// The tournament dialogs' own pictures: the round counter's box, and the
// winner's board, one cel per game with that game's emblems beside the cup.
// The lower part of the board stays a plain panel for the winner's name and
// prize, which the dialog sets in its gold prize font.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"

#include <cmath>
#include <sstream>
#include <string>

namespace mkdata::tournamentart {

using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;

namespace {

const char* const kArchive = "Dovra Casino 6.prf";
const double kPi = 3.14159265358979;
constexpr int kWinnerW = 402, kWinnerH = 250;

const char* const kDefs =
    "<linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
    "stop-color=\"#9a5b2e\"/>"
    "<stop offset=\"1\" stop-color=\"#3e2110\"/></linearGradient>"
    "<linearGradient id=\"gold\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
    "stop-color=\"#f2d27a\"/>"
    "<stop offset=\"0.5\" stop-color=\"#d4a637\"/><stop offset=\"1\" "
    "stop-color=\"#8c6a1c\"/></linearGradient>"
    "<linearGradient id=\"navy\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
    "stop-color=\"#34427e\"/>"
    "<stop offset=\"1\" stop-color=\"#141a38\"/></linearGradient>"
    "<radialGradient id=\"rays\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"#f2d27a\" "
    "stop-opacity=\"0.55\"/><stop offset=\"1\" stop-color=\"#f2d27a\" stop-opacity=\"0\"/></radialGradient>"
    "<filter id=\"shadow\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\"><feGaussianBlur "
    "stdDeviation=\"2\"/></filter>";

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
    o << "<g transform=\"translate(" << N(cx) << " " << N(cy) << ") rotate(" << N(angle) << ")\">";
    o << "<rect x=\"-15.5\" y=\"-20\" width=\"33\" height=\"44\" rx=\"3\" fill=\"#000\" opacity=\"0.5\" "
         "filter=\"url(#shadow)\"/>";
    o << "<rect x=\"-16\" y=\"-22\" width=\"32\" height=\"44\" rx=\"3\" fill=\"#fbf8f0\" stroke=\"#5d6573\" "
         "stroke-width=\"0.8\"/>";
    const char* ink = red ? "#9b1c1c" : "#141a38";
    o << Text(-9, -10, 9, ink, rank) << Text(0, 8, 16, ink, red ? "&#9829;" : "&#9824;");
    o << "</g>";
    return o.str();
}

std::string Chip(double cx, double cy, const char* body, const char* label) {
    std::ostringstream o;
    o << "<ellipse cx=\"" << N(cx + 1.5) << "\" cy=\"" << N(cy + 2) << "\" rx=\"13\" ry=\"13\" fill=\"#000\" "
      << "opacity=\"0.45\" filter=\"url(#shadow)\"/>";
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"13\" fill=\"" << body << "\"/>";
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        o << "<rect x=\"" << N(cx + std::cos(a) * 10.5 - 2) << "\" y=\"" << N(cy + std::sin(a) * 10.5 - 2)
          << "\" width=\"4\" height=\"4\" fill=\"#fbf8f0\" transform=\"rotate(" << N(a * 180 / kPi) << " "
          << N(cx + std::cos(a) * 10.5) << " " << N(cy + std::sin(a) * 10.5) << ")\"/>";
    }
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"7.5\" fill=\"#fbf8f0\" stroke=\"" << body
      << "\"/>";
    o << Text(cx, cy + 3, 7, "#141a38", label);
    return o.str();
}

std::string Die(double x, double y, int pips, double angle) {
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(angle) << ")\">";
    o << "<rect x=\"-13\" y=\"-11\" width=\"26\" height=\"26\" rx=\"5\" fill=\"#000\" opacity=\"0.45\" "
         "filter=\"url(#shadow)\"/>";
    o << "<rect x=\"-13\" y=\"-13\" width=\"26\" height=\"26\" rx=\"5\" fill=\"#9b1c1c\" "
         "stroke=\"#5a1010\"/>";
    static const int spots[7][6][2] = {{},
                                       {{0, 0}},
                                       {{-1, -1}, {1, 1}},
                                       {{-1, -1}, {0, 0}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    for (int i = 0; i < pips; ++i)
        o << "<circle cx=\"" << N(spots[pips][i][0] * 6.5) << "\" cy=\"" << N(spots[pips][i][1] * 6.5)
          << "\" r=\"2.4\" fill=\"#fbf8f0\"/>";
    o << "</g>";
    return o.str();
}

std::string Tile(double x, double y, int top, int bottom, double angle) {
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(angle) << ")\">";
    o << "<rect x=\"-11\" y=\"-22\" width=\"22\" height=\"44\" rx=\"3\" fill=\"#141a38\" "
         "stroke=\"#5d6573\"/>";
    o << "<rect x=\"-9\" y=\"-0.5\" width=\"18\" height=\"1\" fill=\"#c4c9d1\"/>";
    auto pips = [&](int n, double cy) {
        for (int i = 0; i < n; ++i)
            o << "<circle cx=\"" << N(-5 + (i % 2) * 10) << "\" cy=\"" << N(cy - 6 + (i / 2) * 6)
              << "\" r=\"2\" fill=\"" << (n == 4 || n == 1 ? "#9b1c1c" : "#fbf8f0") << "\"/>";
    };
    pips(top, -10);
    pips(bottom, 12);
    o << "</g>";
    return o.str();
}

std::string Wheel(double cx, double cy, double r) {
    std::ostringstream o;
    o << "<circle cx=\"" << N(cx + 2) << "\" cy=\"" << N(cy + 2) << "\" r=\"" << N(r + 3)
      << "\" fill=\"#000\" "
      << "opacity=\"0.45\" filter=\"url(#shadow)\"/>";
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"" << N(r + 3)
      << "\" fill=\"url(#wood)\"/>";
    for (int i = 0; i < 18; ++i) {
        const double a0 = 2 * kPi * i / 18, a1 = 2 * kPi * (i + 1) / 18;
        o << "<path d=\"M" << N(cx) << " " << N(cy) << " L" << N(cx + std::cos(a0) * r) << " "
          << N(cy + std::sin(a0) * r) << " L" << N(cx + std::cos(a1) * r) << " " << N(cy + std::sin(a1) * r)
          << " Z\" fill=\""
          << (i == 0  ? "#1e6b3a"
              : i % 2 ? "#9b1c1c"
                      : "#141a38")
          << "\"/>";
    }
    o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"" << N(r * 0.45)
      << "\" fill=\"url(#gold)\"/>";
    o << "<circle cx=\"" << N(cx + r * 0.72) << "\" cy=\"" << N(cy - r * 0.2)
      << "\" r=\"2.2\" fill=\"#fbf8f0\"/>";
    return o.str();
}

// The game's emblem, drawn at one side of the cup (mirror -1 for the left).
std::string Emblem(int game, double cx, double cy, int mirror) {
    std::ostringstream o;
    const double t = mirror * 8;
    switch (game) {
    case 0: // blackjack
        o << Card(cx - 10, cy, -t, "A", false) << Card(cx + 10, cy + 2, t, "K", true);
        break;
    case 1: // craps
        o << Die(cx - 12, cy + 4, mirror > 0 ? 5 : 6, -12) << Die(cx + 14, cy - 4, mirror > 0 ? 2 : 1, 18);
        break;
    case 2: // pai gow poker: a tile and a card
        o << Tile(cx - 12, cy, 4, 2, -t) << Card(cx + 12, cy + 2, t, "Q", true);
        break;
    case 3: // poker: chips
        o << Chip(cx - 12, cy + 8, "#1f2a55", "100") << Chip(cx + 10, cy + 2, "#1e6b3a", "25")
          << Chip(cx - 1, cy - 12, "#9b1c1c", "5");
        break;
    case 4: // roulette
        o << Wheel(cx, cy, 26);
        break;
    case 5: // Caribbean stud: a fan of five
        for (int i = 0; i < 5; ++i)
            o << Card(cx - 16 + i * 8, cy + std::abs(i - 2) * 2, (i - 2) * 9.0, i % 2 ? "J" : "10",
                      i % 2 == 0);
        break;
    case 6: // let it ride: the three bet circles
        o << Chip(cx - 16, cy + 6, "#9b1c1c", "$") << Chip(cx + 2, cy - 6, "#1f2a55", "2")
          << Chip(cx + 18, cy + 6, "#1e6b3a", "1");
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

const char* const kGames[9] = {"BLACKJACK",      "CRAPS",       "PAI GOW POKER",    "POKER",   "ROULETTE",
                               "CARIBBEAN STUD", "LET IT RIDE", "THREE CARD POKER", "BACCARAT"};

std::string WinnerCel(int game) {
    std::ostringstream s;
    s << SvgOpen(kWinnerW, kWinnerH) << "<defs>" << kDefs << "</defs>";
    // Frame and board.
    s << "<rect width=\"402\" height=\"250\" fill=\"#141a38\"/>";
    s << "<rect x=\"3\" y=\"3\" width=\"396\" height=\"244\" fill=\"url(#navy)\" stroke=\"#d4a637\" "
         "stroke-width=\"2\"/>";
    s << "<rect x=\"8\" y=\"8\" width=\"386\" height=\"234\" fill=\"none\" stroke=\"#8c6a1c\"/>";
    s << "<ellipse cx=\"201\" cy=\"86\" rx=\"150\" ry=\"80\" fill=\"url(#rays)\"/>";
    for (int i = 0; i < 16; ++i) {
        const double a = kPi * (1.05 + 0.9 * i / 15);
        s << "<path d=\"M201 96 L" << N(201 + std::cos(a) * 190) << " " << N(96 + std::sin(a) * 120) << " L"
          << N(201 + std::cos(a + 0.05) * 190) << " " << N(96 + std::sin(a + 0.05) * 120)
          << " Z\" fill=\"#f2d27a\" opacity=\"0.12\"/>";
    }
    // The banner with the game's name.
    s << "<path d=\"M76 14 L326 14 L316 24 L326 34 L76 34 L86 24 Z\" fill=\"#9b1c1c\" stroke=\"#d4a637\"/>";
    s << Text(201, 28.5, 11.5, "#f2d27a", std::string(kGames[game]) + " CHAMPION", "DejaVu Serif");
    // The cup.
    s << "<ellipse cx=\"203\" cy=\"142\" rx=\"34\" ry=\"6\" fill=\"#000\" opacity=\"0.5\" "
         "filter=\"url(#shadow)\"/>";
    s << "<path d=\"M172 50 L234 50 Q232 96 203 104 Q174 96 172 50 Z\" fill=\"url(#gold)\" "
         "stroke=\"#8c6a1c\"/>";
    s << "<path d=\"M172 58 Q152 60 158 78 Q163 90 178 92\" fill=\"none\" stroke=\"#d4a637\" "
         "stroke-width=\"4\"/>";
    s << "<path d=\"M234 58 Q254 60 248 78 Q243 90 228 92\" fill=\"none\" stroke=\"#d4a637\" "
         "stroke-width=\"4\"/>";
    s << "<path d=\"M180 56 Q182 84 196 96\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.5\" "
         "stroke-width=\"2\"/>";
    s << "<rect x=\"197\" y=\"103\" width=\"12\" height=\"14\" fill=\"url(#gold)\"/>";
    s << "<rect x=\"182\" y=\"116\" width=\"42\" height=\"9\" rx=\"2\" fill=\"url(#gold)\" "
         "stroke=\"#8c6a1c\"/>";
    s << "<rect x=\"176\" y=\"125\" width=\"54\" height=\"16\" rx=\"2\" fill=\"url(#wood)\" "
         "stroke=\"#3e2110\"/>";
    s << "<rect x=\"188\" y=\"129\" width=\"30\" height=\"8\" rx=\"1\" fill=\"url(#gold)\"/>";
    s << "<circle cx=\"203\" cy=\"72\" r=\"11\" fill=\"none\" stroke=\"#8c6a1c\" stroke-width=\"1.5\"/>";
    s << Text(203, 77, 13, "#8c6a1c", "1", "DejaVu Serif");
    s << Emblem(game, 100, 92, -1) << Emblem(game, 304, 92, 1);
    // The panel for the winner's name and the prize.
    s << "<rect x=\"16\" y=\"152\" width=\"370\" height=\"84\" rx=\"4\" fill=\"#141a38\" stroke=\"#d4a637\" "
         "stroke-width=\"1\"/>";
    s << "<rect x=\"22\" y=\"194\" width=\"358\" height=\"1\" fill=\"#8c6a1c\"/>";
    s << "</svg>\n";
    return s.str();
}

std::string StatusBox() {
    std::ostringstream s;
    s << SvgOpen(180, 35) << "<defs>" << kDefs << "</defs>";
    s << "<rect width=\"180\" height=\"35\" fill=\"#141a38\"/>";
    s << "<rect x=\"1\" y=\"1\" width=\"178\" height=\"33\" fill=\"url(#navy)\" stroke=\"#d4a637\"/>";
    s << "<rect x=\"1\" y=\"31\" width=\"178\" height=\"2\" fill=\"url(#gold)\"/>";
    // The sunken counter at the right.
    s << "<rect x=\"112\" y=\"5\" width=\"64\" height=\"24\" rx=\"3\" fill=\"#141a38\" stroke=\"#8c6a1c\"/>";
    s << "<rect x=\"113\" y=\"6\" width=\"62\" height=\"1\" fill=\"#000\" opacity=\"0.4\"/>";
    s << "</svg>\n";
    return s.str();
}

const char* const TOURNAMENT_ART_RULES = "tournament art rules 1";

bool RunTournamentArt(const Context& ctx) {
    Picture winner;
    winner.number = 1255;
    winner.archive = kArchive;
    winner.trim = false;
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
