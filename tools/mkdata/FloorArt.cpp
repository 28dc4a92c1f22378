// The casino floor's pictures, drawn from the area descriptions in data/floor/:
// the eight areas seen from above at an angle with the overview map in their
// top right corner, each area's hotspot outlines (one cel per object, placed
// where the object stands), the light animations over its signs, marquees and
// machines, the overview map's regions, marker and highlight, and the doors
// that open onto the floor. Because every picture comes from the same list of
// objects, a hotspot always lies over the thing it names.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"
#include "tools/mkdata/floor/FloorPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <sstream>

namespace mkdata::floorart {

using floor::FloorArea;
using floor::FloorLight;
using floor::FloorObject;
using floor::FloorSign;
using shellart::Cel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

namespace {

const char* const kArchive = mkdata::MAIN_ARCHIVE;
const double kPi = 3.14159265358979;

// The overview map's panel and its nine regions: region k's cell in a 3 x 3
// grid (column, row), and the cel c(k) each region uses.
using floor::kMapH;
using floor::kMapW;
using floor::kMapX;
using floor::kMapY;
constexpr int kCellW = 36, kCellH = 22, kCellX0 = 518, kCellY0 = 24, kCellStepX = 38, kCellStepY = 24;
struct RegionCell {
    int column, row;
};
// Region 0 keno, regions 1 to 8 the areas.
const RegionCell kRegionCells[9] = {{0, 2}, {0, 0}, {1, 2}, {1, 1}, {2, 1}, {0, 1}, {1, 0}, {2, 0}, {2, 2}};
const int kRegionCel[9] = {3, 7, 5, 6, 4, 2, 8, 1, 0};

struct Rect {
    double x, y, w, h;
};

Rect CellOf(int region) {
    const RegionCell& c = kRegionCells[region];
    return {double(kCellX0 + c.column * kCellStepX), double(kCellY0 + c.row * kCellStepY), double(kCellW),
            double(kCellH)};
}

std::string Esc(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&')
            o += "&amp;";
        else if (c == '<')
            o += "&lt;";
        else if (c == '>')
            o += "&gt;";
        else if (c == '"')
            o += "&quot;";
        else
            o += c;
    }
    return o;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

std::string RectTag(double x, double y, double w, double h, const std::string& fill, double rx = 0,
                    const std::string& extra = "") {
    std::ostringstream o;
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h) << "\"";
    if (rx > 0) o << " rx=\"" << N(rx) << "\"";
    o << " fill=\"" << fill << "\"" << extra << "/>";
    return o.str();
}

std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                    const std::string& extra = "") {
    std::ostringstream o;
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" rx=\"" << N(rx) << "\" ry=\"" << N(ry)
      << "\" fill=\"" << fill << "\"" << extra << "/>";
    return o.str();
}

std::string Text(double x, double y, double size, const std::string& fill, const std::string& text,
                 const char* anchor = "middle", bool bold = true) {
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"DejaVu Sans\" font-size=\"" << N(size)
      << "\"" << (bold ? " font-weight=\"bold\"" : "") << " text-anchor=\"" << anchor << "\" fill=\"" << fill
      << "\">" << Esc(text) << "</text>";
    return o.str();
}

// The stake a label names ("Blackjack, $25 table" gives "$25"), or "".
std::string StakeOf(const std::string& label) {
    const size_t d = label.find('$');
    if (d == std::string::npos) return "";
    size_t e = d + 1;
    while (e < label.size() && (isdigit(static_cast<unsigned char>(label[e])) || label[e] == ','))
        ++e;
    return label.substr(d, e - d);
}

// A stroke attribute, with its width when one is given, for the tags' `extra`.
std::string Stroke(const char* colour, const char* width = nullptr) {
    std::string s = std::string(" stroke=\"") + colour + "\"";
    if (width) s += std::string(" stroke-width=\"") + width + "\"";
    return s;
}

// A radial gradient about (cx, cy) of the painted box; a stop's opacity only where given.
struct RadialStop {
    const char* offset;
    const char* colour;
    const char* opacity = nullptr;
};
std::string RadialGradient(const char* id, const char* cx, const char* cy, const char* r,
                           std::initializer_list<RadialStop> stops) {
    std::string s =
        std::string("<radialGradient id=\"") + id + "\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + r + "\">";
    for (const RadialStop& stop : stops) {
        s += std::string("<stop offset=\"") + stop.offset + "\" stop-color=\"" + stop.colour + "\"";
        if (stop.opacity) s += std::string(" stop-opacity=\"") + stop.opacity + "\"";
        s += "/>";
    }
    return s + "</radialGradient>";
}

// Gradients and filters every floor picture shares.
const std::string kDefs =
    svg::VerticalGradient("wood", {{"0", kWoodHighlight}, {"0.45", kWood}, {"1", kWoodDark}}) +
    svg::VerticalGradient("gold", {{"0", kGoldLight}, {"0.5", kGold}, {"1", kGoldDark}}) +
    svg::VerticalGradient("chrome", {{"0", kChromeLight}, {"1", kChromeDark}}) +
    svg::VerticalGradient("navy", {{"0", kNavyLight}, {"1", kNavyDeep}}) +
    RadialGradient("felt", "0.5", "0.35", "0.7", {{"0", kFeltLight}, {"0.7", kFelt}, {"1", kFeltShade}}) +
    RadialGradient("bluefelt", "0.5", "0.35", "0.7",
                   {{"0", kBlueFeltLight}, {"0.7", kNavyLight}, {"1", kNavy}}) +
    RadialGradient("glow", "0.5", "0.5", "0.5",
                   {{"0", kBulbGlow, "1"}, {"0.35", kGoldLight, "0.8"}, {"1", kGold, "0"}}) +
    RadialGradient("lamp", "0.5", "0.5", "0.5", {{"0", kGoldLight, "0.55"}, {"1", kGoldLight, "0"}}) +
    "<filter id=\"soft\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\"><feGaussianBlur "
    "stdDeviation=\"3\"/></filter><filter id=\"blur1\" x=\"-50%\" y=\"-50%\" width=\"200%\" "
    "height=\"200%\"><feGaussianBlur stdDeviation=\"1.2\"/></filter>";

// A soft shadow under a thing standing on the floor, 2 pixels right and down.
std::string Shadow(const Rect& r, double rx) {
    return RectTag(r.x + 2, r.y + 2, r.w, r.h, kBlack, rx, " opacity=\"0.55\" filter=\"url(#soft)\"");
}

// ---------------------------------------------------------------- machines

struct MachineLook {
    const char* cabinet;
    const char* topper;
    const char* ink;
};

// Each machine's topper colour follows its name, so a row of machines is not one colour.
MachineLook LookOf(const FloorObject& o) {
    static const MachineLook looks[] = {
        {kWood, kGold, kWoodDark},        {kNavy, kNavyLight, kGoldLight},
        {kFeltShade, kFeltLight, kCream}, {kWoodDark, kTextHighlight, kCream},
        {kNavy, kGold, kNavyDeep},        {kChromeEdge, kChromeLight, kNavy},
    };
    if (o.kind == "sultan-slot") return {kNavy, kGold, kNavyDeep};
    if (o.kind == "roadkill-slot") return {kWoodDark, kGoldLight, kNavyDeep};
    if (o.kind == "video-poker") return {kNavyDeep, kNavyLight, kGoldLight};
    if (o.kind == "video-blackjack") return {kFeltShade, kFelt, kGoldLight};
    unsigned h = 7;
    for (char c : o.label)
        h = h * 31 + static_cast<unsigned char>(c);
    return looks[h % (sizeof looks / sizeof looks[0])];
}

