// The Sultan's Treasure machine's pictures, made from templates: the night
// palace over the reels with its four animations (the idle stars, the lamp
// waking, the genie's smoke swirling, the smoke going home), the cabinet with
// its meters and the pay table printed from the rules' own pays, the reel
// windows' light, the eight symbols, the odometer digits, the buttons, the
// lamp that reveals a multiplier with its values and frame, the coin plate,
// the pay table's lights and the credit glow; and the cash-out button and the
// money slot both themed cabinets use. Each picture lies where the machine
// shows it (games/slots/SultanLayout.h).
#include "data/DataIds.h"
#include "games/slots/SultanLayout.h"
#include "games/slots/SultanSlot.h"
#include "tools/mkdata/BlackjackArt.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/MachineArt.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::sultanart {
namespace {

using blackjackart::Frames;
using machineart::Rect;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;
using namespace sultanlayout;
using Area = sultanlayout::Box;

// The icon and digit sheets pass this name to machineart::Sheet; the pictures built through Frames
// or OneCel here are given no archive name.
const char* const kArchive = "Dovra Casino 6.prf";

// Fixes the typeface for the whole cabinet and makes centred bold the default, so most callers
// give only place, size, ink and words. y is the text's baseline, not its top, which is why the
// offsets below look larger than the gaps they leave.
std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* anchor = "middle", const char* weight = "bold") {
    return machineart::Text(x, y, size, fill, text, weight, "DejaVu Serif", anchor);
}

// Writes one SVG rectangle. Without a stroke colour the outline is left out and strokeW has no
// effect. extra goes unescaped into the tag, so it must be well-formed attributes. The function's
// name hides the layout's Box type in this namespace, which is why layout rectangles are called
// Area here.
std::string Box(double x, double y, double w, double h, const char* fill, const char* stroke = nullptr,
                double rx = 0, double strokeW = 1, const char* extra = "") {
    std::ostringstream o;
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
      << "\" rx=\"" << N(rx) << "\" fill=\"" << fill << "\"";
    if (stroke) o << " stroke=\"" << stroke << "\" stroke-width=\"" << N(strokeW) << "\"";
    o << " " << extra << "/>";
    return o.str();
}

// Turns a layout rectangle, kept as four edges, into the x, y, width and height that SVG wants.
// The order of the last arguments follows Box: corner radius, then stroke width.
std::string BoxOf(const Area& b, const char* fill, const char* stroke = nullptr, double rx = 0, double w = 1,
                  const char* extra = "") {
    return Box(b.left, b.top, b.right - b.left, b.bottom - b.top, fill, stroke, rx, w, extra);
}

// A keyhole arch (an onion dome over a box) round x0..x1, y0..y1.
std::string Arch(double x0, double y0, double x1, double y1, const char* fill, const char* stroke,
                 double strokeW) {
    // The shoulder, where the straight sides end and the dome begins, hangs on the width and not
    // on the height. The palace's middle dome is 88 wide, so its shoulder lies 39.6 below the tip.
    // An arch less than 0.45 of its width high would put the shoulder below its own base.
    const double cx = (x0 + x1) / 2, w = x1 - x0, shoulder = y0 + w * 0.45;
    std::ostringstream o;
    o << "<path d=\"M" << N(x0) << " " << N(y1) << " L" << N(x0) << " " << N(shoulder) << " C" << N(x0) << " "
      << N(shoulder - w * 0.3) << " " << N(cx - w * 0.08) << " " << N(y0 + w * 0.12) << " " << N(cx) << " "
      << N(y0) << " C" << N(cx + w * 0.08) << " " << N(y0 + w * 0.12) << " " << N(x1) << " "
      << N(shoulder - w * 0.3) << " " << N(x1) << " " << N(shoulder) << " L" << N(x1) << " " << N(y1)
      << " Z\" fill=\"" << fill << "\" stroke=\"" << stroke << "\" stroke-width=\"" << N(strokeW) << "\"/>";
    return o.str();
}

// ---------------------------------------------------------------- the symbols

