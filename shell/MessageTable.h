// The message table: every text the user sees is a number in "strings.txt",
// loaded at start-up and looked up by number. Lookups expand a few codes: %P
// the product title, %p the product's second name, %g the current game's name,
// %k the copyright sign and %r the registered sign (Windows-1252 codes 169, 174).
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// One loaded table. The program has one (behind LoadStrings and GetString);
// tools and tests may parse files of their own.
class MessageTable {
public:
    MessageTable() = default;
    ~MessageTable() { Free(); }
    MessageTable(const MessageTable&) = delete;
    MessageTable& operator=(const MessageTable&) = delete;

    // False when the file cannot be read; the table is left empty then.
    bool LoadFile(const std::filesystem::path& path);
    // Parses a whole file's bytes (copied).
    void LoadText(const char* data, size_t size);
    void Free();

    // The stored text of a number, or null when the table does not hold it.
    const char* Find(int32_t number) const;
    int Size() const { return int(m_aEntries.size()); }
    bool IsLoaded() const { return m_pBuffer != nullptr; }

private:
    struct Entry {
        int32_t iNumber;
        const char* pszText;
    };
    std::vector<Entry> m_aEntries; // sorted by number
    char* m_pBuffer = nullptr;     // the whole file, line ends turned into string ends
};

// The folder that the program's files are looked for in, with or without a
// final separator. The start-up sets it to the program's folder; tests and the
// program point it at the built data set.
void SetProgramFolder(const std::filesystem::path& folder);
std::filesystem::path GetProgramFolder();

// Loads "strings.txt" from the program folder, else from its parent folder.
// When neither opens the user is told and every lookup yields an empty text.
bool LoadStrings();
void FreeStrings();
MessageTable& GetMessageTable();

// The text of a message. A number the table does not hold asserts and gives
// message 1 (or an empty text). The result points into the table or into one of
// three rotating 2,048-byte buffers: copy it before three more expanding lookups.
const char* GetString(int32_t number);
// Copies at most maxChars characters of the text into buffer (maxChars + 1 bytes) and ends it there.
char* GetStringN(int32_t number, char* buffer, int maxChars);

// What %P, %p and %g stand for. The start-up caches the product strings; the
// shell answers the current game's name. Unset, they expand to nothing.
void SetExpansionProductStrings(const char* title, const char* secondName);
using GameNameHook = std::function<const char*()>;
void SetCurrentGameNameHook(GameNameHook hook);
