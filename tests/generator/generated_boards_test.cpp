// Properties every accepted board must have, checked over boards from fixed
// seeds. Failure messages name the seed; SeededRandom(seed) with one
// GenerateBoard call replays the board.
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "generator/generator_limits.h"
#include "generator/polygon_checks.h"
#include "model/geometry.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr uint32_t FirstSeed = 1;
constexpr int BoardCount = 300;
// The boards are checked in ranges of seeds, each a test of its own, so that
// a parallel test run (and a slow sanitizer run above all) spreads them.
constexpr int SeedRanges = 10;
constexpr int BoardsPerRange = BoardCount / SeedRanges;
static_assert(BoardsPerRange * SeedRanges == BoardCount);

struct Sample {
    uint32_t seed = 0;
    int attempts = 0;
    TMinefield board;     // as GenerateBoard left it
    TMinefield unmerged;  // the same seeds built again, stopped before the merge
};

// The polygons the quality test saw: the accepted seeds run through the cell
// steps again, without the merge.
TMinefield BuildUnmerged(const TMinefield& accepted) {
    auto generator = std::make_unique<BoardGenerator>();
    TMinefield& work = generator->WorkBoard;
    for (int c = 1; c <= CellCount; ++c) {
        work.Points[c] = accepted.Points[c];
    }
    generator->BuildCells(false);
    return work;
}

void AreReadyAndReplayFromTheirSeeds(const Sample& s) {
    SCOPED_TRACE(::testing::Message() << "seed " << s.seed);
    EXPECT_EQ(s.board.Ready, 1);
    EXPECT_GE(s.attempts, 1);
    // Merging the rebuilt cells must give the accepted board bit for bit.
    BoardGenerator again;
    again.WorkBoard = s.unmerged;
    again.MergeVertices();
    EXPECT_EQ(again.WorkBoard.Adjacent, s.board.Adjacent);
    EXPECT_EQ(again.WorkBoard.Points, s.board.Points);
    for (int c = 1; c <= CellCount; ++c) {
        ASSERT_EQ(again.WorkBoard.VertexCounts[c], s.board.VertexCounts[c]) << "cell " << c;
        for (int v = 0; v < s.board.VertexCounts[c]; ++v) {
            EXPECT_EQ(again.WorkBoard.Polygons[c][v], s.board.Polygons[c][v])
                << "cell " << c << " vertex " << v;
        }
    }
}

void SeedsAreWholeNumbersInRangeAndSpaced(const Sample& s) {
    SCOPED_TRACE(::testing::Message() << "seed " << s.seed);
    const auto& p = s.board.Points;
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(p[c].X, std::floor(p[c].X)) << "cell " << c;
        EXPECT_EQ(p[c].Y, std::floor(p[c].Y)) << "cell " << c;
        EXPECT_TRUE(p[c].X >= 3 && p[c].X <= 560) << "cell " << c << " x " << p[c].X;
        EXPECT_TRUE(p[c].Y >= 3 && p[c].Y <= 361) << "cell " << c << " y " << p[c].Y;
        for (int m = 1; m < c; ++m) {
            EXPECT_GT(Distance(p[m], p[c]), MinSeedSpacing) << "cells " << m << ", " << c;
        }
    }
    // The scratch entries hold the mirror images of the last seed.
    const TFieldPoint last = p[CellCount];
    EXPECT_EQ(p[BorderTop], (TFieldPoint{last.X, 730 - last.Y}));
    EXPECT_EQ(p[BorderLeft], (TFieldPoint{-last.X, last.Y}));
    EXPECT_EQ(p[BorderBottom], (TFieldPoint{last.X, -last.Y}));
    EXPECT_EQ(p[BorderRight], (TFieldPoint{1128 - last.X, last.Y}));
}

void EveryEdgeBeforeTheMergeIsLongerThanSix(const Sample& s) {
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_GT(ShortestEdge(s.unmerged, c), MinEdgeLength) << "seed " << s.seed << " cell " << c;
    }
}

void CellsAreConvexCounterClockwiseAroundTheirSeeds(const Sample& s) {
    for (const TMinefield* b : {&s.unmerged, &s.board}) {
        const char* which = b == &s.board ? "merged" : "unmerged";
        for (int c = 1; c <= CellCount; ++c) {
            EXPECT_TRUE(IsConvexCounterClockwise(*b, c)) << "seed " << s.seed << " " << which;
            EXPECT_TRUE(ContainsStrictly(*b, c, b->Points[c]))
                << "seed " << s.seed << " " << which << " cell " << c;
            EXPECT_LE(b->VertexCounts[c], 45) << "seed " << s.seed << " cell " << c;
            EXPECT_NEAR(SignedArea(*b, c), ReferenceCellArea(*b, c), 1e-6)
                << "seed " << s.seed << " " << which << " cell " << c;
        }
    }
}

void AreasAddUpToTheField(const Sample& s) {
    const double field = double{FieldWidth} * FieldHeight;
    for (const TMinefield* b : {&s.unmerged, &s.board}) {
        double total = 0;
        for (int c = 1; c <= CellCount; ++c) {
            total += SignedArea(*b, c);
        }
        EXPECT_NEAR(total, field, 1e-7) << "seed " << s.seed;
    }
}

