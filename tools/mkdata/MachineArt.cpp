/*
 * Returns SVG fragments and cel sheets for machine pictures as text, without drawing anything
 * itself. Rect and Text turn coordinates into single elements; LedPanel and DeckButtonLooks stack
 * those into larger pieces that carry no enclosing svg element. Sheet pairs SVG text with its cel
 * rectangles. TextWidth stands apart: it measures with FreeType and keeps its library and faces in
 * statics between calls.
 */
#include "tools/mkdata/MachineArt.h"

#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <sstream>

namespace mkdata::machineart {

using svg::Num;
using namespace palette;

// The attributes are pasted in verbatim, so they must arrive already quoted and escaped.
std::string Rect::Svg(const std::string& attributes) const {
    return "<rect x=\"" + Num(left) + "\" y=\"" + Num(top) + "\" width=\"" + Num(Width()) + "\" height=\"" +
           Num(Height()) + "\" " + attributes + "/>";
}

// Quotes pass unchanged, so the result suits element content, not attribute values. Input must be
// raw text: "&lt;" would become "&amp;lt;".
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* weight, const char* family, const char* anchor) {
    std::ostringstream o;
    o << "<text x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" font-family=\"" << family << "\" font-weight=\""
      << weight << "\" font-size=\"" << Num(size) << "\" text-anchor=\"" << anchor << "\" fill=\"" << fill
      << "\">" << Escape(text) << "</text>";
    return o.str();
}

double TextWidth(const std::string& text, double size, const char* fontFile) {
    // One library and one face per file for the whole step; the step's process ends with them.
    static FT_Library library = nullptr;
    static std::map<std::string, FT_Face> faces;
    if (!library && FT_Init_FreeType(&library) != 0) return 0;
    auto it = faces.find(fontFile);
    if (it == faces.end()) {
        static const std::map<std::string, fs::path> files = FindFaces();
        const auto file = files.find(fontFile);
        FT_Face face = nullptr;
        if (file == files.end() || FT_New_Face(library, file->second.c_str(), 0, &face) != 0) face = nullptr;
        // A font that failed to open is stored as a null face, so later calls return 0 without
        // trying again.
        it = faces.emplace(fontFile, face).first;
    }
    FT_Face face = it->second;
    // A face without scalable outlines can have 0 units per em, which would divide by zero below.
    if (!face || face->units_per_EM == 0) return 0;
    long units = 0;
    // Unscaled loading gives advances in font units, so no pixel size has to be set on the face.
    // Kerning is not counted.
    for (unsigned char c : text)
        if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE) == 0) units += face->glyph->advance.x;
    // For example, 3072 units at size 10 in a 2048-unit font give 15 pixels.
    return double(units) * size / face->units_per_EM;
}

std::string LedPanel(const Rect& r) {
    // The larger box comes first because later elements paint over earlier ones; two pixels of it
    // stay visible as the bezel.
    return r.Grown(2).Svg("rx=\"4\" fill=\"" + std::string(kGoldDark) + "\"") +
           r.Svg("rx=\"3\" fill=\"" + std::string(kLedGlass) + "\" stroke=\"" + kTrimBlack + "\"");
}

shellart::Picture Sheet(int number, const char* archive, const std::string& svg, int cellW, int cellH,
                        int count, bool trim, int originX, int originY) {
    shellart::Picture p;
    p.number = number;
    p.archive = archive;
    p.trim = trim;
    p.originX = originX;
    p.originY = originY;
    p.svgs["sheet.svg"] = svg;
    // With cellW 40 and count 3 the cels start at x 0, 40 and 80.
    for (int i = 0; i < count; ++i)
        p.cels.push_back({"sheet.svg", i * cellW, 0, cellW, cellH});
    return p;
}

std::vector<std::string> DeckButtonLooks(const Rect& r, const char* face, const char* line1,
                                         const char* line2) {
    struct Look {
        const char* top;
        const char* bottom;
        const char* ink;
        double lift;
    };
    // Normal: the face lit from above; pressed: darker and lower; disabled:
    // greyed; under the pointer: lit gold.
    const Look looks[4] = {{kChromeLight, face, kWhite, 0},
                           {face, kTrimBlack, kGoldLight, 1.5},
                           {kChromeDark, kSlate, kTextDisabled, 0},
                           {kGoldLight, face, kGlow, 0}};
    std::vector<std::string> cels;
    for (int i = 0; i < 4; ++i) {
        const Look& l = looks[i];
        const std::string id = "b" + std::to_string(i);
        std::ostringstream o;
        // The disabled look takes its own bottom colour at the middle stop, so the button's face
        // colour never shows in it.
        o << "<defs>"
          << svg::VerticalGradient(id.c_str(),
                                   {{"0", l.top}, {"0.45", i == 2 ? l.bottom : face}, {"1", l.bottom}})
          << "</defs>" << r.Grown(1.5).Svg("rx=\"5\" fill=\"" + std::string(kTrimBlack) + "\"")
          << r.Svg("rx=\"4\" fill=\"url(#" + id + ")\" stroke=\"" +
                   std::string(i == 3 ? kGold : kChromeEdge) + "\" stroke-width=\"1\"");
        // Only the label moves with lift: for a box from 400 to 430 the baselines are 413.5 and
        // 423.5, or 415 and 425 when pressed.
        const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2 + l.lift;
        o << Text(cx, cy - 1.5, 9, l.ink, line1) << Text(cx, cy + 8.5, 9, l.ink, line2);
        cels.push_back(o.str());
    }
    return cels;
}

} // namespace mkdata::machineart
