// The Caribbean stud table played from the casino through the window's own
// input, as a new player does: in from the floor or the games menu, chips from the rack
// onto the ante spot, the jackpot button, Done, the cards, Raise or Fold in
// the action dialog (or its keys), the money paid and on disc, many rounds
// in a row, a tournament to its winner, and out again. Run headless by ctest, and under Xvfb (two
// screens, with and without a window manager), where the table is kept as
// screenshots.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/CasinoStatistics.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "casino/TournamentDialog.h"
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/CaribbeanStudLayout.h"
#include "games/tablepoker/CaribbeanStudRoom.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "tests/games/tablepoker/TablePokerSession.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"
#include "tests/games/tablepoker/TablePokerTournamentWatch.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelButton.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class CaribbeanStudSession : public tptest::TableSession {
protected:
    CaribbeanStudSession() : tptest::TableSession("Tia") { m_uSeed = 46; }
    CaribbeanStudRoom* Table() { return dynamic_cast<CaribbeanStudRoom*>(m_poShell->GetCurrentRoom()); }
    CaribbeanStudState& S() { return *g_poCaribbeanStudState; }
    CaribbeanStudDisplay& D() { return *g_poCaribbeanStudDisplay; }
    // In by the games menu's table of that minimum.
    void EnterTable(int32_t command = 5008) {
        EnterByGamesMenu<CaribbeanStudRoom>(ROOM_CARIBBEAN_STUD, 3213000, command);
    }
    bool MyBettingTurn() {
        return PassUntil([] {
            return g_poCaribbeanStudState && g_poCaribbeanStudState->nCurrentSeat == 0 &&
                   g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen();
        });
    }
    bool MyDecision() {
        return PassUntil([] {
            return g_poCaribbeanStudDisplay && g_poCaribbeanStudDisplay->GetActionDialog() &&
                   g_poCaribbeanStudDisplay->GetActionDialog()->IsOpen();
        });
    }
    // A click on the spot's printed oval, where its region takes the chip in hand.
    void BetOn(int index) { Click(kCaribbeanSpots[index].x, kCaribbeanSpots[index].y - 8); }
    void JackpotButton(bool right = false) {
        const int32_t x = kCaribbeanJackpotButtons[0].x + CS_SLOT_WIDTH / 2;
        const int32_t y = kCaribbeanJackpotButtons[0].y + CS_SLOT_HEIGHT / 2;
        Click(x, y, right);
    }
    void Decide(bool raise) { Click(g_poCaribbeanStudDisplay->GetActionDialog()->FindButton(raise ? 1 : 0)); }
    // Once every seat has bet and before the deal: each hand's five cards
    // (the dealer's as hand 4, its last the up card), laid on the deck in the
    // order they are dealt, one card a pass.
    void StackHands(const std::map<int, std::string>& hands) {
        ASSERT_TRUE(PassUntil([this] { return !S().AnySeatStillToBet(); }));
        ASSERT_TRUE(S().NoCardsDealt());
        std::vector<CardValue> taken;
        for (const auto& [hand, cards] : hands)
            for (CardValue c : tptest::Cards(cards))
                taken.push_back(c);
        std::vector<CardValue> spare;
        for (CardValue c :
             tptest::Cards("2c 7d 9s 3c 8d Th 4c 9d Jd 6c Ts Kh 2d 3h 5c 8h 4s 6d 7s 8s Jc Qc 5s 3d 2s"))
            if (std::find(taken.begin(), taken.end(), c) == taken.end()) spare.push_back(c);
        std::map<int, std::vector<CardValue>> cards;
        size_t next = 0;
        for (int hand : {2, 0, 1, 3, 4}) {
            CasinoPlayer* p = hand < 4 ? GetPlayer(hand) : nullptr;
            if (hand < 4 && !(p && p->inRound)) continue;
            auto it = hands.find(hand);
            if (it != hands.end()) {
                cards[hand] = tptest::Cards(it->second);
            } else {
                for (int k = 0; k < 5; ++k)
                    cards[hand].push_back(spare.at(next++));
            }
        }
        std::vector<CardValue> order;
        for (int pass = 0; pass < 5; ++pass)
            for (int hand : {2, 0, 1, 3, 4})
                if (cards.count(hand)) order.push_back(cards[hand].at(size_t(pass)));
        LogicalDeck* deck = S().GetDeck();
        int at = deck->GetTopCard();
        for (CardValue c : order) {
            // The card comes off the deck where it lay before, so no card is there twice.
            for (int i = 0; i < at; ++i)
                if (deck->GetCard(i) == c) deck->SetCard(i, deck->GetCard(at));
            deck->SetCard(at--, c);
        }
    }
    Money InPlay() {
        Money m;
        Table()->AddPlayerMoneyInPlay(0, &m);
        return m;
    }
    TablePokerSettings BlockOnDisc(CasinoPlayer& probe) {
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return TablePokerSettings(*FindTablePokerBlockLayout(ROOM_CARIBBEAN_STUD),
                                  probe.GetGameSpecificSettings(ROOM_CARIBBEAN_STUD),
                                  size_t(probe.GetGameSpecificSettingsSize(ROOM_CARIBBEAN_STUD)));
    }
};

