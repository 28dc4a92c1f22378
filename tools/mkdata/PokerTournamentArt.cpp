// The poker tournaments' pictures, in the poker room's archive: the table's
// pointer; the lobby's backdrop (a panelled room with the trophy shelf), its
// eight tournament chips in two looks and two sets, the tiers won marked
// beside them, the tournament banner, the saved-tier line, the closed top
// tier's notice and the five tiers' trophies; and the tournament boxes: the
// sheet of a tournament with its rounds panel, bands, tier and row markers,
// the statistics and winner boxes and the table's status panel. The lobby's
// pieces are drawn where they stand on the screen (their views at 0, 0).
#include "data/DataIds.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::pokertournamentart {

using shellart::Cel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

namespace {

const char* const kArchive = "poker.prf";
const double kPi = 3.14159265358979;

// ---------------------------------------------------------------- the lobby's layout

// The chips' centres: tournaments 0-3 down the left, 4-7 down the right.
struct Point {
    double x, y;
};
constexpr double kChipR = 36;
Point ChipCentre(int t) {
    const double x = t < 4 ? 78 : 562;
    return {x, 108 + 84.0 * (t % 4)};
}
// A won tier's star beside its chip: tiers 0-3 in a column on the inner side.
Point MarkerCentre(int t, int tier) {
    const Point c = ChipCentre(t);
    return {c.x + (t < 4 ? 50 : -50), c.y - 27 + 18.0 * tier};
}
// The trophies' corners (as the winner box places them) and sizes.
constexpr int kTrophyCorner[5][2] = {{174, 215}, {229, 238}, {284, 245}, {339, 240}, {407, 207}};
constexpr int kShelfY = 290;

// The tournaments' chips: colour, edge and the two lines on the face.
struct ChipLook {
    const char* body;
    const char* edge;
    const char* line1;
    const char* line2;
};
const ChipLook kChips[8] = {
    {kChipRed, kChipRedEdge, "TEXAS", "HOLD'EM"}, {kChipPurple, kChipPurpleEdge, "7 STUD", "HI-LO"},
    {kChipBlue, kChipBlueEdge, "OMAHA", "HI-LO"}, {kChipGreen, kChipGreenEdge, "5 CARD", "LOWBALL"},
    {kCharcoal, kBlack, "TRIPLE", "CROWN"},       {kChipOrange, kChipOrangeEdge, "5 CARD", "DRAW"},
    {kChipSky, kChipSkyEdge, "OMAHA", "HOLD'EM"}, {kChipTeal, kChipTealEdge, "7 CARD", "STUD"},
};

// The banner's lines by tournament.
struct BannerText {
    const char* name;
    const char* line1;
    const char* line2;
};
const BannerText kBanners[8] = {
    {"Texas Hold'em", "Three rounds of Texas Hold'em at a table of seven.",
     "The top three go on after 14 hands, the top two after 42."},
    {"7 Card Stud Hi-Lo", "Seven-card stud, the pot split between high and low.",
     "Three rounds; the last player with chips wins."},
    {"Omaha Hold'em Hi-Lo", "Four hole cards, five on the board, high and low halves.",
     "Three rounds; the last player with chips wins."},
    {"5 Card Lowball", "Draw poker where the lowest hand takes the pot.",
     "Three rounds; the last player with chips wins."},
    {"Triple Crown", "Omaha Hi-Lo, then 7 Card Stud, then Texas Hold'em:",
     "a new game in every round, for the grandest prizes."},
    {"5 Card Draw", "Five cards, one draw, the best high hand wins.",
     "Three rounds; the last player with chips wins."},
    {"Omaha Hold'em", "Four hole cards, use exactly two with three from the board.",
     "Three rounds; the last player with chips wins."},
    {"7 Card Stud", "Seven-card stud for the high hand alone.",
     "Three rounds; the last player with chips wins."},
};

std::string Shadow(const char* id, double blur) {
    std::ostringstream o;
    o << "<filter id=\"" << id << "\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
      << "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" << N(blur)
      << "\"/><feOffset dx=\"2\" dy=\"2\"/>"
      << "<feComponentTransfer><feFuncA type=\"linear\" slope=\"0.55\"/></feComponentTransfer>"
      << "<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
    return o.str();
}

std::string Glow(const char* id, double blur, const char* colour) {
    std::ostringstream o;
    o << "<filter id=\"" << id << "\" x=\"-40%\" y=\"-40%\" width=\"180%\" height=\"180%\">"
      << "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" << N(blur) << "\" result=\"b\"/>"
      << "<feFlood flood-color=\"" << colour << "\"/><feComposite in2=\"b\" operator=\"in\"/>"
      << "<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
    return o.str();
}

std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* family = "DejaVu Sans", const char* anchor = "middle", bool bold = true) {
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"" << family << "\" font-weight=\""
      << (bold ? "bold" : "normal") << "\" font-size=\"" << N(size) << "\" text-anchor=\"" << anchor
      << "\" fill=\"" << fill << "\">" << text << "</text>";
    return o.str();
}

