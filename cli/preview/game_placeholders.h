// The places in a tooltip's text that the game fills with a number when it
// shows it: a reference to an object's field, "<AHbb,DataA1>" (the field of
// the object AHbb; "<A003:ANcl,HeroDur1>" names the object and the standard
// one it copies; ",%" before ">" shows the value as a percentage), and a
// printf-style "%d" ("%i", "%u", "%f", "%.1f").
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace cli {

struct TGamePlaceholder {
    enum class TKind { FieldReference, Number };

    std::size_t Offset = 0;  // bytes into the text
    std::size_t Size = 0;
    TKind Kind = TKind::Number;
};

// The first placeholder at or after `from`; "%%" is a percent sign, never
// the start of one.
std::optional<TGamePlaceholder> FindGamePlaceholder(std::string_view text, std::size_t from = 0);

}  // namespace cli
