// The insurance question at the blackjack table, with the coach's hint over
// the advised answer; the answer goes to the round.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

class zelView;

class BlackjackInsuranceDialog : public zelDialogBox {
public:
    BlackjackInsuranceDialog();
    void Build();
    void OnButton(int32_t id) override;
    // The room's tutorial hook shows the hint over the advised answer.
    void ShowHint();
    zelView* GetHint() const { return m_poHint; }

private:
    zelView* m_poHint = nullptr;
    bool m_bCoached = false;
};
