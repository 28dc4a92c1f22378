// A room of eight computer characters, two of them talking: one update of
// the program (their scripts, lip sync against the sound's clock, the idle
// blinks and habits of the others, the frame drawn). The "tick" counter is
// that time as a fraction of the 16.7 ms one tick allows.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/SpeechSituations.h"
#include "shell/UserFiles.h"
#include "zellib/platform/AudioDevice.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/SoundManager.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

class BareTable : public CasinoRoom {
public:
    void Init() override {
        CasinoRoom::Init();
        SetPicture(PIC_TEST_TABLE);
    }
    bool HasOwnBackground() override { return true; }
};

class BareTableGame : public CasinoGameEntry {
public:
    explicit BareTableGame(int room) : CasinoGameEntry(*FindGameEntryInfo(room)) {}
    bool IsOpen() override { return true; }
    Room* CreateRoom() override { return new BareTable; }
};

void BM_EightCharactersTwoTalking(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-characters", {"Barb.prf", "Derek.prf", "Eddie.prf", "Kelly.prf",
                                                    "Marcus.prf", "Nigel.prf", "Veronica.prf", "Yvonne.prf"});
    VApplication* app = bench.app;
    ManualTimer* timer = bench.timer;
    // The voices play on the bench's clock, on a device of no sound card.
    SetSoundClock([timer] { return int32_t(timer->GetTicks()); });
    SoundManager* sounds = new SoundManager(std::make_unique<VirtualAudioDevice>(44100));
    VSoundManager* previous = app->m_poSoundManager;
    app->m_poSoundManager = sounds;
    CasinoShell* shell = new CasinoShell([](int room) -> std::unique_ptr<RoomInterface> {
        if (room == ROOM_LET_IT_RIDE) return std::make_unique<BareTableGame>(room);
        return nullptr;
    });
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    me->GetGameSettings()->ucSpeech = 1;
    shell->SetNewRoom(ROOM_LET_IT_RIDE);
    for (int i = 0; i < 3; ++i) {
        timer->Advance(1);
        shell->Doit();
    }
    // Eight figures in two rows across the table.
    std::vector<Player*> seated;
    for (int i = 0; i < 8; ++i) {
        Player* p = shell->CreatePlayer();
        p->InitSeat(-1, KIND_EMPTY);
        p->CreateCharacter(13 + i, shell->GetMainPlane(), true);
        if (Character* c = p->GetCharacterObject()) {
            c->SetPosition(40 + (i % 4) * 150, 60 + (i / 4) * 200);
            c->UpdatePictures(false, 0);
        }
        seated.push_back(p);
    }
    auto talk = [&](int i) {
        Character* c = seated[size_t(i)]->GetCharacterObject();
        // Their longest kind of line: a royal flush missed for want of the side bet.
        const int32_t line = GetSpeechLinePrefix(13 + i) * 1000000 +
                             SITUATION_CARRIBEAN_STUD_I_WOULD_HAVE_GOT_HUGE_JACKPOT * 100;
        if (c && !c->IsTalking()) c->DoLipSync(line, nullptr, 0);
    };
    talk(0);
    talk(1);
    for (int i = 0; i < 2; ++i) {
        timer->Advance(1);
        shell->Doit();
    }
    if (!seated[0]->GetCharacterObject() || !seated[0]->GetCharacterObject()->IsTalking())
        state.SkipWithError("the characters did not start talking");

    double seconds = 0;
    for (auto _ : state) {
        timer->Advance(1);
        talk(0);
        talk(1);
        const auto start = std::chrono::steady_clock::now();
        shell->Doit();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["tick"] = state.iterations() ? seconds / double(state.iterations()) / (1.0 / 60.0) : 0.0;

    for (Player* p : seated)
        delete p;
    shell->DeletePlayersAndGames();
    delete shell;
    app->m_poSoundManager = previous;
    delete sounds;
    SetSoundClock(nullptr);
}
BENCHMARK(BM_EightCharactersTwoTalking)->Unit(benchmark::kMicrosecond);

} // namespace
