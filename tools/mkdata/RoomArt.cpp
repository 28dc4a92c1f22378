/*
 * Draws the win animations, the confetti and the intro movie as SVG text, one document per cel.
 * The entry points at the end pass a drawing function, a canvas size and a cel count to Animation,
 * which wraps each result in an SVG header and the shared gradients and shadow filter. Drawing
 * functions keep no state between cels: position, size and opacity are worked out from the cel
 * index alone. Scattered items come from a generator reseeded with the same number on every call,
 * so they hold their places or paths from cel to cel.
 */
#include "tools/mkdata/RoomArt.h"

#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace mkdata::roomart {
namespace {

// The archive Animation gives every picture; IntroFrames replaces it afterwards for the movie.
const char* const kArchive = mkdata::MAIN_ARCHIVE;
const double kPi = 3.14159265358979323846;

using svg::Dice;
using svg::Open;
using namespace palette;

// The party colours of the balloons, the confetti and the fireworks' bursts.
const char* const kPartyColours[] = {"#e74c3c", kGoldLight, "#5dade2", "#58d68d",
                                     "#af7ac5", "#f5b041",  kCream,    kNavy};

std::string N(double v) {
    return svg::Num(v);
}

// Gradients and the soft shadow every picture may use.
std::string Defs() {
    // The ids gold, coin and sh are referred to as url(#...) throughout the drawing code. A
    // drawing that adds its own defs, as Trophy does with cup, must pick an id other than these,
    // since both end up in the same document.
    return "<defs>" + svg::VerticalGradient("gold", {{"0", kGoldLight}, {"0.55", kGold}, {"1", kGoldDark}}) +
           "<radialGradient id=\"coin\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" "
           "stop-color=\"" +
           kGoldLight +
           "\"/>"
           "<stop offset=\"1\" stop-color=\"" +
           kBrass +
           "\"/></radialGradient>"
           "<filter id=\"sh\" x=\"-20%\" y=\"-20%\" width=\"150%\" height=\"150%\">"
           "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"2\"/><feOffset dx=\"2\" dy=\"2\"/>"
           "<feComponentTransfer><feFuncA type=\"linear\" slope=\"0.55\"/></feComponentTransfer>"
           "<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>"
           "</defs>\n";
}

// Display text with its one-pixel shadow.
std::string Title(double x, double y, int size, const std::string& fill, const std::string& text,
                  double opacity = 1.0, const char* family = "DejaVu Serif") {
    // x is the middle of the text and y its baseline. The text goes into the markup unescaped, so
    // a caller must pass entities for characters such as the ampersand.
    std::string common = "text-anchor=\"middle\" font-family=\"" + std::string(family) +
                         "\" font-weight=\"bold\" font-size=\"" + std::to_string(size) + "\"";
    // Opacity sits on the group rather than on each text, so the shadow and the lettering fade as
    // one. At 1 or above the attribute is left out.
    std::string o = opacity < 1.0 ? " opacity=\"" + N(opacity) + "\"" : "";
    return "<g" + o + "><text x=\"" + N(x + 2) + "\" y=\"" + N(y + 2) + "\" " + common + " fill=\"" + kBlack +
           "\" fill-opacity=\"0.55\">" + text + "</text><text x=\"" + N(x) + "\" y=\"" + N(y) + "\" " +
           common + " fill=\"" + fill + "\" stroke=\"" + kGoldDark + "\" stroke-width=\"1\">" + text +
           "</text></g>\n";
}

std::string Circle(double x, double y, double r, const std::string& fill, const std::string& extra = "") {
    // extra is pasted straight after the fill attribute, so it must start with a space and hold
    // complete attributes. Star follows the same rule.
    return "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r) + "\" fill=\"" + fill + "\"" +
           extra + "/>\n";
}

// A four-pointed sparkle.
std::string Sparkle(double x, double y, double r, const std::string& fill, double opacity = 1.0) {
    // Half the width of the waist between the points: a sparkle of radius 10 pinches in to 2.2
    // from its centre on both axes.
    const double t = r * 0.22;
    return "<path d=\"M" + N(x) + " " + N(y - r) + " L" + N(x + t) + " " + N(y - t) + " L" + N(x + r) + " " +
           N(y) + " L" + N(x + t) + " " + N(y + t) + " L" + N(x) + " " + N(y + r) + " L" + N(x - t) + " " +
           N(y + t) + " L" + N(x - r) + " " + N(y) + " L" + N(x - t) + " " + N(y - t) + " Z\" fill=\"" +
           fill + "\" opacity=\"" + N(opacity) + "\"/>\n";
}

// A five-pointed star.
std::string Star(double x, double y, double r, const std::string& fill, double rotation = 0,
                 const std::string& extra = "") {
    std::string d = "M";
    // Ten corners 36 degrees apart, starting straight up, alternate between the outer radius and
    // 0.42 of it. As SVG's y axis points down, a positive rotation turns the star clockwise. The
    // outline repeats every 72 degrees, which Marquee uses to close its loop.
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5 + rotation * kPi / 180;
        const double rr = i % 2 ? r * 0.42 : r;
        d += N(x + rr * cos(a)) + " " + N(y + rr * sin(a)) + (i < 9 ? " L" : " Z");
    }
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + extra + "/>\n";
}

// A gold coin seen from the side as it turns: width factor 0 (edge on) to 1.
std::string Coin(double x, double y, double r, double turn) {
    // Callers pass a cosine, so turn may be negative; the sign is dropped because both faces look
    // alike. The floor of 0.12 keeps an edge-on coin visible as a sliver: radius 16 with turn 0
    // gives a half width of 1.92.
    const double rx = std::max(0.12, std::fabs(turn)) * r;
    std::string s = "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(r) +
                    "\" fill=\"url(#coin)\" stroke=\"" + kGoldDark + "\" stroke-width=\"1.5\"/>\n";
    // The inner ring appears only while the face is more than 0.45 open; on a narrower coin it
    // would crowd the rim.
    if (rx > r * 0.45)
        s += "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(rx * 0.62) + "\" ry=\"" +
             N(r * 0.62) + "\" fill=\"none\" stroke=\"" + kGoldDark + "\" stroke-width=\"1\"/>\n";
    return s;
}

