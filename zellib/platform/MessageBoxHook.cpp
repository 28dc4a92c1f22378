/*
 * Passes a message box to the installed hook, or logs it and picks an answer from the flags.
 */
#include "zellib/platform/MessageBoxHook.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/SystemServices.h"

int DefaultMessageBoxAnswer(unsigned flags) {
    // The low four bits hold the button set: ZMB_YESNO | ZMB_DEFBUTTON2 is 0x104, masked to 4, and
    // gives ZID_NO.
    if (flags & ZMB_DEFBUTTON2) {
        if ((flags & 0xF) == ZMB_YESNO) return ZID_NO;
        if ((flags & 0xF) == ZMB_OKCANCEL) return ZID_CANCEL;
    }
    if ((flags & 0xF) == ZMB_YESNO) return ZID_YES;
    return ZID_OK;
}

int SafeMessageBoxAnswer(unsigned flags) {
    if (flags & ZMB_YESNO) return ZID_NO;
    if (flags & ZMB_OKCANCEL) return ZID_CANCEL;
    return ZID_OK;
}

int SystemMessageBox(const char* text, const char* caption, unsigned flags) {
    // Null texts become empty, since both go to the hook or a %s.
    if (!text) text = "";
    if (!caption) caption = "";
    // Copied: the box may install other services while it is up.
    if (auto box = GetSystemServices().messageBox) return box(text, caption, flags);
    DebugPrintf("MessageBox [%s]: %s\n", caption, text);
    return DefaultMessageBoxAnswer(flags);
}
