#include "games/poker/PokerRoomScript.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayScript.h"
#include "games/poker/PokerRoom.h"

namespace {

// What a remark script does when it is done: the room's script goes on, and
// the remark script is gone (nothing may follow this call).
void ReturnToRoomScript(zelScript* self) {
    zelScript* room = roomPoker ? roomPoker->GetScript() : nullptr;
    if (!room || room->GetScript() != self) return;
    room->SetTicks(0);
    room->SetScript(nullptr);
}

} // namespace

void RoomPokerScript::ChangeState() {
    PokerGame* game = m_poRoom->GetGame();
    const bool tournament = m_poRoom->InATournament();
    switch (GetState()) {
    case STATE_START:
        Wait(STATE_SET_UP, 0);
        break;
    case STATE_SET_UP:
        m_poRoom->SetUpTable();
        Wait(STATE_NEXT_HAND, 0);
        break;
    case STATE_NEXT_HAND:
        SetNextState(STATE_DEAL);
        if (!game) {
            SetTicks(0);
        } else if (!tournament) {
            game->ReplaceBrokePlayers();
            SetTicks(0);
        } else if (game->IsEndPending()) {
            // The tournament's end leads out of the room: no further hand.
            ClearTicks();
        } else {
            // The game cues this script itself.
            game->CheckTournamentRoundEnd(this);
        }
        break;
    case STATE_DEAL:
        // The deal button starts the deal script as this script's child; its end cues here.
        SetNextState(STATE_PLAY);
        ClearTicks();
        m_poRoom->GetHooks()->ShowDealDialog();
        break;
    case STATE_PLAY: {
        SetNextState(STATE_REMARKS);
        const int32_t type = game ? game->GetGameType() : -1;
        zelScript* play = type >= 0 && type <= 2 ? MakePokerPlayScript(type) : nullptr;
        if (play) {
            ClearTicks();
            SetScript(play);
        } else {
            POKER_ASSERT(false, "0");
            SetTicks(0);
        }
        break;
    }
    case STATE_REMARKS: {
        SetNextState(STATE_ROUND_END);
        const int32_t kind = tournament && game ? game->GetEndOfHandCommentKind() : 0;
        zelScript* remark = nullptr;
        if (kind == 1)
            remark = new PokerTournamentComment_EndOfRoundScript;
        else if (kind == 3)
            remark = new PokerTournamentComment_EndOfHandScript;
        else if (kind == 4)
            remark = new PokerTournamentComment_EndOfTournamentScript;
        if (remark) {
            ClearTicks();
            SetScript(remark);
        } else {
            SetTicks(0);
        }
        break;
    }
    case STATE_ROUND_END:
        SetNextState(STATE_AGAIN);
        if (tournament && game) {
            // At a round's end the box's OK cues this script; otherwise the game does at once.
            ClearTicks();
            game->ShowEndOfRound(this);
        } else {
            SetTicks(0);
        }
        break;
    case STATE_AGAIN:
        Wait(STATE_NEXT_HAND, 0);
        if (tournament) m_poRoom->ShowTournamentStatus();
        break;
    default:
        break;
    }
}

void PokerTournamentComment_EndOfHandScript::ChangeState() {
    if (GetState() == 0)
        Wait(1, 0);
    else
        ReturnToRoomScript(this);
}

void PokerTournamentComment_EndOfRoundScript::ChangeState() {
    switch (GetState()) {
    case 0:
        seatIndex = 0;
        Wait(1, 0);
        break;
    case 1: {
        const int seat = seatIndex++;
        SetNextState(seatIndex < 7 ? 1 : 2);
        ClearTicks();
        // The speech cues this script when it ends, or the game at once.
        if (pokerGame)
            pokerGame->SayRoundEndComment(this, seat);
        else
            SetTicks(0);
        break;
    }
    default:
        ReturnToRoomScript(this);
        break;
    }
}

void PokerTournamentComment_EndOfTournamentScript::ChangeState() {
    if (GetState() == 0) {
        SetNextState(1);
        ClearTicks();
        if (pokerGame)
            pokerGame->SayTournamentEndComment(this);
        else
            SetTicks(0);
    } else {
        ReturnToRoomScript(this);
    }
}
