/*
 * Runs one machine as a cycle on phase: 0 takes bets, 1 waits for the holds on five dealt cards, 2
 * is the drawn hand, which settles at once and returns to 0. Commands enter through DoCommand,
 * DealOrDraw changes the cards, and the display's deal script answers with OnDealFinished, which
 * advances phase and then evaluates or settles. The advice worked out for the dealt hand is what
 * coaching compares the holds with at the draw. The display pointer is never null, so the calls
 * through it go untested.
 */
#include "games/videopoker/VideoPokerState.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/videopoker/VideoPokerPayTable.h"

#include <algorithm>
#include <cstdint>

namespace {

// The hold commands of the five cards and the tutorial's advice command.
constexpr int kFirstHoldCommand = 3208002;
constexpr int kTutorialCommand = 5007;
// Cashing out when the credits are worth more than this many dollars.
constexpr int64_t kCashOutAbove = 100000000;

} // namespace

// Runs inside DealOrDraw, so without a screen phase has already moved on when DealOrDraw returns,
// and after a draw the hand is settled too.
void VideoPokerDisplayBase::StartDealScript(VideoPokerState& state) {
    state.OnDealFinished();
}

VideoPokerState::VideoPokerState(VideoPokerDisplayBase* display)
    : m_poDisplay(display ? display : &m_oNoDisplay) {}

VideoPokerState::~VideoPokerState() = default;

// The denomination also decides whose player is used: with a negative one, GetMachinePlayer and
// GetDenominationIndex fall back to the base class, while the variant has its own test.
void VideoPokerState::PlayHeadless(int variant, int denomination, CasinoPlayer* player) {
    m_iHeadlessVariant = variant;
    m_iHeadlessDenomination = denomination;
    m_poHeadlessPlayer = player;
}

int VideoPokerState::GetVariant() {
    if (m_iHeadlessVariant >= 0) return m_iHeadlessVariant;
    CasinoShell* shell = GetCasinoShell();
    const int selection = shell ? shell->GetMachineSelection() : 0;
    return VideoPokerPayTable::IsVariant(selection) ? selection : 0;
}

int VideoPokerState::GetDenominationIndex() {
    return m_iHeadlessDenomination >= 0 ? m_iHeadlessDenomination
                                        : CasinoMachineState::GetDenominationIndex();
}

CasinoPlayer* VideoPokerState::GetMachinePlayer() {
    return m_iHeadlessDenomination >= 0 ? m_poHeadlessPlayer : CasinoMachineState::GetMachinePlayer();
}

bool VideoPokerState::UsesJokers() {
    return VideoPokerPayTable::UsesJokers(GetVariant());
}

// DealOrDraw and DealAttractHand come here just when there is no deck yet, so they do not rebuild
// an existing deck for a changed variant; that takes another NewGame.
void VideoPokerState::NewGame() {
    if (!deck) deck = std::make_unique<LogicalDeck>();
    deck->BuildDeck(VideoPokerPayTable::GetDeckType(GetVariant()));
    deck->Shuffle(true);
    phase = 0;
    m_oHand.Clear();
    ClearHeld();
    coachingCheck = 1;
    m_poDisplay->SetTutorialTopics(false);
    m_poDisplay->EnableCommand(kTutorialCommand, false);
}

void VideoPokerState::DoCommand(int command) {
    switch (command) {
    case VPC_BET_MAX:
        BetMaxCredits();
        m_poDisplay->OnBetChanged();
        if (GetCreditsBet() > 0) DealOrDraw();
        break;
    case VPC_BET_ONE:
        BetOneCredit();
        m_poDisplay->OnBetChanged();
        // Reaching the limit deals by itself: the fifth coin of five starts the hand without a
        // deal command.
        if (GetCreditsBet() == GetMaxCreditsCanBetForThisMachine()) DealOrDraw();
        break;
    case VPC_RELEASE_ALL:
        ClearHeld();
        m_poDisplay->RefreshHand();
        break;
    case VPC_HOLD_ALL:
        HoldAll();
        m_poDisplay->RefreshHand();
        break;
    case VPC_DEAL_OR_DRAW:
        DealOrDraw();
        break;
    case VPC_CASH_OUT:
        CashOut();
        m_poDisplay->PlaySound(SND_CASH_OUT);
        m_poDisplay->RefreshMeters();
        break;
    // Credits or a bet still in the machine lead to the credit dialog, even when the bankroll
    // cannot pay a coin.
    case VPC_BUY_CREDITS:
        // The bankroll must pay one coin: compared in full money, not whole dollars.
        if (GetCredits() == 0 && GetCreditsBet() == 0 && !CanAfford(1))
            m_poDisplay->ShowOutOfMoneyDialog();
        else
            m_poDisplay->ShowCreditDialog();
        break;
    default:
        break;
    }
}