// One chip seen slightly from above.
std::string Chip(double x, double y, const std::string& colour) {
    // x and y are the centre of the top face, and the body hangs below it to y + 14. The order
    // matters: the bottom ellipse, then the side, then the top face over both.
    return "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y + 5) + "\" rx=\"28\" ry=\"9\" fill=\"" + colour +
           "\" stroke=\"" + kBlack + "\" stroke-opacity=\"0.4\"/>\n<rect x=\"" + N(x - 28) + "\" y=\"" +
           N(y) + "\" width=\"56\" height=\"5\" fill=\"" + colour + "\"/>\n<ellipse cx=\"" + N(x) +
           "\" cy=\"" + N(y) + "\" rx=\"28\" ry=\"9\" fill=\"" + colour + "\" stroke=\"" + kCream +
           "\" stroke-width=\"1.5\" stroke-dasharray=\"6 5\"/>\n";
}

// The bulbs round a rectangle, every other one lit, the lit ones moving on with the phase.
std::string Bulbs(double x0, double y0, double x1, double y1, int count, int phase) {
    std::string s;
    // Bulbs are spaced evenly along the outline, clockwise from the top left corner, by unrolling
    // the four sides into one length. For Jackpot the sides are 332 and 206 and the outline 1076,
    // so bulb 10 of 30 lies at 358.67: past the top side, 26.67 down the right one, at (366,
    // 60.67).
    const double w = x1 - x0, h = y1 - y0, perimeter = 2 * (w + h);
    for (int i = 0; i < count; ++i) {
        double d = perimeter * i / count, x, y;
        if (d < w) {
            x = x0 + d;
            y = y0;
        } else if (d < w + h) {
            x = x1;
            y = y0 + d - w;
        } else if (d < 2 * w + h) {
            x = x1 - (d - w - h);
            y = y1;
        } else {
            x = x0;
            y = y1 - (d - 2 * w - h);
        }
        // The pattern swaps with every step of the phase and returns after two. Count must be
        // even, as it is for all callers here; with an odd count the first and last bulbs, which
        // are neighbours, would be in the same state.
        const bool lit = (i + phase) % 2 == 0;
        if (lit) s += Circle(x, y, 7, kGoldLight, " opacity=\"0.35\"");
        s += Circle(x, y, 4, lit ? kLampLight : kGoldDark);
    }
    return s;
}

// A picture of cels drawn by a function of the cel index.
template <class Draw> Picture Animation(int number, int w, int h, int cels, Draw draw) {
    // draw is called once for each index from 0 to cels - 1 and returns only the body of the
    // document. Names start again at c000.svg in each picture, and the same name ties the SVG text
    // to its entry in the cel list, so both must be filled together.
    Picture p;
    p.number = number;
    p.archive = kArchive;
    for (int c = 0; c < cels; ++c) {
        char name[32];
        snprintf(name, sizeof name, "c%03d.svg", c);
        p.svgs[name] = Open(w, h) + Defs() + draw(c) + "</svg>\n";
        p.cels.push_back({name, 0, 0, 0, 0});
    }
    return p;
}

// ---------------------------------------------------------------- the animations

std::string Jackpot(int c) {
    // The sine has a period of eight cels, the length WinAnimations gives this picture, so the
    // pulse runs on without a jump when the last cel is followed by the first.
    const double pulse = 1 + 0.05 * sin(c * kPi / 4);
    std::string s =
        "<g filter=\"url(#sh)\"><rect x=\"20\" y=\"20\" width=\"360\" height=\"234\" rx=\"24\" fill=\"" +
        std::string(kNavy) + "\" stroke=\"url(#gold)\" stroke-width=\"6\"/></g>\n";
    s += Bulbs(34, 34, 366, 240, 30, c);
    // The pair of translates makes the lettering grow about (200, 137). A bare scale would work
    // from the canvas corner and push the word sideways and down as it swelled.
    s += "<g transform=\"translate(200 137) scale(" + N(pulse) + ") translate(-200 -137)\">";
    s += Title(200, 150, 62, kGoldLight, "JACKPOT!");
    s += "</g>";
    s += Title(200, 205, 20, kCream, "A BIG WINNER", 1.0, "DejaVu Sans");
    return s;
}

