// The face maker's catalogue text ("facemaker.ini") as the face maker reads
// it: whatever the text, every list holds at most 127 pieces, each index of
// a list answers its own piece, past the end answers -1, and a drawn index
// lies in the list.
#include "fuzz/support/FuzzSupport.h"
#include "shell/FMResourceManager.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

namespace {
void CheckList(const FMResourceManager& m, int kind, int32_t torso) {
    const int count = m.GetPieceCount(kind, torso);
    ZEL_FUZZ_CHECK(count >= 0 && count <= MAX_CATALOGUE_PIECES);
    for (int i = 0; i < count; ++i) {
        const int32_t piece = m.GetPieceNumber(kind, i, torso);
        ZEL_FUZZ_CHECK(m.FindPieceIndex(kind, piece, torso) <= i);
        ZEL_FUZZ_CHECK(m.FindPieceIndex(kind, piece, torso) >= 0);
    }
    ZEL_FUZZ_CHECK(m.GetPieceNumber(kind, count, torso) == -1);
    ZEL_FUZZ_CHECK(m.GetPieceNumber(kind, -1, torso) == -1);
    const int drawn = m.GetRandomIndex(kind, torso);
    ZEL_FUZZ_CHECK(count == 0 ? drawn == -1 : drawn >= 0 && drawn < count);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FMResourceManager m(std::string(reinterpret_cast<const char*>(data), size));
    bool any = false;
    for (int kind = 0; kind < NUM_FACE_PARTS; ++kind) {
        if (kind == CLOTHING) continue;
        CheckList(m, kind, 0);
        any = any || m.GetPieceCount(kind, 0) > 0;
    }
    // Each torso's own clothing.
    for (int i = 0; i < m.GetPieceCount(TORSO, 0); ++i) {
        const int32_t torso = m.GetPieceNumber(TORSO, i, 0);
        ZEL_FUZZ_CHECK(m.FindTorsoIndex(torso) >= 0 && m.FindTorsoIndex(torso) <= i);
        CheckList(m, CLOTHING, torso);
    }
    ZEL_FUZZ_CHECK(m.HasResources() == any);
    return 0;
}
