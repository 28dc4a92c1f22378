/*
 * Plays a round of high card against a dealer, driven by a script whose steps call the room's
 * methods. The round opens, NextBettor gives each seat its turn, Deal shows the cards and Settle
 * pays. Computers' turns run on timed waits, while a human's turn halts the script until
 * OnFinishedBetting, RefreshBankrollDisplay or OnFinishedViewingResults wakes it with Wait. The
 * steps share m_iTurn, m_bBetting and each player's inRound, sitsOut and settled flags, which
 * OpenRound must clear before anyone bets.
 */
#include "tests/casino/HighCardTable.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "shell/CardDisplay.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <algorithm>

namespace tabletest {

// All three tables are indexed by seat and keep fixed offsets: a spot lies 50 right of and 32
// above its seat, a card 14 right and 164 above. Moving a seat means changing its row in each
// table.
const TablePlace kHighCardSeats[HIGH_CARD_SEATS] = {{295, 314}, {145, 314}, {505, 270}, {55, 260}};
const TablePlace kHighCardSpots[HIGH_CARD_SEATS] = {{345, 282}, {195, 282}, {555, 238}, {105, 228}};
const TablePlace kHighCardCards[HIGH_CARD_SEATS] = {{309, 150}, {159, 150}, {519, 106}, {69, 96}};

namespace {

// An ace that comes as the low rank is raised to the high one, so it beats a king whichever way
// the deck numbers it.
int HighRank(CardValue card) {
    const int rank = GetRank(card);
    return rank == RANK_ACE_LOW ? RANK_ACE : rank;
}

} // namespace

// The result is from the player's side and ignores suits: a king against a queen gives 1, a two
// against a queen -1, equal ranks 0.
int HighCardOutcome(CardValue player, CardValue dealer) {
    const int a = HighRank(player), b = HighRank(dealer);
    return a > b ? 1 : a < b ? -1 : 0;
}

// ---------------------------------------------------------------- bets and spots

bool HighCardBet::CanAddChip() {
    // The turn is checked as well as the player, because GetCurrentPlayer falls back to the base
    // room's answer when no seat has the turn.
    CasinoPlayer* p = m_pRoom ? m_pRoom->GetCurrentPlayer() : nullptr;
    return m_pRoom && m_pRoom->IsBetting() && p && p->GetSeat() == m_iSeat && m_pRoom->GetTurn() == m_iSeat;
}

void HighCardBet::OnAmountChanged(int seat, int part) {
    // Bets are made in the room's constructor but spots only in Init, so an amount may change
    // before there is a spot to draw it.
    if (HighCardSpot* spot = m_pRoom ? m_pRoom->GetSpot(m_iSeat) : nullptr) spot->ShowStack(seat, part);
}

int32_t HighCardSpot::GetChipX(int, int) {
    return kHighCardSpots[m_iSeat].x;
}

int32_t HighCardSpot::GetChipY(int, int) {
    return kHighCardSpots[m_iSeat].y + 7;
}

int32_t HighCardSpot::GetTagX(int, int) {
    return kHighCardSpots[m_iSeat].x - 32;
}

int32_t HighCardSpot::GetTagY(int, int) {
    return kHighCardSpots[m_iSeat].y + 20;
}

// ---------------------------------------------------------------- the round

void HighCardScript::ChangeState() {
    switch (GetState()) {
    case STEP_OPEN_ROUND:
        m_pRoom->OpenRound();
        SetNextState(STEP_NEXT_BETTOR);
        m_pRoom->GetDealer()->SayRandom(PHRASE_PLACE_BETS, this, 30);
        break;
    // True from NextBettor means the way on is already arranged, by its own Wait or by a later
    // dialog callback. Only false, when no seat is left to ask, closes the betting here.
    case STEP_NEXT_BETTOR:
        // A human's turn waits for the finished-betting dialog (or the
        // out-of-money dialog); a computer's bet takes a moment.
        if (!m_pRoom->NextBettor()) Wait(STEP_BETS_CLOSED, 0);
        break;
    case STEP_BETS_CLOSED:
        SetNextState(STEP_DEAL);
        m_pRoom->GetDealer()->SayRandom(PHRASE_BETS_CLOSED, this, 20);
        break;
    case STEP_DEAL:
        m_pRoom->Deal();
        Wait(STEP_SETTLE, 30);
        break;
    case STEP_SETTLE:
        // Waits for the results dialog, or on a table of computers only, a moment.
        m_pRoom->Settle();
        break;
    default:
        break;
    }
}

HighCardRoom::HighCardRoom() {
    for (int s = 0; s < HIGH_CARD_SEATS; ++s)
        m_apBets[s] = new HighCardBet(this, s);
}

HighCardRoom::~HighCardRoom() {
    // The game's own objects go before the casino room's destructor runs.
    SetScript(nullptr);
    m_pScript = nullptr;
    for (int s = 0; s < HIGH_CARD_SEATS; ++s) {
        // The spot was handed its bet in Init, so it is deleted before that bet.
        delete m_apSpots[s];
        delete m_apBets[s];
        m_apSpots[s] = nullptr;
        m_apBets[s] = nullptr;
    }
    for (CardDisplay*& c : m_apCards) {
        delete c;
        c = nullptr;
    }
    delete m_pDealer;
    m_pDealer = nullptr;
}

void HighCardRoom::Init() {
    CasinoRoom::Init();
    SetPicture(PIC_TEST_TABLE);
    zelPlane* main = MainPlane();
    for (int s = 0; s < HIGH_CARD_SEATS; ++s) {
        m_apSpots[s] = new HighCardSpot(s);
        if (main) m_apSpots[s]->SetPlane(main);
        m_apSpots[s]->InitView(PIC_TEST_TABLE_SPOT, kHighCardSpots[s].x, kHighCardSpots[s].y, 10, -1);
        m_apSpots[s]->SetBet(m_apBets[s]);
        m_apSpots[s]->Show();
    }
    // One index past the last seat is the dealer's card, here and in Deal and Settle.
    for (int c = 0; c <= HIGH_CARD_SEATS; ++c) {
        m_apCards[c] = new CardDisplay(this, main);
        const TablePlace at = c < HIGH_CARD_SEATS ? kHighCardCards[c] : kHighCardDealerCard;
        m_apCards[c]->MoveTo(at.x, at.y);
        m_apCards[c]->SetPriority(15);
        m_apCards[c]->Hide();
    }
    m_pDealer = new CasinoDealer;
    if (main) m_pDealer->SetPlane(main);
    m_pDealer->InitView(0, 320, 40, 5, -1);
    m_pDealer->Show();
    m_oDeck.BuildDeck(DECK_ONE_ACE_HIGH);
    m_oDeck.Shuffle(true);
    for (int s = 0; s < HIGH_CARD_SEATS; ++s)
        if (CasinoPlayer* p = GetPlayer(s); p && !p->IsEmpty()) p->ShowNetPlaque();
    m_pScript = new HighCardScript(this);
    // The script starts last because its first steps use the cards, the dealer and the bets' spots
    // made above.
    SetScript(m_pScript);
}

void HighCardRoom::SayIdleComment(const SituationRequest& request) {
    idleComments.push_back({request.iSeat, request.iSituation});
    CasinoRoom::SayIdleComment(request);
}

bool HighCardRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, withTutorial);
    return CasinoRoom::FillMenu(menu, menuId);
}

