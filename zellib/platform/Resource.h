// A resource: a block of bytes named by a four-character type and a number
// (or, for a few, a name), found as a loose file in the data folders or inside
// one of the resource archives, and loaded into memory or opened as a stream.
// The ResourceManager creates and caches them; see ResourceManager.h.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdint>
#include <cstdio>
#include <string>

class ResourceManager;

// A type code holds four ASCII characters, the first in the lowest byte.
constexpr uint32_t MakeResType(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}
constexpr uint32_t kResTEX = MakeResType("TEX ");
constexpr uint32_t kResWAV = MakeResType("WAV ");
constexpr uint32_t kResCMP = MakeResType("CMP ");
constexpr uint32_t kResSONG = MakeResType("SONG");
constexpr uint32_t kResFONT = MakeResType("FONT");
constexpr uint32_t kResFNTF = MakeResType("FNTF");
constexpr uint32_t kResFNTS = MakeResType("FNTS");
constexpr uint32_t kResPAL = MakeResType("PAL ");
constexpr uint32_t kResINI = MakeResType("INI ");
constexpr uint32_t kResCDS = MakeResType("CDS ");
constexpr uint32_t kResSYNC = MakeResType("SYNC");

// "tex" -> "TEX ": at most four characters, upper-cased, padded with blanks.
bool ResTypeFromString(const char* text, uint32_t* type);
// The four characters in order, trailing blanks kept.
std::string ResTypeToString(uint32_t type);
// The characters for "%c%c%c%c".
#define RES_TYPE_CHARS(t)                                                                                    \
    char((t)&0xFF), char(((t) >> 8) & 0xFF), char(((t) >> 16) & 0xFF), char(((t) >> 24) & 0xFF)

class Resource : public Object {
public:
    enum LoadMode { kStreamed = 0, kMemory = 1, kMadeInMemory = 2 };
    static constexpr int kNumExtraData = 5;
    static constexpr size_t kMaxName = 259;

    Resource(uint32_t type, int32_t number, ResourceManager* manager = nullptr, int mode = kMemory);
    // A type text longer than four characters leaves the resource empty and unloaded.
    Resource(const char* typeText, int32_t number, ResourceManager* manager = nullptr, int mode = kMemory);
    // Named resources are only ever loose files.
    Resource(uint32_t type, const char* name, ResourceManager* manager = nullptr, int mode = kMemory);
    // Made from memory (a copy of size bytes); only for a number other than 0.
    Resource(uint32_t type, int32_t number, const void* bytes, uint32_t size, ResourceManager* manager);
    ~Resource() override;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    virtual void* GetData() { return m_pData; }
    uint32_t GetSize() const { return m_uDataSize; }

    // How an owned extra-data block is freed when it is not an array of bytes.
    using ExtraDataDeleter = void (*)(void* block);
    // Attaches a block to slot index (0 to 4). With copy, a new byte array of
    // size bytes receives a copy. An owned block is freed with the resource:
    // with deleter when given, else as a byte array (array) or with operator delete.
    bool SetExtraData(int index, void* block, bool copy, uint32_t size, bool owned, bool array,
                      ExtraDataDeleter deleter = nullptr);
    void* GetExtraData(int index) const;

    uint32_t GetType() const { return m_uType; }
    void SetType(uint32_t type) { m_uType = type; }
    int32_t GetNumber() const { return m_iNumber; }
    const char* GetName() const { return m_szName; }
    FILE* GetFile() const { return m_pFile; }
    uint32_t GetStreamOffset() const { return m_uStreamOffset; }
    uint32_t GetStreamSize() const { return m_uStreamSize; }
    ResourceManager* GetManager() const { return m_poManager; }

protected:
    void Load(ResourceManager* manager, int mode);
    // Opens the first loose file that the folder tables give for this resource;
    // path receives the candidate that opened.
    FILE* FindLooseFile(std::string& path);
    void FreeExtraData(int index);

    struct ExtraData {
        bool m_bOwned = false;
        bool m_bArray = false;
        void* m_pBlock = nullptr;
        ExtraDataDeleter m_pfnDeleter = nullptr;
    };
    ExtraData m_aExtraData[kNumExtraData];
    uint32_t m_uType = 0;
    int32_t m_iNumber = 0;
    char m_szName[kMaxName + 1] = {};
    FILE* m_pFile = nullptr;
    uint32_t m_uStreamOffset = 0;
    uint32_t m_uStreamSize = 0;
    uint32_t m_uDataSize = 0;
    ResourceManager* m_poManager = nullptr;
    bool m_bOwnsFile = false;
    uint8_t* m_pData = nullptr;

private:
    void LoadStreamed();
    void LoadInMemory();
    void LogLooseFileMissing() const;
    bool IsLooseOnly() const;
    void ClearLoad();
};
