#include "casino/HallOfFame.h"

#include "casino/CasinoRoom.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The shift of each byte of a slot: a name's letters never store as 0.
uint8_t Shift(int i) {
    return uint8_t(0x3B + 11 * i);
}

constexpr int32_t FONT_HALL_OF_FAME = 59;
constexpr int32_t SND_HALL_OF_FAME = 101026;
constexpr int32_t kPlateX[3] = {69, 196, 324};
constexpr int32_t kPlateY[5] = {104, 146, 189, 231, 274};

} // namespace

void EncodeHallOfFameName(const char* name, uint8_t out[HALL_OF_FAME_NAME]) {
    const size_t length = name ? strnlen(name, HALL_OF_FAME_NAME) : 0;
    for (int i = 0; i < HALL_OF_FAME_NAME; ++i)
        out[i] = uint8_t((size_t(i) < length ? uint8_t(name[i]) : 0) + Shift(i));
}

std::string DecodeHallOfFameSlot(const HallOfFameBytes& file, int slot) {
    if (slot < 0 || slot >= HALL_OF_FAME_SLOTS) return {};
    const uint8_t* at = file.data() + HALL_OF_FAME_NAME * slot;
    if (at[0] == 0) return {};
    std::string name;
    for (int i = 0; i < HALL_OF_FAME_NAME; ++i) {
        const char c = char(uint8_t(at[i] - Shift(i)));
        if (c == 0) break;
        name += c;
    }
    return name;
}

int PickHallOfFameSlot(const HallOfFameBytes& file) {
    for (int slot = 0; slot < HALL_OF_FAME_SLOTS - 1; ++slot)
        if (file[size_t(HALL_OF_FAME_NAME * slot)] == 0) return slot;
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
    if (size) *size = data.size();
    return bytes;
}

bool AddHallOfFameNameToFile(const char* name) {
    size_t size = 0;
    HallOfFameBytes bytes = ReadHallOfFameFile(&size);
    const fs::path path = GetUserFilePath(HALL_OF_FAME_FILE);
    std::error_code ec;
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

// ---------------------------------------------------------------- the dialog

HallOfFameDialog::HallOfFameDialog()
    : CasinoWaitingDialog(true, g_poShell ? g_poShell->GetMainPlane() : nullptr) {
    SetPicture(PIC_HALL_OF_FAME, 0);
}

void HallOfFameDialog::LoadHallOfFame() {
    const HallOfFameBytes bytes = ReadHallOfFameFile();
    for (int i = 0; i < HALL_OF_FAME_SLOTS; ++i) {
        zelText* text = FindText(i);
        if (!text)
            text = AddText(nullptr, i, "", FONT_HALL_OF_FAME, 102, 34, kPlateX[i / 5], kPlateY[i % 5], 1,
                           JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        text->SetTextFitting(DecodeHallOfFameSlot(bytes, i).c_str());
    }
}

void HallOfFameDialog::Run() {
    Open();
    Room* room = g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr;
    zelSound* sound = room ? room->GetRoomSound() : nullptr;
    if (sound) {
        sound->SetLoops(-1);
        sound->Play(SND_HALL_OF_FAME);
    }
    WaitUntilDone();
    if (sound) {
        sound->SetLoops(0);
        sound->Stop(true);
    }
    Close();
}

void HallOfFameDialog::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed || !IsOpen() || done) return;
    const bool escape = event->m_iType == EVENT_KEY && event->m_ucKey == 27;
    if (escape || event->m_iType == EVENT_BUTTON_DOWN) {
        done = true;
        event->m_bClaimed = true;
    }
}
