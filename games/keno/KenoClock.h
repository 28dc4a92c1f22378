// The keno board's countdown between draws and the number of the game: what
// the clock text reads, which of the game number and the two signs the board
// shows, and the cels of the four game-number digits. The board's views show
// what this answers.
#pragma once
#include <cstdint>
#include <string>

// Between draws the board shows the game number, sign A and sign B in turn.
enum KenoSignPhase : int { KENO_SIGN_GAME_NUMBER = 0, KENO_SIGN_A = 1, KENO_SIGN_B = 2 };

class KenoClock {
public:
    // The clock at 0:00 with the game number showing.
    void Start(int32_t currentGame);
    // Hidden for a draw: minutes, seconds and the phase back to 0.
    void Stop();

    struct Change {
        bool gameChanged = false;  // the game number display takes GetShownGame()
        bool textChanged = false;  // the clock text takes GetText()
        bool phaseChanged = false; // the board shows GetSignPhase()'s view
    };
    // Once a frame between draws, with the ticks left to the next draw and
    // the casino's game counter. A draw time already past shows 0:00.
    Change Update(int32_t remainingTicks, int32_t currentGame);
    // The ticks the clock shows: none when automatic draws are off (an
    // interval of 0 minutes), before the first draw is scheduled (-1) or once
    // the draw time has passed.
    static int32_t TicksToShow(int32_t nextDrawTime, int32_t now, int32_t intervalMinutes);

    int32_t GetMinutes() const { return m_iMinutes; }
    int32_t GetSeconds() const { return m_iSeconds; }
    int GetSignPhase() const { return m_iSignPhase; }
    int32_t GetShownGame() const { return m_iShownGame; }
    // "%d:%02d" of the minutes and seconds shown.
    const std::string& GetText() const { return m_sText; }

private:
    void SetText();

    int32_t m_iMinutes = 0;
    int32_t m_iSeconds = 0;
    int m_iSignPhase = KENO_SIGN_GAME_NUMBER;
    int32_t m_iShownGame = 0;
    std::string m_sText = "0:00";
};

// The cels of the thousands, hundreds, tens and units digits of a game
// number: digit - 1, or 9 for a 0 (the pictures hold 1 to 9, then 0). A
// number above 1000 is reported and shown by its last four digits.
void GetKenoGameNumberCels(int32_t number, int32_t cels[4]);
