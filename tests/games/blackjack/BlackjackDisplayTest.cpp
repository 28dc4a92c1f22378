// The table as it is drawn, read through its views: each card's picture,
// cel, place, priority and alpha, the totals' texts, the faces a one-deck
// game keeps down, the slots of split hands, a doubled hand's twin stack
// and third card, the insurance's place, and a card counted only once.
#include "tests/games/blackjack/BlackjackRoomFixture.h"

#include "casino/TurnMarker.h"
#include "games/blackjack/BlackjackActionDialog.h"
#include "games/blackjack/BlackjackSettings.h"
#include "games/blackjack/BlackjackTableLayout.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelActor.h"
#include "zellib/zelView.h"

namespace bjtest {
namespace {

// A chip inside the screen above the button bar, off the legend and off every card.
void ExpectOnTheTableClearOfCards(const Rect& r, const std::vector<Rect>& cards, const std::string& what) {
    EXPECT_GE(r.left, 0) << what;
    EXPECT_LE(r.right, 640) << what;
    EXPECT_LE(r.bottom, 480 - 28) << what;
    const Rect legend(bjlayout::kLegend.left, bjlayout::kLegend.top, bjlayout::kLegend.right,
                      bjlayout::kLegend.bottom);
    EXPECT_TRUE(r.Intersect(legend).IsEmpty()) << what << " on the legend";
    for (const Rect& card : cards)
        EXPECT_TRUE(r.Intersect(card).IsEmpty()) << what << " at " << r.left << ", " << r.top
                                                 << " over a card at " << card.left << ", " << card.top;
}

// Where an upright card prints its rank and suit: its top left corner, as
// wide as the next card of a hand leaves it.
Rect RankCorner(const Rect& card) {
    return Rect(card.left, card.top, card.left + 12, card.top + 28);
}

TEST(BlackjackTableFaces, CelsAndTotals) {
    EXPECT_EQ(GetBlackjackCardCel(MakeCard(RANK_ACE_LOW, SUIT_SPADES)), 0);
    EXPECT_EQ(GetBlackjackCardCel(MakeCard(2, SUIT_CLUBS)), 14);
    EXPECT_EQ(GetBlackjackCardCel(MakeCard(10, SUIT_DIAMONDS)), 35);
    EXPECT_EQ(GetBlackjackCardCel(MakeCard(13, SUIT_HEARTS)), 51);
    // Soft first, then hard; a soft total over 21 reads hard only.
    EXPECT_EQ(FormatBlackjackTotal(7, 17), "17/7");
    EXPECT_EQ(FormatBlackjackTotal(17, 27), "17");
    EXPECT_EQ(FormatBlackjackTotal(2, 12), "12/2");
    EXPECT_EQ(FormatBlackjackTotal(16, 16), "16");
    EXPECT_EQ(FormatBlackjackTotal(11, 21), "21"); // a blackjack, or any soft 21
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_WON), 0);
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_LOST), 1);
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_BUSTED), 2);
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_PUSH), 3);
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_SURRENDERED), 4);
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_BLACKJACK_PAID), 5);
    EXPECT_EQ(GetBlackjackBadgeCel(BJ_OPEN), -1);
}

class BlackjackDisplayTest : public BlackjackRoomFixture {
protected:
    void SetUp() override {
        BlackjackRoomFixture::SetUp();
        MakeCasino();
        ASSERT_NE(EnterTable(), nullptr);
        ASSERT_NE(g_poBlackjackDisplay, nullptr);
        S().ClearTable();
    }
    BlackjackState& S() { return *g_poBlackjackState; }
    BlackjackDisplay& D() { return *g_poBlackjackDisplay; }
    // Cards for a seat in the round (or the dealer).
    void Give(int seat, std::initializer_list<int> ranks, int hand = 0) {
        if (seat < BJ_SEATS) GetPlayer(seat)->inRound = 1;
        for (int r : ranks)
            S().AddCardToHand(seat, MakeCard(r, SUIT_SPADES), seat == BJ_DEALER ? 0 : hand);
    }
    zelView* Card(int seat, int hand, int i) { return D().GetPosition(seat)->GetCardView(hand, i); }
    // Every card showing at the table, the dealer's too.
    std::vector<Rect> ShownCards() {
        std::vector<Rect> cards;
        for (int position = 0; position <= BJ_DEALER; ++position)
            for (int hand = 0; hand < BJ_MAX_HANDS; ++hand)
                for (int i = 0; i < BJ_HAND_CARDS; ++i)
                    if (zelView* card = Card(position, hand, i); card->IsVisible())
                        cards.push_back(card->GetRect());
        return cards;
    }
    BlackjackSettings Block() { return BlackjackSettings(m_poShell->GetCurrentGameSettings(ROOM_BLACKJACK)); }
};

