// The baccarat table's pictures, made from templates: the table's printing
// with the dealer and the shoe (laid over the player's felt), the twelve spot
// regions that take the clicks, the small cards of the two hands (the third
// turned sideways), the chip stacks of the four seats, the signs over the
// hands, the result badges of the spots, the little score cards by the seats
// and the score-card dialog with its header and no-bet sign.
#include "tools/mkdata/BaccaratArt.h"
#include "games/baccarat/BaccaratTableLayout.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::baccaratart {
namespace {

using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using svg::Text;
using namespace palette;

const char* const kArchive = mkdata::MAIN_ARCHIVE;
constexpr int PIC_BACCARAT_CURSOR_NUMBER = 3216000;

using baclayout::kSpotLift;
using baclayout::kSpotRx;
using baclayout::kSpotRy;
using baclayout::kSpots;

// Which spot each cel of the region picture is.
const int kRegionSpot[12] = {9, 10, 11, 3, 4, 5, 0, 1, 2, 6, 7, 8};

Picture Sheet(int number, const std::string& svg, int cellW, int cellH, int count, bool trim, int ox,
              int oy) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = trim;
    p.originX = ox;
    p.originY = oy;
    p.svgs["sheet.svg"] = svg;
    for (int i = 0; i < count; ++i)
        p.cels.push_back({"sheet.svg", i * cellW, 0, cellW, cellH});
    return p;
}

std::string Shadow(const char* id, double blur) {
    return svg::DropShadowFilter(id, blur);
}

// ---------------------------------------------------------------- the table's printing

std::string Dealer() {
    // Head and shoulders behind the table's edge: waistcoat, bow tie, a calm look.
    std::ostringstream o;
    o << "<g transform=\"translate(320 0)\">"
      << "<path d=\"M-46 74 C-44 52 -30 44 -14 41 L14 41 C30 44 44 52 46 74 Z\" fill=\"" << kCream
      << "\" "
         "stroke=\""
      << kChromeEdge
      << "\""
         " stroke-width=\"1\"/>"
      << "<path d=\"M-46 74 C-44 52 -32 45 -18 42 L-6 74 Z\" fill=\"" << kJacket << "\"/>"
      << "<path d=\"M46 74 C44 52 32 45 18 42 L6 74 Z\" fill=\"" << kJacket << "\"/>"
      << "<path d=\"M-7 45 L0 50 L7 45 L7 53 L0 49 L-7 53 Z\" fill=\"" << kRed << "\"/>"
      << "<rect x=\"-6\" y=\"30\" width=\"12\" height=\"12\" fill=\"" << kSkinShade << "\"/>"
      << "<ellipse cx=\"0\" cy=\"20\" rx=\"13\" ry=\"15\" fill=\"" << kSkin << "\" stroke=\"" << kSkinEdge
      << "\" "
         "stroke-width=\"0.8\"/>"
      << "<path d=\"M-13 18 C-14 4 14 4 13 18 C10 10 -10 10 -13 18 Z\" fill=\"" << kHair << "\"/>"
      << "<circle cx=\"-5\" cy=\"20\" r=\"1.4\" fill=\"" << kEyes
      << "\"/><circle cx=\"5\" cy=\"20\" r=\"1.4\" "
         "fill=\""
      << kEyes << "\"/>"
      << "<path d=\"M-4 28 Q0 30 4 28\" stroke=\"" << kLips << "\" stroke-width=\"1\" fill=\"none\"/>"
      << "<path d=\"M-28 62 L-20 60 L-20 74 L-28 74 Z\" fill=\"" << kGold << "\" opacity=\"0.8\"/>"
      << "</g>";
    return o.str();
}

