// The RoadKill machine's pictures, made from templates: a cabinet on a
// highway at night with its marquee, the two reel windows, the pickup's bed
// where the bonus collection piles up, the dashboard clock of the timed
// bonus, the odometer windows of paid, credits and bet; the reels' critters
// on warning signs (the skunk wild), the spinning blur, the skid marks and
// the tyre smoke of the stop, the spinning hubcap, the roadside signs, the
// pay table printed from the rules' pays, the collection ladder, the coin
// plates, the odometer and clock digits, and the deck's buttons. Each picture
// lies where the screen shows it (games/slots/RoadKillLayout.h).
#include "data/DataIds.h"
#include "games/slots/RoadKillLayout.h"
#include "games/slots/RoadKillSlot.h"
#include "tools/mkdata/BlackjackArt.h"
#include "tools/mkdata/MachineArt.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::roadkillart {
namespace {

using machineart::Rect;
using machineart::Text;
using shellart::Picture;
using shellart::SvgOpen;
using svg::Num;
using namespace palette;
using namespace rklayout;

const char* const kArchive = "Dovra Casino 6.prf";

Rect R(const Box& b) {
    return Rect{double(b.left), double(b.top), double(b.right), double(b.bottom)};
}

std::string Fill(const char* colour) {
    return std::string("fill=\"") + colour + "\"";
}

std::string Ellipse(double cx, double cy, double rx, double ry, const char* fill) {
    std::ostringstream o;
    o << "<ellipse cx=\"" << Num(cx) << "\" cy=\"" << Num(cy) << "\" rx=\"" << Num(rx) << "\" ry=\""
      << Num(ry) << "\" fill=\"" << fill << "\"/>";
    return o.str();
}

std::string Line(double x1, double y1, double x2, double y2, const char* stroke, double w) {
    std::ostringstream o;
    o << "<line x1=\"" << Num(x1) << "\" y1=\"" << Num(y1) << "\" x2=\"" << Num(x2) << "\" y2=\"" << Num(y2)
      << "\" stroke=\"" << stroke << "\" stroke-width=\"" << Num(w) << "\" stroke-linecap=\"round\"/>";
    return o.str();
}

std::string Picture640(const std::string& body) {
    return SvgOpen(640, 480) + body + "</svg>\n";
}

// One cel a picture of the whole screen, each cel's SVG given.
Picture Cels(int number, const std::vector<std::string>& bodies) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = true;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const std::string file = "c" + std::to_string(i) + ".svg";
        p.svgs[file] = Picture640(bodies[i]);
        p.cels.push_back({file});
    }
    return p;
}

// ---------------------------------------------------------------- the critters

// The names of the ten symbols, 1 the wild one.
const char* const kSymbolNames[ROADKILL_OUTCOMES] = {"MOOSE",     "SKUNK",    "DEER", "RACCOON", "POSSUM",
                                                     "ARMADILLO", "SQUIRREL", "FROG", "BONUS",   "TOW TRUCK"};

