// The pai gow poker table played from the casino through the window's own
// input, as a new player does: in from the floor or the games menu, a chip
// from the rack onto the spot (the first chip is the whole bet), the seven
// cards clicked down into the low hand and back, the split confirmed in the
// done dialog or at once, the dealer's hands turned up, the money paid less
// the commission and on disc, many rounds in a row, and out again. Run
// headless by ctest, and under Xvfb (two screens, with and without a window
// manager), where the table is kept as screenshots.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/CasinoStatistics.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "casino/OutOfMoneyDialog.h"
#include "casino/TournamentDialog.h"
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PaiGowDisplay.h"
#include "games/tablepoker/PaiGowLayout.h"
#include "games/tablepoker/PaiGowRoom.h"
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellUtilities.h"
#include "tests/games/tablepoker/TablePokerSession.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"
#include "tests/games/tablepoker/TablePokerTournamentWatch.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const int kDealOrder[5] = {3, 1, 0, 2, 4};

class PaiGowSession : public tptest::TableSession {
protected:
    PaiGowSession() : tptest::TableSession("Tia") { m_uSeed = 46; }
    // The tutorial shows its arrows, but no coaching stops a split of the player's own.
    void PrepareProfile(CasinoPlayer* p) override { p->SetCoachingSwitch(false, ROOM_PAI_GOW); }
    PaiGowRoom* Table() { return dynamic_cast<PaiGowRoom*>(m_poShell->GetCurrentRoom()); }
    PaiGowState& S() { return *g_poPaiGowState; }
    PaiGowDisplay& D() { return *g_poPaiGowDisplay; }
    void EnterTable(int32_t command = 5008) {
        EnterByGamesMenu<PaiGowRoom>(ROOM_PAI_GOW, STR_TITLE_PAI_GOW, command);
    }
    bool MyBettingTurn() {
        return PassUntil([] {
            PaiGowState* s = g_poPaiGowState;
            CasinoPlayer* me = GetPlayer(0);
            return s && s->nCurrentSeat == 0 && me && !me->inRound && s->CountCards(0) == 0;
        });
    }
    bool MySplit() {
        return PassUntil([] {
            PaiGowState* s = g_poPaiGowState;
            return s && s->nCurrentSeat == 0 && s->handShown[0] && !s->handSet[0] && s->CountCards(0) == 7;
        });
    }
    void Bet() { Click(kPaiGowSpots[0].x, kPaiGowSpots[0].y - 8); }
    // Once every seat has bet and before the deal: each hand's seven cards
    // laid on the deck in the order they are dealt, hand after hand from the
    // first-hand seat on; the hands not given get cards nobody holds.
    void StackHands(const std::map<int, std::string>& hands) {
        ASSERT_TRUE(PassUntil([this] { return S().GetNextSeatToBet() == -1; }));
        ASSERT_TRUE(S().AreHandsEmpty());
        std::vector<CardValue> taken;
        for (const auto& [hand, cards] : hands)
            for (CardValue c : tptest::Cards(cards))
                taken.push_back(c);
        std::vector<CardValue> spare;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank)
                if (std::find(taken.begin(), taken.end(), MakeCard(rank, suit)) == taken.end())
                    spare.push_back(MakeCard(rank, suit));
        int start = 0;
        while (kDealOrder[start] != S().firstDealSeat)
            ++start;
        std::vector<CardValue> order;
        size_t next = 0;
        for (int i = 0; i < 5; ++i) {
            const int hand = kDealOrder[(start + i) % 5];
            auto it = hands.find(hand);
            if (it != hands.end()) {
                for (CardValue c : tptest::Cards(it->second))
                    order.push_back(c);
            } else {
                for (int k = 0; k < 7; ++k)
                    order.push_back(spare.at(next++));
            }
        }
        LogicalDeck* deck = S().GetDeck();
        int at = deck->GetTopCard();
        for (CardValue c : order) {
            // The card comes off the deck where it lay before, so no card is there twice.
            for (int i = 0; i < at; ++i)
                if (deck->GetCard(i) == c) deck->SetCard(i, deck->GetCard(at));
            deck->SetCard(at--, c);
        }
    }
    int SlotOf(CardValue card) {
        for (int slot = 0; slot < 7; ++slot)
            if (D().GetSeat(0)->GetCardView(slot)->m_wCard == card) return slot;
        return -1;
    }
    // A click on the card's index strip, which the next card leaves showing.
    void ClickCard(const char* text) { ClickCard(tptest::Card(text)); }
    void ClickCard(CardValue card) {
        const int slot = SlotOf(card);
        ASSERT_GE(slot, 0) << tptest::Text(card);
        Click(PaiGowDisplay::GetCardX(0, slot) + 6, PaiGowDisplay::GetCardY(0, S().IsLowCard(0, card)) + 20);
    }
    bool DoneDialogOpen() { return D().GetDoneDialog() && D().GetDoneDialog()->IsOpen(); }
    void Confirm() { Click(D().GetDoneDialog()->FindButton(0)); }
    // Sets the player's dealt hand the house way, by clicks, and confirms it.
    void SplitTheHouseWay() {
        ASSERT_TRUE(MySplit());
        CardValue a = 0, b = 0;
        S().GetAI()->SetHouseWay(0, &a, &b);
        ClickCard(a);
        ClickCard(b);
        Confirm();
    }
    Money InPlay() {
        Money m;
        Table()->AddPlayerMoneyInPlay(0, &m);
        return m;
    }
    TablePokerSettings BlockOnDisc(CasinoPlayer& probe) {
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return TablePokerSettings(*FindTablePokerBlockLayout(ROOM_PAI_GOW),
                                  probe.GetGameSpecificSettings(ROOM_PAI_GOW),
                                  size_t(probe.GetGameSpecificSettingsSize(ROOM_PAI_GOW)));
    }
};

