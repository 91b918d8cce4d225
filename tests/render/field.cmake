zandvonk_test(field_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cell_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_icons_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drawing_geometry_test.cpp
  LIBS zandvonk_field
)

if(TARGET zandvonk_qt_text)
  zandvonk_test(field_qt_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/number_text_test.cpp
    LIBS zandvonk_field zandvonk_qt_text
  )
endif()

if(TARGET zandvonk-render AND TARGET zandvonk-boards)
  add_test(NAME render_tool_draws_store_boards
    COMMAND ${CMAKE_COMMAND} -DBOARDS=$<TARGET_FILE:zandvonk-boards>
            -DRENDER=$<TARGET_FILE:zandvonk-render>
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/render_tool_run.cmake)
endif()
