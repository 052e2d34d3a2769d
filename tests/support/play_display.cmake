# The private X display kit, shared by the end-to-end play tests and the window benchmarks, and
# send_close, which asks a window to close as a window manager's close button does.
if(NOT TARGET kelmora_display)
  find_package(X11 REQUIRED)
  add_library(kelmora_display STATIC ${CMAKE_CURRENT_LIST_DIR}/play_display.cpp ${CMAKE_CURRENT_LIST_DIR}/play_display.h)
  target_include_directories(kelmora_display PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(kelmora_display PUBLIC X11::X11 X11::Xext)

  add_executable(send_close ${CMAKE_CURRENT_LIST_DIR}/send_close.cpp)
  target_link_libraries(send_close PRIVATE X11::X11)
endif()
