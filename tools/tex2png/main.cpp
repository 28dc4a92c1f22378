// tex2png: writes the cels of "TEX " pictures as PNG images, one per cel, so
// that anyone can look at a picture of the data set.
//
//   tex2png <picture.TEX> [-o <folder>] [--sheet] [--zoom <n>]
//   tex2png <archive.prf> [<number>...] [-o <folder>] [--sheet] [--zoom <n>]
//
// Files are named <number>-<loop>-<cel>.png; without numbers every picture of
// the archive is written. --sheet writes <number>-sheet.png instead: all cels,
// one row per loop, over a checkerboard that shows their transparency, each
// enlarged --zoom times.
#include "zellib/platform/Debug.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/PngFile.h"
#include "zellib/platform/TSprite.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Replaces the contents of bytes with the whole file. When a read error strikes part way the
// answer is false, but the bytes read so far stay in the vector.
bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes->clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes->insert(bytes->end(), buf, buf + n);
    // fread gives 0 both at the end of the file and on an error; only ferror tells the two apart.
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

bool WritePng(const fs::path& path, int w, int h, const std::vector<uint8_t>& rgba) {
    // The leading :: is needed: this overload hides the global WritePng, so an unqualified call
    // would not find it.
    return ::WritePng(path.string(), rgba.data(), w, h, 4);
}

// The command line's choices, filled by main and passed on unchanged. zoom affects sheets only,
// and main keeps it between 1 and 16, so it can serve as a divisor.
struct Options {
    fs::path folder = ".";
    bool sheet = false;
    int zoom = 1;
};

// All cels on one checkerboard: a row per loop, a column per cel.
bool ExportSheet(const TSprite& sprite, const std::string& name, const Options& opt) {
    // One cell size serves the whole sheet, the largest width and the largest height over all
    // cels, so a cel's place follows from its loop and cel index alone.
    int cellW = 1, cellH = 1, cols = 1;
    for (int l = 0; l < sprite.GetNumLoops(); ++l) {
        cols = std::max(cols, sprite.GetNumCels(l));
        for (int c = 0; c < sprite.GetNumCels(l); ++c) {
            cellW = std::max(cellW, sprite.GetWidth(l, c));
            cellH = std::max(cellH, sprite.GetHeight(l, c));
        }
    }
    const int pad = 4, z = opt.zoom;
    // Padding surrounds every cell, hence one extra pad at the end. Two cels of 30 x 20 in one
    // loop at zoom 2 give (2 * 34 + 4) * 2 = 144 by (24 + 4) * 2 = 56 pixels.
    const int w = (cols * (cellW + pad) + pad) * z, h = (sprite.GetNumLoops() * (cellH + pad) + pad) * z;
    // At this limit the RGBA buffer below takes at most 1 GiB.
    if (w > 16384 || h > 16384) {
        fprintf(stderr, "tex2png: the sheet of %s would be too large\n", name.c_str());
        return false;
    }
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The squares grow with the zoom, so each covers 8 x 8 cel pixels at any enlargement.
            uint8_t v = ((x / (8 * z) + y / (8 * z)) % 2) ? 200 : 150;
            uint8_t* p = out.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    for (int l = 0; l < sprite.GetNumLoops(); ++l) {
        for (int c = 0; c < sprite.GetNumCels(l); ++c) {
            int cw = sprite.GetWidth(l, c), ch = sprite.GetHeight(l, c);
            std::vector<uint8_t> rgba(size_t(cw) * size_t(ch) * 4);
            // An empty cel, or one that does not decode, leaves its cell as bare checkerboard, and
            // the other cels keep their places.
            if (cw == 0 || ch == 0 || !sprite.DecodeCel(l, c, rgba.data())) continue;
            const int x0 = (pad + c * (cellW + pad)) * z, y0 = (pad + l * (cellH + pad)) * z;
            for (int y = 0; y < ch * z; ++y)
                for (int x = 0; x < cw * z; ++x) {
                    // Dividing by the zoom repeats each cel pixel z times both ways: at zoom 3,
                    // output columns 0 to 2 all read cel column 0.
                    const uint8_t* s = rgba.data() + (size_t(y / z) * size_t(cw) + size_t(x / z)) * 4;
                    uint8_t* d = out.data() + (size_t(y0 + y) * size_t(w) + size_t(x0 + x)) * 4;
                    // Blends over the checkerboard by the cel's alpha; 127 rounds to nearest.
                    // Colour 200 at alpha 128 over 150 gives (25600 + 19050 + 127) / 255 = 175.
                    // Only three channels are written, so the sheet stays opaque.
                    for (int k = 0; k < 3; ++k)
                        d[k] = uint8_t((s[k] * s[3] + d[k] * (255 - s[3]) + 127) / 255);
                }
        }
    }
    fs::path file = opt.folder / (name + "-sheet.png");
    if (!WritePng(file, w, h, out)) {
        fprintf(stderr, "tex2png: cannot write %s\n", file.c_str());
        return false;
    }
    printf("%s: %d loops\n", file.c_str(), sprite.GetNumLoops());
    return true;
}