// Symbol s (0 the crown .. 7 the golden seven) centred at (cx, cy), scale 1
// fitting a 96 x 45 window.
std::string Symbol(int s, double cx, double cy, double k) {
    // Shapes are drawn round 0, 0 and the group moves and scales them, so one drawing serves both
    // the reel icons at scale 1 and the pay table at 0.55. Strokes shrink with the scale too. The
    // numbering of s must agree with SultanSlot's, because the pay table prints GetPay(s, bet)
    // beside Symbol(s).
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(cx) << " " << N(cy) << ") scale(" << N(k) << ")\">";
    // Each gem has its own cut, so that it is told by its outline as well as by its colour.
    auto gem = [&](const char* outline, const char* facets, const char* glint, const char* light,
                   const char* face, const char* dark) {
        // Painted from the back: the filled outline, the facet lines, then the glint, which covers
        // whatever facet lines run beneath it.
        o << "<path d=\"" << outline << "\" fill=\"" << face << "\" stroke=\"" << dark
          << "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/><path d=\"" << facets
          << "\" fill=\"none\" stroke=\"" << dark << "\" stroke-width=\"1\"/><path d=\"" << glint
          << "\" fill=\"" << light << "\"/>";
    };
    switch (s) {
    case 0: // the Sultan's crown with its plume
        o << "<path d=\"M-24 14 L-26 -6 L-14 4 L-8 -12 L0 2 L8 -12 L14 4 L26 -6 L24 14 Z\" fill=\"" << kGold
          << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"1.5\"/>"
          << Box(-25, 10, 50, 7, kGoldLight, kGoldDark, 2) << "<circle cx=\"0\" cy=\"-2\" r=\"3.5\" fill=\""
          << kRed << "\"/><circle cx=\"-14\" cy=\"8\" r=\"2.5\" fill=\"" << kFeltLight
          << "\"/><circle cx=\"14\" cy=\"8\" "
          << "r=\"2.5\" fill=\"" << kChipBlue
          << "\"/><path d=\"M0 -12 C6 -22 14 -22 16 -18 C10 -18 4 -14 0 -12 Z\" "
          << "fill=\"" << kWhite << "\"/>";
        break;
    case 1: // the diamond: a brilliant, its crown over a pointed pavilion
        gem("M-20 -8 L-12 -17 L12 -17 L20 -8 L0 18 Z",
            "M-20 -8 L20 -8 M-12 -17 L-6 -8 L0 18 L6 -8 L12 -17 M-6 -8 L0 -17 L6 -8",
            "M-12 -17 L-6 -8 L-20 -8 Z", kWhite, kMist, kChromeEdge);
        // Drawn after the gem so that the sparkle lies on top of the glint.
        o << "<circle cx=\"-9\" cy=\"-12\" r=\"2\" fill=\"" << kSparkle << "\"/>";
        break;
    case 2: // the ruby: a heart
        gem("M0 18 C-9 11 -22 3 -22 -7 C-22 -15 -15 -19 -9 -18 C-4 -17 -1 -13 0 -10 C1 -13 4 -17 9 -18 C15 "
            "-19 22 "
            "-15 22 -7 C22 3 9 11 0 18 Z",
            "M0 -10 L0 18 M-22 -7 L-8 -3 L0 -10 L8 -3 L22 -7 M-8 -3 L0 18 L8 -3",
            "M-18 -10 C-17 -15 -12 -16 -9 -15 L-8 -3 Z", kChipPink, kRed, kRedDark);
        break;
    case 3: // the emerald: its own step cut, an oblong with its corners cut off
        gem("M-14 -16 L14 -16 L21 -9 L21 9 L14 16 L-14 16 L-21 9 L-21 -9 Z",
            "M-8 -9 L8 -9 L12 -5 L12 5 L8 9 L-8 9 L-12 5 L-12 -5 Z M-14 -16 L-8 -9 M14 -16 L8 -9 M21 -9 L12 "
            "-5 M21 9 "
            "L12 5 M14 16 L8 9 M-14 16 L-8 9 M-21 9 L-12 5 M-21 -9 L-12 -5",
            "M-14 -16 L14 -16 L8 -9 L-8 -9 Z", kFeltLight, kFelt, kFeltShade);
        break;
    case 4: // the sapphire: a pear, pointed at the top
        gem("M0 -19 C7 -9 17 -1 17 7 C17 15 9 19 0 19 C-9 19 -17 15 -17 7 C-17 -1 -7 -9 0 -19 Z",
            "M0 -19 L-7 3 L0 13 L7 3 Z M-17 7 L-7 3 M17 7 L7 3 M0 19 L0 13",
            "M0 -19 C-4 -13 -12 -5 -14 2 L-7 3 Z", kChipSky, kChipBlue, kNavyDeep);
        break;
    case 5: // a gold dinar
        // Circles given no cx or cy sit at 0, 0 by SVG's default, which the group has already
        // moved to the symbol's centre.
        o << "<circle r=\"18\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"2\"/>"
          << "<circle r=\"13\" fill=\"none\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.5\"/>"
          << "<path d=\"M-6 -6 A8 8 0 1 0 6 -6 A6 6 0 1 1 -6 -6 Z\" fill=\"" << kGoldDark << "\"/>";
        break;
    case 6: // a pearl on its shell
        o << "<path d=\"M-24 14 C-22 -6 22 -6 24 14 Z\" fill=\"" << kChipPink << "\" stroke=\"" << kRedDark
          << "\" stroke-width=\"1\"/><circle cy=\"2\" r=\"11\" fill=\"" << kIvory << "\" stroke=\""
          << kPearlEdge << "\" stroke-width=\"1\"/><circle cx=\"-4\" cy=\"-2\" r=\"3\" fill=\"" << kWhite
          << "\"/>";
        break;
    default: // the golden seven on a lamp's flame
        // As the default case this also draws for any number outside 0 to 6, so a wrong symbol
        // number shows up as a seven and not as an empty cel.
        o << "<path d=\"M-14 -18 L16 -18 L16 -12 L0 18 L-9 18 L6 -11 L-14 -11 Z\" fill=\"" << kRed
          << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>";
        break;
    }
    o << "</g>";
    return o.str();
}

// Lays the symbols side by side in one strip, cel s centred at (s + 0.5) * kIconW, so symbol 2
// sits at 2.5 widths. Dividing by 2.0 keeps the half pixel when a size is odd.
Picture Icons() {
    std::ostringstream o;
    o << SvgOpen(kIconW * SULTAN_SYMBOLS, kIconH);
    for (int s = 0; s < SULTAN_SYMBOLS; ++s)
        o << Symbol(s, s * kIconW + kIconW / 2.0, kIconH / 2.0, 1.0);
    o << "</svg>\n";
    return machineart::Sheet(PIC_SULTAN_ICONS, kArchive, o.str(), kIconW, kIconH, SULTAN_SYMBOLS, false, 0,
                             0);
}

// ---------------------------------------------------------------- digits