// A machine seen from the front and a little above: the top of the cabinet,
// the topper with the machine's sign, the screen, the button deck, and its
// stool in front.
std::string Machine(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    const double body = h - 12; // the stool takes the rest
    const MachineLook look = LookOf(o);
    s << Shadow({x, y + 4, w, body - 4}, 3);
    // Cabinet and its top face.
    s << RectTag(x, y + 4, w, body - 4, look.cabinet, 3, Stroke(kNavyDeep, "1"));
    s << "<path d=\"M" << N(x + 2) << " " << N(y + 5) << " L" << N(x + 5) << " " << N(y) << " L"
      << N(x + w - 5) << " " << N(y) << " L" << N(x + w - 2) << " " << N(y + 5)
      << " Z\" fill=\"url(#chrome)\"/>";
    // Topper.
    const double tw = w - 6, th = 12;
    if (o.kind == "sultan-slot") {
        s << "<path d=\"M" << N(x + 3) << " " << N(y + 16) << " Q" << N(x + w / 2) << " " << N(y - 6) << " "
          << N(x + w - 3) << " " << N(y + 16) << " Z\" fill=\"url(#gold)\" stroke=\"" << kGoldDark << "\"/>";
        s << Ellipse(x + w / 2, y + 9, 4, 4, kNavyLight, Stroke(kGoldLight));
    } else if (o.kind == "roadkill-slot") {
        s << "<path d=\"M" << N(x + w / 2) << " " << N(y + 1) << " L" << N(x + w - 4) << " " << N(y + 9)
          << " L" << N(x + w / 2) << " " << N(y + 17) << " L" << N(x + 4) << " " << N(y + 9) << " Z\" fill=\""
          << kGoldLight << "\" stroke=\"" << kNavyDeep << "\" stroke-width=\"1.2\"/>";
        s << RectTag(x + w / 2 - 6, y + 8, 12, 2, kNavyDeep);
    } else {
        s << RectTag(x + 3, y + 3, tw, th, look.topper, 2, Stroke(kGoldDark, "0.8"));
        s << Text(x + w / 2, y + 12, 6.5, look.ink,
                  o.kind == "video-poker"       ? "POKER"
                  : o.kind == "video-blackjack" ? "21"
                                                : StakeOf(o.label));
    }
    // Screen.
    const double sy = y + 18, sh = body * 0.3;
    if (o.kind == "video-poker" || o.kind == "video-blackjack") {
        s << RectTag(x + 4, sy, w - 8, sh, o.kind == "video-poker" ? kNavy : kFelt, 1.5, Stroke(kChromeEdge));
        const int cards = o.kind == "video-poker" ? 5 : 2;
        const double cw = (w - 12) / 5.0;
        for (int c = 0; c < cards; ++c) {
            const double cx = o.kind == "video-poker" ? x + 6 + c * cw : x + w / 2 - cw + c * cw;
            s << RectTag(cx + 0.3, sy + 3, cw - 0.8, sh - 6, kCream, 0.8);
            s << Ellipse(cx + cw / 2 - 0.2, sy + sh / 2, 1, 1.2, c % 2 ? kTextHighlight : kNavyDeep);
        }
    } else {
        s << RectTag(x + 4, sy, w - 8, sh, kCream, 1.5, Stroke(kChromeEdge));
        const double rw = (w - 10) / 3.0;
        static const char* marks[] = {kTextHighlight, kGold, kNavy, kFelt};
        for (int r = 0; r < 3; ++r) {
            const double rx = x + 5 + r * rw;
            if (r > 0) s << RectTag(rx - 0.4, sy + 1, 0.8, sh - 2, kChromeDark);
            s << Ellipse(rx + rw / 2, sy + sh / 2, rw * 0.26, sh * 0.22, marks[(r + o.x / 7 + o.y / 11) % 4]);
        }
        s << RectTag(x + 4, sy + sh / 2 - 0.4, w - 8, 0.8, kTextHighlight, 0, " opacity=\"0.6\"");
    }
    // Button deck.
    const double dy = sy + sh + 3;
    s << RectTag(x + 2, dy, w - 4, 5, "url(#chrome)", 1);
    s << Ellipse(x + 7, dy + 2.5, 1.6, 1.4, kTextHighlight);
    s << Ellipse(x + w - 7, dy + 2.5, 1.6, 1.4, kFelt);
    s << RectTag(x + w / 2 - 3, dy + 1, 6, 3, kGold, 1);
    // Coin tray and base.
    s << RectTag(x + 5, y + body - 7, w - 10, 3, kChromeEdge, 1);
    // Stool.
    s << Ellipse(x + w / 2 + 1.5, y + h - 3.5, w * 0.28, 4, kBlack,
                 " opacity=\"0.4\" filter=\"url(#blur1)\"");
    s << Ellipse(x + w / 2, y + h - 5, w * 0.26, 4, kWood, Stroke(kWoodDark));
    s << Ellipse(x + w / 2, y + h - 6, w * 0.2, 2.6, kWoodHighlight);
    return s.str();
}

std::string MachineOutline(const FloorObject& o) {
    std::ostringstream s;
    s << RectTag(o.x, o.y, o.w, o.h - 12, kBlack, 3);
    s << Ellipse(o.x + o.w / 2.0, o.y + o.h - 5, o.w * 0.28, 4.5, kBlack);
    return s.str();
}

// ---------------------------------------------------------------- tables

// A table seen from the players' side: the dealer stands behind the straight
// edge at the top, the players sit around the curve.
std::string HalfMoonTable(const FloorObject& o, const char* feltFill, const std::string& name, int seats) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    const double cx = x + w / 2, top = y + 10, rx = w / 2 - 2, ry = h - 26;
    auto moon = [&](double inset, double lift) {
        std::ostringstream p;
        p << "M" << N(cx - rx + inset) << " " << N(top + lift) << " A" << N(rx - inset) << " "
          << N(ry - inset * 0.6) << " 0 0 0 " << N(cx + rx - inset) << " " << N(top + lift) << " Z";
        return p.str();
    };
    // Chairs around the curve, behind the rail's front.
    for (int i = 0; i < seats; ++i) {
        const double a = kPi * (0.12 + 0.76 * (i + 0.5) / seats);
        const double sx = cx + std::cos(a) * (rx + 1), sy = top + std::sin(a) * (ry + 8);
        s << Ellipse(sx + 1.5, sy + 2, 6, 4, kBlack, " opacity=\"0.45\" filter=\"url(#blur1)\"");
        s << Ellipse(sx, sy, 6, 4, kWood, Stroke(kWoodDark));
        s << Ellipse(sx, sy - 1, 4.5, 2.6, kWoodHighlight);
    }
    s << "<path d=\"" << moon(0, 4) << "\" fill=\"" << kBlack
      << "\" opacity=\"0.55\" filter=\"url(#soft)\"/>";
    // The rail's front edge, then the rail, then the felt.
    s << "<path d=\"" << moon(0, 4) << "\" fill=\"" << kWoodDark << "\"/>";
    s << "<path d=\"" << moon(0, 0) << "\" fill=\"url(#wood)\" stroke=\"" << kWoodDark
      << "\" stroke-width=\"0.8\"/>";
    s << "<path d=\"" << moon(5, 0) << "\" fill=\"" << feltFill << "\"/>";
    // Betting spots along the curve, near the rail so the name fits above them.
    for (int i = 0; i < seats; ++i) {
        const double a = kPi * (0.12 + 0.76 * (i + 0.5) / seats);
        const double bx = cx + std::cos(a) * (rx - 10), by = top + std::sin(a) * (ry - 7);
        s << Ellipse(bx, by, 4.5, 2.8, "none", Stroke(kGoldLight, "0.8"));
    }
    // The dealer's chip tray and the game's name printed on the felt.
    s << RectTag(cx - 16, top + 1, 32, 5, kWoodDark, 1);
    for (int i = 0; i < 7; ++i)
        s << RectTag(cx - 15 + i * 4.3, top + 1.6, 3.4, 3.8,
                     i % 3 == 0   ? kTextHighlight
                     : i % 3 == 1 ? kCream
                                  : kNavy,
                     0.8);
    s << Text(cx, top + 12.5, 6, kGoldLight, name);
    // The stake placard at the dealer's left.
    const std::string stake = StakeOf(o.label);
    if (!stake.empty()) {
        s << RectTag(cx + 20, y + 1, 22, 10, "url(#navy)", 1.5, Stroke(kGold, "0.8"));
        s << Text(cx + 31, y + 8.6, 6.5, kGoldLight, stake);
    }
    // The dealer.
    s << Ellipse(cx, top - 4, 7, 4, kNavyDeep);
    s << Ellipse(cx, top - 6.5, 3.2, 3.2, kFloorSkin);
    return s.str();
}

