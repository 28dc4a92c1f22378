/*
 * Ties the room's id to its action menu, raise on C and fold on F, and makes the room on request;
 * the table itself is built later, in the room's Init.
 */
#include "games/tablepoker/CaribbeanStudRoomInterface.h"

#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/CaribbeanStudRoom.h"

namespace {

const TablePokerEntryDesc kCaribbeanStud = {
    ROOM_CARIBBEAN_STUD,
    MENU_CS_ACTIONS,
    {{CMD_CS_RAISE, STR_CS_RAISE, -1, 'C'}, {CMD_CS_FOLD, STR_CS_FOLD, -1, 'F'}},
};

} // namespace

CaribbeanStudRoomInterface::CaribbeanStudRoomInterface() : TablePokerRoomInterface(kCaribbeanStud) {}

Room* CaribbeanStudRoomInterface::CreateRoom() {
    return new CaribbeanStudRoom;
}
