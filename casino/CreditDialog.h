// The machines' credit purchase: how many credits to buy, typed in digits.
// The casino room opens it and disposes of it when it closes.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEditBox.h"

#include <cstdint>

// The credit amount field: digits, editing keys and nothing else.
class CreditEditBox : public zelEditBox {
public:
    void OnKeyDown(zelEvent* event) override;
};

// The line under the amount with the most credits a purchase gives now.
constexpr int32_t CREDIT_DIALOG_FOR_SALE = 1;

class CreditDialog : public zelDialogBox {
public:
    CreditDialog() : zelDialogBox(true, nullptr) {}
    ~CreditDialog() override;
    void Build();
    void OnButton(int32_t id) override;
};
