// The small box over a table game after a round: its button starts the next
// round, its check box stops the box from coming back.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class FinishedViewingResultsDialog : public zelDialogBox {
public:
    FinishedViewingResultsDialog();
    ~FinishedViewingResultsDialog() override;
    void Build();
    void OnButton(int32_t id) override;
};
