/*
 * Runs a round of video blackjack from the bet to the payout. A machine button sets the bet, Deal
 * resets the round and starts a script, and the player's actions move currentHand from hand 1 to a
 * split hand 2 and then to 0, when the dealer's script or the hole card script ends in EndRound.
 * RunScriptState carries each script one step at a time, so a display can pace the steps while the
 * base display loops through them at once. Stakes are held in credits, but half credits and
 * insurance go through the player's bankroll as money.
 */
#include "games/videoblackjack/VideoBlackjackState.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "zellib/platform/Assert.h"

namespace {

// Checked between rounds in Deal. A round starts with at most 29 cards counted and can use 18
// more, three hands of six, so 47 of the 52 cards are enough and the deck cannot run out in
// mid-round.
constexpr int kReshuffleAt = 30;
constexpr int kDollarCoin = 3;

} // namespace

// The step delay is read and dropped here. A step may itself start another script, which then runs
// to its end inside this loop before the outer one goes on.
void VideoBlackjackDisplayBase::StartScript(VideoBlackjackState& state, VideoBlackjackScript script) {
    int delay = 0;
    for (int s = 0; s >= 0;)
        s = state.RunScriptState(script, s, &delay);
}

// The display is borrowed, not owned, and must outlive the state. With none given the pointer goes
// to the member that shows nothing, so the round's code calls it without a null check.
VideoBlackjackState::VideoBlackjackState(VideoBlackjackDisplayBase* display)
    : m_poDisplay(display ? display : &m_oNoDisplay) {}

VideoBlackjackState::~VideoBlackjackState() = default;

// A denomination of 0 or more switches both the coin and the player to the values given here; a
// variant of 0 or more switches the variant by itself. The player pointer is kept, not owned.
void VideoBlackjackState::PlayHeadless(int denomination, int variant, CasinoPlayer* player) {
    m_iHeadlessDenomination = denomination;
    m_iHeadlessVariant = variant;
    m_poHeadlessPlayer = player;
}

int VideoBlackjackState::GetDenominationIndex() {
    if (m_iHeadlessDenomination >= 0) return m_iHeadlessDenomination;
    // The machine takes $1, $5, $25 and $100 coins; at any other (a cent coin
    // would halve whole dollars and give insurance away) it plays $1.
    const int index = CasinoMachineState::GetDenominationIndex();
    // A coin index of 5, for example, is not on offer and plays as index 3.
    return IsVideoBlackjackCoin(index) ? index : kDollarCoin;
}

bool IsVideoBlackjackCoin(int denomination) {
    return denomination == 3 || denomination == 4 || denomination == 6 || denomination == 8;
}

// The headless denomination decides, not the pointer: a headless machine with a null player
// answers null, which the bankroll checks below treat as no money.
CasinoPlayer* VideoBlackjackState::GetMachinePlayer() {
    return m_iHeadlessDenomination >= 0 ? m_poHeadlessPlayer : CasinoMachineState::GetMachinePlayer();
}

int VideoBlackjackState::GetVariant() {
    if (m_iHeadlessVariant >= 0) return m_iHeadlessVariant;
    // The floor and the games menu write the machine selection.
    CasinoShell* shell = GetCasinoShell();
    // Without a shell the standard machine is played.
    return shell && shell->GetMachineSelection() == 1 ? 1 : 0;
}

// ---- rules

int VideoBlackjackState::GetNumCards(int hand) const {
    // A hand outside 0 to 2 counts as empty, which lets callers pass an index before checking it.
    if (hand < 0 || hand > 2) return 0;
    // A slot of 0 is empty. Cards fill the slots from the left, so the count is also the next free
    // slot, and AddCard uses it that way.
    int n = 0;
    for (CardValue c : hands[hand])
        n += c != 0;
    return n;
}

int VideoBlackjackState::GetCardValue(CardValue card) {
    int rank = GetRank(card);
    // The ace has to be tested before the face cards, or the test for 10 and above would count it
    // as 10. GetHandTotal lowers it to 1 where needed.
    if (rank == RANK_ACE) return 11;
    if (rank >= 10) return 10;
    return rank;
}

