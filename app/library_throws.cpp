// The GNU C++ library's helpers that its strings and containers call to throw,
// in place of the library's own. Those throw std::length_error and its kin,
// whose constructors bring in the library's second, reference-counted string
// type with all of its members and std::random_device after it: about 50 KB
// of lorvane.exe, because the linker keeps every function of an object it
// takes in. These throw the same messages as a plain std::exception, which is
// what the window's handlers catch and show, and std::bad_alloc and
// std::bad_array_new_length as the library does. A helper the program starts
// to call that is not here brings the library's own back, whose definitions
// then clash with these at link time.
#include <bits/functexcept.h>

#include <cstdarg>
#include <exception>
#include <new>
#include <string>

namespace {

class TLibraryError : public std::exception {
public:
    explicit TLibraryError(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

// The library's messages hold %s and %zu only.
std::string Format(const char* format, va_list args) {
    std::string text;
    for (const char* at = format; *at; ++at) {
        if (at[0] == '%' && at[1] == 's') {
            text += va_arg(args, const char*);
            ++at;
        } else if (at[0] == '%' && at[1] == 'z' && at[2] == 'u') {
            text += std::to_string(va_arg(args, std::size_t));
            at += 2;
        } else {
            text += *at;
        }
    }
    return text;
}

}  // namespace

namespace std {

void __throw_bad_alloc() {
    throw bad_alloc();
}

void __throw_bad_array_new_length() {
    throw bad_array_new_length();
}

void __throw_length_error(const char* text) {
    throw TLibraryError(text);
}

void __throw_logic_error(const char* text) {
    throw TLibraryError(text);
}

void __throw_out_of_range_fmt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    throw TLibraryError(std::move(text));
}

}  // namespace std
