/*
 * Copies a track out of a resource or raw bytes into the fixed buffer and sums its ticks: Load
 * fetches and releases the resource, Read checks and copies, and the pair count that Read sets
 * bounds SumTicks.
 */
#include "shell/LipSyncTrack.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"

#include <cstring>

LipSyncTrack::Result LipSyncTrack::Read(const uint8_t* data, size_t size) {
    // Zeroed first, so a refused track leaves no pairs from an earlier one.
    iPairCount = 0;
    if (size > size_t(LIP_SYNC_TRACK_BYTES)) return TRACK_REFUSED;
    if (!data) size = 0;
    // Seven bytes make three pairs.
    const size_t pairs = size / 2;
    if (pairs > 0) memcpy(aucBytes, data, pairs * 2);
    iPairCount = int32_t(pairs);
    return TRACK_LOADED;
}

LipSyncTrack::Result LipSyncTrack::Load(int32_t number, ResourceManager* manager) {
    iPairCount = 0;
    if (!manager) manager = g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
    if (!manager) return TRACK_MISSING;
    Resource* r = manager->Get(kResCDS, number);
    if (!r) return TRACK_MISSING;
    const uint32_t size = r->GetSize();
    Result result = TRACK_MISSING;
    if (size > 0) {
        result = Read(static_cast<const uint8_t*>(r->GetData()), size);
        if (result == TRACK_REFUSED) ZEL_ASSERT_EXPR("size <= 1024");
    }
    // Read has copied the bytes by now, so nothing here still needs the resource.
    manager->Release(r);
    return result;
}

int32_t LipSyncTrack::SumTicks(int32_t n) const {
    int32_t sum = 0;
    for (int32_t i = 0; i < n && i < iPairCount; ++i)
        sum += GetTicks(i);
    return sum;
}