// ------------------------------------------------------------------ a round

TEST_F(CaribbeanStudSession, ARoundFromTheGamesMenuWithTheJackpotButtonAndTheActionDialog) {
    EnterTable();
    CaribbeanStudRoom* room = Table();
    EXPECT_EQ(m_poShell->GetTableMinimum(), 5);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyBettingTurn());
    EXPECT_TRUE(GetPlayer(2)->inRound);
    EXPECT_TRUE(room->CanLeaveWithoutAsking());
    EXPECT_TRUE(D().GetJackpotButton(0)->IsEnabled());
    const int64_t start = me->GetBankroll().ToCents();
    // $10 on the ante from the rack, and the dollar in the jackpot slot.
    TakeChip(2);
    BetOn(0);
    EXPECT_EQ(S().GetAnte(0)->GetAmount(0, 0), (Money{10, 0}));
    // The raise spot takes no chip from the player.
    BetOn(1);
    EXPECT_FALSE(S().GetRaise(0)->HasBet(0, 0));
    JackpotButton();
    EXPECT_TRUE(S().HasJackpotBet(0));
    EXPECT_TRUE(D().GetJackpotCoin(0)->IsVisible());
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 1100);
    EXPECT_EQ(InPlay(), (Money{11, 0}));
    Done();
    EXPECT_FALSE(D().GetJackpotButton(0)->IsEnabled());
    // A flush against the dealer's queens, his four of diamonds up.
    StackHands({{0, "2h 6h 9h Jh Kh"}, {4, "Qs Qd 7c 3s 4d"}});
    EXPECT_FALSE(room->CanLeaveWithoutAsking());
    ASSERT_TRUE(MyDecision());
    // The tossed coin went with the deal; the lit slot stays.
    EXPECT_FALSE(D().GetJackpotCoin(0)->IsVisible());
    EXPECT_EQ(D().GetJackpotButton(0)->GetCel(), 1);
    EXPECT_TRUE(S().bHandFaceUp[0]);
    EXPECT_FALSE(S().bHandFaceUp[DEALER_SEAT]);
    // The two of hearts (cel 39 + 1) first; the dealer's up card shows, his others do not.
    zelView* first = D().GetSeat(0)->GetCardView(0);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_EQ(first->GetCel(), 40);
    EXPECT_EQ(D().GetSeat(DEALER_SEAT)->GetCardView(4)->GetCel(), 26 + 3);
    EXPECT_EQ(D().GetSeat(DEALER_SEAT)->GetCardView(0)->GetCel(), TP_CARD_BACK_CEL);
    // Another seat's hand stays face down.
    EXPECT_EQ(D().GetSeat(2)->GetCardView(0)->GetCel(), TP_CARD_BACK_CEL);
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_CS_RAISE));
    Screenshot("caribbean-stud-table");
    Decide(true);
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_CS_RAISE));
    ASSERT_TRUE(ResultsShown());
    // Ante +10, the raise of $20 at 5 to 1 +100, the jackpot's flush $50 less its dollar.
    EXPECT_EQ(me->GetRoundResult(), (Money{159, 0}));
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 15900);
    EXPECT_EQ(CentsOnDisc(), start + 15900);
    EXPECT_EQ(InPlay(), Money{});
    EXPECT_STREQ(D().GetLabel(0)->GetText(), "Flush");
    const std::string dealer = std::string(GetString(STR_HAND_ONE_PAIR)) + GetString(STR_CS_QUALIFIES);
    EXPECT_EQ(D().GetLabel(DEALER_SEAT)->GetText(), dealer);
    // Turned up, the dealer's hand shows lowest first.
    EXPECT_EQ(D().GetSeat(DEALER_SEAT)->GetCardView(0)->GetCel(), 0 + 2);
    EXPECT_TRUE(D().GetSeat(0)->GetBadge()->IsVisible());
    EXPECT_EQ(D().GetSeat(0)->GetBadge()->GetCel(), 0);
    Screenshot("caribbean-stud-settled");

    // The next round by the keyboard: f folds; the cards and the side dollar go.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    const int64_t before = me->GetBankroll().ToCents();
    BetOn(0);
    JackpotButton();
    Done();
    StackHands({{0, "2c 5d 9h Js 3h"}});
    ASSERT_TRUE(MyDecision());
    m_oEvents.Type("f");
    Pass(2);
    EXPECT_EQ(S().nAnteResult[0], CARIBBEAN_ANTE_RESULT_FOLDED);
    EXPECT_EQ(InPlay(), Money{});
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(me->GetBankroll().ToCents(), before - 1100);
    EXPECT_EQ(me->GetRoundResult(), (Money{-11, 0}));
    EXPECT_FALSE(D().GetSeat(0)->GetCardView(0)->IsVisible());
    EXPECT_STREQ(D().GetLabel(0)->GetText(), GetString(STR_CS_FOLD));

    // Back to the floor: the visit's result went into the profile's block.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_EQ(g_poCaribbeanStudState, nullptr);
    EXPECT_EQ(g_poCaribbeanStudDisplay, nullptr);
    CasinoPlayer probe;
    const TablePokerSettings block = BlockOnDisc(probe);
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetRegular(), (Money{159 - 11, 0}));
    EXPECT_EQ(block.GetTournament(), Money{});
}

