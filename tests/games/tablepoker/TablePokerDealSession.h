// What the poker tables' deal tests share: the casino noting each sound it
// is asked to play, with the player in seat 0 at the fastest animated speed,
// speech off, and the animations on unless the fixture turns them off.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "tests/casino/CasinoSessionFixture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tptest {

class SoundShell : public CasinoShell {
public:
    SoundShell() : CasinoShell(MakeCasinoGame) {}
    int32_t PlaySound(int32_t number, zelScript* timedScript, zelScript* caller, int32_t spare,
                      int32_t pan) override {
        sounds.push_back(number);
        return CasinoShell::PlaySound(number, timedScript, caller, spare, pan);
    }
    int Count(int32_t number) const { return int(std::count(sounds.begin(), sounds.end(), number)); }
    // How many of the n numbers from `first` on have played.
    int CountRun(int32_t first, int n) const {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [first, n](int32_t s) { return s >= first && s < first + n; }));
    }
    std::vector<int32_t> sounds;
};

class DealSession : public casinotest::CasinoSessionFixture<SoundShell> {
protected:
    explicit DealSession(uint32_t seed) {
        m_uSeed = seed;
        m_iPassLimit = 6000;
        m_iBoxAnswer = ZID_YES;
    }
    void PrepareProfile(CasinoPlayer* p) override {
        p->GetGameSettings()->ucAnimations = animations;
        p->GetGameSettings()->ucSpeed = 5;
        p->GetGameSettings()->ucSpeech = 0;
        p->GetGameSettings()->cTalkLevel = 0;
    }
    // The casino with `player` in it; false when it did not start.
    bool Start(const char* player) {
        casinotest::CasinoSessionFixture<SoundShell>::SetUp();
        if (HasFatalFailure()) return false;
        StartCasino(new SoundShell, player);
        return !HasFatalFailure();
    }
    uint8_t animations = 1;
};

} // namespace tptest
