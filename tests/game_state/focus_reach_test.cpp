// Every cell reachable from every other by arrow keys alone, on generated
// boards with the label points the window computes. A failure names the
// board's seed: FastBoardGenerator::GenerateBoard from SeededRandom(seed)
// replays it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>

#include "game_state/focus_moves.h"
#include "generator/fast_board_generator.h"
#include "render/drawing_geometry.h"

namespace zandvonk::test_support {
namespace {

// 1,000 boards from seed 17000, in ten ranges of seeds that ctest runs side
// by side (the whole takes most of a minute under a sanitizer).
constexpr uint32_t FirstSeed = 17000;
constexpr uint32_t SeedRanges = 10;
constexpr uint32_t BoardCount = 100;  // per range

class FocusReach : public ::testing::TestWithParam<uint32_t> {};

TEST_P(FocusReach, EveryCellReachesEveryOtherOnGeneratedBoards) {
    auto generator = std::make_unique<FastBoardGenerator>();
    const std::atomic<bool> stop{false};
    int ruleAlone = 0;  // boards the direction rule alone connects
    int mended = 0;     // moves changed, over all boards
    const uint32_t firstSeed = FirstSeed + GetParam() * BoardCount;
    for (uint32_t seed = firstSeed; seed < firstSeed + BoardCount; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        SeededRandom random(seed);
        ASSERT_TRUE(generator->GenerateBoard(random, stop));
        const TBoard& board = generator->WorkBoard;
        CellArray<TFieldPoint> labels;
        ComputeLabelPoints(board, labels);

        const FocusMoves moves = ComputeFocusMoves(board, labels);
        EXPECT_TRUE(AllCellsReachable(moves));
        int changed = 0;
        for (int32_t c = 1; c <= CellCount; ++c) {
            for (const Arrow arrow : Arrows) {
                const int32_t to = moves.Move(c, arrow);
                const int32_t ruled = CellInDirection(board, labels, c, arrow);
                if (to == ruled) {
                    continue;
                }
                ++changed;
                // A mended move still goes to a neighbour within 90 degrees.
                bool candidate = false;
                for (const DirectionCandidate& k : CandidatesInDirection(board, labels, c, arrow)) {
                    candidate = candidate || k.Cell == to;
                }
                EXPECT_TRUE(candidate) << "cell " << c << " to " << to;
            }
        }
        EXPECT_EQ(changed, moves.Mended);
        mended += changed;
        FocusMoves rule = moves;
        for (int32_t c = 1; c <= CellCount; ++c) {
            for (int a = 0; a < ArrowCount; ++a) {
                rule.To[c][a] = CellInDirection(board, labels, c, Arrows[a]);
            }
        }
        ruleAlone += AllCellsReachable(rule) ? 1 : 0;
    }
    // Not a requirement, the figure for the record: how much mending it takes.
    std::printf("rule alone connects %d of %u boards; %d of %u moves mended\n", ruleAlone,
                BoardCount, mended, BoardCount * CellCount * 4);
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, FocusReach, ::testing::Range(uint32_t{0}, SeedRanges));

}  // namespace
}  // namespace zandvonk::test_support
