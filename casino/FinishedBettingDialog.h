// The small box over a table game while a human bets: its button says the
// bets are in.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class FinishedBettingDialog : public zelDialogBox {
public:
    FinishedBettingDialog();
    ~FinishedBettingDialog() override;
    void Build();
    void OnButton(int32_t id) override;
};
