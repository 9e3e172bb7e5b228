# The Linux program is built with the hardening Debian builds its packages with: every hardening
# feature of Debian 13's dpkg-buildflags (hardening=+all), written out here so that a plain
# `cmake -B`, `make build` and the benchmarks get them too. A Debian package
# build takes dpkg-buildflags' flags alone and turns this off (debian/rules). The optimization
# stays CMake's.
# Left out where they do not belong: MinGW takes neither the ELF linker options nor a
# fortified C library, and the sanitizers' and the fuzzer's own checks do the work there.
set(hardening_default ON)
if(WIN32 OR TRAMELA_SANITIZE OR TRAMELA_BUILD_FUZZ)
  set(hardening_default OFF)
endif()
option(TRAMELA_HARDEN "Build with Debian's hardening flags (Linux)" ${hardening_default})
if(NOT TRAMELA_HARDEN)
  return()
endif()

# The level dpkg-buildflags sets, where neither the compiler (Ubuntu's GCC sets 3) nor the flags
# given (a Debian package build's, from dpkg-buildflags) set one already: never lowered, never
# set twice, which warns on every file. glibc checks nothing without optimization, and says so
# in a warning on every file, hence not in Debug.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE\n#error unset\n#endif\nint main() {}"
  TRAMELA_FORTIFY_GIVEN)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT TRAMELA_FORTIFY_GIVEN)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_compile_options(-fstack-protector-strong -fstack-clash-protection
                    -Wformat -Werror=format-security)
# Control-flow protection has a name of its own on each architecture.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
  add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  add_compile_options(-mbranch-protection=standard)
endif()
# Relocations read-only after start, every symbol bound at start (relro, bindnow).
add_link_options(LINKER:-z,relro LINKER:-z,now)
# A position-independent executable, asked for rather than left to the compiler's default.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
