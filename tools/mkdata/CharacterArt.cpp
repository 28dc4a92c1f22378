// The casino characters (CharacterArt.h): each one a parametric figure (face,
// hair, build, dress, accessories) drawn pose by pose into SVG cels, and the
// tracks that play those cels. The seated picture faces the middle of the
// table from the left; its mirror faces it from the right.
#include "tools/mkdata/CharacterArt.h"

#include "shell/Shell.h"
#include "tools/mkdata/art/Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

namespace mkdata::characterart {

using shellart::N;
using namespace palette;

namespace {

// ---------------------------------------------------------------- the people

enum Hair { CURLY_SHORT, SIDE_PART, CAP, PONYTAIL, CROPPED, BALD_SIDES, LONG_WAVY, BIG };
// The outfit steers more than the torso: Defs writes a cloth pattern for FLANNEL and TWEED,
// OutlineOf picks the edge colour, ArmSvg adds cuffs by it and FaceSvg narrows the chin for
// BLAZER. A new value needs a case in OutlineOf and in TorsoSvg, or the figure gets a black edge
// and no clothes.
enum Outfit { CARDIGAN, SUIT, FLANNEL, TANK_TOP, BLAZER, TWEED, EVENING_DRESS, SHAWL_DRESS };

// One person's fixed features, which every cel of that person shares; what changes from cel to cel
// is in Pose. The table below fills it by position, so a field added or moved here has to be moved
// in all eight rows as well.
struct Look {
    // Matched against iId of the character table. Some details are also chosen straight from the
    // id in FaceSvg and HabitOf (kind of earrings, shape of the glasses, cup, blush), so giving a
    // look another id changes more than the lookup.
    int id;
    const char* skin;
    // Used for parts that lie behind or in shadow: the ears, the neck, the crease over a half-shut
    // eye and the parting in the hair. skinLine is the darker tone for outlines and wrinkles.
    const char* skinShade;
    const char* skinLine;
    const char* hair;
    const char* hairShade;
    const char* hairLight;
    // Picks a layer in HairBack and one in HairFront, which have to fit each other. CAP also
    // narrows the chin and thickens the brows, and BIG moves the hands further apart in the
    // grooming habit.
    Hair hairStyle;
    const char* iris;
    const char* lips;
    // Half the width and half the height of the face before HEAD_SCALE. The hair, ears, eyes,
    // glasses and beard are placed from these two numbers, so a wider face takes them along.
    double faceRx, faceRy;
    double shoulders; // half the width across the shoulders
    double neck;      // half the neck's width
    // The drawing tests two steps: from 2 on there are laughter lines by the eyes and folds beside
    // the mouth, from 3 on a line across the forehead as well. Ages 0 and 1 therefore look the
    // same.
    int age;          // 0 young .. 3 old: lines on the face
    Outfit outfit;
    const char* cloth;  // the main colour of the dress
    const char* cloth2; // the second colour (shirt, tie, pattern)
    const char* accent; // trims, jewellery
    // ArmSvg replaces a null by the skin colour and outlines the arm with skinLine. CARDIGAN and
    // SHAWL_DRESS must not be null here, because their round cuff passes this pointer straight to
    // Fill.
    const char* sleeve; // the arms' colour; null: bare arms
    // Independent switches read by FaceSvg and EyesSvg. A beard or goatee brings a moustache in
    // the hair's own colour with it, while moustache alone gives one in hairShade. The glasses can
    // still be taken off by a pose.
    bool glasses, earrings, beard, goatee, moustache, freckles, lashes;
};

// The ids 13 to 20 are the same range that AllCharacters lets through. The order of the rows
// matters in one respect: the first row is what LookOf falls back to.
const Look kLooks[] = {
    // Barb: a grandmother in her sixties, round and comfortable, silver curls, lilac cardigan, glasses.
    {13,        "#f4d4c0", "#e2b59c", "#b98469", "#d3d0d8", "#a9a5b3", "#eeedf2", CURLY_SHORT, "#4f6fa0",
     "#b75e62", 15.6,      16.4,      39,        8.5,       3,         CARDIGAN,  "#a68bc6",   "#f7f3ea",
     "#d9b35a", "#a68bc6", true,      true,      false,     false,     false,     false,       false},
    // Derek: thirty-something, slim, neat black hair, navy suit and teal tie.
    {14,        "#e9bd93", "#d3a178", "#a7774f", "#231c19", "#120e0c", "#4a3d36", SIDE_PART, "#3a2a1f",
     "#b8685a", 13.2,      16.0,      33,        7.0,       0,         SUIT,      "#24325e", "#1d8a84",
     "#f4f4f1", "#24325e", false,     false,     false,     false,     false,     false,     false},
    // Eddie: a big trucker in his fifties, beard going grey, check flannel, a green cap.
    {15,        "#eab597", "#d39777", "#a5684a", "#6a5648", "#4a3a30", "#9a8a7c", CAP,       "#46627c",
     "#a55a4e", 16.4,      16.6,      43,        10.0,      2,         FLANNEL,   "#b3312c", "#2b2624",
     "#8c8d8f", "#b3312c", false,     false,     true,      false,     false,     false,     false},
    // Kelly: in her twenties, petite and bubbly, blonde ponytail, freckles, a pink top.
    {16,        "#f9dfcc", "#ebc0a6", "#c4907a", "#ecc66a", "#c69c43", "#f8e39c", PONYTAIL,  "#3f7f58",
     "#d9607a", 13.0,      15.4,      30,        6.5,       0,         TANK_TOP,  "#ef7aa6", "#ffffff",
     "#f2d27a", nullptr,   false,     true,      false,     false,     false,     true,      true},
    // Marcus: forties, broad and easy, close-cropped hair and goatee, charcoal blazer.
    {17,        "#7b4a2c", "#5f3720", "#3e2112", "#19120f", "#0b0807", "#3a2c24", CROPPED,   "#2a1a10",
     "#6d3a32", 14.6,      16.6,      41,        9.0,       1,         BLAZER,    "#3d4048", "#8e1b3a",
     "#d4a637", "#3d4048", false,     false,     false,     true,      false,     false,     false},
    // Nigel: a lean gentleman past seventy, white tufts, round glasses, tweed and a bow tie.
    {18,        "#f2d5c4", "#dfb6a0", "#b08571", "#eeece7", "#c6c3bd", "#ffffff", BALD_SIDES, "#4c7086",
     "#b56a62", 13.4,      17.4,      31,        7.0,       3,         TWEED,     "#8a6a44",  "#c99a2e",
     "#8e1b2a", "#8a6a44", true,      false,     false,     false,     true,      false,      false},
    // Veronica: thirties, elegant, long dark waves, red evening dress, red lips.
    {19,        "#d9a47c", "#c08760", "#8d5c3c", "#2a1816", "#140a09", "#5c3a31",     LONG_WAVY, "#4a3020",
     "#b3162d", 13.2,      16.2,      31,        6.5,       0,         EVENING_DRESS, "#b3162d", "#7a0e1f",
     "#e3c16f", nullptr,   false,     true,      false,     false,     false,         false,     true},
    // Yvonne: fifty-something, grand, a crown of copper hair, plum dress, pearls and a gold shawl.
    {20,        "#a86b46", "#8c5535", "#5e3520", "#a4532a", "#773916", "#d67d46",   BIG,       "#3a2414",
     "#7e2449", 14.8,      16.4,      36,        7.5,       2,         SHAWL_DRESS, "#6b2a68", "#d4a637",
     "#f2eee6", "#6b2a68", false,     true,      false,     false,     false,       false,     true},
};

// A plain search by id over eight rows. It returns a reference into the static table, so Figure
// and the drawing functions can hold on to it for the whole run.
const Look& LookOf(int id) {
    for (const Look& l : kLooks)
        if (l.id == id) return l;
    // An id without a row is drawn as the first look instead of failing.
    return kLooks[0];
}

// ---------------------------------------------------------------- poses

enum Eyes { EYES_OPEN, EYES_HALF, EYES_SHUT, EYES_HAPPY, EYES_WIDE, EYES_WINK, EYES_GLANCE };
// MOUTH_MBP to MOUTH_MID are the eight speaking shapes that SeatedCels puts into the seated
// picture, in that order. The others are expressions used by the habits, and MOUTH_REST is the
// default.
enum Mouth {
    MOUTH_REST,
    MOUTH_SMILE,
    MOUTH_GRIN,
    MOUTH_MBP,
    MOUTH_FV,
    MOUTH_TH,
    MOUTH_EE,
    MOUTH_AA,
    MOUTH_OH,
    MOUTH_OO,
    MOUTH_MID,
    MOUTH_YAWN,
    MOUTH_KISS,
    MOUTH_FLAT,
};
// HAND_FIST and HAND_HOLD draw the same closed hand; a held thing comes from the arm's item, not
// from the shape. All shapes are drawn with the fingers pointing up and are then turned by
// HandSvg.
enum HandShape { HAND_OPEN, HAND_FIST, HAND_POINT, HAND_V, HAND_FLAT, HAND_HOLD, HAND_PINCH };
// Where an item is painted depends on its kind. Most go behind the arm and the fingers, the
// stylus, nail file and lipstick in front of them, the watch on the wrist, and the ring is part of
// the hand itself.
enum Item {
    ITEM_NONE,
    ITEM_MUG,
    ITEM_PAPER_CUP,
    ITEM_COOKIE,
    ITEM_COOKIE_BITTEN,
    ITEM_ORGANISER,
    ITEM_STYLUS,
    ITEM_SPRAY,
    ITEM_PHONE,
    ITEM_WATCH,
    ITEM_TUMBLER,
    ITEM_GLASSES,
    ITEM_CLOTH,
    ITEM_LIPSTICK,
    ITEM_COMPACT,
    ITEM_NAIL_FILE,
    ITEM_FAN,
    ITEM_FAN_TILTED,
    ITEM_BILLS,
    ITEM_PUFF,
    ITEM_RING,
};

// One arm of a pose. Only the place of the hand is given; the shoulder follows from the look and
// the elbow is worked out by Elbow, so a pose can be shared by people of different builds.
struct Arm {
    bool up = false; // drawn reaching to the hand; else resting below the table edge
    // The hand's place in the cel, with the figure's middle at x = 50 and y growing downwards. It
    // does not move with bodyDy or with the head, so a pose that tilts the head has to place the
    // hand to match.
    double x = 0, y = 0;
    HandShape hand = HAND_OPEN;
    Item item = ITEM_NONE;
    // Added to the direction of the forearm, so 0 leaves the fingers in line with it. A thing
    // drawn behind the fingers turns by only 0.3 of this angle.
    double angle = 0; // the hand's turn, degrees
    // Moves the arm below the head in the painting order of WholeCelSvg. CelSvg leaves such an arm
    // out altogether, so it is of use in habit cels but not in gesture cels.
    bool behindHead = false;
};

// The defaults are the rest pose: a Pose with nothing set is the first cel of the seated picture
// and of each habit. The habits therefore set only what differs from rest.
struct Pose {
    // headDx and headDy shift the head, with y growing downwards, so a negative headDy lifts it.
    // tilt is in degrees about the chin, and a positive one leans the head to the right of the
    // picture. turn slides the features across the face.
    double headDx = 0, headDy = 0, tilt = 0, turn = 1.6;
    Eyes eyes = EYES_OPEN;
    // Positive gazeX looks to the right of the picture, towards the table; positive gazeY looks
    // down. EYES_HALF uses 0.8 of gazeX and ignores gazeY, EYES_GLANCE replaces both by its own
    // values, and shut or happy eyes have no iris to move.
    double gazeX = 0.5, gazeY = 0; // the irises' shift
    Mouth mouth = MOUTH_REST;
    double brows = 0; // raised by this much
    // Moves the shoulders, the neckline and the head together, but neither the hands nor the
    // bottom edge of the torso, which stays at y = 85. A small value reads as a breath or a
    // bounce; a large one would stretch the body.
    double bodyDy = 0;
    bool glassesOff = false;
    // This flag and the four below it are drawn by ExtrasSvg, over everything else and in
    // whole-figure cels only. Steam and mist are placed from the right hand, the sparkle from the
    // left one, the notes and the heart at fixed points of the cel.
    bool steam = false;   // over a hot drink
    bool mist = false;    // a puff of breath spray
    bool sparkle = false; // a ring catching the light
    bool notes = false;   // music notes over a nodding head
    bool heart = false;   // a blown kiss
    Arm left, right;      // as seen: left is the arm on the left of the picture
};

// ---------------------------------------------------------------- drawing helpers

struct Svg {
    std::ostringstream o;
    // Takes strings only, so a number has to go through N, Pt or std::to_string first and all
    // coordinates are formatted in one way. Returning the object lets several shapes be chained.
    Svg& operator<<(const std::string& s) {
        o << s;
        return *this;
    }
};

// The pair has no space before or after it. Callers put the path letter in front and a space
// between pairs, as in "M" + Pt(1, 2) + " L" + Pt(3, 4).
std::string Pt(double x, double y) {
    return N(x) + " " + N(y);
}

// Like every attribute string here it begins with a space, so that it can be joined to a tag or to
// another attribute without further care. The colour must not be null.
std::string Fill(const char* colour) {
    return std::string(" fill=\"") + colour + "\"";
}

// The round caps and joins are relied on, not just decoration: the arms are plain thick strokes,
// and the round ends are what shape the shoulder, the bend of the elbow and the end of the sleeve.
std::string Stroke(const char* colour, double width) {
    return std::string(" stroke=\"") + colour + "\" stroke-width=\"" + N(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

// attrs is put into the tag as it is, so it has to begin with a space and hold complete
// attributes. The same goes for Circle, Path and Rect.
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& attrs) {
    return "<ellipse cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) + "\"" +
           attrs + "/>";
}

std::string Circle(double cx, double cy, double r, const std::string& attrs) {
    return "<circle cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\"" + attrs + "/>";
}

// A line that is not meant to be filled has to say fill none in attrs, because SVG fills a path
// with black by default, even an open one.
std::string Path(const std::string& d, const std::string& attrs) {
    return "<path d=\"" + d + "\"" + attrs + "/>";
}

// Only rx is written for the corners; SVG then uses the same value for ry. A radius of half the
// width makes a pill, as for the open hand's fingers, 1.5 wide with a radius of 0.75.
std::string Rect(double x, double y, double w, double h, double r, const std::string& attrs) {
    return "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) +
           "\" rx=\"" + N(r) + "\"" + attrs + "/>";
}

// ---------------------------------------------------------------- the figure

constexpr double HEAD_CY = 32.0;
// The height of the shoulder line in the cel. The neckline is 6 above it, at 56.5, and the arms
// start 3 below it, at 65.5, before bodyDy is added.
constexpr double SHOULDER_Y = 62.5;
// The head is drawn a little larger than it is laid out, about the base of the neck.
constexpr double HEAD_SCALE = 1.14;
// The height that scaling leaves in place, so the bigger head still meets the collar. Points above
// move up: a chin at y = 48 is drawn at 60 - 12 * 1.14 = 46.32.
constexpr double HEAD_PIVOT_Y = 60.0;

struct Point {
    double x, y;
};

// Where a point of the unscaled head lands in the cel.
Point OnHead(double x, double y) {
    // The same scaling as in HeadSvg, without the pose's shift and tilt. HabitOf uses it to bring
    // a hand to the mouth, and it must be kept in step with the transform there, or the hands
    // would miss the face.
    return {50 + (x - 50) * HEAD_SCALE, HEAD_PIVOT_Y + (y - HEAD_PIVOT_Y) * HEAD_SCALE};
}
// The two bones add up to 38 units, and Elbow reckons with a reach of 37.5. Changing either length
// moves every raised elbow, while the hands stay where the poses put them.
constexpr double UPPER_ARM = 19.5;
constexpr double FOREARM = 18.5;

// What the drawing functions of the face share: the person, the pose and the centres worked out
// from them. It holds references, so it must not outlive either; HeadSvg makes one on the stack
// for a single head.
struct Figure {
    const Look& l;
    const Pose& p;
    // The face and hair follow 0.35 of the turn and the features all of it, and this difference is
    // what makes a flat head seem to turn. At turn 3.6 the face's centre is at 51.26 but the eyes
    // and mouth are centred on 53.6.
    double fx() const { return 50 + p.turn * 0.35; } // the face's centre
    double cy() const { return HEAD_CY; }
    double featureX() const { return 50 + p.turn; } // eyes, nose and mouth
};

// The part of the hair behind the head. HeadSvg paints it first, so neck, ears and face cover its
// middle and only what reaches past the face is seen. Everything is placed from the face's centre
// and radii.
std::string HairBack(const Look& l, double fx, double cy) {
    const double rx = l.faceRx, ry = l.faceRy;
    Svg s;
    switch (l.hairStyle) {
    case CURLY_SHORT:
        s << Ellipse(fx, cy - 3, rx + 4.5, ry - 1, Fill(l.hairShade));
        break;
    case SIDE_PART:
        s << Ellipse(fx, cy - 4, rx + 1.6, ry - 2, Fill(l.hair));
        break;
    case CAP:
        s << Ellipse(fx, cy - 2, rx + 1.2, ry - 3, Fill(l.hairShade));
        break;
    case PONYTAIL:
        s << Ellipse(fx, cy - 3, rx + 2, ry - 1, Fill(l.hairShade));
        // The tail swings out behind the head, away from the table.
        s << Path("M" + Pt(fx - rx + 2, cy - 12) + " C" + Pt(fx - rx - 14, cy - 14) + " " +
                      Pt(fx - rx - 12, cy + 10) + " " + Pt(fx - rx - 7, cy + 24) + " C" +
                      Pt(fx - rx - 3, cy + 12) + " " + Pt(fx - rx - 3, cy - 2) + " " +
                      Pt(fx - rx + 4, cy - 6) + " Z",
                  Fill(l.hair) + Stroke(l.hairShade, 0.7));
        s << Ellipse(fx - rx - 1.5, cy - 11.5, 2.6, 3.2, Fill(kHairTie));
        break;
    // Close-cropped hair has nothing to show behind the head; HairFront draws all of it. The empty
    // case keeps every style listed here.
    case CROPPED:
        break;
    case BALD_SIDES:
        // Each tuft is centred one unit inside the edge of the face, which is painted over it
        // later, so about 3.5 of its units stick out at the side.
        s << Ellipse(fx - rx + 1, cy + 1, 4.5, 6.5, Fill(l.hairShade));
        s << Ellipse(fx + rx - 1, cy + 1, 4.5, 6.5, Fill(l.hairShade));
        break;
    case LONG_WAVY:
        // The waves go down to cy + 42, far below the shoulder line. In whole-figure cels the head
        // is painted after the torso, so the ends lie over the dress; the neck and face then cover
        // the middle of this shape.
        s << Path("M" + Pt(fx - rx - 3, cy - 6) + " C" + Pt(fx - rx - 6, cy - 22) + " " +
                      Pt(fx + rx + 6, cy - 22) + " " + Pt(fx + rx + 3, cy - 6) + " C" +
                      Pt(fx + rx + 8, cy + 12) + " " + Pt(fx + rx + 3, cy + 26) + " " +
                      Pt(fx + rx + 9, cy + 40) + " L" + Pt(fx + rx - 4, cy + 42) + " C" +
                      Pt(fx + 4, cy + 30) + " " + Pt(fx - 4, cy + 30) + " " + Pt(fx - rx + 2, cy + 40) +
                      " L" + Pt(fx - rx - 9, cy + 38) + " C" + Pt(fx - rx - 4, cy + 24) + " " +
                      Pt(fx - rx - 9, cy + 10) + " " + Pt(fx - rx - 3, cy - 6) + " Z",
                  Fill(l.hair));
        s << Path("M" + Pt(fx + rx + 2, cy + 2) + " C" + Pt(fx + rx + 6, cy + 14) + " " +
                      Pt(fx + rx + 1, cy + 26) + " " + Pt(fx + rx + 6, cy + 36),
                  " fill=\"none\"" + Stroke(l.hairLight, 1.1));
        break;
    case BIG:
        // Two ellipses give the mass its shading. Both end at the same place on the left, but on
        // the right the light one stops 4 units short and at the bottom 7.5, so the dark one shows
        // there as a shadow.
        s << Ellipse(fx, cy - 4, rx + 9.5, ry + 3.5, Fill(l.hairShade));
        s << Ellipse(fx - 2, cy - 8, rx + 7.5, ry, Fill(l.hair));
        break;
    }
    return s.o.str();
}

// The part of the hair in front. It is painted last in the head, over face and ears, so anything
// drawn here below the hairline hides the features. The shapes follow the face's centre, not the
// turned features.
std::string HairFront(const Look& l, double fx, double cy) {
    const double rx = l.faceRx, ry = l.faceRy;
    // The top of the face's oval, with smaller y higher up: for a faceRy of 16 it is 32 - 16 = 16.
    // The hairlines are set from here, the sides of the hair from cy.
    const double top = cy - ry;
    Svg s;
    switch (l.hairStyle) {
    case CURLY_SHORT: {
        // A crown of small curls.
        for (int i = 0; i < 11; ++i) {
            // The eleven curls run from 1.02 to 1.98 times pi, that is from just above the left
            // end of the oval over the crown to just above the right end. With y growing downwards
            // the second half of the circle is its upper half.
            const double a = M_PI * (1.02 + i * 0.096);
            const double x = fx + (rx + 0.8) * cos(a), y = cy - 3 + (ry - 1) * sin(a);
            s << Circle(x, y, 4.2, Fill(l.hair) + Stroke(l.hairShade, 0.6));
            s << Circle(x - 0.8, y - 1, 1.3, Fill(l.hairLight));
        }
        break;
    }
    case SIDE_PART:
        // Short at the sides, fuller on top, parted on the left and swept over to the right.
        s << Rect(fx - rx - 0.2, cy - 6, 2.4, 8, 1, Fill(l.hair));
        s << Rect(fx + rx - 2.2, cy - 6, 2.4, 8, 1, Fill(l.hair));
        s << Path("M" + Pt(fx - rx - 0.6, cy - 3) + " C" + Pt(fx - rx - 1.5, top - 3) + " " +
                      Pt(fx + rx - 2, top - 6) + " " + Pt(fx + rx + 1.8, top + 1) + " C" +
                      Pt(fx + rx + 1.6, cy - 8) + " " + Pt(fx + rx + 1, cy - 5) + " " +
                      Pt(fx + rx + 0.6, cy - 3) + " C" + Pt(fx + rx - 2, top + 6) + " " +
                      Pt(fx + 3, top + 3.5) + " " + Pt(fx - 4, top + 5.5) + " L" + Pt(fx - rx + 2.5, cy - 6) +
                      " Z",
                  Fill(l.hair));
        s << Path("M" + Pt(fx - 3.5, top + 3) + " C" + Pt(fx + 1, top - 1.5) + " " + Pt(fx + 7, top - 2) +
                      " " + Pt(fx + rx, top + 1.5),
                  " fill=\"none\"" + Stroke(l.hairLight, 0.9));
        s << Path("M" + Pt(fx - 4.5, top + 5) + " L" + Pt(fx - 6, top + 0.5),
                  " fill=\"none\"" + Stroke(l.skinShade, 0.5));
        break;
    case CAP: {
        // Grey-brown sideburns, then the cap with its brim towards the table.
        s << Path("M" + Pt(fx - rx + 0.5, cy - 4) + " L" + Pt(fx - rx + 0.5, cy + 6) + " L" +
                      Pt(fx - rx + 3, cy + 6) + " L" + Pt(fx - rx + 3, cy - 4) + " Z",
                  Fill(l.hair));
        s << Path("M" + Pt(fx + rx - 0.5, cy - 4) + " L" + Pt(fx + rx - 0.5, cy + 6) + " L" +
                      Pt(fx + rx - 3, cy + 6) + " L" + Pt(fx + rx - 3, cy - 4) + " Z",
                  Fill(l.hair));
        s << Path("M" + Pt(fx - rx - 1.5, cy - 5) + " C" + Pt(fx - rx - 1, top - 7) + " " +
                      Pt(fx + rx + 1, top - 7) + " " + Pt(fx + rx + 1.5, cy - 5) + " Z",
                  Fill(kCap) + Stroke(kCapSeam, 0.8));
        s << Path("M" + Pt(fx, top - 4.5) + " L" + Pt(fx, cy - 5.5),
                  " fill=\"none\"" + Stroke(kCapSeam, 0.6));
        // The brim starts 1 unit past the left side of the face but ends 9 units past the right
        // side, which gives the cap its direction. It is painted after the dome and its seam so
        // that it covers their lower edge.
        s << Path("M" + Pt(fx - rx - 1, cy - 5.5) + " C" + Pt(fx - 4, cy - 8) + " " +
                      Pt(fx + rx + 4, cy - 8) + " " + Pt(fx + rx + 9, cy - 4.5) + " C" +
                      Pt(fx + rx + 4, cy - 2.6) + " " + Pt(fx - 4, cy - 3) + " " + Pt(fx - rx - 1, cy - 5.5) +
                      " Z",
                  Fill(kCapBrim) + Stroke(kCapBrimEdge, 0.7));
        s << Circle(fx, top - 4.6, 1.3, Fill(kCapBrim));
        // A plain front panel with a stitched badge of a wheel.
        s << Circle(fx + 1, cy - 11, 3, Fill(kCapBadge) + Stroke(kGoldDark, 0.6));
        s << Circle(fx + 1, cy - 11, 1.1, " fill=\"none\"" + Stroke(kGoldDark, 0.5));
        break;
    }
    case PONYTAIL:
        s << Path("M" + Pt(fx - rx - 0.5, cy - 1) + " C" + Pt(fx - rx - 2, top - 4) + " " +
                      Pt(fx + rx + 2, top - 4) + " " + Pt(fx + rx + 0.5, cy - 1) + " L" +
                      Pt(fx + rx - 2, cy - 8) + " L" + Pt(fx + 6, cy - 7) + " L" + Pt(fx + 3, cy - 10) +
                      " L" + Pt(fx - 1, cy - 7) + " L" + Pt(fx - 5, cy - 10) + " L" + Pt(fx - 8, cy - 7) +
                      " L" + Pt(fx - rx + 2, cy - 8) + " Z",
                  Fill(l.hair) + Stroke(l.hairShade, 0.6));
        s << Path("M" + Pt(fx - 8, top + 2) + " C" + Pt(fx - 2, top) + " " + Pt(fx + 4, top) + " " +
                      Pt(fx + rx - 2, top + 4),
                  " fill=\"none\"" + Stroke(l.hairLight, 1.1));
        break;
    case CROPPED:
        // The slight transparency lets some skin show through, so the hair reads as very short and
        // not as a solid cap.
        s << Path("M" + Pt(fx - rx + 0.3, cy - 2) + " C" + Pt(fx - rx - 0.5, top - 2.5) + " " +
                      Pt(fx + rx + 0.5, top - 2.5) + " " + Pt(fx + rx - 0.3, cy - 2) + " C" +
                      Pt(fx + rx - 2, top + 5) + " " + Pt(fx - rx + 2, top + 5) + " " +
                      Pt(fx - rx + 0.3, cy - 2) + " Z",
                  Fill(l.hair) + " opacity=\"0.92\"");
        break;
    case BALD_SIDES:
        // The shine on the crown.
        s << Ellipse(fx - 3, top + 4.5, 4.5, 2.2, Fill(kWhite) + " opacity=\"0.35\"");
        s << Path("M" + Pt(fx - rx - 1, cy - 2) + " C" + Pt(fx - rx - 3, cy - 6) + " " +
                      Pt(fx - rx + 1, cy - 9) + " " + Pt(fx - rx + 3, cy - 6),
                  " fill=\"none\"" + Stroke(l.hair, 2.2));
        s << Path("M" + Pt(fx + rx + 1, cy - 2) + " C" + Pt(fx + rx + 3, cy - 6) + " " +
                      Pt(fx + rx - 1, cy - 9) + " " + Pt(fx + rx - 3, cy - 6),
                  " fill=\"none\"" + Stroke(l.hair, 2.2));
        break;
    case LONG_WAVY:
        s << Path("M" + Pt(fx - rx - 1.5, cy + 2) + " C" + Pt(fx - rx - 3, top - 5) + " " +
                      Pt(fx + rx + 3, top - 5) + " " + Pt(fx + rx + 1.5, cy + 2) + " C" +
                      Pt(fx + rx - 1, cy - 8) + " " + Pt(fx + 4, top + 6) + " " + Pt(fx - 3, top + 5) + " C" +
                      Pt(fx - 8, cy - 8) + " " + Pt(fx - rx + 1, cy - 4) + " " + Pt(fx - rx - 1.5, cy + 2) +
                      " Z",
                  Fill(l.hair));
        s << Path("M" + Pt(fx - 2, top + 1) + " C" + Pt(fx + 4, top + 1) + " " + Pt(fx + rx, cy - 10) + " " +
                      Pt(fx + rx + 1, cy - 2),
                  " fill=\"none\"" + Stroke(l.hairLight, 1));
        break;
    case BIG:
        s << Path("M" + Pt(fx - rx - 2, cy - 1) + " C" + Pt(fx - rx - 6, top - 10) + " " +
                      Pt(fx + rx + 6, top - 10) + " " + Pt(fx + rx + 2, cy - 1) + " C" +
                      Pt(fx + rx - 1, cy - 9) + " " + Pt(fx + 6, top + 4) + " " + Pt(fx, top + 4) + " C" +
                      Pt(fx - 6, top + 4) + " " + Pt(fx - rx + 1, cy - 9) + " " + Pt(fx - rx - 2, cy - 1) +
                      " Z",
                  Fill(l.hair));
        // Big soft curls round the edge.
        for (int i = 0; i < 9; ++i) {
            // Nine curls from 0.92 to 2.08 times pi. The ends lie past the horizontal, so on both
            // sides the row comes a little below the middle of the hair, unlike the curls of
            // CURLY_SHORT, which stay above it.
            const double a = M_PI * (0.92 + i * 0.145);
            s << Circle(fx - 2 + (rx + 7) * cos(a), cy - 6 + (ry + 1) * sin(a), 4.6,
                        Fill(l.hair) + Stroke(l.hairShade, 0.5));
        }
        // Three light strands 8 units apart; the middle one starts 2 units higher, to follow the
        // curve of the crown.
        for (int i = 0; i < 3; ++i)
            s << Path("M" + Pt(fx - 10 + i * 8, top - 3 - (i == 1 ? 2 : 0)) + " C" +
                          Pt(fx - 6 + i * 8, top - 7) + " " + Pt(fx - 2 + i * 8, top - 4) + " " +
                          Pt(fx - 1 + i * 8, top),
                      " fill=\"none\"" + Stroke(l.hairLight, 1));
        break;
    }
    return s.o.str();
}

// Both eyes come from one helper with a kind for each, then the brows, which every kind of eye
// gets, then the lines of age. All of it hangs on featureX, so it moves with the turn of the head.
std::string EyesSvg(const Figure& f) {
    const Look& l = f.l;
    const Pose& p = f.p;
    const double cx = f.featureX(), y = f.cy() - 1;
    // Half the distance between the eyes. FaceSvg works out the same 0.39 of faceRx for the
    // glasses, and HEAD_CY - 1 for their height; a change here has to be made there too, or the
    // lenses no longer sit on the eyes.
    const double gap = l.faceRx * 0.39;
    Svg s;
    // Shut, happy and half-shut eyes are drawn in their own case and return. Open, wide and
    // glancing eyes leave the switch and share the code after it, where the kind changes the
    // height, the gaze and the weight of the lid.
    auto eye = [&](double x, Eyes kind) {
        const double ry = kind == EYES_WIDE ? 2.5 : 1.9;
        switch (kind) {
        case EYES_SHUT:
            // The control point lies below the ends, so the lid sags, by half of 1.8 at its
            // middle. The happy eye is the other way round: its control point is above the ends,
            // which gives an arch.
            s << Path("M" + Pt(x - 2.7, y) + " Q" + Pt(x, y + 1.8) + " " + Pt(x + 2.7, y),
                      " fill=\"none\"" + Stroke(kEyelidLine, 0.85));
            if (l.lashes)
                s << Path("M" + Pt(x - 2.5, y + 0.3) + " L" + Pt(x - 3.3, y + 1.2) + " M" +
                              Pt(x + 2.5, y + 0.3) + " L" + Pt(x + 3.3, y + 1.2),
                          " fill=\"none\"" + Stroke(kLashLine, 0.6));
            return;
        case EYES_HAPPY:
            s << Path("M" + Pt(x - 2.6, y + 0.8) + " Q" + Pt(x, y - 1.8) + " " + Pt(x + 2.6, y + 0.8),
                      " fill=\"none\"" + Stroke(kEyelidLine, 0.9));
            return;
        case EYES_HALF: {
            // Only the lower half of the eyeball is drawn. The iris reaches 0.3 above the lid's
            // height, and the lid, painted after it with a width of 1, covers that edge; drawn the
            // other way round the iris would lie on the lid.
            s << Path("M" + Pt(x - 2.7, y) + " L" + Pt(x + 2.7, y) + " Q" + Pt(x, y + 2.2) + " " +
                          Pt(x - 2.7, y) + " Z",
                      Fill(kCream));
            s << Circle(x + p.gazeX * 0.8, y + 0.8, 1.1, Fill(l.iris));
            s << Path("M" + Pt(x - 2.9, y) + " L" + Pt(x + 2.9, y),
                      " fill=\"none\"" + Stroke(kEyelidLine, 1.0));
            s << Path("M" + Pt(x - 2.7, y - 0.9) + " Q" + Pt(x, y - 1.8) + " " + Pt(x + 2.7, y - 0.9),
                      " fill=\"none\"" + Stroke(l.skinShade, 0.9));
            return;
        }
        default:
            break;
        }
        double gx = p.gazeX, gy = p.gazeY;
        // A glance looks down at the table or at something in the hand, whatever gaze the pose
        // gives.
        if (kind == EYES_GLANCE) gx = 0.3, gy = 0.9;
        s << Ellipse(x, y, 2.7, ry, Fill(kCream));
        s << Circle(x + gx, y + gy, 1.55, Fill(l.iris));
        s << Circle(x + gx, y + gy, 0.7, Fill(kPupil));
        // The spot of light stays up and to the right of the pupil and moves with the gaze. Since
        // the mirrored picture flips the whole cel, it lies on the other side there.
        s << Circle(x + gx + 0.55, y + gy - 0.55, 0.38, Fill(kWhite));
        s << Path("M" + Pt(x - 2.9, y + 0.2) + " Q" + Pt(x, y - ry - 0.9) + " " + Pt(x + 2.9, y + 0.2),
                  " fill=\"none\"" + Stroke(kLashLine, kind == EYES_GLANCE ? 1.2 : 0.9));
        if (l.lashes)
            s << Path("M" + Pt(x + 2.7, y - 0.4) + " L" + Pt(x + 3.6, y - 1.3),
                      " fill=\"none\"" + Stroke(kLashLine, 0.7));
    };
    // A wink is split into one shut and one open eye before the helper sees it. The eye on the
    // left of the picture is the one that shuts.
    const Eyes leftKind = p.eyes == EYES_WINK ? EYES_SHUT : p.eyes;
    const Eyes rightKind = p.eyes == EYES_WINK ? EYES_OPEN : p.eyes;
    eye(cx - gap, leftKind);
    eye(cx + gap, rightKind);
    // Brows.
    const double by = y - 4.2 - p.brows;
    const char* brow = l.hairStyle == BALD_SIDES || l.age >= 3 ? l.hairShade : l.hairShade;
    // Heavier brows go with the cap. The height is y - 4.2 minus the pose's brows, so a pose with
    // brows at 1.2 lifts them by 1.2 units without touching the eyes.
    const double bw = l.hairStyle == CAP ? 1.5 : 1.1;
    s << Path("M" + Pt(cx - gap - 2.8, by + 0.8) + " Q" + Pt(cx - gap, by - 0.8) + " " +
                  Pt(cx - gap + 2.6, by + 0.2),
              " fill=\"none\"" + Stroke(brow, bw));
    s << Path("M" + Pt(cx + gap - 2.6, by + 0.2) + " Q" + Pt(cx + gap, by - 0.8) + " " +
                  Pt(cx + gap + 2.8, by + 0.8),
              " fill=\"none\"" + Stroke(brow, bw));
    // Laughter lines with the years.
    if (l.age >= 2)
        for (double side : {-1.0, 1.0}) {
            // Starts half a unit outside the end of the lid line, which is 2.9 from the eye's
            // centre. Multiplying by side mirrors the two short strokes for the other eye.
            const double x = cx + side * (gap + 3.4);
            s << Path("M" + Pt(x, y - 0.6) + " L" + Pt(x + side * 1.3, y - 1.1) + " M" + Pt(x, y + 0.5) +
                          " L" + Pt(x + side * 1.3, y + 0.9),
                      " fill=\"none\"" + Stroke(l.skinLine, 0.45) + " opacity=\"0.7\"");
        }
    return s.o.str();
}

// Draws one mouth shape about a centre that moves with the turn. At the default turn of 1.6 the
// centre is x = 51.9 and y = 41.6 on the unscaled head; HabitOf starts from the same two numbers
// when it aims a cup or a lipstick.
std::string MouthSvg(const Figure& f) {
    const Look& l = f.l;
    const Mouth m = f.p.mouth;
    const double x = f.featureX() + 0.3, y = f.cy() + 9.6;
    const char* lip = l.lips;
    const char* inside = kMouthInside;
    Svg s;
    // A strip of upper teeth centred on the mouth. It has no outline and no clipping, so it has to
    // be painted after the dark inside and with a width that fits the opening at that height.
    auto teethTop = [&](double w, double top) { s << Rect(x - w / 2, top, w, 1.1, 0.4, Fill(kCream)); };
    switch (m) {
    case MOUTH_REST:
        s << Path("M" + Pt(x - 3.6, y - 0.3) + " Q" + Pt(x, y + 1.7) + " " + Pt(x + 3.6, y - 0.3),
                  " fill=\"none\"" + Stroke(lip, 1.15));
        break;
    case MOUTH_SMILE:
        s << Path("M" + Pt(x - 4.4, y - 0.9) + " Q" + Pt(x, y + 2.6) + " " + Pt(x + 4.4, y - 0.9),
                  " fill=\"none\"" + Stroke(lip, 1.25));
        break;
    case MOUTH_GRIN:
        s << Path("M" + Pt(x - 4.6, y - 1) + " Q" + Pt(x, y + 5) + " " + Pt(x + 4.6, y - 1) + " Z",
                  Fill(inside) + Stroke(lip, 0.9));
        s << Path("M" + Pt(x - 4, y - 0.6) + " L" + Pt(x + 4, y - 0.6) + " L" + Pt(x + 3.3, y + 0.9) + " L" +
                      Pt(x - 3.3, y + 0.9) + " Z",
                  Fill(kCream));
        break;
    case MOUTH_MBP:
        // Closed lips as one pill with a dark seam. Besides speech this shape serves for chewing
        // and for pressing the lips together after lipstick.
        s << Rect(x - 3.4, y - 0.6, 6.8, 1.5, 0.75, Fill(lip));
        s << Path("M" + Pt(x - 3.4, y + 0.1) + " L" + Pt(x + 3.4, y + 0.1),
                  " fill=\"none\"" + Stroke(inside, 0.5));
        break;
    case MOUTH_FV:
        s << Path("M" + Pt(x - 3.2, y - 0.4) + " Q" + Pt(x, y - 1) + " " + Pt(x + 3.2, y - 0.4) + " L" +
                      Pt(x + 2.8, y + 1.2) + " Q" + Pt(x, y + 1.7) + " " + Pt(x - 2.8, y + 1.2) + " Z",
                  Fill(inside));
        teethTop(5.2, y - 0.5);
        s << Path("M" + Pt(x - 3, y + 1.3) + " Q" + Pt(x, y + 2.3) + " " + Pt(x + 3, y + 1.3),
                  " fill=\"none\"" + Stroke(lip, 1.2));
        break;
    case MOUTH_TH:
        s << Ellipse(x, y + 0.4, 3.2, 1.5, Fill(inside) + Stroke(lip, 0.8));
        // The tongue goes in before the teeth, because their lower edge crosses its top by 0.2
        // units and has to lie over it.
        s << Ellipse(x, y + 0.9, 1.8, 0.8, Fill(kTongue));
        teethTop(4.4, y - 0.8);
        break;
    case MOUTH_EE:
        s << Rect(x - 4, y - 1.2, 8, 2.8, 1.3, Fill(inside) + Stroke(lip, 0.9));
        s << Rect(x - 3.4, y - 1, 6.8, 1.2, 0.4, Fill(kCream));
        s << Rect(x - 3, y + 0.7, 6, 0.7, 0.3, Fill(kLowerTeeth));
        break;
    case MOUTH_AA:
        s << Ellipse(x, y + 1, 3.6, 3.3, Fill(inside) + Stroke(lip, 1));
        teethTop(4.6, y - 2);
        s << Ellipse(x, y + 3, 2.2, 1, Fill(kTongue));
        break;
    case MOUTH_OH:
        s << Ellipse(x, y + 0.9, 2.6, 3, Fill(inside) + Stroke(lip, 1.3));
        break;
    case MOUTH_OO:
        s << Ellipse(x, y + 0.4, 1.7, 1.8, Fill(inside) + Stroke(lip, 1.5));
        break;
    case MOUTH_MID:
        s << Ellipse(x, y + 0.3, 3.4, 1.6, Fill(inside) + Stroke(lip, 0.9));
        teethTop(4.8, y - 0.9);
        break;
    case MOUTH_YAWN:
        // The opening is centred 2 units lower than the mouth, so it grows mostly downwards: from
        // 3 units above the normal centre to 7 below it.
        s << Ellipse(x, y + 2, 3.6, 5, Fill(inside) + Stroke(lip, 1.1));
        s << Ellipse(x, y + 5, 2.2, 1.4, Fill(kTongue));
        break;
    case MOUTH_KISS:
        s << Ellipse(x + 0.6, y + 0.4, 1.5, 1.4, Fill(lip));
        s << Ellipse(x + 0.6, y + 0.4, 0.5, 0.6, Fill(inside));
        break;
    case MOUTH_FLAT:
        s << Path("M" + Pt(x - 3.4, y + 0.4) + " L" + Pt(x + 3.4, y + 0.2),
                  " fill=\"none\"" + Stroke(lip, 1.1));
        break;
    }
    return s.o.str();
}

// The order of painting carries the result: ears, face, jewellery, blush and lines, beard, then
// eyes and mouth, the moustache over the upper lip, and the glasses last. Outlines follow the
// face's centre fx, features the turned centre x.
std::string FaceSvg(const Figure& f) {
    const Look& l = f.l;
    const Pose& p = f.p;
    const double fx = f.fx(), cy = f.cy(), rx = l.faceRx, ry = l.faceRy;
    const double x = f.featureX();
    Svg s;
    // Ears, then the face.
    s << Ellipse(fx - rx + 0.2, cy + 1.5, 2.6, 4, Fill(l.skinShade) + Stroke(l.skinLine, 0.6));
    s << Ellipse(fx + rx - 0.2, cy + 1.5, 2.6, 4, Fill(l.skinShade) + Stroke(l.skinLine, 0.6));
    // Draws the two control points of the chin nearer to the middle, which makes the lower face
    // slimmer. For a faceRx of 14.6 they are 7.39 from the centre instead of 8.03.
    const double jaw = l.hairStyle == CAP || l.outfit == BLAZER ? 0.92 : 1.0;
    s << Path("M" + Pt(fx - rx, cy - 2) + " C" + Pt(fx - rx, cy - ry - 1) + " " + Pt(fx + rx, cy - ry - 1) +
                  " " + Pt(fx + rx, cy - 2) + " C" + Pt(fx + rx, cy + ry * 0.55) + " " +
                  Pt(fx + rx * 0.55 * jaw, cy + ry) + " " + Pt(fx + 0.6, cy + ry) + " C" +
                  Pt(fx - rx * 0.55 * jaw, cy + ry) + " " + Pt(fx - rx, cy + ry * 0.55) + " " +
                  Pt(fx - rx, cy - 2) + " Z",
              Fill(l.skin) + Stroke(l.skinLine, 0.7));
    // Hung from the face's edge before HairFront is painted, so hair that comes down at the sides
    // can cover them. Two ids have hoops or pearls; anybody else with the flag gets drops.
    if (l.earrings) {
        if (l.id == 16) { // hoops
            s << Circle(fx - rx + 0.4, cy + 7, 1.9, " fill=\"none\"" + Stroke(l.accent, 0.8));
            s << Circle(fx + rx - 0.4, cy + 7, 1.9, " fill=\"none\"" + Stroke(l.accent, 0.8));
        } else if (l.id == 20) { // pearls
            s << Circle(fx - rx + 0.4, cy + 6.2, 1.5, Fill(l.accent) + Stroke(kPearlEdge, 0.4));
            s << Circle(fx + rx - 0.4, cy + 6.2, 1.5, Fill(l.accent) + Stroke(kPearlEdge, 0.4));
        } else {
            for (double side : {-1.0, 1.0}) {
                const double ex = fx + side * (rx - 0.4);
                s << Path("M" + Pt(ex, cy + 5) + " L" + Pt(ex, cy + 8.5),
                          " fill=\"none\"" + Stroke(l.accent, 0.6));
                s << Path("M" + Pt(ex, cy + 8.2) + " L" + Pt(ex - 1.1, cy + 10) + " L" + Pt(ex, cy + 11.8) +
                              " L" + Pt(ex + 1.1, cy + 10) + " Z",
                          Fill(l.accent));
            }
        }
    }
    // Cheeks, freckles, lines.
    const double blush = l.id == 16 || l.id == 13 ? 0.38 : 0.22;
    // Cheeks, freckles and folds are placed from the turned centre x, like the eyes, so they slide
    // together when the head turns. Two of the people have a stronger blush.
    s << Circle(x - rx * 0.55, cy + 5, 2.8, Fill(kCheekBlush) + " opacity=\"" + N(blush) + "\"");
    s << Circle(x + rx * 0.55, cy + 5, 2.8, Fill(kCheekBlush) + " opacity=\"" + N(blush) + "\"");
    if (l.freckles)
        for (int i = 0; i < 6; ++i) {
            // Six freckles on each cheek in two rows of three; the whole-number division picks the
            // row. For i = 4 that gives dx = 1 * 1.5 + 2.5 = 4 and dy = 1 * 1.2 + 2.8 = 4.
            const double dx = (i % 3) * 1.5 + 2.5, dy = (i / 3) * 1.2 + 2.8;
            s << Circle(x - dx, cy + dy, 0.35, Fill(kFreckles) + " opacity=\"0.8\"");
            s << Circle(x + dx, cy + dy, 0.35, Fill(kFreckles) + " opacity=\"0.8\"");
        }
    if (l.age >= 2) {
        s << Path("M" + Pt(x - 4.2, cy + 4.5) + " Q" + Pt(x - 5.4, cy + 8) + " " + Pt(x - 4.4, cy + 10.5),
                  " fill=\"none\"" + Stroke(l.skinLine, 0.5) + " opacity=\"0.55\"");
        s << Path("M" + Pt(x + 4.2, cy + 4.5) + " Q" + Pt(x + 5.4, cy + 8) + " " + Pt(x + 4.4, cy + 10.5),
                  " fill=\"none\"" + Stroke(l.skinLine, 0.5) + " opacity=\"0.55\"");
    }
    if (l.age >= 3)
        s << Path("M" + Pt(x - 5, cy - 9.5) + " Q" + Pt(x, cy - 10.6) + " " + Pt(x + 5, cy - 9.5),
                  " fill=\"none\"" + Stroke(l.skinLine, 0.45) + " opacity=\"0.5\"");
    // Nose.
    s << Path("M" + Pt(x + 0.4, cy + 0.5) + " Q" + Pt(x + 1.6, cy + 4.6) + " " + Pt(x + 0.9, cy + 5.6) +
                  " Q" + Pt(x - 0.2, cy + 6.1) + " " + Pt(x - 1.2, cy + 5.5),
              " fill=\"none\"" + Stroke(l.skinLine, 0.85));
    // The outer edge is laid out from the face's centre and the inner edge from the turned centre
    // x, so the gap in the beard stays round the mouth when the head turns. It has to be painted
    // before the mouth, which sits in that gap.
    if (l.beard) {
        // A full beard round the jaw, open at the mouth.
        s << Path("M" + Pt(fx - rx + 0.5, cy + 1) + " C" + Pt(fx - rx, cy + 12) + " " +
                      Pt(fx - 6, cy + ry + 3.5) + " " + Pt(fx + 0.6, cy + ry + 3.5) + " C" +
                      Pt(fx + 7, cy + ry + 3.5) + " " + Pt(fx + rx, cy + 12) + " " +
                      Pt(fx + rx - 0.5, cy + 1) + " C" + Pt(fx + rx - 3, cy + 8) + " " + Pt(x + 6, cy + 7) +
                      " " + Pt(x + 5, cy + 12.5) + " C" + Pt(x + 2, cy + 14.5) + " " + Pt(x - 2, cy + 14.5) +
                      " " + Pt(x - 5, cy + 12.5) + " C" + Pt(x - 6, cy + 7) + " " + Pt(fx - rx + 3, cy + 8) +
                      " " + Pt(fx - rx + 0.5, cy + 1) + " Z",
                  Fill(l.hair) + Stroke(l.hairShade, 0.5));
        s << Path("M" + Pt(fx - 3, cy + ry + 2) + " L" + Pt(fx - 2, cy + ry - 1) + " M" +
                      Pt(fx + 2, cy + ry + 2.4) + " L" + Pt(fx + 3, cy + ry - 0.6),
                  " fill=\"none\"" + Stroke(l.hairLight, 0.6));
    }
    // Eyes and mouth come after the beard, which would otherwise cover part of the lips, and
    // before the moustache and glasses, which belong on top of them.
    s << EyesSvg(f);
    s << MouthSvg(f);
    if (l.beard || l.moustache || l.goatee) {
        // A moustache that goes with a beard or goatee takes the hair's colour. One worn alone
        // takes the darker shade, so that white hair still shows against a light skin.
        const char* mc = l.goatee ? l.hair : l.beard ? l.hair : l.hairShade;
        s << Path("M" + Pt(x - 4.4, cy + 8.6) + " C" + Pt(x - 2.5, cy + 6.4) + " " + Pt(x + 2.5, cy + 6.4) +
                      " " + Pt(x + 4.4, cy + 8.6) + " C" + Pt(x + 2, cy + 7.8) + " " + Pt(x - 2, cy + 7.8) +
                      " " + Pt(x - 4.4, cy + 8.6) + " Z",
                  Fill(mc) + Stroke(mc, 0.9));
    }
    if (l.goatee)
        s << Path("M" + Pt(x - 2.6, cy + 12.6) + " Q" + Pt(x, cy + 12) + " " + Pt(x + 2.6, cy + 12.6) + " L" +
                      Pt(x + 1.8, cy + 16.2) + " Q" + Pt(x, cy + 17) + " " + Pt(x - 1.8, cy + 16.2) + " Z",
                  Fill(l.hair));
    if (l.glasses && !p.glassesOff) {
        const double gap = l.faceRx * 0.39;
        const double gy = cy - 1;
        // One person wears round wire lenses, everyone else with glasses the wider plum frames.
        // The bridge below starts at the inner edge of the lens, hence 3.8, the radius, in the one
        // case and 4, half the width, in the other.
        if (l.id == 18) {
            s << Circle(x - gap, gy, 3.8, Fill(kWhite) + " fill-opacity=\"0.18\"" + Stroke(kWireFrame, 0.75));
            s << Circle(x + gap, gy, 3.8, Fill(kWhite) + " fill-opacity=\"0.18\"" + Stroke(kWireFrame, 0.75));
        } else {
            s << Rect(x - gap - 4, gy - 3, 8, 5.6, 2.2,
                      Fill(kWhite) + " fill-opacity=\"0.15\"" + Stroke(kPlumFrame, 0.8));
            s << Rect(x + gap - 4, gy - 3, 8, 5.6, 2.2,
                      Fill(kWhite) + " fill-opacity=\"0.15\"" + Stroke(kPlumFrame, 0.8));
        }
        s << Path("M" + Pt(x - gap + (l.id == 18 ? 3.8 : 4), gy - 0.4) + " Q" + Pt(x, gy - 1.6) + " " +
                      Pt(x + gap - (l.id == 18 ? 3.8 : 4), gy - 0.4),
                  " fill=\"none\"" + Stroke(kWireFrame, 0.7));
    }
    return s.o.str();
}

// The head with its hair and neck, turned and tilted by the pose.
std::string HeadSvg(const Look& l, const Pose& p) {
    // Builds the head in layers from back to front inside one group, so that hair, neck and face
    // move as one. The neck is part of the group too, and so it leans and shifts with the head.
    Figure f{l, p};
    const double fx = f.fx(), cy = f.cy();
    Svg s;
    // SVG applies such a list from right to left: the head is first scaled about (50,
    // HEAD_PIVOT_Y), then tilted about the chin, then shifted. The head's own shift and the body's
    // are added, so a lifted body takes the head along. The minus sign is written in front of the
    // number, so the pivot has to stay positive.
    s << "<g transform=\"translate(" + Pt(p.headDx, p.headDy + p.bodyDy) + ") rotate(" + N(p.tilt) + " 50 " +
             N(cy + l.faceRy) + ") translate(50 " + N(HEAD_PIVOT_Y) + ") scale(" + N(HEAD_SCALE) +
             ") translate(-50 -" + N(HEAD_PIVOT_Y) + ")\">";
    s << HairBack(l, fx, cy);
    // The neck, down under the collar.
    s << Path("M" + Pt(50 - l.neck, cy + 8) + " L" + Pt(50 - l.neck, SHOULDER_Y - 2) + " L" +
                  Pt(50 + l.neck, SHOULDER_Y - 2) + " L" + Pt(50 + l.neck, cy + 8) + " Z",
              Fill(l.skinShade));
    s << FaceSvg(f);
    s << HairFront(l, fx, cy);
    s << "</g>";
    return s.o.str();
}

// ---------------------------------------------------------------- the body

std::string TorsoPath(const Look& l, double dy) {
    // The outline goes up the left side, across the neckline and down the right side. The points
    // at y = 85 leave out dy, so the body stays rooted when it lifts and only its upper part
    // stretches. With shoulders of 39 the base runs from x = 5 to 95.
    const double sw = l.shoulders, nw = l.neck + 1.5, top = SHOULDER_Y - 6 + dy;
    return "M" + Pt(50 - sw - 6, 85) + " C" + Pt(50 - sw - 5, 72 + dy) + " " + Pt(50 - sw, SHOULDER_Y + dy) +
           " " + Pt(50 - sw + 10, SHOULDER_Y - 2.5 + dy) + " L" + Pt(50 - nw, top) + " Q" + Pt(50, top + 3) +
           " " + Pt(50 + nw, top) + " L" + Pt(50 + sw - 10, SHOULDER_Y - 2.5 + dy) + " C" +
           Pt(50 + sw, SHOULDER_Y + dy) + " " + Pt(50 + sw + 5, 72 + dy) + " " + Pt(50 + sw + 6, 85) + " Z";
}

// The patterns and the gradient that TorsoSvg refers to by name. MakePicture writes them once at
// the head of a picture and all its cels share them, which works because one picture shows one
// person.
std::string Defs(const Look& l) {
    Svg s;
    s << "<defs>";
    // The check: the cloth crossed by bands of the second colour and a light thread.
    if (l.outfit == FLANNEL)
        s << std::string("<pattern id=\"check\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">") +
                 "<rect width=\"8\" height=\"8\"" + Fill(l.cloth) + "/><rect width=\"3\" height=\"8\"" +
                 Fill(l.cloth2) + " opacity=\"0.55\"/><rect width=\"8\" height=\"3\"" + Fill(l.cloth2) +
                 " opacity=\"0.55\"/><rect x=\"5\" width=\"0.8\" height=\"8\"" + Fill(kFlannelThread) +
                 " opacity=\"0.45\"/></pattern>";
    // The tweed: the cloth with a dark weave and light flecks.
    if (l.outfit == TWEED)
        s << std::string("<pattern id=\"tweed\" width=\"3\" height=\"3\" patternUnits=\"userSpaceOnUse\">") +
                 "<rect width=\"3\" height=\"3\"" + Fill(l.cloth) + "/><path d=\"M0 3 L3 0\" stroke=\"" +
                 kTweedWeave + "\" stroke-width=\"0.6\"/><circle cx=\"1\" cy=\"1\" r=\"0.35\"" +
                 Fill(kTweedFleck) + "/></pattern>";
    // The body darkens towards both sides.
    auto stop = [](const char* offset, const char* opacity) {
        return std::string("<stop offset=\"") + offset + "\" stop-color=\"" + kBodyShading +
               "\" stop-opacity=\"" + opacity + "\"/>";
    };
    // The gradient spans the shape it fills from side to side. It darkens the left edge by 0.18,
    // is clear from 0.3 to 0.75 of the width and darkens the right edge by 0.22.
    s << "<linearGradient id=\"shade\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" + stop("0", "0.18") +
             stop("0.3", "0") + stop("0.75", "0") + stop("1", "0.22") + "</linearGradient>";
    s << "</defs>";
    return s.o.str();
}

// The edge colour of the clothes, used by TorsoSvg for the body and by ArmSvg for the sleeves, so
// that both match where they meet.
const char* OutlineOf(const Look& l) {
    switch (l.outfit) {
    case CARDIGAN:
        return kCardiganOutline;
    case SUIT:
        return kNavyDeep;
    case FLANNEL:
        return kFlannelOutline;
    case TANK_TOP:
        return kTankTopOutline;
    case BLAZER:
        return kBlazerOutline;
    case TWEED:
        return kTweedOutline;
    case EVENING_DRESS:
        return kEveningDressOutline;
    case SHAWL_DRESS:
        return kShawlDressOutline;
    }
    // Reached only by a value that has no case above.
    return kBlack;
}

// Each outfit first fills the whole torso, with cloth or, for bare shoulders, with skin, and then
// lays the clothing over it. Parts near the neck are placed from top and move with dy, while the
// lower ends stay at y = 85.
std::string TorsoSvg(const Look& l, double dy) {
    const std::string torso = TorsoPath(l, dy);
    const double sw = l.shoulders, nw = l.neck + 1.5, top = SHOULDER_Y - 6 + dy;
    const char* line = OutlineOf(l);
    Svg s;
    switch (l.outfit) {
    case CARDIGAN:
        s << Path(torso, Fill(l.cloth) + Stroke(line, 0.8));
        // The blouse's round collar and the cardigan's opening with its buttons.
        s << Path("M" + Pt(50 - nw - 3, top + 1) + " Q" + Pt(50, top + 9) + " " + Pt(50 + nw + 3, top + 1) +
                      " L" + Pt(50 + 6, 85) + " L" + Pt(50 - 6, 85) + " Z",
                  Fill(l.cloth2) + Stroke(kLinenEdge, 0.6));
        s << Path("M" + Pt(50 - nw - 3, top + 1) + " Q" + Pt(50 - 4, top + 7) + " " + Pt(50, top + 4.5) +
                      " Q" + Pt(50 + 4, top + 7) + " " + Pt(50 + nw + 3, top + 1),
                  Fill(kWhite) + Stroke(kLinenEdge, 0.6));
        // Three buttons 6 units apart along the edge of the opening, at y = 68.5, 74.5 and 80.5
        // while the body is at rest.
        for (int i = 0; i < 3; ++i)
            s << Circle(50 + 7.5, top + 12 + i * 6, 1, Fill(l.accent));
        s << Circle(50 - 12, top + 10, 2, Fill(l.accent) + Stroke(kGoldDark, 0.5));
        break;
    case SUIT:
        s << Path(torso, Fill(l.cloth) + Stroke(line, 0.8));
        s << Path("M" + Pt(50 - nw - 1, top) + " L" + Pt(50, top + 14) + " L" + Pt(50 + nw + 1, top) + " Z",
                  Fill(kDressShirt));
        s << Path("M" + Pt(50 - 1.8, top + 3) + " L" + Pt(50 + 1.8, top + 3) + " L" + Pt(50 + 2.6, top + 18) +
                      " L" + Pt(50, top + 22) + " L" + Pt(50 - 2.6, top + 18) + " Z",
                  Fill(l.cloth2) + Stroke(kTieEdge, 0.5));
        s << Path("M" + Pt(50 - nw - 2, top - 0.5) + " L" + Pt(50 - 3, top + 16) + " L" + Pt(50 - 8, 85) +
                      " M" + Pt(50 + nw + 2, top - 0.5) + " L" + Pt(50 + 3, top + 16) + " L" + Pt(50 + 8, 85),
                  " fill=\"none\"" + Stroke(line, 1.1));
        s << Path("M" + Pt(50 + 12, top + 9) + " L" + Pt(50 + 17, top + 9),
                  " fill=\"none\"" + Stroke(kDressShirt, 1.2));
        break;
    case FLANNEL:
        // The pattern named check exists only because Defs writes it for this outfit, and the same
        // is true of tweed further down. If an outfit here uses a pattern that Defs leaves out,
        // the cloth is not painted.
        s << Path(torso, " fill=\"url(#check)\"" + Stroke(line, 0.8));
        s << Path("M" + Pt(50 - nw - 1, top) + " Q" + Pt(50, top + 7) + " " + Pt(50 + nw + 1, top) + " L" +
                      Pt(50 + 4, 85) + " L" + Pt(50 - 4, 85) + " Z",
                  Fill(l.accent));
        s << Path("M" + Pt(50 - nw - 2, top - 0.5) + " L" + Pt(50 - 5, top + 10) + " L" + Pt(50 - 4, 85) +
                      " M" + Pt(50 + nw + 2, top - 0.5) + " L" + Pt(50 + 5, top + 10) + " L" + Pt(50 + 4, 85),
                  " fill=\"none\"" + Stroke(line, 1.1));
        break;
    case TANK_TOP:
        // Bare shoulders and arms, a pink top on thin straps, a little pendant.
        s << Path(torso, Fill(l.skin) + Stroke(l.skinLine, 0.6));
        s << Path("M" + Pt(50 - sw + 4, 85) + " C" + Pt(50 - sw + 4, 74 + dy) + " " + Pt(50 - 16, top + 9) +
                      " " + Pt(50 - 12, top + 8) + " Q" + Pt(50, top + 13) + " " + Pt(50 + 12, top + 8) +
                      " C" + Pt(50 + 16, top + 9) + " " + Pt(50 + sw - 4, 74 + dy) + " " +
                      Pt(50 + sw - 4, 85) + " Z",
                  Fill(l.cloth) + Stroke(line, 0.7));
        s << Path("M" + Pt(50 - 12, top + 8) + " L" + Pt(50 - 10, top) + " M" + Pt(50 + 12, top + 8) + " L" +
                      Pt(50 + 10, top),
                  " fill=\"none\"" + Stroke(l.cloth, 1.3));
        s << Path("M" + Pt(50 - 5, top + 1) + " Q" + Pt(50, top + 6) + " " + Pt(50 + 5, top + 1),
                  " fill=\"none\"" + Stroke(l.accent, 0.5));
        // The small letters are relative moves, so the diamond hangs from the one point given by
        // Pt and closes on itself.
        s << Path("M" + Pt(50, top + 5.5) + " l1.2 1.4 l-1.2 1.4 l-1.2 -1.4 z", Fill(kGoldLight));
        break;
    case BLAZER:
        s << Path(torso, Fill(l.cloth) + Stroke(line, 0.8));
        s << Path("M" + Pt(50 - nw - 1, top) + " L" + Pt(50, top + 13) + " L" + Pt(50 + nw + 1, top) + " Z",
                  Fill(l.cloth2));
        s << Path("M" + Pt(50 - nw - 1, top) + " L" + Pt(50 - nw + 2, top + 5) + " L" + Pt(50 - 1, top + 3) +
                      " Z M" + Pt(50 + nw + 1, top) + " L" + Pt(50 + nw - 2, top + 5) + " L" +
                      Pt(50 + 1, top + 3) + " Z",
                  Fill(kWineLapel));
        s << Path("M" + Pt(50 - nw - 2, top - 0.5) + " L" + Pt(50 - 2, top + 15) + " L" + Pt(50 - 6, 85) +
                      " M" + Pt(50 + nw + 2, top - 0.5) + " L" + Pt(50 + 2, top + 15) + " L" + Pt(50 + 6, 85),
                  " fill=\"none\"" + Stroke(kCharcoalLapelLine, 1.2));
        break;
    case TWEED:
        s << Path(torso, " fill=\"url(#tweed)\"" + Stroke(line, 0.8));
        s << Path("M" + Pt(50 - nw - 1, top) + " L" + Pt(50 - 7, 85) + " L" + Pt(50 + 7, 85) + " L" +
                      Pt(50 + nw + 1, top) + " Z",
                  Fill(l.cloth2) + Stroke(kGoldDark, 0.5));
        s << Path("M" + Pt(50 - nw, top) + " L" + Pt(50, top + 5) + " L" + Pt(50 + nw, top) + " Z",
                  Fill(kDressShirt));
        // The bow tie.
        s << Path("M" + Pt(50, top + 4.5) + " L" + Pt(50 - 5, top + 2) + " L" + Pt(50 - 5, top + 7.5) +
                      " Z M" + Pt(50, top + 4.5) + " L" + Pt(50 + 5, top + 2) + " L" + Pt(50 + 5, top + 7.5) +
                      " Z",
                  Fill(l.accent) + Stroke(kRedBowTieEdge, 0.5));
        s << Circle(50, top + 4.6, 1.2, Fill(kRedBowTieKnot));
        for (int i = 0; i < 3; ++i)
            s << Circle(50, top + 11 + i * 5, 0.8, Fill(kTweedWeave));
        s << Path("M" + Pt(50 - nw - 2, top - 0.5) + " L" + Pt(50 - 7, top + 16) + " L" + Pt(50 - 9, 85) +
                      " M" + Pt(50 + nw + 2, top - 0.5) + " L" + Pt(50 + 7, top + 16) + " L" + Pt(50 + 9, 85),
                  " fill=\"none\"" + Stroke(line, 1.2));
        break;
    case EVENING_DRESS:
        s << Path(torso, Fill(l.skin) + Stroke(l.skinLine, 0.6));
        s << Path("M" + Pt(50 - sw - 2, 85) + " C" + Pt(50 - sw, 74 + dy) + " " + Pt(50 - sw + 4, top + 11) +
                      " " + Pt(50 - sw + 8, top + 10) + " Q" + Pt(50, top + 16) + " " +
                      Pt(50 + sw - 8, top + 10) + " C" + Pt(50 + sw - 4, top + 11) + " " +
                      Pt(50 + sw, 74 + dy) + " " + Pt(50 + sw + 2, 85) + " Z",
                  Fill(l.cloth) + Stroke(line, 0.7));
        s << Path("M" + Pt(50 - sw + 9, top + 11) + " Q" + Pt(50, top + 17) + " " + Pt(50 + sw - 9, top + 11),
                  " fill=\"none\"" + Stroke(l.cloth2, 1.2));
        s << Path("M" + Pt(50 - 6, top + 1) + " Q" + Pt(50, top + 7) + " " + Pt(50 + 6, top + 1),
                  " fill=\"none\"" + Stroke(l.accent, 0.8));
        s << Circle(50, top + 5.6, 1.3, Fill(l.accent));
        break;
    case SHAWL_DRESS:
        s << Path(torso, Fill(l.cloth) + Stroke(line, 0.8));
        s << Path("M" + Pt(50 - nw - 1, top) + " Q" + Pt(50, top + 10) + " " + Pt(50 + nw + 1, top) + " Z",
                  Fill(l.skin));
        // Pearls round the neck.
        for (int i = 0; i < 9; ++i) {
            // Nine pearls from 0.12 to 0.88 times pi. That is the lower half of the ellipse, since
            // y grows downwards; the fifth, at i = 4, falls on exactly half of pi and hangs at the
            // middle, 7 units below top.
            const double a = M_PI * (0.12 + i * 0.095);
            s << Circle(50 + 8.5 * cos(a), top + 1 + 6 * sin(a), 1.05,
                        Fill(l.accent) + Stroke(kPearlEdge, 0.35));
        }
        // The shawl over both shoulders, with a gold border.
        s << Path("M" + Pt(50 - sw - 6, 85) + " C" + Pt(50 - sw - 5, 72 + dy) + " " +
                      Pt(50 - sw, SHOULDER_Y + dy) + " " + Pt(50 - sw + 10, SHOULDER_Y - 2.5 + dy) + " C" +
                      Pt(50 - 12, top + 10) + " " + Pt(50 - 18, 74) + " " + Pt(50 - 16, 85) + " Z",
                  Fill(kShawl) + Stroke(l.cloth2, 1));
        s << Path("M" + Pt(50 + sw + 6, 85) + " C" + Pt(50 + sw + 5, 72 + dy) + " " +
                      Pt(50 + sw, SHOULDER_Y + dy) + " " + Pt(50 + sw - 10, SHOULDER_Y - 2.5 + dy) + " C" +
                      Pt(50 + 12, top + 10) + " " + Pt(50 + 18, 74) + " " + Pt(50 + 16, 85) + " Z",
                  Fill(kShawl) + Stroke(l.cloth2, 1));
        break;
    }
    // The side shading goes over the finished clothes, in the same outline as the torso, so every
    // outfit is lit alike. The arms are drawn later and are not shaded.
    s << Path(torso, " fill=\"url(#shade)\"");
    return s.o.str();
}

// ---------------------------------------------------------------- arms, hands, things in hand

Point Shoulder(const Look& l, bool left, double dy) {
    // The joint lies 6 units in from the shoulder's edge, so the thick sleeve stays inside the
    // outline. With shoulders of 39 the left one is at x = 17, y = 65.5; left means the left of
    // the picture.
    return {50 + (left ? -1 : 1) * (l.shoulders - 6), SHOULDER_Y + 3 + dy};
}

// The elbow of a two-bone arm from s to h, bent away from the body.
Point Elbow(Point s, Point h, bool left) {
    // Solves the triangle of shoulder, elbow and hand. The hand's point is a copy, so shortening
    // it below affects just the elbow: ArmSvg still draws the forearm to the real hand, which
    // comes out longer when the pose reaches too far.
    double dx = h.x - s.x, dy = h.y - s.y;
    double d = std::sqrt(dx * dx + dy * dy);
    // Half a unit less than the two bones together, so that even a stretched arm keeps a slight
    // bend and the choice between the two elbows stays meaningful.
    const double reach = UPPER_ARM + FOREARM - 0.5;
    if (d > reach) {
        h = {s.x + dx / d * reach, s.y + dy / d * reach};
        dx = h.x - s.x, dy = h.y - s.y;
        d = reach;
    }
    // A hand right at the shoulder would make the division below go by zero, so the distance is
    // taken as at least 3.
    d = std::max(d, 3.0);
    const double a = std::atan2(dy, dx);
    // The law of cosines for the angle at the shoulder. For a hand 30 units away it is (380.25 +
    // 900 - 342.25) / 1170 = 0.80, an angle of about 37 degrees. The clamp keeps rounding from
    // pushing the value out of what acos accepts.
    const double c =
        std::clamp((UPPER_ARM * UPPER_ARM + d * d - FOREARM * FOREARM) / (2 * UPPER_ARM * d), -1.0, 1.0);
    const double b = std::acos(c);
    // The same triangle fits on either side of the line from shoulder to hand, so there are two
    // possible elbows.
    const Point e1{s.x + UPPER_ARM * cos(a + b), s.y + UPPER_ARM * sin(a + b)};
    const Point e2{s.x + UPPER_ARM * cos(a - b), s.y + UPPER_ARM * sin(a - b)};
    // Elbows hang down; when both are as low, the one further out.
    if (std::abs(e1.y - e2.y) > 0.5) return e1.y > e2.y ? e1 : e2;
    // Turns the sign for the left arm, so that for both arms the greater number means further away
    // from the body.
    const double o1 = left ? -e1.x : e1.x, o2 = left ? -e2.x : e2.x;
    return o1 > o2 ? e1 : e2;
}

// Items are drawn about the hand at (0, 0) and mostly reach upwards, to negative y, so that they
// stand out of the grip. The group then moves them to the hand and turns them about it.
std::string ItemSvg(Item item, double x, double y, double angle) {
    Svg s;
    s << "<g transform=\"translate(" + Pt(x, y) + ") rotate(" + N(angle) + ")\">";
    switch (item) {
    case ITEM_MUG:
        // The handle is the same curve stroked twice, 2.4 wide in the edge colour and 1.4 wide in
        // the crockery's, which leaves an outline of 0.5 on each side. The cup follows and covers
        // the handle's ends.
        s << Path("M-8 -7 C-12 -7 -12 0 -8 0", " fill=\"none\"" + Stroke(kCrockeryEdge, 2.4));
        s << Path("M-8 -7 C-12 -7 -12 0 -8 0", " fill=\"none\"" + Stroke(kCrockery, 1.4));
        s << Rect(-8, -11, 10, 12, 1.8, Fill(kCrockery) + Stroke(kCrockeryEdge, 0.6));
        s << Rect(-8, -7, 10, 2.4, 0, Fill(kFelt));
        s << Ellipse(-3, -11, 5, 1.2, Fill(kWood));
        break;
    case ITEM_PAPER_CUP:
        s << Path("M-6.5 -8 L2.5 -8 L1.2 4 L-5.2 4 Z", Fill(kCrockery) + Stroke(kCrockeryEdge, 0.5));
        s << Path("M-6.2 -4 L2.2 -4 L1.7 0 L-5.7 0 Z", Fill(kCupSleeve));
        s << Rect(-7.2, -9.6, 10.4, 1.8, 0.6, Fill(kWhite) + Stroke(kCrockeryEdge, 0.4));
        break;
    case ITEM_COOKIE:
    case ITEM_COOKIE_BITTEN:
        s << Circle(-2, -4, 4.2, Fill(kCookie) + Stroke(kCookieEdge, 0.5));
        // The first pair is written out so that the type of the list can be deduced; the bare
        // braces after it then follow that type.
        for (auto [cx, cy] : {std::pair{-3.5, -5.5}, {-0.5, -3}, {-2.5, -2}, {-1, -6.5}})
            s << Circle(cx, cy, 0.6, Fill(kChocolateChip));
        if (item == ITEM_COOKIE_BITTEN)
            s << Circle(1.6, -7, 2.3, Fill(kBlack) + " fill-opacity=\"0\"")
              << Path("M-1.2 -8.2 A2.2 2.2 0 0 0 2.2 -5.2 L2.5 -8.5 Z", Fill(kCookieBite) + " opacity=\"0\"");
        break;
    case ITEM_ORGANISER:
        s << Rect(-5, -12, 10, 13, 1.5, Fill(kOrganiser) + Stroke(kGadgetBlack, 0.6));
        s << Rect(-3.6, -10.6, 7.2, 7, 0.6, Fill(kOrganiserScreen));
        s << Path("M-2.5 -8.5 L2 -8.5 M-2.5 -6.8 L1 -6.8 M-2.5 -5.1 L2.4 -5.1",
                  " fill=\"none\"" + Stroke(kOrganiserText, 0.5));
        s << Circle(-2, -1.6, 0.9, Fill(kOrganiserButton)) << Circle(2, -1.6, 0.9, Fill(kOrganiserButton));
        break;
    case ITEM_STYLUS:
        s << Path("M0 0 L-3 -9", " fill=\"none\"" + Stroke(kChromeDark, 1.1));
        break;
    case ITEM_SPRAY:
        s << Rect(-2, -9, 4, 8, 1, Fill(kBreathSpray) + Stroke(kBreathSprayEdge, 0.5));
        s << Rect(-1.4, -11.5, 2.8, 2.6, 0.6, Fill(kWhite) + Stroke(kGlassEdge, 0.4));
        break;
    case ITEM_PHONE:
        s << Rect(-2.8, -10, 5.6, 10.5, 1.3, Fill(kGadgetBlack) + Stroke(kBlack, 0.4));
        s << Rect(-2, -9, 4, 7.6, 0.6, Fill(kPhoneScreen));
        break;
    case ITEM_WATCH:
        // Unlike the other things the watch lies on the positive side of y. ArmSvg turns it so
        // that this side points along the forearm towards the hand.
        s << Rect(-3.5, 2, 7, 3, 1, Fill(kGold) + Stroke(kGoldDark, 0.5));
        s << Circle(0, 3.5, 2.2, Fill(kChromeLight) + Stroke(kGoldDark, 0.5));
        s << Path("M0 3.5 L0 2 M0 3.5 L1.1 3.8", " fill=\"none\"" + Stroke(kNavy, 0.4));
        break;
    case ITEM_TUMBLER:
        s << Path("M-5 -9 L2 -9 L1.4 2 L-4.4 2 Z",
                  Fill(kWhite) + " fill-opacity=\"0.55\"" + Stroke(kGlassEdge, 0.5));
        s << Path("M-4.7 -4.5 L1.7 -4.5 L1.4 2 L-4.4 2 Z", Fill(kWhisky) + " opacity=\"0.85\"");
        break;
    case ITEM_GLASSES:
        s << Circle(-5, -2, 3.4, Fill(kWhite) + " fill-opacity=\"0.2\"" + Stroke(kWireFrame, 0.8));
        s << Circle(3, -2, 3.4, Fill(kWhite) + " fill-opacity=\"0.2\"" + Stroke(kWireFrame, 0.8));
        s << Path("M-1.6 -2.3 Q-1 -3.2 -0.4 -2.3", " fill=\"none\"" + Stroke(kWireFrame, 0.7));
        break;
    case ITEM_CLOTH:
        s << Path("M-4 -3 L4 -4 L5 3 L-3 4 Z", Fill(kPolishingCloth) + Stroke(kLinenEdge, 0.5));
        break;
    case ITEM_LIPSTICK:
        s << Rect(-1.4, -3, 2.8, 5, 0.5, Fill(kGold));
        s << Path("M-1.1 -3 L-1.1 -6.5 L1.1 -8 L1.1 -3 Z", Fill(kLipstick));
        break;
    case ITEM_COMPACT:
        s << Circle(0, -6, 6.2, Fill(kGold) + Stroke(kGoldDark, 0.7));
        s << Circle(0, -6, 4.8, Fill(kMirror) + Stroke(kGlassEdge, 0.4));
        s << Path("M-2.6 -8.6 L0.6 -9.6", " fill=\"none\"" + Stroke(kWhite, 0.9));
        break;
    case ITEM_NAIL_FILE:
        s << Path("M0 0 L7 -7", " fill=\"none\"" + Stroke(kNailFile, 1.4));
        break;
    case ITEM_FAN:
    // Both fans are the same drawing. The fluttering comes from the two poses, which hold the hand
    // at different angles.
    case ITEM_FAN_TILTED: {
        // A folding fan spread above the hand.
        s << Path("M0 0 L-10 -12 A15.6 15.6 0 0 1 10 -12 Z", Fill(kShawl) + Stroke(kGold, 0.8));
        // Seven ribs fanned about the upright, 0.19 radians apart. The outer ones lean about 33
        // degrees, which keeps them inside the fan's edge at about 40, and 15 units keeps them
        // short of its rim at 15.6.
        for (int i = -3; i <= 3; ++i) {
            const double a = -M_PI / 2 + i * 0.19;
            s << Path("M0 0 L" + Pt(15 * cos(a), 15 * sin(a)), " fill=\"none\"" + Stroke(kGold, 0.45));
        }
        s << Path("M-7.4 -8.9 A11.6 11.6 0 0 1 7.4 -8.9", " fill=\"none\"" + Stroke(kGoldLight, 0.6));
        break;
    }
    case ITEM_BILLS:
        // Five notes, each turned about the hand by 14 degrees more than the last, from -28 to 28.
        // The later ones overlap those before them, as in a hand of cards.
        for (int i = -2; i <= 2; ++i)
            s << "<g transform=\"rotate(" + N(i * 14.0) + ")\">" +
                     Rect(-3.8, -14, 7.6, 13, 0.6, Fill(kBanknote) + Stroke(kBanknoteInk, 0.5)) +
                     Circle(0, -8, 1.8, " fill=\"none\"" + Stroke(kBanknoteInk, 0.5)) + "</g>";
        break;
    case ITEM_PUFF:
        s << Circle(0, -2.5, 3.6, Fill(kPowderPuff) + Stroke(kPowderPuffEdge, 0.5));
        s << Circle(-1, -3.4, 1.1, Fill(kWhite) + " opacity=\"0.6\"");
        break;
    // The ring is drawn by HandSvg, so that it sits on the finger and turns with it; here it
    // leaves an empty group.
    case ITEM_RING:
    case ITEM_NONE:
        break;
    }
    s << "</g>";
    return s.o.str();
}

// Draws the hand with its fingers pointing up from the wrist at (0, 0), then turns, enlarges and
// moves it into place. Outlines are enlarged too, so a width of 0.6 comes out as 0.75.
std::string HandSvg(const Look& l, const Arm& a, double forearmAngle) {
    const char* skin = l.skin;
    const char* line = l.skinLine;
    Svg s;
    // The fingers carry on from the forearm, turned by the pose's angle.
    const double deg = forearmAngle * 180 / M_PI + 90 + a.angle;
    // The 90 degrees in the turn make up for the two conventions: a forearm pointing straight up
    // has the angle -90, and the fingers, drawn pointing up, then need no turn at all.
    s << "<g transform=\"translate(" + Pt(a.x, a.y) + ") rotate(" + N(deg) + ") scale(1.25)\">";
    const std::string skinAttrs = Fill(skin) + Stroke(line, 0.6);
    switch (a.hand) {
    case HAND_OPEN:
        for (int i = 0; i < 4; ++i)
            s << Rect(-3.2 + i * 1.7, -8.8 + (i == 0 || i == 3 ? 1.2 : 0), 1.5, 5.2, 0.75, skinAttrs);
        s << Ellipse(3.8, -2.4, 1.1, 2.6, skinAttrs);
        // The palm comes last and without an outline, so that it hides the lower ends of the
        // fingers and thumb and the hand looks like one piece. The outer two fingers are 1.2
        // shorter than the middle ones.
        s << Ellipse(0, -1.6, 3.6, 3.4, Fill(skin));
        break;
    case HAND_FLAT:
        s << Ellipse(0, -3.5, 3.4, 5.6, skinAttrs);
        s << Ellipse(-3, -2, 1, 2.2, skinAttrs);
        break;
    case HAND_POINT:
        s << Rect(-0.8, -11, 1.8, 8, 0.9, skinAttrs);
        s << Ellipse(0, -1.5, 3.4, 3.4, skinAttrs);
        s << Path("M-2.4 -3 L2.4 -3", " fill=\"none\"" + Stroke(line, 0.5));
        break;
    case HAND_V:
        // Two fingers from the same root, turned 12 degrees to either side. The fist is painted
        // afterwards over the place where they cross.
        s << "<g transform=\"rotate(-12)\">" << Rect(-0.9, -11, 1.8, 8, 0.9, skinAttrs) << "</g>";
        s << "<g transform=\"rotate(12)\">" << Rect(-0.9, -11, 1.8, 8, 0.9, skinAttrs) << "</g>";
        s << Ellipse(0, -1.5, 3.4, 3.4, skinAttrs);
        break;
    case HAND_PINCH:
        s << Ellipse(0, -1.8, 3.2, 3.6, skinAttrs);
        s << Ellipse(1.2, -5.2, 1, 1.8, skinAttrs);
        s << Ellipse(-1.2, -5.2, 1, 1.8, skinAttrs);
        break;
    case HAND_FIST:
    case HAND_HOLD:
        s << Ellipse(0, -2, 3.6, 3.8, skinAttrs);
        s << Path("M-2.8 -3.6 L2.8 -3.6 M-2.8 -1.8 L2.8 -1.8", " fill=\"none\"" + Stroke(line, 0.45));
        break;
    }
    // Painted inside the hand's group, so that it follows the fingers through turn and scale. It
    // goes on top of every hand shape, but its place suits the flat hand.
    if (a.item == ITEM_RING)
        s << Circle(-1.6, -5, 0.9, Fill(kGoldLight) + Stroke(kGoldDark, 0.4))
          << Circle(-1.6, -5, 0.4, Fill(kRingStone));
    s << "</g>";
    return s.o.str();
}

// One arm reaching from its shoulder to its hand, with the sleeve and what it holds.
std::string ArmSvg(const Look& l, const Arm& a, bool left, double dy) {
    // An arm that is down rests below the table's edge and gives no drawing at all, so callers can
    // add both arms without testing.
    if (!a.up) return "";
    const Point s = Shoulder(l, left, dy);
    const Point h{a.x, a.y};
    const Point e = Elbow(s, h, left);
    // The direction from the elbow to the hand in radians. The cuffs, the hand and the watch are
    // all lined up with it.
    const double forearm = std::atan2(h.y - e.y, h.x - e.x);
    const char* sleeve = l.sleeve ? l.sleeve : l.skin;
    const char* edge = l.sleeve ? OutlineOf(l) : l.skinLine;
    Svg o;
    // What is held sits behind the fingers.
    if (a.item != ITEM_NONE && a.item != ITEM_RING && a.item != ITEM_WATCH && a.item != ITEM_STYLUS &&
        a.item != ITEM_NAIL_FILE && a.item != ITEM_LIPSTICK)
        o << ItemSvg(a.item, h.x, h.y, a.angle * 0.3);
    const std::string d = "M" + Pt(s.x, s.y) + " L" + Pt(e.x, e.y) + " L" + Pt(h.x, h.y);
    // The outline is one wide stroke along the whole arm, and the sleeve is laid over it in
    // narrower strokes. What stays visible is half the difference: 0.7 on each side of the upper
    // arm and 1.3 along the thinner forearm.
    o << Path(d, " fill=\"none\"" + Stroke(edge, 10.2));
    o << Path("M" + Pt(s.x, s.y) + " L" + Pt(e.x, e.y), " fill=\"none\"" + Stroke(sleeve, 8.8));
    // The forearm is a stroke of its own because it is narrower than the upper arm. Its round end
    // overlaps the other at the elbow and hides the seam.
    o << Path("M" + Pt(e.x, e.y) + " L" + Pt(h.x, h.y),
              " fill=\"none\"" + Stroke(l.sleeve ? sleeve : l.skin, 7.6));
    if (l.outfit == SUIT || l.outfit == BLAZER || l.outfit == TWEED) {
        // A shirt cuff at the wrist.
        const Point c{h.x - 3.2 * cos(forearm), h.y - 3.2 * sin(forearm)};
        // A short, wide stroke across the wrist, from 4.4 to 2.4 units behind the hand's point.
        // The hand is painted after it and covers its front edge.
        o << Path("M" + Pt(c.x - 1.2 * cos(forearm), c.y - 1.2 * sin(forearm)) + " L" +
                      Pt(c.x + 0.8 * cos(forearm), c.y + 0.8 * sin(forearm)),
                  " fill=\"none\"" + Stroke(kDressShirt, 6.8));
    }
    if (l.outfit == CARDIGAN || l.outfit == SHAWL_DRESS)
        o << Circle(h.x - 3.6 * cos(forearm), h.y - 3.6 * sin(forearm), 3.6,
                    Fill(l.sleeve) + Stroke(edge, 0.6));
    // The hand comes after sleeve and cuff and after whatever it grips, so the fingers close over
    // the thing. The watch and the slim tools below are exceptions and go on top.
    o << HandSvg(l, a, forearm);
    // The watch ignores the hand's own angle. It starts 6 units back along the forearm and its
    // face lies 3.5 units forward from there, so it ends up 2.5 units short of the hand's point,
    // on the wrist.
    if (a.item == ITEM_WATCH)
        o << ItemSvg(ITEM_WATCH, h.x - 6 * cos(forearm), h.y - 6 * sin(forearm), forearm * 180 / M_PI - 90);
    // Slim things would vanish behind the fingers, so they are painted over them, 3 units higher
    // and turned by the full angle instead of 0.3 of it.
    if (a.item == ITEM_STYLUS || a.item == ITEM_NAIL_FILE || a.item == ITEM_LIPSTICK)
        o << ItemSvg(a.item, h.x, h.y - 3, a.angle);
    return o.o.str();
}

// Little marks over the figure: steam, spray, sparkle, notes, a heart.
std::string ExtrasSvg(const Pose& p) {
    // Marks that belong to a moment and not to the body. They are placed from the pose's hands
    // without looking whether an arm is raised, so a pose that sets one also has to raise the arm
    // it belongs to.
    Svg s;
    // Two wisps, 3 units apart, over the cup. The cups are held in the right hand, so that is
    // where the steam rises.
    if (p.steam)
        for (int i = 0; i < 2; ++i)
            s << Path("M" + Pt(p.right.x - 4 + i * 3, p.right.y - 11) +
                          " c-1.5 -2 1.5 -3 0 -5 c-1.5 -2 1.5 -3 0 -5",
                      " fill=\"none\"" + Stroke(kWhite, 0.8) + " opacity=\"0.75\"");
    // Six drops in two rows of three to the left of the right hand, between the spray and the
    // face.
    if (p.mist)
        for (int i = 0; i < 6; ++i)
            s << Circle(p.right.x - 4 - (i % 3) * 1.8, p.right.y - 12 + (i / 3) * 1.6, 0.6,
                        Fill(kMist) + " opacity=\"0.9\"");
    if (p.sparkle) {
        const double x = p.left.x - 5, y = p.left.y - 12;
        s << Path("M" + Pt(x, y - 4) + " L" + Pt(x + 1, y - 1) + " L" + Pt(x + 4, y) + " L" +
                      Pt(x + 1, y + 1) + " L" + Pt(x, y + 4) + " L" + Pt(x - 1, y + 1) + " L" + Pt(x - 4, y) +
                      " L" + Pt(x - 1, y - 1) + " Z",
                  Fill(kSparkle) + Stroke(kGold, 0.4));
    }
    if (p.notes) {
        // The notes and the heart stand at fixed places in the cel and do not follow the head or
        // the hand.
        s << Path("M78 12 L78 4 L84 2 L84 10", " fill=\"none\"" + Stroke(kNavy, 0.9));
        s << Ellipse(76.8, 12.2, 1.6, 1.2, Fill(kNavy)) << Ellipse(82.8, 10.2, 1.6, 1.2, Fill(kNavy));
    }
    if (p.heart)
        s << Path("M80 28 C78 25 74 26 75 29 C76 32 80 34 80 35 C80 34 84 32 85 29 C86 26 82 25 80 28 Z",
                  Fill(kHeart) + Stroke(kHeartEdge, 0.5));
    return s.o.str();
}

// A whole figure in one pose (habit cels), or its parts (seated and gesture cels).
enum CelKind { CEL_WHOLE, CEL_HEAD, CEL_BODY };

// Draws a head or a body on its own. The seated picture keeps its parts apart, so a new face needs
// no new body, and the gestures use the body part alone. The body includes any raised arm; the
// hair, even when long, belongs to the head.
std::string CelSvg(const Look& l, const Pose& p, CelKind kind) {
    Svg s;
    if (kind != CEL_BODY) {
        // Long hair falls behind the shoulders: it goes with the head.
        s << HeadSvg(l, p);
    }
    if (kind != CEL_HEAD) {
        s << TorsoSvg(l, p.bodyDy);
        // An arm behind the head could not be ordered correctly in a cel without the head, so it
        // is left out here; WholeCelSvg draws it.
        const bool leftBehind = p.left.behindHead, rightBehind = p.right.behindHead;
        if (!leftBehind) s << ArmSvg(l, p.left, true, p.bodyDy);
        if (!rightBehind) s << ArmSvg(l, p.right, false, p.bodyDy);
    }
    if (kind == CEL_WHOLE) s << ExtrasSvg(p);
    return s.o.str();
}

// The head must be drawn over the torso in whole cels, and a hand behind the head before it.
std::string WholeCelSvg(const Look& l, const Pose& p) {
    Svg s;
    // Of the habits, NECK is the one that needs this order. The arm behind the head goes between
    // torso and head, while the other arm is still painted in front of both, as in the usual case
    // below.
    if (p.left.behindHead || p.right.behindHead) {
        s << TorsoSvg(l, p.bodyDy);
        if (p.left.behindHead) s << ArmSvg(l, p.left, true, p.bodyDy);
        if (p.right.behindHead) s << ArmSvg(l, p.right, false, p.bodyDy);
        s << HeadSvg(l, p);
        if (!p.left.behindHead) s << ArmSvg(l, p.left, true, p.bodyDy);
        if (!p.right.behindHead) s << ArmSvg(l, p.right, false, p.bodyDy);
        s << ExtrasSvg(p);
        return s.o.str();
    }
    // The usual order: the head over the collar, then the arms over the face, so that a hand can
    // cover a mouth or hold a phone to an ear, and the little marks on top.
    s << TorsoSvg(l, p.bodyDy);
    s << HeadSvg(l, p);
    s << ArmSvg(l, p.left, true, p.bodyDy);
    s << ArmSvg(l, p.right, false, p.bodyDy);
    s << ExtrasSvg(p);
    return s.o.str();
}

// ---------------------------------------------------------------- pictures

using shellart::Cel;
using shellart::Picture;

// Names the archive after the character's entry in the table, which ends with an iId of -1. An
// unknown id gives an empty name; MakeCharacter passes ids taken from the same table, so there the
// search succeeds.
std::string ArchiveOf(int id) {
    const AICharacterRecord* table = GetAICharacterTable();
    for (int i = 0; table[i].iId != -1; ++i)
        if (table[i].iId == id) return std::string(table[i].szName) + ".prf";
    return "";
}

// Lays the cels side by side in one SVG and lists the rectangle of each. With mirrored set, each
// cel is flipped within its own place, so cel i shows the same pose in both pictures and one track
// can play either.
Picture MakePicture(int number, const std::string& archive, const Look& l,
                    const std::vector<std::string>& cels, bool mirrored) {
    Picture pic;
    pic.number = number;
    pic.archive = archive;
    pic.trim = false;
    std::ostringstream o;
    // The sheet is as wide as all the cels together. The definitions stand once at its head,
    // before the first cel that refers to them.
    o << shellart::SvgOpen(CEL_W * int(cels.size()), CEL_H) << Defs(l);
    for (size_t i = 0; i < cels.size(); ++i) {
        std::string t = "translate(" + std::to_string(int(i) * CEL_W) + " 0)";
        if (mirrored) t += " translate(" + std::to_string(CEL_W) + " 0) scale(-1 1)";
        // A nested svg for each cel cuts off what sticks out of it, such as an arm, so it cannot
        // spill into the next cel. The flip maps x to CEL_W - x inside that frame, which leaves
        // the frame itself in place.
        o << "<svg x=\"" << int(i) * CEL_W << "\" y=\"0\" width=\"" << CEL_W << "\" height=\"" << CEL_H
          << "\" viewBox=\"0 0 " << CEL_W << " " << CEL_H << "\" overflow=\"hidden\"><g"
          << (mirrored ? " transform=\"translate(" + std::to_string(CEL_W) + " 0) scale(-1 1)\""
                       : std::string())
          << ">" << cels[i] << "</g></svg>\n";
    }
    o << "</svg>\n";
    // The name under which the sheet is stored has to be the same as the one given in every cel
    // below.
    pic.svgs["figure.svg"] = o.str();
    for (size_t i = 0; i < cels.size(); ++i)
        pic.cels.push_back({"figure.svg", int(i) * CEL_W, 0, CEL_W, CEL_H});
    return pic;
}

// Writes a track in the form in which it is stored: one byte for the cel, one for the ticks. {1,
// 3}, {2, 4} becomes 1, 3, 2, 4. Both are cut to 8 bits, so neither may exceed 255.
std::vector<uint8_t> Pairs(std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<uint8_t> out;
    for (auto [cel, ticks] : pairs) {
        out.push_back(uint8_t(cel));
        out.push_back(uint8_t(ticks));
    }
    return out;
}

// The seated picture's cels: rest, three blinks, eight mouths, the body.
std::vector<std::string> SeatedCels(const Look& l) {
    // The order is a contract: 0 is rest, 1 to 3 the eyes, 4 to 11 the mouths and 12 the body,
    // thirteen cels in all. The blink tracks point to these numbers, so a cel added in front would
    // shift what they play.
    std::vector<std::string> cels;
    Pose rest;
    cels.push_back(CelSvg(l, rest, CEL_HEAD));
    // These become cels 1, 2 and 3. A blink in kBlinks runs half, shut, half, which is 1, 2, 1,
    // and its glance starts with cel 3.
    for (Eyes e : {EYES_HALF, EYES_SHUT, EYES_GLANCE}) {
        Pose p;
        p.eyes = e;
        cels.push_back(CelSvg(l, p, CEL_HEAD));
    }
    // Cels 4 to 11 change just the mouth; the eyes stay open as at rest.
    for (Mouth m : {MOUTH_MBP, MOUTH_FV, MOUTH_TH, MOUTH_EE, MOUTH_AA, MOUTH_OH, MOUTH_OO, MOUTH_MID}) {
        Pose p;
        p.mouth = m;
        cels.push_back(CelSvg(l, p, CEL_HEAD));
    }
    // The resting pose has both arms down, so this last cel is the torso alone.
    cels.push_back(CelSvg(l, rest, CEL_BODY));
    return cels;
}

// ---------------------------------------------------------------- habits

struct Animation {
    std::vector<Pose> poses;                     // cel by cel
    // The first number is an index into poses, the second how long that cel stays. HabitOf fills
    // both variants, the second mostly as a longer run of the first; GestureOf fills only the
    // first.
    std::vector<std::pair<int, int>> variant[2]; // pairs {cel, ticks}
};

// Makes a raised arm with the hand at (x, y) in the cel. An Arm made without it has up at false
// and is not drawn, whatever its other fields say.
Arm Up(double x, double y, HandShape hand, Item item = ITEM_NONE, double angle = 0) {
    Arm a;
    a.up = true;
    a.x = x, a.y = y, a.hand = hand, a.item = item, a.angle = angle;
    return a;
}

// A head turned aside with the eyes going along. Negative numbers look to the left of the picture,
// positive ones to the right, towards the table.
Pose Look_(double turn, double gaze, double dx = 0) {
    Pose p;
    p.turn = turn;
    p.gazeX = gaze;
    p.headDx = dx;
    return p;
}

// Out to the cels in order and back, holding the last one: the common shape of a habit.
Animation OutAndBack(std::vector<Pose> poses, int step, int hold, int hold2) {
    // Four poses with a step of 5 and a hold of 50 play 0, 1, 2 for 5 ticks each, 3 for 50, then
    // 2, 1, 0 for 5 each: 80 ticks in all. The second variant differs only in using hold2.
    Animation a;
    a.poses = std::move(poses);
    const int n = int(a.poses.size());
    for (int v = 0; v < 2; ++v) {
        for (int i = 0; i < n; ++i)
            a.variant[v].push_back({i, i == n - 1 ? (v == 0 ? hold : hold2) : step});
        // Starts one before the last cel, which has just been held, and ends on the first, so the
        // figure is back at rest when the track is over.
        for (int i = n - 2; i >= 0; --i)
            a.variant[v].push_back({i, step});
    }
    return a;
}

// A motion that repeats its last cels: out to cel k, then between k and k+1 `times` times, and back.
Animation Repeat(std::vector<Pose> poses, int step, int times0, int times1, int beat) {
    // The last two poses are the beat, the ones before them the way there. Four poses with a step
    // of 6, three times and a beat of 5 give 0, 1, 2 for 6 each, then 3, 2 three times for 5 each,
    // then 1, 0 for 6 each: 60 ticks. At least two poses are needed, since k is n - 2.
    Animation a;
    a.poses = std::move(poses);
    const int n = int(a.poses.size());
    const int k = n - 2;
    for (int v = 0; v < 2; ++v) {
        for (int i = 0; i <= k; ++i)
            a.variant[v].push_back({i, step});
        const int times = v == 0 ? times0 : times1;
        for (int t = 0; t < times; ++t) {
            a.variant[v].push_back({k + 1, beat});
            a.variant[v].push_back({k, beat});
        }
        // The beats end on cel k, so the way back starts with the one before it.
        for (int i = k - 1; i >= 0; --i)
            a.variant[v].push_back({i, step});
    }
    return a;
}

// Turns a habit's name from the character table into its poses and two tracks. The helpers below
// build the motions that several names share; the rest is spelled out at its name. The first pose
// is rest throughout, and the tracks close on it, so a habit joins smoothly to the figure sitting
// still.
Animation HabitOf(const Look& l, const std::string& name) {
    // Half the width of the face as it is drawn, after scaling. Hands that touch the head are
    // placed from it and so fit every face: 15.6 becomes 17.78, and cheekX is then 66.78.
    const double rx = l.faceRx * HEAD_SCALE;
    // The mouth's centre at the default turn, moved to where the scaled head has it: (51.9, 41.6)
    // lands at about (52.17, 39.02). It takes no account of a tilt or turn, so poses with either
    // aim by an added offset.
    const Point mouth = OnHead(50 + 1.9, HEAD_CY + 9.6);
    const double cheekX = 50 + rx - 1, mouthX = mouth.x, mouthY = mouth.y;
    Pose rest;
    // Starts from the resting pose and lets the caller change a few fields. The function runs at
    // once, so capturing local variables by reference is fine even where they change afterwards.
    auto pose = [&](const std::function<void(Pose&)>& f) {
        Pose p;
        f(p);
        return p;
    };
    auto lookSide = [&](bool left, bool smile) {
        std::vector<Pose> ps{rest};
        // The eyes move first and the head follows in the next cel, which makes the look seem
        // natural.
        ps.push_back(pose([&](Pose& p) { p.gazeX = left ? -1.1 : 1.4; }));
        ps.push_back(pose([&](Pose& p) {
            p.turn = left ? -2.6 : 3.6;
            p.gazeX = left ? -1.2 : 1.4;
            p.headDx = left ? -1.4 : 1.2;
            if (smile) p.mouth = MOUTH_SMILE;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.turn = left ? -2.8 : 3.8;
            p.gazeX = left ? -1.2 : 1.4;
            p.headDx = left ? -1.6 : 1.4;
            p.brows = 0.8;
            p.mouth = smile ? MOUTH_GRIN : MOUTH_REST;
            if (smile) p.eyes = EYES_HAPPY;
        }));
        return OutAndBack(ps, 5, 50, 90);
    };
    // The cup comes up, is drunk from in cel 3 and goes down to a smile in cel 4. The steam is
    // shown while the cup is away from the face, in cels 1 and 4, and only if the drink is hot.
    auto coffee = [&](Item cup, bool steam) {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(64, 60, HAND_HOLD, cup);
            p.steam = steam;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(58, 48, HAND_HOLD, cup, -10);
            p.eyes = EYES_HALF;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(mouthX + 2, mouthY + 5, HAND_HOLD, cup, -25);
            p.eyes = EYES_SHUT;
            p.tilt = -3;
            p.mouth = MOUTH_OO;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(62, 58, HAND_HOLD, cup);
            p.eyes = EYES_HAPPY;
            p.mouth = MOUTH_SMILE;
            p.steam = steam;
        }));
        Animation a;
        a.poses = ps;
        // One sip and a pause with a smile, 112 ticks in all. The second variant takes two sips
        // with a shorter pause between them and lasts 164.
        a.variant[0] = {{1, 8}, {2, 6}, {3, 40}, {2, 6}, {4, 40}, {1, 8}, {0, 4}};
        a.variant[1] = {{1, 8},  {2, 6}, {3, 30}, {2, 6}, {4, 20}, {2, 6},
                        {3, 30}, {2, 6}, {4, 40}, {1, 8}, {0, 4}};
        return a;
    };
    // (hx, hy) is where the fingers touch the head. The last two poses lie 2.5 by 1.5 units apart,
    // and Repeat goes to and fro between them, three times or six.
    auto scratch = [&](double hx, double hy) {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(66, 46, HAND_OPEN); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(hx, hy, HAND_PINCH, ITEM_NONE, -20);
            p.gazeY = -1, p.brows = 1.2, p.mouth = MOUTH_OO, p.tilt = 3;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(hx + 2.5, hy + 1.5, HAND_PINCH, ITEM_NONE, -10);
            p.gazeY = -1, p.brows = 1.2, p.mouth = MOUTH_OO, p.tilt = 3;
        }));
        return Repeat(ps, 6, 3, 6, 5);
    };
    // The hand comes up under the chin, then the eyes wander up and back in the last two poses
    // while the hand moves by about a unit.
    auto chinHand = [&](HandShape shape, Eyes eyes, double gaze) {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(62, 58, shape); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(55, 50, shape, ITEM_NONE, 10);
            p.gazeX = gaze, p.eyes = eyes, p.mouth = MOUTH_FLAT;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(56, 51.5, shape, ITEM_NONE, 10);
            p.gazeX = gaze, p.gazeY = -0.7, p.eyes = eyes, p.mouth = MOUTH_FLAT, p.brows = 0.8;
        }));
        return Repeat(ps, 6, 2, 4, 14);
    };
    // The positive tilt leans the head to the right, onto the hand at cheekX, and headDy lets it
    // sink a little. The last pose goes slightly further and is the one that is held.
    auto cheek = [&](HandShape shape, bool bored) {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(64, 58, shape); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(cheekX, 44, shape, ITEM_NONE, -15);
            p.tilt = 7, p.headDy = 1, p.eyes = EYES_HALF, p.mouth = bored ? MOUTH_FLAT : MOUTH_SMILE;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(cheekX, 44.5, shape, ITEM_NONE, -15);
            p.tilt = 8, p.headDy = 1.4, p.eyes = bored ? EYES_SHUT : EYES_HAPPY,
            p.mouth = bored ? MOUTH_FLAT : MOUTH_SMILE;
        }));
        return OutAndBack(ps, 6, 70, 120);
    };
    // Either way two poses are added, so both kinds of yawn have the same cel numbers (1 the
    // start, 2 the yawn, 3 the smile after it) and share the tracks below.
    auto yawn = [&](bool covered) {
        std::vector<Pose> ps{rest};
        if (covered) {
            ps.push_back(pose([&](Pose& p) {
                p.right = Up(60, 54, HAND_OPEN);
                p.mouth = MOUTH_AA, p.eyes = EYES_HALF;
            }));
            ps.push_back(pose([&](Pose& p) {
                p.right = Up(mouthX, mouthY + 1, HAND_FLAT, ITEM_NONE, 70);
                p.mouth = MOUTH_YAWN, p.eyes = EYES_SHUT, p.tilt = -4, p.brows = 1;
            }));
        } else {
            ps.push_back(pose([&](Pose& p) {
                p.left = Up(30, 40, HAND_FIST), p.right = Up(70, 40, HAND_FIST);
                p.mouth = MOUTH_AA, p.eyes = EYES_HALF;
            }));
            ps.push_back(pose([&](Pose& p) {
                // Both fists go up beside the head in a stretch, and the body lifts by one unit
                // with them.
                p.left = Up(24, 16, HAND_FIST), p.right = Up(76, 16, HAND_FIST);
                p.mouth = MOUTH_YAWN, p.eyes = EYES_SHUT, p.tilt = -4, p.brows = 1.2, p.bodyDy = -1;
            }));
        }
        ps.push_back(pose([&](Pose& p) {
            p.mouth = MOUTH_SMILE;
            p.eyes = EYES_HALF;
        }));
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 8}, {2, 50}, {1, 8}, {3, 30}, {0, 4}};
        a.variant[1] = {{1, 10}, {2, 80}, {1, 10}, {3, 50}, {0, 4}};
        return a;
    };
    // Filing and admiring share the first two poses. Filing then returns early with a to-and-fro
    // motion of the right hand; the other path has its own tracks, as its cels are not played in
    // order.
    auto nails = [&](bool file) {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(42, 54, HAND_FIST, ITEM_NONE, 40);
            p.eyes = EYES_GLANCE;
        }));
        if (file) {
            ps.push_back(pose([&](Pose& p) {
                p.left = Up(42, 54, HAND_OPEN, ITEM_NONE, 30);
                p.right = Up(52, 54, HAND_PINCH, ITEM_NAIL_FILE, -60);
                p.eyes = EYES_GLANCE, p.mouth = MOUTH_FLAT;
            }));
            ps.push_back(pose([&](Pose& p) {
                p.left = Up(42, 54, HAND_OPEN, ITEM_NONE, 30);
                p.right = Up(48, 51, HAND_PINCH, ITEM_NAIL_FILE, -60);
                p.eyes = EYES_GLANCE, p.mouth = MOUTH_FLAT;
            }));
            return Repeat(ps, 6, 5, 9, 5);
        }
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(46, 48, HAND_FIST, ITEM_NONE, 40);
            p.eyes = EYES_GLANCE, p.mouth = MOUTH_OO;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 46, HAND_OPEN, ITEM_NONE, 20);
            p.eyes = EYES_OPEN, p.gazeX = -0.8, p.mouth = MOUTH_SMILE;
        }));
        Animation a;
        a.poses = ps;
        // Looks at her nails, blows on them, admires them.
        a.variant[0] = {{1, 30}, {2, 20}, {1, 20}, {3, 30}, {1, 8}, {0, 4}};
        a.variant[1] = {{1, 40}, {2, 20}, {1, 20}, {2, 20}, {3, 50}, {1, 8}, {0, 4}};
        return a;
    };

    // The names are compared exactly, in capitals. Several names may lead to the same motion.
    if (name == "LOOK_LEFT" || name == "LOOK_TO_SIDE") return lookSide(true, false);
    if (name == "LOOK_RIGHT") return lookSide(false, false);
    if (name == "SMILE_LEFT") return lookSide(true, true);
    if (name == "SMILE_RIGHT") return lookSide(false, true);
    if (name == "LOOK" || name == "LOOKING") {
        // Cels 1 and 2 look left, 3 and 4 look right, and the tracks pass through rest between the
        // sides. The second variant starts with the right side.
        std::vector<Pose> ps{rest, Look_(-2.4, -1.2, -1.2), Look_(-2.6, -1.3, -1.4), Look_(3.4, 1.4, 1.2),
                             Look_(3.6, 1.5, 1.4)};
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 6}, {2, 40}, {1, 5}, {0, 5}, {3, 6}, {4, 40}, {3, 5}, {0, 4}};
        a.variant[1] = {{3, 6}, {4, 50}, {3, 5}, {0, 5}, {1, 6}, {2, 30}, {1, 5}, {0, 4}};
        return a;
    }
    if (name == "EAT") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(64, 58, HAND_PINCH, ITEM_COOKIE); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(mouthX + 3, mouthY + 4, HAND_PINCH, ITEM_COOKIE);
            p.mouth = MOUTH_OH, p.eyes = EYES_HALF;
        }));
        // The hand stays where it was and the mouth shuts on the cookie, which makes the bite.
        // After it cels 4 and 5 differ only in the mouth and are played in turn as chewing.
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(mouthX + 3, mouthY + 4, HAND_PINCH, ITEM_COOKIE);
            p.mouth = MOUTH_MBP, p.eyes = EYES_HAPPY;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(63, 57, HAND_PINCH, ITEM_COOKIE_BITTEN);
            p.mouth = MOUTH_MBP, p.eyes = EYES_HAPPY;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(63, 57, HAND_PINCH, ITEM_COOKIE_BITTEN);
            p.mouth = MOUTH_MID, p.eyes = EYES_HAPPY;
        }));
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 8}, {2, 8}, {3, 12}, {4, 8}, {5, 8}, {4, 8}, {5, 8}, {4, 8}, {1, 8}, {0, 4}};
        a.variant[1] = {{1, 8}, {2, 8}, {3, 12}, {4, 8}, {5, 8}, {4, 8}, {2, 8}, {3, 12},
                        {4, 8}, {5, 8}, {4, 8},  {5, 8}, {4, 8}, {1, 8}, {0, 4}};
        return a;
    }
    // One person leans on a fist and looks bored, the others rest the cheek on an open hand and
    // smile.
    if (name == "CHEEK") return cheek(l.id == 14 ? HAND_FIST : HAND_OPEN, l.id == 14);
    if (name == "REST") return cheek(HAND_FLAT, true);
    if (name == "SCRATCH_HEAD") return scratch(60, 14);
    if (name == "RUB_HEAD") return scratch(52, 12);
    if (name == "COFFEE") return coffee(l.id == 15 ? ITEM_PAPER_CUP : ITEM_MUG, true);
    if (name == "DRINKS") return coffee(ITEM_TUMBLER, false);
    if (name == "GROOMING" || name == "PRIMP") {
        // The widest hair needs the hands 4 units further out on each side, or they would sink
        // into it.
        const double spread = l.hairStyle == BIG ? 19 : 15;
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(36, 44, HAND_OPEN), p.right = Up(64, 44, HAND_OPEN);
            p.eyes = EYES_HALF;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(50 - spread, 22, HAND_OPEN, ITEM_NONE, 20),
            p.right = Up(50 + spread, 22, HAND_OPEN, ITEM_NONE, -20);
            p.gazeY = -0.8, p.mouth = MOUTH_SMILE, p.brows = 0.8;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(50 - spread - 1, 18, HAND_OPEN, ITEM_NONE, 25),
            p.right = Up(50 + spread + 1, 18, HAND_OPEN, ITEM_NONE, -25);
            p.gazeY = -0.8, p.mouth = MOUTH_SMILE, p.brows = 1, p.tilt = 3;
        }));
        return Repeat(ps, 6, 2, 4, 8);
    }
    if (name == "CHIN")
        return chinHand(l.id == 15 ? HAND_PINCH : HAND_FIST, EYES_OPEN, l.id == 17 ? 1.4 : -1.1);
    if (name == "HAPPY_LOOK") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.mouth = MOUTH_SMILE;
            p.brows = 0.8;
        }));
        ps.push_back(pose([&](Pose& p) {
            // The head's lift and the body's add up, so here the head rises by 1.8 units and the
            // shoulders by 0.6.
            p.mouth = MOUTH_GRIN, p.eyes = EYES_HAPPY, p.brows = 1.2, p.headDy = -1.2, p.bodyDy = -0.6;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.mouth = MOUTH_GRIN, p.eyes = EYES_HAPPY, p.brows = 1.2, p.headDy = 0.2, p.tilt = -3;
        }));
        return Repeat(ps, 6, 2, 4, 7);
    }
    if (name == "PALM_PILOT") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(42, 62, HAND_HOLD, ITEM_ORGANISER, 10);
            p.eyes = EYES_GLANCE;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(42, 60, HAND_HOLD, ITEM_ORGANISER, 10);
            p.right = Up(50, 56, HAND_PINCH, ITEM_STYLUS, -30);
            p.eyes = EYES_GLANCE, p.mouth = MOUTH_FLAT;
        }));
        // The same as the pose before except that the stylus has moved by 3 units each way; going
        // between the two looks like tapping.
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(42, 60, HAND_HOLD, ITEM_ORGANISER, 10);
            p.right = Up(47, 53, HAND_PINCH, ITEM_STYLUS, -30);
            p.eyes = EYES_GLANCE, p.mouth = MOUTH_FLAT;
        }));
        return Repeat(ps, 7, 4, 8, 6);
    }
    if (name == "FRESHEN_BREATH") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(64, 56, HAND_HOLD, ITEM_SPRAY); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(mouthX + 5, mouthY + 7, HAND_HOLD, ITEM_SPRAY, -20);
            p.mouth = MOUTH_AA, p.eyes = EYES_HALF;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(mouthX + 5, mouthY + 7, HAND_HOLD, ITEM_SPRAY, -20);
            p.mouth = MOUTH_AA, p.eyes = EYES_SHUT, p.mist = true;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(63, 56, HAND_HOLD, ITEM_SPRAY);
            p.mouth = MOUTH_SMILE, p.brows = 1, p.eyes = EYES_HAPPY;
        }));
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 8}, {2, 10}, {3, 14}, {2, 6}, {4, 40}, {1, 8}, {0, 4}};
        a.variant[1] = {{1, 8}, {2, 10}, {3, 12}, {2, 6}, {3, 12}, {2, 6}, {4, 50}, {1, 8}, {0, 4}};
        return a;
    }
    if (name == "SHAKE") {
        std::vector<Pose> ps{rest};
        // The two poses after rest are left and right, and with three poses Repeat goes to and fro
        // between exactly these two.
        ps.push_back(
            pose([&](Pose& p) { p.eyes = EYES_HALF, p.mouth = MOUTH_FLAT, p.turn = -1.5, p.headDx = -1.5; }));
        ps.push_back(
            pose([&](Pose& p) { p.eyes = EYES_HALF, p.mouth = MOUTH_FLAT, p.turn = 3.6, p.headDx = 1.5; }));
        return Repeat(ps, 6, 3, 5, 7);
    }
    if (name == "NECK") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(66, 50, HAND_OPEN); }));
        Arm behind = Up(60, 42, HAND_FLAT, ITEM_NONE, 80);
        // Puts the arm under the head in WholeCelSvg, so that the hand disappears behind the neck.
        behind.behindHead = true;
        ps.push_back(pose([&](Pose& p) {
            p.right = behind;
            p.tilt = -7, p.eyes = EYES_SHUT, p.mouth = MOUTH_EE;
        }));
        // The pose above has already copied the arm, so lowering it here affects only the next
        // one. The hand slides 3 units down the neck and back.
        behind.y = 45;
        ps.push_back(pose([&](Pose& p) {
            p.right = behind;
            p.tilt = -9, p.eyes = EYES_SHUT, p.mouth = MOUTH_EE;
        }));
        return Repeat(ps, 6, 3, 5, 8);
    }
    if (name == "YAWN") return yawn(l.id == 19);
    if (name == "NAILS") return nails(l.id == 19);
    // Both hands fly to the cheeks; taking them from rx lets them touch the edge of every face.
    if (name == "OOOO") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(38, 52, HAND_OPEN), p.right = Up(62, 52, HAND_OPEN);
            p.eyes = EYES_WIDE, p.mouth = MOUTH_OH, p.brows = 1.4;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(50 - rx + 1, 42, HAND_OPEN, ITEM_NONE, 15),
            p.right = Up(50 + rx - 1, 42, HAND_OPEN, ITEM_NONE, -15);
            p.eyes = EYES_WIDE, p.mouth = MOUTH_OH, p.brows = 1.8, p.headDy = -1;
        }));
        return OutAndBack(ps, 6, 40, 70);
    }
    // The ring is on the left hand, which is also the hand that the sparkle is placed from.
    if (name == "SHOW_RING") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.left = Up(40, 54, HAND_FLAT, ITEM_RING, 30); }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(36, 40, HAND_FLAT, ITEM_RING, 20);
            p.gazeX = -1.1, p.mouth = MOUTH_GRIN, p.brows = 1;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(36, 39, HAND_FLAT, ITEM_RING, 20);
            p.gazeX = -1.1, p.mouth = MOUTH_GRIN, p.eyes = EYES_HAPPY, p.brows = 1.2, p.sparkle = true;
        }));
        return Repeat(ps, 6, 2, 4, 10);
    }
    if (name == "CABBAGE_PATCH") {
        std::vector<Pose> ps{rest};
        for (int i = 0; i < 4; ++i) {
            // Quarter turns round a circle. For i = 0 to 3 the left fist is at (47, 56), (41, 60),
            // (35, 56) and (41, 52); the right one runs 0.6 radians ahead on its own circle, and
            // the head sways with them.
            const double a = i * M_PI / 2;
            ps.push_back(pose([&](Pose& p) {
                p.left = Up(41 + 6 * cos(a), 56 + 4 * sin(a), HAND_FIST);
                p.right = Up(59 + 6 * cos(a + 0.6), 56 + 4 * sin(a + 0.6), HAND_FIST);
                p.mouth = MOUTH_GRIN, p.eyes = EYES_HAPPY;
                p.headDx = 1.4 * cos(a), p.bodyDy = i % 2 ? -1 : 0, p.tilt = 3 * sin(a);
            }));
        }
        Animation a;
        a.poses = ps;
        for (int v = 0; v < 2; ++v) {
            // Three or six full rounds of the four cels, 5 ticks each, then rest: 64 or 124 ticks.
            // A round ends next to where it starts, so no way back is needed.
            for (int round = 0; round < (v == 0 ? 3 : 6); ++round)
                for (int i = 1; i <= 4; ++i)
                    a.variant[v].push_back({i, 5});
            a.variant[v].push_back({0, 4});
        }
        return a;
    }
    if (name == "POINTING") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(68, 56, HAND_POINT, ITEM_NONE, -40); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(84, 46, HAND_POINT, ITEM_NONE, -10);
            p.turn = 3.6, p.gazeX = 1.5, p.mouth = MOUTH_GRIN, p.brows = 1;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(85, 45, HAND_POINT, ITEM_NONE, -10);
            p.turn = 3.6, p.gazeX = 1.5, p.mouth = MOUTH_GRIN, p.eyes = EYES_WINK, p.brows = 1;
        }));
        return OutAndBack(ps, 6, 40, 70);
    }
    if (name == "CHECK_WATCH") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.left = Up(40, 62, HAND_FIST, ITEM_WATCH, 80); }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(52, 54, HAND_FIST, ITEM_WATCH, 90);
            p.eyes = EYES_GLANCE, p.brows = 1, p.mouth = MOUTH_FLAT;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(52, 54, HAND_FIST, ITEM_WATCH, 90);
            p.eyes = EYES_GLANCE, p.brows = 1.4, p.mouth = MOUTH_OO;
        }));
        return OutAndBack(ps, 6, 30, 60);
    }
    if (name == "CELL_PHONE") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(66, 54, HAND_HOLD, ITEM_PHONE); }));
        // Cels 2 to 5 are the same pose with four mouths. The tracks hold the smile for listening
        // and mix the others for talking.
        for (Mouth m : {MOUTH_SMILE, MOUTH_MID, MOUTH_AA, MOUTH_MBP})
            ps.push_back(pose([&](Pose& p) {
                p.right = Up(50 + rx + 2, 36, HAND_HOLD, ITEM_PHONE, -10);
                p.gazeX = -1, p.tilt = 4, p.mouth = m;
            }));
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 8},  {2, 20}, {3, 6}, {4, 6},  {5, 6}, {3, 6},
                        {2, 14}, {4, 6},  {3, 6}, {2, 20}, {1, 8}, {0, 4}};
        a.variant[1] = {{1, 8}, {2, 30}, {3, 6}, {4, 8}, {3, 6},  {5, 6}, {2, 20}, {3, 6},
                        {4, 6}, {5, 6},  {3, 6}, {4, 8}, {2, 30}, {1, 8}, {0, 4}};
        return a;
    }
    if (name == "RUB_EAR") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(68, 50, HAND_OPEN); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(50 + rx + 1, 33, HAND_PINCH, ITEM_NONE, -30);
            p.eyes = EYES_HALF, p.tilt = 4, p.mouth = MOUTH_FLAT;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(50 + rx + 1.5, 35, HAND_PINCH, ITEM_NONE, -20);
            p.eyes = EYES_HALF, p.tilt = 5, p.mouth = MOUTH_FLAT;
        }));
        return Repeat(ps, 6, 3, 6, 6);
    }
    if (name == "HEAD_BANG") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.eyes = EYES_SHUT, p.mouth = MOUTH_SMILE, p.headDy = 2.4, p.tilt = 4, p.notes = true;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.eyes = EYES_SHUT, p.mouth = MOUTH_SMILE, p.headDy = -1, p.tilt = -3, p.notes = true;
        }));
        return Repeat(ps, 5, 4, 8, 9);
    }
    if (name == "REMOVE_GLASSES") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(62, 46, HAND_PINCH); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(50 + rx - 2, 30, HAND_PINCH, ITEM_NONE, -30);
            p.eyes = EYES_HALF;
        }));
        ps.push_back(pose([&](Pose& p) {
            // Takes the glasses off the face while they are in the hand, or they would be seen
            // twice. The cels before this one still have them on, and the tracks go back through
            // those.
            p.glassesOff = true;
            p.right = Up(58, 58, HAND_PINCH, ITEM_GLASSES);
            p.left = Up(44, 60, HAND_HOLD, ITEM_CLOTH);
            p.eyes = EYES_HALF, p.mouth = MOUTH_FLAT;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.glassesOff = true;
            p.right = Up(57, 59, HAND_PINCH, ITEM_GLASSES);
            p.left = Up(47, 58, HAND_HOLD, ITEM_CLOTH);
            p.eyes = EYES_HALF, p.mouth = MOUTH_OO;
        }));
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 6}, {2, 8}, {3, 10}, {4, 8}, {3, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 6}, {0, 4}};
        a.variant[1] = {{1, 6}, {2, 8}, {3, 10}, {4, 8},  {3, 8}, {4, 8}, {3, 8},
                        {4, 8}, {3, 8}, {4, 8},  {3, 20}, {2, 8}, {1, 6}, {0, 4}};
        return a;
    }
    if (name == "MAKEUP") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 54, HAND_HOLD, ITEM_COMPACT);
            p.eyes = EYES_GLANCE;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 50, HAND_HOLD, ITEM_COMPACT);
            p.right = Up(mouthX + 3, mouthY + 3, HAND_PINCH, ITEM_LIPSTICK, -40);
            p.eyes = EYES_GLANCE, p.mouth = MOUTH_OO;
        }));
        // The lipstick has gone 2 units to the side and the lips are closed on it; alternating
        // with the pose before draws it along the mouth.
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 50, HAND_HOLD, ITEM_COMPACT);
            p.right = Up(mouthX + 5, mouthY + 3, HAND_PINCH, ITEM_LIPSTICK, -40);
            p.eyes = EYES_GLANCE, p.mouth = MOUTH_MBP;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 50, HAND_HOLD, ITEM_COMPACT);
            p.eyes = EYES_GLANCE, p.mouth = MOUTH_KISS;
        }));
        Animation a;
        a.poses = ps;
        a.variant[0] = {{1, 8}, {2, 10}, {3, 10}, {2, 10}, {3, 10}, {4, 30}, {1, 8}, {0, 4}};
        a.variant[1] = {{1, 8},  {2, 10}, {3, 10}, {2, 10}, {3, 10},
                        {2, 10}, {3, 10}, {4, 50}, {1, 8},  {0, 4}};
        return a;
    }
    if (name == "KISS_WINK") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(mouthX + 3, mouthY + 3, HAND_FIST, ITEM_NONE, -30);
            p.mouth = MOUTH_KISS, p.eyes = EYES_HALF;
        }));
        // The heart is shown in this last cel only, which OutAndBack holds longest, so it appears
        // with the wink and goes when the hand comes back.
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(72, 42, HAND_OPEN, ITEM_NONE, -30);
            p.mouth = MOUTH_SMILE, p.eyes = EYES_WINK, p.heart = true, p.turn = 3.6, p.gazeX = 1.4;
        }));
        return OutAndBack(ps, 7, 40, 70);
    }
    if (name == "FAN") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) { p.right = Up(66, 54, HAND_HOLD, ITEM_FAN, -20); }));
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(68, 44, HAND_HOLD, ITEM_FAN, -35);
            p.eyes = EYES_HALF, p.mouth = MOUTH_SMILE, p.tilt = -2;
        }));
        // The hand turns by 40 degrees between the two poses, but the fan by 0.3 of that, about 12
        // degrees, which gives a gentle flutter.
        ps.push_back(pose([&](Pose& p) {
            p.right = Up(67, 46, HAND_HOLD, ITEM_FAN_TILTED, 5);
            p.eyes = EYES_HALF, p.mouth = MOUTH_SMILE, p.tilt = -2;
        }));
        return Repeat(ps, 6, 5, 9, 5);
    }
    if (name == "MILLION_DOLLARS") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(44, 60, HAND_HOLD, ITEM_NONE), p.right = Up(54, 58, HAND_HOLD, ITEM_BILLS);
            p.mouth = MOUTH_SMILE;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(44, 52, HAND_OPEN, ITEM_NONE, 10), p.right = Up(54, 48, HAND_HOLD, ITEM_BILLS);
            p.mouth = MOUTH_GRIN, p.eyes = EYES_HAPPY, p.brows = 1.2;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(44, 51, HAND_OPEN, ITEM_NONE, 10), p.right = Up(55, 46, HAND_HOLD, ITEM_BILLS, 10);
            p.mouth = MOUTH_AA, p.eyes = EYES_WIDE, p.brows = 1.6, p.headDy = -1;
        }));
        return Repeat(ps, 7, 2, 4, 12);
    }
    if (name == "POWDER_FACE") {
        std::vector<Pose> ps{rest};
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 56, HAND_HOLD, ITEM_COMPACT);
            p.eyes = EYES_GLANCE;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 52, HAND_HOLD, ITEM_COMPACT);
            p.right = Up(50 + rx * 0.6 + 2, 38, HAND_PINCH, ITEM_PUFF, -20);
            p.eyes = EYES_HALF, p.mouth = MOUTH_OO;
        }));
        ps.push_back(pose([&](Pose& p) {
            p.left = Up(40, 52, HAND_HOLD, ITEM_COMPACT);
            p.right = Up(50 + rx * 0.6 + 1, 41, HAND_PINCH, ITEM_PUFF, -10);
            p.eyes = EYES_SHUT, p.mouth = MOUTH_OO;
        }));
        return Repeat(ps, 7, 3, 6, 7);
    }
    // Unknown names get a plain double blink of the whole figure.
    Animation a;
    // Lets a habit that has no motion here still get its picture and tracks. The first variant
    // shuts the eyes once, the second twice.
    a.poses = {rest, pose([](Pose& p) { p.eyes = EYES_SHUT; })};
    a.variant[0] = {{1, 5}, {0, 10}};
    a.variant[1] = {{1, 5}, {0, 5}, {1, 5}, {0, 5}};
    return a;
}

