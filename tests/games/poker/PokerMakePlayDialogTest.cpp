// The player's turn box on the test table: its labels, amounts and raise
// button for each kind of turn, its three answers by mouse, key and menu
// command, the tutorial key, and the tutorial's advice.
#include "tests/games/poker/PokerScreenFixture.h"

#include "casino/TutorialTopics.h"
#include "games/poker/PokerRoomInterface.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace pokertest {
namespace {

constexpr int kHuman = 5;

class PokerMakePlayDialog : public PokerScreenFixture {
protected:
    void SetUp() override {
        PokerScreenFixture::SetUp();
        MakeCasino();
    }
    ::MakePlayDialog& M() { return *Table()->GetMakePlayDialog(); }
    // The human's turn: the seat before bets `chips` first (0: the round
    // opens with the human); `raises` left in the round.
    void Turn(int32_t chips, short raises = 3) {
        OpenPot();
        Game().SetCurrentPlayer(kHuman);
        PokerPot& pot = Game().thePot;
        if (chips == 0) {
            pot.StartBettingRound(kHuman, raises);
        } else {
            pot.StartBettingRound(kHuman - 1, raises);
            pot.Bet(chips);
        }
    }
    std::string Label(zelButton* b) { return b->GetText(); }
    // Seven card stud hi-lo: two cards down, then the up cards, to seats 0,
    // 1 and the human; the others have folded.
    void DealStud(std::initializer_list<int> deck) {
        ASSERT_NE(EnterTable(4), nullptr);
        StackDeck(deck);
        for (int round = 0; round < 4; ++round)
            for (int seat : {0, 1, kHuman})
                Deal(seat, round >= 2);
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            if (seat != 0 && seat != 1 && seat != kHuman)
                Game().GetPlayer(seat)->SetPlayerStatus(PokerPlayer::FOLDED);
    }

