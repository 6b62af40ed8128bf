// The table of temporary files that an interruption removes: filled by the
// program's threads before each file is made, read by a signal handler or a
// console control handler, which may neither lock nor allocate. Each slot is
// published whole through its atomic state before the handler may read it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace cli::platform {

template <class TChar, std::size_t kPathUnits>
class TTemporaryTable {
public:
    static_assert(std::atomic<int>::is_always_lock_free);

    // The slot now holding `path`; -1 when the table is full or the path too long.
    int Remember(std::basic_string_view<TChar> path) {
        if (path.size() >= kPathUnits) return -1;
        for (int i = 0; i < kSlots; ++i) {
            int expected = kFree;
            if (!slots_[i].State.compare_exchange_strong(expected, kFilling)) continue;
            std::memcpy(slots_[i].Path, path.data(), path.size() * sizeof(TChar));
            slots_[i].Path[path.size()] = TChar{};
            slots_[i].State.store(kReady, std::memory_order_release);
            return i;
        }
        return -1;
    }

    void Forget(int slot) {
        if (slot >= 0 && slot < kSlots) slots_[slot].State.store(kFree, std::memory_order_release);
    }

    // Calls `remove` with each path remembered, as a string ended by a zero.
    template <class TRemove>
    void ForEach(TRemove&& remove) const {
        for (const TSlot& slot : slots_) {
            if (slot.State.load(std::memory_order_acquire) == kReady) remove(slot.Path);
        }
    }

private:
    static constexpr int kSlots = 4;  // -o and --html, with room to spare
    enum TState : int { kFree, kFilling, kReady };
    struct TSlot {
        std::atomic<int> State{kFree};
        TChar Path[kPathUnits];
    };
    TSlot slots_[kSlots];
};

}  // namespace cli::platform
