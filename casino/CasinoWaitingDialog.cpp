/*
 * Holds its caller in a nested event loop until something sets done: a button's handler, the hook,
 * or the loop itself when no press can come.
 */
#include "casino/CasinoWaitingDialog.h"

#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelShell.h"

namespace {

std::function<void(zelDialogBox*)>& LoopHook() {
    static std::function<void(zelDialogBox*)> hook;
    return hook;
}

} // namespace

void SetCasinoDialogLoopHook(std::function<void(zelDialogBox*)> hook) {
    LoopHook() = std::move(hook);
}

void CasinoWaitingDialog::WaitUntilDone() {
    VApplication* app = g_poApplication;
    while (!done) {
        VWindow* window = GetWindow();
        if (!app || !window || (g_poShell && g_poShell->IsQuitting())) {
            // Nobody can press the button: as if it were dismissed.
            done = true;
            break;
        }
        if (LoopHook()) LoopHook()(this);
        // The hook may have finished the dialog, so done is tested again before more events are
        // handled.
        if (done) break;
        app->DoEvents();
        window->FlushDirtyRects();
        if (!done) app->WaitForEvents(17);
    }
}