// Cel 3d shows d; 3d + 1 and 3d + 2 roll on towards d + 1.
Picture Digits() {
    // Every cel gets its own clip rectangle. A rolling cel holds two digits, one above the other,
    // and without the clip a glyph wider than its cel would spill into the neighbour on the strip.
    std::ostringstream o;
    o << SvgOpen(kDigitW * 30, kDigitH) << "<defs>";
    for (int c = 0; c < 30; ++c)
        o << "<clipPath id=\"d" << c << "\">" << Box(c * kDigitW, 0, kDigitW, kDigitH, kBlack)
          << "</clipPath>";
    o << "</defs>";
    for (int c = 0; c < 30; ++c) {
        // Cel 28, for example, gives d = 9 and a shift of one third of the height: the 9 has moved
        // up by a third, and the digit coming in below it is (9 + 1) % 10 = 0, so the wheel closes
        // on itself.
        const int d = c / 3;
        const double shift = (c % 3) * kDigitH / 3.0;
        const double x = c * kDigitW + kDigitW / 2.0;
        // The second digit's baseline is one cel height under the first, so both move as one
        // wheel. At shift 0 it lies wholly below the cel and is clipped away.
        o << "<g clip-path=\"url(#d" << c << ")\">"
          << Text(x, 20 - shift, 20, kLedRed, std::to_string(d), "middle", "bold")
          << Text(x, 20 - shift + kDigitH, 20, kLedRed, std::to_string((d + 1) % 10), "middle", "bold")
          << "</g>";
    }
    o << "</svg>\n";
    return machineart::Sheet(PIC_SULTAN_DIGITS, kArchive, o.str(), kDigitW, kDigitH, 30, false, 0, 0);
}

// ---------------------------------------------------------------- the palace

// The night over the palace, cel `cel` of `count` of an animation: `smoke`
// 0 nothing, up to 1 the genie's cloud at its fullest; `swirl` turns it; the
// lamp's glow `glow` 0..1.
std::string Palace(int cel, double smoke, double swirl, double glow, double starsBright) {
    // Everything is placed from the edges of kTopArt and painted from back to front: sky, stars,
    // moon, buildings, lamp, smoke. A part moved earlier in the order would be covered by those
    // after it. cel itself only drives the stars; the other motion comes in through smoke, swirl
    // and glow.
    const Area& b = kTopArt;
    const double w = b.right - b.left, h = b.bottom - b.top, cx = b.left + w / 2;
    std::ostringstream o;
    o << "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
         "stop-color=\""
      << kNavyDeep << "\"/><stop offset=\"1\" stop-color=\"" << kChipPurple << "\"/></linearGradient>"
      << "<radialGradient id=\"glow\"><stop offset=\"0\" stop-color=\"" << kBulbGlow
      << "\"/><stop offset=\"1\" stop-color=\"" << kGold << "\" stop-opacity=\"0\"/></radialGradient></defs>";
    o << BoxOf(b, "url(#sky)", kGoldDark, 8, 2);
    // Stars, each twinkling on its own beat.
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the stars over the upper part of the sky from the star's number
        // alone, so a star keeps its place in all cels and in all four animations. The 12 and the
        // w - 24 leave a margin at both sides.
        const double sx = b.left + 12 + std::fmod(i * 53.7, w - 24),
                     sy = b.top + 10 + std::fmod(i * 29.3, h * 0.4);
        // Opacity runs from 0.45 to 1 times starsBright, so no star goes out entirely. Star 0 has
        // 0.45 at cel 0 and almost 1 at cel 2, where the sine of 1.6 is near 1. The beat repeats
        // about every 3.9 cels (pi / 0.8), so an eight-cel loop closes nearly without a jump.
        const double a = starsBright * (0.45 + 0.55 * std::fabs(std::sin((cel + i * 1.7) * 0.8)));
        o << "<circle cx=\"" << N(sx) << "\" cy=\"" << N(sy) << "\" r=\"" << N(1 + (i % 3) * 0.5)
          << "\" fill=\"" << kSparkle << "\" opacity=\"" << N(a) << "\"/>";
    }
    // The crescent moon.
    o << "<circle cx=\"" << N(b.right - 34) << "\" cy=\"" << N(b.top + 30) << "\" r=\"14\" fill=\""
      << kGoldLight << "\"/><circle cx=\"" << N(b.right - 28) << "\" cy=\"" << N(b.top + 26)
      << "\" r=\"12\" fill=\"" << kNavyDeep << "\"/>";
    // Domes and minarets.
    const char* stone = kNavy;
    // The two sides mirror each other. Each minaret is 10 wide under a gold cap 18 wide on the
    // same centre line, and the cap reaches 2 below the shaft's top so that no gap shows at the
    // join.
    o << Arch(cx - 44, b.bottom - 96, cx + 44, b.bottom, stone, kGoldDark, 1.5)
      << Arch(b.left + 14, b.bottom - 62, b.left + 62, b.bottom, stone, kGoldDark, 1)
      << Arch(b.right - 62, b.bottom - 62, b.right - 14, b.bottom, stone, kGoldDark, 1)
      << Box(b.left + 70, b.bottom - 110, 10, 110, stone, kGoldDark, 0, 1)
      << Arch(b.left + 66, b.bottom - 126, b.left + 84, b.bottom - 108, kGold, kGoldDark, 1)
      << Box(b.right - 80, b.bottom - 110, 10, 110, stone, kGoldDark, 0, 1)
      << Arch(b.right - 84, b.bottom - 126, b.right - 66, b.bottom - 108, kGold, kGoldDark, 1);
    // Lit windows.
    for (int i = 0; i < 3; ++i)
        o << Arch(cx - 22 + i * 16, b.bottom - 34, cx - 14 + i * 16, b.bottom - 14, kGoldLight, kGoldDark,
                  0.5);
    // The lamp on the palace steps, and its glow.
    const double ly = b.bottom - 10;
    // Drawn before the lamp so that the light lies behind it. At glow 0 the circle is left out,
    // since the formula would still give it radius 16 and opacity 0.4.
    if (glow > 0)
        o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(ly - 4) << "\" r=\"" << N(16 + 20 * glow)
          << "\" fill=\"url(#glow)\" opacity=\"" << N(0.4 + 0.6 * glow) << "\"/>";
    o << "<path d=\"M" << N(cx - 18) << " " << N(ly) << " C" << N(cx - 16) << " " << N(ly - 10) << " "
      << N(cx + 10) << " " << N(ly - 10) << " " << N(cx + 14) << " " << N(ly - 4) << " L" << N(cx + 26) << " "
      << N(ly - 10) << " L" << N(cx + 16) << " " << N(ly) << " Z\" fill=\"" << kGold << "\" stroke=\""
      << kGoldDark << "\" stroke-width=\"1\"/>";
    // The genie's smoke: puffs round a turning spiral over the lamp.
    if (smoke > 0) {
        // Puffs are numbered from the spout upwards, t going from 0 to 1. Each higher puff is
        // larger and fainter and swings wider, so the column opens like a funnel.
        for (int i = 0; i < 12; ++i) {
            const double t = i / 11.0;
            // Cutting by height makes the cloud grow and shrink from its top. Over the six cels of
            // the smoke going home, smoke is 1, 0.8, 0.6, 0.4, 0.2 and 0, which leaves 12, 9, 7,
            // 5, 3 and no puffs.
            if (t > smoke) break;
            // The 9 radians wind the column about 1.4 times from bottom to top; adding swirl turns
            // all of it together. The sideways swing is scaled by 0.9 and the upright one by 0.25,
            // so the circle reads as a ring seen nearly edge-on.
            const double a = swirl + t * 9.0, r = 6 + t * 44;
            const double px = cx + 18 + std::cos(a) * r * 0.9,
                         py = ly - 12 - t * (h - 40) + std::sin(a) * r * 0.25;
            o << "<circle cx=\"" << N(px) << "\" cy=\"" << N(py) << "\" r=\"" << N(5 + t * 12) << "\" fill=\""
              << kMist << "\" opacity=\"" << N(0.35 + 0.3 * (1 - t)) << "\"/>";
        }
        // A single spark at a fixed height that swings from side to side, at twice the smoke's
        // turning speed.
        o << "<circle cx=\"" << N(cx + 18 + std::cos(swirl * 2) * 30) << "\" cy=\"" << N(b.top + 40)
          << "\" r=\"2.5\" "
          << "fill=\"" << kSparkle << "\"/>";
    }
    // What comes back is a fragment with no svg element round it, in the cabinet's own
    // coordinates. Each cel carries its own gradient definitions, so it can be drawn alone.
    return o.str();
}

