add_library(zandvonk_surface
  ${CMAKE_CURRENT_LIST_DIR}/bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ellipse_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/faces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_pixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seven_segment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_frame.cpp
)
target_link_libraries(zandvonk_surface PUBLIC zandvonk_model)