// A click on one of the floor's Caribbean stud tables opens it at that
// table's stakes, with three characters, and the player's turn to bet comes.
TEST_F(CaribbeanStudSession, AClickOnTheFloorsTableOpensItAtItsStakes) {
    int32_t minimum = 0;
    EnterFromTheFloor(3213000, &minimum);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    EXPECT_EQ(m_poShell->GetTableMinimum(), minimum);
    EXPECT_EQ(Table()->GetMinimumBet(), minimum);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    ASSERT_TRUE(MyBettingTurn());
    // The antes the characters put down keep to the table's limits and leave the raise.
    for (int seat = 1; seat < 4; ++seat) {
        const int64_t ante = S().GetAnte(seat)->GetAmount(seat, 0).dollars;
        if (ante == 0) continue;
        EXPECT_GE(ante, minimum) << seat;
        EXPECT_GE(GetPlayer(seat)->GetBankrollDollars(), 2 * ante) << seat;
    }
}

// The turn arrow by each seat stands on the screen, clear of every hand's
// five cards, every spot's ring and every jackpot slot with its "$1".
TEST_F(CaribbeanStudSession, TheTurnArrowCoversNoCardSpotOrSlot) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    std::vector<Rect> keepClear;
    for (const TablePokerPlace& first : kCaribbeanCards)
        keepClear.emplace_back(first.x, first.y, first.x + CS_ROW_WIDTH, first.y + TP_CARD_HEIGHT);
    for (const TablePokerSpot& spot : kCaribbeanSpots)
        keepClear.emplace_back(spot.x - 26, spot.y - 8 - 17, spot.x + 26, spot.y - 8 + 17);
    for (const TablePokerPlace& slot : kCaribbeanJackpotButtons)
        keepClear.emplace_back(slot.x, slot.y - CS_SLOT_PRICE_RISE - 8, slot.x + CS_SLOT_WIDTH,
                               slot.y + CS_SLOT_HEIGHT);
    casinotest::ExpectTurnArrowsClear(Table(), 4, keepClear);
}

