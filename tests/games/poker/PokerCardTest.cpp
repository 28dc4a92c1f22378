/*
 * Checks the one-byte card code and the packed hand value. A card's byte holds the suit in the
 * high four bits and the rank in the low four; a hand value holds category and strength in one
 * byte and up to four kickers in sixteen bits. Failed checks are logged and the code carries on
 * with the value it has, so the tests read both the log and the result.
 */
#include "games/poker/PokerCard.h"
#include "games/poker/PokerHandValue.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

// Two is rank 0 and ten is 8, so the ten of hearts, suit 3, is 0x38. Bug and wild have a suit and
// a rank of their own, and an empty card has all bits set.
TEST(PokerCard, EncodingsOfCardsAndSpecialCards) {
    EXPECT_EQ(PokerCard(AceRank, SpadesSuit).GetByte(), 0x4C);
    EXPECT_EQ(PokerCard(TwoRank, ClubsSuit).GetByte(), 0x10);
    EXPECT_EQ(PokerCard(BugRank, BugSuit).GetByte(), 0x5D);
    EXPECT_EQ(PokerCard(WildRank, WildSuit).GetByte(), 0x6E);
    EXPECT_EQ(PokerCard().GetByte(), 0xFF);
    EXPECT_EQ(PokerCard(TenRank, HeartsSuit).GetByte(), 0x38);
    PokerCard pc(KingRank, DiamondsSuit);
    EXPECT_TRUE(pc.GetSuit() == DiamondsSuit);
    EXPECT_TRUE(pc.GetRank() == KingRank);
}

TEST(PokerCard, HighAndLowValuesOfRanks) {
    EXPECT_EQ(TwoRank.GetHighValue(), TwoValue);
    EXPECT_EQ(KingRank.GetHighValue(), KingValue);
    EXPECT_EQ(AceRank.GetHighValue(), AceHighValue);
    EXPECT_EQ(BugRank.GetHighValue(), AceHighValue);
    EXPECT_EQ(WildRank.GetHighValue(), AceHighValue);
    // Counted low, the ace and the bug drop below the two, while the wild becomes a king. Both ace
    // values lead back to the same rank, so the rank alone does not tell high from low.
    EXPECT_EQ(AceRank.GetLowValue(), AceLowValue);
    EXPECT_EQ(BugRank.GetLowValue(), AceLowValue);
    EXPECT_EQ(WildRank.GetLowValue(), KingValue);
    EXPECT_EQ(SevenRank.GetLowValue(), SevenValue);
    EXPECT_TRUE(AceHighValue.GetRank() == AceRank);
    EXPECT_TRUE(AceLowValue.GetRank() == AceRank);
    EXPECT_TRUE(TwoValue.GetRank() == TwoRank);
    EXPECT_TRUE(AceLowValue < TwoValue && KingValue <= AceHighValue && AceHighValue > KingValue);
}

TEST(PokerCard, ChecksReportAndGoOn) {
    zeltest::LogCapture log;
    EmptyValue.GetRank();
    EXPECT_TRUE(log.Contains("*this != EmptyValue"));

    log.Clear();
    PokerCard wildSpade(WildRank, SpadesSuit);
    EXPECT_TRUE(log.Contains("((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit))"));
    EXPECT_EQ(wildSpade.GetByte(), 0x4E); // stored as passed

    log.Clear();
    PokerCard aceBug(AceRank, BugSuit);
    EXPECT_TRUE(log.Contains("((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit))"));

    log.Clear();
    PokerCard empty;
    EXPECT_FALSE(PokerCard(AceRank, SpadesSuit) == empty);
    EXPECT_TRUE(log.Contains("(pcRHS.ucSuitAndRank & 0x0Fu) != 0x0Fu"));
    EXPECT_TRUE(log.Contains("(pcRHS.ucSuitAndRank & 0xF0u) != 0xF0u"));
    log.Clear();
    // The parts come back in place, unshifted: 0xFF gives 0xF0 for the suit and 0x0F for the rank.
    EXPECT_EQ(empty.GetSuit().ucSuit, 0xF0);
    EXPECT_EQ(empty.GetRank().ucRank, 0x0F);
    EXPECT_TRUE(log.Contains("(ucSuitAndRank & 0x0Fu) != 0x0Fu"));

    log.Clear();
    PokerCard c(TwoRank, ClubsSuit);
    c.SetSuit(WildSuit);
    c.SetRank(BugRank);
    EXPECT_TRUE(log.Contains("pcs.ucSuit != WildSuit.ucSuit"));
    EXPECT_TRUE(log.Contains("pcr.ucRank != BugRank.ucRank"));
}