int VideoBlackjackState::GetHandTotal(int hand, bool withHoleCard) const {
    if (hand < 0 || hand > 2) return 0;
    int total = 0, aces = 0;
    // Slot 0 is the card dealt first, the dealer's face-down one, so starting at slot 1 gives the
    // total of what the player can see.
    for (int s = withHoleCard ? 0 : 1; s < VB_MAX_CARDS_PER_HAND; ++s) {
        CardValue c = hands[hand][s];
        if (!c) continue;
        total += GetCardValue(c);
        aces += IsAce(c);
    }
    // Turns one ace at a time from 11 into 1 until the hand fits. Ace, ace, 9 starts at 31, drops
    // once to 21 and stops, with one ace still counting 11.
    while (total > 21 && aces-- > 0)
        total -= 10;
    return total;
}

bool VideoBlackjackState::IsBlackjack(int hand) const {
    if (GetNumCards(hand) != 2 || GetHandTotal(hand) != 21) return false;
    // After a split a player's ace and ten are a plain 21, paid even money; the dealer's blackjack
    // is not affected by the split.
    return hand == VB_DEALER_HAND || !split;
}

// Does not look for a bust itself; GetHandResult has ruled that out before it asks. A dealer's 21
// of any number of cards defeats the six cards, and the totals then decide.
bool VideoBlackjackState::IsSixCardWin(int hand) const {
    return GetNumCards(hand) == VB_MAX_CARDS_PER_HAND && GetHandTotal(VB_DEALER_HAND) != 21;
}

bool VideoBlackjackState::IsFiveCard21(int hand) const {
    return GetNumCards(hand) == 5 && GetHandTotal(hand) == 21;
}

bool VideoBlackjackState::IsTripleSevens(int hand) const {
    if (GetNumCards(hand) != 3) return false;
    for (int s = 0; s < 3; ++s)
        if (GetRank(hands[hand][s]) != 7) return false;
    return true;
}

bool VideoBlackjackState::IsSuited678(int hand) const {
    if (GetNumCards(hand) != 3) return false;
    const CardValue* h = hands[hand];
    // The suits are compared first, so the loop has just the ranks left to check. Three cards that
    // set all three flags must be one 6, one 7 and one 8, in whatever order they were dealt.
    if (GetSuit(h[0]) != GetSuit(h[1]) || GetSuit(h[1]) != GetSuit(h[2])) return false;
    bool six = false, seven = false, eight = false;
    for (int s = 0; s < 3; ++s) {
        six |= GetRank(h[s]) == 6;
        seven |= GetRank(h[s]) == 7;
        eight |= GetRank(h[s]) == 8;
    }
    return six && seven && eight;
}

bool VideoBlackjackState::IsBonusHand(int hand) {
    if (GetVariant() != 1) return false;
    return IsFiveCard21(hand) || IsTripleSevens(hand) || IsSuited678(hand);
}

// The order of the tests is the rule book. A busted player has lost even if the dealer busts as
// well, and a bonus hand is recognised before the tie, so three sevens against a dealer's 21 are
// paid and not pushed.
int VideoBlackjackState::GetHandResult(int whichHand) {
    if (whichHand != VB_PLAYER_HAND1 && whichHand != VB_PLAYER_HAND2)
        ZEL_ASSERT_EXPR("whichHand==VB_PLAYER_HAND1 || whichHand==VB_PLAYER_HAND2");
    if (whichHand == VB_PLAYER_HAND2 && !split) return VB_NO_HAND;
    if (Busted(whichHand)) return VB_BUST;
    bool dealerBlackjack = IsBlackjack(VB_DEALER_HAND);
    if (dealerBlackjack && IsBlackjack(whichHand)) return VB_PUSH;
    if (IsBlackjack(whichHand)) return VB_BLACKJACK;
    if (Busted(VB_DEALER_HAND)) return VB_WIN;
    if (IsSixCardWin(whichHand)) return VB_WIN;
    if (IsBonusHand(whichHand)) return VB_BONUS;
    if (IsTie(whichHand)) return VB_PUSH;
    // Equal totals have returned as a push above, so what is left is a plain comparison.
    return GetHandTotal(whichHand) <= GetHandTotal(VB_DEALER_HAND) ? VB_LOSE : VB_WIN;
}

