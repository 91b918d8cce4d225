/*
 * Fills a generator's board with the seeds a test chose, then with points of an uneven 8 by 6 grid
 * that keep clear of them.
 */
#include "generator/board_fixtures.h"

#include <gtest/gtest.h>

#include "model/geometry.h"

namespace zandvonk::test_support {

void PlaceFixtureSeeds(BoardGenerator& generator, std::initializer_list<TFieldPoint> fixed) {
    TMinefield& work = generator.WorkBoard;
    int k = 1;
    for (const TFieldPoint& p : fixed) {
        work.Points[k++] = p;
    }
    for (int j = 0; j < 6 && k <= CellCount; ++j) {
        for (int i = 0; i < 8 && k <= CellCount; ++i) {
            // Uneven offsets keep four seeds from lying on one circle.
            const TFieldPoint p{35.0 + 70 * i + (i * 7 + j * 13) % 11 - 5,
                                30.0 + 61 * j + (i * 5 + j * 3) % 9 - 4};
            bool clear = true;
            for (const TFieldPoint& f : fixed) {
                clear = clear && Distance(p, f) > 40;
            }
            if (clear) {
                work.Points[k++] = p;
            }
        }
    }
    // k ends one past the last seed filled. With three fixed seeds 39 more are needed, so the 48
    // grid points can lose nine to the distance check.
    EXPECT_GT(k, CellCount) << "the grid ran out of seeds";
    for (int i = FirstSite; i <= LastSite; ++i) {
        work.Adjacent[i].Fill(0);
    }
}

}  // namespace zandvonk::test_support
