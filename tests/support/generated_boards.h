#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "generator/board_generator.h"
#include "model/random_source.h"

namespace zandvonk::test_support {

// Boards as the generator builds them, board k from seed firstSeed + k, so
// every run of a test or benchmark sees the same boards. Needs
// zandvonk_generator; the benchmarks use it too, so no GoogleTest here.
inline std::vector<TMinefield> GeneratedBoards(uint32_t firstSeed, uint32_t count) {
    std::vector<TMinefield> boards;
    auto generator = std::make_unique<BoardGenerator>();
    const std::atomic<bool> stop{false};
    for (uint32_t k = 0; k < count; ++k) {
        SeededRandom random(firstSeed + k);
        // Only a stop request ends GenerateBoard without a board.
        if (!generator->GenerateBoard(random, stop)) {
            std::abort();
        }
        boards.push_back(generator->WorkBoard);
    }
    return boards;
}

}  // namespace zandvonk::test_support
