// Hands played by the table's deal and play scripts on the test table, as a
// new player plays them: the cards fly one by one, the computers think and
// bet, the player answers the turn box and the draw box with the mouse, the
// hands are named at the showdown and the winners badged. Run headless by
// ctest, and under Xvfb (each screen size, with and without a window
// manager) for the screenshots.
#include "games/poker/PokerPlayScript.h"
#include "shell/Shell.h"
#include "shell/SpeechSituations.h"
#include "tests/games/poker/PokerScreenFixture.h"
#include "tests/support/XvfbRun.h"

#include <functional>
#include <string>

namespace pokertest {
namespace {

// The room script's part in a hand: it waits for the deal script, then makes
// the family's play script its child; when that ends the hand is over.
class HandScript : public zelScript {
public:
    void ChangeState() override {
        if (GetState() == 4) {
            SetNextState(5);
            SetScript(MakePokerPlayScript(pokerGame->GetGameType()));
        } else if (GetState() == 5) {
            bOver = true;
        }
    }
    bool bOver = true;
};

class PokerScriptsScreens : public PokerScreenFixture {
protected:
    // The player keeps the quickest speed: no computer thinks for long.
    void PrepareProfile(CasinoPlayer* p) override {
        PokerScreenFixture::PrepareProfile(p);
        p->GetGameSettings()->ucSpeed = 0;
        p->GetGameSettings()->ucSpeech = 0;
    }

    void Sit(int game) {
        MakeCasino();
        ASSERT_NE(EnterTable(game, 10), nullptr);
        // The deal box's stakes at a $10 table: blinds and antes 5, bets 10 and 20.
        Game().SetStakesFromMinimum(10);
        m_poHand = new HandScript;
        Table()->SetScript(m_poHand);
        Table()->startDealScript = [this](int32_t type) {
            m_poHand->SetScript(MakePokerDealScript(type));
            return true;
        };
    }
    // The deal button: the hand's deal script starts under the room's script.
    void Deal() {
        m_poHand->bOver = false;
        m_poHand->Wait(4, -1);
        m_poHand->ClearTicks();
        Game().StartDealScript();
    }
    zelScript* Running() const { return m_poHand ? m_poHand->GetScript() : nullptr; }
    bool InPlay(int32_t state) const {
        zelScript* s = Running();
        return dynamic_cast<PokerPlayScript*>(s) && s->GetState() == state;
    }
    bool InDeal(int32_t state) const {
        zelScript* s = Running();
        return dynamic_cast<PokerDealScript*>(s) && s->GetState() == state;
    }
    // The player's answers as a player gives them, once the hand is named:
    // the call or check button, and in the draw the chosen cards and OK.
    void Answer() {
        MakePlayDialog* turn = Table()->GetMakePlayDialog();
        if (turn->IsOpen() && turn->GetResult() == 0 && InPlay(6)) {
            Click(turn->GetCallCheckButton());
            ++m_iTurns;
        }
        DiscardDialog* draw = Table()->GetDiscardDialog();
        if (draw->IsOpen() && draw->GetResult() != 32700) {
            for (int k : m_aDiscards)
                if (!draw->IsCardSelected(k)) Click(draw->GetCardButton(k));
            Click(draw->GetOKButton());
        }
    }
    // Plays on, answering, until the condition holds or the hand is over.
    bool PlayUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 40000; ++i) {
            if (condition()) return true;
            if (m_poHand->bOver) return false;
            Answer();
            Pass();
        }
        return false;
    }
    // Deals hands until one reaches the condition (a hand can end early, all
    // but one folding); then the condition holds.
    bool HandUntil(const std::function<bool()>& condition, const std::function<void()>& afterShuffle = {}) {
        for (int hand = 0; hand < 12; ++hand) {
            for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
                if (Game().GetPlayer(seat)->IsSeatTaken() && Game().GetPlayer(seat)->GetBank() < 200)
                    Game().GetPlayer(seat)->SetBank(1000);
            Deal();
            if (afterShuffle && PlayUntil([this] { return InDeal(2); })) afterShuffle();
            if (PlayUntil(condition)) return true;
            EXPECT_TRUE(m_poHand->bOver) << "a hand that neither ends nor gets there";
        }
        return false;
    }
    // The cards a seat is dealt first, in the order dealt, wherever the dealer sits.
    void StackFor(int seat, int cardsEach, const std::vector<int>& numbers) {
        std::vector<int> playing;
        const int n = Game().GetNumberOfPlayersAtTable();
        for (int k = 1; k <= n; ++k) {
            const int s = (Game().GetDealer() + k) % n;
            if (Game().GetPlayer(s)->GetPlayerStatus() != PokerPlayer::NOTPLAYING) playing.push_back(s);
        }
        int index = -1;
        for (size_t i = 0; i < playing.size(); ++i)
            if (playing[i] == seat) index = int(i);
        ASSERT_GE(index, 0);
        Deck* deck = Game().GetDeck();
        for (int c = 0; c < cardsEach && c < int(numbers.size()); ++c)
            Put(deck, Game().GetDeckPosition() + index + c * int(playing.size()), numbers[size_t(c)]);
    }
    static void Put(Deck* deck, int at, int number) {
        for (int j = 0; j < deck->Size(); ++j)
            if (deck->At(j)->GetNumber() == number) {
                zelObject* a = deck->zelList::At(at);
                deck->SetAt(at, deck->zelList::At(j));
                deck->SetAt(j, a);
                return;
            }
    }
    PokerPlayer* Human() { return Game().GetHumanPlayer(); }

