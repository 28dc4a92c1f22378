#include "shell/EngineHooks.h"

#include "shell/BlockAllocator.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelHooks.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelRoom.h"

void InstallEngineHooks(bool headless) {
    zelEngineHooks& hooks = GetEngineHooks();
    hooks.showMessage = [](const char* text, const char* caption, unsigned flags) {
        return ShowMessage(text, caption, flags);
    };
    hooks.resetPeakMemory = [] { ResetPeakMemoryBytesInUse(); };
    hooks.getPeakMemory = [] { return GetPeakMemoryBytesInUse(); };
    hooks.playEffect = [](int32_t number) {
        if (Shell* shell = g_poProductShell; shell && shell->AreSoundEffectsOn())
            shell->PlaySound(number, nullptr, nullptr, -1, -1);
    };
    SetMessageDialogHook([](const char* text, const char* caption, unsigned flags, int* answer) {
        if (!g_poRoom || !g_poShell || !g_poShell->GetMainPlane()) return false;
        *answer = zelMessageBox::Show(text, caption, flags);
        return true;
    });
    zelMessageBox::SetResponder(headless ? zelMessageBox::Responder(SystemMessageBox) : nullptr);
}

void RemoveEngineHooks() {
    zelEngineHooks& hooks = GetEngineHooks();
    hooks.showMessage = nullptr;
    hooks.resetPeakMemory = nullptr;
    hooks.getPeakMemory = nullptr;
    hooks.playEffect = nullptr;
    SetMessageDialogHook(nullptr);
    zelMessageBox::SetResponder(nullptr);
}