// The cup's outline is kept in one string because it is used twice, as the visible shape and as
// the clip for the shine; the two must stay identical or the shine would spill over the edge.
std::string Trophy(int c) {
    const std::string cup = "M116 30 L236 30 C236 96 212 128 176 132 C140 128 116 96 116 30 Z";
    std::string s =
        "<defs><clipPath id=\"cup\"><path d=\"" + cup + "\"/></clipPath></defs>\n<g filter=\"url(#sh)\">";
    // Handles, the cup, the stem and the base.
    s += "<path d=\"M118 44 C86 44 86 96 132 104\" fill=\"none\" stroke=\"url(#gold)\" stroke-width=\"9\"/>";
    s +=
        "<path d=\"M234 44 C266 44 266 96 220 104\" fill=\"none\" stroke=\"url(#gold)\" stroke-width=\"9\"/>";
    s += "<path d=\"" + cup + "\" fill=\"url(#gold)\" stroke=\"" + kGoldDark + "\" stroke-width=\"2\"/>";
    s += "<rect x=\"166\" y=\"130\" width=\"20\" height=\"26\" fill=\"url(#gold)\"/>";
    s += "<path d=\"M140 172 L212 172 L200 154 L152 154 Z\" fill=\"url(#gold)\" stroke=\"" +
         std::string(kGoldDark) + "\"/>";
    s += "</g>\n";
    s += Star(176, 76, 22, kCream, 0, " opacity=\"0.85\"");
    // The shine sweeping over the cup.
    const double x = 80 + c * 22;
    s += "<g clip-path=\"url(#cup)\"><path d=\"M" + N(x) + " 20 L" + N(x + 26) + " 20 L" + N(x - 24) +
         " 140 L" + N(x - 50) + " 140 Z\" fill=\"" + kWhite + "\" opacity=\"0.45\"/></g>\n";
    // The plate the winner's name goes on (the text lies at 116, 180, 130 x 15).
    s += "<g filter=\"url(#sh)\"><rect x=\"100\" y=\"172\" width=\"152\" height=\"32\" rx=\"4\" fill=\"" +
         std::string(kNavy) + "\" stroke=\"url(#gold)\" stroke-width=\"3\"/></g>\n";
    // Reseeding on each call gives the six sparkles the same places in every cel; only their
    // radius changes.
    Dice d(7);
    for (int i = 0; i < 6; ++i) {
        // Round the cup, never over the name's plate.
        const double sx = 40 + d.Below(272), sy = 14 + d.Below(140);
        // The offset i * 2 staggers the sparkles so they don't swell together. The size repeats
        // every five cels, hence twice in the ten cels of the picture.
        const double r = 4 + 8 * std::fabs(sin((c + i * 2) * kPi / 5));
        s += Sparkle(sx, sy, r, kGoldLight);
    }
    s += Title(176, 246, 26, kGoldLight, "CHAMPION");
    return s;
}

// Eight stacks grow from left to right, each starting 0.7 of a cel after its neighbour and gaining
// two chips a cel up to nine.
std::string ChipCascade(int c) {
    static const char* const colours[] = {kRed, kNavy, kFelt, kGold, kWood};
    std::string s;
    for (int i = 0; i < 8; ++i) {
        // In cel 4 the stack with i = 2 has (4 - 1.4) * 2 = 5.2, so 5 chips. Stacks whose turn
        // hasn't come give a negative number, which the clamp turns into none. Chips are then
        // drawn from the bottom up, so that each covers the one beneath.
        const int height = std::clamp(int((c - i * 0.7) * 2), 0, 9);
        for (int k = 0; k < height; ++k)
            s += Chip(40 + i * 80, 238 - k * 10, colours[(i + k) % 5]);
    }
    // The title fades in from 1/6 in cel 5 to full in cel 10. It comes after the chips and so lies
    // over them.
    if (c >= 5) s += Title(320, 80, 56, kGoldLight, "BIG WIN!", std::min(1.0, (c - 4) / 6.0));
    return s;
}

// Rays turn behind a red plate and are clipped to an oval. They are 400 long, well beyond the
// oval's half width of 182, so their straight outer ends never show.
std::string Starburst(int c) {
    std::string s =
        "<defs><clipPath id=\"oval\"><ellipse cx=\"184\" cy=\"84\" rx=\"182\" ry=\"82\"/></clipPath>"
        "</defs>\n<g clip-path=\"url(#oval)\">";
    // 5.625 degrees a cel makes 45 degrees over eight cels, which is two ray spacings. One spacing
    // would not close the loop, because the rays alternate between two colours.
    const double turn = c * (360.0 / 16 / 8) * 2;
    for (int i = 0; i < 16; ++i) {
        // Each ray fills 11.25 of its 22.5 degrees, leaving equal gaps between the rays.
        const double a0 = (i * 22.5 + turn) * kPi / 180, a1 = a0 + 11.25 * kPi / 180;
        s += "<path d=\"M184 84 L" + N(184 + 400 * cos(a0)) + " " + N(84 + 400 * sin(a0)) + " L" +
             N(184 + 400 * cos(a1)) + " " + N(84 + 400 * sin(a1)) + " Z\" fill=\"" +
             (i % 2 ? kGold : kGoldLight) + "\" opacity=\"0.8\"/>";
    }
    s += "</g>\n<g filter=\"url(#sh)\"><ellipse cx=\"184\" cy=\"84\" rx=\"120\" ry=\"44\" fill=\"" +
         std::string(kRed) + "\" stroke=\"url(#gold)\" stroke-width=\"4\"/></g>\n";
    s += Title(184, 100, 42, kCream, "WINNER!");
    return s;
}

