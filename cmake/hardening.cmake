# The Linux program is built with the hardening Debian builds its packages with: every hardening
# feature of dpkg-buildflags, all on (hardening=+all); Debian 12's lacks the stack-clash and branch
# (control-flow) ones, which Debian 13's has. Written out here rather than read from
# dpkg-buildflags, so that the same tree builds the same code on Debian 12 and 13 whatever builds it
# (the release, the package, the benchmarks, a plain `cmake -B`), and with no folder in the flags:
# dpkg-buildflags adds -ffile-prefix-map with the folder it runs in. The optimization stays CMake's.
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

# The level dpkg-buildflags sets; glibc checks nothing without optimization, and says so in a
# warning on every file, hence not in Debug.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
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
