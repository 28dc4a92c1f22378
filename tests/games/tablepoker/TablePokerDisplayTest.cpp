// What the poker tables show and how they deal, watched tick by tick in the
// casino's window: the cards' cels, the deal with the dealer's arms (their
// opening once, the deck's card before every hand, the cards a frame apart
// after the hand's frame), a click that makes the rest of the deal instant,
// the deal without animation, arms' pictures too short for their hand, the
// action dialog's hint and keys, let it ride's three-card labels and result
// tags clear of the cards, every hand's name at the three tables clear of
// the name plates and the other hands' cards, and the felt's printing left
// in sight by the round's dialogs and the hands' labels.
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/CaribbeanStudLayout.h"
#include "games/tablepoker/CaribbeanStudRoom.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/LetItRideDisplay.h"
#include "games/tablepoker/LetItRideRoom.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/TablePokerDeal.h"
#include "games/tablepoker/TablePokerLayout.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "games/tablepoker/ThreeCardPokerDisplay.h"
#include "games/tablepoker/ThreeCardPokerRoom.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/games/tablepoker/TablePokerDealSession.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelButton.h"
#include "zellib/zelProp.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A table's felt as built into the main archive: where something is printed on it.
class Felt {
public:
    explicit Felt(int32_t picture) : m_poSprite(zeltest::LoadBuiltPicture("Dovra Casino 6.prf", picture)) {}
    bool Loaded() const { return m_poSprite != nullptr; }
    // The first point of the box, above the menu strip and outside the spots'
    // rings, where the felt is not bare green (a shadow on it still is); ""
    // when there is none.
    std::string FirstPrinted(const Rect& box, const TablePokerSpot* spots = nullptr, int count = 0) const {
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, 450); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.right, 640); ++x) {
                bool onSpot = false;
                for (int i = 0; i < count && !onSpot; ++i) {
                    const double dx = (x - spots[i].x) / 26.0, dy = (y - spots[i].y + 8) / 17.0;
                    onSpot = dx * dx + dy * dy <= 1;
                }
                uint32_t colour = 0;
                int kind = 0;
                m_poSprite->GetPixel(0, 0, x - m_poSprite->GetXOffset(0, 0), y - m_poSprite->GetYOffset(0, 0),
                                     &colour, &kind);
                const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
                if (!onSpot && !(g > r + 20 && g > b)) return std::to_string(x) + ", " + std::to_string(y);
            }
        return "";
    }
    std::string UnderDialog(zelPlane* dialog, const TablePokerSpot* spots, int count) const {
        if (!dialog || !MainPlane()) return "no dialog";
        const int32_t x = dialog->GetX() - MainPlane()->GetX(), y = dialog->GetY() - MainPlane()->GetY();
        return FirstPrinted(Rect(x, y, x + dialog->GetWidth(), y + dialog->GetHeight()), spots, count);
    }
    // Under a label's words, centred in its box.
    std::string UnderLabel(zelText* label) const {
        if (!label || label->IsHidden()) return "no label";
        const Rect box = label->GetRect();
        const int32_t w = label->GetTextWidth(), h = label->GetTextHeight();
        const int32_t x = (box.left + box.right - w) / 2, y = (box.top + box.bottom - h) / 2;
        return FirstPrinted(Rect(x, y, x + w, y + h));
    }

private:
    std::unique_ptr<TSprite> m_poSprite;
};

// A row of `count` cards from its first card, `step` apart.
Rect CardRow(const TablePokerPlace& first, int count, int32_t step) {
    return Rect(first.x, first.y, first.x + TP_CARD_WIDTH + (count - 1) * step, first.y + TP_CARD_HEIGHT);
}

// What a shown label's words (centred in its box) run under or past: a
// seat's name plate, another hand's cards, the screen's edge; "" when none.
// They must also stay over their own row, whose top edge their box may touch.
std::string UnderWords(zelText* label, const std::vector<Rect>& rows, const Rect& own) {
    if (!label || label->IsHidden()) return "no label";
    const Rect box = label->GetRect();
    const int32_t w = label->GetTextWidth(), h = label->GetTextHeight();
    const int32_t x = (box.left + box.right - w) / 2, y = (box.top + box.bottom - h) / 2;
    const Rect words(x, y, x + w, y + h);
    const std::string at = " (words at " + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (words.left < 0 || words.right > 640) return "the screen's edge" + at;
    for (int seat = 0; seat < 4; ++seat) {
        Character* c = g_poProductShell->GetSeatCharacter(seat);
        Plaque* plate = c ? c->GetPlaque() : nullptr;
        if (!plate || plate->IsHidden()) return "no plate at seat " + std::to_string(seat);
        if (!plate->GetRect().Intersect(words).IsEmpty())
            return "the plate of seat " + std::to_string(seat) + at;
    }
    for (const Rect& r : rows)
        if (!(r == own) && !r.Intersect(words).IsEmpty())
            return "cards at " + std::to_string(r.left) + ", " + std::to_string(r.top) + at;
    if (words.right <= own.left || words.left >= own.right) return "away from its cards" + at;
    return "";
}

