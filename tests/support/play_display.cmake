# The private X display kit, shared by the end-to-end play tests and the window benchmarks.
if(NOT TARGET kelmora_display)
  find_package(X11 REQUIRED)
  add_library(kelmora_display STATIC ${CMAKE_CURRENT_LIST_DIR}/play_display.cpp ${CMAKE_CURRENT_LIST_DIR}/play_display.h)
  target_include_directories(kelmora_display PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(kelmora_display PUBLIC X11::X11 X11::Xext)
endif()
