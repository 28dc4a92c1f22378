// The small pieces every template picture is written with: numbers for SVG
// attributes, the opening tag, and a deterministic generator for scattered
// details, so that a drawing never changes between builds.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace mkdata::svg {

// A number for an SVG attribute, at most two decimals and no trailing zeros.
inline std::string Num(double v) {
    char buf[32];
    snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// The opening tag of an SVG of w x h pixels.
inline std::string Open(int w, int h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">\n";
}

// A top-to-bottom linear gradient; each stop is an offset ("0" to "1") and a colour.
struct Stop {
    const char* offset;
    const char* colour;
};
inline std::string VerticalGradient(const char* id, std::initializer_list<Stop> stops) {
    std::string s = std::string("<linearGradient id=\"") + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    for (const Stop& stop : stops)
        s += std::string("<stop offset=\"") + stop.offset + "\" stop-color=\"" + stop.colour + "\"/>";
    return s + "</linearGradient>";
}

// A text centred (or anchored) at (x, y) on its baseline, in a DejaVu family;
// `extra` adds attributes (a transform, letter spacing).
inline std::string Text(double x, double y, double size, const std::string& fill, const std::string& text,
                        const char* weight = "bold", const char* family = "DejaVu Sans",
                        const char* anchor = "middle", const std::string& extra = "") {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-family=\"" + family + "\" font-weight=\"" +
           weight + "\" font-size=\"" + Num(size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + fill +
           "\"" + extra + ">" + text + "</text>";
}

// The style guide's shadow as a filter: soft black at 55 %, blurred, cast 2
// pixels right and down; `margin` (in percent) is the room the blur may take.
inline std::string DropShadowFilter(const char* id, double blur, int margin = 30) {
    const std::string m = std::to_string(margin), size = std::to_string(100 + 2 * margin);
    return std::string("<filter id=\"") + id + "\" x=\"-" + m + "%\" y=\"-" + m + "%\" width=\"" + size +
           "%\" height=\"" + size + "%\"><feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" + Num(blur) +
           "\"/><feOffset dx=\"2\" dy=\"2\"/><feComponentTransfer><feFuncA type=\"linear\" slope=\"0.55\"/>" +
           "</feComponentTransfer><feMerge><feMergeNode/><feMergeNode "
           "in=\"SourceGraphic\"/></feMerge></filter>";
}

// A small xorshift generator seeded per picture.
struct Dice {
    uint32_t s;
    explicit Dice(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Below(int n) { return int(Next() % uint32_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
};

} // namespace mkdata::svg
