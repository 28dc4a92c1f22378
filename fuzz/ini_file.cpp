// Ini files as the program reads and rewrites them (the settings). Sections
// and keys are looked up by the names the file itself holds; then a key is
// written and must read back, while another key keeps its value.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/IniFile.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
// Up to max names of sections ("[name]") or keys ("name=") found in the text.
std::vector<std::string> NamesIn(const uint8_t* data, size_t size, size_t max) {
    std::vector<std::string> names;
    std::string line;
    for (size_t i = 0; i <= size && names.size() < max; ++i) {
        char c = i < size ? char(data[i]) : '\n';
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        size_t b = line.find_first_not_of(" \t");
        if (b != std::string::npos && line[b] == '[') {
            size_t e = line.find(']', b);
            names.push_back(line.substr(b + 1, e == std::string::npos ? std::string::npos : e - b - 1));
        } else if (size_t eq = line.find('='); eq != std::string::npos) {
            names.push_back(line.substr(0, eq));
        }
        line.clear();
    }
    return names;
}

std::string Trimmed(std::string s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A name that a write can use as it stands: trimmed, one line, no "=", not a comment.
bool Writable(const std::string& s) {
    return !s.empty() && s == Trimmed(s) && s.find_first_of("=\r\n[];\"'") == std::string::npos &&
           s.find('\0') == std::string::npos;
}

std::string Get(IniFile& ini, const char* key) {
    char buf[300];
    ini.GetString(key, "<none>", buf, sizeof buf);
    ZEL_FUZZ_CHECK(strlen(buf) < sizeof buf);
    return buf;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("in.ini");
    zelfuzz::WriteFile(path, data, size);
    std::vector<std::string> names = NamesIn(data, size, 8);
    names.push_back("Settings");
    const std::string section = Trimmed(names[0]);

    IniFile ini(path.c_str(), section.c_str());
    for (const std::string& n : names) {
        std::string key = Trimmed(n);
        Get(ini, key.c_str());
        ini.GetInt(key.c_str(), 7);
    }
    char tiny[2];
    ini.GetString(names.back().c_str(), "default", tiny, sizeof tiny);
    ZEL_FUZZ_CHECK(strlen(tiny) <= 1);

    if (!Writable(section)) return 0;
    std::string key = names.size() > 1 ? Trimmed(names[1]) : "Key";
    std::string other = names.size() > 2 ? Trimmed(names[2]) : "Other";
    if (!Writable(key)) key = "Key";
    bool sameName = strcasecmp(key.c_str(), other.c_str()) == 0;
    std::string otherBefore = Get(ini, other.c_str());
    ZEL_FUZZ_CHECK(ini.Write(key.c_str(), "written value 42"));
    ZEL_FUZZ_CHECK(Get(ini, key.c_str()) == "written value 42");
    if (!sameName) ZEL_FUZZ_CHECK(Get(ini, other.c_str()) == otherBefore);

    ZEL_FUZZ_CHECK(ini.Write(key.c_str(), nullptr));
    if (!sameName) ZEL_FUZZ_CHECK(Get(ini, other.c_str()) == otherBefore);
    return 0;
}