// Makes one animation out of two curves. smoke and glow are asked for their value at t, which is 0
// at the first cel and exactly 1 at the last, so both end states are really shown.
Picture PalacePicture(int number, int count, double (*smoke)(double), double (*glow)(double), bool swirling) {
    std::vector<std::string> cels;
    for (int c = 0; c < count; ++c) {
        // A single cel would divide by zero, so it takes t = 0.
        const double t = count > 1 ? c / double(count - 1) : 0;
        // A step of 0.8 radians over eight cels is 6.4, a little more than a full turn of 6.28, so
        // the spinning loop runs from its last cel into its first without a visible break.
        cels.push_back(Palace(c, smoke(t), swirling ? c * 0.8 : 0, glow(t), 1.0));
    }
    return Frames(number, cels);
}

// ---------------------------------------------------------------- the cabinet

std::string PayTable() {
    // Prints the paying symbols 0 to 6 with one column a bet, then the seven's row, which has
    // words in place of pays. The figures are read from SultanSlot when the picture is made, so a
    // changed pay needs the picture rebuilt before the cabinet shows it.
    const Area& p = kPayTable;
    std::ostringstream o;
    o << BoxOf(p, kNavyDeep, kGold, 6, 2);
    o << Text((p.left + p.right) / 2.0, p.top + 14, 10, kGoldLight, "PAYS FOR THREE");
    o << Text((p.left + kPayNameRight) / 2.0, kPayRowTop - 6, 10, kGoldLight, "BET");
    for (int b = 0; b < 3; ++b)
        o << Text(kPayColumnLeft[b] + kPayColumnW / 2.0, kPayRowTop - 6, 10, kGoldLight,
                  std::to_string(b + 1));
    // Columns count from 0 but bets from 1, hence kPayColumnLeft[b - 1] next to GetPay(s, b). The
    // row positions here are repeated in CellLights and RowLights; a change to one must be made in
    // the others or the lights miss their numbers.
    for (int s = 0; s < 7; ++s) {
        const double y = kPayRowTop + s * kPayRowH;
        o << Box(p.left + 3, y, p.right - p.left - 6, 1, kGoldDark);
        o << Symbol(s, p.left + 32, y + kPayRowH / 2.0, 0.55);
        for (int b = 1; b <= 3; ++b)
            o << Text(kPayColumnLeft[b - 1] + kPayColumnW / 2.0, y + 19, 11, kCream,
                      std::to_string(SultanSlot::GetPay(s, b)));
    }
    const double y7 = kPayRowTop + 7 * kPayRowH;
    // Both lines are centred on the middle column so that they run across all three. The range is
    // the first and last entries of the multiplier list, and reads correctly only while that list
    // goes from smallest to largest.
    o << Box(p.left + 3, y7, p.right - p.left - 6, 1, kGoldDark)
      << Symbol(7, p.left + 32, y7 + kPayRowH / 2.0, 0.55)
      << Text(kPayColumnLeft[1] + kPayColumnW / 2.0, y7 + 13, 9, kGoldLight, "THE LAMP WAKES")
      << Text(kPayColumnLeft[1] + kPayColumnW / 2.0, y7 + 25, 9, kCream,
              "x" + std::to_string(SultanSlot::GetMultiplierValue(0)) + "-x" +
                  std::to_string(SultanSlot::GetMultiplierValue(SULTAN_MULTIPLIERS - 1)) + " NEXT SPIN");
    return o.str();
}

