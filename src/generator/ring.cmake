# The generator thread with the ring of ready boards, and TakeBoard.
add_library(zandvonk_ring
  board_ring.cpp
  reken_thread.cpp
  take_board.cpp
)
target_link_libraries(zandvonk_ring PUBLIC zandvonk_model zandvonk_generator)
