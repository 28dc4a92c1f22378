#include "games/craps/CrapsGame.h"

#include "casino/CasinoPlayer.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsState.h"

void CrapsGame::LetComputerSeatBet(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return;
    CrapsTableHost* host = m_poState->GetHost();
    if (p->GetBankrollDollars() < host->GetMinimumBet()) {
        if (!host->InATournament() && !m_poState->HasAnyBet(seat))
            host->ChangePlayerAtSeat(seat);
        else
            p->sitsOut = 1;
        return;
    }
    if (m_poAI) m_poAI->PlaceBets(seat);
    p->inRound = 1;
}

void CrapsGame::BetAllSeats() {
    for (int seat = m_poState->NextSeatToBet(); seat >= 0; seat = m_poState->NextSeatToBet()) {
        CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
        m_poState->SetCurrentSeat(seat, p->IsHuman());
        if (p->IsHuman()) {
            p->inRound = 1;
            continue;
        }
        const int character = p->GetCharacterNumber();
        LetComputerSeatBet(seat);
        // A seat given to another character bets in its turn; a seat nobody
        // could take sits the roll out.
        CasinoPlayer* now = m_poState->GetSeatPlayer(seat);
        if (now == p && !p->inRound && !p->sitsOut && p->GetCharacterNumber() == character) p->sitsOut = 1;
    }
    m_poState->SetCurrentSeat(-1, false);
}

void CrapsGame::SettleSeat(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return;
    for (int spot = CRAPS_SPOTS - 1; spot >= 0; --spot) {
        CrapsBet* bet = m_poState->GetBet(spot);
        if (bet && bet->HasBet(seat, 0)) bet->Settle(seat, m_poState->GetBetOutcome(bet->GetType()));
    }
    p->settled = 1;
}

void CrapsGame::ThrowAndSettle() {
    m_poState->RollDice();
    for (int seat = m_poState->NextSeatToSettle(); seat >= 0; seat = m_poState->NextSeatToSettle()) {
        m_poState->SetCurrentSeat(seat, false);
        SettleSeat(seat);
    }
    m_poState->SetCurrentSeat(-1, false);
}

void CrapsGame::ClearTable() {
    m_poState->ClearLostSpots();
    m_poState->ClearPaidSpots();
    m_poState->TransferComeBets();
}

void CrapsGame::EndRoll() {
    CrapsState& s = *m_poState;
    if (s.EstablishesPoint()) {
        s.point = s.die1 + s.die2;
    } else if (s.IsNatural()) {
        ++s.shooterStreak;
        s.lastRollKind = 4;
    } else if (s.IsComeOutCraps()) {
        --s.shooterStreak;
        s.lastRollKind = 3;
    } else if (s.IsPointMade()) {
        ++s.shooterStreak;
        s.lastRollKind = 1;
        s.point = 0;
    } else if (s.IsSevenOut()) {
        s.lastRollKind = 2;
        s.shooterStreak = 0;
        s.shooterChosen = 0;
        s.point = 0;
        if (s.GetHost()->InATournament()) s.GetHost()->EndTournamentRound();
    }
}

void CrapsGame::PlayRoll() {
    if (!m_poState->shooterChosen) m_poState->ChooseShooter();
    BetAllSeats();
    ThrowAndSettle();
    ClearTable();
    EndRoll();
    m_poState->ResetRound();
}
