/*
 * Turns a text manifest and the SVG files it names into the bytes of sprite resources.
 * ParseManifest fills a Manifest with blocks of loops and cels; BuildSprite takes one block, has
 * RenderSvg draw the distinct files listed by SourceFiles, cuts the cels out of those images and
 * packs them through a TEX object. Failures return false with a message in the caller's error
 * string, which must not be null. A Manifest may be left half filled by a failed parse, while
 * BuildSprite writes its bytes only once everything has succeeded.
 */
#include "tools/mkdata/art/Art.h"

#include "zellib/platform/TEX.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace mkdata::art {

namespace {

// Splits a line into words; "quoted words" may hold blanks; # starts a comment.
bool Tokenise(const std::string& line, std::vector<std::string>* words) {
    words->clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Reached only between words, so a # inside quotes is kept as text.
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        std::string w;
        if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return false;
            w = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            // An unquoted word also stops at #, so abc#note yields abc and the next pass drops the
            // rest as a comment.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                w += line[i++];
        }
        words->push_back(w);
    }
    return true;
}

// Accepts -32768 to 65535. Text after the digits leaves *end nonzero and is refused, and on
// overflow strtol returns a limit that the range test rejects too.
bool ToInt(const std::string& s, int* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = strtol(s.c_str(), &end, 10);
    if (*end || v < -32768 || v > 65535) return false;
    *out = int(v);
    return true;
}

// Resource numbers take the whole positive range of a signed 32-bit number.
bool ToNumber(const std::string& s, int* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long v = strtoll(s.c_str(), &end, 10);
    if (*end || v <= 0 || v > 2147483647LL) return false;
    *out = int(v);
    return true;
}

} // namespace

bool ParseManifest(const std::string& text, const std::string& fileName, Manifest* manifest,
                   std::string* error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Points at the open block inside manifest->resources, or is null between blocks. A new
    // element is added only while it is null, so growth of the vector cannot leave it dangling.
    ArtResource* current = nullptr;
    // Keyed by archive and number together: the same number may occur again in another archive.
    std::set<std::pair<std::string, int>> seen;
    auto fail = [&](const std::string& what) {
        *error = fileName + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    std::vector<std::string> w;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!Tokenise(line, &w)) return fail("a quoted word has no closing quote");
        // A name is for the code (data/DataIds.h): it does not change the picture.
        if (current && !(w.size() == 2 && w[0] == "name")) current->text += line + "\n";
        // Blank and comment lines end here, after an open block has already taken them into its
        // text; a changed comment therefore changes the text as well.
        if (w.empty()) continue;
        const std::string& key = w[0];
        if (!current) {
            if (key != "TEX")
                return fail("expected a resource block (TEX <number> \"<archive>\"), found '" + key + "'");
            if (w.size() != 3) return fail("a block starts with TEX <number> \"<archive file name>\"");
            manifest->resources.emplace_back();
            current = &manifest->resources.back();
            current->line = lineNo;
            // The opening line is stored here because current was still null at the append above.
            // The 'end' line does go through that append, so the text runs from TEX to end.
            current->text = line + "\n";
            if (!ToNumber(w[1], &current->number))
                return fail("the resource number must be a positive number");
            current->archive = w[2];
            if (current->archive.empty() || current->archive.find('/') != std::string::npos ||
                current->archive.find('\\') != std::string::npos || current->archive[0] == '.')
                return fail("the archive must be a plain file name");
            if (!seen.insert({current->archive, current->number}).second)
                return fail("TEX " + w[1] + " is given twice for the same archive");
            continue;
        }
        if (key == "end") {
            if (w.size() != 1) return fail("'end' stands alone");
            // Looking at the last loop is enough, since the 'loop' branch refuses to open another
            // one after an empty loop.
            if (current->loops.empty() || current->loops.back().empty()) return fail("a loop without cels");
            current = nullptr;
        } else if (key == "name") {
            if (w.size() != 2 || !current->name.empty()) return fail("a block has one name: name <PIC_NAME>");
            current->name = w[1];
        } else if (key == "mode") {
            int m = 0;
            if (w.size() != 2 || !ToInt(w[1], &m) ||
                !(m == 4 || m == 14 || m == 15 || m == 16 || m == 32 || m == 64))
                return fail("mode is one of 4, 14, 15, 16, 32 and 64");
            current->mode = m;
        } else if (key == "trim") {
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail("trim is on or off");
            current->trim = w[1] == "on";
        } else if (key == "scale") {
            if (w.size() != 2 || !ToInt(w[1], &current->scale) || current->scale < 1 || current->scale > 8)
                return fail("scale is a whole number from 1 to 8");
        } else if (key == "origin") {
            if (w.size() != 3 || !ToInt(w[1], &current->originX) || !ToInt(w[2], &current->originY))
                return fail("origin takes two numbers");
        } else if (key == "loop") {
            if (w.size() != 1) return fail("'loop' stands alone");
            if (!current->loops.empty() && current->loops.back().empty()) return fail("a loop without cels");
            current->loops.emplace_back();
        } else if (key == "cel") {
            CelSource c;
            c.line = lineNo;
            if (w.size() < 2) return fail("cel <file.svg> [<x> <y> <w> <h>] [origin <x> <y>]");
            c.file = w[1];
            fs::path p(c.file);
            // The extension test is case-sensitive, and two dots in a row are refused anywhere in
            // the name, even within a file name. Subfolders are allowed.
            if (p.is_absolute() || c.file.find("..") != std::string::npos || p.extension() != ".svg")
                return fail("a cel names an .svg file inside the art folder");
            size_t i = 2;
            // The rectangle is optional and is recognised by four further words that do not begin
            // with origin. In "cel a.svg 0 0 50 70 origin 3 4" it takes words 2 to 5, and i moves
            // to 6, where origin must be followed by exactly two numbers. An incomplete rectangle
            // falls through to the origin test and fails there.
            if (w.size() >= i + 4 && w[i] != "origin") {
                c.hasRect = true;
                if (!ToInt(w[i], &c.x) || !ToInt(w[i + 1], &c.y) || !ToInt(w[i + 2], &c.w) ||
                    !ToInt(w[i + 3], &c.h) || c.x < 0 || c.y < 0 || c.w < 1 || c.h < 1)
                    return fail("a cel rectangle is <x> <y> <width> <height>, inside the picture");
                i += 4;
            }
            if (i < w.size()) {
                if (w[i] != "origin" || w.size() != i + 3 || !ToInt(w[i + 1], &c.originX) ||
                    !ToInt(w[i + 2], &c.originY))
                    return fail("a cel ends with: origin <x> <y>");
                c.hasOrigin = true;
                i += 3;
            }
            // A block with a single loop may leave out the 'loop' line: its first cel opens the
            // loop.
            if (current->loops.empty()) current->loops.emplace_back();
            current->loops.back().push_back(c);
        } else {
            return fail("unknown word '" + key + "'");
        }
    }
    // The text ran out inside a block. The message is made to name the line that opened it, as
    // fail reads lineNo by reference.
    if (current) {
        lineNo = current->line;
        return fail("the block of TEX " + std::to_string(current->number) + " has no 'end'");
    }
    return true;
}