TEST_F(BlackjackDisplayTest, ACardsPictureCelPlacePriorityAndAlpha) {
    Give(0, {1, 6});
    Give(BJ_DEALER, {10, 9});
    S().SetCurrentSeat(0, true);
    D().RefreshAll();
    zelView* second = Card(0, 0, 1);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(second->GetView(), 5002);
    EXPECT_EQ(second->GetCel(), 5);
    EXPECT_EQ(second->GetViewX(), 384 + 12);
    EXPECT_EQ(second->GetViewY(), 236 - 6);
    EXPECT_EQ(second->GetPriority(), 1 + 5);
    EXPECT_EQ(second->GetAlpha(), 255);
    // The totals: soft first; the dealer's hole card hides his.
    EXPECT_STREQ(D().GetPosition(0)->GetTotalTag(0)->GetText(), "17/7");
    EXPECT_TRUE(D().GetPosition(0)->GetTotalTag(0)->IsVisible());
    EXPECT_EQ(Card(BJ_DEALER, 0, 0)->GetCel(), BJ_CARD_BACK_CEL);
    EXPECT_EQ(Card(BJ_DEALER, 0, 1)->GetView(), 5007);
    EXPECT_EQ(Card(BJ_DEALER, 0, 1)->GetViewX(), 265 + 14);
    EXPECT_FALSE(D().GetPosition(BJ_DEALER)->GetTotalTag(0)->IsVisible());
    // A ten on the soft seventeen reads one number.
    Give(0, {10});
    D().RefreshAll();
    EXPECT_STREQ(D().GetPosition(0)->GetTotalTag(0)->GetText(), "17");
}

TEST_F(BlackjackDisplayTest, ASoftTotalShowsWholeInItsTag) {
    // Ace-nine reads "20/10": wider than the 30-pixel tag, which grows about
    // its middle; a one-number total keeps the tag as it was.
    Give(0, {1, 9});
    Give(BJ_DEALER, {10, 9});
    D().RefreshAll();
    BetTag* tag = D().GetPosition(0)->GetTotalTag(0);
    EXPECT_STREQ(tag->GetText(), "20/10");
    EXPECT_TRUE(tag->IsVisible());
    EXPECT_LE(tag->GetTextWidth(), tag->GetBoxWidth() - 4);
    const int32_t middle = tag->GetX() + tag->GetBoxWidth() / 2;
    S().ClearTable();
    Give(0, {10, 9});
    D().RefreshAll();
    EXPECT_STREQ(tag->GetText(), "19");
    EXPECT_EQ(tag->GetBoxWidth(), 30);
    EXPECT_NEAR(tag->GetX() + tag->GetBoxWidth() / 2, middle, 1);
}

// The dealer's total stands left of his cards, its shadow too: it hides
// nothing of his first card's corner, however many cards he draws.
TEST_F(BlackjackDisplayTest, TheDealersTotalLeavesHisFirstCardInSight) {
    for (auto ranks : {std::initializer_list<int>{9, 4, 4}, {1, 6}, {10, 2, 3, 2}}) {
        S().ClearTable();
        Give(BJ_DEALER, ranks);
        D().RefreshAll();
        BetTag* tag = D().GetPosition(BJ_DEALER)->GetTotalTag(0);
        ASSERT_TRUE(tag->IsVisible());
        ASSERT_NE(tag->GetShadow(), nullptr);
        for (int i = 0; i < int(ranks.size()); ++i) {
            const Rect card = Card(BJ_DEALER, 0, i)->GetRect();
            EXPECT_TRUE(tag->GetRect().Intersect(card).IsEmpty()) << "card " << i << " at " << card.left;
            EXPECT_TRUE(tag->GetShadow()->GetRect().Intersect(card).IsEmpty()) << "card " << i;
        }
        // Still beside it.
        EXPECT_GE(tag->GetShadow()->GetRect().right, Card(BJ_DEALER, 0, 0)->GetRect().left - 4);
    }
}

// The printed dealer's rule says what he does with a soft 17 at this table.
TEST_F(BlackjackDisplayTest, ThePrintedRuleFollowsTheSoft17Setting) {
    Block().SetByte(BJ_DEALER_HITS_SOFT_17, 1);
    D().RefreshAll();
    EXPECT_EQ(D().GetLayout()->GetCel(), 1);
    Block().SetByte(BJ_DEALER_HITS_SOFT_17, 0);
    D().RefreshAll();
    EXPECT_EQ(D().GetLayout()->GetCel(), 0);
}

