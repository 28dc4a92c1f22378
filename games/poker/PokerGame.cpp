/*
 * Runs a poker table: it seats the players, moves the dealer and the turn, deals cards into hands
 * and the widow, and keeps the discards and the tournament's state. OpenTable has to come before
 * any dealing, since it builds the deck, the discard pile and the players that the other methods
 * walk through playerList. A card goes from TakeNextCard into a hand, then through StartCardFlight
 * to the screen, and AdvanceAfterDeal moves the matching counter. Money and settings come from the
 * casino object, while sounds, menus and dialogs go out through the hooks. Scripts that wait for a
 * card, sound or dialog are woken by SetTicks(0).
 */
#include "games/poker/PokerGame.h"

#include "data/DataIds.h"
#include "games/poker/CardView.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerTournRecords.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"
#include "zellib/zelScript.h"

#include <vector>

// Each thread has its own pointer. OpenTable sets it, not the constructor, and the destructor
// clears it only if it still points to the table being destroyed.
thread_local PokerGame* pokerGame = nullptr;

namespace {

// The casino player behind each table seat; the human always sits at seat 5.
constexpr int kCasinoPlayerOfSeat[PokerGame::MAX_SEATS] = {1, 2, 3, 4, 5, 0, 6, 7};

constexpr int32_t kChipsSound = SND_CHIP;
constexpr int32_t kCardSound = SND_CARD_DEALT;
constexpr int32_t kCrossWidowCardSound = SND_CROSS_WIDOW_CARD;
constexpr int32_t kShuffleSound = SND_DISCARDS_SHUFFLED;

// Where the cross's cards land from the widow's place, and their priorities:
// top, left, bottom, right, centre.
struct CrossPlace {
    // Offsets from the widow's seat place, and the drawing priority given to the card's view.
    int32_t dx, dy, priority;
};
// Indexed by the number of cards the widow holds before the new one: the third card finds 2 there
// and lands at (99, 23) with priority 104. The centre card is dealt last but has priority 102,
// between left and right.
constexpr CrossPlace kCross[5] = {{99, -21, 100}, {86, 1, 101}, {99, 23, 104}, {112, 1, 103}, {99, 1, 102}};

// Seats 2-5 lay their cards out to the left of the seat's place.
bool LaysOutLeft(int32_t seat) {
    return seat >= 2 && seat <= 5;
}

} // namespace

// There is no sound to wait for in this default, so the cue is released at once; a script waiting
// on it would otherwise stay stopped.
void PokerRoomHooks::PlaySoundThenCue(int32_t number, zelScript* cue) {
    PlaySound(number);
    if (cue) cue->SetTicks(0);
}

// No dialog opens here, so the cue is released at once and the round's script can go on. The casts
// to void only mark the arguments as deliberately unused.
void PokerRoomHooks::OpenEndOfRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand,
                                          const char* humanName, int a, int b, int c, zelScript* cue) {
    (void)round, (void)humanOut, (void)eliminationHand, (void)humanName, (void)a, (void)b, (void)c;
    if (cue) cue->SetTicks(0);
}

// A missing hooks object is replaced by the member m_oNoHooks, which is why no method here tests
// m_poHooks for null.
PokerGame::PokerGame(PokerCasino* casino, PokerRoomHooks* hooks)
    : m_poCasino(casino), m_poHooks(hooks ? hooks : &m_oNoHooks) {
    // Without a casino from outside, the table creates its own. m_poOwnCasino keeps the ownership
    // and m_poCasino is the plain pointer used everywhere, so a casino passed in is not deleted
    // here.
    if (!m_poCasino) {
        m_poOwnCasino = std::make_unique<PokerTableCasino>();
        m_poCasino = m_poOwnCasino.get();
    }
    // From here on the pot can call OnBettingRoundStarted on this object.
    thePot.SetListener(this);
    // Taken once at construction, unlike GetNumberOfPlayersAtTable, which asks the casino again at
    // each call. The destructor relies on this kept value even if the tournament has ended in the
    // meantime.
    m_bSevenSeatTable = m_poCasino->IsSevenSeatTable() || m_poCasino->InATournament();
    m_iStartingSeat = RandomNumber(GetNumberOfPlayersAtTable());
    actLikeCharacter = m_poCasino->GetActLikeCharacter();
    m_poHooks->ClearTutorialTopics();
}

