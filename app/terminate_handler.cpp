// The handler std::terminate runs, in place of the GNU C++ library's verbose
// one. That one writes the uncaught exception's demangled type to standard
// error, which a windowed program does not have, and for it the static build
// carries the whole C++ demangler and a printf (about 70 KB of lorvane.exe).
// This one only ends the program, which is all the verbose one does here too.
#include <cstdlib>
#include <exception>

void __gnu_cxx::__verbose_terminate_handler() {
    std::abort();
}
