// Writes the seed corpus of every fuzz target: small valid files made by the
// program's own writers (archive writer, ini writer, sprite builder) and cut
// from the built data set. Usage:
//   fuzz_make_seeds --out <folder> --data <data set> <target>...
// Each target gets <folder>/<target>/; a target without seeds here is an error,
// so a new fuzz target cannot go without them.
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TEX.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

fs::path g_scratch;
fs::path g_data;

Bytes ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
Bytes FromText(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Pictures through the sprite builder.
struct Image {
    int w, h;
    Bytes px;
    Image(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * size_t(h_) * 4, 0) {}
    void Set(int x, int y, int r, int g, int b, int a) {
        uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        p[0] = uint8_t(r), p[1] = uint8_t(g), p[2] = uint8_t(b), p[3] = uint8_t(a);
    }
};

Bytes Sprite(const std::vector<std::vector<Image>>& loops, int mode, bool trim) {
    TEX tex;
    for (const auto& loop : loops) {
        tex.AddLoop();
        for (Image im : loop)
            tex.AddImage(im.px.data(), im.w, im.h, mode, trim, true);
        tex.FinishLoop(mode);
    }
    return tex.Write();
}

std::vector<Bytes> Sprites() {
    std::vector<Bytes> out;
    Image dot(1, 1);
    dot.Set(0, 0, 200, 10, 10, 255);
    out.push_back(Sprite({{dot}}, 4, false));

    // Soft edges (alpha runs), a solid block and scattered literal pixels.
    Image chip(12, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            int edge = std::min(std::min(x, 11 - x), std::min(y, 8 - y));
            if (edge == 0)
                chip.Set(x, y, 30, 120, 30, 90);
            else if ((x + y) % 5 == 0)
                chip.Set(x, y, 250, 250, 250, 255);
            else
                chip.Set(x, y, 20, 90, 200, 255);
        }
    out.push_back(Sprite({{chip}}, 4, true));

    // Two loops of two cels each, many colours (median cut and dithering).
    Image a(16, 6), b(7, 11);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 16; ++x)
            a.Set(x, y, x * 16, y * 40, (x * y) & 0xFF, x == 3 ? 0 : 255);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 7; ++x)
            b.Set(x, y, 255 - y * 20, x * 30, 77, 255);
    out.push_back(Sprite({{a, b}, {b, a}}, 4, true));

    // The special blends keep runs of their own kind.
    for (int mode : {14, 16, 32, 64}) {
        Image glow(10, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x)
                glow.Set(x, y, 60 + x * 10, 60, 200, x % 4 ? 255 : 0);
        out.push_back(Sprite({{glow}}, mode, false));
    }
    return out;
}

// Archives through the archive writer, with every kind of entry a reader meets.
Bytes Archive(const std::vector<std::tuple<uint32_t, int32_t, Bytes, std::string>>& items,
              std::vector<std::pair<uint32_t, int32_t>> deletions = {}) {
    fs::path p = g_scratch / "seed.prf";
    PRF prf;
    if (!prf.Create(p.c_str())) return {};
    for (const auto& [type, number, bytes, name] : items)
        prf.AddData(bytes.data(), uint32_t(bytes.size()), type, number, name.c_str());
    for (auto [type, number] : deletions)
        prf.DeleteResource(type, number);
    prf.Close();
    return ReadAll(p);
}

// Ini text through the ini writer.
std::string Ini(const std::vector<std::tuple<std::string, std::string, std::string>>& keys,
                const std::string& start = "") {
    fs::path p = g_scratch / "seed.ini";
    {
        std::ofstream f(p, std::ios::binary);
        f << start;
    }
    for (const auto& [section, key, value] : keys) {
        IniFile ini(p.c_str(), section.c_str());
        ini.WriteString(key.c_str(), value.c_str());
    }
    Bytes b = ReadAll(p);
    return std::string(b.begin(), b.end());
}

std::vector<Bytes> IniSeeds() {
    return {
        FromText(Ini({{"Settings", "Sound", "1"}, {"Settings", "Gamma", "3"}, {"Player", "Name", "Ann"}})),
        FromText(Ini({{"Settings", "Room", "120"}, {"Settings", "Room", "121"}, {"Other", "Key", "a value"}},
                     "; the player's settings\r\n[Settings]\r\nFullScreen=0\r\n\r\n")),
        FromText(Ini({{"Clothing", "CLOTHING1", "2800"},
                      {"Clothing", "CLOTHING2", "1-5"},
                      {"Hair", "Count", "4"},
                      {"Hair", "Quoted", "\"two words\""}})),
    };
}