// The body runs before the members are destroyed, so a casino owned by the table still exists when
// the bankroll is written.
PokerGame::~PokerGame() {
    // The casino gives the set-aside money back after the table is gone; the
    // chips of a seven-seat table are not the player's money.
    if (m_bSevenSeatTable) m_poCasino->SetBankroll(0, MakeMoney(0, 0));
    ClearDiscardPile();
    // m_apSeatPlayers owns the seated players. playerList holds the same pointers, so after this
    // loop its entries must not be followed.
    for (PokerPlayer*& p : m_apSeatPlayers) {
        delete p;
        p = nullptr;
    }
    delete theWidow;
    delete playerList;
    delete deck;
    delete discardPile;
    if (pokerGame == this) pokerGame = nullptr;
}

// Called by the pot as its listener: a new betting round starts with no showdown markers and with
// the human's round chips at zero.
void PokerGame::OnBettingRoundStarted() {
    ClearShowdownMarkerFlags();
    SetHumanRoundChips(0);
}

// ---- the table and its seats -------------------------------------------------

void PokerGame::OpenTable() {
    SetPlayMenuItems(false, false);
    m_poHooks->CreateDealDialog();
    SetStakesMultiplier(1);
    SetStakes(1);
    pokerGame = this;
    m_iSeatsAtOpening = GetNumberOfPlayersAtTable();
    // The variant is applied before the deck is created, because the deck is built from
    // GetVariant().
    ApplySelectedVariant(GetSelectedVariant());
    delete deck;
    deck = new Deck(GetVariant());
    delete discardPile;
    discardPile = new zelList;
    m_poHooks->CreateTableDisplay();
    // The act-like commands 5013-5020 follow the characters 13-20.
    m_poHooks->CheckMenuItem(5000 + actLikeCharacter);
    ClearShowdownMarkerFlags();
    m_iHandsPlayed = 0;
    m_bRoundEndPending = false;
    CreatePlayers();
    // This comes after CreatePlayers, since restoring a tournament needs the seats to exist.
    if (m_poCasino->InATournament()) {
        if (IsTournamentInProgress(m_poCasino->GetChosenTournament()))
            ResumeTournament();
        else
            m_poHooks->StartNewTournament();
    }
    UpdateSeatPictures();
}

// Replaces the widow, all seat players and playerList. Pointers to players obtained earlier are
// dead after this call.
void PokerGame::CreatePlayers() {
    delete theWidow;
    // The widow is a PokerPlayer outside playerList with seat number -1, so loops over the seats
    // skip it and it has to be handled separately, as ClearTable does.
    theWidow = new PokerPlayer(-1);
    theWidow->SetSeatNumber(-1);
    theWidow->SetPlayerKind(1);
    theWidow->Reset(true);
    for (PokerPlayer*& p : m_apSeatPlayers) {
        delete p;
        p = nullptr;
    }
    // At a seven-seat table seat 7 gets no player and its entry in m_apSeatPlayers stays null.
    const int n = GetNumberOfPlayersAtTable();
    m_apSeatPlayers[HUMAN_SEAT] = new PokerPlayer(0);
    m_apSeatPlayers[HUMAN_SEAT]->SetSeatNumber(HUMAN_SEAT);
    m_apSeatPlayers[HUMAN_SEAT]->Reset(false);
    for (int seat = 0; seat < n; ++seat) {
        if (seat == HUMAN_SEAT) continue;
        m_apSeatPlayers[seat] = new PokerPlayer(kCasinoPlayerOfSeat[seat]);
        m_apSeatPlayers[seat]->SetSeatNumber(seat);
        m_apSeatPlayers[seat]->Reset(false);
    }
    delete playerList;
    playerList = new zelList;
    // Adding to the front reverses the order, so the seats are added from the highest down. Seat 0
    // ends up first and the list index equals the seat number, which GetPlayer depends on.
    for (int seat = n - 1; seat >= 0; --seat)
        playerList->AddToFront(m_apSeatPlayers[seat]);
}

int PokerGame::GetNumberOfPlayersAtTable() {
    return m_poCasino->IsSevenSeatTable() || m_poCasino->InATournament() ? 7 : 8;
}

// Answers null until CreatePlayers has built the list.
PokerPlayer* PokerGame::GetPlayer(int seat) const {
    return playerList ? static_cast<PokerPlayer*>(playerList->At(seat)) : nullptr;
}

int PokerGame::GetCasinoPlayerOfSeat(int seat) const {
    return seat >= 0 && seat < MAX_SEATS ? kCasinoPlayerOfSeat[seat] : -1;
}

