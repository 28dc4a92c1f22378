/*
 * Finds the bytes of a resource and holds them, or an open stream to them, for the life of the
 * object. The constructors set the type and the number or name and then call Load, which tries
 * loose files first and, for numbered resources, the manager's archives in list order. A load into
 * memory ends with a block in m_pData, a streamed one with m_pFile and its offset and size.
 * m_bOwnsFile decides whether that file is closed here. A failed load is only logged, so users
 * have to check for null data or a null file.
 */
#include "zellib/platform/Resource.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/List.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SystemFunctions.h"
#include "zellib/platform/VApplication.h"

#include <cctype>
#include <cstring>
#include <sys/stat.h>

bool ResTypeFromString(const char* text, uint32_t* type) {
    // On failure *type keeps its old value. An empty text passes and gives four blanks, while
    // "wav" gives 0x20564157.
    if (!text || strlen(text) > 4) return false;
    char c[4] = {' ', ' ', ' ', ' '};
    for (size_t i = 0; text[i]; ++i)
        c[i] = char(toupper(static_cast<unsigned char>(text[i])));
    *type = uint32_t(uint8_t(c[0])) | uint32_t(uint8_t(c[1])) << 8 | uint32_t(uint8_t(c[2])) << 16 |
            uint32_t(uint8_t(c[3])) << 24;
    return true;
}

std::string ResTypeToString(uint32_t type) {
    char c[5] = {RES_TYPE_CHARS(type), 0};
    // The explicit length keeps a zero byte inside the type from ending the string early.
    return std::string(c, 4);
}

namespace {
bool LookInPrfsOnly() {
    return g_poApplication && g_poApplication->m_bLookInPrfsOnly;
}
bool ListResources() {
    return g_poApplication && g_poApplication->m_bListResources;
}
bool NoDisc() {
    return g_poApplication && g_poApplication->m_bNoDisc;
}

// The type as a file extension: what a loose file is named with. Empty when a
// character could not be part of a file name.
bool TypeExtension(uint32_t type, std::string& ext) {
    ext.clear();
    for (int i = 0; i < 4; ++i) {
        char c = char((type >> (8 * i)) & 0xFF);
        // A zero byte ends the extension early; a blank is printable and stays part of it.
        if (c == 0) break;
        if (c == '/' || !isprint(static_cast<unsigned char>(c))) return false;
        ext += c;
    }
    return true;
}

// Opens a regular file for reading; a folder of that name is no resource.
FILE* OpenRegularFile(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    struct stat st;
    // On POSIX systems fopen can succeed on a folder when reading, so the kind of file has to be
    // asked for separately.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    return f;
}
} // namespace

Resource::Resource(uint32_t type, int32_t number, ResourceManager* manager, int mode)
    : m_uType(type), m_iNumber(number) {
    Load(manager, mode);
}

Resource::Resource(const char* typeText, int32_t number, ResourceManager* manager, int mode) {
    if (!ResTypeFromString(typeText, &m_uType)) {
        ZEL_ASSERT_EXPR("strlen(type) <= 4");
        return;
    }
    m_iNumber = number;
    Load(manager, mode);
}

Resource::Resource(uint32_t type, const char* name, ResourceManager* manager, int mode) : m_uType(type) {
    if (name && strlen(name) > kMaxName) {
        // Too long for the name field: treated as a resource that does not exist.
        DebugPrintf("Resource name too long (%zu characters): %.40s...\r\n", strlen(name), name);
    } else if (name) {
        strcpy(m_szName, name);
    }
    // After a null or overlong name both m_szName and m_iNumber are still empty, so Load stores
    // the manager and returns without searching.
    Load(manager, mode);
}

Resource::Resource(uint32_t type, int32_t number, const void* bytes, uint32_t size, ResourceManager* manager)
    : m_uType(type), m_iNumber(number) {
    // With number 0 nothing is copied and Load is not called, so the manager stays null as well.
    if (number != 0) {
        if (bytes && size) {
            m_pData = new uint8_t[size];
            memcpy(m_pData, bytes, size);
            m_uDataSize = size;
            if (ListResources()) DebugPrintf("Resource %i created.  \r\n", number);
        }
        // This mode makes Load skip ClearLoad, which would free the block just copied; all that is
        // left for it to do is set the manager.
        Load(manager, kMadeInMemory);
    }
}

Resource::~Resource() {
    delete[] m_pData;
    if (m_pFile && m_bOwnsFile) fclose(m_pFile);
    for (int i = 0; i < kNumExtraData; ++i)
        FreeExtraData(i);
}

// Empties a slot, freeing its block only when the slot owns it. A deleter takes precedence over
// the array flag. Resetting the slot makes a second call on it harmless.
void Resource::FreeExtraData(int index) {
    ExtraData& x = m_aExtraData[index];
    if (x.m_bOwned && x.m_pBlock) {
        if (x.m_pfnDeleter)
            x.m_pfnDeleter(x.m_pBlock);
        else if (x.m_bArray)
            delete[] static_cast<uint8_t*>(x.m_pBlock);
        else
            ::operator delete(x.m_pBlock);
    }
    x = ExtraData();
}