// ------------------------------------------------------------------ a round

TEST_F(PaiGowSession, ARoundByClicksOnTheSevenCardsAndTheDoneDialog) {
    EnterTable();
    PaiGowRoom* room = Table();
    CasinoPlayer* me = GetPlayer(0);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(GetPlayer(seat)->IsComputer()) << seat;
    ASSERT_TRUE(MyBettingTurn());
    EXPECT_TRUE(room->CanLeaveWithoutAsking());
    const int64_t start = me->GetBankroll().ToCents();
    // The first chip is the whole bet: $10 from the rack, and the round goes on.
    TakeChip(2);
    Bet();
    EXPECT_EQ(S().GetBet(0)->GetAmount(0, 0), (Money{10, 0}));
    EXPECT_TRUE(me->inRound);
    EXPECT_EQ(InPlay(), (Money{10, 0}));
    // A flush and queen-jack against the dealer's king high: he sets king
    // behind, jack-nine in front.
    StackHands({{0, "As Ks Qs Js 9s Qh Jd"}, {4, "2c 3d 5h 6c 9d Jc Kd"}});
    ASSERT_TRUE(MySplit());
    EXPECT_FALSE(room->CanLeaveWithoutAsking());
    // Face up, highest first; the dealer's and the others' face down.
    EXPECT_EQ(D().GetSeat(0)->GetCardView(0)->GetCel(), 0);
    EXPECT_EQ(D().GetSeat(4)->GetCardView(0)->GetCel(), TP_CARD_BACK_CEL);
    // A card clicked down and back, the third low card refused.
    ClickCard("9s");
    EXPECT_TRUE(S().IsLowCard(0, tptest::Card("9s")));
    EXPECT_EQ(D().GetSeat(0)->GetCardView(SlotOf(tptest::Card("9s")))->GetViewY(),
              kPaiGowCards[0].y + PG_LOW_DROP);
    ClickCard("Qh");
    EXPECT_TRUE(DoneDialogOpen());
    ClickCard("Jd");
    EXPECT_FALSE(S().IsLowCard(0, tptest::Card("Jd")));
    ClickCard("9s");
    EXPECT_FALSE(DoneDialogOpen());
    EXPECT_EQ(D().GetSeat(0)->GetCardView(SlotOf(tptest::Card("9s")))->GetViewY(), kPaiGowCards[0].y);
    // t marks the house way's two low cards.
    m_oEvents.Type("t");
    Pass(2);
    EXPECT_EQ(S().hintSeat, 0);
    ASSERT_NE(D().GetHintArrow(0), nullptr);
    EXPECT_TRUE(D().GetHintArrow(0)->IsVisible());
    ClickCard("Jd");
    ASSERT_TRUE(DoneDialogOpen());
    // The arrows over the two cards moved down stay in one row above the
    // hand, off the high cards' faces.
    ASSERT_NE(D().GetHintArrow(1), nullptr);
    for (int arrow = 0; arrow < 2; ++arrow)
        EXPECT_LT(D().GetHintArrow(arrow)->GetRect().bottom, kPaiGowCards[0].y + PG_LOW_DROP / 2) << arrow;
    Screenshot("pai-gow-split");
    Confirm();
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(D().GetHintArrow(0), nullptr);
    // Both hands win: $10 at even money less 5%.
    EXPECT_EQ(me->GetRoundResult(), (Money{9, 50}));
    EXPECT_EQ(me->GetBankroll().ToCents(), start + 950);
    EXPECT_EQ(CentsOnDisc(), start + 950);
    EXPECT_EQ(InPlay(), Money{});
    EXPECT_EQ(D().GetHighTag(0)->GetCel(), 0);
    EXPECT_EQ(D().GetLowTag(0)->GetCel(), 0);
    // Set: the five high cards left to right, the low pair higher first, a row lower.
    EXPECT_EQ(D().GetSeat(0)->GetCardView(5)->m_wCard, tptest::Card("Qh"));
    EXPECT_EQ(D().GetSeat(0)->GetCardView(6)->m_wCard, tptest::Card("Jd"));
    EXPECT_EQ(D().GetSeat(0)->GetCardView(6)->GetViewY(), kPaiGowCards[0].y + PG_LOW_DROP);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(GetSuit(D().GetSeat(0)->GetCardView(slot)->m_wCard), SUIT_SPADES) << slot;
    // The dealer's hands turned up: king behind, jack and nine in front.
    EXPECT_EQ(D().GetSeat(4)->GetCardView(0)->m_wCard, tptest::Card("Kd"));
    EXPECT_NE(D().GetSeat(4)->GetCardView(0)->GetCel(), TP_CARD_BACK_CEL);
    EXPECT_EQ(D().GetSeat(4)->GetCardView(5)->m_wCard, tptest::Card("Jc"));
    EXPECT_EQ(D().GetSeat(4)->GetCardView(6)->m_wCard, tptest::Card("9d"));
    Screenshot("pai-gow-settled");

    // A foul split is refused and the same seat chooses again; the box turns
    // the dialog off, and the next split is taken at once.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    const int64_t before = me->GetBankroll().ToCents();
    Bet();
    StackHands({{0, "As Ah 7c 5d 4h 3s 2c"}, {4, "2d 3h 6s 8c 9h Qc Kh"}});
    ASSERT_TRUE(MySplit());
    m_aBoxes.clear();
    ClickCard("As");
    ClickCard("Ah");
    Confirm();
    EXPECT_EQ(CountBoxes(GetString(STR_PG_FOUL_SPLIT_CAPTION)), 1);
    ASSERT_TRUE(MySplit());
    EXPECT_EQ(S().CountLowCards(0), 0);
    EXPECT_FALSE(DoneDialogOpen());
    // Aces behind, seven-five in front: the aces beat king high, the dealer's
    // queen-nine beats seven-five: a push.
    ClickCard("7c");
    ClickCard("5d");
    ASSERT_TRUE(DoneDialogOpen());
    Click(D().GetDoneDialog()->FindCheckBox(1));
    Confirm();
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(me->GetRoundResult(), Money{});
    EXPECT_EQ(me->GetBankroll().ToCents(), before);
    EXPECT_EQ(D().GetHighTag(0)->GetCel(), 0);
    EXPECT_EQ(D().GetLowTag(0)->GetCel(), 1);
    EXPECT_FALSE(S().IsConfirmSplitOn());
    // Without the dialog a foul split is refused as soon as it is chosen.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    Bet();
    StackHands({{0, "Ks Kh 8c 6d 4h 3s 2c"}, {4, "2d 3h 7s 9c Th Qc Ah"}});
    ASSERT_TRUE(MySplit());
    m_aBoxes.clear();
    ClickCard("Ks");
    ClickCard("Kh");
    EXPECT_EQ(CountBoxes(GetString(STR_PG_FOUL_SPLIT_CAPTION)), 1);
    ASSERT_TRUE(MySplit());
    ClickCard("8c");
    ClickCard("6d");
    // Kings behind beat ace high; eight-six loses to queen-ten: a push again.
    ASSERT_TRUE(ResultsShown());
    EXPECT_FALSE(DoneDialogOpen());
    EXPECT_EQ(me->GetRoundResult(), Money{});

    // Back to the floor: the visit's result went into the profile's block.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(MyBettingTurn());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(3);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_EQ(g_poPaiGowState, nullptr);
    EXPECT_EQ(g_poPaiGowDisplay, nullptr);
    CasinoPlayer probe;
    const TablePokerSettings block = BlockOnDisc(probe);
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(block.GetRegular(), (Money{9, 50}));
    EXPECT_EQ(block.GetTournament(), Money{});
    EXPECT_EQ(probe.GetGameSpecificSettings(ROOM_PAI_GOW)[2], 0);
}