// ---------------------------------------------------------------- blackjack gestures

Animation GestureOf(const std::string& name) {
    // The gestures are drawn as bodies without a head, so a pose here sets nothing but arms: an
    // expression would not be seen. For the same reason there is no resting cel, and a track
    // starts with the arm already raised.
    auto body = [](const std::function<void(Pose&)>& f) {
        Pose p;
        f(p);
        return p;
    };
    Animation a;
    if (name == "BJ_HIT") {
        // A finger taps the table for another card.
        a.poses = {body([](Pose& p) { p.right = Up(64, 58, HAND_POINT, ITEM_NONE, 120); }),
                   body([](Pose& p) { p.right = Up(60, 64, HAND_POINT, ITEM_NONE, 150); }),
                   body([](Pose& p) { p.right = Up(60, 70, HAND_POINT, ITEM_NONE, 160); })};
        // Two taps: the finger goes down to cel 2, comes up to 1 and goes down again before it
        // returns.
        a.variant[0] = {{0, 5}, {1, 5}, {2, 6}, {1, 5}, {2, 8}, {0, 6}};
    } else if (name == "BJ_STAND") {
        // The flat hand waves over the cards: no more.
        a.poses = {body([](Pose& p) { p.right = Up(62, 62, HAND_FLAT, ITEM_NONE, 60); }),
                   body([](Pose& p) { p.right = Up(74, 62, HAND_FLAT, ITEM_NONE, 70); }),
                   body([](Pose& p) { p.right = Up(54, 63, HAND_FLAT, ITEM_NONE, 80); })};
        a.variant[0] = {{0, 5}, {1, 7}, {2, 7}, {1, 7}, {2, 7}, {0, 6}};
    } else if (name == "BJ_DOUBLE") {
        // One finger up: double.
        a.poses = {body([](Pose& p) { p.right = Up(66, 60, HAND_FIST); }),
                   body([](Pose& p) { p.right = Up(66, 50, HAND_POINT, ITEM_NONE, -10); }),
                   body([](Pose& p) { p.right = Up(66, 48, HAND_POINT, ITEM_NONE, -10); })};
        a.variant[0] = {{0, 5}, {1, 8}, {2, 24}, {1, 8}, {0, 6}};
    } else if (name == "BJ_SPLIT") {
        // Two fingers apart: split them.
        a.poses = {body([](Pose& p) { p.right = Up(66, 58, HAND_FIST); }),
                   body([](Pose& p) { p.right = Up(66, 50, HAND_V, ITEM_NONE, -10); }), body([](Pose& p) {
                       // The left hand joins in here, in the last cel only, so that the two hands
                       // part as the fingers do.
                       p.right = Up(68, 49, HAND_V, ITEM_NONE, -20);
                       p.left = Up(34, 60, HAND_FLAT, ITEM_NONE, 40);
                   })};
        a.variant[0] = {{0, 5}, {1, 10}, {2, 20}, {1, 10}, {0, 6}};
    } else if (name == "BJ_SURRENDER") {
        // A finger draws a line across the table.
        a.poses = {body([](Pose& p) { p.right = Up(48, 64, HAND_POINT, ITEM_NONE, 100); }),
                   body([](Pose& p) { p.right = Up(60, 64, HAND_POINT, ITEM_NONE, 100); }),
                   body([](Pose& p) { p.right = Up(74, 64, HAND_POINT, ITEM_NONE, 90); })};
        a.variant[0] = {{0, 6}, {1, 6}, {2, 10}, {1, 6}, {0, 6}};
    } else {
        // BJ_PASS: an open palm, the offer taken.
        a.poses = {body([](Pose& p) { p.right = Up(64, 62, HAND_OPEN, ITEM_NONE, 30); }),
                   body([](Pose& p) { p.right = Up(68, 56, HAND_OPEN, ITEM_NONE, 40); }),
                   body([](Pose& p) { p.right = Up(70, 54, HAND_OPEN, ITEM_NONE, 45); })};
        // This branch takes every name with the BJ_ prefix that was not matched above, so a
        // misspelt gesture shows the open palm.
        a.variant[0] = {{0, 5}, {1, 8}, {2, 24}, {1, 8}, {0, 6}};
    }
    return a;
}

