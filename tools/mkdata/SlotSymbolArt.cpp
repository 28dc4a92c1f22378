/*
 * Turns a symbol's name into a fragment of SVG text: Pictogram finds the name in a table of
 * drawing functions, picks the colours, and wraps the result in a group that moves and scales it
 * into place. The drawing functions work through a shared pen, which holds the default colours,
 * the outline width and the stream that collects the markup. SVG paints in document order, so in
 * each function the order of calls decides what covers what. The pen's colours and width have to
 * be set before the first drawing call. AwardRosette makes its own picture with the same pen and
 * group but without the tables.
 */
#include "tools/mkdata/SlotSymbolArt.h"

#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace mkdata::slotart {
namespace {

using shellart::N;
using namespace palette;

// Draws in a box of -1..1 each way (y down); the outline keeps about a pixel
// and a half however small the picture is set.
struct Ink {
    // Markup piles up here in paint order. Most drawings go through the methods below, but a few
    // write straight to the stream for text, groups and shapes without an outline.
    std::ostringstream o;
    // The colour pointers and the width have no initial values, so whoever creates the pen must
    // fill in all four before drawing. Only pointers are held; the text behind them must last
    // until the drawing is done.
    const char* fill;
    const char* edge;
    const char* rim; // the outline's colour: the edge, or a light one on dark glass
    double line;     // the outline's width in box units

    // A null f falls back to fill and a null e to rim, not to edge, so a drawing that passes no
    // colours gets the outline chosen for its background. The path text goes in unescaped and must
    // hold no quotes.
    void Shape(const std::string& d, const char* f = nullptr, const char* e = nullptr) {
        o << "<path d=\"" << d << "\" fill=\"" << (f ? f : fill) << "\" stroke=\"" << (e ? e : rim)
          << "\" stroke-width=\"" << N(line) << "\" stroke-linejoin=\"round\"/>";
    }
    void Circle(double x, double y, double r, const char* f = nullptr, const char* e = nullptr) {
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r) << "\" fill=\""
          << (f ? f : fill) << "\" stroke=\"" << (e ? e : rim) << "\" stroke-width=\"" << N(line) << "\"/>";
    }
    // The ellipse is centred on its own origin, then turned, then moved, so turn spins it about
    // its middle and not about the box's. The angle is in degrees and, with y running down,
    // positive is clockwise. The outline can't be overridden here: it is the rim.
    void Ellipse(double x, double y, double rx, double ry, double turn = 0, const char* f = nullptr) {
        o << "<ellipse transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(turn) << ")\" rx=\""
          << N(rx) << "\" ry=\"" << N(ry) << "\" fill=\"" << (f ? f : fill) << "\" stroke=\"" << rim
          << "\" stroke-width=\"" << N(line) << "\"/>";
    }
    // A spot with no outline.
    void Dot(double x, double y, double r, const char* colour) {
        // Leaving out the stroke keeps small spots at their exact radius; an outline would add
        // half its width all round, which is a lot on a radius of 0.05.
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r) << "\" fill=\"" << colour
          << "\"/>";
    }
    // A stroke of the given width and colour, ends rounded.
    void Stroke(const std::string& d, const char* colour, double width, const std::string& extra = "") {
        // An attribute given twice makes the XML malformed, so the default round cap is left out
        // when extra brings its own stroke-linecap.
        const bool capped = extra.find("stroke-linecap") != std::string::npos;
        o << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << N(width)
          << "\" " << (capped ? "" : "stroke-linecap=\"round\" ") << "stroke-linejoin=\"round\" " << extra
          << "/>";
    }
    // A round bar along a path, outlined like a shape.
    void Tube(const std::string& d, double width, const char* f = nullptr) {
        Stroke(d, rim, width + 2 * line);
        Stroke(d, f ? f : fill, width);
    }
    void Detail(const std::string& d, const char* colour = nullptr) {
        // Inner lines default to edge and not rim, because they lie on the shape's own fill and
        // not on the background. They are as thick as the outline.
        Stroke(d, colour ? colour : edge, line);
    }
    void Glint(double x, double y, double r) { Dot(x, y, r, kGlint); }
};

// A star of `arms` arms, outer radius r1 and inner r2, its first arm up.
std::string StarPath(int arms, double r1, double r2, double x = 0, double y = 0) {
    // Gives path data only, so the caller decides on colours and outline. The points run clockwise
    // on screen, outer and inner by turns, arms * 2 in total.
    std::ostringstream d;
    for (int i = 0; i < arms * 2; ++i) {
        // Starting at -pi/2 puts point 0 straight up, since y grows downward. Even points use r1
        // and odd ones r2: with 5 arms the points are 36 degrees apart, point 0 a tip and point 1
        // the corner after it.
        const double a = -M_PI / 2 + i * M_PI / arms, r = i % 2 ? r2 : r1;
        d << (i ? " L" : "M") << N(x + r * std::cos(a)) << " " << N(y + r * std::sin(a));
    }
    // The loop stops at the last inner corner; Z draws the closing side back to the first tip and
    // gives that tip a proper join.
    return d.str() + " Z";
}

void Starfish(Ink& k) {
    // Soft arms: the star's tips rounded by curves through its inner corners.
    std::ostringstream d;
    // Each pass draws one arm from the inner corner before its tip to the corner after it. The
    // next arm's c is this arm's b (a + 36 degrees equals a + 72 - 36), so the curves join up and
    // only the first pass needs a move. The fifth arm ends where the first began.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5, b = a + M_PI / 5, c = a - M_PI / 5;
        const double ix = 0.36 * std::cos(c), iy = 0.36 * std::sin(c);
        if (i == 0) d << "M" << N(ix) << " " << N(iy);
        // The control points sit at radius 0.85, only 0.12 radians either side of the arm's
        // middle, which keeps the arm plump nearly to its end and then turns it in at radius 1.
        d << " Q" << N(0.85 * std::cos(a - 0.12)) << " " << N(0.85 * std::sin(a - 0.12)) << " "
          << N(1.0 * std::cos(a)) << " " << N(1.0 * std::sin(a)) << " Q" << N(0.85 * std::cos(a + 0.12))
          << " " << N(0.85 * std::sin(a + 0.12)) << " " << N(0.36 * std::cos(b)) << " "
          << N(0.36 * std::sin(b));
    }
    k.Shape(d.str() + " Z");
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Three spots along the middle of the arm, using the same angle as its tip so that they
        // stay centred if the arms are changed.
        for (double t : {0.3, 0.55, 0.76})
            k.Dot(t * std::cos(a), t * std::sin(a), 0.07, kCream);
    }
}

void Scallop(Ink& k) {
    // A fan of ribs from the hinge, its rim a row of scallops, and the hinge's ears.
    k.Shape("M-0.3 0.72 L-0.98 -0.05 Q-1 -0.45 -0.72 -0.62 Q-0.6 -0.9 -0.3 -0.86 Q-0.15 -1 0 -0.95 Q0.15 -1 "
            "0.3 -0.86 Q0.6 -0.9 0.72 -0.62 Q1 -0.45 0.98 -0.05 L0.3 0.72 Z");
    // Painted after the fan, so it covers the fan's narrow foot between y 0.62 and 0.72.
    k.Shape("M-0.42 0.62 L0.42 0.62 L0.5 0.95 L-0.5 0.95 Z");
    // Ribs near the middle run higher, following the fan's curved top: at x 0.2 the end is at y
    // -0.86, at x 0.86 it is at about -0.66. They start at y 0.7, on top of the hinge piece, so
    // they have to be drawn after it.
    for (double x : {-0.86, -0.56, -0.2, 0.2, 0.56, 0.86})
        k.Detail("M0 0.7 L" + N(x) + " " + N(-0.62 - 0.3 * (1 - std::abs(x))));
}

void Seahorse(Ink& k) {
    // Its snout to the left, a fin on its back, the tail curled under it.
    k.Tube("M0.12 0.4 C-0.05 0.72 0.05 0.97 0.34 0.93 C0.6 0.88 0.6 0.6 0.38 0.58", 0.24);
    // The fin and the tail come before the body, which hides the ends where they join it.
    k.Shape("M0.55 -0.25 L0.88 -0.12 L0.5 0.12 Z");
    k.Shape("M0.02 -0.98 C0.34 -1 0.52 -0.78 0.38 -0.52 C0.62 -0.3 0.6 0.1 0.32 0.36 L0.06 0.52 C-0.22 0.32 "
            "-0.36 0.05 -0.3 -0.2 C-0.26 -0.34 -0.17 -0.44 -0.2 -0.5 L-0.82 -0.42 L-0.82 -0.62 L-0.16 -0.72 "
            "C-0.16 -0.86 -0.08 -0.97 0.02 -0.98 Z");
    k.Shape("M-0.02 -0.97 L0.08 -1.1 L0.18 -0.95 Z");
    // The bars shorten and shift as the body narrows: at y -0.1 the bar runs from x -0.22 to 0.4,
    // at y 0.24 from about -0.12 to 0.26.
    for (double y : {-0.1, 0.08, 0.24})
        k.Detail("M" + N(-0.22 + (y + 0.1) * 0.3) + " " + N(y) + " L" + N(0.4 - (y + 0.1) * 0.4) + " " + N(y),
                 kCream);
    k.Dot(0.06, -0.72, 0.09, kCream);
    k.Dot(0.06, -0.72, 0.04, kTrimBlack);
}

void Pearl(Ink& k) {
    // A pearl in the lower half of its open oyster.
    k.Shape("M-1 0.05 Q-0.95 0.9 0 0.92 Q0.95 0.9 1 0.05 Q0.5 0.3 0 0.28 Q-0.5 0.3 -1 0.05 Z", kSlate,
            kTrimBlack);
    // The only part in the symbol's own fill. Its lowest point is y 0.33 while the lip of the
    // shell dips to 0.28, so painting it second makes it sit in front of the lip.
    k.Circle(0, -0.22, 0.55);
    k.Glint(-0.18, -0.42, 0.16);
}

// One drawing serves sapphire, emerald, ruby and ice diamond. None of them has an entry in
// Colours, so the colours passed to Pictogram are what tells them apart.
void Gem(Ink& k) {
    k.Shape("M-1 -0.3 L-0.55 -0.82 L0.55 -0.82 L1 -0.3 L0 0.95 Z");
    // The crown's base line runs at y -0.3 from corner to corner, and the facets meet it at x -0.3
    // and 0.3 before running down to the point at 0.95. Moving the outline's corners means moving
    // these ends too.
    k.Detail("M-1 -0.3 L1 -0.3 M-0.55 -0.82 L-0.3 -0.3 L0 0.95 L0.3 -0.3 L0.55 -0.82", kCream);
}

