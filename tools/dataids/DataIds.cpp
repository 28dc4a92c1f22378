#include "tools/dataids/DataIds.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace dataids {

namespace {

struct Reader {
    std::vector<Entry>* entries;
    std::vector<std::string>* errors;
    std::string source;
    int line = 0;

    void Fail(const std::string& what) const {
        errors->push_back(source + ":" + std::to_string(line) + ": " + what);
    }
    void Add(const std::string& name, Kind kind, long long number, long long count = 1) const {
        static const std::map<Kind, const char*> kPrefix = {{Kind::Text, "STR_"},
                                                            {Kind::Picture, "PIC_"},
                                                            {Kind::Sound, "SND_"},
                                                            {Kind::Song, "SONG_"},
                                                            {Kind::Font, "FONT_"}};
        const std::string prefix = kPrefix.at(kind);
        bool ident = !name.empty() && name[0] >= 'A' && name[0] <= 'Z';
        for (char c : name)
            ident = ident && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
        if (!ident) return Fail("\"" + name + "\" is not a name of capitals, digits and _");
        if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size())
            return Fail("the name " + name + " must start with " + prefix);
        if (number < 0 || number > INT32_MAX || count < 1 || number + count - 1 > INT32_MAX)
            return Fail("the number of " + name + " is out of range");
        entries->push_back({name, kind, int32_t(number), int32_t(count), source, line});
    }
};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string w;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            w += c;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else if (!quoted && c == '#') {
            break;
        } else {
            w += c;
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

bool ToNumber(const std::string& word, long long* out) {
    if (word.empty() || word.size() > 10) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    *out = std::stoll(word);
    return true;
}

// Calls each(words) for every line; false when the file cannot be read.
template <class Fn> bool EachLine(const fs::path& file, Reader& r, Fn each) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string text;
    r.line = 0;
    while (std::getline(in, text)) {
        ++r.line;
        each(text);
    }
    return true;
}

// LABEL number text; the text may hold "#", so only whole-line comments count.
void ReadStrings(const fs::path& file, Reader& r) {
    EachLine(file, r, [&](const std::string& text) {
        size_t i = text.find_first_not_of(" \t\r");
        if (i == std::string::npos || text[i] == '#' || text[i] == ';') return;
        std::istringstream in(text.substr(i));
        std::string label, number;
        in >> label >> number;
        long long n = 0;
        // mkdata reports malformed lines; here they only give no name.
        if (!ToNumber(number, &n)) return;
        r.Add(label, Kind::Text, n);
    });
}

// Blocks that start with one of the starts and a number, and may hold "name X".
void ReadBlocks(const fs::path& file, Reader& r, const std::set<std::string>& starts, Kind kind) {
    long long number = -1;
    bool named = false;
    EachLine(file, r, [&](const std::string& text) {
        std::vector<std::string> w = Words(text);
        if (w.empty()) return;
        if (number < 0) {
            if (starts.count(w[0]) && w.size() >= 2 && ToNumber(w[1], &number)) named = false;
            return;
        }
        if (w[0] == "end") {
            number = -1;
        } else if (w[0] == "name") {
            if (w.size() != 2) return r.Fail("name takes one word");
            if (named) return r.Fail("a block has one name");
            named = true;
            r.Add(w[1], kind, number);
        }
    });
}

// <number> ... name=<NAME> ... on one line.
void ReadSoundLines(const fs::path& file, Reader& r, Kind kind) {
    EachLine(file, r, [&](const std::string& text) {
        std::vector<std::string> w = Words(text);
        long long number = 0;
        if (w.empty() || !ToNumber(w[0], &number)) return;
        for (const std::string& word : w)
            if (word.compare(0, 5, "name=") == 0) r.Add(word.substr(5), kind, number);
    });
}

// NAME first [count]: pictures that mkdata's own code draws.
void ReadMade(const fs::path& file, Reader& r) {
    EachLine(file, r, [&](const std::string& text) {
        std::vector<std::string> w = Words(text);
        if (w.empty()) return;
        long long first = 0, count = 1;
        if (w.size() > 3 || w.size() < 2 || !ToNumber(w[1], &first) ||
            (w.size() == 3 && !ToNumber(w[2], &count)))
            return r.Fail("expected <NAME> <first number> [<count>]");
        r.Add(w[0], Kind::Picture, first, count);
    });
}

