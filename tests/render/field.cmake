zandvonk_test(field_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cell_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_icons_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drawing_geometry_test.cpp
  LIBS zandvonk_field
)
