/*
 * Runs the deal and the betting rounds of Texas hold'em and the Omaha games, and writes the texts
 * that explain the board. Both scripts work on one hand record kept by the table, in which
 * nWidowCards tells the betting round: 0 before the flop, then 3, 4 and 5. DealWidowCard raises
 * that count one card at a time, and bet sizes, spoken words and board texts are chosen from it.
 * The board texts come from two tables indexed by the widow's description number, with the
 * straight-flush answer picking between the texts of some rows.
 */
#include "games/poker/PokerHoldScript.h"

#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"

namespace {

constexpr PokerScriptFamily kHoldemFamily{
    PokerGame::WIDOWPOKER, 23, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, FullHouse, Flush,
};

// Words of the betting.
constexpr int32_t kFold = 1, kCheck = 2, kCall = 3, kBet = 4, kRaise = 5, kAllIn = 6;

// The record is looked up through pokerGame at each call, so the scripts hold no copy that could
// go stale, and pokerGame must be set before any method here runs.
PokerHoldemHandVariables& Vars() {
    return pokerGame->holdemHand;
}

// A row of the widow descriptions. Rows that settle the straight flush by
// themselves say what the answer must be; the others take their texts from it.
enum StraightFlush : uint8_t { kNo, kYes, kDecides };
// A text number of 0 means no text, since Text turns it into an empty string.
struct WidowRow {
    // kNo and kYes are claims about every board with this index, and StraightFlushAnswer asserts
    // them; kDecides makes no claim and lets the board choose the texts.
    StraightFlush sf;
    int32_t first, second;           // the texts, or those when a straight flush is possible
    // Texas row 18, for example, shows the paired straight-flush texts when one is possible, and
    // otherwise STR_BOARD_PAIRED with STR_BOARD_FLUSH_POSSIBLE. In the other kinds of row these
    // two fields are never read.
    int32_t firstIfNot, secondIfNot; // a deciding row without one
};

// Texas hold'em, by description index 0-70 (index 54 has its own rule).
constexpr WidowRow kTexasRows[71] = {
    {kNo, 0, 0, 0, 0},
    {kNo, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_MAKES_FULL_HOUSE, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_TWO_SUITED, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_BACKDOOR_FLUSH, 0, 0},
    {kYes, STR_BOARD_SUITED_STRAIGHT_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_HEAVY_SUIT, STR_BOARD_STRAIGHT_NEEDS_HELP, 0, 0},
    {kNo, STR_BOARD_HEAVY_SUIT, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_TWO_SUITED, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_TWO_SUITED, STR_BOARD_STRAIGHT_NEEDS_HELP, 0, 0},
    {kNo, STR_BOARD_TWO_SUITED, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_BACKDOOR_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_BACKDOOR_FLUSH, STR_BOARD_STRAIGHT_NEEDS_HELP, 0, 0},
    {kNo, STR_BOARD_BACKDOOR_FLUSH, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_FOUR_OF_A_KIND, STR_BOARD_KICKER_DECIDES, 0, 0},
    {kNo, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_MAKES_FULL_HOUSE, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_TWO_SUITS_TWICE, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_ONE_SUIT_TWICE, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_NO_FLUSH, 0, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, STR_BOARD_MAKES_PAIRED_FLUSH, STR_BOARD_PAIRED,
     STR_BOARD_FLUSH_POSSIBLE},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_TWO_SUITS_TWICE, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_ONE_SUIT_TWICE, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_NO_FLUSH, 0, 0},
    {kYes, STR_BOARD_SUITED_STRAIGHT_FLUSH, STR_BOARD_ONE_CARD_STRAIGHT, 0, 0},
    {kYes, STR_BOARD_SUITED_STRAIGHT_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_HEAVY_SUIT, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_HEAVY_SUIT, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kDecides, STR_BOARD_THREE_SUITED_STRAIGHT_FLUSH, STR_BOARD_ONE_CARD_STRAIGHT, STR_BOARD_FLUSH_POSSIBLE,
     STR_BOARD_ONE_CARD_STRAIGHT},
    {kDecides, STR_BOARD_THREE_SUITED_STRAIGHT_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, STR_BOARD_FLUSH_POSSIBLE,
     STR_BOARD_TWO_CARD_STRAIGHT},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_TWO_SUITS_TWICE, STR_BOARD_ONE_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_TWO_SUITS_TWICE, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_TWO_SUITS_TWICE, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_TWO_SUITS_TWICE, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_ONE_SUIT_TWICE, STR_BOARD_ONE_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_ONE_SUIT_TWICE, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_ONE_SUIT_TWICE, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_ONE_SUIT_TWICE, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_NO_FLUSH, STR_BOARD_ONE_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_NO_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_NO_FLUSH, STR_BOARD_STRAIGHT_UNLIKELY, 0, 0},
    {kNo, STR_BOARD_NO_FLUSH, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kYes, STR_BOARD_STRAIGHT_FLUSH, STR_BOARD_SHARED, 0, 0},
    {kYes, STR_BOARD_STRAIGHT_FLUSH, STR_BOARD_HIGHER_STRAIGHT_FLUSH, 0, 0},
    {kNo, STR_BOARD_FOUR_OF_A_KIND, STR_BOARD_SHARED, 0, 0},
    {kNo, STR_BOARD_FOUR_OF_A_KIND, STR_BOARD_KICKER_DECIDES, 0, 0},
    {kNo, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_FULL_HOUSE, 0, 0},
    {kYes, STR_BOARD_STRAIGHT_FLUSH_POSSIBLE, STR_BOARD_FLUSH, 0, 0},
    {kYes, STR_BOARD_STRAIGHT_FLUSH_POSSIBLE, STR_BOARD_FLUSH, 0, 0},
    {kNo, STR_BOARD_FLUSH, STR_BOARD_HIGHER_FLUSH, 0, 0},
    {kDecides, STR_BOARD_STRAIGHT_FLUSH_POSSIBLE, STR_BOARD_STRAIGHT_FOUR_SUITED, STR_BOARD_HEAVY_SUIT,
     STR_BOARD_STRAIGHT},
    {kDecides, STR_BOARD_THREE_SUITED_STRAIGHT_FLUSH, STR_BOARD_STRAIGHT, STR_BOARD_FLUSH_POSSIBLE,
     STR_BOARD_STRAIGHT},
    {kNo, STR_BOARD_STRAIGHT, STR_BOARD_SHARED, 0, 0},
    {kNo, STR_BOARD_STRAIGHT, STR_BOARD_HIGHER_STRAIGHT, 0, 0},
    {kNo, 0, 0, 0, 0}, // index 54: see DescribePokerWidow
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, STR_BOARD_MAKES_PAIRED_FLUSH, STR_BOARD_PAIRED,
     STR_BOARD_FLUSH_POSSIBLE},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_NO_FLUSH, 0, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, STR_BOARD_MAKES_ONE_CARD_FLUSH, STR_BOARD_PAIRED,
     STR_BOARD_HEAVY_SUIT},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, STR_BOARD_MAKES_PAIRED_FLUSH, STR_BOARD_PAIRED,
     STR_BOARD_FLUSH_POSSIBLE},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_FULL_HOUSE_OR_ONE_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_FULL_HOUSE_OR_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_PAIRED, STR_BOARD_NO_STRAIGHT_OR_FLUSH, 0, 0},
    {kDecides, STR_BOARD_SUITED_STRAIGHT_FLUSH, STR_BOARD_ONE_CARD_STRAIGHT, STR_BOARD_HEAVY_SUIT,
     STR_BOARD_ONE_CARD_STRAIGHT},
    {kDecides, STR_BOARD_SUITED_STRAIGHT_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, STR_BOARD_HEAVY_SUIT,
     STR_BOARD_TWO_CARD_STRAIGHT},
    {kNo, STR_BOARD_HEAVY_SUIT, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kDecides, STR_BOARD_THREE_SUITED_STRAIGHT_FLUSH, STR_BOARD_ONE_CARD_STRAIGHT, STR_BOARD_FLUSH_POSSIBLE,
     STR_BOARD_ONE_CARD_STRAIGHT},
    {kDecides, STR_BOARD_THREE_SUITED_STRAIGHT_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, STR_BOARD_FLUSH_POSSIBLE,
     STR_BOARD_TWO_CARD_STRAIGHT},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, STR_BOARD_NO_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_NO_FLUSH, STR_BOARD_ONE_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_NO_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0},
    {kNo, STR_BOARD_NO_STRAIGHT_OR_FLUSH, 0, 0, 0},
};

