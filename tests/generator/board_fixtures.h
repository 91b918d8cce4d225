#pragma once

#include <initializer_list>

#include "generator/board_generator.h"

namespace zandvonk::test_support {

// Puts `fixed` into seeds 1, 2, ... and fills the rest of the 42 from an
// irregular grid, leaving out grid points within 40 of a fixed seed, so the
// fixed seeds' cells are shaped only by what the test placed. Adjacency is
// cleared.
void PlaceFixtureSeeds(BoardGenerator& generator, std::initializer_list<TFieldPoint> fixed);

}  // namespace zandvonk::test_support