// A critter's silhouette in a box of w x h at (x, y), drawn in `ink`.
std::string Critter(int s, double x, double y, double w, double h, const char* ink) {
    std::ostringstream o;
    const double cx = x + w / 2, cy = y + h / 2, u = w / 10;
    auto legs = [&](double left, double right, double top, double len) {
        for (double lx : {left, left + (right - left) / 3, left + 2 * (right - left) / 3, right})
            o << Line(lx, top, lx, top + len, ink, u * 0.55);
    };
    switch (s) {
    case 0: // the moose: a long body, humped shoulders, a hanging bell and broad flat antlers
        o << Ellipse(cx - u * 0.5, cy, u * 3.2, u * 1.6, ink)
          << Ellipse(cx + u * 1.2, cy - u * 1.1, u * 1.4, u * 1, ink)
          << Ellipse(cx + u * 2.8, cy - u * 0.9, u * 1.3, u * 0.8, ink)
          << Line(cx + u * 2.6, cy - u * 0.3, cx + u * 2.6, cy + u * 1, ink, u * 0.45);
        legs(cx - u * 3, cx + u * 1.8, cy + u, u * 2.2);
        // The antlers: two flat paddles, fingered along their tops.
        for (double side : {-1.0, 1.0}) {
            const double ax = cx + u * 2.6 + side * u * 1.1;
            o << "<path d=\"M" << Num(cx + u * 2.6) << " " << Num(cy - u * 1.5) << " Q" << Num(ax) << " "
              << Num(cy - u * 1.6) << " " << Num(ax + side * u * 0.9) << " " << Num(cy - u * 3.6) << " L"
              << Num(ax + side * u * 0.2) << " " << Num(cy - u * 3.1) << " L" << Num(ax - side * u * 0.2)
              << " " << Num(cy - u * 3.7) << " L" << Num(ax - side * u * 0.5) << " " << Num(cy - u * 2.9)
              << " Q" << Num(cx + u * 2.6 + side * u * 0.3) << " " << Num(cy - u * 2.2) << " "
              << Num(cx + u * 2.6) << " " << Num(cy - u * 1.5) << " Z\" fill=\"" << ink << "\"/>";
        }
        break;
    case 1: // the skunk: a round body, the plume of a tail and its white stripe
        o << Ellipse(cx - u, cy + u * 0.6, u * 2.6, u * 1.5, ink)
          << Ellipse(cx + u * 2, cy + u * 0.9, u * 1, u * 0.8, ink)
          << Ellipse(cx - u * 3.2, cy - u * 1.6, u * 1.3, u * 2.4, ink)
          << Line(cx - u * 3.4, cy - u * 3, cx + u * 1.6, cy + u * 0.2, kWhite, u * 0.5);
        legs(cx - u * 2.6, cx + u * 0.8, cy + u * 1.6, u * 1.2);
        break;
    case 2: // the deer: slim legs, a raised head with small antlers
        o << Ellipse(cx - u * 0.6, cy, u * 2.8, u * 1.2, ink)
          << Line(cx + u * 1.8, cy - u * 0.4, cx + u * 2.6, cy - u * 2.2, ink, u * 0.8)
          << Ellipse(cx + u * 3, cy - u * 2.4, u * 0.9, u * 0.6, ink)
          << Line(cx + u * 2.8, cy - u * 2.9, cx + u * 2.4, cy - u * 4, ink, u * 0.35)
          << Line(cx + u * 3.2, cy - u * 2.9, cx + u * 3.8, cy - u * 4, ink, u * 0.35);
        legs(cx - u * 2.8, cx + u * 1.6, cy + u * 0.6, u * 2.8);
        break;
    case 3: // the raccoon: a masked face and a ringed tail
        o << Ellipse(cx, cy + u * 0.6, u * 2.4, u * 1.5, ink)
          << Ellipse(cx + u * 2.6, cy - u * 0.2, u * 1.2, u * 1, ink)
          << Line(cx + u * 1.9, cy - u * 0.3, cx + u * 3.3, cy - u * 0.3, kWhite, u * 0.35)
          << Line(cx - u * 2.2, cy + u * 0.2, cx - u * 4.4, cy - u * 1.2, ink, u * 1);
        for (int r = 0; r < 3; ++r)
            o << Line(cx - u * (2.8 + r * 0.55), cy - u * (0.15 + r * 0.4), cx - u * (3 + r * 0.55),
                      cy - u * (-0.25 + r * 0.4), kWhite, u * 0.25);
        legs(cx - u * 1.8, cx + u * 1.6, cy + u * 1.6, u * 1.4);
        break;
    case 4: // the possum: a pointed snout and a long bare tail
        o << Ellipse(cx - u * 0.3, cy + u * 0.5, u * 2.4, u * 1.3, ink) << "<path d=\"M" << Num(cx + u * 1.8)
          << " " << Num(cy - u * 0.6) << " L" << Num(cx + u * 4.2) << " " << Num(cy + u * 0.4) << " L"
          << Num(cx + u * 1.8) << " " << Num(cy + u * 1.2) << " Z\" fill=\"" << ink << "\"/>"
          << Line(cx - u * 2.6, cy + u * 0.8, cx - u * 4.4, cy + u * 2, ink, u * 0.3);
        legs(cx - u * 1.8, cx + u * 1.4, cy + u * 1.4, u * 1.3);
        break;
    case 5: // the armadillo: a banded shell
        o << Ellipse(cx, cy + u * 0.4, u * 3, u * 1.8, ink)
          << Ellipse(cx + u * 3.2, cy + u * 1, u * 0.9, u * 0.6, ink);
        for (int b = -2; b <= 2; ++b)
            o << Line(cx + b * u * 0.9, cy - u * 1.1, cx + b * u * 0.9, cy + u * 1.9, kWhite, u * 0.2);
        legs(cx - u * 2, cx + u * 2, cy + u * 1.8, u * 0.9);
        break;
    case 6: // the squirrel: sitting up under its curled tail
        o << Ellipse(cx + u, cy + u * 0.8, u * 1.4, u * 2, ink)
          << Ellipse(cx + u * 1.4, cy - u * 1.6, u * 1, u * 0.9, ink)
          << Ellipse(cx - u * 1.6, cy - u * 0.4, u * 1.5, u * 2.8, ink)
          << Ellipse(cx - u * 1.2, cy - u * 0.2, u * 0.6, u * 1.8, kRoadSign);
        break;
    case 7: // the frog: wide-set eyes and folded legs
        o << Ellipse(cx, cy + u * 0.8, u * 3, u * 1.6, ink)
          << Ellipse(cx - u * 1.5, cy - u * 0.9, u * 0.8, u * 0.8, ink)
          << Ellipse(cx + u * 1.5, cy - u * 0.9, u * 0.8, u * 0.8, ink)
          << Ellipse(cx - u * 3, cy + u * 2, u * 1.3, u * 0.5, ink)
          << Ellipse(cx + u * 3, cy + u * 2, u * 1.3, u * 0.5, ink);
        break;
    case 8: // the bonus: a stopwatch
        o << "<circle cx=\"" << Num(cx) << "\" cy=\"" << Num(cy + u * 0.4) << "\" r=\"" << Num(u * 3)
          << "\" fill=\"none\" stroke=\"" << ink << "\" stroke-width=\"" << Num(u * 0.7) << "\"/>"
          << Line(cx, cy - u * 2.6, cx, cy - u * 3.6, ink, u * 0.9)
          << Line(cx, cy + u * 0.4, cx, cy - u * 1.8, ink, u * 0.5)
          << Line(cx, cy + u * 0.4, cx + u * 1.6, cy + u * 0.4, ink, u * 0.5);
        break;
    default: // the tow truck: a cab, the boom and the hook
        o << Rect{cx - u * 4, cy - u * 0.2, cx + u * 2, cy + u * 1.8}.Svg(Fill(ink))
          << Rect{cx + u * 1.6, cy - u * 1.8, cx + u * 4, cy + u * 1.8}.Svg(Fill(ink))
          << Line(cx - u * 3, cy - u * 0.2, cx - u * 1, cy - u * 3, ink, u * 0.6)
          << Line(cx - u * 1, cy - u * 3, cx - u * 1, cy - u * 1.6, ink, u * 0.3)
          << Ellipse(cx - u * 2.6, cy + u * 2, u * 0.9, u * 0.9, ink)
          << Ellipse(cx + u * 2.6, cy + u * 2, u * 0.9, u * 0.9, ink);
        break;
    }
    return o.str();
}

