// The floor's area descriptions: each object is the thing its hotspot's action
// reaches, so the pictures drawn from them show what a click does; and a bad
// description is refused with its file and line.
#include "tools/mkdata/floor/FloorPlan.h"
#include "casino/CasinoNavigationRoom.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The kind of object a hotspot's action must stand on.
std::string KindFor(const FloorAction& a) {
    if (a.eKind == FloorAction::AREA) return "passage";
    if (a.eKind == FloorAction::LOAN) return "loan";
    static const std::map<int32_t, std::string> tables = {
        {3201000, "blackjack"}, {3202000, "craps"},       {3204000, "pai-gow"},    {3206000, "roulette"},
        {3213000, "caribbean"}, {3214000, "let-it-ride"}, {3215000, "three-card"}, {3216000, "baccarat"}};
    const int32_t c = a.iCommand, p = a.iParameter;
    if (c >= 5008 && c <= 5011) return tables.at(p);
    if (c == 5012) return "tournament";
    if (c >= 3207036 && c <= 3207047)
        return p == 3210000 ? "sultan-slot" : p == 3211000 ? "roadkill-slot" : "slot";
    if (c >= 3208023 && c <= 3208026) return "video-poker";
    if (c >= 3217008 && c <= 3217011) return "video-blackjack";
    if (c == 3205010) return "poker";
    if (c == 3205001) return "poker-tournament";
    if (c == 3209000) return "horse-racing";
    if (c == 3203001) return "keno";
    return "?";
}

} // namespace

TEST(FloorPlan, EachDescribedObjectIsWhatItsHotspotReachesAndTheNumbersAreTheFloors) {
    std::vector<mkdata::floor::FloorArea> areas;
    std::string error;
    ASSERT_TRUE(mkdata::floor::ReadFloor(zeltest::SourceDir() / "data", &areas, &error)) << error;
    ASSERT_EQ(areas.size(), 8u);
    int lights = 0;
    for (const mkdata::floor::FloorArea& area : areas) {
        const ::FloorArea* room = GetFloorArea(area.number);
        ASSERT_NE(room, nullptr);
        const auto& n = mkdata::floor::NumbersOf(area.number);
        EXPECT_EQ(n.background, room->iBackground);
        EXPECT_EQ(n.hotspots, room->iHotspots);
        EXPECT_EQ(n.labelBase, room->iLabelBase);
        EXPECT_EQ(n.lights, room->iLights);
        EXPECT_EQ(n.firstLight, room->iFirstLight);
        ASSERT_EQ(int(area.objects.size()), room->iActions);
        lights += int(area.lights.size());
        for (size_t i = 0; i < area.objects.size(); ++i) {
            const FloorAction* action = GetFloorAction(area.number, int(i));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(area.objects[i].kind, KindFor(*action))
                << "floor/area" << area.number << ".txt:" << area.objects[i].line;
            // A passage's label names where it leads.
            if (action->eKind == FloorAction::AREA) {
                EXPECT_EQ(area.objects[i].label.rfind("To ", 0), 0u) << area.objects[i].label;
            }
        }
    }
    EXPECT_EQ(lights, 98);
}

