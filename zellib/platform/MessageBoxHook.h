// The system message box. The SDL back end installs one that shows a real box
// (the messageBox of SystemServices.h); headless (and until one is installed)
// the text is logged and the first button answers.
#pragma once
#include <functional>

// Button sets, as the flags of the classic message box, and the icon and
// modality that may be added to them.
enum : unsigned {
    ZMB_OK = 0,
    ZMB_OKCANCEL = 1,
    ZMB_YESNO = 4,
    ZMB_ICONERROR = 0x10,
    ZMB_ICONQUESTION = 0x20,
    ZMB_ICONWARNING = 0x30,
    ZMB_DEFBUTTON2 = 0x100, // the second button (No, Cancel) is the default: for questions that delete
    ZMB_TASKMODAL = 0x2000,
};
// Answers.
enum : int { ZID_OK = 1, ZID_CANCEL = 2, ZID_YES = 6, ZID_NO = 7 };

// Shows the box (or asks the responder) and answers the button pressed.
int SystemMessageBox(const char* text, const char* caption, unsigned flags);

// The answer of the default (first) button of a button set.
int DefaultMessageBoxAnswer(unsigned flags);
// The answer of a box nobody can answer (no window, the program quitting):
// No for Yes/No, Cancel for OK/Cancel, OK when it is the only button.
int SafeMessageBoxAnswer(unsigned flags);
