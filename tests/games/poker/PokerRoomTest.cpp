// The poker room: in from the poker menu at a game and stakes, the table set
// up by the room's script, hands dealt from the deal box and played to their
// end, the wait indicator on the seat whose turn it is, the menus, keys and
// commands, leaving between hands and during one, the money in play, the
// statistics, the act-like items and the tutorial's pointer.
#include "casino/OutOfMoneyDialog.h"
#include "games/poker/CardView.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTournamentInProgressDialog.h"
#include "games/poker/PokerTournamentSheet.h"
#include "shell/Character.h"
#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/games/poker/PokerRoomFixture.h"
#include "zellib/zelRadioButton.h"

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

// The room's script through one hand and into the next: each state in its turn.
TEST_F(PokerRoom, TheScriptsStatesInTheirOrder) {
    using S = RoomPokerScript;
    std::vector<int32_t> seen;
    auto note = [&seen] {
        const int32_t s = ScriptState();
        if (s >= 0 && (seen.empty() || seen.back() != s)) seen.push_back(s);
    };
    RoomInterface* entry = m_poShell->GetGame(ROOM_POKER);
    ASSERT_TRUE(entry->HandleMenuCommand(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME));
    ASSERT_TRUE(PassUntil([&] {
        note();
        return DealBoxOpen();
    }));
    EXPECT_FALSE(Room()->IsRoundUnderWay());
    ClickDeal();
    bool left = false;
    int playing = 0, underWay = 0;
    ASSERT_TRUE(PassUntil(
        [&] {
            note();
            if (ScriptState() == S::STATE_PLAY) ++playing, underWay += Room()->IsRoundUnderWay();
            AnswerBoxes();
            left = left || ScriptState() != S::STATE_DEAL;
            return left && DealBoxOpen() && ScriptState() == S::STATE_DEAL;
        },
        60000));
    const std::vector<int32_t> expected = {S::STATE_SET_UP, S::STATE_NEXT_HAND, S::STATE_DEAL,
                                           S::STATE_PLAY,   S::STATE_REMARKS,   S::STATE_ROUND_END,
                                           S::STATE_AGAIN,  S::STATE_NEXT_HAND, S::STATE_DEAL};
    // The script may be seen first in its start state or already setting up.
    if (!seen.empty() && seen.front() == S::STATE_START) seen.erase(seen.begin());
    EXPECT_EQ(seen, expected);
    // A note about another game waits while the hand is played, not at the deal box.
    EXPECT_GT(playing, 0);
    EXPECT_EQ(underWay, playing);
    EXPECT_FALSE(Room()->IsRoundUnderWay());
}

// The table menu's act-like items: the one picked is checked alone, the
// table's characters follow it and the profile's block keeps it.
TEST_F(PokerRoom, TheActLikeItemsCheckOneAndKeepItInTheProfile) {
    EnterTable(5, 0);
    for (int k : {0, 5, 7, 2}) {
        SCOPED_TRACE(k);
        OpenMenuBar(MENU_POKER_TABLE);
        ClickMenuItem(MENU_POKER_TABLE, CMD_POKER_FIRST_ACT_LIKE + k);
        EXPECT_EQ(Game()->GetActLikeCharacter(), 13 + k);
        for (int j = 0; j < 8; ++j) {
            zelMenuItem* item = Room()->FindMenuItem(CMD_POKER_FIRST_ACT_LIKE + j);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->IsChecked(), j == k) << j;
        }
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        EXPECT_EQ(PokerSettings(probe.GetGameSpecificSettings(ROOM_POKER),
                                size_t(probe.GetGameSpecificSettingsSize(ROOM_POKER)))
                      .GetActLikeCharacter(),
                  13 + k);
    }
}

