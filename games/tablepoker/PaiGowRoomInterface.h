// Pai gow poker's entry in the casino's room table (room 8): the poker
// tables' entry without an action menu.
#pragma once
#include "games/tablepoker/TablePokerRoomInterface.h"

class PaiGowRoomInterface : public TablePokerRoomInterface {
public:
    PaiGowRoomInterface();
    Room* CreateRoom() override;
};