// The slot machine whose reels stop one by one on three sevens (shown cel by cel).
std::string SlotMachine(int c) {
    std::string s = "<g filter=\"url(#sh)\"><rect x=\"20\" y=\"70\" width=\"270\" height=\"360\" rx=\"18\" "
                    "fill=\"" +
                    std::string(kWood) + "\" stroke=\"" + kWoodDark +
                    "\" stroke-width=\"3\"/>"
                    "<rect x=\"34\" y=\"20\" width=\"242\" height=\"70\" rx=\"14\" fill=\"" +
                    std::string(kNavy) + "\" stroke=\"url(#gold)\" stroke-width=\"4\"/></g>\n";
    // The last reel stops in cel 6, so two cels pass with all three sevens still before the
    // lights, the winning text and the sparkles start. Until then the bulbs are held at phase 0.
    const bool lights = c >= 8;
    s += Bulbs(44, 30, 266, 80, 20, lights ? c : 0);
    s += Title(155, 66, 30, lights && c % 2 ? kRed : kGoldLight, lights ? "BIG WIN" : "7 7 7");
    s += "<rect x=\"40\" y=\"150\" width=\"230\" height=\"104\" rx=\"6\" fill=\"" + std::string(kNavyDeep) +
         "\"/>\n";
    for (int r = 0; r < 3; ++r) {
        const double x = 48 + r * 74;
        s += "<rect x=\"" + N(x) + "\" y=\"158\" width=\"66\" height=\"88\" rx=\"4\" fill=\"" + kCream +
             "\"/>\n";
        // The reels stop from left to right in cels 2, 4 and 6.
        const bool stopped = c >= 2 * r + 2;
        if (stopped) {
            s += "<text x=\"" + N(x + 33) +
                 "\" y=\"228\" text-anchor=\"middle\" font-family=\"DejaVu Serif\" "
                 "font-weight=\"bold\" font-size=\"70\" fill=\"" +
                 std::string(kRed) + "\" stroke=\"" + kGoldDark + "\" stroke-width=\"2\">7</text>\n";
            if (lights && (c + r) % 2 == 0) s += Sparkle(x + 56, 166, 10, kGoldLight);
        } else {
            // Spinning: symbols streaked past the window.
            for (int k = 0; k < 3; ++k) {
                // The streaks move down 37 a cel and wrap after 110. The reel and streak offsets
                // keep them apart: in cel 1, reel 1, streak 2 the sum is 37 + 23 + 80 = 140, which
                // wraps to 30 and gives y = 180.
                const double y = 150 + std::fmod(c * 37.0 + r * 23 + k * 40, 110);
                s += "<rect x=\"" + N(x + 12) + "\" y=\"" + N(y) +
                     "\" width=\"42\" height=\"18\" rx=\"3\" fill=\"" + (k == 1 ? kRed : kNavy) +
                     "\" opacity=\"0.55\"/>\n";
            }
        }
    }
    // The lever, pulled at the start.
    const double lever = c < 2 ? 60.0 * c : 0.0;
    s += "<rect x=\"292\" y=\"" + N(190 + lever) + "\" width=\"10\" height=\"" + N(110 - lever) +
         "\" fill=\"" + kChromeDark + "\" stroke=\"" + kChromeEdge + "\"/>\n";
    s += Circle(297, 184 + lever, 13, kRed, " stroke=\"" + std::string(kChromeEdge) + "\"");
    s += "<rect x=\"60\" y=\"300\" width=\"190\" height=\"46\" rx=\"6\" fill=\"" + std::string(kNavyDeep) +
         "\" stroke=\"url(#gold)\" stroke-width=\"2\"/>\n";
    if (lights) s += Title(155, 333, 24, kGoldLight, "PAYS 777", 1.0, "DejaVu Sans");
    return s;
}

// Eight cels turn the star by 9 degrees each, 72 in all, which is one fifth of a turn and brings a
// five-pointed star back onto itself. The bulbs are also back at their first pattern after eight,
// so the sign loops.
std::string Marquee(int c) {
    std::string s =
        "<g filter=\"url(#sh)\"><rect x=\"30\" y=\"20\" width=\"220\" height=\"230\" rx=\"20\" fill=\"" +
        std::string(kRed) + "\" stroke=\"url(#gold)\" stroke-width=\"6\"/></g>\n";
    s += Bulbs(44, 34, 236, 236, 26, c);
    s += Star(140, 100, 44, kGoldLight, c * 9.0,
              " stroke=\"" + std::string(kGoldDark) + "\" stroke-width=\"2\"");
    s += Title(140, 200, 38, kCream, "WINNER");
    // The post and the plate the name goes on (the text lies at 77, 325, 130 x 15).
    s += "<rect x=\"132\" y=\"250\" width=\"16\" height=\"66\" fill=\"" + std::string(kChromeEdge) + "\"/>\n";
    s += "<g filter=\"url(#sh)\"><rect x=\"62\" y=\"316\" width=\"156\" height=\"34\" rx=\"5\" fill=\"" +
         std::string(kNavy) + "\" stroke=\"url(#gold)\" stroke-width=\"3\"/></g>\n";
    return s;
}

std::string CoinStacks(int c) {
    std::string s;
    for (int i = 0; i < 5; ++i) {
        // Each stack trails the one to its left by 0.8 of a coin: in cel 3 the first reaches 6.4,
        // so 6 coins, and the fifth 3.2, so 3. By the last of the twelve cels all five are held at
        // 14.
        const int height = std::clamp(int((c + 1) * 1.6 - i * 0.8), 0, 14);
        for (int k = 0; k < height; ++k) {
            const double x = 64 + i * 70, y = 360 - k * 9;
            s += "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) +
                 "\" rx=\"27\" ry=\"8\" fill=\"url(#coin)\" stroke=\"" + kGoldDark + "\"/>\n";
        }
    }
    // One value drives both the climb and the fade: the sign is invisible at y = 160 in cel 0, and
    // solid at y = 120 from cel 8 on.
    const double rise = std::min(1.0, c / 8.0);
    s += Title(204, 160 - rise * 40, 120, kGoldLight, "$", rise);
    if (c > 6) s += Sparkle(250, 60 + (c % 3) * 10, 14, kWhite, 0.9);
    return s;
}

