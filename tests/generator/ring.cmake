# The board ring, the generator thread and TakeBoard.
zandvonk_test(ring_tests
  SOURCES
    ring_test.cpp
    same_cells.cpp
    hurried_ring_test.cpp
  LIBS zandvonk_ring
)