// A reel's symbol: the critter on a warning sign with its name under it.
std::string Symbol(int s, double x, double y) {
    const double w = kReelW, h = kReelH;
    const bool wild = s == ROADKILL_WILD, bonus = s == 8, truck = s == 9;
    const char* face = bonus ? kChipOrange : truck ? kChromeLight : kRoadSign;
    const double cx = x + w / 2, cy = y + 42, r = 28;
    std::ostringstream o;
    o << Rect{x, y, x + w, y + h}.Svg(Fill(kCream)) << "<path d=\"M" << Num(cx) << " " << Num(cy - r) << " L"
      << Num(cx + r) << " " << Num(cy) << " L" << Num(cx) << " " << Num(cy + r) << " L" << Num(cx - r) << " "
      << Num(cy) << " Z\" " << Fill(face) << " stroke=\"" << kRoadSignEdge
      << "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>";
    o << Critter(s, cx - 17, cy - 15, 34, 30, kRoadSignEdge);
    o << Text(cx, y + h - 12, s == 5 ? 8.5 : 9.5, wild ? kRed : kCharcoal, kSymbolNames[s]);
    if (wild) o << Text(cx, y + h - 2, 8, kRed, "WILD");
    return o.str();
}

Picture Reels() {
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kReelW * ROADKILL_OUTCOMES << "\" height=\""
      << kReelH << "\">";
    for (int s = 0; s < ROADKILL_OUTCOMES; ++s)
        o << Symbol(s, s * kReelW, 0);
    o << "</svg>\n";
    return machineart::Sheet(PIC_RK_REELS, kArchive, o.str(), kReelW, kReelH, ROADKILL_OUTCOMES, false, 0, 0);
}