std::string HalfMoonOutline(const FloorObject& o) {
    std::ostringstream s;
    const double cx = o.x + o.w / 2.0, top = o.y + 10, rx = o.w / 2.0 - 2, ry = o.h - 26;
    s << "<path d=\"M" << N(cx - rx) << " " << N(top + 4) << " A" << N(rx) << " " << N(ry + 10) << " 0 0 0 "
      << N(cx + rx) << " " << N(top + 4) << " Z\" fill=\"" << kBlack << "\"/>";
    s << RectTag(cx - rx, o.y, 2 * rx, 14, kBlack);
    return s.str();
}

// An oval table (poker, baccarat) with chairs all round and the dealer at the top.
std::string OvalTable(const FloorObject& o, const char* feltFill, const std::string& name, int seats) {
    std::ostringstream s;
    const double cx = o.x + o.w / 2.0, cy = o.y + o.h / 2.0 - 2, rx = o.w / 2.0 - 8, ry = o.h / 2.0 - 10;
    for (int i = 0; i < seats; ++i) {
        const double a = 2 * kPi * (i + 0.5) / seats + kPi / 2;
        if (std::fabs(std::cos(a - kPi / 2)) > 0.97 && std::sin(a) < 0) continue;
        const double sx = cx + std::cos(a) * (rx + 5), sy = cy + std::sin(a) * (ry + 6);
        s << Ellipse(sx + 1.5, sy + 2, 5.5, 3.6, kBlack, " opacity=\"0.45\" filter=\"url(#blur1)\"");
        s << Ellipse(sx, sy, 5.5, 3.6, kWood, Stroke(kWoodDark));
        s << Ellipse(sx, sy - 1, 4, 2.3, kWoodHighlight);
    }
    s << Ellipse(cx + 2, cy + 6, rx, ry, kBlack, " opacity=\"0.55\" filter=\"url(#soft)\"");
    s << Ellipse(cx, cy + 4, rx, ry, kWoodDark);
    s << Ellipse(cx, cy, rx, ry, "url(#wood)", Stroke(kWoodDark, "0.8"));
    s << Ellipse(cx, cy, rx - 5, ry - 4, feltFill);
    s << Ellipse(cx, cy, rx - 12, ry - 9, "none", Stroke(kGoldLight, "0.6") + " opacity=\"0.7\"");
    s << Text(cx, cy + 2.5, 7, kGoldLight, name);
    // A pot of chips and a few cards in the middle.
    s << RectTag(cx - 14, cy + 5, 6, 4, kCream, 0.8) << RectTag(cx - 7, cy + 5, 6, 4, kCream, 0.8);
    s << Ellipse(cx + 10, cy + 7, 3, 1.8, kTextHighlight) << Ellipse(cx + 14, cy + 6, 3, 1.8, kNavy);
    s << Ellipse(cx, o.y + 6, 7, 4, kNavyDeep) << Ellipse(cx, o.y + 3.5, 3.2, 3.2, kFloorSkin);
    const std::string stake = StakeOf(o.label);
    if (!stake.empty()) {
        s << RectTag(cx + 12, o.y + 1, 24, 10, "url(#navy)", 1.5, Stroke(kGold, "0.8"));
        s << Text(cx + 24, o.y + 8.6, 6.5, kGoldLight, stake);
    }
    return s.str();
}

std::string OvalOutline(const FloorObject& o) {
    return Ellipse(o.x + o.w / 2.0, o.y + o.h / 2.0, o.w / 2.0, o.h / 2.0, kBlack);
}

// The craps table: a long tub with its rail, the layout at both ends.
std::string CrapsTable(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y + 8, w = o.w, h = o.h - 16;
    s << Shadow({x, y + 4, w, h}, h / 2);
    s << RectTag(x, y + 4, w, h, kWoodDark, h / 2.4);
    s << RectTag(x, y, w, h, "url(#wood)", h / 2.4, Stroke(kWoodDark, "0.8"));
    s << RectTag(x + 6, y + 5, w - 12, h - 10, "url(#felt)", h / 3);
    // The pass line round each end, the field in the middle.
    s << RectTag(x + 11, y + 9, w - 22, h - 18, "none", h / 4, Stroke(kCream, "0.8"));
    s << RectTag(x + w / 2 - 22, y + h / 2 - 6, 44, 12, "none", 2, Stroke(kGoldLight, "0.8"));
    s << Text(x + w / 2, y + h / 2 + 2.5, 6, kGoldLight, "FIELD");
    s << Text(x + 24, y + h / 2 + 2.5, 5.5, kCream, "PASS");
    s << Text(x + w - 24, y + h / 2 + 2.5, 5.5, kCream, "PASS");
    // Two dice.
    s << RectTag(x + w / 2 + 26, y + h / 2 - 4, 5, 5, kCream, 1)
      << RectTag(x + w / 2 + 33, y + h / 2 - 2, 5, 5, kCream, 1);
    s << Ellipse(x + w / 2 + 28.5, y + h / 2 - 1.5, 0.8, 0.8, kTextHighlight)
      << Ellipse(x + w / 2 + 35.5, y + h / 2 + 0.5, 0.8, 0.8, kTextHighlight);
    // The crew behind the table and players along the front.
    for (int i = 0; i < 3; ++i)
        s << Ellipse(x + w / 2 - 30 + i * 30, y - 3, 6, 3.6, kNavyDeep)
          << Ellipse(x + w / 2 - 30 + i * 30, y - 5, 3, 3, kFloorSkin);
    for (int i = 0; i < 6; ++i)
        s << Ellipse(x + 16 + i * (w - 32) / 5, y + h + 5, 5, 3.2, kWood, Stroke(kWoodDark));
    const std::string stake = StakeOf(o.label);
    if (!stake.empty()) {
        s << RectTag(x + w - 36, o.y, 26, 10, "url(#navy)", 1.5, Stroke(kGold, "0.8"));
        s << Text(x + w - 23, o.y + 7.6, 6.5, kGoldLight, stake);
    }
    return s.str();
}