void HighCardRoom::HandleEvent(zelEvent* event) {
    CasinoRoom::HandleEvent(event);
    // The release of the button ends the look at a player's card, wherever it
    // is; the characters' own layers take the presses on them.
    if (event && event->m_iType == EVENT_BUTTON_UP) CloseGamblerStatsDialog(event, nullptr);
}

int32_t HighCardRoom::GetSeatX(int seat) {
    return seat >= 0 && seat < HIGH_CARD_SEATS ? kHighCardSeats[seat].x : 0;
}

int32_t HighCardRoom::GetSeatY(int seat) {
    return seat >= 0 && seat < HIGH_CARD_SEATS ? kHighCardSeats[seat].y : 0;
}

// Settle clears the stakes it has paid or taken, so once a round is settled the player may leave
// without being asked.
bool HighCardRoom::CanLeaveWithoutAsking() {
    for (HighCardBet* b : m_apBets)
        if (b && b->HasAnyBet()) return false;
    return true;
}

CasinoPlayer* HighCardRoom::GetCurrentPlayer() {
    if (m_iTurn >= 0)
        if (CasinoPlayer* p = GetPlayer(m_iTurn)) return p;
    return CasinoRoom::GetCurrentPlayer();
}

// Replaces any cards stacked before and drops those beyond five. Deal draws for the seats in the
// round in order, then for the dealer, so a seat that sits out shifts the rest: with seat 1 out,
// the second card goes to seat 2.
void HighCardRoom::StackDeck(std::initializer_list<CardValue> cards) {
    m_iStacked = 0;
    for (CardValue c : cards)
        if (m_iStacked < HIGH_CARD_SEATS + 1) m_aStacked[m_iStacked++] = c;
}