// The factor is the winnings per credit bet, without the stake, which GetHandPayout adds.
double VideoBlackjackState::GetPayoutFactor(int code) {
    switch (code) {
    case VB_BLACKJACK:
        return 1.5;
    case VB_WIN:
    case VB_PUSH:
        return 1.0;
    case VB_BONUS:
        return 2.0;
    default:
        return 0.0;
    }
}

int VideoBlackjackState::GetResultSound(int code) {
    switch (code) {
    case VB_BLACKJACK:
        return SND_VB_BLACKJACK;
    case VB_WIN:
        return SND_VB_WIN;
    case VB_PUSH:
        return SND_VB_PUSH;
    case VB_BONUS:
        return SND_VB_BONUS;
    default:
        return SND_VB_LOSE;
    }
}

// Not a plain query: the half credit and the insurance are paid to the player as money while the
// credits are worked out. Calling it twice for one hand would pay them twice.
int32_t VideoBlackjackState::GetHandPayout(int whichHand) {
    int code = GetHandResult(whichHand);
    double factor = GetPayoutFactor(code);
    int32_t bet = whichHand >= 1 && whichHand <= 2 ? handBet[whichHand] : 0;
    int32_t payout = 0;
    if (code == VB_PUSH) {
        payout = bet;
    } else if (code != VB_LOSE && code != VB_BUST && code != VB_NO_HAND) {
        // The winnings are cut to whole credits. A blackjack on 3 credits returns 3 + 4 = 7, with
        // the half left over from 4.5 paid in money on the next line; a bonus hand on 2 credits
        // returns 2 + 4 = 6.
        payout = bet + int32_t(bet * factor);
        if (factor == 1.5 && bet % 2 == 1) PayHalfCredit();
    }
    // Insurance belongs to the round and not to a hand, so it is settled with hand 1 alone and a
    // round cannot settle it twice.
    if (whichHand == VB_PLAYER_HAND1 && IsBlackjack(VB_DEALER_HAND) && insuranceTaken) {
        payout = bet;
        // Insurance pays 2 to 1: with the bet back the cost comes back too, and the round nets zero.
        PayToPlayer(GetInsuranceCost());
    }
    return payout;
}

int32_t VideoBlackjackState::GetRoundPayout() {
    int32_t payout = GetHandPayout(VB_PLAYER_HAND1);
    if (split) payout += GetHandPayout(VB_PLAYER_HAND2);
    return payout;
}

namespace {

// Half of an amount of whole dollars: 50 cents more when the dollars are odd.
Money HalfOf(const Money& m) {
    // The cents of the argument are not read, so it must be whole dollars: $25 gives 12 dollars
    // and 50 cents.
    return MakeMoney(m.dollars / 2, m.dollars % 2 ? 50 : 0);
}

} // namespace

// Credits are whole numbers, so the odd half goes to the bankroll: $2.50 on a $5 coin.
void VideoBlackjackState::PayHalfCredit() {
    PayToPlayer(HalfOf(CreditsToMoney(1)));
}

// Worked out from the current bet, so it has to be asked before PayRound sets the bet to 0. Three
// $5 credits make $15 and cost $7.50 to insure.
Money VideoBlackjackState::GetInsuranceCost() {
    return HalfOf(CreditsToMoney(GetCreditsBet()));
}

// Counts the bankroll alone. Credits on the machine do not help here, unlike in
// CanAffordDoubleBet.
bool VideoBlackjackState::CanAffordInsurance() {
    CasinoPlayer* p = GetMachinePlayer();
    Money bankroll = p ? p->GetBankroll() : Money{};
    return bankroll >= GetInsuranceCost();
}

bool VideoBlackjackState::BuyInsurance() {
    if (!CanAffordInsurance()) return false;
    // A negative payment takes the cost out of the bankroll.
    PayToPlayer(Money{} - GetInsuranceCost());
    return true;
}

// A currentHand of 0 means that no player hand is on turn, so Hit, Stand and DoubleDown are
// refused while the dealer plays and after the round.
bool VideoBlackjackState::CanHit() const {
    return currentHand != 0 && !Busted(currentHand) && GetNumCards(currentHand) < VB_MAX_CARDS_PER_HAND;
}

bool VideoBlackjackState::CanStand() const {
    return currentHand != 0 && !Busted(currentHand);
}

bool VideoBlackjackState::CanDouble() {
    return currentHand != 0 && GetNumCards(currentHand) == 2 && CanAffordDoubleBet();
}