// What the box covers: a hand's cards, a seat's name plate, or the felt's
// printing, the spots' rings too; "" when none of them.
std::string UnderBox(const Felt& felt, zelPlane* box, const std::vector<Rect>& rows) {
    if (!box || !MainPlane()) return "no box";
    const int32_t x = box->GetX() - MainPlane()->GetX(), y = box->GetY() - MainPlane()->GetY();
    const Rect r(x, y, x + box->GetWidth(), y + box->GetHeight());
    for (const Rect& cards : rows)
        if (!cards.Intersect(r).IsEmpty())
            return "cards at " + std::to_string(cards.left) + ", " + std::to_string(cards.top);
    for (int seat = 0; seat < 4; ++seat) {
        Character* c = g_poProductShell->GetSeatCharacter(seat);
        Plaque* plate = c ? c->GetPlaque() : nullptr;
        if (plate && !plate->GetRect().Intersect(r).IsEmpty())
            return "the plate of seat " + std::to_string(seat);
    }
    const std::string printed = felt.FirstPrinted(r);
    return printed.empty() ? "" : "printing at " + printed;
}

TEST(TablePokerCards, CelsOfTheCardPictures) {
    EXPECT_EQ(TablePokerCardCel(tptest::Card("As"), true), 0);
    EXPECT_EQ(TablePokerCardCel(tptest::Card("2s"), true), 1);
    EXPECT_EQ(TablePokerCardCel(tptest::Card("Ac"), true), 13);
    EXPECT_EQ(TablePokerCardCel(tptest::Card("Td"), true), 35);
    EXPECT_EQ(TablePokerCardCel(tptest::Card("Kh"), true), 51);
    EXPECT_EQ(TablePokerCardCel(tptest::Card("Kh"), false), 53);
    EXPECT_EQ(TablePokerCardCel(0, true), 53);
}

class ThreeCardPokerTable : public tptest::DealSession {
protected:
    ThreeCardPokerTable() : tptest::DealSession(12) {}
    void SetUp() override {
        if (!Start("Dee")) return;
        m_poShell->EnterGameRoom(ROOM_THREE_CARD_POKER, -1);
        ASSERT_TRUE(PassUntil([] { return g_poThreeCardPokerRoom != nullptr; }));
        ASSERT_TRUE(PassUntil([] {
            return g_poThreeCardPokerState->nCurrentSeat == 0 && g_poFinishedBettingDialog &&
                   g_poFinishedBettingDialog->IsOpen();
        }));
    }
    ThreeCardPokerState& S() { return *g_poThreeCardPokerState; }
    ThreeCardPokerDisplay& D() { return *g_poThreeCardPokerDisplay; }
    // The human antes $5 from the rack and is done.
    void BetAndDone() {
        Click(g_poThreeCardPokerRoom->GetBettingControls()->GetChipButton(1));
        Click(kThreeCardPokerSpots[THREE_CARD_ANTE].x, kThreeCardPokerSpots[THREE_CARD_ANTE].y - 8);
        Click(g_poFinishedBettingDialog->FindButton(0));
        ASSERT_TRUE(PassUntil([this] { return !S().IsAnySeatStillBetting(); }));
    }
    // Each tick until the deal ends: which hands hold how many cards, what
    // the arms and the deck show, how many times the deck's sound has played.
    struct Tick {
        int32_t time;
        int cards[5];
        int32_t armA;
        bool armsShown, deckShown;
        int deckSounds;
    };
    std::vector<Tick> WatchDeal() {
        std::vector<Tick> ticks;
        PassUntil([&] {
            Tick t{g_poShell->GetGameTime(),       {},
                   D().GetArmA()->GetView(),       D().GetArms().IsVisible(),
                   D().GetDeckProp()->IsVisible(), m_poShell->Count(SND_DECK_CARD)};
            for (int h = 0; h < 5; ++h)
                t.cards[h] = S().CountCards(h);
            ticks.push_back(t);
            return S().CountCards(DEALER_SEAT) == 3 && !g_poThreeCardPokerRoom->GetScript()->GetScript();
        });
        return ticks;
    }
    // The first tick at which the hand holds n cards, -1 never.
    static int FirstWith(const std::vector<Tick>& ticks, int hand, int n) {
        for (size_t i = 0; i < ticks.size(); ++i)
            if (ticks[i].cards[hand] >= n) return int(i);
        return -1;
    }
};

