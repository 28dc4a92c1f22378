/*
 * Keeps many numbered resources in one file and finds them through a directory held in memory.
 * Opening checks the header and directory against the file's length, decodes them and sorts the
 * entries; lookups search that list and then seek in the single shared file handle. Changes are
 * made in place: a new datum is written over the old directory, a deletion slides later data down,
 * and both end by writing the directory and header again. The entry list and the directory offset
 * must therefore match the file after each change.
 */
#include "zellib/platform/PRF.h"

#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/List.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/SystemFunctions.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {
// Archives written on a big-endian machine keep their numbers that way; the
// byte-order word says which (a type's four characters are never reversed).
uint32_t Read32(const uint8_t* p, bool swap) {
    return swap ? LoadBE32(p) : LoadLE32(p);
}
uint16_t Read16(const uint8_t* p, bool swap) {
    return swap ? LoadBE16(p) : LoadLE16(p);
}

// The number decides before the type, and types compare as signed values. FindEntry repeats this
// order by hand; changing one without the other makes its search miss entries.
bool EntryLess(const PrfEntry& a, const PrfEntry& b) {
    if (a.m_iNumber != b.m_iNumber) return a.m_iNumber < b.m_iNumber;
    return int32_t(a.m_uType) < int32_t(b.m_uType);
}

bool SeekTo(FILE* f, uint32_t offset) {
    return fseek(f, long(offset), SEEK_SET) == 0;
}

struct Extension {
    uint32_t type;
    const char* ext;
};
const Extension kExtensions[] = {
    {MakeResType("WAV "), "WAV"}, {MakeResType("PAL "), "PAL"}, {MakeResType("SYNC"), "RLS"},
    {MakeResType("FONT"), "FNT"}, {MakeResType("PLYR"), "PLY"}, {MakeResType("CMP "), "CMP"},
    {MakeResType("SONG"), "SNG"}, {MakeResType("TEX "), "TEX"}, {MakeResType("CPLY"), "CPL"},
};
} // namespace

PRF::~PRF() {
    Close();
}

// Also the reset step of Open, Create and MakeEmpty, so it accepts an archive with no file. The
// file name is kept for later log messages.
void PRF::Close() {
    if (m_pFile) fclose(m_pFile);
    m_pFile = nullptr;
    m_bWritable = false;
    m_aEntries.clear();
}

bool PRF::Open(const char* path, const char* mode) {
    Close();
    m_sFileName = path ? path : "";
    m_pFile = path && mode ? fopen(path, mode) : nullptr;
    if (!m_pFile) {
        DebugPrintf("Cannot open resource archive %s.\n", m_sFileName.c_str());
        return false;
    }
    // "rb" leaves the archive read-only, "rb+" does not. This is set before the directory is read,
    // because a damaged directory ends in Close, which must clear it again.
    m_bWritable = strpbrk(mode, "wa+") != nullptr;
    return ReadDirectory();
}

void PRF::MakeEmpty(const char* reason) {
    DebugPrintf("Resource archive %s is damaged: %s.\n", m_sFileName.c_str(), reason);
    Close();
}

void PRF::SortEntries() {
    std::stable_sort(m_aEntries.begin(), m_aEntries.end(), EntryLess);
}

