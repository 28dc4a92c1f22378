/*
 * Forwards the casino room's requests to the tournament status, tournament winner and tutorial
 * dialogs. The two tournament Show functions first log their request and add it to a shared list,
 * which Requests reads and ClearRequests empties. The tutorial functions fetch the dialog anew
 * each time and do nothing when there is none, except SetUpTutorialDialog, which makes it and so
 * has to run first.
 */
#include "casino/CasinoRoomSeams.h"

#include "casino/TournamentStatusDialog.h"
#include "casino/TournamentWinnerDialog.h"
#include "casino/TutorialDialog.h"

#include "shell/Shell.h"
#include "zellib/platform/Debug.h"

namespace roomseams {

namespace {

// A function-local static is built on first use, so the list exists however early it is asked for.
std::vector<std::string>& Asked() {
    static std::vector<std::string> asked;
    return asked;
}

void Record(const std::string& what) {
    // Without a shell (a simulator's workers) nobody asks for these.
    if (!g_poProductShell) return;
    DebugPrintf("Casino room: %s\n", what.c_str());
    Asked().push_back(what);
}

} // namespace

void ShowTournamentStatusDialog() {
    Record("tournament status");
    ::ShowTournamentStatusDialog();
}

void CloseTournamentStatusDialog() {
    ::CloseTournamentStatusDialog();
}

void ShowTournamentWinnerDialog(const char* name, int32_t prize, int cel) {
    Record("tournament winner " + std::string(name ? name : "") + " " + std::to_string(prize) + " " +
           std::to_string(cel));
    ::ShowTournamentWinnerDialog(name, prize, cel);
}

void SetUpTutorialDialog(int32_t x, int32_t y) {
    TutorialDialog* dialog = GetTutorialDialog();
    // The pointer is not kept here; later calls look the dialog up through GetTutorialDialog.
    if (!dialog) dialog = new TutorialDialog;
    dialog->MoveTo(x, y);
}

void ShowTutorialDialog() {
    if (TutorialDialog* dialog = GetTutorialDialog()) {
        dialog->Open();
        dialog->Refresh();
    }
}

void CloseTutorialDialog() {
    if (TutorialDialog* dialog = GetTutorialDialog()) dialog->CloseAll();
}

bool TutorialWantsWaking() {
    TutorialDialog* dialog = GetTutorialDialog();
    return dialog && dialog->IsFirstShow();
}

void WakeTutorialDialog() {
    if (TutorialDialog* dialog = GetTutorialDialog()) dialog->Wake();
}

void DeleteTutorialDialog() {
    // Deleting null does nothing, so this may run without a dialog.
    delete GetTutorialDialog();
}

const std::vector<std::string>& Requests() {
    return Asked();
}

void ClearRequests() {
    Asked().clear();
}

} // namespace roomseams
