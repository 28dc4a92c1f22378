// The labels beside a seat as data: where each is made, what its lines say
// (the hand's name or ranks, the action and its amount) and whether it shows.
// A seat that never got labels (empty when reset) ignores every show and hide.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"

#include <cstdio>

namespace {

// The numbers set the order of the layers. Each text label takes its balloon's priority plus one
// so that it lies over the balloon, and the win markers at 500 stand above both.
constexpr int32_t kBalloonPriority = 400;
constexpr int32_t kMarkerPriority = 500;
// LayOutCards gives the cards of a hand kCardPriority + 1 up to kCardPriority + n, so a seven-card
// hand ends at +7, below the pair tags at +11 and the hole tags at +31.
constexpr int32_t kPairTagPriority = PokerPlayer::kCardPriority + 11;
constexpr int32_t kHoleTagPriority = PokerPlayer::kCardPriority + 31;
constexpr int32_t kHandTextWidth = 94;
constexpr int32_t kActionTextWidth = 83;
constexpr int32_t kTextHeight = 20;

// The table's flags of the human's wins, in their order.
constexpr int kHumanWonUncontested = 0;
constexpr int kHumanWonHigh = 1;
constexpr int kHumanWonLow = 2;

// The action lines by code: the first line's message and whether the amount follows.
struct ActionLine {
    // Codes are sparse, so they are searched for and not used as an index.
    int32_t code;
    int32_t message;
    // When false, the second line is written empty and the amount passed in is ignored.
    bool bAmount;
};
constexpr ActionLine kActionLines[] = {
    {1, STR_POKER_ACTION_BET, true},            // bet
    {2, STR_POKER_ACTION_RAISE, true},          // raise (and a first-round fixed-limit bet)
    {3, STR_POKER_ACTION_CALL, false},          // call
    {4, STR_POKER_ACTION_FOLD, false},          // fold
    {5, STR_POKER_ACTION_CHECK, false},         // check
    {6, STR_POKER_ACTION_BLIND, true},          // blind, or the stud bring-in
    {7, STR_POKER_ACTION_BIG_BLIND, true},      // a blind raising the first
    {9, STR_POKER_ACTION_ALL_IN, false},        // all in
    {10, STR_POKER_ACTION_PAYS_THE_POT, false}, // pays the pot
    {99, STR_POKER_ACTION_THINKING, false},     // thinking
    {100, STR_POKER_ACTION_STANDS_PAT, false},  // stands pat
    {101, STR_POKER_ACTION_DRAWS_1, false},     // draws 1 .. 5
    {102, STR_POKER_ACTION_DRAWS_2, false},
    {103, STR_POKER_ACTION_DRAWS_3, false},
    {104, STR_POKER_ACTION_DRAWS_4, false},
    {105, STR_POKER_ACTION_DRAWS_5, false},
};

void Show(PokerSeatLabel& l) {
    if (l.bMade) l.bShown = true;
}

// Needs no bMade test, because clearing the flag of a label that was never made changes nothing on
// the table.
void Hide(PokerSeatLabel& l) {
    l.bShown = false;
}

// Text and message number are stored together. Text put together in code, such as ranks or
// dollars, is stored with message 0.
void SetText(PokerSeatLabel& l, const char* text, int32_t message) {
    if (!l.bMade) return;
    CopyTextBounded(l.szText, text);
    l.message = message;
}

void SetMessage(PokerSeatLabel& l, int32_t message) {
    if (l.bMade) SetText(l, GetString(message), message);
}

// Making a label a second time does nothing: it keeps its position, text and shown state. To place
// it anew, bMade must be cleared first. A fresh label starts from the defaults, so nothing of an
// earlier use remains.
void MakeView(PokerSeatLabel& l, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (l.bMade) return;
    l = PokerSeatLabel();
    l.bMade = true;
    l.picture = picture;
    l.x = x, l.y = y;
    l.priority = priority;
}

void MakeText(PokerSeatLabel& l, int32_t width, int32_t justification, int32_t x, int32_t y,
              int32_t priority) {
    if (l.bMade) return;
    l = PokerSeatLabel();
    l.bMade = true;
    l.font = PokerSeatLabels::kFont;
    l.width = width;
    l.height = kTextHeight;
    l.justification = justification;
    l.x = x, l.y = y;
    l.priority = priority;
}

} // namespace

