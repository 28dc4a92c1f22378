// The casino with its real games and the real poker room (room 9) and lobby
// (room 10), under the dummy driver or under Xvfb: Tess at the human's seat,
// in through the poker menu or the floor, the deal box's button, the turn and
// draw boxes answered with the mouse, hands played to their end by the
// room's own script. The room's, the lobby's and the session's tests use it.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoShell.h"
#include "games/poker/DealDialog.h"
#include "games/poker/DiscardDialog.h"
#include "games/poker/MakePlayDialog.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayScript.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerRoom.h"
#include "games/poker/PokerRoomInterface.h"
#include "games/poker/PokerRoomScript.h"
#include "games/poker/PokerTournRecords.h"
#include "games/poker/PokerTournRoom.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/zelShell.h"

#include <functional>

namespace pokertest {

class PokerRoomFixture : public casinotest::CasinoSessionFixture<> {
protected:
    PokerRoomFixture() {
        m_iPassLimit = 20000;
        m_iBoxAnswer = ZID_YES;
    }
    void SetUp() override {
        AddResourcePackageName("poker.prf");
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        ResetTournamentFileNotices();
        StartCasino(new CasinoShell(MakeCasinoGame), "Tess");
    }
    // The quickest speed, the characters silent, the classic felt.
    void PrepareProfile(CasinoPlayer* p) override {
        p->GetGameSettings()->iBackground = PIC_FELTS;
        p->GetGameSettings()->ucSpeed = 0;
        p->GetGameSettings()->ucSpeech = 0;
        p->GetGameSettings()->cTalkLevel = 0;
    }

    static RoomPoker* Room() { return roomPoker; }
    static PokerTournamentRoom* Lobby() { return pokerLobby; }
    static PokerGame* Game() { return roomPoker ? roomPoker->GetGame() : nullptr; }
    static DealDialog* DealBox() { return roomPoker ? roomPoker->GetHooks()->GetDealDialog() : nullptr; }
    static MakePlayDialog* TurnBox() {
        return roomPoker ? roomPoker->GetHooks()->GetMakePlayDialog() : nullptr;
    }
    static DiscardDialog* DrawBox() {
        return roomPoker ? roomPoker->GetHooks()->GetDiscardDialog() : nullptr;
    }
    static bool DealBoxOpen() { return DealBox() && DealBox()->IsOpen(); }
    static int32_t ScriptState() {
        zelScript* s = roomPoker ? roomPoker->GetScript() : nullptr;
        return s ? s->GetState() : -1;
    }

    // The poker menu's item of a game 0-6 and its stakes 0-3 ($5 .. $1,000).
    void EnterTable(int game = 0, int stakes = 0) {
        RoomInterface* entry = m_poShell->GetGame(ROOM_POKER);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->HandleMenuCommand(CMD_POKER_FIRST_STAKES + stakes, MENU_POKER_FIRST_GAME + game));
        ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    }
    // From the casino floor: the poker room's area shown and a click on the
    // hotspot whose action is `command` of `menuId` (a game's $5 table, or the
    // tournament desk with -1); the table's deal box or the lobby waited for.
    void EnterFromTheFloor(int32_t command, int32_t menuId) {
        ToTheFloor();
        constexpr int kPokerArea = 2;
        for (int i = 0; const FloorAction* a = GetFloorAction(kPokerArea, i); ++i) {
            if (a->eKind != FloorAction::COMMAND || a->iCommand != command || a->iParameter != menuId)
                continue;
            ClickFloorHotspot(kPokerArea, i);
            ASSERT_TRUE(PassUntil([menuId] { return menuId == -1 ? Lobby() != nullptr : DealBoxOpen(); }));
            return;
        }
        FAIL() << "no hotspot of " << command << " in " << menuId << " on the floor";
    }
    // The deal box's button, clicked.
    void ClickDeal() {
        ASSERT_TRUE(DealBoxOpen());
        Click(DealBox()->GetDealButton());
    }
    // What the player does when a box asks: a turn box's button by its result
    // (1 call or check, 2 raise or bet, 3 fold), the draw box's OK with no card marked.
    std::function<int32_t()> turnAnswer = [] { return MAKE_PLAY_CALL_OR_CHECK; };
    int turnsAnswered = 0;
    int drawsAnswered = 0;
    void AnswerBoxes() {
        MakePlayDialog* turn = TurnBox();
        if (turn && turn->IsOpen() && turn->GetResult() == 0) {
            MakePlayButton* b = turn->GetButton(turnAnswer());
            if (!b || !b->IsEnabled() || b->IsHidden()) b = turn->GetButton(MAKE_PLAY_CALL_OR_CHECK);
            if (b && b->IsEnabled()) {
                Click(b);
                ++turnsAnswered;
            }
        }
        DiscardDialog* draw = DrawBox();
        if (draw && draw->IsOpen() && draw->GetResult() != POKER_RESULT_OK) {
            Click(draw->GetOKButton());
            ++drawsAnswered;
        }
    }
    // One hand from the deal button until the deal box is up again (or the
    // condition holds, or the room is gone); false when it never gets there.
    bool PlayHand(const std::function<bool()>& stop = {}) {
        if (!DealBoxOpen()) return false;
        ClickDeal();
        return PlayOn(stop);
    }
    // Plays the hand under way on to its end (the deal box up again) or the condition.
    bool PlayOn(const std::function<bool()>& stop = {}) {
        bool left = ScriptState() != RoomPokerScript::STATE_DEAL;
        for (int i = 0; i < 60000; ++i) {
            if (!roomPoker) return true;
            if (stop && stop()) return true;
            left = left || ScriptState() != RoomPokerScript::STATE_DEAL;
            if (left && DealBoxOpen() && ScriptState() == RoomPokerScript::STATE_DEAL) return true;
            AnswerBoxes();
            Pass();
        }
        return false;
    }
    // A point of a chip of the lobby where its own pixels are.
    static bool ChipPoint(int32_t tournament, int* x, int* y) {
        zelButton* chip = MainPlane()->FindButton(tournament);
        if (!chip || !PointOnPicture(chip, x, y)) return false;
        *y += 10;
        return true;
    }
    void ClickChip(int32_t tournament) {
        int x = 0, y = 0;
        ASSERT_TRUE(ChipPoint(tournament, &x, &y)) << tournament;
        Click(x, y);
    }
    // Chips on disc: the profile as it was last written.
    int64_t CentsOnDisc(const char* file = "user0.log") {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile(file));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }
};

} // namespace pokertest