std::vector<fs::path> StringFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        // As mkdata: editors' backup and swap files are not sources.
        if (!e.is_regular_file() || name.empty() || name[0] == '.' || name.back() == '~') continue;
        files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

const char* KindTitle(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "texts";
    case Kind::Picture:
        return "pictures";
    case Kind::Sound:
        return "sound effects";
    case Kind::Song:
        return "songs";
    case Kind::Font:
        return "fonts";
    }
    return "";
}

} // namespace

std::vector<Entry> ReadSources(const fs::path& dataDir, std::vector<std::string>* errors) {
    std::vector<Entry> entries;
    Reader r{&entries, errors, "", 0};
    auto read = [&](const fs::path& relative, auto fn) {
        r.source = relative.generic_string();
        r.line = 0;
        if (!fs::exists(dataDir / relative)) return r.Fail("missing");
        fn(dataDir / relative);
    };
    std::vector<fs::path> strings = StringFiles(dataDir / "strings");
    if (strings.empty()) errors->push_back("strings/: no message sources");
    for (const fs::path& f : strings)
        read(fs::path("strings") / f.filename(), [&](const fs::path& p) { ReadStrings(p, r); });
    read("art/manifest.txt", [&](const fs::path& p) { ReadBlocks(p, r, {"TEX"}, Kind::Picture); });
    read("art/made.txt", [&](const fs::path& p) { ReadMade(p, r); });
    read("sound/effects.txt", [&](const fs::path& p) { ReadSoundLines(p, r, Kind::Sound); });
    read("sound/songs.txt", [&](const fs::path& p) { ReadSoundLines(p, r, Kind::Song); });
    read("fonts/fonts.txt", [&](const fs::path& p) {
        ReadBlocks(p, r, {"SPRITE", "FONT", "FNTF"}, Kind::Font);
    });

    // One name per thing, and each name once.
    std::map<std::string, const Entry*> byName;
    std::map<std::pair<Kind, int32_t>, const Entry*> byNumber;
    std::vector<Entry> kept;
    for (const Entry& e : entries) {
        auto where = [](const Entry* o) { return o->source + ":" + std::to_string(o->line); };
        std::string at = e.source + ":" + std::to_string(e.line) + ": ";
        if (auto it = byName.find(e.name); it != byName.end()) {
            errors->push_back(at + e.name + " is already named at " + where(it->second));
            continue;
        }
        if (auto it = byNumber.find({e.kind, e.number}); it != byNumber.end() && e.kind != Kind::Text) {
            errors->push_back(at + std::to_string(e.number) + " already has the name " + it->second->name +
                              " (" + where(it->second) + ")");
            continue;
        }
        kept.push_back(e);
        byName[e.name] = &e;
        byNumber[{e.kind, e.number}] = &e;
    }
    return kept;
}

std::string HeaderText(const std::vector<Entry>& entries) {
    std::string out = "// The named numbers of the data set: texts, pictures, sounds, songs and fonts.\n"
                      "// Generated by dataids (tools/dataids) from the sources in data/; do not edit.\n"
                      "// To add a name, name the entry in its source (see data/README.md).\n"
                      "#pragma once\n#include <cstdint>\n";
    std::string source;
    for (const Entry& e : entries) {
        if (e.source != source) {
            source = e.source;
            out += std::string("\n// ---- ") + KindTitle(e.kind) + " (data/" + source + ")\n";
        }
        out += "constexpr int32_t " + e.name + " = " + std::to_string(e.number) + ";\n";
        if (e.count > 1) out += "constexpr int32_t " + e.name + "_COUNT = " + std::to_string(e.count) + ";\n";
    }
    return out;
}

std::string TableText(const std::vector<Entry>& entries) {
    std::string out = "// Every named number of the data set with its kind, for the test that checks\n"
                      "// them against the built data set. Generated by dataids; do not edit.\n"
                      "#pragma once\n#include <cstdint>\n\n"
                      "struct DataIdRecord {\n"
                      "    const char* pszName;\n"
                      "    char cKind; // T text, P picture, S sound, M song, F font\n"
                      "    int32_t iNumber;\n"
                      "    int32_t iCount;\n"
                      "};\n\n"
                      "inline constexpr DataIdRecord kDataIdTable[] = {\n";
    for (const Entry& e : entries)
        out += "    {\"" + e.name + "\", '" + char(e.kind) + "', " + std::to_string(e.number) + ", " +
               std::to_string(e.count) + "},\n";
    out += "};\n";
    return out;
}

} // namespace dataids