int VideoPokerState::FindHeld(CardValue card) const {
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        if (card && held[i] == card) return i;
    return -1;
}

bool VideoPokerState::IsHeld(CardValue card) const {
    return FindHeld(card) >= 0;
}

// Takes the first free slot, so the holds stand in the order of choosing, not that of the hand.
// Zero marks a free slot, hence card 0 is refused; with all slots taken nothing happens.
void VideoPokerState::AddHeld(CardValue card) {
    if (!card || IsHeld(card)) return;
    for (CardValue& h : held)
        if (!h) {
            h = card;
            return;
        }
}

int VideoPokerState::CountHeld() const {
    int n = 0;
    for (CardValue h : held)
        n += h != 0;
    return n;
}

void VideoPokerState::ToggleHold(CardValue card) {
    int slot = FindHeld(card);
    if (slot >= 0)
        held[slot] = 0;
    else
        AddHeld(card);
    m_poDisplay->RefreshHand();
}

void VideoPokerState::ToggleHoldAtPosition(int position) {
    CardValue card = m_poDisplay->GetCardAtPosition(position);
    if (card) ToggleHold(card);
}

void VideoPokerState::ClearHeld() {
    for (CardValue& h : held)
        h = 0;
}

void VideoPokerState::HoldAll() {
    ClearHeld();
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        held[i] = m_oHand.GetCard(i);
}

void VideoPokerState::HoldAdvised() {
    ClearHeld();
    m_oAI.Advise(GetVariant(), m_oHand.GetCards());
    for (int i = 0; i < m_oAI.CountAdvised(); ++i)
        AddHeld(m_oHand.GetCard(m_oAI.GetAdvisedPositions()[i]));
}

// Equal counts, plus each held card found among the advised ones, make the two sets equal in
// whatever order, because AddHeld admits no card twice. Advised positions index the hand, so the
// advice must have been worked out for the present cards.
bool VideoPokerState::HoldsMatchAdvice() const {
    if (CountHeld() != m_oAI.CountAdvised()) return false;
    for (CardValue h : held) {
        if (!h) continue;
        bool found = false;
        for (int i = 0; i < m_oAI.CountAdvised(); ++i)
            found |= m_oHand.GetCard(m_oAI.GetAdvisedPositions()[i]) == h;
        if (!found) return false;
    }
    return true;
}

