// The ordered list of variable entries.
#include "descr/variable_list.h"

namespace descr {

void TVariableList::Delete(std::size_t index) {
    if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<TVariable> TVariableList::Split() const {
    std::vector<TVariable> split;
    split.reserve(entries_.size());
    for (const auto& entry : entries_) split.push_back(SplitVariableEntry(entry));
    return split;
}

}  // namespace descr