std::string Ribbon(int c) {
    // The band opens from the middle, 62 wide in cel 0 and 620 in cel 9. The divisor is the cel
    // count WinAnimations passes, so the two must change together.
    const double w = 620.0 * (c + 1) / 10, x0 = 320 - w / 2;
    std::string s = "<defs><clipPath id=\"band\"><rect x=\"" + N(x0) + "\" y=\"40\" width=\"" + N(w) +
                    "\" height=\"110\"/></clipPath></defs>\n";
    // The tails behind the band.
    s += "<path d=\"M" + N(x0 + 10) + " 70 L" + N(x0 - 30) + " 70 L" + N(x0 - 12) + " 115 L" + N(x0 - 30) +
         " 160 L" + N(x0 + 10) + " 160 Z\" fill=\"" + kRibbonTail + "\"/>\n";
    s += "<path d=\"M" + N(x0 + w - 10) + " 70 L" + N(x0 + w + 30) + " 70 L" + N(x0 + w + 12) + " 115 L" +
         N(x0 + w + 30) + " 160 L" + N(x0 + w - 10) + " 160 Z\" fill=\"" + kRibbonTail + "\"/>\n";
    // The band overlaps each tail by 10 and has to be drawn after them to hide their inner ends.
    s += "<g filter=\"url(#sh)\"><rect x=\"" + N(x0) + "\" y=\"50\" width=\"" + N(w) +
         "\" height=\"92\" fill=\"" + std::string(kRed) + "\"/><rect x=\"" + N(x0) + "\" y=\"56\" width=\"" +
         N(w) + "\" height=\"4\" fill=\"url(#gold)\"/><rect x=\"" + N(x0) + "\" y=\"132\" width=\"" + N(w) +
         "\" height=\"4\" fill=\"url(#gold)\"/></g>\n";
    // The text stays at its full size and place and is uncovered by the growing clip, instead of
    // being stretched with the band.
    s += "<g clip-path=\"url(#band)\">" + Title(320, 112, 42, kCream, "CONGRATULATIONS!") + "</g>\n";
    return s;
}

std::string GoldRays(int c) {
    std::string s;
    // The rays turn 30 degrees in eight cels, exactly the distance from one ray to the next, so
    // the loop closes. The coins' cosine below has the same period of eight.
    const double turn = c * 30.0 / 8;
    for (int i = 0; i < 12; ++i) {
        // The ray length of 520 exceeds the 400 from the centre to a corner of the 640 x 480
        // canvas, so the ends stay out of sight at any angle.
        const double a0 = (i * 30 + turn) * kPi / 180, a1 = a0 + 6 * kPi / 180;
        s += "<path d=\"M320 240 L" + N(320 + 520 * cos(a0)) + " " + N(240 + 520 * sin(a0)) + " L" +
             N(320 + 520 * cos(a1)) + " " + N(240 + 520 * sin(a1)) + " Z\" fill=\"" + kGoldLight +
             "\" opacity=\"0.4\"/>\n";
    }
    Dice d(3);
    for (int i = 0; i < 8; ++i) {
        const double a = d.Unit() * 2 * kPi, r = 150 + d.Below(60);
        s += Coin(320 + r * cos(a), 240 + r * 0.8 * sin(a), 16, cos((c + i) * kPi / 4));
    }
    s += Title(320, 268, 84, kGoldLight, "YOU WIN!");
    return s;
}

// Coins fall at a steady speed, each with its own column, start height, speed and spin. They all
// start at least 60 above the canvas, so the first cel shows none.
std::string CoinShower(int c) {
    std::string s;
    Dice d(11);
    for (int i = 0; i < 36; ++i) {
        // All of a coin's random values are drawn before the test that may skip it. Skipping first
        // would shift the sequence for the coins after it, and they would jump whenever one
        // entered or left the canvas.
        const double x = 20 + d.Below(600), y0 = -60 - d.Below(420), speed = 30 + d.Below(22),
                     phase = d.Unit() * 6;
        const double y = y0 + c * speed;
        if (y < -30 || y > 510) continue;
        s += Coin(x, y, 14, cos(phase + c * 0.7));
    }
    return s;
}

std::string CoinSparkles(int c) {
    std::string s;
    Dice d(13);
    for (int i = 0; i < 20; ++i) {
        const double x = 20 + d.Below(600), y = 20 + d.Below(440), phase = d.Below(6);
        // The radius swings between 3 and 12 and repeats every six cels, the length of the
        // picture. The random phase keeps the sparkles out of step.
        const double r = 3 + 9 * std::fabs(sin((c + phase) * kPi / 6));
        s += Sparkle(x, y, r, kWhite, 0.85);
    }
    return s;
}

std::string Spotlight(int c) {
    // Dividing by 19 lands the pool of light exactly on x = 560 in the last of twenty cels.
    // Meanwhile it bobs by 70 either way every twelve cels: cel 3 is at its lowest, y = 320.
    const double x = 80 + 480.0 * c / 19, y = 250 + 70 * sin(c * kPi / 6);
    std::string s = "<path d=\"M320 -10 L" + N(x - 100) + " " + N(y) + " L" + N(x + 100) + " " + N(y) +
                    " Z\" fill=\"" + kLampLight + "\" opacity=\"0.12\"/>\n";
    s += "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"104\" ry=\"60\" fill=\"" + kLampLight +
         "\" opacity=\"0.22\"/>\n";
    s += "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"70\" ry=\"40\" fill=\"" + kLampLight +
         "\" opacity=\"0.18\"/>\n";
    return s;
}

// Takes no cel index because the sign doesn't move; WinAnimations wraps it in a lambda to fit
// Animation and asks for a single cel.
std::string SpotlightFrame() {
    std::string s =
        "<g filter=\"url(#sh)\"><rect x=\"150\" y=\"24\" width=\"340\" height=\"72\" rx=\"14\" fill=\"" +
        std::string(kNavy) + "\" stroke=\"url(#gold)\" stroke-width=\"4\"/></g>\n";
    s += Title(320, 76, 40, kGoldLight, "WINNER");
    s += Star(186, 60, 16, kGoldLight) + Star(454, 60, 16, kGoldLight);
    return s;
}

