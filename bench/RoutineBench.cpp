#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWait.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace engine {
namespace {

Routine EveryFrame() {
    for (;;) {
        co_await NextFrame();
    }
}

// One frame's routine pass with `count` routines due, plus the clock advance that
// makes them due again: the per-frame cost of routines that wait a frame at a time.
void BM_routine_resume_next_frame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    RoutineScheduler scheduler;
    for (int i = 0; i < count; ++i) {
        scheduler.Start(static_cast<std::uint64_t>(i) + 1, &EveryFrame);
    }
    std::int64_t frame = 1;
    scheduler.AdvanceClock(frame, static_cast<double>(frame) / 60.0, static_cast<double>(frame) / 60.0);

    for (auto _ : state) {
        scheduler.ResumeFrameStep();
        ++frame;
        scheduler.AdvanceClock(frame, static_cast<double>(frame) / 60.0, static_cast<double>(frame) / 60.0);
    }

    state.SetItemsProcessed(state.iterations() * count);
    scheduler.StopAll();
}
BENCHMARK(BM_routine_resume_next_frame)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
