// Counting a UTF-8 line and saying its size in Russian.
#include "descr/line_size.h"

#include "descr/shared/utf8.h"

namespace descr {

std::string DescribeSize(std::uint64_t bytes, std::uint64_t characters) {
    return DescribeCount(bytes, kByteNoun) + ", " + DescribeCount(characters, kCharacterNoun);
}

std::string DescribeLineSize(std::string_view line) {
    return DescribeSize(line.size(), CountCharacters(line));
}

}  // namespace descr
