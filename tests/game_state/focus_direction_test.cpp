// The arrow keys' direction rule on hand-made neighbourhoods: cell 1's label
// point at the origin, its neighbours' label points around it, every other
// cell far away and unlinked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game_state/focus_direction.h"
#include "support/grid_board.h"

namespace zandvonk::test_support {
namespace {

struct Around {
    int32_t cell;
    TFieldPoint label;  // relative to cell 1's, field y upwards
};

struct DirectionCase {
    const char* name;
    std::vector<Around> neighbours;
    Arrow arrow;
    int32_t expected;
};

// Unlinked cells sit straight in every direction, so a rule that forgot the
// adjacency would pick them.
constexpr TFieldPoint Origin{200, 200};

int32_t Move(const std::vector<Around>& neighbours, Arrow arrow,
             const std::vector<Around>& unlinked = {}) {
    TBoard board{};
    CellArray<TFieldPoint> labels;
    labels.Fill({Origin.X + 1000, Origin.Y + 1000});
    labels[1] = Origin;
    for (const Around& n : neighbours) {
        Link(board, 1, n.cell);
        labels[n.cell] = {Origin.X + n.label.X, Origin.Y + n.label.Y};
    }
    for (const Around& n : unlinked) {
        labels[n.cell] = {Origin.X + n.label.X, Origin.Y + n.label.Y};
    }
    return CellInDirection(board, labels, 1, arrow);
}

TEST(FocusDirection, PicksTheSmallestAngleWithinNinetyDegreesThenTheNearerThenTheLowerIndex) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<DirectionCase> cases = {
        {"straight beats slanted", {{2, {10, 5}}, {3, {10, 0}}}, Arrow::Right, 3},
        {"smaller angle beats nearer", {{2, {3, 2}}, {3, {30, 9}}}, Arrow::Right, 3},
        {"equal angle goes to the nearer", {{2, {6, 8}}, {3, {3, 4}}}, Arrow::Up, 3},
        {"mirror images go to the lower index", {{5, {4, 3}}, {4, {4, -3}}}, Arrow::Right, 4},
        {"same with the indices swapped", {{4, {4, 3}}, {5, {4, -3}}}, Arrow::Right, 4},
        {"exactly 90 degrees is not within", {{2, {10, 0}}, {3, {-10, 0}}}, Arrow::Up, 1},
        {"just under 90 degrees is", {{2, {10, 1e-9}}}, Arrow::Up, 2},
        {"behind only: the focus stays", {{2, {-5, 1}}, {3, {-5, -1}}}, Arrow::Right, 1},
        {"no neighbours: the focus stays", {}, Arrow::Left, 1},
        {"up is towards larger field y", {{2, {0, 10}}, {3, {0, -10}}}, Arrow::Up, 2},
        {"down is towards smaller field y", {{2, {0, 10}}, {3, {0, -10}}}, Arrow::Down, 3},
        {"left", {{2, {-10, 8}}, {3, {-10, -9}}, {4, {10, 0}}}, Arrow::Left, 2},
        {"a wide angle still counts when alone", {{2, {1, 40}}}, Arrow::Right, 2},
        {"a label point of NaN is never chosen", {{2, {nan, 0}}, {3, {9, 9}}}, Arrow::Right, 3},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_EQ(Move(c.neighbours, c.arrow), c.expected) << c.name;
    }
}

TEST(FocusDirection, OnlyNeighboursCount) {
    // Cell 9 lies straight ahead but shares no edge with cell 1.
    EXPECT_EQ(Move({{2, {10, 6}}}, Arrow::Right, {{9, {5, 0}}}), 2);
    EXPECT_EQ(Move({}, Arrow::Right, {{9, {5, 0}}}), 1);
}

TEST(FocusDirection, BordersAreNoDestination) {
    // The grid's corner cell touches the top and left borders; going up or
    // left it stays, going right or down it takes the cell across the edge.
    const TMinefield board = TallGrid.Board();
    CellArray<TFieldPoint> labels;
    for (int32_t c = 1; c <= CellCount; ++c) {
        labels[c] = board.Points[c];
    }
    const int32_t corner = TallGrid.Cell(0, 0);
    EXPECT_EQ(CellInDirection(board, labels, corner, Arrow::Up), corner);
    EXPECT_EQ(CellInDirection(board, labels, corner, Arrow::Left), corner);
    EXPECT_EQ(CellInDirection(board, labels, corner, Arrow::Right), TallGrid.Cell(1, 0));
    EXPECT_EQ(CellInDirection(board, labels, corner, Arrow::Down), TallGrid.Cell(0, 1));
}

}  // namespace
}  // namespace zandvonk::test_support
