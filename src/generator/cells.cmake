# Cell construction: seeds, the walk around each seed, and the vertex merge.
add_library(zandvonk_generator
  board_generator.cpp
  cell_walk.cpp
  neighbour_sort.cpp
  seed_placement.cpp
  vertex_merge.cpp
  fast_board_generator.cpp
  nearby_cell.cpp
  spaced_seeds.cpp
  threaded_board_generator.cpp
)
target_link_libraries(zandvonk_generator PUBLIC zandvonk_model)