// A trimmed full-screen picture: what it draws lands where it stands on the screen.
Picture Screen(int number, const std::vector<std::string>& cels) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = true;
    for (size_t i = 0; i < cels.size(); ++i) {
        const std::string file = "poker-tourn-" + std::to_string(number) + "-" + std::to_string(i) + ".svg";
        p.svgs[file] = cels[i];
        Cel c;
        c.file = file;
        p.cels.push_back(c);
    }
    return p;
}

// A single picture of w x h, untrimmed, its corner the origin.
Picture Single(int number, const std::string& svg, bool trim = false, int originX = 0, int originY = 0) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = trim;
    p.originX = originX;
    p.originY = originY;
    const std::string file = "poker-tourn-" + std::to_string(number) + ".svg";
    p.svgs[file] = svg;
    Cel c;
    c.file = file;
    p.cels.push_back(c);
    return p;
}

// ---------------------------------------------------------------- pointers

// A navy arrow rimmed in gold with a chip tucked behind it: the table's
// (a red chip) and the lobby's (a gold one). Its tip is the point.
Picture Pointer(int number, const char* chip, const char* chipEdge) {
    std::ostringstream o;
    o << SvgOpen(24, 24)
      << "<defs><filter id=\"s\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
         "<feGaussianBlur stdDeviation=\"0.7\"/></filter></defs>"
      << "<circle cx=\"16\" cy=\"16\" r=\"6.5\" fill=\"" << chip << "\" stroke=\"" << chipEdge
      << "\" stroke-width=\"1\"/><circle cx=\"16\" cy=\"16\" r=\"4\" fill=\"none\" stroke=\"" << kWhite
      << "\" stroke-width=\"1.2\" stroke-dasharray=\"2 1.6\"/>"
      << "<path d=\"M3 3 L3 19 L7.5 15 L10.5 22 L13.5 20.8 L10.6 14 L16.5 14 Z\" fill=\"" << kBlack
      << "\" fill-opacity=\"0.45\" transform=\"translate(1 1)\" filter=\"url(#s)\"/>"
      << "<path d=\"M2 2 L2 18 L6.5 14 L9.5 21 L12.5 19.8 L9.6 13 L15.5 13 Z\" fill=\"" << kNavy
      << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.3\" stroke-linejoin=\"round\"/></svg>\n";
    return Single(number, o.str(), false, 2, 2);
}

// ---------------------------------------------------------------- the lobby

