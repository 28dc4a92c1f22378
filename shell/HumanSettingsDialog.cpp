#include "shell/HumanSettingsDialog.h"

HumanSettingsDialog::HumanSettingsDialog() : StandInDialog("HumanSettingsDialog", nullptr) {}
