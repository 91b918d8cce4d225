#include "game/hint.h"

#include "solver/mine_odds.h"
#include "solver/safe_proof.h"
#include "solver/visible_position.h"

namespace zandvonk {

namespace {

// What the player has seen: the opened cells with their counts.
VisiblePosition SeenPosition(const GameState& game, const NeighbourSets& neighbours) {
    return ShownPosition(neighbours, OpenedCells(game), CellsWhere(game.Mined));
}

// The cell the rules kept free, unless a game set up by hand mined it.
CellSet KnownSafe(const GameState& game, int32_t startCell) {
    return startCell >= 1 && startCell <= CellCount && !game.Mined[startCell] ? CellBit(startCell)
                                                                              : 0;
}

}  // namespace

Hint FindHint(const GameState& game, int32_t startCell) {
    if (game.GameOver) {
        return {};
    }
    const NeighbourSets neighbours = MakeNeighbourSets(game.GameBoard);
    const VisiblePosition seen = SeenPosition(game, neighbours);
    const SafeProof proof =
        FindSafeCell(neighbours, seen, game.MinesPlaced, KnownSafe(game, startCell));
    if (proof.Cell != 0) {
        return {.What = Hint::Kind::Safe,
                .Cell = proof.Cell,
                .Proof = proof.Counts,
                .UsesMineTotal = proof.UsesMineTotal};
    }
    const MineOdds odds =
        CountMineOdds(neighbours, seen, game.MinesPlaced, KnownSafe(game, startCell));
    if (!odds.Consistent || odds.Bounded) {
        return {};
    }
    // The least likely mined cell, ties to the lowest: the exact counts
    // decide, not their rounded percent.
    int32_t best = 0;
    for (CellSet rest = AllCells & ~seen.Opened; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        if (best == 0 || odds.MinedIn[c] < odds.MinedIn[best]) {
            best = c;
        }
    }
    if (best == 0) {
        return {};
    }
    return {.What = Hint::Kind::Guess, .Cell = best, .Percent = MinePercent(odds, best)};
}

std::optional<CellArray<int32_t>> OddsPercent(const GameState& game, int32_t startCell) {
    const NeighbourSets neighbours = MakeNeighbourSets(game.GameBoard);
    const VisiblePosition seen = SeenPosition(game, neighbours);
    const MineOdds odds =
        CountMineOdds(neighbours, seen, game.MinesPlaced, KnownSafe(game, startCell));
    if (!odds.Consistent || odds.Bounded) {
        return std::nullopt;
    }
    CellArray<int32_t> percent;
    for (int32_t c = 1; c <= CellCount; ++c) {
        percent[c] = MinePercent(odds, c);
    }
    return percent;
}

}  // namespace zandvonk
