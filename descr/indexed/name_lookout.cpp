// Telling the check, before an entry is applied through the index, which of
// the later names it watches for are in the chunked text, and what the text
// around the entry's own name is.
#include <algorithm>

#include "descr/indexed/indexed_run.h"

namespace descr {

bool TIndexedRun::WatchBefore(std::size_t entry) {
    const auto names = watch_->NamesHolding(entry);
    for (std::size_t which = 0; which < names.size(); ++which) {
        if (Occurs(names[which], entry) && !watch_->OnNameHeld(entry, which)) return false;
    }
    return true;
}

// The watch reads the whole text around the entry's occurrences, as the plain
// pass would show it: put together only for names it asks about.
bool TIndexedRun::ShowTurn(std::size_t entry) {
    whole_.clear();
    whole_.reserve(text_->Size());
    for (std::size_t chunk = 0; chunk < text_->Count(); ++chunk) whole_.append((*text_)[chunk]);
    return watch_->OnTurn(entry, whole_);
}

// The name of a later entry can start only in a chunk listed for it (see the
// invariant in indexed_run.h), so only those are searched; a name no
// later entry has is searched for in every chunk.
bool TIndexedRun::Occurs(std::string_view name, std::size_t entry) {
    const auto known = std::lower_bound(names_.Names.begin(), names_.Names.end(), name);
    if (known != names_.Names.end() && *known == name) {
        const auto id = static_cast<std::uint32_t>(known - names_.Names.begin());
        if (names_.LastEntry[id] > entry) {
            const auto& listed = SortedPostings(id);
            if (listed.empty()) return false;
            TNameFinder finder(name, tuning_.Search);
            for (const std::uint32_t chunk : listed)
                if (FindInChunk(chunk, name, finder)) return true;
            return false;
        }
    }
    TNameFinder finder(name, tuning_.Search);
    for (std::size_t chunk = 0; chunk < text_->Count(); ++chunk)
        if (FindInChunk(static_cast<std::uint32_t>(chunk), name, finder)) return true;
    return false;
}

}  // namespace descr