// ---------------------------------------------------------------- one character's set

// The blink tracks: a quick blink, a double blink, a slow one, a glance.
const std::vector<uint8_t> kBlinks[4] = {
    Pairs({{1, 3}, {2, 4}, {1, 3}}),
    Pairs({{1, 2}, {2, 3}, {1, 2}, {0, 6}, {1, 2}, {2, 3}, {1, 2}}),
    Pairs({{1, 5}, {2, 10}, {1, 5}}),
    Pairs({{3, 30}, {1, 3}, {2, 4}, {1, 3}}),
};

// Collects everything for one character: the seated picture and its mirror, the blink tracks, then
// for each habit two pictures and its tracks. The numbers come from the character table, and a
// mirror takes the number after its picture, so the table has to leave that one free.
CharacterSet MakeCharacter(const AICharacterRecord& r) {
    const Look& l = LookOf(r.iId);
    CharacterSet set;
    set.id = r.iId;
    set.archive = ArchiveOf(r.iId);
    // Drawn once and used for both directions; MakePicture does the mirroring.
    const std::vector<std::string> seated = SeatedCels(l);
    set.pictures.push_back(MakePicture(r.iPictureBase, set.archive, l, seated, false));
    set.pictures.push_back(MakePicture(r.iPictureBase + 1, set.archive, l, seated, true));
    // There are four blink tracks to choose from, so a larger count in the table is cut to four.
    // They are numbered from the picture's base, one after the other.
    for (int b = 0; b < r.iBlinkCount && b < 4; ++b)
        set.tracks.push_back({r.iPictureBase + b, kBlinks[b]});
    // The list of habits ends at its first entry without a picture, or at the array's end when it
    // is full.
    for (int i = 0; i < MAX_CHARACTER_HABITS && r.aHabits[i].iPicture != 0; ++i) {
        const CharacterHabit& h = r.aHabits[i];
        const std::string name = h.szName;
        // True if the name begins with BJ_: searching backwards from position 0 can find a match
        // only at the very start.
        const bool gesture = name.rfind("BJ_", 0) == 0;
        Animation a = gesture ? GestureOf(name) : HabitOf(l, name);
        std::vector<std::string> cels;
        // Gesture cels are the body alone, so the head can go on blinking and talking above them.
        // Habits replace the whole figure.
        for (const Pose& p : a.poses)
            cels.push_back(gesture ? CelSvg(l, p, CEL_BODY) : WholeCelSvg(l, p));
        set.pictures.push_back(MakePicture(h.iPicture, set.archive, l, cels, false));
        set.pictures.push_back(MakePicture(h.iPicture + 1, set.archive, l, cels, true));
        // No more than the two variants of an Animation. A gesture has just the first filled, so
        // its entry in the table should ask for one.
        for (int v = 0; v < h.iVariants && v < 2; ++v) {
            std::vector<uint8_t> bytes;
            // The same layout of two bytes as in Pairs. The longest hold in the habits is 120
            // ticks, well within a byte.
            for (auto [cel, ticks] : a.variant[v]) {
                bytes.push_back(uint8_t(cel));
                bytes.push_back(uint8_t(ticks));
            }
            set.tracks.push_back({h.iPicture + v, bytes});
        }
    }
    return set;
}

} // namespace

