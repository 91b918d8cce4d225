#pragma once

#include <cstdint>

#include "model/constants.h"
#include "solver/cell_set.h"
#include "solver/visible_position.h"

namespace zandvonk::test_support {

// Sixteen opened cells, each counting over some two thirds of the other 26,
// with ten mines among those: a group whose counts tie every cell to every
// other, as no board has them (a damaged store file can). Its enumeration
// needs far more than the solver's bound on work. Needs zandvonk_solver.
struct TangledPosition {
    NeighbourSets neighbours;
    VisiblePosition position;
    CellSet mines = 0;
};

inline TangledPosition MakeTangledPosition() {
    constexpr int32_t OpenedCells = 16;
    TangledPosition t;
    t.neighbours.Fill(0);
    for (int32_t k = 0; k < MineCount; ++k) {
        t.mines |= CellBit(OpenedCells + 1 + 2 * k);
    }
    for (int32_t i = 1; i <= OpenedCells; ++i) {
        t.position.Opened |= CellBit(i);
        for (int32_t j = OpenedCells + 1; j <= CellCount; ++j) {
            if ((i * 7 + j * 5 + i * j) % 4 != 0) {
                t.neighbours[i] |= CellBit(j);
                t.neighbours[j] |= CellBit(i);
            }
        }
        t.position.Count[i] = CellsIn(t.neighbours[i] & t.mines);
    }
    return t;
}

}  // namespace zandvonk::test_support
