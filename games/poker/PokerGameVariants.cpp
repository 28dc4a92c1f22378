// The poker game object's rule fields from the table of 23 variants, its stakes
// and the tournament's minimum bet, and the random suit split.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"

#include "data/DataIds.h"
#include "games/poker/Deck.h"

namespace {

// Only highlowRules and studOption use this value in the table, and only those two are tested for
// it in SetVariant; a -1 in another column would be stored in its field as it stands.
constexpr int32_t kKeep = -1; // the row leaves the field as it was

// Rows fill these fields by position, so a column added or moved here must be added or moved in
// the whole table too. highlowRules holds a value just where highlowType is 2, and studOption just
// where gameType is 1; the other rows keep the old value.
struct VariantRow {
    int32_t limit, gameNumber, highlowType, highlowRules, gameType, wild, studOption, special, drawOption;
    int32_t nameMessage;
};

// The seven casino games at fixed limit (0-6), again at spread limit (7-13),
// then the further games.
constexpr VariantRow kVariants[PokerGame::NUM_VARIANTS] = {
    {0, 3, 0, kKeep, 2, 0, kKeep, 0, 0, STR_POKER_TEXAS_HOLDEM},      // 0
    {0, 4, 0, kKeep, 2, 0, kKeep, 0, 0, STR_POKER_OMAHA},             // 1
    {0, 4, 2, 1, 2, 0, kKeep, 0, 0, STR_POKER_OMAHA_HI_LO},           // 2
    {0, 1, 0, kKeep, 1, 0, 0, 0, 0, STR_POKER_7_CARD_STUD},           // 3
    {0, 1, 2, 0, 1, 0, 0, 0, 0, STR_POKER_7_CARD_STUD_HI_LO},         // 4
    {0, 0, 0, kKeep, 0, 0, kKeep, 0, 0, STR_POKER_5_CARD_DRAW},       // 5
    {0, 0, 1, kKeep, 0, 0, kKeep, 0, 0, STR_POKER_5_CARD_LOWBALL},    // 6
    {1, 3, 0, kKeep, 2, 0, kKeep, 0, 0, STR_POKER_TEXAS_HOLDEM},      // 7
    {1, 4, 0, kKeep, 2, 0, kKeep, 0, 0, STR_POKER_OMAHA},             // 8
    {1, 4, 2, 1, 2, 0, kKeep, 0, 0, STR_POKER_OMAHA_HI_LO},           // 9
    {1, 1, 0, kKeep, 1, 0, 0, 0, 0, STR_POKER_7_CARD_STUD},           // 10
    {1, 1, 2, 0, 1, 0, 0, 0, 0, STR_POKER_7_CARD_STUD_HI_LO},         // 11
    {1, 0, 0, kKeep, 0, 0, kKeep, 0, 0, STR_POKER_5_CARD_DRAW},       // 12
    {1, 0, 1, kKeep, 0, 0, kKeep, 0, 0, STR_POKER_5_CARD_LOWBALL},    // 13
    {1, 0, 0, kKeep, 0, 0, kKeep, 0, 1, STR_POKER_JACKS_OR_BETTER},   // 14
    {1, 2, 0, kKeep, 1, 0, 0, 0, 0, STR_POKER_5_CARD_STUD},           // 15
    {1, 1, 0, kKeep, 1, 1, 1, 0, 0, STR_POKER_BASEBALL},              // 16
    {1, 1, 0, kKeep, 1, 0, 0, 4, 0, STR_POKER_SPADE_IN_THE_HOLE},     // 17
    {1, 1, 0, kKeep, 1, 2, 2, 3, 0, STR_POKER_BLACK_LADY},            // 18
    {1, 1, 0, kKeep, 1, 0, 2, 2, 0, STR_POKER_QUEEN_OF_SPADES},       // 19
    {1, 5, 0, kKeep, 2, 0, kKeep, 1, 0, STR_POKER_SPLIT_SUIT_HOLDEM}, // 20
    {1, 6, 2, 2, 2, 0, kKeep, 0, 0, STR_POKER_IRON_CROSS},            // 21
    {1, 7, 2, 2, 1, 0, 0, 0, 0, STR_POKER_STUD_DECLARE},              // 22
};

// The deal dialog's title for the casino games 0-6.
constexpr int32_t kGameTitles[PokerGame::NUM_CASINO_GAMES] = {
    STR_POKER_TEXAS_HOLDEM,      STR_POKER_OMAHA,       STR_POKER_OMAHA_HI_LO,   STR_POKER_7_CARD_STUD,
    STR_POKER_7_CARD_STUD_HI_LO, STR_POKER_5_CARD_DRAW, STR_POKER_5_CARD_LOWBALL};

} // namespace

