# Cell construction tests, and a run of the board tool.
zandvonk_test(generator_tests
  SOURCES
    board_fixtures.cpp
    polygon_checks.cpp
    cell_walk_test.cpp
    generate_board_test.cpp
    generated_boards_test.cpp
    seed_placement_test.cpp
    vertex_merge_test.cpp
    same_cells.cpp
    nearby_cell_test.cpp
    fast_generator_test.cpp
    threaded_generator_test.cpp
  LIBS zandvonk_generator
)

if(TARGET zandvonk-boards)
  add_test(NAME board_tool_writes_images
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:zandvonk-boards>
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/board_tool_run.cmake)
endif()