// The first point of the box, in screen pixels, where the felt is not bare
// green, or "".
// A spot's printed ring with its label; a hand's printed place, the outline
// round its two rows.
Rect SpotRing(const TablePokerSpot& spot) {
    return Rect(spot.x - 26, spot.y - 25, spot.x + 26, spot.y + 9);
}
Rect HandPlace(int seat) {
    const TablePokerPlace c = kPaiGowCards[seat];
    return Rect(c.x - 3, c.y - 3, c.x + TP_CARD_WIDTH + 6 * PG_CARD_STEP + 3,
                c.y + TP_CARD_HEIGHT + PG_LOW_DROP + 3);
}

std::string PrintedUnder(const Rect& box) {
    const auto felt = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_PG_TABLE);
    if (!felt) return "no felt";
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, 450); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, 640); ++x) {
            uint32_t colour = 0;
            int kind = 0;
            felt->GetPixel(0, 0, x - felt->GetXOffset(0, 0), y - felt->GetYOffset(0, 0), &colour, &kind);
            const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
            if (!(g > r + 20 && g > b)) return std::to_string(x) + ", " + std::to_string(y);
        }
    return "";
}

// The Hands set? and Round over boxes cover nothing printed on the felt.
std::string PrintedUnder(zelPlane* box) {
    if (!box || !MainPlane()) return "no box";
    const int32_t left = box->GetX() - MainPlane()->GetX(), top = box->GetY() - MainPlane()->GetY();
    return PrintedUnder(Rect(left, top, left + box->GetWidth(), top + box->GetHeight()));
}