CardValue HighCardRoom::DrawCard() {
    if (m_iStacked > 0) {
        const CardValue c = m_aStacked[0];
        // Moves the remaining cards one place forward. The last entry stays behind as a duplicate,
        // but the lowered count keeps it from being drawn.
        std::copy(m_aStacked + 1, m_aStacked + HIGH_CARD_SEATS + 1, m_aStacked);
        --m_iStacked;
        return c;
    }
    if (m_oDeck.GetTopCard() < HIGH_CARD_SEATS + 1) m_oDeck.Shuffle(true);
    return m_oDeck.DealCard();
}

void HighCardRoom::OpenRound() {
    m_bRoundRunning = true;
    // NextBettor looks from the seat after m_iTurn, so -1 makes it begin at seat 0.
    m_iTurn = -1;
    for (CardDisplay* c : m_apCards)
        if (c) c->Hide();
    for (int s = 0; s < HIGH_CARD_SEATS; ++s)
        if (CasinoPlayer* p = GetPlayer(s)) {
            p->inRound = p->sitsOut = p->settled = 0;
            p->SetRoundResult(Money{});
            p->FlipPlaqueOut(nullptr);
        }
}

// Finds the next occupied seat that is not sitting out and starts its turn. Returns false, with
// m_iTurn back at -1, once the seats are used up.
bool HighCardRoom::NextBettor() {
    m_bBetting = false;
    ShowWaitIndicator(false, -1, false);
    for (int s = m_iTurn + 1; s < HIGH_CARD_SEATS; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!p || p->IsEmpty() || p->sitsOut) continue;
        m_iTurn = s;
        m_bBetting = true;
        if (p->IsHuman()) {
            // m_bBetting stays true while the out-of-money dialog is up, since
            // RefreshBankrollDisplay does nothing without it.
            if (!p->CanMeetMinimumBet()) {
                // Its close refreshes the bankroll display, which asks again.
                ShowOutOfMoneyDialog(s);
                return true;
            }
            ShowWaitIndicator(true, s, true);
            ShowFinishedBettingDialog(230, -180);
            return true;
        }
        if (p->CanMeetMinimumBet()) {
            // By the character's betting level and factor, within the table and the bankroll.
            const int32_t want = int32_t(GetMinimumBet() * p->GetBetAggression() * p->GetBetFactor());
            // With a $5 minimum and $8 in the bankroll, a wish for $12 becomes $8 and one for $3
            // becomes $5. The check above matters here, as std::clamp needs an upper bound no
            // lower than the lower one.
            const int32_t stake =
                std::clamp(want, GetMinimumBet(), std::min(GetMaximumBet(), p->GetBankrollDollars()));
            p->SetCurrentBet(Money{stake, 0});
            const Money inHand{};
            m_apBets[s]->PlaceChip(&inHand, 0, true);
            p->inRound = m_apBets[s]->HasBet(s, 0) ? 1 : 0;
        }
        // A computer that could not bet, or whose chip was not taken, is out until OpenRound
        // clears the flag.
        if (!p->inRound) p->sitsOut = 1;
        m_bBetting = false;
        if (m_pScript) m_pScript->Wait(STEP_NEXT_BETTOR, 20);
        return true;
    }
    m_iTurn = -1;
    return false;
}

// Clearing m_bBetting ends the turn, so a second call before the next turn finds no player and
// returns. Finishing with an empty spot makes the seat sit out.
void HighCardRoom::OnFinishedBetting() {
    CasinoPlayer* p = m_bBetting ? GetPlayer(m_iTurn) : nullptr;
    if (!p) return;
    CloseFinishedBettingDialog();
    if (m_apBets[m_iTurn]->HasBet(m_iTurn, 0))
        p->inRound = 1;
    else
        p->sitsOut = 1;
    p->ShowChipStack(Money{}, false);
    m_bBetting = false;
    ShowWaitIndicator(false, -1, false);
    if (m_pScript) m_pScript->Wait(STEP_NEXT_BETTOR, 0);
}

