// The first minutes at the blackjack and baccarat tables as a newcomer plays
// them, through the window's own input: a chip clicked on the spot as soon as
// the table takes bets counts, and the boxes the table opens leave the
// player's own cards and total in sight at every seat.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/blackjack/BlackjackActionDialog.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackInsuranceDialog.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackState.h"
#include "games/blackjack/BlackjackTableLayout.h"
#include "shell/MessageFormat.h"
#include "shell/ShellUtilities.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelText.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class NewcomerTable : public casinotest::CasinoSessionFixture<> {
protected:
    NewcomerTable() { m_iPassLimit = 4000; }
    void SetUp() override {
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        StartCasino(new CasinoShell(MakeCasinoGame), "Nell");
    }
    void PrepareProfile(CasinoPlayer* p) override { p->GetGameSettings()->iBackground = PIC_FELTS; }
    // The games menu's $5 table .
    void Enter(int32_t room, int32_t entry) {
        RoomInterface* game = m_poShell->GetGame(room);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->HandleMenuCommand(CMD_TABLE_MINIMUM_5, entry));
        ASSERT_TRUE(PassUntil([&] { return m_poShell->GetCurrentRoomNum() == room; }));
        ASSERT_EQ(m_poShell->GetTableMinimum(), 5);
    }
    // At the blackjack table when the player's circle takes the first chip.
    void EnterBlackjackAtTheBet() {
        Enter(ROOM_BLACKJACK, 3201000);
        ASSERT_TRUE(PassUntil([] {
            return g_poBlackjackState && g_poBlackjackState->GetCurrentSeat() == 0 &&
                   g_poBlackjackState->GetBet(0)->CanAddChip();
        }));
    }
    // The next cards out of a shoe, as ranks of spades.
    static void Stack(LogicalDeck* shoe, const std::vector<int>& ranks) {
        int at = shoe->GetTopCard();
        for (int rank : ranks)
            shoe->SetCard(at--, MakeCard(rank, SUIT_SPADES));
    }
};

// Seat 2's character bets first; the player's click on the spot while he
// thinks goes down as soon as the player's turn comes, and deals the round.
TEST_F(NewcomerTable, AChipClickedWhileTheCharactersBetCountsAtBlackjack) {
    Enter(ROOM_BLACKJACK, 3201000);
    auto* room = dynamic_cast<BlackjackRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(GetPlayer(2)->IsComputer());
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackState && g_poBlackjackState->GetCurrentSeat() == 2; }));
    // The rack shows only in the player's turn; with no chip picked the
    // click bets the table's $5 minimum.
    const int64_t before = me->GetBankroll().ToCents();
    Click(363, 296);
    EXPECT_TRUE(g_poBlackjackState->GetBaseBet(0).IsZero()) << "not before the player's turn";
    ASSERT_TRUE(PassUntil([] { return !g_poBlackjackState->GetBaseBet(0).IsZero(); }));
    EXPECT_EQ(g_poBlackjackState->GetBaseBet(0), (Money{5, 0}));
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 500);
    EXPECT_TRUE(me->inRound);
    // The round goes on to the deal without another click.
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackState->GetNumCardsOnTable(0) == 2; }));
}

// The arrow by the name plate is no button: pointing at it says whose turn
// it marks, a character's while he bets and then the player's own.
TEST_F(NewcomerTable, TheTurnMarkerSaysWhoseTurnItIs) {
    Enter(ROOM_BLACKJACK, 3201000);
    auto* room = dynamic_cast<BlackjackRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    auto pointAt = [&](TurnMarker* marker) {
        MoveTo(marker->GetX() + marker->GetWidth() / 2, marker->GetY() + marker->GetHeight() / 2);
        return marker->GetTag() && marker->GetTag()->IsVisible() ? std::string(marker->GetTag()->GetText())
                                                                 : std::string();
    };
    ASSERT_TRUE(
        PassUntil([&] { return g_poBlackjackState->GetCurrentSeat() == 2 && room->GetWaitIndicator(); }));
    const std::string theirs = pointAt(room->GetWaitIndicator());
    EXPECT_NE(theirs.find(GetPlayer(2)->GetName()), std::string::npos) << theirs;
    MoveTo(1, 300);
    EXPECT_FALSE(room->GetWaitIndicator()->GetTag()->IsVisible());
    // A modal box takes the pointer from the table: the arrow's tag goes with it.
    EXPECT_FALSE(pointAt(room->GetWaitIndicator()).empty());
    auto* box = new zelDialogBox(true, nullptr);
    box->SetPicture(PIC_DIALOG_SETTINGS, 0);
    box->Center(0, 0);
    box->Open();
    Pass(2);
    EXPECT_FALSE(room->GetWaitIndicator()->GetTag()->IsVisible());
    delete box;
    MoveTo(1, 300);
    ASSERT_TRUE(
        PassUntil([&] { return g_poBlackjackState->GetCurrentSeat() == 0 && room->GetWaitIndicator(); }));
    EXPECT_EQ(pointAt(room->GetWaitIndicator()), GetString(STR_TURN_MARKER_YOURS));
}

