// The casino's dialogs at the test table: out of money, the loan office, the
// machine credits, the new card typed out, the loan repaid; when their
// launchers open them and when not; the round dialogs and the gambler's
// statistics card.
#include "casino/CreditDialog.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GamblerStatsDialog.h"
#include "casino/LoanDialog.h"
#include "tests/casino/HighCardFixture.h"
#include "tests/support/TestSupport.h"

#include "casino/CasinoWaitingDialog.h"
#include "casino/CreditCardDialog.h"
#include "casino/HallOfFame.h"
#include "casino/HallOfFameDialog.h"
#include "casino/OutOfMoneyDialog.h"
#include "shell/Character.h"
#include "shell/Room.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelProp.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tabletest {
namespace {

class MoneyDialogsTest : public HighCardFixture {
protected:
    HighCardRoom* Open(int table = ROOM_LET_IT_RIDE) {
        MakeCasino(table);
        room = EnterTable();
        me = GetPlayer(0);
        return room;
    }
    void Press(zelDialogBox* dialog, int32_t id) {
        ASSERT_NE(dialog, nullptr);
        zelButton* b = dialog->FindButton(id);
        ASSERT_NE(b, nullptr);
        Click(b);
    }
    static std::string TextOf(zelPlane* plane, int32_t id) {
        zelText* t = plane ? plane->FindText(id) : nullptr;
        return t && t->GetText() ? t->GetText() : "";
    }

