/*
 * Looks up keys in ini text that a Resource holds in memory, walking it line by line with
 * NextLine. SetSection chooses the section; the first GetString after it finds the header and
 * keeps the position in m_uSectionStart, where later lookups begin. A missing text, section or key
 * gives the default value.
 */
#include "zellib/platform/ResourceIniFile.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Resource.h"

#include <cstring>
#include <strings.h>

namespace {
bool SameText(const char* a, size_t length, const char* b) {
    // Comparing the lengths first keeps a key from matching one that merely begins with it; a
    // itself has no terminator.
    return strlen(b) == length && strncasecmp(a, b, length) == 0;
}

void CopyOut(const char* text, size_t length, char* out, int size) {
    // Text that does not fit is cut: "hello" into size 4 gives "hel". size must be at least 1,
    // which GetString checks.
    if (length > size_t(size - 1)) length = size_t(size - 1);
    memcpy(out, text, length);
    out[length] = '\0';
}
} // namespace

ResourceIniFile::ResourceIniFile(int32_t number, ResourceManager* manager) {
    m_poResource = new Resource(kResINI, number, manager, Resource::kMemory);
    if (!HasData()) ZEL_ASSERT_EXPR("m_poResource");
}

ResourceIniFile::~ResourceIniFile() {
    delete m_poResource;
}

bool ResourceIniFile::HasData() const {
    return m_poResource && m_poResource->GetData();
}

void ResourceIniFile::SetSection(const char* section) {
    // Naming the same section again, in any letter case, keeps the position already found.
    if (!section || strcasecmp(section, m_sSection.c_str()) != 0) m_uSectionStart = 0;
    m_sFile.clear();
    m_sSection = section ? section : "";
}

void ResourceIniFile::WriteString(const char*, const char*) {
    ZEL_FAIL("an ini file inside an archive cannot be written");
}

// The line is a view into the resource's bytes, without a terminator and with trailing blanks
// kept. pos stops on the line break, which the next call skips.
bool ResourceIniFile::NextLine(size_t& pos, const char*& line, size_t& length) const {
    const char* text = static_cast<const char*>(m_poResource->GetData());
    size_t size = m_poResource->GetSize();
    // Runs of line breaks, and lines holding only blanks, separate lines.
    while (pos < size && (text[pos] == '\r' || text[pos] == '\n' || text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    if (pos >= size) return false;
    size_t start = pos;
    while (pos < size && text[pos] != '\r' && text[pos] != '\n')
        ++pos;
    line = text + start;
    length = pos - start;
    return true;
}

void ResourceIniFile::GetString(const char* key, const char* defaultValue, char* out, int size) {
    // In these cases out is left untouched, without even the default.
    if (m_sSection.empty() || !key || !*key || !out || size <= 0) return;
    const char* def = defaultValue ? defaultValue : "";
    if (!HasData()) {
        CopyOut(def, strlen(def), out, size);
        return;
    }
    const char* line;
    size_t length;
    if (m_uSectionStart == 0) {
        size_t pos = 0;
        for (;;) {
            // A section that is not there is not remembered, so each lookup in it scans the whole
            // text again.
            if (!NextLine(pos, line, length)) {
                CopyOut(def, strlen(def), out, size);
                return;
            }
            if (line[0] != '[') continue; // comments and keys of other sections
            const char* close = static_cast<const char*>(memchr(line, ']', length));
            size_t nameLength = close ? size_t(close - line - 1) : length - 1;
            if (SameText(line + 1, nameLength, m_sSection.c_str())) {
                // pos is past at least the '[' here, so it can never be the 0 that means not yet
                // found.
                m_uSectionStart = pos;
                break;
            }
        }
    }
    m_uData = m_uSectionStart;
    while (NextLine(m_uData, line, length)) {
        if (line[0] == '[') break; // the next section: only the first of a name is searched
        if (line[0] == ';') continue;
        const char* eq = static_cast<const char*>(memchr(line, '=', length));
        if (!eq) continue;
        // "Eyes = 12" has '=' at 5; dropping the blank before it leaves the key "Eyes", and
        // skipping the one after it leaves "12".
        size_t keyLength = size_t(eq - line);
        while (keyLength > 0 && (line[keyLength - 1] == ' ' || line[keyLength - 1] == '\t'))
            --keyLength;
        if (!SameText(line, keyLength, key)) continue;
        const char* value = eq + 1;
        const char* end = line + length;
        while (value < end && (*value == ' ' || *value == '\t'))
            ++value;
        CopyOut(value, size_t(end - value), out, size);
        return;
    }
    CopyOut(def, strlen(def), out, size);
}
