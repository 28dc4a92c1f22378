// The blackjack table as the player sees it, drawn from the state: every card
// of the four seats and the dealer, the totals, the badge of each settled
// hand, the chips in each seat's circle (a doubled hand's second stack beside
// the first), the dealer's voice and his two arm layers, the cut card, and the
// three dialogs and the flick pad of the player's turns. It decides nothing:
// the round, the bets and the room call it whenever the table changed.
#pragma once
#include "casino/BetAreaDisplay.h"
#include "casino/CasinoDealer.h"
#include "games/blackjack/BlackjackState.h"
#include "zellib/platform/Rect.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <vector>

class BlackjackActionDialog;
class BlackjackCardCountDialog;
class zelDialogBox;
class BlackjackInsuranceDialog;
class FlickPad;
class zelActor;
class zelPlane;
class zelProp;
class zelView;

// Pictures of the table.
enum : int32_t {
    BJ_PIC_LAYOUT = 5000,
    BJ_PIC_CURSOR = PIC_BLACKJACK_CURSOR,
    BJ_PIC_CIRCLES = PIC_BLACKJACK_CIRCLES,
    BJ_PIC_DEALER_CARDS = PIC_BLACKJACK_DEALER_CARDS,
    BJ_PIC_DOUBLED_CARD = PIC_BLACKJACK_DOUBLED_CARD,
    BJ_PIC_ACTION_DIALOG = PIC_BLACKJACK_ACTION_DIALOG,
    BJ_PIC_ADVICE = PIC_BLACKJACK_ADVICE,
    BJ_PIC_ADVICE_WIDE = PIC_BLACKJACK_ADVICE_WIDE,
    BJ_PIC_CHART_MARKER = PIC_BLACKJACK_CHART_MARKER,
    BJ_PIC_CUT_CARD_SHOE = PIC_BLACKJACK_CUT_CARD_SHOE,
    BJ_PIC_REACH_FIRST_BACK = PIC_BLACKJACK_ARM,
    BJ_PIC_REACH_FIRST_FRONT = PIC_BLACKJACK_ARM + 1,
    BJ_PIC_REACH_BACK = PIC_BLACKJACK_ARM + 2,
    BJ_PIC_REACH_FRONT = PIC_BLACKJACK_ARM + 3,
    BJ_PIC_CARRY_BACK = PIC_BLACKJACK_ARM + 4,
    BJ_PIC_RETURN_BACK = PIC_BLACKJACK_ARM + 10,
    BJ_PIC_RETURN_FRONT = PIC_BLACKJACK_ARM + 11,
    BJ_PIC_CUT_BACK = PIC_BLACKJACK_ARM + 12,
    BJ_PIC_CUT_FRONT = PIC_BLACKJACK_ARM + 13,
    BJ_PIC_CUT_CARD_TABLE = PIC_BLACKJACK_CUT_CARD_TABLE,
    BJ_PIC_BADGES = PIC_BET_RESULT,
    BJ_PIC_COUNT_WINDOW = PIC_BLACKJACK_COUNT_WINDOW,
    BJ_PIC_CLOSE_BOX = PIC_TUTORIAL_CLOSE,
};
constexpr int BJ_CARD_BACK_CEL = 53;
// The badge of a hand lost to the dealer's blackjack whose insurance paid.
constexpr int32_t BJ_BADGE_INSURANCE_PAID = 6;
// The arm layers at rest.
constexpr int32_t BJ_ARM_BACK_PRIORITY = 150;
constexpr int32_t BJ_ARM_FRONT_PRIORITY = 151;

// A position's card picture (seats 0-3, the dealer 4).
int32_t GetBlackjackCardSet(int position);
// A face-up card's cel: suit (spades 0, clubs 1, diamonds 2, hearts 3) x 13 + ace-low rank - 1.
int32_t GetBlackjackCardCel(CardValue card);
// A result badge's cel, -1 for none (an open hand).
int32_t GetBlackjackBadgeCel(int result);
// The text of a hand's total tag: "17/7" for a soft total, else one number.
std::string FormatBlackjackTotal(int hard, int soft);

