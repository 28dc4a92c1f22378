// The casino's keno clock: the history of the last 1000 games in
// "c99kn.hst", the draw, and the settlement of every player's tickets, seated
// or not, straight into the profile file each came from.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomHooks.h"
#include "casino/CasinoSeams.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int32_t KENO_WINNINGS_CAP = 1000000000;

// Pending winnings after a win, held at the cap.
int32_t AddPending(int32_t pending, int32_t winnings) {
    const int64_t sum = int64_t(pending) + winnings;
    return sum > KENO_WINNINGS_CAP ? KENO_WINNINGS_CAP : int32_t(sum);
}

int32_t AddSaturated(int32_t a, int32_t b) {
    const int64_t sum = int64_t(a) + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : int32_t(sum);
}

std::string ProfileFileName(int i) {
    char file[16];
    snprintf(file, sizeof file, "user%d.log", i);
    return file;
}

} // namespace

// ---------------------------------------------------------------- the history

void CasinoShell::LoadKenoHistory() {
    m_oKenoHistory.Reset();
    const fs::path path = GetUserFilePath(KENO_HISTORY_FILE);
    std::error_code ec;
    if (!path.empty()) WaitForFileWrites(path);
    if (path.empty() || !fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !m_oKenoHistory.Read(bytes.data(), bytes.size())) {
        // Never draw into a history that does not fit: keep the file for a
        // look and start again at game 1.
        DebugPrintf("Keno: %s is damaged (%zu bytes); kept as %s.bad, the history starts afresh\n",
                    KENO_HISTORY_FILE, bytes.size(), KENO_HISTORY_FILE);
        fs::path bad = path;
        bad += ".bad";
        fs::rename(path, bad, ec);
        if (ec) DebugPrintf("Keno: could not keep the damaged history aside: %s\n", ec.message().c_str());
        m_oKenoHistory.Reset();
    }
}

bool CasinoShell::SaveKenoHistory() {
    const fs::path path = GetUserFilePath(KENO_HISTORY_FILE);
    // The writer thread takes the history ahead of the profiles the draw
    // settles, so the main loop does not wait for the disc. The draw before
    // this one was written long ago: whether the disc took it is known now.
    const bool lastWritten = !path.empty() && WaitForFileWrites(path);
    if (!path.empty()) QueueFileReplacing(path, m_oKenoHistory.Write());
    if (lastWritten) return true;
    DebugPrintf("Keno: the history could not be written to %s\n", path.string().c_str());
    // Settled games would be settled again after a restart: the player hears of it, once.
    if (!m_bKenoHistoryFailureTold) {
        m_bKenoHistoryFailureTold = true;
        ShowNote(::GetString(STR_KENO_HISTORY_NOT_SAVED), ::GetString(STR_KENO_HISTORY_NOT_SAVED_CAPTION),
                 ZMB_OK);
    }
    return false;
}

// ---------------------------------------------------------------- the draw

void CasinoShell::DrawKenoGame() {
    const int32_t game = m_oKenoHistory.iNextGame;
    uint8_t* draw = GetKenoDraw(game);
    if (!draw) return;
    DrawKenoNumbers(draw);
    char line[KENO_DRAWN_COUNT * 4 + 2] = {};
    size_t used = 0;
    for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
        used += size_t(snprintf(line + used, sizeof line - used, "%d ", draw[i]));
    DebugPrintf("%s\n", line);

    KenoHooks* keno = GetKenoHooks();
    const bool inKeno = IsCurrentRoom(ROOM_KENO);
    if (!inKeno || !keno || keno->IsTicketDialogOpen()) {
        NextKenoGame();
        if (inKeno)
            for (int seat = 0; seat < GetNumSeats(); ++seat)
                CollectKenoWinnings(seat);
        return;
    }
    // The keno room shows the draw and goes on to the next game when it ends.
    keno->BeginDraw();
}