void VerticesOnTheBordersAreExact(const Sample& s) {
    for (const TMinefield* b : {&s.unmerged, &s.board}) {
        for (int c = 1; c <= CellCount; ++c) {
            for (int v = 0; v < b->VertexCounts[c]; ++v) {
                const TFieldPoint P = b->Polygons[c][v];
                SCOPED_TRACE(::testing::Message()
                             << "seed " << s.seed << " cell " << c << " vertex " << v);
                EXPECT_TRUE(P.X >= 0 && P.X <= FieldWidth) << P.X;
                EXPECT_NEAR(P.Y, 182.5, 182.5 + 1e-9);
                if (std::fabs(P.X) < 1e-6) {
                    EXPECT_EQ(P.X, 0.0);
                    EXPECT_EQ(b->Adjacent[c][BorderLeft], 1);
                }
                if (std::fabs(P.X - FieldWidth) < 1e-6) {
                    EXPECT_EQ(P.X, double{FieldWidth});
                    EXPECT_EQ(b->Adjacent[c][BorderRight], 1);
                }
            }
        }
    }
}

void FieldCornersAreExactVerticesOfTheNearestSeedsCell(const Sample& s) {
    struct Corner {
        TFieldPoint at;
        SiteIndex horizontal;
        SiteIndex vertical;
    };
    const Corner corners[] = {
        {{0, 365}, BorderTop, BorderLeft},
        {{564, 365}, BorderTop, BorderRight},
        {{0, 0}, BorderBottom, BorderLeft},
        {{564, 0}, BorderBottom, BorderRight},
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(::testing::Message() << "seed " << s.seed << " corner (" << corner.at.X << ", "
                                          << corner.at.Y << ")");
        int owner = 0;
        double nearest = MinSearchStart;
        for (int c = 1; c <= CellCount; ++c) {
            const double d = Distance(corner.at, s.board.Points[c]);
            if (d < nearest) {
                nearest = d;
                owner = c;
            }
        }
        bool found = false;
        for (int v = 0; v < s.board.VertexCounts[owner]; ++v) {
            found = found || s.board.Polygons[owner][v] == corner.at;
        }
        EXPECT_TRUE(found) << "cell " << owner;
        EXPECT_EQ(s.board.Adjacent[owner][corner.horizontal], 1) << "cell " << owner;
        EXPECT_EQ(s.board.Adjacent[owner][corner.vertical], 1) << "cell " << owner;
    }
}

void AdjacencyIsSymmetricAndMatchesTheEdges(const Sample& s) {
    EXPECT_TRUE(AdjacencyIsWellFormed(s.board)) << "seed " << s.seed;
    // Each edge has its own neighbour, and no cell claims a neighbour
    // that does not claim it back, so a row counts the cell's edges.
    for (int c = 1; c <= CellCount; ++c) {
        int ones = 0;
        for (int g = FirstSite; g <= LastSite; ++g) {
            ones += s.board.Adjacent[c][g];
        }
        EXPECT_EQ(ones, s.board.VertexCounts[c]) << "seed " << s.seed << " cell " << c;
    }
}

void MergedCornersOnTheBordersAreIdentical(const Sample& s) {
    // Two cells meeting on a border both touch it; their copies of that
    // corner must be one point after the merge.
    const TMinefield& b = s.board;
    for (int i = 1; i <= CellCount; ++i) {
        for (int j = i + 1; j <= CellCount; ++j) {
            if (b.Adjacent[i][j] != 1) {
                continue;
            }
            for (int k = 0; k < b.VertexCounts[i]; ++k) {
                for (int l = 0; l < b.VertexCounts[j]; ++l) {
                    const TFieldPoint P = b.Polygons[i][k];
                    const TFieldPoint Q = b.Polygons[j][l];
                    const bool onSide = P.X == 0 || P.X == FieldWidth;
                    if (onSide && Distance(P, Q) < 1e-6) {
                        EXPECT_EQ(P, Q) << "seed " << s.seed << " cells " << i << ", " << j;
                    }
                }
            }
        }
    }
}

// Generating the boards is the slow part, so each test builds the boards of
// its range once and runs every check on each.
class GeneratedBoards : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedBoards, HoldEveryPropertyOfAnAcceptedBoard) {
    struct Check {
        const char* name;
        void (*run)(const Sample&);
    };
    const Check checks[] = {
        {"ready and replayable", AreReadyAndReplayFromTheirSeeds},
        {"seeds", SeedsAreWholeNumbersInRangeAndSpaced},
        {"edges before the merge", EveryEdgeBeforeTheMergeIsLongerThanSix},
        {"convex cells", CellsAreConvexCounterClockwiseAroundTheirSeeds},
        {"areas", AreasAddUpToTheField},
        {"border vertices", VerticesOnTheBordersAreExact},
        {"field corners", FieldCornersAreExactVerticesOfTheNearestSeedsCell},
        {"adjacency", AdjacencyIsSymmetricAndMatchesTheEdges},
        {"merged border corners", MergedCornersOnTheBordersAreIdentical},
    };
    const std::atomic<bool> stop{false};
    auto generator = std::make_unique<BoardGenerator>();
    auto s = std::make_unique<Sample>();
    const int first = GetParam() * BoardsPerRange;
    for (int k = first; k < first + BoardsPerRange; ++k) {
        s->seed = FirstSeed + static_cast<uint32_t>(k);
        SeededRandom random(s->seed);
        ASSERT_TRUE(generator->GenerateBoard(random, stop)) << "seed " << s->seed;
        s->attempts = generator->LastAttempts;
        s->board = generator->WorkBoard;
        s->unmerged = BuildUnmerged(s->board);
        for (const Check& check : checks) {
            SCOPED_TRACE(::testing::Message() << check.name << ", seed " << s->seed);
            check.run(*s);
        }
        if (HasFailure()) {
            break;  // one board's failures are enough to read
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, GeneratedBoards, ::testing::Range(0, SeedRanges));

}  // namespace
}  // namespace zandvonk