// The blurred strip of a turning reel at reel 0's place, four cels a turn.
Picture Spinning() {
    std::vector<std::string> cels;
    const double x = kReels[0].x, y = kReels[0].y;
    for (int c = 0; c < 4; ++c) {
        std::ostringstream o;
        o << "<defs><clipPath id=\"w\">" << Rect{x, y, x + kReelW, y + kReelH}.Svg("") << "</clipPath>"
          << "<filter id=\"b\"><feGaussianBlur stdDeviation=\"0 3.5\"/></filter></defs>"
          << "<g clip-path=\"url(#w)\">" << Rect{x, y, x + kReelW, y + kReelH}.Svg(Fill(kCream))
          << "<g filter=\"url(#b)\">";
        for (int k = -1; k < 3; ++k) {
            const double top = y + k * 50 + c * 12.5;
            const double cx = x + kReelW / 2, cy = top + 22;
            o << "<path d=\"M" << Num(cx) << " " << Num(cy - 18) << " L" << Num(cx + 18) << " " << Num(cy)
              << " L" << Num(cx) << " " << Num(cy + 18) << " L" << Num(cx - 18) << " " << Num(cy) << " Z\" "
              << Fill(kRoadSign) << "/>" << Critter((k + 4 + c) % 8, cx - 11, cy - 10, 22, 20, kRoadSignEdge);
        }
        o << "</g></g>";
        cels.push_back(o.str());
    }
    return Cels(PIC_RK_REELS_SPINNING, cels);
}

// ---------------------------------------------------------------- the cabinet

std::string Window(const Box& b) {
    const Rect r = R(b);
    return r.Grown(5).Svg("rx=\"8\" fill=\"" + std::string(kChromeDark) + "\" stroke=\"" + kChromeEdge +
                          "\"") +
           r.Svg("rx=\"4\" " + Fill(kCharcoal)) +
           r.Grown(-1).Svg("rx=\"4\" fill=\"none\" stroke=\"" + std::string(kTrimBlack) +
                           "\" stroke-width=\"2\"");
}

std::string Odometer(Point at, int digits, const char* label, bool labelLeft) {
    const Rect r{double(at.x - 3), double(at.y - 3), double(at.x + digits * kDigitW + 3),
                 double(at.y + kDigitH + 3)};
    std::ostringstream o;
    o << r.Grown(2).Svg("rx=\"3\" " + Fill(kChromeEdge)) << r.Svg("rx=\"2\" " + Fill(kBlack));
    if (labelLeft)
        o << Text(r.left - 6, at.y + 17, 10, kRoadSign, label, "bold", "DejaVu Sans", "end");
    else
        o << Text((r.left + r.right) / 2, r.top - 6, 10, kRoadSign, label);
    return o.str();
}