// Omaha: the first board text only.
constexpr WidowRow kOmahaRows[71] = {
    {kNo, 0, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kYes, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, 0, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FLUSH_LONG_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FLUSH_NO_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_STRAIGHT_NEEDS_HELP, 0, 0, 0},
    {kNo, STR_BOARD_RAGGED, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FOUR_OF_A_KIND, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, 0, STR_BOARD_PAIRED_FLUSH, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FLUSH_LONG_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FLUSH_NO_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FLUSH_LONG_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FLUSH_NO_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_STRAIGHT_NEEDS_HELP, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_NOTHING_TO_COME, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_OMAHA_FOUR_OF_A_KIND, 0, 0, 0},
    {kNo, STR_BOARD_OMAHA_FOUR_OF_A_KIND, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, 0, STR_BOARD_PAIRED, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, 0, STR_BOARD_PAIRED_FLUSH, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, 0, STR_BOARD_PAIRED_FLUSH, 0},
    {kDecides, STR_BOARD_PAIRED_STRAIGHT_FLUSH, 0, STR_BOARD_PAIRED_FLUSH, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kNo, STR_BOARD_PAIRED, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kDecides, STR_BOARD_OMAHA_STRAIGHT_FLUSH, 0, STR_BOARD_OMAHA_FLUSH_OR_STRAIGHT, 0},
    {kNo, STR_BOARD_FLUSH_POSSIBLE, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_TWO_CARD_STRAIGHT, 0, 0, 0},
    {kNo, STR_BOARD_NO_STRAIGHT_OR_FLUSH, 0, 0, 0},
};

