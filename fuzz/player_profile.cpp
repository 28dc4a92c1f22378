// Player profiles ("user%d.log") as the login reads them, against a shell of
// two games with blocks of 8 and 12 bytes and a product block of 16. Whatever
// a file holds, what the player makes of it must be written and read back to
// the very same bytes.
#include "fuzz/support/FuzzSupport.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/UserFiles.h"

#include <cstring>
#include <vector>

namespace {
class ProfileShell : public Shell {
public:
    int GetNumberOfGames() const override { return 2; }
    int GetSizeOfProductSpecificSettings() const override { return 16; }
    int GetSizeOfGameSpecificSettings(int game) const override { return game == 0 ? 8 : game == 1 ? 12 : 0; }
    bool KnowsGameBlockSize(int game) const override { return game == 0 || game == 1; }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetUserFolder(zelfuzz::ScratchDir());
    static ProfileShell shell;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("user1.log");
    static const std::string again = zelfuzz::ScratchPath("user2.log");
    zelfuzz::WriteFile(path, data, size);
    Player player;
    if (!player.LoadProfile("user1.log")) return 0;
    ZEL_FUZZ_CHECK(strlen(player.GetName()) < sizeof player.GetGameSettings()->szName);
    ZEL_FUZZ_CHECK(strlen(player.GetGameSettings()->szFaceFile) <
                   sizeof player.GetGameSettings()->szFaceFile);
    std::vector<uint8_t> bytes = player.BuildProfileBytes();

    zelfuzz::WriteFile(again, bytes.data(), bytes.size());
    Player back;
    ZEL_FUZZ_CHECK(back.LoadProfile("user2.log"));
    ZEL_FUZZ_CHECK(back.BuildProfileBytes() == bytes);
    return 0;
}