    HighCardRoom* room = nullptr;
    CasinoPlayer* me = nullptr;
};

TEST_F(MoneyDialogsTest, TheLoanOfficeSaysWhatItCanDo) {
    Open();
    // No loan and none needed: a greeting and the close button only.
    room->ShowLoanDialog();
    ASSERT_NE(g_poLoanDialog, nullptr);
    EXPECT_FALSE(g_poLoanDialog->OffersLoan());
    EXPECT_EQ(g_poLoanDialog->FindButton(0), nullptr);
    EXPECT_NE(g_poLoanDialog->FindButton(1), nullptr);
    EXPECT_EQ(TextOf(g_poLoanDialog, 0), GetString(STR_NO_LOAN_HEADING));
    EXPECT_NE(TextOf(g_poLoanDialog, 1).find("Tess"), std::string::npos);
    Press(g_poLoanDialog, 1);
    EXPECT_EQ(g_poLoanDialog, nullptr);

    // A loan outstanding in a tournament: no repayment, whatever the bankroll.
    me->TakeLoan();
    me->GetCasinoSettings().SetBankroll(Money{90000, 0});
    m_poShell->SetTournamentInProgress(true);
    room->ShowLoanDialog();
    ASSERT_NE(g_poLoanDialog, nullptr);
    EXPECT_FALSE(g_poLoanDialog->OffersRepay());
    EXPECT_EQ(g_poLoanDialog->FindButton(0), nullptr);
    EXPECT_EQ(TextOf(g_poLoanDialog, 0), GetString(STR_LOAN_OPEN_HEADING));
    EXPECT_NE(TextOf(g_poLoanDialog, 1).find("$2,500.00"), std::string::npos);
    Press(g_poLoanDialog, 1);
    m_poShell->SetTournamentInProgress(false);

    // Out of the tournament the repayment is offered and takes the loan back.
    room->ShowLoanDialog();
    ASSERT_TRUE(g_poLoanDialog->OffersRepay());
    EXPECT_EQ(TextOf(g_poLoanDialog, 0), GetString(STR_LOAN_REPAY_HEADING));
    // The box names what is owed before the player signs it away.
    EXPECT_NE(TextOf(g_poLoanDialog, 1).find("your loan of $2,500.00 in full"), std::string::npos)
        << TextOf(g_poLoanDialog, 1);
    Press(g_poLoanDialog, 0);
    EXPECT_FALSE(me->HasLoan());
    EXPECT_EQ(me->GetBankrollDollars(), 87500);
}

TEST_F(MoneyDialogsTest, TheCreditFieldTakesDigitsOnly) {
    Open(ROOM_SLOT_MACHINES);
    room->ShowCreditDialog();
    ASSERT_NE(g_poCreditDialog, nullptr);
    EXPECT_STREQ(g_poCreditDialog->GetEditText(0), "100");
    // An empty field, then the keys 1, 2, a, 5: the letter is dropped.
    g_poCreditDialog->SetEditText(0, "");
    for (const char* key : {"1", "2", "a", "5"})
        m_oEvents.Type(key);
    Pass();
    EXPECT_STREQ(g_poCreditDialog->GetEditText(0), "125");
    for (const char* key : {"6", "7", "8", "9"})
        m_oEvents.Type(key);
    Pass();
    EXPECT_STREQ(g_poCreditDialog->GetEditText(0), "125678") << "six digits at most";
    Press(g_poCreditDialog, 0);
    EXPECT_EQ(g_poCreditDialog, nullptr);
    EXPECT_EQ(room->creditsBought, (std::vector<int32_t>{125678}));
    EXPECT_EQ(m_poShell->GetCreditAmount(), 125678);
    // Nothing in the field buys nothing; the dialog closes all the same.
    room->ShowCreditDialog();
    g_poCreditDialog->SetEditText(0, "");
    Press(g_poCreditDialog, 0);
    EXPECT_EQ(g_poCreditDialog, nullptr);
    EXPECT_EQ(room->creditsBought.size(), 1u);
}

TEST_F(MoneyDialogsTest, TheNewCardTypesTheNameOneClickAtATime) {
    MakeCasino(ROOM_LET_IT_RIDE, "Carla");
    room = EnterTable();
    me = GetPlayer(0);
    me->GetCasinoSettings().SetLevel(2);
    room->ShowCreditCardDialog(me);
    CreditCardDialog* card = g_poCreditCardDialog;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCardPicture()->GetCel(), 2);
    std::vector<int> ticks;
    std::string typed;
    for (int tick = 1; tick <= 400 && typed.size() < 5; ++tick) {
        Pass();
        if (std::string(card->GetTypedName()) != typed) {
            typed = card->GetTypedName();
            ticks.push_back(tick);
        }
    }
    EXPECT_EQ(typed, "Carla");
    ASSERT_EQ(ticks.size(), 5u);
    // The first letter ten ticks after the dialog opens; each next one when
    // the click of the one before has ended.
    EXPECT_LE(ticks[0], 12);
    EXPECT_GE(ticks[0], 10);
    zelSound* click = room->GetRoomSound();
    const int gap = click->GetEndTick() - click->GetStartTick();
    EXPECT_GT(gap, 0);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], gap, 1) << i;
    Press(card, 0);
    EXPECT_EQ(g_poCreditCardDialog, nullptr);

    // Pressed while typing: the typing stops at once.
    room->ShowCreditCardDialog(me);
    card = g_poCreditCardDialog;
    Pass(14);
    ASSERT_GE(strlen(card->GetTypedName()), 1u);
    Press(card, 0);
    EXPECT_EQ(g_poCreditCardDialog, nullptr);
    // No letter after it: the typing click is not heard again.
    const int32_t lastClick = click->GetStartTick();
    Pass(4 * gap + 10);
    EXPECT_EQ(click->GetStartTick(), lastClick);
}

// The new card lies whole on the velvet of its tray: no solid pixel of the
// card on the tray's gold rim or beyond it, none on the line over the OK button.
TEST_F(MoneyDialogsTest, TheNewCardLiesWholeOnItsTray) {
    Open();
    me->GetCasinoSettings().SetLevel(1);
    room->ShowCreditCardDialog(me);
    CreditCardDialog* dialog = g_poCreditCardDialog;
    ASSERT_NE(dialog, nullptr);
    const auto card = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_CASINO_CARD);
    const auto tray = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_NEW_CARD);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(tray, nullptr);
    ASSERT_GT(card->GetNumCels(0), 1);
    const Rect at = dialog->GetCardPicture()->GetRect();
    auto velvet = [&tray](int x, int y) {
        uint32_t c = 0;
        int kind = 0;
        tray->GetPixel(0, 0, x, y, &c, &kind);
        const int r = int(c & 0xFF), g = int(c >> 8 & 0xFF), b = int(c >> 16 & 0xFF);
        return r > 40 && r > 2 * g && r > 2 * b;
    };
    std::string off;
    for (int y = 0; y < card->GetHeight(0, 1) && off.empty(); ++y)
        for (int x = 0; x < card->GetWidth(0, 1) && off.empty(); ++x) {
            if (!card->IsOpaqueAt(0, 1, x, y, 255)) continue;
            const int dx = at.left + x, dy = at.top + y;
            if (!velvet(dx, dy) || dy >= 152) off = std::to_string(dx) + ", " + std::to_string(dy);
        }
    EXPECT_EQ(off, "");
}

