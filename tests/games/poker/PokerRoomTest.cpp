// The poker room: in from the poker menu at a game and stakes, the table set
// up by the room's script, hands dealt from the deal box and played to their
// end, the wait indicator on the seat whose turn it is, the menus, keys and
// commands, leaving between hands and during one, the money in play, the
// statistics, the act-like items and the tutorial's pointer.
#include "tests/games/poker/PokerRoomFixture.h"

namespace pokertest {
namespace {

class PokerRoom : public PokerRoomFixture {};

TEST_F(PokerRoom, InFromThePokerMenuTheTableIsSetAndAHandIsPlayedToItsEnd) {
    EnterTable(0, 1);
    ASSERT_NE(Room(), nullptr);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_POKER);
    EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 8);
    EXPECT_EQ(ScriptState(), RoomPokerScript::STATE_DEAL);
    EXPECT_TRUE(Room()->CanLeaveWithoutAsking());
    ASSERT_TRUE(PlayHand());
    EXPECT_TRUE(Room()->HasDealtHand());
    EXPECT_TRUE(Room()->CanLeaveWithoutAsking());
}

} // namespace
} // namespace pokertest
