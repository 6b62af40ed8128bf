// The ordered list of variable entries, oldest first. It is never sorted and
// may hold the same name several times: the generator applies the entries in
// exactly this order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "descr/variable_entry.h"

namespace descr {

class TVariableList {
public:
    TVariableList() = default;
    explicit TVariableList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    // Removes the entry at `index` and closes the gap; an index past the end
    // removes nothing.
    void Delete(std::size_t index);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    // The entry at `index` (from 0); an index past the end throws
    // std::out_of_range.
    const std::string& Get(std::size_t index) const { return entries_.at(index); }
    // Every entry split as the generator splits it (SplitVariableEntry), in
    // list order; the parts point into the list.
    std::vector<TVariable> Split() const;

private:
    std::vector<std::string> entries_;
};

}  // namespace descr
