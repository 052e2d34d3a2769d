# The drawing kit (and the PNG and JPEG writers) shared by the built-in artwork (art/) and the demo content generator (demo/).
include_guard(GLOBAL)

add_library(kelmora_drawing STATIC
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motifs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jpeg_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_output.cpp)
target_include_directories(kelmora_drawing PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
find_package(ZLIB REQUIRED)
target_link_libraries(kelmora_drawing PUBLIC JPEG::JPEG ZLIB::ZLIB)