bool VideoBlackjackState::CanSplit() {
    // Compares card values and not ranks, so a king and a ten may be split. A second split is
    // refused by the split flag.
    return GetVariant() != 1 && !split && CanAffordDoubleBet() && GetNumCards(VB_PLAYER_HAND1) == 2 &&
           GetCardValue(hands[VB_PLAYER_HAND1][0]) == GetCardValue(hands[VB_PLAYER_HAND1][1]);
}

// Changes state when it answers true: insuranceOffered is set, so the next call answers false and
// UpdateActionButtons goes on to the actions.
bool VideoBlackjackState::ShouldOfferInsurance() {
    if (insuranceOffered) return false;
    if (GetNumCards(VB_PLAYER_HAND1) > 2 || GetNumCards(VB_PLAYER_HAND2) > 2) return false;
    // Slot 1 is the dealer's face-up card; an ace in the hole does not bring the offer.
    if (GetNumCards(VB_DEALER_HAND) != 2 || !IsAce(hands[VB_DEALER_HAND][1])) return false;
    // Insurance is paid from the bankroll: a Yes it cannot pay would buy nothing.
    if (!CanAffordInsurance()) return false;
    insuranceOffered = true;
    return true;
}

bool VideoBlackjackState::CanAffordDoubleBet() {
    int hand = currentHand >= 1 && currentHand <= 2 ? currentHand : VB_PLAYER_HAND1;
    CasinoPlayer* p = GetMachinePlayer();
    Money bankroll = p ? p->GetBankroll() : Money{};
    // Credits and bankroll are added up as money, because a second stake may be paid partly from
    // each.
    return bankroll + CreditsToMoney(GetCredits()) >= CreditsToMoney(handBet[hand]);
}

// Must run before the hand's bet is doubled, since it takes the bet as it stands for the extra
// stake.
void VideoBlackjackState::PayDoubleBet() {
    if (!CanAffordDoubleBet()) ZEL_ASSERT_EXPR("CanAffordDoubleBet()");
    int hand = currentHand >= 1 && currentHand <= 2 ? currentHand : VB_PLAYER_HAND1;
    int32_t stake = handBet[hand];
    if (GetCredits() >= stake) {
        SetCredits(GetCredits() - stake);
    } else {
        // The credits go first and the bankroll pays the rest: a stake of 5 with 2 credits left
        // empties the credits and takes 3 coins.
        int32_t rest = stake - GetCredits();
        SetCredits(0);
        PayToPlayer(Money{} - CreditsToMoney(rest));
    }
    SetCreditsBet(GetCreditsBet() * 2);
}

void VideoBlackjackState::PaySplitBet() {
    if (!CanAffordDoubleBet()) ZEL_ASSERT_EXPR("CanAffordDoubleBet()");
    // Hand 1 still has two cards at a split and cannot have been doubled, so the round's bet is
    // the stake of one hand.
    int32_t stake = GetCreditsBet();
    if (GetCredits() >= stake) {
        SetCredits(GetCredits() - stake);
    } else {
        int32_t rest = stake - GetCredits();
        SetCredits(0);
        PayToPlayer(Money{} - CreditsToMoney(rest));
    }
}

// ---- deck and hands

void VideoBlackjackState::Init() {
    if (!deck) deck = std::make_unique<LogicalDeck>();
    deck->BuildDeck(DECK_ONE_ACE_HIGH);
    ShuffleDeck();
    ClearHands();
    ResetRound();
}

void VideoBlackjackState::ShuffleDeck() {
    cardsDealt = 0;
    if (deck) deck->Shuffle(true);
}

void VideoBlackjackState::ClearHands() {
    for (auto& hand : hands)
        for (CardValue& c : hand)
            c = 0;
    m_poDisplay->HideAllCards();
}

// Leaves the cards and the deck count alone; ClearHands and ShuffleDeck look after those.
void VideoBlackjackState::ResetRound() {
    currentHand = VB_PLAYER_HAND1;
    split = insuranceTaken = insuranceOffered = roundDealt = false;
    roundOver = false;
    for (int32_t& b : handBet)
        b = 0;
}

