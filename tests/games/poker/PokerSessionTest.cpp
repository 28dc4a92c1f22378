// Hands played at the poker table as a player plays them: each of the seven
// games at the stakes in turn, from the poker menu, the deal box's button and
// the turn and draw boxes clicked, the player calling, betting and folding by
// turns. Every hand moves money between the seats only; the player's share of
// it is what the profile on disc and the table's result hold once the player
// leaves.
#include "games/poker/PokerSettings.h"
#include "tests/games/poker/PokerRoomFixture.h"

namespace pokertest {
namespace {

class PokerSession : public PokerRoomFixture {
protected:
    void PrepareProfile(CasinoPlayer* p) override {
        PokerRoomFixture::PrepareProfile(p);
        // Enough for the $1,000 table's bets, so that no box about money comes up.
        p->SetBankroll(Money{200000, 0});
    }
    static int64_t SeatsCents() {
        int64_t sum = 0;
        for (int cp = 0; cp < 8; ++cp)
            if (CasinoPlayer* p = GetPlayer(cp)) sum += p->GetBankroll().ToCents();
        return sum;
    }
    static Money TableResultOf(CasinoPlayer* p) {
        return PokerSettings(p->GetGameSpecificSettings(ROOM_POKER),
                             size_t(p->GetGameSpecificSettingsSize(ROOM_POKER)))
            .GetTableResult();
    }
    Money TableResultOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return TableResultOf(&probe);
    }
    void Leave() {
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    }
};

TEST_F(PokerSession, EveryGameAtEveryStakesMovesMoneyOnlyBetweenTheSeats) {
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    ASSERT_NE(me, nullptr);
    const int32_t answers[3] = {MAKE_PLAY_CALL_OR_CHECK, MAKE_PLAY_RAISE_OR_OPEN, MAKE_PLAY_FOLD};
    int answered = 0;
    for (int game = 0; game < 7; ++game) {
        const int stakes = game % 4;
        SCOPED_TRACE(testing::Message() << "game " << game << " stakes " << stakes);
        const int64_t startCents = me->GetBankroll().ToCents();
        const int64_t startResult = TableResultOf(me).ToCents();
        EnterTable(game, stakes);
        ASSERT_NE(Game(), nullptr);
        EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 8);
        for (int hand = 0; hand < 30; ++hand) {
            turnAnswer = [&answers, hand] { return answers[hand % 3]; };
            const int64_t before = SeatsCents();
            // Up to the hand's end, before the broke seats are replaced for the next.
            ASSERT_TRUE(PlayHand([] { return ScriptState() >= RoomPokerScript::STATE_REMARKS; })) << hand;
            EXPECT_EQ(SeatsCents(), before) << "hand " << hand;
            ASSERT_TRUE(PlayOn()) << hand;
        }
        answered += turnsAnswered + drawsAnswered;
        turnsAnswered = drawsAnswered = 0;
        const int64_t net = me->GetBankroll().ToCents() - startCents;
        Leave();
        EXPECT_EQ(CentsOnDisc(), startCents + net);
        EXPECT_EQ(TableResultOf(me).ToCents(), startResult + net);
        EXPECT_EQ(TableResultOnDisc().ToCents(), startResult + net);
    }
    EXPECT_GT(answered, 0);
}

} // namespace
} // namespace pokertest