// Copies one table row into the rule fields and leaves the stakes alone; ApplySelectedVariant adds
// that step. An index outside 0 to 22 leaves the rule fields as they were.
void PokerGame::SetVariant(int32_t nVariant) {
    m_iVariant = nVariant;
    if (!POKER_ASSERT(nVariant >= 0 && nVariant < NUM_VARIANTS, "false")) return;
    const VariantRow& r = kVariants[nVariant];
    m_iLimitType = r.limit;
    m_iGameNumber = r.gameNumber;
    m_iHighlowType = r.highlowType;
    // Going from variant 2 to variant 0 leaves a 1 here while m_iHighlowType drops to 0, so this
    // field has to be read together with the type.
    if (r.highlowRules != kKeep) m_iHighlowRules = r.highlowRules;
    m_iGameType = r.gameType;
    m_iWildCardRules = r.wild;
    if (r.studOption != kKeep) m_iStudOption = r.studOption;
    m_iSpecialRules = r.special;
    m_iDrawOption = r.drawOption;
}

// Makes no assertion on a bad index, unlike SetVariant; it answers 0 when the table has no such
// row.
int32_t PokerGame::GetVariantNameMessage(int32_t nVariant) {
    return nVariant >= 0 && nVariant < NUM_VARIANTS ? kVariants[nVariant].nameMessage : 0;
}

// Takes -1 for no selection or a casino game 0 to 6. With -1 the limit, game number and game type
// become -1, while m_iVariant, m_iHighlowRules and m_iStudOption keep what the last variant left
// in them.
void PokerGame::ApplySelectedVariant(int32_t nSelection) {
    m_iSelectedVariant = nSelection;
    if (nSelection == -1) {
        m_poHooks->SetDealDialogTitle(STR_POKER_5_CARD_DRAW, 32, 0, 0);
        m_iLimitType = -1;
        m_iGameNumber = -1;
        m_iHighlowType = 0;
        m_iGameType = -1;
        m_iWildCardRules = 0;
        m_iSpecialRules = 0;
        m_iDrawOption = 0;
    } else if (POKER_ASSERT(nSelection >= 0 && nSelection < NUM_CASINO_GAMES, "false")) {
        m_poHooks->SetDealDialogTitle(kGameTitles[nSelection], 31, 0, 3);
        SetVariant(nSelection);
    }
    // Runs on each path, also after -1; at stake level 1 it puts the bet unit back to 1.
    SetStakes(m_iStakeLevel);
}

// Asks the casino and not m_iSelectedVariant, which holds the last value given to
// ApplySelectedVariant.
int32_t PokerGame::GetSelectedVariant() const {
    return m_poCasino->GetSelectedGame();
}

// The casino's selection decides first: 0 to 2, 3 to 4 and 5 to 6 give a fixed type whatever
// m_iGameType holds. For another selection the answer is the type stored last, such as the 1 that
// SetVariant(15) stores.
int32_t PokerGame::GetGameType() const {
    switch (GetSelectedVariant()) {
    case 0:
    case 1:
    case 2:
        return WIDOWPOKER;
    case 3:
    case 4:
        return STUDPOKER;
    case 5:
    case 6:
        return DRAWPOKER;
    default:
        return m_iGameType;
    }
}

