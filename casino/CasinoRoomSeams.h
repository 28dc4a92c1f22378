// Where the casino room reaches the parts of the casino that come after it:
// the tournament dialogs and the tutorial dialog. Until a part exists its
// functions only record what they were asked (and log it); the part that
// lands replaces their bodies.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace roomseams {

void ShowTournamentStatusDialog();
void CloseTournamentStatusDialog();
void ShowTournamentWinnerDialog(const char* name, int32_t prize, int cel);

// The tutorial dialog: made, built and moved there once; shown with its
// current step; closed; woken by the player's first input; deleted.
void SetUpTutorialDialog(int32_t x, int32_t y);
void ShowTutorialDialog();
void CloseTutorialDialog();
bool TutorialWantsWaking();
void WakeTutorialDialog();
void DeleteTutorialDialog();

// What was asked, oldest first: "keno draw", "tournament status", ...
const std::vector<std::string>& Requests();
void ClearRequests();

} // namespace roomseams