std::vector<Bytes> ArchiveSeeds() {
    std::vector<Bytes> sprites = Sprites();
    Bytes ini = IniSeeds()[2];
    return {
        Archive({}),
        Archive({{kResTEX, 1, sprites[0], "dot.tex"}, {kResINI, 2, ini, "parts.ini"}}),
        Archive({{kResWAV, 7, FromText("RIFF"), "a"},
                 {kResTEX, 3, sprites[1], ""},
                 {kResTEX, -4, sprites[4], "blend"},
                 {kResPAL, 9, Bytes(768, 7), "palette"}},
                {{kResWAV, 7}}),
    };
}

std::vector<Bytes> MessageSeeds() {
    std::vector<Bytes> out;
    Bytes all = ReadAll(g_data / "strings.txt");
    // The built table, and its first lines alone, as mkdata writes them.
    if (!all.empty() && all.size() <= 16384) out.push_back(all);
    std::string text(all.begin(), all.end());
    size_t cut = 0;
    for (int lines = 0; lines < 8 && cut != std::string::npos; ++lines)
        cut = text.find('\n', cut + 1);
    if (cut != std::string::npos) out.push_back(FromText(text.substr(0, cut + 1)));
    out.push_back(FromText("; codes\r\nSTR_A\t10\tWelcome to %P, %p!|Playing %g.%k%r\r\n"
                           "STR_B\t11\tYou won %d dollars of %s (%5.2f%%).\r\nSTR_C\t-3\t~\r\n"));
    return out;
}

using Maker = std::function<std::vector<Bytes>()>;

const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers = {
        {"PRF", ArchiveSeeds},
        {"ResourceManager", ArchiveSeeds},
        {"PRFEdit",
         [] {
             // A script of four edits in front of each archive.
             const Bytes scripts[] = {
                 {1, 0, 2, 5, 3, 1, 0, 0}, {2, 9, 2, 200, 1, 1, 3, 0}, {3, 2, 1, 3, 2, 44, 1, 0}};
             std::vector<Bytes> out;
             int i = 0;
             for (const Bytes& a : ArchiveSeeds()) {
                 Bytes b = scripts[i++ % 3];
                 b.insert(b.end(), a.begin(), a.end());
                 out.push_back(b);
             }
             return out;
         }},
        {"IniFile", IniSeeds},
        {"ResourceIniFile", IniSeeds},
        {"TSprite", Sprites},
        {"MessageTable", MessageSeeds},
    };
    return makers;
}

} // namespace

int main(int argc, char** argv) {
    SetDebugEcho(false);
    fs::path out;
    std::vector<std::string> targets;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!strcmp(argv[i], "--data") && i + 1 < argc)
            g_data = argv[++i];
        else
            targets.push_back(argv[i]);
    }
    if (out.empty()) {
        fprintf(stderr, "usage: fuzz_make_seeds --out <folder> --data <data set> <target>...\n");
        return 2;
    }
    g_scratch = out / ".scratch";
    fs::create_directories(g_scratch);
    int errors = 0;
    for (const std::string& t : targets) {
        auto it = Makers().find(t);
        if (it == Makers().end()) {
            fprintf(stderr,
                    "fuzz_make_seeds: no seeds for fuzz target %s (add them in fuzz/seeds/MakeSeeds.cpp)\n",
                    t.c_str());
            ++errors;
            continue;
        }
        fs::path dir = out / t;
        fs::remove_all(dir);
        fs::create_directories(dir);
        int n = 0;
        for (const Bytes& b : it->second()) {
            if (b.empty()) continue;
            char name[32];
            snprintf(name, sizeof name, "seed-%02d", n++);
            std::ofstream f(dir / name, std::ios::binary);
            f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        }
        if (n == 0) {
            fprintf(stderr, "fuzz_make_seeds: the seeds of %s came out empty\n", t.c_str());
            ++errors;
        }
    }
    fs::remove_all(g_scratch);
    return errors ? 1 : 0;
}