std::string Shoe() {
    std::ostringstream o;
    o << "<g transform=\"translate(440 22)\" filter=\"url(#sh)\">"
      << "<path d=\"M0 34 L10 4 L58 4 L62 34 Z\" fill=\"" << kWood << "\" stroke=\"" << kWoodDark
      << "\" stroke-width=\"1\"/>"
      << "<path d=\"M10 4 L58 4 L56 12 L12 12 Z\" fill=\"" << kWoodHighlight << "\"/>"
      << "<rect x=\"14\" y=\"14\" width=\"40\" height=\"14\" rx=\"2\" fill=\"" << kCream << "\" stroke=\""
      << kChromeEdge << "\" stroke-width=\"0.6\"/>"
      << "<rect x=\"2\" y=\"30\" width=\"58\" height=\"4\" fill=\"" << kGold << "\"/>"
      << "</g>"
      // The discard box on the other side.
      << "<g transform=\"translate(140 24)\" filter=\"url(#sh)\">"
      << "<rect x=\"0\" y=\"0\" width=\"58\" height=\"30\" rx=\"3\" fill=\"" << kWoodDark << "\" stroke=\""
      << kGoldDark << "\"/><rect x=\"5\" y=\"5\" width=\"48\" height=\"20\" rx=\"2\" fill=\"" << kFeltShade
      << "\"/>" << Text(29, 19, 8, kGoldLight, "DISCARD") << "</g>";
    return o.str();
}

// Spot `index`: seat index / 3's tie, banker or player spot.
std::string SpotOval(int index) {
    static const char* const kLabels[3] = {"TIE", "BANKER", "PLAYER"};
    static const char* const kNotes[3] = {"8 TO 1", "95\xc2\xa2", "1 TO 1"};
    const baclayout::Point& s = kSpots[index];
    const int kind = index % 3, seat = index / 3;
    const double cy = s.y - kSpotLift;
    std::ostringstream o;
    o << "<ellipse cx=\"" << s.x << "\" cy=\"" << N(cy) << "\" rx=\"" << N(kSpotRx) << "\" ry=\""
      << N(kSpotRy) << "\" fill=\"" << (kind == 0 ? kFeltLight : kFelt)
      << "\" fill-opacity=\"0.55\" stroke=\"" << (kind == 0 ? kGoldLight : kGold)
      << "\" stroke-width=\"1.6\"/>" << Text(s.x, cy - 1, 8, kGoldLight, kLabels[kind])
      << Text(s.x, cy + 8, 6.5, kIvory, kNotes[kind], "normal")
      << Text(s.x + kSpotRx - 3, cy - kSpotRy + 5, 7, kIvory, std::to_string(seat + 1));
    return o.str();
}

Picture Layout() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 2) << "</defs>";
    // The rail of the table's far edge and the dealer behind it.
    o << Dealer();
    o << "<path d=\"M0 82 L640 82\" stroke=\"" << kWoodDark << "\" stroke-width=\"16\"/>"
      << "<path d=\"M0 76 L640 76\" stroke=\"" << kWoodHighlight << "\" stroke-width=\"3\"/>"
      << "<path d=\"M0 90 L640 90\" stroke=\"" << kGoldDark << "\" stroke-width=\"1.5\"/>";
    o << Shoe();
    // The boxes of the two hands, each with its name under it.
    for (int side = 0; side < 2; ++side) {
        const baclayout::Box& b = baclayout::kHandBoxes[side];
        o << "<rect x=\"" << b.left << "\" y=\"" << b.top << "\" width=\"" << b.right - b.left
          << "\" height=\"" << b.bottom - b.top << "\" rx=\"8\" fill=\"none\" stroke=\"" << kGold
          << "\" stroke-width=\"1.4\" stroke-dasharray=\"5 3\"/>";
        o << Text((b.left + b.right) / 2.0, baclayout::kHandLabelBaseline, baclayout::kHandLabelSize,
                  kGoldLight, side == 0 ? "PLAYER" : "BANKER", "bold", "DejaVu Serif");
    }
    // The game's name and the house's terms between the two front seats,
    // clear of their spots and plaques.
    const baclayout::Box& t = baclayout::kTerms;
    const double mid = (t.left + t.right) / 2.0;
    o << Text(mid, t.top + 14, 15, kGoldLight, "Baccarat", "bold", "DejaVu Serif") << "<path d=\"M"
      << t.left + 10 << " " << t.top + 21 << " Q" << N(mid) << " " << t.top + 16 << " " << t.right - 10 << " "
      << t.top + 21 << "\" fill=\"none\" stroke=\"" << kGold << "\" stroke-width=\"1\"/>"
      << Text(mid, t.top + 29, 6, kIvory, "BANKER PAYS 95\xc2\xa2 ON $1", "normal")
      << Text(mid, t.top + 36, 6, kIvory, "TIE PAYS 8 TO 1", "normal")
      << Text(mid, t.top + 43, 6, kIvory, "TIES PUSH BANKER, PLAYER", "normal");
    for (int i = 0; i < 12; ++i)
        o << SpotOval(i);
    o << "</svg>\n";
    return Sheet(3216019, o.str(), 640, 480, 1, true, 0, 0);
}

