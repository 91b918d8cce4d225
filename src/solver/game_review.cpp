// The look back replays the moves on a game state of its own with the
// game's own opening rules, so each position is the one the player saw.
#include "solver/game_review.h"

#include <memory>

#include "game_state/opening.h"
#include "solver/mine_odds.h"
#include "solver/visible_position.h"
#include "solver/without_guessing.h"

namespace zandvonk {
namespace {

// The cell of `cells` with the largest chance (largest: true) or the
// smallest, ties to the lowest cell.
int32_t Extreme(const MineOdds& odds, CellSet cells, bool largest) {
    int32_t best = 0;
    for (CellSet rest = cells; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        if (best == 0 || (largest ? odds.MinedIn[c] > odds.MinedIn[best]
                                  : odds.MinedIn[c] < odds.MinedIn[best])) {
            best = c;
        }
    }
    return best;
}

}  // namespace

GameReview ReviewGame(const TBoard& board, const CellArray<bool>& mines, int32_t start,
                      std::span<const PlayedMove> moves) {
    GameReview review;
    // Without a cell the rules kept free (a game set up by hand), the first
    // move was a guess already.
    const bool kept = IsCell(start) && !mines[start];
    review.NeededGuess = !kept || !IsWithoutGuessing(board, mines, start);
    const NeighbourSets neighbours = MakeNeighbourSets(board);
    const CellSet mined = CellsWhere(mines);
    auto game = std::make_unique<GameState>();
    game->GameBoard = board;
    game->Mined = mines;
    game->CellState.Fill(TCellState::csCovered);
    game->SafeLeft = CellCount - CellsIn(mined);
    const CellSet knownSafe = kept ? CellBit(start) : 0;
    int32_t number = 0;
    for (const PlayedMove move : moves) {
        ++number;
        const CellSet opened = OpenedCells(*game);
        const CellSet chosen = move & AllCells & ~opened;
        if (chosen == 0) {
            continue;
        }
        const VisiblePosition seen = ShownPosition(neighbours, opened, mined);
        const MineOdds odds = CountMineOdds(neighbours, seen, CellsIn(mined), knownSafe);
        const int32_t riskiest = Extreme(odds, chosen, true);
        const bool hit = (chosen & mined) != 0;
        if (hit || odds.MinedIn[riskiest] != 0) {
            const int32_t lost = hit ? LowestCell(chosen & mined) : riskiest;
            const int32_t safest = Extreme(odds, AllCells & ~opened, false);
            review.Risky.push_back(
                {number, lost, MinePercent(odds, lost), hit, safest, MinePercent(odds, safest)});
        }
        if (hit) {
            break;
        }
        for (CellSet rest = chosen; rest != 0; rest &= rest - 1) {
            if (game->CellState[LowestCell(rest)] != TCellState::csOpened) {
                OpenSafeCell(*game, LowestCell(rest));
            }
        }
    }
    return review;
}

}  // namespace zandvonk