// The ace sits at both ends of the table, so 1 and 14 both give 'A', while 10 gives 'T'. Zero, a
// rank that is not set, gives 'x', and anything else outside 1-14 gives '?'.
char RankValueToChar(int32_t value) {
    static const char kRanks[] = "A23456789TJQKA";
    if (value == 0) return 'x';
    return value >= 1 && value <= 14 ? kRanks[value - 1] : '?';
}

void PokerPlayer::CreateHandLabels() {
    const bool left = LaysOutLeft();
    const int32_t justification = (left ? PokerSeatLabels::kJustifyRight : PokerSeatLabels::kJustifyLeft) |
                                  PokerSeatLabels::kJustifyMiddle;
    // The balloon has to be made first, since both text lines take their place and priority from
    // it. With nSeatX 300 on a left-hand layout the balloon is at 203 and its text at 198; on the
    // other side they are at 400 and 405.
    PokerSeatLabel& balloon = labels.handBalloon;
    MakeView(balloon, left ? PokerSeatLabels::kBalloonLeft : PokerSeatLabels::kBalloonRight,
             nSeatX + (left ? -97 : 100), nSeatY + 90, kBalloonPriority);
    const int32_t dx = left ? -5 : 5;
    MakeText(labels.handText, kHandTextWidth, justification, balloon.x + dx, balloon.y + 2,
             balloon.priority + 1);
    MakeText(labels.lowHandText, kHandTextWidth, justification, balloon.x + dx, balloon.y + 20,
             balloon.priority + 1);
    // The markers sit by the name plaque of the seat's character.
    int32_t px = 0, py = 0;
    Casino()->GetPlaqueAnchor(nCasinoPlayer, &px, &py);
    px += left ? 0 : 100;
    py -= 5;
    const int32_t mdx = left ? 4 : -2;
    MakeView(labels.uncontestedWinMarker, PokerSeatLabels::kUncontestedWinPicture, px, py, kMarkerPriority);
    MakeView(labels.showdownMarker, PokerSeatLabels::kShowdownPicture, px + mdx, py + 33, kMarkerPriority);
    MakeView(labels.showdownWinMarker, PokerSeatLabels::kShowdownWinPicture, px + mdx, py + 14,
             kMarkerPriority);
}

void PokerPlayer::CreateActionLabels() {
    const bool left = LaysOutLeft();
    const int32_t justification = (left ? PokerSeatLabels::kJustifyRight : PokerSeatLabels::kJustifyLeft) |
                                  PokerSeatLabels::kJustifyMiddle;
    // Takes the same spot and priority as the hand balloon, so the two cover each other if both
    // are shown. The amount line falls 20 below the balloon's top, level with the low hand's line.
    PokerSeatLabel& balloon = labels.actionBalloon;
    MakeView(balloon, left ? PokerSeatLabels::kBalloonLeft : PokerSeatLabels::kBalloonRight,
             nSeatX + (left ? -97 : 100), nSeatY + 90, kBalloonPriority);
    const int32_t dx = left ? 7 : 5;
    MakeText(labels.actionText, kActionTextWidth, justification, balloon.x + dx, balloon.y + 2,
             balloon.priority + 1);
    MakeText(labels.actionAmountText, kActionTextWidth, justification, balloon.x + dx,
             labels.actionText.y + 18, balloon.priority + 1);
    // Tags have no place of their own yet. TagCards sets the cel and the position from the card's
    // view each time it shows one, so the zeros here are never seen through that path.
    for (int i = 0; i < MAX_TAGS; ++i) {
        MakeView(labels.firstPairTags[i], PokerSeatLabels::kPairTagPicture, 0, 0, kPairTagPriority);
        MakeView(labels.secondPairTags[i], PokerSeatLabels::kPairTagPicture, 0, 0, kPairTagPriority);
    }
    for (PokerSeatLabel& tag : labels.holeTags)
        MakeView(tag, PokerSeatLabels::kHoleTagPicture, 0, 0, kHoleTagPriority);
}

void PokerPlayer::ShowHandCategory(uint8_t ucCategory) {
    SetMessage(labels.handText, GetPokerCategoryNameMessage(PokerCategory{ucCategory}));
    Show(labels.handBalloon);
    Show(labels.handText);
}

