#include "solver/without_guessing.h"

#include <cassert>
#include <memory>

#include "game_state/opening.h"
#include "solver/solver.h"

namespace zandvonk {

namespace {

// The opened cells that the position does not hold yet join it, with the
// count each shows.
void TakeInOpenedCells(const GameState& state, VisiblePosition& position) {
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (state.CellState[c] == TCellState::csOpened && !HasCell(position.Opened, c)) {
            position.Opened |= CellBit(c);
            position.Count[c] = CountMinedNeighbours(state, c);
        }
    }
}

}  // namespace

ReasonedPlay PlayByReasoning(GameState& state, const NeighbourSets& neighbours, int32_t start) {
    assert(IsCell(start) && !state.Mined[start]);
    int32_t mines = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        mines += state.Mined[c] ? 1 : 0;
    }
    state.CellState.Fill(TCellState::csCovered);
    state.SafeLeft = CellCount - mines;

    ReasonedPlay play;
    OpenSafeCell(state, start);
    VisiblePosition position;
    while (state.SafeLeft > 0) {
        TakeInOpenedCells(state, position);
        const SolveResult certain = SolvePosition(neighbours, position, mines);
        // The real placement agrees with what it shows.
        assert(certain.Consistent);
        if (certain.Safe == 0) {
            return play;
        }
        for (CellSet rest = certain.Safe; rest != 0; rest &= rest - 1) {
            const int32_t c = LowestCell(rest);
            // An earlier cell of this round may have opened it with its region.
            if (state.CellState[c] == TCellState::csCovered) {
                OpenSafeCell(state, c);
            }
        }
        ++play.Rounds;
    }
    play.Won = true;
    return play;
}

bool IsWithoutGuessing(const TBoard& board, const CellArray<bool>& mines, int32_t start) {
    // The game state holds a board of some 40 KB: not for the stack.
    auto state = std::make_unique<GameState>();
    state->GameBoard = board;
    state->Mined = mines;
    return PlayByReasoning(*state, MakeNeighbourSets(board), start).Won;
}

}  // namespace zandvonk
