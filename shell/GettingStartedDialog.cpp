#include "shell/GettingStartedDialog.h"

#include "shell/Room.h"

GettingStartedDialog::GettingStartedDialog(bool)
    : StandInDialog("GettingStartedDialog", &Room::CloseGettingStartedDialog) {}
