zandvonk_test(surface_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/line_pixels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/canvas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/counter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/faces_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp
  LIBS zandvonk_surface)

if(TARGET zandvonk_qt_text)
  zandvonk_test(qt_text_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_text_source_test.cpp
    LIBS zandvonk_qt_text)
endif()
