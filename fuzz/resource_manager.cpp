// Resources as the program gets them: the manager finds the archive in its
// folder, and every entry is loaded into memory through the class the factory
// makes for its type (sprites; sounds, compressed or not; songs, read through
// to the end) and opened as a stream; a plain load and the stream must give
// the archive's own bytes.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/VSound.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    AddPrfFolder(zelfuzz::ScratchDir().c_str());
    AddResourcePackageName("fuzz.prf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("fuzz.prf");
    zelfuzz::WriteFile(path, data, size);
    ResourceManager manager;
    if (manager.GetArchives()->Size() != 1) return 0;
    PRF* prf = static_cast<PRF*>(manager.GetArchives()->At(0));

    std::vector<Resource*> held;
    for (int i = 0; i < prf->GetCount() && i < 64; ++i) {
        const PrfEntry e = prf->GetEntry(i);
        Resource* r = manager.Get(e.m_uType, e.m_iNumber);
        ZEL_FUZZ_CHECK(r != nullptr);
        held.push_back(r);
        ZEL_FUZZ_CHECK(manager.Get(e.m_uType, e.m_iNumber) == r);
        manager.Release(r);
        // A sound is asked for as "WAV " whether it is stored compressed or not.
        if (e.m_uType == kResCMP || e.m_uType == kResWAV) {
            VSound* sound = static_cast<VSound*>(manager.Get(kResWAV, e.m_iNumber));
            ZEL_FUZZ_CHECK(sound != nullptr);
            if (sound->GetData()) {
                uint32_t bytes = uint32_t(SoundFormatBytesPerFrame(sound->m_iFormat)) * sound->m_uFrames;
                ZEL_FUZZ_CHECK(bytes > 0);
                const uint8_t* p = static_cast<const uint8_t*>(sound->GetData());
                volatile uint8_t sum = 0;
                sum = sum + p[0] + p[bytes - 1]; // the first and last sample bytes exist
            }
            held.push_back(sound);
        }
        if (e.m_uType == kResWAV) {
            Song song(e.m_iNumber, &manager);
            uint8_t buf[4096];
            uint32_t at = 0;
            for (int k = 0; k < 64 && song.HasData(); ++k) {
                size_t n = song.ReadData(at, buf, sizeof buf);
                ZEL_FUZZ_CHECK(n <= sizeof buf && at + n <= song.GetDataSize());
                if (n == 0) break;
                at += uint32_t(n);
            }
        }

        Resource streamed(e.m_uType, e.m_iNumber, &manager, Resource::kStreamed);
        if (FILE* f = streamed.GetFile()) {
            uint32_t off = streamed.GetStreamOffset(), len = streamed.GetStreamSize();
            ZEL_FUZZ_CHECK(uint64_t(off) + len <= size);
            std::vector<uint8_t> bytes(len);
            ZEL_FUZZ_CHECK(fseek(f, long(off), SEEK_SET) == 0 && fread(bytes.data(), 1, len, f) == len);
            ZEL_FUZZ_CHECK(len == 0 || memcmp(bytes.data(), data + off, len) == 0);
        }
        // A plain resource's data are the archive's bytes.
        Resource plain(e.m_uType, e.m_iNumber, &manager, Resource::kMemory);
        if (plain.GetData() && streamed.GetFile()) {
            ZEL_FUZZ_CHECK(plain.GetSize() == streamed.GetStreamSize());
            ZEL_FUZZ_CHECK(plain.GetSize() == 0 ||
                           memcmp(plain.GetData(), data + streamed.GetStreamOffset(), plain.GetSize()) == 0);
        }
    }
    for (Resource* r : held)
        manager.Release(r);
    manager.Purge(0);
    ZEL_FUZZ_CHECK(manager.GetCacheSize() == 0);
    return 0;
}
