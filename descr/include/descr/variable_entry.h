// Variable entries: the one text form "name=value" in which a variable is
// held and shown, the check a new variable must pass, and the split back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace descr {

// Why a new variable was refused, in the words the user is shown.
inline constexpr std::string_view kMsgNameAndValueEmpty = "Имя и значение переменной не могут пустовать!";
inline constexpr std::string_view kMsgNameEmpty = "Имя переменной не может быть пустым!";
inline constexpr std::string_view kMsgValueEmpty = "Значение переменной не может быть пустым!";

// Returns nothing when the pair is accepted, otherwise the message that
// rejects it. Name and value are taken as typed: only an empty text (length
// 0) is refused; spaces and "=" are allowed in both.
std::optional<std::string_view> CheckVariable(std::string_view name, std::string_view value);

// name + "=" + value, nothing added or removed.
std::string MakeVariableEntry(std::string_view name, std::string_view value);

struct TVariable {
    std::string_view Name;
    std::string_view Value;
};

// Splits at the first "=": a name typed with "=" in it is cut there and the
// rest becomes the start of the value. An entry without "=" (never made by
// MakeVariableEntry) gives an empty name, which replaces nothing. The parts
// point into `entry`.
TVariable SplitVariableEntry(std::string_view entry);

}  // namespace descr
