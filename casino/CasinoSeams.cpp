/*
 * Passes requests from the casino's shell and players on to the current room or to a dialog. The
 * loan, repayment and credit-card requests go to the room, and are recorded just when there is
 * none. Record logs each request it gets while a shell exists, and stores it for GetSeamRequests
 * only while recording is on.
 */
#include "casino/CasinoSeams.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/TournamentDialog.h"
#include "shell/Character.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "zellib/platform/Debug.h"

namespace {

std::vector<SeamRequest>& Requests() {
    static std::vector<SeamRequest> requests;
    return requests;
}
bool g_bRecording = false;

void Record(const char* what, std::string detail = {}) {
    // Without a shell (a simulator's worker threads) there is nobody to ask.
    if (!g_poProductShell) return;
    DebugPrintf("Casino: %s (%s)\n", what, detail.c_str());
    if (g_bRecording) Requests().push_back({what, std::move(detail)});
}

} // namespace

const std::vector<SeamRequest>& GetSeamRequests() {
    return Requests();
}

void ClearSeamRequests() {
    // Swapping with an empty vector also gives the memory back, which clear() need not do.
    std::vector<SeamRequest>().swap(Requests());
}

void SetSeamRecording(bool on) {
    g_bRecording = on;
    // Turning recording off drops what was collected, so read the requests first.
    if (!on) ClearSeamRequests();
}

void OpenRepayLoanDialog(const char* name) {
    if (CasinoRoom* room = GetCasinoRoom())
        room->ShowRepayLoanDialog(name);
    else
        Record("repay-loan dialog", name ? name : "");
}

void OpenCreditCardDialog(CasinoPlayer* player) {
    if (CasinoRoom* room = GetCasinoRoom())
        room->ShowCreditCardDialog(player);
    else
        Record("credit-card dialog", player ? player->GetName() : "");
}

void OpenLoanDialog() {
    if (CasinoRoom* room = GetCasinoRoom())
        room->ShowLoanDialog();
    else
        Record("loan dialog");
}

void OpenTournamentDialog(int room, int variant) {
    Record("tournament dialog", std::to_string(room) + " " + std::to_string(variant));
    ShowTournamentDialog(room, variant);
}

void RunKenoDrawTimer() {
    RunCasinoKenoDrawTimer();
}

void SetPlaqueMoneyText(Character* character, const char* text) {
    if (character) character->SetPlaqueInfo(text);
}

bool ConfirmLeavePokerTable() {
    Record("poker leave question");
    CasinoRoom* room = GetCasinoRoom();
    // Without a casino room there is nothing to ask about, so leaving is allowed.
    return !room || room->ConfirmQuit();
}

bool IsNameSeatedInSettingsDialog(const char* name) {
    return g_poSettingsDialog && g_poSettingsDialog->IsNamedPlayerSeated(name);
}
