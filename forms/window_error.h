// What the form layer throws when Windows refuses it something: a window, a
// window class, an item of a list. Built on std::exception alone, because the
// standard error classes bring the library's second string type into the
// window program; what() reads as the message it was made with.
#pragma once

#include <exception>
#include <string>

namespace forms {

class TWindowError : public std::exception {
public:
    explicit TWindowError(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

}  // namespace forms
