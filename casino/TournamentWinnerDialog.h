// The winner of a casino tournament announced with the prize; a click or
// Escape ends it and the casino goes back to its floor.
#pragma once
#include "casino/CasinoWaitingDialog.h"
#include "data/DataIds.h"

#include <cstdint>

enum : int32_t {
    PIC_TOURNAMENT_WINNER = 1255,
};

class TournamentWinnerDialog : public CasinoWaitingDialog {
public:
    TournamentWinnerDialog() : CasinoWaitingDialog(true, nullptr) {}
    ~TournamentWinnerDialog() override;
    void Build(const char* text, int32_t prize, int32_t cel);
    void Run();
    void HandleEvent(zelEvent* event) override;
};

// The one announcement while it exists.
extern TournamentWinnerDialog* g_poTournamentWinnerDialog;

// Shows the winner and waits until the announcement is dismissed.
void ShowTournamentWinnerDialog(const char* name, int32_t prize, int32_t cel);
