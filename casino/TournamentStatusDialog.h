// The round counter of a running casino tournament, in the corner of the
// table ("3/25").
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

enum : int32_t {
    PIC_TOURNAMENT_STATUS = 1252,
};

class TournamentStatusDialog : public zelDialogBox {
public:
    TournamentStatusDialog() : zelDialogBox(false, nullptr) {}
    ~TournamentStatusDialog() override;
    void Build();
    void Update();
    void SetStatusText(const char* text);
};

// The one counter while it exists.
extern TournamentStatusDialog* g_poTournamentStatusDialog;

// The counter shown or brought up to date; closed.
void ShowTournamentStatusDialog();
void CloseTournamentStatusDialog();
