/*
 * Keeps the casino's list of names in a fixed-size file image that is handled whole: reading fills
 * in zeros for what the file lacks, one slot is changed, and the complete image is written back.
 * Encoding and decoding share one shift per place, so a change to it would make the names already
 * stored unreadable.
 */
#include "casino/HallOfFame.h"

#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The shift of each byte of a slot.
uint8_t Shift(int i) {
    // Runs from 59 at place 0 to 213 at place 14, so no shift wraps round to 0.
    return uint8_t(0x3B + 11 * i);
}

// A never-written slot holds zeros only. Its first byte alone does not tell:
// a name starting with 0xC5 stores it as 0, while its padding's shifts never are.
bool IsEmptySlot(const uint8_t* at) {
    return std::all_of(at, at + HALL_OF_FAME_NAME, [](uint8_t b) { return b == 0; });
}

} // namespace

void EncodeHallOfFameName(const char* name, uint8_t out[HALL_OF_FAME_NAME]) {
    // A null name is stored like an empty one: shifted padding, which takes up a slot yet decodes
    // to an empty string. An A (65) at place 0 becomes 65 + 59 = 124.
    const size_t length = name ? strnlen(name, HALL_OF_FAME_NAME) : 0;
    for (int i = 0; i < HALL_OF_FAME_NAME; ++i)
        out[i] = uint8_t((size_t(i) < length ? uint8_t(name[i]) : 0) + Shift(i));
}

std::string DecodeHallOfFameSlot(const HallOfFameBytes& file, int slot) {
    if (slot < 0 || slot >= HALL_OF_FAME_SLOTS) return {};
    const uint8_t* at = file.data() + HALL_OF_FAME_NAME * slot;
    if (IsEmptySlot(at)) return {};
    std::string name;
    // A name of 15 characters has no closing zero, so the slot's end stops the loop too.
    for (int i = 0; i < HALL_OF_FAME_NAME; ++i) {
        const char c = char(uint8_t(at[i] - Shift(i)));
        if (c == 0) break;
        name += c;
    }
    return name;
}

int PickHallOfFameSlot(const HallOfFameBytes& file) {
    // The last slot is not tested, since it is the answer whether free or taken.
    for (int slot = 0; slot < HALL_OF_FAME_SLOTS - 1; ++slot)
        if (IsEmptySlot(file.data() + HALL_OF_FAME_NAME * slot)) return slot;
    return HALL_OF_FAME_SLOTS - 1;
}

HallOfFameBytes ReadHallOfFameFile(size_t* size) {
    HallOfFameBytes bytes{};
    if (size) *size = 0;
    const fs::path path = GetUserFilePath(HALL_OF_FAME_FILE);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return bytes;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::copy_n(data.begin(), std::min(data.size(), bytes.size()), bytes.begin());
    // The whole file's length, even beyond the bytes kept, so a longer file is noticed too.
    if (size) *size = data.size();
    return bytes;
}

bool AddHallOfFameNameToFile(const char* name) {
    size_t size = 0;
    HallOfFameBytes bytes = ReadHallOfFameFile(&size);
    const fs::path path = GetUserFilePath(HALL_OF_FAME_FILE);
    std::error_code ec;
    // A missing file also gives size 0, so the file test limits the copy to one that exists.
    if (size != HALL_OF_FAME_SIZE && !path.empty() && fs::is_regular_file(path, ec)) {
        DebugPrintf("Hall of fame: %s holds %zu bytes, not %zu; kept as %s.bad\n", HALL_OF_FAME_FILE, size,
                    HALL_OF_FAME_SIZE, HALL_OF_FAME_FILE);
        fs::path bad = path;
        bad += ".bad";
        fs::copy_file(path, bad, fs::copy_options::overwrite_existing, ec);
    }
    EncodeHallOfFameName(name, bytes.data() + HALL_OF_FAME_NAME * PickHallOfFameSlot(bytes));
    if (!path.empty() && WriteFileReplacing(path, bytes.data(), bytes.size())) return true;
    DebugPrintf("Hall of fame: %s could not be written\n", path.string().c_str());
    ShowMessageBox(nullptr, ::GetString(STR_HALL_OF_FAME_NOT_SAVED),
                   ::GetString(STR_HALL_OF_FAME_NOT_SAVED_CAPTION), ZMB_OK);
    return false;
}