// Numbers of zero or less never reach GetString, which lets the tables use 0 for an empty text.
const char* Text(int32_t message) {
    return message > 0 ? GetString(message) : "";
}

// The straight-flush answer of a row; a row that settles it checks it.
bool StraightFlushAnswer(const PokerHand& widow, StraightFlush sf, bool bTexas) {
    // Worked out even for rows that already know the answer, so that the table is checked against
    // the real board.
    const bool possible = widow.IsHoldemWidowStraightFlushPossible(bTexas);
    if (sf == kNo)
        POKER_ASSERT(!possible, bTexas ? "!phWidow.IsHoldemWidowStraightFlushPossible(true)"
                                       : "!phWidow.IsHoldemWidowStraightFlushPossible(false)");
    if (sf == kYes)
        POKER_ASSERT(possible, bTexas ? "phWidow.IsHoldemWidowStraightFlushPossible(true)"
                                      : "phWidow.IsHoldemWidowStraightFlushPossible(false)");
    // The caller gets the board's own answer, not the one the row claims.
    return possible;
}

} // namespace

// Covers only the ace and the two to the eight, the values a qualifying low can hold. Any other
// value asserts and then yields a question mark, so the text still gets a character.
char GetLowValueCharacter(PokerValue value) {
    static constexpr PokerValue kValues[] = {TwoValue, ThreeValue, FourValue,  FiveValue,
                                             SixValue, SevenValue, EightValue, AceLowValue};
    static constexpr char kChars[] = {'2', '3', '4', '5', '6', '7', '8', 'A'};
    for (int i = 0; i < 8; ++i)
        if (value == kValues[i]) return kChars[i];
    POKER_ASSERT(false, "0");
    return '?';
}