TEST_F(BlackjackDisplayTest, AOneDeckComputerKeepsItsCardsDownAHumanNever) {
    Block().SetByte(BJ_DECK_COUNT_INDEX, 0);
    S().ClearTable();
    ASSERT_EQ(S().GetNumberOfDecks(), 1);
    ASSERT_TRUE(GetPlayer(1)->IsComputer());
    Give(0, {9, 7});
    Give(1, {10, 6});
    Give(BJ_DEALER, {10, 9});
    D().RefreshAll();
    EXPECT_EQ(Card(0, 0, 0)->GetCel(), GetBlackjackCardCel(MakeCard(9, SUIT_SPADES)));
    EXPECT_EQ(Card(1, 0, 0)->GetCel(), BJ_CARD_BACK_CEL);
    EXPECT_EQ(Card(1, 0, 1)->GetCel(), BJ_CARD_BACK_CEL);
    // A third card shows; once settled the first two turn up.
    Give(1, {2});
    D().RefreshAll();
    EXPECT_EQ(Card(1, 0, 2)->GetCel(), GetBlackjackCardCel(MakeCard(2, SUIT_SPADES)));
    EXPECT_EQ(Card(1, 0, 0)->GetCel(), BJ_CARD_BACK_CEL);
    S().SetHandResult(1, 0, BJ_LOST);
    D().RefreshAll();
    EXPECT_EQ(Card(1, 0, 0)->GetCel(), GetBlackjackCardCel(MakeCard(10, SUIT_SPADES)));
    // Two decks: every player card face up.
    Block().SetByte(BJ_DECK_COUNT_INDEX, 1);
    S().ClearTable();
    Give(1, {10, 6});
    D().RefreshAll();
    EXPECT_EQ(Card(1, 0, 0)->GetCel(), GetBlackjackCardCel(MakeCard(10, SUIT_SPADES)));
}

TEST_F(BlackjackDisplayTest, ACardEntersTheCountOnceWhenItFirstShows) {
    Give(0, {5, 6});
    Give(BJ_DEALER, {10, 9});
    const int before = S().GetCardsCounted();
    D().RefreshAll();
    // The player's two cards and the dealer's up card; the hole card stays out.
    EXPECT_EQ(S().GetCardsCounted(), before + 3);
    EXPECT_EQ(S().GetRunningCount(), 2 + 0);
    D().RefreshAll();
    D().ShowCard(0, 0, 0, true);
    EXPECT_EQ(S().GetCardsCounted(), before + 3);
    D().ShowHoleCard();
    EXPECT_EQ(S().GetCardsCounted(), before + 4);
    EXPECT_EQ(S().GetRunningCount(), 1);
}

TEST_F(BlackjackDisplayTest, SplitHandsLieInTheirSlots) {
    struct Case {
        int hands;
        int slots[4];
    };
    // Seat 0's slot x: 384, 323, 402, 374, 323, 402.
    const int32_t slotX[6] = {384, 323, 402, 374, 323, 402};
    const int32_t slotY[6] = {236, 236, 236, 147, 147, 147};
    const Case cases[] = {{1, {0}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hands);
        S().ClearTable();
        for (int h = 0; h < c.hands; ++h)
            S().SetPlayerCard(0, h, 0, MakeCard(8, SUIT_SPADES));
        ASSERT_EQ(S().GetNumHands(0), c.hands);
        for (int h = 0; h < c.hands; ++h) {
            EXPECT_EQ(D().GetCardX(0, h, 0), slotX[c.slots[h]]) << h;
            EXPECT_EQ(D().GetCardY(0, h, 0), slotY[c.slots[h]]) << h;
        }
    }
    // The hand being played is lit, the others dimmed.
    S().ClearTable();
    Give(0, {8, 3}, 0);
    Give(0, {8, 9}, 1);
    S().SetCurrentSeat(0, true);
    D().RefreshAll();
    const int current = S().GetCurrentHand(0);
    EXPECT_EQ(Card(0, current, 0)->GetAlpha(), 255);
    EXPECT_EQ(Card(0, 1 - current, 0)->GetAlpha(), 100);
}

TEST_F(BlackjackDisplayTest, ADoubledHandsTwinStackAndSidewaysCard) {
    CasinoPlayer* me = GetPlayer(0);
    me->SetBankroll(Money{1000, 0});
    S().GetBet(0)->SetAmount(Money{25, 0}, 0, 0);
    me->inRound = 1;
    Give(0, {5, 6});
    Give(BJ_DEALER, {10, 9});
    S().SetCurrentSeat(0, true);
    S().DoubleBet(0, 0);
    ASSERT_TRUE(S().IsHandDoubled(0, 0));
    ASSERT_EQ(S().GetBet(0)->GetAmount(0, 0), (Money{50, 0}));
    BlackjackBetArea* area = D().GetBetArea(0);
    // The base stack shows $25, one chip, and its twin lies 33 pixels to its
    // right; the tag tells the whole $50.
    EXPECT_EQ(area->GetStackAmount(0, 0), (Money{25, 0}));
    area->DescribeBet(0, 0);
    ASSERT_NE(area->GetTag(), nullptr);
    EXPECT_STREQ(area->GetTag()->GetText(), "$50");
    EXPECT_EQ(area->GetTopChipIndex(0, 0), 0);
    zelActor* base = area->GetChip(0, 0, 0);
    zelActor* twin = area->GetTwinChip(0, 0);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->GetViewX(), base->GetViewX() + 33);
    EXPECT_EQ(twin->GetViewY(), base->GetViewY());
    EXPECT_EQ(twin->GetView(), 5010);
    // Its third card lies sideways across the foot of the first two, which
    // keep their ranks in sight.
    Give(0, {9});
    D().RefreshAll();
    EXPECT_EQ(Card(0, 0, 2)->GetView(), BJ_PIC_DOUBLED_CARD);
    EXPECT_EQ(Card(0, 0, 2)->GetViewX(), 384 + 15);
    EXPECT_EQ(Card(0, 0, 2)->GetViewY(), 236 + 23);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Card(0, 0, 2)->GetRect().Intersect(RankCorner(Card(0, 0, i)->GetRect())).IsEmpty()) << i;
    // Swept away, the twins go too.
    area->RemoveAllChips();
    EXPECT_EQ(area->GetTwinChip(0, 0), nullptr);
}