TEST_F(PaiGowSession, TheRoundsBoxesLeaveTheFeltsNameAndRulesInSight) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    Bet();
    StackHands({{0, "As Ks Qs Js 9s Qh Jd"}, {4, "2c 3d 5h 6c 9d Jc Kd"}});
    ASSERT_TRUE(MySplit());
    ClickCard("Qh");
    ClickCard("Jd");
    ASSERT_TRUE(DoneDialogOpen());
    EXPECT_EQ(PrintedUnder(D().GetDoneDialog()), "");
    Confirm();
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(PrintedUnder(g_poFinishedViewingResultsDialog), "");
}

// Once every seat and the dealer are settled, each hand's WIN or LOSE tag
// stands by its own cards, hiding no card, no spot and no token, and covers
// nothing printed on the felt.
TEST_F(PaiGowSession, TheTagsOfTheSettledHandsHideNoCardSpotOrToken) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    const char* hands[5] = {"As Ks Qs Js 9s Qh Jd", "2c 3c 4c 5c 6c 7d 8d", "Ah Kh Qh Jh Th 9c 8c",
                            "2d 3d 4d 5d 6d 7h 8h", "9d Td Jc Qc Kc 2h 3h"};
    for (int seat = 0; seat < 5; ++seat) {
        const std::vector<CardValue> cards = tptest::Cards(hands[seat]);
        for (int i = 0; i < 7; ++i)
            S().SetCard(seat, i, cards[size_t(i)]);
        S().AddLowCard(seat, cards[5]);
        S().AddLowCard(seat, cards[6]);
        S().handShown[seat] = S().handSet[seat] = 1;
        S().highWon[seat] = seat % 2;
        S().lowWon[seat] = seat < 2;
        if (seat < 4) GetPlayer(seat)->settled = 1;
    }
    S().dealerSeatSettled = 1;
    S().SetTokensShown(true);
    // What a tag must leave in sight: the tokens at every seat, the spots' rings, the cards' faces.
    std::vector<Rect> shown;
    for (int seat = 0; seat < 5; ++seat) {
        S().firstDealSeat = seat;
        D().ShowBankToken(seat);
        ASSERT_TRUE(D().GetFirstHandToken()->IsVisible());
        shown.push_back(D().GetFirstHandToken()->GetRect());
        shown.push_back(D().GetBankToken()->GetRect());
    }
    for (const TablePokerSpot& spot : kPaiGowSpots)
        shown.push_back(SpotRing(spot));
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 7; ++slot) {
            zelView* card = D().GetSeat(seat)->GetCardView(slot);
            ASSERT_TRUE(card->IsVisible()) << seat << " " << slot;
            const int32_t x = PaiGowDisplay::GetCardX(seat, slot),
                          y = PaiGowDisplay::GetCardY(seat, slot > 4);
            const Rect face(x, y, x + TP_CARD_WIDTH, y + TP_CARD_HEIGHT);
            // The view's picture is the face with its shadow round it.
            ASSERT_EQ(card->GetRect().Intersect(face), face) << seat << " " << slot;
            shown.push_back(face);
        }
    // The tokens stand clear of every card and spot, and of each other.
    for (size_t a = 0; a < 10; ++a)
        for (size_t b = 0; b < shown.size(); ++b) {
            if (b == a) continue;
            EXPECT_TRUE(shown[a].Intersect(shown[b]).IsEmpty())
                << (a % 2 ? "bank" : "first-hand") << " token of seat " << a / 2 << " at " << shown[a].left
                << ", " << shown[a].top << " over " << shown[b].left << ", " << shown[b].top;
        }
    for (int seat = 0; seat < 5; ++seat) {
        SCOPED_TRACE(seat);
        for (bool low : {false, true}) {
            zelView* tag = low ? D().GetLowTag(seat) : D().GetHighTag(seat);
            ASSERT_NE(tag, nullptr);
            ASSERT_TRUE(tag->IsVisible());
            EXPECT_EQ(tag->GetCel(), (low ? seat < 2 : seat % 2) ? 0 : 1);
            const Rect t = tag->GetRect();
            EXPECT_GE(t.left, 0);
            EXPECT_GE(t.top, 0);
            EXPECT_LE(t.right, 640);
            for (const Rect& r : shown)
                EXPECT_TRUE(t.Intersect(r).IsEmpty()) << (low ? "low" : "high") << " tag at " << t.left
                                                      << ", " << t.top << " over " << r.left << ", " << r.top;
            // The dealer's cards fill his box: his high tag stands on its corner.
            if (seat != DEALER_SEAT || low) {
                EXPECT_EQ(PrintedUnder(t), "") << (low ? "low" : "high");
            }
            // Off the other hands' printed places.
            for (int other = 0; other < 5; ++other) {
                if (other == seat) continue;
                EXPECT_TRUE(t.Intersect(HandPlace(other)).IsEmpty())
                    << (low ? "low" : "high") << " tag over the place of seat " << other;
            }
            // By its own hand: within a few pixels of the hand's cards.
            const Rect first = D().GetSeat(seat)->GetCardView(low ? 5 : 0)->GetRect();
            const Rect last = D().GetSeat(seat)->GetCardView(low ? 6 : 4)->GetRect();
            const Rect near(first.left - 30, std::min(first.top, last.top) - 30, last.right + 30,
                            std::max(first.bottom, last.bottom) + 30);
            EXPECT_EQ(t.Intersect(near), t) << (low ? "low" : "high");
        }
    }
}

