// Seeds are whole numbers in 3..560 x 3..361, each farther than 15.0 from
// every earlier seed. A refused seed is drawn again, both coordinates, with
// no limit on the draws. The border distance is kept by the ranges alone.
#include "generator/board_generator.h"
#include "generator/generator_limits.h"
#include "model/geometry.h"

namespace zandvonk {

void BoardGenerator::PlaceSeeds(RandomSource& random) {
    auto& points = WorkBoard.Points;
    for (int k = 1; k <= CellCount; ++k) {
        for (;;) {
            // 1. x first, then y: boards replay from a seed only in this order.
            const int32_t x = SeedMinX + random.Random(SeedRangeX);
            const int32_t y = SeedMinY + random.Random(SeedRangeY);
            points[k] = {static_cast<double>(x), static_cast<double>(y)};

            // 2. Too close to an earlier seed?
            bool tooClose = false;
            for (int m = 1; m < k; ++m) {
                if (Distance(points[m], points[k]) <= MinSeedSpacing) {
                    tooClose = true;
                    break;
                }
            }

            // 3. Keep it, or draw both coordinates again.
            if (!tooClose) {
                break;
            }
        }
    }
}

}  // namespace zandvonk