// The roulette table: the wheel at the left end, the layout of numbers beside it.
std::string RouletteTable(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y + 8, w = o.w, h = o.h - 18;
    s << Shadow({x, y + 4, w, h}, 8);
    s << RectTag(x, y + 4, w, h, kWoodDark, 8);
    s << RectTag(x, y, w, h, "url(#wood)", 8, Stroke(kWoodDark, "0.8"));
    s << RectTag(x + 5, y + 4, w - 10, h - 8, "url(#felt)", 5);
    // The wheel.
    const double wx = x + 24, wy = y + h / 2, wr = h / 2 - 3;
    s << Ellipse(wx, wy, wr + 2, wr * 0.8 + 2, "url(#wood)", Stroke(kWoodDark));
    for (int i = 0; i < 18; ++i) {
        const double a0 = 2 * kPi * i / 18, a1 = 2 * kPi * (i + 1) / 18;
        std::ostringstream p;
        p << "M" << N(wx) << " " << N(wy) << " L" << N(wx + std::cos(a0) * wr) << " "
          << N(wy + std::sin(a0) * wr * 0.8) << " L" << N(wx + std::cos(a1) * wr) << " "
          << N(wy + std::sin(a1) * wr * 0.8) << " Z";
        s << "<path d=\"" << p.str() << "\" fill=\""
          << (i == 0  ? kFelt
              : i % 2 ? kVelvetRed
                      : kNavyDeep)
          << "\"/>";
    }
    s << Ellipse(wx, wy, wr * 0.45, wr * 0.36, "url(#gold)");
    s << Ellipse(wx + wr * 0.7, wy - wr * 0.3, 1.2, 1.2, kCream);
    // The layout: three rows of twelve.
    const double lx = x + 50, ly = y + 7, lw = w - 62, lh = h - 14;
    const double cw = lw / 12, ch = lh / 3;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 12; ++c) {
            const int n = c * 3 + (3 - r);
            static const int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
            bool red = false;
            for (int v : reds)
                red |= v == n;
            s << RectTag(lx + c * cw, ly + r * ch, cw - 0.6, ch - 0.6, red ? kVelvetRed : kNavyDeep);
        }
    s << RectTag(lx - 0.5, ly - 0.5, lw, lh, "none", 0, Stroke(kCream, "0.6"));
    for (int i = 0; i < 5; ++i)
        s << Ellipse(x + 50 + i * (w - 60) / 4, y + h + 5, 5, 3.2, kWood, Stroke(kWoodDark));
    const std::string stake = StakeOf(o.label);
    if (!stake.empty()) {
        s << RectTag(x + w - 34, o.y, 26, 10, "url(#navy)", 1.5, Stroke(kGold, "0.8"));
        s << Text(x + w - 21, o.y + 7.6, 6.5, kGoldLight, stake);
    }
    return s.str();
}

std::string LongOutline(const FloorObject& o) {
    return RectTag(o.x, o.y, o.w, o.h, kBlack, 10);
}

// ---------------------------------------------------------------- the rest of the floor

// A stand with a trophy and a banner: the table tournaments sign up here.
std::string TournamentDesk(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    s << Shadow({x + 4, y + 26, w - 8, h - 30}, 3);
    s << RectTag(x + 4, y + 26, w - 8, h - 30, "url(#wood)", 3, Stroke(kWoodDark));
    s << RectTag(x + 4, y + 26, w - 8, 4, "url(#gold)");
    // Banner.
    s << RectTag(x + 2, y + 2, w - 4, 14, "url(#navy)", 2, Stroke(kGold));
    s << Text(x + w / 2, y + 12, 7, kGoldLight, "TOURNAMENT");
    // Trophy.
    const double tx = x + w / 2, ty = y + 18;
    s << "<path d=\"M" << N(tx - 7) << " " << N(ty) << " L" << N(tx + 7) << " " << N(ty) << " Q" << N(tx + 6)
      << " " << N(ty + 9) << " " << N(tx) << " " << N(ty + 10) << " Q" << N(tx - 6) << " " << N(ty + 9) << " "
      << N(tx - 7) << " " << N(ty) << " Z\" fill=\"url(#gold)\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"0.6\"/>";
    s << RectTag(tx - 1.2, ty + 10, 2.4, 4, kGold) << RectTag(tx - 5, ty + 13, 10, 3, kGoldDark, 1);
    // The game's name on the desk front.
    std::string name = o.label.substr(0, o.label.find(" tournament"));
    s << Text(x + w / 2, y + h - 12, 6, kGoldLight, Upper(name));
    return s.str();
}

// The poker tournament: a stage with the final table and a marquee.
std::string PokerTournament(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    s << Shadow({x, y + 18, w, h - 18}, 6);
    s << RectTag(x, y + 18, w, h - 18, kNavyLight, 6, Stroke(kGold, "1.2"));
    s << RectTag(x + 4, y + 22, w - 8, h - 26, "none", 4, Stroke(kGoldLight, "0.6") + " opacity=\"0.6\"");
    s << RectTag(x + 2, y, w - 4, 18, "url(#wood)", 2, Stroke(kWoodDark));
    s << RectTag(x + 8, y + 3, w - 16, 12, kNavyDeep, 1.5);
    s << Text(x + w / 2, y + 12, 8, kGoldLight, "POKER TOURNAMENT");
    FloorObject table = o;
    table.x = int(x + 24);
    table.y = int(y + 26);
    table.w = int(w - 48);
    table.h = int(h - 30);
    table.label = "";
    s << OvalTable(table, "url(#felt)", "FINAL TABLE", 10);
    return s.str();
}

// The racebook: a wall of screens showing the track, with seats before it.
std::string HorseRacing(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    s << Shadow({x, y, w, h - 22}, 3);
    s << RectTag(x, y, w, h - 22, "url(#wood)", 3, Stroke(kWoodDark));
    s << RectTag(x + 4, y + 20, w - 8, h - 48, kNavyDeep, 2);
    // The track: an oval of turf in a sand ring, and the field of runners.
    const double cx = x + w / 2, cy = y + 20 + (h - 48) / 2, rx = w / 2 - 16, ry = (h - 48) / 2 - 6;
    s << Ellipse(cx, cy, rx, ry, kTrackSand);
    s << Ellipse(cx, cy, rx - 7, ry - 6, "url(#felt)");
    s << Ellipse(cx, cy, rx - 3.5, ry - 3, "none", Stroke(kCream, "0.6"));
    static const char* silks[] = {kTextHighlight, kCream, kNavyLight, kGold, kVelvetRed, kNavyDeep};
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * (0.55 + 0.05 * i);
        s << Ellipse(cx + std::cos(a) * (rx - 3.5) - i * 2.5, cy + std::sin(a) * (ry - 3), 2.4, 1.6,
                     silks[i]);
    }
    s << RectTag(cx - 28, cy - 5, 56, 10, kNavyDeep, 1.5, " opacity=\"0.8\"");
    s << Text(cx, cy + 2.5, 7, kGoldLight, "DOVRA DOWNS");
    // The sign above and the odds boards at the sides.
    s << RectTag(x + 4, y + 3, w - 8, 14, kNavyDeep, 2, Stroke(kGold));
    s << Text(x + w / 2, y + 13, 8, kGoldLight, "RACEBOOK");
    for (int i = 0; i < 4; ++i) {
        s << RectTag(x + 7, y + 24 + i * 9, 10, 6, kNavy)
          << Text(x + 12, y + 29 + i * 9, 5, kGoldLight, std::to_string(i * 2 + 3));
        s << RectTag(x + w - 17, y + 24 + i * 9, 10, 6, kNavy)
          << Text(x + w - 12, y + 29 + i * 9, 5, kGoldLight, std::to_string(9 - i * 2));
    }
    // Rows of seats.
    for (int i = 0; i < 9; ++i) {
        const double sx = x + 16 + i * (w - 32) / 8;
        s << Ellipse(sx + 1.5, y + h - 9, 8, 4, kBlack, " opacity=\"0.4\" filter=\"url(#blur1)\"");
        s << RectTag(sx - 8, y + h - 16, 16, 9, kWood, 3, Stroke(kWoodDark));
        s << RectTag(sx - 6, y + h - 19, 12, 4, kVelvetRed, 1.5);
    }
    return s.str();
}

