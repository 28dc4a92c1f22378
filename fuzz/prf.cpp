// Resource archives as the program reads them: the header and directory
// checks, every entry's name and bytes, lookups by type and number. Whatever
// is read must be the file's own bytes at the entry's place.
#include "zellib/platform/PRF.h"
#include "fuzz/support/FuzzSupport.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("in.prf");
    zelfuzz::WriteFile(path, data, size);
    PRF prf;
    // A failed open must leave the object empty, so count and lookup are still asked before
    // returning.
    if (!prf.Open(path.c_str(), "rb")) {
        ZEL_FUZZ_CHECK(prf.GetCount() == 0);
        ZEL_FUZZ_CHECK(!prf.Contains(0, 0));
        return 0;
    }
    for (int i = 0; i < prf.GetCount() && i < 4096; ++i) {
        const PrfEntry e = prf.GetEntry(i);
        // The sum is taken in 64 bits because 32 would wrap: offset 0xFFFFFFF0 plus size 0x20
        // gives 0x10 and would pass for any file of 16 bytes or more.
        ZEL_FUZZ_CHECK(uint64_t(e.m_uOffset) + e.m_uSize <= size);
        std::string name;
        prf.ReadEntryName(i, &name);
        ZEL_FUZZ_CHECK(name.size() <= e.m_uSize);

        // Entries can share a type and number, so the index found may differ from i; only the key
        // is compared.
        int found = prf.FindEntry(e.m_uType, e.m_iNumber);
        ZEL_FUZZ_CHECK(found >= 0);
        const PrfEntry& f = prf.GetEntry(found);
        ZEL_FUZZ_CHECK(f.m_uType == e.m_uType && f.m_iNumber == e.m_iNumber);

        uint32_t offset = 0, length = 0;
        bool streamed = prf.OpenResourceStream(e.m_uType, e.m_iNumber, &offset, &length) != nullptr;
        uint8_t* bytes = nullptr;
        uint32_t got = 0;
        bool read = prf.ReadResource(e.m_uType, e.m_iNumber, &bytes, &got);
        ZEL_FUZZ_CHECK(read == streamed);
        if (read) {
            ZEL_FUZZ_CHECK(bytes != nullptr);
            // Checked before the memcmp, which would otherwise read past the end of data.
            ZEL_FUZZ_CHECK(got == length && uint64_t(offset) + length <= size);
            ZEL_FUZZ_CHECK(memcmp(bytes, data + offset, length) == 0);
        } else {
            ZEL_FUZZ_CHECK(bytes == nullptr);
        }
        // The caller owns the buffer; after a failed read it is null, which delete[] ignores.
        delete[] bytes;
    }
    // The input may happen to hold this key, so a hit is allowed if its number matches.
    ZEL_FUZZ_CHECK(prf.FindEntry(0x12345678, -7) < 0 ||
                   prf.GetEntry(prf.FindEntry(0x12345678, -7)).m_iNumber == -7);
    return 0;
}