Picture Background() {
    std::ostringstream o;
    o << "<defs>"
      << svg::VerticalGradient("sky", {{"0", kNightSky}, {"0.6", kNightSkyLow}, {"1", kNightSkyLow}})
      << svg::VerticalGradient("cab", {{"0", kSlate}, {"1", kCharcoal}})
      << svg::VerticalGradient("deck", {{"0", kChromeDark}, {"1", kSlate}}) << "</defs>";
    // The night sky with its stars, the road running away under the cabinet.
    o << Rect{0, 0, 640, 480}.Svg("fill=\"url(#sky)\"");
    for (int i = 0; i < 40; ++i) {
        const double sx = std::fmod(i * 97.3, 640), sy = std::fmod(i * 53.7, 170);
        o << Ellipse(sx, sy, 0.9, 0.9, kCream);
    }
    o << "<path d=\"M0 480 L260 170 L380 170 L640 480 Z\" " << Fill(kAsphalt) << "/>";
    // The cabinet: a truck's grille of a front with chrome trim.
    o << Rect{14, 8, 626, 470}.Svg("rx=\"14\" fill=\"url(#cab)\" stroke=\"" + std::string(kChromeEdge) +
                                   "\" stroke-width=\"2\"");
    o << Rect{20, 14, 620, 464}.Svg("rx=\"11\" fill=\"none\" stroke=\"" + std::string(kChromeLight) +
                                    "\" stroke-opacity=\"0.35\"");
    // The marquee: the name on a road sign's board.
    const Rect marquee{30, 18, 250, 118};
    o << marquee.Grown(3).Svg("rx=\"8\" " + Fill(kRoadSignEdge))
      << marquee.Svg("rx=\"6\" " + Fill(kRoadSign));
    o << Text(140, 72, 40, kRoadSignEdge, "ROADKILL", "bold", "DejaVu Sans Condensed")
      << Text(140, 100, 12, kRoadSignEdge, "COLLECT THE CRITTERS") << Line(48, 80, 232, 80, kRoadSignEdge, 2);
    // The pickup's bed where the collection piles up, with the bonus clock beside it.
    o << "<path d=\"M258 150 L262 40 L382 40 L386 150 Z\" " << Fill(kNavyDeep) << " stroke=\"" << kChromeEdge
      << "\" stroke-width=\"2\"/>";
    o << Rect{256, 140, 388, 152}.Svg("rx=\"3\" " + Fill(kChromeDark));
    o << Text(322, 36, 9, kChromeLight, "THE PICKUP");
    const Rect clock{404, 40, 470, 82};
    o << clock.Grown(3).Svg("rx=\"8\" " + Fill(kChromeEdge)) << clock.Svg("rx=\"6\" " + Fill(kBlack))
      << Text(437, 36, 9, kRoadSign, "BONUS TIME") << Ellipse(431, 57, 1.3, 1.3, kLedRed)
      << Ellipse(431, 64, 1.3, 1.3, kLedRed);
    // The reel windows and the line across them.
    o << Window(kLeftWindow) << Window(kRightWindow);
    for (const Box& b : {kLeftWindow, kRightWindow}) {
        o << Line(b.left - 8, (b.top + b.bottom) / 2.0, b.left - 2, (b.top + b.bottom) / 2.0, kTailLight, 3)
          << Line(b.right + 2, (b.top + b.bottom) / 2.0, b.right + 8, (b.top + b.bottom) / 2.0, kTailLight,
                  3);
    }
    // The odometers.
    o << Odometer(kPaid, kCounterDigits, "PAID", false)
      << Odometer(kCredits, kCounterDigits, "CREDITS", false) << Odometer(kBet, 1, "BET", true);
    // The road strip under the pay table, where the skid marks appear.
    o << Rect{24, 362, 562, 378}.Svg(Fill(kAsphalt));
    for (int x = 40; x < 560; x += 40)
        o << Line(x, 370, x + 18, 370, kRoadSign, 2);
    // The deck; the money slot and cash out stand on it as buttons of their own.
    o << Rect{24, kDeckTop - 6, 626, kDeckBottom + 6}.Svg("rx=\"6\" fill=\"url(#deck)\"");
    o << Text(592, 338, 8, kChromeLight, "BUY CREDITS");
    return blackjackart::OneCel(PIC_RK_BACKGROUND, Picture640(o.str()), false);
}