// x and y are the top left corner of the first digit, not of the panel, which reaches 4 further at
// the sides and 3 above and below. Only the label and the empty panel are painted here; the
// figures are cels of Digits.
std::string Meter(const char* label, int32_t x, int32_t y, int digits) {
    const Rect r{double(x - 4), double(y - 3), double(x + kDigitW * digits + 4), double(y + kDigitH + 3)};
    return Text(x - 4, y - 8, 10, kGoldLight, label, "start") + machineart::LedPanel(r);
}

Picture Body() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs><linearGradient id=\"cab\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
      << "<stop offset=\"0\" stop-color=\"" << kLacquer << "\"/><stop offset=\"0.5\" stop-color=\""
      << kChipPurple << "\"/><stop offset=\"1\" stop-color=\"" << kLacquer << "\"/></linearGradient></defs>";
    // The money slot (90178, under the cabinet) shows through a hole.
    o << "<mask id=\"slot\">" << Box(0, 0, 640, 480, kWhite) << BoxOf(kMoneySlot, kBlack, nullptr, 4)
      << "</mask>";
    // In a mask white keeps and black cuts, so all that is drawn in this group is left open over
    // the money slot, the later niche and deck included. Anything painted outside the group would
    // close the hole.
    o << "<g mask=\"url(#slot)\">";
    o << Box(0, 0, 640, 480, kWoodDeep) << Box(8, 4, 624, 472, "url(#cab)", kGold, 14, 3)
      << Box(14, 10, 612, 460, "none", kGoldDark, 10, 1);
    // The left column: the name, the meters, the lamp's alcove.
    o << Box(20, 16, 176, 362, kNavyDeep, kGoldDark, 8, 1.5) << Text(108, 38, 17, kGoldLight, "SULTAN'S")
      << Text(108, 58, 17, kGoldLight, "TREASURE");
    // The meters come after the column's dark panel, which would otherwise hide them.
    o << Meter("CREDITS", kCreditsX, kCreditsY, kCreditsDigits) << Meter("BET", kBetX, kBetY, kBetDigits)
      << Meter("PAID", kPaidX, kPaidY, kPaidDigits);
    o << Arch(kMultiplier.left + 6, kMultiplier.top, kMultiplier.right - 6, kMultiplier.bottom, kBlack,
              kGoldDark, 1.5)
      << Text(108, kMultiplier.bottom + 16, 9, kGoldLight, "THREE 7s WAKE THE LAMP")
      << Text(108, kMultiplier.bottom + 29, 9, kCream, "ITS MULTIPLIER PAYS")
      << Text(108, kMultiplier.bottom + 41, 9, kCream, "ON THE NEXT SPIN");
    // The reels' keyhole: three windows, dark until the lamps behind light them.
    const Area& w = kReelWindow;
    // The surround reaches 14 past the window at each side, which leaves room for the studs set 6
    // out from its edges.
    o << Box(w.left - 14, w.top - 4, w.right - w.left + 28, w.bottom - w.top + 8, kGoldDark, kGold, 10, 2);
    for (int r = 0; r < 3; ++r) {
        // The black window is 4 wider at each side and 2 higher above and below than the icon.
        // IdleOverlay lies 1 inside this edge, so the gold rim still shows round the light.
        o << Box(kIconX - 4, kIconY[r] - 2, kIconW + 8, kIconH + 4, kBlack, kGold, 4, 1.5);
        // Gold studs either side of each window.
        for (double x : {w.left - 6.0, w.right + 6.0})
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(kIconY[r] + kIconH / 2.0) << "\" r=\"3\" fill=\""
              << kGoldLight << "\"/>";
    }
    o << PayTable();
    // The bill acceptor's niche and the deck under the buttons.
    o << BoxOf(Area{kMoneySlot.left - 6, kMoneySlot.top - 16, kMoneySlot.right + 6, kDeckTop - 1}, kCharcoal,
               kGoldDark, 5, 1)
      << Text((kMoneySlot.left + kMoneySlot.right) / 2.0, kMoneySlot.top - 5, 8, kGoldLight, "CREDITS");
    // The niche above ends one pixel short of kDeckTop, so the two outlined panels do not overlap
    // in their fills.
    o << Box(16, kDeckTop, 612, kDeckBottom - kDeckTop, kCharcoal, kGoldDark, 8, 1.5);
    o << "</g></svg>\n";
    return blackjackart::OneCel(PIC_SULTAN_BODY, o.str(), false);
}

