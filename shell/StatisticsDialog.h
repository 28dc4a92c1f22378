// The statistics dialog, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

class StatisticsDialog : public StandInDialog {
public:
    StatisticsDialog();
};
