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
  LIBS zandvonk_generator
)
