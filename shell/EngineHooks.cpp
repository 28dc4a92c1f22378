/*
 * Connects the engine to the shell by putting small functions into the engine's hook table, and
 * disconnects it by setting them back to null. A hook added to one of the two functions belongs in
 * the other as well.
 */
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
    hooks.resetPeakMemory = [] { ResetPeakMemoryBytesInUse(); };
    hooks.getPeakMemory = [] { return GetPeakMemoryBytesInUse(); };
    // The shell is looked up at each call and not captured, so the hook does nothing while there
    // is no shell or the effects are off.
    hooks.playEffect = [](int32_t number) {
        if (Shell* shell = g_poProductShell; shell && shell->AreSoundEffectsOn())
            shell->PlaySound(number, nullptr, nullptr, -1, -1);
    };
    zelMessageBox::UseInRooms(true);
    zelMessageBox::SetResponder(headless ? zelMessageBox::Responder(SystemMessageBox) : nullptr);
}

void RemoveEngineHooks() {
    zelEngineHooks& hooks = GetEngineHooks();
    hooks.resetPeakMemory = nullptr;
    hooks.getPeakMemory = nullptr;
    hooks.playEffect = nullptr;
    zelMessageBox::UseInRooms(false);
    zelMessageBox::SetResponder(nullptr);
}