// The skid marks on the road, shown after the stop.
Picture SkidMarks() {
    std::ostringstream o;
    const Rect r = R(kSkidMarks);
    for (double dy : {2.5, 8.5})
        o << "<path d=\"M" << Num(r.left) << " " << Num(r.top + dy) << " C" << Num(r.left + 60) << " "
          << Num(r.top + dy - 2) << " " << Num(r.right - 60) << " " << Num(r.top + dy + 2) << " "
          << Num(r.right) << " " << Num(r.top + dy) << "\" fill=\"none\" stroke=\"" << kBlack
          << "\" stroke-width=\"3\" stroke-opacity=\"0.8\" stroke-dasharray=\"14 3\"/>";
    return Cels(PIC_RK_SKID_MARKS, {o.str()});
}

// Tyre smoke rising under the reels, six cels, thinning as it spreads.
Picture EndOfSpin() {
    std::vector<std::string> cels;
    for (int c = 0; c < 6; ++c) {
        std::ostringstream o;
        const double grow = 1 + c * 0.35, fade = 0.85 - c * 0.13;
        for (const Box& b : {kLeftWindow, kRightWindow})
            for (int k = 0; k < 4; ++k) {
                const double cx = b.left + 20 + k * 36 + (k % 2 ? 4 : -4) * c;
                o << "<ellipse cx=\"" << Num(cx) << "\" cy=\"" << Num(b.bottom - 6 - c * 5) << "\" rx=\""
                  << Num(14 * grow) << "\" ry=\"" << Num(8 * grow) << "\" " << Fill(kSmoke)
                  << " fill-opacity=\"" << Num(fade) << "\"/>";
            }
        cels.push_back(o.str());
    }
    return Cels(PIC_RK_END_OF_SPIN, cels);
}

// The hubcap that spins with the reels, six cels of a turn.
Picture Hubcap() {
    std::vector<std::string> cels;
    const Rect r = R(kHubcap);
    const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, rad = r.Width() / 2;
    for (int c = 0; c < 6; ++c) {
        std::ostringstream o;
        o << Ellipse(cx, cy, rad, rad, kTrimBlack) << Ellipse(cx, cy, rad - 7, rad - 7, kChromeLight)
          << Ellipse(cx, cy, rad - 12, rad - 12, kChromeDark);
        for (int s = 0; s < 5; ++s) {
            const double a = (s * 72 + c * 12) * 3.14159265 / 180;
            o << Line(cx, cy, cx + std::cos(a) * (rad - 9), cy + std::sin(a) * (rad - 9), kChromeEdge, 4);
        }
        o << Ellipse(cx, cy, 6, 6, kRoadSign);
        cels.push_back(o.str());
    }
    return Cels(PIC_RK_HUBCAP, cels);
}

// The roadside signs: a deer crossing and the bet limit.
Picture Props() {
    std::ostringstream deer, limit;
    const double cx = 555, cy = 72, r = 44;
    deer << Line(cx, cy + r - 4, cx, cy + r + 16, kChromeEdge, 4) << "<path d=\"M" << Num(cx) << " "
         << Num(cy - r) << " L" << Num(cx + r) << " " << Num(cy) << " L" << Num(cx) << " " << Num(cy + r)
         << " L" << Num(cx - r) << " " << Num(cy) << " Z\" " << Fill(kRoadSign) << " stroke=\""
         << kRoadSignEdge << "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>"
         << Critter(2, cx - 24, cy - 18, 48, 40, kRoadSignEdge);
    const Rect sign{548, 134, 608, 204};
    limit << sign.Grown(2).Svg("rx=\"4\" " + Fill(kTrimBlack)) << sign.Svg("rx=\"3\" " + Fill(kCream))
          << Text(578, 150, 9, kTrimBlack, "BET") << Text(578, 161, 9, kTrimBlack, "LIMIT")
          << Text(578, 192, 28, kTrimBlack, std::to_string(MAX_ROADKILL_BET));
    return Cels(PIC_RK_PROPS, {deer.str(), limit.str()});
}

// ---------------------------------------------------------------- signs

// The pay table's lines in the order shown, best first: the outcome and its name.
const int kPayOrder[8] = {1, 0, 2, 3, 4, 5, 6, 7};
// The pay sign's cel of each outcome (the screen picks it the same way).
const int kPaySignCels[8] = {4, 3, 0, 1, 2, 5, 6, 7};

