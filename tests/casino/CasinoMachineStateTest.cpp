#include "casino/CasinoMachineState.h"

#include "CasinoFixture.h"

#include <gtest/gtest.h>

using namespace casinotest;

namespace {

class FiveCoinMachine : public CasinoMachineState {
public:
    int32_t GetMaxCreditsCanBetForThisMachine() override { return 5; }
};

class CasinoMachineStateTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
        m_poAda = SeatHuman(0, "Ada", "user0.log");
    }
    // Seat 0's bankroll and the coin, as a machine room finds them.
    void Set(int32_t dollars, int32_t cents, int denomination) {
        m_poAda->GetCasinoSettings().SetBankroll(Money{dollars, cents});
        m_poShell->SetMachineDenomination(denomination);
    }
    CasinoPlayer* m_poAda = nullptr;
    FiveCoinMachine m_oMachine;
};

} // namespace

TEST_F(CasinoMachineStateTest, CoinsAndMoneyByDenomination) {
    struct Case {
        int index;
        int32_t credits, dollars, cents; // the money of the credits
    } cases[] = {
        {0, 3, 0, 15},
        {1, 7, 0, 70},
        {2, 5, 1, 25},
        {3, 4, 4, 0},
        {4, 3, 15, 0},
        {5, 2, 20, 0},
        {6, 2, 50, 0},
        {7, 3, 150, 0},
        {8, 1, 100, 0},
        {9, 2, 500, 0},
        {10, 3, 1500, 0},
        {11, 7, 7000, 0},
        // A coin outside the twelve is worth nothing (the video machines set -1).
        {-1, 9, 0, 0},
        {12, 9, 0, 0},
    };
    for (const Case& c : cases) {
        Set(0, 0, c.index);
        EXPECT_TRUE(IsMoney(m_oMachine.CreditsToMoney(c.credits), c.dollars, c.cents)) << c.index;
    }
    Set(0, 0, 0);
    EXPECT_EQ(m_oMachine.MoneyToCredits(1, 7), 21); // 107 cents in 5-cent coins
    EXPECT_EQ(m_oMachine.GetCoinDollars(), 0);
    Set(0, 0, 11);
    EXPECT_EQ(m_oMachine.GetCoinDollars(), 1000);
    Set(0, 0, -1);
    EXPECT_EQ(m_oMachine.MoneyToCredits(5000, 0), 0);
    EXPECT_TRUE(IsMoney(m_oMachine.BuyCredits(10), 0, 0));
    EXPECT_EQ(m_oMachine.GetCredits(), 0);
    EXPECT_EQ(CasinoShell::MenuIdToDenomination(3207036), 0);
    EXPECT_EQ(CasinoShell::MenuIdToDenomination(3207047), 11);
    EXPECT_EQ(CasinoShell::MenuIdToDenomination(3207048), 0);
}

TEST_F(CasinoMachineStateTest, BuyingAndBettingNeverSpendMoneyThatIsNotThere) {
    // Ten $1 coins with $4.99: four are bought.
    Set(4, 99, 3);
    EXPECT_TRUE(IsMoney(m_oMachine.BuyCredits(10), 4, 0));
    EXPECT_EQ(m_oMachine.GetCredits(), 4);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 0, 99));
    EXPECT_TRUE(IsMoney(m_poAda->GetRoundResult(), -4, 0));

    // An empty meter at 25 cents: the coin comes from the bankroll.
    FiveCoinMachine quarter;
    Set(1, 0, 2);
    quarter.BetOneCredit();
    EXPECT_EQ(quarter.GetCreditsBet(), 1);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 0, 75));
    // Ten cents do not pay for a quarter: nothing is bet.
    Set(0, 10, 2);
    quarter.BetOneCredit();
    EXPECT_EQ(quarter.GetCreditsBet(), 1);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 0, 10));

    // Five coins wanted, 2 on the meter, $1.50 at $1: the 2 and one bought coin.
    FiveCoinMachine max;
    Set(10, 0, 3);
    max.BuyCredits(2);
    Set(1, 50, 3);
    max.BetMaxCredits();
    EXPECT_EQ(max.GetCreditsBet(), 3);
    EXPECT_EQ(max.GetCredits(), 0);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 0, 50));
    // With the meter full enough, the coins come off the meter.
    FiveCoinMachine full;
    Set(100, 0, 3);
    full.BuyCredits(12);
    full.BetMaxCredits();
    EXPECT_EQ(full.GetCreditsBet(), 5);
    EXPECT_EQ(full.GetCredits(), 7);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 88, 0));
    EXPECT_TRUE(IsMoney(full.GetTotalValue(), 12, 0));
}

TEST_F(CasinoMachineStateTest, TheMeterHoldsNineHundredNinetyNineThousandCoins) {
    Set(0, 0, 3);
    m_oMachine.SetCredits(1000004);
    EXPECT_EQ(m_oMachine.GetCredits(), 999999);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 5, 0));
    // Buying past the top buys what fits.
    Set(100, 0, 3);
    m_oMachine.SetCredits(999990);
    EXPECT_TRUE(IsMoney(m_oMachine.BuyCredits(50), 9, 0));
    EXPECT_EQ(m_oMachine.GetCredits(), 999999);
    // Cashing out pays every coin back.
    Set(0, 0, 0);
    m_oMachine.SetCredits(21);
    m_oMachine.CashOut();
    EXPECT_EQ(m_oMachine.GetCredits(), 0);
    EXPECT_TRUE(IsMoney(m_poAda->GetBankroll(), 1, 5));
}