// Fills the two board texts from the widow's description index. Hold'em takes both from its table;
// Omaha takes the first from its table, while the second depends on the number of widow cards and,
// in high-low, on the low cards showing.
void DescribePokerWidow(const PokerHand& widow, bool bTexas, bool bHighLow, int32_t nWidowCards,
                        std::string* first, std::string* second) {
    int16_t index = widow.GetWidowDescriptionIndex();
    // An index outside the tables falls back to row 0, which is empty in both, instead of reading
    // past the end.
    if (index < 0 || index > 70) index = 0;
    if (bTexas) {
        int32_t a, b;
        if (index == 54) {
            // Three of a kind on the board: a suit of three may still make a straight flush.
            if (widow.GetMostOfOneSuit() == 3) {
                // kDecides is passed because three of a kind with three of a suit settles nothing
                // by itself; kNo or kYes would assert on some of these boards.
                a = StraightFlushAnswer(widow, kDecides, true) ? STR_BOARD_PAIRED_STRAIGHT_FLUSH
                                                               : STR_BOARD_THREE_OF_A_RANK;
                b = STR_BOARD_MAKES_FULL_HOUSE_OR_FLUSH;
            } else {
                // Without three cards of one suit on the board, two hole cards cannot complete a
                // flush, so only the full house is mentioned.
                a = STR_BOARD_THREE_OF_A_RANK;
                b = STR_BOARD_MAKES_FULL_HOUSE;
            }
        } else {
            const WidowRow& row = kTexasRows[index];
            const bool sf = StraightFlushAnswer(widow, row.sf, true);
            // The fallback texts apply in one case only: a deciding row whose board allows no
            // straight flush. A kNo row keeps its own texts although sf is false.
            const bool bOwn = row.sf != kDecides || sf;
            a = bOwn ? row.first : row.firstIfNot;
            b = bOwn ? row.second : row.secondIfNot;
        }
        *first = Text(a);
        *second = Text(b);
        // Hold'em is played for high only, so it never gets to the texts about lows.
        return;
    }
    const WidowRow& row = kOmahaRows[index];
    const bool sf = StraightFlushAnswer(widow, row.sf, false);
    *first = Text(row.sf != kDecides || sf ? row.first : row.firstIfNot);
    // Without a low to describe, the second text is only the hint to wait for the flop, and it is
    // cleared once widow cards are out.
    if (!bHighLow) {
        *second = nWidowCards == 0 ? Text(STR_BOARD_WAIT_FOR_FLOP) : "";
        return;
    }
    // Counts different values, so a paired low card on the board helps only once.
    const int16_t lows = widow.GetDifferentEightsOrBetterCount();
    // An Omaha hand uses exactly three board cards, so three different low values must be there
    // before a low can be made. GetEightOrBetterLowValue asserts the same minimum.
    if (lows >= 3) {
        PokerHandValue best;
        // The strength is the highest card and the kickers go down from it, so a board of 6, 7, 8
        // is written with 8, 7, 6, 2 and A.
        widow.GetEightOrBetterLowValue(best);
        *second = FormatMessageString(
            GetString(STR_BOARD_BEST_LOW),
            {GetLowValueCharacter(best.GetStrength()), GetLowValueCharacter(best.GetKicker1()),
             GetLowValueCharacter(best.GetKicker2()), GetLowValueCharacter(best.GetKicker3()),
             GetLowValueCharacter(best.GetKicker4())});
        return;
    }
    // Below three low values the text depends on the cards still to come. After the flop there are
    // two, so even one low value can grow to three; after four widow cards only two low values
    // can. With all five out, the default of no low stands.
    int32_t m = STR_BOARD_NO_LOW;
    if (nWidowCards == 0)
        m = STR_BOARD_LOW_NEEDS_THREE;
    else if (nWidowCards == 3)
        m = lows == 2 ? STR_BOARD_LOW_TWO_SHOWING : lows == 1 ? STR_BOARD_LOW_ONE_SHOWING : STR_BOARD_NO_LOW;
    else if (nWidowCards == 4)
        m = lows == 2 ? STR_BOARD_LOW_TWO_SHOWING : STR_BOARD_NO_LOW;
    else if (nWidowCards != 5)
        return; // no betting turn sees one or two widow cards: the text stays as it was
    *second = Text(m);
}

// An empty or null first text stands for the time before the flop, when both tables give row 0,
// and a general text for the game is returned. Otherwise the two board texts follow the heading on
// separate lines; a null second text leaves its line empty.
std::string MakePokerBoardTutorialText(const char* first, const char* second, bool bTexas) {
    if (!first || !*first) return Text(bTexas ? STR_BOARD_HOLDEM_BEFORE_FLOP : STR_BOARD_OMAHA_BEFORE_FLOP);
    std::string text = Text(STR_BOARD_TUTORIAL_HEAD);
    text += first;
    text += '\n';
    text += second ? second : "";
    return text;
}