// The keno lounge: the big board of eighty numbers and easy chairs.
std::string Keno(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    s << Shadow({x, y, w, h - 26}, 3);
    s << RectTag(x, y, w, h - 26, "url(#wood)", 3, Stroke(kWoodDark));
    s << RectTag(x + 4, y + 17, w - 8, h - 47, kNavyDeep, 2);
    s << RectTag(x + 4, y + 3, w - 8, 12, kNavy, 2, Stroke(kGold));
    s << Text(x + w / 2, y + 12.5, 8, kGoldLight, "KENO");
    const double gx = x + 8, gy = y + 20, gw = (w - 16) / 10, gh = (h - 53) / 8;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 10; ++c) {
            const int n = r * 10 + c + 1;
            const bool lit = (n * 37) % 80 < 20;
            s << RectTag(gx + c * gw + 0.4, gy + r * gh + 0.4, gw - 0.8, gh - 0.8, lit ? kGold : kNavyLight,
                         0.6);
        }
    for (int i = 0; i < 4; ++i) {
        const double sx = x + 22 + i * (w - 44) / 3;
        s << Ellipse(sx + 2, y + h - 8, 12, 5, kBlack, " opacity=\"0.4\" filter=\"url(#blur1)\"");
        s << RectTag(sx - 12, y + h - 18, 24, 12, kVelvetRed, 4, Stroke(kWoodDark));
        s << RectTag(sx - 10, y + h - 22, 20, 6, kTextHighlight, 2);
    }
    return s.str();
}

// The loan office: a counter under a brass grille.
std::string Loan(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    s << Shadow({x, y + 14, w, h - 14}, 3);
    s << RectTag(x, y + 14, w, h - 20, "url(#wood)", 3, Stroke(kWoodDark));
    s << RectTag(x + 5, y + 20, w - 10, h - 44, kCream, 1, " opacity=\"0.25\"");
    for (int i = 0; i < 9; ++i)
        s << RectTag(x + 8 + i * (w - 16) / 8, y + 20, 1.4, h - 44, "url(#gold)");
    s << RectTag(x + w / 2 - 12, y + h - 30, 24, 8, kNavyDeep, 1);
    s << RectTag(x, y + h - 24, w, 10, "url(#gold)", 2, Stroke(kGoldDark));
    s << RectTag(x + 2, y, w - 4, 14, "url(#navy)", 2, Stroke(kGold));
    s << Text(x + w / 2, y + 10.5, 8, kGoldLight, "LOAN OFFICE");
    s << Ellipse(x + w / 2, y + 32, 6, 4, kNavyDeep) << Ellipse(x + w / 2, y + 29, 3.2, 3.2, kFloorSkin);
    return s.str();
}

// An archway to another part of the floor, with a runner and chevrons pointing through.
std::string Passage(const FloorObject& o) {
    std::ostringstream s;
    const double x = o.x, y = o.y, w = o.w, h = o.h;
    s << RectTag(x + 14, y + 20, w - 28, h - 20, kVelvetRed, 2, " opacity=\"0.9\"");
    s << RectTag(x + 17, y + 20, w - 34, h - 20, "none", 1, Stroke(kGold, "0.8"));
    for (int i = 0; i < 3; ++i) {
        const double cy = y + 34 + i * 12;
        s << "<path d=\"M" << N(x + w / 2 - 9) << " " << N(cy + 5) << " L" << N(x + w / 2) << " " << N(cy)
          << " L" << N(x + w / 2 + 9) << " " << N(cy + 5) << "\" fill=\"none\" stroke=\"" << kGoldLight
          << "\" stroke-width=\"2\"/>";
    }
    // Pillars and the arch's sign.
    s << Shadow({x, y + 4, 10, h - 8}, 2) << Shadow({x + w - 10, y + 4, 10, h - 8}, 2);
    s << RectTag(x, y + 4, 10, h - 8, "url(#wood)", 2, Stroke(kWoodDark));
    s << RectTag(x + w - 10, y + 4, 10, h - 8, "url(#wood)", 2, Stroke(kWoodDark));
    s << RectTag(x, y + 4, 10, 3, "url(#gold)") << RectTag(x + w - 10, y + 4, 10, 3, "url(#gold)");
    s << RectTag(x + 1, y, w - 2, 19, "url(#navy)", 3, Stroke(kGold, "1.2"));
    std::string where = o.label;
    for (const char* lead : {"To the ", "To "})
        if (where.rfind(lead, 0) == 0) {
            where = where.substr(strlen(lead));
            break;
        }
    // Two lines when the name is long.
    const size_t space = where.size() > 12 ? where.find(' ', where.size() / 2 - 2) : std::string::npos;
    if (space != std::string::npos) {
        s << Text(x + w / 2, y + 8.5, 6, kGoldLight, Upper(where.substr(0, space)));
        s << Text(x + w / 2, y + 15.5, 6, kGoldLight, Upper(where.substr(space + 1)));
    } else {
        s << Text(x + w / 2, y + 12.5, 7, kGoldLight, Upper(where));
    }
    return s.str();
}

std::string BoxOutline(const FloorObject& o) {
    return RectTag(o.x, o.y, o.w, o.h, kBlack, 3);
}

bool IsMachine(const std::string& k) {
    return k == "slot" || k == "sultan-slot" || k == "roadkill-slot" || k == "video-poker" ||
           k == "video-blackjack";
}

bool IsHalfMoon(const std::string& k) {
    return k == "blackjack" || k == "caribbean" || k == "let-it-ride" || k == "three-card" || k == "pai-gow";
}

std::string DrawObject(const FloorObject& o) {
    const std::string& k = o.kind;
    if (IsMachine(k)) return Machine(o);
    if (k == "blackjack") return HalfMoonTable(o, "url(#felt)", "BLACKJACK", 5);
    if (k == "caribbean") return HalfMoonTable(o, "url(#bluefelt)", "CARIBBEAN STUD", 5);
    if (k == "let-it-ride") return HalfMoonTable(o, "url(#felt)", "LET IT RIDE", 5);
    if (k == "three-card") return HalfMoonTable(o, "url(#bluefelt)", "THREE CARD", 5);
    if (k == "pai-gow") return HalfMoonTable(o, "url(#felt)", "PAI GOW", 6);
    if (k == "baccarat") return OvalTable(o, "url(#felt)", "BACCARAT", 10);
    if (k == "poker") return OvalTable(o, "url(#felt)", "", 9);
    if (k == "craps") return CrapsTable(o);
    if (k == "roulette") return RouletteTable(o);
    if (k == "tournament") return TournamentDesk(o);
    if (k == "poker-tournament") return PokerTournament(o);
    if (k == "horse-racing") return HorseRacing(o);
    if (k == "keno") return Keno(o);
    if (k == "loan") return Loan(o);
    return Passage(o);
}

std::string OutlineOf(const FloorObject& o) {
    const std::string& k = o.kind;
    if (IsMachine(k)) return MachineOutline(o);
    if (IsHalfMoon(k)) return HalfMoonOutline(o);
    if (k == "baccarat" || k == "poker") return OvalOutline(o);
    if (k == "craps" || k == "roulette") return LongOutline(o);
    return BoxOutline(o);
}

// ---------------------------------------------------------------- the floor itself

