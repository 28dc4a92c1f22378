#include "games/poker/PokerPlayer.h"

#include "games/poker/Deck.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"

namespace {

struct SeatPlace {
    int32_t x, y;
};
// Seats -1 (the widow) to 7.
constexpr SeatPlace kSeatPlaces[9] = {{119, 213}, {14, 30},   {218, 30}, {530, 30}, {530, 170},
                                      {530, 310}, {321, 310}, {14, 310}, {14, 170}};

// Strategies of the casino characters 13-20.
constexpr int32_t kCharacterStrategies[8] = {7, 2, 5, 10, 4, 9, 1, 6};
constexpr int32_t kFirstCharacter = 13;
constexpr int32_t kLastCharacter = 20;

int32_t MapKind(int32_t shellKind, int32_t fallback) {
    switch (shellKind) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
    case 3:
        return 2;
    default:
        return fallback;
    }
}

// The table of a thread with no game open yet answers for the seats.
PokerCasino* FallbackCasino() {
    thread_local PokerTableCasino casino;
    return &casino;
}

} // namespace

PokerPlayer::PokerPlayer(int32_t nCasinoPlayerIn) : nCasinoPlayer(nCasinoPlayerIn) {
    nPlayerKind = nCasinoPlayer == -1 ? 2 : MapKind(Casino()->GetPlayerKind(nCasinoPlayer), 0);
}

PokerPlayer::~PokerPlayer() {
    delete hand;
    delete handSecondRow;
}

PokerCasino* PokerPlayer::Casino() const {
    return pokerGame ? pokerGame->GetCasino() : FallbackCasino();
}

void PokerPlayer::Reset(bool bCardsOnly) {
    if (nPlayerKind == 0) return;
    if (!bCardsOnly) nHandsDealt = 0;
    delete hand;
    delete handSecondRow;
    hand = new zelList;
    handSecondRow = new zelList;
    if (!bCardsOnly) SetActLikeCharacter(-1);
}

const char* PokerPlayer::GetName() {
    return Casino()->GetPlayerName(nCasinoPlayer);
}

bool PokerPlayer::IsHumanSeat() {
    int32_t kind = Casino()->GetPlayerKind(nCasinoPlayer);
    return kind == 2 || kind == 3;
}

bool PokerPlayer::IsSeatTaken() {
    return Casino()->GetPlayerKind(nCasinoPlayer) != 0;
}

int32_t PokerPlayer::GetPlayerKind() {
    return MapKind(Casino()->GetPlayerKind(nCasinoPlayer), nPlayerKind);
}

void PokerPlayer::SetSeatNumber(int32_t nSeat) {
    nSeatNumber = nSeat;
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
    bool bNegative = lDollars < 0 || (lDollars == 0 && m.cents < 0);
    Casino()->SetBankroll(nCasinoPlayer, Money{lDollars, bNegative ? -c : c});
}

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
    Casino()->RecordRoundDollars(nCasinoPlayer, lNetChips);
}

void PokerPlayer::ClearCards() {
    if (hand) hand->Clear();
    if (handSecondRow) handSecondRow->Clear();
}

PokerHand PokerPlayer::GetPokerHand() const {
    PokerHand h;
    for (int i = 0; hand && i < hand->Size(); ++i)
        if (Card* c = static_cast<Card*>(hand->At(i))) h.AddCard(Card::ToPokerCard(c->GetNumber()));
    return h;
}

void PokerPlayer::SetStrategy(int32_t n) {
    POKER_ASSERT(1 <= n && n <= 10, "(1<=n) && (n<=10)");
    POKER_ASSERT(n != 3, "n != 3");
    POKER_ASSERT(n != 8, "n != 8");
    nStrategyID = n;
}

void PokerPlayer::SetActLikeCharacter(int32_t nSkill) {
    int32_t id = nPlayerKind == 2
                     ? (pokerGame ? pokerGame->GetActLikeCharacter() : Casino()->GetActLikeCharacter())
                     : Casino()->GetCharacter(nCasinoPlayer);
    bool ok = PokerChecksHold({POKER_ASSERT(id >= kFirstCharacter, "nActLikeCharacter >= CID_BARB"),
                               POKER_ASSERT(id <= kLastCharacter, "nActLikeCharacter <= CID_YVONNE")});
    if (!ok) POKER_ASSERT(false, "nActLikeCharacter");
    SetStrategy(ok ? kCharacterStrategies[id - kFirstCharacter] : 1);
    SetTournamentSkill(nSkill);
}

void PokerPlayer::SetTournamentSkill(int32_t n) {
    nTournamentSkill = n == -1 ? 0 : n;
    LoadTournamentModifiers();
}

void PokerPlayer::LoadTournamentModifiers() {
    int32_t m[POKERTOURN_NUM_MODIFIERS] = {};
    if (nTournamentSkill >= 1 && nTournamentSkill <= 3)
        ::GetTournamentModifiers(pokerGame ? pokerGame->GetTournamentIndex() : 0, nTournamentSkill, m);
    nTournamentPlayBonus = m[0];
    nTournamentWinChanceBonus = m[1];
    nTournamentFoldToCallChance = m[2];
    nTournamentRaiseBonusWhenIntended = m[3];
    nTournamentRaiseBonus = m[4];
    nTournamentBetThresholdCut = m[5];
    nTournamentCheckRaiseThresholdCut = m[6];
    nTournamentNeverFoldChance = m[7];
    bNeverFoldThisHand = false;
}

void PokerPlayer::GetTournamentModifiers(int32_t out[POKERTOURN_NUM_MODIFIERS]) const {
    const int32_t m[POKERTOURN_NUM_MODIFIERS] = {nTournamentPlayBonus,
                                                 nTournamentWinChanceBonus,
                                                 nTournamentFoldToCallChance,
                                                 nTournamentRaiseBonusWhenIntended,
                                                 nTournamentRaiseBonus,
                                                 nTournamentBetThresholdCut,
                                                 nTournamentCheckRaiseThresholdCut,
                                                 nTournamentNeverFoldChance};
    for (int i = 0; i < POKERTOURN_NUM_MODIFIERS; ++i)
        out[i] = m[i];
}
