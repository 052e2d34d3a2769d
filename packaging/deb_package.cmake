# The Debian package, made by CPack from the install rules: build/kelmora_<version>_<arch>.deb.
# Included from packaging/CMakeLists.txt.
set(KELMORA_MAINTAINER "The Kelmora authors <kelmora@example.org>" CACHE STRING
  "The Debian package's maintainer, as name <address>")

find_program(KELMORA_DPKG_QUERY dpkg-query)
if(NOT KELMORA_DPKG_QUERY)
  message(STATUS "No dpkg-query: cmake --install works, the Debian package is not offered")
  return()
endif()

# The program opens SDL2 itself at the first sound (desktop/services/sdl_sound.cpp), so dpkg-shlibdeps,
# which sees only what is linked, cannot name its package: the package holding that file does.
set(KELMORA_OPENED_LIBRARY ${SDL2_LIBDIR}/libSDL2-2.0.so.0)
execute_process(COMMAND ${KELMORA_DPKG_QUERY} --search ${KELMORA_OPENED_LIBRARY}
  OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT owner MATCHES "^([^:,]+)")
  message(FATAL_ERROR "No installed Debian package holds ${KELMORA_OPENED_LIBRARY}: install libsdl2-dev")
endif()
set(KELMORA_SOUND_PACKAGE ${CMAKE_MATCH_1})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KELMORA_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "The Kelmora authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "division drill game for primary-school children")
# The long description, as a package manager shows it under the summary: paragraphs of plain lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kelmora drills division by 2 to 9. A picture lies under a board of 25 tiles,
a problem like 12 : 3 = stands above it, and the child clicks the tile with
the answer. A right answer uncovers a piece of the picture; nine right
answers end a round, and a round without a mistake shows the whole picture
while its melody plays. After division by 9 comes a final of 25 mixed
problems.
.
The game speaks English, Russian and Ukrainian. It comes with demo pictures
and melodies, and plays your own JPEG pictures and WAV melodies from a Bin
folder.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELMORA_DEVELOPER_URL}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${KELMORA_SOUND_PACKAGE}, fonts-liberation2, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# One package of the common files and the program where Debian keeps games.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data debian_program)

# Installed under /usr whatever prefix the build was configured with. With DESTDIR the install
# rules see the final prefix, so the desktop entry names the paths the package puts the files at.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

include(CPack)