TEST_F(MoneyDialogsTest, LevelSixGoesIntoTheHallOfFameAndStartsOver) {
    Open();
    me->GetCasinoSettings().SetLevel(6);
    me->GetCasinoSettings().SetBankroll(Money{1500000000, 0});
    room->ShowCreditCardDialog(me);
    ASSERT_NE(g_poCreditCardDialog, nullptr);
    // The hall of fame shows with the name on its first plate; Escape closes it.
    std::string shown;
    SetCasinoDialogLoopHook([&](zelDialogBox* dialog) {
        auto* hall = dynamic_cast<HallOfFameDialog*>(dialog);
        if (!hall || !hall->FindText(0)) return;
        shown = hall->FindText(0)->GetText();
        zelEvent escape;
        escape.m_iType = EVENT_KEY;
        escape.m_ucKey = 27;
        hall->HandleEvent(&escape);
    });
    Press(g_poCreditCardDialog, 0);
    SetCasinoDialogLoopHook(nullptr);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find(GetString(STR_HALL_OF_FAME_CAPTION)), std::string::npos);
    EXPECT_EQ(shown, "Tess");
    EXPECT_EQ(DecodeHallOfFameSlot(ReadHallOfFameFile(), 0), "Tess");
    EXPECT_EQ(me->GetCreditLevel(), 0);
    EXPECT_EQ(me->GetBankrollDollars(), 5000);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetLevel(), 0);
}

TEST_F(MoneyDialogsTest, TheRepaidLoanWaitsForItsButtonOrForNobody) {
    Open();
    // The button pressed through the window while the dialog waits.
    int passes = 0;
    SetCasinoDialogLoopHook([&](zelDialogBox* dialog) {
        if (++passes == 3) m_oEvents.Click(dialog->FindButton(0));
    });
    room->ShowRepayLoanDialog("Tess");
    EXPECT_GE(passes, 3);
    EXPECT_EQ(g_poRepayLoanDialog, nullptr);
    SetCasinoDialogLoopHook(nullptr);
    // With the program quitting nobody can answer: it ends as if dismissed.
    m_poShell->SetQuit(true);
    room->ShowRepayLoanDialog("Tess");
    EXPECT_EQ(g_poRepayLoanDialog, nullptr);
    m_poShell->SetQuit(false);
}

TEST_F(MoneyDialogsTest, InKenoTheNewCardWaitsWithTheWholeNameOrEndsForNobody) {
    Open(ROOM_KENO);
    me->GetCasinoSettings().SetLevel(1);
    int passes = 0;
    std::string shown;
    SetCasinoDialogLoopHook([&](zelDialogBox* dialog) {
        auto* card = static_cast<CreditCardDialog*>(dialog);
        if (++passes == 2) {
            shown = card->GetNameText()->GetText();
            m_oEvents.Click(card->FindButton(0));
        }
    });
    room->ShowCreditCardDialog(me);
    EXPECT_EQ(shown, "Tess") << "no typing in keno";
    EXPECT_EQ(g_poCreditCardDialog, nullptr);
    SetCasinoDialogLoopHook(nullptr);
    m_poShell->SetQuit(true);
    room->ShowCreditCardDialog(me);
    EXPECT_EQ(g_poCreditCardDialog, nullptr);
    m_poShell->SetQuit(false);
}