// The coin that comes to rest in a seat's slot leaves the "$1" printed over
// the slot readable.
TEST_F(CaribbeanStudSession, TheCoinInTheSlotLeavesItsPriceClear) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        D().ShowJackpotCoin(seat);
        zelProp* coin = D().GetJackpotCoin(seat);
        ASSERT_NE(coin, nullptr);
        coin->SetCel(coin->GetLastCel());
        const TablePokerPlace b = kCaribbeanJackpotButtons[seat];
        const int32_t mid = b.x + CS_SLOT_WIDTH / 2, base = b.y - CS_SLOT_PRICE_RISE;
        const Rect price(mid - 5, base - 6, mid + 5, base);
        const Rect r = coin->GetRect();
        EXPECT_TRUE(r.Intersect(price).IsEmpty())
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        D().HideJackpotCoin(seat);
    }
}

// ------------------------------------------------------------------ refusals

TEST_F(CaribbeanStudSession, TheJackpotDollarAndAntesTheBankrollCannotRaiseAreRefused) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    // $15 at a $5 table: the dollar would leave less than three minimums.
    me->AddToBankroll(Money{15, 0} - me->GetBankroll());
    m_aBoxes.clear();
    JackpotButton();
    EXPECT_FALSE(S().HasJackpotBet(0));
    EXPECT_EQ(CountBoxes(GetString(STR_CS_JACKPOT_TOO_HIGH)), 1);
    // $16 leaves $15: taken, and a right click gives it back.
    me->AddToBankroll(Money{1, 0});
    JackpotButton();
    EXPECT_TRUE(S().HasJackpotBet(0));
    EXPECT_EQ(me->GetBankroll(), (Money{15, 0}));
    JackpotButton(true);
    EXPECT_FALSE(S().HasJackpotBet(0));
    EXPECT_FALSE(D().GetJackpotCoin(0)->IsVisible());
    EXPECT_EQ(me->GetBankroll(), (Money{16, 0}));
    // The side bet alone does not play.
    JackpotButton();
    Done();
    EXPECT_EQ(CountBoxes(GetString(STR_CS_JACKPOT_ALONE)), 1);
    EXPECT_TRUE(g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen());
    EXPECT_FALSE(me->inRound);
    EXPECT_FALSE(me->sitsOut);
    JackpotButton(true);
    // With $16, a $10 ante could not be raised: refused; $5 goes down.
    TakeChip(2);
    BetOn(0);
    EXPECT_FALSE(S().HasAnyBet(0));
    EXPECT_EQ(CountBoxes(GetString(STR_CS_ANTE_TOO_HIGH)), 1);
    Click(Table()->GetBettingControls()->GetClearButton());
    TakeChip(1);
    BetOn(0);
    EXPECT_EQ(S().GetAnte(0)->GetAmount(0, 0), (Money{5, 0}));
    // With the $5 ante down the dollar must leave twice the ante: $11 does, $10 not.
    EXPECT_EQ(me->GetBankroll(), (Money{11, 0}));
    JackpotButton();
    EXPECT_TRUE(S().HasJackpotBet(0));
    JackpotButton(true);
    me->AddToBankroll(Money{-1, 0});
    JackpotButton();
    EXPECT_FALSE(S().HasJackpotBet(0));
    EXPECT_EQ(CountBoxes(GetString(STR_CS_JACKPOT_TOO_HIGH)), 2);
    // A click off every spot and button changes nothing.
    for (auto [x, y] : {std::pair{320, 170}, {150, 330}, {600, 330}, {20, 420}})
        Click(x, y);
    EXPECT_EQ(me->GetBankroll(), (Money{10, 0}));
    EXPECT_EQ(S().GetAnte(0)->GetAmount(0, 0), (Money{5, 0}));
}