// Twelve regions drawn for a view placed at (0, 40): each is its spot's oval.
Picture Regions() {
    Picture p;
    p.number = 3216005;
    p.archive = kArchive;
    p.trim = true;
    for (int c = 0; c < 12; ++c) {
        const baclayout::Point& s = kSpots[kRegionSpot[c]];
        std::ostringstream o;
        o << SvgOpen(640, 440) << "<ellipse cx=\"" << s.x << "\" cy=\"" << N(s.y - kSpotLift - 40)
          << "\" rx=\"" << N(kSpotRx + 2) << "\" ry=\"" << N(kSpotRy + 2) << "\" fill=\"" << kWhite
          << "\"/></svg>\n";
        const std::string name = "region" + std::to_string(c) + ".svg";
        p.svgs[name] = o.str();
        p.cels.push_back({name, 0, 0, 0, 0});
    }
    return p;
}

} // namespace

// ---------------------------------------------------------------- the cards

const char* SuitPath(int row) {
    // Spades, clubs, diamonds, hearts, drawn in a 20 x 20 box.
    static const char* const kPaths[4] = {
        "M10 1 C14 7 20 10 20 14 C20 18 15 19 11 16 L13 20 L7 20 L9 16 C5 19 0 18 0 14 C0 10 6 7 10 1 Z",
        "M10 1 A4.6 4.6 0 0 1 13.6 8.6 A4.6 4.6 0 1 1 12 15 L13 20 L7 20 L8 15 A4.6 4.6 0 1 1 6.4 8.6 "
        "A4.6 4.6 0 0 1 10 1 Z",
        "M10 0 L18 10 L10 20 L2 10 Z",
        "M10 19 C6 15 0 11 0 6 C0 2 4 0 6 0 C8 0 9.5 1.5 10 3 C10.5 1.5 12 0 14 0 C16 0 20 2 20 6 C20 11 14 "
        "15 10 19 Z",
    };
    return kPaths[row];
}

static std::string RankText(int rank) {
    static const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return kRanks[rank - 1];
}

// One card at the origin, upright: cel 0-51 faces (suit rows, ace first), 52 blank, 53 back.
std::string Card(int cel) {
    std::ostringstream o;
    if (cel == 53) {
        o << "<rect x=\"0\" y=\"0\" width=\"" << kCardW << "\" height=\"" << kCardH << "\" rx=\"5\" fill=\""
          << kNavy << "\" stroke=\"" << kNavyEdge << "\" stroke-width=\"0.8\"/>"
          << "<rect x=\"4\" y=\"4\" width=\"" << kCardW - 8 << "\" height=\"" << kCardH - 8
          << "\" rx=\"3\" fill=\"url(#lattice)\" stroke=\"" << kGold << "\" stroke-width=\"1\"/>";
        return o.str();
    }
    o << "<rect x=\"0\" y=\"0\" width=\"" << kCardW << "\" height=\"" << kCardH << "\" rx=\"5\" fill=\""
      << kCream << "\" stroke=\"" << kTextDisabled << "\" stroke-width=\"0.8\"/>";
    if (cel == 52) return o.str();
    const int row = cel / 13, rank = cel % 13 + 1;
    const char* ink = row >= 2 ? kRed : kCharcoal;
    o << Text(8, 13, 11, ink, RankText(rank), "bold", "DejaVu Sans Condensed")
      << "<path transform=\"translate(3.5 15.5) scale(0.45)\" d=\"" << SuitPath(row) << "\" fill=\"" << ink
      << "\"/>";
    o << "<g transform=\"rotate(180 " << N(kCardW / 2.0) << " " << N(kCardH / 2.0) << ")\">"
      << Text(8, 13, 11, ink, RankText(rank), "bold", "DejaVu Sans Condensed")
      << "<path transform=\"translate(3.5 15.5) scale(0.45)\" d=\"" << SuitPath(row) << "\" fill=\"" << ink
      << "\"/></g>";
    if (rank >= 11) {
        // A court card: a framed panel with its letter and suit.
        o << "<rect x=\"13\" y=\"14\" width=\"24\" height=\"42\" rx=\"2\" fill=\""
          << (row >= 2 ? kCourtRed : kCourtBlack) << "\" stroke=\"" << kGold << "\" stroke-width=\"1\"/>"
          << Text(25, 38, 16, ink, RankText(rank), "bold", "DejaVu Serif")
          << "<path transform=\"translate(20 42) scale(0.5)\" d=\"" << SuitPath(row) << "\" fill=\"" << ink
          << "\"/>";
    } else {
        o << "<path transform=\"translate(15 25) scale(1.0)\" d=\"" << SuitPath(row) << "\" fill=\"" << ink
          << "\"/>";
        if (rank != 1) o << Text(25, 60, 9, ink, RankText(rank), "bold");
    }
    return o.str();
}