void HighCardRoom::RefreshBankrollDisplay() {
    // The out-of-money dialog closed: the same seat is asked again, or sits out.
    if (!m_bBetting || m_iTurn < 0) return;
    CasinoPlayer* p = GetPlayer(m_iTurn);
    // Stepping back one makes NextBettor land on the same seat: from turn 2 to 1, and the search
    // starts at 2 again. A seat still short of the minimum is passed over, and its inRound stays
    // 0, so it gets no card.
    if (p && !p->sitsOut && p->CanMeetMinimumBet()) --m_iTurn;
    if (m_pScript) m_pScript->Wait(STEP_NEXT_BETTOR, 0);
}

// A zero entry marks a seat without a card; its display stays hidden as OpenRound left it. The
// dealer draws last, whoever is playing.
void HighCardRoom::Deal() {
    m_bBetting = false;
    CardValue cards[HIGH_CARD_SEATS + 1] = {};
    for (int s = 0; s < HIGH_CARD_SEATS; ++s)
        if (CasinoPlayer* p = GetPlayer(s); p && p->inRound) cards[s] = DrawCard();
    cards[HIGH_CARD_SEATS] = DrawCard();
    for (int c = 0; c <= HIGH_CARD_SEATS; ++c) {
        if (!cards[c]) continue;
        m_apCards[c]->m_wCard = cards[c];
        m_apCards[c]->m_bFaceDown = false;
        m_apCards[c]->Show();
    }
}

void HighCardRoom::Settle() {
    const CardValue dealer = m_apCards[HIGH_CARD_SEATS]->m_wCard;
    bool humanPlayed = false;
    for (int s = 0; s < HIGH_CARD_SEATS; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!p || !p->inRound || p->settled) continue;
        const Money stake = m_apBets[s]->GetAmount(s, 0);
        const int outcome = HighCardOutcome(m_apCards[s]->m_wCard, dealer);
        int32_t label = STR_STATS_ROUND_EVEN;
        if (outcome > 0) {
            // The stake left the bankroll when it was placed, so a win pays it twice: $5,000 less
            // $20 is $4,980, and $40 more makes $5,020, while the round result counts only the $20
            // won. A tie gives back the $20, and a loss leaves the bankroll alone.
            p->AddToBankroll(stake + stake);
            p->AddRoundResult(stake);
            p->AddWinToStreak();
            label = STR_STATS_ROUND_WON;
        } else if (outcome == 0) {
            p->AddToBankroll(stake);
        } else {
            p->AddRoundResult(Money{-stake.dollars, -stake.cents});
            p->AddLossToStreak();
            label = STR_STATS_ROUND_LOST;
        }
        // From here AddPlayerMoneyInPlay and RefreshSeat pass this seat by, so a stake already
        // dealt with is neither counted nor handed back. The plaque below uses the local copy, as
        // the bet itself is cleared first.
        p->settled = 1;
        m_apBets[s]->ClearAmount(s, 0);
        p->FlipPlaqueIn(nullptr, GetString(label), MoneyText(stake, false).c_str());
        humanPlayed |= p->IsHuman();
    }
    ++m_iRounds;
    m_bRoundRunning = false;
    // If a human played, the next round waits for OnFinishedViewingResults; otherwise the script
    // opens it after a pause.
    if (humanPlayed)
        ShowFinishedViewingResultsDialog(230, -175);
    else if (m_pScript)
        m_pScript->Wait(STEP_OPEN_ROUND, 120);
}

void HighCardRoom::OnFinishedViewingResults(bool checked) {
    viewingChecked = checked ? 1 : 0;
    CloseFinishedViewingResultsDialog();
    if (m_pScript) m_pScript->Wait(STEP_OPEN_ROUND, 0);
}

// Adds the seat's unsettled stake to the caller's total instead of overwriting it.
void HighCardRoom::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (!money || seat < 0 || seat >= HIGH_CARD_SEATS) return;
    CasinoPlayer* p = GetPlayer(seat);
    if (p && !p->settled) *money = *money + m_apBets[seat]->GetAmount(seat, 0);
}

void HighCardRoom::RefreshSeat(int seat) {
    if (seat < 0 || seat >= HIGH_CARD_SEATS) return;
    CasinoPlayer* p = GetPlayer(seat);
    const Money stake = m_apBets[seat]->GetAmount(seat, 0);
    if (!p || p->settled || stake.IsZero()) return;
    // An unsettled bet goes back to its owner.
    p->AddToBankroll(stake);
    // With the amount cleared, a second call finds a zero stake and refunds nothing more.
    m_apBets[seat]->ClearAmount(seat, 0);
}

} // namespace tabletest
