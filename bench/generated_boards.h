/*
 * Builds a repeatable list of boards, reusing one generator; a count of 0 gives an empty list.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "generator/board_generator.h"
#include "model/random_source.h"

namespace zandvonk {

// count boards as the generator builds them, from seeds 1..count.
inline std::vector<TMinefield> GeneratedBoards(uint32_t count) {
    std::vector<TMinefield> boards;
    auto generator = std::make_unique<BoardGenerator>();
    const std::atomic<bool> stop{false};
    for (uint32_t seed = 1; seed <= count; ++seed) {
        // A fresh stream for each board: seed 3 always feeds boards[2], whatever the count.
        SeededRandom random(seed);
        generator->GenerateBoard(random, stop);
        boards.push_back(generator->WorkBoard);
        // Marks only the stored copy; WorkBoard keeps its own flag.
        boards.back().Ready = 1;
    }
    return boards;
}

}  // namespace zandvonk
