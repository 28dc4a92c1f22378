// Adding to and deleting from an archive that came from outside (the prf
// tool's "add" and "delete"): the first 8 bytes of the input are a script of
// four edits, the rest is the archive. After every edit, each resource that
// could be read before and was not edited must read back the same, both from
// the open archive and from the file opened afresh; an added one reads back
// as added.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
using Key = std::pair<uint32_t, int32_t>;
struct Item {
    std::vector<uint8_t> bytes;
    std::string name;
};

constexpr size_t kScript = 8;
const uint32_t kTypes[] = {kResTEX, kResWAV, kResINI, kResPAL};

int CountOf(const PRF& prf, const Key& k) {
    int n = 0;
    for (int i = 0; i < prf.GetCount(); ++i)
        if (prf.GetEntry(i).m_uType == k.first && prf.GetEntry(i).m_iNumber == k.second) ++n;
    return n;
}

void ExpectItems(PRF& prf, const std::map<Key, Item>& items) {
    for (const auto& [key, item] : items) {
        uint8_t* bytes = nullptr;
        uint32_t size = 0;
        ZEL_FUZZ_CHECK(prf.ReadResource(key.first, key.second, &bytes, &size));
        ZEL_FUZZ_CHECK(std::vector<uint8_t>(bytes, bytes + size) == item.bytes);
        delete[] bytes;
        std::string name;
        ZEL_FUZZ_CHECK(prf.ReadEntryName(prf.FindEntry(key.first, key.second), &name));
        ZEL_FUZZ_CHECK(name == item.name);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kScript) return 0;
    static const std::string path = zelfuzz::ScratchPath("edit.prf");
    zelfuzz::WriteFile(path, data + kScript, size - kScript);
    PRF prf;
    if (!prf.Open(path.c_str(), "rb+")) return 0;

    // What can be read now and is named by one entry only.
    std::map<Key, Item> items;
    for (int i = 0; i < prf.GetCount() && i < 1024; ++i) {
        const PrfEntry& e = prf.GetEntry(i);
        Key key{e.m_uType, e.m_iNumber};
        if (CountOf(prf, key) != 1) continue;
        uint8_t* bytes = nullptr;
        uint32_t length = 0;
        Item item;
        if (!prf.ReadResource(key.first, key.second, &bytes, &length)) continue;
        item.bytes.assign(bytes, bytes + length);
        delete[] bytes;
        if (!prf.ReadEntryName(i, &item.name)) continue;
        items[key] = item;
    }

    for (size_t op = 0; op < kScript; op += 2) {
        const uint8_t kind = data[op] & 3, pick = data[op + 1];
        if (kind == 1 && prf.GetCount() > 0) {
            const PrfEntry e = prf.GetEntry(pick % prf.GetCount());
            Key key{e.m_uType, e.m_iNumber};
            bool unique = CountOf(prf, key) == 1;
            if (prf.DeleteResource(key.first, key.second)) {
                items.erase(key);
                if (unique) ZEL_FUZZ_CHECK(!prf.Contains(key.first, key.second));
            }
        } else if (kind == 2 || kind == 3) {
            // A new number, or (kind 3) the number of an entry there already.
            Key key{kTypes[pick & 3], int32_t(pick >> 2) - 8};
            if (kind == 3 && prf.GetCount() > 0) {
                const PrfEntry& e = prf.GetEntry(pick % prf.GetCount());
                key = {e.m_uType, e.m_iNumber};
            }
            Item item;
            item.name = prf.HasNames() ? "r" + std::to_string(pick) : "";
            item.bytes.resize(size_t(pick) * 5 % 301);
            for (size_t i = 0; i < item.bytes.size(); ++i)
                item.bytes[i] = uint8_t(i * 31 + pick);
            bool wasThere = CountOf(prf, key) > 0;
            if (prf.AddData(item.bytes.data(), uint32_t(item.bytes.size()), key.first, key.second,
                            item.name.c_str())) {
                if (CountOf(prf, key) == 1)
                    items[key] = item;
                else
                    items.erase(key);
            } else if (wasThere) {
                items.erase(key); // a failed replacement may have deleted the old one
            }
        }
        ExpectItems(prf, items);
        PRF fresh;
        ZEL_FUZZ_CHECK(fresh.Open(path.c_str(), "rb"));
        ExpectItems(fresh, items);
    }
    return 0;
}
