// Numbering the distinct names of a variable list.
#include "descr/indexed/name_table.h"

#include <algorithm>

namespace descr {

TNameTable MakeNameTable(std::span<const TVariable> entries) {
    TNameTable table;
    table.EntryName.assign(entries.size(), TNameTable::kNoName);
    std::vector<std::uint32_t> order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].Name.empty()) order.push_back(static_cast<std::uint32_t>(i));
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return entries[a].Name < entries[b].Name; });
    for (const std::uint32_t entry : order) {
        const std::string_view name = entries[entry].Name;
        if (table.Names.empty() || table.Names.back() != name) {
            table.Names.push_back(name);
            table.Uses.push_back(0);
            table.LastEntry.push_back(0);
            table.NameBytes += name.size();
        }
        const auto id = static_cast<std::uint32_t>(table.Names.size() - 1);
        table.EntryName[entry] = id;
        ++table.Uses[id];
        table.LastEntry[id] = std::max(table.LastEntry[id], entry);
    }
    return table;
}

}  // namespace descr