TEST(PokerCard, SuitThenRankMakesAnEmptyCardValid) {
    PokerCard pc;
    // Setting the suit replaces just the high half: 0xFF becomes 0x3F, whose rank is still empty,
    // until the queen's 0x0A makes it 0x3A.
    pc.SetSuit(HeartsSuit);
    EXPECT_FALSE(pc.IsValid());
    pc.SetRank(QueenRank);
    EXPECT_TRUE(pc.IsValid());
    EXPECT_EQ(pc.GetByte(), 0x3A);
}

TEST(PokerHandValue, PackingAndParts) {
    PokerHandValue v(TwoPair, AceHighValue, KingValue, QueenValue);
    EXPECT_EQ(v.ucCategoryAndStrength, 0x4E);
    // Kickers fill from the top four bits: king 13 and queen 12 give 0xDC00, and the unused places
    // stay 0, read back as EmptyValue.
    EXPECT_EQ(v.usKickers, 0xDC00);
    EXPECT_EQ(v.GetCategory(), TwoPair);
    EXPECT_EQ(v.GetStrength(), AceHighValue);
    EXPECT_EQ(v.GetKicker1(), KingValue);
    EXPECT_EQ(v.GetKicker2(), QueenValue);
    EXPECT_EQ(v.GetKicker3(), EmptyValue);
    PokerHandValue nopair(NoPair, AceHighValue, JackValue, EightValue, FiveValue, ThreeValue);
    EXPECT_EQ(nopair.usKickers, 0xB853);
    EXPECT_EQ(nopair.GetKicker4(), ThreeValue);
    EXPECT_EQ(LowestHighValue.ucCategoryAndStrength, 0x10);
    EXPECT_EQ(WorstValue.ucCategoryAndStrength, 0xFE);
    EXPECT_EQ(GetPokerCategoryNameMessage(NoPair), 3205089);
    EXPECT_EQ(GetPokerCategoryNameMessage(RoyalFlush), 3205101);
    EXPECT_EQ(GetPokerCategoryNameMessage(FiveOfAKind), 3205104);
}

TEST(PokerHandValue, OrderOfCategoriesAndKickers) {
    PokerHandValue royal(StraightFlush, AceHighValue), kingSF(StraightFlush, KingValue);
    PokerHandValue dogFlush(DogFlush, AceHighValue, KingValue, QueenValue, JackValue, NineValue);
    PokerHandValue five(FiveOfAKind, TwoValue);
    // GetCategory does not tell a royal flush apart: its constant equals the whole byte of an
    // ace-high straight flush, so the byte must be compared instead.
    EXPECT_EQ(royal.ucCategoryAndStrength, RoyalFlush.ucCategory);
    EXPECT_EQ(royal.GetCategory(), StraightFlush);
    EXPECT_TRUE(royal > kingSF);
    EXPECT_TRUE(royal < dogFlush);
    EXPECT_TRUE(five > dogFlush && five > royal);

    // The first kicker decides before the others count: a lone ace gives 0xE000, above king,
    // queen, jack, nine at 0xDCB9.
    PokerHandValue aceKick(OnePair, TenValue, AceHighValue);
    PokerHandValue kingKick(OnePair, TenValue, KingValue, QueenValue, JackValue, NineValue);
    EXPECT_TRUE(aceKick > kingKick);
    PokerHandValue same(OnePair, TenValue, AceHighValue);
    EXPECT_TRUE(aceKick == same && aceKick >= same && aceKick <= same && !(aceKick < same) &&
                !(aceKick > same));
}

TEST(PokerHandValue, UnsetValueReports) {
    zeltest::LogCapture log;
    // An unset value has 0 in its category byte, so the comparison below, though reported, still
    // ranks a two-high hand above it.
    PokerHandValue unset;
    EXPECT_EQ(unset.GetCategory().ucCategory, 0);
    EXPECT_TRUE(log.Contains("ucCategoryAndStrength != 0u"));
    log.Clear();
    EXPECT_TRUE(PokerHandValue(NoPair, TwoValue) > unset);
    EXPECT_TRUE(log.Contains("phRHS.ucCategoryAndStrength != 0u"));
}
