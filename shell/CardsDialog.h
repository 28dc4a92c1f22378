// The cards dialog, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

class CardsDialog : public StandInDialog {
public:
    CardsDialog();
};
