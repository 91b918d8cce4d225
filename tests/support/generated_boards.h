#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "generator/board_generator.h"
#include "model/random_source.h"

namespace zandvonk::testing {

// Boards as the generator builds them, board k from seed firstSeed + k, so
// every run of a test sees the same boards. Needs zandvonk_generator.
inline std::vector<TMinefield> GeneratedBoards(uint32_t firstSeed, uint32_t count) {
    std::vector<TMinefield> boards;
    auto generator = std::make_unique<BoardGenerator>();
    const std::atomic<bool> stop{false};
    for (uint32_t k = 0; k < count; ++k) {
        SeededRandom random(firstSeed + k);
        EXPECT_TRUE(generator->GenerateBoard(random, stop));
        boards.push_back(generator->WorkBoard);
    }
    return boards;
}

}  // namespace zandvonk::testing