// 3205025: the lobby's room: dark panelled walls under a navy frieze with the
// room's name, two felt columns for the chips, the middle panel for the
// banner and the lines, and the wooden shelf the trophies stand on.
Picture Backdrop() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient("wall", {{"0", kWoodDark}, {"0.5", kWood}, {"1", kWoodDeep}})
      << svg::VerticalGradient("frieze", {{"0", kNavyLight}, {"1", kNavyDeep}})
      << svg::VerticalGradient("shelf", {{"0", kWoodHighlight}, {"1", kWoodDark}})
      << "<radialGradient id=\"felt\" cx=\"0.5\" cy=\"0.4\" r=\"0.8\"><stop offset=\"0\" stop-color=\""
      << kFeltLight << "\"/><stop offset=\"1\" stop-color=\"" << kFeltShade << "\"/></radialGradient>"
      << "<radialGradient id=\"lamp\" cx=\"0.5\" cy=\"0\" r=\"0.9\"><stop offset=\"0\" stop-color=\"" << kGlow
      << "\" stop-opacity=\"0.22\"/><stop offset=\"1\" stop-color=\"" << kGlow
      << "\" stop-opacity=\"0\"/></radialGradient>" << Shadow("sh", 2) << "</defs>";
    o << "<rect width=\"640\" height=\"480\" fill=\"url(#wall)\"/>";
    // Wall panels with their mouldings.
    for (int i = 0; i < 8; ++i)
        o << "<rect x=\"" << 6 + 79 * i
          << "\" y=\"52\" width=\"73\" height=\"392\" rx=\"3\" fill=\"none\" stroke=\"" << kWoodHighlight
          << "\" stroke-opacity=\"0.35\" stroke-width=\"1\"/>";
    // The frieze with the room's name.
    o << "<rect width=\"640\" height=\"46\" fill=\"url(#frieze)\"/><rect y=\"46\" width=\"640\" height=\"2\" "
         "fill=\""
      << kGold << "\"/><rect y=\"48\" width=\"640\" height=\"1\" fill=\"" << kGoldDark << "\"/>"
      << Text(320, 32, 24, kGoldLight, "POKER TOURNAMENTS", "DejaVu Serif");
    // The two chip columns.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 18 : 502;
        o << "<g filter=\"url(#sh)\"><rect x=\"" << N(x)
          << "\" y=\"60\" width=\"120\" height=\"380\" rx=\"10\" "
          << "fill=\"url(#felt)\" stroke=\"" << kGold << "\" stroke-width=\"2\"/></g>"
          << "<rect x=\"" << N(x + 4)
          << "\" y=\"64\" width=\"112\" height=\"372\" rx=\"8\" fill=\"none\" stroke=\"" << kGoldDark
          << "\" stroke-width=\"1\"/>";
    }
    // The middle: the banner's place, the lamp's light over the shelf.
    o << "<rect x=\"150\" y=\"56\" width=\"340\" height=\"384\" fill=\"url(#lamp)\"/>";
    o << "<g filter=\"url(#sh)\"><rect x=\"160\" y=\"" << kShelfY
      << "\" width=\"320\" height=\"12\" rx=\"2\" "
      << "fill=\"url(#shelf)\" stroke=\"" << kWoodDeep << "\" stroke-width=\"1\"/></g>"
      << "<rect x=\"162\" y=\"" << kShelfY + 1 << "\" width=\"316\" height=\"1\" fill=\"" << kWoodHighlight
      << "\"/>";
    for (int k = 0; k < 2; ++k)
        o << "<path d=\"M" << (k == 0 ? 176 : 452) << " " << kShelfY + 12 << " h12 l-4 16 h-4 Z\" fill=\""
          << kWoodDark << "\"/>";
    o << Text(320, 372, 11, kCream, "Click a chip to enter a tournament.", "DejaVu Sans", "middle", false)
      << Text(320, 388, 11, kCream, "The stars beside a chip are the tiers you have won;", "DejaVu Sans",
              "middle", false)
      << Text(320, 404, 11, kCream, "win all five and the chip turns to gold.", "DejaVu Sans", "middle",
              false);
    o << "</svg>\n";
    return Single(PIC_POKER_LOBBY, o.str());
}

// One tournament chip on the screen: body, edge inserts, the inner ring and
// its two lines; hovered, a gold glow round it. The gold set is all gold.
std::string ChipSvg(int t, bool gold, bool hover) {
    const ChipLook& look = kChips[t];
    const char* body = gold ? kGold : look.body;
    const char* edge = gold ? kGoldDark : look.edge;
    const char* ink = gold ? kNavyDeep : kWhite;
    const Point c = ChipCentre(t);
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 2.5) << Glow("glow", 4, kGoldLight)
      << "<radialGradient id=\"face\" cx=\"0.4\" cy=\"0.35\" r=\"0.75\"><stop offset=\"0\" stop-color=\""
      << kWhite << "\" stop-opacity=\"0.3\"/><stop offset=\"1\" stop-color=\"" << kBlack
      << "\" stop-opacity=\"0.2\"/></radialGradient></defs>";
    o << "<g filter=\"url(#" << (hover ? "glow" : "sh") << ")\">";
    o << "<circle cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" r=\"" << N(kChipR) << "\" fill=\"" << body
      << "\" stroke=\"" << edge << "\" stroke-width=\"2\"/>";
    // Eight edge inserts.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const double x = c.x + std::cos(a) * (kChipR - 6), y = c.y + std::sin(a) * (kChipR - 6);
        o << "<rect x=\"" << N(x - 4) << "\" y=\"" << N(y - 7)
          << "\" width=\"8\" height=\"14\" rx=\"2\" fill=\"" << (gold ? kCream : kWhite)
          << "\" fill-opacity=\"0.9\" transform=\"rotate(" << N(a * 180 / kPi + 90) << " " << N(x) << " "
          << N(y) << ")\"/>";
    }
    o << "<circle cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" r=\"" << N(kChipR - 13) << "\" fill=\""
      << body << "\" stroke=\"" << (gold ? kNavy : kGoldLight) << "\" stroke-width=\"1.5\"/>"
      << "<circle cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" r=\"" << N(kChipR)
      << "\" fill=\"url(#face)\"/>";
    // The longer words take a smaller size to stay inside the ring.
    auto size = [](const char* word) { return std::string(word).size() > 6 ? 8.0 : 9.5; };
    o << Text(c.x, c.y - 1, size(look.line1), ink, look.line1)
      << Text(c.x, c.y + 10, size(look.line2), ink, look.line2);
    if (hover)
        o << "<circle cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" r=\"" << N(kChipR + 2)
          << "\" fill=\"none\" "
          << "stroke=\"" << kGoldLight << "\" stroke-width=\"2\"/>";
    o << "</g></svg>\n";
    return o.str();
}