bool Resource::SetExtraData(int index, void* block, bool copy, uint32_t size, bool owned, bool array,
                            ExtraDataDeleter deleter) {
    // Both checks come before the old block is freed, so a refused call leaves the slot as it was.
    if (index < 0 || index >= kNumExtraData) return false;
    if (copy && size < 1) return false;
    FreeExtraData(index);
    ExtraData& x = m_aExtraData[index];
    if (copy) {
        // A null block with copy set gives size zero bytes. The caller's array and deleter are
        // ignored here, because memory from new[] must go back through delete[]; owned still
        // decides whether that happens with the slot.
        uint8_t* p = new uint8_t[size];
        if (block)
            memcpy(p, block, size);
        else
            memset(p, 0, size);
        x.m_pBlock = p;
        x.m_bArray = true;
    } else {
        x.m_pBlock = block;
        x.m_bArray = array;
        x.m_pfnDeleter = deleter;
    }
    x.m_bOwned = owned;
    return true;
}

void* Resource::GetExtraData(int index) const {
    if (index < 0 || index >= kNumExtraData) return nullptr;
    return m_aExtraData[index].m_pBlock;
}

// Returns the object to its unloaded state before another load. The file is closed while
// m_bOwnsFile still tells the truth, and the pointers are set to null so that the destructor does
// not free anything twice.
void Resource::ClearLoad() {
    if (m_pFile && m_bOwnsFile) fclose(m_pFile);
    m_pFile = nullptr;
    m_uStreamOffset = 0;
    m_uStreamSize = 0;
    delete[] m_pData;
    m_pData = nullptr;
    m_uDataSize = 0;
    m_bOwnsFile = false;
}

// Starts a load over: extra data is dropped in every mode, while bytes and stream are dropped in
// all but kMadeInMemory. The manager is set before the early returns, so a resource made from
// memory or without a number and name knows it too.
void Resource::Load(ResourceManager* manager, int mode) {
    for (int i = 0; i < kNumExtraData; ++i)
        FreeExtraData(i);
    if (mode != kMadeInMemory) ClearLoad();
    m_poManager = manager ? manager : (g_poApplication ? g_poApplication->m_poResourceManager : nullptr);
    if (mode == kMadeInMemory) return;
    if (m_iNumber == 0 && m_szName[0] == 0) return;

    ServiceSound(); // streamed music keeps playing through long loads
    if (mode == kStreamed)
        LoadStreamed();
    else
        LoadInMemory();

    // Success is judged by the pointer that the mode fills, not by size, so an empty loose file
    // still counts as loaded.
    bool failed = mode == kStreamed ? m_pFile == nullptr : m_pData == nullptr;
    // With listing on, the search has already written its outcome to the log, and only the line
    // end is missing.
    if (ListResources()) {
        DebugString("\r\n");
    } else if (failed && m_uType != kResCMP) { // a missing compressed sound is normal
        if (m_szName[0])
            DebugPrintf("Resource %s.%c%c%c%c failed to load!\r\n", m_szName, RES_TYPE_CHARS(m_uType));
        else
            DebugPrintf("Resource %d.%c%c%c%c failed to load!\r\n", m_iNumber, RES_TYPE_CHARS(m_uType));
    }
}

void Resource::LogLooseFileMissing() const {
    if (m_szName[0])
        DebugPrintf("Resource %s.%c%c%c%c not found!  ", m_szName, RES_TYPE_CHARS(m_uType));
    else
        DebugPrintf("Resource %d.%c%c%c%c not found!  ", m_iNumber, RES_TYPE_CHARS(m_uType));
}

// Named resources are only ever loose files: the archives are not asked.
bool Resource::IsLooseOnly() const {
    if (!m_szName[0]) return false;
    if (LookInPrfsOnly())
        DebugPrintf("Cannot Find Resource %s.%c%c%c%c while looking in Prfs only!", m_szName,
                    RES_TYPE_CHARS(m_uType));
    return true;
}

