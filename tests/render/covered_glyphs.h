#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/text_source.h"

namespace zandvonk::test_support {

// The cells of generated boards whose focus ring, shown by the window's
// overlay, changes a pixel of a number or an icon: the cell's own, or a
// neighbour's reaching over the edge. Every glyph is put on every cell: the
// field all opened (numbers and mines), then flags, question marks, crossed
// flags and exploded mines taking turns. The boards are GeneratedBoards(
// firstSeed, count), named by seed in Cases.
struct CoveredGlyphs {
    int Numbered = 0;  // cells with a number, and those of them covered
    int NumbersCovered = 0;
    int Icons = 0;  // cells with an icon, and those of them covered
    int IconsCovered = 0;
    int NeighboursCovered = 0;
    std::string Cases;  // the first few, by seed and cell
};

CoveredGlyphs CountCoveredGlyphs(uint32_t firstSeed, uint32_t count, const TextSource& text);

// None covered, with the counts and the first cases when some are.
::testing::AssertionResult NoneCovered(const CoveredGlyphs& found);

}  // namespace zandvonk::test_support