TEST_F(ThreeCardPokerTable, TheArmsDealEveryHandAfterTheDecksCard) {
    BetAndDone();

    const std::vector<Tick> ticks = WatchDeal();
    ASSERT_FALSE(ticks.empty());
    // The arms square the deck once, before the first card.
    const int firstCard = FirstWith(ticks, 2, 1);
    ASSERT_GT(firstCard, 0);
    int opening = 0;
    for (size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i].armA == PIC_TP_ARM_A_OPEN && ticks[i].armsShown) {
            EXPECT_LT(int(i), firstCard);
            ++opening;
        }
    EXPECT_GT(opening, 0);
    // Before each hand the deck's card slides off with its sound; each hand's
    // first two cards come together, the third a frame (2 ticks) later.
    int slides = 0;
    for (size_t i = 1; i < ticks.size(); ++i)
        slides += ticks[i].deckShown && !ticks[i - 1].deckShown;
    int hands = 0;
    for (int h : {2, 0, 1, 3, 4}) {
        const int two = FirstWith(ticks, h, 2), three = FirstWith(ticks, h, 3);
        if (two == -1) continue;
        ++hands;
        EXPECT_EQ(ticks[size_t(two)].deckSounds, hands) << h;
        EXPECT_EQ(FirstWith(ticks, h, 1), two) << h;
        EXPECT_EQ(ticks[size_t(three)].time - ticks[size_t(two)].time, 2) << h;
    }
    EXPECT_EQ(hands, 5);
    EXPECT_EQ(slides, hands);
    // Hand 0's cards come after the arm's 36th frame: at least 36 frames of 3 ticks after its deal began.
    const int seat0 = FirstWith(ticks, 0, 2), seat2Done = FirstWith(ticks, 2, 3);
    EXPECT_GT(ticks[size_t(seat0)].time - ticks[size_t(seat2Done)].time, 36 * 3);
    // The arms go back and are hidden when the deal is over.
    EXPECT_FALSE(ticks.back().armsShown);
}

TEST_F(ThreeCardPokerTable, AClickWhileTheArmsMoveDealsTheRestAtOnce) {
    BetAndDone();
    ASSERT_TRUE(PassUntil([this] { return D().GetArms().IsVisible() && S().CountCards(2) == 3; }));
    // A click on the table's empty felt.
    Click(320, 300);
    EXPECT_TRUE(S().bSkipAnimation);
    const std::vector<Tick> ticks = WatchDeal();
    // The other hands' three cards come at once, the arms still; the deck's
    // card still slides before every hand.
    const int32_t still = ticks.front().armA;
    int last = FirstWith(ticks, 2, 3);
    for (int h : {0, 1, 3, 4}) {
        const int at = FirstWith(ticks, h, 1);
        ASSERT_GT(at, last) << h;
        EXPECT_EQ(FirstWith(ticks, h, 3), at) << h;
        EXPECT_EQ(ticks[size_t(at)].armA, still) << h;
        bool slid = false;
        for (int i = last + 1; i < at; ++i)
            slid = slid || ticks[size_t(i)].deckShown;
        EXPECT_TRUE(slid) << h;
        last = at;
    }
    EXPECT_FALSE(S().bSkipAnimation);
}

class ThreeCardPokerTableStill : public ThreeCardPokerTable {
protected:
    ThreeCardPokerTableStill() { animations = 0; }
};

TEST_F(ThreeCardPokerTableStill, WithoutAnimationEachHandComesWhole20TicksApart) {
    BetAndDone();
    const std::vector<Tick> ticks = WatchDeal();
    int last = -1;
    for (int h : {2, 0, 1, 3, 4}) {
        const int at = FirstWith(ticks, h, 3);
        ASSERT_NE(at, -1) << h;
        EXPECT_EQ(FirstWith(ticks, h, 1), at) << h;
        // 20 ticks after a hand, 3 before the next, and the step between.
        if (last != -1) {
            EXPECT_EQ(ticks[size_t(at)].time - ticks[size_t(last)].time, 20 + 3 + 1) << h;
        }
        last = at;
    }
    for (const Tick& t : ticks)
        ASSERT_FALSE(t.armsShown || t.deckShown);
}