std::vector<Picture> Chips(bool gold) {
    std::vector<Picture> out;
    const int first = gold ? PIC_POKER_LOBBY_GOLD_CHIPS : PIC_POKER_LOBBY_CHIPS;
    for (int t = 0; t < 8; ++t)
        out.push_back(Screen(first + t, {ChipSvg(t, gold, false), ChipSvg(t, gold, true)}));
    return out;
}

// A five-pointed star of radius r round (x, y).
std::string Star(double x, double y, double r, const char* fill, const char* stroke) {
    std::ostringstream o;
    o << "<path d=\"";
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5;
        const double rr = k % 2 ? r * 0.45 : r;
        o << (k ? " L" : "M") << N(x + std::cos(a) * rr) << " " << N(y + std::sin(a) * rr);
    }
    o << " Z\" fill=\"" << fill << "\" stroke=\"" << stroke << "\" stroke-width=\"0.8\"/>";
    return o.str();
}

std::vector<Picture> Markers(bool gold) {
    std::vector<Picture> out;
    const int first = gold ? PIC_POKER_LOBBY_GOLD_MARKERS : PIC_POKER_LOBBY_MARKERS;
    for (int t = 0; t < 8; ++t)
        for (int tier = 0; tier < 4; ++tier) {
            const Point m = MarkerCentre(t, tier);
            std::ostringstream o;
            o << SvgOpen(640, 480) << "<defs>" << Shadow("sh", 1) << "</defs><g filter=\"url(#sh)\">"
              << Star(m.x, m.y, 7.5, gold ? kGoldLight : kChromeLight, gold ? kGoldDark : kChromeEdge)
              << "</g></svg>\n";
            out.push_back(Screen(first + 4 * t + tier, {o.str()}));
        }
    return out;
}

// 3205024: the banner over the middle, one cel per tournament.
Picture Banner() {
    std::vector<std::string> cels;
    for (int t = 0; t < 8; ++t) {
        std::ostringstream o;
        o << SvgOpen(640, 480) << "<defs>"
          << svg::VerticalGradient("band", {{"0", kNavyLight}, {"1", kNavyDeep}}) << Shadow("sh", 2)
          << "</defs>";
        o << "<g filter=\"url(#sh)\"><rect x=\"160\" y=\"62\" width=\"320\" height=\"92\" rx=\"6\" "
          << "fill=\"url(#band)\" stroke=\"" << kGold << "\" stroke-width=\"2\"/></g>"
          << "<rect x=\"164\" y=\"66\" width=\"312\" height=\"84\" rx=\"4\" fill=\"none\" stroke=\""
          << kGoldDark << "\" stroke-width=\"1\"/>";
        o << Text(320, 94, 20, kGoldLight, kBanners[t].name, "DejaVu Serif")
          << "<rect x=\"220\" y=\"103\" width=\"200\" height=\"1\" fill=\"" << kGold << "\"/>"
          << Text(320, 122, 10.5, kCream, kBanners[t].line1, "DejaVu Sans", "middle", false)
          << Text(320, 138, 10.5, kCream, kBanners[t].line2, "DejaVu Sans", "middle", false);
        o << "</svg>\n";
        cels.push_back(o.str());
    }
    return Screen(PIC_POKER_LOBBY_BANNER, cels);
}

// 3205022: the line under the banner: the tier saved in progress (cels 0-4) or none (5).
// The strip spans the banner above it, and every line fits inside the strip.
Picture SavedTier() {
    static const char* const kLines[6] = {"Your $1,000 tournament is saved: click to go on.",
                                          "Your $5,000 tournament is saved: click to go on.",
                                          "Your $10,000 tournament is saved: click to go on.",
                                          "Your $25,000 tournament is saved: click to go on.",
                                          "Your $50,000 tournament is saved: click to go on.",
                                          "No tournament in progress."};
    std::vector<std::string> cels;
    for (int k = 0; k < 6; ++k) {
        std::ostringstream o;
        o << SvgOpen(640, 480) << "<rect x=\"160\" y=\"164\" width=\"320\" height=\"22\" rx=\"11\" fill=\""
          << kBlack << "\" fill-opacity=\"0.35\"/>"
          << Text(320, 179, 10.5, k < 5 ? kGoldLight : kCream, kLines[k], "DejaVu Sans", "middle", k < 5)
          << "</svg>\n";
        cels.push_back(o.str());
    }
    return Screen(PIC_POKER_LOBBY_SAVED_TIER, cels);
}

