// The face pieces. Every piece is drawn in the 100 x 84 face box at its place
// on an average face (eyes at y 36, mouth at 50, the chin near 57, the
// shoulders from 60 down), so that any head takes any eyes, nose and mouth.
// Skin-toned pieces have one cel per tone; the others are drawn in shades
// that sit on any skin (translucent shadows and highlights, lips of their own).
#include "tools/mkdata/FaceArt.h"

#include "data/DataIds.h"
#include "tools/mkdata/art/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace mkdata::faceart {

using shellart::N;
using shellart::SvgOpen;
using namespace palette;

namespace {

// The size of one cel in SVG user units. Cells shifts cel i by i * W and SheetPicture cuts it out
// at i * w, so both must be given the same width. The drawing code also writes these sizes out as
// plain numbers (100 in Mirrored and in every "100 - x", 84 at the foot of the bodies), so
// changing W or H alone would leave the art behind.
constexpr int W = 100, H = 84;

// ---------------------------------------------------------------- paths

// A path written point by point.
class Path {
public:
    // Each call appends one SVG path command in absolute coordinates and returns the object, so a
    // shape is written as one chain. Nothing forces a path to begin with M: Crew and Vee use that
    // to write fragments that begin with C or L and carry on from the last point of another path.
    Path& M(double x, double y) { return Add("M", {x, y}); }
    Path& L(double x, double y) { return Add("L", {x, y}); }
    // One control point, then the end point. The curve comes only half way towards its control
    // point, so the control is placed about twice as far out as the bulge that is wanted.
    Path& Q(double x1, double y1, double x, double y) { return Add("Q", {x1, y1, x, y}); }
    // Two control points, then the end point. When both controls lie d beyond two level ends, the
    // middle of the curve lies 0.75 * d beyond them, which is why many heights in the shapes below
    // look larger than what is drawn.
    Path& C(double x1, double y1, double x2, double y2, double x, double y) {
        return Add("C", {x1, y1, x2, y2, x, y});
    }
    // Runs back to the last M. No space follows, which SVG allows before another command, so two
    // closed outlines can simply be joined end to end, as GlassesPicture does with its two lenses.
    Path& Z() {
        m_s += "Z";
        return *this;
    }
    // Returns a reference into the Path. On a temporary chain it dies with the full expression, so
    // the functions here either copy it into a std::string or hand it straight to Fill or Stroke
    // in the same statement. Binding it to a reference variable would leave that dangling.
    const std::string& Str() const { return m_s; }

private:
    // Writes the letter, the numbers with one space between them and a space at the end. That last
    // space keeps the text a whole number of commands, so another fragment can be appended to it
    // as it stands.
    Path& Add(const char* op, std::initializer_list<double> v) {
        m_s += op;
        bool first = true;
        for (double d : v) {
            if (!first) m_s += ' ';
            m_s += N(d);
            first = false;
        }
        m_s += ' ';
        return *this;
    }
    std::string m_s;
};

// The extra text goes into the tag unchanged, so it has to begin with a space and hold complete
// attributes. It must not name one that is written here already, since XML refuses a repeated
// attribute.
std::string Fill(const std::string& d, const std::string& fill, double opacity = 1,
                 const std::string& extra = "") {
    std::string s = "<path d=\"" + d + "\" fill=\"" + fill + "\"";
    // At full opacity the attribute is left out. A caller that wants to put its own opacity into
    // extra can therefore do so as long as it passes 1 here.
    if (opacity < 1) s += " opacity=\"" + N(opacity) + "\"";
    return s + extra + "/>";
}

// Draws the line of a path and not its area. The same extra rules hold as for Fill; dashes and
// filters come in that way.
std::string Stroke(const std::string& d, const std::string& colour, double width, double opacity = 1,
                   const std::string& extra = "") {
    // SVG fills a path with black unless told otherwise, so without fill="none" each open curve
    // would come out as a black patch. The round caps and joins keep the ends of short strokes
    // such as lashes from looking cut.
    std::string s = "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
                    N(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " opacity=\"" + N(opacity) + "\"";
    return s + extra + "/>";
}

std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double opacity = 1,
                    const std::string& extra = "") {
    // Takes half widths, not widths. Passing "none" as the fill and a stroke in extra turns it
    // into a ring, as the round mouth does.
    std::string s = "<ellipse cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
                    "\" fill=\"" + fill + "\"";
    if (opacity < 1) s += " opacity=\"" + N(opacity) + "\"";
    return s + extra + "/>";
}

// A soft-edge filter that shapes use through filter="url(#id)". A filter paints only inside its
// own region, so the region is the shape's box widened by half its size on each side; with a
// tighter one the blur would end in a straight cut.
std::string Blur(const char* id, double amount) {
    return std::string("<filter id=\"") + id + "\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">" +
           "<feGaussianBlur stdDeviation=\"" + N(amount) + "\"/></filter>";
}

// The gradient line is given in the user space of the shape that refers to it, and so in face box
// coordinates even inside a group that Cells has shifted. One definition therefore serves a shape
// in any cel, and several shapes share one run of light. Most callers pass 0 for both x values,
// which makes the shade run straight down.
std::string Linear(const char* id, double x1, double y1, double x2, double y2,
                   std::initializer_list<std::pair<double, std::string>> stops) {
    std::string s = std::string("<linearGradient id=\"") + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                    N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\">";
    // The stops must come in rising order from 0 to 1. Outside the line between the two points the
    // first and the last colour simply go on.
    for (const auto& [at, colour] : stops)
        s += "<stop offset=\"" + N(at) + "\" stop-color=\"" + colour + "\"/>";
    return s + "</linearGradient>";
}

// Like Linear, but the stops run from the centre outwards to the distance r. Whatever lies beyond
// r keeps the last colour.
std::string Radial(const char* id, double cx, double cy, double r,
                   std::initializer_list<std::pair<double, std::string>> stops) {
    std::string s = std::string("<radialGradient id=\"") + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                    N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\">";
    for (const auto& [at, colour] : stops)
        s += "<stop offset=\"" + N(at) + "\" stop-color=\"" + colour + "\"/>";
    return s + "</radialGradient>";
}

// The right side of a face is the left turned over.
std::string Mirrored(const std::string& body) {
    // Maps x to 100 - x, so an eye centred at 42.5 lands at 57.5. Gradients and clips used inside
    // the group turn over with it, so the defs need no mirrored copies.
    return "<g transform=\"translate(100 0) scale(-1 1)\">" + body + "</g>";
}

// A sheet of cels side by side: each cell's body shifted into place.
std::string Cells(const std::vector<std::string>& bodies, const std::string& defs) {
    // Cell i starts at x = i * 100, in the order of the vector, and that index is the cel number
    // SheetPicture gives it. Nothing clips a body to its cell: a shape that ran past x 100 would
    // show in the next one. All cells share the one defs block, so an id that differs from cel to
    // cel needs a name of its own per cel.
    std::string body;
    for (size_t i = 0; i < bodies.size(); ++i)
        body += "<g transform=\"translate(" + std::to_string(int(i) * W) + " 0)\">" + bodies[i] + "</g>";
    return Svg(W * int(bodies.size()), H, defs, body);
}

Picture OnePiece(int number, const std::string& defs, const std::string& body) {
    // A sheet of a single cel: no shift is needed, and the whole drawing is cut out from x 0.
    return SheetPicture(number, Svg(W, H, defs, body), W, H, 1);
}

// ---------------------------------------------------------------- heads

struct HeadShape {
    // Heights are measured down the box, widths are half widths from the middle line at x 50. The
    // cheeks and the jaw are points the outline passes through; crownW and chinW only set how far
    // the curves reach out at the top and at the chin. The oval's cheekW of 17, for example, puts
    // its widest points at x 33 and 67.
    double top, crownW, cheekY, cheekW, jawY, jawW, chinY, chinW;
};

// Row i becomes picture PIC_FACE_HEADS + i and HEAD key i + 1 in the catalogue, so changing the
// order of the rows changes which head a given key shows.
const HeadShape kHeads[10] = {
    {12.5, 15.5, 34, 17, 48, 12.5, 57, 5},       // oval
    {13, 16.5, 36, 18, 47.5, 15, 56, 7},         // round
    {11.5, 15, 34, 16, 50, 12, 59.5, 5},         // long
    {13, 16.5, 35, 17.5, 49, 16, 57, 8.5},       // square
    {12.5, 17, 33, 18, 47, 11, 57.5, 3},         // heart
    {13.5, 14.5, 36, 16.5, 48.5, 15.5, 57, 7.5}, // pear
    {13, 13.5, 36, 18.5, 48, 12, 57.5, 4},       // diamond
    {12.5, 14, 35, 15, 48, 11, 57.5, 4.5},       // narrow
    {13, 17.5, 36, 19, 49, 15.5, 57, 7},         // broad
    {13.5, 16.5, 38, 18.5, 49.5, 16, 56.5, 8.5}, // soft and round
};

std::string HeadPath(const HeadShape& h) {
    // Runs from the crown down the right side to the chin and back up the left. The left half is
    // the right written again with its signs reversed, so a change to one half has to be made in
    // the other.
    Path p;
    // At the cheeks the controls before and after lie straight above and below the point, which
    // keeps the sides smooth there. For the oval the right side starts at 50 12.5, passes the
    // cheek at 67 34 and the jaw at 62.5 48, and ends at the chin at 50 57.
    p.M(50, h.top)
        .C(50 + h.crownW * 0.78, h.top, 50 + h.cheekW, h.cheekY - 14, 50 + h.cheekW, h.cheekY)
        .C(50 + h.cheekW, h.cheekY + 7, 50 + h.jawW + 1.5, h.jawY - 3, 50 + h.jawW, h.jawY)
        .C(50 + h.jawW - 1.5, h.jawY + 4.5, 50 + h.chinW + 2.5, h.chinY, 50, h.chinY)
        .C(50 - h.chinW - 2.5, h.chinY, 50 - h.jawW + 1.5, h.jawY + 4.5, 50 - h.jawW, h.jawY)
        .C(50 - h.jawW - 1.5, h.jawY - 3, 50 - h.cheekW, h.cheekY + 7, 50 - h.cheekW, h.cheekY)
        .C(50 - h.cheekW, h.cheekY - 14, 50 - h.crownW * 0.78, h.top, 50, h.top)
        .Z();
    return p.Str();
}

// One tone's cel: the ears, the head with its light and shade, the chin's shadow on the neck.
std::string HeadTone(const HeadShape& h, const SkinTone& t, const std::string& k, std::string* defs) {
    // The outline is used as the head's fill, as its clip and for the shading along the edge, so
    // it is built once. The gradients and the clip for this tone are added to defs under names
    // that end in k, since all the tones share one sheet and would otherwise take each other's
    // colours. The caller must have put the "soft" blur into defs.
    const std::string outline = HeadPath(h);
    *defs += Radial(("skin" + k).c_str(), 47, 29, 31, {{0, t.light}, {0.55, t.base}, {1, t.shade}}) +
             Linear(("jaw" + k).c_str(), 0, h.jawY - 12, 0, h.chinY, {{0, t.base}, {1, t.shade}}) +
             "<clipPath id=\"head" + k + "\"><path d=\"" + outline + "\"/></clipPath>";
    std::string s;
    // Drawn before the head, so that the head covers its upper part and only the strip below the
    // chin remains to darken the neck. For a chin at 57 the ellipse is centred at 59.3.
    s += Ellipse(50, h.chinY + 2.3, h.chinW + 4.5, 2.6, kBlack, 0.24, " filter=\"url(#soft)\"");
    // Here and in the loops below, side is -1 for the viewer's left and 1 for the right, and is
    // multiplied into each offset from the middle.
    for (int side : {-1, 1}) {
        // The ears hang from the cheek width, so they follow any head. For the oval they are
        // centred at x 32.5 and 67.5, and the head, painted next, hides their inner halves.
        const double x = 50 + side * (h.cheekW + 0.5);
        // The turn of 9 degrees takes the sign of side, so that both ears lean outwards at the
        // top.
        s += Ellipse(x, 38.5, 2.9, 4.7, t.base, 1,
                     " transform=\"rotate(" + N(side * 9) + " " + N(x) + " 38.5)\" stroke=\"" + t.deep +
                         "\" stroke-width=\"0.55\" stroke-opacity=\"0.55\"");
        s += Stroke(Path().M(x + side * 0.3, 35.6).Q(x + side * 1.9, 38.5, x + side * 0.1, 41.4).Str(),
                    t.shade, 1, 0.95);
    }
    // Has to come after the ears and before the clipped group: it hides where the ears join, and
    // the shading that follows needs the skin under it.
    s += Fill(outline, "url(#skin" + k + ")", 1,
              " stroke=\"" + std::string(t.deep) + "\" stroke-width=\"0.6\" stroke-opacity=\"0.5\"");
    // Everything up to the closing tag is cut to the head's outline. The blurred patches would
    // otherwise spill over the edge and tint whatever lies behind the head.
    s += "<g clip-path=\"url(#head" + k + ")\">";
    s += Fill(outline, "url(#jaw" + k + ")", 0.5);
    s += Ellipse(50, h.top + 9, h.crownW * 0.6, 5, kWhite, 0.13, " filter=\"url(#soft)\"");
    // The cheeks' colour sits 5.5 in from the widest point on each side, which for the oval gives
    // x 38.5 and 61.5.
    s += Ellipse(50 - h.cheekW + 5.5, 44.5, 3.6, 2.5, t.blush, 0.2, " filter=\"url(#soft)\"");
    s += Ellipse(50 + h.cheekW - 5.5, 44.5, 3.6, 2.5, t.blush, 0.2, " filter=\"url(#soft)\"");
    // The temples and the jaw's edge turn away from the light.
    s += Stroke(outline, t.deep, 2.4, 0.16, " filter=\"url(#soft)\"");
    // Closes the clip group opened above; anything added after this point may reach beyond the
    // head again.
    s += "</g>";
    return s;
}

Picture HeadPicture(int number, const HeadShape& h) {
    // HeadTone refers to "soft" and the shadow cel to "drop", so both must be in defs. Each
    // HeadTone call then adds its own tone's entries to the same string.
    std::string defs = Blur("soft", 1.1) + Blur("drop", 1.6);
    std::vector<std::string> cels;
    // Cels 0 to 3 are the four tones in the order of Skin, and the tone's number is also the
    // suffix of its ids.
    for (int tone = 0; tone < 4; ++tone)
        cels.push_back(HeadTone(h, Skin(tone), std::to_string(tone), &defs));
    // Cel 4 lies behind the hair and the body: the soft shadow the head casts behind it.
    cels.push_back("<g transform=\"translate(1.6 1.4)\" filter=\"url(#drop)\" opacity=\"0.3\">" +
                   Fill(HeadPath(h), kBlack) + "</g>");
    // The 5 has to match the number of bodies pushed above, four tones and the shadow. A smaller
    // number would drop the last cel, a larger one would cut past the end of the sheet.
    return SheetPicture(number, Cells(cels, defs), W, H, 5);
}

// ---------------------------------------------------------------- torsos and clothing

// A build: its shoulders and where its neck meets them (the left side; the right is mirrored).
struct Build {
    // bottom is the x where the body meets the foot of the box, so a smaller value means a wider
    // body: 2 gives a body from 2 to 98. The other values are two points on the left side; code
    // that needs the right side uses 100 - x.
    double bottom, shX, shY, neckX, neckY;
};
// Chosen by index, from the first column of kTorsos and by number in each case of Clothing. A
// garment is cut for one build only, so changing the order here would put clothes on the wrong
// shoulders.
const Build kBuilds[3] = {
    {2, 9, 67, 39, 59},     // broad
    {7, 13, 68, 40, 60},    // average
    {13, 18, 69.5, 41, 61}, // slim
};

struct TorsoShape {
    // An index into kBuilds, so 0 is broad, 1 average and 2 slim.
    int build;
    double neck; // half the neck's width
    // Adds the two collarbone lines, which the plainer torso of each build goes without.
    bool collarbones;
};
// In the order of the catalogue: average, broad, slim, and a second of each.
const TorsoShape kTorsos[6] = {
    {1, 6.0, false}, {0, 7.4, false}, {2, 5.0, false}, {1, 5.2, true}, {0, 6.3, true}, {2, 4.6, true},
};

std::string BodyPath(const Build& b, double grow = 0) {
    // The left and right edges at the foot of the box. A positive grow pushes the sides, the
    // shoulders and the top outwards.
    const double l = b.bottom - grow, r = 100 - b.bottom + grow;
    Path p;
    // From the foot on the left, up round the arm, over the shoulder to the neck, straight across
    // and down the right side in mirror image. The flat top between the neck points lies over the
    // lower end of NeckPath.
    p.M(l, 84)
        .C(l, 76, b.shX - 2.5 - grow, b.shY + 3, b.shX - grow * 0.6, b.shY - grow * 0.6)
        .C(b.shX + 5, b.shY - 5.5 - grow, b.neckX - 9, b.neckY - grow, b.neckX, b.neckY - grow)
        .L(100 - b.neckX, b.neckY - grow)
        .C(100 - b.neckX + 9, b.neckY - grow, 100 - b.shX - 5, b.shY - 5.5 - grow, 100 - b.shX + grow * 0.6,
           b.shY - grow * 0.6)
        .C(100 - b.shX + 2.5 + grow, b.shY + 3, r, 76, r, 84)
        .Z();
    return p.Str();
}

std::string NeckPath(const Build& b, double half) {
    // The neck starts at y 44, well above the highest chin in kHeads (56), so a head laid over it
    // leaves no gap whatever its length. Its lower end goes 1 below the top of the body and
    // spreads by 1.8 on each side, so the two shapes overlap when the body is painted over it.
    return Path()
        .M(50 - half, 44)
        .C(50 - half, 50, 50 - half - 0.6, b.neckY - 3, 50 - half - 1.8, b.neckY + 1)
        .L(50 + half + 1.8, b.neckY + 1)
        .C(50 + half + 0.6, b.neckY - 3, 50 + half, 50, 50 + half, 44)
        .Z()
        .Str();
}

std::string TorsoTone(const TorsoShape& ts, const SkinTone& t, const std::string& k, std::string* defs) {
    // Appends this tone's two gradients to defs under names ending in k, as HeadTone does. The
    // neck's gradient runs across it and the body's runs down it. For a half width of 6 the first
    // spans x 42 to 58 and reaches the base colour near 50.8.
    const Build& b = kBuilds[ts.build];
    *defs += Linear(("neck" + k).c_str(), 50 - ts.neck - 2, 0, 50 + ts.neck + 2, 0,
                    {{0, t.deep}, {0.25, t.shade}, {0.55, t.base}, {1, t.shade}}) +
             Linear(("body" + k).c_str(), 0, b.neckY, 0, 84, {{0, t.base}, {1, t.shade}});
    std::string s;
    // The neck goes first so that the body covers its lower end. In the other order its cut edge
    // would show across the chest.
    s += Fill(NeckPath(b, ts.neck), "url(#neck" + k + ")");
    s += Fill(BodyPath(b), "url(#body" + k + ")", 1,
              " stroke=\"" + std::string(t.deep) + "\" stroke-width=\"0.5\" stroke-opacity=\"0.45\"");
    // The hollow at the base of the neck, the arms' line, the collarbones.
    s += Fill(Path().M(47.5, b.neckY + 1).Q(50, b.neckY + 4.5, 52.5, b.neckY + 1).Z().Str(), t.deep, 0.35);
    // The arm's line starts 4 in from the shoulder point, so an average build has one at x 17 and
    // one at x 83. Subtracting side * 1.5 bends both towards the middle.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? b.shX + 4 : 100 - b.shX - 4;
        s += Stroke(Path().M(x, b.shY + 1).Q(x - side * 1.5, 76, x - side * 1, 84).Str(), t.deep, 1.2, 0.28);
        // The lines run from 3 to 19 away from the middle on each side, bowed slightly upwards.
        if (ts.collarbones)
            s += Stroke(Path()
                            .M(50 + side * 3, b.neckY + 3)
                            .Q(50 + side * 11, b.neckY + 1.2, 50 + side * 19, b.neckY + 3.2)
                            .Str(),
                        t.deep, 0.8, 0.35);
    }
    return s;
}