// ---- the deal --------------------------------------------------------------------

DealHoldemScript::DealHoldemScript() : PokerDealScript(PokerGame::WIDOWPOKER) {}

// Hands the shared deal script the same record the play script uses, so what the deal stores there
// is ready for the betting.
PokerHandVariables& DealHoldemScript::Hand() {
    return Vars();
}

// The Omaha games share the hold'em scripts and differ here in dealing four hole cards instead of
// two.
int32_t DealHoldemScript::CardsToDeal() {
    return pokerGame->GetGameNumber() == PokerGame::HOLDEM ? 2 : 4;
}

// ---- the play script -------------------------------------------------------------

PokerHoldemPlayScript::PokerHoldemPlayScript() : PokerPlayScript(kHoldemFamily) {}

PokerHandVariables& PokerHoldemPlayScript::Hand() {
    return Vars();
}

// Setting the count to 0 puts the hand back before the flop. Without it DealWidowCard would count
// on from the last hand's five cards and never reach the flop step at three.
void PokerHoldemPlayScript::ResetRoundCounter() {
    Vars().nWidowCards = 0;
}

bool PokerHoldemPlayScript::IsFirstBettingRound() {
    return Vars().nWidowCards == 0;
}

bool PokerHoldemPlayScript::IsLastBettingRound() {
    return Vars().nWidowCards == 5;
}

// The limit depends on the betting round alone, so a bet and a raise cost the same and both
// parameters are ignored.
int32_t PokerHoldemPlayScript::GetLimitAmount(bool bRaise, bool bActing) {
    (void)bRaise, (void)bActing;
    return IsLateBettingRound(Vars().nWidowCards) ? pokerGame->GetBigBet() : pokerGame->GetSmallBet();
}

// The strategy needs the round as well as the numbers of players dealt in and still left, all read
// from the hand record at the moment of the decision.
int32_t PokerHoldemPlayScript::ChooseAction() {
    PokerHoldemHandVariables& v = Vars();
    return ChooseHoldemAction(v.nWidowCards, v.nPlayersDealt, v.nPlayersLeft);
}

// Only state 14 belongs to this family. False reports that nothing was done for the state, so a
// new state needs its own test here and must return true.
bool PokerHoldemPlayScript::PlayFamilyState(int32_t state) {
    if (state != 14) return false;
    DealWidowCard();
    return true;
}

// Deals one widow card per call. The first two calls come back to state 14, so the flop takes
// three calls in a row; the third, fourth and fifth cards lead to state 3.
void PokerHoldemPlayScript::DealWidowCard() {
    PokerGame& g = *pokerGame;
    PokerHoldemHandVariables& v = Vars();
    HideAllActionTexts();
    // Counted before the card is dealt, so the tests below already include it.
    ++v.nWidowCards;
    // The count equals 3 once a hand, so the flop is recorded once and not again for the two later
    // cards.
    if (v.nWidowCards == 3) {
        // Who saw the flop: the ACTIVE players, in every seated player's model.
        const int n = g.GetNumberOfPlayersAtTable();
        const PokerFamily family = g.GetGameFamily();
        // Both loops run on fields of the hand record, not on locals, so code called from inside
        // them must leave shCountingPlayer and shCountedOpponent alone.
        for (v.shCountingPlayer = 0; v.shCountingPlayer < n; ++v.shCountingPlayer) {
            PokerPlayer* counting = g.GetPlayer(v.shCountingPlayer);
            // An empty seat has no model to update, but a seated player who has folded still
            // records who saw the flop.
            if (!counting || counting->GetPlayerKind() == kPokerEmptySeat) continue;
            for (v.shCountedOpponent = 0; v.shCountedOpponent < n; ++v.shCountedOpponent) {
                PokerPlayer* counted = g.GetPlayer(v.shCountedOpponent);
                // Only players still active count as having seen the flop. The counting player's
                // own seat is not skipped here.
                if (counted && counted->GetPlayerStatus() == PokerPlayer::ACTIVE)
                    counting->CountOpponentSawFlop(family, v.shCountedOpponent, int16_t(v.nPlayersDealt));
            }
        }
    }
    // Must be set before DealCard, because the landing card cues this script and the state has to
    // be ready by then.
    SetNextState(v.nWidowCards < 3 ? 14 : 3);
    // The card cues the script when it lands.
    g.DealCard(g.GetWidow(), 1, true, this, false, 0, false);
}