int PokerGame::GetPlayerWithPotIndex(int potIndex) const {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        if (GetPlayer(seat)->GetPotIndex() == potIndex) return seat;
    POKER_ASSERT(false, "GetPlayerWithPotIndex");
    return -1;
}

// Falls back to seat 0 when no human is found, so the answer 0 does not prove that the human sits
// there; GetHumanPlayer answers null in that case.
int PokerGame::GetHumanSeat() const {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        if (GetPlayer(seat)->IsHumanSeat()) return seat;
    return 0;
}

PokerPlayer* PokerGame::GetHumanPlayer() const {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        if (GetPlayer(seat)->IsHumanSeat()) return GetPlayer(seat);
    POKER_ASSERT(false, "GetHumanPlayer");
    return nullptr;
}

// Searches the casino's own player numbers, not the table's seats. Kinds 2 and 3 both count as the
// human.
int PokerGame::GetHumanCasinoSeat() const {
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp) {
        int32_t kind = m_poCasino->GetPlayerKind(cp);
        if (kind == 2 || kind == 3) return cp;
    }
    POKER_ASSERT(false, "GetHumanCasinoSeat");
    return 0;
}

bool PokerGame::HasHumanFolded() const {
    PokerPlayer* p = GetHumanPlayer();
    return p && p->GetPlayerStatus() == PokerPlayer::FOLDED;
}

// A hand counts as running while an initialized pot holds chips and is neither in showdown nor
// paid. When the pot says no, the hooks can still report money in play.
bool PokerGame::IsHandInProgress() {
    if (thePot.IsInitialized() && !thePot.IsShowdownInProgress() && !thePot.IsPaid() &&
        thePot.GetTotalPot() != 0)
        return true;
    return m_poHooks->HasMoneyInPlay();
}

void PokerGame::SetHumanRoundChips(int32_t n) {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        if (GetPlayer(seat)->IsHumanSeat()) GetPlayer(seat)->lRoundChips = n;
}

int32_t PokerGame::GetHumanBankrollDollars() const {
    PokerPlayer* p = GetHumanPlayer();
    return p ? p->GetBank() : 0;
}

void PokerGame::SetHumanBankrolls(int32_t lDollars) {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        if (GetPlayer(seat)->IsHumanSeat())
            m_poCasino->WriteBankrollAndSave(GetPlayer(seat)->GetCasinoPlayer(), MakeMoney(lDollars, 0));
}

void PokerGame::UpdateSeatPictures() {
    m_poHooks->UpdateSeatPictures();
}

// ---- dealer, turn and the hand's books --------------------------------------

void PokerGame::AdvanceDealer() {
    const int n = GetNumberOfPlayersAtTable();
    if (PokerPlayer* p = GetPlayer(m_iDealer)) p->SetDealer(false);
    int seat = m_iDealer;
    // At most once round the table: a table of empty seats keeps its dealer.
    for (int step = 0; step < n; ++step) {
        seat = seat + 1 >= n ? 0 : seat + 1;
        PokerPlayer* p = GetPlayer(seat);
        if (p && p->GetPlayerKind() != 0) break;
    }
    m_iDealer = seat;
    if (PokerPlayer* p = GetPlayer(m_iDealer)) p->SetDealer(true);
}

// Unlike AdvanceDealer, this steps exactly one seat and does not skip empty ones, so the new
// current player may be an empty seat.
void PokerGame::AdvanceCurrentPlayer() {
    ++m_iCurrentPlayer;
    if (m_iCurrentPlayer >= GetNumberOfPlayersAtTable()) m_iCurrentPlayer = 0;
}

void PokerGame::RecordAllNetChips() {
    // Stays set until StartDealScript clears it for the next hand.
    m_bHandRecorded = true;
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        if (GetPlayer(seat)->GetPlayerKind() != 0) GetPlayer(seat)->RecordNetChips();
}

void PokerGame::PlayChipsSound() {
    m_poHooks->PlaySound(kChipsSound);
}

// Only for play outside tournaments. A taken seat is broke when its bank is below one bet unit:
// with a unit of 5, a bank of 4 is broke and a bank of 5 plays on.
void PokerGame::ReplaceBrokePlayers() {
    POKER_ASSERT(!m_poCasino->InATournament(), "!roomPoker->InATournament()");
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        if (!p->IsSeatTaken() || p->GetBank() >= m_lBetUnit) continue;
        if (p->IsHumanSeat())
            m_poHooks->ShowOutOfMoneyDialog(p->GetCasinoPlayer());
        else
            m_poHooks->ChangePlayerAtSeat(p->GetCasinoPlayer());
    }
}

