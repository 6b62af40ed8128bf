// The pipeline keeps reading order, bounds the batches alive, and ends
// cleanly when a stage fails.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/run/ordered_pipeline.h"

using namespace cli;

namespace {

struct TNumber {
    int Value = 0;
    int Doubled = 0;
};

struct TRun {
    std::vector<int> Written;
    int MaxAlive = 0;
    std::string Failure;
};

// Reads `count` batches (failing at `failRead`), doubles each after a pause that
// varies so workers finish out of order, and records what is written.
TRun RunNumbers(int count, unsigned workers, std::size_t limit, int failRead = -1, int failWrite = -1) {
    TRun run;
    std::atomic<int> alive = 0;
    int next = 0;
    TPipelineStages<TNumber> stages;
    stages.Read = [&](TNumber& batch) {
        if (next == failRead) throw std::runtime_error("read");
        if (next == count) return false;
        batch.Value = next++;
        run.MaxAlive = std::max(run.MaxAlive, ++alive);
        return true;
    };
    stages.Work = [&](TNumber& batch, unsigned) {
        std::this_thread::sleep_for(std::chrono::microseconds((batch.Value * 7919) % 500));
        batch.Doubled = 2 * batch.Value;
    };
    stages.Write = [&](TNumber& batch) {
        if (batch.Value == failWrite) throw std::logic_error("write");
        run.Written.push_back(batch.Doubled);
        --alive;
    };
    try {
        RunOrderedPipeline(stages, workers, {limit});
    } catch (const std::exception& error) {
        run.Failure = error.what();
    }
    return run;
}

std::vector<int> Doubles(int count) {
    std::vector<int> doubles;
    for (int i = 0; i < count; ++i) doubles.push_back(2 * i);
    return doubles;
}

}  // namespace

TEST(OrderedPipeline, WritesInReadingOrderWithBoundedBatches) {
    for (const unsigned workers : {1u, 2u, 5u}) {
        const TRun run = RunNumbers(300, workers, 4);
        EXPECT_EQ(run.Written, Doubles(300));
        EXPECT_LE(run.MaxAlive, 4);
    }
    EXPECT_TRUE(RunNumbers(0, 2, 4).Written.empty());
}

// Every third batch holds 100 bytes, the others 1: with a budget of 50, no
// batch is read while a big one is in flight, and the small ones still go
// together.
TEST(OrderedPipeline, NothingIsReadWhileABigBatchIsInFlight) {
    for (const unsigned workers : {1u, 3u}) {
        std::atomic<int> alive = 0;
        std::atomic<int> bigAlive = 0;
        std::atomic<bool> readBesideBig = false;
        int maxAlive = 0;
        int next = 0;
        std::vector<int> written;
        TPipelineStages<TNumber> stages;
        stages.Read = [&](TNumber& batch) {
            if (bigAlive > 0) readBesideBig = true;
            if (next == 60) return false;
            batch.Value = next++;
            maxAlive = std::max(maxAlive, ++alive);
            if (batch.Value % 3 == 0) ++bigAlive;
            return true;
        };
        stages.Work = [&](TNumber& batch, unsigned) { batch.Doubled = 2 * batch.Value; };
        stages.Bytes = [](const TNumber& batch) { return std::size_t{batch.Value % 3 == 0 ? 100u : 1u}; };
        stages.Write = [&](TNumber& batch) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            written.push_back(batch.Doubled);
            if (batch.Value % 3 == 0) --bigAlive;
            --alive;
        };
        RunOrderedPipeline(stages, workers, {4, 50});
        EXPECT_EQ(written, Doubles(60));
        EXPECT_FALSE(readBesideBig);
        EXPECT_GT(maxAlive, 1);
    }
}

TEST(OrderedPipeline, AFailedReadStillWritesWhatCameBefore) {
    const TRun run = RunNumbers(100, 3, 4, 37);
    EXPECT_EQ(run.Failure, "read");
    EXPECT_EQ(run.Written, Doubles(37));
}

TEST(OrderedPipeline, AFailedWriteStopsEverything) {
    const TRun run = RunNumbers(1000, 3, 4, -1, 5);
    EXPECT_EQ(run.Failure, "write");
    EXPECT_EQ(run.Written, Doubles(5));
}