// ------------------------------------------------------------------ the hooks

TEST_F(CaribbeanStudSession, ASeatsMoneyAndItsDollarGoBackOnlyWhileNotSettled) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    const Money start = me->GetBankroll();
    TakeChip(1);
    BetOn(0);
    JackpotButton();
    EXPECT_EQ(InPlay(), (Money{6, 0}));
    // While betting: the ante and the dollar come back.
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), start);
    EXPECT_FALSE(S().HasAnyBet(0));
    EXPECT_FALSE(S().HasJackpotBet(0));
    EXPECT_FALSE(D().GetJackpotCoin(0)->IsVisible());
    // Once settled (a win paid, the spots showing stake and win): only cleared.
    BetOn(0);
    Done();
    StackHands({{0, "Ac Ad 2h 7s 9c"}, {4, "Ks Kd 3c 5h 8d"}});
    ASSERT_TRUE(MyDecision());
    Decide(true);
    ASSERT_TRUE(ResultsShown());
    const Money paid = me->GetBankroll();
    EXPECT_EQ(paid, start + (Money{15, 0}));
    EXPECT_TRUE(S().GetAnte(0)->HasBet(0, 0));
    EXPECT_EQ(InPlay(), Money{});
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), paid);
    EXPECT_FALSE(S().HasAnyBet(0));
}

TEST_F(CaribbeanStudSession, ANewProfileHoldsTheDefaultsAndTheEntryIsOpen) {
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_CARIBBEAN_STUD), 20);
    const uint8_t* b = probe.GetGameSpecificSettings(ROOM_CARIBBEAN_STUD);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{1, 1, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(b + 4, b + 20), std::vector<uint8_t>(16, 0));
    EnterTable(5010);
    EXPECT_EQ(Table()->GetMinimumBet(), 25);
    EXPECT_EQ(CountBoxes("not open yet"), 0);
    ASSERT_NE(Table()->FindMenuButton(MENU_CS_ACTIONS), nullptr);
    EXPECT_FALSE(Table()->IsMenuItemEnabled(CMD_CS_FOLD));
    // The sign shows 200000, one separator, in the sign's digit pictures.
    CaribbeanStudJackpotDisplay* sign = D().GetJackpotSign();
    std::string shown;
    for (int i = 5; i >= 0; --i) {
        zelView* d = sign->GetDigit(i);
        ASSERT_TRUE(d->IsVisible()) << i;
        EXPECT_GE(d->GetView(), PIC_CS_SIGN_DIGITS);
        EXPECT_LE(d->GetView(), PIC_CS_SIGN_DIGITS + 2);
        shown += char('0' + d->GetCel());
    }
    EXPECT_EQ(shown, "200000");
    EXPECT_FALSE(sign->GetDigit(6)->IsVisible());
    EXPECT_TRUE(sign->GetSeparator(0)->IsVisible());
    EXPECT_FALSE(sign->GetSeparator(1)->IsVisible());
    // The adder adds both fields with Money addition: 10.75 + 2.50.
    ExpectTheAdderAddsBothFields(ROOM_CARIBBEAN_STUD, probe, 20);
}

// ------------------------------------------------------------------ many rounds

class CaribbeanStudMarathon : public CaribbeanStudSession {
protected:
    void PrepareProfile(CasinoPlayer* p) override { PlayQuickly(p); }
};

