# Every header of the core outside its face (descr/include/) is its inside and
# must include inside_only.h, which stops the build of the console program or
# the window when one of them reaches it.
# cmake -DDESCR_DIR=<descr/> -P inside_headers.cmake
file(GLOB_RECURSE headers RELATIVE "${DESCR_DIR}" "${DESCR_DIR}/*.h")
set(unguarded "")
foreach(header IN LISTS headers)
    if(header MATCHES "^include/" OR header STREQUAL "inside_only.h")
        continue()
    endif()
    file(STRINGS "${DESCR_DIR}/${header}" guard REGEX "^#include \"descr/inside_only.h\"$")
    if(NOT guard)
        list(APPEND unguarded "descr/${header}")
    endif()
endforeach()
if(unguarded)
    list(JOIN unguarded "\n  " shown)
    message(FATAL_ERROR "inside headers of the core without #include \"descr/inside_only.h\":\n  ${shown}")
endif()
