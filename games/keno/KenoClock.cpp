/*
 * Turns the ticks left until a draw into a minutes and seconds text and moves the signs on with
 * it. Start sets 0:00 and the current game, TicksToShow works out the time left, and Update
 * compares it with what was shown last, so its Change names only what differs.
 */
#include "games/keno/KenoClock.h"

#include "zellib/platform/Assert.h"

#include <cstdio>

void KenoClock::SetText() {
    char text[32];
    snprintf(text, sizeof text, "%d:%02d", int(m_iMinutes), int(m_iSeconds));
    m_sText = text;
}

void KenoClock::Start(int32_t currentGame) {
    m_iMinutes = m_iSeconds = 0;
    m_iSignPhase = KENO_SIGN_GAME_NUMBER;
    SetText();
    m_iShownGame = currentGame;
}

void KenoClock::Stop() {
    m_iMinutes = m_iSeconds = 0;
    m_iSignPhase = KENO_SIGN_GAME_NUMBER;
}

int32_t KenoClock::TicksToShow(int32_t nextDrawTime, int32_t now, int32_t intervalMinutes) {
    if (intervalMinutes <= 0 || nextDrawTime < 0) return 0;
    return nextDrawTime > now ? nextDrawTime - now : 0;
}

KenoClock::Change KenoClock::Update(int32_t remaining, int32_t currentGame) {
    Change change;
    // A clock never counts below 0:00, even while the draw it waits for is late.
    if (remaining < 0) remaining = 0;
    // At 60 ticks a second, 5430 ticks show as 1:30. Part seconds are dropped, so the last 59
    // ticks read 0:00.
    const int32_t minutes = remaining / 3600;
    const int32_t seconds = (remaining - minutes * 3600) / 60;
    if (currentGame != m_iShownGame) {
        m_iShownGame = currentGame;
        change.gameChanged = true;
    }
    if (minutes == m_iMinutes && seconds == m_iSeconds) return change;
    m_iMinutes = minutes;
    m_iSeconds = seconds;
    SetText();
    change.textChanged = true;
    // The signs turn only as the shown time reaches a multiple of three seconds.
    if (seconds % 3 == 0) {
        m_iSignPhase = (m_iSignPhase + 1) % 3;
        change.phaseChanged = true;
    }
    return change;
}

// The cels hold the digits 1 to 9 and then 0, so 305 gives cels 9, 2, 9 and 4.
void GetKenoGameNumberCels(int32_t number, int32_t cels[4]) {
    if (number > 1000) ZEL_ASSERT_EXPR("num <=1000");
    if (number < 0) number = 0;
    const int32_t digits[4] = {number / 1000 % 10, number / 100 % 10, number / 10 % 10, number % 10};
    for (int i = 0; i < 4; ++i)
        cels[i] = digits[i] == 0 ? 9 : digits[i] - 1;
}
