// The environment dialog, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

class EnvironmentDialog : public StandInDialog {
public:
    EnvironmentDialog();
};
