// Google Benchmark of GenerateDescription on the inputs of bench_inputs.h.
//
// Besides bytes per second each case reports ns/(B*entry): the time of one
// generation divided by (description bytes × variable entries), which puts
// inputs with very different numbers of entries on one scale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench/bench_inputs.h"
#include "descr/description_generator.h"

namespace {

using lorvane::bench::TAdversarialName;
using lorvane::bench::TBenchInput;

void RunGenerate(benchmark::State& state, const TBenchInput& input) {
    const auto lines = input.LineViews();
    const auto variables = input.Variables();
    const std::size_t bytes = input.DescriptionBytes();
    const std::size_t entries = input.Entries.empty() ? 1 : input.Entries.size();
    // The loop's own wall time, for the per-(byte × entry) figure: the library's
    // inverted rate counters would print nanoseconds with a seconds suffix.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto result = descr::GenerateDescription(lines, variables, input.Options);
        if (!result.Ok()) {
            state.SkipWithError("the generator refused the input");
            break;
        }
        benchmark::DoNotOptimize(result.Text.data());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    if (iterations > 0) {
        state.counters["ns/(B*entry)"] =
            elapsed.count() / (iterations * static_cast<double>(bytes) * static_cast<double>(entries));
    }
    state.counters["desc_bytes"] = static_cast<double>(bytes);
    state.counters["entries"] = static_cast<double>(input.Entries.size());
}

void BM_Typical(benchmark::State& state) {
    static const TBenchInput input = lorvane::bench::MakeTypicalInput();
    RunGenerate(state, input);
}
BENCHMARK(BM_Typical)->Unit(benchmark::kMicrosecond);

void BM_Large(benchmark::State& state) {
    static const TBenchInput input = lorvane::bench::MakeLargeInput();
    RunGenerate(state, input);
}
BENCHMARK(BM_Large)->Unit(benchmark::kMillisecond);

// The argument is the text's size: 1 MiB, and 4 MiB to show the time grows
// in proportion.
template <TAdversarialName kName, bool kFound>
void BM_Adversarial(benchmark::State& state) {
    const TBenchInput input =
        lorvane::bench::MakeAdversarialInput(kName, kFound, static_cast<std::size_t>(state.range(0)));
    RunGenerate(state, input);
}
#define LORVANE_ADVERSARIAL(kind, found, label)              \
    BENCHMARK(BM_Adversarial<TAdversarialName::kind, found>) \
        ->Name("BM_Adversarial/" label)                      \
        ->Arg(lorvane::bench::kAdversarialBytes)             \
        ->Arg(4 * lorvane::bench::kAdversarialBytes)         \
        ->Unit(benchmark::kMillisecond)
LORVANE_ADVERSARIAL(LongRunThenB, false, "a1000_b/absent");
LORVANE_ADVERSARIAL(LongRunThenB, true, "a1000_b/found");
LORVANE_ADVERSARIAL(BThenLongRun, false, "b_a1000/absent");
LORVANE_ADVERSARIAL(BThenLongRun, true, "b_a1000/found");
LORVANE_ADVERSARIAL(BInMiddle, false, "a500_b_a500/absent");
LORVANE_ADVERSARIAL(BInMiddle, true, "a500_b_a500/found");
LORVANE_ADVERSARIAL(NearMiss, false, "ac250_xc/absent");
LORVANE_ADVERSARIAL(NearMiss, true, "ac250_xc/found");

}  // namespace

BENCHMARK_MAIN();
