// The cards a seat holds: hiding, sorting and laying them out beside the seat,
// the tags under chosen cards, and the poker hands the evaluators value,
// natural or under the table's wild-card rules, whole or by the cards that
// count (a widow line, the turned widow cards, a stud hand's up or hole cards).
#include "games/poker/CardView.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"

namespace {

constexpr int32_t kWildSortBonus = 100;
// Card numbers: suit index x 13 + rank index, the ace rank index 0.
constexpr int32_t kThreeRankIndex = 2;
constexpr int32_t kNineRankIndex = 8;
constexpr int32_t kQueenOfSpadesNumber = 11;

bool IsCardNumber(int32_t lNumber) {
    return POKER_ASSERT(lNumber >= 0 && lNumber <= 51, "(lNumber >= 0) && (lNumber <= 51)");
}

Card* CardAt(const zelList* list, int i) {
    return list ? static_cast<Card*>(list->At(i)) : nullptr;
}

int Count(const zelList* list) {
    return list ? list->Size() : 0;
}

// Adds a card, converted, unless its number is no card's.
template <class Convert> void AddCard(PokerHand& h, const Card* c, Convert convert) {
    if (!c || !IsCardNumber(c->GetNumber())) return;
    PokerCard pc;
    h.AddCard(convert(pc, *c));
}

// Adds the cards of a list whose deal position (1 = the first card dealt, the
// last of the list) the test keeps, from the card dealt last on.
template <class Keep, class Convert>
void AddByDealPosition(PokerHand& h, const zelList* list, Keep keep, Convert convert) {
    const int n = Count(list);
    for (int i = 0; i < n; ++i)
        if (keep(n - i)) AddCard(h, CardAt(list, i), convert);
}

bool CheckStudGame() {
    return POKER_ASSERT(pokerGame && pokerGame->GetGameType() == PokerGame::STUDPOKER,
                        "pokerGame->GetGameType() == STUDPOKER");
}

bool IsFiveCardStud() {
    return pokerGame && pokerGame->GetGameNumber() == PokerGame::FIVE_CARD_STUD;
}

struct TagPlace {
    int set; // 0 first pair, 1 second pair, 2 hole cards
    int32_t cel, dx, dy;
};
constexpr TagPlace kTagPlaces[4] = {{0, 2, 4, 35}, {0, 0, 4, 33}, {1, 1, 4, 51}, {2, 2, 5, 35}};

} // namespace

PokerCard& PokerPlayer::ToPokerCard(PokerCard& pc, const Card& card) {
    pc = IsCardNumber(card.GetNumber()) ? Card::ToPokerCard(card.GetNumber()) : PokerCard();
    return pc;
}

PokerCard& PokerPlayer::ToPokerCardThreesNinesWild(PokerCard& pc, const Card& card) {
    ToPokerCard(pc, card);
    const int32_t rankIndex = card.GetNumber() % 13;
    if (card.GetNumber() >= 0 && card.GetNumber() <= 51 &&
        (rankIndex == kThreeRankIndex || rankIndex == kNineRankIndex))
        pc = PokerCard(WildRank, WildSuit);
    return pc;
}

PokerCard& PokerPlayer::ToPokerCardQueenOfSpadesWild(PokerCard& pc, const Card& card) {
    ToPokerCard(pc, card);
    if (card.GetNumber() == kQueenOfSpadesNumber) pc = PokerCard(WildRank, WildSuit);
    return pc;
}

void PokerPlayer::HideCards() {
    if (nSeatNumber != -1) HideCardTags();
    for (const zelList* list : {hand, handSecondRow})
        for (int i = 0; i < Count(list); ++i)
            if (Card* c = CardAt(list, i); c && c->GetView()) c->GetView()->Hide();
}

void PokerPlayer::ClearCards() {
    if (hand) hand->Clear();
    if (handSecondRow) handSecondRow->Clear();
}

