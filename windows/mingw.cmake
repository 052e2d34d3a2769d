# The cross compiler for Windows: Debian's mingw-w64 with POSIX threads (std::thread works). What
# ships is 32-bit, which every Windows runs, 64-bit ones too; -DKELMORA_WINDOWS_64=ON builds the
# same source for 64-bit Windows instead, for the tests on a machine that runs no 32-bit program.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELMORA_WINDOWS_64)
if(KELMORA_WINDOWS_64)
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
  set(KELMORA_MINGW x86_64-w64-mingw32)
else()
  set(CMAKE_SYSTEM_PROCESSOR x86)
  set(KELMORA_MINGW i686-w64-mingw32)
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${KELMORA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELMORA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KELMORA_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KELMORA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