// A click on one of the floor's pai gow tables opens it at that table's
// stakes, with three characters, and the player's turn to bet comes.
TEST_F(PaiGowSession, AClickOnTheFloorsTableOpensItAtItsStakes) {
    int32_t minimum = 0;
    EnterFromTheFloor(STR_TITLE_PAI_GOW, &minimum);
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    EXPECT_EQ(Table()->GetMinimumBet(), minimum);
    ASSERT_TRUE(MyBettingTurn());
    for (int seat = 1; seat < 4; ++seat) {
        const int64_t bet = S().GetBet(seat)->GetAmount(seat, 0).dollars;
        if (bet == 0) continue;
        EXPECT_GE(bet, minimum) << seat;
        EXPECT_LE(bet, Table()->GetMaximumBet()) << seat;
    }
}

// ------------------------------------------------------------------ the hooks

TEST_F(PaiGowSession, KeysSpotsAndTheSeatsMoney) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    CasinoPlayer* me = GetPlayer(0);
    const Money start = me->GetBankroll();
    // The tutorial has nothing to mark before the cards are dealt.
    Table()->StartTutorial(false);
    EXPECT_EQ(S().hintSeat, -1);
    // Clicks off the spot, on another seat's spot and on the house's change nothing.
    TakeChip(1);
    for (int seat : {1, 2, 3, 4})
        Click(kPaiGowSpots[seat].x, kPaiGowSpots[seat].y - 8);
    Click(320, 300);
    EXPECT_EQ(me->GetBankroll(), start);
    EXPECT_FALSE(me->inRound);
    // Space places the chip in hand on the player's spot, and only once.
    m_oEvents.Type(" ");
    Pass(1);
    EXPECT_EQ(S().GetBet(0)->GetAmount(0, 0), (Money{5, 0}));
    m_oEvents.Type(" ");
    Pass(1);
    EXPECT_EQ(S().GetBet(0)->GetAmount(0, 0), (Money{5, 0}));
    EXPECT_EQ(me->GetBankroll(), (start - Money{5, 0}));
    // Not yet settled, the bet goes back with the seat.
    Table()->RefreshSeat(0);
    EXPECT_EQ(me->GetBankroll(), start);
    EXPECT_FALSE(S().GetBet(0)->HasBet(0, 0));
    // A human who banks keeps the seat.
    S().bankerSeat = 0;
    zelEvent click;
    click.m_iType = EVENT_BUTTON_DOWN;
    m_aBoxes.clear();
    Table()->OnSeatClicked(&click, me);
    EXPECT_EQ(CountBoxes(GetString(STR_PG_BANKER_STAYS)), 1);
}

