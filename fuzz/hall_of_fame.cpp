// The hall of fame as the casino reads "gne.bin": as far as the file holds,
// the rest as zeros; every slot decodes to at most fifteen characters (empty
// when all its stored bytes are 0); a name added goes to the slot the file's
// first free one names, keeps every other slot and the reserved bytes, and
// leaves a file of exactly 1000 bytes.
#include "casino/HallOfFame.h"
#include "fuzz/support/FuzzSupport.h"
#include "shell/UserFiles.h"

#include <algorithm>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetUserFolder(zelfuzz::ScratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = GetUserFolder() / HALL_OF_FAME_FILE;
    std::filesystem::remove(GetUserFolder() / (std::string(HALL_OF_FAME_FILE) + ".bad"));
    zelfuzz::WriteFile(file.string(), data, size);
    size_t got = 99999;
    const HallOfFameBytes bytes = ReadHallOfFameFile(&got);
    ZEL_FUZZ_CHECK(got == size);
    for (size_t i = 0; i < HALL_OF_FAME_SIZE; ++i)
        ZEL_FUZZ_CHECK(bytes[i] == (i < size ? data[i] : 0));
    std::string names[HALL_OF_FAME_SLOTS];
    for (int s = 0; s < HALL_OF_FAME_SLOTS; ++s) {
        names[s] = DecodeHallOfFameSlot(bytes, s);
        ZEL_FUZZ_CHECK(names[s].size() <= size_t(HALL_OF_FAME_NAME));
        const uint8_t* at = bytes.data() + size_t(s) * HALL_OF_FAME_NAME;
        if (std::all_of(at, at + HALL_OF_FAME_NAME, [](uint8_t b) { return b == 0; }))
            ZEL_FUZZ_CHECK(names[s].empty());
    }
    const int slot = PickHallOfFameSlot(bytes);
    ZEL_FUZZ_CHECK(slot >= 0 && slot < HALL_OF_FAME_SLOTS);
    ZEL_FUZZ_CHECK(AddHallOfFameNameToFile("Fuzz Winner"));
    size_t after = 0;
    const HallOfFameBytes now = ReadHallOfFameFile(&after);
    ZEL_FUZZ_CHECK(after == HALL_OF_FAME_SIZE);
    ZEL_FUZZ_CHECK(DecodeHallOfFameSlot(now, slot) == "Fuzz Winner");
    for (int s = 0; s < HALL_OF_FAME_SLOTS; ++s)
        if (s != slot) ZEL_FUZZ_CHECK(DecodeHallOfFameSlot(now, s) == names[s]);
    for (size_t i = size_t(HALL_OF_FAME_SLOTS) * HALL_OF_FAME_NAME; i < HALL_OF_FAME_SIZE; ++i)
        ZEL_FUZZ_CHECK(now[i] == bytes[i]);
    return 0;
}
