/*
 * Hands the base class a constant description of the room, its action menu and the play and fold
 * keys, and makes a new room whenever CreateRoom is called.
 */
#include "games/tablepoker/ThreeCardPokerRoomInterface.h"

#include "data/DataIds.h"
#include "games/tablepoker/ThreeCardPokerDisplay.h"
#include "games/tablepoker/ThreeCardPokerRoom.h"

namespace {

const TablePokerEntryDesc kThreeCardPoker = {
    ROOM_THREE_CARD_POKER,
    MENU_TCP_ACTIONS,
    {{CMD_TCP_PLAY, STR_TCP_PLAY, -1, 'C'}, {CMD_TCP_FOLD, STR_TCP_FOLD, -1, 'F'}},
};

} // namespace

ThreeCardPokerRoomInterface::ThreeCardPokerRoomInterface() : TablePokerRoomInterface(kThreeCardPoker) {}

Room* ThreeCardPokerRoomInterface::CreateRoom() {
    return new ThreeCardPokerRoom;
}