Picture TorsoPicture(int number, const TorsoShape& ts) {
    // The cels are laid out as in HeadPicture, tones 0 to 3 and then a shadow at 4, so the same
    // cel number means the same tone in a torso and in a head.
    std::string defs = Blur("drop", 1.8);
    std::vector<std::string> cels;
    for (int tone = 0; tone < 4; ++tone)
        cels.push_back(TorsoTone(ts, Skin(tone), std::to_string(tone), &defs));
    const Build& b = kBuilds[ts.build];
    // The opacity belongs to the group and not to the two shapes. They are first joined into one
    // black figure and then made faint, so the place where the neck overlaps the body does not
    // come out darker.
    cels.push_back("<g transform=\"translate(1.8 1.2)\" filter=\"url(#drop)\" opacity=\"0.3\">" +
                   Fill(BodyPath(b), kBlack) + Fill(NeckPath(b, ts.neck), kBlack) + "</g>");
    return SheetPicture(number, Cells(cels, defs), W, H, 5);
}

// A garment's outline: the body a little larger, its top between the neck
// points replaced by the neckline (written from the left neck point to the right).
std::string GarmentPath(const Build& b, double half, const std::string& neckline) {
    // The garment stands 0.9 outside the body on each side, so no skin shows along its edge. y is
    // the height of the neckline's ends, and Crew and Vee work it out again with the same 1.4, so
    // the three must agree. The two open jackets and the cardigan in Clothing write this outer
    // edge by hand for each half; a change to its numbers has to be made there as well.
    const double g = 0.9, l = b.bottom - g, r = 100 - b.bottom + g, y = b.neckY - 1.4;
    std::string d = Path()
                        .M(l, 84)
                        .C(l, 76, b.shX - 3.3, b.shY + 2.6, b.shX - 0.6, b.shY - 0.6)
                        .C(b.shX + 5, b.shY - 6.4, 50 - half - 7, y, 50 - half, y)
                        .Str();
    // The fragment must have no M of its own and must end at (50 + half, y). An M here would start
    // a new outline and break the garment's area in two, and a different end point would put a
    // kink at the right of the neck.
    d += neckline;
    d += Path()
             .C(50 + half + 7, y, 100 - b.shX - 5, b.shY - 6.4, 100 - b.shX + 0.6, b.shY - 0.6)
             .C(100 - b.shX + 3.3, b.shY + 2.6, r, 76, r, 84)
             .Z()
             .Str();
    return d;
}

// Necklines from (50 - half, y) to (50 + half, y).
std::string Crew(const Build& b, double half, double depth) {
    // Depth is where the control points lie, so the cloth dips only three quarters as far: a depth
    // of 7 lowers the neckline by 5.25 in the middle. The path leaves out its starting point,
    // which GarmentPath has already reached.
    const double y = b.neckY - 1.4;
    return Path().C(50 - half + 1.5, y + depth, 50 + half - 1.5, y + depth, 50 + half, y).Str();
}
std::string Vee(const Build& b, double half, double depth) {
    // Made of straight lines, so here the point of the V lies at the full depth, unlike Crew.
    const double y = b.neckY - 1.4;
    return Path().L(50, y + depth).L(50 + half, y).Str();
}

struct Cloth {
    // The colours are filled in by position, as base, shade and light. This is not the order in
    // which GarmentFill lays them out down the cloth, which is light, base and shade.
    const char* base;
    const char* shade;
    const char* light;
};

// The garment filled with a soft top-to-bottom shade and the arms' folds.
std::string GarmentFill(const std::string& d, const Cloth& c, const std::string& id, std::string* defs) {
    *defs += Linear(id.c_str(), 0, 58, 0, 84, {{0, c.light}, {0.35, c.base}, {1, c.shade}});
    // The id names the gradient added just above. The cases of Clothing all pass "c", which works
    // because each of them calls this at most once and each garment is a drawing of its own; a
    // second call in the same case would need another id.
    return Fill(d, "url(#" + id + ")", 1, " stroke=\"" + std::string(c.shade) + "\" stroke-width=\"0.7\"");
}

std::string Folds(const Build& b, const char* colour, double opacity = 0.35) {
    std::string s;
    // Follows the torso's arm lines half a unit further in: the broad build has them at x 13.5 and
    // 86.5. The curve leans towards the middle on its way down.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? b.shX + 4.5 : 100 - b.shX - 4.5;
        s += Stroke(Path().M(x, b.shY + 2).Q(x - side * 1.8, 76, x - side * 1.2, 84).Str(), colour, 1.1,
                    opacity);
    }
    return s;
}

std::string ShirtCollar(const Build& b, double half, const char* colour, const char* edge) {
    // Each leaf is a four-cornered patch running from the side of the neck down to near the
    // middle. The inner corners stop 0.8 short of x 50, which leaves a slit 1.6 wide for a tie or
    // a placket. half is passed separately from the garment's own h, so a collar can sit closer to
    // the neck than the cloth round it.
    const double y = b.neckY - 1.6;
    std::string s;
    for (int side : {-1, 1}) {
        Path p;
        p.M(50 + side * (half + 0.8), y - 1.2)
            .L(50 + side * 0.8, y + 6)
            .L(50 + side * (half - 1.5), y + 7.5)
            .L(50 + side * (half + 2.6), y + 1.5)
            .Z();
        s += Fill(p.Str(), colour, 1, " stroke=\"" + std::string(edge) + "\" stroke-width=\"0.5\"");
    }
    return s;
}

std::string Buttons(double x, double y0, double step, int count, const char* colour, double r = 0.75) {
    // Runs downwards from y0 with step between the centres. A count of 0 gives an empty string.
    std::string s;
    for (int i = 0; i < count; ++i)
        s += Ellipse(x, y0 + i * step, r, r, colour);
    return s;
}