    HandScript* m_poHand = nullptr; // owned by the room
    std::vector<int> m_aDiscards;
    int m_iTurns = 0;
};

// Card numbers: suit (spades, clubs, diamonds, hearts) x 13 + rank, ace 0.
constexpr int Sp = 0, Cl = 13, Di = 26, He = 39;

TEST_F(PokerScriptsScreens, AHoldemHandToTheAward) {
    Sit(0);
    // The award of a showdown: the hands named, the winner badged.
    ASSERT_TRUE(HandUntil([this] { return InPlay(25); }));
    Pass(1);
    int named = 0, badged = 0;
    for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat) {
        const PokerSeatLabels& l = Game().GetPlayer(seat)->GetLabels();
        named += l.handText.bShown;
        badged += l.uncontestedWinMarker.bShown || l.showdownWinMarker.bShown;
    }
    EXPECT_GE(named, 2);
    EXPECT_GE(badged, 1);
    EXPECT_EQ(Game().GetWidow()->GetHand()->Size(), 5);
    Screenshot("poker-hand-holdem");
    // The hand plays to its end and hands back to the room.
    EXPECT_FALSE(PlayUntil([] { return false; }));
    EXPECT_TRUE(m_poHand->bOver);
    EXPECT_TRUE(Game().IsHandRecorded());
}

TEST_F(PokerScriptsScreens, ADrawHandAfterTheDraw) {
    Sit(5);
    m_aDiscards = {1, 2}; // the two cards at the left
    const int human = Game().GetHumanSeat();
    int patSeat = -1;
    auto drawsShow = [&] {
        if (!InPlay(24)) return false;
        const PokerSeatLabel& mine = Human()->GetLabels().actionText;
        bool pat = false;
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            if (seat != human && Game().GetPlayer(seat)->GetLabels().actionText.bShown &&
                Game().GetPlayer(seat)->GetLabels().actionText.message == STR_POKER_ACTION_STANDS_PAT)
                pat = true;
        return pat && mine.bShown && mine.message == STR_POKER_ACTION_DRAWS_2;
    };
    // A computer is dealt a straight flush, which it keeps.
    ASSERT_TRUE(HandUntil(drawsShow, [&] {
        patSeat = (human + 1) % Game().GetNumberOfPlayersAtTable();
        StackFor(patSeat, 5, {Cl + 4, Cl + 5, Cl + 6, Cl + 7, Cl + 8});
    }));
    EXPECT_EQ(Human()->GetHand()->Size(), 5);
    EXPECT_EQ(Human()->nCardsDrawn, 2);
    Screenshot("poker-hand-draw");
}