void Mermaid(Ink& k) {
    // A mermaid's tail rising out of the waves, its fluke fanned at the top.
    k.Tube("M-0.2 0.8 C-0.55 0.3 0.35 0.05 0.05 -0.45", 0.36);
    k.Shape("M0.05 -0.45 C-0.35 -0.5 -0.75 -0.75 -0.85 -1 C-0.45 -0.85 -0.2 -0.85 0.05 -0.62 C0.3 -0.85 0.55 "
            "-0.9 "
            "0.9 -0.98 C0.75 -0.7 0.4 -0.5 0.05 -0.45 Z");
    // Drawn last so that the water passes in front of the tail. Neighbouring curves have their
    // control points on opposite sides of y 0.75, which keeps the wave smooth where they meet.
    k.Stroke("M-1 0.75 Q-0.75 0.55 -0.5 0.75 Q-0.25 0.95 0 0.75 Q0.25 0.55 0.5 0.75 Q0.75 0.95 1 0.75",
             kChipSkyEdge, 0.16);
    // Each scale line starts further right and higher as t grows, to stay on the leaning tail: t
    // 0.2 starts at (-0.26, 0.32) and t 0.5 at (-0.2, 0.05). The lower-case q makes the rest
    // relative to that start.
    for (double t : {0.2, 0.5})
        k.Detail("M" + N(-0.3 + t * 0.2) + " " + N(0.5 - t * 0.9) + " q0.15 0.08 0.3 0", kCream);
}

void Beetle(Ink& k) {
    // Each pair of legs is one bent line through the middle of the body. The body is painted over
    // it afterwards, so only the outer ends show.
    for (double y : {-0.3, 0.1, 0.5})
        k.Detail("M-0.9 " + N(y - 0.2) + " L0 " + N(y) + " L0.9 " + N(y - 0.2), kTrimBlack);
    k.Detail("M-0.12 -0.7 L-0.4 -1 M0.12 -0.7 L0.4 -1", kTrimBlack);
    k.Ellipse(0, 0.12, 0.55, 0.82);
    k.Circle(0, -0.68, 0.24, kTrimBlack, kTrimBlack);
    k.Detail("M0 -0.45 L0 0.94", kTrimBlack);
    k.Glint(-0.25, -0.15, 0.1);
}

void Ladybug(Ink& k) {
    // The head goes down first and the body covers its lower part; only the piece above the body's
    // top at y -0.72 stays in view.
    k.Ellipse(0, -0.62, 0.42, 0.3, 0, kTrimBlack);
    k.Circle(0, 0.12, 0.84);
    k.Detail("M0 -0.72 L0 0.96", kTrimBlack);
    // The first entry spells out std::pair to fix the list's element type; the bare braces after
    // it can't be deduced alone. The spots are given in mirrored twos, so a change on one side
    // needs its twin changed.
    for (auto [x, y] :
         {std::pair{-0.42, -0.2}, {0.42, -0.2}, {-0.5, 0.38}, {0.5, 0.38}, {-0.2, 0.65}, {0.2, 0.65}})
        k.Dot(x, y, 0.14, kTrimBlack);
    // The eyes lie mostly within the body's circle, so drawn any earlier they would be largely
    // painted over.
    k.Dot(-0.16, -0.66, 0.08, kCream);
    k.Dot(0.16, -0.66, 0.08, kCream);
}

void Ant(Ink& k) {
    // One line makes a front and a back leg, bent at (x, 0). For x -0.1 the feet are at x -0.35
    // and 0.2. The body parts that follow cover the bends.
    for (double x : {-0.35, -0.1, 0.15})
        k.Detail("M" + N(x - 0.25) + " 0.55 L" + N(x) + " 0 L" + N(x + 0.3) + " 0.6", kTrimBlack);
    k.Detail("M-0.7 -0.55 Q-0.8 -0.9 -0.55 -1", kTrimBlack);
    k.Circle(-0.62, -0.38, 0.24);
    k.Ellipse(-0.15, -0.05, 0.26, 0.18, 30);
    k.Ellipse(0.52, 0.38, 0.46, 0.34, 30);
    k.Glint(0.4, 0.26, 0.1);
}

void Dragonfly(Ink& k) {
    // Mirrored wings need opposite turns as well as opposite x. The angles are written with a
    // decimal point so that the tuple's third member is a double, like the rest.
    for (auto [x, y, turn] :
         {std::tuple{-0.5, -0.4, -12.0}, {0.5, -0.4, 12.0}, {-0.45, -0.05, 14.0}, {0.45, -0.05, -14.0}})
        k.Ellipse(x, y, 0.5, 0.15, turn, kCream);
    // The wings' inner ends reach the centre line, so the body is painted over them to hide the
    // joins.
    k.Tube("M0 -0.4 L0 0.95", 0.16);
    k.Circle(0, -0.62, 0.2);
}

void Butterfly(Ink& k) {
    k.Detail("M-0.05 -0.55 Q-0.2 -0.9 -0.4 -0.95 M0.05 -0.55 Q0.2 -0.9 0.4 -0.95", kTrimBlack);
    k.Ellipse(-0.48, -0.3, 0.5, 0.42, -20);
    k.Ellipse(0.48, -0.3, 0.5, 0.42, 20);
    k.Ellipse(-0.38, 0.45, 0.34, 0.3, 25);
    k.Ellipse(0.38, 0.45, 0.34, 0.3, -25);
    // The spots must follow all four wings, and the body comes last to cover the place where the
    // wings meet.
    for (double x : {-0.5, 0.5})
        k.Dot(x, -0.3, 0.15, kCream);
    k.Ellipse(0, 0.05, 0.1, 0.62, 0, kTrimBlack);
}

void Bee(Ink& k) {
    k.Ellipse(-0.1, -0.52, 0.3, 0.42, -25, kCream);
    k.Ellipse(0.3, -0.5, 0.3, 0.42, 25, kCream);
    k.Shape("M0.78 0.2 L1 0.25 L0.78 0.36 Z", kTrimBlack, kTrimBlack);
    k.Ellipse(0.12, 0.25, 0.68, 0.48);
    // The stripes go on top of the body and before the head. They are bars with round ends, so
    // each reaches about 0.07 past the ends of its path, plus the outline.
    for (double x : {-0.05, 0.3})
        k.Tube("M" + N(x) + " -0.15 L" + N(x) + " 0.66", 0.14, kTrimBlack);
    k.Circle(-0.7, 0.12, 0.3, kTrimBlack, kTrimBlack);
    k.Dot(-0.8, 0.05, 0.07, kCream);
}

// Listed under two names: "boot" has leather colours of its own in Colours, while "cowboy boot"
// takes those passed in.
void CowboyBoot(Ink& k) {
    k.Shape("M-0.4 -0.95 L0.28 -0.95 L0.3 0.22 Q0.75 0.28 1 0.62 L1 0.82 L-0.5 0.82 L-0.48 0.4 Z");
    k.Shape("M-0.5 0.82 L-0.5 0.98 L-0.12 0.98 L-0.1 0.82 Z", kTrimBlack, kTrimBlack);
    k.Detail("M-0.4 -0.75 L0.28 -0.75 M-0.2 -0.5 Q0 -0.2 -0.1 0.1 M0.1 -0.5 Q-0.05 -0.2 0.1 0.1", kCream);
}

void HighHeel(Ink& k) {
    k.Shape(
        "M-1 0.45 Q-0.95 0.05 -0.5 0.05 Q0.15 0.08 0.55 -0.55 L0.95 -0.55 L0.9 -0.1 L0.78 0.85 L0.66 0.85 "
        "L0.62 0.0 Q0.2 0.5 -0.25 0.55 L-0.95 0.6 Z");
    k.Detail("M-0.6 0.22 Q0 0.2 0.6 -0.4", kCream);
}

void GlassSlipper(Ink& k) {
    // A clear mule with a bow on its toe and stars about it.
    k.Shape(
        "M-1 0.5 Q-1 0.0 -0.5 -0.05 Q0.1 -0.05 0.45 -0.45 L0.95 -0.45 L0.92 0 L0.92 0.6 L0.78 0.6 L0.72 0.1 "
        "Q0.25 0.55 -0.3 0.62 L-0.95 0.66 Z",
        kChipSky);
    // The bow is the part that carries the symbol's own fill; the slipper under it has a fixed
    // colour.
    k.Shape("M-0.75 -0.35 L-0.45 -0.18 L-0.75 0 Z M-0.15 -0.35 L-0.45 -0.18 L-0.15 0 Z");
    // Written straight to the stream because Shape would put an outline round it, and with inner
    // radius 0.07 the thin arms would be swamped.
    k.o << "<path d=\"" << StarPath(4, 0.25, 0.07, 0.35, -0.82) << "\" fill=\"" << kGlint << "\"/>";
}

void Sneaker(Ink& k) {
    k.Shape("M-1 0.6 L-1 0.15 Q-0.95 -0.15 -0.45 -0.2 L0.05 -0.6 L0.75 -0.62 Q0.98 -0.25 1 0.2 L1 0.6 Z");
    k.Shape("M-1 0.35 L1 0.35 L1 0.65 L-1 0.65 Z", kCream);
    k.Detail("M-0.25 -0.3 L0 0 M0 -0.45 L0.25 -0.15 M0.25 -0.55 L0.5 -0.3", kCream);
}

void Sandal(Ink& k) {
    // The straps end at y 0.45, below the sole's top at 0.4, so the sole painted next hides their
    // round ends. Drawing the sole first would leave the ends showing.
    k.Tube("M-0.7 0.45 Q-0.6 -0.45 -0.3 0.45 M-0.05 0.45 Q0.15 -0.75 0.45 0.45 M0.6 0.45 Q0.72 -0.2 0.9 0.45",
           0.12);
    k.Shape("M-1 0.55 Q-1 0.38 -0.7 0.4 L0.85 0.4 Q1 0.42 1 0.58 Q1 0.75 0.85 0.75 L-0.7 0.72 Q-1 0.72 -1 "
            "0.55 Z");
}

void Trophy(Ink& k) {
    // Both handles are subpaths of one bar, and their ends lie within the cup, which is painted
    // after them and covers the joins.
    k.Tube("M-0.55 -0.65 Q-1 -0.65 -0.85 -0.25 Q-0.75 0 -0.4 0.05 M0.55 -0.65 Q1 -0.65 0.85 -0.25 Q0.75 0 "
           "0.4 0.05",
           0.12);
    k.Shape("M-0.62 -0.9 L0.62 -0.9 Q0.6 0.1 0.1 0.3 L0.1 0.6 L-0.1 0.6 L-0.1 0.3 Q-0.6 0.1 -0.62 -0.9 Z");
    k.Shape("M-0.5 0.6 L0.5 0.6 L0.6 0.95 L-0.6 0.95 Z");
    k.Glint(-0.3, -0.55, 0.1);
}

