# The same bytes from every build of a commit, wherever the tree lies: no
# build paths in what the compiler writes, no link time in the executables,
# no random names in object files, no dates or owners in static libraries.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # The build folder after the source folder: the later match wins, and the
    # build folder may lie inside the source folder.
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
    # GCC names a few symbols (and, with one section per function, the
    # sections the linker sorts by name) from a random seed unless given one:
    # the object file's path inside the build folder is one per file and the
    # same in every build.
    string(APPEND CMAKE_CXX_COMPILE_OBJECT " -frandom-seed=<OBJECT>")
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "<CMAKE_RANLIB> -D <TARGET>")
endif()
if(MINGW)
    # A PE header's time stamp is the link time unless told otherwise.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