// Lights all three windows in a single cel. The glow stays inside the black windows painted by
// Body, so the sizes in the two must change together.
Picture IdleOverlay() {
    std::ostringstream o;
    o << "<defs><radialGradient id=\"lit\"><stop offset=\"0\" stop-color=\"" << kParchment
      << "\"/><stop offset=\"1\" stop-color=\"" << kGoldDark << "\"/></radialGradient></defs>";
    for (int r = 0; r < 3; ++r)
        o << Box(kIconX - 3, kIconY[r] - 1, kIconW + 6, kIconH + 2, "url(#lit)", nullptr, 3);
    return Frames(PIC_SULTAN_IDLE_OVERLAY, {o.str()});
}

// ---------------------------------------------------------------- buttons and plates

std::string ButtonFace(const Area& b, int look, const char* line1, const char* line2) {
    // look: 0 normal, 1 under the pointer, 2 pressed, 3 disabled.
    const char* const faces[4] = {kVelvetRed, kRed, kRedDark, kSlate};
    // The colour tables are read with the same look number, so their entries must stay in one
    // order and look must be 0 to 3.
    const char* const inks[4] = {kGoldLight, kWhite, kGold, kTextDisabled};
    const char* const rims[4] = {kGold, kGoldLight, kGoldDark, kChromeEdge};
    // Pressing moves the top edge, the highlight and the words down by 1.5 and takes the same
    // amount off the height, so the bottom edge stays where it was and the button seems to sink.
    const double lift = look == 2 ? 1.5 : 0, w = b.right - b.left, h = b.bottom - b.top;
    std::ostringstream o;
    o << Box(b.left + 1, b.top + 1 + lift, w - 2, h - 2 - lift, faces[look], rims[look], 6, 2);
    o << Box(b.left + 4, b.top + 4 + lift, w - 8, 3, kWhite, nullptr, 1, 1, "opacity=\"0.25\"");
    const double cx = b.left + w / 2;
    // Two words share the face at size 11; a single one is set larger, at 14, near the middle. The
    // first character of line2 is read here, so line2 must never be null.
    if (line2[0])
        o << Text(cx, b.top + h / 2 - 1 + lift, 11, inks[look], line1)
          << Text(cx, b.top + h / 2 + 12 + lift, 11, inks[look], line2);
    else
        o << Text(cx, b.top + h / 2 + 5 + lift, 14, inks[look], line1);
    return o.str();
}

// Cels run by button and then by look, button * 3 + look, with the four greyed faces following at
// 12 + button. BET MAX pressed is cel 1 * 3 + 2 = 5, and SPIN greyed is cel 15. The labels must
// stand in the order of kButtonLeft.
Picture Buttons() {
    const char* const labels[4][2] = {{"BET", "ONE"}, {"BET", "MAX"}, {"PLAY", "MAX"}, {"SPIN", ""}};
    std::vector<std::string> cels;
    for (int i = 0; i < 4; ++i) {
        const Area b{kButtonLeft[i], kButtonTop, kButtonLeft[i] + kButtonW, kButtonBottom};
        // Normal, under the pointer, pressed.
        for (int look = 0; look < 3; ++look)
            cels.push_back(ButtonFace(b, look, labels[i][0], labels[i][1]));
    }
    // The greyed looks after them, one a button: a button that does nothing shows it.
    for (int i = 0; i < 4; ++i)
        cels.push_back(ButtonFace({kButtonLeft[i], kButtonTop, kButtonLeft[i] + kButtonW, kButtonBottom}, 3,
                                  labels[i][0], labels[i][1]));
    return Frames(PIC_SULTAN_BUTTONS, cels);
}

// The order differs from Buttons: cel 0 is greyed, 1 normal and 2 pressed, and there is no look
// for the pointer.
Picture CashOutButton() {
    return Frames(PIC_THEMED_CASH_OUT,
                  {ButtonFace(kCashOutButton, 3, "CASH", "OUT"), ButtonFace(kCashOutButton, 0, "CASH", "OUT"),
                   ButtonFace(kCashOutButton, 2, "CASH", "OUT")});
}

Picture MoneySlot() {
    // Fills the same rectangle that Body's mask cuts out, so the slot and its hole stay matched
    // when the layout moves.
    const Area& s = kMoneySlot;
    const double w = s.right - s.left, h = s.bottom - s.top;
    std::ostringstream o;
    // From the back: the metal plate, the dark slit, a thin light 1.5 below the slit's top and
    // inside it, then the note, which keeps 8 clear of the plate's bottom edge.
    o << BoxOf(s, kChromeDark, kChromeEdge, 4, 1.5)
      << Box(s.left + 5, s.top + 8, w - 10, 5, kBlack, kGoldDark, 1)
      << Box(s.left + 8, s.top + 9.5, w - 16, 2, kGlow)
      << Box(s.left + 9, s.top + 20, w - 18, h - 28, kBill, kBillInk, 2, 0.8)
      << Text(s.left + w / 2, s.top + h - 12, 7, kBillInk, "$");
    return Frames(PIC_THEMED_MONEY_SLOT, {o.str()});
}

Picture CoinPlate() {
    // A cel's number is the coin's place in this list, so inserting or moving an entry renumbers
    // the cels after it.
    const char* const coins[12] = {"5c",  "10c", "25c",  "$1",   "$5",   "$10",
                                   "$25", "$50", "$100", "$250", "$500", "$1,000"};
    std::vector<std::string> cels;
    for (const char* c : coins) {
        const Area& p = kCoinPlate;
        std::string s =
            BoxOf(p, kGold, kGoldDark, 6, 2) +
            Box(p.left + 4, p.top + 4, p.right - p.left - 8, p.bottom - p.top - 8, kNavyDeep, kGoldLight, 4) +
            Text((p.left + p.right) / 2.0, p.top + 18, 8, kGoldLight, "EACH CREDIT") +
            Text((p.left + p.right) / 2.0, p.bottom - 10, 16, kWhite, c);
        cels.push_back(s);
    }
    return Frames(PIC_SULTAN_COIN_PLATE, cels);
}