void Football(Ink& k) {
    k.Shape("M-0.95 0.55 Q-0.8 -0.55 0.55 -0.95 Q0.8 0.55 -0.55 0.95 Q-0.8 0.8 -0.95 0.55 Z");
    k.Detail("M-0.4 0.4 L0.4 -0.4", kCream);
    // The laces have their middles on the seam at (t, -t) and run at right angles to it. For t 0.2
    // the lace goes from (0.08, -0.32) to (0.32, -0.08).
    for (double t : {-0.2, 0.0, 0.2})
        k.Detail("M" + N(t - 0.12) + " " + N(-t - 0.12) + " L" + N(t + 0.12) + " " + N(-t + 0.12), kCream);
}

void Helmet(Ink& k) {
    k.Shape(
        "M-0.95 0.45 Q-1 -0.85 0.05 -0.9 Q0.8 -0.88 0.9 -0.1 L0.9 0.25 L0.3 0.25 L0.3 0.7 L-0.5 0.7 Q-0.85 "
        "0.7 -0.95 0.45 Z");
    // The guard goes over the shell in a fixed metal colour, so it stands out whatever fill the
    // symbol is given.
    k.Tube("M0.3 0.25 L1 0.25 L1 0.75 L0.3 0.75 M0.65 0.25 L0.65 0.75", 0.08, kChromeDark);
    k.Circle(-0.25, 0.2, 0.14, kCream);
    k.Detail("M-0.5 -0.8 Q0.2 -0.3 0.9 -0.2", kCream);
}

void Whistle(Ink& k) {
    k.Tube("M-0.55 -0.35 Q-0.9 -0.9 -0.35 -0.95", 0.08, kChromeDark);
    k.Shape("M-0.15 -0.5 L1 -0.5 L1 -0.1 L0.3 -0.1 Z");
    // The round chamber is painted after the loop and the mouthpiece, and covers the ends where
    // they run into it.
    k.Circle(-0.25, 0.2, 0.7);
    k.Dot(-0.25, 0.2, 0.22, kTrimBlack);
}

void Pennant(Ink& k) {
    k.Tube("M-0.78 -0.95 L-0.78 0.95", 0.1, kWoodHighlight);
    k.Shape("M-0.72 -0.85 L1 -0.35 L-0.72 0.2 Z");
    k.Detail("M-0.55 -0.55 L0.4 -0.35 M-0.55 -0.1 L0.1 -0.25", kCream);
}

void Ticket(Ink& k) {
    // The two arcs cut the notches. Their ends are 0.3 apart, so radius 0.16 gives almost a half
    // circle, and sweep flag 0 bends it into the ticket; flag 1 would make it bulge outward.
    k.Shape("M-0.95 -0.5 L0.95 -0.5 L0.95 -0.15 A0.16 0.16 0 0 0 0.95 0.15 L0.95 0.5 L-0.95 0.5 L-0.95 0.15 "
            "A0.16 0.16 0 0 0 -0.95 -0.15 Z");
    // The dash lengths are in box units, so they scale with the picture. Going through Stroke and
    // not Detail lets the dash attribute be passed as extra.
    k.Stroke("M0.45 -0.42 L0.45 0.42", kCream, k.line, "stroke-dasharray=\"0.1 0.1\"");
    k.Shape("M-0.55 -0.28 L-0.05 -0.28 L-0.05 0.28 L-0.55 0.28 Z", kCream);
}

void Cupcake(Ink& k) {
    k.Shape("M-0.7 0.05 L0.7 0.05 L0.5 0.95 L-0.5 0.95 Z", kCream);
    k.Detail("M-0.35 0.1 L-0.25 0.9 M0 0.1 L0 0.9 M0.35 0.1 L0.25 0.9");
    k.Shape("M-0.8 0.08 Q-0.95 -0.3 -0.5 -0.4 Q-0.45 -0.8 0 -0.75 Q0.45 -0.8 0.5 -0.4 Q0.95 -0.3 0.8 0.08 Z");
    k.Circle(0.05, -0.82, 0.16, kRed, kRedDark);
}

void LayerCake(Ink& k) {
    k.Shape("M-0.9 -0.3 L0.9 -0.3 L0.9 0.8 L-0.9 0.8 Z");
    // The two filling bands are one shape in fixed cream, so the layers between them keep the
    // symbol's own fill.
    k.Shape("M-0.9 0.05 L0.9 0.05 L0.9 0.18 L-0.9 0.18 Z M-0.9 0.42 L0.9 0.42 L0.9 0.55 L-0.9 0.55 Z",
            kCream);
    k.Shape(
        "M-0.95 -0.42 L0.95 -0.42 L0.95 -0.2 Q0.8 0.05 0.65 -0.2 Q0.45 0.05 0.25 -0.2 Q0.05 0.05 -0.15 -0.2 "
        "Q-0.35 0.05 -0.55 -0.2 Q-0.75 0.05 -0.95 -0.2 Z",
        kCream);
    k.Shape("M-0.08 -0.85 L0.08 -0.85 L0.08 -0.42 L-0.08 -0.42 Z", kCream);
    k.Shape("M0 -1.05 Q0.12 -0.95 0 -0.86 Q-0.12 -0.95 0 -1.05 Z", kChipOrange, kChipOrangeEdge);
}

void Lollipop(Ink& k) {
    k.Tube("M0 0.2 L0.1 1", 0.12, kCream);
    k.Circle(0, -0.3, 0.68);
    // The spiral is four half circles, each twice its radius across and starting where the last
    // stopped. Their ends fall at x -0.12, 0.4, -0.4 and 0.68 in turn, the last being the rim of
    // the sweet, whose radius is 0.68. A new sweet radius needs a new last arc.
    k.Stroke(
        "M0 -0.3 m0.12 0 a0.12 0.12 0 1 0 -0.24 0 a0.26 0.26 0 1 0 0.52 0 a0.4 0.4 0 1 0 -0.8 0 a0.54 0.54 "
        "0 1 0 1.08 0",
        kCream, 0.09);
}

void CandyCane(Ink& k) {
    // Kept in one place because the cane and its stripes must follow the very same line.
    const char* const hook = "M0.35 0.98 L0.35 -0.35 A0.38 0.38 0 0 0 -0.41 -0.35 L-0.41 -0.1";
    k.Tube(hook, 0.3, kCream);
    // The stripes are the dashes of a second stroke, as wide as the cane. Butt ends are needed:
    // round ones would add 0.15 to both ends of each 0.16 dash and close the 0.16 gaps.
    k.Stroke(hook, k.fill, 0.3, "stroke-dasharray=\"0.16 0.16\" stroke-linecap=\"butt\"");
}

void Gumdrop(Ink& k) {
    k.Shape("M-0.85 0.75 Q-0.9 -0.85 0 -0.88 Q0.9 -0.85 0.85 0.75 Q0 0.9 -0.85 0.75 Z");
    for (auto [x, y] :
         {std::pair{-0.4, -0.3}, {0.2, -0.5}, {0.45, 0.1}, {-0.15, 0.25}, {-0.5, 0.45}, {0.3, 0.5}})
        k.Dot(x, y, 0.06, kCream);
}

void Eye(Ink& k) {
    k.Shape("M-1 0 Q0 -1 1 0 Q0 1 -1 0 Z", kCream);
    k.Circle(0, 0, 0.45);
    k.Dot(0, 0, 0.2, kTrimBlack);
    k.Glint(-0.14, -0.14, 0.08);
}

void Claw(Ink& k) {
    // A hooked talon growing out of a scaly knuckle.
    k.Shape("M-0.55 -0.55 Q0.6 -0.75 0.85 0.98 Q0.35 0.15 -0.55 0.2 Z", kIvory, kTrimBlack);
    // The knuckle is painted over the root of the talon, which makes the talon seem to grow out of
    // it. It takes the symbol's fill, while the talon's ivory is fixed.
    k.Shape("M-0.95 -0.75 Q-0.3 -1 -0.2 -0.4 Q-0.2 0.3 -0.7 0.45 Q-1 0.1 -0.95 -0.75 Z");
    k.Detail("M-0.8 -0.4 Q-0.6 -0.5 -0.4 -0.45 M-0.8 -0.05 Q-0.6 -0.15 -0.4 -0.1", kCream);
}

void Fang(Ink& k) {
    k.Shape("M-0.75 -0.9 Q0 -0.7 0.75 -0.9 Q0.6 0.2 0 0.98 Q-0.6 0.2 -0.75 -0.9 Z", kCream);
    // This band repeats the tooth's top curve exactly so that the two edges coincide; alter both
    // together. It is the only part in the symbol's own fill.
    k.Shape("M-0.75 -0.9 Q0 -0.7 0.75 -0.9 L0.7 -0.6 Q0 -0.4 -0.7 -0.6 Z");
}

void Horn(Ink& k) {
    k.Shape("M-0.75 0.95 Q-0.7 -0.3 0.75 -0.98 Q0.15 -0.1 0.2 0.95 Z");
    // The left end climbs faster than the right as t grows, so the rings tilt more towards the
    // tip: at t 0.25 they run from y 0.6 to 0.65, at t 0.72 from about 0.04 to 0.18.
    for (double t : {0.25, 0.5, 0.72})
        k.Detail("M" + N(-0.72 + t * 0.5) + " " + N(0.9 - t * 1.2) + " L" + N(0.2 + t * 0.15) + " " +
                     N(0.9 - t * 1.0),
                 kCream);
}

void Tail(Ink& k) {
    k.Tube("M-0.85 0.9 C-0.2 0.9 0.4 0.5 -0.1 0 C-0.5 -0.4 0 -0.75 0.4 -0.55", 0.18);
    k.Shape("M0.25 -0.45 L0.5 -1 L0.95 -0.5 Z");
}

void Slime(Ink& k) {
    k.Shape(
        "M-0.95 0.1 Q-0.9 -0.8 0 -0.82 Q0.9 -0.8 0.95 0.1 Q0.95 0.4 0.75 0.35 L0.72 0.8 Q0.6 0.95 0.5 0.8 "
        "L0.45 0.35 Q0.2 0.45 0.05 0.3 L0 0.55 Q-0.1 0.7 -0.2 0.55 L-0.25 0.3 Q-0.55 0.4 -0.62 0.3 L-0.68 "
        "0.95 "
        "Q-0.8 1.05 -0.88 0.9 L-0.85 0.3 Q-0.95 0.3 -0.95 0.1 Z");
    k.Glint(-0.4, -0.4, 0.14);
    k.Glint(0.2, -0.5, 0.08);
}

