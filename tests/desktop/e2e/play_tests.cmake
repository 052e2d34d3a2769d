# The game played through its real window under Xvfb with xdotool's mouse, read off the screen.
# The tests run one at a time: they read 120-ms blink phases off the screen, which other tests
# busy on the same two cores can make them miss.
# Included from tests/desktop/e2e/CMakeLists.txt.
find_package(GTest REQUIRED)
include(GoogleTest)
include(${PROJECT_SOURCE_DIR}/tests/support/play_display.cmake)

add_executable(play_tests ${CMAKE_CURRENT_LIST_DIR}/play_test.cpp)
target_link_libraries(play_tests PRIVATE kelmora_display kelmora_desktop_services kelmora_assets GTest::gtest_main)
target_compile_definitions(play_tests PRIVATE
  KELMORA_GAME="$<TARGET_FILE:kelmora>"
  KELMORA_SEND_CLOSE="$<TARGET_FILE:send_close>"
  KELMORA_DEMO_FOLDER="${CMAKE_BINARY_DIR}/demo")
add_dependencies(play_tests kelmora send_close demo_content)
gtest_discover_tests(play_tests DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT "SDL_AUDIODRIVER=dummy")

# The game keeping a child's progress, its report and erasing, through the real window and program.
add_executable(progress_play_tests ${CMAKE_CURRENT_LIST_DIR}/progress_play_test.cpp)
target_link_libraries(progress_play_tests PRIVATE kelmora_display kelmora_desktop_services kelmora_game kelmora_assets
  GTest::gtest_main)
target_compile_definitions(progress_play_tests PRIVATE
  KELMORA_GAME="$<TARGET_FILE:kelmora>"
  KELMORA_SEND_CLOSE="$<TARGET_FILE:send_close>")
add_dependencies(progress_play_tests kelmora send_close)
gtest_discover_tests(progress_play_tests DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE ENVIRONMENT "SDL_AUDIODRIVER=dummy")