// Four rockets rise and burst, one after the other.
std::string Fireworks(int c) {
    struct Burst {
        double x, y;
        int start;
        const char* colour;
    };
    static const Burst bursts[] = {{180, 150, 0, kPartyColours[0]},
                                   {460, 120, 12, kPartyColours[1]},
                                   {320, 210, 24, kPartyColours[2]},
                                   {200, 250, 36, kPartyColours[3]}};
    std::string s;
    for (const Burst& b : bursts) {
        // Each rocket runs on its own clock: cels 0 to 7 climb, 8 to 19 burst, then nothing.
        // Starts are 12 apart, so a new rocket climbs while the last burst fades. The fourth is
        // done at 36 + 20 = 56, leaving the last four of the sixty cels empty.
        const int t = c - b.start;
        if (t < 0) continue;
        if (t < 8) {
            // Using t + 1 puts the rocket exactly at the burst's centre in its eighth cel, so the
            // sparks open where it arrived.
            const double y = 480 - (480 - b.y) * (t + 1) / 8.0;
            s += "<line x1=\"" + N(b.x) + "\" y1=\"" + N(y + 40) + "\" x2=\"" + N(b.x) + "\" y2=\"" + N(y) +
                 "\" stroke=\"" + kGoldLight +
                 "\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.8\"/>\n";
            s += Circle(b.x, y, 4, kWhite);
        } else if (t < 20) {
            // The ring widens by 11 a cel while the sparks shrink and fade; at k = 11 the radius
            // is 131 and the opacity 1/12. The k * k term below makes the whole ring sag as if
            // falling.
            const double k = t - 8, r = 10 + 11 * k, fade = 1 - k / 12;
            for (int i = 0; i < 24; ++i) {
                const double a = i * kPi / 12;
                s += Circle(b.x + r * cos(a), b.y + r * sin(a) + k * k * 0.6, 3.5 - k * 0.2, b.colour,
                            " opacity=\"" + N(fade) + "\"");
            }
            if (k < 3) s += Circle(b.x, b.y, 24 - k * 6, kWhite, " opacity=\"0.6\"");
        }
    }
    return s;
}

// Fades in over exactly twelve cels, from 1/12 to full, matching the count in WinAnimations.
std::string Bravo(int c) {
    return Title(320, 430, 64, kGoldLight, "BRAVO!", (c + 1) / 12.0);
}

// The lucky star: it shoots in, shines over the table, and shoots off again.
std::string LuckyStar(int c) {
    std::string s;
    // Six sparkles are laid behind the star, smaller and fainter the further back. dx and dy must
    // point the way the star is moving, so the exit passes a negative dy.
    auto trail = [&](double x, double y, double dx, double dy) {
        for (int k = 1; k <= 6; ++k)
            s += Sparkle(x - dx * k * 0.35, y - dy * k * 0.35, 9 - k, kGoldLight, 1 - k / 7.0);
    };
    // Cel 0 matches no branch and stays blank. The entry ends at (340, 240) in cel 27, which is
    // where the next stage holds the star and where the exit begins; moving that point means
    // changing all three.
    if (c >= 1 && c <= 27) {
        const double t = (c - 1) / 26.0, x = -40 + 380 * t, y = 40 + 200 * t;
        trail(x, y, 38, 20);
        s += Star(x, y, 26, kGoldLight, c * 12.0,
                  " stroke=\"" + std::string(kGoldDark) + "\" stroke-width=\"2\"");
    } else if (c >= 28 && c <= 51) {
        // The star grows from 30 to 80 in the first half of this stage, and the text is solid
        // after the first third.
        const double t = (c - 28) / 23.0, r = 30 + 50 * std::min(1.0, t * 2);
        s += Circle(340, 240, r * 1.5, kLampLight, " opacity=\"0.18\"");
        s += Star(340, 240, r, kGoldLight, c * 4.0,
                  " stroke=\"" + std::string(kGoldDark) + "\" stroke-width=\"3\"");
        s += Title(340, 380, 44, kCream, "LUCKY STAR", std::min(1.0, t * 3));
        Dice d(17);
        for (int i = 0; i < 10; ++i) {
            const double a = d.Unit() * 2 * kPi, rr = 110 + d.Below(60);
            s += Sparkle(340 + rr * cos(a), 240 + rr * sin(a), 4 + 6 * std::fabs(sin((c + i) * 0.6)), kWhite,
                         0.9);
        }
    } else if (c >= 52 && c <= 75) {
        const double t = (c - 52) / 23.0, x = 340 + 360 * t, y = 240 - 280 * t;
        trail(x, y, 30, -24);
        s += Star(x, y, 40 - 20 * t, kGoldLight, c * 14.0,
                  " stroke=\"" + std::string(kGoldDark) + "\" stroke-width=\"2\"");
    } else if (c > 75) {
        Dice d(19);
        // These leftover sparkles fade from 0.8 in cel 76 to 0.2 in cel 79. The formula reaches
        // zero at cel 80, so a longer animation needs another divisor.
        for (int i = 0; i < 12; ++i)
            s += Sparkle(d.Below(640), d.Below(480), 6, kGoldLight, 1 - (c - 75) / 5.0);
    }
    return s;
}

// Balloons start below the canvas and rise at their own speeds, swaying 10 to either side. As in
// CoinShower, the random values are drawn before the visibility test so that a skipped balloon
// doesn't disturb the others.
std::string Balloons(int c) {
    std::string s;
    Dice d(23);
    for (int i = 0; i < 14; ++i) {
        const double x0 = 30 + d.Below(580), y0 = 520 + d.Below(240), speed = 26 + d.Below(12),
                     phase = d.Unit() * 6;
        const double x = x0 + 10 * sin(c * 0.45 + phase), y = y0 - c * speed;
        // The upper limit allows for the string, which hangs to y + 76: at y = -80 its end is at
        // -4, so nothing visible is cut off early.
        if (y < -80 || y > 560) continue;
        // The first six party colours: no cream or navy balloons.
        const char* colour = kPartyColours[i % 6];
        s += "<path d=\"M" + N(x) + " " + N(y + 34) + " C" + N(x - 6) + " " + N(y + 50) + " " + N(x + 6) +
             " " + N(y + 60) + " " + N(x) + " " + N(y + 76) + "\" fill=\"none\" stroke=\"" + kChromeEdge +
             "\" stroke-width=\"1\"/>\n";
        s += "<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"22\" ry=\"28\" fill=\"" + colour +
             "\" stroke=\"" + kBlack + "\" stroke-opacity=\"0.25\"/>\n";
        s += "<ellipse cx=\"" + N(x - 8) + "\" cy=\"" + N(y - 10) + "\" rx=\"5\" ry=\"8\" fill=\"" + kWhite +
             "\" opacity=\"0.5\"/>\n";
        s += "<path d=\"M" + N(x - 4) + " " + N(y + 34) + " L" + N(x + 4) + " " + N(y + 34) + " L" + N(x) +
             " " + N(y + 27) + " Z\" fill=\"" + colour + "\"/>\n";
    }
    return s;
}

