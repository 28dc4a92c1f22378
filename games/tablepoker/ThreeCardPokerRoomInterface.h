// Three card poker's entry in the casino's room table (room 13): the poker
// tables' entry with its action menu, play and fold.
#pragma once
#include "games/tablepoker/TablePokerRoomInterface.h"

class ThreeCardPokerRoomInterface : public TablePokerRoomInterface {
public:
    ThreeCardPokerRoomInterface();
    Room* CreateRoom() override;
};
