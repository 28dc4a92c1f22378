#include "shell/SetupWizardDialog.h"

#include "shell/Room.h"

SetupWizardDialog::SetupWizardDialog(Player* player)
    : StandInDialog("SetupWizardDialog", &Room::CloseSetupWizard), m_poPlayer(player) {}