// One piece of clothing: its body and details over the build's shoulders.
std::string Clothing(int which, std::string* defs) {
    // The string is painted in the order it is written, so each case goes from the innermost layer
    // out, with the creases near the end. Gradients and clips that only one garment needs go into
    // defs from within its case.
    std::string s;
    // The case number is the offset from PIC_FACE_CLOTHING, and the catalogue key is one higher.
    // Cases 0 to 5 are cut for the broad build, 6 to 10 for the average and the rest for the slim;
    // the lists of fitting keys in CatalogueText rely on that split, so a garment moved here must
    // be moved there too.
    switch (which) {
    case 0: { // a charcoal suit, white shirt and red tie
        const Build& b = kBuilds[0];
        // h is half the neckline's width and y its height, the same y that GarmentPath works out.
        // For the broad build y is 57.6.
        const double h = 8.6, y = b.neckY - 1.4;
        // The shirt has the same three corners as the notch cut by Vee(b, h, 22), so it fills it
        // exactly, and the jacket's stroke, painted next, covers the seam.
        s += Fill(Path().M(50 - h, y).L(50, y + 22).L(50 + h, y).Z().Str(), kSuitShirt);
        s += GarmentFill(GarmentPath(b, h, Vee(b, h, 22)), {kSuit, kSuitShade, kSuitLight}, "c", defs);
        s += ShirtCollar(b, h - 1.5, kSuitCollar, kSuitCollarEdge);
        s += Fill(Path().M(48.3, y + 3.2).L(51.7, y + 3.2).L(51.1, y + 6).L(48.9, y + 6).Z().Str(), kTieKnot);
        s += Fill(
            Path().M(48.9, y + 6).L(51.1, y + 6).L(52.6, y + 22).L(50, y + 25.5).L(47.4, y + 22).Z().Str(),
            kTie);
        // One path with three separate lines: each M lifts the pen. All of them rise to the right.
        s += Stroke(Path()
                        .M(48.4, y + 10)
                        .L(51.8, y + 8.6)
                        .M(48.1, y + 14)
                        .L(52.2, y + 12.4)
                        .M(47.8, y + 18)
                        .L(52.5, y + 16.3)
                        .Str(),
                    kTieStripe, 0.7, 0.8);
        // The lapels come after the shirt, collar and tie, and run along the edges of the V. Their
        // outer corners lie on the jacket, up to 4 beyond the neckline's end.
        for (int side : {-1, 1})
            s += Fill(Path()
                          .M(50 + side * h, y)
                          .L(50 + side * 1.6, y + 21)
                          .L(50 + side * 6.5, y + 12)
                          .L(50 + side * (h + 4), y + 6.5)
                          .L(50 + side * (h + 1.6), y + 1)
                          .Z()
                          .Str(),
                      kSuitLapel, 1, " stroke=\"" + std::string(kSuitLapelEdge) + "\" stroke-width=\"0.4\"");
        s += Fill(Path().M(29, 74.5).L(35, 74.5).L(33.5, 72).L(31.5, 73.2).Z().Str(), kPocketSquare);
        s += Folds(b, kSuitFold);
        break;
    }
    case 1: { // a tuxedo with a bow tie
        const Build& b = kBuilds[0];
        const double h = 8.6, y = b.neckY - 1.4;
        // Drawn under the jacket with the corners of its V, as in the suit but 2 shorter.
        s += Fill(Path().M(50 - h, y).L(50, y + 20).L(50 + h, y).Z().Str(), kTuxedoShirt);
        s += Stroke(Path().M(48, y + 8).L(48, y + 18).M(52, y + 8).L(52, y + 18).Str(), kTuxedoPleat, 0.6);
        s += GarmentFill(GarmentPath(b, h, Vee(b, h, 20)), {kTuxedo, kTuxedoShade, kTuxedoLight}, "c", defs);
        *defs += Linear("satin", 0, 58, 0, 80, {{0, kSatinLight}, {0.5, kSatin}, {1, kSatinLow}});
        // The outer edge is a curve and not a corner, which gives the rounded lapel. The "satin"
        // gradient ends at 80, a little above the foot of the box.
        for (int side : {-1, 1})
            s += Fill(Path()
                          .M(50 + side * h, y)
                          .L(50 + side * 1.2, y + 19)
                          .Q(50 + side * 6, y + 10, 50 + side * (h + 4), y + 5)
                          .L(50 + side * (h + 1.4), y + 0.8)
                          .Z()
                          .Str(),
                      "url(#satin)");
        s += ShirtCollar(b, h - 2.5, kWhite, kTuxedoCollarEdge);
        // The two wings meet in a point at (50, y + 4.2), and the small ellipse drawn after them
        // covers that join.
        s += Fill(Path().M(50, y + 4.2).L(45.5, y + 1.8).L(45.5, y + 7).Z().Str(), kBowTie);
        s += Fill(Path().M(50, y + 4.2).L(54.5, y + 1.8).L(54.5, y + 7).Z().Str(), kBowTie);
        s += Ellipse(50, y + 4.3, 1.3, 1.4, kBowTieKnot);
        s += Buttons(50, y + 11, 3.6, 2, kShirtStud, 0.55);
        s += Folds(b, kBlack);
        break;
    }
    case 2: { // a brown leather jacket over a white tee
        const Build& b = kBuilds[0];
        const double h = 8.8, y = b.neckY - 1.4;
        // The tee is a whole garment and not just a patch in the middle, and the two halves of the
        // jacket are then laid over it. Any gap between them shows cloth instead of skin.
        s += Fill(GarmentPath(b, h, Crew(b, h, 7)), kLeatherTee, 1,
                  " stroke=\"" + std::string(kLeatherTeeEdge) + "\" stroke-width=\"0.6\"");
        *defs += Linear("leather", 0, 58, 0, 84, {{0, kLeatherLight}, {0.4, kLeather}, {1, kLeatherShade}});
        for (int side : {-1, 1}) {
            Path p;
            // The front edge of this half, 7 away from the middle. The two edges at x 43 and 57
            // leave an opening 14 wide.
            const double e = 50 + side * 7;
            p.M(side < 0 ? b.bottom - 0.9 : 100 - b.bottom + 0.9, 84);
            // The arm and the shoulder repeat GarmentPath's outer edge for one half. The values in
            // Build describe the left side, so the right takes 100 minus each of them.
            p.C(side < 0 ? b.bottom - 0.9 : 100 - b.bottom + 0.9, 76,
                side < 0 ? b.shX - 3.3 : 100 - b.shX + 3.3, b.shY + 2.6,
                side < 0 ? b.shX - 0.6 : 100 - b.shX + 0.6, b.shY - 0.6);
            p.C(side < 0 ? b.shX + 5 : 100 - b.shX - 5, b.shY - 6.4, 50 + side * (h + 7), y,
                50 + side * (h + 1), y - 0.5);
            p.L(50 + side * (h + 4.5), y + 3).L(e, y + 11).L(e, 84).Z();
            s += Fill(p.Str(), "url(#leather)", 1,
                      " stroke=\"" + std::string(kLeatherEdge) + "\" stroke-width=\"0.6\"");
            // The lapel is laid on the finished half and covers its upper inner corner. It needs
            // an outline of its own, as it has to stand out from leather of a similar colour.
            s += Fill(Path()
                          .M(50 + side * (h + 1), y - 0.5)
                          .L(50 + side * (h + 5.2), y + 3.2)
                          .L(e - side * 0.3, y + 12)
                          .L(50 + side * (h + 9), y + 11)
                          .L(50 + side * (h + 7.5), y + 1.5)
                          .Z()
                          .Str(),
                      kLeatherLapel, 1, " stroke=\"" + std::string(kLeatherEdge) + "\" stroke-width=\"0.5\"");
            s += Stroke(Path().M(e + side * 0.2, y + 12).L(e + side * 0.2, 84).Str(), kZip, 0.7, 0.9);
        }
        // Uses the "soft" blur that ClothingPicture puts into defs before calling, so a case may
        // name it without defining it.
        s += Ellipse(34, 71, 5, 1.6, kWhite, 0.12, " filter=\"url(#soft)\"");
        s += Folds(b, kLeatherFold, 0.5);
        break;
    }
    case 3: { // a Hawaiian shirt with an open collar
        const Build& b = kBuilds[0];
        const double h = 8.4, y = b.neckY - 1.4;
        // Kept in a variable because the same outline is the cloth's fill and the clip for the
        // flowers; the pattern therefore ends exactly at the edge of the shirt.
        const std::string d = GarmentPath(b, h, Vee(b, h, 11));
        s += GarmentFill(d, {kHawaiian, kHawaiianShade, kHawaiianLight}, "c", defs);
        *defs += "<clipPath id=\"shirt\"><path d=\"" + d + "\"/></clipPath>";
        s += "<g clip-path=\"url(#shirt)\">";
        // The centres of the flowers. Some lie near the edge on purpose of the pattern: the clip
        // cuts them off there as on real cloth.
        const double flowers[][2] = {{16, 72}, {30, 80}, {70, 74}, {84, 80},
                                     {58, 82}, {40, 70}, {76, 66}, {24, 66}};
        for (const auto& f : flowers) {
            // Five petals 72 degrees apart at a distance of 2.1. Neighbouring centres are about
            // 2.5 apart and the petals are 3.4 across, so they overlap and form one flower.
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                s += Ellipse(f[0] + 2.1 * cos(a), f[1] + 2.1 * sin(a), 1.7, 1.7, kShirtFlower);
            }
            s += Ellipse(f[0], f[1], 1, 1, kShirtFlowerHeart);
            s += Fill(Path()
                          .M(f[0] + 3, f[1] + 1)
                          .Q(f[0] + 6, f[1] - 1, f[0] + 7, f[1] + 2.5)
                          .Q(f[0] + 5, f[1] + 3.5, f[0] + 3, f[1] + 1)
                          .Str(),
                      kShirtLeaf, 0.85);
        }
        s += "</g>";
        // The collar is drawn after the clip group is closed. Inside it, it would be cut at the
        // neckline and lose its upper corners.
        for (int side : {-1, 1})
            s += Fill(Path()
                          .M(50 + side * h, y)
                          .L(50 + side * 1.5, y + 10.5)
                          .L(50 + side * 7.5, y + 9)
                          .L(50 + side * (h + 5), y + 4)
                          .L(50 + side * (h + 1.5), y - 0.8)
                          .Z()
                          .Str(),
                      kHawaiianCollar, 1,
                      " stroke=\"" + std::string(kHawaiianCollarEdge) + "\" stroke-width=\"0.5\"");
        // The V ends at y + 11, so the first button at y + 14 lies on closed cloth.
        s += Buttons(50, y + 14, 5, 3, kShellButton, 0.7);
        s += Folds(b, kHawaiianFold);
        break;
    }
    case 4: { // an argyle sweater vest over a blue shirt
        const Build& b = kBuilds[0];
        const double h = 8.6, y = b.neckY - 1.4;
        // A whole shirt goes under the vest, whose outline covers only the middle from x 20 to 80.
        // The sleeves and shoulders beside it are this shirt.
        s += GarmentFill(GarmentPath(b, h, Crew(b, h, 4)), {kBlueShirt, kBlueShirtShade, kBlueShirtLight},
                         "c", defs);
        // Apart from the neck, the vest is written in fixed coordinates that suit the broad build.
        // It would not follow a change to that row of kBuilds.
        const std::string vest = Path()
                                     .M(20, 84)
                                     .C(21, 76, 23, 70, 27, 65)
                                     .C(31, 62, 37, y + 1, 50 - h + 0.5, y + 2)
                                     .L(50, y + 17)
                                     .L(50 + h - 0.5, y + 2)
                                     .C(63, y + 1, 69, 62, 73, 65)
                                     .C(77, 70, 79, 76, 80, 84)
                                     .Z()
                                     .Str();
        s += Fill(vest, kVest, 1, " stroke=\"" + std::string(kVestEdge) + "\" stroke-width=\"0.6\"");
        *defs += "<clipPath id=\"vest\"><path d=\"" + vest + "\"/></clipPath>";
        s += "<g clip-path=\"url(#vest)\">";
        // Three rows of seven diamonds, each 9 wide and 8 high. The spacing equals their size, so
        // those of a row touch at the corners; odd rows move by half a width, 4.5. What falls
        // outside the vest is cut by the clip.
        for (int row = 0; row < 3; ++row)
            for (int col = -3; col <= 3; ++col) {
                const double cx = 50 + col * 9 + (row % 2) * 4.5, cy = 68 + row * 8;
                // The sum may be negative here, and -3 % 2 is -1 in C++. The test is for zero or
                // not zero, so the two colours still take turns on both sides of the middle.
                s += Fill(Path().M(cx, cy - 4).L(cx + 4.5, cy).L(cx, cy + 4).L(cx - 4.5, cy).Z().Str(),
                          (col + row) % 2 ? kArgyleLight : kArgyleDark);
            }
        // Long diagonals in mirrored pairs that run well past the vest and are trimmed by its
        // clip.
        s += Stroke(
            Path().M(23, 64).L(77, 84).M(77, 64).L(23, 84).M(32, 58).L(72, 84).M(68, 58).L(28, 84).Str(),
            kGoldThread, 0.45, 0.8);
        s += "</g>";
        // Comes after the vest so that the collar lies on top of it. Before it, the vest's
        // shoulders would cover the leaves.
        s += ShirtCollar(b, h - 1, kBlueShirtLight, kBlueShirtShade);
        s += Folds(b, kBlueShirtFold);
        break;
    }
    case 5: { // a red polo shirt
        const Build& b = kBuilds[0];
        const double h = 8.4, y = b.neckY - 1.4;
        s += GarmentFill(GarmentPath(b, h, Crew(b, h, 5)), {kPolo, kPoloShade, kPoloLight}, "c", defs);
        // The placket begins at y + 3.5, just above the lowest point of the neckline, which a
        // depth of 5 puts at y + 3.75. No strip of red is left between the two.
        s += Fill(Path().M(48.5, y + 3.5).L(51.5, y + 3.5).L(51.5, y + 14).L(48.5, y + 14).Z().Str(),
                  kPoloPlacket);
        s += Buttons(50, y + 7, 4, 2, kPoloButton, 0.6);
        s += ShirtCollar(b, h, kPoloCollar, kPoloCollarEdge);
        s += Folds(b, kPoloFold);
        break;
    }
    case 6: { // a green crew-neck sweater
        const Build& b = kBuilds[1];
        const double h = 8, y = b.neckY - 1.4;
        s += GarmentFill(GarmentPath(b, h, Crew(b, h, 5.5)), {kSweater, kSweaterShade, kSweaterLight}, "c",
                         defs);
        // This is the curve of Crew(b, h, 5.5) written out again with a starting point, since a
        // stroke needs an M that the fragment lacks. If the depth changes, this line and the one
        // for the stitches must change with it.
        s += Stroke(Path().M(50 - h, y).C(50 - h + 1.5, y + 5.5, 50 + h - 1.5, y + 5.5, 50 + h, y).Str(),
                    kSweaterRib, 2.4);
        // The same curve once more, thin and dashed, over the wide ribbing: the dashes read as
        // stitches.
        s += Stroke(Path().M(50 - h, y).C(50 - h + 1.5, y + 5.5, 50 + h - 1.5, y + 5.5, 50 + h, y).Str(),
                    kSweaterStitch, 0.5, 1, " stroke-dasharray=\"0.6 0.7\"");
        // Two dashed lines on each side, mirrored about x 50. Each bows to the right by the same
        // amount.
        for (double x : {34.0, 42.0, 58.0, 66.0})
            s += Stroke(Path().M(x, 66).Q(x + 1, 75, x, 84).Str(), kSweaterCable, 0.9, 0.7,
                        " stroke-dasharray=\"1.4 0.8\"");
        s += Folds(b, kSweaterFold);
        break;
    }
    case 7: { // a denim jacket over a white tee
        const Build& b = kBuilds[1];
        const double h = 8, y = b.neckY - 1.4;
        // Layered like the leather jacket: a whole tee below, then two jacket halves that leave an
        // opening between them.
        s += Fill(GarmentPath(b, h, Crew(b, h, 6)), kDenimTee, 1,
                  " stroke=\"" + std::string(kDenimTeeEdge) + "\" stroke-width=\"0.6\"");
        *defs += Linear("denim", 0, 58, 0, 84, {{0, kDenimLight}, {0.4, kDenim}, {1, kDenimShade}});
        for (int side : {-1, 1}) {
            // e is the front edge of this half and outer its side at the foot of the box, 0.9
            // outside the body like GarmentPath's.
            const double e = 50 + side * 6.5, outer = side < 0 ? b.bottom - 0.9 : 100 - b.bottom + 0.9;
            Path p;
            p.M(outer, 84)
                .C(outer, 76, side < 0 ? b.shX - 3.3 : 100 - b.shX + 3.3, b.shY + 2.6,
                   side < 0 ? b.shX - 0.6 : 100 - b.shX + 0.6, b.shY - 0.6)
                .C(side < 0 ? b.shX + 5 : 100 - b.shX - 5, b.shY - 6.4, 50 + side * (h + 7), y,
                   50 + side * (h + 1), y - 0.4)
                .L(e, y + 12)
                .L(e, 84)
                .Z();
            s += Fill(p.Str(), "url(#denim)", 1,
                      " stroke=\"" + std::string(kDenimEdge) + "\" stroke-width=\"0.6\"");
            s += Fill(Path()
                          .M(50 + side * (h + 1), y - 0.4)
                          .L(50 + side * (h + 8.5), y + 1.5)
                          .L(50 + side * (h + 5), y + 8)
                          .L(e + side * 0.5, y + 11)
                          .Z()
                          .Str(),
                      kDenimCollar, 1, " stroke=\"" + std::string(kDenimEdge) + "\" stroke-width=\"0.5\"");
            // The middle of the breast pocket, at x 34 and 66. The pocket and its button hang from
            // this one value, so they move together.
            const double px = 50 + side * 16;
            s += Stroke(Path().M(px - 5, 72).L(px + 5, 72).L(px + 5, 76).L(px, 77.5).L(px - 5, 76).Z().Str(),
                        kDenimStitch, 0.45, 0.9, " stroke-dasharray=\"0.8 0.6\"");
            s += Ellipse(px, 75, 0.7, 0.7, kGoldThread);
            // A seam that runs beside the front edge, 1.2 inside the cloth. Multiplying by side
            // puts it on the cloth and not in the opening for both halves.
            s += Stroke(Path().M(e + side * 1.2, y + 12).L(e + side * 1.2, 84).Str(), kDenimStitch, 0.45, 0.9,
                        " stroke-dasharray=\"0.8 0.6\"");
        }
        s += Folds(b, kDenimFold);
        break;
    }
    case 8: { // a grey hoodie
        const Build& b = kBuilds[1];
        const double h = 8.5, y = b.neckY - 1.4;
        s += GarmentFill(GarmentPath(b, h, Vee(b, h, 9)), {kHoodie, kHoodieShade, kHoodieLight}, "c", defs);
        // The hood lies round the neck.
        s += Fill(Path()
                      .M(50 - h - 5, y + 1)
                      .C(50 - h - 3, y - 4.5, 50 + h + 3, y - 4.5, 50 + h + 5, y + 1)
                      .C(50 + h + 3, y + 5, 50 + 4, y + 10, 50, y + 11)
                      .C(50 - 4, y + 10, 50 - h - 3, y + 5, 50 - h - 5, y + 1)
                      .Z()
                      .Str(),
                  kHood, 1, " stroke=\"" + std::string(kHoodEdge) + "\" stroke-width=\"0.6\"");
        // The lining is the area between the curve of the neck, which goes down to y + 5.25, and a
        // point at y + 9. It is painted over the hood.
        s += Fill(
            Path().M(50 - h, y).C(50 - h + 2, y + 7, 50 + h - 2, y + 7, 50 + h, y).L(50, y + 9).Z().Str(),
            kHoodInside);
        // Two strings in one path, ending at y + 19, where the tips are then drawn over their
        // ends.
        s += Stroke(Path().M(46.5, y + 8).L(46, y + 19).M(53.5, y + 8).L(54, y + 19).Str(), kDrawstring, 0.8);
        s += Ellipse(46, y + 19.5, 0.7, 1, kDrawstringTip);
        s += Ellipse(54, y + 19.5, 0.7, 1, kDrawstringTip);
        s += Stroke(Path().M(38, 80).Q(50, 78, 62, 80).Str(), kHoodiePocket, 0.8, 0.8);
        s += Folds(b, kHoodieFold);
        break;
    }
    case 9: { // a striped sailor's tee
        const Build& b = kBuilds[1];
        const double h = 8, y = b.neckY - 1.4;
        const std::string d = GarmentPath(b, h, Crew(b, h, 6.5));
        s += Fill(d, kCream, 1, " stroke=\"" + std::string(kSailorTeeEdge) + "\" stroke-width=\"0.6\"");
        *defs += "<clipPath id=\"tee\"><path d=\"" + d + "\"/></clipPath>";
        s += "<g clip-path=\"url(#tee)\">";
        // For this build y is 58.6, so the bands start at 65.1 and come every 4.2, the fifth and
        // last at 81.9. Each is 2 high and as wide as the box; the clip gives it the shape of the
        // tee.
        for (double sy = y + 6.5; sy < 84; sy += 4.2)
            s += Fill(Path().M(0, sy).L(100, sy).L(100, sy + 2).L(0, sy + 2).Z().Str(), kSailorStripe);
        s += "</g>";
        s += Folds(b, kBlack, 0.2);
        break;
    }
    case 10: { // a rust cardigan over a cream shirt
        const Build& b = kBuilds[1];
        const double h = 8, y = b.neckY - 1.4;
        s += Fill(GarmentPath(b, h, Crew(b, h, 4)), kCardiganShirt, 1,
                  " stroke=\"" + std::string(kCardiganShirtEdge) + "\" stroke-width=\"0.6\"");
        // The collar goes on before the knitted halves, so the cardigan's edges lie over its outer
        // parts.
        s += ShirtCollar(b, h - 0.5, kCardiganCollar, kCardiganShirtEdge);
        *defs += Linear("knit", 0, 58, 0, 84, {{0, kCardiganLight}, {0.4, kCardigan}, {1, kCardiganShade}});
        for (int side : {-1, 1}) {
            // The front edges are only 4 from the middle, and the neckline slants down to them at
            // y + 18. That makes a long V with the shirt in it.
            const double outer = side < 0 ? b.bottom - 0.9 : 100 - b.bottom + 0.9, e = 50 + side * 4;
            Path p;
            p.M(outer, 84)
                .C(outer, 76, side < 0 ? b.shX - 3.3 : 100 - b.shX + 3.3, b.shY + 2.6,
                   side < 0 ? b.shX - 0.6 : 100 - b.shX + 0.6, b.shY - 0.6)
                .C(side < 0 ? b.shX + 5 : 100 - b.shX - 5, b.shY - 6.4, 50 + side * (h + 6), y,
                   50 + side * (h + 1.5), y + 0.5)
                .L(e, y + 18)
                .L(e, 84)
                .Z();
            s += Fill(p.Str(), "url(#knit)", 1,
                      " stroke=\"" + std::string(kCardiganEdge) + "\" stroke-width=\"0.6\"");
            // Traces only the inner edge of the half, from the neck down the slant and the front,
            // so that the band does not go round the sleeve.
            s += Stroke(Path().M(50 + side * (h + 1.5), y + 0.5).L(e, y + 18).L(e, 84).Str(), kCardiganBand,
                        1.1);
        }
        s += Buttons(46.4, y + 20, 5, 3, kCardiganButton, 0.75);
        s += Folds(b, kCardiganFold);
        break;
    }
    case 11: { // a plum evening dress and a string of pearls
        const Build& b = kBuilds[2];
        // Here y is the top of the dress, 7 below the neck, and not the neckline height used by
        // the other cases. The shoulders stay bare, so GarmentPath does not fit and the outline is
        // written in full.
        const double y = b.neckY + 7;
        // At the foot the dress is 3 narrower than the body on each side, which leaves the arms
        // free. The Q curves in the middle form the dip of the front edge, whose centre is at y +
        // 4.
        const std::string dress = Path()
                                      .M(b.bottom + 3, 84)
                                      .C(b.bottom + 3.5, 78, 22, 71, 27, y + 4)
                                      .C(33, y + 1, 40, y - 1, 44, y + 1.5)
                                      .Q(48, y + 5, 50, y + 4)
                                      .Q(52, y + 5, 56, y + 1.5)
                                      .C(60, y - 1, 67, y + 1, 73, y + 4)
                                      .C(78, 71, 100 - b.bottom - 3.5, 78, 100 - b.bottom - 3, 84)
                                      .Z()
                                      .Str();
        s += GarmentFill(dress, {kDress, kDressShade, kDressLight}, "c", defs);
        // The straps start on the top edge of the dress and end near the height of the neck,
        // curving outwards on the way.
        for (int side : {-1, 1})
            s += Stroke(
                Path().M(50 + side * 13, y + 0.8).Q(50 + side * 16, y - 6, 50 + side * 17, b.neckY + 1).Str(),
                kDressStrap, 1.2);
        // Seventeen pearls, as both ends count. The angle goes from 0.12 to 0.88 of a half turn on
        // an ellipse centred 1 above the neck point, so the string stops short of the horizontal.
        // The middle pearl, i = 8, is at a quarter turn and hangs at (50, 67), just above the
        // dress.
        for (int i = 0; i <= 16; ++i) {
            const double a = M_PI * (0.12 + 0.76 * i / 16.0);
            s += Ellipse(50 - 9.5 * cos(a), b.neckY - 1 + 7 * sin(a), 0.95, 0.95, kCream, 1,
                         " stroke=\"" + std::string(kNecklaceEdge) + "\" stroke-width=\"0.3\"");
        }
        s += Ellipse(48.5, y + 9, 5, 1.5, kWhite, 0.14, " filter=\"url(#soft)\"");
        break;
    }
    case 12: { // a cream blouse with a navy bow
        const Build& b = kBuilds[2];
        const double h = 7.2, y = b.neckY - 1.4;
        s += GarmentFill(GarmentPath(b, h, Crew(b, h, 3)), {kBlouse, kBlouseShade, kBlouseLight}, "c", defs);
        // The right loop below is this one with each x turned into 100 - x. Both begin and end at
        // (50, y + 3).
        s += Fill(Path()
                      .M(50, y + 3)
                      .C(45, y - 1, 42, y + 4, 44, y + 6.5)
                      .C(46, y + 7, 48.5, y + 4.5, 50, y + 3)
                      .Z()
                      .Str(),
                  kBlouseBow);
        s += Fill(Path()
                      .M(50, y + 3)
                      .C(55, y - 1, 58, y + 4, 56, y + 6.5)
                      .C(54, y + 7, 51.5, y + 4.5, 50, y + 3)
                      .Z()
                      .Str(),
                  kBlouseBow);
        // The tails come after the loops and before the knot, which covers the place where all
        // four pieces meet.
        s += Fill(Path().M(49.2, y + 3.5).L(46.5, y + 16).L(48.8, y + 15).Z().Str(), kNavy);
        s += Fill(Path().M(50.8, y + 3.5).L(53.5, y + 16).L(51.2, y + 15).Z().Str(), kNavy);
        s += Ellipse(50, y + 3.3, 1.5, 1.4, kBlouseBowKnot);
        s += Folds(b, kBlouseFold);
        break;
    }
    case 13: { // a black turtleneck
        const Build& b = kBuilds[2];
        const double h = 7.6, y = b.neckY - 1.4;
        // The shallow neckline never shows as an edge, because the rolled collar drawn next covers
        // it.
        s += GarmentFill(GarmentPath(b, h, Crew(b, h, 1.5)),
                         {kTurtleneck, kTurtleneckShade, kTurtleneckLight}, "c", defs);
        // A closed tube from y 48.5 down to just below the neckline. At 7.2 it is wider than the
        // slim necks (5.0 and 4.6), so no skin shows beside it, and its top is higher than any
        // chin in kHeads, so a head laid over it hides the upper edge.
        s += Fill(Path()
                      .M(50 - 7.2, 48.5)
                      .C(50 - 7.8, 53, 50 - 8.2, y - 1, 50 - 8.8, y + 1.6)
                      .C(50 - 4, y + 3.5, 50 + 4, y + 3.5, 50 + 8.8, y + 1.6)
                      .C(50 + 8.2, y - 1, 50 + 7.8, 53, 50 + 7.2, 48.5)
                      .C(50 + 3, 49.8, 50 - 3, 49.8, 50 - 7.2, 48.5)
                      .Z()
                      .Str(),
                  kTurtleneckCollar, 1,
                  " stroke=\"" + std::string(kTurtleneckShade) + "\" stroke-width=\"0.5\"");
        // Each rib sags by about 0.8 in the middle, which makes the collar look round.
        for (double fy : {52.0, 55.0, 58.0})
            s += Stroke(Path().M(50 - 7.5, fy).Q(50, fy + 1.6, 50 + 7.5, fy).Str(), kTurtleneckRib, 0.7, 0.9);
        s += Folds(b, kBlack);
        break;
    }
    case 14: { // a sequinned gold top
        const Build& b = kBuilds[2];
        const double h = 8;
        const std::string d = GarmentPath(b, h, Crew(b, h, 9));
        s += GarmentFill(d, {kGoldThread, kGoldDark, kGoldLight}, "c", defs);
        *defs += "<clipPath id=\"top\"><path d=\"" + d + "\"/></clipPath>";
        s += "<g clip-path=\"url(#top)\">";
        // A grid of 9 by 24 discs from x 12 and y 60 covers the whole garment, and odd rows move
        // by half a step. The clip removes those that fall on the neck or outside the cloth.
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 24; ++col) {
                const double x = 12 + col * 3.2 + (row % 2) * 1.6, yy = 60 + row * 2.8;
                // A fixed pattern and not a random one, so the drawing is the same on each run.
                // Along a row the value takes all five remainders in every five columns: one
                // glint, one dark disc and three plain ones. In row 0 column 0 is a glint and
                // column 2 a dark one.
                const int k = (row * 7 + col * 3) % 5;
                s += Ellipse(x, yy, 0.9, 0.9,
                             k == 0   ? kSequinGlint
                             : k == 1 ? kSequinShade
                                      : kSequin,
                             k == 0 ? 0.95 : 0.7);
            }
        s += "</g>";
        s += Folds(b, kSequinFold);
        break;
    }
    // Takes 15, the last garment, and any number without a case of its own.
    default: { // a royal blue blazer over a white top
        const Build& b = kBuilds[2];
        const double h = 7.6, y = b.neckY - 1.4;
        // The top goes straight down to y + 22, past the point of the V at y + 20. The blazer,
        // painted over it, hides the lower corners and leaves only what the V shows.
        s += Fill(Path()
                      .M(50 - h, y)
                      .C(50 - h + 2, y + 8, 50 + h - 2, y + 8, 50 + h, y)
                      .L(50 + h, y + 22)
                      .L(50 - h, y + 22)
                      .Z()
                      .Str(),
                  kCream);
        s += GarmentFill(GarmentPath(b, h, Vee(b, h, 20)), {kBlazer, kBlazerShade, kBlazerLight}, "c", defs);
        // As on the suit, the lapels follow the edges of the V, with numbers of their own for this
        // narrower cut.
        for (int side : {-1, 1})
            s += Fill(Path()
                          .M(50 + side * h, y)
                          .L(50 + side * 1.8, y + 19)
                          .L(50 + side * 6, y + 11.5)
                          .L(50 + side * (h + 3.5), y + 6)
                          .L(50 + side * (h + 1.3), y + 0.8)
                          .Z()
                          .Str(),
                      kBlazerLapel, 1,
                      " stroke=\"" + std::string(kBlazerLapelEdge) + "\" stroke-width=\"0.4\"");
        s += Ellipse(36.5, 70, 1.6, 1.6, kBrooch, 1,
                     " stroke=\"" + std::string(kBroochEdge) + "\" stroke-width=\"0.4\"");
        s += Buttons(50, y + 21, 4, 2, kBlazerButton, 0.8);
        s += Folds(b, kBlazerFold);
        break;
    }
    }
    return s;
}

