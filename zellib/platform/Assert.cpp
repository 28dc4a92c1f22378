#include "zellib/platform/Assert.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"

#include <cstdio>

bool AssertFailed(const char* expression, const char* file, int line) {
    DebugPrintf("Assert: %s\t%s\t%i\n", expression, file, line);
    int show = 0;
    // Read afresh every time, so the switch can be flipped while the program runs.
    if (ReadSettingsInt("ShowAsserts", 0, &show) && show != 0) {
        char text[1024];
        snprintf(text, sizeof text, "%s\n%s\nLine: %i", expression, file, line);
        SystemMessageBox(text, "Assert", ZMB_OK);
    }
    return true;
}