// Tries active computers first, then those all in, then any seated computer whatever its status.
// Answers -1 when no computer is seated at seats 0 to 6.
int PokerGame::PickRandomActiveComputer() {
    // Uniform among the seats of the first group that has any.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> seats;
        for (int seat = 0; seat <= 6; ++seat) {
            PokerPlayer* p = GetPlayer(seat);
            if (!p || !p->IsSeatTaken() || p->IsHumanSeat()) continue;
            int32_t status = p->GetPlayerStatus();
            if (pass == 2 || (pass == 0 && status == PokerPlayer::ACTIVE) ||
                (pass == 1 && status == PokerPlayer::ALLIN))
                seats.push_back(seat);
        }
        // RandomNumber(n) is used as an index from 0 to n - 1, and the list is known not to be
        // empty here. The early return keeps later groups out of the draw.
        if (!seats.empty()) return seats[size_t(RandomNumber(int(seats.size())))];
    }
    return -1;
}

// Gives the whole pot to one computer player when the human gives up the hand. If no computer can
// be found, nobody is paid, but the markers are still cleared and the round still ends.
void PokerGame::ForfeitPotToComputer() {
    int32_t lTotal = thePot.IsInitialized() ? thePot.GetTotalPot() : 0;
    int seat = PickRandomActiveComputer();
    // The pot counts bet units while the bank counts dollars: a pot of 12 at a unit of 5 adds 60.
    if (PokerPlayer* p = POKER_ASSERT(seat >= 0, "PickRandomActiveComputer") ? GetPlayer(seat) : nullptr)
        p->SetBank(p->GetBank() + lTotal * m_lBetUnit);
    ClearShowdownMarkerFlags();
    m_poHooks->EndTournamentRound();
}

// bAlternate chooses the wording for a turn with no bet to meet, check and bet instead of call and
// raise. It has no effect when disabling, which restores the combined labels. The draw command is
// touched only in a tournament.
void PokerGame::SetPlayMenuItems(bool bEnable, bool bAlternate) {
    const bool bTournament = m_poCasino->InATournament();
    if (!bEnable) {
        m_poHooks->SetMenuItem(CMD_POKER_CALL_OR_CHECK, false, STR_POKER_MENU_CALL_OR_CHECK);
        m_poHooks->SetMenuItem(CMD_POKER_RAISE_OR_OPEN, false, STR_POKER_MENU_RAISE_OR_OPEN);
        m_poHooks->SetMenuItem(CMD_POKER_FOLD, false, -1);
        if (bTournament) m_poHooks->SetMenuItem(CMD_POKER_DRAW, false, -1);
        return;
    }
    m_poHooks->SetMenuItem(CMD_POKER_CALL_OR_CHECK, true,
                           bAlternate ? STR_POKER_ACTION_CHECK : STR_POKER_ACTION_CALL);
    m_poHooks->SetMenuItem(CMD_POKER_RAISE_OR_OPEN, true,
                           bAlternate ? STR_POKER_ACTION_BET : STR_POKER_ACTION_RAISE);
    m_poHooks->SetMenuItem(CMD_POKER_FOLD, true, -1);
    if (bTournament) m_poHooks->SetMenuItem(CMD_POKER_DRAW, true, -1);
}

// ---- table display operations -------------------------------------------------

void PokerGame::ClearTable(bool bNewHand) {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        p->HideActionText();
        p->HideHandText();
        p->HideLowHandText();
        p->HideUncontestedWinMarker();
        p->HideShowdownWinMarker();
        p->HideShowdownMarker();
        p->HideCards();
    }
    if (theWidow) theWidow->HideCards();
    ClearAllCards();
    HideBoardTexts();
    m_poHooks->ClearTable(bNewHand);
}

// There are two lines, 0 and 1; other numbers are ignored. Null text is stored as an empty string,
// so GetBoardText does not answer null.
void PokerGame::SetBoardText(int line, const char* text) {
    if (line < 0 || line > 1) return;
    m_asBoardText[line] = text ? text : "";
}

const char* PokerGame::GetBoardText(int line) const {
    return line >= 0 && line <= 1 ? m_asBoardText[line].c_str() : "";
}

// ---- dealing --------------------------------------------------------------------

void PokerGame::StartDealScript() {
    m_bHandRecorded = false;
    m_poHooks->CloseDealDialog();
    int32_t type = GetGameType();
    if (!POKER_ASSERT(type >= 0 && type <= 2, "false")) return;
    m_poHooks->StartDealScript(type);
}

