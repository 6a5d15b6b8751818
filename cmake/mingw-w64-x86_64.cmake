# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the
# POSIX thread model, which C++ threads and the toolkit's build need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVANE_MINGW_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANE_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANE_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANE_MINGW_HOST}-windres)

# The Windows libraries: MinGW-w64's, and the toolkit built for Windows,
# named by its wx-config (scripts/windows/build-wxmsw.sh).
set(CMAKE_FIND_ROOT_PATH /usr/${ORVANE_MINGW_HOST})
if(wxWidgets_CONFIG_EXECUTABLE)
    get_filename_component(ORVANE_WX_PREFIX ${wxWidgets_CONFIG_EXECUTABLE} DIRECTORY)
    get_filename_component(ORVANE_WX_PREFIX ${ORVANE_WX_PREFIX} DIRECTORY)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ORVANE_WX_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under wine on this machine, in the project's own prefix.
get_filename_component(ORVANE_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh
                       ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_WINE_RUN})