// A fan of bills, the top one showing its value.
void Bills(Ink& k, int count, const char* value) {
    // Counts down so that bill 0, the one with the value, is painted last and lies on top.
    for (int i = count - 1; i >= 0; --i) {
        // Spreads the fan evenly about upright. Three bills turn -16, 0 and 16 degrees, the top
        // one furthest clockwise; two turn -8 and 8, and a single one stays straight. Dividing by
        // 2.0 matters: whole-number division would tilt a fan of two to one side.
        const double turn = (i - (count - 1) / 2.0) * -16;
        // The pivot is below the bills at (0, 0.8), so they fan out as if held there. Everything
        // up to the closing tag turns with the bill, its text included.
        k.o << "<g transform=\"rotate(" << N(turn) << " 0 0.8)\">";
        k.Shape("M-0.95 -0.5 L0.95 -0.5 L0.95 0.5 L-0.95 0.5 Z", kBanknote, kBanknoteInk);
        if (i == 0) {
            // The oval is painted before the value so that the digits stay on top. Its middle
            // takes the symbol's own fill, the only place the fans use it.
            k.Ellipse(0, 0, 0.5, 0.34, 0, k.fill);
            k.o << "<text x=\"0\" y=\"0.2\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
                   "font-size=\"0.58\" "
                   "text-anchor=\"middle\" fill=\""
                << kCream << "\">" << value << "</text>";
        }
        k.o << "</g>";
    }
}

void CoinStack(Ink& k) {
    // Works from the bottom coin up. A coin's curved lower edge dips 0.3 below its y, so each
    // later coin covers the flat top of the one beneath: the coin at 0.32 reaches down to 0.62.
    for (double y : {0.62, 0.32, 0.02})
        k.Shape("M-0.85 " + N(y - 0.25) + " L-0.85 " + N(y) + " A0.85 0.3 0 0 0 0.85 " + N(y) + " L0.85 " +
                    N(y - 0.25) + " Z",
                kChipSilver, kChipSilverEdge);
    // The top face is centred at y -0.23, the upper edge of the last coin's side (0.02 - 0.25),
    // and has the same radii as the curves below it.
    k.Ellipse(0, -0.23, 0.85, 0.3, 0, kChipSilver);
    k.o << "<text x=\"0\" y=\"-0.1\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"0.38\" "
           "text-anchor=\"middle\" fill=\""
        << kChipSilverEdge << "\">$1</text>";
    // With fill "none" this repaints just the outline, on top of the text, without hiding the
    // text.
    k.Ellipse(0, -0.23, 0.85, 0.3, 0, "none");
}

void Jet(Ink& k) {
    k.Shape(
        "M0 -1 Q0.15 -0.8 0.14 -0.3 L0.95 0.2 L0.95 0.38 L0.14 0.15 L0.12 0.62 L0.42 0.85 L0.42 0.98 L0 0.88 "
        "L-0.42 0.98 L-0.42 0.85 L-0.12 0.62 L-0.14 0.15 L-0.95 0.38 L-0.95 0.2 L-0.14 -0.3 Q-0.15 -0.8 0 -1 "
        "Z");
    k.Dot(0, -0.6, 0.07, kCream);
}

void Biplane(Ink& k) {
    k.Shape("M-0.55 -0.55 L0.75 -0.55 L0.75 -0.38 L-0.55 -0.38 Z M-0.55 0.15 L0.75 0.15 L0.75 0.32 L-0.55 "
            "0.32 Z");
    k.Detail("M-0.35 -0.4 L-0.35 0.15 M0.55 -0.4 L0.55 0.15", kTrimBlack);
    // The fuselage goes over the struts and both wings where they cross, so it has to follow them.
    k.Shape(
        "M-1 -0.3 L-0.8 -0.28 L-0.6 -0.1 L0.75 -0.1 Q0.9 -0.05 0.9 0.02 Q0.9 0.1 0.75 0.12 L-0.65 0.1 L-0.95 "
        "0.0 Z");
    k.Tube("M0.95 -0.3 L0.95 0.35", 0.08, kChromeDark);
    k.Circle(-0.1, 0.55, 0.14, kTrimBlack, kTrimBlack);
    k.Circle(0.45, 0.55, 0.14, kTrimBlack, kTrimBlack);
}

void Balloon(Ink& k) {
    k.Detail("M-0.45 0.2 L-0.22 0.7 M0.45 0.2 L0.22 0.7", kTrimBlack);
    k.Shape("M0 0.4 Q-0.9 -0.05 -0.8 -0.5 Q-0.7 -1 0 -1 Q0.7 -1 0.8 -0.5 Q0.9 -0.05 0 0.4 Z");
    k.Shape("M0 0.4 Q-0.3 0 -0.3 -0.5 Q-0.25 -1 0 -1 Q0.25 -1 0.3 -0.5 Q0.3 0 0 0.4 Z", kCream);
    k.Shape("M-0.25 0.68 L0.25 0.68 L0.2 0.98 L-0.2 0.98 Z", kWoodHighlight, kWoodDark);
}

void Kite(Ink& k) {
    k.Stroke("M0 0.55 Q-0.4 0.75 -0.2 0.9 Q0.1 1.05 -0.3 1.1", kTrimBlack, k.line);
    k.Shape("M0 -1 L0.62 -0.3 L0 0.55 L-0.62 -0.3 Z");
    k.Detail("M0 -1 L0 0.55 M-0.62 -0.3 L0.62 -0.3", kCream);
    k.Shape("M-0.3 0.78 L-0.12 0.85 L-0.3 0.95 Z M0.0 0.9 L-0.12 0.85 L0 0.72 Z", kRed, kRedDark);
}

void Bird(Ink& k) {
    k.Shape("M-0.55 0.05 L-1 -0.1 L-0.95 0.25 Z");
    k.Ellipse(-0.05, 0.15, 0.6, 0.42, -10);
    k.Circle(0.5, -0.35, 0.32);
    k.Shape("M0.78 -0.42 L1.02 -0.3 L0.78 -0.22 Z", kChipOrange, kChipOrangeEdge);
    // Filled with the edge colour to set the wing off from the body. When no separate rim is given
    // the outline has that same colour and blends in.
    k.Shape("M-0.45 -0.1 Q0 -0.7 0.25 -0.05 Q-0.05 0.25 -0.45 -0.1 Z", k.edge);
    k.Ellipse(0.0, 0.38, 0.35, 0.16, -10, kCream);
    k.Dot(0.56, -0.42, 0.07, kTrimBlack);
}

void Alien(Ink& k) {
    k.Detail("M-0.3 -0.7 L-0.5 -1 M0.3 -0.7 L0.5 -1", kTrimBlack);
    k.Dot(-0.5, -1, 0.08, k.edge);
    k.Dot(0.5, -1, 0.08, k.edge);
    k.Shape("M0 0.98 Q-0.35 0.9 -0.7 0.3 Q-0.9 -0.1 -0.8 -0.4 Q-0.65 -0.85 0 -0.85 Q0.65 -0.85 0.8 -0.4 Q0.9 "
            "-0.1 "
            "0.7 0.3 Q0.35 0.9 0 0.98 Z");
    k.Ellipse(-0.35, -0.1, 0.25, 0.14, 30, kTrimBlack);
    k.Ellipse(0.35, -0.1, 0.25, 0.14, -30, kTrimBlack);
    k.Detail("M-0.15 0.5 Q0 0.6 0.15 0.5", kTrimBlack);
}

void Saucer(Ink& k) {
    // Passing the glow as the outline as well leaves the beam without a dark border. It is painted
    // first, so the hull covers its upper end.
    k.Shape("M-0.3 0.3 L0.3 0.3 L0.65 1 L-0.65 1 Z", kGlow, kGlow);
    // The dome is a whole ellipse; the hull painted next hides its lower part.
    k.Ellipse(0, -0.25, 0.42, 0.38, 0, kChipSky);
    k.Ellipse(0, 0.05, 1, 0.3);
    for (double x : {-0.6, -0.2, 0.2, 0.6})
        k.Dot(x, 0.08, 0.07, kGlow);
}

void RayGun(Ink& k) {
    k.Shape("M-0.55 0.05 L-0.2 0.05 L-0.3 0.85 L-0.7 0.85 Z", kSlate, kTrimBlack);
    k.Shape("M-0.9 -0.4 Q-0.9 -0.7 -0.5 -0.7 L0.5 -0.45 L0.5 -0.05 L-0.5 0.15 Q-0.9 0.15 -0.9 -0.1 Z");
    k.Shape("M0.5 -0.35 L0.95 -0.3 L0.95 -0.2 L0.5 -0.15 Z", kChromeDark, kChromeEdge);
    for (double x : {0.1, 0.3})
        k.Tube("M" + N(x) + " -0.6 L" + N(x) + " 0.05", 0.08, kChromeDark);
    k.Shape("M-0.6 -0.7 L-0.3 -1 L-0.15 -0.66 Z");
}

void RingedPlanet(Ink& k) {
    // The upper half of the ring, painted before the planet so that it passes behind. SVG enlarges
    // an arc's radii when they can't reach both ends, which here gives half an ellipse centred on
    // the planet. Edge then cream works like Tube, but with edge as the outline instead of rim.
    k.Stroke("M-1 0.15 A1 0.3 -20 0 1 1 -0.15", k.edge, 0.16 + 2 * k.line);
    k.Stroke("M-1 0.15 A1 0.3 -20 0 1 1 -0.15", kCream, 0.16);
    k.Circle(0, 0, 0.58);
    k.Detail("M-0.52 -0.22 Q0 -0.1 0.55 -0.25 M-0.56 0.12 Q0 0.25 0.57 0.1", k.edge);
    // The same two ends with sweep flag 0 give the lower half, painted after the planet so that it
    // passes in front. Butt ends stop it from running round caps over the other half.
    k.Stroke("M-1 0.15 A1 0.3 -20 0 0 1 -0.15", k.edge, 0.16 + 2 * k.line, "stroke-linecap=\"butt\"");
    k.Stroke("M-1 0.15 A1 0.3 -20 0 0 1 -0.15", kCream, 0.16, "stroke-linecap=\"butt\"");
}

void SharpStar(Ink& k) {
    // A five-armed star reaches y -1 at the top but only 0.81 at the bottom; moving it down 0.06
    // helps to centre it. "gold star" has its own colours, while "star" takes the ones passed in.
    k.Shape(StarPath(5, 1.0, 0.42, 0, 0.06));
    k.Glint(-0.15, -0.15, 0.1);
}

void FourPointStar(Ink& k) {
    k.Shape("M0 -1 Q0.12 -0.12 1 0 Q0.12 0.12 0 1 Q-0.12 0.12 -1 0 Q-0.12 -0.12 0 -1 Z");
    k.Shape("M0.62 -0.9 Q0.67 -0.67 0.9 -0.62 Q0.67 -0.57 0.62 -0.34 Q0.57 -0.57 0.34 -0.62 Q0.57 -0.67 0.62 "
            "-0.9 Z");
}

void Bell(Ink& k) {
    // The clapper is a whole circle whose upper part is hidden by the bell, so it must come first.
    k.Circle(0, 0.78, 0.18);
    k.Shape("M-0.9 0.7 Q-0.65 0.55 -0.6 -0.1 Q-0.55 -0.85 0 -0.85 Q0.55 -0.85 0.6 -0.1 Q0.65 0.55 0.9 0.7 Z");
    k.Tube("M0 -0.85 L0 -1", 0.14);
    k.Detail("M-0.62 0.3 Q0 0.42 0.62 0.3", kCream);
    k.Glint(-0.25, -0.4, 0.1);
}