// Tells the dealing script about cards with a special meaning in some stud games. Ranks repeat
// every 13 numbers, so with option 1 card 15 gives 15 % 13 = 2 and counts as a three. Option 2
// looks for card 11 alone, not for its rank.
int32_t PokerGame::GetDealResult(int32_t nCardNumber, int32_t nStudOption) {
    if (nStudOption == 1 && nCardNumber >= 0 && nCardNumber % 13 == 2) return DEALT_THREE;
    if (nStudOption == 1 && nCardNumber >= 0 && nCardNumber % 13 == 3) return DEALT_FOUR;
    if (nStudOption == 2 && nCardNumber == 11) return DEALT_QUEEN_OF_SPADES;
    return DEALT;
}

// The next card from the deck, else from the undealt discards; NO_CARD when
// neither holds one. Answers 1 for a deck card, 0 for a discard.
int32_t PokerGame::TakeNextCard(Card** ppCard) {
    *ppCard = nullptr;
    // Only looks at the card: neither counter moves until AdvanceAfterDeal, so two calls in a row
    // can answer the same card.
    if (deck && m_iDeckPosition < deck->Size()) {
        *ppCard = deck->At(m_iDeckPosition);
        return 1;
    }
    if (discardPile && POKER_ASSERT(nDiscardPileCounter < discardPile->Size(),
                                    "nDiscardPileCounter < discardPile->Size()")) {
        // Discards that came after the last reshuffle are shuffled before any is dealt.
        if (nDiscardPileCounter >= m_iReshuffledSize) ReshuffleDiscardPile();
        *ppCard = static_cast<Card*>(discardPile->At(nDiscardPileCounter));
        return 0;
    }
    return NO_CARD;
}

// Must follow each card taken, with the source TakeNextCard reported. Dealing the last deck card
// shuffles the discards so that they can follow on. In the pile, if 10 cards were shuffled and 4
// were added since, the counter reaching 10 shuffles those 4 and raises the mark to 14.
void PokerGame::AdvanceAfterDeal(bool bFromDeck) {
    if (bFromDeck) {
        if (++m_iDeckPosition == deck->Size()) ReshuffleDiscardPile();
    } else if (++nDiscardPileCounter == m_iReshuffledSize) {
        ReshuffleDiscardPile();
    }
}

// Either hands the waiting script to a CardMotion or wakes it directly. A card without a view, or
// a table with flights turned off, takes the second way, and an existing view is then put straight
// in its final place.
void PokerGame::StartCardFlight(Card* pCard, int32_t x, int32_t y, int32_t priority, int32_t speed,
                                zelScript* caller) {
    CardView* view = pCard->GetView();
    // No flight, no landing to wait for: the script goes on at its next tick.
    if (!view || !m_bCardFlights) {
        if (view) {
            view->MoveTo(x, y);
            view->SetPriority(priority);
        }
        if (caller) caller->SetTicks(0);
        return;
    }
    view->SetMoveSpeed(speed);
    view->SetPriority(priority);
    view->SetMotion(new CardMotion(caller, x, y));
}

