#include "shell/CardsDialog.h"

#include "shell/Room.h"

CardsDialog::CardsDialog() : StandInDialog("CardsDialog", &Room::CloseCardsDialog) {}
