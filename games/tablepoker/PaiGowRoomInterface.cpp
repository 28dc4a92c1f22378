/*
 * Describes pai gow to the casino's room table and makes a new PaiGowRoom whenever one is asked
 * for.
 */
#include "games/tablepoker/PaiGowRoomInterface.h"

#include "casino/GameRegistration.h"
#include "games/tablepoker/PaiGowRoom.h"

namespace {

const TablePokerEntryDesc kPaiGow = {ROOM_PAI_GOW, -1, {}};

} // namespace

PaiGowRoomInterface::PaiGowRoomInterface() : TablePokerRoomInterface(kPaiGow) {}

Room* PaiGowRoomInterface::CreateRoom() {
    return new PaiGowRoom;
}