// Deals one card into the first or second row of a hand and answers what kind of card it was, or
// NO_CARD. On each path the caller's script is either woken here or handed to the card's flight,
// so a new early return has to go through none().
int32_t PokerGame::DealCard(PokerPlayer* dealToPlayer, int32_t numCards, bool bFaceUp, zelScript* caller,
                            bool bRaisedBack, int32_t nStudOption, bool bSecondRow) {
    POKER_ASSERT(numCards == 1, "numCards == 1");
    // No card flies: whoever waits for one goes on at its next tick.
    auto none = [caller] {
        if (caller) caller->SetTicks(0);
        return NO_CARD;
    };
    if (!deck || !dealToPlayer) return none();
    const bool bDeckEmpty = m_iDeckPosition >= deck->Size();
    // Stud does not go on with the discards: once the deck is used up, it gets no more cards.
    if (bDeckEmpty && GetGameType() == STUDPOKER) return none();
    zelList* row = bSecondRow ? dealToPlayer->GetHandSecondRow() : dealToPlayer->GetHand();
    if (!POKER_ASSERT(row != nullptr, "dealToPlayer->hand")) return none();
    // Tested before TakeNextCard, whose assertion would otherwise report an ordinary lack of cards
    // as an error.
    if (bDeckEmpty && (!discardPile || nDiscardPileCounter >= discardPile->Size())) return none();
    Card* pCard = nullptr;
    int32_t from = TakeNextCard(&pCard);
    if (from == NO_CARD || !pCard) return none();
    m_poHooks->PlaySound(kCardSound);
    row->AddToFront(pCard);
    if (m_bShowCards) {
        pCard->CreateView();
        PokerPlayer* dealer = GetPlayer(m_iDealer);
        // The view starts at the dealer's place, so the card appears to fly from there to the
        // player.
        if (dealer) pCard->GetView()->MoveTo(dealer->GetSeatX(), dealer->GetSeatY());
        // Both sizes already include the new card, because it was added to its row above.
        const int32_t n = dealToPlayer->GetHand() ? dealToPlayer->GetHand()->Size() : 0;
        const int32_t m = dealToPlayer->GetHandSecondRow() ? dealToPlayer->GetHandSecondRow()->Size() : 0;
        const int32_t x0 = dealToPlayer->GetSeatX() + (LaysOutLeft(dealToPlayer->GetSeatNumber()) ? -85 : 86);
        const int32_t y0 = dealToPlayer->GetSeatY();
        int32_t x, y;
        if (bSecondRow) {
            // The second row starts two steps further along: its first card has m = 1 and lands at
            // x0 + 26, 10 above the seat's place. These cards lie face up whatever bFaceUp says.
            x = x0 + (m + 1) * 13, y = y0 - 10;
            pCard->ShowFace();
        } else {
            // The first card has n = 1 and lands at x0; each further one is 13 to the right, so
            // the cards overlap and the fourth lies at x0 + 39.
            x = x0 + (n - 1) * 13, y = y0 + 8;
            if (bFaceUp)
                pCard->ShowFace();
            else
                pCard->ShowBack(bRaisedBack);
        }
        // The priority grows with the first row's size, so later cards of that row lie over
        // earlier ones. The delay setting is reduced to a speed of 1 above 3 and 0 otherwise,
        // while DealCrossWidowCard passes it on unchanged.
        StartCardFlight(pCard, x, y, n + PokerPlayer::kCardPriority + 10,
                        m_poCasino->GetDelayValue(4) > 3 ? 1 : 0, caller);
    } else if (caller) {
        caller->SetTicks(0);
    }
    // Done after the card has joined the hand, since this step may reshuffle the discards that are
    // still to be dealt.
    AdvanceAfterDeal(from == 1);
    return GetDealResult(pCard->GetNumber(), nStudOption);
}

// Deals one face-down card to the widow, which holds at most five in the cross. When it answers
// false, no card was dealt and the script's ticks were left alone, so the caller has to go on by
// itself.
bool PokerGame::DealCrossWidowCard(PokerPlayer* dealToPlayer, zelScript* caller) {
    if (!deck || !dealToPlayer || !dealToPlayer->GetHand()) return false;
    POKER_ASSERT(dealToPlayer->GetSeatNumber() == -1, "dealToPlayer->GetSeatNumber() == -1");
    // Read before the card is added, because it is the index of the card's place in kCross.
    const int32_t nCurrentHandSize = dealToPlayer->GetHand()->Size();
    if (!POKER_ASSERT(nCurrentHandSize < 5, "nCurrentHandSize < 5")) return false;
    if (m_iDeckPosition >= deck->Size() && (!discardPile || nDiscardPileCounter >= discardPile->Size()))
        return false;
    Card* pCard = nullptr;
    int32_t from = TakeNextCard(&pCard);
    if (from == NO_CARD || !pCard) return false;
    m_poHooks->PlaySound(kCrossWidowCardSound);
    dealToPlayer->GetHand()->AddToFront(pCard);
    if (m_bShowCards) {
        pCard->CreateView();
        if (PokerPlayer* dealer = GetPlayer(m_iDealer))
            pCard->GetView()->MoveTo(dealer->GetSeatX(), dealer->GetSeatY());
        pCard->ShowBack(false);
        const CrossPlace& c = kCross[nCurrentHandSize];
        StartCardFlight(pCard, dealToPlayer->GetSeatX() + c.dx, dealToPlayer->GetSeatY() + c.dy, c.priority,
                        m_poCasino->GetDelayValue(4), caller);
    }
    AdvanceAfterDeal(from == 1);
    return true;
}