// ---------------------------------------------------------------- the multiplier

std::string Lamp(double glow, double cloud, bool frame) {
    const Area& m = kMultiplier;
    // ly is the line the lamp's body is measured from; glow, lamp and smoke all hang on it, so
    // raising it moves the three together.
    const double cx = (m.left + m.right) / 2.0, ly = m.bottom - 14;
    std::ostringstream o;
    o << "<defs><radialGradient id=\"lg\"><stop offset=\"0\" stop-color=\"" << kBulbGlow
      << "\"/><stop offset=\"1\" stop-color=\"" << kGold << "\" stop-opacity=\"0\"/></radialGradient></defs>";
    // Painted first so that the lamp stands in front of its light. Radius grows from 14 towards 36
    // and opacity follows glow directly.
    if (glow > 0)
        o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(ly - 6) << "\" r=\"" << N(14 + 22 * glow)
          << "\" fill=\"url(#lg)\" opacity=\"" << N(glow) << "\"/>";
    o << "<path d=\"M" << N(cx - 28) << " " << N(ly + 6) << " C" << N(cx - 26) << " " << N(ly - 10) << " "
      << N(cx + 14) << " " << N(ly - 10) << " " << N(cx + 18) << " " << N(ly - 2) << " L" << N(cx + 36) << " "
      << N(ly - 12) << " L" << N(cx + 22) << " " << N(ly + 6) << " Z\" fill=\"" << kGold << "\" stroke=\""
      << kGoldDark << "\" stroke-width=\"1.5\"/>" << Box(cx - 12, ly + 6, 24, 4, kGoldDark, nullptr, 1);
    if (cloud > 0) {
        // The smoke rises from the spout and gathers into the cloud the value shows on.
        const double top = kMultiplierValueY - 22;
        for (int i = 0; i < 7; ++i) {
            // Puffs start near the spout, 30 right of centre, and drift back to the middle as they
            // climb, with the sine adding a sway of up to 8. Cloud at 0.25, 0.5, 0.75 and 1 shows
            // 2, 4, 5 and 7 puffs.
            const double t = i / 6.0;
            if (t > cloud) break;
            o << "<circle cx=\"" << N(cx + 30 - t * 30 + std::sin(t * 6) * 8) << "\" cy=\""
              << N(ly - 12 - t * (ly - 12 - top)) << "\" r=\"" << N(4 + t * 10) << "\" fill=\"" << kMist
              << "\" opacity=\"0.55\"/>";
        }
        // The solid cloud comes only with the full column of smoke. Its centre is 10 above the
        // baseline, which puts it behind the middle of the value's figures.
        if (cloud >= 1)
            o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(kMultiplierValueY - 10)
              << "\" rx=\"56\" ry=\"26\" fill=\"" << kMist << "\" opacity=\"0.8\"/>";
    }
    (void)frame;
    return o.str();
}

Picture Multiplier() {
    // Cels 0-3 the lamp wakes, 4-7 the smoke rises, 8-11 the cloud holds the value.
    std::vector<std::string> cels;
    for (int c = 0; c < 12; ++c) {
        // Glow takes 0.25, 0.5, 0.75 and 1 over cels 0 to 3 and then stays. The cloud starts at
        // cel 4 with 0.25 and is full at cel 7, so cels 7 to 11 look alike and give the value a
        // still ground.
        const double glow = std::min(1.0, (c + 1) / 4.0);
        const double cloud = c < 4 ? 0 : std::min(1.0, (c - 3) / 4.0);
        cels.push_back(Lamp(glow, cloud, false));
    }
    return Frames(PIC_SULTAN_MULTIPLIER, cels);
}

Picture MultiplierEnd() {
    std::vector<std::string> cels;
    for (int c = 0; c < 8; ++c) {
        const double t = c / 7.0;
        // The first cel is the full lamp and cloud, the same drawing as Multiplier's last cel, so
        // one follows the other without a jump. The oval cloud goes at once in cel 1, the puffs
        // vanish from the top down, and cel 7 is the bare lamp.
        cels.push_back(Lamp(1 - t, 1 - t, false));
    }
    return Frames(PIC_SULTAN_MULTIPLIER_END, cels);
}

// Cel m belongs to entry m of the rules' multiplier list. The text is set twice, a dark copy one
// pixel right and down first, then the red one over it as a raised figure.
Picture MultiplierValues() {
    std::vector<std::string> cels;
    const double cx = (kMultiplier.left + kMultiplier.right) / 2.0;
    for (int m = 0; m < SULTAN_MULTIPLIERS; ++m)
        cels.push_back(
            Text(cx + 1, kMultiplierValueY + 1, 30, kGoldDark,
                 "x" + std::to_string(SultanSlot::GetMultiplierValue(m))) +
            Text(cx, kMultiplierValueY, 30, kRed, "x" + std::to_string(SultanSlot::GetMultiplierValue(m))));
    return Frames(PIC_SULTAN_MULTIPLIER_VALUES, cels);
}

