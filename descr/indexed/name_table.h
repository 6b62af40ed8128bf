// The distinct names of a variable list, numbered, and which entries use each.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "descr/variable_entry.h"

namespace descr {

struct TNameTable {
    static constexpr std::uint32_t kNoName = UINT32_MAX;

    std::vector<std::string_view> Names;   // distinct, not empty, in byte order; the id is the index
    std::vector<std::uint32_t> EntryName;  // for each entry, its name's id, or kNoName for an empty name
    std::vector<std::uint32_t> Uses;       // for each name, how many entries have it
    std::vector<std::uint32_t> LastEntry;  // for each name, the last entry that has it
    std::size_t NameBytes = 0;             // of the distinct names together
};

TNameTable MakeNameTable(std::span<const TVariable> entries);

}  // namespace descr
