// "INI " resources (the face maker's part tables), loaded as loose files the
// way the data folders hold them. Sections and keys are those the text names;
// an object that has cached where its section starts must answer as a fresh one.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/ResourceIniFile.h"
#include "zellib/platform/ResourceManager.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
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
        } else if (size_t eq = line.find('='); eq != std::string::npos && b != std::string::npos) {
            names.push_back(line.substr(b, eq - b));
        }
        line.clear();
    }
    return names;
}

std::string Get(ResourceIniFile& ini, const std::string& key, int size) {
    std::vector<char> buf(size_t(size) + 1, 'x');
    buf[0] = 0;
    ini.GetString(key.c_str(), "<none>", buf.data(), size);
    ZEL_FUZZ_CHECK(strlen(buf.data()) < size_t(size));
    return buf.data();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    AddResourceFolder(zelfuzz::ScratchDir().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("1.INI");
    zelfuzz::WriteFile(path, data, size);
    static ResourceManager manager;
    std::vector<std::string> names = NamesIn(data, size, 12);
    names.push_back("Clothing");

    // One object goes through every section; a fresh one per section asks in the
    // opposite order. Where the section starts is cached: the answers must agree.
    ResourceIniFile cached(1, &manager);
    for (const std::string& section : names) {
        cached.SetSection(section.c_str());
        std::vector<std::string> forward;
        for (const std::string& key : names)
            forward.push_back(Get(cached, key, 256));
        ResourceIniFile fresh(1, &manager);
        fresh.SetSection(section.c_str());
        for (size_t i = names.size(); i-- > 0;) {
            ZEL_FUZZ_CHECK(Get(fresh, names[i], 256) == forward[i]);
            ZEL_FUZZ_CHECK(Get(fresh, names[i], 3) == forward[i].substr(0, 2));
        }
        cached.GetInt(section.c_str(), 3);
    }
    return 0;
}
