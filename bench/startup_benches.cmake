# The benchmarks of the real window on a private Xvfb: start-up and memory against a minimal Qt
# Widgets program of the same shape, start-up over huge files, idle CPU time, and the animations' timing
# on screen.
# Included from bench/CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui)
include(${PROJECT_SOURCE_DIR}/tests/support/play_display.cmake)

add_executable(minimal_app ${CMAKE_CURRENT_LIST_DIR}/minimal_app.cpp)
target_link_libraries(minimal_app PRIVATE Qt6::Widgets)
target_include_directories(minimal_app PRIVATE ${PROJECT_SOURCE_DIR})

add_library(startup_launch STATIC ${CMAKE_CURRENT_LIST_DIR}/startup_launch.cpp ${CMAKE_CURRENT_LIST_DIR}/startup_launch.h)
target_link_libraries(startup_launch PUBLIC kelmora_display)

add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE startup_launch)
add_executable(idle_bench ${CMAKE_CURRENT_LIST_DIR}/idle_bench.cpp)
target_link_libraries(idle_bench PRIVATE startup_launch)
add_executable(animation_bench ${CMAKE_CURRENT_LIST_DIR}/animation_bench.cpp)
target_link_libraries(animation_bench PRIVATE startup_launch Qt6::Gui)
add_executable(huge_files_bench ${CMAKE_CURRENT_LIST_DIR}/huge_files_bench.cpp)
target_link_libraries(huge_files_bench PRIVATE startup_launch)
