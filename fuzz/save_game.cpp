// Saved games (".sav") as the list and the restore read them, for tables of
// four and of eight seats. The input leaves out the 135,680 bytes of the
// thumbnail, which are only ever copied: the target puts them back after the
// first 22 bytes, so that mutations go to the fields that are read. Whatever a
// file holds, a file the reader accepts must be accepted by the head reader,
// have sound names and kinds, be exactly as long as its fields, and be written
// back by the writer to bytes that read the same again.
#include "fuzz/support/FuzzSupport.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    constexpr size_t kBeforeThumbnail = 1 + SAVE_NAME_SIZE;
    std::vector<uint8_t> file(data, data + std::min(size, kBeforeThumbnail));
    if (size >= kBeforeThumbnail) {
        file.resize(kBeforeThumbnail + SAVE_THUMBNAIL_BYTES, 0x5C);
        file.insert(file.end(), data + kBeforeThumbnail, data + size);
    }
    for (int seats : {4, 8}) {
        SaveGameFile head;
        SaveReadResult headResult = ReadSaveGameHead(file.data(), file.size(), seats, &head);
        SaveGameFile f;
        if (ReadSaveGameFile(file.data(), file.size(), seats, &f) != SaveReadResult::Ok) continue;
        ZEL_FUZZ_CHECK(headResult == SaveReadResult::Ok);
        ZEL_FUZZ_CHECK(f.aSeats.size() == size_t(seats));
        ZEL_FUZZ_CHECK(strlen(f.oHeader.szName) < sizeof f.oHeader.szName);
        ZEL_FUZZ_CHECK(f.oHeader.aThumbnail.size() == SAVE_THUMBNAIL_BYTES);
        for (const SaveGameSeat& s : f.aSeats) {
            ZEL_FUZZ_CHECK(s.cKind >= KIND_EMPTY && s.cKind <= KIND_HUMAN_FACE);
            ZEL_FUZZ_CHECK(strlen(s.szName) < sizeof s.szName);
            ZEL_FUZZ_CHECK(strlen(s.szProfileFile) < sizeof s.szProfileFile);
            IsProfileFileName(s.szProfileFile);
        }
        std::vector<uint8_t> bytes = f.Write();
        ZEL_FUZZ_CHECK(bytes.size() == file.size());
        SaveGameFile back;
        ZEL_FUZZ_CHECK(ReadSaveGameFile(bytes.data(), bytes.size(), seats, &back) == SaveReadResult::Ok);
        ZEL_FUZZ_CHECK(back.Write() == bytes);
    }
    return 0;
}
