// A casino dialog that waits for its button while the main loop stands
// still (the repaid loan, the new card in keno, the tournament's winner);
// when nobody can press it (no window, the program quitting) it ends as if
// dismissed.
#pragma once
#include "zellib/zelDialogBox.h"

#include <functional>

// Called on every pass of a dialog's own wait; tests press its buttons from here.
void SetCasinoDialogLoopHook(std::function<void(zelDialogBox*)> hook);

class CasinoWaitingDialog : public zelDialogBox {
public:
    using zelDialogBox::zelDialogBox;
    bool IsDone() const { return done; }

protected:
    void WaitUntilDone();
    bool done = false;
};
