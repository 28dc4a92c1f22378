/*
 * Parses a text file of numbered messages into one heap buffer and answers lookups with pointers
 * into it. LoadStrings fills the table behind Table(); GetString searches it by number and passes
 * the hit through Expand, which fills in the product and game names. Expanded texts land in three
 * static buffers that take turns, so a returned pointer lasts until the table is freed or loaded
 * again, or until its buffer comes round. This state is shared without locking, so loading and
 * lookups belong on one thread.
 */
#include "shell/MessageTable.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kExpansionSize = 2048;
char g_aaExpansion[3][kExpansionSize];
int g_iExpansionIndex = 0;

// Fixed buffers, as the start-up caches them: nothing here allocates.
char g_szProductTitle[260];
char g_szProductSecondName[260];
char g_szProgramFolder[4096];

// Built on first use, so a hook can be set even while other files' statics are being initialised.
GameNameHook& GameName() {
    static GameNameHook hook;
    return hook;
}

MessageTable& Table() {
    static MessageTable table;
    return table;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

// The old table is dropped before the file is opened, so a failed load does not bring it back. An
// empty file still counts as loaded: LoadText allocates one byte for it, and IsLoaded tests only
// the buffer.
bool MessageTable::LoadFile(const std::filesystem::path& path) {
    Free();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<char> data;
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0)
        data.insert(data.end(), chunk, chunk + got);
    bool failed = ferror(f) != 0;
    fclose(f);
    if (failed) {
        DebugPrintf("Cannot read %s\n", path.c_str());
        return false;
    }
    LoadText(data.data(), data.size());
    return true;
}

// data must not point into this table, whose buffer is freed before the copy.
void MessageTable::LoadText(const char* data, size_t size) {
    Free();
    m_pBuffer = new char[size + 1];
    if (size) memcpy(m_pBuffer, data, size);
    // The extra byte ends a last line that has no line end of its own.
    m_pBuffer[size] = 0;

    char* p = m_pBuffer;
    char* end = m_pBuffer + size;
    while (p < end) {
        // Lines end at CR, LF or any run of them; the ends become string ends.
        while (p < end && IsLineEnd(*p))
            *p++ = 0;
        if (p >= end) break;
        char* line = p;
        // A zero byte inside the file ends a line too; the step after the scan moves past it, so
        // the outer loop advances each round.
        while (p < end && !IsLineEnd(*p) && *p)
            ++p;
        char* lineEnd = p;
        if (p < end) *p++ = 0;

        char* q = line;
        while (q < lineEnd && IsBlank(*q))
            ++q;
        if (q >= lineEnd || *q < 'A' || *q > 'Z') continue; // comments, headings, anything else

        while (q < lineEnd && !IsBlank(*q))
            ++q; // the label is not kept
        while (q < lineEnd && IsBlank(*q))
            ++q;
        bool negative = false;
        if (q < lineEnd && (*q == '-' || *q == '+')) negative = *q++ == '-';
        long long number = 0;
        // Capping at 2147483648, one above INT32_MAX, keeps long digit runs from overflowing while
        // -2147483648 still comes out exact; +2147483648 is clamped to 2147483647. Without digits
        // the number is 0.
        while (q < lineEnd && *q >= '0' && *q <= '9') {
            number = number * 10 + (*q++ - '0');
            if (number > (long long)INT32_MAX + 1) number = (long long)INT32_MAX + 1;
        }
        if (negative) number = -number;
        number = std::clamp<long long>(number, INT32_MIN, INT32_MAX);
        while (q < lineEnd && IsBlank(*q))
            ++q;

        // Blanks before the text were skipped, so a leading space has to be written as '^': "M 12
        // ^Yes|No" is stored under 12 as " Yes", a newline and "No".
        for (char* t = q; t < lineEnd; ++t) {
            if (*t == '|')
                *t = '\n';
            else if (*t == '^')
                *t = ' ';
        }
        m_aEntries.push_back({int32_t(number), q});
    }
    // Find's binary search needs this order. The stable sort leaves equal numbers in file order,
    // so lower_bound finds the line that came first in the file.
    std::stable_sort(m_aEntries.begin(), m_aEntries.end(),
                     [](const Entry& a, const Entry& b) { return a.iNumber < b.iNumber; });
}

void MessageTable::Free() {
    m_aEntries.clear();
    m_aEntries.shrink_to_fit();
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
}

