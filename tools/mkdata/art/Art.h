// The picture half of the data set: the art manifest, SVG rendering with
// librsvg and cairo, and the encoding of rendered cels into "TEX " data by the
// program's own sprite builder. The mkdata step (ArtStep.cpp) and the tests use it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mkdata::art {

namespace fs = std::filesystem;

struct CelSource {
    std::string file;     // SVG file, relative to the manifest's folder
    bool hasRect = false; // a rectangle of the rendered file, else all of it
    int x = 0, y = 0, w = 0, h = 0;
    bool hasOrigin = false;
    int originX = 0, originY = 0;
    int line = 0;
};

struct ArtResource {
    std::string type = "TEX";
    int number = 0;
    std::string archive;
    std::string name; // PIC_... in data/DataIds.h, or empty
    int mode = 4;
    bool trim = true;
    int scale = 1;
    int originX = 0, originY = 0;
    std::vector<std::vector<CelSource>> loops;
    std::string text; // the block as written, for the rebuild stamp
    int line = 0;
};

struct Manifest {
    std::vector<ArtResource> resources;
};

// Parses a manifest; false with "<file>:<line>: <what>" in error.
bool ParseManifest(const std::string& text, const std::string& fileName, Manifest* manifest,
                   std::string* error);

// An image of bytes r, g, b, alpha (straight, not premultiplied), rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// Renders an SVG file at scale times its own size.
bool RenderSvg(const fs::path& file, int scale, Image* image, std::string* error);

// Renders every cel of a resource and encodes them into "TEX " data.
bool BuildSprite(const ArtResource& resource, const fs::path& artFolder, std::vector<uint8_t>* data,
                 std::string* error);

// The files a resource is made from (each once), for the rebuild stamp.
std::vector<std::string> SourceFiles(const ArtResource& resource);

} // namespace mkdata::art
