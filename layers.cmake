# The game's layers, each a static library that links only to the layers below it, so that no
# include can point up: kelmora_core (controls as data, clocks, the dispatcher, the seams, the
# readers of outside files) <- kelmora_game (the rules, as data and pure functions) <-
# kelmora_board (the window drawn from the game, its animations, input rules and session) <- each
# view. kelmora_players_build is what a players' program adds to each session (board/build.h); the
# conformance test's programs link their own instead. Included by the desktop's, the Windows and
# the browser's builds, with KELMORA_ROOT set to the repository.
file(GLOB KELMORA_CORE_SOURCES CONFIGURE_DEPENDS ${KELMORA_ROOT}/core/*.cpp)
add_library(kelmora_core STATIC ${KELMORA_CORE_SOURCES})
target_include_directories(kelmora_core PUBLIC ${KELMORA_ROOT})

file(GLOB KELMORA_GAME_SOURCES CONFIGURE_DEPENDS ${KELMORA_ROOT}/game/*.cpp)
add_library(kelmora_game STATIC ${KELMORA_GAME_SOURCES})
target_link_libraries(kelmora_game PUBLIC kelmora_core)

file(GLOB KELMORA_BOARD_SOURCES CONFIGURE_DEPENDS ${KELMORA_ROOT}/board/*.cpp)
list(REMOVE_ITEM KELMORA_BOARD_SOURCES ${KELMORA_ROOT}/board/players_build.cpp)
add_library(kelmora_board STATIC ${KELMORA_BOARD_SOURCES})
target_link_libraries(kelmora_board PUBLIC kelmora_game)
target_compile_definitions(kelmora_board PUBLIC
  KELMORA_PUBLISHER_URL="${KELMORA_PUBLISHER_URL}"
  KELMORA_DEVELOPER_URL="${KELMORA_DEVELOPER_URL}")

# Objects, not an archive: the session asks for what the build adds, and an archive's members are
# taken only for what was asked before them.
add_library(kelmora_players_build OBJECT ${KELMORA_ROOT}/board/players_build.cpp)
target_link_libraries(kelmora_players_build PUBLIC kelmora_board)