// ---------------------------------------------------------------- confetti

std::string ConfettiPiece(int piece, int c) {
    // The table has eight colours and there are four shapes, so a colour always comes with the
    // same shape. Piece 8 looks like piece 0 but starts turned 136 degrees further.
    const char* colour = kPartyColours[piece % 8];
    // The cosine narrows the piece as if it were tumbling: full width in cels 0 and 6, and held at
    // 0.15 in cel 3, where it would otherwise vanish.
    const double flip = std::max(0.15, std::fabs(cos(c * kPi / 6))), turn = c * 26.0 + piece * 17;
    std::string shape;
    switch (piece % 4) {
    case 0:
        shape = "<rect x=\"-7\" y=\"-3.5\" width=\"14\" height=\"7\" fill=\"" + std::string(colour) + "\"/>";
        break;
    case 1:
        shape = "<circle cx=\"0\" cy=\"0\" r=\"5.5\" fill=\"" + std::string(colour) + "\"/>";
        break;
    case 2:
        shape = "<path d=\"M-9 0 C-5 -6 -1 6 3 0 C5 -3 7 -3 9 0\" fill=\"none\" stroke=\"" +
                std::string(colour) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
        break;
    default:
        shape = Star(0, 0, 7, colour);
        break;
    }
    // Transforms apply from right to left: the piece is narrowed along its own width, then turned,
    // then moved to the middle of the 24 x 24 canvas. Swapping rotate and scale would skew it
    // instead.
    return "<g transform=\"translate(12 12) rotate(" + N(turn) + ") scale(" + N(flip) + " 1)\">" + shape +
           "<rect x=\"-8\" y=\"-8\" width=\"16\" height=\"16\" fill=\"none\"/></g>\n";
}

// ---------------------------------------------------------------- the intro movie

double Ease(double t) {
    // Smooth start and stop between 0 and 1; a quarter of the way gives 0.156. The clamp lets
    // IntroFrame pass times before or after a movement and get its resting value.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Draws in fixed 320 x 240 units, which IntroFrames scales to the movie's size. Later parts cover
// earlier ones, so the dark overlay has to come last.
std::string IntroFrame(int f) {
    std::string s =
        "<rect x=\"0\" y=\"0\" width=\"320\" height=\"240\" fill=\"" + std::string(kFelt) + "\"/>\n";
    s += "<ellipse cx=\"160\" cy=\"120\" rx=\"150\" ry=\"100\" fill=\"" + std::string(kFeltLight) +
         "\" opacity=\"0.5\"/>\n";
    s += "<rect x=\"6\" y=\"6\" width=\"308\" height=\"228\" rx=\"14\" fill=\"none\" stroke=\"" +
         std::string(kGold) + "\" stroke-width=\"2\"/>\n";
    // Four aces slide up and fan out.
    static const struct {
        const char* suit;
        const char* colour;
    } aces[] = {{"&#9824;", kAceInk}, {"&#9829;", kRed}, {"&#9827;", kAceInk}, {"&#9830;", kRed}};
    // The slide runs over frames 4 to 16 and the fan over 14 to 24, so the cards begin to spread
    // just before they stop rising.
    const double slide = Ease((f - 4) / 12.0), fan = Ease((f - 14) / 10.0);
    if (f >= 4) {
        for (int i = 0; i < 4; ++i) {
            // The cards end at -30, -10, 10 and 30 degrees. They turn about a shared point 14
            // below their lower edge, which is what makes a fan. At y = 330 a card's top is at
            // 260, still below the frame.
            const double angle = (-30 + 20 * i) * fan, y = 330 - 170 * slide;
            s += "<g transform=\"translate(110 " + N(y) + ") rotate(" + N(angle) +
                 ") translate(-20 -70)\" filter=\"url(#sh)\"><rect width=\"40\" height=\"56\" rx=\"4\" "
                 "fill=\"" +
                 kCream + "\" stroke=\"" + kChromeEdge +
                 "\"/><text x=\"5\" y=\"14\" font-family=\"DejaVu Serif\" "
                 "font-weight=\"bold\" font-size=\"12\" fill=\"" +
                 aces[i].colour +
                 "\">A</text><text x=\"20\" y=\"38\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" "
                 "font-size=\"20\" fill=\"" +
                 aces[i].colour + "\">" + aces[i].suit + "</text></g>\n";
        }
    }
    // A chip drops beside them and bounces.
    if (f >= 12) {
        const double t = (f - 12) / 10.0;
        // The chip falls faster and faster from -30 to 150 between frames 12 and 22, at 15 in
        // frame 17. One bounce follows, peaking 40 higher at frame 25, and from frame 28 it rests
        // at the starting value of y. Each piece begins where the one before ends.
        double y = 150;
        if (t < 1)
            y = -30 + 180 * t * t;
        else if (t < 1.6)
            y = 150 - 40 * std::sin((t - 1) / 0.6 * kPi);
        s += "<g transform=\"translate(230 0)\">" + Chip(0, y, kRed) + "</g>\n";
    }
    // The title comes up, and a shine runs over it.
    if (f >= 24) {
        const double t = Ease((f - 24) / 10.0);
        s += Title(160, 62, 30, kGoldLight, "Dovra Casino 6", t);
        if (f >= 38) {
            // The shine moves 26 a frame and has left the title's clip by frame 49, at x = 326.
            // The clip sits on the surrounding group, so the skew slants the band but not the
            // clip.
            const double x = 40 + (f - 38) * 26;
            s += "<defs><clipPath id=\"title\"><rect x=\"40\" y=\"34\" width=\"240\" "
                 "height=\"36\"/></clipPath></defs>";
            s += "<g clip-path=\"url(#title)\"><rect x=\"" + N(x) +
                 "\" y=\"30\" width=\"16\" height=\"44\" "
                 "fill=\"" +
                 kWhite + "\" opacity=\"0.45\" transform=\"skewX(-20)\"/></g>\n";
        }
        s += "<text x=\"160\" y=\"222\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"11\" "
             "fill=\"" +
             std::string(kCream) + "\" opacity=\"" + N(t) + "\">Take a seat, the tables are open</text>\n";
    }
    // Up out of the dark at the start, back into it at the end.
    double dark = 0;
    if (f < 8) dark = 1 - f / 8.0;
    // Counted back from kMovieFrames, so the fade keeps its place if the length changes. The
    // overlay is opaque in frame 0 and gone by frame 8; in the last frame it stands at 5/6.
    if (f > kMovieFrames - 6) dark = (f - (kMovieFrames - 6)) / 6.0;
    if (dark > 0)
        s += "<rect x=\"0\" y=\"0\" width=\"320\" height=\"240\" fill=\"" + std::string(kBlack) +
             "\" opacity=\"" + N(dark) + "\"/>\n";
    return s;
}

} // namespace