bool PRF::ReadDirectory() {
    m_aEntries.clear();
    uint8_t h[kHeaderSize];
    if (!SeekTo(m_pFile, 0) || fread(h, 1, kHeaderSize, m_pFile) != kHeaderSize) {
        MakeEmpty("shorter than its header");
        return false;
    }
    long fileLength = GetFileLength(m_pFile);
    if (fileLength < 0) {
        MakeEmpty("its length cannot be read");
        return false;
    }
    // Both fields are first read as little-endian, before the order is known. A big-endian file
    // stores 1 as 00 00 00 01, which loads as 0x01000000, so anything but 1 means swapping.
    uint32_t byteOrder = LoadLE32(h), version = LoadLE32(h + 8);
    if (version == 1) byteOrder &= 0xFFFF; // only the low half counts in version 1
    bool swap = byteOrder != 1;
    m_uByteOrder = 1;
    m_uVersion = Read32(h + 8, swap);
    m_uDirectoryEndAtCreation = Read32(h + 12, swap);
    m_uDirectorySize = Read32(h + 16, swap);
    m_uDirectoryOffset = Read32(h + 20, swap);
    bool version1 = m_uVersion == 1;
    uint32_t headSize = version1 ? 4 : 8;

    // The sum is taken in 64 bits: offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 in 32 bits
    // and pass.
    if (m_uDirectoryOffset < kHeaderSize ||
        uint64_t(m_uDirectoryOffset) + m_uDirectorySize > uint64_t(fileLength)) {
        MakeEmpty("its directory lies outside the file");
        return false;
    }
    if (m_uDirectorySize < headSize) {
        MakeEmpty("its directory is too small");
        return false;
    }
    std::vector<uint8_t> dir(m_uDirectorySize);
    if (!SeekTo(m_pFile, m_uDirectoryOffset) || fread(dir.data(), 1, dir.size(), m_pFile) != dir.size()) {
        MakeEmpty("its directory cannot be read");
        return false;
    }
    uint32_t count = version1 ? Read16(dir.data(), swap) : Read32(dir.data(), swap);
    m_uNamesFlag = version1 ? Read16(dir.data() + 2, swap) : Read32(dir.data() + 4, swap);
    // Limits the count before the list is sized by it. In version 2 a directory of 56 bytes has
    // room for (56 - 8) / 16 = 3 entries; a count of 4 needs 72 bytes and is refused.
    if (uint64_t(headSize) + 16ull * count > m_uDirectorySize) {
        MakeEmpty("its directory counts more entries than it holds");
        return false;
    }
    m_aEntries.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = dir.data() + headSize + 16 * size_t(i);
        PrfEntry& e = m_aEntries[i];
        e.m_uType = LoadLE32(p); // four characters: never byte-reversed
        e.m_iNumber = version1 ? int32_t(Read16(p + 4, swap)) : int32_t(Read32(p + 4, swap));
        e.m_uOffset = Read32(p + 8, swap);
        e.m_uSize = Read32(p + 12, swap);
        if (uint64_t(e.m_uOffset) + e.m_uSize > uint64_t(fileLength)) {
            MakeEmpty("an entry lies outside the file");
            return false;
        }
    }
    SortEntries();
    return true;
}

