#pragma once

#include <cstdint>
#include <vector>

namespace zandvonk {

// The work a new game can wait for, timed one piece at a time by the same
// code on the desktop (web_comparison_bench.cpp) and in the browser page, so
// the two builds compare: count boards from the generator, over the stream
// of seed; and count deals without guessing, each a new game taking boards
// made beforehand from seed and searching their mines. Milliseconds each.
std::vector<double> TimeBoards(uint32_t seed, int count);
std::vector<double> TimeDealsWithoutGuessing(uint32_t seed, int count);

}  // namespace zandvonk