// The carpet (or parquet, or marble) of each area, as a pattern.
std::string FloorPattern(int area) {
    std::ostringstream s;
    s << "<pattern id=\"floor\" width=\"48\" height=\"28\" patternUnits=\"userSpaceOnUse\">";
    if (area == 7) {
        // Parquet with a gold inlay.
        s << RectTag(0, 0, 48, 28, kWoodDark) << RectTag(0, 0, 24, 14, kWood)
          << RectTag(24, 14, 24, 14, kWood);
        s << RectTag(0, 13.5, 48, 0.6, kGoldDark, 0, " opacity=\"0.7\"")
          << RectTag(23.7, 0, 0.6, 28, kGoldDark, 0, " opacity=\"0.7\"");
    } else if (area == 8) {
        // Marble squares set on the angle.
        s << RectTag(0, 0, 48, 28, kMarble) << "<path d=\"M24 0 L48 14 L24 28 L0 14 Z\" fill=\"" << kCream
          << "\"/>";
        s << "<path d=\"M24 0 L48 14 L24 28 L0 14 Z\" fill=\"none\" stroke=\"" << kChromeDark
          << "\" stroke-width=\"0.8\"/>";
        s << Ellipse(24, 14, 2, 1.2, kGold);
    } else {
        const char* base = area == 2 ? kFeltShade : kNavyDeep;
        const char* motif = area == 2 ? kFelt : kNavy;
        s << RectTag(0, 0, 48, 28, base);
        s << "<path d=\"M24 2 L42 14 L24 26 L6 14 Z\" fill=\"" << motif << "\"/>";
        s << "<path d=\"M24 7 L34 14 L24 21 L14 14 Z\" fill=\"none\" stroke=\"" << kGoldDark
          << "\" stroke-width=\"0.8\"/>";
        s << Ellipse(24, 14, 1.6, 1, kGold) << Ellipse(0, 0, 2, 1.3, kGoldDark)
          << Ellipse(48, 0, 2, 1.3, kGoldDark) << Ellipse(0, 28, 2, 1.3, kGoldDark)
          << Ellipse(48, 28, 2, 1.3, kGoldDark);
    }
    s << "</pattern>";
    return s.str();
}

// The back wall along the top: panels, sconces and the area's name.
std::string BackWall(const FloorArea& a) {
    std::ostringstream s;
    s << RectTag(0, 0, 640, 30, "url(#wood)");
    for (int i = 0; i < 16; ++i)
        s << RectTag(6 + i * 40, 4, 32, 20, "none", 2, Stroke(kWoodDark, "1"));
    s << RectTag(0, 28, 640, 2, "url(#gold)") << RectTag(0, 30, 640, 4, kBlack, 0, " opacity=\"0.35\"");
    for (int i = 0; i < 8; ++i) {
        const double sx = 40 + i * 80;
        s << Ellipse(sx, 12, 14, 10, "url(#lamp)") << RectTag(sx - 2, 8, 4, 8, "url(#gold)", 1);
    }
    (void)a;
    return s.str();
}

// The overview map: the nine parts of the casino seen from high above, the
// area shown among them marked by its own picture.
std::string OverviewMap(int shownArea) {
    std::ostringstream s;
    s << Shadow({double(kMapX), double(kMapY), double(kMapW), double(kMapH)}, 3);
    s << RectTag(kMapX, kMapY, kMapW, kMapH, "url(#navy)", 3, Stroke(kGold, "1.5"));
    s << RectTag(kMapX + 2.5, kMapY + 2.5, kMapW - 5, kMapH - 5, "none", 2, Stroke(kGoldDark, "0.6"));
    s << Text(kMapX + kMapW / 2.0, kMapY + 13, 8, kGoldLight, "CASINO FLOOR");
    static const char* fills[9] = {kVelvetRed, kFelt, kFeltShade, kNavyLight, kNavyLight,
                                   kSlate,     kFelt, kWood,      kChromeDark};
    static const char* marks[9] = {"KENO", "RACE", "POKER", "3 CARD", "STUD", "CRAPS", "21", "HIGH", "ENTRY"};
    for (int k = 0; k < 9; ++k) {
        const Rect c = CellOf(k);
        s << RectTag(c.x, c.y, c.w, c.h, fills[k], 2, Stroke(kNavyDeep, "0.8"));
        s << RectTag(c.x + 1, c.y + 1, c.w - 2, 1, kWhite, 0, " opacity=\"0.25\"");
        s << Text(c.x + c.w / 2, c.y + c.h / 2 + 2.6, 6.5, k == 8 ? kNavyDeep : kGoldLight, marks[k]);
    }
    (void)shownArea;
    return s.str();
}

// The bottom strip under the menu bar.
std::string MenuBand() {
    return RectTag(0, 450, 640, 30, kNavyDeep) + RectTag(0, 450, 640, 1.5, "url(#gold)");
}

// A sign of the area's furniture, filling its rectangle: the bar's counter
// with its bottles, its name and a row of stools in front; the entrance's
// carpet with the casino's name.
std::string Sign(const FloorSign& g) {
    std::ostringstream s;
    const double x = g.x, y = g.y, w = g.w, h = g.h;
    if (g.kind == "bar") {
        const double body = h - 20;
        s << Shadow({x, y, w, body}, 4);
        s << RectTag(x, y, w, body, "url(#wood)", 4, Stroke(kWoodDark));
        s << RectTag(x + 6, y + 6, w - 12, 12, kNavyDeep, 2);
        for (int i = 0; 14 * i + 14 <= w - 12; ++i)
            s << RectTag(x + 10 + i * 14, y + 8, 4, 8, i % 2 ? kGold : kFelt, 1);
        s << Text(x + w / 2, y + body * 0.73, 9, kGoldLight, Upper(g.text));
        for (int i = 0; 24 * i + 20 <= w; ++i)
            s << Ellipse(x + 10 + i * 24, y + h - 8, 6, 4, kVelvetRed, Stroke(kWoodDark));
    } else {
        s << RectTag(x, y, w, h, kVelvetRed, 0, " opacity=\"0.85\"");
        s << RectTag(x + 4, y, w - 8, h, "none", 0, Stroke(kGold, "1"));
        s << Text(x + w / 2, y + h * 0.54, 13, kGoldLight, Upper(g.text));
        s << Text(x + w / 2, y + h * 0.72, 7, kCream, "WELCOME");
    }
    return s.str();
}