// The letters i and x: nothing at the table, the status box and the forfeit's question in a tournament.
TEST_F(PokerRoom, TheKeysIAndXOnlyInATournament) {
    EnterTable(0, 0);
    m_aBoxes.clear();
    m_oEvents.Type("i");
    m_oEvents.Type("x");
    Pass(3);
    EXPECT_EQ(Room()->GetInProgressDialog(), nullptr);
    EXPECT_TRUE(m_aBoxes.empty());
    EXPECT_TRUE(DealBoxOpen());

    m_poShell->SetPokerTournamentGame(-1);
    m_poShell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
    ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
    ClickChip(4);
    PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
    ASSERT_NE(sheet, nullptr);
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER));
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_OK));
    ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    m_oEvents.Type("i");
    ASSERT_TRUE(PassUntil([] { return Room()->GetInProgressDialog() != nullptr; }));
    Click(Room()->GetInProgressDialog()->FindButton(PokerTournamentSheet::BUTTON_CANCEL));
    EXPECT_EQ(Room()->GetInProgressDialog(), nullptr);
    // After a hand x asks first; Cancel keeps the tournament going.
    ASSERT_TRUE(PlayHand());
    m_iBoxAnswer = ZID_CANCEL;
    m_oEvents.Type("x");
    Pass(3);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(Room(), nullptr);
    EXPECT_TRUE(Room()->InATournament());
    EXPECT_EQ(GetSavedTier(4), 0);
}

// Seven stud cards reach into the seat's portrait: they lie in front of it,
// not under the character's head or shoulders.
TEST_F(PokerRoom, EverySeatsCardsLieInFrontOfItsCharacter) {
    EnterTable(3, 0);
    PokerPlayer* me = Game()->GetPlayer(Game()->GetHumanSeat());
    ASSERT_NE(me, nullptr);
    for (int hand = 0; hand < 10 && !(me->GetHand() && me->GetHand()->Size() == 7); ++hand)
        ASSERT_TRUE(PlayHand());
    ASSERT_EQ(me->GetHand()->Size(), 7);
    for (int seat = 0; seat < 8; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        Character* c = p ? p->GetCharacterObject() : nullptr;
        PokerPlayer* pp = Room()->GetPokerPlayerOfSeat(seat);
        if (!c || !c->GetHead() || !c->GetBody() || !pp || !pp->GetHand()) continue;
        for (int i = 0; i < pp->GetHand()->Size(); ++i) {
            CardView* v = static_cast<Card*>(pp->GetHand()->At(i))->GetView();
            if (!v || !v->IsVisible()) continue;
            EXPECT_GT(v->GetPriority(), c->GetHead()->GetPriority()) << seat << " " << i;
            EXPECT_GT(v->GetPriority(), c->GetBody()->GetPriority()) << seat << " " << i;
        }
    }
}

// The turn arrow by each seat stands on the screen and covers no card of a
// seven card stud hand at any seat.
TEST_F(PokerRoom, TheTurnArrowCoversNoCard) {
    EnterTable(3, 0);
    ASSERT_TRUE(PlayHand());
    std::vector<Rect> cards;
    for (int seat = 0; seat < 8; ++seat) {
        if (PokerPlayer* pp = Room()->GetPokerPlayerOfSeat(seat); pp && pp->GetHand()) pp->ClearCards();
    }
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer* pp = Room()->GetPokerPlayerOfSeat(seat);
        if (!pp || !pp->GetHand()) continue;
        GiveCards(*Game(), pp->GetHand(), {0, 13, 26, 39, 1, 14, 27});
        pp->LayOutCards();
        for (int i = 0; i < 7; ++i)
            cards.push_back(static_cast<Card*>(pp->GetHand()->At(i))->GetView()->GetRect());
        pp->HideCards();
        pp->ClearCards();
    }
    ASSERT_EQ(cards.size(), 56u);
    casinotest::ExpectTurnArrowsClear(Room(), 8, cards);
}