void Plum(Ink& k) {
    // A long plum leaning on its stem, a leaf beside it.
    k.Tube("M0.2 -0.55 Q0.25 -0.85 0.45 -1", 0.08, kWoodHighlight);
    k.Shape("M0.3 -0.8 Q0.7 -1 0.95 -0.75 Q0.65 -0.6 0.3 -0.8 Z", kFeltLight, kFeltShade);
    k.Ellipse(0.0, 0.15, 0.5, 0.78, 20);
    k.Detail("M0.18 -0.5 Q-0.2 0.1 -0.2 0.85", k.edge);
    k.Glint(-0.2, -0.1, 0.1);
}

void Orange(Ink& k) {
    k.Circle(0, 0.12, 0.8);
    k.Shape("M0 -0.68 Q0.2 -1.05 0.7 -0.92 Q0.45 -0.6 0 -0.68 Z", kFeltLight, kFeltShade);
    for (auto [x, y] : {std::pair{-0.35, 0.0}, {0.3, 0.3}, {-0.1, 0.5}, {0.4, -0.2}})
        k.Dot(x, y, 0.05, k.edge);
}

void Melon(Ink& k) {
    // Rind and flesh are half discs about the same centre, radius 1 and 0.85, which leaves an even
    // rind of 0.15. The rind is fixed green and the flesh takes the symbol's fill.
    k.Shape("M-1 -0.3 L1 -0.3 A1 1 0 0 1 -1 -0.3 Z", kFelt, kFeltShade);
    k.Shape("M-0.85 -0.3 L0.85 -0.3 A0.85 0.85 0 0 1 -0.85 -0.3 Z");
    for (auto [x, y] : {std::pair{-0.45, 0.0}, {0.0, 0.15}, {0.45, 0.0}, {-0.2, 0.35}, {0.25, 0.35}})
        k.Ellipse(x, y, 0.05, 0.09, 0, kTrimBlack);
}

void Lemon(Ink& k) {
    k.Shape(
        "M-1 0.1 Q-0.8 -0.15 -0.6 -0.35 Q0 -0.85 0.6 -0.35 Q0.8 -0.15 1 -0.1 Q0.8 0.15 0.6 0.35 Q0 0.85 -0.6 "
        "0.35 Q-0.8 0.15 -1 0.1 Z");
    k.Glint(-0.3, -0.25, 0.1);
}

void Badge(Ink& k) {
    k.Shape(StarPath(6, 0.95, 0.55));
    for (int i = 0; i < 6; ++i) {
        // The same angles as the tips in StarPath(6, ...), and the same radius 0.95, so a ball
        // sits on each point. Tip 1, for one, is at about (0.82, -0.48). Change the radius in both
        // places.
        const double a = -M_PI / 2 + i * M_PI / 3;
        k.Circle(0.95 * std::cos(a), 0.95 * std::sin(a), 0.1);
    }
    k.Circle(0, 0, 0.3, kCream);
}

void Bullet(Ink& k) {
    k.Shape("M-0.3 -0.2 Q-0.3 -1 0 -1 Q0.3 -1 0.3 -0.2 Z", kChipOrangeEdge, kBrassEdge);
    k.Shape("M-0.33 -0.2 L0.33 -0.2 L0.33 0.82 L-0.33 0.82 Z");
    k.Shape("M-0.4 0.82 L0.4 0.82 L0.4 0.98 L-0.4 0.98 Z");
    k.Glint(-0.15, 0.2, 0.07);
}

void Horseshoe(Ink& k) {
    k.Tube("M-0.55 -0.9 L-0.6 0.1 A0.6 0.6 0 0 0 0.6 0.1 L0.55 -0.9", 0.36);
    for (auto [x, y] :
         {std::pair{-0.6, -0.6}, {-0.6, -0.2}, {0.6, -0.6}, {0.6, -0.2}, {-0.38, 0.45}, {0.38, 0.45}})
        k.Dot(x, y, 0.06, kCream);
}

void Cactus(Ink& k) {
    // The arms run in to the trunk and are painted before it, so the trunk hides their inner ends.
    k.Tube("M-0.62 -0.45 L-0.62 0.05 Q-0.62 0.3 -0.2 0.3", 0.3);
    k.Tube("M0.62 -0.15 L0.62 0.2 Q0.62 0.45 0.2 0.45", 0.3);
    k.Tube("M0 -0.8 L0 0.85", 0.42);
    k.Detail("M0 -0.7 L0 0.85", k.edge);
    k.Shape("M-0.7 0.85 L0.7 0.85 L0.6 1 L-0.6 1 Z", kChipBrown, kChipBrownEdge);
}

void CowboyHat(Ink& k) {
    k.Shape("M-0.5 0.15 Q-0.55 -0.75 -0.2 -0.7 Q0 -0.5 0.2 -0.7 Q0.55 -0.75 0.5 0.15 Z");
    k.Shape("M-0.5 -0.05 L0.5 -0.05 L0.5 0.15 L-0.5 0.15 Z", kTrimBlack, kTrimBlack);
    k.Shape(
        "M-1 -0.15 Q-0.9 0.25 -0.5 0.3 L0.5 0.3 Q0.9 0.25 1 -0.15 Q0.9 0.55 0 0.55 Q-0.9 0.55 -1 -0.15 Z");
}

void Revolver(Ink& k) {
    k.Shape("M-0.5 0.0 L-0.15 0.0 L-0.25 0.2 Q-0.3 0.8 -0.6 0.9 L-0.95 0.9 Q-0.75 0.5 -0.8 0.0 Z", kWood,
            kWoodDark);
    k.Shape("M-0.8 -0.05 L-0.7 -0.35 L1 -0.35 L1 -0.12 L0.05 -0.12 L0.0 0.05 L-0.8 0.05 Z", kChromeDark,
            kChromeEdge);
    k.Ellipse(-0.25, -0.18, 0.24, 0.2, 0);
    k.Detail("M-0.15 0.05 Q-0.1 0.3 0.1 0.2 L0.05 0.05", kTrimBlack);
    k.Shape("M0.9 -0.45 L0.98 -0.45 L0.98 -0.35 L0.9 -0.35 Z", kChromeEdge, kChromeEdge);
}

// Uses fixed golds throughout, so the fill, edge and rim given to the pen make no difference here.
void GoldBar(Ink& k) {
    k.Shape("M-1 0.6 L-0.6 -0.35 L0.6 -0.35 L1 0.6 Z", kGold, kGoldDark);
    k.Shape("M-0.6 -0.35 L0.6 -0.35 L0.5 -0.15 L-0.5 -0.15 Z", kGoldLight, kGoldDark);
    k.Detail("M-0.45 0.25 L0.45 0.25", kGoldDark);
}

void Snowflake(Ink& k) {
    // Three bars right across the middle make the six arms, so this loop runs three times and the
    // one for the barbs six.
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3 - M_PI / 2;
        const double c = std::cos(a), s = std::sin(a);
        k.Tube("M" + N(-c) + " " + N(-s) + " L" + N(c) + " " + N(s), 0.14);
    }
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 - M_PI / 2;
        const double c = std::cos(a), s = std::sin(a);
        const double bx = 0.6 * c, by = 0.6 * s;
        // The barbs leave a point 0.6 out along the arm, 2.3 radians (about 132 degrees) off its
        // direction, so they sweep back towards the centre. On the upward arm they run from (0,
        // -0.6) to about (-0.22, -0.4) and (0.22, -0.4).
        k.Tube("M" + N(bx + 0.3 * std::cos(a + 2.3)) + " " + N(by + 0.3 * std::sin(a + 2.3)) + " L" + N(bx) +
                   " " + N(by) + " L" + N(bx + 0.3 * std::cos(a - 2.3)) + " " +
                   N(by + 0.3 * std::sin(a - 2.3)),
               0.1);
    }
}

void Icicle(Ink& k) {
    k.Shape(
        "M-1 -0.9 L1 -0.9 L1 -0.65 L0.8 -0.6 L0.62 0.2 L0.45 -0.6 L0.3 -0.58 L0.05 1 L-0.2 -0.58 L-0.38 -0.6 "
        "L-0.55 0.45 L-0.72 -0.6 L-1 -0.65 Z");
    k.Detail("M0.05 -0.5 L0.05 0.5 M-0.55 -0.5 L-0.55 0.1", kCream);
}

void IceCube(Ink& k) {
    k.Shape("M0 -0.95 L0.85 -0.5 L0 -0.05 L-0.85 -0.5 Z", kCream);
    k.Shape("M-0.85 -0.5 L0 -0.05 L0 0.95 L-0.85 0.5 Z");
    // The three faces meet at (0, -0.05). Cream on top, fill on the left and edge on the right
    // give the light and dark sides, so this relies on edge being darker than fill.
    k.Shape("M0.85 -0.5 L0 -0.05 L0 0.95 L0.85 0.5 Z", k.edge);
    k.Glint(-0.45, 0.1, 0.1);
}

void Comet(Ink& k) {
    k.Shape("M0.2 -0.72 L-1 0.15 L-0.85 0.3 L-0.95 0.55 L-0.7 0.55 L-0.6 0.85 L0.62 -0.2 Z", kGlow,
            kGoldDark);
    k.Circle(0.48, -0.48, 0.42);
    k.Glint(0.35, -0.6, 0.1);
}

void Crescent(Ink& k) {
    // The outer arc takes the long way round at radius 0.95, and the inner one comes back at 0.75
    // with the sweep reversed. The ends are about 1.5 apart, just about the full width of the
    // smaller circle, so moving either end changes the inner curve.
    k.Shape("M0.2 -0.95 A0.95 0.95 0 1 0 0.95 0.35 A0.75 0.75 0 1 1 0.2 -0.95 Z");
    k.Dot(-0.35, 0.1, 0.07, k.edge);
}

void Rocket(Ink& k) {
    // Flame, fins, body and nose go on in that order; the body reaches y 0.65 and covers the
    // flame's top edge at 0.6.
    k.Shape("M-0.2 0.6 L0 1.05 L0.2 0.6 Z", kChipOrange, kChipOrangeEdge);
    k.Shape("M-0.3 0.25 L-0.62 0.7 L-0.3 0.62 Z M0.3 0.25 L0.62 0.7 L0.3 0.62 Z");
    k.Shape("M0 -1 Q0.38 -0.6 0.32 0.65 L-0.32 0.65 Q-0.38 -0.6 0 -1 Z", kCream);
    k.Shape("M0 -1 Q0.25 -0.78 0.3 -0.5 L-0.3 -0.5 Q-0.25 -0.78 0 -1 Z");
    k.Circle(0, -0.12, 0.15, kChipSky);
}

