// The celebration of a big win: one of fourteen animations over the whole
// table, picked at random, each a picture animation with its own sound, some
// with an overlay, the winner's name or fifteen pieces of confetti rising over
// the screen. It fades out and then lets the game's script go on. A room owns
// at most one (Room::StartWinAnimation) and a click on the room skips it.
#pragma once
#include "zellib/zelActor.h"
#include "zellib/zelScript.h"

#include <cstdint>

class zelSound;
class zelText;

constexpr int NUM_WIN_ANIMATIONS = 14;
constexpr int NUM_CONFETTI = 15;

struct WinAnimationEntry {
    int32_t iPicture;
    int32_t iSound;
    int32_t iTicksPerCel;
    int32_t iX, iY;
};
// The fourteen animations, by index.
const WinAnimationEntry& GetWinAnimationEntry(int index);

class WinAnimation : public zelActor {
public:
    WinAnimation();
    // The name text, the confetti, the overlay and the own sound go (the sound stopped first).
    ~WinAnimation() override;

    // Draws an animation and starts it on the main plane; caller is cued when it ends.
    void Start(zelScript* caller, int seat);
    // As Start, with the animation chosen (tests and the lip-sync viewer's kind of tools).
    void StartIndex(zelScript* caller, int seat, int index);
    // Hides the animation, brings the music back and cues the caller; with
    // stopSound the room's sound stops too.
    void Stop(bool stopSound);
    // Picture 2400007 loops its own sound over two stretches; 2400005 cuts the room's sound.
    void OnCelChanged() override;

    bool IsRunning() const { return m_bRunning; }
    int32_t GetAnimationPicture() const { return m_iPicture; }
    int32_t GetAnimationSound() const { return m_iSound; }
    void SetRememberedSong(int32_t song) { m_iRememberedSong = song; }
    int32_t GetRememberedSong() const { return m_iRememberedSong; }
    zelText* GetNameText() const { return m_poNameText; }
    zelActor* GetConfetti(int i) const { return i >= 0 && i < NUM_CONFETTI ? m_apConfetti[i] : nullptr; }
    zelProp* GetOverlay() const { return m_poOverlay; }
    zelSound* GetOwnSound() const { return m_poOwnSound; }
    zelScript* GetCaller() const { return m_oCaller.Get(); }
    const char* GetWinnerName() const { return m_pszName; }

    // The confetti; made by the confetti animation.
    void MakeConfetti();
    // Every part of the animation takes this opacity.
    void SetAnimationAlpha(int32_t alpha);

private:
    void DeleteExtras();

    zelScriptRef m_oCaller;
    zelText* m_poNameText = nullptr;
    zelActor* m_apConfetti[NUM_CONFETTI] = {};
    zelProp* m_poOverlay = nullptr;
    zelSound* m_poOwnSound = nullptr;
    int32_t m_iPicture = 0;
    int32_t m_iSound = 0;
    int32_t m_iRememberedSong = -1;
    const char* m_pszName = nullptr;
    bool m_bRunning = false;
    // The script of the last run, kept until the next: it may be the one stopping us.
    zelScript* m_poRetiredScript = nullptr;
};

// Runs one of three state machines, by the animation's picture.
class WinAnimationScript : public zelScript {
public:
    explicit WinAnimationScript(WinAnimation* animation) : m_poAnimation(animation) {}
    void ChangeState() override;

private:
    // One fading step; at the last the room stops the animation.
    void Fade(int32_t state, int32_t ticks);
    void MachineA();
    void MachineB();
    void MachineC();

    WinAnimation* m_poAnimation;
    int32_t m_iCel = 0;
    int32_t m_iAlpha = 255;
};
