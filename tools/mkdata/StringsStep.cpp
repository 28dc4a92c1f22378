// The message table: every file in data/strings/ (one per layer or game) is
// checked and joined into <out>/strings.txt, in Windows-1252 and in the line
// format the program's message table reads. Sources are UTF-8. A duplicate
// number or a malformed line is reported with its file and line, and fails the step.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/floor/FloorPlan.h"
#include "zellib/platform/Windows1252.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The platform's strict conversion, and no control characters but the tab.
bool ToCp1252(const std::string& in, std::string& out, std::string& why) {
    if (!Utf8ToWindows1252Strict(in, &out, &why)) return false;
    for (char c : out)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            why = "control character in the text";
            return false;
        }
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

struct Where {
    std::string file;
    int line;
};

std::vector<fs::path> SourceFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string name = e.path().filename().string();
        // Editors' backup and swap files are not sources.
        if (!e.is_regular_file() || name.empty() || name[0] == '.' || name.back() == '~') continue;
        files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Run(const mkdata::Context& ctx) {
    fs::path dir = ctx.source / "strings";
    std::vector<fs::path> files = SourceFiles(dir);
    if (files.empty()) {
        fprintf(stderr, "mkdata: no message sources in %s\n", dir.c_str());
        return false;
    }
    fs::path target = ctx.out / "strings.txt";
    mkdata::Stamp stamp(ctx, "strings.txt");
    stamp.AddText("strings 2");
    for (const auto& f : files)
        stamp.AddFile(f);
    if (fs::exists(ctx.source / "floor"))
        for (const auto& f : mkdata::floor::FloorFiles(ctx.source))
            stamp.AddFile(f);
    if (stamp.UpToDate() && fs::exists(target)) return true;

    std::map<long long, Where> seen;
    std::string output = "; The message table, built by mkdata from data/strings. Do not edit.\n";
    int errors = 0;
    auto fail = [&](const std::string& file, int line, const std::string& why) {
        fprintf(stderr, "mkdata: %s:%d: %s\n", file.c_str(), line, why.c_str());
        ++errors;
    };

    for (const auto& path : files) {
        std::string name = (fs::path("strings") / path.filename()).string();
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            fprintf(stderr, "mkdata: cannot read %s\n", path.c_str());
            return false;
        }
        output += "\n; " + path.filename().string() + "\n";
        std::string raw;
        int lineNo = 0;
        while (std::getline(in, raw)) {
            ++lineNo;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            size_t i = 0;
            while (i < raw.size() && IsBlank(raw[i]))
                ++i;
            if (i == raw.size() || raw[i] == '#' || raw[i] == ';') continue;
            if (raw[i] < 'A' || raw[i] > 'Z') {
                fail(name, lineNo,
                     "a line must be a comment (# or ;) or an entry whose label starts with A-Z");
                continue;
            }
            size_t labelStart = i;
            while (i < raw.size() && !IsBlank(raw[i]))
                ++i;
            std::string label = raw.substr(labelStart, i - labelStart);
            while (i < raw.size() && IsBlank(raw[i]))
                ++i;
            size_t numberStart = i;
            if (i < raw.size() && (raw[i] == '-' || raw[i] == '+')) ++i;
            size_t digits = i;
            while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9')
                ++i;
            if (i == digits || (i < raw.size() && !IsBlank(raw[i]))) {
                fail(name, lineNo, "entry " + label + " has no message number after its label");
                continue;
            }
            std::string numberText = raw.substr(numberStart, i - numberStart);
            if (i - digits > 10 || std::stoll(numberText) < INT32_MIN || std::stoll(numberText) > INT32_MAX) {
                fail(name, lineNo, "message number " + numberText + " is out of range");
                continue;
            }
            long long number = std::stoll(numberText);
            while (i < raw.size() && IsBlank(raw[i]))
                ++i;

            std::string text, labelOut, why;
            if (!ToCp1252(raw.substr(i), text, why) || !ToCp1252(label, labelOut, why)) {
                fail(name, lineNo, why);
                continue;
            }
            auto [it, fresh] = seen.emplace(number, Where{name, lineNo});
            if (!fresh) {
                fail(name, lineNo,
                     "message " + std::to_string(number) + " is already defined at " + it->second.file + ":" +
                         std::to_string(it->second.line));
                continue;
            }
            output += labelOut + "\t" + std::to_string(number) + "\t" + text + "\n";
        }
    }
    // The floor's hotspot labels come from its area descriptions, numbered as
    // the floor reads them: the area's label base plus the hotspot's button id.
    // A data folder without a floor (a test's) has none.
    std::vector<mkdata::floor::FloorArea> areas;
    std::string floorError;
    if (fs::exists(ctx.source / "floor") && !mkdata::floor::ReadFloor(ctx.source, &areas, &floorError)) {
        fprintf(stderr, "mkdata: %s\n", floorError.c_str());
        ++errors;
    }
    output += "\n; the floor's hotspot labels (floor/area*.txt)\n";
    for (const auto& area : areas) {
        const int base = mkdata::floor::NumbersOf(area.number).labelBase;
        for (size_t i = 0; i < area.objects.size(); ++i) {
            const auto& o = area.objects[i];
            const std::string name = "floor/area" + std::to_string(area.number) + ".txt";
            const long long number = base + 100 + static_cast<long long>(i);
            std::string text, why;
            if (!ToCp1252(o.label, text, why)) {
                fail(name, o.line, why);
                continue;
            }
            auto [it, fresh] = seen.emplace(number, Where{name, o.line});
            if (!fresh) {
                fail(name, o.line,
                     "label " + std::to_string(number) + " is already defined at " + it->second.file + ":" +
                         std::to_string(it->second.line));
                continue;
            }
            output += "FLOOR_LABEL_" + std::to_string(area.number) + "_" + std::to_string(i) + "\t" +
                      std::to_string(number) + "\t" + text + "\n";
        }
    }
    if (errors) {
        fprintf(stderr, "mkdata: %d error(s) in the message sources; strings.txt not written\n", errors);
        return false;
    }
    if (!mkdata::WriteFileAtomic(target, output.data(), output.size())) return false;
    stamp.Commit();
    if (ctx.verbose) printf("mkdata: strings.txt: %zu messages\n", seen.size());
    return true;
}

mkdata::Registrar s_oStringsStep("strings", 10, &Run);

} // namespace
