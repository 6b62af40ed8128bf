// The ordered list of variable entries.
#include "descr/variable_list.h"

namespace descr {

void TVariableList::Delete(std::size_t index) {
    if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace descr
