// The casino floor's descriptions, one file per area in data/floor/: every
// object of the area in hotspot order (what it is, where it stands, its size
// and its label) and every light over a sign, marquee or machine. The floor's
// pictures and its label texts are both made from them, so a hotspot, its
// outline in the background and its label cannot drift apart.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace mkdata::floor {

namespace fs = std::filesystem;

constexpr int kAreas = 8;

struct FloorObject {
    std::string kind; // a word of ObjectKinds()
    int x = 0, y = 0, w = 0, h = 0;
    std::string label; // UTF-8, under 128 bytes in Windows-1252
    int line = 0;
};

struct FloorLight {
    std::string kind; // marquee, sign, screen, beacon
    int x = 0, y = 0, w = 0, h = 0;
    int cels = 0; // 6 to 12
    int line = 0;
};

// A sign of the area's own furniture, printed under the objects: the bar with
// its name and stools, the entrance's carpet with the casino's.
struct FloorSign {
    std::string kind; // a word of SignKinds()
    int x = 0, y = 0, w = 0, h = 0;
    std::string text; // what it prints
    int line = 0;
};

struct FloorArea {
    int number = 0; // 1 to 8
    std::string theme;
    std::vector<FloorObject> objects;
    std::vector<FloorLight> lights;
    std::vector<FloorSign> signs;
};

// The overview map's panel, drawn over every area's top right corner.
constexpr int kMapX = 512, kMapY = 6, kMapW = 122, kMapH = 92;

// What each area must hold, and where its numbers start.
struct AreaNumbers {
    int background, hotspots, labelBase, lights, firstLight, hotspotCount;
};
const AreaNumbers& NumbersOf(int area);

const std::vector<std::string>& ObjectKinds();
const std::vector<std::string>& LightKinds();
const std::vector<std::string>& SignKinds();

// Parses one area's text; false with "<file>:<line>: <what>" in error.
bool ParseArea(const std::string& text, const std::string& fileName, FloorArea* area, std::string* error);
// Reads data/floor/area1.txt to area8.txt and checks the counts against NumbersOf.
bool ReadFloor(const fs::path& dataFolder, std::vector<FloorArea>* areas, std::string* error);
// The source files, for the rebuild stamps.
std::vector<fs::path> FloorFiles(const fs::path& dataFolder);

} // namespace mkdata::floor