void VideoPokerState::DealOrDraw() {
    for (int c = 0; c < VP_HAND_SIZE; ++c)
        m_poDisplay->EnableCommand(kFirstHoldCommand + c, true);
    if (!deck) NewGame();
    if (phase == 0) {
        coachingCheck = 1;
        topHand = 0;
        deck->Shuffle(true);
        if (m_fnStacker) m_fnStacker(*deck);
        ClearHeld();
        m_oHand.Clear();
    } else if (phase == 1) {
        // A mismatch returns with phase still 1 and coachingCheck at 0, which is how the next draw
        // gets past this test; the next deal sets it to 1 again.
        if (m_poDisplay->IsCoachingOn() && coachingCheck) {
            coachingCheck = HoldsMatchAdvice() ? 1 : 0;
            if (!coachingCheck) {
                // The first draw against the advice is stopped; the next one goes ahead.
                ClearHeld();
                m_poDisplay->RefreshHand();
                m_poDisplay->StartTutorial();
                return;
            }
        }
        m_poDisplay->EnableCommand(kTutorialCommand, false);
    }
    m_poDisplay->PrepareDeal();
    // The loop works from a copy because removing and inserting cards changes the hand under it.
    CardValue before[VP_HAND_SIZE];
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        before[i] = m_oHand.GetCard(i);
    for (int i = 0; i < VP_HAND_SIZE; ++i) {
        if (before[i] && IsHeld(before[i])) continue;
        // A drawn card takes the screen slot of the card it replaces; the loop index serves when
        // the display does not show that card.
        int slot = before[i] ? m_poDisplay->FindCardSlot(before[i]) : i;
        if (slot < 0) slot = i;
        // On the deal the hand grows from empty and nothing is removed. On the draw it starts
        // full, so each replaced card leaves before its successor enters: the count goes 5, 4, 5
        // for every card not held.
        if (m_oHand.CountCards() == VP_HAND_SIZE) m_oHand.RemoveCard(before[i]);
        CardValue card = deck->DealCard();
        m_oHand.InsertCard(card);
        m_poDisplay->PutCardInSlot(slot, card);
    }
    ClearHeld();
    m_poDisplay->StartDealScript(*this);
}

void VideoPokerState::OnDealFinished() {
    ++phase;
    if (phase == 1) {
        // Must precede ShowAdvice: with phase at 1 this call also works out the advice shown
        // below.
        EvaluateHand();
        m_poDisplay->SetTutorialTopics(true);
        m_poDisplay->ShowAdvice(m_oAI.GetAdviceMessage());
        m_poDisplay->EnableCommand(kTutorialCommand, true);
        for (int c = 0; c < VP_HAND_SIZE; ++c)
            m_poDisplay->EnableCommand(kFirstHoldCommand + c, true);
    } else if (phase == 2) {
        SettleHand();
        m_poDisplay->SetTutorialTopics(false);
        m_poDisplay->EnableCommand(kTutorialCommand, false);
    }
}

int VideoPokerState::EvaluateHand() {
    int variant = GetVariant();
    int category = m_oAI.Classify(variant, m_oHand.GetCards());
    if (category == 0) topHand = 1;
    m_poDisplay->RefreshHand();
    if (phase == 1) m_oAI.Advise(variant, m_oHand.GetCards());
    return category;
}

int VideoPokerState::GetPayout(int category) {
    int coins = attract ? 1 : GetCreditsBet();
    return VideoPokerPayTable::GetPayout(GetVariant(), category, coins);
}

void VideoPokerState::SettleHand() {
    // Settled while the bet is still in place, since GetPayout reads it and SetCreditsBet(0) wipes
    // it.
    int payout = GetPayout(EvaluateHand());
    m_poDisplay->ShowWin(payout);
    phase = 0;
    // Added in 64 bits and capped: 2147483600 credits plus a payout of 250 would pass the 32-bit
    // limit and become 2147483647.
    if (!attract) SetCredits(int32_t(std::min<int64_t>(int64_t(GetCredits()) + payout, INT32_MAX)));
    SetCreditsBet(0);
    // With $100 coins, 1000000 credits are exactly the limit and stay in the machine; one more
    // credit cashes out.
    if (int64_t(GetCredits()) * GetCoinDollars() > kCashOutAbove) {
        CashOut();
        m_poDisplay->PlaySound(SND_CASH_OUT);
        m_poDisplay->RefreshMeters();
    }
    m_poDisplay->RefreshMeters();
}

void VideoPokerState::DealAttractHand() {
    if (!deck) NewGame();
    deck->Shuffle(true);
    if (m_fnStacker) m_fnStacker(*deck);
    attract = 1;
    // Phase 2 keeps EvaluateHand from working out advice, and SettleHand puts phase back to 0. The
    // attract flag has to stay set until then, as it makes the payout that of one coin and leaves
    // the credits alone.
    phase = 2;
    m_oHand.Clear();
    for (int slot = 0; slot < VP_HAND_SIZE; ++slot) {
        CardValue card = deck->DealCard();
        m_oHand.InsertCard(card);
        m_poDisplay->ShowCard(slot, card);
    }
    SettleHand();
    attract = 0;
}
