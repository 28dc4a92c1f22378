#include "zellib/platform/MessageBoxHook.h"

#include "zellib/platform/Debug.h"

namespace {
MessageBoxHandler& Handler() {
    static MessageBoxHandler* h = new MessageBoxHandler;
    return *h;
}
} // namespace

MessageBoxHandler SetSystemMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

int DefaultMessageBoxAnswer(unsigned flags) {
    if ((flags & 0xF) == ZMB_YESNO) return ZID_YES;
    return ZID_OK;
}

int SafeMessageBoxAnswer(unsigned flags) {
    if (flags & ZMB_YESNO) return ZID_NO;
    if (flags & ZMB_OKCANCEL) return ZID_CANCEL;
    return ZID_OK;
}

int SystemMessageBox(const char* text, const char* caption, unsigned flags) {
    if (!text) text = "";
    if (!caption) caption = "";
    if (Handler()) return Handler()(text, caption, flags);
    DebugPrintf("MessageBox [%s]: %s\n", caption, text);
    return DefaultMessageBoxAnswer(flags);
}