// 3205023: the top tier still closed.
Picture Notice() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<rect x=\"176\" y=\"332\" width=\"288\" height=\"22\" rx=\"4\" fill=\"" << kRed
      << "\" fill-opacity=\"0.85\" stroke=\"" << kGoldLight << "\" stroke-width=\"1\"/>"
      << Text(320, 347, 10.5, kWhite, "Win a lower tier to open the $50,000 tier.") << "</svg>\n";
    return Screen(PIC_POKER_LOBBY_NOTICE, {o.str()});
}

// The trophies, tier 0 (bronze) to 4 (the grand cup), each its corner at
// (a, b) of the lobby and standing on the shelf; eight cels of a glint
// running over the metal.
struct TrophyLook {
    const char* light;
    const char* body;
    const char* dark;
};
const TrophyLook kMetals[5] = {{"#e8b98a", "#b0713e", "#6e4020"},
                               {kChromeLight, kChromeDark, kChromeEdge},
                               {kGoldLight, kGold, kGoldDark},
                               {kGoldLight, kGold, kGoldDark},
                               {kGlint, kGoldLight, kGoldDark}};

std::string TrophyBody(int tier, double x, double y, double w, double h, int cel) {
    const TrophyLook& m = kMetals[tier];
    const double cx = x + w / 2;
    std::ostringstream o;
    o << "<defs><linearGradient id=\"metal\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" "
         "stop-color=\""
      << m.dark << "\"/><stop offset=\"0.35\" stop-color=\"" << m.light
      << "\"/><stop offset=\"0.7\" stop-color=\"" << m.body << "\"/><stop offset=\"1\" stop-color=\""
      << m.dark << "\"/></linearGradient>" << Shadow("sh", 1.5) << "</defs>";
    // The plinth, the stem, the cup and its handles.
    const double plinthH = 10 + tier, stemH = h * 0.22, cupH = h - plinthH - stemH;
    const double base = y + h;
    o << "<g filter=\"url(#sh)\">";
    o << "<rect x=\"" << N(x + 2) << "\" y=\"" << N(base - plinthH) << "\" width=\"" << N(w - 4)
      << "\" height=\"" << N(plinthH) << "\" rx=\"1.5\" fill=\"" << kWoodDark << "\" stroke=\"" << kWoodDeep
      << "\" stroke-width=\"1\"/><rect x=\"" << N(x + 6) << "\" y=\"" << N(base - plinthH + 3)
      << "\" width=\"" << N(w - 12) << "\" height=\"" << N(plinthH - 6) << "\" fill=\"" << m.body << "\"/>";
    o << "<path d=\"M" << N(cx - 4) << " " << N(base - plinthH) << " L" << N(cx - 2) << " "
      << N(base - plinthH - stemH) << " H" << N(cx + 2) << " L" << N(cx + 4) << " " << N(base - plinthH)
      << " Z\" fill=\"url(#metal)\" stroke=\"" << m.dark << "\" stroke-width=\"0.8\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(base - plinthH - stemH) << "\" rx=\"" << N(w * 0.22)
      << "\" ry=\"2.5\" fill=\"" << m.body << "\" stroke=\"" << m.dark << "\" stroke-width=\"0.8\"/>";
    const double top = y + 4, cw = w * 0.36;
    o << "<path d=\"M" << N(cx - cw) << " " << N(top) << " H" << N(cx + cw) << " Q" << N(cx + cw) << " "
      << N(top + cupH * 0.85) << " " << N(cx) << " " << N(base - plinthH - stemH) << " Q" << N(cx - cw) << " "
      << N(top + cupH * 0.85) << " " << N(cx - cw) << " " << N(top) << " Z\" fill=\"url(#metal)\" stroke=\""
      << m.dark << "\" stroke-width=\"1\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(cw) << "\" ry=\"3\" fill=\""
      << m.dark << "\" stroke=\"" << m.light << "\" stroke-width=\"0.8\"/>";
    if (tier >= 1) {
        for (int side = -1; side <= 1; side += 2)
            o << "<path d=\"M" << N(cx + side * cw * 0.92) << " " << N(top + 4) << " q" << N(side * w * 0.2)
              << " 2 " << N(side * w * 0.12) << " " << N(cupH * 0.35) << " q" << N(-side * 2) << " 4 "
              << N(-side * w * 0.14) << " " << N(cupH * 0.1) << "\" fill=\"none\" stroke=\"" << m.body
              << "\" stroke-width=\"2.2\"/>";
    }
    if (tier == 4) o << Star(cx, top - 9, 8, kGoldLight, kGoldDark);
    o << Star(cx, top + cupH * 0.35, 4 + tier * 0.6, m.light, m.dark);
    // The glint: a thin light band crossing the cup, cel by cel.
    const double gx = cx - cw + (2 * cw) * (cel / 7.0);
    o << "<path d=\"M" << N(gx - 2) << " " << N(top + 2) << " l4 0 l-5 " << N(cupH * 0.6)
      << " l-3 0 Z\" fill=\"" << kWhite << "\" fill-opacity=\"" << (cel < 7 ? "0.55" : "0") << "\"/>";
    o << "</g>";
    return o.str();
}