// Shuffles only the discards from the counter on and then marks the whole pile as shuffled. With
// an empty remainder there is no sound and no exchange, but the mark still moves up to the pile's
// size.
void PokerGame::ReshuffleDiscardPile() {
    if (!discardPile || !deck) return;
    const int32_t size = discardPile->Size(), c = nDiscardPileCounter;
    // Five passes of a uniform shuffle over the undealt part; the cards dealt
    // from the pile stay before the counter.
    if (size > c) {
        m_poHooks->PlaySound(kShuffleSound);
        Random& random = deck->GetRandom();
        for (int pass = 0; pass < 5; ++pass)
            for (int32_t i = size - 1; i > c; --i) {
                int32_t j = c + int32_t(random.Get(uint32_t(i - c + 1)));
                zelObject* a = discardPile->At(i);
                discardPile->SetAt(i, discardPile->At(j));
                discardPile->SetAt(j, a);
            }
    }
    m_iReshuffledSize = size;
}

// The counter and the shuffled mark are positions in the pile, so they have to return to zero
// together with it.
void PokerGame::ClearDiscardPile() {
    if (discardPile) discardPile->Clear();
    nDiscardPileCounter = 0;
    m_iReshuffledSize = 0;
}

// The position is reset with the shuffle, so all cards of the deck can be dealt again, including
// those still in a hand; hands should be cleared first.
void PokerGame::ShuffleDeck() {
    if (deck) deck->Shuffle();
    ResetDeckPosition();
}

// The deck's generator also drives ReshuffleDiscardPile, so one seed fixes both the deck's order
// and later reshuffles, as long as the calls come in the same order.
void PokerGame::SeedDeck(uint32_t seed) {
    if (deck) deck->GetRandom().SetSeed(seed);
}

// Added cards are dealt only after the next reshuffle has mixed them in, since they lie beyond
// m_iReshuffledSize.
void PokerGame::AddToDiscardPile(Card* pCard) {
    if (discardPile && pCard) discardPile->Add(pCard);
}

void PokerGame::ClearAllCards() {
    for (int seat = 0; playerList && seat < playerList->Size(); ++seat)
        GetPlayer(seat)->ClearCards();
    if (theWidow) theWidow->ClearCards();
    ClearDiscardPile();
}

// ---- the tournament's fields ----------------------------------------------------

int32_t PokerGame::GetHandsInCurrentRound() const {
    if (!POKER_ASSERT(currentRound >= 1 && currentRound <= 3, "(1<=currentRound) && (currentRound<=3)"))
        return 1;
    return m_aiHandInRound[currentRound - 1];
}

int32_t PokerGame::GetHandInRound(int round) const {
    return round >= 1 && round <= 3 ? m_aiHandInRound[round - 1] : 0;
}

void PokerGame::SetHandInRound(int round, int32_t n) {
    if (round >= 1 && round <= 3) m_aiHandInRound[round - 1] = n;
}

bool PokerGame::IsRoundEntered(int round) const {
    return round >= 1 && round <= 3 && m_aiRoundEntered[round - 1] != 0;
}

void PokerGame::SetRoundEntered(int round, bool b) {
    if (round >= 1 && round <= 3) m_aiRoundEntered[round - 1] = b;
}

// An id out of range is answered with entry 0, so that the reference always names an existing
// record.
PokerGame::PoolRecord& PokerGame::GetPoolRecord(int id) {
    return m_aPool[id >= 0 && id < POKERTOURN_NUM_OPPONENTS ? id : 0];
}

// The bounds are those of the seven-seat tournament table; -1 means there is no such seat.
int32_t PokerGame::GetSeatOpponent(int seat) const {
    return seat >= 0 && seat < 7 ? m_aiSeatOpponent[seat] : -1;
}

void PokerGame::SetSeatOpponent(int seat, int32_t id) {
    if (seat >= 0 && seat < 7) m_aiSeatOpponent[seat] = id;
}

// A slot in the standings holds a seat number, not an opponent's id.
int32_t PokerGame::GetStanding(int slot) const {
    return slot >= 0 && slot < 7 ? m_aiStandings[slot] : -1;
}

void PokerGame::SetStanding(int slot, int32_t seat) {
    if (slot >= 0 && slot < 7) m_aiStandings[slot] = seat;
}

void PokerGame::ClearShowdownMarkerFlags() {
    for (bool& b : m_abShowdownMarker)
        b = false;
}