TEST_F(MoneyDialogsTest, OutOfMoneyOffersWhatThePlayerCanDo) {
    Open(ROOM_SLOT_MACHINES);
    // Broke: the loan heads the choices, granted at once, so its choice tells
    // the amount (level 0: $2,500); starting over asks, and with yes gives $5,000.
    me->GetCasinoSettings().SetBankroll(Money{2, 0});
    room->ShowOutOfMoneyDialog(0);
    ASSERT_NE(g_poOutOfMoneyDialog, nullptr);
    zelRadioButton* loan = g_poOutOfMoneyDialog->FindRadioButton(CHOICE_TAKE_LOAN, 0);
    ASSERT_NE(loan, nullptr);
    const int32_t firstRow = loan->GetRect().top;
    ASSERT_EQ(me->GetCreditLevel(), 0);
    EXPECT_STREQ(loan->GetText(), "Take a loan of $2,500.00");
    Click(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_START_OVER, 0));
    m_iBoxAnswer = ZID_YES;
    Press(g_poOutOfMoneyDialog, 0);
    EXPECT_EQ(me->GetBankrollDollars(), 5000);
    // In a tournament it never opens.
    m_poShell->SetTournamentInProgress(true);
    room->ShowOutOfMoneyDialog(0);
    EXPECT_EQ(g_poOutOfMoneyDialog, nullptr);
    m_poShell->SetTournamentInProgress(false);
    // Rich enough: no loan, and the other two choices move up into its row.
    room->ShowOutOfMoneyDialog(0);
    ASSERT_NE(g_poOutOfMoneyDialog, nullptr);
    EXPECT_EQ(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_TAKE_LOAN, 0), nullptr);
    EXPECT_EQ(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_START_OVER, 0)->GetRect().top, firstRow);
    zelRadioButtonGroup* group = g_poOutOfMoneyDialog->FindRadioButtonGroup(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetSelectedId(), CHOICE_LEAVE);
    // At a machine, leaving leaves it: there is no seat to sit out in.
    EXPECT_STREQ(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_LEAVE, 0)->GetText(),
                 GetString(STR_CHOICE_LEAVE_MACHINE));
    Press(g_poOutOfMoneyDialog, 0);
    Pass(3);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), m_poShell->GetFirstRoom());
    EXPECT_FALSE(me->sitsOut);
}

// At a table, leaving the game sits the player out and keeps them at the table.
TEST_F(MoneyDialogsTest, OutOfMoneyAtATableSitsThePlayerOut) {
    Open();
    room->ShowOutOfMoneyDialog(0);
    ASSERT_NE(g_poOutOfMoneyDialog, nullptr);
    EXPECT_STREQ(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_LEAVE, 0)->GetText(),
                 GetString(STR_CHOICE_LEAVE_TABLE));
    Press(g_poOutOfMoneyDialog, 0);
    Pass(3);
    EXPECT_TRUE(me->sitsOut);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_LET_IT_RIDE);
}

TEST_F(MoneyDialogsTest, ACardEarnedBehindTheSettingsIsShownWhenTheyClose) {
    Open();
    room->OpenSettingsDialog(4);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    me->SetBankroll(Money{60000, 0});
    // The card went up two levels and was saved, with no dialog over the settings.
    EXPECT_EQ(me->GetCreditLevel(), 2);
    EXPECT_EQ(g_poCreditCardDialog, nullptr);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetLevel(), 2);
    room->CloseSettingsDialog();
    ASSERT_NE(g_poCreditCardDialog, nullptr);
    EXPECT_EQ(g_poCreditCardDialog->GetPlayer(), me);
}

// ---------------------------------------------------------------- the round dialogs and the card of a player

TEST_F(MoneyDialogsTest, TheRoundDialogsTellTheRoom) {
    Open();
    ASSERT_TRUE(
        PassUntil([&] { return room->IsBetting() && room->GetTurn() == 0 && g_poFinishedBettingDialog; }));
    EXPECT_EQ(TextOf(g_poFinishedBettingDialog, -1), GetString(STR_BETS_IN_TITLE));
    EXPECT_STREQ(g_poFinishedBettingDialog->FindButton(0)->GetText(), GetString(STR_LABEL_DONE));
    Press(g_poFinishedBettingDialog, 0);
    EXPECT_EQ(g_poFinishedBettingDialog, nullptr);
    EXPECT_TRUE(me->sitsOut) << "nothing on the spot: the seat sits the round out";
    ASSERT_TRUE(PassUntil([] { return g_poFinishedViewingResultsDialog != nullptr; }, 4000) ||
                room->GetRounds() > 0);
    // The results dialog shows only when a human played: wait for the next round with a bet.
    ASSERT_TRUE(
        PassUntil([&] { return room->IsBetting() && room->GetTurn() == 0 && g_poFinishedBettingDialog; }));
    me->SetCurrentBet(Money{5, 0});
    Click(kHighCardSpots[0].x, kHighCardSpots[0].y);
    Press(g_poFinishedBettingDialog, 0);
    ASSERT_TRUE(PassUntil(
        [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); }));
    Click(g_poFinishedViewingResultsDialog->FindCheckBox(1));
    Press(g_poFinishedViewingResultsDialog, 0);
    EXPECT_EQ(room->viewingChecked, 1);
}