bool RenderSvg(const fs::path& file, int scale, Image* image, std::string* error) {
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerr);
    if (!handle) {
        *error = file.string() + ": " + (gerr ? gerr->message : "cannot be read");
        if (gerr) g_error_free(gerr);
        return false;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
        *error = file.string() + ": the picture needs a width and a height in pixels";
        g_object_unref(handle);
        return false;
    }
    // The size is rounded before scaling, so the result is a whole multiple of scale: a width of
    // 50.4 at scale 2 gives 100 pixels, not 101. Cel rectangles, given in unscaled pixels, rely on
    // this.
    const int iw = int(std::lround(w)) * scale, ih = int(std::lround(h)) * scale;
    if (iw > TEX::MAX_IMAGE_SIZE || ih > TEX::MAX_IMAGE_SIZE) {
        *error = file.string() + ": too large for a picture";
        g_object_unref(handle);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(iw), double(ih)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        *error = file.string() + ": " + (gerr ? gerr->message : "cannot be drawn");
        if (gerr) g_error_free(gerr);
        cairo_surface_destroy(surface);
        return false;
    }
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied pixels in native words (alpha in the top byte);
    // the builder wants straight colour bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so source rows advance by the stride while the destination is packed
    // at 4 bytes a pixel.
    const int stride = cairo_image_surface_get_stride(surface);
    image->width = iw;
    image->height = ih;
    image->pixels.assign(size_t(iw) * size_t(ih) * 4, 0);
    for (int y = 0; y < ih; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* dst = image->pixels.data() + size_t(y) * size_t(iw) * 4;
        for (int x = 0; x < iw; ++x) {
            uint32_t p = src[x];
            int a = int(p >> 24);
            // Fully transparent pixels keep the zeros from assign; going on would divide by zero.
            if (a == 0) continue;
            // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap keeps a channel above its alpha from wrapping round in the
            // byte.
            auto un = [a](int c) { return uint8_t(std::min(255, (c * 255 + a / 2) / a)); };
            dst[4 * x] = un(int((p >> 16) & 0xFF));
            dst[4 * x + 1] = un(int((p >> 8) & 0xFF));
            dst[4 * x + 2] = un(int(p & 0xFF));
            dst[4 * x + 3] = uint8_t(a);
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

// Lists files in order of first use, each once, so that a sheet shared by many cels is rendered a
// single time.
std::vector<std::string> SourceFiles(const ArtResource& resource) {
    std::vector<std::string> files;
    for (const auto& loop : resource.loops)
        for (const CelSource& c : loop)
            if (std::find(files.begin(), files.end(), c.file) == files.end()) files.push_back(c.file);
    return files;
}

bool BuildSprite(const ArtResource& resource, const fs::path& artFolder, std::vector<uint8_t>* data,
                 std::string* error) {
    std::map<std::string, Image> rendered;
    for (const std::string& f : SourceFiles(resource)) {
        if (!RenderSvg(artFolder / f, resource.scale, &rendered[f], error)) return false;
    }
    TEX tex;
    std::vector<int> celsPerLoop;
    // The cels of all loops in one flat row, matching the order in which images are added. The
    // pointers lead into resource, which stays unchanged throughout.
    std::vector<const CelSource*> cels;
    for (const auto& loop : resource.loops) {
        celsPerLoop.push_back(int(loop.size()));
        for (const CelSource& c : loop) {
            const Image& im = rendered[c.file];
            int x = 0, y = 0, w = im.width, h = im.height;
            // Manifest rectangles are in unscaled pixels: x 10 and width 50 at scale 2 cut columns
            // 20 to 119. Without a rectangle the cel is the whole picture.
            if (c.hasRect) {
                x = c.x * resource.scale;
                y = c.y * resource.scale;
                w = c.w * resource.scale;
                h = c.h * resource.scale;
                if (x + w > im.width || y + h > im.height) {
                    *error = "line " + std::to_string(c.line) + ": the cel rectangle lies outside " + c.file +
                             " (" + std::to_string(im.width / resource.scale) + " x " +
                             std::to_string(im.height / resource.scale) + ")";
                    return false;
                }
            }
            // The cel is copied row by row into a buffer of its own, because its rows lie im.width
            // pixels apart in the rendered sheet.
            std::vector<uint8_t> cut(size_t(w) * size_t(h) * 4);
            for (int row = 0; row < h; ++row)
                memcpy(cut.data() + size_t(row) * size_t(w) * 4,
                       im.pixels.data() + (size_t(y + row) * size_t(im.width) + size_t(x)) * 4,
                       size_t(w) * 4);
            tex.AddImage(cut.data(), w, h, resource.mode, resource.trim, true);
            // One image must add exactly one pending cel. Were it split into several, the counts
            // in celsPerLoop and the pairing with cels below would no longer fit.
            if (tex.GetNumPending() != int(cels.size()) + 1) {
                *error = "line " + std::to_string(c.line) + ": " + c.file +
                         " holds checkered separator rows, which would split the cel";
                return false;
            }
            cels.push_back(&c);
        }
    }
    // All cels are first closed as one loop and then divided by the recorded counts; five cels
    // with counts 3 and 2 become two loops.
    tex.FinishLoop(resource.mode);
    if (!tex.SplitLastLoop(celsPerLoop)) {
        *error = "the cels do not fill the loops";
        return false;
    }
    // Offsets: the trimmed margins, measured from the cel's origin.
    size_t k = 0;
    // k runs on across the loops, so cels[k] is the source of cel c in loop l.
    for (int l = 0; l < tex.GetNumLoops(); ++l) {
        for (int c = 0; c < int(tex.GetLoop(l).cels.size()); ++c, ++k) {
            const CelSource& src = *cels[k];
            // A cel's own origin replaces the block's in both coordinates. Origins are scaled to
            // match the rendered pixels: a trimmed left margin of 4 with origin 10 at scale 2
            // gives 4 - 20 = -16.
            int ox = (src.hasOrigin ? src.originX : resource.originX) * resource.scale;
            int oy = (src.hasOrigin ? src.originY : resource.originY) * resource.scale;
            const TEX::Cel& cel = tex.GetLoop(l).cels[size_t(c)];
            tex.SetCelOffsets(l, c, cel.xOffset - ox, cel.yOffset - oy);
        }
    }
    *data = tex.Write();
    return true;
}

} // namespace mkdata::art