std::string PayTable(int litOutcome) {
    std::ostringstream o;
    const Rect r = R(kPayTable);
    o << r.Grown(3).Svg("rx=\"6\" " + Fill(kChromeEdge)) << r.Svg("rx=\"5\" " + Fill(kNavyDeep));
    const double colW = r.Width() / 2, rowH = (r.Height() - 4) / 4;
    for (int i = 0; i < 8; ++i) {
        const int outcome = kPayOrder[i];
        const double x = r.left + (i / 4) * colW, y = r.top + 2 + (i % 4) * rowH;
        const bool lit = outcome == litOutcome;
        if (lit) o << Rect{x + 4, y + 1, x + colW - 4, y + rowH - 1}.Svg("rx=\"3\" " + Fill(kRed));
        const std::string name = std::string("4 x ") + kSymbolNames[outcome];
        o << Text(x + 12, y + rowH - 3.5, 10, lit ? kWhite : kCream, name, "bold", "DejaVu Sans", "start")
          << Text(x + colW - 12, y + rowH - 3.5, 10, lit ? kWhite : kRoadSign,
                  std::to_string(RoadKillSlot::GetOutcomePay(outcome)), "bold", "DejaVu Sans", "end");
    }
    o << Line(r.left + colW, r.top + 4, r.left + colW, r.bottom - 4, kChromeEdge, 1);
    return o.str();
}

Picture PaySign() {
    std::vector<std::string> cels(8);
    for (int outcome = 0; outcome < 8; ++outcome)
        cels[size_t(kPaySignCels[outcome])] = PayTable(outcome);
    return Cels(PIC_RK_PAY_SIGN, cels);
}

// The collection's ladder under the pickup: cel 3 lights one critter's pay,
// cel 2 two, cel 1 four and more, cel 0 all seven.
Picture CollectionSign() {
    const int counts[4] = {7, 3, 2, 1};
    std::vector<std::string> cels;
    for (int c = 0; c < 4; ++c) {
        std::ostringstream o;
        const Rect r = R(kCollectionSign);
        o << r.Svg("rx=\"4\" " + Fill(kBlack));
        const double w = r.Width() / 4;
        const int rungs[4] = {1, 2, 3, 7};
        for (int k = 0; k < 4; ++k) {
            const bool lit = rungs[k] <= counts[c];
            const double x = r.left + k * w;
            if (lit) o << Rect{x + 2, r.top + 2, x + w - 2, r.bottom - 2}.Svg("rx=\"3\" " + Fill(kRoadSign));
            o << Text(x + w / 2, r.top + 12, 8, lit ? kRoadSignEdge : kChromeDark,
                      rungs[k] == 3 ? std::string("3-6") : std::to_string(rungs[k]))
              << Text(x + w / 2, r.top + 25, 10, lit ? kRoadSignEdge : kChromeDark,
                      std::to_string(RoadKillSlot::GetCollectionPay(rungs[k])));
        }
        cels.push_back(o.str());
    }
    return Cels(PIC_RK_COLLECTION_SIGN, cels);
}

// The coin plates, one cel a denomination.
Picture CoinSign() {
    const char* const kCoins[12] = {"5\xC2\xA2", "10\xC2\xA2", "25\xC2\xA2", "$1",   "$5",   "$10",
                                    "$25",       "$50",        "$100",       "$250", "$500", "$1000"};
    std::vector<std::string> cels;
    const Rect r = R(kCoinSign);
    for (const char* coin : kCoins) {
        std::ostringstream o;
        o << r.Grown(2).Svg("rx=\"5\" " + Fill(kChromeEdge)) << r.Svg("rx=\"4\" " + Fill(kRed))
          << Text((r.left + r.right) / 2, r.top + 22, 17, kWhite, coin);
        cels.push_back(o.str());
    }
    return Cels(PIC_RK_COIN_SIGN, cels);
}

