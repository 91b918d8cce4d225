add_library(zandvonk_field
  ${CMAKE_CURRENT_LIST_DIR}/bevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_points.cpp
)
target_link_libraries(zandvonk_field PUBLIC zandvonk_surface zandvonk_game)