TEST_F(BlackjackDisplayTest, AnInsuredSeatsInsuranceLiesAtItsOwnPlace) {
    S().GetBet(0)->SetAmount(Money{10, 0}, 0, 0);
    S().GetBet(0)->SetAmount(Money{5, 0}, 0, 1);
    Give(0, {10, 7});
    BlackjackBetArea* area = D().GetBetArea(0);
    EXPECT_EQ(area->GetTagX(0, 1), 323);
    EXPECT_EQ(area->GetTagY(0, 1), 305 - 15);
    // One part alone: the main place.
    S().GetBet(0)->SetAmount(Money{}, 0, 1);
    EXPECT_EQ(area->GetTagX(0, 0), 363);
}

// A settled hand's badge stands beside its cards, hiding no card's index or
// suit and no total, at the front and back seats, after splits and on long
// hands, with every seat and the dealer holding cards.
TEST_F(BlackjackDisplayTest, TheBadgeOfASettledHandHidesNoCard) {
    struct Case {
        const char* name;
        int seat;
        std::vector<std::vector<int>> hands;
    };
    const Case cases[] = {
        {"front seat", 0, {{10, 9}}},
        {"front left seat", 1, {{10, 2, 3, 4, 1}}},
        {"back seat", 2, {{10, 6}}},
        {"back left seat, six cards", 3, {{2, 3, 2, 3, 2, 3}}},
        {"split front seat", 0, {{8, 3}, {8, 10}}},
        {"split back seat, three hands", 2, {{8, 3, 2}, {8, 10}, {8, 9}}},
        {"split front seat, four hands", 0, {{8, 3}, {8, 10}, {8, 2}, {8, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().ClearTable();
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            if (seat != c.seat) Give(seat, {10, 7});
        for (size_t hand = 0; hand < c.hands.size(); ++hand)
            for (int rank : c.hands[hand])
                Give(c.seat, {rank}, int(hand));
        Give(BJ_DEALER, {10, 7, 2});
        ASSERT_EQ(S().GetNumHands(c.seat), int(c.hands.size()));
        for (size_t hand = 0; hand < c.hands.size(); ++hand)
            S().SetHandResult(c.seat, int(hand), hand % 2 ? BJ_LOST : BJ_WON);
        D().RefreshAll();
        std::vector<Rect> shown;
        for (int position = 0; position <= BJ_DEALER; ++position)
            for (int hand = 0; hand < BJ_MAX_HANDS; ++hand) {
                for (int i = 0; i < BJ_HAND_CARDS; ++i)
                    if (zelView* card = Card(position, hand, i); card->IsVisible())
                        shown.push_back(card->GetRect());
                if (BetTag* tag = D().GetPosition(position)->GetTotalTag(hand); tag->IsVisible())
                    shown.push_back(tag->GetRect());
            }
        for (size_t hand = 0; hand < c.hands.size(); ++hand) {
            zelView* badge = D().GetPosition(c.seat)->GetBadge(int(hand));
            ASSERT_TRUE(badge->IsVisible()) << hand;
            EXPECT_EQ(badge->GetCel(), hand % 2 ? 1 : 0);
            const Rect b = badge->GetRect();
            EXPECT_GE(b.left, 0);
            EXPECT_GE(b.top, 0);
            EXPECT_LE(b.right, 640);
            EXPECT_LE(b.bottom, 480 - 28);
            for (const Rect& r : shown)
                EXPECT_TRUE(b.Intersect(r).IsEmpty()) << "hand " << hand << " badge at " << b.left << ", "
                                                      << b.top << " over " << r.left << ", " << r.top;
            // Still by its own hand: within a few pixels of its cards' box.
            zelView* first = Card(c.seat, int(hand), 0);
            zelView* last = Card(c.seat, int(hand), int(c.hands[hand].size()) - 1);
            const Rect cards(first->GetX(), last->GetY(), last->GetX() + last->GetWidth(),
                             first->GetY() + first->GetHeight());
            const Rect near(cards.left - 30, cards.top - 30, cards.right + 30, cards.bottom + 30);
            EXPECT_FALSE(b.Intersect(near).IsEmpty()) << hand;
            EXPECT_EQ(b.Intersect(near).Width(), b.Width()) << hand;
            EXPECT_EQ(b.Intersect(near).Height(), b.Height()) << hand;
        }
    }
}

// Against the dealer's blackjack an insured hand that loses shows that its
// insurance paid, not a plain LOSE; the money is the table's as ever.
TEST_F(BlackjackDisplayTest, AHandLostToTheDealersBlackjackTellsThatItsInsurancePaid) {
    struct Case {
        const char* name;
        int32_t stake;
        bool insured;
        std::initializer_list<int> cards;
        int32_t badge;
        int64_t change; // the bankroll's, in cents
    };
    const Case cases[] = {
        // $10 down, $5 insurance, $15 back.
        {"insured seventeen", 10, true, {10, 7}, BJ_BADGE_INSURANCE_PAID, 0},
        {"seventeen", 10, false, {10, 7}, GetBlackjackBadgeCel(BJ_LOST), -1000},
        // An odd stake is insured for the lower dollar: $2 pays $4.
        {"insured seventeen on $5", 5, true, {10, 7}, BJ_BADGE_INSURANCE_PAID, -100},
        // The blackjack pushes and the insurance pays.
        {"insured blackjack", 10, true, {1, 13}, GetBlackjackBadgeCel(BJ_PUSH), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().ClearTable();
        CasinoPlayer* me = GetPlayer(0);
        me->SetBankroll(Money{1000, 0});
        const Money stake{c.stake, 0};
        me->SetCurrentBet(stake);
        S().GetBet(0)->PlaceChip(&stake, 0, true);
        me->inRound = 1;
        Give(0, c.cards);
        Give(BJ_DEALER, {13, 1});
        S().SetInsurance(0, c.insured);
        ASSERT_TRUE(S().DealerHasBlackjack());
        S().SettleDealerBlackjack(0);
        D().ShowHoleCard();
        D().RefreshAll();
        EXPECT_EQ(me->GetBankroll().ToCents() - 100000, c.change);
        zelView* badge = D().GetPosition(0)->GetBadge(0);
        ASSERT_TRUE(badge->IsVisible());
        EXPECT_EQ(badge->GetCel(), c.badge);
        Screenshot((std::string("blackjack-insured-") + std::to_string(&c - cases)).c_str(), false);
    }
}

// After a split every hand's chips stand by that hand, on the screen and
// clear of every card on the table: two, three and four hands at each seat,
// stacks of several chips and long hands.
TEST_F(BlackjackDisplayTest, EachSplitHandsChipsStandByItClearOfEveryCard) {
    struct Case {
        const char* name;
        int seat;
        std::vector<std::vector<int>> hands;
        int32_t stake; // dollars on each hand
    };
    const Case cases[] = {
        {"front seat, two hands", 0, {{8, 3, 2}, {8, 10}}, 10},
        {"front seat, two long hands", 0, {{8, 2, 3, 2, 3}, {8, 2, 2, 3, 2}}, 35},
        {"front seat, three hands", 0, {{8, 3, 2}, {8, 2, 3}, {8, 10}}, 15},
        {"front seat, four hands", 0, {{8, 3, 2}, {8, 10}, {8, 2, 3}, {8, 9}}, 10},
        {"front left seat, two hands", 1, {{8, 3, 2, 4}, {8, 10}}, 35},
        {"front left seat, three hands", 1, {{8, 3, 2}, {8, 2, 3}, {8, 10}}, 15},
        {"front left seat, four hands", 1, {{8, 3}, {8, 10}, {8, 2, 3}, {8, 9}}, 10},
        {"back seat, two hands", 2, {{8, 3, 2, 4}, {8, 10}}, 35},
        {"back seat, three hands", 2, {{8, 3, 2}, {8, 2, 3}, {8, 10}}, 15},
        {"back seat, four hands", 2, {{8, 3}, {8, 10}, {8, 2, 3}, {8, 9}}, 10},
        {"back left seat, two hands", 3, {{8, 3, 2, 4}, {8, 10}}, 35},
        {"back left seat, three hands", 3, {{8, 3, 2}, {8, 2, 3}, {8, 10}}, 15},
        {"back left seat, four hands", 3, {{8, 3}, {8, 10}, {8, 2, 3}, {8, 9}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().ClearTable();
        for (int seat = 0; seat < BJ_SEATS; ++seat) {
            if (seat == c.seat) continue;
            Give(seat, {10, 7});
            S().GetBet(seat)->SetAmount(Money{10, 0}, seat, 0);
        }
        for (size_t hand = 0; hand < c.hands.size(); ++hand) {
            for (int rank : c.hands[hand])
                Give(c.seat, {rank}, int(hand));
            S().GetBet(c.seat)->SetAmount(Money{c.stake, 0}, c.seat, int(hand));
        }
        Give(BJ_DEALER, {10, 7});
        ASSERT_EQ(S().GetNumHands(c.seat), int(c.hands.size()));
        S().SetCurrentSeat(c.seat, c.seat == 0);
        D().RefreshAll();
        for (size_t hand = 0; hand < c.hands.size(); ++hand)
            D().ShowSeatStack(c.seat, int(hand));
        const std::vector<Rect> cards = ShownCards();
        // The box of each of the seat's hands, and its first card.
        std::vector<Rect> boxes, firsts;
        for (size_t hand = 0; hand < c.hands.size(); ++hand) {
            firsts.push_back(Card(c.seat, int(hand), 0)->GetRect());
            Rect box = firsts.back();
            for (size_t i = 1; i < c.hands[hand].size(); ++i) {
                const Rect r = Card(c.seat, int(hand), int(i))->GetRect();
                box = Rect(std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                           std::max(box.bottom, r.bottom));
            }
            boxes.push_back(box);
        }
        auto gap = [](const Rect& a, const Rect& b) {
            const int32_t dx = std::max({0, b.left - a.right, a.left - b.right});
            const int32_t dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
            return dx * dx + dy * dy;
        };
        BlackjackBetArea* area = D().GetBetArea(c.seat);
        for (size_t hand = 0; hand < c.hands.size(); ++hand) {
            const int part = int(hand);
            ASSERT_GE(area->GetTopChipIndex(c.seat, part), c.stake > 10 ? 1 : 0) << hand;
            for (int i = 0; i <= area->GetTopChipIndex(c.seat, part); ++i) {
                zelActor* chip = area->GetChip(c.seat, part, i);
                ASSERT_NE(chip, nullptr);
                const Rect r = chip->GetRect();
                EXPECT_GE(r.top, 0) << hand;
                ExpectOnTheTableClearOfCards(r, cards, "hand " + std::to_string(hand) + " chip");
                // Nearer its own hand's first card than any other's, and
                // close to its cards.
                for (size_t other = 0; other < firsts.size(); ++other) {
                    if (other == hand) continue;
                    EXPECT_LT(gap(r, firsts[hand]), gap(r, firsts[other]))
                        << "hand " << hand << " chip at " << r.left << ", " << r.top << " by hand " << other;
                }
                EXPECT_LE(gap(r, boxes[hand]), 20 * 20)
                    << "hand " << hand << " chip at " << r.left << ", " << r.top;
            }
        }
        Screenshot((std::string("blackjack-split-") + std::to_string(&c - cases)).c_str(), false);
    }
}

// The arrow that marks the player's turn by the name plate stands clear of
// the table's printed legend: nothing of the layout picture lies under it.
TEST_F(BlackjackDisplayTest, TheTurnMarkerAtThePlayersSeatLeavesTheLegendInSight) {
    BlackjackRoom* room = Table();
    ASSERT_TRUE(PassUntil([&] {
        return S().GetCurrentSeat() == 0 && room->GetWaitIndicator() && room->GetWaitIndicator()->IsVisible();
    }));
    const auto layout = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_BLACKJACK_LAYOUT);
    ASSERT_NE(layout, nullptr);
    TurnMarker* marker = room->GetWaitIndicator();
    std::string printed;
    for (int y = marker->GetY(); y < marker->GetY() + marker->GetHeight() && printed.empty(); ++y)
        for (int x = marker->GetX(); x < marker->GetX() + marker->GetWidth() && printed.empty(); ++x)
            if (layout->IsOpaqueAt(0, 0, x - layout->GetXOffset(0, 0), y - layout->GetYOffset(0, 0), 40))
                printed = std::to_string(x) + ", " + std::to_string(y);
    EXPECT_EQ(printed, "");
}

// A split hand whose neighbour lost its chips (busted, or settled first)
// keeps its stack by its own cards instead of moving onto them.
TEST_F(BlackjackDisplayTest, ASplitHandsStackStaysPutWhenTheOtherHandsChipsGo) {
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        SCOPED_TRACE(seat);
        S().ClearTable();
        Give(seat, {10, 1}, 0);
        Give(seat, {10, 6, 8}, 1);
        Give(BJ_DEALER, {10, 9});
        for (int part = 0; part < 2; ++part)
            S().GetBet(seat)->SetAmount(Money{25, 0}, seat, part);
        D().RefreshAll();
        for (int part = 0; part < 2; ++part)
            D().ShowSeatStack(seat, part);
        BlackjackBetArea* area = D().GetBetArea(seat);
        int32_t x, y;
        area->GetStackPlace(0, &x, &y);
        S().GetBet(seat)->SetAmount(Money{}, seat, 1);
        D().ShowSeatStack(seat, 1);
        int32_t after_x, after_y;
        area->GetStackPlace(0, &after_x, &after_y);
        EXPECT_EQ(after_x, x);
        EXPECT_EQ(after_y, y);
        ASSERT_GE(area->GetTopChipIndex(seat, 0), 0);
        const Rect chip = area->GetChip(seat, 0, 0)->GetRect();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(chip.Intersect(Card(seat, 0, i)->GetRect()).IsEmpty()) << "card " << i;
    }
}

// A doubled hand's twin stack stands beside or in front of its base stack,
// on the screen and clear of every card on the table, of the legend and of
// the seat's other stacks: one hand at each seat, two split hands both
// doubled, stacks of several chips, and an insured hand's double.
TEST_F(BlackjackDisplayTest, ADoubledHandsTwinStackCoversNoCard) {
    struct Case {
        int seat;
        bool split, insured;
        int32_t stake;
    };
    std::vector<Case> cases;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        for (int32_t stake : {25, 85}) {
            cases.push_back({seat, false, false, stake});
            cases.push_back({seat, true, false, stake});
            cases.push_back({seat, false, true, stake});
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << (c.split ? " split" : "")
                                        << (c.insured ? " insured" : "") << " $" << c.stake);
        S().ClearTable();
        for (int other = 0; other < BJ_SEATS; ++other)
            if (other != c.seat) Give(other, {10, 7});
        GetPlayer(c.seat)->SetBankroll(Money{5000, 0});
        S().GetBet(c.seat)->SetAmount(Money{c.stake, 0}, c.seat, 0);
        if (c.insured) S().GetBet(c.seat)->SetAmount(Money{c.stake / 2, 0}, c.seat, 1);
        S().SetCurrentSeat(c.seat, c.seat == 0);
        // Dealt and doubled in the order of play: after a split the second
        // hand plays first.
        if (c.split) {
            Give(c.seat, {8, 8});
            S().SplitHand(c.seat);
            Give(c.seat, {3}, 1);
            S().DoubleBet(c.seat);
            Give(c.seat, {9}, 1);
            S().FinishHand(c.seat);
            Give(c.seat, {2}, 0);
            S().DoubleBet(c.seat);
            Give(c.seat, {10}, 0);
        } else {
            Give(c.seat, {5, 6});
            S().DoubleBet(c.seat);
            Give(c.seat, {9});
        }
        Give(BJ_DEALER, {10, 7});
        D().RefreshAll();
        for (int part = 0; part < BJ_MAX_HANDS; ++part)
            D().ShowSeatStack(c.seat, part);
        const std::vector<Rect> cards = ShownCards();
        BlackjackBetArea* area = D().GetBetArea(c.seat);
        const int hands = S().GetNumHands(c.seat);
        for (int hand = 0; hand < hands; ++hand) {
            ASSERT_TRUE(S().IsHandDoubled(c.seat, hand));
            ASSERT_GE(area->GetTopChipIndex(c.seat, hand), c.stake > 25 ? 1 : 0);
            for (int i = 0; i <= area->GetTopChipIndex(c.seat, hand); ++i) {
                zelActor* twin = area->GetTwinChip(hand, i);
                ASSERT_NE(twin, nullptr) << hand << " " << i;
                const Rect r = twin->GetRect();
                const Rect base = area->GetChip(c.seat, hand, i)->GetRect();
                ExpectOnTheTableClearOfCards(r, cards, "hand " + std::to_string(hand) + " twin");
                // Next to its own chip: touching it or a few pixels away.
                const int32_t dx = std::max({0, base.left - r.right, r.left - base.right});
                const int32_t dy = std::max({0, base.top - r.bottom, r.top - base.bottom});
                EXPECT_LE(dx + dy, 6) << "hand " << hand << " twin at " << r.left << ", " << r.top;
                for (int other = 0; other < BET_PARTS; ++other) {
                    if (other == hand) continue;
                    for (int k = 0; k <= area->GetTopChipIndex(c.seat, other); ++k) {
                        const Rect o = area->GetChip(c.seat, other, k)->GetRect();
                        EXPECT_TRUE(r.Intersect(o).IsEmpty())
                            << "hand " << hand << " twin " << i << " at " << r.left << ", " << r.top << ", "
                            << r.right << ", " << r.bottom << " over part " << other << " chip " << k
                            << " at " << o.left << ", " << o.top << ", " << o.right << ", " << o.bottom;
                    }
                    for (int k = 0; other < BJ_MAX_HANDS && k < CHIPS_PER_STACK; ++k) {
                        if (zelActor* t = area->GetTwinChip(other, k)) {
                            EXPECT_TRUE(r.Intersect(t->GetRect()).IsEmpty())
                                << "hand " << hand << " twin over hand " << other << "'s twin";
                        }
                    }
                }
            }
        }
    }
}

// Big bets, doubled, split or not, at every seat: the stacks pack their chips
// closer rather than climb over a card's rank or a total, the sideways cards
// hide no rank, and the action dialog stands clear of every hand.
TEST_F(BlackjackDisplayTest, TallStacksAndTheActionDialogLeaveEveryCardReadable) {
    struct Case {
        const char* name;
        int32_t stake;
        bool doubled;
        int splitSeat; // -1: no split
    };
    const Case cases[] = {
        {"$1,000 at every seat", 1000, false, -1},
        {"$995 doubled at every seat", 995, true, -1},
        {"$995, back seat split", 995, false, 2},
        {"$480, front seat split", 480, false, 0},
        {"$995 doubled, back left seat split", 995, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().ClearTable();
        for (int seat = 0; seat < BJ_SEATS; ++seat) {
            GetPlayer(seat)->SetBankroll(Money{4000, 0});
            S().GetBet(seat)->SetAmount(Money{c.stake, 0}, seat, 0);
            S().SetCurrentSeat(seat, seat == 0);
            if (seat == c.splitSeat) {
                Give(seat, {8, 8});
                S().SplitHand(seat);
            } else {
                Give(seat, {5, 6});
            }
            for (int hand = S().GetNumHands(seat) - 1; hand >= 0; --hand) {
                if (S().GetNumHands(seat) > 1) Give(seat, {3}, hand);
                if (c.doubled) S().DoubleBet(seat, hand);
                Give(seat, {9}, hand);
                if (hand > 0) S().FinishHand(seat);
            }
        }
        Give(BJ_DEALER, {10, 7});
        S().SetCurrentSeat(0, true);
        D().RefreshAll();
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            for (int part = 0; part < BJ_MAX_HANDS; ++part)
                D().ShowSeatStack(seat, part);
        // Each card's rank, where the cards above it leave it; the totals.
        std::vector<std::pair<Rect, std::string>> read;
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            for (int hand = 0; hand < S().GetNumHands(seat); ++hand) {
                const std::string where = "seat " + std::to_string(seat) + " hand " + std::to_string(hand);
                for (int i = 0; i < S().GetNumCardsPlayerHasInHand(seat, hand); ++i) {
                    zelView* card = Card(seat, hand, i);
                    ASSERT_TRUE(card->IsVisible());
                    if (card->GetView() == BJ_PIC_DOUBLED_CARD) {
                        // It lies on top; its ranks stand at its bottom left and top right.
                        const Rect r = card->GetRect();
                        read.emplace_back(Rect(r.left + 8, r.top + 37, r.left + 32, r.top + 51),
                                          where + " sideways card");
                        read.emplace_back(Rect(r.left + 43, r.top + 1, r.left + 68, r.top + 13),
                                          where + " sideways card");
                        continue;
                    }
                    const Rect corner = RankCorner(card->GetRect());
                    read.emplace_back(corner, where + " card " + std::to_string(i));
                    for (int j = 0; j < S().GetNumCardsPlayerHasInHand(seat, hand); ++j)
                        if (Card(seat, hand, j)->GetPriority() > card->GetPriority())
                            EXPECT_TRUE(Card(seat, hand, j)->GetRect().Intersect(corner).IsEmpty())
                                << where << " card " << j << " over card " << i;
                }
                read.emplace_back(D().GetPosition(seat)->GetTotalTag(hand)->GetRect(), where + " total");
            }
        for (int seat = 0; seat < BJ_SEATS; ++seat) {
            BlackjackBetArea* area = D().GetBetArea(seat);
            for (int part = 0; part < BJ_MAX_HANDS; ++part)
                for (int i = 0; i <= area->GetTopChipIndex(seat, part); ++i) {
                    std::vector<zelActor*> chips{area->GetChip(seat, part, i), area->GetTwinChip(part, i)};
                    for (zelActor* chip : chips) {
                        if (!chip) continue;
                        const Rect r = chip->GetRect();
                        for (const auto& [rect, what] : read)
                            EXPECT_TRUE(r.Intersect(rect).IsEmpty())
                                << "seat " << seat << " part " << part << " chip " << i << " at " << r.left
                                << ", " << r.top << " over " << what;
                    }
                }
        }
        // The player's move, asked at the front seat.
        D().ShowActionDialog();
        ASSERT_NE(D().GetActionDialog(), nullptr);
        const Rect dialog = D().GetActionDialog()->GetRect();
        for (const Rect& card : ShownCards())
            EXPECT_TRUE(dialog.Intersect(card).IsEmpty())
                << "the dialog at " << dialog.left << ", " << dialog.top << " over a card at " << card.left
                << ", " << card.top;
        Screenshot((std::string("blackjack-tall-") + std::to_string(&c - cases)).c_str(), false);
        D().CloseActionDialog();
    }
}

} // namespace
} // namespace bjtest