// Writes every cel of one picture; answers false when a file could not be written.
bool Export(const std::vector<uint8_t>& bytes, int number, const std::string& name, const Options& opt) {
    // Number 0 becomes 1 here; it arises when a loose file's name does not start with digits.
    // Output names come from name, so they are not affected.
    TSprite sprite(kResTEX, number == 0 ? 1 : number, bytes.data(), uint32_t(bytes.size()), nullptr);
    if (sprite.GetNumLoops() == 0) {
        fprintf(stderr, "tex2png: %s holds no picture\n", name.c_str());
        return false;
    }
    if (opt.sheet) return ExportSheet(sprite, name, opt);
    const fs::path& folder = opt.folder;
    bool ok = true;
    for (int l = 0; l < sprite.GetNumLoops(); ++l) {
        for (int c = 0; c < sprite.GetNumCels(l); ++c) {
            int w = sprite.GetWidth(l, c), h = sprite.GetHeight(l, c);
            std::string file = name + "-" + std::to_string(l) + "-" + std::to_string(c) + ".png";
            // An empty cel is reported but does not count as a failure, so the exit code stays 0.
            if (w == 0 || h == 0) {
                printf("%s: loop %d cel %d is empty\n", name.c_str(), l, c);
                continue;
            }
            std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
            sprite.DecodeCel(l, c, rgba.data());
            if (!WritePng(folder / file, w, h, rgba)) {
                fprintf(stderr, "tex2png: cannot write %s\n", (folder / file).c_str());
                // One failed write does not stop the export: the remaining cels are still tried,
                // and the failure shows in the result.
                ok = false;
                continue;
            }
            printf("%s: %d x %d, offset %d, %d\n", (folder / file).c_str(), w, h, sprite.GetXOffset(l, c),
                   sprite.GetYOffset(l, c));
        }
    }
    return ok;
}

// Either the extension, in any letter case, or a signature at bytes 4 to 7 marks an archive, so a
// renamed one is still recognised.
bool IsArchive(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::string ext = path.extension().string();
    for (char& ch : ext)
        ch = char(tolower(static_cast<unsigned char>(ch)));
    // Comparing 4 bytes includes the literal's closing zero. The second pattern is the same four
    // bytes in reverse order.
    return ext == ".prf" || (bytes.size() >= 8 && memcmp(bytes.data() + 4, "PRF", 4) == 0) ||
           (bytes.size() >= 8 && memcmp(bytes.data() + 4, "\0FRP", 4) == 0);
}

constexpr const char* kUsage =
    "usage: tex2png <picture.TEX> [-o <folder>] [--sheet] [--zoom <n>]\n"
    "       tex2png <archive.prf> [<number>...] [-o <folder>] [--sheet] [--zoom <n>]\n";

int Usage() {
    fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    SetDebugEcho(false);
    fs::path input;
    Options opt;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            fputs(kUsage, stdout);
            return 0;
        }
        if (a == "-o" && i + 1 < argc) {
            opt.folder = argv[++i];
        } else if (a == "--sheet") {
            opt.sheet = true;
        } else if (a == "--zoom" && i + 1 < argc) {
            opt.zoom = atoi(argv[++i]);
            // atoi gives 0 for text that is not a number, so this range check rejects that too.
            if (opt.zoom < 1 || opt.zoom > 16) return Usage();
        } else if (input.empty()) {
            input = a;
        } else {
            char* end = nullptr;
            long n = strtol(a.c_str(), &end, 10);
            // strtol stops at the first character it cannot use; anything left over, as in 12x, is
            // a usage error.
            if (a.empty() || *end) return Usage();
            numbers.push_back(int(n));
        }
    }
    if (input.empty()) return Usage();
    std::vector<uint8_t> bytes;
    if (!ReadFile(input, &bytes)) {
        fprintf(stderr, "tex2png: cannot read %s\n", input.c_str());
        return 1;
    }
    // With an error code the call does not throw. A folder that could not be made shows up later,
    // when the writes into it fail.
    std::error_code ec;
    fs::create_directories(opt.folder, ec);
    bool ok = true;
    if (!IsArchive(input, bytes)) {
        // Picture numbers select from an archive, so they make no sense with a single picture
        // file.
        if (!numbers.empty()) return Usage();
        std::string stem = input.stem().string();
        // The whole stem names the output while its leading digits give the number: 123b.TEX is
        // picture 123, written as 123b-0-0.png and so on.
        return Export(bytes, atoi(stem.c_str()), stem, opt) ? 0 : 1;
    }
    PRF prf;
    if (!prf.Open(input.c_str(), "rb")) {
        fprintf(stderr, "tex2png: %s is not a readable archive\n", input.c_str());
        return 1;
    }
    // Without numbers the list is filled from the archive's directory, so both cases share the
    // loop below.
    if (numbers.empty()) {
        for (int i = 0; i < prf.GetCount(); ++i) {
            const PrfEntry& e = prf.GetEntry(i);
            if (e.m_uType == kResTEX) numbers.push_back(e.m_iNumber);
        }
    }
    for (int n : numbers) {
        uint8_t* data = nullptr;
        uint32_t size = 0;
        if (!prf.ReadResource(kResTEX, n, &data, &size)) {
            fprintf(stderr, "tex2png: %s holds no TEX %d\n", input.c_str(), n);
            ok = false;
            continue;
        }
        // The array from ReadResource belongs to this loop; copying it first lets it be freed
        // before Export runs.
        std::vector<uint8_t> one(data, data + size);
        delete[] data;
        // Export stands left of && so that it still runs after an earlier picture has failed.
        ok = Export(one, n, std::to_string(n), opt) && ok;
    }
    return ok ? 0 : 1;
}