// Puts the card in the hand's next free slot. A card of 0 would read as an empty slot, and a
// seventh card is refused and left out of the count.
void VideoBlackjackState::AddCard(int hand, CardValue card, bool faceUp, bool doubled) {
    int slot = GetNumCards(hand);
    if (hand < 0 || hand > 2 || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) {
        ZEL_ASSERT_EXPR("(0<=i) && (i<VB_MAX_CARDS_PER_HAND )");
        return;
    }
    hands[hand][slot] = card;
    m_poDisplay->ShowCard(card, hand, slot, faceUp, doubled);
    // Also counts a card moved by a split, so such a round reaches the reshuffle one card early.
    ++cardsDealt;
}

// Meant for the last card of a hand: a hole in the middle would make GetNumCards point AddCard at
// a slot still in use. The split takes slot 1 of two and keeps to this.
CardValue VideoBlackjackState::RemoveCard(int hand, int slot) {
    if (hand < 0 || hand > 2 || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) return 0;
    CardValue c = hands[hand][slot];
    hands[hand][slot] = 0;
    m_poDisplay->HideCard(hand, slot);
    return c;
}

CardValue VideoBlackjackState::DrawCard() {
    // Stacked cards are used up front to back, and the deck takes over when they run out.
    if (!m_aStacked.empty()) {
        const CardValue c = m_aStacked.front();
        m_aStacked.erase(m_aStacked.begin());
        return c;
    }
    return deck ? deck->DealCard() : 0;
}

void VideoBlackjackState::DealCardTo(int hand, bool faceUp) {
    AddCard(hand, DrawCard(), faceUp, false);
}

// ---- the round

void VideoBlackjackState::DoMachineButton(int button) {
    switch (button) {
    case 0:
    case 1:
        if (button == 0)
            BetOneCredit();
        else
            BetMaxCredits();
        m_poDisplay->SetPromptBlinking(false);
        m_poDisplay->OnBetChanged();
        m_poDisplay->ResetAnimations();
        // Bet One deals by itself when the bet arrives at the maximum of 5; Bet Max deals on
        // whatever bet it could place, and not at all if the bet is still 0.
        if (button == 0 ? GetCreditsBet() == GetMaxCreditsCanBetForThisMachine() : GetCreditsBet() != 0)
            Deal();
        break;
    case 2:
        CashOut();
        m_poDisplay->PlaySound(SND_CASH_OUT);
        if (roundDealt)
            m_poDisplay->ShowCredits();
        else
            m_poDisplay->UpdateMachineButtons();
        m_poDisplay->PlayCashOut();
        break;
    case 3:
        m_poDisplay->SetPromptBlinking(false);
        AddCredits();
        break;
    default:
        break;
    }
}

void VideoBlackjackState::AddCredits() {
    // The bankroll must pay one coin: compared in full money, not whole dollars.
    if (GetCredits() == 0 && GetCreditsBet() == 0 && !CanAfford(1))
        m_poDisplay->ShowOutOfMoneyDialog();
    else
        m_poDisplay->ShowCreditDialog();
}

void VideoBlackjackState::Deal() {
    ResetRound();
    // ResetRound has just zeroed the hand bets, so the bet is copied after it.
    handBet[VB_PLAYER_HAND1] = GetCreditsBet();
    roundDealt = true;
    m_poDisplay->ClearForDeal();
    if (cardsDealt >= kReshuffleAt) ShuffleDeck();
    // The hands must be empty before the script deals, since AddCard appends to what is there.
    ClearHands();
    m_poDisplay->StartScript(*this, VBS_DEAL);
}

void VideoBlackjackState::UpdateActionButtons() {
    // The insurance question takes the place of the actions; they are shown when OnInsurance calls
    // this again.
    if (ShouldOfferInsurance()) {
        m_poDisplay->ShowInsuranceOffer();
        return;
    }
    m_poDisplay->ShowActions(CanHit(), CanStand(), CanDouble(), CanSplit());
}

void VideoBlackjackState::AfterDeal() {
    // A player's blackjack is settled at the deal, under an ace too: the
    // insurance question is only for a hand that plays on.
    if (IsBlackjack(VB_PLAYER_HAND1)) {
        const bool push = IsBlackjack(VB_DEALER_HAND);
        m_poDisplay->ShowHoleCard();
        if (!push) m_poDisplay->FlashPayGlass();
        EndRound();
        return;
    }
    UpdateActionButtons();
    // While the insurance question is open, the dealer's blackjack stays hidden, as showing it
    // would give away the answer. OnInsurance then ends the round.
    if (IsBlackjack(VB_DEALER_HAND) && !insuranceOffered) {
        m_poDisplay->ShowHoleCard();
        EndRound();
    }
}