// A table whose arms' pictures end before the hands' frames: each hand still gets its cards.
class ShortArms : public TablePokerDealTable {
public:
    explicit ShortArms(ThreeCardPokerDisplay* d) : m_poDisplay(d) {}
    int GetNextHandToDeal() override { return m_poDisplay->GetNextHandToDeal(); }
    bool OpensWith(int hand) override { return m_poDisplay->OpensWith(hand); }
    void DealCard(int hand) override { m_poDisplay->DealCard(hand); }
    int GetCardsPerHand() const override { return 3; }
    void Refresh() override { m_poDisplay->Refresh(); }
    bool GetSkipAnimation() override { return false; }
    void ClearSkipAnimation() override {}
    zelProp* GetArmA() override { return m_poDisplay->GetArmA(); }
    zelProp* GetArmB() override { return m_poDisplay->GetArmB(); }
    zelProp* GetDeckProp() override { return m_poDisplay->GetDeckProp(); }
    const TablePokerDealTo* GetDealTo(int hand) override {
        static TablePokerDealTo shortened[5];
        const TablePokerDealTo* real = TablePokerDealTable::GetDealTo(hand);
        if (!real) return nullptr;
        shortened[hand] = {real->armA, real->armB, 100};
        return &shortened[hand];
    }
    bool CuesOnArmA() override { return true; }

private:
    ThreeCardPokerDisplay* m_poDisplay;
};

TEST_F(ThreeCardPokerTable, ArmsTooShortForTheirHandStillDealIt) {
    BetAndDone();
    // The round's own deal is set aside for one of the short table's.
    ASSERT_TRUE(PassUntil([] { return g_poThreeCardPokerRoom->GetScript()->GetScript() != nullptr; }));
    ShortArms table(&D());
    g_poThreeCardPokerRoom->GetScript()->SetScript(new TablePokerDealScript(&table));
    const std::vector<Tick> ticks = WatchDeal();
    for (int h : {2, 0, 1, 3, 4})
        EXPECT_NE(FirstWith(ticks, h, 3), -1) << h;
    EXPECT_EQ(S().CountAllCards(), 15);
}

TEST_F(ThreeCardPokerTable, TheActionDialogsHintAndKeys) {
    CasinoPlayer* me = GetPlayer(0);
    me->SetTutorialSwitch(true, ROOM_THREE_CARD_POKER);
    BetAndDone();
    ASSERT_TRUE(PassUntil([this] { return D().GetActionDialog() && D().GetActionDialog()->IsOpen(); }));
    EXPECT_TRUE(g_poThreeCardPokerRoom->IsMenuItemEnabled(CMD_TCP_FOLD));
    // t shows the advice's arrow, once however often it is asked for.
    m_oEvents.Type("t");
    Pass(2);
    m_oEvents.Type("t");
    Pass(2);
    ThreeCardPokerActionDialog* dialog = D().GetActionDialog();
    zelView* hint = dialog->FindView(0);
    ASSERT_NE(hint, nullptr);
    const bool fold = ThreeCardPokerAI::ShouldFoldHand(S().GetHand(0));
    const int32_t y = hint->GetY();
    zelButton* advised = dialog->FindButton(fold ? 0 : 1);
    EXPECT_LT(std::abs(y - advised->GetY()), 6);
    // Asked for the other button, the arrow stays where it is.
    dialog->ShowHint(fold ? 1 : 0);
    EXPECT_EQ(dialog->FindView(0), hint);
    EXPECT_EQ(hint->GetY(), y);
    // p plays.
    m_oEvents.Type("p");
    Pass(2);
    EXPECT_TRUE(S().bDecided[0]);
    EXPECT_FALSE(S().bFolded[0]);
    EXPECT_EQ(D().GetActionDialog(), nullptr);
    EXPECT_FALSE(g_poThreeCardPokerRoom->IsMenuItemEnabled(CMD_TCP_FOLD));
    EXPECT_EQ(S().GetBet(0, THREE_CARD_PLAY)->GetAmount(0, 0), (Money{5, 0}));
}

// The Bets in? and Your Move boxes cover nothing printed but the spots, the
// name over the human's hand stands clear of the pay tables, and the Round
// over box covers no printing at all, no spot, no cards and no plate.
TEST_F(ThreeCardPokerTable, TheRoundsBoxesAndTheHandsNameLeaveThePrintingInSight) {
    const Felt felt(PIC_TCP_TABLE);
    ASSERT_TRUE(felt.Loaded());
    EXPECT_EQ(felt.UnderDialog(g_poFinishedBettingDialog, kThreeCardPokerSpots, 12), "");
    BetAndDone();
    ASSERT_TRUE(PassUntil([this] { return D().GetActionDialog() && D().GetActionDialog()->IsOpen(); }));
    EXPECT_EQ(felt.UnderDialog(D().GetActionDialog(), kThreeCardPokerSpots, 12), "");
    for (int i = 0; i < 3; ++i)
        S().SetCard(0, i, tptest::Cards("Qh Qs Qd")[size_t(i)]);
    D().Refresh();
    EXPECT_EQ(felt.UnderLabel(D().GetLabel(0)), "");
    m_oEvents.Type("p");
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }));
    // Round over leaves every spot, card and plate in sight.
    std::vector<Rect> rows;
    for (const TablePokerPlace& first : kThreeCardPokerCards)
        rows.push_back(CardRow(first, 3, TCP_CARD_STEP));
    EXPECT_EQ(UnderBox(felt, g_poFinishedViewingResultsDialog, rows), "");
}

