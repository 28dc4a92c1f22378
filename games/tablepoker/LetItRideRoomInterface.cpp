/*
 * Hands let it ride's ids and its two action buttons to the shared base class, and creates the
 * room on request; LetItRideRoom::Init makes the table itself later.
 */
#include "games/tablepoker/LetItRideRoomInterface.h"

#include "data/DataIds.h"
#include "games/tablepoker/LetItRideDisplay.h"
#include "games/tablepoker/LetItRideRoom.h"

namespace {

const TablePokerEntryDesc kLetItRide = {
    ROOM_LET_IT_RIDE,
    MENU_LIR_ACTIONS,
    {{CMD_LIR_LET_IT_RIDE, STR_LIR_LET_IT_RIDE, -1, 'C'}, {CMD_LIR_PULL_BACK, STR_LIR_PULL_BACK, -1, 'F'}},
};

} // namespace

LetItRideRoomInterface::LetItRideRoomInterface() : TablePokerRoomInterface(kLetItRide) {}

Room* LetItRideRoomInterface::CreateRoom() {
    return new LetItRideRoom;
}