void CasinoShell::NextKenoGame() {
    m_oKenoHistory.iNextGame = NextKenoGameNumber(m_oKenoHistory.iNextGame);
    SaveKenoHistory();
    SettleAllProfiles();
    if (KenoHooks* keno = GetKenoHooks(); keno && keno->IsTicketDialogOpen()) keno->ReloadTickets();
}

// ---------------------------------------------------------------- settlement

void CasinoShell::SettleAllProfiles() {
    for (int i = 0; i < 100; ++i) {
        const std::string file = ProfileFileName(i);
        std::error_code ec;
        const fs::path path = GetUserFilePath(file.c_str());
        if (!path.empty() && fs::exists(path, ec)) SettleProfile(file.c_str());
    }
}

int32_t CasinoShell::ComputeTicketWinnings(const KenoTicketRecord& ticket) const {
    const uint8_t* drawn = m_oKenoHistory.Draw(GetPreviousKenoGame());
    return drawn ? ::ComputeTicketWinnings(ticket, drawn) : 0;
}

CasinoPlayer* CasinoShell::FindSeatOfProfile(const char* file) {
    if (!file || !*file) return nullptr;
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
        CasinoPlayer* p = SeatPlayer(seat);
        if (p && p->IsHuman() && strcmp(p->GetProfileFile(), file) == 0) return p->GetSettingsOwner();
    }
    return nullptr;
}

CasinoPlayer* CasinoShell::FindSeatNamed(const char* name) {
    const int seat = FindNamedPlayerSeat(name);
    CasinoPlayer* p = seat >= 0 ? SeatPlayer(seat) : nullptr;
    return p ? p->GetSettingsOwner() : nullptr;
}

bool CasinoShell::SettleProfile(const char* file) {
    std::unique_ptr<Player> loaded(CreatePlayer());
    auto* fromFile = dynamic_cast<CasinoPlayer*>(loaded.get());
    if (!fromFile || !fromFile->LoadProfile(file)) return false;
    cSettings filed = fromFile->GetCasinoSettings();
    if (!filed.IsValid()) return false;

    // The tickets are settled as the file holds them; the result goes back to
    // that file, and to the seat only when the seat was loaded from it.
    CasinoPlayer* seated = FindSeatOfProfile(file);
    cSettings target = seated ? seated->GetCasinoSettings() : filed;
    if (!target.IsValid()) return false;
    const int32_t game = GetPreviousKenoGame();
    bool changed = false;
    for (int slot = 0; slot < NUM_KENO_TICKETS; ++slot) {
        KenoTicketRecord ticket = filed.GetKenoTicket(slot);
        if (ticket.iFirstGame == 0) break;
        if (!KenoTicketPlaysGame(ticket, game)) continue;
        const int32_t won = ComputeTicketWinnings(ticket);
        ticket.iWinnings = AddSaturated(ticket.iWinnings, won);
        if (IsKenoTicketLastGame(ticket, game)) ticket.ucOldTicket = 1;
        target.SetKenoTicket(slot, ticket);
        target.SetKenoWinnings(AddPending(target.GetKenoWinnings(), won));
        changed = true;
    }
    if (!changed) return false;
    // One write a draw, with the bytes storing the tickets one by one would leave.
    // The main loop does not wait for the disc: the writer thread takes the
    // files in order, and a later read of one waits for its write.
    if (seated) return seated->SaveProfileSoon();
    return fromFile->QueueProfileWrite();
}

// ---------------------------------------------------------------- collecting and the tickets

void CasinoShell::CollectKenoWinnings(int seat) {
    CasinoPlayer* p = SeatPlayer(seat);
    if (!p || !p->IsHuman()) return;
    CasinoPlayer* owner = p->GetSettingsOwner();
    cSettings block = owner->GetCasinoSettings();
    const int32_t pending = block.GetKenoWinnings();
    if (!block.IsValid() || pending == 0) return;
    SetKenoNetResult(owner, GetKenoNetResult(owner) + Money{pending, 0});
    block.SetBankroll(block.GetBankroll() + Money{pending, 0});
    block.SetKenoWinnings(0);
    owner->SaveProfileSoon();
    if (owner->CanRepayLoan() && owner->RepayLoan(false)) OpenRepayLoanDialog(owner->GetName());
    if (owner->UpgradeCreditLevel()) OpenCreditCardDialog(owner);
    if (KenoHooks* keno = GetKenoHooks(); keno && keno->IsTicketDialogOpen()) keno->RefreshTicketDialog();
    if (CasinoRoomHooks* room = GetCurrentCasinoRoom()) room->RefreshBankrollDisplay();
}