void PokerPlayer::SortCards() {
    if (!hand) return;
    const int32_t rule = pokerGame ? pokerGame->GetWildCardRules() : 0;
    const int32_t variant = pokerGame ? pokerGame->GetVariant() : 0;
    const bool bLowball = variant == 6 || variant == 13;
    auto key = [rule](const Card* c) {
        PokerCard pc;
        const PokerCard wild(WildRank, WildSuit);
        bool bWild =
            (rule == PokerGame::WILD_THREES_AND_NINES && ToPokerCardThreesNinesWild(pc, *c) == wild) ||
            (rule == PokerGame::WILD_QUEEN_OF_SPADES && ToPokerCardQueenOfSpadesWild(pc, *c) == wild);
        return c->GetSortRank() + (bWild ? kWildSortBonus : 0);
    };
    // Each pass moves a card that belongs before its neighbour to the front;
    // cards of equal key do not keep their order.
    const int n = hand->Size();
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j) {
            Card* a = CardAt(hand, j);
            Card* b = CardAt(hand, j + 1);
            const int32_t ka = key(a), kb = key(b);
            if (bLowball ? kb < ka : kb > ka) {
                hand->Remove(b);
                hand->AddToFront(b);
            }
        }
}

void PokerPlayer::LayOutCards() {
    if (!hand || (pokerGame && !pokerGame->IsShowingCards())) return;
    const int n = hand->Size();
    for (int i = n - 1; i >= 0; --i) {
        Card* c = CardAt(hand, i);
        if (!c) continue;
        if (!c->GetView()) c->CreateView();
        const int32_t x = nSeatX + (LaysOutLeft() ? -85 : 86) + 13 * (n - 1 - i);
        c->GetView()->MoveTo(x, nSeatY + 8);
        c->ShowFace();
        c->GetView()->SetPriority(kCardPriority + (n - i));
    }
}

void PokerPlayer::SortAndLayOutCards() {
    SortCards();
    LayOutCards();
}

void PokerPlayer::LayOutCardsAtPriority(bool bFront) {
    if (!hand) return;
    const int n = hand->Size();
    for (int i = n - 1; i >= 0; --i) {
        Card* c = CardAt(hand, i);
        // A card never shown has nothing to show yet.
        if (!c || !c->GetView()) continue;
        CardView* v = c->GetView();
        v->MoveTo(nSeatX + (LaysOutLeft() ? -85 : 86) + 13 * (n - 1 - i), nSeatY + 8);
        v->SetPriority(bFront ? kCardPriority + 14 - i : 13 - i);
        v->Show();
    }
}

void PokerPlayer::TagCards(PokerHand cards, int16_t shTagType) {
    if (!POKER_ASSERT(shTagType >= 0 && shTagType <= 3, "(shTagType >= 0) && (shTagType <= 3)")) return;
    // A table that shows no cards has nothing to put a tag under.
    if (pokerGame && !pokerGame->IsShowingCards()) return;
    const TagPlace& place = kTagPlaces[shTagType];
    PokerSeatLabel* tags = place.set == 0   ? labels.firstPairTags
                           : place.set == 1 ? labels.secondPairTags
                                            : labels.holeTags;
    const int limit = place.set == 2 ? MAX_HOLE_TAGS : MAX_TAGS;
    int shTagToUse = 0;
    for (int nIndex = 0; nIndex < Count(hand); ++nIndex) {
        Card* c = CardAt(hand, nIndex);
        PokerCard pc;
        if (!c || !IsCardNumber(c->GetNumber()) || !cards.ContainsCard(ToPokerCard(pc, *c))) continue;
        if (!POKER_ASSERT(c->GetView() != nullptr, "((Card*)(hand->At(nIndex)))->cardview")) continue;
        // More matches than tags: the set is used up.
        if (!POKER_ASSERT(shTagToUse < limit,
                          place.set == 2 ? "shTagToUse < MAX_HOLE_TAGS" : "shTagToUse < MAX_TAGS"))
            return;
        PokerSeatLabel& tag = tags[shTagToUse++];
        if (!tag.bMade) continue;
        tag.cel = place.cel;
        tag.x = c->GetView()->GetViewX() + place.dx;
        tag.y = c->GetView()->GetViewY() + place.dy;
        tag.bShown = true;
    }
}