// The bank comes round to the player, who takes it: the house's table
// minimum lies on its spot as chips, and when its hands beat the banker's the
// spot shows the minimum twice over until the next round clears it.
TEST_F(PaiGowSession, ThePlayersBankSeesTheHousesBetOnItsSpot) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    S().SetBankRotation(true);
    // The bank's next place is the player's.
    S().bankerRotation = 1;
    TakeChip(1);
    Bet();
    SplitTheHouseWay();
    ASSERT_TRUE(ResultsShown());
    // The offer is answered yes.
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([this] { return S().dealerSeatBet != 0; }));
    EXPECT_EQ(S().bankerSeat, 0);
    EXPECT_EQ(S().GetBet(DEALER_SEAT)->GetAmount(DEALER_SEAT, 0), (Money{5, 0}));
    EXPECT_NE(D().GetBetArea(DEALER_SEAT)->GetChip(DEALER_SEAT, 0, 0), nullptr);
    // The house's aces over kings beat the banker's jack high and nine-eight.
    StackHands({{0, "2c 3d 4h 6s 8c 9d Jc"}, {DEALER_SEAT, "As Ad Kc Kd Qh Jh 9c"}});
    SplitTheHouseWay();
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(S().GetResult(DEALER_SEAT), 1);
    EXPECT_EQ(S().GetBet(DEALER_SEAT)->GetAmount(DEALER_SEAT, 0), (Money{10, 0}));
    EXPECT_NE(D().GetBetArea(DEALER_SEAT)->GetChip(DEALER_SEAT, 0, 0), nullptr);
    Screenshot("pai-gow-player-banks");
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([this] { return S().AreHandsEmpty() && !S().dealerSeatBet; }));
    EXPECT_EQ(D().GetBetArea(DEALER_SEAT)->GetChip(DEALER_SEAT, 0, 0), nullptr);
}

// The bank comes round to a player who cannot cover the table: the token
// stands at the player's seat, the dealer keeps the bank, and a box says why
// instead of the offer.
TEST_F(PaiGowSession, APlayerShortOfTheBankIsToldWhyTheDealerKeepsIt) {
    EnterTable();
    ASSERT_TRUE(MyBettingTurn());
    S().SetBankRotation(true);
    S().bankerRotation = 1;
    CasinoPlayer* me = GetPlayer(0);
    me->SetBankroll(Money{300, 0});
    TakeChip(1);
    Bet();
    SplitTheHouseWay();
    ASSERT_TRUE(ResultsShown());
    const int asked = CountBoxes("Will you bank this round?");
    Click(g_poFinishedViewingResultsDialog->FindButton(0));
    ASSERT_TRUE(PassUntil([this] { return S().bankerSeat != -1 && S().CountCards(0) == 0; }));
    EXPECT_EQ(S().bankerSeat, DEALER_SEAT);
    EXPECT_EQ(S().GetBankerCandidate(), 0);
    ASSERT_NE(D().GetBankToken(), nullptr);
    EXPECT_TRUE(D().GetBankToken()->IsVisible());
    EXPECT_EQ(CountBoxes("Will you bank this round?"), asked);
    char need[32], hold[32];
    FormatDollars(int(S().GetBankRequired(0)), need);
    FormatDollars(me->GetBankrollDollars(), hold);
    EXPECT_EQ(CountBoxes(std::string("The Bank: Tia, the bank comes round to you, but banking takes ") +
                         need + ", enough to pay every hand at the table, and you hold " + hold + "."),
              1);
    EXPECT_EQ(CountBoxes("The dealer keeps the bank this round."), 1);
}