// Goes through the table in its own order and takes the ids that have a look of their own. Without
// this range other entries would be drawn with the first look.
std::vector<CharacterSet> AllCharacters() {
    std::vector<CharacterSet> all;
    const AICharacterRecord* table = GetAICharacterTable();
    for (int i = 0; table[i].iId != -1; ++i)
        if (table[i].iId >= 13 && table[i].iId <= 20) all.push_back(MakeCharacter(table[i]));
    return all;
}

} // namespace mkdata::characterart

namespace mkdata {
namespace {

// Raise when the way the characters are drawn changes, so that all are drawn again.
const char* const CHARACTER_ART_RULES = "character art rules 1";

// Makes all pictures first and then the tracks that play them. Returns false as soon as something
// fails; tracks already written keep their stamps and are skipped next time.
bool RunCharacterArt(const Context& ctx) {
    const std::vector<characterart::CharacterSet> all = characterart::AllCharacters();
    std::vector<shellart::Picture> pictures;
    for (const characterart::CharacterSet& set : all)
        for (const shellart::Picture& p : set.pictures)
            pictures.push_back(p);
    // All characters go into one call as a flat list. Each picture carries the name of its
    // archive, so nothing is lost by dropping the sets.
    if (!shellart::BuildTemplatePictures(ctx, pictures, "characters", "characters", CHARACTER_ART_RULES))
        return false;
    // The tracks that play the pictures.
    size_t written = 0;
    for (const characterart::CharacterSet& set : all)
        for (const characterart::Track& t : set.tracks) {
            // One file for each track, named by its number, in the staging folder of the
            // character's archive.
            const fs::path out = ctx.Staging(set.archive) / (std::to_string(t.number) + ".CDS");
            // The archive is part of the stamp's name, so equal track numbers in two archives
            // would not share a stamp.
            Stamp stamp(ctx, "characters/" + set.archive + "/" + std::to_string(t.number) + ".CDS");
            // The track's own bytes are what the stamp is made from, so an edited timing is
            // noticed. Building the string from a range keeps zero bytes, which are common here
            // because cel 0 is rest.
            stamp.AddText(std::string(t.bytes.begin(), t.bytes.end()));
            // The stamp alone is not enough: if the file has been deleted it has to be written
            // again although nothing changed.
            if (stamp.UpToDate() && fs::exists(out)) continue;
            if (!WriteFileAtomic(out, t.bytes.data(), t.bytes.size())) return false;
            // Committed only after the file is written. If writing fails, the old stamp stays and
            // the next run tries this track again.
            stamp.Commit();
            ++written;
        }
    // Counts only the tracks written in this run, so an unchanged build prints nothing even when
    // verbose.
    if (ctx.verbose && written) printf("mkdata: characters: %zu tracks written\n", written);
    return true;
}

// An object at namespace scope: its constructor gets the name and the function during static
// initialisation, so nothing in this file has to call RunCharacterArt.
Registrar characters("characters", 22, &RunCharacterArt);

} // namespace
} // namespace mkdata