void PokerPlayer::HideCardTags() {
    for (PokerSeatLabel& t : labels.firstPairTags)
        t.bShown = false;
    for (PokerSeatLabel& t : labels.secondPairTags)
        t.bShown = false;
    for (PokerSeatLabel& t : labels.holeTags)
        t.bShown = false;
}

PokerHand PokerPlayer::GetPokerHand() const {
    PokerHand h;
    AddByDealPosition(
        h, hand, [](int) { return true; }, ToPokerCard);
    return h;
}

PokerHand PokerPlayer::GetPokerHandThreesNinesWild() const {
    PokerHand h;
    AddByDealPosition(
        h, hand, [](int) { return true; }, ToPokerCardThreesNinesWild);
    AddByDealPosition(
        h, handSecondRow, [](int) { return true; }, ToPokerCardThreesNinesWild);
    return h;
}

PokerHand PokerPlayer::GetPokerHandQueenOfSpadesWild() const {
    PokerHand h;
    AddByDealPosition(
        h, hand, [](int) { return true; }, ToPokerCardQueenOfSpadesWild);
    return h;
}

PokerHand PokerPlayer::GetCrossWidowLine(bool bSecondLine, int16_t shCardsToUse) const {
    POKER_ASSERT(Count(hand) == 5, "hand->Size() == 5");
    POKER_ASSERT(shCardsToUse >= 0, "shCardsToUse >= 0");
    POKER_ASSERT(shCardsToUse <= 5, "shCardsToUse <= 5");
    // Dealt top, left, bottom, right, centre: the lines cross at the fifth card.
    PokerHand h;
    AddByDealPosition(
        h, hand,
        [=](int k) { return shCardsToUse >= k && (k == 5 || (bSecondLine ? k % 2 == 0 : k % 2 == 1)); },
        ToPokerCard);
    return h;
}

PokerHand PokerPlayer::GetFourCardWidowHand(int16_t shCardsToUse) const {
    POKER_ASSERT(Count(hand) == 4, "hand->Size() == 4");
    POKER_ASSERT(shCardsToUse >= 0, "shCardsToUse >= 0");
    POKER_ASSERT(shCardsToUse <= 4, "shCardsToUse <= 4");
    PokerHand h;
    AddByDealPosition(
        h, hand, [=](int k) { return shCardsToUse >= k; }, ToPokerCard);
    return h;
}

PokerHand PokerPlayer::GetLogicalStudHandShowing() const {
    CheckStudGame();
    const int first = IsFiveCardStud() ? 2 : 3;
    PokerHand h;
    AddByDealPosition(
        h, hand, [=](int p) { return p >= first && p <= 6; }, ToPokerCard);
    return h;
}

PokerHand PokerPlayer::GetLogicalStudHandShowingThreesNinesWild() const {
    CheckStudGame();
    PokerHand h;
    AddByDealPosition(
        h, hand, [](int p) { return p >= 3 && p <= 6; }, ToPokerCardThreesNinesWild);
    AddByDealPosition(
        h, handSecondRow, [](int) { return true; }, ToPokerCardThreesNinesWild);
    return h;
}

PokerHand PokerPlayer::GetLogicalStudHandHidden() const {
    CheckStudGame();
    const int lastDown = IsFiveCardStud() ? 1 : 2;
    PokerHand h;
    AddByDealPosition(
        h, hand, [=](int p) { return p <= lastDown || p >= 7; }, ToPokerCard);
    return h;
}
