// Face files as the face maker lists, loads and draws them. A file is a face
// only at exactly 76 bytes; a face read is written back to the very same
// bytes (its reserved ones too), and the face drawn from it keeps each part's
// shift inside the range its pictures leave in the face box.
#include "fuzz/support/FuzzSupport.h"
#include "shell/FaceMakerFace.h"
#include "shell/FaceRecord.h"
#include "shell/FaceSettings.h"
#include "shell/UserFiles.h"

#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetUserFolder(zelfuzz::ScratchDir());
    SetFaceMakerPathSetting(zelfuzz::ScratchPath("faces"));
    std::filesystem::create_directories(GetFaceFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = (GetFaceFolder() / "Fuzz.fac").string();
    zelfuzz::WriteFile(path, data, size);
    const bool isFace = size == size_t(FACE_RECORD_SIZE);

    FaceSettings faces;
    ZEL_FUZZ_CHECK(faces.Contains("Fuzz.fac") == isFace);
    ZEL_FUZZ_CHECK(faces.Count() == (isFace ? 1 : 0));

    FaceRecord record;
    record.skinTone = 77;
    const bool read = ReadFaceFile("Fuzz.fac", &record);
    ZEL_FUZZ_CHECK(read == isFace);
    if (!read) {
        ZEL_FUZZ_CHECK(record.skinTone == 77);
        return 0;
    }
    uint8_t again[FACE_RECORD_SIZE];
    record.Write(again);
    ZEL_FUZZ_CHECK(memcmp(again, data, sizeof again) == 0);

    FaceMakerFace face;
    face.CreateFeatures(nullptr);
    ZEL_FUZZ_CHECK(face.LoadFile("Fuzz.fac"));
    face.UpdateAllFeatures();
    // Each shift lies at or below its maximum, and at or above its minimum
    // where the pictures leave any room.
    for (int kind = HEAD; kind < NUM_FACE_PARTS; ++kind) {
        if (face.GetPiece(kind) <= 0) continue;
        const int x = face.GetXOffset(kind), y = face.GetYOffset(kind);
        ZEL_FUZZ_CHECK(x <= face.GetMaxXOffset(kind));
        ZEL_FUZZ_CHECK(y <= face.GetMaxYOffset(kind));
        ZEL_FUZZ_CHECK(face.GetMinXOffset(kind) > face.GetMaxXOffset(kind) || x >= face.GetMinXOffset(kind));
        ZEL_FUZZ_CHECK(face.GetMinYOffset(kind) > face.GetMaxYOffset(kind) || y >= face.GetMinYOffset(kind));
    }
    return 0;
}