// Each object prints its name, stake or sign inside its rectangle, the signs of
// the furniture lie under the objects, and the overview map and the lights
// are drawn over everything: none of them may lie over a printed name.
TEST(FloorPlan, NoPictureLiesOverAPrintedName) {
    std::vector<mkdata::floor::FloorArea> areas;
    std::string error;
    ASSERT_TRUE(mkdata::floor::ReadFloor(zeltest::SourceDir() / "data", &areas, &error)) << error;
    struct Box {
        int x, y, w, h;
    };
    auto overlap = [](const Box& a, const Box& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const Box map{mkdata::floor::kMapX, mkdata::floor::kMapY, mkdata::floor::kMapW, mkdata::floor::kMapH};
    for (const mkdata::floor::FloorArea& area : areas) {
        const auto& objects = area.objects;
        for (size_t i = 0; i < objects.size(); ++i) {
            const Box o{objects[i].x, objects[i].y, objects[i].w, objects[i].h};
            const std::string where = "floor/area" + std::to_string(area.number) + ".txt:";
            EXPECT_FALSE(overlap(o, map)) << where << objects[i].line << " lies under the map";
            for (size_t j = i + 1; j < objects.size(); ++j)
                EXPECT_FALSE(overlap(o, {objects[j].x, objects[j].y, objects[j].w, objects[j].h}))
                    << where << objects[i].line << " and " << objects[j].line << " overlap";
            for (const mkdata::floor::FloorSign& g : area.signs)
                EXPECT_FALSE(overlap(o, {g.x, g.y, g.w, g.h}))
                    << where << objects[i].line << " covers the sign of line " << g.line;
        }
        for (const mkdata::floor::FloorSign& g : area.signs) {
            const Box b{g.x, g.y, g.w, g.h};
            EXPECT_FALSE(overlap(b, map)) << "area " << area.number << ": " << g.text;
            for (const mkdata::floor::FloorLight& l : area.lights)
                EXPECT_FALSE(overlap(b, {l.x, l.y, l.w, l.h}))
                    << "area " << area.number << ": the light of line " << l.line << " covers " << g.text;
        }
    }
    // The bar beside the tables of areas 4 and 6, the casino's name in the entrance.
    for (int area : {4, 6})
        ASSERT_EQ(areas[size_t(area - 1)].signs.size(), 1u) << area;
    EXPECT_EQ(areas[3].signs[0].text, "The Lucky Bar");
    ASSERT_EQ(areas[7].signs.size(), 1u);
    EXPECT_EQ(areas[7].signs[0].kind, "welcome");
}

TEST(FloorPlan, ABadDescriptionIsRefusedWithItsLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"area 9\n", "a.txt:1: area is a number from 1 to 8"},
        {"area 2\nhotspot table 1 1 10 10 X\n", "a.txt:2: unknown object kind table"},
        {"area 2\nhotspot slot 630 10 20 20 X\n", "a.txt:2: the object lies outside the floor"},
        {"area 2\nhotspot slot 10 10 20 20\n", "a.txt:2: the hotspot has no label"},
        {"area 2\nlight sign 10 10 20 20 13\n", "a.txt:2: a light plays 6 to 12 cels"},
        {"hotspot slot 10 10 20 20 X\n", "a.txt:1: no area line"},
        {"area 2\nwall 1 2\n", "a.txt:2: a line is area, hotspot, light, sign or a comment"},
        {"area 2\nsign banner 10 10 60 60 X\n", "a.txt:2: unknown sign kind banner"},
        {"area 2\nsign bar 600 10 60 60 X\n", "a.txt:2: the sign lies outside the floor"},
        {"area 2\nsign bar 10 10 60 60\n", "a.txt:2: the sign prints nothing"},
    };
    for (const Case& c : cases) {
        mkdata::floor::FloorArea area;
        std::string error;
        EXPECT_FALSE(mkdata::floor::ParseArea(c.text, "a.txt", &area, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// The half-moon tables print their game's name on the felt between the
// dealer's tray and the players' betting spots: no letter runs into a spot.
// The print and the spots are the same light gold; on the felt each spot is a
// ring of its own and the name's letters stand in one row above them, so a
// letter touching a spot shows as one piece taller than a spot.
TEST(FloorPlan, TheTablesNamesStandClearOfTheirBettingSpots) {
    std::vector<mkdata::floor::FloorArea> areas;
    std::string error;
    ASSERT_TRUE(mkdata::floor::ReadFloor(zeltest::SourceDir() / "data", &areas, &error)) << error;
    const std::set<std::string> halfMoons = {"blackjack", "caribbean", "let-it-ride", "three-card",
                                             "pai-gow"};
    int tables = 0;
    for (const mkdata::floor::FloorArea& area : areas) {
        const int32_t number = mkdata::floor::NumbersOf(area.number).background;
        const auto floor = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", number);
        ASSERT_NE(floor, nullptr) << number;
        const int ox = floor->GetXOffset(0, 0), oy = floor->GetYOffset(0, 0);
        // Gold on green or blue felt: red well over blue.
        auto gold = [&](int x, int y) {
            uint32_t c = 0;
            int kind = 0;
            floor->GetPixel(0, 0, x - ox, y - oy, &c, &kind);
            const int r = int(c & 0xFF), b = int(c >> 16 & 0xFF);
            return r > 110 && r > b + 40;
        };
        for (const mkdata::floor::FloorObject& o : area.objects) {
            if (!halfMoons.count(o.kind)) continue;
            ++tables;
            SCOPED_TRACE("floor/area" + std::to_string(area.number) + ".txt:" + std::to_string(o.line));
            // The felt inside the rail, below the dealer's tray.
            const double cx = o.x + o.w / 2.0, top = o.y + 10, rx = o.w / 2.0 - 9, ry = o.h - 31;
            auto felt = [&](int x, int y) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - top) / ry;
                return y >= top + 7 && dx * dx + dy * dy < 1;
            };
            std::set<std::pair<int, int>> seen;
            for (int y = int(top) + 7; y < int(top + ry); ++y)
                for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                    if (seen.count({x, y}) || !felt(x, y) || !gold(x, y)) continue;
                    int y0 = y, y1 = y;
                    std::vector<std::pair<int, int>> todo = {{x, y}};
                    seen.insert({x, y});
                    while (!todo.empty()) {
                        const auto [px, py] = todo.back();
                        todo.pop_back();
                        y0 = std::min(y0, py), y1 = std::max(y1, py);
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                const int qx = px + dx, qy = py + dy;
                                if (seen.count({qx, qy}) || !felt(qx, qy) || !gold(qx, qy)) continue;
                                seen.insert({qx, qy});
                                todo.push_back({qx, qy});
                            }
                    }
                    EXPECT_LE(y1 - y0 + 1, 8)
                        << "a piece of gold from " << x << ", " << y0 << " to row " << y1;
                }
        }
    }
    EXPECT_GT(tables, 0);
}
