// The notice that a player's loan was paid back, thanked with its own
// button; it waits for that button while the main loop stands still.
#pragma once
#include "casino/CasinoWaitingDialog.h"
#include "data/DataIds.h"

#include <cstdint>

class RepayLoanDialog : public CasinoWaitingDialog {
public:
    RepayLoanDialog() : CasinoWaitingDialog(true, nullptr) {}
    ~RepayLoanDialog() override;
    void Build(const char* name);
    void Run();
    void OnButton(int32_t id) override;
};