Picture ClothingPicture(int number, int which) {
    // The blur goes in first because several garments name "soft". Clothing then appends what its
    // case needs, and the finished string goes to the picture.
    std::string defs = Blur("soft", 1);
    std::string body = Clothing(which, &defs);
    return OnePiece(number, defs, body);
}

// ---------------------------------------------------------------- eyes

// The left eye (on the viewer's left) at (42.5, 36); the right eye is it turned over.
struct EyeShape {
    // The lid heights are those of the control points, so the lids open less than the numbers say.
    // With up 2.4 and tilt 0.4 the almond's upper lid stands about 1.9 above the middle of the
    // eye.
    double w, up, down, tilt; // half width, lid heights, how far the outer corner rises
    // lashes also makes the upper lid's line thicker, heavyLid adds a shaded fold along it, and
    // wing draws a short line out from the outer corner.
    bool lashes, heavyLid, wing;
};
// Referred to by index from the first number of each pair in kEyes.
const EyeShape kEyeShapes[6] = {
    {4.2, 2.4, 1.6, 0.4, false, false, false},  // almond
    {3.8, 2.8, 2.2, 0.0, false, false, false},  // round
    {4.2, 1.9, 1.5, 0.0, false, true, false},   // sleepy
    {4.3, 2.5, 1.6, 0.8, true, false, false},   // lashed
    {4.5, 2.1, 1.3, 1.5, true, false, true},    // cat
    {4.1, 2.3, 1.7, -0.8, false, false, false}, // gentle, turned down
};
struct IrisColour {
    // The iris shades from light at the pupil through base to a dark rim that is the same for all
    // colours.
    const char* base;
    const char* light;
};
// Referred to by index from the second number of each pair in kEyes, so rows may be added at the
// end but not moved.
const IrisColour kIrises[6] = {
    {"#6b4423", "#9a6a3c"}, {"#3f78b5", "#78a9dc"}, {"#4c8a47", "#84bd76"},
    {"#8a6a32", "#b99753"}, {"#74838f", "#a7b6c2"}, {"#3a2616", "#5d4128"},
};
// The twelve pairs: shape, iris.
const int kEyes[12][2] = {{0, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 3}, {4, 2},
                          {1, 0}, {3, 0}, {5, 4}, {2, 1}, {4, 3}, {5, 5}};

// The glasses use 42.5 and its mirror 57.5 as the centres of their lenses, and the brows have the
// same x. Moving the eyes means moving those too.
constexpr double EYE_X = 42.5, EYE_Y = 36;

std::string EyeOutline(const EyeShape& e) {
    // On this eye the outer corner is the left one, at cx - w, and tilt raises it; the inner
    // corner lies 0.2 below the middle. The path is closed, because it is both the area of the
    // white and the clip of the iris.
    const double cx = EYE_X, cy = EYE_Y;
    return Path()
        .M(cx - e.w, cy - e.tilt)
        .C(cx - e.w * 0.45, cy - e.up - e.tilt * 0.5, cx + e.w * 0.45, cy - e.up, cx + e.w, cy + 0.2)
        .C(cx + e.w * 0.45, cy + e.down, cx - e.w * 0.5, cy + e.down - e.tilt * 0.3, cx - e.w, cy - e.tilt)
        .Z()
        .Str();
}

std::string UpperLid(const EyeShape& e) {
    // The upper edge of EyeOutline again, left open and begun 0.2 further out. The control points
    // must stay the same in both, or the lid's line would part from the white under it.
    const double cx = EYE_X, cy = EYE_Y;
    return Path()
        .M(cx - e.w - 0.2, cy - e.tilt)
        .C(cx - e.w * 0.45, cy - e.up - e.tilt * 0.5, cx + e.w * 0.45, cy - e.up, cx + e.w, cy + 0.2)
        .Str();
}

// View N: the lids, lashes, the crease and the glint, over everything of the eye.
std::string EyeLines(const EyeShape& e) {
    const double cx = EYE_X, cy = EYE_Y;
    std::string s;
    // UpperLid ends at the inner corner without a Z, so a second curve can be joined on to lead
    // back a little lower. The crescent between the two is the fold of the heavy lid.
    if (e.heavyLid)
        s += Fill(UpperLid(e) + Path()
                                    .C(cx + e.w * 0.45, cy - e.up + 1.3, cx - e.w * 0.45, cy - e.up + 0.9,
                                       cx - e.w - 0.2, cy - e.tilt)
                                    .Z()
                                    .Str(),
                  kBlack, 0.18);
    // The crease follows the height of the lid, so a wider eye has it further up.
    s += Stroke(Path()
                    .M(cx - e.w * 0.7, cy - e.up - 1.5)
                    .Q(cx, cy - e.up - 2.6, cx + e.w * 0.75, cy - e.up - 1.2)
                    .Str(),
                kBlack, 0.7, 0.22);
    // Drawn after the fold and the crease, so the dark line stays clear of their shadow.
    s += Stroke(UpperLid(e), kUpperLid, e.lashes ? 1.35 : 1.05);
    s += Stroke(Path()
                    .M(cx + e.w - 0.3, cy + 0.5)
                    .C(cx + e.w * 0.45, cy + e.down + 0.1, cx - e.w * 0.5, cy + e.down - e.tilt * 0.3,
                       cx - e.w + 0.2, cy - e.tilt + 0.1)
                    .Str(),
                kLowerLid, 0.55, 0.6);
    // Three lashes from the outer corner inwards. Each starts 1.3 further in and 0.7 higher than
    // the last, following the rise of the lid, and points up and outwards.
    if (e.lashes) {
        for (int i = 0; i < 3; ++i) {
            const double x = cx - e.w + 0.6 + i * 1.3, y = cy - e.tilt - 0.5 - i * 0.7;
            s += Stroke(Path().M(x, y).L(x - 1.1, y - 1.1 + i * 0.15).Str(), kLash, 0.55);
        }
    }
    // Continues the lid's line beyond the corner, rising by 1.2 over 1.7.
    if (e.wing)
        s += Stroke(Path().M(cx - e.w, cy - e.tilt).L(cx - e.w - 1.7, cy - e.tilt - 1.2).Str(), kLash, 0.9);
    // The glint belongs to this picture and not to the iris. It sits up and to the left of the
    // middle, and on the other eye it turns over with the rest.
    s += Ellipse(cx - 0.6, cy - 0.9, 0.55, 0.55, kWhite, 0.95);
    return s;
}

std::string EyeIris(const EyeShape& e, const IrisColour& c, const std::string& id, std::string* defs) {
    // The iris is held to 2.3, which is what all six shapes get: the smallest sum of up and down
    // is 3.4. The second value takes over only for an eye with a sum below 2.8, so that the iris
    // does not outgrow it.
    const double cx = EYE_X + 0.2, cy = EYE_Y + 0.1, r = std::min(2.3, e.up + e.down - 0.5);
    *defs += "<clipPath id=\"" + id + "\"><path d=\"" + EyeOutline(e) + "\"/></clipPath>" +
             Radial(("iris" + id).c_str(), cx, cy, r, {{0, c.light}, {0.7, c.base}, {1, kIrisRim}});
    // The clip lets the lids cut the iris: its top at 2.3 goes beyond the lid of most shapes. The
    // pupil is scaled from the same radius, so the two keep their proportion.
    return "<g clip-path=\"url(#" + id + ")\">" + Ellipse(cx, cy, r, r, "url(#iris" + id + ")") +
           Ellipse(cx, cy, r * 0.42, r * 0.42, kEyePupil) + "</g>";
}

std::string EyeWhite(const EyeShape& e, const std::string& id, std::string* defs) {
    *defs += Linear(("white" + id).c_str(), 0, EYE_Y - e.up, 0, EYE_Y + e.down,
                    {{0, kEyeWhiteShade}, {0.45, kCream}, {1, kEyeWhiteLow}});
    // Shares its outline with the clip of the iris, so white and iris end at the same edge. The
    // gradient starts in shade under the upper lid.
    return Fill(EyeOutline(e), "url(#white" + id + ")");
}

// The three pictures of one eye; right turns it over.
std::vector<Picture> EyePictures(int first, int pair, bool right) {
    // The pair's number picks a shape and an iris together; pair 2, for instance, is {3, 1}, the
    // lashed shape with the second iris colour. Left and right eyes with the same number come from
    // the same pair and so match.
    const EyeShape& e = kEyeShapes[kEyes[pair][0]];
    const IrisColour& c = kIrises[kEyes[pair][1]];
    // Both sides are drawn as the left one, and only the finished body is turned over. The defs
    // stay as they are, since clips and gradients are read in the space of the mirrored group.
    auto side = [&](const std::string& body) { return right ? Mirrored(body) : body; };
    std::vector<Picture> out;
    std::string defs;
    // The order of the three numbers is fixed: first has the lines, first + 1 the iris and first +
    // 2 the white. The catalogue lists only the first of them.
    out.push_back(OnePiece(first, "", side(EyeLines(e))));
    defs.clear();
    std::string iris = EyeIris(e, c, "e", &defs);
    out.push_back(OnePiece(first + 1, defs, side(iris)));
    // Each picture is a complete SVG with its own defs. Without clearing, the white would carry
    // along the clip and the gradient of the iris.
    defs.clear();
    std::string white = EyeWhite(e, "e", &defs);
    out.push_back(OnePiece(first + 2, defs, side(white)));
    return out;
}

// ---------------------------------------------------------------- brows

struct BrowShape {
    // inner and outer are the thicknesses at the two ends. The inner end is the one towards the
    // nose, and a negative rise lowers it, which gives the stern look.
    double inner, outer, arch, peak, rise,
        length; // thicknesses, arch height, peak place 0-1 from inside, inner end up
};
// Referred to by index from the first number of each pair in kBrows.
const BrowShape kBrowShapes[6] = {
    {1.8, 1.0, 1.0, 0.55, 0.0, 9.5}, // soft
    {1.7, 0.8, 2.2, 0.62, 0.3, 10},  // arched
    {1.9, 1.4, 0.3, 0.5, 0.0, 10},   // straight
    {2.8, 2.0, 0.9, 0.5, 0.2, 10.5}, // bushy
    {1.0, 0.5, 1.8, 0.6, 0.0, 9.5},  // thin
    {2.0, 1.1, 0.6, 0.45, -1.2, 10}, // stern, the inner end low
};
// Referred to by the second number of each pair in kBrows. These are separate from the colours of
// Hair, and there are five of them instead of four.
const char* const kBrowColours[5] = {"#2a1d16", "#5b3b22", "#b8904d", "#8d3d1d", "#8c8883"};
// The ten pairs: shape, colour.
const int kBrows[10][2] = {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {1, 2}, {0, 3}, {3, 4}, {2, 2}};