TEST_F(MoneyDialogsTest, TheGamblersCardShowsThePlayersMoney) {
    Open();
    struct Case {
        const char* what;
        Money round;
        int32_t label;
        const char* shown;
    };
    const Case cases[] = {
        {"won", Money{12, 50}, STR_STATS_ROUND_WON, "$12.50"},
        {"lost", Money{-12, -50}, STR_STATS_ROUND_LOST, "$12.50"},
        {"even", Money{0, 0}, STR_STATS_ROUND_EVEN, "$0.00"},
        // Fifty cents lost is a loss, though no dollar went.
        {"fifty cents lost", Money{0, -50}, STR_STATS_ROUND_LOST, "$0.50"},
    };
    Character* mine = me->GetCharacterObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me->SetRoundResult(c.round);
        me->SetRoomResult(Money{-30, 0});
        room->ShowGamblerStatsDialog(mine);
        ASSERT_NE(g_poGamblerStatsDialog, nullptr);
        EXPECT_EQ(TextOf(g_poGamblerStatsDialog, 2), GetString(c.label));
        EXPECT_EQ(TextOf(g_poGamblerStatsDialog, 6), c.shown);
        EXPECT_EQ(TextOf(g_poGamblerStatsDialog, 4), "$5,000.00");
        EXPECT_EQ(TextOf(g_poGamblerStatsDialog, 7), "-$30.00");
        EXPECT_EQ(TextOf(g_poGamblerStatsDialog, 8), "Tess");
        zelView* card = g_poGamblerStatsDialog->FindView(0);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetCel(), me->GetCreditLevel());
    }
    // Let it ride places seat 0's card at (306, 246).
    EXPECT_EQ(g_poGamblerStatsDialog->GetX(), 306);
    EXPECT_EQ(g_poGamblerStatsDialog->GetY(), 246);
    // A computer's card has no credit card; a tournament that hides a seat's money blanks that row.
    CasinoPlayer* other = GetPlayer(1);
    m_poShell->SetTournamentInProgress(true);
    room->hideSeatMoney = true;
    room->ShowGamblerStatsDialog(other->GetCharacterObject());
    EXPECT_EQ(g_poGamblerStatsDialog->FindView(0), nullptr);
    EXPECT_EQ(TextOf(g_poGamblerStatsDialog, 5), "");
    EXPECT_NE(TextOf(g_poGamblerStatsDialog, 4), "");
    // And in a casino tournament a press on a character shows nothing.
    room->CloseGamblerStatsDialog();
    zelEvent e;
    room->OnCharacterMouseDown(&e, other->GetCharacterObject());
    EXPECT_EQ(g_poGamblerStatsDialog, nullptr);
    m_poShell->SetTournamentInProgress(false);
}

TEST_F(MoneyDialogsTest, AtThePokerTableSeatFivesCardStandsAtItsPlace) {
    Open(ROOM_POKER);
    CasinoPlayer* five = GetPlayer(5);
    ASSERT_NE(five, nullptr);
    five->InitSeat(5, KIND_COMPUTER);
    five->CreateCharacter(m_poShell->GetAICharacter(2), nullptr, true);
    Character* figure = five->GetCharacterObject();
    ASSERT_NE(figure, nullptr);
    figure->SetPosition(300, 250);
    // Shown with a stock portrait, the figure is there whatever the characters' archives hold.
    five->SetPortraitNumber(0);
    figure->UpdatePictures(true, 0);
    // The press on its face shows the card, the release takes it away.
    m_oEvents.MoveTo(350, 280);
    m_oEvents.Button(350, 280, false, true);
    Pass();
    ASSERT_NE(g_poGamblerStatsDialog, nullptr);
    EXPECT_EQ(g_poGamblerStatsDialog->GetX(), 360);
    EXPECT_EQ(g_poGamblerStatsDialog->GetY(), 310);
    m_oEvents.Button(350, 280, false, false);
    Pass(2);
    EXPECT_EQ(g_poGamblerStatsDialog, nullptr);
}

} // namespace
} // namespace tabletest