TEST_F(CaribbeanStudMarathon, HundredsOfRoundsByClicksPayWhatTheRulesSettled) {
    EnterTable();
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    int64_t settled = 0;
    tptest::ScopedSeed choices(98);
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(MyBettingTurn()) << round;
        const int64_t before = me->GetBankroll().ToCents();
        if (round == 0) TakeChip(1);
        BetOn(0);
        if (round % 4 == 0) JackpotButton();
        Done();
        ASSERT_TRUE(MyDecision()) << round;
        // Mostly the advice, now and then against it.
        const bool raise = CaribbeanStudAI::ShouldRaiseHand(S().GetHand(0), S().GetCard(DEALER_SEAT, 4)) !=
                           (RandomNumber(10) == 0);
        if (raise)
            Decide(true);
        else
            m_oEvents.Type("f");
        ASSERT_TRUE(ResultsShown()) << round;
        const int64_t change = me->GetBankroll().ToCents() - before;
        ASSERT_EQ(change, me->GetRoundResult().ToCents()) << round;
        settled += change;
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    EXPECT_EQ(me->GetBankroll().ToCents() - start, settled);
    EXPECT_EQ(CentsOnDisc(), me->GetBankroll().ToCents());
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    CasinoPlayer probe;
    const TablePokerSettings block = BlockOnDisc(probe);
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().ToCents(), start + settled);
    EXPECT_EQ(block.GetRegular().ToCents(), settled);
}

// A tournament from the games menu: every seat starts with the buy-in, the
// rounds are counted, and after the last one the leader is paid, named, and
// the casino goes back to its floor with the player's money whole.
TEST_F(CaribbeanStudMarathon, ATournamentPlaysItsRoundsAndPaysTheLeader) {
    m_iBoxAnswer = ZID_NO; // no settings before it starts
    const int64_t start = GetPlayer(0)->GetBankroll().ToCents();
    tptest::TournamentWatch watch(start);
    ASSERT_TRUE(m_poShell->GetGame(ROOM_CARIBBEAN_STUD)->HandleMenuCommand(5012, 3213000));
    ASSERT_TRUE(PassUntil([] { return g_poTournamentDialog != nullptr; }));
    Click(g_poTournamentDialog->FindButton(0)); // the first level, $1,000
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    ASSERT_TRUE(m_poShell->IsTournamentInProgress());
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(GetPlayer(seat)->GetBankroll(), (Money{1000, 0})) << seat;
    EXPECT_EQ(CentsOnDisc(), start);
    const int chip = tptest::ChipButtonOf(Table()->GetBettingControls(), Table()->GetMinimumBet());
    ASSERT_GE(chip, 0);
    int rounds = 0;
    while (Table() && rounds < 40) {
        ASSERT_TRUE(PassUntil([this] {
            return !Table() || (g_poCaribbeanStudState->nCurrentSeat == 0 && g_poFinishedBettingDialog &&
                                g_poFinishedBettingDialog->IsOpen());
        })) << rounds;
        EXPECT_EQ(m_poShell->GetTournamentRound(), rounds + 1);
        if (rounds == 0) TakeChip(chip);
        BetOn(0);
        Done();
        ASSERT_TRUE(MyDecision()) << rounds;
        Decide(CaribbeanStudAI::ShouldRaiseHand(S().GetHand(0), S().GetCard(DEALER_SEAT, 4)));
        // After the last round the winner's board comes instead of the results.
        ASSERT_TRUE(PassUntil([this] {
            return !Table() ||
                   (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen());
        })) << rounds;
        ++rounds;
        if (!Table()) break;
        watch.CheckRound(rounds);
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    ASSERT_FALSE(Table()) << "the tournament did not end";
    EXPECT_FALSE(m_poShell->IsTournamentInProgress());
    watch.CheckEnd(ROOM_CARIBBEAN_STUD);
}

TEST(CaribbeanStudXvfb, ScreenshotsOfTheTable) {
    zeltest::CheckScreenshotsOnEveryScreen("CaribbeanStudSession.ARound*", "caribbean-stud",
                                           {"caribbean-stud-table.png", "caribbean-stud-settled.png"});
}

} // namespace