// The x is that of the eye, so the brow stays centred over it, 6.4 above.
constexpr double BROW_X = 42.5, BROW_Y = 29.6;

std::string BrowPath(const BrowShape& b) {
    // On this side the inner end is on the right. A length of 10 runs from x 47.3 to 37.3,
    // slightly more of it on the outer side.
    const double xi = BROW_X + b.length * 0.48, xo = BROW_X - b.length * 0.52;
    const double yi = BROW_Y + 0.6 - b.rise, yo = BROW_Y + 0.9;
    // peak is counted from the inner end: for the arched brow 0.62 of a length of 10 puts the
    // highest point at x 41.1, and its arch of 2.2 lifts it to y 27.4.
    const double px = xi + (xo - xi) * b.peak, py = BROW_Y - b.arch;
    // Goes along the upper edge from the inner end over the peak to the tip, then back along the
    // lower edge. The outer end is a single point, so the brow always runs out thin, while the
    // inner end keeps a blunt edge.
    return Path()
        .M(xi, yi + b.inner * 0.5)
        .Q(px + (xi - px) * 0.3, py - b.inner * 0.2, px, py - b.inner * 0.45)
        .Q(px + (xo - px) * 0.6, py - b.outer * 0.1, xo, yo)
        .Q(px + (xo - px) * 0.5, py + b.outer * 0.9, px, py + b.inner * 0.6)
        .Q(px + (xi - px) * 0.4, py + b.inner * 1.2, xi, yi + b.inner * 1.1)
        .Z()
        .Str();
}

std::vector<Picture> BrowPictures(int first, int pair, bool right) {
    // Works like EyePictures: a pair names shape and colour, the left brow is drawn, and the right
    // one is its mirror image.
    const BrowShape& b = kBrowShapes[kBrows[pair][0]];
    const char* colour = kBrowColours[kBrows[pair][1]];
    auto side = [&](const std::string& body) { return right ? Mirrored(body) : body; };
    const std::string d = BrowPath(b);
    std::vector<Picture> out;
    // N: the hairs' strokes and the lower edge.
    std::string lines = Stroke(d, kBlack, 0.35, 0.35);
    // The same ends as in BrowPath, worked out again for the hairs. If the formula there changes,
    // the strokes here would no longer fall on the brow.
    const double xi = BROW_X + b.length * 0.48, xo = BROW_X - b.length * 0.52;
    for (int i = 0; i < 6; ++i) {
        // Six hairs, from 10 to 85 per cent of the way out. Each leans upwards and towards the
        // outer end.
        const double x = xi + (xo - xi) * (0.1 + i * 0.15);
        lines +=
            Stroke(Path().M(x + 0.6, BROW_Y + 1 - b.arch * 0.5).L(x - 0.8, BROW_Y - 0.4 - b.arch * 0.6).Str(),
                   kBlack, 0.35, 0.25);
    }
    out.push_back(OnePiece(first, "", side(lines)));
    // The plain coloured shape without any outline, since the dark edge is already in the first
    // picture.
    out.push_back(OnePiece(first + 1, "", side(Fill(d, colour))));
    // N + 2: the light on the brow bone below it.
    out.push_back(OnePiece(
        first + 2, Blur("soft", 0.9),
        side(Ellipse(BROW_X, BROW_Y + 2.6, b.length * 0.45, 1.3, kWhite, 0.22, " filter=\"url(#soft)\""))));
    return out;
}

// ---------------------------------------------------------------- noses

struct NoseShape {
    // Half the span of the nostrils is measured to the wings of the nose. bump moves the side line
    // outwards near the top, and lift raises the upper edge of the nostrils so that more of them
    // shows.
    double tipY, wing, tip, bridge, bump,
        lift; // tip height, half the nostrils' span, tip size, bridge width, hump, nostrils shown
};
// Row i takes the three pictures from PIC_FACE_NOSES + 3 * i on.
const NoseShape kNoses[10] = {
    {44.5, 3.4, 1.7, 1.6, 0.0, 0.6}, // button
    {45.5, 3.8, 1.8, 1.5, 0.0, 0.4}, // straight
    {45.2, 5.0, 2.4, 2.2, 0.0, 0.5}, // broad
    {46.2, 3.4, 1.4, 1.3, 0.0, 0.3}, // pointed
    {46.0, 3.9, 1.9, 1.6, 1.2, 0.3}, // with a hump
    {44.0, 3.6, 1.9, 1.5, 0.0, 1.1}, // upturned
    {45.0, 5.6, 2.3, 2.5, 0.0, 0.7}, // wide
    {47.0, 3.7, 1.8, 1.5, 0.3, 0.3}, // long
    {43.6, 3.2, 1.6, 1.4, 0.0, 0.9}, // snub
    {45.5, 4.2, 2.8, 1.7, 0.0, 0.5}, // round tipped
};

std::vector<Picture> NosePictures(int first, const NoseShape& n) {
    // Everything below the bridge is placed relative to the tip, so a longer nose moves its
    // nostrils, wings and shade down together, while the bridge starts at a fixed height near the
    // eyes.
    const double y = n.tipY;
    std::vector<Picture> out;
    // N: the nostrils, the line of one side and the glint on the tip.
    std::string lines;
    // Each nostril runs from wing - 2.2 to wing - 0.5 away from the middle, 1.2 to 2.9 for a wing
    // of 3.4. A wing below 2.2 would make the two cross over the middle line.
    for (int side : {-1, 1})
        lines +=
            Fill(Path()
                     .M(50 + side * (n.wing - 2.2), y + 0.4)
                     .Q(50 + side * (n.wing - 0.8), y - 0.2 - n.lift, 50 + side * (n.wing - 0.5), y + 0.6)
                     .Q(50 + side * (n.wing - 1.5), y + 1.3, 50 + side * (n.wing - 2.2), y + 0.4)
                     .Z()
                     .Str(),
                 kNostril, 0.62);
    // Only the left side gets a line all the way down from the bridge. The right, drawn next, has
    // just the curve round its wing, thinner and fainter.
    lines += Stroke(Path()
                        .M(50 - n.bridge, 36.5)
                        .C(50 - n.bridge - 0.3 - n.bump, 39.5, 50 - n.wing - 0.3, y - 3, 50 - n.wing, y - 0.6)
                        .Q(50 - n.wing - 0.6, y + 1, 50 - n.wing + 1.2, y + 1.2)
                        .Str(),
                    kNoseLine, 0.65, 0.5);
    lines +=
        Stroke(Path().M(50 + n.wing, y - 0.6).Q(50 + n.wing + 0.6, y + 1, 50 + n.wing - 1.2, y + 1.2).Str(),
               kNoseLine, 0.6, 0.4);
    // The glint grows with the tip and lies a little right of the middle.
    lines += Ellipse(50.4, y - n.tip * 0.7, n.tip * 0.38, n.tip * 0.3, kWhite, 0.45);
    out.push_back(OnePiece(first, "", lines));
    // N + 1: the shade under the tip and on the wings.
    std::string shade =
        Ellipse(50, y + 1.3, n.wing + 0.3, 1.1, kFeatureShadow, 0.3, " filter=\"url(#soft)\"") +
        Ellipse(50 - n.wing + 0.4, y - 0.6, 1.3, 1.6, kFeatureShadow, 0.18, " filter=\"url(#soft)\"") +
        Ellipse(50 + n.wing - 0.4, y - 0.6, 1.3, 1.6, kFeatureShadow, 0.12, " filter=\"url(#soft)\"") +
        Stroke(Path().M(50 - n.bridge + 0.2, 37).Q(50 - n.bridge - n.bump, 40.5, 50 - n.tip, y - 1.2).Str(),
               kFeatureShadow, 1.2, 0.16, " filter=\"url(#soft)\"");
    // The blur has to be defined in this picture again, because ids are not shared between
    // pictures.
    out.push_back(OnePiece(first + 1, Blur("soft", 0.7), shade));
    // N + 2: the light down the bridge.
    out.push_back(OnePiece(
        first + 2, Blur("soft", 0.6),
        Stroke(Path().M(50.6, 37.5).L(50.8, y - 2.2).Str(), kWhite, 1.2, 0.3, " filter=\"url(#soft)\"")));
    return out;
}

// ---------------------------------------------------------------- mouths

struct MouthShape {
    // The corners of the mouth lie at 50 - w and 50 + w.
    double w;     // half width
    double upper; // upper lip's thickness
    double lower; // lower lip's thickness
    double smile; // how far the corners rise (negative: a frown)
    // At 0 the mouth is closed and gets no opening, teeth or tongue. For a round mouth it is the
    // height of the ellipse from its middle.
    double open;  // how far the lips stand apart
    // Tilts the whole mouth for the smirk. The shape of the opening does not take it into account,
    // and the rows with open lips have it at 0.
    double skew;  // the right corner higher by this
    int teeth;    // 0 none, 1 upper row, 2 with a gap
    // Sends MouthPictures down a path of its own, which reads only w, open and the lips' colour
    // and opacity; the other values in such a row have no effect.
    bool round;   // an "o"
    const char* lip;
    // Lets some of the skin under the lips through: low for natural lips, near 1 for lipstick.
    double lipOpacity;
};
// Row i takes the three pictures from PIC_FACE_MOUTHS + 3 * i on, and its place is its key in the
// catalogue less one.
const MouthShape kMouths[12] = {
    {5.8, 1.4, 1.9, 0.4, 0, 0, 0, false, "#b4524a", 0.55},   // at rest
    {6.2, 1.3, 1.8, 1.6, 0, 0, 0, false, "#b4524a", 0.55},   // a soft smile
    {7.0, 1.2, 1.6, 2.2, 2.6, 0, 1, false, "#b4524a", 0.6},  // a grin
    {6.0, 1.3, 1.7, 0.4, 0, 1.6, 0, false, "#b4524a", 0.55}, // a smirk
    {6.0, 2.0, 2.6, 0.8, 0, 0, 0, false, "#b04a4a", 0.62},   // full lips
    {5.6, 0.8, 1.1, 0.0, 0, 0, 0, false, "#a8564e", 0.5},    // thin lips
    {7.2, 1.2, 1.5, 2.0, 4.6, 0, 1, false, "#b4524a", 0.6},  // laughing
    {6.0, 1.6, 2.1, 1.4, 0, 0, 0, false, "#c2182b", 0.95},   // red lipstick
    {5.0, 1.9, 2.4, 0.2, 0, 0, 0, false, "#d6527a", 0.9},    // a pink pout
    {3.2, 1.3, 1.5, 0.0, 3.2, 0, 0, true, "#b4524a", 0.6},   // surprised
    {6.8, 1.2, 1.6, 2.0, 2.4, 0, 2, false, "#b4524a", 0.6},  // a gap-toothed grin
    {5.8, 1.2, 1.7, -1.2, 0, 0, 0, false, "#a8564e", 0.55},  // a frown
};
// The middle of the mouth. The beards leave their openings round this height in fixed numbers, so
// they would not follow a change.
constexpr double MOUTH_Y = 50.5;

std::vector<Picture> MouthPictures(int first, const MouthShape& m) {
    // y grows downwards, so a smile is subtracted to lift the corners. For the smirk, smile 0.4
    // and skew 1.6 put the left corner at 50.1 and the right one at 48.5.
    const double y = MOUTH_Y, l = 50 - m.w, r = 50 + m.w, yl = y - m.smile, yr = y - m.smile - m.skew;
    const double gap = m.open;
    std::vector<Picture> out;
    std::string defs;
    // The round mouth is made of ellipses round one centre and returns early. It still gives three
    // pictures in the same order, lines, lips and inside, as the numbering needs.
    if (m.round) {
        const double rx = m.w, ry = gap;
        out.push_back(OnePiece(first, "",
                               Ellipse(50, y + 0.5, rx, ry, "none", 1,
                                       " stroke=\"" + std::string(kRoundMouthLine) +
                                           "\" stroke-width=\"0.6\" stroke-opacity=\"0.7\"")));
        // The ring is 2.4 wide and centred 1.4 outside the opening at the sides, so it begins just
        // beyond it. The opacity is given in the extra text here, which is possible because
        // Ellipse writes none of its own at 1.
        out.push_back(OnePiece(first + 1, "",
                               Ellipse(50, y + 0.5, rx + 1.4, ry + 1.5, "none", 1,
                                       " stroke=\"" + std::string(m.lip) +
                                           "\" stroke-width=\"2.4\" opacity=\"" + N(m.lipOpacity) + "\"")));
        // The tongue is a smaller ellipse half way down, drawn on the dark inside.
        out.push_back(
            OnePiece(first + 2, "",
                     Ellipse(50, y + 0.5, rx, ry, kRoundMouthInside) +
                         Ellipse(50, y + 0.5 + ry * 0.5, rx * 0.7, ry * 0.4, kRoundMouthTongue, 0.8)));
        return out;
    }
    // The line where the lips meet (the upper edge of the opening when open).
    const std::string seam = Path().M(l, yl).Q(50, y + 0.6 - m.smile * 0.3 + (m.skew * -0.5), r, yr).Str();
    // The lower edge of the opening. For the grin, open 2.6 moves the control point down by 3.64,
    // and as the curve goes only half way to it, the lips stand about 2 apart in the middle.
    const std::string bottomOfGap =
        Path().M(l + 0.6, yl + 0.2).Q(50, y + 0.6 + gap * 1.4 - m.smile * 0.2, r - 0.6, yr + 0.2).Str();
    std::string lines = Stroke(seam, kLipSeam, 0.9, 0.8);
    // With closed lips both edges would lie nearly on each other and thicken the seam, so the
    // second is drawn only when there is an opening.
    if (gap > 0) lines += Stroke(bottomOfGap, kLipSeam, 0.6, 0.55);
    // A short crease at each corner. A smile above 0.8 lifts its middle, and a frown pulls its
    // outer end down.
    for (int side : {-1, 1}) {
        const double cx = side < 0 ? l : r, cy = side < 0 ? yl : yr;
        lines += Stroke(Path()
                            .M(cx - side * 0.3, cy - 0.2)
                            .Q(cx + side * 0.7, cy - 0.4 - (m.smile > 0.8 ? 0.6 : 0), cx + side * 0.9,
                               cy + 0.4 + (m.smile < 0 ? 0.6 : 0))
                            .Str(),
                        kLipSeam, 0.55, 0.5);
    }
    out.push_back(OnePiece(first, "", lines));
    // The lips: the upper with its bow, the lower fuller, a glint on it.
    const std::string upper = Path()
                                  .M(l, yl)
                                  .Q(l + m.w * 0.5, y - m.upper - m.smile * 0.45, 48.6, y - m.upper - 0.2)
                                  .Q(50, y - m.upper + 0.5, 51.4, y - m.upper - 0.2)
                                  .Q(r - m.w * 0.5, y - m.upper - m.smile * 0.45 - m.skew * 0.5, r, yr)
                                  .Q(50, y + 0.6 - m.smile * 0.3 - m.skew * 0.5, l, yl)
                                  .Z()
                                  .Str();
    // The same height as the control point of the opening's lower edge, so the lower lip moves
    // down as the mouth opens. At rest it is 51.02, and with a thickness of 1.9 the lip's
    // underside reaches about 53.5.
    const double lowTop = y + 0.6 + gap * 1.4 - m.smile * 0.2;
    const std::string lower = Path()
                                  .M(l + 0.5, yl + 0.3)
                                  .Q(50, lowTop, r - 0.5, yr + 0.3)
                                  .Q(r - m.w * 0.35, lowTop + m.lower * 1.4, 50, lowTop + m.lower * 1.3)
                                  .Q(l + m.w * 0.35, lowTop + m.lower * 1.4, l + 0.5, yl + 0.3)
                                  .Z()
                                  .Str();
    const std::string op = N(m.lipOpacity);
    // The opacity is set on the group, so the lips are joined first and then made translucent;
    // where they overlap there is no darker seam. The glint stays outside the group and keeps its
    // own strength.
    std::string lips = "<g opacity=\"" + op + "\">" + Fill(upper, m.lip) + Fill(lower, m.lip) + "</g>" +
                       Ellipse(50.8, lowTop + m.lower * 0.55, m.w * 0.32, m.lower * 0.28, kWhite, 0.28);
    out.push_back(OnePiece(first + 1, "", lips));
    // Inside: the opening and the teeth, or the shade under the lower lip.
    std::string inside;
    // Inside an open mouth each later shape lies on the earlier ones: the dark hole, the teeth,
    // then the tongue.
    if (gap > 0) {
        const std::string hole = Path()
                                     .M(l + 0.4, yl + 0.1)
                                     .Q(50, y + 0.6 - m.smile * 0.3, r - 0.4, yr + 0.1)
                                     .Q(50, y + 0.6 + gap * 1.4 - m.smile * 0.2, l + 0.4, yl + 0.1)
                                     .Z()
                                     .Str();
        // The hole is also the clip for what is in it, so teeth and tongue may be drawn as simple
        // blocks larger than the opening.
        defs += "<clipPath id=\"hole\"><path d=\"" + hole + "\"/></clipPath>";
        inside += Fill(hole, kOpenMouth);
        inside += "<g clip-path=\"url(#hole)\">";
        if (m.teeth) {
            // The row of teeth begins 2 above the middle and ends part of the way down the
            // opening; the clip cuts its upper edge to the shape of the lip.
            inside += Fill(Path()
                               .M(l, y - 2)
                               .L(r, y - 2)
                               .L(r, y + 0.6 + gap * 0.55)
                               .Q(50, y + 1.4 + gap * 0.6, l, y + 0.6 + gap * 0.55)
                               .Z()
                               .Str(),
                           kCream);
            // Lines between the teeth every 2.1. For the gap-toothed mouth, with w 6.8, they fall
            // at -4.8, -2.7, -0.6, 1.5 and 3.6 from the middle, and the one at -0.6 is skipped
            // because the gap goes there.
            for (double tx = -m.w + 2; tx < m.w - 1.5; tx += 2.1)
                if (!(m.teeth == 2 && tx > -1.2 && tx < 1))
                    inside += Stroke(Path().M(50 + tx, y - 1).L(50 + tx, y + 0.6 + gap * 0.5).Str(),
                                     kTeethGap, 0.35);
            // The gap is a patch 1 wide in the colour of the open mouth, painted over the teeth,
            // so it has to follow them.
            if (m.teeth == 2)
                inside +=
                    Fill(Path().M(49.5, y - 1).L(50.5, y - 1).L(50.5, y + 1.5).L(49.5, y + 1.5).Z().Str(),
                         kOpenMouth);
        }
        // Only the laughing mouth, open 4.6, is wide enough to show a tongue this way.
        if (gap > 3.5) inside += Ellipse(50, y + 1.3 + gap * 1.2, m.w * 0.5, gap * 0.4, kLaughingTongue);
        inside += "</g>";
    } else {
        // A closed mouth uses its third picture for the shade below the lower lip, placed lower
        // for a thicker lip. For the mouth at rest it is centred at about 55.2.
        inside += Ellipse(50, y + 2.4 + m.lower * 1.2, m.w * 0.55, 0.8, kFeatureShadow, 0.18,
                          " filter=\"url(#soft)\"");
        // Only this branch needs the blur. It can be added after the shape that names it, because
        // defs and body are put together later.
        defs += Blur("soft", 0.7);
    }
    out.push_back(OnePiece(first + 2, defs, inside));
    return out;
}