// Every seat's name plate hangs on bare felt: no spot's ring, no pay table
// or other printing under it, and no hand's cards.
void ExpectPlatesOnBareFelt(const Felt& felt, const TablePokerPlace* hands, int32_t step) {
    ASSERT_TRUE(felt.Loaded());
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        Player* p = g_poProductShell->GetSeatPlayer(seat);
        Character* c = p ? p->GetCharacterObject() : nullptr;
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->GetPlaque(), nullptr);
        const Rect plate = c->GetPlaque()->GetRect();
        EXPECT_EQ(felt.FirstPrinted(plate), "");
        // Named from the left edge of the screen, never past it.
        EXPECT_GE(c->GetPlaque()->GetNameText()->GetRect().left, 0);
        for (int hand = 0; hand < 4; ++hand) {
            const TablePokerPlace& first = hands[hand];
            const Rect cards(first.x, first.y, first.x + TP_CARD_WIDTH + 2 * step, first.y + TP_CARD_HEIGHT);
            EXPECT_TRUE(plate.Intersect(cards).IsEmpty()) << "cards at " << first.x << ", " << first.y;
        }
    }
}

TEST_F(ThreeCardPokerTable, TheNamePlatesLeaveTheSpotsCardsAndPrintingInSight) {
    ExpectPlatesOnBareFelt(Felt(PIC_TCP_TABLE), kThreeCardPokerCards, TCP_CARD_STEP);
}

// Every name a hand can show, the dealer's with his verdict and a folded
// seat's, stands whole: under no plate (which would hide its first letters),
// over no cards, over its own hand.
TEST_F(ThreeCardPokerTable, EveryHandsNameStandsClearOfThePlatesAndTheCards) {
    std::vector<Rect> rows;
    for (const TablePokerPlace& first : kThreeCardPokerCards)
        rows.push_back(CardRow(first, 3, TCP_CARD_STEP));
    const struct {
        const char* cards;
        int32_t name;
    } hands[] = {
        {"2c 7d 9h", STR_HAND_HIGH_CARD},       {"9h 9s Kd", STR_HAND_ONE_PAIR},
        {"2h 7h 9h", STR_HAND_FLUSH},           {"5c 6d 7h", STR_HAND_STRAIGHT},
        {"Qh Qs Qd", STR_HAND_THREE_OF_A_KIND}, {"5h 6h 7h", STR_HAND_STRAIGHT_FLUSH},
    };
    for (const auto& c : hands) {
        SCOPED_TRACE(c.cards);
        for (int hand = 0; hand < 5; ++hand) {
            for (int i = 0; i < 3; ++i)
                S().SetCard(hand, i, tptest::Cards(c.cards)[size_t(i)]);
            S().bHandFaceUp[hand] = 1;
        }
        D().Refresh();
        for (int hand = 0; hand < 5; ++hand) {
            SCOPED_TRACE(hand);
            zelText* label = D().GetLabel(hand);
            EXPECT_EQ(std::string(label->GetText()).rfind(GetString(c.name), 0), 0u) << label->GetText();
            EXPECT_EQ(UnderWords(label, rows, rows[size_t(hand)]), "");
        }
    }
    for (int hand = 0; hand < 4; ++hand) {
        S().bHandFaceUp[hand] = 0;
        S().bFolded[hand] = 1;
    }
    D().Refresh();
    for (int hand = 0; hand < 4; ++hand) {
        SCOPED_TRACE(hand);
        EXPECT_STREQ(D().GetLabel(hand)->GetText(), GetString(STR_TCP_FOLD));
        EXPECT_EQ(UnderWords(D().GetLabel(hand), rows, rows[size_t(hand)]), "");
    }
}

// ---------------------------------------------------------------- let it ride

// A card table of the casino, entered with its animations, speech and talk off.
class QuietTable : public casinotest::CasinoSessionFixture<> {
protected:
    explicit QuietTable(uint32_t seed) {
        m_uSeed = seed;
        m_iPassLimit = 6000;
    }
    void PrepareProfile(CasinoPlayer* p) override {
        p->GetGameSettings()->ucAnimations = 0;
        p->GetGameSettings()->ucSpeech = 0;
        p->GetGameSettings()->cTalkLevel = 0;
    }
    // The player enters the room's table; `ready` holds once the player's turn has come.
    template <class Ready> void Enter(const char* player, int room, Ready ready) {
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        StartCasino(new CasinoShell(MakeCasinoGame), player);
        m_poShell->EnterGameRoom(room, -1);
        ASSERT_TRUE(PassUntil(ready));
    }
};

