// Saved games (".sav") as the restore reads them, for tables of four and of
// eight seats. Whatever a file holds, a file the reader accepts must have
// sound names and kinds, be exactly as long as its fields, and be written
// back by the writer to bytes that read the same again.
#include "fuzz/support/FuzzSupport.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int seats : {4, 8}) {
        SaveGameFile head;
        SaveReadResult headResult = ReadSaveGameHead(data, size, seats, &head);
        SaveGameFile f;
        if (ReadSaveGameFile(data, size, seats, &f) != SaveReadResult::Ok) continue;
        ZEL_FUZZ_CHECK(headResult == SaveReadResult::Ok);
        ZEL_FUZZ_CHECK(f.aSeats.size() == size_t(seats));
        ZEL_FUZZ_CHECK(strlen(f.oHeader.szName) < sizeof f.oHeader.szName);
        ZEL_FUZZ_CHECK(f.oHeader.aThumbnail.size() == SAVE_THUMBNAIL_BYTES);
        for (const SaveGameSeat& s : f.aSeats) {
            ZEL_FUZZ_CHECK(s.cKind >= KIND_EMPTY && s.cKind <= KIND_HUMAN_FACE);
            ZEL_FUZZ_CHECK(strlen(s.szName) < sizeof s.szName);
            ZEL_FUZZ_CHECK(strlen(s.szProfileFile) < sizeof s.szProfileFile);
        }
        std::vector<uint8_t> bytes = f.Write();
        ZEL_FUZZ_CHECK(bytes.size() == size);
        SaveGameFile back;
        ZEL_FUZZ_CHECK(ReadSaveGameFile(bytes.data(), bytes.size(), seats, &back) == SaveReadResult::Ok);
        ZEL_FUZZ_CHECK(back.Write() == bytes);
    }
    return 0;
}