// ---------------------------------------------------------------- hair

// Strands drawn over a mass of hair: a few lighter and darker lines.
std::string Strands(const std::vector<std::array<double, 6>>& lines, const HairColour& c) {
    std::string s;
    // Each line is six numbers: start, control point and end. Light and dark take turns, beginning
    // with light, so the order in a list decides which strand catches the light.
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        s += Stroke(Path().M(l[0], l[1]).Q(l[2], l[3], l[4], l[5]).Str(), i % 2 ? c.dark : c.light, 0.7, 0.7);
    }
    return s;
}

// Takes the name of a gradient that HairPicture defines: "hair" for what lies in front of the face
// and "hairback" for what lies behind. The name must be one of those two, or the shape would have
// no fill.
std::string HairFill(const std::string& d, const HairColour& c, const std::string& gradient) {
    return Fill(d, "url(#" + gradient + ")", 1,
                " stroke=\"" + std::string(c.dark) + "\" stroke-width=\"0.5\"");
}

struct HairPiece {
    // front and back become two cels, so that the head can go between them. defs holds only what a
    // style adds of its own; the shared gradients and the blur come from HairPicture.
    std::string front, back, defs;
};

// A short crop: a cap of hair down to the temples, short at the back.
HairPiece ShortCrop(const HairColour& c) {
    HairPiece h;
    // The outline goes up the left temple, over the top and down to the right one, then returns
    // along the forehead. The short straight lines on the way back are the jagged fringe, between
    // y 19 and 21.2.
    h.front =
        HairFill(Path()
                     .M(33.4, 33)
                     .C(31.5, 24, 33, 12, 42, 9)
                     .C(47, 7.4, 56, 7.6, 60, 9.4)
                     .C(67.5, 12.5, 69, 23, 66.6, 33)
                     .L(65.2, 33)
                     .C(64.8, 27, 63.5, 23.5, 61, 21.2)
                     .L(58.5, 19.6)
                     .L(56.5, 21)
                     .L(54, 19.2)
                     .L(51, 20.6)
                     .L(48, 19)
                     .L(45, 20.6)
                     .L(42, 19.6)
                     .C(37.5, 21.5, 35.5, 26, 35, 33)
                     .Z()
                     .Str(),
                 c, "hair") +
        Strands({{40, 12, 45, 10, 52, 10.5}, {55, 11.5, 61, 12.5, 64, 18}, {37, 16, 38.5, 13, 43, 11.5}}, c);
    // A closed mass behind the whole head, of which only the rim round it can be seen once a head
    // is laid on top. Fedora and DealerVisor take it over unchanged.
    h.back = HairFill(Path()
                          .M(32.5, 44)
                          .C(30.5, 28, 33, 9, 50, 8.2)
                          .C(67, 9, 69.5, 28, 67.5, 44)
                          .C(60, 47, 40, 47, 32.5, 44)
                          .Z()
                          .Str(),
                      c, "hairback");
    return h;
}

// Side-swept: a swoop across the forehead from a parting on the left.
HairPiece SideSwept(const HairColour& c) {
    HairPiece h;
    // The outer edge rises higher on the left and falls further on the right. The long curve back
    // across the forehead, from the right temple to the left, forms the swoop.
    h.front = HairFill(Path()
                           .M(32.8, 36)
                           .C(29.5, 22, 33, 9, 44, 6.2)
                           .C(53, 4.4, 63, 6.6, 68, 14)
                           .C(71, 19.5, 70.5, 28, 67.6, 37)
                           .L(66, 37)
                           .C(65.6, 28, 63, 21, 58, 18.8)
                           .C(52, 17.6, 44, 20.5, 37.8, 25.5)
                           .C(36, 28, 35.2, 32, 34.8, 36)
                           .Z()
                           .Str(),
                       c, "hair") +
              Strands({{41, 8.2, 40, 12, 39, 17},
                       {44, 9, 54, 9, 64, 15},
                       {46, 13, 56, 12.5, 63.5, 20},
                       {38, 21, 46, 16, 56, 15}},
                      c);
    // Wider and longer than the one for the short crop, reaching below y 52 at the sides.
    h.back = HairFill(Path()
                          .M(31, 52)
                          .C(27.5, 30, 31, 6.5, 50, 5.8)
                          .C(69, 6.5, 72.5, 30, 69, 52)
                          .C(60, 55, 40, 55, 31, 52)
                          .Z()
                          .Str(),
                      c, "hairback");
    return h;
}

// Long and straight from a centre parting, over the shoulders in front.
HairPiece LongStraight(const HairColour& c) {
    HairPiece h;
    std::string f;
    // Each half starts at the parting in the middle and is mirrored by side. Level with the eyes
    // its inner edge is 15.2 from the middle, less than the cheeks of nearly every head, so the
    // hair overlaps the sides of the face.
    for (int side : {-1, 1}) {
        Path p;
        p.M(50, 9.6)
            .C(50 + side * 10, 8.6, 50 + side * 19.5, 13, 50 + side * 20.4, 24)
            .C(50 + side * 21, 40, 50 + side * 20, 56, 50 + side * 21.8, 73)
            .L(50 + side * 15.5, 74.5)
            .C(50 + side * 14.4, 62, 50 + side * 15, 48, 50 + side * 15.2, 36)
            .C(50 + side * 15.2, 27, 50 + side * 12.5, 19, 50 + side * 1.5, 14.4)
            .Z();
        f += HairFill(p.Str(), c, "hair");
        // Strands is called once for each half, so both sides begin with a light strand and stay
        // symmetrical.
        f += Strands({{50 + side * 6.0, 11, 50 + side * 15.0, 14, 50 + side * 18.0, 30},
                      {50 + side * 18.2, 34, 50 + side * 17.5, 50, 50 + side * 18.8, 70},
                      {50 + side * 3.0, 14, 50 + side * 12.0, 17, 50 + side * 15.8, 30}},
                     c);
    }
    h.front = f;
    // Reaches to y 80, lower than the front locks, and fills the space behind the neck.
    h.back = HairFill(Path()
                          .M(28, 80)
                          .C(26, 50, 27.5, 22, 33, 14)
                          .C(39, 6.8, 61, 6.8, 67, 14)
                          .C(72.5, 22, 74, 50, 72, 80)
                          .C(60, 82, 40, 82, 28, 80)
                          .Z()
                          .Str(),
                      c, "hairback");
    return h;
}

// A bob of curls down to the jaw.
HairPiece CurlyBob(const HairColour& c) {
    HairPiece h;
    // The stroke and the fill are set once on the group and inherited by the circles. As the
    // gradient is fixed in the face box, it runs down the whole bob and does not start afresh in
    // each curl.
    std::string f = "<g stroke=\"" + std::string(c.dark) + "\" stroke-width=\"0.45\" fill=\"url(#hair)\">";
    // Centre and radius of each curl: first the ring from the left jaw over the top to the right
    // jaw, then four along the forehead, which lie over the ring.
    const double curls[][3] = {{35, 40, 3.4},     {33.8, 34, 3.6}, {33.6, 27.5, 3.8}, {35.5, 21, 4},
                               {39.5, 15.5, 4.2}, {45, 12, 4.4},   {51, 11, 4.5},     {57, 12.2, 4.3},
                               {62, 16, 4.1},     {65.2, 21.5, 4}, {66.6, 28, 3.8},   {66.4, 34.5, 3.6},
                               {65.2, 40.5, 3.4}, {41, 20.5, 3.2}, {47.5, 18.5, 3.1}, {54, 18.6, 3.1},
                               {59.6, 21, 3}};
    for (const auto& q : curls)
        f += "<circle cx=\"" + N(q[0]) + "\" cy=\"" + N(q[1]) + "\" r=\"" + N(q[2]) + "\"/>";
    f += "</g>";
    // A second pass, after all the circles. Drawn together with its curl, a highlight would be
    // covered in part by the next one.
    for (const auto& q : curls)
        f += Stroke(Path()
                        .M(q[0] - q[2] * 0.5, q[1] - q[2] * 0.2)
                        .Q(q[0], q[1] - q[2] * 0.8, q[0] + q[2] * 0.5, q[1] - q[2] * 0.1)
                        .Str(),
                    c.light, 0.6, 0.65);
    h.front = f;
    std::string b =
        "<g stroke=\"" + std::string(c.dark) + "\" stroke-width=\"0.45\" fill=\"url(#hairback)\">";
    // A ring of larger circles behind the head, with two at the nape. The middle stays open, as
    // the head covers it.
    const double back[][3] = {{30, 46, 5},    {28.5, 37, 5.5}, {29, 27, 6},   {33, 17, 6.5}, {41, 10.5, 7},
                              {50, 8.5, 7.5}, {59, 10.5, 7},   {67, 17, 6.5}, {71, 27, 6},   {71.5, 37, 5.5},
                              {70, 46, 5},    {38, 49, 5},     {62, 49, 5}};
    for (const auto& q : back)
        b += "<circle cx=\"" + N(q[0]) + "\" cy=\"" + N(q[1]) + "\" r=\"" + N(q[2]) + "\"/>";
    h.back = b + "</g>";
    return h;
}

// A charcoal fedora with a wine-red band, short hair at the sides.
HairPiece Fedora(const HairColour& c) {
    // Only the back of the short crop is kept; front is set anew below without the cap of hair
    // that would show through beside the crown.
    HairPiece h = ShortCrop(c);
    h.defs += Linear("felt", 0, 2, 0, 20, {{0, kFedoraLight}, {0.6, kFedora}, {1, kFedoraShade}});
    // The upper edge dips to a soft fold in the middle, and the lower edge sags where it sits on
    // the brim.
    const std::string crown = Path()
                                  .M(36.6, 17.6)
                                  .C(36.2, 9, 38.8, 3.2, 45, 3.4)
                                  .Q(50, 5.6, 55, 3.4)
                                  .C(61.2, 3.2, 63.8, 9, 63.4, 17.6)
                                  .Q(50, 19.8, 36.6, 17.6)
                                  .Z()
                                  .Str();
    // The short hair only shows below the brim: the cap of hair goes.
    h.front =
        Fill(Path()
                 .M(33.4, 33)
                 .C(32.5, 27, 33, 23, 34.6, 20.4)
                 .L(37.6, 21)
                 .C(36.2, 24.5, 35.5, 28, 35, 33)
                 .Z()
                 .Str(),
             c.base) +
        Fill(Path()
                 .M(66.6, 33)
                 .C(67.5, 27, 67, 23, 65.4, 20.4)
                 .L(62.4, 21)
                 .C(63.8, 24.5, 64.5, 28, 65, 33)
                 .Z()
                 .Str(),
             c.base) +
        Ellipse(50, 22.4, 15.5, 2.4, kBlack, 0.28, " filter=\"url(#soft)\"") +
        Ellipse(50, 18.2, 25.5, 4.6, "url(#brim)", 1,
                " stroke=\"" + std::string(kFedoraBrimEdge) + "\" stroke-width=\"0.6\"") +
        Fill(Path().M(25.5, 18.2).Q(50, 26.5, 74.5, 18.2).Q(50, 23.6, 25.5, 18.2).Z().Str(),
             kFedoraBrimUnder) +
        Fill(crown, "url(#felt)", 1, " stroke=\"" + std::string(kFedoraEdge) + "\" stroke-width=\"0.5\"") +
        Fill(Path().M(36.7, 14.2).Q(50, 16.4, 63.3, 14.2).L(63.4, 17.6).Q(50, 19.8, 36.6, 17.6).Z().Str(),
             kFedoraBand) +
        Stroke(Path().M(45.5, 5).Q(50, 10, 54.5, 5).Str(), kFedoraDent, 0.6, 0.7);
    // The "brim" gradient is named in the front above but added only here, which makes no
    // difference, as HairPicture reads defs when the piece is finished.
    h.defs += Linear("brim", 0, 13.6, 0, 22.8, {{0, kFedoraBrim}, {1, kFedoraBrimShade}});
    return h;
}

// A tan cowboy hat over long hair.
HairPiece CowboyHat(const HairColour& c) {
    // Unlike the fedora this keeps both parts of the hair, since the long locks hang down below
    // the brim, and lays the hat on top of them.
    HairPiece h = LongStraight(c);
    h.defs += Linear("hide", 0, 0, 0, 20, {{0, kCowboyHatLight}, {0.6, kCowboyHat}, {1, kCowboyHatShade}});
    const std::string crown = Path()
                                  .M(37, 17)
                                  .C(36.5, 8, 39, 2.5, 44, 3.5)
                                  .Q(50, 6.5, 56, 3.5)
                                  .C(61, 2.5, 63.5, 8, 63, 17)
                                  .Q(50, 19, 37, 17)
                                  .Z()
                                  .Str();
    // The near side of the brim, with its ends turned up to y 12.5 at x 20 and 80. The far side,
    // drawn into the back cel, meets it at the same two points.
    const std::string brim = Path()
                                 .M(20, 12.5)
                                 .C(24, 21, 36, 23.5, 50, 23.2)
                                 .C(64, 23.5, 76, 21, 80, 12.5)
                                 .C(75, 17, 66, 18.6, 50, 18.6)
                                 .C(34, 18.6, 25, 17, 20, 12.5)
                                 .Z()
                                 .Str();
    // The old front is read first and goes underneath. The brim comes after the crown and the
    // band, so it covers the foot of both.
    h.front =
        h.front + Ellipse(50, 23, 15, 2.2, kBlack, 0.22, " filter=\"url(#soft)\"") +
        Fill(crown, "url(#hide)", 1, " stroke=\"" + std::string(kCowboyHatEdge) + "\" stroke-width=\"0.5\"") +
        Fill(Path().M(37.1, 13.8).Q(50, 16, 62.9, 13.8).L(63, 16.8).Q(50, 18.8, 37, 16.8).Z().Str(),
             kCowboyHatBand) +
        Fill(brim, kCowboyHatBrim, 1,
             " stroke=\"" + std::string(kCowboyHatEdge) + "\" stroke-width=\"0.5\"") +
        Stroke(Path().M(44, 4.6).Q(50, 9.5, 56, 4.6).Str(), kCowboyHatDent, 0.6, 0.8);
    // The far brim goes into the back cel, so that the head comes between the two halves of the
    // brim and seems to be inside the hat.
    h.back = h.back + Fill(Path()
                               .M(20, 12.5)
                               .C(28, 14, 38, 13.2, 50, 13.2)
                               .C(62, 13.2, 72, 14, 80, 12.5)
                               .C(72, 16, 62, 16.6, 50, 16.6)
                               .C(38, 16.6, 28, 16, 20, 12.5)
                               .Z()
                               .Str(),
                           kCowboyHatBrimBack);
    return h;
}

