#include "zellib/platform/Windows1252.h"

#include <cstdint>
#include <cstdio>

namespace {
// Code points of 0x80-0x9F; 0 where the code page leaves the byte undefined.
const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}
} // namespace

bool IsWindows1252Letter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
        return true; // Š Œ Ž š œ ž Ÿ
    default:
        return c >= 0xC0 && c != 0xD7 && c != 0xF7; // À to ÿ but × and ÷
    }
}

std::string Windows1252ToUtf8(const char* text) {
    std::string out;
    if (!text) return out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        uint32_t cp = *p;
        if (cp >= 0x80 && cp < 0xA0) {
            cp = kHigh[cp - 0x80];
            if (!cp) continue;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

namespace {

// Decodes the character at p and moves p past it; false for a malformed one
// (p then stands at the first byte that does not belong to it).
bool NextCodePoint(const unsigned char*& p, uint32_t* cp) {
    int extra;
    if (*p < 0x80) {
        *cp = *p;
        extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
        *cp = *p & 0x1F;
        extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
        *cp = *p & 0x0F;
        extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
        *cp = *p & 0x07;
        extra = 3;
    } else {
        ++p; // a stray continuation byte
        return false;
    }
    ++p;
    for (int i = 0; i < extra; ++i, ++p) {
        if ((*p & 0xC0) != 0x80) return false;
        *cp = (*cp << 6) | (*p & 0x3F);
    }
    return true;
}

// The code page's byte for a code point, or -1.
int ByteFor(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] && kHigh[i] == cp) return 0x80 + i;
    return -1;
}

} // namespace

std::string Utf8ToWindows1252(const char* text) {
    int dropped = 0;
    return Utf8ToWindows1252(text, &dropped);
}

std::string Utf8ToWindows1252(const char* text, int* dropped) {
    std::string out;
    *dropped = 0;
    if (!text) return out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t cp = 0;
        if (!NextCodePoint(p, &cp)) {
            ++*dropped;
            continue;
        }
        if (int b = ByteFor(cp); b >= 0)
            out += char(b);
        else
            ++*dropped;
    }
    return out;
}

bool Utf8ToWindows1252Strict(const std::string& text, std::string* out, std::string* problem) {
    std::string result;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const size_t at = size_t(p - reinterpret_cast<const unsigned char*>(text.c_str()));
        uint32_t cp = 0;
        // A zero byte inside the text is no character either.
        if (*p == 0 || !NextCodePoint(p, &cp) || p > end) {
            if (problem) *problem = "not UTF-8 at byte " + std::to_string(at);
            return false;
        }
        const int b = ByteFor(cp);
        if (b < 0) {
            if (problem) {
                char hex[16];
                snprintf(hex, sizeof hex, "U+%04X", unsigned(cp));
                *problem = std::string("character ") + hex + " is not in Windows-1252";
            }
            return false;
        }
        result += char(b);
    }
    if (out) *out = std::move(result);
    return true;
}