// Cards are numbered by suit in runs of 13 with the ace at remainder 0, so remainder 2 is a three
// and 8 is a nine: card 21 is 13 + 8, a nine. Card 11 is the queen of the first run, spades.
bool PokerGame::IsWildCard(int32_t nCardNumber) const {
    if (m_iWildCardRules == WILD_THREES_AND_NINES)
        return nCardNumber >= 0 && (nCardNumber % 13 == 2 || nCardNumber % 13 == 8);
    if (m_iWildCardRules == WILD_QUEEN_OF_SPADES) return nCardNumber == 11;
    return false;
}

// ---- stakes ---------------------------------------------------------------------

void PokerGame::SetStakes(int32_t nLevel) {
    // Only level 1 touches the bet unit; at other levels the amount from SetBetUnit stays.
    m_iStakeLevel = nLevel;
    if (nLevel == 1) m_lBetUnit = 1;
}

void PokerGame::SetStakesMultiplier(int32_t nMultiplierIn) {
    POKER_ASSERT(nMultiplierIn >= 1, "nMultiplierIn >= 1");
    POKER_ASSERT(nMultiplierIn <= 4, "nMultiplierIn <= 4");
    m_iStakesMultiplier = nMultiplierIn;
    // At level 1 this also undoes an earlier SetBetUnit, so a custom unit has to be set after the
    // multiplier.
    SetStakes(m_iStakeLevel);
}

void PokerGame::SetBetUnit(int32_t nAmount) {
    POKER_ASSERT(nAmount >= 1, "nAmount>=1");
    m_lBetUnit = nAmount;
}

// In a tournament the range runs from the current minimum to twice that, so 50 gives 50 to 100.
// That path calls GetCurrentMinimumBet, which updates lastMin and the raised-stakes flag, so it is
// more than a plain query. Either pointer may be null.
void PokerGame::GetBetLimits(int32_t* plMinimum, int32_t* plMaximum) {
    int32_t lMin = 0, lMax = 0;
    if (m_poCasino->InATournament()) {
        lMin = GetCurrentMinimumBet();
        lMax = 2 * lMin;
    } else {
        m_poCasino->GetTableLimits(&lMin, &lMax);
    }
    if (plMinimum) *plMinimum = lMin;
    if (plMaximum) *plMaximum = lMax;
}

// Derives each amount from one minimum with whole-number division: 25 gives an ante and small
// blind of 12, a small bet of 25 and a big bet of 50. A minimum of 1 gives an ante of 0.
void PokerGame::SetStakesFromMinimum(int32_t m) {
    m_lAnte = m / 2;
    m_lSmallBlind = m / 2;
    m_lSmallBet = m;
    m_lSpreadMinimum = m;
    m_lSpreadMaximumEarly = m;
    m_lBigBet = 2 * m;
    m_lSpreadMaximumLate = 2 * m;
}

// With amounts set from a minimum of 10, a late round allows 10 to 20 at spread limit but exactly
// 20 otherwise, where both ends are the same bet. Either pointer may be null.
void PokerGame::GetBetRange(bool bLateRound, int32_t* plMinimum, int32_t* plMaximum) const {
    int32_t lMin, lMax;
    if (m_iLimitType == SPREAD_LIMIT) {
        lMin = m_lSpreadMinimum;
        lMax = bLateRound ? m_lSpreadMaximumLate : m_lSpreadMaximumEarly;
    } else {
        lMin = lMax = bLateRound ? m_lBigBet : m_lSmallBet;
    }
    if (plMinimum) *plMinimum = lMin;
    if (plMaximum) *plMaximum = lMax;
}