std::vector<Picture> Trophies() {
    std::vector<Picture> out;
    for (int tier = 0; tier < 5; ++tier) {
        const double a = kTrophyCorner[tier][0], b = kTrophyCorner[tier][1];
        const double h = kShelfY - b, w = 44 + 2 * tier;
        std::vector<std::string> cels;
        for (int cel = 0; cel < 8; ++cel) {
            // In the view's coordinates; the lobby's view stands at (2, 0).
            std::ostringstream o;
            o << SvgOpen(640, 480) << TrophyBody(tier, a, b, w, h, cel) << "</svg>\n";
            cels.push_back(o.str());
        }
        out.push_back(Screen(PIC_POKER_TROPHIES + tier, cels));
    }
    return out;
}

// ---------------------------------------------------------------- the tournament boxes

// 3205103: the sheet of a tournament over the whole screen: a navy title
// band, a deep felt face framed in gold.
Picture Sheet() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << svg::VerticalGradient("band", {{"0", kNavyLight}, {"1", kNavyDeep}})
      << "<radialGradient id=\"felt\" cx=\"0.5\" cy=\"0.45\" r=\"0.75\"><stop offset=\"0\" stop-color=\""
      << kFelt << "\"/><stop offset=\"1\" stop-color=\"" << kFeltShade << "\"/></radialGradient></defs>";
    o << "<rect width=\"640\" height=\"480\" fill=\"url(#felt)\"/>"
      << "<rect width=\"640\" height=\"40\" fill=\"url(#band)\"/><rect y=\"40\" width=\"640\" height=\"2\" "
         "fill=\""
      << kGold << "\"/><rect y=\"42\" width=\"640\" height=\"1\" fill=\"" << kGoldDark << "\"/>"
      << "<rect x=\"1\" y=\"1\" width=\"638\" height=\"478\" fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"2\"/><rect x=\"4.5\" y=\"44.5\" width=\"631\" height=\"431\" fill=\"none\" "
         "stroke=\""
      << kGoldDark << "\" stroke-width=\"1\"/>";
    o << "</svg>\n";
    return Single(PIC_POKER_TOURNAMENT_SHEET, o.str());
}

// 3205102: a band of the sheet, 586 x 36: the chips' row, the help line's, the buttons'.
Picture Band() {
    std::ostringstream o;
    o << SvgOpen(586, 36) << "<rect x=\"0.5\" y=\"0.5\" width=\"585\" height=\"35\" rx=\"5\" fill=\""
      << kNavyDeep << "\" fill-opacity=\"0.55\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>"
      << "<rect x=\"2\" y=\"2\" width=\"582\" height=\"1\" fill=\"" << kWhite
      << "\" fill-opacity=\"0.12\"/></svg>\n";
    return Single(PIC_POKER_SHEET_BAND, o.str());
}

// The rounds panel's columns: their left edges in the panel (it stands at (24, 138)).
constexpr int kPanelW = 592, kPanelH = 236;
constexpr int kColumnLeft[3] = {45 - 24, 238 - 24, 430 - 24};
constexpr int kColumnW = 168;