// The page's five boxes show the block's bytes, the help line follows the
// pointer and fits its box, and OK writes them back to the profile.
TEST_F(PaiGowSession, TheSettingsPageShowsAndStoresTheFiveOptions) {
    EnterTable();
    PaiGowRoom* room = Table();
    ASSERT_TRUE(MyBettingTurn());
    room->OpenSettingsDialog(SETTINGS_GAME_TAB);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    zelCheckBox* box[5] = {};
    for (int i = 0; i < 5; ++i) {
        box[i] = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE + i);
        ASSERT_NE(box[i], nullptr) << i;
        EXPECT_TRUE(box[i]->IsEnabled()) << i;
    }
    // Tokens, confirmation, results, rotation, dealer's talk: {1, 1, 1, 0, 1}.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box[i]->IsChecked(), i != 3) << i;
    auto at = [](zelCheckBox* b) {
        return std::pair{g_poSettingsDialog->GetX() + b->GetRect().left + 8,
                         g_poSettingsDialog->GetY() + b->GetRect().top + 8};
    };
    const auto [rx, ry] = at(box[3]);
    MoveTo(rx, ry);
    zelText* help = g_poSettingsDialog->FindText(SETTINGS_HOOK_VALUE);
    ASSERT_NE(help, nullptr);
    EXPECT_STREQ(help->GetText(), GetString(STR_PG_BANK_ROTATION_HELP));
    // Each box's help, centred on its text's box, ends above the help frame's bottom edge.
    zelGroupBox* frame = g_poSettingsDialog->FindGroupBox(10);
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < 5; ++i) {
        const auto [x, y] = at(box[i]);
        MoveTo(x, y);
        const Rect r = help->GetRect();
        EXPECT_LE(r.top + (r.bottom - r.top + help->GetWrappedHeight()) / 2, frame->GetRect().bottom - 2)
            << help->GetText();
    }
    // The tokens and the confirmation off, the bank's rotation on.
    for (int i : {0, 1, 3}) {
        const auto [x, y] = at(box[i]);
        Click(x, y);
    }
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    const uint8_t* b = probe.GetGameSpecificSettings(ROOM_PAI_GOW);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 5), (std::vector<uint8_t>{1, 1, 0, 0, 1}));
    EXPECT_FALSE(D().GetFirstHandToken()->IsVisible());
}

TEST_F(PaiGowSession, ANewProfileHoldsTheDefaultsAndTheEntryIsOpen) {
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_PAI_GOW), 24);
    const uint8_t* b = probe.GetGameSpecificSettings(ROOM_PAI_GOW);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 8), (std::vector<uint8_t>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(b + 8, b + 24), std::vector<uint8_t>(16, 0));
    EnterTable(5010);
    EXPECT_EQ(Table()->GetMinimumBet(), 25);
    EXPECT_EQ(CountBoxes("not open yet"), 0);
    // The tokens show: the first hand's at its seat.
    ASSERT_TRUE(MyBettingTurn());
    EXPECT_TRUE(D().GetFirstHandToken()->IsVisible());
    ExpectTheAdderAddsBothFields(ROOM_PAI_GOW, probe, 24);
}

// ------------------------------------------------------------------ many rounds

// Broke at a $5 table: the out-of-money box comes at the betting turn, and
// with a loan taken the turn to bet comes back and a bet goes down.
class PaiGowBroke : public PaiGowSession {
protected:
    void PrepareProfile(CasinoPlayer* p) override {
        PaiGowSession::PrepareProfile(p);
        p->SetBankroll(Money{4, 50});
    }
};

TEST_F(PaiGowBroke, APlayerShortOfTheMinimumIsOfferedALoanAndPlaysOn) {
    EnterTable();
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    CasinoPlayer* me = GetPlayer(0);
    EXPECT_FALSE(me->inRound);
    ASSERT_NO_FATAL_FAILURE(AnswerOutOfMoneyBox(CHOICE_TAKE_LOAN));
    EXPECT_EQ(me->GetBankroll(), (Money{2504, 50}));
    ASSERT_TRUE(MyBettingTurn());
    Bet();
    EXPECT_TRUE(me->inRound);
    EXPECT_EQ(me->GetBankroll(), (Money{2499, 50}));
}

