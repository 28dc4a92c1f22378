// Let it ride's entry in the casino's room table (room 7): the poker tables'
// entry with its action menu, let it ride and pull back.
#pragma once
#include "games/tablepoker/TablePokerRoomInterface.h"

class LetItRideRoomInterface : public TablePokerRoomInterface {
public:
    LetItRideRoomInterface();
    Room* CreateRoom() override;
};
