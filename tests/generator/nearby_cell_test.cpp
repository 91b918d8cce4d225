// The nearby walk against the full walk: cells of random attempts, and
// hand-placed seeds whose cells reach far beyond the nearby sites.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "generator/board_fixtures.h"
#include "generator/spaced_seeds.h"
#include "support/same_cells.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr int AttemptsPerStream = 10000;

// Single attempts from one stream: the seed draw and all 42 cells of each.
void CompareAttempts(uint32_t seed, int attempts, WalkCounts& counts) {
    auto generator = std::make_unique<BoardGenerator>();
    auto grid = std::make_unique<SeedGrid>();
    SiteArray<TFieldPoint> points;
    SeededRandom full(seed);
    SeededRandom gridded(seed);
    for (int a = 0; a < attempts; ++a) {
        generator->PlaceSeeds(full);
        grid->PlaceSeeds(gridded, points);
        for (int c = 1; c <= CellCount; ++c) {
            ASSERT_EQ(points[c], generator->WorkBoard.Points[c])
                << "stream " << seed << " attempt " << a << " seed " << c;
        }
        ASSERT_TRUE(CellsMatchTheFullWalk(*generator, &counts))
            << "stream " << seed << " attempt " << a;
    }
    // The two draws left their sources at the same place.
    for (int k = 0; k < 1000; ++k) {
        ASSERT_EQ(full.Random(1 << 30), gridded.Random(1 << 30)) << "stream " << seed;
    }
}

class RandomAttempts : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomAttempts, EveryCellEqualsTheFullWalk) {
    WalkCounts counts;
    CompareAttempts(GetParam(), AttemptsPerStream, counts);
    // Every way through the walk was taken, so each was compared.
    EXPECT_GT(counts.firstCircle, 0);
    EXPECT_GT(counts.widened, 0);
    EXPECT_GT(counts.allSites, 0);
    std::printf("[ walks    ] stream %u: %ld first circle, %ld widened, %ld all sites\n",
                GetParam(), counts.firstCircle, counts.widened, counts.allSites);
}

// Run once by hand, not in the suite: ten streams of 10^5 attempts each,
// 4.2 * 10^7 cells (generator_tests --gtest_also_run_disabled_tests
// --gtest_filter='*TenTimesLonger*', one process per stream if you like).
TEST_P(RandomAttempts, DISABLED_TenTimesLonger) {
    WalkCounts counts;
    CompareAttempts(GetParam(), 10 * AttemptsPerStream, counts);
    std::printf("[ walks    ] stream %u: %ld first circle, %ld widened, %ld all sites\n",
                GetParam(), counts.firstCircle, counts.widened, counts.allSites);
}

// Ten streams of 10^4 attempts each: 4.2 million cells.
INSTANTIATE_TEST_SUITE_P(Streams, RandomAttempts,
                         ::testing::Values(1u, 2u, 3u, 2007u, 20070101u, 4000000000u, 77u, 123456u,
                                           99999u, 31337u));

struct FixtureCase {
    const char* name;
    void (*place)(BoardGenerator&);
};

class HandPlacedSeeds : public ::testing::TestWithParam<FixtureCase> {};

// Every cell of the board, not only the fixed seeds', matches.
TEST_P(HandPlacedSeeds, EveryCellEqualsTheFullWalk) {
    auto generator = std::make_unique<BoardGenerator>();
    GetParam().place(*generator);
    EXPECT_TRUE(CellsMatchTheFullWalk(*generator));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandPlacedSeeds,
    ::testing::Values(
        // Seed 2 straight above seed 1 with the top mirror image behind it,
        // seed 3 straight below with the bottom one: equal angles, parallel
        // bisectors.
        FixtureCase{"StraightAboveAndBelow",
                    [](BoardGenerator& g) {
                        PlaceFixtureSeeds(g, {{300, 200}, {300, 216}, {300, 180}});
                    }},
        // Seeds on one slanted line: sites in one direction whose angles come
        // from differently rounded distances, the nearest one among them.
        FixtureCase{
            "OnOneSlantedLine",
            [](BoardGenerator& g) {
                PlaceFixtureSeeds(
                    g, {{200, 150}, {213, 158}, {226, 166}, {239, 174}, {252, 182}, {187, 142}});
            }},
        // Nearest sites that are mirror images, on every side and in corners.
        FixtureCase{"AtTheBorders",
                    [](BoardGenerator& g) {
                        PlaceFixtureSeeds(
                            g, {{3, 200}, {561, 100}, {300, 3}, {150, 362}, {3, 3}, {560, 361}});
                    }}),
    [](const auto& row) { return std::string(row.param.name); });

// One seed alone in the middle with every other seed in narrow side strips:
// its cell reaches across the field from top to bottom, far beyond the
// first circle of sites, so the walk has to widen it, more than once.
TEST(LoneSeed, ReachesBeyondTheFirstCircleAndStillEqualsTheFullWalk) {
    auto generator = std::make_unique<BoardGenerator>();
    TMinefield& work = generator->WorkBoard;
    work.Points[1] = {282, 182};
    int k = 2;
    for (int row = 0; k <= CellCount; ++row) {
        for (const double x : {5.0, 25.0, 45.0, 519.0, 539.0, 559.0}) {
            if (k <= CellCount) {
                work.Points[k++] = {x, 10.0 + 50 * row};
            }
        }
    }
    for (int i = FirstSite; i <= LastSite; ++i) {
        work.Adjacent[i].Fill(0);
    }
    ASSERT_TRUE(CellsMatchTheFullWalk(*generator));

    auto walk = std::make_unique<NearbyWalk>();
    walk->SetSeeds(work.Points);
    CellOutline cell;
    walk->BuildCell(1, cell);
    EXPECT_GE(cell.Widenings, 2);
}

}  // namespace
}  // namespace zandvonk