bool CasinoShell::CopyKenoTickets(const char* name, KenoTicketRecord* out, int index) {
    CasinoPlayer* p = FindSeatNamed(name);
    if (!p || !p->GetCasinoSettings().IsValid()) {
        AssertFailed("cSettings", "casinoshell", __LINE__);
        return false;
    }
    if (!out) return false;
    cSettings block = p->GetCasinoSettings();
    if (index == -1) {
        for (int i = 0; i < NUM_KENO_TICKETS; ++i)
            out[i] = block.GetKenoTicket(i);
        return true;
    }
    if (index < 0 || index >= NUM_KENO_TICKETS) return false;
    *out = block.GetKenoTicket(index);
    return true;
}

bool CasinoShell::StoreKenoTicket(const char* name, const KenoTicketRecord& ticket, int index,
                                  int32_t winnings) {
    if (index < 0 || index >= NUM_KENO_TICKETS) return true;
    auto store = [&](CasinoPlayer* p) {
        cSettings block = p->GetCasinoSettings();
        block.SetKenoTicket(index, ticket);
        block.SetKenoWinnings(AddPending(block.GetKenoWinnings(), winnings));
        return p->SaveProfile();
    };
    if (CasinoPlayer* seated = FindSeatNamed(name)) return store(seated);
    char file[32] = {};
    if (!name || !FindProfileByPlayerName(name, file, int(sizeof file))) return true;
    std::unique_ptr<Player> loaded(CreatePlayer());
    auto* p = dynamic_cast<CasinoPlayer*>(loaded.get());
    return !(p && p->LoadProfile(file)) || store(p);
}

bool CasinoShell::DeleteKenoTicket(const char* name, int index) {
    CasinoPlayer* p = FindSeatNamed(name);
    if (!p || !p->GetCasinoSettings().IsValid()) {
        AssertFailed("cSettings", "casinoshell", __LINE__);
        return true;
    }
    return p->DeleteKenoTicket(index);
}

bool CasinoShell::GetBankrollByName(const char* name, Money* out) {
    if (!out) return false;
    if (CasinoPlayer* seated = FindSeatNamed(name)) {
        *out = seated->GetBankroll();
        return true;
    }
    char file[32] = {};
    if (!name || !FindProfileByPlayerName(name, file, int(sizeof file))) return false;
    std::unique_ptr<Player> loaded(CreatePlayer());
    auto* p = dynamic_cast<CasinoPlayer*>(loaded.get());
    if (!p || !p->LoadProfile(file)) return false;
    *out = p->GetBankroll();
    return true;
}

void CasinoShell::SetKenoResultForPlayer(const char* name, Money bankroll) {
    auto charge = [&](CasinoPlayer* p) {
        const int32_t drop = p->GetBankrollDollars() - bankroll.dollars;
        SetKenoNetResult(p, GetKenoNetResult(p) - Money{drop, 0});
        // SetBankroll saves a human's profile.
        p->SetBankroll(bankroll);
    };
    if (CasinoPlayer* seated = FindSeatNamed(name)) {
        charge(seated);
        return;
    }
    char file[32] = {};
    if (!name || !FindProfileByPlayerName(name, file, int(sizeof file))) return;
    std::unique_ptr<Player> loaded(CreatePlayer());
    auto* p = dynamic_cast<CasinoPlayer*>(loaded.get());
    if (p && p->LoadProfile(file)) charge(p);
}

int CasinoShell::GetKenoOption() {
    CasinoPlayer* p = GetCurrentPlayer();
    return p ? p->GetCasinoSettings().GetKenoInterval() : 0;
}
