// A resource archive: one file holding many typed, numbered resources behind a
// sorted directory. Reading keeps the file open and the directory in memory and
// finds an entry by binary search; writing creates an archive, adds and deletes
// resources in place and extracts them into loose files.
//
// Layout (u32 fields, little-endian as written; a byte-order field that does
// not read as 1 means every numeric field is byte-reversed):
//   header, 24 bytes: byte order 1, magic "PRF\0", version 2, directory end at
//     creation, directory size, directory offset
//   data, back to back from offset 24; each datum (with the names flag) is the
//     resource's name, a zero byte, then its bytes
//   directory at the directory offset: count (sentinel included), names flag,
//     then 16-byte entries {type, number, offset, size}; entry 0 is the sentinel
//     {0, 0, 24, 0}; one spare zero entry follows the last.
// Version 1 directories ({u16 count, u16 names flag}, entries {u32 type, u16
// number, u16 unused, u32 offset, u32 size}) are widened when read.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct PrfEntry {
    uint32_t m_uType = 0;
    int32_t m_iNumber = 0;
    uint32_t m_uOffset = 0;
    uint32_t m_uSize = 0;
};

class PRF : public Object {
public:
    static constexpr uint32_t kMagic = 0x00465250;
    static constexpr uint32_t kHeaderSize = 24;
    static constexpr size_t kMaxName = 259;

    PRF() = default;
    ~PRF() override;
    PRF(const PRF&) = delete;
    PRF& operator=(const PRF&) = delete;

    // Opens the file and reads its directory. A file that does not open, or
    // whose header or directory does not fit the file, leaves the archive
    // empty (logged): every lookup then fails. Answers whether it is usable.
    bool Open(const char* path, const char* mode);
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    int FindEntry(uint32_t type, int32_t number) const; // entry index or -1
    bool Contains(uint32_t type, int32_t number) const { return FindEntry(type, number) >= 0; }
    // The archive's file positioned on the resource's own bytes (past its name),
    // with their offset and size; null when absent. The file stays the archive's.
    FILE* OpenResourceStream(uint32_t type, int32_t number, uint32_t* offset, uint32_t* size);
    // A new byte array holding the resource (delete[]); false and data null when
    // the archive lacks it or it cannot be read whole (size then untouched).
    bool ReadResource(uint32_t type, int32_t number, uint8_t** data, uint32_t* size);
    // The name stored in front of an entry's datum ("" without the names flag).
    bool ReadEntryName(int index, std::string* name);

    // Creates an empty archive (replacing any old file), open for reading and writing.
    bool Create(const char* path);
    // Add a resource, replacing an older one of the same type and number. The
    // archive must be open for writing. Names longer than 259 characters are
    // refused. Every short read or write is reported (logged, false).
    bool AddFile(const char* sourcePath, uint32_t type, int32_t number, const char* name);
    bool AddData(const void* bytes, uint32_t size, uint32_t type, int32_t number, const char* name);
    // False when the resource is absent or the archive could not be rewritten.
    bool DeleteResource(uint32_t type, int32_t number);
    // Writes each resource of a type with a known extension as "<number>.<ext>"
    // into folder (the current folder when null). Answers whether all were written.
    bool ExtractAll(const char* folder = nullptr);
    // The extension ExtractAll uses for a type, or null when it is not extracted.
    static const char* ExtensionOf(uint32_t type);

    const char* GetFileName() const { return m_sFileName.c_str(); }
    int GetCount() const { return int(m_aEntries.size()); }
    const PrfEntry& GetEntry(int index) const { return m_aEntries[size_t(index)]; }
    bool HasNames() const { return m_uNamesFlag != 0; }
    uint32_t GetDirectoryOffset() const { return m_uDirectoryOffset; }
    uint32_t GetDirectorySize() const { return m_uDirectorySize; }

private:
    bool ReadDirectory();
    void MakeEmpty(const char* reason);
    void SortEntries();
    // Locates the resource's own bytes behind its name; false when damaged.
    bool LocateBytes(const PrfEntry& e, uint32_t* offset, uint32_t* size, std::string* name);
    bool CheckWritable();
    bool WriteDirectoryAndHeader();
    bool AddSource(FILE* source, const void* bytes, uint32_t size, uint32_t type, int32_t number,
                   const char* name);

    FILE* m_pFile = nullptr;
    bool m_bWritable = false;
    // Header fields as read (byte order already applied).
    uint32_t m_uByteOrder = 1;
    uint32_t m_uVersion = 2;
    uint32_t m_uDirectoryEndAtCreation = 0;
    uint32_t m_uDirectorySize = 0;
    uint32_t m_uDirectoryOffset = 0;
    // The directory, sorted by number and type.
    uint32_t m_uNamesFlag = 0;
    std::vector<PrfEntry> m_aEntries;
    std::string m_sFileName;
};
