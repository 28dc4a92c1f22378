// A casino player's profile with its keno tickets, settled against a history
// of the casino's own writing, as a draw settles every profile: a profile the
// casino refuses is left alone, settlement never takes from a ticket what it
// had won, holds the pending winnings at the cap, and leaves a profile that
// reads again to the same bytes.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/KenoHistory.h"
#include "fuzz/support/FuzzSupport.h"
#include "shell/UserFiles.h"

#include <climits>

namespace {
CasinoShell* g_poCasino = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetUserFolder(zelfuzz::ScratchDir());
    // Game 7 drawn, game 8 next.
    KenoHistory history;
    history.Reset();
    for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
        history.aDraws[7][i] = uint8_t(i * 4 + 1);
    history.iNextGame = 8;
    const std::vector<uint8_t> bytes = history.Write();
    zelfuzz::WriteFile(zelfuzz::ScratchPath(KENO_HISTORY_FILE), bytes.data(), bytes.size());
    g_poCasino = new CasinoShell(MakeCasinoGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("user1.log");
    zelfuzz::WriteFile(path, data, size);
    CasinoPlayer before;
    const bool loaded = before.LoadProfile("user1.log") && before.GetCasinoSettings().IsValid();
    const bool settled = g_poCasino->SettleProfile("user1.log");
    if (!loaded) {
        ZEL_FUZZ_CHECK(!settled);
        return 0;
    }
    if (!settled) return 0;
    CasinoPlayer after;
    ZEL_FUZZ_CHECK(after.LoadProfile("user1.log"));
    const cSettings was = before.GetCasinoSettings(), now = after.GetCasinoSettings();
    ZEL_FUZZ_CHECK(now.IsValid());
    for (int slot = 0; slot < NUM_KENO_TICKETS; ++slot) {
        const KenoTicketRecord a = was.GetKenoTicket(slot), b = now.GetKenoTicket(slot);
        if (a.iFirstGame == 0) break;
        ZEL_FUZZ_CHECK(b.iWinnings >= a.iWinnings);
        ZEL_FUZZ_CHECK(b.cPickMode == a.cPickMode && b.iFirstGame == a.iFirstGame);
    }
    ZEL_FUZZ_CHECK(now.GetKenoWinnings() <= 1000000000 || now.GetKenoWinnings() == was.GetKenoWinnings());
    const std::vector<uint8_t> written = after.BuildProfileBytes();
    CasinoPlayer again;
    zelfuzz::WriteFile(zelfuzz::ScratchPath("user2.log"), written.data(), written.size());
    ZEL_FUZZ_CHECK(again.LoadProfile("user2.log"));
    ZEL_FUZZ_CHECK(again.BuildProfileBytes() == written);
    return 0;
}
