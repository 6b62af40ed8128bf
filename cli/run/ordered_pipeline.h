// Batches of work through several threads, handed out in the order they were
// made: one thread reads batches, every core works on them, one thread writes
// them. At most a fixed number of batches is alive at once, and when the
// batches say how big they are, at most about a budget of bytes (a batch
// bigger than the budget alone), so memory stays bounded however long the
// input is and however big its rows. Batch objects are reused.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

template <class TBatch>
struct TPipelineStages {
    std::function<bool(TBatch&)> Read;                   // fills a reused batch; false at the end
    std::function<void(TBatch&, unsigned worker)> Work;  // any worker, any order
    std::function<void(TBatch&)> Write;                  // one thread, in reading order
    std::function<std::size_t(const TBatch&)> Bytes;     // optional: what a batch read holds
};

struct TPipelineBounds {
    std::size_t MaxBatches = 1;
    // With Bytes: no batch is read while those in flight hold this much.
    std::size_t MaxBytes = static_cast<std::size_t>(-1);
};

// Runs until every batch read is written. The first exception from a stage is
// rethrown here; after a failed read the batches read before it are still
// worked and written, after a failed work or write nothing more is.
template <class TBatch>
void RunOrderedPipeline(const TPipelineStages<TBatch>& stages, unsigned workers, TPipelineBounds bounds) {
    struct TSlot {
        std::unique_ptr<TBatch> Batch;
        bool Done = false;
        std::size_t Bytes = 0;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<TSlot> inFlight;  // oldest first
    std::vector<std::unique_ptr<TBatch>> spare;
    std::size_t written = 0;     // batches popped from the front so far
    std::size_t nextToWork = 0;  // counted like `written`
    std::size_t bytesInFlight = 0;
    bool readingDone = false;
    bool stopped = false;
    std::exception_ptr failure;

    auto fail = [&](std::exception_ptr error) {
        std::lock_guard lock(mutex);
        if (!failure) failure = error;
        stopped = true;
        changed.notify_all();
    };

    auto work = [&](unsigned worker) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopped || nextToWork < written + inFlight.size() || readingDone; });
            if (stopped || nextToWork == written + inFlight.size()) return;
            TSlot& slot = inFlight[nextToWork++ - written];
            TBatch& batch = *slot.Batch;
            lock.unlock();
            try {
                stages.Work(batch, worker);
            } catch (...) {
                fail(std::current_exception());
                return;
            }
            lock.lock();
            slot.Done = true;  // deque elements stay in place while others are pushed and popped
            changed.notify_all();
        }
    };

    auto write = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] {
                return stopped || (!inFlight.empty() && inFlight.front().Done) || (readingDone && inFlight.empty());
            });
            if (stopped || inFlight.empty()) return;
            std::unique_ptr<TBatch> batch = std::move(inFlight.front().Batch);
            lock.unlock();
            try {
                stages.Write(*batch);
            } catch (...) {
                fail(std::current_exception());
                return;
            }
            lock.lock();
            bytesInFlight -= inFlight.front().Bytes;
            inFlight.pop_front();
            ++written;
            spare.push_back(std::move(batch));
            changed.notify_all();
        }
    };

    std::vector<std::thread> threads;
    threads.emplace_back(write);
    for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work, i);

    for (;;) {
        std::unique_ptr<TBatch> batch;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                return stopped || inFlight.empty() ||
                       (inFlight.size() < bounds.MaxBatches && bytesInFlight < bounds.MaxBytes);
            });
            if (stopped) break;
            if (spare.empty()) {
                batch = std::make_unique<TBatch>();
            } else {
                batch = std::move(spare.back());
                spare.pop_back();
            }
        }
        bool more = false;
        try {
            more = stages.Read(*batch);
        } catch (...) {
            // Not fail(): the batches read before it are still worked and written.
            std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
        }
        if (!more) break;
        const std::size_t bytes = stages.Bytes ? stages.Bytes(*batch) : 0;
        std::lock_guard lock(mutex);
        bytesInFlight += bytes;
        inFlight.push_back({std::move(batch), false, bytes});
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        readingDone = true;
        changed.notify_all();
    }
    for (auto& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

// The same stages on this thread alone, a batch at a time: for a source of
// one batch, where threads would only cost.
template <class TBatch>
void RunInOrder(const TPipelineStages<TBatch>& stages) {
    TBatch batch;
    while (stages.Read(batch)) {
        stages.Work(batch, 0);
        stages.Write(batch);
    }
}

}  // namespace cli