class BlackjackDisplay;

// One seat's circle: its chips, a doubled hand's twin stack, the insurance.
class BlackjackBetArea : public BetAreaDisplay {
public:
    BlackjackBetArea(BlackjackDisplay* display, int seat) : m_poDisplay(display), m_iSeat(seat) {}
    ~BlackjackBetArea() override;

    void AddChipView(int seat, int part, int index, int denomination) override;
    void RemoveChips(int seat, int part) override;
    void RemoveAllChips() override;
    // A doubled hand's base stack shows half its money; the twin chips the rest.
    Money GetStackAmount(int seat, int part) override;
    int32_t GetChipView() override;
    int32_t GetChipPriority() override { return 75; }
    int32_t GetChipX(int seat, int part) override;
    int32_t GetChipY(int seat, int part) override;
    int32_t GetTagX(int seat, int part) override;
    int32_t GetTagY(int seat, int part) override;
    // How far each chip of the part's stack climbs on the one below.
    int32_t GetChipStepY(int seat, int part) override;

    // The stack's place without the jitter.
    void GetStackPlace(int part, int32_t* x, int32_t* y) const;
    zelActor* GetTwinChip(int part, int index) const;

private:
    void RemoveTwins(int part);
    void ChooseTwinOffset(int part, const Rect& chip, int32_t width, int32_t* dx, int32_t* dy) const;
    // The climb of each chip of a stack whose first chip lies at `chip` (its
    // twin stack at twinOffset from it, when doubled): 4 pixels, less when
    // the stack would reach the index of a card or a total above it; sets
    // how many of its chips are shown.
    int32_t ChooseChipStep(int part, const Rect& chip, const int32_t* twinOffset);

    BlackjackDisplay* m_poDisplay;
    int m_iSeat;
    zelActor* m_apTwins[BJ_MAX_HANDS][CHIPS_PER_STACK] = {};
    // Where each part's twin stack stands from its base stack.
    int32_t m_aTwinOffset[BJ_MAX_HANDS][2] = {};
    int32_t m_aChipStep[BET_PARTS] = {4, 4, 4, 4};
    int m_aShownChips[BET_PARTS] = {CHIPS_PER_STACK, CHIPS_PER_STACK, CHIPS_PER_STACK, CHIPS_PER_STACK};
};

// The dealer's voice: he shows nothing of his own (the layout draws him).
class BlackjackDealerDisplay : public CasinoDealer {
public:
    bool MaySpeak() override;
};

// The cards, totals and badges of one position (0-3, the dealer 4).
class BlackjackPlayerDisplay : public zelObject {
public:
    BlackjackPlayerDisplay(BlackjackDisplay* display, int position);
    ~BlackjackPlayerDisplay() override;

    void Init(zelPlane* plane);
    void Refresh();
    void ShowAllHands();
    void ShowHand(int hand, bool faceUp);
    void ShowTotals();
    void ShowResults();
    int32_t GetTotalX(int hand) const;
    int32_t GetTotalY(int hand) const;

    zelView* GetCardView(int hand, int index) const;
    BetTag* GetTotalTag(int hand) const {
        return hand >= 0 && hand < BJ_MAX_HANDS ? m_apTotals[hand] : nullptr;
    }
    zelView* GetBadge(int hand) const {
        return hand >= 0 && hand < BJ_MAX_HANDS ? m_apBadges[hand] : nullptr;
    }

private:
    BlackjackDisplay* m_poDisplay;
    int m_iPosition;
    BetTag* m_apTotals[BJ_MAX_HANDS] = {};
    zelView* m_apBadges[BJ_MAX_HANDS] = {};
    zelView* m_apCards[BJ_MAX_HANDS][BJ_HAND_CARDS] = {};
};

class BlackjackDisplay : public zelObject {
public:
    explicit BlackjackDisplay(BlackjackState* state);
    ~BlackjackDisplay() override;