Picture MultiplierFrame() {
    const double cx = (kMultiplier.left + kMultiplier.right) / 2.0;
    // The frame is 124 wide, so it stands 6 clear of the 112 wide cloud at each side. The red tag
    // straddles the frame's top line and has to come after it to cover that line.
    const std::string s = Box(cx - 62, kMultiplierValueY - 40, 124, 52, "none", kGoldLight, 10, 3) +
                          Box(cx - 44, kMultiplierValueY - 50, 88, 16, kRed, kGoldLight, 4, 1) +
                          Text(cx, kMultiplierValueY - 38, 9, kWhite, "NEXT SPIN");
    return Frames(PIC_SULTAN_MULTIPLIER_FRAME, {s});
}

// ---------------------------------------------------------------- lights

std::string CellGlow(double x, double y, double w, double h) {
    // Only the fill is made translucent, so the printed figures show through while the gold
    // outline stays strong.
    return Box(x, y, w, h, kGlow, kGoldLight, 3, 2, "fill-opacity=\"0.35\"");
}

Picture CellLights() {
    // Cels 0 to 20 are single pays, (bet - 1) * 7 + symbol: symbol 2 at bet 3 is cel 2 * 7 + 2 =
    // 16. Cels 21 to 23 light a whole bet column with its heading. The seven's row has no cell of
    // its own.
    std::vector<std::string> cels;
    for (int bet = 1; bet <= 3; ++bet)
        for (int s = 0; s < 7; ++s)
            cels.push_back(
                CellGlow(kPayColumnLeft[bet - 1], kPayRowTop + s * kPayRowH + 2, kPayColumnW, kPayRowH - 3));
    for (int bet = 1; bet <= 3; ++bet)
        cels.push_back(CellGlow(kPayColumnLeft[bet - 1], kPayRowTop - 18, kPayColumnW, 7 * kPayRowH + 18));
    return Frames(PIC_SULTAN_LIGHTS_CELL, cels);
}

Picture RowLights() {
    // Cels 0 to 6 light the symbol's name field and 7 to 9 the bet headings, so the heading for a
    // bet is cel 6 + bet.
    std::vector<std::string> cels;
    for (int s = 0; s < 7; ++s)
        cels.push_back(CellGlow(kPayTable.left + 4, kPayRowTop + s * kPayRowH + 2,
                                kPayNameRight - kPayTable.left - 4, kPayRowH - 3));
    for (int bet = 1; bet <= 3; ++bet)
        cels.push_back(CellGlow(kPayColumnLeft[bet - 1], kPayRowTop - 18, kPayColumnW, 16));
    return Frames(PIC_SULTAN_LIGHTS_ROW, cels);
}

Picture CreditGlow() {
    std::vector<std::string> cels;
    for (int c = 0; c < 6; ++c) {
        const double a = 0.2 + 0.14 * c;
        // Opacity climbs from 0.2 to 0.9 and the stroke from 2 to 7 over the six cels. The
        // attribute text is a temporary that lives until the whole statement ends, long enough for
        // BoxOf to copy it; keeping its c_str() in a variable would leave a dangling pointer.
        cels.push_back(BoxOf(kCreditGlow, "none", kBulbGlow, 8, 2 + c, ("opacity=\"" + N(a) + "\"").c_str()));
    }
    return Frames(PIC_SULTAN_CREDIT_GLOW, cels);
}

// This and the curves after it are handed to PalacePicture as plain function pointers, so each
// must take the place t and give back a level from 0 to 1, even where t is not used.
double Zero(double) {
    return 0;
}
double Full(double) {
    return 1;
}
double Rise(double t) {
    return t;
}
double Fall(double t) {
    return 1 - t;
}
// A steady faint light: in Palace a glow of 0.25 gives radius 21 and opacity 0.55.
double Twinkle(double) {
    return 0.25;
}

std::vector<Picture> AllPictures() {
    // A picture is built only if it is added here; the data number it is stored under travels
    // inside the Picture, set by the function that makes it.
    std::vector<Picture> all;
    all.push_back(PalacePicture(PIC_SULTAN_IDLE_LOOP, 8, Zero, Twinkle, false));
    all.push_back(PalacePicture(PIC_SULTAN_SPIN_START, 6, Zero, Rise, false));
    all.push_back(PalacePicture(PIC_SULTAN_SPINNING, 8, Full, Full, true));
    // Its first cel has full smoke, full glow and no turn, the very drawing that opens the
    // spinning loop, so the change is smooth when the loop is left at its end.
    all.push_back(PalacePicture(PIC_SULTAN_SPIN_STOP, 6, Fall, Fall, true));
    all.push_back(Body());
    all.push_back(IdleOverlay());
    all.push_back(Icons());
    all.push_back(Digits());
    all.push_back(Buttons());
    all.push_back(CashOutButton());
    all.push_back(MoneySlot());
    all.push_back(CoinPlate());
    all.push_back(Multiplier());
    all.push_back(MultiplierEnd());
    all.push_back(MultiplierValues());
    all.push_back(MultiplierFrame());
    all.push_back(CellLights());
    all.push_back(RowLights());
    all.push_back(CreditGlow());
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const SULTAN_ART_RULES = "sultan art rules 3";

bool RunSultanArt(const Context& ctx) {
    // All the templates are put together before BuildTemplatePictures is entered, and its result
    // is passed on as this step's own.
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "sultanart", "sultan art", SULTAN_ART_RULES);
}

// A namespace-scope object whose constructor runs at start-up and is given the step's name and
// function; nothing here calls RunSultanArt directly.
Registrar sultanart("sultan art", 25, &RunSultanArt);

} // namespace
} // namespace mkdata::sultanart
