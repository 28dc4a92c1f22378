// The getting-started dialog, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

class GettingStartedDialog : public StandInDialog {
public:
    explicit GettingStartedDialog(bool flag);
};