void PrizeWheel(Ink& k) {
    k.Shape("M-0.15 0.6 L0.15 0.6 L0.35 0.98 L-0.35 0.98 Z", kWood, kWoodDark);
    k.Circle(0, -0.05, 0.75);
    // Four lines right across the wheel make eight equal sectors. For i 1 the line runs from about
    // (-0.53, -0.58) to (0.53, 0.48), through the centre at y -0.05.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        k.Detail("M" + N(-0.75 * std::cos(a)) + " " + N(-0.05 - 0.75 * std::sin(a)) + " L" +
                     N(0.75 * std::cos(a)) + " " + N(-0.05 + 0.75 * std::sin(a)),
                 kCream);
    }
    k.Circle(0, -0.05, 0.14, kGold, kGoldDark);
    // The pointer's tip at y -0.68 reaches past the wheel's top edge at -0.8, so it must be
    // painted after the wheel.
    k.Shape("M-0.18 -1 L0.18 -1 L0 -0.68 Z", kGold, kGoldDark);
}

void Wild(Ink& k) {
    k.Shape(StarPath(12, 1.0, 0.72));
    // The font size is in box units and grows with the picture; y is the baseline, set below 0 so
    // that the capitals look centred.
    k.o << "<text x=\"0\" y=\"0.18\" font-family=\"DejaVu Sans Condensed\" font-weight=\"bold\" "
           "font-size=\"0.52\" "
           "text-anchor=\"middle\" fill=\""
        << kCream << "\">WILD</text>";
}

void Pinata(Ink& k) {
    // The paper donkey: a stout body in bands, a neck, ears, and stubby legs.
    k.Shape("M-0.75 0.35 L-0.75 0.85 L-0.5 0.85 L-0.5 0.4 Z M0.35 0.4 L0.35 0.85 L0.6 0.85 L0.6 0.35 Z");
    k.Shape("M-0.85 -0.15 L0.45 -0.15 L0.45 -0.85 L0.95 -0.85 L0.95 -0.5 L0.7 -0.5 L0.7 0.45 L-0.85 0.45 Z");
    k.Shape("M0.5 -0.85 L0.55 -1.05 L0.65 -0.85 Z M0.7 -0.85 L0.8 -1.05 L0.85 -0.85 Z");
    for (double y : {0.0, 0.22})
        k.Detail("M-0.8 " + N(y) + " L0.65 " + N(y), kCream);
}

void Donkey(Ink& k) {
    // The legs start within the body, which is painted next and hides their tops.
    k.Tube("M-0.55 0.2 L-0.6 0.95 M-0.3 0.25 L-0.3 0.95 M0.25 0.25 L0.25 0.95 M0.5 0.2 L0.55 0.95", 0.12);
    k.Ellipse(-0.05, 0.05, 0.7, 0.35);
    k.Shape("M0.4 -0.1 L0.6 -0.7 L1 -0.45 L0.95 -0.25 L0.65 -0.3 L0.6 0.05 Z");
    k.Shape("M0.58 -0.65 L0.45 -1.05 L0.68 -0.72 Z M0.7 -0.7 L0.72 -1.1 L0.8 -0.64 Z");
    k.Detail("M-0.75 -0.05 Q-1 0.1 -0.95 0.45", k.edge);
    k.Dot(0.72, -0.5, 0.05, kTrimBlack);
}

void Maracas(Ink& k) {
    k.Tube("M-0.1 0.95 L-0.45 0.05", 0.14, kWoodHighlight);
    k.Tube("M0.1 0.95 L0.45 0.05", 0.14, kWoodHighlight);
    k.Ellipse(-0.52, -0.38, 0.38, 0.5, -22);
    // The second gourd has a fixed yellow so that the pair differ; only the first follows the
    // symbol's fill.
    k.Ellipse(0.52, -0.38, 0.38, 0.5, 22, kChipYellow);
    k.Detail("M-0.85 -0.45 L-0.2 -0.2 M0.85 -0.45 L0.2 -0.2", kCream);
}

void Sombrero(Ink& k) {
    k.Shape("M-1 0.35 Q-0.9 0.0 -0.35 0.05 L0.35 0.05 Q0.9 0.0 1 0.35 Q0.5 0.62 0 0.6 Q-0.5 0.62 -1 0.35 Z");
    k.Shape("M-0.42 0.15 Q-0.4 -0.85 0 -0.85 Q0.4 -0.85 0.42 0.15 Q0 0.28 -0.42 0.15 Z");
    k.Detail("M-0.4 -0.05 Q0 0.08 0.4 -0.05", kCream);
    k.Stroke("M-0.8 0.38 Q0 0.62 0.8 0.38", kCream, k.line, "stroke-dasharray=\"0.1 0.1\"");
}

void Chili(Ink& k) {
    k.Tube("M0.45 -0.6 Q0.55 -0.9 0.85 -0.95", 0.1, kFeltLight);
    k.Shape("M0.2 -0.6 Q0.75 -0.7 0.65 -0.2 Q0.5 0.6 -0.95 0.95 Q0.05 0.3 0.1 -0.3 Q0.1 -0.55 0.2 -0.6 Z");
    k.Shape("M0.15 -0.62 Q0.45 -0.75 0.7 -0.5 Q0.4 -0.4 0.15 -0.62 Z", kFeltLight, kFeltShade);
    k.Glint(0.4, -0.25, 0.08);
}

void LimeWedge(Ink& k) {
    k.Shape("M-1 -0.15 L1 -0.15 A1 1 0 0 1 -1 -0.15 Z", kChipGreen, kChipGreenEdge);
    k.Shape("M-0.85 -0.15 L0.85 -0.15 A0.85 0.85 0 0 1 -0.85 -0.15 Z", kFeltLight, kChipGreenEdge);
    // Runs from 1 to 4 because 0 and 5 would lie along the cut edge. The four lines split the half
    // disc into five segments of 36 degrees; the first ends at about (0.69, 0.35).
    for (int i = 1; i < 5; ++i) {
        const double a = i * M_PI / 5;
        k.Detail("M0 -0.15 L" + N(0.85 * std::cos(a)) + " " + N(-0.15 + 0.85 * std::sin(a)), kCream);
    }
}

void DiamondRing(Ink& k) {
    // The circle is two half arcs, since SVG draws nothing for an arc that ends where it starts.
    // Tube isn't used because it would outline the band in the rim's colour and not in dark gold.
    k.Stroke("M0 0.3 m-0.6 0 a0.6 0.6 0 1 0 1.2 0 a0.6 0.6 0 1 0 -1.2 0", kGoldDark, 0.2 + 2 * k.line);
    k.Stroke("M0 0.3 m-0.6 0 a0.6 0.6 0 1 0 1.2 0 a0.6 0.6 0 1 0 -1.2 0", kGold, 0.2);
    k.Shape("M-0.45 -0.65 L-0.25 -0.95 L0.25 -0.95 L0.45 -0.65 L0 -0.25 Z", kRingStone, kChipSkyEdge);
}

void Champagne(Ink& k) {
    k.Shape(
        "M-0.18 -0.95 L0.18 -0.95 L0.18 -0.5 Q0.42 -0.3 0.42 0.0 L0.42 0.95 L-0.42 0.95 L-0.42 0.0 Q-0.42 "
        "-0.3 -0.18 -0.5 Z");
    k.Shape("M-0.2 -0.95 L0.2 -0.95 L0.2 -0.55 L-0.2 -0.55 Z", kGold, kGoldDark);
    k.Shape("M-0.42 0.15 L0.42 0.15 L0.42 0.55 L-0.42 0.55 Z", kCream);
    for (auto [x, y] : {std::pair{0.55, -0.9}, {0.75, -0.65}, {0.6, -0.4}})
        k.Dot(x, y, 0.07, kGoldLight);
}

void SportsCar(Ink& k) {
    k.Shape(
        "M-1 0.4 L-1 0.05 Q-0.8 -0.05 -0.5 -0.08 L-0.2 -0.42 L0.35 -0.42 L0.6 -0.1 Q0.95 -0.05 1 0.15 L1 0.4 "
        "Z");
    k.Shape("M-0.12 -0.34 L0.3 -0.34 L0.45 -0.1 L-0.35 -0.1 Z", kChipSky, k.edge);
    // The wheels come after the body and cover its lower edge, and the hubs go on top of them.
    k.Circle(-0.55, 0.42, 0.22, kTrimBlack, kTrimBlack);
    k.Circle(0.55, 0.42, 0.22, kTrimBlack, kTrimBlack);
    k.Dot(-0.55, 0.42, 0.09, kChromeDark);
    k.Dot(0.55, 0.42, 0.09, kChromeDark);
}

void Rose(Ink& k) {
    k.Tube("M0 0.2 Q0.1 0.6 0 1", 0.1, kChipGreen);
    k.Shape("M0.05 0.6 Q0.5 0.35 0.75 0.6 Q0.4 0.8 0.05 0.6 Z M-0.02 0.5 Q-0.5 0.3 -0.7 0.5 Q-0.4 0.7 -0.02 "
            "0.5 Z",
            kChipGreen, kChipGreenEdge);
    // The bloom: a cup of petals with the bud's spiral inside.
    k.Shape("M-0.6 -0.6 Q-0.75 0.25 0 0.3 Q0.75 0.25 0.6 -0.6 Q0.3 -1 0 -0.75 Q-0.3 -1 -0.6 -0.6 Z");
    // Two arcs that each take the long way round, radius 0.12 and then 0.25, make an opening
    // spiral. They are relative, so moving the start moves the whole spiral.
    k.Stroke("M0 -0.35 a0.12 0.12 0 1 1 0.12 -0.12 a0.25 0.25 0 1 1 -0.3 -0.22", k.edge, k.line);
    k.Detail("M-0.6 -0.45 Q-0.3 0.1 0.05 0.05 M0.6 -0.45 Q0.45 0.05 0.1 0.15", k.edge);
}

void Chocolate(Ink& k) {
    // A bar half out of its foil, squares showing.
    k.Shape("M-0.7 -0.95 L0.7 -0.95 L0.7 0.3 L-0.7 0.3 Z", kChipBrown, kChipBrownEdge);
    k.Detail("M0 -0.95 L0 0.3 M-0.7 -0.55 L0.7 -0.55 M-0.7 -0.15 L0.7 -0.15", kChipBrownEdge);
    // The wrapper starts at y 0.1 and the bar ends at 0.3, so painting it second hides the bar's
    // end. It takes the symbol's fill; the torn edge added next is fixed metal.
    k.Shape("M-0.75 0.1 L0.75 0.1 L0.75 0.98 L-0.75 0.98 Z");
    k.Shape("M-0.75 0.1 L0.75 0.1 L0.6 0.25 L0.45 0.1 L0.3 0.25 L0.15 0.1 L0 0.25 L-0.15 0.1 L-0.3 0.25 "
            "L-0.45 0.1 "
            "L-0.6 0.25 Z",
            kChromeDark, kChromeEdge);
}