const char* MessageTable::Find(int32_t number) const {
    auto it = std::lower_bound(m_aEntries.begin(), m_aEntries.end(), number,
                               [](const Entry& e, int32_t n) { return e.iNumber < n; });
    if (it == m_aEntries.end() || it->iNumber != number) return nullptr;
    return it->pszText;
}

void SetProgramFolder(const std::filesystem::path& folder) {
    CopyTextBounded(g_szProgramFolder, sizeof g_szProgramFolder, folder.c_str());
}

std::filesystem::path GetProgramFolder() {
    return std::filesystem::path(g_szProgramFolder);
}

MessageTable& GetMessageTable() {
    return Table();
}

bool LoadStrings() {
    std::filesystem::path folder = GetProgramFolder();
    if (folder.empty()) folder = ".";
    // The folder may end with a separator; its parent is the folder above.
    std::filesystem::path parent = (folder / "").parent_path().parent_path();
    // A relative folder of one part, such as "game", has no parent in its own text, so "game/.."
    // is tried instead.
    if (parent.empty()) parent = folder / "..";
    if (Table().LoadFile(folder / "strings.txt") || Table().LoadFile(parent / "strings.txt")) return true;
    ShowMessage("String file (strings.txt) not found. Unable to run.", "Error", 0);
    return false;
}

void FreeStrings() {
    Table().Free();
}

namespace {

// Returns text itself when nothing was substituted, so such a result has no length limit; a
// substituted one is cut at 2,047 characters. A text of just "~" yields an empty one.
const char* Expand(const char* text) {
    if (text[0] == '~' && text[1] == 0) return "";
    if (!strchr(text, '%')) return text;

    g_iExpansionIndex = (g_iExpansionIndex + 1) % 3;
    char* buf = g_aaExpansion[g_iExpansionIndex];
    const size_t limit = kExpansionSize - 1;
    size_t n = 0;
    bool replaced = false;
    const char* p = text;
    while (*p && n < limit) {
        if (*p != '%' || !p[1]) {
            buf[n++] = *p++;
            continue;
        }
        const char* sub = nullptr;
        switch (p[1]) {
        case 'P':
            sub = g_szProductTitle;
            break;
        case 'p':
            sub = g_szProductSecondName;
            break;
        case 'g':
            // A hook that answers null leaves sub null, and "%g" then stays in the text.
            sub = GameName() ? GameName()() : "";
            break;
        case 'k':
            sub = "\xA9";
            break;
        case 'r':
            sub = "\xAE";
            break;
        }
        if (sub) {
            replaced = true;
            // A long substituted text is cut at the buffer's end as well.
            while (*sub && n < limit)
                buf[n++] = *sub++;
        } else {
            // Unknown pairs are copied whole, so printf-style codes survive for later formatting,
            // and "%%P" stays as it is instead of having its second '%' read as the start of %P.
            buf[n++] = p[0];
            if (n < limit) buf[n++] = p[1];
        }
        p += 2;
    }
    buf[n] = 0;
    return replaced ? buf : text;
}

} // namespace

const char* GetString(int32_t number) {
    // Without a table (no strings.txt) every text is empty; the user has been told.
    if (!Table().IsLoaded()) return "";
    const char* text = Table().Find(number);
    if (!text) {
        DebugPrintf("Message %d is not in the message table\n", number);
        ZEL_ASSERT_EXPR("iStringIndex != -1");
        text = Table().Find(1);
        if (!text) return "";
    }
    return Expand(text);
}

char* GetStringN(int32_t number, char* buffer, int maxChars) {
    if (!buffer) return buffer;
    // Tested before the cast to size_t, which would turn -1 into a huge limit. The buffer is left
    // unwritten.
    if (maxChars < 0) {
        ZEL_ASSERT_EXPR("maxChars >= 0");
        return buffer;
    }
    const char* text = GetString(number);
    size_t len = strlen(text);
    size_t n = std::min(len, size_t(maxChars));
    memcpy(buffer, text, n);
    buffer[n] = 0;
    // The cut text is already in the buffer here: with maxChars 5, "Welcome" has become "Welco"
    // with a zero at index 5.
    if (len > size_t(maxChars)) ZEL_ASSERT_EXPR("strlen(buf) <= (unsigned int)maxChars");
    return buffer;
}

void SetExpansionProductStrings(const char* title, const char* secondName) {
    CopyTextBounded(g_szProductTitle, sizeof g_szProductTitle, title);
    CopyTextBounded(g_szProductSecondName, sizeof g_szProductSecondName, secondName);
}

void SetCurrentGameNameHook(GameNameHook hook) {
    GameName() = std::move(hook);
}