// Shows the human the category of the present hand, marks the cards behind it in the Omaha games,
// and renews the board and tutorial texts. The three branches are hold'em, Omaha for high only and
// Omaha high-low.
void PokerHoldemPlayScript::ShowHandTexts(PokerPlayer* human) {
    PokerGame& g = *pokerGame;
    PokerHoldemHandVariables& v = Vars();
    const PokerHand phWidow = g.GetWidow()->GetPokerHand();
    const PokerHand hole = human->GetPokerHand();
    const bool bTexas = g.GetGameNumber() == PokerGame::HOLDEM;
    const bool bHighLow = g.GetHighlowType() == PokerGame::HIGHLOW;
    if (bTexas) {
        POKER_ASSERT(g.GetHighlowType() == PokerGame::HIGH, "pokerGame->GetHighlowType() == HIGH");
        PokerHandValue value;
        // Hold'em may use any five of the hole and widow cards, so they are valued as one hand and
        // no hole cards are tagged.
        EvaluateHigh(hole + phWidow, value);
        human->ShowHandCategory(value.GetCategory().ucCategory);
    } else if (!bHighLow) {
        PokerHandValue value;
        PokerHand best;
        // Omaha requires two hole cards exactly, so the best pair is sought. This call and the
        // next need the same flags, or the tagged cards might not be the ones that make the
        // category shown.
        hole.GetBestTwoCards(best, phWidow, true, true, true, true, false, false, false);
        hole.EvaluateBestTwoCards(value, phWidow, true, true, true, true, false, false, false);
        human->ShowHandCategory(value.GetCategory().ucCategory);
        human->TagCards(best, 0);
    } else {
        POKER_ASSERT(g.GetHighlowType() == PokerGame::HIGHLOW, "pokerGame->GetHighlowType() == HIGHLOW");
        PokerHandValue high, low;
        PokerHand bestHigh, bestLow;
        hole.EvaluateBestTwoCards(high, phWidow, true, true, true, true, false, false, false);
        // High and low are valued apart because each may use a different pair of hole cards.
        hole.EvaluateBestTwoCards(low, phWidow, false, false, true, false, false, false, false);
        hole.GetBestTwoCards(bestHigh, phWidow, true, true, true, true, false, false, false);
        hole.GetBestTwoCards(bestLow, phWidow, false, false, true, false, false, false, false);
        human->ShowHandCategory(high.GetCategory().ucCategory);
        // High cards get tag 1 and low cards tag 2 so that both pairs can be told apart; the game
        // without a low uses tag 0.
        human->TagCards(bestHigh, 1);
        POKER_ASSERT(g.GetHighlowRules() == PokerGame::NODECLARE_EIGHTSORBETTER,
                     "pokerGame->GetHighlowRules() == NODECLARE_EIGHTSORBETTER");
        // The smaller low is the better one, so only a value under the bound qualifies. Otherwise
        // neither the low nor its cards are shown.
        if (low < kEightOrBetterBound) {
            human->ShowLowHandValue(low);
            human->TagCards(bestLow, 2);
        }
    }
    // Starts from the texts now on the board, because DescribePokerWidow may leave the second one
    // unchanged.
    std::string first = g.GetBoardText(0), second = g.GetBoardText(1);
    DescribePokerWidow(phWidow, bTexas, bHighLow, v.nWidowCards, &first, &second);
    g.SetBoardText(0, first.c_str());
    g.SetBoardText(1, second.c_str());
    // Read back from the game, so this has to follow both SetBoardText calls or the tutorial would
    // explain the previous board.
    const std::string tutorial = MakePokerBoardTutorialText(g.GetBoardText(0), g.GetBoardText(1), bTexas);
    g.GetHooks()->SetTutorialStepText(1, nullptr, tutorial.c_str());
}

