#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "support/scripted_random.h"

namespace zandvonk {
namespace {

using test_support::ScriptedRandom;

// Draws (x - 3, y - 3) for a seed at (x, y).
void Push(ScriptedRandom& random, int x, int y) {
    random.values.push_back(x - 3);
    random.values.push_back(y - 3);
}

TEST(PlaceSeeds, DrawsXBeforeYAndRedrawsBothForATooCloseSeed) {
    ScriptedRandom random;
    Push(random, 13, 23);  // seed 1 stands
    Push(random, 13, 33);  // 10 from seed 1: refused
    Push(random, 28, 23);  // exactly 15 from seed 1: refused, it must be farther
    Push(random, 29, 23);  // 16: seed 2
    Push(random, 13, 30);  // 7 from seed 1 though 17.5 from seed 2: refused
    for (int m = 0; m < CellCount - 2; ++m) {
        Push(random, 100 + 20 * (m % 20), 100 + 100 * (m / 20));
    }

    BoardGenerator generator;
    generator.PlaceSeeds(random);

    const auto& p = generator.WorkBoard.Points;
    EXPECT_EQ(p[1], (TFieldPoint{13, 23}));
    EXPECT_EQ(p[2], (TFieldPoint{29, 23}));
    EXPECT_EQ(p[3], (TFieldPoint{100, 100}));
    EXPECT_EQ(p[CellCount], (TFieldPoint{480, 200}));
    EXPECT_TRUE(random.values.empty()) << random.values.size() << " values left";

    // Every draw is a pair asking for the x range first, refused ones too.
    ASSERT_EQ(random.bounds.size(), 2u * (CellCount + 3));
    for (std::size_t i = 0; i < random.bounds.size(); ++i) {
        EXPECT_EQ(random.bounds[i], i % 2 == 0 ? 558 : 359) << "draw " << i;
    }
}

TEST(PlaceSeeds, ExtremeDrawsGiveTheEndsOfTheRanges) {
    ScriptedRandom random;
    random.values = {0, 0, 557, 358, 0, 358, 557, 0};
    for (int m = 0; m < CellCount - 4; ++m) {
        Push(random, 100 + 20 * (m % 19), 100 + 50 * (m / 19));
    }
    BoardGenerator generator;
    generator.PlaceSeeds(random);
    const auto& p = generator.WorkBoard.Points;
    EXPECT_EQ(p[1], (TFieldPoint{3, 3}));
    EXPECT_EQ(p[2], (TFieldPoint{560, 361}));
    EXPECT_EQ(p[3], (TFieldPoint{3, 361}));
    EXPECT_EQ(p[4], (TFieldPoint{560, 3}));
}

}  // namespace
}  // namespace zandvonk