class LetItRideTable : public QuietTable {
protected:
    LetItRideTable() : QuietTable(21) {}
    void SetUp() override {
        Enter("Ray", ROOM_LET_IT_RIDE, [] {
            return g_poLetItRideRoom && g_poLetItRideState && g_poLetItRideState->nCurrentSeat == 0;
        });
    }
};

TEST_F(LetItRideTable, ThreeCardsNameNoStraightOrFlushAndFoldedSeatsShowNoCards) {
    LetItRideState& s = *g_poLetItRideState;
    Click(kLetItRideSpots[0].x, kLetItRideSpots[0].y - 8);
    ASSERT_TRUE(PassUntil([] { return g_poLetItRideDisplay->GetActionDialog() != nullptr; }));
    // Three suited cards in a row are no straight flush yet on the label.
    for (int i = 0; i < 3; ++i)
        s.SetCard(0, i, tptest::Cards("5h 6h 7h")[size_t(i)]);
    g_poLetItRideDisplay->Refresh();
    EXPECT_STREQ(g_poLetItRideDisplay->GetLabel(0)->GetText(), GetString(STR_HAND_HIGH_CARD));
    // A pair says whether it is one the table pays: tens or better.
    const struct {
        const char* cards;
        int count;
        int32_t name;
    } pairs[] = {
        {"9h 9s Kd", 3, STR_LIR_HAND_LOW_PAIR},       {"Th Ts 2d", 3, STR_LIR_HAND_TENS_OR_BETTER},
        {"Ah 3s Ad", 3, STR_LIR_HAND_TENS_OR_BETTER}, {"2h 2s Kd Qc", 4, STR_LIR_HAND_LOW_PAIR},
        {"2h 2s Kd Kc", 4, STR_HAND_TWO_PAIR},
    };
    for (const auto& c : pairs) {
        for (int i = 0; i < c.count; ++i)
            s.SetCard(0, i, tptest::Cards(c.cards)[size_t(i)]);
        g_poLetItRideDisplay->Refresh();
        EXPECT_STREQ(g_poLetItRideDisplay->GetLabel(0)->GetText(), GetString(c.name)) << c.cards;
        s.SetCard(0, 3, 0);
    }
    for (int i = 0; i < 3; ++i)
        s.SetCard(0, i, tptest::Cards("5h 6h 7h")[size_t(i)]);
    g_poLetItRideDisplay->Refresh();
    // The face-up hand's cels; a face-down seat shows backs.
    EXPECT_EQ(g_poLetItRideDisplay->GetSeat(0)->GetCardView(0)->GetCel(), 3 * 13 + 4);
    for (int seat = 1; seat < 4; ++seat)
        if (s.CountCards(seat)) {
            EXPECT_EQ(g_poLetItRideDisplay->GetSeat(seat)->GetCardView(0)->GetCel(), 53);
        }
    // The keys: f pulls back (its command enabled), c lets it ride.
    m_oEvents.Type("f");
    Pass(2);
    EXPECT_FALSE(s.GetBet(0, 0)->HasBet(0, 0));
    EXPECT_TRUE(s.bDecided[0] || s.nStage == 1);
}