void VideoBlackjackState::OnInsurance(bool take) {
    if (roundOver) return;
    // A Yes counts as taken once it is paid for, so an unpaid one gets nothing back from
    // GetHandPayout.
    insuranceTaken = take && BuyInsurance();
    m_poDisplay->CloseInsuranceOffer();
    UpdateActionButtons();
    if (IsBlackjack(VB_DEALER_HAND)) {
        m_poDisplay->ShowHoleCard();
        EndRound();
    }
}

// Reaching 21 or six cards does not end the hand; the player still has to stand.
void VideoBlackjackState::Hit() {
    if (!CanHit()) return;
    DealCardTo(currentHand, true);
    UpdateActionButtons();
    if (Busted(currentHand)) OnBust();
}

void VideoBlackjackState::Stand() {
    if (!CanStand()) return;
    m_poDisplay->DisableActionButtons();
    NextHand();
}

void VideoBlackjackState::DoubleDown() {
    if (!CanDouble()) return;
    PayDoubleBet();
    // Follows PayDoubleBet, which charged the old bet: 3 credits paid once more make a hand bet of
    // 6.
    handBet[currentHand] *= 2;
    m_poDisplay->ShowBet();
    m_poDisplay->ShowCredits();
    AddCard(currentHand, DrawCard(), true, true);
    UpdateActionButtons();
    if (Busted(currentHand))
        OnBust();
    else
        NextHand();
}

void VideoBlackjackState::Split() {
    if (!CanSplit()) return;
    PaySplitBet();
    handBet[VB_PLAYER_HAND2] = handBet[VB_PLAYER_HAND1];
    split = true;
    m_poDisplay->ShowBet();
    m_poDisplay->ShowCredits();
    m_poDisplay->ShowActiveHand(VB_PLAYER_HAND1);
    m_poDisplay->StartScript(*this, VBS_SPLIT);
}

// Hand 2 has held one card since the split and gets its second here, when its turn comes. After
// the last hand the turn passes to the dealer.
void VideoBlackjackState::NextHand() {
    if (currentHand == VB_PLAYER_HAND1 && split) {
        currentHand = VB_PLAYER_HAND2;
        m_poDisplay->ShowActiveHand(VB_PLAYER_HAND2);
        DealCardTo(VB_PLAYER_HAND2, true);
        UpdateActionButtons();
        return;
    }
    m_poDisplay->HideActiveHand();
    currentHand = 0;
    StartDealerTurn();
}

// The dealer draws if some player hand is still standing. With hand 1 bust and no split, or both
// hands bust, the hole card is just shown and the round ends.
void VideoBlackjackState::OnBust() {
    if (!Busted(currentHand)) ZEL_ASSERT_EXPR("Busted(currentHand)");
    if (currentHand == VB_PLAYER_HAND1) {
        if (split) {
            m_poDisplay->ShowHandResult(VB_PLAYER_HAND1);
            NextHand();
        } else {
            StartShowHoleCard();
        }
        return;
    }
    if (Busted(VB_PLAYER_HAND1))
        StartShowHoleCard();
    else
        NextHand();
}

void VideoBlackjackState::StartDealerTurn() {
    m_poDisplay->StartScript(*this, VBS_DEALER);
}

void VideoBlackjackState::StartShowHoleCard() {
    currentHand = 0;
    m_poDisplay->StartScript(*this, VBS_SHOW_HOLE_CARD);
}

void VideoBlackjackState::EndRound() {
    // Several paths lead here, and this check keeps the round from being paid twice.
    if (roundOver) return;
    roundOver = true;
    currentHand = 0;
    PayRound();
}