    // The title, the five positions, the four circles, the dealer, the arm
    // layers and the cut card.
    void Init(zelPlane* plane);
    void RefreshAll();
    // The seat's circle rebuilds that stack.
    void ShowSeatStack(int seat, int part);
    void ShowCard(int position, int hand, int index, bool faceUp);
    int32_t GetCardPicture(int position, int hand, int index) const;
    int32_t GetCardX(int position, int hand, int index) const;
    int32_t GetCardY(int position, int hand, int index) const;
    bool IsCardFaceDown(int position, int hand, int index) const;
    void EnableActionCommands(bool on);
    // The hole card turned and its total shown.
    void ShowHoleCard();

    // ---- the player's dialogs and the flick pad
    // What the seat's hands take on the table: their cards, one more card
    // each and their total tags.
    Rect GetSeatHandsArea(int seat) const;
    // Where the cards on the table, and the ones each hand is about to be
    // dealt, show their rank and suit, and where the hands' totals stand.
    std::vector<Rect> GetReadingAreas() const;
    // The dialog stays where it is unless it hides a hand on the table; then
    // it moves where it hides none of the seat's hands, as little of the
    // other hands as it can and nearest its place, above the menu bar.
    void KeepClearOfSeat(zelDialogBox* dialog, int seat) const;
    // The tutorial's panel, open at its present size, moves where it hides no
    // card, total or circle of the seats in play, no open dialog and no chip
    // rack button; when the table leaves no such place, where it hides none
    // of the seat's hands, the dealer's, a dialog or a button and as little of
    // the other hands as it can, nearest its place, above the menu bar. True
    // when it moved.
    bool KeepTutorialClear(zelDialogBox* panel, int seat) const;
    void ShowInsuranceDialog();
    void CloseInsuranceDialog();
    void ShowActionDialog();
    void CloseActionDialog();
    void ShowCardCountDialog();
    void CloseCardCountDialog();

    BlackjackState* GetState() const { return m_poState; }
    BlackjackPlayerDisplay* GetPosition(int position) const {
        return position >= 0 && position <= BJ_DEALER ? m_apPositions[position] : nullptr;
    }
    BlackjackBetArea* GetBetArea(int seat) const {
        return seat >= 0 && seat < BJ_SEATS ? m_apBetAreas[seat] : nullptr;
    }
    BlackjackDealerDisplay* GetDealer() const { return m_poDealer; }
    zelProp* GetArmBack() const { return m_poArmBack; }
    zelProp* GetArmFront() const { return m_poArmFront; }
    zelView* GetCutCard() const { return m_poCutCard; }
    zelView* GetLayout() const { return m_poLayout; }
    BlackjackInsuranceDialog* GetInsuranceDialog() const { return m_poInsuranceDialog; }
    BlackjackActionDialog* GetActionDialog() const { return m_poActionDialog; }
    BlackjackCardCountDialog* GetCardCountDialog() const { return m_poCardCountDialog; }
    FlickPad* GetFlickPad() const { return m_poFlickPad; }
    // The arm layers are up (a click then hurries the deal).
    bool IsArmVisible() const;
    // The hole card shows (the dealer's blackjack, or his turn came).
    bool holeCardShown = false;

private:
    // Calls card(x, y, sideways) for every card place of the seat's hands (the
    // cards dealt and one more each) and tag(rect) for each hand's total tag.
    template <class Card, class Tag> void ForEachHandPlace(int seat, Card card, Tag tag) const;

    BlackjackState* m_poState;
    zelPlane* m_poPlane = nullptr;
    BlackjackPlayerDisplay* m_apPositions[BJ_SEATS + 1] = {};
    BlackjackBetArea* m_apBetAreas[BJ_SEATS] = {};
    FlickPad* m_poFlickPad = nullptr;
    BlackjackDealerDisplay* m_poDealer = nullptr;
    BlackjackInsuranceDialog* m_poInsuranceDialog = nullptr;
    BlackjackActionDialog* m_poActionDialog = nullptr;
    BlackjackCardCountDialog* m_poCardCountDialog = nullptr;
    zelProp* m_poArmBack = nullptr;
    zelProp* m_poArmFront = nullptr;
    zelView* m_poCutCard = nullptr;
    zelView* m_poLayout = nullptr;
};