// A settled seat's WIN or LOSE tag stands by its hand, hiding no card, no
// hand's name and no spot, with every seat and the shared cards on the table.
TEST_F(LetItRideTable, TheResultTagOfASettledHandHidesNoCardAndNoSpot) {
    const Felt felt(PIC_LIR_TABLE);
    ASSERT_TRUE(felt.Loaded());
    LetItRideState& s = *g_poLetItRideState;
    LetItRideDisplay& d = *g_poLetItRideDisplay;
    const char* hands[4] = {"Qh Qs Qd", "2c 7d 9h", "Kc Kd 4s", "3h 8c Jd"};
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_FALSE(s.GetPlayer(seat)->IsEmpty()) << seat;
        for (int i = 0; i < 3; ++i)
            s.SetCard(seat, i, tptest::Cards(hands[seat])[size_t(i)]);
        s.bHandFaceUp[seat] = 1;
        s.nResult[seat] = seat % 2;
    }
    for (int i = 0; i < 2; ++i) {
        s.SetCard(0, 3 + i, tptest::Cards("5s 8d")[size_t(i)]);
        s.bCommunityUp[i] = 1;
    }
    d.Refresh();
    std::vector<Rect> shown;
    for (int seat = 0; seat < 4; ++seat) {
        for (int slot = 0; slot < 3; ++slot)
            shown.push_back(d.GetSeat(seat)->GetCardView(slot)->GetRect());
        zelText* label = d.GetLabel(seat);
        ASSERT_TRUE(label->IsVisible()) << seat;
        const Rect box = label->GetRect();
        const int32_t w = label->GetTextWidth(), h = label->GetTextHeight();
        shown.emplace_back((box.left + box.right - w) / 2, (box.top + box.bottom - h) / 2,
                           (box.left + box.right + w) / 2, (box.top + box.bottom + h) / 2);
    }
    for (int i = 0; i < 2; ++i)
        shown.push_back(d.GetCommunityView(i)->GetRect());
    // The spots' rings as the felt prints them.
    for (const TablePokerSpot& spot : kLetItRideSpots)
        shown.emplace_back(spot.x - 26, spot.y - 25, spot.x + 26, spot.y + 9);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        zelView* tag = d.GetSeat(seat)->GetResultTag();
        ASSERT_TRUE(tag->IsVisible());
        EXPECT_EQ(tag->GetCel(), seat % 2 ? LIR_TAG_WON : LIR_TAG_LOST);
        const Rect t = tag->GetRect();
        EXPECT_GE(t.left, 0);
        EXPECT_LE(t.right, 640);
        for (const Rect& r : shown)
            EXPECT_TRUE(t.Intersect(r).IsEmpty())
                << "tag at " << t.left << ", " << t.top << " over " << r.left << ", " << r.top;
        EXPECT_EQ(felt.FirstPrinted(t), "");
        // Still by its own hand: within a few pixels of its cards' box.
        const Rect first = d.GetSeat(seat)->GetCardView(0)->GetRect();
        const Rect last = d.GetSeat(seat)->GetCardView(2)->GetRect();
        const Rect near(first.left - 30, first.top - 30, last.right + 30, last.bottom + 30);
        EXPECT_EQ(t.Intersect(near), t);
    }
}

TEST_F(LetItRideTable, TheNamePlatesLeaveTheSpotsCardsAndPrintingInSight) {
    ExpectPlatesOnBareFelt(Felt(PIC_LIR_TABLE), kLetItRideCards, LIR_CARD_STEP);
}

// Every name a hand of three, four or five cards can show stands whole:
// under no plate, over no cards, over its own hand.
TEST_F(LetItRideTable, EveryHandsNameStandsClearOfThePlatesAndTheCards) {
    LetItRideState& s = *g_poLetItRideState;
    LetItRideDisplay& d = *g_poLetItRideDisplay;
    std::vector<Rect> rows;
    for (const TablePokerPlace& first : kLetItRideCards)
        rows.push_back(CardRow(first, 3, LIR_CARD_STEP));
    rows.push_back(CardRow(kLetItRideCommunity[0], 2, kLetItRideCommunity[1].x - kLetItRideCommunity[0].x));
    const struct {
        const char* cards;
        int32_t name;
    } hands[] = {
        {"2c 7d 9h", STR_HAND_HIGH_CARD},          {"9h 9s Kd", STR_LIR_HAND_LOW_PAIR},
        {"Th Ts 2d", STR_LIR_HAND_TENS_OR_BETTER}, {"Qh Qs Qd", STR_HAND_THREE_OF_A_KIND},
        {"2h 2s Kd Kc", STR_HAND_TWO_PAIR},        {"Qh Qs Qd Qc", STR_HAND_FOUR_OF_A_KIND},
        {"5c 6d 7h 8s 9c", STR_HAND_STRAIGHT},     {"2h 7h 9h Jh Kh", STR_HAND_FLUSH},
        {"Qh Qs Qd 4c 4h", STR_HAND_FULL_HOUSE},   {"5h 6h 7h 8h 9h", STR_HAND_STRAIGHT_FLUSH},
        {"Th Jh Qh Kh Ah", STR_HAND_ROYAL_FLUSH},
    };
    for (const auto& c : hands) {
        SCOPED_TRACE(c.cards);
        const std::vector<CardValue> cards = tptest::Cards(c.cards);
        for (int seat = 0; seat < 4; ++seat) {
            for (int i = 0; i < 5; ++i)
                s.SetCard(seat, i, i < int(cards.size()) ? cards[size_t(i)] : 0);
            s.bHandFaceUp[seat] = 1;
        }
        for (int i = 0; i < 2; ++i)
            s.bCommunityUp[i] = cards.size() > size_t(3 + i);
        d.Refresh();
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_STREQ(d.GetLabel(seat)->GetText(), GetString(c.name));
            EXPECT_EQ(UnderWords(d.GetLabel(seat), rows, rows[size_t(seat)]), "");
        }
    }
}

