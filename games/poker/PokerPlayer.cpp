/*
 * Ties a seat at the poker table to a player of the casino: it holds the seat's hand lists,
 * opponent model and net chips, while name, kind and bankroll are fetched from the casino through
 * nCasinoPlayer. Casino() picks the source on each call, so the same methods work with or without
 * an open game. Chip movements change the casino's bankroll and the running net together, and
 * RecordNetChips later hands that net over.
 */
#include "games/poker/PokerPlayer.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "shell/Player.h"

namespace {

struct SeatPlace {
    int32_t x, y;
};
// Seats -1 (the widow) to 7.
constexpr SeatPlace kSeatPlaces[9] = {{119, 213}, {14, 30},   {218, 30}, {530, 30}, {530, 170},
                                      {530, 310}, {321, 310}, {14, 310}, {14, 170}};

// The poker seat kind of a shell player's kind; the fallback for any other.
int32_t MapKind(int32_t shellKind, int32_t fallback) {
    switch (shellKind) {
    case KIND_EMPTY:
        return 0;
    case KIND_COMPUTER:
        return 1;
    case KIND_HUMAN_PORTRAIT:
    case KIND_HUMAN_FACE:
        return 2;
    default:
        return fallback;
    }
}

// The table of a thread with no game open yet answers for the seats.
PokerCasino* FallbackCasino() {
    // One table per thread, living until the thread ends, so the returned pointer stays valid
    // after the call.
    thread_local PokerTableCasino casino;
    return &casino;
}

constexpr PokerFamily kFamiliesInResetOrder[POKER_NUM_FAMILIES] = {
    PokerFamily::Holdem,       PokerFamily::Omaha,      PokerFamily::OmahaHiLo, PokerFamily::Stud,
    PokerFamily::FiveCardStud, PokerFamily::StudHiLo,   PokerFamily::Draw,      PokerFamily::Lowball,
    PokerFamily::SuitSplit,    PokerFamily::CrossWidow, PokerFamily::TrashPass};

} // namespace

PokerPlayer::PokerPlayer(int32_t nCasinoPlayerIn) : nCasinoPlayer(nCasinoPlayerIn) {
    // Player -1 gets kind 2 without asking the casino; for the others an unknown shell kind counts
    // as 0, an empty seat.
    nPlayerKind = nCasinoPlayer == -1 ? 2 : MapKind(Casino()->GetPlayerKind(nCasinoPlayer), 0);
    // Every cell starts at zero, also those of seats and sizes the table never uses.
    opponentModel = new PokerOpponentModel();
    const int seats = TableSize();
    for (PokerFamily family : kFamiliesInResetOrder)
        for (int16_t s = 0; s < seats; ++s)
            ResetOpponentModel(family, s);
}

PokerPlayer::~PokerPlayer() {
    delete hand;
    hand = nullptr;
    delete handSecondRow;
    handSecondRow = nullptr;
    delete opponentModel;
    opponentModel = nullptr;
}

PokerCasino* PokerPlayer::Casino() const {
    return pokerGame ? pokerGame->GetCasino() : FallbackCasino();
}

int PokerPlayer::TableSize() const {
    return pokerGame ? pokerGame->GetNumberOfPlayersAtTable() : PokerOpponentModel::kSeats;
}

// Tests the kind stored in nPlayerKind, not the casino's present one. With bCardsOnly the hand
// lists are replaced but the count of hands dealt, the labels and the character setting stay.
void PokerPlayer::Reset(bool bCardsOnly) {
    if (nPlayerKind == 0) return;
    if (!bCardsOnly) nHandsDealt = 0;
    delete hand;
    delete handSecondRow;
    hand = new zelList;
    handSecondRow = new zelList;
    if (bCardsOnly) return;
    ResetChipsDisplay();
    CreateHandLabels();
    CreateActionLabels();
    SetActLikeCharacter(-1);
}

const char* PokerPlayer::GetName() {
    return Casino()->GetPlayerName(nCasinoPlayer);
}

Character* PokerPlayer::GetCharacter() {
    return Casino()->GetCharacterObject(nCasinoPlayer);
}

bool PokerPlayer::IsHumanSeat() {
    int32_t kind = Casino()->GetPlayerKind(nCasinoPlayer);
    return kind == KIND_HUMAN_PORTRAIT || kind == KIND_HUMAN_FACE;
}

bool PokerPlayer::IsSeatTaken() {
    return Casino()->GetPlayerKind(nCasinoPlayer) != KIND_EMPTY;
}

int32_t PokerPlayer::GetPlayerKind() {
    // An unknown shell kind yields the stored kind; the result is not stored.
    return MapKind(Casino()->GetPlayerKind(nCasinoPlayer), nPlayerKind);
}

void PokerPlayer::SetSeatNumber(int32_t nSeat) {
    nSeatNumber = nSeat;
    // A number outside -1 to 7 is still kept, but the old coordinates remain.
    if (nSeat < -1 || nSeat > 7) return;
    nSeatX = kSeatPlaces[nSeat + 1].x;
    nSeatY = kSeatPlaces[nSeat + 1].y;
}

int32_t PokerPlayer::GetBank() {
    return Casino()->GetBankroll(nCasinoPlayer).dollars;
}

void PokerPlayer::SetBank(int32_t lDollars) {
    Money m = Casino()->GetBankroll(nCasinoPlayer);
    // The cents stay, on the side of zero the new dollars are.
    int32_t c = m.cents < 0 ? -m.cents : m.cents;
    // With -0.50 in the bank, setting 0 keeps -0.50, while setting 5 gives 5.50 and setting -5
    // gives -5.50.
    bool bNegative = lDollars < 0 || (lDollars == 0 && m.cents < 0);
    Casino()->SetBankroll(nCasinoPlayer, Money{lDollars, bNegative ? -c : c});
}

// Unlike SetBank, this also counts the amount in lNetChips.
int32_t PokerPlayer::AddChips(int32_t lAmount) {
    lNetChips += lAmount;
    Casino()->AddToBankroll(nCasinoPlayer, MakeMoney(lAmount, 0));
    Casino()->ShowSeatBankroll(nCasinoPlayer);
    return GetBank();
}

int32_t PokerPlayer::RemoveChips(int32_t lAmount) {
    lNetChips -= lAmount;
    Casino()->AddToBankroll(nCasinoPlayer, MakeMoney(-lAmount, 0));
    Casino()->ShowSeatBankroll(nCasinoPlayer);
    return GetBank();
}

void PokerPlayer::RecordNetChips() {
    // The net is passed on but not cleared here.
    Casino()->RecordRoundDollars(nCasinoPlayer, lNetChips);
}
