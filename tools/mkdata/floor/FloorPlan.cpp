/*
 * Turns the floor's text descriptions into FloorArea records and rejects those that disagree with
 * the game's own tables. ReadFloor takes the paths from FloorFiles in area order, hands each
 * file's text to ParseArea for the line-by-line checks, then compares the result with NumbersOf.
 * The first failure ends the run and leaves its message in error. The kind lists are the
 * vocabulary ParseArea accepts.
 */
#include "tools/mkdata/floor/FloorPlan.h"

#include "casino/CasinoPictureTables.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace mkdata::floor {

namespace {

bool Known(const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

} // namespace

// The table is built once, on the first call, so the returned reference stays valid for later
// callers.
const AreaNumbers& NumbersOf(int area) {
    // The floor room's own table.
    static const std::array<AreaNumbers, kAreas> numbers = [] {
        // The loop below indexes kFloorAreas by kAreas, so a differing count has to stop the
        // build.
        static_assert(kAreas == kFloorAreaCount);
        std::array<AreaNumbers, kAreas> out{};
        for (int i = 0; i < kAreas; ++i) {
            // The leading :: picks the game's FloorArea; without it the name means the struct of
            // this namespace.
            const ::FloorArea& a = kFloorAreas[i];
            // Filled by position, so the order must follow AreaNumbers; iActions lands in
            // hotspotCount, which ReadFloor compares with the file.
            out[size_t(i)] = {a.iBackground, a.iHotspots, a.iLabelBase, a.iLights, a.iFirstLight, a.iActions};
        }
        return out;
    }();
    // Areas count from 1 and the array from 0. Numbers out of range are clamped: 0 gives area 1, 9
    // gives area 8.
    return numbers[size_t(std::clamp(area, 1, kAreas) - 1)];
}

// Each kind must stay a single word, because ParseArea reads it up to the next white space.
const std::vector<std::string>& ObjectKinds() {
    static const std::vector<std::string> kinds = {
        "slot",        "sultan-slot",  "roadkill-slot", "video-poker", "video-blackjack",
        "blackjack",   "craps",        "roulette",      "baccarat",    "caribbean",
        "let-it-ride", "three-card",   "pai-gow",       "poker",       "poker-tournament",
        "tournament",  "horse-racing", "keno",          "loan",        "passage",
    };
    return kinds;
}

const std::vector<std::string>& LightKinds() {
    static const std::vector<std::string> kinds = {"marquee", "sign", "screen", "beacon"};
    return kinds;
}

const std::vector<std::string>& SignKinds() {
    static const std::vector<std::string> kinds = {"bar", "welcome"};
    return kinds;
}

// Expects a fresh area: objects, lights and signs are appended, and a number still 0 at the end
// means no area line was found. On failure the area keeps what the earlier lines put in it.
bool ParseArea(const std::string& text, const std::string& fileName, FloorArea* area, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        *error = fileName + ":" + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        std::string key;
        // Only a # that begins the first word makes a comment; later in a line it belongs to the
        // label or text.
        if (!(words >> key) || key[0] == '#') continue;
        if (key == "area") {
            if (!(words >> area->number) || area->number < 1 || area->number > kAreas)
                return fail("area is a number from 1 to 8");
            std::getline(words >> std::ws, area->theme);
        } else if (key == "hotspot") {
            FloorObject o;
            o.line = lineNo;
            if (!(words >> o.kind >> o.x >> o.y >> o.w >> o.h)) return fail("hotspot KIND X Y W H LABEL");
            if (!Known(ObjectKinds(), o.kind)) return fail("unknown object kind " + o.kind);
            // The label is the rest of the line, inner spaces included. When nothing follows the
            // numbers it stays empty and the next check reports it.
            std::getline(words >> std::ws, o.label);
            if (o.label.empty()) return fail("the hotspot has no label");
            // Counts UTF-8 bytes, so an accented letter counts more than once; a label that passes
            // also fits 127 bytes in a single-byte encoding.
            if (o.label.size() > 127) return fail("the label is longer than 127 characters");
            // The edges are inclusive: x 600 with w 40 ends at 640 and passes, w 41 fails.
            if (o.w < 4 || o.h < 4 || o.x < 0 || o.y < 0 || o.x + o.w > 640 || o.y + o.h > 450)
                return fail("the object lies outside the floor (640 x 450 above the menu bar)");
            area->objects.push_back(o);
        } else if (key == "light") {
            FloorLight l;
            l.line = lineNo;
            if (!(words >> l.kind >> l.x >> l.y >> l.w >> l.h >> l.cels))
                return fail("light KIND X Y W H CELS");
            if (!Known(LightKinds(), l.kind)) return fail("unknown light kind " + l.kind);
            if (l.cels < 6 || l.cels > 12) return fail("a light plays 6 to 12 cels");
            if (l.w < 4 || l.h < 4 || l.x < 0 || l.y < 0 || l.x + l.w > 640 || l.y + l.h > 450)
                return fail("the light lies outside the floor");
            area->lights.push_back(l);
        } else if (key == "sign") {
            FloorSign g;
            g.line = lineNo;
            if (!(words >> g.kind >> g.x >> g.y >> g.w >> g.h)) return fail("sign KIND X Y W H TEXT");
            if (!Known(SignKinds(), g.kind)) return fail("unknown sign kind " + g.kind);
            std::getline(words >> std::ws, g.text);
            if (g.text.empty()) return fail("the sign prints nothing");
            if (g.w < 40 || g.h < 40 || g.x < 0 || g.y < 0 || g.x + g.w > 640 || g.y + g.h > 450)
                return fail("the sign lies outside the floor");
            area->signs.push_back(g);
        } else {
            return fail("a line is area, hotspot, light, sign or a comment");
        }
    }
    if (area->number == 0) {
        lineNo = 1;
        return fail("no area line");
    }
    return true;
}

std::vector<fs::path> FloorFiles(const fs::path& dataFolder) {
    std::vector<fs::path> files;
    for (int a = 1; a <= kAreas; ++a)
        files.push_back(dataFolder / "floor" / ("area" + std::to_string(a) + ".txt"));
    return files;
}

// On failure, areas holds the areas read before the faulty file. On success, area n is at index n
// - 1.
bool ReadFloor(const fs::path& dataFolder, std::vector<FloorArea>* areas, std::string* error) {
    areas->clear();
    int a = 0;
    for (const fs::path& file : FloorFiles(dataFolder)) {
        ++a;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            *error = "cannot read " + file.string();
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        FloorArea area;
        const std::string name = "floor/" + file.filename().string();
        if (!ParseArea(text.str(), name, &area, error)) return false;
        const AreaNumbers& n = NumbersOf(a);
        // The number inside the file must agree with its place in the list, or the counts below
        // would be compared with another area's.
        if (area.number != a) {
            *error = name + ": describes area " + std::to_string(area.number);
            return false;
        }
        if (int(area.objects.size()) != n.hotspotCount) {
            *error = name + ": " + std::to_string(area.objects.size()) + " hotspots, the area has " +
                     std::to_string(n.hotspotCount);
            return false;
        }
        if (int(area.lights.size()) != n.lights) {
            *error = name + ": " + std::to_string(area.lights.size()) + " lights, the area has " +
                     std::to_string(n.lights);
            return false;
        }
        areas->push_back(std::move(area));
    }
    return true;
}

} // namespace mkdata::floor