// A dealer's green eyeshade over tousled hair.
HairPiece DealerVisor(const HairColour& c) {
    // Takes the back of the short crop and replaces its front with a tousled one, whose spikes
    // stand up above the band.
    HairPiece h = ShortCrop(c);
    h.front = HairFill(Path()
                           .M(33.4, 33)
                           .C(31.8, 24, 32.6, 16, 36, 12)
                           .L(37.5, 6.5)
                           .L(41, 9.6)
                           .L(44, 4.4)
                           .L(47.6, 8.4)
                           .L(51.5, 3.8)
                           .L(54, 8.2)
                           .L(58.5, 4.8)
                           .L(60, 9.8)
                           .L(64.5, 8.5)
                           .C(68.5, 16, 69, 24, 66.6, 33)
                           .L(65.2, 33)
                           .C(64.8, 27, 63.5, 22, 61, 18)
                           .L(39, 18)
                           .C(36.5, 22, 35.5, 27, 35, 33)
                           .Z()
                           .Str(),
                       c, "hair") +
              Strands({{40, 12, 46, 9.5, 52, 10}, {53, 12, 59, 11.5, 63, 15}}, c);
    // Ids in one drawing must differ, so a hat's gradient may not be called "soft", "hair" or
    // "hairback", which HairPicture adds to the same defs.
    h.defs += Linear("shade", 0, 16, 0, 30, {{0, kEyeshadeLight}, {1, kEyeshadeShade}});
    // Added after the hair, so the band holds it down. The peak is painted at 0.72, which lets the
    // forehead and whatever else lies under it show through in green.
    h.front +=
        Fill(Path().M(33.2, 20.5).Q(50, 15, 66.8, 20.5).L(66.6, 23.4).Q(50, 18.6, 33.4, 23.4).Z().Str(),
             kEyeshadeBand, 0.92, " stroke=\"" + std::string(kEyeshadeEdge) + "\" stroke-width=\"0.4\"") +
        Fill(Path()
                 .M(34, 22.4)
                 .Q(50, 17.5, 66, 22.4)
                 .C(66, 27, 58, 31, 50, 31.2)
                 .C(42, 31, 34, 27, 34, 22.4)
                 .Z()
                 .Str(),
             "url(#shade)", 0.72, " stroke=\"" + std::string(kEyeshadeEdge) + "\" stroke-width=\"0.5\"") +
        Stroke(Path().M(35.5, 24.5).Q(50, 20.5, 64.5, 24.5).Str(), kEyeshadeGlint, 0.5, 0.6) +
        Ellipse(50, 30, 13, 1.8, kEyeshadeShadow, 0.18, " filter=\"url(#soft)\"");
    return h;
}

// A red beret tipped to one side over long waves.
HairPiece BeretWaves(const HairColour& c) {
    HairPiece h;
    std::string f;
    // Both sides of the wave are the same curve turned over. They start at y 13, under the edge of
    // the beret.
    for (int side : {-1, 1}) {
        Path p;
        p.M(50 + side * 4, 13)
            .C(50 + side * 13, 12.5, 50 + side * 19.5, 16, 50 + side * 20, 26)
            .C(50 + side * 22.5, 33, 50 + side * 18.5, 40, 50 + side * 21.5, 48)
            .C(50 + side * 24, 55, 50 + side * 19, 60, 50 + side * 20.5, 66)
            .L(50 + side * 15.5, 64)
            .C(50 + side * 17.5, 58, 50 + side * 13.5, 52, 50 + side * 15.5, 45)
            .C(50 + side * 17, 38, 50 + side * 14, 30, 50 + side * 14.5, 24)
            .C(50 + side * 11, 18, 50 + side * 6, 17, 50 + side * 4, 13)
            .Z();
        f += HairFill(p.Str(), c, "hair");
        f += Strands({{50 + side * 18.5, 24, 50 + side * 20.0, 33, 50 + side * 17.5, 40},
                      {50 + side * 18.5, 47, 50 + side * 21.0, 54, 50 + side * 18.5, 62}},
                     c);
    }
    h.defs += Radial("wool", 46, 6, 22, {{0, kBeretLight}, {0.6, kBeret}, {1, kBeretShade}});
    // The beret comes after the locks and covers their upper ends. It reaches further to the right
    // and higher there, which makes it tip to one side.
    f += Fill(Path()
                  .M(30.5, 15)
                  .C(30, 6, 42, 1.6, 54, 2.6)
                  .C(66, 3.6, 72.5, 9, 68, 15.5)
                  .C(62, 18.4, 38, 18.5, 30.5, 15)
                  .Z()
                  .Str(),
              "url(#wool)", 1, " stroke=\"" + std::string(kBeretEdge) + "\" stroke-width=\"0.5\"") +
         Fill(Path().M(33.4, 14.8).Q(50, 19.2, 66.6, 14.8).L(66.8, 17.2).Q(50, 21.2, 33.2, 17.2).Z().Str(),
              kBeretBand) +
         Ellipse(55, 2.6, 1.3, 1.1, kBeretBand);
    // The waves and the beret together form the front cel; the back is hair alone.
    h.front = f;
    h.back = HairFill(Path()
                          .M(27, 70)
                          .C(24, 48, 26, 20, 34, 12.5)
                          .C(40, 7.5, 60, 7.5, 66, 12.5)
                          .C(74, 20, 76, 48, 73, 70)
                          .C(62, 73, 38, 73, 27, 70)
                          .Z()
                          .Str(),
                      c, "hairback");
    return h;
}

Picture HairPicture(int number, int style, int colour) {
    // Hair returns a reference to a table that lasts as long as the program, so holding it here is
    // enough.
    const HairColour& c = Hair(colour);
    HairPiece h;
    // Styles 0 to 3 are bare heads of hair and 4 to 7 wear a hat; the default is the beret.
    // PartPictures numbers them as style * 4 + colour, so style 3 in colour 2 is PIC_FACE_HAIR +
    // 14.
    switch (style) {
    case 0:
        h = ShortCrop(c);
        break;
    case 1:
        h = SideSwept(c);
        break;
    case 2:
        h = LongStraight(c);
        break;
    case 3:
        h = CurlyBob(c);
        break;
    case 4:
        h = Fedora(c);
        break;
    case 5:
        h = CowboyHat(c);
        break;
    case 6:
        h = DealerVisor(c);
        break;
    default:
        h = BeretWaves(c);
        break;
    }
    // The shared entries are added whether the style uses them or not. The back's gradient starts
    // at base, where the front's starts at light, so the hair behind the head looks darker and
    // further away.
    std::string defs = h.defs + Blur("soft", 1) +
                       Linear("hair", 0, 4, 0, 70, {{0, c.light}, {0.35, c.base}, {1, c.dark}}) +
                       Linear("hairback", 0, 4, 0, 84, {{0, c.base}, {1, c.dark}});
    // Cel 0 is the front and cel 1 the back.
    return SheetPicture(number, Cells({h.front, h.back}, defs), W, H, 2);
}

// ---------------------------------------------------------------- beards and moustaches

std::string FacialHairBody(int which, std::string* defs) {
    struct Item {
        // Which of the shapes in the switch below is drawn.
        int style;
        // An index for Hair, so beards have the same four colours as the hair.
        int colour;
    };
    // Ten pieces out of eight shapes, as the full beard and the goatee come in two colours each.
    // The index is not checked, so which must be 0 to 9, and the number of rows must not be less
    // than PIC_FACE_FACIAL_HAIR_COUNT.
    const Item items[10] = {{0, 0}, {0, 1}, {1, 3}, {2, 1}, {2, 2}, {3, 0}, {4, 3}, {5, 1}, {6, 0}, {7, 2}};
    const Item it = items[which];
    const HairColour& c = Hair(it.colour);
    *defs += Linear("beard", 0, 36, 0, 62, {{0, c.light}, {0.4, c.base}, {1, c.dark}}) + Blur("soft", 0.8);
    const std::string stroke = " stroke=\"" + std::string(c.dark) + "\" stroke-width=\"0.5\"";
    // Shared by the full beard, the boxed beard, the goatee and the mutton chops. It fills the
    // space between the nose and the lips, and is the same on both sides of x 50.
    const std::string moustache = Path()
                                      .M(50, 47.4)
                                      .C(47, 45.6, 43.5, 46.2, 42.6, 49.4)
                                      .C(44.5, 48.4, 47, 48.6, 50, 49)
                                      .C(53, 48.6, 55.5, 48.4, 57.4, 49.4)
                                      .C(56.5, 46.2, 53, 45.6, 50, 47.4)
                                      .Z()
                                      .Str();
    // A full beard round the jaw with room for the mouth.
    const std::string full = Path()
                                 .M(32.8, 37)
                                 .C(32.5, 46, 35, 55, 41, 59)
                                 .C(45, 61.8, 55, 61.8, 59, 59)
                                 .C(65, 55, 67.5, 46, 67.2, 37)
                                 .L(65, 37)
                                 .C(64.5, 43, 62, 47.5, 57.6, 48.6)
                                 .C(56.6, 53.6, 53.5, 55.2, 50, 55.2)
                                 .C(46.5, 55.2, 43.4, 53.6, 42.4, 48.6)
                                 .C(38, 47.5, 35.5, 43, 35, 37)
                                 .Z()
                                 .Str();
    std::string s;
    switch (it.style) {
    case 0:
        // The moustache goes over the beard and joins its inner corners, which closes the hair
        // round the mouth.
        s += Fill(full, "url(#beard)", 1, stroke) + Fill(moustache, "url(#beard)", 1, stroke);
        // Nine strands, 3.3 apart. The distance from the middle one shortens them at the lower
        // end: it stops at 58.5 for i = 4 and at 56.1 for i = 0 and 8, following the curve of the
        // jaw. The ends bend outwards on both sides.
        for (int i = 0; i < 9; ++i) {
            const double x = 37 + i * 3.3;
            s += Stroke(Path()
                            .M(x, 50 + std::abs(i - 4) * -0.4)
                            .Q(x + 0.6, 55, x + (i < 4 ? -0.6 : 0.6), 58.5 - std::abs(i - 4) * 0.6)
                            .Str(),
                        i % 2 ? c.light : c.dark, 0.5, 0.6);
        }
        break;
    case 1: { // a short boxed beard
        // Like the full beard, but it starts at y 40 and not 37 and ends higher at the chin, so it
        // looks trimmed.
        const std::string boxed = Path()
                                      .M(34, 40)
                                      .C(34, 48, 37, 55, 42, 57.6)
                                      .C(46, 59.6, 54, 59.6, 58, 57.6)
                                      .C(63, 55, 66, 48, 66, 40)
                                      .L(64.4, 40)
                                      .C(63.5, 45, 61.5, 48, 57.5, 48.8)
                                      .C(56.6, 53, 53.5, 54.4, 50, 54.4)
                                      .C(46.5, 54.4, 43.4, 53, 42.5, 48.8)
                                      .C(38.5, 48, 36.5, 45, 35.6, 40)
                                      .Z()
                                      .Str();
        s += Fill(boxed, "url(#beard)", 0.95, stroke) + Fill(moustache, "url(#beard)", 1, stroke);
        break;
    }
    case 2: // a goatee
        // Four parts: the tuft on the chin, the moustache and two narrow strips that join them
        // round the mouth. The strips have no outline, so no line shows across the joins.
        s += Fill(Path()
                      .M(45.2, 54.6)
                      .C(45.5, 58, 47.5, 60.4, 50, 60.6)
                      .C(52.5, 60.4, 54.5, 58, 54.8, 54.6)
                      .C(52.5, 55.6, 47.5, 55.6, 45.2, 54.6)
                      .Z()
                      .Str(),
                  "url(#beard)", 1, stroke) +
             Fill(moustache, "url(#beard)", 1, stroke) +
             Fill(Path()
                      .M(43, 49.2)
                      .C(42.5, 51.5, 43.5, 53.5, 45.2, 54.6)
                      .L(45.8, 54.2)
                      .C(44.5, 52.8, 44, 51, 44.2, 49.4)
                      .Z()
                      .Str(),
                  "url(#beard)") +
             Fill(Path()
                      .M(57, 49.2)
                      .C(57.5, 51.5, 56.5, 53.5, 54.8, 54.6)
                      .L(54.2, 54.2)
                      .C(55.5, 52.8, 56, 51, 55.8, 49.4)
                      .Z()
                      .Str(),
                  "url(#beard)");
        break;
    case 3: // a moustache
        s += Fill(Path()
                      .M(50, 46.8)
                      .C(46.5, 44.6, 42.5, 45.6, 41.8, 49.8)
                      .C(44, 48.6, 47, 48.8, 50, 49.2)
                      .C(53, 48.8, 56, 48.6, 58.2, 49.8)
                      .C(57.5, 45.6, 53.5, 44.6, 50, 46.8)
                      .Z()
                      .Str(),
                  "url(#beard)", 1, stroke);
        break;
    case 4: // a handlebar moustache
        // The ends curl up to points at (37, 47.6) and (63, 47.6); the path turns round there and
        // comes back below.
        s += Fill(Path()
                      .M(50, 47)
                      .C(46.5, 45, 42, 46, 40, 48.6)
                      .C(38.5, 50, 37, 49.5, 37, 47.6)
                      .C(36, 50, 38.5, 52, 41, 50.2)
                      .C(44, 48.6, 47, 49, 50, 49.2)
                      .C(53, 49, 56, 48.6, 59, 50.2)
                      .C(61.5, 52, 64, 50, 63, 47.6)
                      .C(63, 49.5, 61.5, 50, 60, 48.6)
                      .C(58, 46, 53.5, 45, 50, 47)
                      .Z()
                      .Str(),
                  "url(#beard)", 1, stroke);
        break;
    case 5: // mutton chops
        for (int side : {-1, 1})
            s += Fill(Path()
                          .M(50 + side * 17.2, 33)
                          .C(50 + side * 17.6, 42, 50 + side * 16.5, 49, 50 + side * 11.5, 51.5)
                          .C(50 + side * 9.5, 50, 50 + side * 9, 48.5, 50 + side * 9.5, 47)
                          .C(50 + side * 13, 45.5, 50 + side * 14.5, 40, 50 + side * 15, 33)
                          .Z()
                          .Str(),
                      "url(#beard)", 1, stroke);
        // The chops end well short of the middle, so the moustache stands apart from them.
        s += Fill(moustache, "url(#beard)", 1, stroke);
        break;
    case 6: { // stubble
        std::string dots;
        // Tries a grid of 12 by 26 dots and keeps those on the bearded part of the face. Odd rows
        // move by about half a step, so the dots do not line up in columns.
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 26; ++col) {
                const double x = 34 + col * 1.25 + (row % 2) * 0.6, y = 40 + row * 1.7;
                const double dx = std::abs(x - 50) / 16.5, dy = (y - 40) / 21;
                // The lower limit follows the jaw: 60 in the middle, but about 52.5 at x 34, where
                // dx is 0.97. The rectangle round the mouth stays bare.
                if (dx * dx + (1 - dy) * (1 - dy) * 0.0 > 1 || y > 60 - dx * dx * 8 ||
                    (x > 43 && x < 57 && y > 47.5 && y < 54.5))
                    continue;
                // Above y 46 dots are kept only from about 10.2 away from the middle outwards,
                // which is the line of the sideburns. The nose and the cheeks stay free.
                if (y < 46 && dx < 0.62) continue;
                dots += Ellipse(x, y, 0.32, 0.32, c.dark, 0.55);
            }
        s += dots;
        break;
    }
    default: // a bushy walrus moustache
        // Thicker than the others, with a wavy lower edge that hangs to about y 52 and covers the
        // upper lip.
        s += Fill(Path()
                      .M(50, 45.6)
                      .C(45, 43.6, 41, 45, 40.6, 51.4)
                      .C(42, 50.6, 43, 52.4, 44.6, 51.2)
                      .C(46, 52.4, 47.6, 51.2, 50, 51.6)
                      .C(52.4, 51.2, 54, 52.4, 55.4, 51.2)
                      .C(57, 52.4, 58, 50.6, 59.4, 51.4)
                      .C(59, 45, 55, 43.6, 50, 45.6)
                      .Z()
                      .Str(),
                  "url(#beard)", 1, stroke);
        // The lower ends are spaced a little wider than the upper ones, 2.4 against 2.3, so the
        // hairs fan out slightly.
        for (int i = 0; i < 7; ++i)
            s += Stroke(Path().M(43 + i * 2.3, 47).L(42.6 + i * 2.4, 50.5).Str(), i % 2 ? c.light : c.dark,
                        0.45, 0.7);
        break;
    }
    return s;
}

// ---------------------------------------------------------------- glasses

constexpr int GLINT_CELS = 12;