// At baccarat the clicks wait the same way, each on its own spot, and the
// "Bets in?" box then confirms them.
TEST_F(NewcomerTable, ChipsClickedWhileTheCharactersBetCountAtBaccarat) {
    Enter(ROOM_BACCARAT, 3216000);
    auto* room = dynamic_cast<BaccaratRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(GetPlayer(2)->IsComputer());
    ASSERT_TRUE(PassUntil([] { return g_poBaccaratState && g_poBaccaratState->GetCurrentSeat() == 2; }));
    // No chip picked: the first click bets the $5 minimum, which stays in hand.
    const int64_t before = me->GetBankroll().ToCents();
    for (int spot : {BAC_BANKER, BAC_BANKER, BAC_TIE})
        Click(kBaccaratSpotPlaces[spot].x, kBaccaratSpotPlaces[spot].y - 7);
    EXPECT_EQ(me->GetBankroll().ToCents(), before);
    ASSERT_TRUE(PassUntil([] {
        return g_poBaccaratState->GetCurrentSeat() == 0 && g_poFinishedBettingDialog &&
               g_poFinishedBettingDialog->IsOpen();
    }));
    EXPECT_EQ(g_poBaccaratState->GetBet(BAC_BANKER)->GetAmount(0, 0), (Money{10, 0}));
    EXPECT_EQ(g_poBaccaratState->GetBet(BAC_TIE)->GetAmount(0, 0), (Money{5, 0}));
    EXPECT_TRUE(g_poBaccaratState->GetBet(BAC_PLAYER)->GetAmount(0, 0).IsZero());
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 1500);
}

// The insurance and action boxes hide none of the current seat's cards and
// totals, at every seat, with one hand of five cards and up to four split hands.
TEST_F(NewcomerTable, TheBlackjackBoxesKeepOffTheSeatsCards) {
    EnterBlackjackAtTheBet();
    ASSERT_FALSE(HasFatalFailure());
    BlackjackState& s = *g_poBlackjackState;
    BlackjackDisplay& display = *g_poBlackjackDisplay;
    struct Layout {
        int hands, cards;
    };
    const Layout layouts[] = {{1, 2}, {1, 5}, {2, 2}, {3, 3}, {4, 2}};
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        for (const Layout& layout : layouts) {
            for (int hand = 0; hand < layout.hands; ++hand)
                for (int i = 0; i < layout.cards; ++i)
                    s.SetPlayerCard(seat, hand, i, MakeCard(i == 0 ? 1 : 2 + hand, SUIT_HEARTS));
            s.SetCurrentSeat(seat);
            display.RefreshAll();
            auto covered = [&](zelDialogBox* box) {
                std::vector<std::string> hidden;
                BlackjackPlayerDisplay* place = display.GetPosition(seat);
                for (int hand = 0; hand < layout.hands; ++hand) {
                    for (int i = 0; i < layout.cards; ++i)
                        if (zelView* v = place->GetCardView(hand, i);
                            v && v->IsVisible() && !v->GetRect().Intersect(box->GetRect()).IsEmpty())
                            hidden.push_back("card " + std::to_string(hand) + "." + std::to_string(i));
                    if (BetTag* tag = place->GetTotalTag(hand);
                        tag && tag->IsVisible() && !tag->GetRect().Intersect(box->GetRect()).IsEmpty())
                        hidden.push_back("total " + std::to_string(hand));
                }
                return testing::PrintToString(hidden);
            };
            const std::string what =
                "seat " + std::to_string(seat) + ", " + std::to_string(layout.hands) + " hands";
            display.ShowInsuranceDialog();
            ASSERT_NE(display.GetInsuranceDialog(), nullptr);
            EXPECT_EQ(covered(display.GetInsuranceDialog()), "{}") << "insurance, " << what;
            display.CloseInsuranceDialog();
            display.ShowActionDialog();
            ASSERT_NE(display.GetActionDialog(), nullptr);
            EXPECT_EQ(covered(display.GetActionDialog()), "{}") << "action, " << what;
            display.CloseActionDialog();
            for (int hand = 0; hand < BJ_MAX_HANDS; ++hand)
                for (int i = 0; i < layout.cards; ++i)
                    s.SetPlayerCard(seat, hand, i, EMPTY_CARD);
        }
}