// Takes up the chosen tournament from its saved record, or starts a new one if there is none that
// can be restored.
void PokerGame::ResumeTournament() {
    m_iTournament = m_poCasino->GetChosenTournament();
    m_iTier = m_poCasino->GetChosenTier();
    const PokerTournRecord record =
        GetTournamentRecords() ? GetTournamentRecord(m_iTournament) : PokerTournRecord();
    if (!GetTournamentRecords() || !record.IsRestorable()) {
        // A record that fails its checks holds no tournament: a new one starts.
        m_poHooks->StartNewTournament();
        return;
    }
    // While the tournament was away its chips lived in the record only, and
    // the bankroll is the money outside them: all of it is set aside (counted
    // as taken, so every profile written holds both) before the chips come back.
    const int cp = GetHumanCasinoSeat();
    m_poCasino->SetSetAside(cp, m_poCasino->GetBankroll(cp), true);
    RestoreTournamentState(record);
    SetForfeited(false);
    m_poCasino->SetPokerTournamentPlaying(true);
    // The file holds the tournament as no longer in progress until it is saved
    // again on leaving: after a crash the chips, now in the profile, are not
    // resumed a second time.
    std::vector<uint8_t> file(GetTournamentRecords(), GetTournamentRecords() + POKERTOURN_FILE_SIZE);
    StoreLE32(file.data() + size_t(m_iTournament) * POKERTOURN_RECORD_SIZE, uint32_t(-1));
    SaveTournamentRecords(file.data());
}

// Answers the winning seat, -2 for a shared first place, or -1 while play goes on. Play goes on as
// long as two players can pay a bet unit and the hands dealt do not exceed the casino's number of
// rounds. plBank is written only for a single winner.
int32_t PokerGame::GetTournamentWinner(int16_t* pshPlace, int32_t* plBank) {
    POKER_ASSERT(IsCasinoTournamentInProgress(), "IsCasinoTournamentInProgress()");
    if (pshPlace) *pshPlace = 0;
    const int n = GetNumberOfPlayersAtTable();
    int able = 0;
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        if (p && p->IsSeatTaken() && p->GetBank() >= m_lBetUnit) ++able;
    }
    if (able >= 2 && m_poHooks->GetTournamentHandsDealt() <= m_poCasino->GetTournamentRounds()) return -1;
    int winner = -1;
    int32_t best = 0;
    bool bShared = false;
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* p = GetPlayer(seat);
        if (!p || !p->IsSeatTaken()) continue;
        const int32_t bank = p->GetBank();
        // A higher bank also clears an earlier tie. Banks of 800, 800 and 500 end as shared, but
        // 800, 800 and 900 give the third seat alone.
        if (winner < 0 || bank > best)
            winner = seat, best = bank, bShared = false;
        else if (bank == best)
            bShared = true;
    }
    nTournamentWinnerIndex = bShared ? -2 : winner;
    POKER_ASSERT(nTournamentWinnerIndex != -1, "nTournamentWinnerIndex != -1");
    if (nTournamentWinnerIndex >= 0) {
        // The high scores are updated only when the caller asks for the place, and again at each
        // such call, so pass pshPlace once per finished tournament.
        if (pshPlace) *pshPlace = UpdateHighScores(nTournamentWinnerIndex);
        if (plBank) *plBank = best;
    }
    return nTournamentWinnerIndex;
}

// Ranks a seat by bank among the taken seats; both pointers must be valid. Equal banks share a
// position: 300 against 500, 300 and 100 is position 2 and 200 behind. For the leader the distance
// to the best other player is negative, so 500 against 300 gives -200.
void PokerGame::GetTournamentPosition(int seat, int16_t* pshPosition, int32_t* plBehind) {
    const int n = GetNumberOfPlayersAtTable();
    POKER_ASSERT(seat >= 0, "shSeat >= 0");
    POKER_ASSERT(seat < n, "shSeat < pokerGame->GetNumberOfPlayersAtTable()");
    POKER_ASSERT(IsCasinoTournamentInProgress(), "IsCasinoTournamentInProgress()");
    PokerPlayer* self = GetPlayer(seat);
    const int32_t own = self ? self->GetBank() : 0;
    int16_t position = 1;
    bool any = false;
    int32_t best = 0;
    for (int s = 0; s < n; ++s) {
        PokerPlayer* p = GetPlayer(s);
        if (s == seat || !p || !p->IsSeatTaken()) continue;
        const int32_t bank = p->GetBank();
        if (bank > own) ++position;
        if (!any || bank > best) best = bank;
        any = true;
    }
    POKER_ASSERT(position >= 1, "shPosition >= 1");
    POKER_ASSERT(position <= n, "shPosition <= pokerGame->GetNumberOfPlayersAtTable()");
    *pshPosition = position;
    *plBehind = int32_t(int64_t(any ? best : 0) - own);
}