// Picks the player's words from the last action's code and the round, and returns false if the
// code is none of the six actions, in which case nothing is said.
bool PokerHoldemPlayScript::SayWords(PokerPlayer* p) {
    PokerHoldemHandVariables& v = Vars();
    const bool bLast = v.nWidowCards == 5;
    switch (v.nCommentCode) {
    case kFold:
        // A big pot takes precedence over the last round, so folding one on the river uses the
        // big-pot words.
        if (IsBigPot())
            p->SayFoldBigPot(this);
        else if (bLast)
            p->SayFoldLastRound(this);
        else
            p->SayFold(this);
        return true;
    case kCheck:
        p->SayCheck(this);
        return true;
    case kCall:
        // Before the last round a call picks at random between the general words and those of the
        // stage: the middle words with three or four widow cards, the early ones before the flop.
        if (bLast)
            p->SayCallLastRound(this);
        else if (v.nWidowCards == 3 || v.nWidowCards == 4)
            RandomNumber(2) == 0 ? p->SayCall(this) : p->SayCallMidRound(this);
        else
            RandomNumber(2) == 0 ? p->SayCall(this) : p->SayCallEarly(this);
        return true;
    case kBet:
        bLast ? p->SayBetLastRound(this) : p->SayBet(this);
        return true;
    case kRaise:
        bLast ? p->SayRaiseLastRound(this) : p->SayRaise(this);
        return true;
    case kAllIn:
        p->SayAllIn(this);
        return true;
    default:
        return false;
    }
}

// Lays out one player's cards at the showdown, counts the showdown for every seat, shows the value
// and hands it to the pot at potIndex. The pot index and the seat are separate numbers: the seat
// finds the stored strength, the pot index files the result.
void PokerHoldemPlayScript::ShowDownHand(int16_t potIndex, int seat, PokerPlayer* p) {
    PokerGame& g = *pokerGame;
    PokerPot& pot = g.thePot;
    p->SortAndLayOutCards();
    // The Omaha games have no hold'em strength, so they are counted with 1, as is a hold'em seat
    // outside the strategy's arrays.
    int16_t strength = 1;
    if (g.GetGameNumber() == PokerGame::HOLDEM) {
        POKER_ASSERT(g.GetHighlowType() == PokerGame::HIGH, "pokerGame->GetHighlowType() == HIGH");
        // The strategy stored the strength of a hand it rated; the human's is found here.
        PokerWidowAIState& w = g.aiState.widow;
        if (seat >= 0 && seat < POKER_AI_SEATS) {
            // Minus one marks a seat whose cards the strategy has not rated. Its strength is
            // worked out now and stored, and the line after reads the same slot in both cases.
            if (w.shWidowCardsRated[seat] == -1)
                w.shStartingStrength[seat] = p->GetPokerHand().GetHoldemStrength();
            strength = w.shStartingStrength[seat];
        }
    }
    CountShowdownAtEverySeat(seat, strength);
    PokerHandValue high, low;
    PokerHand holeHigh, holeLow;
    // Fills the values and the hole cards behind them in one call, so the tags below match the
    // values given to the pot.
    ValuePokerShowdownHand(g, p, &high, &low, &holeHigh, &holeLow);
    p->ShowHandCategory(high.GetCategory().ucCategory);
    if (g.GetGameNumber() == PokerGame::HOLDEM) {
        pot.SetShowdownHand(potIndex, high);
    } else if (g.GetHighlowType() != PokerGame::HIGHLOW) {
        p->TagCards(holeHigh, 0);
        pot.SetShowdownHand(potIndex, high);
    } else {
        p->TagCards(holeHigh, 1);
        // The bound controls only what is shown. The pot receives the low in either case.
        if (low < kEightOrBetterBound) {
            p->ShowLowHandValue(low);
            p->TagCards(holeLow, 2);
        }
        pot.SetShowdownHighLowHands(potIndex, high, low, PokerPot::CARDSSPEAK);
    }
}
