// The setup wizard, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

class Player;

class SetupWizardDialog : public StandInDialog {
public:
    explicit SetupWizardDialog(Player* player);
    Player* m_poPlayer;
};
