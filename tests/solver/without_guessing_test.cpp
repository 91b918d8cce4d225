// Games without guessing: hand-made games whose answer is worked out on
// paper, the games of generated boards against the brute force, and the
// search for mines that need no guess.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game_state/mine_placement.h"
#include "solver/placement_search.h"
#include "solver/solver_checks.h"
#include "solver/without_guessing.h"
#include "support/brute_force_play.h"
#include "support/generated_boards.h"
#include "support/grid_board.h"

namespace zandvonk {
namespace {

using namespace test_support;

// Cells first..last in a chain, each a neighbour of the next.
std::vector<std::pair<int32_t, int32_t>> Chain(int32_t first, int32_t last) {
    std::vector<std::pair<int32_t, int32_t>> links;
    for (int32_t c = first; c < last; ++c) {
        links.emplace_back(c, c + 1);
    }
    return links;
}

std::vector<std::pair<int32_t, int32_t>> With(std::vector<std::pair<int32_t, int32_t>> links,
                                              std::vector<std::pair<int32_t, int32_t>> more) {
    links.insert(links.end(), more.begin(), more.end());
    return links;
}

struct HandMadeGame {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> links;
    CellSet mines;
    bool withoutGuessing;
    int32_t rounds;
};

// Every game starts at cell 1, at the end of a chain of cells without mined
// neighbours; cells a game does not link touch nothing.
const std::vector<HandMadeGame>& HandMadeGames() {
    static const std::vector<HandMadeGame> games = {
        {"the start cell's region opens every safe cell", Chain(1, 32), CellRange(33, 42), true, 0},
        // 29 shows 1 over {30}, 28 shows 1 over {30, 31}: 31 is safe and shows
        // 1 over {30, 32, 33}, so 32 and 33 are safe next.
        {"each round opens what the last one showed",
         With(Chain(1, 27),
              {{27, 28}, {27, 29}, {28, 30}, {28, 31}, {29, 30}, {31, 30}, {31, 32}, {31, 33}}),
         Cells({30}) | CellRange(34, 42), true, 2},
        // 30 shows 1 over {32, 33}, 31 shows 1 over {33, 34}: 33 alone, or 32
        // and 34. Eight untouched cells cannot take the nine mines the first
        // leaves, so 33 is safe.
        {"only the count of ten tells the safe cell",
         With(Chain(1, 29), {{29, 30}, {29, 31}, {30, 32}, {30, 33}, {31, 33}, {31, 34}}),
         Cells({32, 34}) | CellRange(35, 42), true, 1},
        {"with a ninth untouched cell the count of ten tells nothing",
         With(Chain(1, 28), {{28, 29}, {28, 30}, {29, 31}, {29, 32}, {30, 32}, {30, 33}}),
         Cells({31, 33}) | CellRange(34, 41), false, 0},
        // 30 shows 1 over {31}, so 29's 1 over {31, 32} makes 32 safe; 32 then
        // shows 2 over {31, 33, 34}: one mine in 33 or 34, and the eight
        // untouched cells take the other eight whichever it is.
        {"a 50/50 left at the end",
         With(Chain(1, 28),
              {{28, 29}, {28, 30}, {29, 31}, {29, 32}, {30, 31}, {32, 31}, {32, 33}, {32, 34}}),
         Cells({31, 33}) | CellRange(35, 42), false, 1},
    };
    return games;
}

TEST(WithoutGuessing, HandMadeGamesGiveTheWorkedOutAnswer) {
    for (const HandMadeGame& g : HandMadeGames()) {
        SCOPED_TRACE(g.name);
        ASSERT_EQ(CellsIn(g.mines), MineCount);
        auto state = std::make_unique<GameState>();
        for (auto [a, b] : g.links) {
            test_support::Link(state->GameBoard, a, b);
        }
        for (int32_t c = 1; c <= CellCount; ++c) {
            state->Mined[c] = HasCell(g.mines, c);
        }
        const NeighbourSets neighbours = MakeNeighbourSets(state->GameBoard);

        EXPECT_EQ(IsWithoutGuessing(state->GameBoard, state->Mined, 1), g.withoutGuessing);
        const ReasonedPlay play = PlayByReasoning(*state, neighbours, 1);
        EXPECT_EQ(play.Won, g.withoutGuessing);
        EXPECT_EQ(play.Rounds, g.rounds);
        EXPECT_EQ(state->SafeLeft == 0, g.withoutGuessing);
        const BruteForcePlay slow = BruteForcePlayByReasoning(neighbours, g.mines, 1);
        EXPECT_EQ(slow.Won, g.withoutGuessing);
        EXPECT_EQ(slow.Rounds, g.rounds);
    }
}

struct RealBoard {
    uint32_t seed;
    std::unique_ptr<GameState> state;  // the board; mines and cells are scratch
    NeighbourSets neighbours;
};

const std::vector<RealBoard>& RealBoards() {
    static const std::vector<RealBoard> boards = [] {
        std::vector<RealBoard> built;
        uint32_t seed = 1;
        for (const TMinefield& board : test_support::GeneratedBoards(seed, 8)) {
            auto state = std::make_unique<GameState>();
            state->GameBoard = board;
            built.push_back({seed++, std::move(state), MakeNeighbourSets(board)});
        }
        return built;
    }();
    return boards;
}

// Placements as a new game makes them, mostly needing a guess, and searched
// ones, which need none: the answer and the rounds match the brute force.
TEST(WithoutGuessing, GamesOfGeneratedBoardsMatchTheBruteForce) {
    int withoutGuessing = 0;
    int placements = 0;
    for (const RealBoard& board : RealBoards()) {
        SeededRandom random(board.seed + 100);
        GameState& state = *board.state;
        for (int p = 0; p < 30; ++p) {
            SCOPED_TRACE(::testing::Message() << "board " << board.seed << ", placement " << p);
            int32_t start = 0;
            if (p % 3 == 0) {
                const PlacementSearch search =
                    SearchPlacement(state, random, PlacementsPerBoard, [] { return true; });
                ASSERT_EQ(search.End, SearchEnd::Found);
                start = search.Start;
            } else {
                start = PlaceMinesAroundStart(state, random);
            }
            ASSERT_EQ(start, SafeCornerCell(state.GameBoard));
            ASSERT_FALSE(state.Mined[start]);
            const ReasonedPlay play = PlayByReasoning(state, board.neighbours, start);
            const BruteForcePlay slow =
                BruteForcePlayByReasoning(board.neighbours, CellsWhere(state.Mined), start);
            EXPECT_EQ(play.Won, slow.Won);
            EXPECT_EQ(play.Rounds, slow.Rounds);
            if (p % 3 == 0) {
                EXPECT_TRUE(play.Won);
            }
            withoutGuessing += play.Won ? 1 : 0;
            ++placements;
        }
    }
    // Every third placement was searched; some of the others pass too.
    EXPECT_GT(withoutGuessing, placements / 3);
    EXPECT_LT(withoutGuessing, placements);
}

// The search makes the placements a new game makes, one after another from
// the same random source, and keeps the first that needs no guess.
TEST(PlacementSearch, KeepsTheFirstPlacementThatNeedsNoGuess) {
    const RealBoard& board = RealBoards()[0];
    GameState& state = *board.state;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        SeededRandom random(seed);
        const PlacementSearch search =
            SearchPlacement(state, random, PlacementsPerBoard, [] { return true; });
        ASSERT_EQ(search.End, SearchEnd::Found);
        EXPECT_TRUE(search.Play.Won);
        const CellArray<bool> found = state.Mined;

        SeededRandom again(seed);
        auto replay = std::make_unique<GameState>();
        replay->GameBoard = state.GameBoard;
        for (int32_t k = 1; k <= search.Attempts; ++k) {
            const int32_t start = PlaceMinesAroundStart(*replay, again);
            ASSERT_EQ(start, search.Start);
            ASSERT_EQ(IsWithoutGuessing(replay->GameBoard, replay->Mined, start),
                      k == search.Attempts)
                << "placement " << k;
        }
        EXPECT_EQ(replay->Mined, found);
    }
}

// A board of lone cells: whatever the mines, the start cell shows 0 and
// tells nothing, so every placement needs a guess.
TEST(PlacementSearch, EndsAfterItsAttemptsOrWhenToldToStop) {
    auto state = std::make_unique<GameState>();
    SeededRandom random(5);
    int calls = 0;
    const PlacementSearch exhausted = SearchPlacement(*state, random, PlacementsPerBoard, [&] {
        ++calls;
        return true;
    });
    EXPECT_EQ(exhausted.End, SearchEnd::AttemptsUsed);
    EXPECT_EQ(exhausted.Attempts, PlacementsPerBoard);
    EXPECT_EQ(calls, PlacementsPerBoard - 1);
    EXPECT_FALSE(state->Mined[exhausted.Start]);

    calls = 0;
    const PlacementSearch stopped = SearchPlacement(*state, random, PlacementsPerBoard, [&] {
        ++calls;
        return calls < 3;
    });
    EXPECT_EQ(stopped.End, SearchEnd::Stopped);
    EXPECT_EQ(stopped.Attempts, 3);
}

}  // namespace
}  // namespace zandvonk
