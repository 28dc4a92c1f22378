#include "shell/BackgroundsDialog.h"

#include "shell/Room.h"

BackgroundsDialog::BackgroundsDialog() : StandInDialog("BackgroundsDialog", &Room::CloseBackgroundsDialog) {}