// What each area shows besides its objects: the entrance's doors and
// fountain, the high-limit room's piano, lamps under the beacons, and the
// area's signs.
std::string Decor(const FloorArea& a) {
    std::ostringstream s;
    for (const FloorLight& l : a.lights)
        if (l.kind == "beacon") {
            const double cx = l.x + l.w / 2.0, cy = l.y + l.h / 2.0;
            s << Ellipse(cx, cy + 2, 14, 9, "url(#lamp)");
            s << Ellipse(cx, cy, 5, 3.4, "url(#gold)", Stroke(kGoldDark, "0.6"));
            s << Ellipse(cx, cy - 1, 2, 1.3, kCream);
        }
    if (a.number == 8) {
        // The fountain in the middle and the doors at the bottom.
        s << Ellipse(322, 262, 70, 34, kBlack, " opacity=\"0.4\" filter=\"url(#soft)\"");
        s << Ellipse(320, 258, 70, 34, "url(#gold)");
        s << Ellipse(320, 256, 62, 29, kNavyLight);
        s << Ellipse(320, 256, 50, 22, kBlueFeltLight, " opacity=\"0.7\"");
        s << Ellipse(320, 252, 14, 7, "url(#gold)") << RectTag(316, 232, 8, 20, "url(#gold)", 2);
        s << Ellipse(320, 230, 9, 4, kChromeDark, " opacity=\"0.8\"");
        s << RectTag(250, 392, 140, 58, "url(#wood)", 2, Stroke(kWoodDark));
        s << RectTag(256, 398, 62, 52, kChromeDark, 1, " opacity=\"0.55\"")
          << RectTag(322, 398, 62, 52, kChromeDark, 1, " opacity=\"0.55\"");
        s << RectTag(312, 420, 3, 12, "url(#gold)", 1) << RectTag(325, 420, 3, 12, "url(#gold)", 1);
    } else if (a.number == 7) {
        // A grand piano seen from above, lid open, its bench at the keys; and a velvet rope.
        s << Ellipse(374, 376, 60, 30, kBlack, " opacity=\"0.45\" filter=\"url(#soft)\"");
        s << RectTag(301, 361, 11, 22, "url(#wood)", 2, Stroke(kWoodDark));
        // The case, its long straight side at the back and the curved side in front.
        s << "<path d=\"M320 350 L396 350 C414 350 425 356 425 366 C425 376 417 380 405 384 C393 388 385 396 "
             "368 396 L320 396 Z\" fill=\""
          << kNavyDeep << "\" stroke=\"" << kChromeEdge << "\"/>";
        // The gold plate inside, strung from the keys to the tail: long at the back, short in front.
        s << "<path d=\"M337 354 L395 354 C409 354 419 359 419 366 C419 373 412 376 402 380 C391 384 383 391 "
             "368 391 L337 391 Z\" fill=\""
          << kBrass << "\" stroke=\"" << kBrassEdge << "\" stroke-width=\"0.6\"/>";
        for (int i = 0; i < 8; ++i) {
            const double y = 357.5 + i * 4.3, end = 410 - i * 6.5;
            s << "<line x1=\"339\" y1=\"" << N(y) << "\" x2=\"" << N(end) << "\" y2=\"" << N(y + 1.2)
              << "\" stroke=\"" << kBrassPale << "\" stroke-width=\"0.7\" opacity=\"0.8\"/>";
        }
        // The keyboard: white keys ruled apart, black keys in twos and threes.
        s << RectTag(321, 352, 12, 42, kCream) << RectTag(333, 351, 3, 44, kBlack);
        for (int k = 1; k < 14; ++k)
            s << RectTag(321, 352 + k * 3, 12, 0.5, kChromeEdge, 0, " opacity=\"0.6\"");
        for (int k : {1, 2, 4, 5, 6, 8, 9, 11, 12, 13})
            s << RectTag(321, 352 + k * 3 - 0.9, 7, 1.8, kBlack);
        s << RectTag(100, 420, 300, 2, kVelvetRed);
        for (int i = 0; i < 6; ++i)
            s << RectTag(98 + i * 60, 408, 4, 16, "url(#gold)", 1);
    }
    for (const FloorSign& g : a.signs)
        s << Sign(g);
    return s.str();
}

std::string Background(const FloorArea& a) {
    std::ostringstream s;
    s << SvgOpen(640, 480) << "<defs>" << kDefs << FloorPattern(a.number) << "</defs>";
    s << RectTag(0, 0, 640, 480, "url(#floor)");
    // A soft pool of light over the floor, darker towards the edges.
    s << RadialGradient("vignette", "0.5", "0.5", "0.75", {{"0.55", kBlack, "0"}, {"1", kBlack, "0.45"}});
    s << RectTag(0, 0, 640, 450, "url(#vignette)");
    s << BackWall(a) << Decor(a);
    // Objects from the back to the front, so nearer things overlap farther ones.
    std::vector<const FloorObject*> order;
    for (const FloorObject& o : a.objects)
        order.push_back(&o);
    std::stable_sort(order.begin(), order.end(),
                     [](const FloorObject* l, const FloorObject* r) { return l->y + l->h < r->y + r->h; });
    for (const FloorObject* o : order)
        s << DrawObject(*o);
    s << OverviewMap(a.number) << MenuBand() << "</svg>\n";
    return s.str();
}

// One cel per object, each its outline where the object stands.
Picture Hotspots(const FloorArea& a) {
    Picture p;
    p.number = floor::NumbersOf(a.number).hotspots;
    p.archive = kArchive;
    std::ostringstream s;
    s << SvgOpen(640, 480);
    for (const FloorObject& o : a.objects)
        s << OutlineOf(o);
    s << "</svg>\n";
    p.svgs["outlines.svg"] = s.str();
    for (const FloorObject& o : a.objects) {
        Cel c{"outlines.svg", o.x, o.y, o.w, o.h};
        c.hasOrigin = true;
        c.originX = -o.x;
        c.originY = -o.y;
        p.cels.push_back(c);
    }
    return p;
}

// ---------------------------------------------------------------- lights

// Cel i of n of a light: it brightens, holds, and settles to a faint glow.
double Level(int i, int n) {
    const double t = double(i) / (n - 1);
    if (t < 0.3) return 0.35 + t / 0.3 * 0.65;
    if (t < 0.6) return 1.0;
    return 1.0 - (t - 0.6) / 0.4 * 0.85;
}

std::string LightCel(const FloorLight& l, int i, double ox) {
    std::ostringstream s;
    const double w = l.w, h = l.h, lv = Level(i, l.cels);
    if (l.kind == "marquee") {
        // A row of bulbs along the sign's top edge (and its bottom edge when
        // the light covers the whole sign), chasing along.
        const int across = std::max(2, int(w / 7));
        const int rows = h > 12 ? 2 : 1;
        for (int row = 0; row < rows; ++row)
            for (int b = 0; b < across; ++b) {
                const double bx = ox + 3 + b * (w - 6) / (across - 1), by = row ? h - 3 : h / 2;
                const bool on = (b + i + row) % 3 == 0 || i == l.cels - 1;
                const double a = on ? (i == l.cels - 1 ? 0.35 : 1.0) : 0.25;
                s << Ellipse(bx, by, 3.2, 3.2, "url(#glow)", " opacity=\"" + N(a) + "\"");
                s << Ellipse(bx, by, 1.3, 1.3, on ? kBulbGlow : kGold,
                             " opacity=\"" + N(std::max(a, 0.5)) + "\"");
            }
    } else if (l.kind == "screen") {
        // The topper flashes; a sparkle runs across it.
        s << RectTag(ox + 1, 1, w - 2, h - 2, kBulbGlow, 2,
                     " opacity=\"" + N(0.55 * lv) + "\" filter=\"url(#blur1)\"");
        const double sx = ox + 2 + (w - 4) * double(i) / (l.cels - 1);
        s << "<path d=\"M" << N(sx) << " " << N(h / 2 - 4) << " L" << N(sx + 1) << " " << N(h / 2 - 1) << " L"
          << N(sx + 4) << " " << N(h / 2) << " L" << N(sx + 1) << " " << N(h / 2 + 1) << " L" << N(sx) << " "
          << N(h / 2 + 4) << " L" << N(sx - 1) << " " << N(h / 2 + 1) << " L" << N(sx - 4) << " " << N(h / 2)
          << " L" << N(sx - 1) << " " << N(h / 2 - 1) << " Z\" fill=\"" << kWhite << "\" opacity=\"" << N(lv)
          << "\"/>";
    } else if (l.kind == "sign") {
        // A neon rim that glows up and fades.
        s << RectTag(ox + 2, 2, w - 4, h - 4, "none", 3,
                     Stroke(kGoldLight, "2.2") + " opacity=\"" + N(lv) + "\" filter=\"url(#blur1)\"");
        s << RectTag(ox + 2, 2, w - 4, h - 4, "none", 3,
                     Stroke(kBulbGlow, "0.8") + " opacity=\"" + N(lv) + "\"");
    } else {
        // A chandelier's sparkle: a glow and a four-pointed star.
        const double cx = ox + w / 2, cy = h / 2, r = 3 + 5 * lv;
        s << Ellipse(cx, cy, r, r, "url(#glow)", " opacity=\"" + N(lv) + "\"");
        s << "<path d=\"M" << N(cx) << " " << N(cy - r) << " L" << N(cx + 1) << " " << N(cy - 1) << " L"
          << N(cx + r) << " " << N(cy) << " L" << N(cx + 1) << " " << N(cy + 1) << " L" << N(cx) << " "
          << N(cy + r) << " L" << N(cx - 1) << " " << N(cy + 1) << " L" << N(cx - r) << " " << N(cy) << " L"
          << N(cx - 1) << " " << N(cy - 1) << " Z\" fill=\"" << kWhite << "\" opacity=\""
          << N(std::min(1.0, lv + 0.1)) << "\"/>";
    }
    return s.str();
}