void Resource::LoadStreamed() {
    bool list = ListResources();
    if (!LookInPrfsOnly()) {
        std::string path;
        FILE* f = FindLooseFile(path);
        long len = f ? GetFileLength(f) : -1;
        // Sizes are kept in 32 bits, so a longer file, or one whose length cannot be told, is
        // closed and treated as not found; a numbered resource then goes on to the archives.
        if (f && (len < 0 || uint64_t(len) > UINT32_MAX)) {
            DebugPrintf("Resource %s cannot be read.  ", path.c_str());
            fclose(f);
            f = nullptr;
        }
        if (f) {
            m_pFile = f;
            m_bOwnsFile = true;
            m_uStreamOffset = 0;
            m_uStreamSize = m_uDataSize = uint32_t(len);
            if (list) DebugPrintf("Resource %s found.  ", path.c_str());
        } else if (list) {
            LogLooseFileMissing();
        }
    }
    if (m_pFile) return;
    if (IsLooseOnly()) return;
    List* archives = m_poManager ? m_poManager->GetArchives() : nullptr;
    // The first archive in the list that has the resource wins. ResourceManager puts later finds
    // in front, so those override earlier ones.
    for (int i = 0; archives && i < archives->Size(); ++i) {
        PRF* prf = static_cast<PRF*>(archives->At(i));
        uint32_t offset = 0, size = 0;
        FILE* f = prf->OpenResourceStream(m_uType, m_iNumber, &offset, &size);
        if (f) {
            m_pFile = f;
            // The archive keeps this file, and closing it here would break its other reads. The
            // resource is only a stretch of it, so reading has to begin at m_uStreamOffset and end
            // after m_uStreamSize bytes.
            m_bOwnsFile = false;
            m_uStreamOffset = offset;
            m_uStreamSize = size;
            if (list)
                DebugPrintf("Resource %d.%c%c%c%c found in %s", m_iNumber, RES_TYPE_CHARS(m_uType),
                            prf->GetFileName());
            return;
        }
        ServiceSound();
    }
    if (list) DebugPrintf("Resource %d.%c%c%c%c not found in .prf!", m_iNumber, RES_TYPE_CHARS(m_uType));
}

void Resource::LoadInMemory() {
    bool list = ListResources();
    if (!LookInPrfsOnly()) {
        std::string path;
        FILE* f = FindLooseFile(path);
        if (f) {
            long len = GetFileLength(f);
            if (len < 0 || uint64_t(len) > UINT32_MAX) {
                DebugPrintf("Resource %s cannot be read.  ", path.c_str());
            } else {
                // An empty file gets a block of one byte and size 0, which makes m_pData non-null
                // and keeps the archives from being searched.
                m_pData = new uint8_t[len > 0 ? size_t(len) : 1];
                size_t numRead = fread(m_pData, 1, size_t(len), f);
                // A short read keeps what arrived, and says how much that was.
                if (numRead != size_t(len)) ZEL_ASSERT_EXPR("iNumRead == numOfBytes");
                m_uDataSize = uint32_t(numRead);
                if (list) DebugPrintf("Resource %s loaded.  ", path.c_str());
            }
            fclose(f);
        } else if (list) {
            LogLooseFileMissing();
        }
    }
    // A loose file that was read hides an entry of the same type and number in the archives.
    if (m_pData) return;
    if (IsLooseOnly()) return;
    List* archives = m_poManager ? m_poManager->GetArchives() : nullptr;
    for (int i = 0; archives && i < archives->Size(); ++i) {
        PRF* prf = static_cast<PRF*>(archives->At(i));
        uint8_t* data = nullptr;
        uint32_t size = 0;
        // The block is taken over, not copied, and is later freed with delete[]. Success with a
        // null block counts as a miss, and the next archive is tried.
        if (prf->ReadResource(m_uType, m_iNumber, &data, &size) && data) {
            m_pData = data;
            m_uDataSize = size;
            if (list)
                DebugPrintf("Resource %d.%c%c%c%c loaded from %s", m_iNumber, RES_TYPE_CHARS(m_uType),
                            prf->GetFileName());
            return;
        }
        ServiceSound();
    }
    if (list) DebugPrintf("Resource %d.%c%c%c%c not found in .prf!", m_iNumber, RES_TYPE_CHARS(m_uType));
}

// Builds candidate paths folder by folder in table order and stops at the first that opens. Number
// 12 of type "SONG" in folder "data", with no manager path, is tried as data/12.SONG and then as
// data/optional/12.SONG, before the next folder gets its turn. The application's m_bNoDisc turns
// the second try off.
FILE* Resource::FindLooseFile(std::string& path) {
    std::string ext;
    if (!TypeExtension(m_uType, ext)) return nullptr;
    const char* sub = m_poManager ? m_poManager->GetPath() : nullptr;
    // A name takes precedence over the number.
    std::string leaf = (m_szName[0] ? std::string(m_szName) : std::to_string(m_iNumber)) + "." + ext;
    bool optional = !NoDisc();
    for (int i = 0; const char* folder = GetResourceFolder(i); ++i) {
        std::string base = std::string(folder) + "/";
        if (sub) base += std::string(sub) + "/";
        path = CleanPath(base + leaf);
        if (FILE* f = OpenRegularFile(path)) return f;
        if (optional) {
            path = CleanPath(base + "optional/" + leaf);
            if (FILE* f = OpenRegularFile(path)) return f;
        }
    }
    path.clear();
    return nullptr;
}