void SugarDaddy(Ink& k) {
    // A top hat over a bow tie.
    k.Shape("M-0.5 -0.95 L0.5 -0.95 L0.45 0 L-0.45 0 Z", kTrimBlack, kTrimBlack);
    // Fill and outline are the same colour here, so the hat band has no visible border against the
    // black.
    k.Shape("M-0.46 -0.25 L0.46 -0.25 L0.45 -0.05 L-0.45 -0.05 Z", k.fill, k.fill);
    k.Shape("M-0.9 0.05 Q0 -0.1 0.9 0.05 Q0 0.2 -0.9 0.05 Z", kTrimBlack, kTrimBlack);
    k.Shape("M-0.6 0.45 L-0.08 0.7 L-0.6 0.95 Z M0.6 0.45 L0.08 0.7 L0.6 0.95 Z");
    k.Circle(0, 0.7, 0.12);
}

void PalmTree(Ink& k) {
    k.Tube("M-0.1 0.98 Q-0.05 0.2 0.15 -0.45", 0.16, kChipBrown);
    // Each frond goes from the crown to its tip and back along a flatter curve, the 0.3 between
    // the control heights giving it width. The min makes low tips arch up before they droop: for
    // (-1, -0.15) the controls are at y -0.85 and -0.55, above the crown at -0.5.
    for (auto [x, y] : {std::pair{-1.0, -0.15}, {-0.85, -0.75}, {0.2, -1.0}, {0.9, -0.75}, {1.0, -0.1}})
        k.Shape("M0.15 -0.5 Q" + N((0.15 + x) / 2) + " " + N(std::min(-0.5, y) - 0.35) + " " + N(x) + " " +
                N(y) + " Q" + N((0.15 + x) / 2) + " " + N(std::min(-0.5, y) - 0.05) + " 0.15 -0.5 Z");
}

void Camel(Ink& k) {
    k.Tube("M-0.6 0.1 L-0.65 0.95 M-0.35 0.2 L-0.35 0.95 M0.25 0.2 L0.25 0.95 M0.5 0.1 L0.55 0.95", 0.1);
    k.Shape(
        "M-0.8 0.25 Q-0.85 -0.25 -0.45 -0.3 Q-0.3 -0.75 -0.1 -0.3 Q0.1 -0.75 0.3 -0.3 Q0.55 -0.3 0.6 -0.25 "
        "L0.7 -0.65 Q0.8 -0.8 1 -0.68 L0.98 -0.52 L0.85 -0.5 L0.7 0.1 Q0.6 0.3 0.2 0.3 Z");
    k.Detail("M-0.8 0.0 Q-1 0.1 -0.95 0.35", k.edge);
}

void Oasis(Ink& k) {
    k.Tube("M-0.5 0.35 Q-0.55 -0.2 -0.4 -0.6", 0.1, kChipBrown);
    k.Shape("M-0.4 -0.62 Q-0.8 -0.85 -0.95 -0.45 Q-0.7 -0.65 -0.4 -0.62 Q-0.2 -1 0.2 -0.85 Q-0.15 -0.75 -0.4 "
            "-0.62 Z",
            kChipGreen, kChipGreenEdge);
    // The pool is painted over the foot of the trunk, so the tree seems to stand at its far edge.
    k.Ellipse(0.05, 0.55, 0.95, 0.38, 0);
    k.Detail("M-0.5 0.55 Q-0.35 0.45 -0.2 0.55 M0.1 0.65 Q0.25 0.55 0.4 0.65", kCream);
}

void Dates(Ink& k) {
    k.Tube("M0 -1 L0 -0.6 M0 -0.6 L-0.5 -0.35 M0 -0.6 L0.5 -0.35", 0.06, kWoodHighlight);
    for (auto [x, y] :
         {std::pair{-0.5, -0.1}, {0.0, -0.25}, {0.5, -0.1}, {-0.28, 0.35}, {0.28, 0.35}, {0.0, 0.78}})
        k.Ellipse(x, y, 0.2, 0.3, 0);
}

void Scarab(Ink& k) {
    for (double y : {-0.1, 0.2, 0.5})
        k.Detail("M-0.85 " + N(y + 0.15) + " L0 " + N(y) + " L0.85 " + N(y + 0.15), kTrimBlack);
    k.Shape("M-0.65 -0.3 Q-0.7 0.9 0 0.92 Q0.7 0.9 0.65 -0.3 Z");
    k.Shape("M-0.45 -0.35 Q-0.45 -0.7 0 -0.7 Q0.45 -0.7 0.45 -0.35 Z");
    k.Shape("M-0.25 -0.7 L-0.4 -0.98 L0 -0.78 L0.4 -0.98 L0.25 -0.7 Z", kTrimBlack, kTrimBlack);
    k.Detail("M0 -0.3 L0 0.9", k.edge);
    k.Dot(0, -0.52, 0.09, kGoldLight);
}

void Riverboat(Ink& k) {
    k.Shape("M-0.55 -0.85 L-0.35 -0.85 L-0.35 -0.25 L-0.55 -0.25 Z M0.05 -0.85 L0.25 -0.85 L0.25 -0.25 L0.05 "
            "-0.25 Z",
            kTrimBlack, kTrimBlack);
    // The cabin hides the feet of the funnels, and the hull painted next hides the bottom of the
    // cabin; the paddle wheel then goes in front of the hull.
    k.Shape("M-0.75 -0.3 L0.55 -0.3 L0.55 0.2 L-0.75 0.2 Z", kCream);
    k.Shape("M-1 0.15 L0.95 0.15 L0.75 0.6 L-0.85 0.6 Z");
    k.Circle(0.72, 0.0, 0.3, kRed, kRedDark);
    k.Detail("M0.42 0 L1.02 0 M0.72 -0.3 L0.72 0.3", kCream);
    k.Stroke("M-1 0.85 Q-0.75 0.7 -0.5 0.85 Q-0.25 1 0 0.85 Q0.25 0.7 0.5 0.85 Q0.75 1 1 0.85", kChipSkyEdge,
             0.12);
}

void Nugget(Ink& k) {
    k.Shape(
        "M-0.9 0.3 L-0.7 -0.35 L-0.2 -0.7 L0.35 -0.55 L0.8 -0.6 L0.95 0.05 L0.7 0.55 L0.1 0.75 L-0.55 0.65 Z",
        kGold, kGoldDark);
    // With "none" as the fill only the creases are drawn; any other fill would paint in the areas
    // between these open lines.
    k.Shape("M-0.2 -0.7 L0.0 -0.2 L0.35 -0.55 M0.0 -0.2 L0.1 0.75 M0.0 -0.2 L-0.9 0.3", "none", kGoldDark);
    k.Glint(-0.35, -0.2, 0.12);
    k.Glint(0.45, -0.2, 0.08);
}

void Trout(Ink& k) {
    k.Shape("M0.62 0 L1 -0.45 L0.95 0.45 Z");
    k.Shape("M-1 0.0 Q-0.6 -0.6 0.1 -0.45 Q0.5 -0.35 0.7 0 Q0.5 0.35 0.1 0.45 Q-0.6 0.6 -1 0.0 Z");
    k.Shape("M-0.1 -0.45 L0.15 -0.72 L0.35 -0.38 Z");
    k.Detail("M-0.75 0.1 Q-0.1 0.25 0.55 0.05", kCream);
    for (auto [x, y] : {std::pair{-0.2, -0.15}, {0.1, -0.2}, {0.35, -0.1}})
        k.Dot(x, y, 0.05, k.edge);
    k.Dot(-0.68, -0.08, 0.07, kTrimBlack);
}

// The parts all have fixed fills, so only the rim, round the glass, follows the colours given to
// the pen.
void Lantern(Ink& k) {
    k.Stroke("M-0.3 -0.7 Q0 -1.15 0.3 -0.7", kChromeEdge, 0.08);
    k.Shape("M-0.45 -0.75 L0.45 -0.75 L0.3 -0.55 L-0.3 -0.55 Z", kTrimBlack, kTrimBlack);
    k.Shape("M-0.3 -0.55 L0.3 -0.55 Q0.55 0.1 0.3 0.7 L-0.3 0.7 Q-0.55 0.1 -0.3 -0.55 Z", kGlow);
    k.Shape("M0 -0.2 Q0.2 0.15 0 0.4 Q-0.2 0.15 0 -0.2 Z", kChipOrange, kChipOrangeEdge);
    k.Shape("M-0.45 0.7 L0.45 0.7 L0.45 0.92 L-0.45 0.92 Z", kTrimBlack, kTrimBlack);
}

void LilyPad(Ink& k) {
    // The arc goes the long way round from one side of the notch to the other, and the lines to
    // (0, 0.1) cut the notch. Clearing the large-arc flag would leave only a small sliver.
    k.Shape("M0 0.1 L0.35 -0.8 A0.9 0.9 0 1 1 -0.35 -0.8 Z");
    k.Detail("M0 0.1 L-0.6 0.6 M0 0.1 L0.65 0.5 M0 0.1 L0 0.95", k.edge);
    k.o << "<path d=\"" << StarPath(6, 0.45, 0.18, 0.2, -0.2) << "\" fill=\"" << kChipPink << "\" stroke=\""
        << kChipPinkEdge << "\" stroke-width=\"" << N(k.line) << "\"/>";
}

void SaltShaker(Ink& k) {
    k.Shape("M-0.4 -0.55 Q-0.4 -0.98 0 -0.98 Q0.4 -0.98 0.4 -0.55 Z", kChromeDark, kChromeEdge);
    for (auto [x, y] : {std::pair{-0.15, -0.75}, {0.15, -0.75}, {0.0, -0.85}})
        k.Dot(x, y, 0.05, kTrimBlack);
    k.Shape("M-0.45 -0.55 L0.45 -0.55 L0.6 0.95 L-0.6 0.95 Z", kCream);
    k.Shape("M-0.5 -0.1 L0.5 -0.1 L0.55 0.5 L-0.55 0.5 Z");
}

void Margarita(Ink& k) {
    k.Shape("M-1 -0.8 L1 -0.8 L0.12 0.05 L0.1 0.7 L0.5 0.85 L0.5 0.95 L-0.5 0.95 L-0.5 0.85 L-0.1 0.7 L-0.12 "
            "0.05 "
            "Z",
            kGlow);
    // The drink takes the symbol's fill and lies within the glass's outline, so it has to be
    // painted after the glass.
    k.Shape("M-0.82 -0.62 L0.82 -0.62 L0.1 0.02 L-0.1 0.02 Z");
    k.Circle(0.78, -0.82, 0.22, kFeltLight, kChipGreenEdge);
}