std::string CardDefs() {
    return "<defs>" + Shadow("sh", 1.5) +
           (std::string("<pattern id=\"lattice\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\">") +
            "<rect width=\"6\" height=\"6\" fill=\"" + kNavyLight + "\"/><path d=\"M0 0 L6 6 M6 0 L0 6\" " +
            "stroke=\"" + kGold + "\" " + "stroke-width=\"0.6\"/></pattern></defs>");
}

namespace {

// The first two cards of a hand: upright, the view's position their corner.
Picture Cards(int number) {
    const int cellW = kCardW + 2 * kPad, cellH = kCardH + 2 * kPad;
    std::ostringstream o;
    o << SvgOpen(cellW * 54, cellH) << CardDefs();
    for (int c = 0; c < 54; ++c)
        o << "<g transform=\"translate(" << c * cellW + kPad << " " << kPad << ")\" filter=\"url(#sh)\">"
          << Card(c) << "</g>";
    o << "</svg>\n";
    return Sheet(number, o.str(), cellW, cellH, 54, true, kPad, kPad);
}

// The third card, turned sideways across the lower half of the first two.
Picture TurnedCards(int number) {
    const int cellW = kCardH + 2 * kPad, cellH = kCardW + 2 * kPad;
    std::ostringstream o;
    o << SvgOpen(cellW * 54, cellH) << CardDefs();
    for (int c = 0; c < 54; ++c)
        o << "<g transform=\"translate(" << c * cellW + kPad << " " << kPad << ")\" filter=\"url(#sh)\">"
          << "<g transform=\"translate(" << kCardH << " 0) rotate(90)\">" << Card(c) << "</g></g>";
    o << "</svg>\n";
    // Drawn 12 pixels left of and 36 below the view's position.
    return Sheet(number, o.str(), cellW, cellH, 54, true, kPad - baclayout::kTurnedOffset.x,
                 kPad - baclayout::kTurnedOffset.y);
}

// ---------------------------------------------------------------- signs

std::string Ribbon(double w, double h, const char* fill, const char* edge, const char* ink,
                   const char* text) {
    std::ostringstream o;
    o << "<g filter=\"url(#sh)\"><path d=\"M0 0 L" << N(w) << " 0 L" << N(w - 6) << " " << N(h / 2) << " L"
      << N(w) << " " << N(h) << " L0 " << N(h) << " L6 " << N(h / 2) << " Z\" fill=\"" << fill
      << "\" stroke=\"" << edge << "\" stroke-width=\"1\"/></g>"
      << Text(w / 2, h / 2 + 4.5, 12, ink, text, "bold", "DejaVu Serif");
    return o.str();
}

// 3216018: 0 the winning side, 1 the losing side, 6 a tie; the others spare.
Picture Outcome() {
    const int w = 68, h = 22, cellW = w + 6, cellH = h + 6;
    std::ostringstream o;
    o << SvgOpen(cellW * 7, cellH) << "<defs>" << Shadow("sh", 1.2)
      << "<linearGradient id=\"g\" x1=\"0\" y1=\"0\" "
      << "x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" << kGoldLight
      << "\"/><stop offset=\"1\" stop-color=\"" << kGold << "\"/></linearGradient></defs>";
    for (int c = 0; c < 7; ++c) {
        o << "<g transform=\"translate(" << c * cellW + 1 << " 1)\">";
        if (c == 1)
            o << Ribbon(w, h, kChromeEdge, kSlate, kIvory, "LOSES");
        else if (c == 6)
            o << Ribbon(w, h, kNavyLight, kNavyDeep, kGoldLight, "TIE");
        else
            o << Ribbon(w, h, "url(#g)", kGoldDark, kNavy, "WINS");
        o << "</g>";
    }
    o << "</svg>\n";
    // Over the hands' boxes: 72 pixels above the view's position.
    return Sheet(3216018, o.str(), cellW, cellH, 7, true, 1, 73);
}

// 5042, the result badges the card tables share: 0 won, 1 lost, 2 busted,
// 3 push, 4 surrendered, 5 blackjack, 6 a hand lost to the dealer's blackjack
// whose insurance paid (baccarat shows the first, second and fourth).
Picture ResultBadges() {
    const int cell = 28, cels = 7;
    struct Look {
        const char *fill, *edge, *ink, *text, *second;
    };
    const Look looks[cels] = {
        {kChipGreen, kChipGreenEdge, kWhite, "WIN", ""}, {kRed, kRedDark, kWhite, "LOSE", ""},
        {kCharcoal, kBlack, kGoldLight, "BUST", ""},     {kNavyLight, kNavyDeep, kWhite, "PUSH", ""},
        {kOlive, kOliveDark, kWhite, "GAVE", "UP"},      {kGold, kGoldDark, kNavy, "BLACK", "JACK"},
        {kNavy, kGoldDark, kGoldLight, "INS.", "PAID"}};
    std::ostringstream o;
    o << SvgOpen(cell * cels, cell) << "<defs>" << Shadow("sh", 1) << "</defs>";
    for (int c = 0; c < cels; ++c) {
        const double cx = c * cell + 13, cy = 13;
        const bool two = *looks[c].second != 0;
        o << "<g filter=\"url(#sh)\"><circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"11\" fill=\""
          << looks[c].fill << "\" stroke=\"" << looks[c].edge << "\" stroke-width=\"1.2\"/></g>"
          << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"8.8\" fill=\"none\" stroke=\""
          << kWhite << "\" "
          << "stroke-opacity=\"0.45\" stroke-width=\"0.8\"/>";
        if (two)
            o << Text(cx, cy - 0.8, 5.2, looks[c].ink, looks[c].text)
              << Text(cx, cy + 5.2, 5.2, looks[c].ink, looks[c].second);
        else
            o << Text(cx, cy + 2.8, 7, looks[c].ink, looks[c].text);
    }
    o << "</svg>\n";
    // To the right of the stack's base point.
    return Sheet(5042, o.str(), cell, cell, cels, true, -12, 24);
}

// ---------------------------------------------------------------- the score card

// 3216015: the little score card by a seat.
Picture ScoreView() {
    std::ostringstream o;
    o << SvgOpen(30, 36) << "<defs>" << Shadow("sh", 1) << "</defs><g filter=\"url(#sh)\">"
      << "<rect x=\"1\" y=\"1\" width=\"25\" height=\"31\" rx=\"2\" fill=\"" << kCream << "\" stroke=\""
      << kChromeEdge << "\" stroke-width=\"0.8\"/></g>"
      << "<rect x=\"1\" y=\"1\" width=\"25\" height=\"7\" rx=\"2\" fill=\"" << kNavy << "\"/>";
    for (int r = 0; r < 5; ++r)
        o << "<path d=\"M3 " << 12 + 4 * r << " L24 " << 12 + 4 * r << "\" stroke=\"" << kGroupFrameDark
          << "\" stroke-width=\"0.5\"/>";
    o << "<path d=\"M13.5 9 L13.5 31\" stroke=\"" << kGroupFrameDark << "\" stroke-width=\"0.5\"/>"
      << "<circle cx=\"8\" cy=\"14\" r=\"1.4\" fill=\"" << kRed
      << "\"/><circle cx=\"19\" cy=\"18\" r=\"1.4\" fill=\"" << kNavy
      << "\"/><circle cx=\"8\" cy=\"22\" r=\"1.4\" fill=\"" << kRed << "\"/><circle cx=\"8\" cy=\"26\" "
      << "r=\"1.4\" fill=\"" << kRed << "\"/>"
      << "</svg>\n";
    return Sheet(3216015, o.str(), 30, 36, 1, true, 0, 0);
}

// 3216014: the dialog's face, 230 x 410: the title band, the counters' column
// with a legend, and the ruled sheet of nineteen rows beside the scroller.
Picture ScoreDialog() {
    const int w = 230, h = 410;
    std::ostringstream o;
    o << SvgOpen(w, h) << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\""
      << kDialogFace << "\"/>"
      << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
      << "\" fill=\"none\" stroke=\"" << kNavyDeep << "\"/>"
      << "<path d=\"M1.5 " << h - 2 << " L1.5 1.5 L" << w - 2 << " 1.5\" stroke=\"" << kWhite
      << "\" fill=\"none\"/>"
      << "<path d=\"M" << w - 1.5 << " 2 L" << w - 1.5 << " " << h - 1.5 << " L2 " << h - 1.5
      << "\" stroke=\"" << kGroupFrameDark << "\" fill=\"none\"/>"
      << "<rect x=\"1\" y=\"1\" width=\"" << w - 2 << "\" height=\"20\" fill=\"" << kNavy << "\"/>"
      << "<path d=\"M1 21 L" << w - 1 << " 21\" stroke=\"" << kGold << "\" stroke-width=\"1.5\"/>"
      << "<path d=\"M1 22.5 L" << w - 1 << " 22.5\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>"
      << Text(w / 2.0, 15, 13, kWhite, "Score Card", "bold", "DejaVu Serif");
    // The ruled sheet.
    o << "<rect x=\"121\" y=\"58\" width=\"78\" height=\"345\" fill=\"" << kCream << "\" stroke=\""
      << kEtchDark << "\"/>";
    for (int r = 0; r < 19; ++r)
        if (r % 2 == 1)
            o << "<rect x=\"122\" y=\"" << 59 + 18 * r << "\" width=\"76\" height=\"18\" fill=\"" << kScoreRow
              << "\"/>";
    for (int r = 1; r < 19; ++r)
        o << "<path d=\"M122 " << 59 + 18 * r << " L198 " << 59 + 18 * r << "\" stroke=\"" << kScoreRule
          << "\"/>";
    o << "<path d=\"M143.5 59 L143.5 402 M169.5 59 L169.5 402\" stroke=\"" << kScoreColumn << "\"/>";
    // The scroller's groove.
    o << "<rect x=\"201.5\" y=\"58.5\" width=\"14\" height=\"344\" fill=\"" << kChromeDark << "\" stroke=\""
      << kChromeEdge << "\"/>"
      << "<path d=\"M202.5 402 L202.5 59.5 L215 59.5\" stroke=\"" << kGrooveShade << "\" fill=\"none\"/>";
    // The counters' column: etched rule and a legend.
    o << "<path d=\"M10 162 L108 162\" stroke=\"" << kEtchDark << "\"/><path d=\"M10 163 L108 163\" stroke=\""
      << kWhite << "\"/>" << Text(12, 184, 9, kCharcoal, "B  Banker won", "bold", "DejaVu Sans", "start")
      << Text(12, 198, 9, kCharcoal, "P  Player won", "bold", "DejaVu Sans", "start")
      << Text(12, 212, 9, kCharcoal, "--  a tie", "bold", "DejaVu Sans", "start")
      << Text(12, 232, 8.5, kTextHighlight, "Orange: you won", "bold", "DejaVu Sans", "start")
      << "<rect x=\"11\" y=\"242\" width=\"20\" height=\"13\" rx=\"3\" fill=\"" << kKeyFace << "\" stroke=\""
      << kKeyEdge << "\"/>" << Text(36, 252, 8.5, kCharcoal, "no bet", "normal", "DejaVu Sans", "start")
      << Text(12, 276, 8, kChromeEdge, "Each column counts", "normal", "DejaVu Sans", "start")
      << Text(12, 287, 8, kChromeEdge, "its side's wins", "normal", "DejaVu Sans", "start")
      << Text(12, 298, 8, kChromeEdge, "in this shoe.", "normal", "DejaVu Sans", "start")
      << Text(12, 318, 8, kChromeEdge, "A hand you bet on", "normal", "DejaVu Sans", "start")
      << Text(12, 329, 8, kChromeEdge, "more than one spot", "normal", "DejaVu Sans", "start")
      << Text(12, 340, 8, kChromeEdge, "is left blank.", "normal", "DejaVu Sans", "start") << "</svg>\n";
    return Sheet(3216014, o.str(), w, h, 1, false, 0, 0);
}

// 3216017: the sheet's column heads over the hand numbers, Banker and Player.
Picture ScoreHeader() {
    std::ostringstream o;
    o << SvgOpen(82, 22) << "<rect x=\"4\" y=\"2\" width=\"78\" height=\"20\" fill=\"" << kNavy << "\"/>"
      << Text(16, 16, 10, kWhite, "#") << Text(39, 16, 10, kGoldLight, "B")
      << Text(65, 16, 10, kGoldLight, "P") << "</svg>\n";
    return Sheet(3216017, o.str(), 82, 22, 1, true, 0, 0);
}

// 3216016: the pale mark under a count where seat 0 had no bet.
Picture NoBet() {
    std::ostringstream o;
    o << SvgOpen(22, 17) << "<rect x=\"0.5\" y=\"1.5\" width=\"21\" height=\"14\" rx=\"3\" fill=\""
      << kKeyFace << "\" "
      << "stroke=\"" << kKeyEdge << "\"/></svg>\n";
    return Sheet(3216016, o.str(), 22, 17, 1, true, 0, 0);
}

// 3216000: the pointer at the table: a navy arrow rimmed in gold, with a
// little card tucked behind it. Its tip is the pointer's point.
Picture Cursor() {
    std::ostringstream o;
    o << SvgOpen(24, 24)
      << "<defs><filter id=\"s\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
         "<feGaussianBlur stdDeviation=\"0.7\"/></filter></defs>"
      << "<g transform=\"rotate(18 15 15)\">"
      << "<rect x=\"10.5\" y=\"8.5\" width=\"9\" height=\"12.5\" rx=\"1.5\" fill=\"" << kCream
      << "\" stroke=\"" << kNavyDeep << "\" stroke-width=\"0.9\"/>"
      << "<path d=\"M15 12.2 L17.2 14.8 L15 17.4 L12.8 14.8 Z\" fill=\"" << kRed << "\"/></g>"
      << "<path d=\"M3 3 L3 19 L7.5 15 L10.5 22 L13.5 20.8 L10.6 14 L16.5 14 Z\" fill=\"" << kBlack
      << "\" fill-opacity=\"0.45\" transform=\"translate(1 1)\" filter=\"url(#s)\"/>"
      << "<path d=\"M2 2 L2 18 L6.5 14 L9.5 21 L12.5 19.8 L9.6 13 L15.5 13 Z\" fill=\"" << kNavy
      << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.3\" stroke-linejoin=\"round\"/></svg>\n";
    return Sheet(PIC_BACCARAT_CURSOR_NUMBER, o.str(), 24, 24, 1, false, 2, 2);
}

// 3216006-3216009: the seats' chip stacks, the casino's chips.
std::vector<Picture> Stacks() {
    std::vector<Picture> all;
    for (int number = 3216006; number <= 3216009; ++number) {
        Picture p = casinoart::TableChips();
        p.number = number;
        all.push_back(std::move(p));
    }
    return all;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {
        Layout(),  Regions(),      Cards(3216010), TurnedCards(3216011), Cards(3216012), TurnedCards(3216013),
        Outcome(), ResultBadges(), ScoreView(),    ScoreDialog(),        ScoreHeader(),  NoBet(),
        Cursor()};
    for (Picture& p : Stacks())
        all.push_back(std::move(p));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const BACCARAT_ART_RULES = "baccarat art rules 4";

bool RunBaccaratArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "baccaratart", "baccarat art",
                                           BACCARAT_ART_RULES);
}

Registrar baccaratart("baccarat art", 24, &RunBaccaratArt);

} // namespace
} // namespace mkdata::baccaratart
