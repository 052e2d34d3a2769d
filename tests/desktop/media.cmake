# The desktop's services on real files and devices: the two media procedures on the real JPEG loader
# and SDL sound device, the JPEG header check against that loader, files on disk, the random source.
# Included from tests/CMakeLists.txt, after find_package(GTest) and include(GoogleTest).
add_executable(media_tests
  ${CMAKE_CURRENT_LIST_DIR}/media/files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media/disk_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media/disk_records_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media/jpeg_loader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media/jpeg_header_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media/sdl_sound_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/media_samples.cpp)
# Photos as phones store them, made by the script the other views' tests use too.
target_compile_definitions(media_tests PRIVATE
  KELMORA_MAKE_PHOTOS="${PROJECT_SOURCE_DIR}/tests/support/make_photos.sh")
target_include_directories(media_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../core ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(media_tests PRIVATE kelmora_desktop_services kelmora_board kelmora_players_build kelmora_wav GTest::gtest_main)
# No SDL_AUDIODRIVER here: without a sound card the device falls back to SDL's dummy driver itself.
# The rows are named by their generator; ctest takes those names, not the printed parameters.
# The sound device plays the sounds of every encoding that the "sounds" fixture writes.
gtest_discover_tests(media_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES FIXTURES_REQUIRED sounds
  ENVIRONMENT KELMORA_SOUNDS=${KELMORA_SOUNDS}/files)
