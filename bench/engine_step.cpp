// One update step of a busy room: the casino table as background, three
// planes, 100 chip props changing cel and 20 card actors walking, every step,
// with the dirty rectangles repainted through the planes and copied out. The
// "tick" counter is the step's time as a fraction of the 16.7 ms one tick allows,
// "before_tick" the same with the previous row blitters.
#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelActor.h"
#include "zellib/zelCycle.h"
#include "zellib/zelMotion.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

#include "tests/engine/TestShell.h"
#include "tests/platform/RowBlittersReference.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

class BusyRoom : public zelRoom {
public:
    void Init() override {
        SetPicture(9901);
        zelRoom::Init();
        zelPlane* main = g_poShell->GetMainPlane();
        for (int i = 0; i < 2; ++i) {
            zelPlane* p = new zelPlane(false, main, 240, 180);
            p->MoveTo(40 + i * 330, 40 + i * 200);
            p->SetBackgroundColor(MakeColor(20, uint8_t(60 + 40 * i), 30));
            p->Open();
            planes.push_back(p);
        }
        for (int i = 0; i < 100; ++i) {
            zelProp* chip = new zelProp;
            chip->SetCycleSpeed(1);
            chip->InitView(9902, 30 + (i % 20) * 30, 60 + (i / 20) * 80, 1, -1);
            chip->SetLoop(i % 4);
            chip->SetCel(i % 4);
            chip->Show();
            chip->SetCycle(new zelCycleForward);
        }
        for (int i = 0; i < 20; ++i) {
            zelActor* card = new zelActor;
            card->SetMoveSpeed(1);
            card->SetStepSize(3);
            if (i < 10) card->SetPlane(planes[size_t(i % 2)]);
            card->InitView(9903, 10 + i * 9, 10 + (i % 5) * 12, 2, -1);
            card->Show();
            actors.push_back(card);
        }
    }
    void Doit() override {
        // Walkers that arrived turn round.
        for (size_t i = 0; i < actors.size(); ++i) {
            zelActor* a = actors[i];
            if (!a->GetMotion()) {
                const bool right = a->GetViewX() < 100;
                a->SetMotion(new zelMotionTo(nullptr, right ? 150 + int(i) * 3 : 10, a->GetViewY()));
            }
        }
        zelRoom::Doit();
    }
    std::vector<zelPlane*> planes;
    std::vector<zelActor*> actors;
};

void BM_EngineStep(benchmark::State& state) {
    SetDebugEcho(false);
    AddPrfFolder(ZEL_DATA_DIR);
    AddResourcePackageName("Dovra Casino 6.prf");
    VApplication* app = new VApplication;
    ManualTimer* timer = new ManualTimer(1000);
    app->m_poTimer = timer;
    app->Init();
    zeltest::TestShell* shell = new zeltest::TestShell;
    shell->roomFactory = [](int32_t) { return new BusyRoom; };
    shell->Init();
    shell->SetNewRoom(1);
    timer->Advance(1);
    shell->Doit();
    if (!shell->GetMainPlane()->GetPicture() || !shell->GetMainPlane()->GetPicture()->GetSprite())
        state.SkipWithError("the data set's pictures were not found");

    // Every other step with the blitters as they were before they were made
    // faster, so that both figures come from the same run of the same room.
    double seconds[2] = {0, 0};
    int64_t steps[2] = {0, 0};
    int which = 0;
    for (auto _ : state) {
        SetRowBlitters(which ? &blitref::kBlitters : nullptr);
        timer->Advance(1);
        const auto start = std::chrono::steady_clock::now();
        shell->Doit();
        seconds[which] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps[which];
        which ^= 1;
    }
    SetRowBlitters(nullptr);
    auto tick = [&](int i) { return steps[i] ? seconds[i] / double(steps[i]) / (1.0 / 60.0) : 0.0; };
    state.counters["tick"] = tick(0);
    state.counters["before_tick"] = tick(1);

    delete shell;
    app->m_poTimer = nullptr;
    delete timer;
    delete app;
    FreePrfFolders();
    ClearPrfNames();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

} // namespace