// 3205100: parchment with the three rounds' columns, each a framed card with
// its head band and the limits' table rules.
Picture RoundsPanel() {
    std::ostringstream o;
    o << SvgOpen(kPanelW, kPanelH) << "<defs>"
      << svg::VerticalGradient("head", {{"0", kBrassPale}, {"1", kBrassLight}}) << "</defs>";
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << kPanelW - 1 << "\" height=\"" << kPanelH - 1
      << "\" rx=\"6\" fill=\"" << kParchment << "\" stroke=\"" << kBrassEdge << "\" stroke-width=\"1\"/>";
    for (int c = 0; c < 3; ++c) {
        const int x = kColumnLeft[c];
        o << "<rect x=\"" << x + 0.5 << "\" y=\"4.5\" width=\"" << kColumnW - 1 << "\" height=\""
          << kPanelH - 9 << "\" rx=\"4\" fill=\"" << kCream << "\" stroke=\"" << kBrass
          << "\" stroke-width=\"1\"/>";
        o << "<rect x=\"" << x + 1 << "\" y=\"5\" width=\"" << kColumnW - 2 << "\" height=\"24\" rx=\"3\" "
          << "fill=\"url(#head)\"/><rect x=\"" << x + 1 << "\" y=\"29\" width=\"" << kColumnW - 2
          << "\" height=\"1\" fill=\"" << kBrass << "\"/>";
        // The rule under "BET LIMITS" and the one under the limits' heads.
        o << "<rect x=\"" << x + 10 << "\" y=\"86\" width=\"" << kColumnW - 20 << "\" height=\"1\" fill=\""
          << kBrass << "\"/><rect x=\"" << x + 6 << "\" y=\"106\" width=\"" << kColumnW - 12
          << "\" height=\"1\" fill=\"" << kBrassEdge << "\"/>";
        // Light stripes behind the limit rows.
        for (int r = 0; r < (c == 0 ? 2 : 4); r += 2)
            o << "<rect x=\"" << x + 4 << "\" y=\"" << 109 + 20 * r << "\" width=\"" << kColumnW - 8
              << "\" height=\"19\" fill=\"" << kBrassPale << "\" fill-opacity=\"0.45\"/>";
        o << "<rect x=\"" << x + 10 << "\" y=\"192\" width=\"" << kColumnW - 20 << "\" height=\"1\" fill=\""
          << kBrass << "\"/>";
    }
    o << "</svg>\n";
    return Single(PIC_POKER_ROUNDS_PANEL, o.str());
}

// 3205101: the current round's column ringed in gold, one cel per round.
Picture RoundHighlight() {
    Picture p;
    p.number = PIC_POKER_ROUND_HIGHLIGHT;
    p.archive = kArchive;
    p.trim = false;
    for (int r = 0; r < 3; ++r) {
        std::ostringstream o;
        const int x = kColumnLeft[r];
        o << SvgOpen(kPanelW, kPanelH) << "<rect x=\"" << x - 1.5 << "\" y=\"2.5\" width=\"" << kColumnW + 3
          << "\" height=\"" << kPanelH - 5 << "\" rx=\"5\" fill=\"none\" stroke=\"" << kGold
          << "\" stroke-width=\"3\"/><rect x=\"" << x + 1 << "\" y=\"5\" width=\"" << kColumnW - 2
          << "\" height=\"24\" rx=\"3\" fill=\"" << kGoldLight << "\" fill-opacity=\"0.35\"/></svg>\n";
        const std::string file = "poker-tourn-round-" + std::to_string(r) + ".svg";
        p.svgs[file] = o.str();
        Cel c;
        c.file = file;
        p.cels.push_back(c);
    }
    return p;
}

// 3205105: the bar over the limits of the hand being played (the view sets its alpha).
Picture LimitRow() {
    std::ostringstream o;
    o << SvgOpen(kColumnW, 19) << "<rect x=\"0.5\" y=\"0.5\" width=\"" << kColumnW - 1
      << "\" height=\"18\" rx=\"3\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1\"/></svg>\n";
    return Single(PIC_POKER_LIMIT_ROW, o.str());
}

// 3205104: the ring behind the chosen tier's chip, 112 x 50.
Picture TierMarker() {
    std::ostringstream o;
    o << SvgOpen(112, 50) << "<defs>" << Glow("g", 3, kGoldLight) << "</defs><g filter=\"url(#g)\">"
      << "<rect x=\"30\" y=\"2.5\" width=\"52\" height=\"45\" rx=\"10\" fill=\"" << kGoldLight
      << "\" fill-opacity=\"0.25\" stroke=\"" << kGoldLight << "\" stroke-width=\"2.5\"/></g>"
      << "<path d=\"M18 25 l8 -6 v12 Z M94 25 l-8 -6 v12 Z\" fill=\"" << kGoldLight << "\"/></svg>\n";
    return Single(PIC_POKER_TIER_MARKER, o.str());
}