// However far a seat splits, no hand's cards or total lie on the table's
// printed legend: every seat at once with four hands of five cards, and one
// long hand each.
TEST_F(NewcomerTable, SplitHandsKeepOffTheTablesLegend) {
    EnterBlackjackAtTheBet();
    ASSERT_FALSE(HasFatalFailure());
    BlackjackState& s = *g_poBlackjackState;
    BlackjackDisplay& display = *g_poBlackjackDisplay;
    const Rect legend(bjlayout::kLegend.left, bjlayout::kLegend.top, bjlayout::kLegend.right,
                      bjlayout::kLegend.bottom);
    struct Layout {
        int hands, cards;
    };
    for (const Layout& layout : {Layout{1, 9}, Layout{2, 6}, Layout{3, 5}, Layout{BJ_MAX_HANDS, 5}}) {
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            for (int hand = 0; hand < layout.hands; ++hand)
                for (int i = 0; i < layout.cards; ++i)
                    s.SetPlayerCard(seat, hand, i, MakeCard(i < 2 ? 2 : 1, SUIT_HEARTS));
        display.RefreshAll();
        int shown = 0;
        for (int seat = 0; seat < BJ_SEATS; ++seat) {
            BlackjackPlayerDisplay* place = display.GetPosition(seat);
            for (int hand = 0; hand < layout.hands; ++hand) {
                const std::string what = "seat " + std::to_string(seat) + ", hand " + std::to_string(hand) +
                                         " of " + std::to_string(layout.hands);
                for (int i = 0; i < layout.cards; ++i) {
                    zelView* v = place->GetCardView(hand, i);
                    ASSERT_TRUE(v && v->IsVisible()) << what << ", card " << i;
                    EXPECT_TRUE(v->GetRect().Intersect(legend).IsEmpty()) << what << ", card " << i;
                    ++shown;
                }
                BetTag* tag = place->GetTotalTag(hand);
                ASSERT_TRUE(tag && tag->IsVisible()) << what;
                EXPECT_TRUE(tag->GetRect().Intersect(legend).IsEmpty()) << what << ", total";
            }
        }
        EXPECT_EQ(shown, BJ_SEATS * layout.hands * layout.cards);
        if (layout.hands == BJ_MAX_HANDS) Screenshot("newcomer-blackjack-split");
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            for (int hand = 0; hand < BJ_MAX_HANDS; ++hand)
                for (int i = 0; i < layout.cards; ++i)
                    s.SetPlayerCard(seat, hand, i, EMPTY_CARD);
    }
}

// A round as a newcomer sees it, kept as screenshots under Xvfb: the insurance
// offer and then the action box, both beside the player's soft seventeen, the
// tag showing the whole total; then the table's File menu.
TEST_F(NewcomerTable, InsuranceAndASoftTotalBesideThePlayersCards) {
    Enter(ROOM_BLACKJACK, 3201000);
    auto* room = dynamic_cast<BlackjackRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(PassUntil([] {
        return g_poBlackjackState->GetCurrentSeat() == 0 && g_poBlackjackState->GetBet(0)->CanAddChip();
    }));
    // Seats 2, 0, 1, 3 and the dealer, twice: the player's ace-six against
    // the dealer's ace up over a nine.
    Stack(g_poBlackjackState->GetShoe(), {10, 1, 10, 10, 9, 8, 6, 9, 10, 1});
    Click(room->GetBettingControls()->GetChipButton(2)); // $10
    Click(363, 296);
    BlackjackDisplay& display = *g_poBlackjackDisplay;
    BlackjackPlayerDisplay* mine = display.GetPosition(0);
    auto hidesMine = [&](zelDialogBox* box) {
        bool hides = false;
        for (int i = 0; i < 2; ++i)
            hides |= !mine->GetCardView(0, i)->GetRect().Intersect(box->GetRect()).IsEmpty();
        return hides || !mine->GetTotalTag(0)->GetRect().Intersect(box->GetRect()).IsEmpty();
    };
    ASSERT_TRUE(
        PassUntil([&] { return display.GetInsuranceDialog() && display.GetInsuranceDialog()->IsOpen(); }));
    Pass(5);
    EXPECT_FALSE(hidesMine(display.GetInsuranceDialog()));
    Screenshot("newcomer-insurance");
    Click(display.GetInsuranceDialog()->FindButton(1));
    ASSERT_TRUE(PassUntil([&] { return display.GetActionDialog() && display.GetActionDialog()->IsOpen(); }));
    Pass(5);
    EXPECT_FALSE(hidesMine(display.GetActionDialog()));
    BetTag* total = mine->GetTotalTag(0);
    EXPECT_STREQ(total->GetText(), "17/7");
    EXPECT_GE(total->GetBoxWidth(), total->GetWidth());
    Screenshot("newcomer-soft-total");
    Click(display.GetActionDialog()->FindButton(BJ_STAND));
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }));
    // The dealer's twenty beats seventeen.
    EXPECT_EQ(GetPlayer(0)->GetBankrollDollars(), 4990);
    Click(room->FindMenuButton(MENU_TABLE_FILE));
    Pass(3);
    Screenshot("newcomer-table-menu");
}