// A player left with less than a dollar, the $5 table's bet unit, gets the
// out-of-money box before the deal: leaving goes back to the floor with the
// cents as they were; a loan or a fresh start plays on at the table.
TEST_F(PokerRoom, TheOutOfMoneyBoxLeavesTheTableOrPlaysOn) {
    struct Case {
        int32_t choice;
        bool atTable;
        int64_t cents;
        bool loan;
    };
    const Case cases[] = {{CHOICE_LEAVE, false, 50, false},
                          {CHOICE_TAKE_LOAN, true, 250000 + 50, true},
                          {CHOICE_START_OVER, true, 500000, false}};
    CasinoPlayer* me = GetPlayer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        me->GetCasinoSettings().SetLoan(false);
        me->SetBankroll(Money{0, 50});
        ASSERT_TRUE(me->SaveProfile());
        const std::vector<unsigned char> profile = zeltest::ReadFileBytes(GetUserFilePath("user0.log"));
        ASSERT_TRUE(
            m_poShell->GetGame(ROOM_POKER)->HandleMenuCommand(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME));
        ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog != nullptr; }));
        Click(g_poOutOfMoneyDialog->FindRadioButton(c.choice, 0));
        Click(g_poOutOfMoneyDialog->FindButton(0));
        ASSERT_TRUE(PassUntil([&] { return (Room() != nullptr) == c.atTable; }, 50));
        Pass(3);
        EXPECT_EQ(g_poOutOfMoneyDialog, nullptr);
        EXPECT_EQ(m_poShell->GetCurrentRoomNum(), c.atTable ? ROOM_POKER : ROOM_FLOOR_MAP);
        EXPECT_EQ(me->GetBankroll().ToCents(), c.cents);
        EXPECT_EQ(CentsOnDisc(), c.cents);
        EXPECT_EQ(me->HasLoan(), c.loan);
        if (!c.atTable) {
            EXPECT_EQ(zeltest::ReadFileBytes(GetUserFilePath("user0.log")), profile)
                << "the profile as it was";
        } else {
            EXPECT_TRUE(DealBoxOpen());
            EXPECT_FALSE(me->sitsOut);
            ToTheFloor();
        }
    }
}

// Leaving a hand the player still holds cards in asks the table's question
// first; a yes gives up the chips already in the pot and nothing more.
TEST_F(PokerRoom, LeavingAHandStillHeldAsksFirstAndGivesUpOnlyThePot) {
    EnterTable(0, 0);
    CasinoPlayer* me = GetPlayer(0);
    // A hand can end without the player's turn (all fold to the big blind):
    // then the next one is dealt.
    auto myTurn = [] { return TurnBox() && TurnBox()->IsOpen() && TurnBox()->GetResult() == 0; };
    int64_t before = 0;
    for (int hand = 0; hand < 20 && !myTurn(); ++hand) {
        before = me->GetBankroll().ToCents();
        ASSERT_TRUE(PlayHand(myTurn));
    }
    ASSERT_TRUE(myTurn());
    const std::string question = std::string(GetString(STR_POKER_HAND_IN_PROGRESS_CAPTION)) + ": " +
                                 GetString(STR_POKER_HAND_IN_PROGRESS);
    m_aBoxes.clear();
    m_iBoxAnswer = ZID_NO;
    Room()->HandleCommand(CMD_LEAVE_TABLE, MENU_TABLE_CASINO);
    Pass(3);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_EQ(m_aBoxes[0], question);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_POKER);
    EXPECT_TRUE(TurnBox()->IsOpen());
    Money inPot;
    Room()->AddPlayerMoneyInPlay(0, &inPot);
    const int64_t atLeave = me->GetBankroll().ToCents();
    EXPECT_EQ(before - atLeave, inPot.ToCents());
    // Quitting the program would lose the same chips, and its question names them.
    ASSERT_GT(inPot.ToCents(), 0);
    EXPECT_FALSE(m_poShell->QueryQuit(false));
    ASSERT_EQ(m_aBoxes.size(), 2u);
    EXPECT_NE(m_aBoxes[1].find("You still have " + MoneyText(inPot) + " at stake: quit now"),
              std::string::npos)
        << m_aBoxes[1];
    m_iBoxAnswer = ZID_YES;
    Room()->HandleCommand(CMD_LEAVE_TABLE, MENU_TABLE_CASINO);
    ASSERT_TRUE(FloorShown());
    EXPECT_EQ(m_aBoxes.size(), 3u);
    EXPECT_EQ(me->GetBankroll().ToCents(), atLeave);
    EXPECT_EQ(CentsOnDisc(), atLeave);
}

} // namespace
} // namespace pokertest