// 3205113: the table's round and hand panel, 222 x 41.
Picture StatusPanel() {
    std::ostringstream o;
    o << SvgOpen(222, 41) << "<defs>" << svg::VerticalGradient("band", {{"0", kNavyLight}, {"1", kNavyDeep}})
      << "</defs><rect x=\"0.5\" y=\"0.5\" width=\"221\" height=\"40\" fill=\"url(#band)\" stroke=\"" << kGold
      << "\" stroke-width=\"1\"/><rect x=\"3.5\" y=\"3.5\" width=\"215\" height=\"34\" fill=\"none\" "
         "stroke=\""
      << kGoldDark << "\" stroke-width=\"1\"/></svg>\n";
    return Single(PIC_POKER_TOURNAMENT_STATUS, o.str());
}

// 3205106: the statistics box, 520 x 310: the dialog face with the rows'
// stripes and the rule under the heads.
Picture StatisticsBox() {
    Picture p = shellart::DialogBackground(PIC_POKER_TOURNAMENT_STATISTICS, kArchive, "poker-tourn-stats.svg",
                                           520, 310);
    std::ostringstream extra;
    extra << "<rect x=\"8\" y=\"57\" width=\"504\" height=\"1\" fill=\"" << kEtchDark << "\"/>"
          << "<rect x=\"8\" y=\"58\" width=\"504\" height=\"1\" fill=\"" << kWhite << "\"/>";
    for (int r = 0; r < 8; r += 2)
        extra << "<rect x=\"8\" y=\"" << 61 + 25 * r << "\" width=\"504\" height=\"22\" fill=\"" << kWhite
              << "\" fill-opacity=\"0.45\"/>";
    for (auto& [file, svg] : p.svgs) {
        const size_t end = svg.rfind("</svg>");
        if (end != std::string::npos) svg.insert(end, extra.str());
    }
    return p;
}

// 3205107: the winner box, 400 x 330: the dialog face, the winner's panel and
// the places' table.
Picture WinnerBox() {
    Picture p =
        shellart::DialogBackground(PIC_POKER_WINNER_DIALOG, kArchive, "poker-tourn-winner.svg", 400, 330);
    std::ostringstream extra;
    extra << "<defs><radialGradient id=\"rays\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" "
          << "stop-color=\"" << kGoldLight << "\" stop-opacity=\"0.8\"/><stop offset=\"1\" stop-color=\""
          << kGoldLight << "\" stop-opacity=\"0\"/></radialGradient></defs>";
    // The winner's plate, and the light behind the trophy.
    extra << "<rect x=\"10.5\" y=\"38.5\" width=\"94\" height=\"79\" rx=\"4\" fill=\"" << kNavy
          << "\" stroke=\"" << kGold << "\" stroke-width=\"1\"/>"
          << "<ellipse cx=\"228\" cy=\"80\" rx=\"92\" ry=\"52\" fill=\"url(#rays)\"/>";
    extra << "<rect x=\"10\" y=\"127\" width=\"290\" height=\"1\" fill=\"" << kEtchDark << "\"/>"
          << "<rect x=\"10\" y=\"128\" width=\"290\" height=\"1\" fill=\"" << kWhite << "\"/>";
    for (int r = 0; r < 6; r += 2)
        extra << "<rect x=\"10\" y=\"" << 132 + 25 * r << "\" width=\"290\" height=\"22\" fill=\"" << kWhite
              << "\" fill-opacity=\"0.45\"/>";
    for (auto& [file, svg] : p.svgs) {
        const size_t end = svg.rfind("</svg>");
        if (end != std::string::npos) svg.insert(end, extra.str());
    }
    return p;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {Pointer(PIC_POKER_CURSOR, kChipRed, kChipRedEdge),
                                Pointer(PIC_POKER_LOBBY_CURSOR, kGold, kGoldDark),
                                Backdrop(),
                                Banner(),
                                SavedTier(),
                                Notice(),
                                Sheet(),
                                Band(),
                                RoundsPanel(),
                                RoundHighlight(),
                                LimitRow(),
                                TierMarker(),
                                StatusPanel(),
                                StatisticsBox(),
                                WinnerBox()};
    for (bool gold : {false, true}) {
        for (Picture& p : Chips(gold))
            all.push_back(std::move(p));
        for (Picture& p : Markers(gold))
            all.push_back(std::move(p));
    }
    for (Picture& p : Trophies())
        all.push_back(std::move(p));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const POKER_TOURNAMENT_ART_RULES = "poker tournament art rules 3";

bool RunPokerTournamentArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "pokertournart", "poker tournament art",
                                           POKER_TOURNAMENT_ART_RULES);
}

Registrar pokertournamentart("poker tournament art", 25, &RunPokerTournamentArt);

} // namespace

} // namespace mkdata::pokertournamentart