// The collected critters, flattened: two cels a critter (0, 2-7), 34 x 30.
Picture Collected() {
    const int critters[7] = {0, 2, 3, 4, 5, 6, 7};
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kCollectedW * 14 << "\" height=\""
      << kCollectedH << "\">";
    for (int t = 0; t < 7; ++t)
        for (int v = 0; v < 2; ++v) {
            const double x = (2 * t + v) * kCollectedW;
            o << "<g transform=\"rotate(" << (v ? 14 : -10) << " " << Num(x + kCollectedW / 2.0) << " "
              << Num(kCollectedH / 2.0) << ")\">" << Ellipse(x + 17, 24, 14, 4, kTrimBlack)
              << Critter(critters[t], x + 3, 2, 28, 24, v ? kFurDark : kFur) << "</g>";
        }
    o << "</svg>\n";
    return machineart::Sheet(PIC_RK_COLLECTED, kArchive, o.str(), kCollectedW, kCollectedH, 14, false, 0, 0);
}

// The odometer's digits, 9 x 25: cel 2d shows d, the odd cels the roll to the next.
Picture CounterDigits() {
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kDigitW * 20 << "\" height=\"" << kDigitH
      << "\"><defs>" << svg::VerticalGradient("od", {{"0", kCharcoal}, {"0.5", kBlack}, {"1", kCharcoal}})
      << "</defs>";
    for (int c = 0; c < 20; ++c) {
        const double x = c * kDigitW;
        o << "<svg x=\"" << Num(x) << "\" y=\"0\" width=\"" << kDigitW << "\" height=\"" << kDigitH << "\">"
          << Rect{0, 0, double(kDigitW), double(kDigitH)}.Svg("fill=\"url(#od)\"");
        const double shift = (c % 2) * kDigitH / 2.0;
        for (int k = 0; k < 2; ++k) {
            const int d = (c / 2 + k) % 10;
            o << Text(kDigitW / 2.0, 18 - shift + k * kDigitH, 15, kCream, std::to_string(d), "bold",
                      "DejaVu Sans Mono");
        }
        o << "</svg>";
    }
    o << "</svg>\n";
    return machineart::Sheet(PIC_RK_COUNTER_DIGITS, kArchive, o.str(), kDigitW, kDigitH, 20, false, 0, 0);
}

// The bonus clock's digits 0-9, 10 x 16, lit red.
Picture TimerDigits() {
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kTimerDigitW * 10 << "\" height=\""
      << kTimerDigitH << "\">";
    for (int d = 0; d < 10; ++d)
        o << Text(d * kTimerDigitW + kTimerDigitW / 2.0, 14, 15, kLedRed, std::to_string(d), "bold",
                  "DejaVu Sans Mono");
    o << "</svg>\n";
    return machineart::Sheet(PIC_RK_TIMER_DIGITS, kArchive, o.str(), kTimerDigitW, kTimerDigitH, 10, false, 0,
                             0);
}

// ---------------------------------------------------------------- the deck

Picture Buttons() {
    const char* const labels[4][2] = {{"PLAY", "MAX"}, {"BET", "MAX"}, {"BET", "ONE"}, {"SPIN", ""}};
    const char* const faces[4] = {kRedDark, kNavy, kNavy, kRed};
    std::vector<std::string> cels;
    for (int b = 0; b < 4; ++b)
        for (const std::string& look :
             machineart::DeckButtonLooks(R(kButtons[b]), faces[b], labels[b][0], labels[b][1]))
            cels.push_back(look);
    return Cels(PIC_RK_BUTTONS, cels);
}

std::vector<Picture> AllPictures() {
    return {Background(), Reels(),         Spinning(),    SkidMarks(),      EndOfSpin(),
            Hubcap(),     Props(),         PaySign(),     CollectionSign(), CoinSign(),
            Collected(),  CounterDigits(), TimerDigits(), Buttons()};
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const ROADKILL_ART_RULES = "roadkill art rules 3";

bool RunRoadKillArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "roadkillart", "roadkill art",
                                           ROADKILL_ART_RULES);
}

Registrar roadkillart("roadkill art", 25, &RunRoadKillArt);

} // namespace
} // namespace mkdata::roadkillart
