#include "shell/StatisticsDialog.h"

#include "shell/Room.h"

StatisticsDialog::StatisticsDialog() : StandInDialog("StatisticsDialog", &Room::CloseStatisticsDialog) {}