void PokerPlayer::ShowHandText(PokerSeatLabel& line, const PokerHandValue& value) {
    // A hand without a pair has no telling name, so its five ranks are spelled out: strength 13
    // with kickers 11, 9, 4 and 2 reads "K-J-9-4-2". A hand with fewer cards shows 'x' for each
    // kicker that is zero.
    if (value.GetCategory() == NoPair) {
        char text[POKER_LABEL_TEXT_SIZE];
        std::snprintf(
            text, sizeof text, "%c-%c-%c-%c-%c", RankValueToChar(value.GetStrength().ucValue),
            RankValueToChar(value.GetKicker1().ucValue), RankValueToChar(value.GetKicker2().ucValue),
            RankValueToChar(value.GetKicker3().ucValue), RankValueToChar(value.GetKicker4().ucValue));
        SetText(line, text, 0);
        return;
    }
    // The whole byte names the royal flush; any other value names its category.
    SetMessage(line, GetPokerCategoryNameMessage(PokerCategory{value.ucCategoryAndStrength}));
}

void PokerPlayer::ShowHandValue(const PokerHandValue& value) {
    ShowHandText(labels.handText, value);
    Show(labels.handBalloon);
    Show(labels.handText);
}

// Writes only the second line and leaves the balloon alone; the balloon is shown by ShowHandValue
// or ShowHandCategory.
void PokerPlayer::ShowLowHandValue(const PokerHandValue& value) {
    ShowHandText(labels.lowHandText, value);
    Show(labels.lowHandText);
}

void PokerPlayer::HideHandText() {
    Hide(labels.handText);
    Hide(labels.handBalloon);
}

void PokerPlayer::HideLowHandText() {
    Hide(labels.lowHandText);
}

void PokerPlayer::SetActionText(int32_t code, int32_t amount) {
    // A code not in the table, such as 8, keeps this first entry and so reads as a bet with its
    // amount.
    ActionLine line = kActionLines[0];
    for (const ActionLine& l : kActionLines)
        if (l.code == code) line = l;
    Show(labels.actionBalloon);
    if (labels.actionText.bMade) labels.actionText.font = PokerSeatLabels::kFont;
    SetMessage(labels.actionText, line.message);
    Show(labels.actionText);
    // The amount line is written on every call, even when it stays empty. Otherwise a call (code
    // 3) following a raise (code 2) would still show the raise's dollars.
    char dollars[32] = {};
    if (line.bAmount) FormatDollars(amount, dollars);
    SetText(labels.actionAmountText, dollars, 0);
    Show(labels.actionAmountText);
}

void PokerPlayer::HideActionText() {
    Hide(labels.actionText);
    Hide(labels.actionAmountText);
}

// Only ever raises a flag, and only for the human's seat at a live table; lowering it again is up
// to the table. The callers report the win even when the seat has no labels, because Show skips an
// unmade label without stopping them.
void PokerPlayer::TellTableHumanWon(int flag) {
    if (pokerGame && IsHumanSeat()) pokerGame->SetShowdownMarkerFlag(flag, true);
}

void PokerPlayer::ShowUncontestedWinMarker() {
    Show(labels.uncontestedWinMarker);
    TellTableHumanWon(kHumanWonUncontested);
}

void PokerPlayer::ShowShowdownWinMarker() {
    Show(labels.showdownWinMarker);
    TellTableHumanWon(kHumanWonHigh);
}

// The type is checked for the range 0-4 and then plays no part: each type shows the same picture
// and raises the same flag for the human.
void PokerPlayer::ShowShowdownMarker(int16_t shType) {
    // The half's kind does not change the picture.
    POKER_ASSERT(shType >= 0, "shType >= 0");
    POKER_ASSERT(shType <= 4, "shType <= 4");
    if (labels.showdownMarker.bMade) labels.showdownMarker.picture = PokerSeatLabels::kShowdownPicture;
    Show(labels.showdownMarker);
    TellTableHumanWon(kHumanWonLow);
}

void PokerPlayer::HideUncontestedWinMarker() {
    Hide(labels.uncontestedWinMarker);
}

void PokerPlayer::HideShowdownMarker() {
    Hide(labels.showdownMarker);
}

void PokerPlayer::HideShowdownWinMarker() {
    Hide(labels.showdownWinMarker);
}
