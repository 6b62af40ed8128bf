// Google Benchmark of GenerateDescription on the inputs of bench_inputs.h,
// and of GenerateCheckedDescription, the same with the check, on two of them.
//
// Besides bytes per second each case reports ns/(B*entry): the time of one
// generation divided by (description bytes × variable entries), which puts
// inputs with very different numbers of entries on one scale. It also reports
// the peak of the memory one generation allocates on top of what was held
// before it (peak_MiB), and that peak over the larger of the description and
// the result (peak_x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <string>

#include "bench/bench_inputs.h"
#include "descr/description_check.h"
#include "descr/generate_description.h"

namespace {

// Heap bytes in use, and the most in use since the last reset, counted by the
// replaced operator new and delete below. Each block carries its size in a
// header of its own.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* CountedAlloc(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t inUse = heapInUse.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (inUse > peak && !heapPeak.compare_exchange_weak(peak, inUse, std::memory_order_relaxed)) {
    }
    return block + kHeader;
}

void CountedFree(void* pointer) noexcept {
    if (pointer == nullptr) return;
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    heapInUse.fetch_sub(*reinterpret_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* pointer) noexcept {
    CountedFree(pointer);
}
void operator delete[](void* pointer) noexcept {
    CountedFree(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    CountedFree(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    CountedFree(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    CountedFree(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    CountedFree(pointer);
}

namespace {

using lorvane::bench::TAdversarialName;
using lorvane::bench::TBenchInput;

// One generation, checked or not.
descr::TDescrResult Generate(const TBenchInput& input, std::span<const std::string_view> lines,
                             const descr::TVariableList& variables, bool checked) {
    if (!checked) return descr::GenerateDescription(lines, variables, input.Options);
    return descr::GenerateCheckedDescription(lines, variables, input.Options).Result;
}

void RunGenerate(benchmark::State& state, const TBenchInput& input, bool checked = false) {
    const auto lines = input.LineViews();
    const auto variables = input.Variables();
    const std::size_t bytes = input.DescriptionBytes();
    const std::size_t entries = input.Entries.empty() ? 1 : input.Entries.size();
    // The loop's own wall time, for the per-(byte × entry) figure: the library's
    // inverted rate counters would print nanoseconds with a seconds suffix.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto result = Generate(input, lines, variables, checked);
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

    // One more generation, outside the timing, for its peak memory.
    const std::size_t before = heapInUse.load();
    heapPeak.store(before);
    std::size_t resultBytes = 0;
    {
        const auto result = Generate(input, lines, variables, checked);
        resultBytes = result.Text.size();
    }
    const auto peak = static_cast<double>(heapPeak.load() - before);
    state.counters["peak_MiB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_x"] = peak / static_cast<double>(std::max<std::size_t>({bytes, resultBytes, 1}));
}

// One benchmark per fixed input, the input made once.
template <TBenchInput (*kMake)()>
void BM_Input(benchmark::State& state) {
    static const TBenchInput input = kMake();
    RunGenerate(state, input);
}
#define LORVANE_INPUT(label, make, unit) BENCHMARK(BM_Input<lorvane::bench::make>)->Name(label)->Unit(unit)
LORVANE_INPUT("BM_Typical", MakeTypicalInput, benchmark::kMicrosecond);
LORVANE_INPUT("BM_Large", MakeLargeInput, benchmark::kMillisecond);

// The same two with the check, as the window generates.
template <TBenchInput (*kMake)()>
void BM_Checked(benchmark::State& state) {
    static const TBenchInput input = kMake();
    RunGenerate(state, input, true);
}
BENCHMARK(BM_Checked<lorvane::bench::MakeTypicalInput>)->Name("BM_Typical/checked")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Checked<lorvane::bench::MakeLargeInput>)->Name("BM_Large/checked")->Unit(benchmark::kMillisecond);
// Every byte replaced by every entry.
LORVANE_INPUT("BM_Dense", MakeDenseInput, benchmark::kMillisecond);
// Many names, none of them in the text.
LORVANE_INPUT("BM_AbsentNames", MakeAbsentNamesInput, benchmark::kMillisecond);
// Every name in every chunk: the index cannot narrow anything down.
LORVANE_INPUT("BM_OneLetterNames", MakeOneLetterNamesInput, benchmark::kMillisecond);
// A long pasted value: the memory it takes.
LORVANE_INPUT("BM_PastedValue", MakePastedValueInput, benchmark::kMillisecond);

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
