// Read-only ini text carried in an "INI " resource (the face maker's part
// tables). Lookups cache where the current section starts, so reading many keys
// of one section does not scan the text again from its beginning.
#pragma once
#include "zellib/platform/IniFile.h"

#include <cstddef>

class Resource;
class ResourceManager;

class ResourceIniFile : public VIniFile {
public:
    // Loads the "INI " resource of that number (the application's manager when null).
    ResourceIniFile(int32_t number, ResourceManager* manager = nullptr);
    ~ResourceIniFile() override;
    ResourceIniFile(const ResourceIniFile&) = delete;
    ResourceIniFile& operator=(const ResourceIniFile&) = delete;

    void SetSection(const char* section) override;
    bool HasData() const;
    void GetString(const char* key, const char* defaultValue, char* out, int size) override;
    // Not supported: asserts and writes nothing.
    void WriteString(const char* key, const char* value) override;

private:
    // Reads the line that starts at pos, past its leading blanks; pos moves to
    // the start of the next line. False at the end of the text.
    bool NextLine(size_t& pos, const char*& line, size_t& length) const;

    Resource* m_poResource = nullptr;
    size_t m_uData = 0;         // read position inside the resource's bytes
    size_t m_uSectionStart = 0; // the line after the current section's header; 0 when not yet found
};