// Four seats betting at baccarat, the plaques and the score card's seat card.
TEST_F(NewcomerTable, TheBaccaratTableWithEverySeatBetting) {
    Enter(ROOM_BACCARAT, 3216000);
    auto* room = dynamic_cast<BaccaratRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(PassUntil([] {
        return g_poBaccaratState->GetCurrentSeat() == 0 && g_poFinishedBettingDialog &&
               g_poFinishedBettingDialog->IsOpen();
    }));
    Click(room->GetBettingControls()->GetChipButton(2)); // $10
    Click(kBaccaratSpotPlaces[BAC_BANKER].x, kBaccaratSpotPlaces[BAC_BANKER].y - 7);
    Click(g_poFinishedBettingDialog->FindButton(0));
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }));
    for (int seat = 1; seat < BAC_SEATS; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    Screenshot("newcomer-baccarat-table");
}

// A warning with a long path over the table: the box grows to hold it, the
// path wraps after its separators, nothing crosses the etched line.
TEST_F(NewcomerTable, ALongMessageWithAPathFitsItsBox) {
    Enter(ROOM_BLACKJACK, 3201000);
    ASSERT_TRUE(PassUntil([] { return g_poBlackjackState->GetCurrentSeat() == 0; }));
    const std::string folder = "/home/nell/.local/share/dovra-casino-6/saved-games/tournaments/"
                               "the-spring-tournament-second-round";
    const std::string text = FormatMessageString(GetString(STR_SAVE_FAILED_FOLDER), {folder});
    zelPlane* main = m_poShell->GetMainPlane();
    Rect box, words;
    int32_t wrapped = 0;
    auto old = zelMessageBox::SetShownHook([&](zelMessageBox* b) {
        box = b->GetRect();
        words = b->FindText(1)->GetRect().Offset(box.left, box.top);
        wrapped = b->FindText(1)->GetWrappedHeight();
        Screenshot("newcomer-long-message", false);
    });
    ShowMessage(text.c_str(), GetString(STR_SAVE_TITLE), ZMB_OK | ZMB_ICONWARNING);
    zelMessageBox::SetShownHook(std::move(old));
    EXPECT_GT(box.Height(), 172);
    EXPECT_LE(wrapped, words.Height());
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= main->GetWidth() &&
                box.bottom <= main->GetHeight());
    EXPECT_EQ(CountBoxes(folder), 1);
}

// The keno board's warning that its history could not be written comes in the
// middle of a blackjack hand: it waits for the hand's end, then shows once.
TEST_F(NewcomerTable, ANoteAboutAnotherGameWaitsForTheRoundsEnd) {
    Enter(ROOM_BLACKJACK, 3201000);
    auto* room = dynamic_cast<BlackjackRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(PassUntil([] {
        return g_poBlackjackState->GetCurrentSeat() == 0 && g_poBlackjackState->GetBet(0)->CanAddChip();
    }));
    EXPECT_FALSE(room->IsRoundUnderWay()) << "the seats still bet";
    // No ace up for the dealer: the player's ten-seven stands.
    Stack(g_poBlackjackState->GetShoe(), {10, 10, 10, 10, 9, 7, 6, 9, 10, 8});
    Click(363, 296);
    BlackjackDisplay& display = *g_poBlackjackDisplay;
    ASSERT_TRUE(PassUntil([&] { return display.GetActionDialog() && display.GetActionDialog()->IsOpen(); }));
    EXPECT_TRUE(room->IsRoundUnderWay());
    // A folder where the history file goes: the write of one draw fails, the next draw tells.
    std::filesystem::create_directory(m_oUserDir.Path() / KENO_HISTORY_FILE);
    m_poShell->DrawKenoGame();
    m_poShell->DrawKenoGame();
    const std::string keno = GetString(STR_KENO_HISTORY_NOT_SAVED);
    auto told = [&] { return CountBoxes(keno); };
    EXPECT_EQ(told(), 0);
    EXPECT_EQ(CountWaitingNotes(), 1u);
    Click(display.GetActionDialog()->FindButton(BJ_STAND));
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }));
    EXPECT_EQ(told(), 0) << "not over the hand's results";
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([&] { return told() > 0; }));
    EXPECT_FALSE(room->IsRoundUnderWay());
    Pass(30);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(CountWaitingNotes(), 0u);
}

TEST(NewcomerTableXvfb, ScreenshotsOfTheTables) {
    zeltest::CheckScreenshotsOnEveryScreen("NewcomerTable.*", "newcomer",
                                           {"newcomer-insurance.png", "newcomer-soft-total.png",
                                            "newcomer-table-menu.png", "newcomer-baccarat-table.png",
                                            "newcomer-long-message.png", "newcomer-blackjack-split.png"});
}

} // namespace
