/*
 * Reads and writes text, integer and boolean settings in one section of an ini file. Integers and
 * booleans are converted to text and go through GetString and WriteString. Nothing is cached: a
 * lookup with a key reads the file afresh, and a write reads it, edits its list of lines and
 * replaces the whole file, so comments, blank lines and other sections survive.
 */
#include "zellib/platform/IniFile.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <vector>

// Only remembers the names; the file isn't touched, so true says nothing about whether it exists.
bool VIniFile::Open(const char* file, const char* section) {
    m_sFile = file ? file : "";
    m_sSection = section ? section : "";
    return true;
}

void VIniFile::SetSection(const char* section) {
    m_sSection = section ? section : "";
}

int VIniFile::GetInt(const char* key, int defaultValue) {
    char def[32];
    snprintf(def, sizeof def, "%d", defaultValue);
    // Holds at most 30 characters of the value; longer text is cut before conversion.
    char buf[31];
    GetString(key, def, buf, sizeof buf);
    // atoi's rules (leading blanks and sign, leading digits count, else 0), without its overflow.
    long long v = strtoll(buf, nullptr, 10);
    // A value of 3000000000 becomes INT_MAX instead of wrapping.
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return int(v);
}

void VIniFile::SetInt(const char* key, int value) {
    char buf[32];
    snprintf(buf, sizeof buf, "%d", value);
    WriteString(key, buf);
}

bool VIniFile::GetBool(const char* key, bool defaultValue) {
    // Only numbers count: a stored "true" converts to 0 and so reads as false.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void VIniFile::SetBool(const char* key, bool value) {
    SetInt(key, value ? 1 : 0);
}

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

struct IniText {
    std::vector<std::string> lines;
    bool crlf = false;
    bool finalNewline = true;
};

bool ReadIniText(const std::string& file, IniText& text) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    std::string all = ss.str();
    // A single CR LF anywhere makes Write use CR LF for every line.
    text.crlf = all.find("\r\n") != std::string::npos;
    text.finalNewline = all.empty() || all.back() == '\n' || all.back() == '\r';
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find_first_of("\r\n", start);
        if (end == std::string::npos) end = all.size();
        text.lines.push_back(all.substr(start, end - start));
        // One line break is CR LF, a lone LF or a lone CR.
        if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return true;
}

// The section named by a header line, or false when the line is no header.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    if (t.empty() || t[0] != '[') return false;
    size_t close = t.find(']');
    // A header without its closing bracket is named by the rest of the line.
    name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

bool KeyOf(const std::string& line, std::string& key, std::string* value) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';') return false;
    size_t eq = t.find('=');
    // The first equals sign splits the line, so "a=b=c" is key "a" with value "b=c".
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    if (value) {
        std::string v = Trim(t.substr(eq + 1));
        // Quotes come off after trimming, so blanks inside them are kept. The size check stops a
        // lone quote from counting as a pair.
        if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
        *value = v;
    }
    return true;
}

bool SameName(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

void CopyOut(const char* text, char* out, int size) {
    size_t n = strlen(text);
    // Needs size to be at least 1, which GetString checks before calling.
    if (n > size_t(size - 1)) n = size_t(size - 1);
    memcpy(out, text, n);
    out[n] = '\0';
}

} // namespace

IniFile::IniFile(const char* file, const char* section) {
    Open(file, section);
}

void IniFile::GetString(const char* key, const char* defaultValue, char* out, int size) {
    if (!out || size <= 0) return;
    const char* def = defaultValue ? defaultValue : "";
    IniText text;
    if (!key || !ReadIniText(m_sFile, text)) {
        CopyOut(def, out, size);
        return;
    }
    bool inSection = false;
    for (const std::string& line : text.lines) {
        std::string name, value;
        // Headers are tested first, so a line such as "[a=b]" is never taken for a key.
        if (SectionOf(line, name)) {
            inSection = SameName(name, m_sSection.c_str());
        } else if (inSection && KeyOf(line, name, &value) && SameName(name, key)) {
            CopyOut(value.c_str(), out, size);
            return;
        }
    }
    CopyOut(def, out, size);
}

// Drops the result of Write; a failed write shows only in the debug output.
void IniFile::WriteString(const char* key, const char* value) {
    Write(key, value);
}

// A null key removes the whole section, and a null value removes the key. Removing something that
// isn't there answers true without rewriting the file.
bool IniFile::Write(const char* key, const char* value) {
    IniText text;
    bool existed = ReadIniText(m_sFile, text);
    std::vector<std::string>& lines = text.lines;

    // The first section of that name is the one written, as it is the one read.
    size_t header = SIZE_MAX, end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string name;
        if (!SectionOf(lines[i], name)) continue;
        // The next header of whatever name ends the section; without one, end stays at the end of
        // the file.
        if (header != SIZE_MAX) {
            end = i;
            break;
        }
        if (SameName(name, m_sSection.c_str())) header = i;
    }

    if (!key) {
        if (header == SIZE_MAX) return true;
        lines.erase(lines.begin() + long(header), lines.begin() + long(end));
    } else if (header == SIZE_MAX) {
        if (!value) return true;
        // Puts one blank line between the existing text and the new section unless the file
        // already ends with one.
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + m_sSection + "]");
        lines.push_back(std::string(key) + "=" + value);
    } else {
        // A new key goes after the section's last non-blank line, keeping the gap before the next
        // header: header at 0, "a=1" at 1 and a blank at 2 insert at 2.
        size_t found = SIZE_MAX, lastFilled = header;
        for (size_t i = header + 1; i < end; ++i) {
            std::string name;
            if (found == SIZE_MAX && KeyOf(lines[i], name, nullptr) && SameName(name, key)) found = i;
            if (!Trim(lines[i]).empty()) lastFilled = i;
        }
        if (found != SIZE_MAX) {
            if (value)
                lines[found] = std::string(key) + "=" + value;
            else
                lines.erase(lines.begin() + long(found));
        } else if (value) {
            lines.insert(lines.begin() + long(lastFilled + 1), std::string(key) + "=" + value);
        } else {
            return true;
        }
    }

    const char* eol = (existed && text.crlf) ? "\r\n" : "\n";
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i) {
        all += lines[i];
        // The last line gets a line break only if the file had one; a new or empty file counts as
        // having it.
        if (i + 1 < lines.size() || text.finalNewline) all += eol;
    }

    // Through a temporary file renamed over the old one, so a failed write never leaves half a file.
    if (!WriteFileSafely(m_sFile, all)) {
        DebugPrintf("Cannot write the ini file %s.\n", m_sFile.c_str());
        return false;
    }
    return true;
}