    // The message table with one text replaced, for the test.
    void ReplaceMessage(int32_t number, const std::string& text) {
        std::ifstream in(zeltest::DataDir() / "strings.txt");
        std::ostringstream out;
        std::string line;
        const std::string key = "\t" + std::to_string(number) + "\t";
        while (std::getline(in, line)) {
            const size_t at = line.find(key);
            out << (at == std::string::npos ? line : line.substr(0, at + key.size()) + text) << "\n";
        }
        const std::string all = out.str();
        GetMessageTable().LoadText(all.data(), all.size());
    }
};

TEST_F(PokerMakePlayDialog, LabelsAmountsAndTheRaiseButtonByTurn) {
    ASSERT_NE(EnterTable(0), nullptr);
    Game().SetStakesFromMinimum(5);
    struct Case {
        const char* what;
        int32_t toCall, bank;
        short raises;
        int32_t raise;
        bool forced, mayNotOpen;
        int16_t suggested;
        int32_t callLabel, raiseLabel;
        const char *callText, *raiseText;
        bool raiseEnabled;
        int16_t suggestedAfter;
    };
    const Case cases[] = {
        {"nothing to call later on", 0, 5000, 3, 10, false, false, 2, 3205005, 3205006, "", "$10", true, 2},
        {"the big blind's option", 0, 5000, 3, 10, true, false, 2, 3205005, 3205003, "", "$10", true, 2},
        {"a bank below the call", 50, 30, 3, 10, false, false, 1, 3205002, 3205003, "$30", "$10", true, 1},
        {"spread limit below the minimum", 10, 12, 3, -1, false, false, 2, 3205002, 3205003, "$10", "", false,
         1},
        {"spread limit with room", 10, 500, 3, -1, false, false, 2, 3205002, 3205003, "$10", "", true, 2},
        {"may not open", 0, 5000, 3, -1, false, true, 2, 3205005, 3205006, "", "", false, 1},
        {"no raise left", 10, 5000, 0, 10, false, false, 2, 3205002, 3205003, "$10", "", false, 1},
        {"no raise offered", 10, 5000, 3, 0, false, false, 3, 3205002, 3205003, "$10", "", false, 3},
        {"a thousand", 1000, 900000, 3, 1005, false, false, 0, 3205002, 3205003, "$1,000", "$1,005", true, 0},
        {"a million", 1000000, 9000000, 3, 1000000, false, false, 0, 3205002, 3205003, "$1,000,000",
         "$1,000,000", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turn(c.toCall, c.raises);
        Game().GetPlayer(kHuman)->SetBank(c.bank);
        M().Run(c.raise, c.forced, c.mayNotOpen, c.suggested);
        EXPECT_TRUE(M().IsOpen());
        EXPECT_EQ(M().GetResult(), 0);
        EXPECT_EQ(Label(M().GetCallCheckButton()), GetString(c.callLabel));
        EXPECT_EQ(Label(M().GetRaiseOpenButton()), GetString(c.raiseLabel));
        EXPECT_STREQ(M().GetCallAmountText()->GetText(), c.callText);
        EXPECT_STREQ(M().GetRaiseAmountText()->GetText(), c.raiseText);
        EXPECT_EQ(M().GetRaiseOpenButton()->IsEnabled(), c.raiseEnabled);
        EXPECT_TRUE(M().GetCallCheckButton()->IsEnabled());
        EXPECT_TRUE(M().GetFoldButton()->IsEnabled());
        EXPECT_EQ(M().GetSuggestedButton(), c.suggestedAfter);
        EXPECT_FALSE(M().GetSuggestionHighlight()->IsVisible());
        M().Close();
    }
    EXPECT_EQ(::MakePlayDialog::FormatAmount(0), "");
    EXPECT_EQ(::MakePlayDialog::FormatAmount(-5), "");
    EXPECT_EQ(::MakePlayDialog::FormatAmount(999), "$999");
    EXPECT_EQ(::MakePlayDialog::FormatAmount(1234567), "$1,234,567");
}

TEST_F(PokerMakePlayDialog, TheBoxShowsThePotTextAndFillsThePlayMenu) {
    ASSERT_NE(EnterTable(0), nullptr);
    Turn(10);
    Display().ShowPotText();
    Table()->menu.clear();
    M().Run(10, false, false, 0);
    EXPECT_STREQ(M().GetPotLine()->GetText(), "Pot: $10");
    ASSERT_EQ(Table()->menu.size(), 3u);
    EXPECT_EQ(Table()->menu[0].command, 3205015);
    EXPECT_TRUE(Table()->menu[0].enable);
    EXPECT_EQ(Table()->menu[0].text, 3205002);
    EXPECT_EQ(Table()->menu[1].text, 3205003);
    // Nothing to call: the items read check and bet.
    M().Close();
    Turn(0);
    Table()->menu.clear();
    M().Run(10, false, false, 0);
    EXPECT_EQ(Table()->menu[0].text, 3205005);
    EXPECT_EQ(Table()->menu[1].text, 3205006);
}

TEST_F(PokerMakePlayDialog, EachButtonAnswersByMouseKeyAndMenuOnlyWhileEnabled) {
    ASSERT_NE(EnterTable(0), nullptr);
    struct Way {
        const char* what;
        int32_t result;
        int how; // 0 mouse, 1 key, 2 menu command
        char key;
    };
    const Way ways[] = {{"call by mouse", 1, 0, 0}, {"raise by mouse", 2, 0, 0}, {"fold by mouse", 3, 0, 0},
                        {"call by c", 1, 1, 'c'},   {"raise by r", 2, 1, 'r'},   {"raise by o", 2, 1, 'o'},
                        {"fold by f", 3, 1, 'F'},   {"call by menu", 1, 2, 0},   {"raise by menu", 2, 2, 0},
                        {"fold by menu", 3, 2, 0}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        Turn(10);
        M().Run(10, false, false, 0);
        Pass();
        Table()->menu.clear();
        if (w.how == 0) Click(M().GetButton(w.result));
        if (w.how == 1) Key(w.key);
        if (w.how == 2) Table()->HandleCommand(3205014 + w.result, -1);
        EXPECT_EQ(M().GetResult(), w.result);
        EXPECT_FALSE(M().IsOpen());
        // The play menu is switched off with the answer.
        ASSERT_FALSE(Table()->menu.empty());
        EXPECT_FALSE(Table()->menu[0].enable);
    }
    // A disabled raise answers nothing, by key or by menu.
    Turn(10, 0);
    M().Run(10, false, false, 0);
    Pass();
    ASSERT_FALSE(M().GetRaiseOpenButton()->IsEnabled());
    Key('r');
    Table()->HandleCommand(3205016, -1);
    Click(M().GetRaiseOpenButton());
    EXPECT_EQ(M().GetResult(), 0);
    EXPECT_TRUE(M().IsOpen());
    // Closed, the box takes no key.
    M().Close();
    Key('c');
    EXPECT_EQ(M().GetResult(), 0);
}

TEST_F(PokerMakePlayDialog, ThePlayMenusKeyHintsAreTheKeysTheButtonsTake) {
    ASSERT_NE(EnterTable(0), nullptr);
    PokerRoomInterface entry;
    struct Item {
        int32_t command;
        MakePlayButton* button;
        char hint;
    };
    // "Call or Check", "Raise or Bet", "Fold": each hint is its first word's letter.
    const Item items[] = {{CMD_POKER_CALL_OR_CHECK, M().GetCallCheckButton(), 'C'},
                          {CMD_POKER_RAISE_OR_OPEN, M().GetRaiseOpenButton(), 'R'},
                          {CMD_POKER_FOLD, M().GetFoldButton(), 'F'}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.hint);
        const MenuItemDefinition* d = entry.GetMenuItemDefinitions();
        while (d->iId != -1 && d->iId != item.command)
            ++d;
        ASSERT_EQ(d->iId, item.command);
        EXPECT_EQ(d->cHotkey, item.hint);
        EXPECT_EQ(GetString(d->iTextNumber)[0], item.hint);
        EXPECT_EQ(item.button->GetHotkey(), std::tolower(item.hint));
    }
}

TEST_F(PokerMakePlayDialog, TheTKeyStartsTheTutorialOnlyOutsideTournaments) {
    ASSERT_NE(EnterTable(0), nullptr);
    Turn(10);
    M().Run(10, false, false, 0);
    Pass();
    const int before = Table()->tutorialsStarted;
    Key('t');
    EXPECT_EQ(Table()->tutorialsStarted, before + 1);
    Key('T');
    EXPECT_EQ(Table()->tutorialsStarted, before + 2);
    m_poShell->SetTournamentInProgress(true);
    Key('t');
    m_poShell->SetTournamentInProgress(false);
    EXPECT_EQ(Table()->tutorialsStarted, before + 2);
    EXPECT_TRUE(M().IsOpen());
}

// The tutorial's table limits, beside the turn box and the draw box, name the
// stakes of the poker menu's tables, not the placards of the chip tables.
TEST_F(PokerMakePlayDialog, TheTutorialsLimitsNameThePokerTables) {
    for (const TutorialTopicTable* table : {&kPokerTutorial1, &kPokerTutorial2}) {
        const TutorialTopic* limits = nullptr;
        for (int i = 0; i < table->count; ++i)
            if (table->topics[i].title == STR_TUTORIAL_LIMITS) limits = &table->topics[i];
        ASSERT_NE(limits, nullptr);
        const std::string text = GetString(limits->text);
        for (int32_t item :
             {STR_POKER_STAKES_5, STR_POKER_STAKES_25, STR_POKER_STAKES_250, STR_POKER_STAKES_1000}) {
            std::string stakes = GetString(item);
            stakes = stakes.substr(0, stakes.find(' '));
            EXPECT_NE(text.find(stakes), std::string::npos) << stakes << " in: " << text;
        }
    }
}

TEST_F(PokerMakePlayDialog, TheAdviceNamesTheButtons) {
    ASSERT_NE(EnterTable(0), nullptr);
    Turn(0);
    M().Run(10, false, false, 0);
    EXPECT_EQ(M().GetStepText(0), std::string(GetString(3205072)) + GetString(3205074));
    M().Close();
    Turn(10);
    M().Run(10, false, false, 0);
    EXPECT_EQ(M().GetStepText(0), std::string(GetString(3205073)) + GetString(3205075) + GetString(3205077));
    M().Close();
    Turn(10, 0);
    M().Run(10, false, false, 0);
    EXPECT_EQ(M().GetStepText(0), std::string(GetString(3205073)) + GetString(3205076) + GetString(3205077));
    // The widow games keep the topic's own hand text; Show Me names the character.
    EXPECT_EQ(M().GetStepText(1), "");
    char name[64] = {};
    m_poShell->CopyCharacterName(Game().GetActLikeCharacter(), name, sizeof name);
    ASSERT_NE(std::string(name), "");
    EXPECT_NE(M().GetStepText(10).find(name), std::string::npos);
}

TEST_F(PokerMakePlayDialog, StudTheBestHandAndTheBestLowShowing) {
    // Two rounds down to seats 0, 1 and 5, then up: seat 0 K-K, seat 1 A-5, the human 9-J.
    DealStud({20, 21, 22, 23, 14, 15, 12, 0, 8, 25, 43, 10});
    Turn(10);
    PokerPlayer* kings = Game().GetPlayer(0);
    PokerPlayer* low = Game().GetPlayer(1);
    M().Run(10, true, false, 0);
    const std::string advice = M().GetStepText(1);
    EXPECT_NE(advice.find(kings->GetName()), std::string::npos) << advice;
    EXPECT_NE(advice.find(GetString(3205090)), std::string::npos) << advice;
    EXPECT_NE(advice.find(low->GetName()), std::string::npos) << advice;
    // The balloons were hidden and stay hidden.
    EXPECT_FALSE(kings->GetLabels().handText.bShown);
    EXPECT_FALSE(low->GetLabels().lowHandText.bShown);
    EXPECT_STREQ(kings->GetLabels().handText.szText, GetString(3205090));
}

TEST_F(PokerMakePlayDialog, StudNamesAreShownAsTypedAndTheAdviceIsCut) {
    DealStud({20, 21, 22, 23, 14, 15, 12, 0, 8, 25, 43, 10});
    Turn(10);
    PokerPlayer* kings = Game().GetPlayer(0);
    m_poShell->GetSeatPlayer(kings->GetCasinoPlayer())->SetName("50%s %d%n");
    M().Run(10, true, false, 0);
    EXPECT_NE(M().GetStepText(1).find("50%s %d%n"), std::string::npos) << M().GetStepText(1);
    // A text longer than the step's buffer is cut at 2,047 characters.
    ReplaceMessage(3205188, std::string(3000, 'x') + " %s %s");
    M().Run(10, true, false, 0);
    EXPECT_EQ(M().GetStepText(1).size(), 2047u);
}

// The turn box at a full table, every seat holding its cards and the board
// all five: it hides no board card and none of the human's own, and in the
// games without a board no card at all. At the board games the gap between
// the board and the right-hand seats is narrower than the box, so it stands
// over the edge of those seats' face-down cards instead.
TEST_F(PokerMakePlayDialog, TheTurnBoxHidesNoBoardCardAndNoneOfTheHumans) {
    struct Case {
        const char* what;
        int game, cards, board;
    };
    const Case cases[] = {
        {"hold'em", 0, 2, 5},    {"Omaha", 1, 4, 5},       {"Omaha hi-lo", 2, 4, 5}, {"7 card stud", 3, 6, 0},
        {"stud hi-lo", 4, 6, 0}, {"5 card draw", 5, 5, 0}, {"lowball", 6, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(EnterTable(c.game), nullptr);
        const int seats = Game().GetNumberOfPlayersAtTable();
        for (int round = 0; round < c.cards; ++round)
            for (int seat = 0; seat < seats; ++seat)
                if (Game().GetPlayer(seat)->IsSeatTaken()) Deal(seat, true);
        for (int i = 0; i < c.board; ++i)
            Deal(-1, true);
        Turn(10);
        M().Run(10, false, false, 0);
        Pass(1);
        const Rect box = M().GetRect();
        for (int seat = -1; seat < seats; ++seat) {
            PokerPlayer* p = seat < 0 ? Game().GetWidow() : Game().GetPlayer(seat);
            const bool mustShow = seat < 0 || seat == kHuman || c.board == 0;
            zelList* hand = p ? p->GetHand() : nullptr;
            for (int i = 0; mustShow && hand && i < hand->Size(); ++i) {
                CardView* v = static_cast<Card*>(hand->At(i))->GetView();
                ASSERT_NE(v, nullptr);
                const Rect r = v->GetRect();
                EXPECT_TRUE(r.Intersect(box).IsEmpty())
                    << "seat " << seat << " card " << i << " at " << r.left << ", " << r.top
                    << " under the box at " << box.left << ", " << box.top << " - " << box.right << ", "
                    << box.bottom;
            }
        }
        M().Close();
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        Pass(2);
    }
}

} // namespace
} // namespace pokertest