TEST_F(PokerScriptsScreens, AStudHandOnSeventhStreet) {
    Sit(3);
    auto seventh = [&] {
        if (Game().studHand.nStreet != 7 || !InPlay(19)) return false;
        int tags = 0;
        for (const PokerSeatLabel& l : Human()->GetLabels().holeTags)
            tags += l.bShown;
        return tags == 3;
    };
    // The player holds a pair of kings from the start, so stays to the end.
    ASSERT_TRUE(HandUntil(seventh, [&] { StackFor(Game().GetHumanSeat(), 2, {Sp + 12, He + 12}); }));
    EXPECT_EQ(Human()->GetHand()->Size(), 7);
    Screenshot("poker-hand-stud");
}

TEST_F(PokerScriptsScreens, TheHumansOmahaHighLowTurn) {
    Sit(2);
    auto turn = [&] {
        return Game().holdemHand.nWidowCards == 4 && Table()->GetMakePlayDialog()->IsOpen() &&
               Human()->GetLabels().lowHandText.bShown;
    };
    // Ace-two in the hand and low cards on the board: a low to show on the turn.
    ASSERT_TRUE(HandUntil(turn, [&] {
        StackFor(Game().GetHumanSeat(), 4, {He + 0, Di + 1, Sp + 12, Cl + 12});
        int playing = 0;
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            playing += Game().GetPlayer(seat)->GetPlayerStatus() != PokerPlayer::NOTPLAYING;
        const int board = Game().GetDeckPosition() + 4 * playing;
        Deck* deck = Game().GetDeck();
        const int cards[] = {Cl + 3, Sp + 5, He + 10, Di + 6, Sp + 9};
        for (int i = 0; i < 5; ++i)
            Put(deck, board + i, cards[i]);
    }));
    int tags = 0;
    for (const PokerSeatLabel& l : Human()->GetLabels().secondPairTags)
        tags += l.bShown;
    EXPECT_EQ(tags, 2);
    EXPECT_STREQ(Human()->GetLabels().lowHandText.szText, "7-6-4-2-A");
    Screenshot("poker-hand-omaha");
}

// What the computers say at the table, every line of it, is in the data set
// for each of the eight characters: the words of each action, the draw, the
// streets, the showdown and the tournament.
class PokerTableLines : public PokerScreenFixture {};

TEST_F(PokerTableLines, EveryCharacterHasEveryLineOfThePokerTable) {
    MakeCasino();
    Shell* shell = TheShell();
    int situations = 0;
    const SituationRecord* table = GetSpeechSituations();
    for (int i = 0; i < NUM_SPEECH_SITUATIONS; ++i) {
        const std::string name = table[i].szName;
        if (name.rfind("POKER_", 0) != 0 && name.rfind("SHARED_POKER_", 0) != 0) continue;
        ++situations;
        for (int character = 13; character <= 20; ++character) {
            const SituationInstance* row = shell->FindSituationInstance(character, table[i].iId, -1);
            ASSERT_NE(row, nullptr) << name << " " << character;
            for (int k = 0; k < table[i].iLineCount; ++k)
                EXPECT_TRUE(shell->IsLineResourcePresent(row->iFirstLine + k))
                    << name << " " << character << " " << k;
        }
    }
    EXPECT_GE(situations, 40);
}

TEST(PokerScriptsXvfb, ScreenshotsOfHandsPlayedByTheScripts) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "PokerScriptsScreens.*", "poker",
        {"poker-hand-holdem.png", "poker-hand-draw.png", "poker-hand-stud.png", "poker-hand-omaha.png"});
}

} // namespace
} // namespace pokertest
