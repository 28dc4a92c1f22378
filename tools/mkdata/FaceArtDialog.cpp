// The pictures of the face maker's dialog and of its save, load and save-over
// dialogs. The face maker's controls stand where their pictures put them: each
// picture is drawn small and placed by its origin, so its cels carry the
// control's place in the dialog. The dialog itself lies at (8, 90) of the
// screen, 624 x 300.
#include "tools/mkdata/FaceArt.h"

#include "data/DataIds.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <sstream>

namespace mkdata::faceart {

using shellart::N;
using namespace palette;

namespace {

constexpr int kDialogX = 8, kDialogY = 90, kDialogW = 624, kDialogH = 300;
constexpr int kSlotW = 100, kSlotH = 84;

// ---------------------------------------------------------------- drawing helpers

std::string Rect(double x, double y, double w, double h, const std::string& fill, double rx = 0,
                 const std::string& extra = "") {
    return "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) +
           "\" rx=\"" + N(rx) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

std::string Text(double x, double y, const char* text, int size, const char* fill,
                 const char* anchor = "middle", const char* family = "DejaVu Sans",
                 const char* weight = "bold", const std::string& extra = "") {
    return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" font-family=\"" + family + "\" font-size=\"" +
           std::to_string(size) + "\" font-weight=\"" + weight + "\" text-anchor=\"" + anchor + "\" fill=\"" +
           fill + "\"" + extra + ">" + text + "</text>";
}

// The four looks of STYLE.md's buttons: normal, pressed, disabled, hover.
std::string LookDefs() {
    return svg::VerticalGradient("look0", {{"0", kChromeLight}, {"1", kChromeDark}}) +
           svg::VerticalGradient("look1", {{"0", kButtonPressedTop}, {"1", kButtonPressedBottom}}) +
           svg::VerticalGradient("look3", {{"0", kButtonHoverTop}, {"1", kButtonHoverBottom}}) +
           svg::VerticalGradient("gold", {{"0", kGoldLight}, {"1", kChosenGold}}) +
           svg::VerticalGradient("navy", {{"0", kNavyLight}, {"1", kNavyDeep}});
}

// The mirror's felt and its gold frame.
std::string MirrorDefs() {
    return std::string("<radialGradient id=\"felt\" cx=\"0.5\" cy=\"0.3\" r=\"0.8\"><stop offset=\"0\" "
                       "stop-color=\"") +
           kMirrorFeltLight + "\"/><stop offset=\"0.65\" stop-color=\"" + kMirrorFelt +
           "\"/><stop offset=\"1\" stop-color=\"" + kNavyLight +
           "\"/></radialGradient><linearGradient id=\"frame\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop "
           "offset=\"0\" stop-color=\"" +
           kGoldLight + "\"/><stop offset=\"0.5\" stop-color=\"" + kBrass +
           "\"/><stop offset=\"1\" stop-color=\"" + kGoldDark + "\"/></linearGradient>";
}

// A button face at (x, y) of w x h in one look; ring: the default button's gold ring.
std::string Button(double x, double y, double w, double h, int look, bool ring = false, double r = 4) {
    const char* fill = look == 0   ? "url(#look0)"
                       : look == 1 ? "url(#look1)"
                       : look == 2 ? kDialogFace
                                   : "url(#look3)";
    const char* edge = look == 0   ? kChromeEdge
                       : look == 1 ? kSlate
                       : look == 2 ? kButtonDisabledEdge
                                   : kBrass;
    std::string s = Rect(x + 0.5, y + 0.5, w - 1, h - 1, fill, r,
                         " stroke=\"" + std::string(edge) + "\" stroke-width=\"1\"");
    if (look == 0 || look == 3)
        s += "<path d=\"M" + N(x + 2) + " " + N(y + h - 3) + " L" + N(x + 2) + " " + N(y + 2) + " L" +
             N(x + w - 3) + " " + N(y + 2) + "\" fill=\"none\" stroke=\"" + kWhite +
             "\" stroke-width=\"1\" stroke-opacity=\"0.85\"/>";
    if (look == 1)
        s += "<path d=\"M" + N(x + 2) + " " + N(y + h - 3) + " L" + N(x + 2) + " " + N(y + 2) + " L" +
             N(x + w - 3) + " " + N(y + 2) + "\" fill=\"none\" stroke=\"" + kBlack +
             "\" stroke-width=\"1\" stroke-opacity=\"0.25\"/>";
    if (ring && look != 2)
        s += Rect(x + 2, y + 2, w - 4, h - 4, "none", r - 1,
                  " stroke=\"" + std::string(kGold) + "\" stroke-width=\"1\"");
    return s;
}

// The ink of a button's icon in each look.
const char* Ink(int look) {
    return look == 2 ? kButtonInkDisabled : kNavy;
}

// A picture of cels of w x h each, placed so that its cels stand at (x, y) of the dialog.
// Each cel is clipped to its own box: a glow or blur at a cel's edge would
// otherwise bleed into its neighbour and show beside the control.
Picture Placed(int number, int x, int y, int w, int h, const std::vector<std::string>& cels,
               const std::string& defs) {
    const std::string clip = "<clipPath id=\"cel\"><rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) +
                             "\" height=\"" + std::to_string(h) + "\"/></clipPath>";
    std::string body;
    for (size_t i = 0; i < cels.size(); ++i)
        body += "<g transform=\"translate(" + std::to_string(int(i) * w) +
                " 0)\"><g clip-path=\"url(#cel)\">" + cels[i] + "</g></g>";
    return SheetPicture(number, Svg(w * int(cels.size()), h, defs + clip, body), w, h, int(cels.size()), -x,
                        -y);
}

// A push button of four looks at (x, y), with an icon drawn by the caller for each look.
template <class Icon> Picture PushButton(int number, int x, int y, int w, int h, bool ring, Icon icon) {
    std::vector<std::string> cels;
    for (int look = 0; look < 4; ++look)
        cels.push_back(Button(0, 0, w, h, look, ring) + icon(look));
    return Placed(number, x, y, w, h, cels, LookDefs());
}

Picture LabelButton(int number, int x, int y, int w, int h, bool ring) {
    return PushButton(number, x, y, w, h, ring, [](int) { return std::string(); });
}

// ---------------------------------------------------------------- the face maker's layout

// The tabs' places, in the order of the tab row; the titles are numbered by the
// tab picture's cel pairs: body, clothes, head, hair, brows, eyes, nose, mouth,
// glasses, beard.
constexpr int kTitleOfPlace[10] = {0, 1, 2, 3, 5, 4, 6, 7, 9, 8};
int PlaceOfTitle(int title) {
    for (int i = 0; i < 10; ++i)
        if (kTitleOfPlace[i] == title) return i;
    return 0;
}
constexpr int kTabY = 216, kTabW = 43, kTabH = 40;
int TabX(int place) {
    return 10 + 45 * place;
}
const char* const kTitles[10] = {"Body", "Clothes", "Head",  "Hair",    "Brows",
                                 "Eyes", "Nose",    "Mouth", "Glasses", "Facial Hair"};

// The icon of each title, 26 x 20 round (0, 0).
std::string TabIcon(int title, const char* ink) {
    const std::string i = ink;
    switch (title) {
    case 0: // shoulders
        return "<path d=\"M1 20 C1 13 7 10 13 10 C19 10 25 13 25 20 Z\" fill=\"" + i +
               "\"/><ellipse cx=\"13\" cy=\"5.5\" rx=\"4.2\" ry=\"5\" fill=\"" + i + "\" opacity=\"0.35\"/>";
    case 1: // a shirt
        return "<path d=\"M8 2 L2 6 L4.5 10 L7 8.6 L7 20 L19 20 L19 8.6 L21.5 10 L24 6 L18 2 Q13 6 8 2 Z\" "
               "fill=\"" +
               i + "\"/>";
    case 2: // a head
        return "<ellipse cx=\"13\" cy=\"10\" rx=\"7\" ry=\"9\" fill=\"" + i +
               "\"/><ellipse cx=\"5.8\" cy=\"10.5\" rx=\"1.6\" ry=\"2.6\" fill=\"" + i +
               "\"/><ellipse cx=\"20.2\" cy=\"10.5\" rx=\"1.6\" ry=\"2.6\" fill=\"" + i + "\"/>";
    case 3: // hair
        return "<path d=\"M3 19 C1 9 6 1 13 1 C21 1 25 8 23 19 L20 19 C20 11 17 8 12 9 C8 10 6 13 6 19 Z\" "
               "fill=\"" +
               i + "\"/>";
    case 4: // brows
        return "<path d=\"M1 12 Q6 5 11.5 10 L11 12 Q6 8 2 13 Z M25 12 Q20 5 14.5 10 L15 12 Q20 8 24 13 Z\" "
               "fill=\"" +
               i + "\"/>";
    case 5: // an eye
        return "<path d=\"M1 10 Q13 0 25 10 Q13 20 1 10 Z\" fill=\"none\" stroke=\"" + i +
               "\" stroke-width=\"2\"/><circle cx=\"13\" cy=\"10\" r=\"4\" fill=\"" + i + "\"/>";
    case 6: // a nose
        return "<path d=\"M12 1 Q11 10 7 15 Q8 18 12 17 M15 17 Q19 18 19.5 15\" fill=\"none\" stroke=\"" + i +
               "\" stroke-width=\"2\" stroke-linecap=\"round\"/>";
    case 7: // lips
        return "<path d=\"M1 10 Q7 4 13 7 Q19 4 25 10 Q19 17 13 17 Q7 17 1 10 Z\" fill=\"" + i +
               "\"/><path d=\"M2 10 Q13 12 24 10\" stroke=\"" + kDialogFace +
               "\" stroke-width=\"1.2\" fill=\"none\"/>";
    case 8: // glasses
        return "<circle cx=\"7\" cy=\"11\" r=\"5\" fill=\"none\" stroke=\"" + i +
               "\" stroke-width=\"2\"/><circle cx=\"19\" cy=\"11\" r=\"5\" fill=\"none\" stroke=\"" + i +
               "\" stroke-width=\"2\"/><path d=\"M12 10 Q13 8.5 14 10\" stroke=\"" + i +
               "\" stroke-width=\"1.6\" fill=\"none\"/>";
    default: // a moustache
        return "<path d=\"M13 8 C9 4 3 6 1 12 C4 9.5 8 11 13 11 C18 11 22 9.5 25 12 C23 6 17 4 13 8 Z\" "
               "fill=\"" +
               i + "\"/>";
    }
}

Picture Tabs() {
    // Two cels for each title, the tab and the tab under the pointer, each drawn
    // at its own place in a strip as wide as the tab row.
    const std::string defs = LookDefs();
    Picture strip;
    strip.number = PIC_FM_TABS;
    strip.archive = kArchive;
    strip.trim = true;
    strip.originX = -8;
    strip.originY = -kTabY;
    const int rowW = 452;
    for (int title = 0; title < 10; ++title)
        for (int hover = 0; hover < 2; ++hover) {
            const int cel = title * 2 + hover;
            const std::string file = "tab" + std::to_string(cel) + ".svg";
            const std::string tab =
                "<g transform=\"translate(" + std::to_string(TabX(PlaceOfTitle(title)) - 8) + " 0)\">" +
                std::string("<path d=\"M0.5 39.5 L0.5 5 Q0.5 0.5 5 0.5 L38 0.5 Q42.5 0.5 42.5 5 L42.5 39.5 "
                            "Z\" fill=\"") +
                (hover ? "url(#look3)" : "url(#look0)") + "\" stroke=\"" + (hover ? kBrass : kChromeEdge) +
                "\"/><path d=\"M2 38 L2 5 Q2 2 5 2 L38 2\" fill=\"none\" stroke=\"" + kWhite +
                "\" "
                "stroke-opacity=\"0.85\"/>" +
                "<g transform=\"translate(8.5 10)\">" + TabIcon(title, kNavy) + "</g></g>";
            strip.svgs[file] = Svg(rowW, kTabH, defs, tab);
            strip.cels.push_back({file, 0, 0, 0, 0});
        }
    return strip;
}

// The animated title of a kind: its name on a plate under the face, shimmering,
// and a glow round its tab that swells and fades.
constexpr int kTitleCels = 6;
Picture Title(int title) {
    const int x0 = 8, y0 = 118, w = 612, h = 142;
    const int place = PlaceOfTitle(title);
    std::string defs = "<filter id=\"glow\" x=\"-30%\" y=\"-30%\" width=\"160%\" "
                       "height=\"160%\"><feGaussianBlur stdDeviation=\"1.6\"/></filter>" +
                       LookDefs();
    std::vector<std::string> cels;
    for (int k = 0; k < kTitleCels; ++k) {
        const double t = double(k) / (kTitleCels - 1);
        std::string s;
        // The plate, in dialog coordinates less (x0, y0).
        const double px = 496 - x0, py = 121 - y0;
        s += Rect(px, py, 122, 22, "url(#navy)", 3, " stroke=\"" + std::string(kGoldDark) + "\"");
        s += Rect(px + 2, py + 19, 118, 1, kGold);
        const double sx = px + 8 + t * 106;
        defs += "<linearGradient id=\"shine" + std::to_string(k) +
                "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + N(sx - 14) + "\" y1=\"0\" x2=\"" + N(sx + 14) +
                "\" y2=\"0\"><stop offset=\"0\" stop-color=\"" + kGold +
                "\"/><stop offset=\"0.5\" "
                "stop-color=\"" +
                kTitleShine +
                "\"/>"
                "<stop offset=\"1\" stop-color=\"" +
                kGold + "\"/></linearGradient>";
        s += Text(px + 61, py + 15.5, kTitles[title], 13, ("url(#shine" + std::to_string(k) + ")").c_str(),
                  "middle", "DejaVu Serif");
        // The glow round the chosen tab.
        const double tx = TabX(place) - x0, ty = kTabY - y0;
        s += "<path d=\"M" + N(tx - 1) + " " + N(ty + kTabH) + " L" + N(tx - 1) + " " + N(ty + 4) + " Q" +
             N(tx - 1) + " " + N(ty - 1) + " " + N(tx + 4) + " " + N(ty - 1) + " L" + N(tx + kTabW - 4) +
             " " + N(ty - 1) + " Q" + N(tx + kTabW + 1) + " " + N(ty - 1) + " " + N(tx + kTabW + 1) + " " +
             N(ty + 4) + " L" + N(tx + kTabW + 1) + " " + N(ty + kTabH) + "\" fill=\"none\" stroke=\"" +
             kChosenGlow + "\" stroke-width=\"3\" filter=\"url(#glow)\" opacity=\"" + N(0.45 + 0.5 * t) +
             "\"/>";
        s += "<path d=\"M" + N(tx) + " " + N(ty + kTabH) + " L" + N(tx) + " " + N(ty + 4) + " Q" + N(tx) +
             " " + N(ty) + " " + N(tx + 4) + " " + N(ty) + " L" + N(tx + kTabW - 4) + " " + N(ty) + " Q" +
             N(tx + kTabW) + " " + N(ty) + " " + N(tx + kTabW) + " " + N(ty + 4) + " L" + N(tx + kTabW) +
             " " + N(ty + kTabH) + "\" fill=\"none\" stroke=\"" + kGold + "\" stroke-width=\"1.2\"/>";
        s += Rect(tx + 3, ty + kTabH - 3, kTabW - 6, 2, kGold, 1);
        cels.push_back(s);
    }
    return Placed(PIC_FM_TITLES + title, x0, y0, w, h, cels, defs);
}

// The face maker's background.
Picture FaceMakerBackground() {
    std::ostringstream o;
    const double x = kDialogX, y = kDialogY, w = kDialogW, h = kDialogH;
    std::string defs =
        LookDefs() + svg::VerticalGradient("well", {{"0", kWellTop}, {"1", kNavyDeep}}) + MirrorDefs();
    o << Rect(x, y, w, h, kNavyDeep);
    o << Rect(x + 1, y + 1, w - 2, h - 2, kDialogFace);
    o << "<path d=\"M" << N(x + 1.5) << " " << N(y + h - 2) << " L" << N(x + 1.5) << " " << N(y + 1.5) << " L"
      << N(x + w - 2) << " " << N(y + 1.5) << "\" stroke=\"" << kWhite << "\" fill=\"none\"/>";
    o << "<path d=\"M" << N(x + 2) << " " << N(y + h - 1.5) << " L" << N(x + w - 1.5) << " " << N(y + h - 1.5)
      << " L" << N(x + w - 1.5) << " " << N(y + 2) << "\" stroke=\"" << kGroupFrameDark
      << "\" fill=\"none\"/>";
    // The band along the top.
    o << Rect(x + 1, y + 1, w - 2, 6, "url(#navy)") << Rect(x + 1, y + 7, w - 2, 1, kGold)
      << Rect(x + 1, y + 8, w - 2, 1, kGoldDark);
    // The browser's well, where the pieces lie on their slots.
    o << Rect(x + 43, y + 13, 415, 200, "url(#well)", 4, " stroke=\"" + std::string(kNavyEdge) + "\"");
    o << "<path d=\"M" << N(x + 44) << " " << N(y + 212.5) << " L" << N(x + 457.5) << " " << N(y + 212.5)
      << " L" << N(x + 457.5) << " " << N(y + 14) << "\" stroke=\"" << kWhite
      << "\" stroke-opacity=\"0.55\" fill=\"none\"/>";
    // The mirror: a gold frame round the face on the felt.
    o << Rect(x + 494, y + 13, 118, 106, "url(#frame)", 5, " stroke=\"" + std::string(kBrassEdge) + "\"");
    o << Rect(x + 500, y + 20, 106, 92, kMirrorBacking, 2);
    o << Rect(x + 502, y + 22, 102, 88, "url(#felt)", 1);
    // The tab row's rail and the etched line above the buttons.
    o << Rect(x + 6, y + 255, 456, 3, kTabRail) << Rect(x + 6, y + 255, 456, 1, kEtchDark);
    o << Rect(x + 6, y + 259, 612, 1, kEtchDark) << Rect(x + 7, y + 260, 612, 1, kWhite);
    // The plate of the arrows and the plate of the skin tones.
    o << Rect(x + 495, y + 147, 68, 64, kControlPlate, 6, " stroke=\"" + std::string(kGroupFrameDark) + "\"");
    o << Rect(x + 517, y + 169, 22, 20, kNudgeCentre, 4);
    o << "<circle cx=\"" << N(x + 528) << "\" cy=\"" << N(y + 179) << "\" r=\"3\" fill=\"" << kNavy
      << "\" opacity=\"0.5\"/>";
    o << Rect(x + 566, y + 147, 52, 64, kControlPlate, 6, " stroke=\"" + std::string(kGroupFrameDark) + "\"");
    Picture p = SheetPicture(PIC_FACE_MAKER_DIALOG, Svg(640, 480, defs, o.str()), 640, 480, 1);
    return p;
}

// The face maker's title band, standing on the dialog's top edge as tall as the
// other dialogs' bands; the dialog writes its title on it.
Picture FaceMakerTitleBand() {
    std::ostringstream o;
    const double x = kDialogX, w = kDialogW, top = kDialogY - 24;
    o << Rect(x, top, w, 26, kNavyDeep) << Rect(x + 1, top + 1, w - 2, 25, "url(#navy)");
    return SheetPicture(PIC_FM_TITLE_BAND, Svg(640, 480, LookDefs(), o.str()), 640, 480, 1);
}

// The frame of a piece's slot: whole, or the left or right half of a pair.
std::string SlotFrame(int look, int half) {
    const char* top = look == 0   ? kChromeLight
                      : look == 1 ? kSlotChosen
                      : look == 2 ? kSlotDisabled
                                  : kSlotHover;
    const char* bottom = look == 0   ? kSlotShade
                         : look == 1 ? kSlotChosenShade
                         : look == 2 ? kSlotDisabled
                                     : kSlotHoverShade;
    const char* edge = look == 1 ? kChosenGold : look == 3 ? kBrass : kChromeEdge;
    const double x = half == 2 ? 50 : 0, w = half == 0 ? kSlotW : 50;
    std::string id = "slot" + std::to_string(look) + std::to_string(half);
    std::string s = "<defs>" + svg::VerticalGradient(id.c_str(), {{"0", top}, {"1", bottom}}) + "</defs>";
    const double r = 3;
    if (half == 0) {
        s += Rect(0.5, 0.5, kSlotW - 1, kSlotH - 1, "url(#" + id + ")", r,
                  " stroke=\"" + std::string(edge) + "\"");
    } else {
        // A half keeps its outer corners round; the halves meet without a line, which
        // would stand over the thumbnail's head.
        const double l = half == 1 ? 0.5 : 50, rr = half == 1 ? 50 : kSlotW - 0.5;
        std::string d =
            half == 1 ? "M50 0.5 L3.5 0.5 Q0.5 0.5 0.5 3.5 L0.5 80.5 Q0.5 83.5 3.5 83.5 L50 83.5 Z"
                      : "M50 0.5 L96.5 0.5 Q99.5 0.5 99.5 3.5 L99.5 80.5 Q99.5 83.5 96.5 83.5 L50 83.5 Z";
        // Filled whole, framed on its outer sides only.
        std::string open = d.substr(0, d.size() - 2);
        s += "<path d=\"" + d + "\" fill=\"url(#" + id + ")\"/>";
        s += "<path d=\"" + open + "\" fill=\"none\" stroke=\"" + edge + "\"/>";
        (void)l;
        (void)rr;
    }
    if (look == 1)
        s += Rect(x + 1.5, 1.5, w - 3, kSlotH - 3, "none", r - 1,
                  " stroke=\"" + std::string(kGold) + "\" stroke-width=\"2\"");
    // The light along the top, and down the left of a slot's outer side (not the middle of a pair).
    if (look != 2)
        s += "<path d=\"M" +
             (half == 2 ? N(x) + " 2" : N(x + 2) + " " + N(kSlotH - 4) + " L" + N(x + 2) + " 2") + " L" +
             N(x + w - 3) + " 2\" stroke=\"" + kWhite + "\" stroke-opacity=\"0.8\" fill=\"none\"/>";
    return s;
}

Picture PieceFrames() {
    std::vector<std::string> cels;
    for (int half = 0; half < 3; ++half)
        for (int look = 0; look < 4; ++look)
            cels.push_back(SlotFrame(look, half));
    std::string body;
    for (size_t i = 0; i < cels.size(); ++i)
        body += "<g transform=\"translate(" + std::to_string(int(i) * kSlotW) + " 0)\">" + cels[i] + "</g>";
    return SheetPicture(PIC_FM_PIECE_FRAME, Svg(kSlotW * 12, kSlotH, "", body), kSlotW, kSlotH, 12);
}

// A blank bust in a skin tone, behind the pieces of a slot (shifted one pixel
// right and down, where the previews lie).
std::string Bust(int tone, int look, const std::string& k) {
    const SkinTone& t = Skin(tone);
    std::string s =
        "<defs><radialGradient id=\"b" + k +
        "\" gradientUnits=\"userSpaceOnUse\" cx=\"48\" cy=\"30\" r=\"30\"><stop offset=\"0\" stop-color=\"" +
        t.light + "\"/><stop offset=\"0.6\" stop-color=\"" + t.base + "\"/><stop offset=\"1\" stop-color=\"" +
        t.shade + "\"/></radialGradient><linearGradient id=\"f" + k +
        "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"58\" x2=\"0\" y2=\"84\"><stop offset=\"0\" "
        "stop-color=\"" +
        t.base + "\"/><stop offset=\"1\" stop-color=\"" + t.shade +
        "\"/></linearGradient>"
        "<filter id=\"g" +
        k +
        "\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur "
        "stdDeviation=\"1.4\"/></filter></defs>";
    const std::string head = "M50 12.5 C62 12.5 67 20 67 34 C67 41 63.5 45 62.5 48 C61 53 56 57 50 57 C44 57 "
                             "39 53 37.5 48 C36.5 45 33 41 33 34 C33 20 38 12.5 50 12.5 Z";
    const std::string shoulders =
        "M17 84 C18 72 27 65.5 40.5 62.5 L44.5 52 L55.5 52 L59.5 62.5 C73 65.5 82 72 83 84 Z";
    std::string g = "<g transform=\"translate(1 1)\">";
    if (look == 1 || look == 2) {
        const char* glow = look == 1 ? kChosenGlow : kWhite;
        g += "<g filter=\"url(#g" + k + ")\" opacity=\"0.9\"><path d=\"" + head +
             "\" fill=\"none\" stroke=\"" + glow + "\" stroke-width=\"3\"/></g>";
    }
    g += "<path d=\"" + shoulders + "\" fill=\"url(#f" + k + ")\"/>";
    g += "<ellipse cx=\"33.4\" cy=\"38.5\" rx=\"2.9\" ry=\"4.7\" fill=\"" + std::string(t.base) +
         "\"/><ellipse cx=\"66.6\" cy=\"38.5\" rx=\"2.9\" ry=\"4.7\" fill=\"" + t.base + "\"/>";
    g += "<path d=\"" + head + "\" fill=\"url(#b" + k + ")\" stroke=\"" + t.deep +
         "\" stroke-width=\"0.6\" stroke-opacity=\"0.5\"/>";
    if (look == 1)
        g += "<path d=\"" + head + "\" fill=\"none\" stroke=\"" + kGold + "\" stroke-width=\"1.2\"/>";
    return s + g + "</g>";
}

Picture SlotPatches() {
    // Cels 0-3 the four tones, 4-7 the same chosen, 8-11 under the pointer.
    std::string body;
    int i = 0;
    for (int look : {0, 1, 2})
        for (int tone = 0; tone < 4; ++tone, ++i)
            body += "<g transform=\"translate(" + std::to_string(i * kSlotW) + " 0)\">" +
                    Bust(tone, look, std::to_string(look) + std::to_string(tone)) + "</g>";
    return SheetPicture(PIC_FM_SLOT_PATCH, Svg(kSlotW * 12, kSlotH, "", body), kSlotW, kSlotH, 12);
}

// The head shown with a torso in the browser: a pale figure's head, and its shadow.
Picture PreviewHead() {
    const std::string head = "M50 13 C61.5 13 66.5 20 66.5 34 C66.5 41 63 45 62 48 C60.5 53 55.5 56.5 50 "
                             "56.5 C44.5 56.5 39.5 53 38 48 C37 45 33.5 41 33.5 34 C33.5 20 38.5 13 50 13 Z";
    std::string defs = "<radialGradient id=\"pale\" gradientUnits=\"userSpaceOnUse\" cx=\"46\" cy=\"28\" "
                       "r=\"30\"><stop offset=\"0\" stop-color=\"" +
                       std::string(kChromeLight) +
                       "\"/>"
                       "<stop offset=\"1\" stop-color=\"" +
                       kPaleHeadShade +
                       "\"/></radialGradient>"
                       "<filter id=\"drop\" x=\"-30%\" y=\"-30%\" width=\"160%\" "
                       "height=\"160%\"><feGaussianBlur stdDeviation=\"1.6\"/></filter>";
    std::string front = "<g opacity=\"0.92\"><ellipse cx=\"33.8\" cy=\"38.5\" rx=\"2.8\" ry=\"4.5\" "
                        "fill=\"" +
                        std::string(kChromeDark) +
                        "\"/><ellipse cx=\"66.2\" cy=\"38.5\" rx=\"2.8\" ry=\"4.5\" fill=\"" + kChromeDark +
                        "\"/>" + std::string("<path d=\"") + head + "\" fill=\"url(#pale)\" stroke=\"" +
                        kPaleHeadEdge + "\" stroke-width=\"0.6\"/></g>";
    std::string back =
        "<g transform=\"translate(1.6 1.4)\" filter=\"url(#drop)\" opacity=\"0.3\"><path d=\"" + head +
        "\" fill=\"" + kBlack + "\"/></g>";
    std::string body = front + "<g transform=\"translate(100 0)\">" + back + "</g>";
    return SheetPicture(PIC_FM_PREVIEW_HEAD, Svg(200, 84, defs, body), 100, 84, 2);
}

// A round skin swatch: normal, pressed, under the pointer; then the same for the tone in use.
Picture ToneSwatch(int tone, int x, int y) {
    const SkinTone& t = Skin(tone);
    std::vector<std::string> cels;
    for (int chosen = 0; chosen < 2; ++chosen)
        for (int look : {0, 1, 3}) {
            std::string s = Button(0, 0, 24, 28, look, false, 5);
            s += "<circle cx=\"12\" cy=\"13\" r=\"8.5\" fill=\"" + std::string(t.base) + "\" stroke=\"" +
                 t.deep + "\" stroke-width=\"0.8\"/>";
            s += "<circle cx=\"9.5\" cy=\"10.5\" r=\"3\" fill=\"" + std::string(kWhite) +
                 "\" opacity=\"0.3\"/>";
            if (chosen)
                s += "<circle cx=\"12\" cy=\"13\" r=\"10.3\" fill=\"none\" stroke=\"" + std::string(kGold) +
                     "\" "
                     "stroke-width=\"2\"/>"
                     "<rect x=\"6\" y=\"24\" width=\"12\" height=\"2\" rx=\"1\" fill=\"" +
                     kNavy + "\"/>";
            cels.push_back(s);
        }
    return Placed(PIC_FM_SKIN_TONES + tone, x, y, 24, 28, cels, LookDefs());
}

std::string Arrow(double cx, double cy, double size, int direction, const char* ink) {
    // 0 up, 1 right, 2 down, 3 left.
    const double a = direction * M_PI / 2;
    auto px = [&](double dx, double dy) {
        return N(cx + dx * cos(a) - dy * sin(a)) + " " + N(cy + dx * sin(a) + dy * cos(a));
    };
    return "<path d=\"M" + px(0, -size) + " L" + px(size, size * 0.6) + " L" + px(-size, size * 0.6) +
           " Z\" fill=\"" + ink + "\"/>";
}

} // namespace

std::vector<Picture> DialogPictures() {
    std::vector<Picture> out;
    out.push_back(FaceMakerBackground());
    out.push_back(FaceMakerTitleBand());
    // The bottom row: Random, Remove, Start Over, Help; Load and Save; Done.
    out.push_back(LabelButton(PIC_FM_RANDOM, 10, 266, 96, 26, false));
    out.push_back(LabelButton(PIC_FM_REMOVE, 112, 266, 96, 26, false));
    out.push_back(LabelButton(PIC_FM_RESET, 214, 266, 96, 26, false));
    out.push_back(LabelButton(PIC_FM_HELP, 316, 266, 72, 26, false));
    out.push_back(LabelButton(PIC_FM_LOAD, 495, 222, 58, 26, false));
    out.push_back(LabelButton(PIC_FM_SAVE, 559, 222, 59, 26, false));
    out.push_back(LabelButton(PIC_FM_DONE, 495, 266, 123, 26, true));
    // The page arrows beside the slots: back in cels 0-3, forward in 4-7.
    {
        std::vector<std::string> cels;
        for (int forward = 0; forward < 2; ++forward)
            for (int look = 0; look < 4; ++look)
                cels.push_back("<g transform=\"translate(" + std::to_string(forward ? 454 : 0) + " 0)\">" +
                               Button(0, 0, 30, 50, look) + Arrow(15, 25, 6, forward ? 1 : 3, Ink(look)) +
                               "</g>");
        out.push_back(Placed(PIC_FM_PAGE_ARROWS, 8, 78, 484, 50, cels, LookDefs()));
    }
    // The arrows that shift a part.
    const int nudge[4][3] = {{PIC_FM_NUDGE_UP, 517, 148},
                             {PIC_FM_NUDGE_RIGHT, 540, 169},
                             {PIC_FM_NUDGE_DOWN, 517, 190},
                             {PIC_FM_NUDGE_LEFT, 496, 169}};
    for (int d = 0; d < 4; ++d)
        out.push_back(PushButton(nudge[d][0], nudge[d][1], nudge[d][2], d % 2 ? 22 : 22, d % 2 ? 20 : 20,
                                 false, [d](int look) { return Arrow(11, 10, 5, d, Ink(look)); }));
    for (int t = 0; t < 4; ++t)
        out.push_back(ToneSwatch(t, 568 + (t % 2) * 25, 149 + (t / 2) * 31));
    out.push_back(Tabs());
    for (int title = 0; title < 10; ++title)
        out.push_back(Title(title));
    out.push_back(PieceFrames());
    out.push_back(SlotPatches());
    out.push_back(PreviewHead());
    // The page numbers: a button whose number sits at its middle.
    {
        std::vector<std::string> cels;
        for (int look = 0; look < 4; ++look) {
            std::string s = Button(6, 0, 26, 20, look == 1 ? 3 : look, false, 3);
            if (look == 1)
                s = Rect(6.5, 0.5, 25, 19, "url(#gold)", 3, " stroke=\"" + std::string(kGoldDark) + "\"");
            cels.push_back(s);
        }
        Picture p = Placed(PIC_FM_PAGE_NUMBER, 0, 0, 32, 20, cels, LookDefs());
        out.push_back(p);
    }

    // ---- the save, load and save-over dialogs
    auto dialog = [](int number, int w, int h, bool preview, int frameY) {
        std::ostringstream o;
        o << Rect(0, 0, w, h, kNavyDeep) << Rect(1, 1, w - 2, h - 2, kDialogFace);
        o << Rect(1, 1, w - 2, 27, "url(#navy)") << Rect(1, 28, w - 2, 1, kGold)
          << Rect(1, 29, w - 2, 1, kGoldDark);
        o << "<path d=\"M1.5 " << h - 2 << " L1.5 30 M" << w - 1.5 << " 30 L" << w - 1.5 << " " << h - 1.5
          << " L2 " << h - 1.5 << "\" stroke=\"" << kGroupFrameDark << "\" fill=\"none\"/><path d=\"M1.5 "
          << h - 2 << " L1.5 30\" stroke=\"" << kWhite << "\"/>";
        if (preview) {
            o << Rect(50, frameY, 116, 100, "url(#frame)", 5, " stroke=\"" + std::string(kBrassEdge) + "\"");
            o << Rect(55, frameY + 5, 106, 90, kMirrorBacking, 2);
            o << Rect(57, frameY + 7, 102, 86, "url(#felt)", 1);
        }
        std::string defs = LookDefs() + MirrorDefs();
        return SheetPicture(number, Svg(w, h, defs, o.str()), w, h, 1);
    };
    {
        // The save and load dialogs: an etched line between the list and the preview.
        for (int32_t number : {PIC_SAVE_FACE_DIALOG, PIC_LOAD_FACE_DIALOG}) {
            Picture p = dialog(number, 495, 235, true, 84);
            p.svgs["piece.svg"].insert(p.svgs["piece.svg"].size() - 7,
                                       "<rect x=\"196\" y=\"36\" width=\"1\" height=\"190\" fill=\"" +
                                           std::string(kEtchDark) +
                                           "\"/><rect x=\"197\" y=\"36\" "
                                           "width=\"1\" height=\"190\" fill=\"" +
                                           kWhite + "\"/>");
            out.push_back(p);
        }
        out.push_back(dialog(PIC_SAVE_OVER_DIALOG, 200, 230, true, 82));
    }
    // OK (one pixel higher than its place, to line up with Cancel), Cancel, Delete.
    out.push_back(PushButton(PIC_SF_OK, 0, -1, 80, 24, true, [](int) { return std::string(); }));
    out.push_back(PushButton(PIC_SF_CANCEL, 0, 0, 80, 24, false, [](int) { return std::string(); }));
    out.push_back(PushButton(PIC_SF_DELETE, 405, 198, 80, 24, false, [](int) { return std::string(); }));
    // The lists: dark panels with the scroll bar's track at the right.
    auto list = [](int number, int rows) {
        const int h = rows * 15 + 2;
        std::ostringstream o;
        o << Rect(0.5, 0.5, 261, h - 1, kListPanel, 2, " stroke=\"" + std::string(kNavyEdge) + "\"");
        for (int r = 1; r < rows; r += 2)
            o << Rect(1, 1 + r * 15, 260, 15, kListStripe);
        o << "<path d=\"M1 " << h - 1 << " L261 " << h - 1 << " L261 1\" stroke=\"" << kWhite
          << "\" stroke-opacity=\"0.35\" fill=\"none\"/>";
        o << Rect(261.5, 16.5, 19, h - 33, kChromeDark, 0, " stroke=\"" + std::string(kChromeEdge) + "\"");
        return SheetPicture(number, Svg(282, h, "", o.str()), 282, h, 1);
    };
    out.push_back(list(PIC_SF_LIST_SAVE, 8));
    out.push_back(list(PIC_SF_LIST_LOAD, 9));
    out.push_back(PushButton(PIC_SF_SCROLL_UP, 0, 0, 20, 16, false,
                             [](int look) { return Arrow(10, 8.5, 4, 0, Ink(look)); }));
    out.push_back(PushButton(PIC_SF_SCROLL_DOWN, 0, 0, 20, 16, false,
                             [](int look) { return Arrow(10, 7.5, 4, 2, Ink(look)); }));
    out.push_back(SheetPicture(PIC_SF_THUMB,
                               Svg(20, 16, LookDefs(),
                                   Button(0, 0, 20, 16, 0, false, 3) +
                                       "<path d=\"M6 5 L14 5 M6 8 L14 8 M6 11 L14 11\" stroke=\"" +
                                       kGoldDark + "\" stroke-width=\"1\"/>"),
                               20, 16, 1));
    // The name field: a dark sunken field a little below its place.
    out.push_back(SheetPicture(
        PIC_SF_NAME,
        Svg(286, 32, "",
            Rect(0.5, 8.5, 285, 22, kListPanel, 3, " stroke=\"" + std::string(kNavyEdge) + "\"") +
                "<path d=\"M2 10 L284 10\" stroke=\"" + kBlack +
                "\" stroke-opacity=\"0.4\"/><path d=\"M2 "
                "29.5 L284 29.5\" stroke=\"" +
                kGold + "\" stroke-opacity=\"0.8\"/>"),
        286, 32, 1));
    return out;
}

} // namespace mkdata::faceart
