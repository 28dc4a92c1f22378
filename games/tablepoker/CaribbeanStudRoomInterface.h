// Caribbean stud's entry in the casino's room table (room 3): the poker
// tables' entry with its action menu, raise and fold.
#pragma once
#include "games/tablepoker/TablePokerRoomInterface.h"

class CaribbeanStudRoomInterface : public TablePokerRoomInterface {
public:
    CaribbeanStudRoomInterface();
    Room* CreateRoom() override;
};
