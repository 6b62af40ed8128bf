// Counts and lists in Russian, as messages, --stats and the preview say them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "descr/line_size.h"

namespace cli {

// The count with its noun in the form Russian takes after that number, as
// the window words it (descr::DescribeCount): CountWith(2, descr::kByteNoun)
// is "2 байта", CountWith(6272, descr::kByteNoun) "6 272 байта" with a
// no-break space.
std::string CountWith(std::uint64_t count, const descr::TNounForms& noun);
std::string Bytes(std::uint64_t count);
// A number alone, grouped the same way: Number(1023) is "1 023".
std::string Number(std::uint64_t number);

// The words one after another, `between` each two and `beforeLast` before the
// last: JoinChoices({"a", "b", "c"}, ", ", " или ") is "a, b или c".
std::string JoinChoices(std::span<const std::string> words, std::string_view between, std::string_view beforeLast);

}  // namespace cli
