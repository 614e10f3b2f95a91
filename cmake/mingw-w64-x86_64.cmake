# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (the
# posix thread model, which C++ threads and Qt need). Used both for Qt
# itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SPARTELLE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SPARTELLE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SPARTELLE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${SPARTELLE_MINGW}-windres)

# The MinGW sysroot, and whatever prefixes the caller adds (the Qt built for
# Windows), hold the target's libraries; programs run at build time come
# from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${SPARTELLE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config would otherwise report the host's Linux libraries (libcanberra,
# xcb) as if they were Windows ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${SPARTELLE_MINGW}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