TEST_F(LetItRideTable, TheRoundsBoxesAndTheHandsNameLeaveThePrintingInSight) {
    const Felt felt(PIC_LIR_TABLE);
    ASSERT_TRUE(felt.Loaded());
    LetItRideState& s = *g_poLetItRideState;
    Click(kLetItRideSpots[0].x, kLetItRideSpots[0].y - 8);
    ASSERT_TRUE(PassUntil([] { return g_poLetItRideDisplay->GetActionDialog() != nullptr; }));
    EXPECT_EQ(felt.UnderDialog(g_poLetItRideDisplay->GetActionDialog(), kLetItRideSpots, 12), "");
    for (int i = 0; i < 3; ++i)
        s.SetCard(0, i, tptest::Cards("Qh Qs Qd")[size_t(i)]);
    g_poLetItRideDisplay->Refresh();
    EXPECT_EQ(felt.UnderLabel(g_poLetItRideDisplay->GetLabel(0)), "");
    ASSERT_TRUE(PassUntil([] {
        if (LetItRideActionDialog* d = g_poLetItRideDisplay->GetActionDialog(); d && d->IsOpen())
            d->OnButton(0);
        return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen();
    }));
    // Round over leaves every spot, card and plate in sight.
    std::vector<Rect> rows;
    for (const TablePokerPlace& first : kLetItRideCards)
        rows.push_back(CardRow(first, 3, LIR_CARD_STEP));
    rows.push_back(CardRow(kLetItRideCommunity[0], 2, kLetItRideCommunity[1].x - kLetItRideCommunity[0].x));
    EXPECT_EQ(UnderBox(felt, g_poFinishedViewingResultsDialog, rows), "");
}

// ---------------------------------------------------------------- Caribbean stud

class CaribbeanStudTable : public QuietTable {
protected:
    CaribbeanStudTable() : QuietTable(46) {}
    void SetUp() override {
        Enter("Tia", ROOM_CARIBBEAN_STUD, [] {
            return g_poCaribbeanStudRoom && g_poCaribbeanStudState &&
                   g_poCaribbeanStudState->nCurrentSeat == 0;
        });
    }
};

// Every name a hand can show, the dealer's with his verdict and a folded
// seat's, stands whole: under no plate, over no cards, over its own hand.
TEST_F(CaribbeanStudTable, EveryHandsNameStandsClearOfThePlatesAndTheCards) {
    CaribbeanStudState& s = *g_poCaribbeanStudState;
    CaribbeanStudDisplay& d = *g_poCaribbeanStudDisplay;
    std::vector<Rect> rows;
    for (const TablePokerPlace& first : kCaribbeanCards)
        rows.push_back(CardRow(first, 5, CS_CARD_STEP));
    const struct {
        const char* cards;
        int32_t name;
    } hands[] = {
        {"2c 7d 9h Jc 4s", STR_HAND_HIGH_CARD},       {"Ac Kd 9h Jc 4s", STR_HAND_HIGH_CARD},
        {"9h 9s Kd 2c 4d", STR_HAND_ONE_PAIR},        {"2h 2s Kd Kc 4d", STR_HAND_TWO_PAIR},
        {"Qh Qs Qd 2c 4d", STR_HAND_THREE_OF_A_KIND}, {"5c 6d 7h 8s 9c", STR_HAND_STRAIGHT},
        {"2h 7h 9h Jh Kh", STR_HAND_FLUSH},           {"Qh Qs Qd 4c 4h", STR_HAND_FULL_HOUSE},
        {"Qh Qs Qd Qc 4h", STR_HAND_FOUR_OF_A_KIND},  {"5h 6h 7h 8h 9h", STR_HAND_STRAIGHT_FLUSH},
        {"Th Jh Qh Kh Ah", STR_HAND_ROYAL_FLUSH},
    };
    for (const auto& c : hands) {
        SCOPED_TRACE(c.cards);
        for (int seat = 0; seat < 5; ++seat) {
            for (int i = 0; i < 5; ++i)
                s.SetCard(seat, i, tptest::Cards(c.cards)[size_t(i)]);
            s.bHandFaceUp[seat] = 1;
        }
        d.Refresh();
        for (int seat = 0; seat < 5; ++seat) {
            SCOPED_TRACE(seat);
            zelText* label = d.GetLabel(seat);
            EXPECT_EQ(std::string(label->GetText()).rfind(GetString(c.name), 0), 0u) << label->GetText();
            EXPECT_EQ(UnderWords(label, rows, rows[size_t(seat)]), "");
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        s.bHandFaceUp[seat] = 0;
        s.nAnteResult[seat] = CARIBBEAN_ANTE_RESULT_FOLDED;
    }
    d.Refresh();
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_STREQ(d.GetLabel(seat)->GetText(), GetString(STR_CS_FOLD));
        EXPECT_EQ(UnderWords(d.GetLabel(seat), rows, rows[size_t(seat)]), "");
    }
}

} // namespace