// Halves the range until number and type both match. On an empty list high starts at -1, so the
// loop is skipped and -1 comes back.
int PRF::FindEntry(uint32_t type, int32_t number) const {
    int low = 0, high = int(m_aEntries.size()) - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        const PrfEntry& e = m_aEntries[size_t(middle)];
        if (e.m_iNumber == number && e.m_uType == type) return middle;
        if (e.m_iNumber < number || (e.m_iNumber == number && int32_t(e.m_uType) < int32_t(type)))
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

// Walks over the stored name and leaves the file standing on the first byte of the resource
// itself, which OpenResourceStream hands on. A 12-byte datum at 24 named "a" spends two bytes on
// the name, giving offset 26 and size 10. On failure offset and size are not set, while name may
// hold the part read so far.
bool PRF::LocateBytes(const PrfEntry& e, uint32_t* offset, uint32_t* size, std::string* name) {
    if (!m_pFile || !SeekTo(m_pFile, e.m_uOffset)) return false;
    uint32_t off = e.m_uOffset, left = e.m_uSize;
    if (name) name->clear();
    if (m_uNamesFlag) {
        // The name ends with a zero byte that must lie inside the datum.
        for (;;) {
            // With names in use, a datum of size 0 such as the sentinel's fails here before a byte
            // is read.
            if (left == 0) {
                DebugPrintf("Resource %d.%c%c%c%c in %s has no end to its name.\n", e.m_iNumber,
                            RES_TYPE_CHARS(e.m_uType), m_sFileName.c_str());
                return false;
            }
            int c = fgetc(m_pFile);
            if (c == EOF) return false;
            ++off;
            --left;
            if (c == 0) break;
            if (name) *name += char(c);
        }
    }
    *offset = off;
    *size = left;
    return true;
}

FILE* PRF::OpenResourceStream(uint32_t type, int32_t number, uint32_t* offset, uint32_t* size) {
    int i = FindEntry(type, number);
    if (!m_pFile || i < 0) return nullptr;
    uint32_t off, sz;
    if (!LocateBytes(m_aEntries[size_t(i)], &off, &sz, nullptr)) return nullptr;
    *offset = off;
    *size = sz;
    return m_pFile;
}

bool PRF::ReadResource(uint32_t type, int32_t number, uint8_t** data, uint32_t* size) {
    *data = nullptr;
    uint32_t off, sz;
    if (!OpenResourceStream(type, number, &off, &sz)) return false;
    // An empty resource still gets one byte, so that success comes with an array to delete.
    uint8_t* block = new uint8_t[sz ? sz : 1];
    if (!SeekTo(m_pFile, off) || fread(block, 1, sz, m_pFile) != sz) {
        DebugPrintf("Resource %d.%c%c%c%c cannot be read whole from %s.\n", number, RES_TYPE_CHARS(type),
                    m_sFileName.c_str());
        delete[] block;
        return false;
    }
    *data = block;
    *size = sz;
    return true;
}

bool PRF::ReadEntryName(int index, std::string* name) {
    if (index < 0 || index >= GetCount()) return false;
    uint32_t off, sz;
    return LocateBytes(m_aEntries[size_t(index)], &off, &sz, name);
}

bool PRF::Create(const char* path) {
    Close();
    m_sFileName = path ? path : "";
    m_pFile = path ? fopen(path, "wb+") : nullptr;
    if (!m_pFile) {
        DebugPrintf("Cannot create resource archive %s.\n", m_sFileName.c_str());
        return false;
    }
    m_bWritable = true;
    m_uByteOrder = 1;
    m_uVersion = 2;
    // 64 is where the first directory ends: offset 24, plus 8 bytes of head and two 16-byte
    // entries, the sentinel and the spare. Later writes keep this value.
    m_uDirectoryEndAtCreation = 64;
    m_uDirectoryOffset = kHeaderSize;
    m_uNamesFlag = 1;
    m_aEntries.assign(1, PrfEntry{0, 0, kHeaderSize, 0}); // the sentinel
    if (!WriteDirectoryAndHeader()) {
        Close();
        return false;
    }
    return true;
}

// Writes the directory first and then the header that points to it, in little-endian order and as
// version 2. An archive opened as version 1 or byte-reversed is therefore converted by its first
// change, though the resources' own bytes are not. The caller sets the directory offset
// beforehand; the size is worked out here.
bool PRF::WriteDirectoryAndHeader() {
    // One spare entry after the last, as every archive of ours carries.
    m_uDirectorySize = uint32_t(8 + 16 * (m_aEntries.size() + 1));
    // The zero fill provides the spare entry, which the stored count leaves out.
    std::vector<uint8_t> dir(m_uDirectorySize, 0);
    StoreLE32(dir.data(), uint32_t(m_aEntries.size()));
    StoreLE32(dir.data() + 4, m_uNamesFlag);
    for (size_t i = 0; i < m_aEntries.size(); ++i) {
        uint8_t* p = dir.data() + 8 + 16 * i;
        const PrfEntry& e = m_aEntries[i];
        StoreLE32(p, e.m_uType);
        StoreLE32(p + 4, uint32_t(e.m_iNumber));
        StoreLE32(p + 8, e.m_uOffset);
        StoreLE32(p + 12, e.m_uSize);
    }
    m_uByteOrder = 1;
    m_uVersion = 2;
    uint8_t h[kHeaderSize];
    StoreLE32(h, m_uByteOrder);
    StoreLE32(h + 4, kMagic);
    StoreLE32(h + 8, m_uVersion);
    StoreLE32(h + 12, m_uDirectoryEndAtCreation);
    StoreLE32(h + 16, m_uDirectorySize);
    StoreLE32(h + 20, m_uDirectoryOffset);
    bool ok = SeekTo(m_pFile, m_uDirectoryOffset) &&
              fwrite(dir.data(), 1, dir.size(), m_pFile) == dir.size() && SeekTo(m_pFile, 0) &&
              fwrite(h, 1, kHeaderSize, m_pFile) == kHeaderSize && fflush(m_pFile) == 0;
    if (!ok) DebugPrintf("Cannot write the directory of resource archive %s.\n", m_sFileName.c_str());
    return ok;
}

bool PRF::CheckWritable() {
    if (!m_pFile || !m_bWritable) {
        DebugPrintf("Resource archive %s is not open for writing.\n", m_sFileName.c_str());
        return false;
    }
    // Data are moved and added by their offsets: they must lie between the
    // header and the directory without overlapping, or rewriting would lose some.
    std::vector<PrfEntry> byOffset;
    for (const PrfEntry& e : m_aEntries)
        if (e.m_uSize) byOffset.push_back(e);
    std::sort(byOffset.begin(), byOffset.end(),
              [](const PrfEntry& a, const PrfEntry& b) { return a.m_uOffset < b.m_uOffset; });
    // A datum must start at or after the end of the one before it; gaps are allowed. With 12 bytes
    // at 24 and 5 bytes at 30, end is 36 when 30 is tested, so the archive is refused.
    uint64_t end = kHeaderSize;
    for (const PrfEntry& e : byOffset) {
        if (e.m_uOffset < end) {
            DebugPrintf("Resource archive %s cannot be rewritten: its data overlap.\n", m_sFileName.c_str());
            return false;
        }
        end = uint64_t(e.m_uOffset) + e.m_uSize;
    }
    if (end > m_uDirectoryOffset) {
        DebugPrintf("Resource archive %s cannot be rewritten: data lie behind its directory.\n",
                    m_sFileName.c_str());
        return false;
    }
    return true;
}

bool PRF::AddFile(const char* sourcePath, uint32_t type, int32_t number, const char* name) {
    FILE* source = sourcePath ? fopen(sourcePath, "rb") : nullptr;
    if (!source) {
        DebugPrintf("Error opening file: %s.\n", sourcePath ? sourcePath : "(null)");
        return false;
    }
    long length = GetFileLength(source);
    bool ok = false;
    if (length < 0 || uint64_t(length) > UINT32_MAX)
        DebugPrintf("Error reading file: %s.\n", sourcePath);
    else
        ok = AddSource(source, nullptr, uint32_t(length), type, number, name);
    fclose(source);
    return ok;
}

bool PRF::AddData(const void* bytes, uint32_t size, uint32_t type, int32_t number, const char* name) {
    if (!bytes && size) return false;
    return AddSource(nullptr, bytes, size, type, number, name);
}

bool PRF::AddSource(FILE* source, const void* bytes, uint32_t size, uint32_t type, int32_t number,
                    const char* name) {
    if (!CheckWritable()) return false;
    if (number == 0) {
        DebugPrintf("Resource archive %s: no resource may have the number 0.\n", m_sFileName.c_str());
        return false;
    }
    size_t nameLength = name ? strlen(name) : 0;
    if (nameLength > kMaxName) {
        DebugPrintf("Resource %d.%c%c%c%c: its name is longer than %zu characters.\n", number,
                    RES_TYPE_CHARS(type), kMaxName);
        return false;
    }
    fflush(m_pFile);
    // The older resource goes first. That moves the directory offset down, so the sizes and the
    // position below are worked out afterwards.
    if (Contains(type, number) && !DeleteResource(type, number)) return false;

    uint64_t nameBytes = m_uNamesFlag ? nameLength + 1 : 0;
    uint64_t total = nameBytes + size;
    // The 2 stands for the new entry and the spare: with only the sentinel present, the next
    // directory takes 8 + 16 * 3 = 56 bytes. The file stores offsets in 32 bits, hence the limit.
    uint64_t newDirectorySize = 8 + 16 * (uint64_t(m_aEntries.size()) + 2);
    if (uint64_t(m_uDirectoryOffset) + total + newDirectorySize > UINT32_MAX) {
        DebugPrintf("Resource archive %s would grow past 4 GiB.\n", m_sFileName.c_str());
        return false;
    }
    // The new datum goes where the directory was: behind the last datum.
    bool ok = SeekTo(m_pFile, m_uDirectoryOffset);
    if (ok && m_uNamesFlag) ok = fwrite(name ? name : "", 1, nameLength + 1, m_pFile) == nameLength + 1;
    if (ok && size) {
        if (source)
            ok = CopyFileData(m_pFile, source, long(size));
        else
            ok = fwrite(bytes, 1, size, m_pFile) == size;
    }
    if (!ok) {
        DebugPrintf("Cannot write resource %d.%c%c%c%c to %s.\n", number, RES_TYPE_CHARS(type),
                    m_sFileName.c_str());
        WriteDirectoryAndHeader(); // puts the old directory back over the partial datum
        return false;
    }
    // The size covers the name and its zero byte: 10 bytes named "a" make 12, and a directory at
    // 24 moves to 36.
    PrfEntry e{type, number, m_uDirectoryOffset, uint32_t(total)};
    m_aEntries.insert(std::upper_bound(m_aEntries.begin(), m_aEntries.end(), e, EntryLess), e);
    m_uDirectoryOffset += uint32_t(total);
    return WriteDirectoryAndHeader();
}

bool PRF::DeleteResource(uint32_t type, int32_t number) {
    if (m_pFile) fflush(m_pFile);
    int index = FindEntry(type, number);
    if (index < 0) return false;
    if (type == 0 && number == 0) return false; // the sentinel stays
    if (!CheckWritable()) return false;
    DebugPrintf("Deleteing resource %d type '%c%c%c%c'.\n", number, RES_TYPE_CHARS(type));

    // A copy, because the entry is erased below while its offset and size are still needed.
    const PrfEntry gone = m_aEntries[size_t(index)];
    uint32_t end = gone.m_uOffset + gone.m_uSize;
    // Everything between the deleted datum and the directory moves down over it.
    static constexpr uint32_t kChunk = 65536;
    std::vector<uint8_t> buffer(kChunk);
    bool ok = true;
    // Working from the low end up suits overlapping ranges, since a piece lands below the bytes
    // still to be read. The seek between reading and writing is also required by C for a file open
    // for both.
    for (uint32_t from = end; ok && from < m_uDirectoryOffset;) {
        uint32_t piece = std::min(kChunk, m_uDirectoryOffset - from);
        ok = SeekTo(m_pFile, from) && fread(buffer.data(), 1, piece, m_pFile) == piece &&
             SeekTo(m_pFile, from - gone.m_uSize) && fwrite(buffer.data(), 1, piece, m_pFile) == piece;
        from += piece;
    }
    if (!ok) {
        DebugPrintf("Cannot move the data of resource archive %s; it may be damaged.\n", m_sFileName.c_str());
        return false;
    }
    m_aEntries.erase(m_aEntries.begin() + index);
    // Entries behind the hole follow their data: with 12 bytes removed at 24, offset 50 becomes
    // 38. The list stays sorted, as its order depends on number and type alone.
    for (PrfEntry& e : m_aEntries) {
        if (e.m_uOffset >= end)
            e.m_uOffset -= gone.m_uSize;
        else if (e.m_uOffset > gone.m_uOffset)
            e.m_uOffset = gone.m_uOffset; // an empty datum inside it
    }
    m_uDirectoryOffset -= gone.m_uSize;
    return WriteDirectoryAndHeader();
}

const char* PRF::ExtensionOf(uint32_t type) {
    for (const Extension& x : kExtensions)
        if (x.type == type) return x.ext;
    return nullptr;
}

// Goes on after a failure and reports it at the end, so one bad resource does not hold back the
// rest. The sentinel's type 0 has no extension and is passed over. The folder must already exist,
// as nothing here creates it.
bool PRF::ExtractAll(const char* folder) {
    namespace fs = std::filesystem;
    bool all = true;
    for (int i = 0; i < GetCount(); ++i) {
        const PrfEntry e = m_aEntries[size_t(i)];
        const char* ext = ExtensionOf(e.m_uType);
        if (!ext) continue;
        std::string leaf = std::to_string(e.m_iNumber) + "." + ext;
        fs::path target = folder ? fs::path(folder) / leaf : fs::path(leaf);
        uint8_t* data = nullptr;
        uint32_t size = 0;
        if (!ReadResource(e.m_uType, e.m_iNumber, &data, &size)) {
            all = false;
            continue;
        }
        // Exchanges the bytes of each pair: of 5 bytes, 0 and 1 swap, 2 and 3 swap, and the last
        // stays.
        if (e.m_uType == kResSYNC)
            for (uint32_t k = 0; k + 1 < size; k += 2)
                std::swap(data[k], data[k + 1]);
        // Writing beside the target and renaming at the end leaves an earlier file in place when a
        // write fails.
        fs::path tmp = target;
        tmp += ".tmp";
        FILE* out = fopen(tmp.c_str(), "wb");
        bool ok = out != nullptr;
        if (out) {
            DebugPrintf("%s\n", leaf.c_str());
            ok = fwrite(data, 1, size, out) == size;
            // Closing flushes buffered bytes and can fail after fwrite succeeded. It stands first
            // in the expression so that it runs whatever ok holds.
            ok = (fclose(out) == 0) && ok;
        }
        std::error_code ec;
        if (ok) fs::rename(tmp, target, ec);
        if (!ok || ec) {
            fs::remove(tmp, ec);
            DebugPrintf("Cannot write %s.\n", target.c_str());
            all = false;
        }
        delete[] data;
    }
    return all;
}
