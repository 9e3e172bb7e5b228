# Cross-building for 64-bit Windows with Debian's MinGW compilers, posix threads (the ones
# Qt for Windows is built with), against the static Qt that scripts/build-qt-windows.sh puts
# in the cache. Building that Qt itself passes -DTRAMELA_COMPILERS_ONLY=ON.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The compiler checks' own projects read this file again, with these settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRAMELA_COMPILERS_ONLY TRAMELA_QT_WINDOWS)

# Qt's own toolchain file finds its libraries and Debian's host tools (moc, rcc, uic); it
# loads the compilers from a copy of this file kept beside it, hence the guard.
if(NOT TRAMELA_COMPILERS_ONLY AND NOT tramela_loading_qt_toolchain)
  if(NOT TRAMELA_QT_WINDOWS)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../windows/qt-source-version qt_version)
    string(REGEX REPLACE "[+].*" "" qt_version "${qt_version}")
    set(cache_home "$ENV{XDG_CACHE_HOME}")
    if(cache_home STREQUAL "")
      set(cache_home "$ENV{HOME}/.cache")
    endif()
    set(TRAMELA_QT_WINDOWS "${cache_home}/tramela/qt-${qt_version}-mingw-static")
  endif()
  # Debian's qt6-base links no plugin into a static program by default; the program needs
  # the windows platform plugin and the style.
  set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
  set(tramela_loading_qt_toolchain ON)
  include("${TRAMELA_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
  unset(tramela_loading_qt_toolchain)
endif()
