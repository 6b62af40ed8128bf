// Reasons for failed file operations, in the user's words. Both platform
// layers leave the reason in errno (Windows turns its own codes into errno
// values first), so one table words them.
#include <cerrno>
#include <cstring>

#include "cli/platform/platform.h"

namespace cli::platform {

namespace {

std::string ReasonFromErrno(int code) {
    switch (code) {
        case ENOENT:
            return "нет такого файла или папки";
        case EACCES:
        case EPERM:
            return "нет доступа";
        case EEXIST:
            return "файл уже есть";
        case EISDIR:
            return "это папка";
        case ENOSPC:
            return "нет места на диске";
        case EROFS:
            return "диск только для чтения";
        case EFBIG:
            return "файл превысил допустимый размер";
        case EBUSY:
            return "файл занят другой программой";
        case EPIPE:
            return "получатель вывода закрыл канал";
        case ELOOP:
            return "ссылки на файл замыкаются в круг";
        default: {
#if defined(_MSC_VER)
            char text[256];
            strerror_s(text, sizeof text, code);  // MSVC deprecates std::strerror
            return text;
#else
            return std::strerror(code);
#endif
        }
    }
}

}  // namespace

std::string LastErrorText() {
    return ReasonFromErrno(errno);
}

}  // namespace cli::platform