Picture Light(const FloorLight& l, int number) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.originX = -l.x;
    p.originY = -l.y;
    std::ostringstream s;
    s << SvgOpen(l.w * l.cels, l.h) << "<defs>" << kDefs << "</defs>";
    for (int i = 0; i < l.cels; ++i)
        s << LightCel(l, i, i * l.w);
    s << "</svg>\n";
    p.svgs["light.svg"] = s.str();
    for (int i = 0; i < l.cels; ++i)
        p.cels.push_back({"light.svg", i * l.w, 0, l.w, l.h});
    return p;
}

// ---------------------------------------------------------------- the overview map's pictures

// kind 0: the regions (solid), 1: the marker of the area shown, 2: the highlight under the pointer.
Picture MapPicture(int number, int kind) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    std::ostringstream s;
    s << SvgOpen(640, 480);
    for (int k = 0; k < 9; ++k) {
        const Rect c = CellOf(k);
        if (kind == 0) {
            s << RectTag(c.x, c.y, c.w, c.h, kBlack);
        } else if (kind == 1) {
            s << RectTag(c.x - 1, c.y - 1, c.w + 2, c.h + 2, "none", 3, Stroke(kGoldLight, "2"));
            s << RectTag(c.x + 1, c.y + 1, c.w - 2, c.h - 2, kGoldLight, 1.5, " opacity=\"0.25\"");
            s << "<path d=\"M" << N(c.x + c.w - 8) << " " << N(c.y + 2) << " L" << N(c.x + c.w - 2) << " "
              << N(c.y + 2) << " L" << N(c.x + c.w - 5) << " " << N(c.y + 7) << " Z\" fill=\"" << kGoldLight
              << "\" stroke=\"" << kGoldDark << "\" "
              << "stroke-width=\"0.5\"/>";
        } else {
            s << RectTag(c.x, c.y, c.w, c.h, kCream, 2, " opacity=\"0.35\"" + Stroke(kBulbGlow, "1"));
        }
    }
    s << "</svg>\n";
    p.svgs["map.svg"] = s.str();
    // Cel j is the region whose c(k) is j.
    for (int j = 0; j < 9; ++j)
        for (int k = 0; k < 9; ++k)
            if (kRegionCel[k] == j) {
                const Rect c = CellOf(k);
                Cel cel{"map.svg", int(c.x) - 2, int(c.y) - 2, int(c.w) + 4, int(c.h) + 4};
                cel.hasOrigin = true;
                cel.originX = -(int(c.x) - 2);
                cel.originY = -(int(c.y) - 2);
                p.cels.push_back(cel);
            }
    return p;
}

// ---------------------------------------------------------------- the doors

constexpr int kOpeningCels = 30;

double Ease(double t) {
    return t * t * (3 - 2 * t);
}

// The upper layer: the entrance doors, parting and sliding away; the last cel is empty.
std::string DoorsCel(int i) {
    std::ostringstream s;
    s << SvgOpen(640, 480) << "<defs>" << kDefs << "</defs>";
    if (i == kOpeningCels - 1) return s.str() + "</svg>\n";
    const double t = Ease(double(i) / (kOpeningCels - 2));
    const double shift = t * 330;
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? -shift : 320 + shift;
        s << "<g transform=\"translate(" << N(x0) << " 0)\">";
        s << RectTag(0, 0, 320, 480, "url(#wood)");
        s << RectTag(side == 0 ? 310 : 0, 0, 10, 480, kWoodDark);
        // Two tall glass panes and a gold monogram.
        s << RectTag(36, 40, 248, 300, kNavy, 4, " stroke=\"url(#gold)\" stroke-width=\"6\"");
        s << RectTag(48, 52, 224, 276, kNavyLight, 2, " opacity=\"0.8\"");
        s << "<path d=\"M60 70 L140 70 L60 170 Z\" fill=\"" << kWhite << "\" opacity=\"0.08\"/>";
        s << Ellipse(160, 190, 46, 46, "none", Stroke(kGold, "3"));
        s << Text(160, 212, 60, kGold, "D", "middle");
        s << RectTag(36, 366, 248, 80, kWoodDark, 4, " stroke=\"url(#gold)\" stroke-width=\"3\"");
        s << RectTag(52, 380, 216, 52, "url(#wood)", 3);
        s << RectTag(side == 0 ? 292 : 16, 200, 12, 90, "url(#gold)", 5, Stroke(kGoldDark));
        s << "</g>";
    }
    s << "</svg>\n";
    return s.str();
}

// The lower layer: the warm light of the floor pouring through the parting
// doors, fading as they open; the last cel is empty.
std::string GlowCel(int i) {
    std::ostringstream s;
    s << SvgOpen(640, 480);
    if (i < kOpeningCels - 1) {
        const double t = double(i) / (kOpeningCels - 2);
        const double a = 1.0 - Ease(t);
        s << "<defs>"
          << RadialGradient("burst", "0.5", "0.45", "0.7",
                            {{"0", kBulbGlow}, {"0.4", kGoldLight}, {"1", kGoldDark}})
          << "</defs>";
        s << RectTag(0, 0, 640, 480, "url(#burst)", 0, " opacity=\"" + N(a) + "\"");
    }
    s << "</svg>\n";
    return s.str();
}

Picture Opening(int number, bool upper) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    for (int i = 0; i < kOpeningCels; ++i) {
        const std::string name = "cel" + std::to_string(i) + ".svg";
        p.svgs[name] = upper ? DoorsCel(i) : GlowCel(i);
        p.cels.push_back({name});
    }
    return p;
}

// ---------------------------------------------------------------- the step

const char* const FLOOR_ART_RULES = "floor art rules 3";

bool RunFloorArt(const Context& ctx) {
    std::vector<FloorArea> areas;
    std::string error;
    if (!floor::ReadFloor(ctx.source, &areas, &error)) {
        fprintf(stderr, "mkdata: %s\n", error.c_str());
        return false;
    }
    std::vector<Picture> all;
    for (const FloorArea& a : areas) {
        const floor::AreaNumbers& n = floor::NumbersOf(a.number);
        Picture bg;
        bg.number = n.background;
        bg.archive = kArchive;
        bg.trim = false;
        bg.svgs["area.svg"] = Background(a);
        bg.cels.push_back({"area.svg"});
        all.push_back(std::move(bg));
        all.push_back(Hotspots(a));
        for (size_t j = 0; j < a.lights.size(); ++j)
            all.push_back(Light(a.lights[j], n.firstLight + int(j)));
    }
    all.push_back(MapPicture(3200120, 0));
    all.push_back(MapPicture(3200118, 1));
    all.push_back(MapPicture(3200119, 2));
    all.push_back(Opening(3200116, false));
    all.push_back(Opening(3200117, true));
    return shellart::BuildTemplatePictures(ctx, all, "floorart", "floor art", FLOOR_ART_RULES);
}

Registrar floorart("floor art", 24, &RunFloorArt);

} // namespace

} // namespace mkdata::floorart
