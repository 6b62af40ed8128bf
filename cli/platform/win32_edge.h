// What the Windows files of the platform layer share: names turned to UTF-16
// and back, and Win32 failures turned into errno values, so that one table
// words the reasons (platform_errors.cpp). Windows only.
#pragma once

#include <string>
#include <string_view>

namespace cli::platform {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
void SetErrnoFromLastError();

}  // namespace cli::platform