// Stud gets 4 in the first round even with two players; a two-player first round of another type
// gets 3, like the later rounds.
int32_t PokerGame::GetRaisesAllowed(bool bFirstRound, int nPlayers) const {
    if (!bFirstRound) return 3;
    // The big blind goes in as a raise in a blinded first round of more than two.
    if (GetGameType() == STUDPOKER || nPlayers > 2) return 4;
    return 3;
}

int32_t PokerGame::GetCurrentMinimumBet() {
    // Cleared first, so a flag set on an earlier hand doesn't last into hands without a raise.
    m_poHooks->SetStakesRaised(false);
    const int32_t n = GetHandsInCurrentRound();
    // Worked out from the hand count, so asking twice in a hand (the deal
    // dialog, a restore) gives the same minimum; lastMin keeps the last answer.
    lastMin = GetTournamentMinimumAtHand(m_iTournament, m_iTier, currentRound, n);
    // True at hands 8, 15, 22 and so on, the first hand after each block of seven. Hand 1 also
    // leaves remainder 0, and the n >= 8 test keeps it out.
    if (n >= 8 && (n - 1) % 7 == 0) m_poHooks->SetStakesRaised(true);
    return lastMin;
}

// ---- the random suit split -----------------------------------------------------

void PokerGame::SetSuitSplitPosition(int32_t nCardIndex) {
    POKER_ASSERT(nCardIndex >= 0, "nCardIndex >= 0");
    POKER_ASSERT(nCardIndex <= 4, "nCardIndex <= 4");
    // Position 0 passes both checks above but leaves the stored position and the marker unchanged.
    if (nCardIndex <= 0 || nCardIndex > 4) return;
    suitSplitPosition = nCardIndex;
    // Without a widow the position is still stored, just not shown. Each position moves the marker
    // 13 to the right: position 1 is at seat x + 86, position 3 at x + 112.
    if (theWidow)
        m_poHooks->ShowSuitSplitMarker(theWidow->GetSeatX() + 86 + (nCardIndex - 1) * 13,
                                       theWidow->GetSeatY() - 7);
}

namespace {

// The split card: the widow's suitSplitPosition-th card, its list holding the latest first.
Card* SuitSplitCard(const PokerPlayer* pWidow, int32_t position) {
    bool ok = POKER_ASSERT(position > 0, "suitSplitPosition > 0");
    zelList* hand = pWidow ? pWidow->GetHand() : nullptr;
    // &= evaluates this check even if the first one failed, so both get reported; the test of hand
    // keeps Size() from being called on null.
    ok &= POKER_ASSERT(hand && hand->Size() == 4, "theWidow->hand->Size() == 4");
    if (!ok || position > 4) return nullptr;
    // Position 1 is the first widow card and reads At(3); position 4 is the latest and reads
    // At(0). Positions above 4 would make the index negative, hence the return before this.
    return static_cast<Card*>(hand->At(4 - position));
}

} // namespace

// Leaves *pSuit untouched when there is no split card, so the caller should set it beforehand.
void PokerGame::GetSuitSplitSuit(PokerSuit* pSuit) const {
    static constexpr PokerSuit suits[4] = {SpadesSuit, ClubsSuit, DiamondsSuit, HeartsSuit};
    Card* pCard = SuitSplitCard(theWidow, suitSplitPosition);
    // Card 30 gives 30 / 13 = 2, diamonds. The mask keeps the index inside the four-entry table.
    if (pSuit && pCard) *pSuit = suits[pCard->GetNumber() / 13 & 3];
}

// Counts the ace and the eight upward as high: card 20 has remainder 7, an eight, and is high,
// while card 19, a seven, is not. A missing split card also gives false, so false alone doesn't
// prove a low card.
bool PokerGame::IsSuitSplitCardHigh() const {
    Card* pCard = SuitSplitCard(theWidow, suitSplitPosition);
    if (!pCard) return false;
    int32_t rank = pCard->GetNumber() % 13;
    return rank == 0 || rank >= 7;
}

void PokerGame::HideSuitSplitMarker() {
    m_poHooks->HideSuitSplitMarker();
}
