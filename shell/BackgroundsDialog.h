// The backgrounds dialog, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

class BackgroundsDialog : public StandInDialog {
public:
    BackgroundsDialog();
};
