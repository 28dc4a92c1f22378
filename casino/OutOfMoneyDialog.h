// The dialog of a player who cannot cover the table's minimum: take a loan
// (when one is open to him), start over, or leave the table or machine. The
// casino room opens it and disposes of it when it closes.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class CasinoPlayer;

// The choices (radio ids).
enum : int32_t {
    CHOICE_TAKE_LOAN = 1,
    CHOICE_START_OVER = 2,
    CHOICE_LEAVE = 3,
};

class OutOfMoneyDialog : public zelDialogBox {
public:
    OutOfMoneyDialog() : zelDialogBox(true, nullptr) {}
    ~OutOfMoneyDialog() override;
    void Build(CasinoPlayer* player);
    void OnButton(int32_t id) override;
    CasinoPlayer* GetPlayer() const { return player; }

private:
    CasinoPlayer* player = nullptr;
};
