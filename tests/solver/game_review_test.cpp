// The look back on games played on generated boards by a player who always
// opens the cell least likely mined (a certainly safe one while there is
// one): every move it names was uncertain, with the chance the slow count
// gives, and every move it leaves out was certain; such a game needed a
// guess exactly when it names a move before the end.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "game_state/mine_placement.h"
#include "game_state/opening.h"
#include "solver/game_review.h"
#include "solver/mine_odds.h"
#include "support/brute_force_odds.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

using namespace test_support;

struct Recorded {
    std::vector<PlayedMove> moves;
    std::vector<VisiblePosition> seen;  // before each move
};

// Plays to a win or the first mine; a question of ties goes to the lowest
// cell, or, every other game, to a random one of the least likely.
Recorded PlaySafest(GameState& game, const NeighbourSets& neighbours, int32_t start,
                    std::mt19937& rng, bool randomTies) {
    Recorded recorded;
    const CellSet mined = CellsWhere(game.Mined);
    game.CellState.Fill(TCellState::csCovered);
    game.SafeLeft = CellCount - MineCount;
    while (game.SafeLeft > 0) {
        const CellSet opened = OpenedCells(game);
        const VisiblePosition seen = ShownPosition(neighbours, opened, mined);
        const MineOdds odds = FrontierOdds(neighbours, seen, MineCount, CellBit(start));
        std::vector<int32_t> least;
        for (int32_t c = 1; c <= CellCount; ++c) {
            if (HasCell(opened, c)) {
                continue;
            }
            if (!least.empty() && odds.MinedIn[c] < odds.MinedIn[least.front()]) {
                least.clear();
            }
            if (least.empty() || odds.MinedIn[c] == odds.MinedIn[least.front()]) {
                least.push_back(c);
            }
        }
        const int32_t pick =
            randomTies ? least[std::uniform_int_distribution<std::size_t>(0, least.size() - 1)(rng)]
                       : least.front();
        recorded.moves.push_back(CellBit(pick));
        recorded.seen.push_back(seen);
        if (game.Mined[pick]) {
            break;
        }
        OpenSafeCell(game, pick);
    }
    return recorded;
}

TEST(GameReview, NamesExactlyTheUncertainMovesWithTheirOdds) {
    int games = 0;
    int needingGuess = 0;
    int lost = 0;
    uint32_t boardSeed = 1;
    for (const TMinefield& board : GeneratedBoards(1, 6)) {
        const NeighbourSets neighbours = MakeNeighbourSets(board);
        auto game = std::make_unique<GameState>();
        game->GameBoard = board;
        for (int g = 0; g < 8; ++g) {
            const uint32_t seed = boardSeed * 100 + static_cast<uint32_t>(g);
            SCOPED_TRACE(::testing::Message() << "board " << boardSeed << ", game " << seed);
            std::mt19937 rng(seed);
            SeededRandom random(seed);
            const int32_t start = PlaceMinesAroundStart(*game, random);
            const CellArray<bool> mines = game->Mined;
            const Recorded recorded = PlaySafest(*game, neighbours, start, rng, g % 2 == 1);
            const GameReview review = ReviewGame(board, mines, start, recorded.moves);
            ++games;
            needingGuess += review.NeededGuess ? 1 : 0;

            std::size_t named = 0;
            for (std::size_t m = 0; m < recorded.moves.size(); ++m) {
                const int32_t cell = LowestCell(recorded.moves[m]);
                const MineOdds odds =
                    FrontierOdds(neighbours, recorded.seen[m], MineCount, CellBit(start));
                const bool certain = odds.MinedIn[cell] == 0;
                if (certain) {
                    continue;
                }
                ASSERT_LT(named, review.Risky.size()) << "move " << m + 1 << " left out";
                const MoveReview& r = review.Risky[named++];
                EXPECT_EQ(r.Move, static_cast<int32_t>(m) + 1);
                EXPECT_EQ(r.Cell, cell);
                EXPECT_EQ(r.Percent, MinePercent(odds, cell));
                EXPECT_EQ(r.Mined, mines[cell]);
                // The safest there was: no covered cell less likely mined.
                EXPECT_EQ(r.SafestPercent, MinePercent(odds, r.SafestCell));
                EXPECT_EQ(odds.MinedIn[r.SafestCell], odds.MinedIn[cell]);
                lost += r.Mined ? 1 : 0;
            }
            EXPECT_EQ(named, review.Risky.size());
            // Always opening a certain cell while there is one meets a
            // position without one exactly when reasoning alone cannot win.
            EXPECT_EQ(review.NeededGuess, !review.Risky.empty());
        }
        ++boardSeed;
    }
    std::printf("%d games, %d needed a guess, %d lost\n", games, needingGuess, lost);
    EXPECT_GT(needingGuess, 0);
    EXPECT_LT(needingGuess, games);
}

// Moves that open several cells at once (around an opened cell): a safe
// move is judged by its riskiest cell, a lost one by the mine it hit, and
// nothing after the mine counts.
TEST(GameReview, AMoveOfSeveralCellsIsJudgedByItsRiskiestOrItsMine) {
    const TMinefield board = GeneratedBoards(3, 1).front();
    const NeighbourSets neighbours = MakeNeighbourSets(board);
    auto game = std::make_unique<GameState>();
    game->GameBoard = board;
    SeededRandom random(11);
    const int32_t start = PlaceMinesAroundStart(*game, random);
    const CellArray<bool> mines = game->Mined;
    game->CellState.Fill(TCellState::csCovered);
    game->SafeLeft = CellCount - MineCount;
    OpenSafeCell(*game, start);
    const CellSet opened = OpenedCells(*game);
    const VisiblePosition seen = ShownPosition(neighbours, opened, CellsWhere(mines));
    const MineOdds odds = FrontierOdds(neighbours, seen, MineCount, CellBit(start));
    // Two uncovered safe cells of different chances, and a mine.
    int32_t lower = 0;
    int32_t higher = 0;
    int32_t mine = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (HasCell(opened, c) || odds.MinedIn[c] == 0) {
            continue;
        }
        if (mines[c]) {
            mine = mine == 0 ? c : mine;
        } else if (lower == 0) {
            lower = c;
        } else if (higher == 0 && odds.MinedIn[c] != odds.MinedIn[lower]) {
            higher = c;
        }
    }
    ASSERT_NE(higher, 0);
    ASSERT_NE(mine, 0);
    if (odds.MinedIn[higher] < odds.MinedIn[lower]) {
        std::swap(lower, higher);
    }
    const std::vector<PlayedMove> moves = {CellBit(start), CellBit(lower) | CellBit(higher),
                                           CellBit(mine) | CellBit(start), CellBit(start)};
    const GameReview review = ReviewGame(board, mines, start, moves);
    ASSERT_EQ(review.Risky.size(), 2u);
    EXPECT_EQ(review.Risky[0].Move, 2);
    EXPECT_EQ(review.Risky[0].Cell, higher);
    EXPECT_EQ(review.Risky[0].Percent, MinePercent(odds, higher));
    EXPECT_FALSE(review.Risky[0].Mined);
    EXPECT_EQ(review.Risky[1].Move, 3);
    EXPECT_EQ(review.Risky[1].Cell, mine);
    EXPECT_TRUE(review.Risky[1].Mined);
}

}  // namespace
}  // namespace zandvonk
