// The loan office: a loan offered to a player who needs one, the loan paid
// back when the bankroll covers it, or what stands open. The casino room
// opens it and disposes of it when it closes.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class CasinoPlayer;

class LoanDialog : public zelDialogBox {
public:
    LoanDialog() : zelDialogBox(true, nullptr) {}
    ~LoanDialog() override;
    void Build();
    void OnButton(int32_t id) override;
    CasinoPlayer* GetPlayer() const { return player; }
    bool OffersLoan() const { return offerLoan; }
    bool OffersRepay() const { return offerRepay; }

private:
    CasinoPlayer* player = nullptr;
    bool offerLoan = false;
    bool offerRepay = false;
};