// Lens outlines centred on (cx, 36.4); kind picks the shape.
std::string Lens(int kind, double cx) {
    // A little below the middle of the eyes at 36. Each outline is closed and can serve as glass,
    // frame and clip.
    const double y = 36.4;
    // The same number picks the colours in GlassesPicture's table, so a new shape needs a row
    // there at the same place.
    switch (kind) {
    case 0: // round
        // Two curves whose controls lie 6.1 above and below. Three quarters of that is about 4.6,
        // the same as the half width, which makes nearly a circle.
        return Path()
            .M(cx - 4.6, y)
            .C(cx - 4.6, y - 6.1, cx + 4.6, y - 6.1, cx + 4.6, y)
            .C(cx + 4.6, y + 6.1, cx - 4.6, y + 6.1, cx - 4.6, y)
            .Z()
            .Str();
    case 1: // rectangular
        return Path()
            .M(cx - 5.2, y - 3.2)
            .L(cx + 5.2, y - 3.2)
            .Q(cx + 5.6, y - 3.2, cx + 5.4, y + 2.4)
            .Q(cx + 5, y + 3.6, cx + 3, y + 3.6)
            .L(cx - 3, y + 3.6)
            .Q(cx - 5, y + 3.6, cx - 5.4, y + 2.4)
            .Q(cx - 5.6, y - 3.2, cx - 5.2, y - 3.2)
            .Z()
            .Str();
    case 2: { // cat-eye, the outer corner swept up
        // This shape has an outer and an inner side, so it must know which lens it is. The centre
        // tells: left of 50 is the left lens, and o points outwards.
        const double o = cx < 50 ? -1 : 1;
        return Path()
            .M(cx - o * 4.2, y - 2.6)
            .Q(cx, y - 3.6, cx + o * 5.8, y - 5.2)
            .Q(cx + o * 5.6, y + 3.6, cx, y + 3.6)
            .Q(cx - o * 4.8, y + 3.4, cx - o * 4.2, y - 2.6)
            .Z()
            .Str();
    }
    case 3: // aviator teardrop
        return Path()
            .M(cx - 5.2, y - 3.4)
            .L(cx + 5.2, y - 3.4)
            .C(cx + 6, y + 2.5, cx + 3.5, y + 5.6, cx, y + 5.2)
            .C(cx - 3.5, y + 5.6, cx - 6, y + 2.5, cx - 5.2, y - 3.4)
            .Z()
            .Str();
    case 4: // half-rim, low on the nose
        return Path()
            .M(cx - 4.8, y - 1.2)
            .L(cx + 4.8, y - 1.2)
            .L(cx + 4.6, y + 2.4)
            .Q(cx, y + 4.2, cx - 4.6, y + 2.4)
            .Z()
            .Str();
    case 5: // big round
        // The round lens enlarged by the same rule: 0.75 * 7.4 is about 5.6.
        return Path()
            .M(cx - 5.6, y)
            .C(cx - 5.6, y - 7.4, cx + 5.6, y - 7.4, cx + 5.6, y)
            .C(cx + 5.6, y + 7.4, cx - 5.6, y + 7.4, cx - 5.6, y)
            .Z()
            .Str();
    case 6: { // stars
        Path p;
        // Ten corners 36 degrees apart, beginning at the top, as y grows downwards. Even ones lie
        // at 6.2 and odd ones at 2.7, which gives five points.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 2.7 : 6.2;
            // The first corner has to open the path with M, and the rest are lines from it.
            if (i == 0)
                p.M(cx + r * cos(a), y + r * sin(a));
            else
                p.L(cx + r * cos(a), y + r * sin(a));
        }
        return p.Z().Str();
    }
    default: // wayfarer sunglasses
        return Path()
            .M(cx - 5.8, y - 3.6)
            .L(cx + 5.6, y - 3.6)
            .Q(cx + 5.6, y + 1.5, cx + 4, y + 3.4)
            .Q(cx, y + 4.2, cx - 4, y + 3.4)
            .Q(cx - 5.6, y + 1.5, cx - 5.8, y - 3.6)
            .Z()
            .Str();
    }
}

Picture GlassesPicture(int number, int kind) {
    struct Look {
        const char* frame;
        // The width of the frame's line. The bridge and the arms are derived from it.
        double width;
        const char* tint;
        // How much of the eye the glass hides: low for clear lenses, 0.86 for the sunglasses.
        double tintOpacity;
        // Makes the picture a sheet of GLINT_CELS cels; without it the glasses have a single cel.
        bool glint;
    };
    // One row for each shape in Lens, in the same order. Only the aviators and the last pair have
    // the glint.
    const Look looks[8] = {
        {"#c8a048", 0.75, "#dfe9f2", 0.18, false}, {"#1f1f24", 1.4, "#dfe9f2", 0.18, false},
        {"#b0202c", 1.4, "#e9e1f2", 0.15, false},  {"#c9a24a", 0.7, "#6b4a24", 0.5, true},
        {"#2a3766", 1.1, "#dfe9f2", 0.15, false},  {"#7a4a22", 1.6, "#efe5d5", 0.16, false},
        {"#7a2d9e", 1.2, "#f2c14e", 0.35, false},  {"#151518", 1.8, "#101418", 0.86, true}};
    const Look& k = looks[kind];
    std::string defs = Blur("soft", 0.5);
    std::string base;
    // The centres are those of the eyes, 42.5 and its mirror.
    const std::string l = Lens(kind, 42.5), r = Lens(kind, 57.5);
    // Both outlines are in one path, so a single clip lets a reflection show on either lens and on
    // nothing between them.
    defs += "<clipPath id=\"lenses\"><path d=\"" + l + r + "\"/></clipPath>";
    base += Fill(l, k.tint, k.tintOpacity) + Fill(r, k.tint, k.tintOpacity);
    // The tint was painted before, so the frame must leave its inside unfilled or it would cover
    // the glass in black.
    const std::string frame =
        " stroke=\"" + std::string(k.frame) + "\" stroke-width=\"" + N(k.width) + "\" fill=\"none\"";
    // The mottled frame is two strokes on the same line: a solid one, and on it a dashed one of
    // half the width.
    if (kind == 5) {
        // Tortoiseshell: a mottled frame.
        base += Stroke(l + r, kTortoiseshell, k.width);
        base += Stroke(l + r, kTortoiseshellMottle, k.width * 0.5, 0.7, " stroke-dasharray=\"1.2 1.6\"");
    } else {
        base += "<path d=\"" + l + r + "\"" + frame + "/>";
    }
    // The bridge and the arms going back to the ears.
    const double top = kind == 4 ? 35.2 : 34.4;
    // The lower bound of 0.7 keeps the bridge of thin frames visible: the aviators' 0.7 would give
    // only 0.56.
    base +=
        Stroke(Path().M(47.4, top).Q(50, top - 1.6, 52.6, top).Str(), k.frame, std::max(0.7, k.width * 0.8));
    // The cat-eye lens reaches further out, so its arms start 0.8 further from the nose. They end
    // near the ears at a fixed x, whichever head wears them.
    base += Stroke(Path().M(kind == 2 ? 36.6 : 37.4, 34).L(32.6, 34.8).Str(), k.frame,
                   std::max(0.8, k.width * 0.9));
    base += Stroke(Path().M(kind == 2 ? 63.4 : 62.6, 34).L(67.4, 34.8).Str(), k.frame,
                   std::max(0.8, k.width * 0.9));
    if (kind == 2)
        for (double x : {37.5, 62.5})
            base += Ellipse(x, 32.2, 0.45, 0.45, kWhite);
    // The reflection across the glass.
    base += "<g clip-path=\"url(#lenses)\">" +
            Stroke(Path().M(38.5, 39).L(44, 33).M(53.5, 39).L(59, 33).Str(), kWhite, 0.8,
                   kind == 7 ? 0.22 : 0.4) +
            "</g>";
    // Clear glasses stop here with one cel. Below, the finished base is repeated in each cel.
    if (!k.glint) return OnePiece(number, defs, base);
    // A glint sweeps across both lenses, then the glasses rest.
    std::vector<std::string> cels;
    for (int i = 0; i < GLINT_CELS; ++i) {
        // Each cel holds the complete glasses, so any one of them can be shown by itself.
        std::string cel = base;
        // The glint takes the first five cels; the other seven are the plain glasses, which makes
        // the pause between two sweeps if the cels are played in a loop.
        if (i < 5) {
            // The bar moves 7.5 per cel, from 34 to 64 at its foot, and leans 6 to the right at
            // the top. The clip hides it between the lenses.
            const double x = 34 + i * 7.5;
            cel += "<g clip-path=\"url(#lenses)\">" +
                   Fill(Path().M(x, 44).L(x + 3, 44).L(x + 9, 28).L(x + 6, 28).Z().Str(), kWhite, 0.55,
                        " filter=\"url(#soft)\"") +
                   "</g>";
            // A sparkle in the middle cel only. It is drawn outside the clip, so the frame does
            // not cut it.
            if (i == 2) cel += Ellipse(45.6, 32.5, 1.3, 1.3, kWhite, 0.9);
        }
        cels.push_back(cel);
    }
    return SheetPicture(number, Cells(cels, defs), W, H, GLINT_CELS);
}

} // namespace

// ---------------------------------------------------------------- all of them

std::vector<Picture> PartPictures() {
    std::vector<Picture> out;
    // Takes the vector by value and moves the pictures on, so the SVG text of the parts is not
    // copied a second time.
    auto add = [&](std::vector<Picture> v) {
        for (Picture& p : v)
            out.push_back(std::move(p));
    };
    // The bounds in these loops come from the picture counts and not from the tables. Raising a
    // count needs a new row in the table as well, or the loop would read past its end.
    for (int i = 0; i < PIC_FACE_TORSOS_COUNT; ++i)
        out.push_back(TorsoPicture(PIC_FACE_TORSOS + i, kTorsos[i]));
    for (int i = 0; i < PIC_FACE_CLOTHING_COUNT; ++i)
        out.push_back(ClothingPicture(PIC_FACE_CLOTHING + i, i));
    for (int i = 0; i < PIC_FACE_HEADS_COUNT; ++i)
        out.push_back(HeadPicture(PIC_FACE_HEADS + i, kHeads[i]));
    // Three numbers go to each eye, so the count is divided by 3. The left count drives both
    // sides, and the right eyes need as many numbers.
    for (int i = 0; i < PIC_FACE_LEFT_EYES_COUNT / 3; ++i) {
        add(EyePictures(PIC_FACE_LEFT_EYES + 3 * i, i, false));
        add(EyePictures(PIC_FACE_RIGHT_EYES + 3 * i, i, true));
    }
    // As with the eyes, the left count serves for both brows.
    for (int i = 0; i < PIC_FACE_LEFT_BROWS_COUNT / 3; ++i) {
        add(BrowPictures(PIC_FACE_LEFT_BROWS + 3 * i, i, false));
        add(BrowPictures(PIC_FACE_RIGHT_BROWS + 3 * i, i, true));
    }
    for (int i = 0; i < PIC_FACE_NOSES_COUNT / 3; ++i)
        add(NosePictures(PIC_FACE_NOSES + 3 * i, kNoses[i]));
    for (int i = 0; i < PIC_FACE_MOUTHS_COUNT / 3; ++i)
        add(MouthPictures(PIC_FACE_MOUTHS + 3 * i, kMouths[i]));
    // The hair: eight styles, each in the four colours.
    for (int style = 0; style < 8; ++style)
        for (int colour = 0; colour < 4; ++colour)
            out.push_back(HairPicture(PIC_FACE_HAIR + style * 4 + colour, style, colour));
    for (int i = 0; i < PIC_FACE_FACIAL_HAIR_COUNT; ++i) {
        // A fresh string for each piece, as FacialHairBody appends to it; kept from one piece to
        // the next it would define "beard" twice.
        std::string defs;
        std::string body = FacialHairBody(i, &defs);
        out.push_back(OnePiece(PIC_FACE_FACIAL_HAIR + i, defs, body));
    }
    for (int i = 0; i < PIC_FACE_GLASSES_COUNT; ++i)
        out.push_back(GlassesPicture(PIC_FACE_GLASSES + i, i));
    return out;
}

std::string CatalogueText() {
    std::ostringstream o;
    o << "; The face maker's parts: for each kind the picture numbers of its pieces,\n"
         "; for each torso the CLOTHING keys that fit it.\n";
    // Each torso's clothing: the broad ones keys 1-6, the average 7-11, the slim 12-16.
    const char* const fits[6] = {"7-9 11", "1-4", "12-14 16", "8-11", "3-6", "13-15"};
    // The sections are written in the order a reader of the text finds them; each begins with an
    // empty line.
    o << "\n[TORSO]\n";
    // Keys count from 1 and picture numbers from their base. The first line is key 1 with the
    // number PIC_FACE_TORSOS and "7-9 11" after it. The fits follow the order of kTorsos, whose
    // first row is of the average build, so the two tables must be changed together.
    for (int i = 0; i < PIC_FACE_TORSOS_COUNT; ++i)
        o << i + 1 << "=" << PIC_FACE_TORSOS + i << " " << fits[i] << "\n";
    o << "\n[CLOTHING]\n";
    // The key is the case number in Clothing plus 1; the lists beside the torsos refer to these
    // keys.
    for (int i = 0; i < PIC_FACE_CLOTHING_COUNT; ++i)
        o << i + 1 << "=" << PIC_FACE_CLOTHING + i << "\n";
    // step is how many picture numbers one piece takes. With a step of 3, key 2 stands for first +
    // 3, and only the first of the three views is listed. Heads take a step of 1 although they
    // have five cels, because cels share one number.
    auto section = [&](const char* name, int first, int count, int step) {
        o << "\n[" << name << "]\n";
        for (int i = 0; i < count / step; ++i)
            o << i + 1 << "=" << first + i * step << "\n";
    };
    section("HEAD", PIC_FACE_HEADS, PIC_FACE_HEADS_COUNT, 1);
    section("LEYE", PIC_FACE_LEFT_EYES, PIC_FACE_LEFT_EYES_COUNT, 3);
    // The same key here and in the section before names two eyes of one pair.
    section("REYE", PIC_FACE_RIGHT_EYES, PIC_FACE_RIGHT_EYES_COUNT, 3);
    // PartPictures draws 8 styles in 4 colours without looking at this count, so it has to be 32
    // for the list to match the pictures.
    section("HAIR", PIC_FACE_HAIR, PIC_FACE_HAIR_COUNT, 1);
    section("NOSE", PIC_FACE_NOSES, PIC_FACE_NOSES_COUNT, 3);
    section("MOUTH", PIC_FACE_MOUTHS, PIC_FACE_MOUTHS_COUNT, 3);
    section("LBROW", PIC_FACE_LEFT_BROWS, PIC_FACE_LEFT_BROWS_COUNT, 3);
    section("RBROW", PIC_FACE_RIGHT_BROWS, PIC_FACE_RIGHT_BROWS_COUNT, 3);
    section("FACIALHAIR", PIC_FACE_FACIAL_HAIR, PIC_FACE_FACIAL_HAIR_COUNT, 1);
    section("GLASSES", PIC_FACE_GLASSES, PIC_FACE_GLASSES_COUNT, 1);
    // A copy of the collected text; nothing is written to disk here.
    return o.str();
}

// ---------------------------------------------------------------- colours

const SkinTone& Skin(int tone) {
    // Built at the first call and kept for the whole run, so the reference that is returned stays
    // valid and callers may hold on to it.
    static const SkinTone kTones[4] = {
        {"#f6d8be", "#fde9d8", "#e6b897", "#c48b67", "#ef8a86"},
        {"#e6b48a", "#f2caa4", "#cf966a", "#a46d47", "#de7468"},
        {"#b77a50", "#c99066", "#98613d", "#74472a", "#bf5c4c"},
        {"#744628", "#8a5836", "#5a351d", "#3e2312", "#97473a"},
    };
    // A tone outside 0 to 3 is moved to the nearest end and not refused: -1 gives the first row
    // and 7 the last.
    return kTones[tone < 0 ? 0 : tone > 3 ? 3 : tone];
}

const HairColour& Hair(int colour) {
    // Kept for the whole run like the skin tones. HairPicture and FacialHairBody both read it, so
    // a change here recolours hair and beards alike.
    static const HairColour kHair[4] = {
        {"#221d1b", "#463b36", "#0f0c0b"}, // black
        {"#5b3920", "#80552f", "#382212"}, // brown
        {"#d4ab5f", "#eccb88", "#a37f3c"}, // blond
        {"#973f1c", "#bf5c2e", "#662811"}, // auburn
    };
    // Held to 0 to 3 in the same way as in Skin.
    return kHair[colour < 0 ? 0 : colour > 3 ? 3 : colour];
}

std::string Svg(int w, int h, const std::string& defs, const std::string& body) {
    // The defs element is left out when there is nothing in it, as for a plain line drawing. The
    // closing tag here belongs to the one SvgOpen writes.
    return SvgOpen(w, h) + (defs.empty() ? "" : "<defs>" + defs + "</defs>") + body + "</svg>\n";
}

Picture SheetPicture(int number, const std::string& svg, int w, int h, int cels, int originX, int originY) {
    // All the pictures of this file are made here, so what holds for each of them, such as the
    // archive and the trim flag, is set in one place.
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = true;
    p.originX = originX;
    p.originY = originY;
    // The cels below refer to the drawing by this name, so both places must use the same text.
    p.svgs["piece.svg"] = svg;
    // Each cel is a window of w by h into the one drawing, side by side from the left: cel 4 of a
    // head starts at x 400. The drawing must be at least cels * w wide, which Cells sees to when
    // it is given as many bodies.
    for (int i = 0; i < cels; ++i)
        p.cels.push_back({"piece.svg", i * w, 0, w, h});
    return p;
}

} // namespace mkdata::faceart
