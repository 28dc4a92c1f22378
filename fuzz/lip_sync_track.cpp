// Lip-sync tracks ("CDS ") as the figures get them from an archive: a track
// of up to 1024 bytes gives size / 2 pairs with its bytes as they stand (an
// odd last byte left out), a longer one is refused before anything is copied,
// and the pairs' cels and holds read back within the pairs the track has.
#include "fuzz/support/FuzzSupport.h"
#include "shell/LipSyncTrack.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    AddPrfFolder(zelfuzz::ScratchDir().c_str());
    AddResourcePackageName("tracks.prf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Straight from memory, as the portrait glances are read.
    LipSyncTrack direct;
    direct.iPairCount = 77;
    const LipSyncTrack::Result read = direct.Read(data, size);
    ZEL_FUZZ_CHECK((read == LipSyncTrack::TRACK_REFUSED) == (size > size_t(LIP_SYNC_TRACK_BYTES)));
    ZEL_FUZZ_CHECK(direct.iPairCount == (read == LipSyncTrack::TRACK_REFUSED ? 0 : int32_t(size / 2)));
    int32_t sum = 0;
    for (int32_t i = 0; i < direct.iPairCount; ++i) {
        ZEL_FUZZ_CHECK(direct.GetCel(i) == data[2 * i] && direct.GetTicks(i) == data[2 * i + 1]);
        // A speech pair names a mouth cel and one of eight picture offsets.
        ZEL_FUZZ_CHECK((direct.GetCel(i) & LIP_SYNC_CEL_MASK) < 32 && (direct.GetCel(i) >> 5) < 8);
        sum += direct.GetTicks(i);
    }
    ZEL_FUZZ_CHECK(direct.SumTicks(direct.iPairCount + 5) == sum);

    // Through an archive and the resource manager, as blink, habit, gesture and
    // line tracks are loaded: the same pairs, or none for an empty resource.
    static const std::string path = zelfuzz::ScratchPath("tracks.prf");
    {
        PRF prf;
        if (!prf.Create(path.c_str())) return 0;
        for (int32_t number : {2201400, 2201410, 2201480, 11100400})
            if (!prf.AddData(data, uint32_t(size), kResCDS, number, "")) return 0;
        prf.Close();
    }
    ResourceManager manager;
    for (int32_t number : {2201400, 2201410, 2201480, 11100400}) {
        LipSyncTrack loaded;
        const LipSyncTrack::Result r = loaded.Load(number, &manager);
        if (size == 0) {
            ZEL_FUZZ_CHECK(r == LipSyncTrack::TRACK_MISSING && loaded.iPairCount == 0);
            continue;
        }
        ZEL_FUZZ_CHECK(r == read);
        ZEL_FUZZ_CHECK(loaded.iPairCount == direct.iPairCount);
        ZEL_FUZZ_CHECK(memcmp(loaded.aucBytes, direct.aucBytes, size_t(loaded.iPairCount) * 2) == 0);
    }
    return 0;
}