void VideoBlackjackState::PayRound() {
    // Comes before the bet is cleared, because an insured hand is refunded from the current bet.
    int32_t payout = GetRoundPayout();
    SetCredits(GetCredits() + payout);
    SetCreditsBet(0);
    m_poDisplay->ShowCredits();
    // Widened to 64 bits so that the product cannot overflow. Above $100,000,000, which is
    // 1,000,000 credits of $100, the machine cashes out by itself.
    if (int64_t(GetCredits()) * GetCoinDollars() > 100000000) {
        CashOut();
        m_poDisplay->PlaySound(SND_CASH_OUT);
    }
    m_poDisplay->UpdateMachineButtons();
    m_poDisplay->ShowRoundOver();
}

int VideoBlackjackState::RunScriptState(VideoBlackjackScript script, int state, int* delay) {
    *delay = 1;
    switch (script) {
    case VBS_DEAL:
        switch (state) {
        case 0:
            DealCardTo(VB_PLAYER_HAND1, true);
            return 1;
        case 1:
            // The dealer's first card goes face down into slot 0, the slot that the hole card
            // logic counts on.
            DealCardTo(VB_DEALER_HAND, false);
            return 2;
        case 2:
            DealCardTo(VB_PLAYER_HAND1, true);
            return 3;
        case 3:
            DealCardTo(VB_DEALER_HAND, true);
            return 4;
        case 4:
            AfterDeal();
            return -1;
        }
        break;
    case VBS_SPLIT:
        switch (state) {
        case 0:
            return 1;
        case 1:
            // Kept in a member because the next step, which asks whether it was an ace, is a
            // separate call.
            m_uSplitCard = RemoveCard(VB_PLAYER_HAND1, 1);
            AddCard(VB_PLAYER_HAND2, m_uSplitCard, true, false);
            return 2;
        case 2:
            *delay = 0;
            // A pair of aces takes the branch from 10, where the player makes no more choices.
            // Other pairs go on at 3, with hand 1 to be played.
            return IsAce(m_uSplitCard) ? 10 : 3;
        case 3:
            DealCardTo(VB_PLAYER_HAND1, true);
            return 4;
        case 4:
            *delay = 0;
            return 5;
        case 5:
            UpdateActionButtons();
            return -1;
        case 10:
            // Split aces take one card each and the dealer plays at once.
            DealCardTo(VB_PLAYER_HAND1, true);
            m_poDisplay->DisableActionButtons();
            return 11;
        case 11:
            DealCardTo(VB_PLAYER_HAND2, true);
            return 12;
        case 12:
            m_poDisplay->HideActiveHand();
            currentHand = 0;
            return 13;
        case 13:
            m_poDisplay->ShowHoleCard();
            // The dealer is tested before the first draw, so a dealt 17 takes no card; state 14
            // then repeats itself until the dealer stands.
            return VideoBlackjackAI::DealerStands(*this) ? 15 : 14;
        case 14:
            DealCardTo(VB_DEALER_HAND, true);
            return VideoBlackjackAI::DealerStands(*this) ? 15 : 14;
        case 15:
            *delay = 0;
            return 16;
        case 16:
            UpdateActionButtons();
            EndRound();
            return -1;
        }
        break;
    case VBS_DEALER:
        switch (state) {
        // An empty step that leaves a pause before the hole card is turned.
        case 0:
            return 1;
        case 1:
            m_poDisplay->ShowHoleCard();
            return VideoBlackjackAI::DealerStands(*this) ? 3 : 2;
        case 2:
            DealCardTo(VB_DEALER_HAND, true);
            return VideoBlackjackAI::DealerStands(*this) ? 3 : 2;
        case 3:
            *delay = 0;
            return 4;
        case 4:
            UpdateActionButtons();
            EndRound();
            return -1;
        }
        break;
    case VBS_SHOW_HOLE_CARD:
        switch (state) {
        case 0:
            return 1;
        case 1:
            m_poDisplay->ShowHoleCard();
            return 2;
        case 2:
            EndRound();
            return -1;
        }
        break;
    }
    // Reached through the break of a script whose state number has no case.
    ZEL_FAIL("the round is at no known step");
    return -1;
}

// The six-card test also ends the drawing loop: AddCard refuses a seventh card, so a low total of
// six cards would otherwise stay below 17 and the script would repeat its draw state without end.
bool VideoBlackjackAI::DealerStands(const VideoBlackjackState& state) {
    return state.GetNumCards(VB_DEALER_HAND) >= VB_MAX_CARDS_PER_HAND ||
           state.GetHandTotal(VB_DEALER_HAND) >= 17;
}