class PaiGowMarathon : public PaiGowSession {
protected:
    // The tutorial off besides.
    void PrepareProfile(CasinoPlayer* p) override {
        PlayQuickly(p);
        p->SetTutorialSwitch(false, ROOM_PAI_GOW);
    }
};

TEST_F(PaiGowMarathon, HundredsOfRoundsByClicksPayWhatTheRulesSettled) {
    EnterTable();
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    int64_t settled = 0;
    int wins = 0, losses = 0, pushes = 0;
    tptest::ScopedSeed choices(98);
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(MyBettingTurn()) << round;
        const int64_t before = me->GetBankroll().ToCents();
        if (round == 0) TakeChip(2);
        Bet();
        ASSERT_TRUE(MySplit()) << round;
        // Mostly the house way, now and then the two lowest cards.
        CardValue a = 0, b = 0;
        S().GetAI()->SetHouseWay(0, &a, &b);
        if (RandomNumber(8) == 0) a = S().GetCard(0, 5), b = S().GetCard(0, 6);
        ClickCard(a);
        ClickCard(b);
        if (S().CountLowCards(0) == 2 && DoneDialogOpen()) Confirm();
        if (!PassUntil([this] { return S().handSet[0] || (S().CountLowCards(0) == 0 && !DoneDialogOpen()); }))
            FAIL() << round;
        if (!S().handSet[0]) {
            // Refused as foul: the house way then.
            S().GetAI()->SetHouseWay(0, &a, &b);
            ClickCard(a);
            ClickCard(b);
            if (DoneDialogOpen()) Confirm();
        }
        ASSERT_TRUE(ResultsShown()) << round;
        const int64_t change = me->GetBankroll().ToCents() - before;
        ASSERT_EQ(change, me->GetRoundResult().ToCents()) << round;
        // Even money less the commission, nothing, or the bet.
        const int64_t bet = 1000;
        ASSERT_TRUE(change == bet * 95 / 100 || change == 0 || change == -bet) << round << " " << change;
        (change > 0 ? wins : change < 0 ? losses : pushes)++;
        settled += change;
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(pushes, 0);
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
// rounds are counted, and after the last one the leader is paid and the
// casino goes back to its floor with the player's money whole.
TEST_F(PaiGowMarathon, ATournamentPlaysItsRoundsAndPaysTheLeader) {
    m_iBoxAnswer = ZID_NO; // no settings before it starts
    const int64_t start = GetPlayer(0)->GetBankroll().ToCents();
    tptest::TournamentWatch watch(start);
    ASSERT_TRUE(m_poShell->GetGame(ROOM_PAI_GOW)->HandleMenuCommand(5012, STR_TITLE_PAI_GOW));
    ASSERT_TRUE(PassUntil([] { return g_poTournamentDialog != nullptr; }));
    Click(g_poTournamentDialog->FindButton(0)); // the first level, $1,000
    ASSERT_TRUE(PassUntil([this] { return Table() != nullptr; }));
    ASSERT_TRUE(m_poShell->IsTournamentInProgress());
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(GetPlayer(seat)->GetBankroll(), (Money{1000, 0})) << seat;
    // In a tournament the tokens always show.
    EXPECT_TRUE(S().IsTokensShown());
    EXPECT_FALSE(S().IsBankRotationOn());
    const int chip = tptest::ChipButtonOf(Table()->GetBettingControls(), Table()->GetMinimumBet());
    ASSERT_GE(chip, 0);
    int rounds = 0;
    while (Table() && rounds < 40) {
        ASSERT_TRUE(PassUntil([this] {
            PaiGowState* s = g_poPaiGowState;
            return !Table() || (s && s->nCurrentSeat == 0 && !GetPlayer(0)->inRound && s->CountCards(0) == 0);
        })) << rounds;
        EXPECT_EQ(m_poShell->GetTournamentRound(), rounds + 1);
        if (rounds == 0) TakeChip(chip);
        Bet();
        ASSERT_TRUE(MySplit()) << rounds;
        CardValue a = 0, b = 0;
        S().GetAI()->SetHouseWay(0, &a, &b);
        ClickCard(a);
        ClickCard(b);
        if (DoneDialogOpen()) Confirm();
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
    watch.CheckEnd(ROOM_PAI_GOW);
}

TEST(PaiGowXvfb, ScreenshotsOfTheTable) {
    zeltest::CheckScreenshotsOnEveryScreen("PaiGowSession.ARound*", "pai-gow",
                                           {"pai-gow-split.png", "pai-gow-settled.png"});
}

} // namespace
