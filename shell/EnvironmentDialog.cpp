#include "shell/EnvironmentDialog.h"

#include "shell/Room.h"

EnvironmentDialog::EnvironmentDialog() : StandInDialog("EnvironmentDialog", &Room::CloseEnvironmentDialog) {}