// The cel counts belong to the drawing functions: loops, fades and stages there are worked out for
// exactly these lengths. The canvas sizes likewise match the fixed coordinates they draw with.
std::vector<Picture> WinAnimations() {
    std::vector<Picture> all;
    all.push_back(Animation(PIC_WIN_GOLD_RAYS, 640, 480, 8, GoldRays));
    all.push_back(Animation(PIC_WIN_COIN_SHOWER, 640, 480, 16, CoinShower));
    all.push_back(Animation(PIC_WIN_COIN_SPARKLES, 640, 480, 6, CoinSparkles));
    all.push_back(Animation(PIC_WIN_SPOTLIGHT_FRAME, 640, 480, 1, [](int) { return SpotlightFrame(); }));
    all.push_back(Animation(PIC_WIN_SPOTLIGHT, 640, 480, 20, Spotlight));
    all.push_back(Animation(PIC_WIN_FIREWORKS, 640, 480, 60, Fireworks));
    all.push_back(Animation(PIC_WIN_BRAVO, 640, 480, 12, Bravo));
    all.push_back(Animation(PIC_WIN_LUCKY_STAR, 640, 480, 80, LuckyStar));
    all.push_back(Animation(PIC_WIN_BALLOONS, 640, 480, 24, Balloons));
    all.push_back(Animation(PIC_WIN_RIBBON, 640, 210, 10, Ribbon));
    all.push_back(Animation(PIC_WIN_TROPHY, 352, 284, 10, Trophy));
    all.push_back(Animation(PIC_WIN_COIN_STACKS, 408, 390, 12, CoinStacks));
    all.push_back(Animation(PIC_WIN_SLOT_MACHINE, 310, 440, 16, SlotMachine));
    all.push_back(Animation(PIC_WIN_MARQUEE, 280, 360, 8, Marquee));
    all.push_back(Animation(PIC_WIN_CHIP_CASCADE, 640, 266, 12, ChipCascade));
    all.push_back(Animation(PIC_WIN_JACKPOT, 400, 274, 8, Jackpot));
    all.push_back(Animation(PIC_WIN_STARBURST, 368, 168, 8, Starburst));
    return all;
}

std::vector<Picture> Confetti() {
    std::vector<Picture> all;
    for (int i = 0; i < PIC_CONFETTI_COUNT; ++i) {
        Picture p = Animation(PIC_CONFETTI + i, 24, 24, 7, [i](int c) { return ConfettiPiece(i, c); });
        // The piece's position is its centre.
        p.trim = false;
        // The origin is the same point ConfettiPiece moves its shape to; a change of canvas size
        // has to be made in both.
        p.originX = 12;
        p.originY = 12;
        all.push_back(std::move(p));
    }
    return all;
}

// One factor scales both directions, so the movie must keep the 4:3 shape of the 320 x 240 drawing
// to be filled exactly. The divisor is written as 320.0 to avoid whole-number division.
Picture IntroFrames() {
    Picture p = Animation(1, kMovieWidth, kMovieHeight, kMovieFrames, [](int f) {
        return "<g transform=\"scale(" + N(kMovieWidth / 320.0) + ")\">" + IntroFrame(f) + "</g>\n";
    });
    p.archive = kMovieArchive;
    p.trim = false;
    return p;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = WinAnimations();
    // The list returned by Confetti lives until the loop ends, so its pictures can be moved out
    // rather than copied.
    for (Picture& p : Confetti())
        all.push_back(std::move(p));
    all.push_back(IntroFrames());
    return all;
}

std::string IntroSoundtrackRecipe() {
    // The literals join into one line, and the space at the end of the first two keeps
    // neighbouring fields apart.
    return "voice=brass tempo=120 seq=r:2,60:0.5,64:0.5,67:0.5,72:1.5,67:0.5,72:1,76:3 "
           "seq2=r:4,48+55+60:2,53+57+60:2,55+59+62:2 voice2=vibes gain2=0.5 drum=timpani root=48 last=2 "
           "reverb=0.15 seed=90";
}

} // namespace mkdata::roomart