void MonsterKing(Ink& k) {
    k.Shape("M-0.7 -0.35 L-0.75 -0.95 L-0.35 -0.6 L0 -1 L0.35 -0.6 L0.75 -0.95 L0.7 -0.35 Z", kGold,
            kGoldDark);
    // The head is painted over the base of the crown, which makes the crown sit on it.
    k.Shape("M-0.8 0.2 Q-0.8 -0.4 0 -0.4 Q0.8 -0.4 0.8 0.2 Q0.8 0.95 0 0.95 Q-0.8 0.95 -0.8 0.2 Z");
    k.Circle(0, 0.05, 0.25, kCream);
    k.Dot(0, 0.05, 0.1, kTrimBlack);
    k.Shape("M-0.4 0.55 L0.4 0.55 L0.3 0.7 L0.2 0.58 L0.1 0.7 L0 0.58 L-0.1 0.7 L-0.2 0.58 L-0.3 0.7 Z",
            kCream);
}

void Mothership(Ink& k) {
    k.Ellipse(0, -0.25, 0.55, 0.4, 0, kChipSky);
    k.Ellipse(0, 0.15, 1, 0.35);
    k.Ellipse(0, 0.45, 0.5, 0.15, 0, k.edge);
    for (double x : {-0.7, -0.35, 0.0, 0.35, 0.7})
        k.Dot(x, 0.15, 0.07, kGlow);
}

using Drawing = void (*)(Ink&);

// The table is built on the first call and shared from then on. Names must match exactly,
// including case and spaces. Entries are plain function pointers, so a lambda here, as for the
// banknotes, can't capture anything. A new symbol needs an entry here, and one in Colours only if
// it has its own colours.
const std::map<std::string, Drawing>& Drawings() {
    static const std::map<std::string, Drawing> kDrawings = {
        {"beetle", Beetle},
        {"ladybug", Ladybug},
        {"ant", Ant},
        {"dragonfly", Dragonfly},
        {"butterfly", Butterfly},
        {"bee", Bee},
        {"glass slipper", GlassSlipper},
        {"cowboy boot", CowboyBoot},
        {"boot", CowboyBoot},
        {"high heel", HighHeel},
        {"sneaker", Sneaker},
        {"sandal", Sandal},
        {"gold trophy", Trophy},
        {"football", Football},
        {"helmet", Helmet},
        {"whistle", Whistle},
        {"pennant", Pennant},
        {"ticket stub", Ticket},
        {"golden cupcake", Cupcake},
        {"layer cake", LayerCake},
        {"lollipop", Lollipop},
        {"candy cane", CandyCane},
        {"gumdrop", Gumdrop},
        {"monster king", MonsterKing},
        {"eye", Eye},
        {"claw", Claw},
        {"fang", Fang},
        {"horn", Horn},
        {"tail", Tail},
        {"slime", Slime},
        {"hundred", [](Ink& k) { Bills(k, 3, "100"); }},
        {"fifty", [](Ink& k) { Bills(k, 2, "50"); }},
        {"twenty", [](Ink& k) { Bills(k, 1, "20"); }},
        {"silver dollar", CoinStack},
        {"jet", Jet},
        {"biplane", Biplane},
        {"balloon", Balloon},
        {"kite", Kite},
        {"bluebird", Bird},
        {"mothership", Mothership},
        {"green alien", Alien},
        {"saucer", Saucer},
        {"ray gun", RayGun},
        {"ringed planet", RingedPlanet},
        {"star", SharpStar},
        {"gold star", SharpStar},
        {"bell", Bell},
        {"plum", Plum},
        {"orange", Orange},
        {"melon", Melon},
        {"lemon", Lemon},
        {"sapphire", Gem},
        {"emerald", Gem},
        {"ruby", Gem},
        {"ice diamond", Gem},
        {"mermaid", Mermaid},
        {"seahorse", Seahorse},
        {"starfish", Starfish},
        {"shell", Scallop},
        {"pearl", Pearl},
        {"sheriff badge", Badge},
        {"bullet", Bullet},
        {"horseshoe", Horseshoe},
        {"cactus", Cactus},
        {"hat", CowboyHat},
        {"revolver", Revolver},
        {"gold bar", GoldBar},
        {"snowflake", Snowflake},
        {"icicle", Icicle},
        {"ice cube", IceCube},
        {"shooting star", Comet},
        {"comet", Comet},
        {"crescent moon", Crescent},
        {"rocket", Rocket},
        {"twinkle", FourPointStar},
        {"wild", Wild},
        {"prize wheel", PrizeWheel},
        {"pinata", Pinata},
        {"donkey", Donkey},
        {"maracas", Maracas},
        {"sombrero", Sombrero},
        {"chili", Chili},
        {"lime", LimeWedge},
        {"sugar daddy", SugarDaddy},
        {"diamond ring", DiamondRing},
        {"champagne", Champagne},
        {"sports car", SportsCar},
        {"rose", Rose},
        {"chocolate", Chocolate},
        {"palm tree", PalmTree},
        {"camel", Camel},
        {"oasis pool", Oasis},
        {"dates", Dates},
        {"scarab", Scarab},
        {"riverboat", Riverboat},
        {"gold nugget", Nugget},
        {"trout", Trout},
        {"lantern", Lantern},
        {"lily pad", LilyPad},
        {"salt shaker", SaltShaker},
        {"margarita", Margarita},
    };
    return kDrawings;
}

// The things whose colour belongs to them (a ladybug is red, a lemon yellow)
// keep it; the others take their place's colour on the machine.
struct OwnColours {
    // Just pointers, as in the pen, so the colour text must outlive the table.
    const char* fill;
    const char* edge;
};

// Uses the same names as Drawings. Pictogram looks in Drawings first, so a name listed only here
// has no effect. Where two names share a drawing, the entry is by name: one may have its own
// colours and the other not.
const std::map<std::string, OwnColours>& Colours() {
    static const std::map<std::string, OwnColours> kColours = {
        {"beetle", {kChipBlue, kChipBlueEdge}},
        {"ladybug", {kChipRed, kChipRedEdge}},
        {"bee", {kChipYellow, kChipYellowEdge}},
        {"football", {kChipBrown, kChipBrownEdge}},
        {"silver dollar", {kChipSilver, kChipSilverEdge}},
        {"biplane", {kChipRed, kChipRedEdge}},
        {"bluebird", {kChipBlue, kChipBlueEdge}},
        {"green alien", {kChipGreen, kChipGreenEdge}},
        {"saucer", {kChipSilver, kChipSilverEdge}},
        {"bell", {kBrassShade, kBrassEdge}},
        {"plum", {kChipPurple, kChipPurpleEdge}},
        {"orange", {kChipOrange, kChipOrangeEdge}},
        {"melon", {kChipRed, kChipRedEdge}},
        {"lemon", {kChipYellow, kChipYellowEdge}},
        {"pearl", {kChipIvory, kPearlEdge}},
        {"bullet", {kBrassShade, kBrassEdge}},
        {"horseshoe", {kChipSilver, kChipSilverEdge}},
        {"cactus", {kChipGreen, kChipGreenEdge}},
        {"boot", {kLeatherLight, kLeatherEdge}},
        {"hat", {kCowboyHat, kCowboyHatEdge}},
        {"revolver", {kChromeDark, kChromeEdge}},
        {"snowflake", {kCardDiamond, kChipSkyEdge}},
        {"icicle", {kChipSky, kChipSkyEdge}},
        {"ice cube", {kCardDiamondShade, kCardDiamondInk}},
        {"crescent moon", {kChipYellow, kChipYellowEdge}},
        {"gold star", {kChipYellow, kChipYellowEdge}},
        {"donkey", {kChipSilver, kChipSilverEdge}},
        {"chili", {kChipRed, kChipRedEdge}},
        {"rose", {kChipRed, kChipRedEdge}},
        {"palm tree", {kChipGreen, kChipGreenEdge}},
        {"camel", {kCowboyHat, kCowboyHatEdge}},
        {"oasis pool", {kChipSky, kChipSkyEdge}},
        {"dates", {kChipBrown, kChipBrownEdge}},
        {"lily pad", {kChipGreen, kChipGreenEdge}},
    };
    return kColours;
}

} // namespace

// The picture is centred on (cx, cy) and r is half the size of its box. fill and edge are used
// only when the name has no colours of its own, but a rim that is given applies either way.
std::string Pictogram(const std::string& name, double cx, double cy, double r, const char* fill,
                      const char* edge, const char* rim) {
    auto it = Drawings().find(name);
    // An unknown name gives an empty string and not an error, so a misspelt name simply draws
    // nothing. Turning away r of 0 or less also protects the division by r below.
    if (it == Drawings().end() || r <= 0) return "";
    Ink k;
    const auto own = Colours().find(name);
    k.fill = own == Colours().end() ? fill : own->second.fill;
    k.edge = own == Colours().end() ? edge : own->second.edge;
    // Without a rim the outline takes the edge settled just above, which may be the symbol's own
    // and not the one passed in.
    k.rim = rim ? rim : k.edge;
    // About a pixel and a half on the reels, thinner in a pay table's small places.
    k.line = std::clamp(r * 0.09, 0.8, 1.5) / r;
    // SVG applies the scale first and the move second, so box point (1, -1) with centre (100, 50)
    // and r 40 lands at (140, 10). In the other order the centre would be scaled too.
    k.o << "<g transform=\"translate(" << N(cx) << " " << N(cy) << ") scale(" << N(r) << ")\">";
    it->second(k);
    k.o << "</g>";
    return k.o.str();
}

// A gold rosette with red ribbons, in fixed colours. It has no entry in Drawings, so Pictogram
// can't produce it by name.
std::string AwardRosette(double cx, double cy, double r) {
    if (r <= 0) return "";
    Ink k;
    k.fill = kGold;
    k.edge = kGoldDark;
    k.rim = kGoldDark;
    // The same width rule as in Pictogram; keep the two alike so that rosettes and symbols of one
    // size have matching outlines.
    k.line = std::clamp(r * 0.09, 0.8, 1.5) / r;
    k.o << "<g transform=\"translate(" << N(cx) << " " << N(cy) << ") scale(" << N(r) << ")\">";
    // The ribbons come first so that the rosette covers their upper ends.
    k.Shape("M-0.3 0.1 L-0.7 0.98 L-0.48 0.85 L-0.35 1.05 L0 0.25 Z M0.3 0.1 L0.7 0.98 L0.48 0.85 L0.35 1.05 "
            "L0 0.25 Z",
            kRed, kRedDark);
    // Sixteen shallow arms, 0.78 against 0.66, make the pleated border. It shares its centre at y
    // -0.22 with the disc painted next, which covers all but that border.
    k.Shape(StarPath(16, 0.78, 0.66, 0, -0.22));
    k.Circle(0, -0.22, 0.56, kGoldLight);
    k.Shape(StarPath(5, 0.46, 0.2, 0, -0.2), kGold);
    k.o << "</g>";
    return k.o.str();
}

} // namespace mkdata::slotart
