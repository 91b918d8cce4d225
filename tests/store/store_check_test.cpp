/*
 * Checks which boards IsSoundBoard accepts and what CheckStoreContent changes in a store holding
 * bad values. The board test runs a table of single changes, each made to a newly fetched board,
 * and compares the verdict with the expected one. The store tests damage a played store, copy it,
 * run the check and compare with the copy, so that both the repairs and everything that must stay
 * put are covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "store/store_check.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::PlayedStore;
using test_support::StoredBoard;

// NaN compares false with every number, so a test for "below 0 or above the limit" alone would let
// it through; hence its own rows for seeds and vertices.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct BoardCase {
    std::string name;
    std::function<void(TBoard&)> change;
    bool sound;
};

TEST(StoreCheck, WhatMakesABoardUnsound) {
    const BoardCase cases[] = {
        {"untouched", [](TBoard&) {}, true},
        // Vertex counts: the polygon needs 3, the row holds 46 with one spare.
        {"three vertices", [](TBoard& b) { b.VertexCounts[9] = 3; }, true},
        {"45 vertices",
         [](TBoard& b) {
             // The new vertices are filled in too, since a higher count brings them into use. They
             // run from x 10 to 54 at y 20, inside the field; that they all lie on one line does
             // not matter.
             b.VertexCounts[9] = 45;
             for (int v = 0; v < 45; ++v)
                 b.Polygons[9][v] = {10.0 + v, 20.0};
         },
         true},
        {"two vertices", [](TBoard& b) { b.VertexCounts[9] = 2; }, false},
        {"no vertices", [](TBoard& b) { b.VertexCounts[1] = 0; }, false},
        {"46 vertices", [](TBoard& b) { b.VertexCounts[42] = 46; }, false},
        {"negative count", [](TBoard& b) { b.VertexCounts[42] = -5; }, false},
        {"huge count", [](TBoard& b) { b.VertexCounts[42] = 1 << 30; }, false},
        // Seeds must be finite points of the closed field.
        {"seed NaN", [](TBoard& b) { b.Points[7].X = NaN; }, false},
        {"seed infinite", [](TBoard& b) { b.Points[7].Y = -Inf; }, false},
        {"seed huge", [](TBoard& b) { b.Points[42].Y = 1e300; }, false},
        {"seed left of the field", [](TBoard& b) { b.Points[1].X = -0.5; }, false},
        {"seed on the far corner",
         [](TBoard& b) {
             // The field is closed, so a seed exactly on its upper limits still counts as inside.
             b.Points[1] = {564.0, 365.0};
         },
         true},
        // Used vertices likewise, with room for the generator's last-bit
        // misses on the top and bottom borders.
        {"vertex right of the field", [](TBoard& b) { b.Polygons[3][1].X = 600.0; }, false},
        {"vertex NaN", [](TBoard& b) { b.Polygons[3][3].Y = NaN; }, false},
        {"vertex a pixel above the top", [](TBoard& b) { b.Polygons[40][2].Y = 366.0; }, false},
        {"vertex above the top in the last bits",
         [](TBoard& b) { b.Polygons[40][2].Y = std::nextafter(365.0, 400.0); }, true},
        {"vertex below the bottom in the last bits", [](TBoard& b) { b.Polygons[2][0].Y = -1e-13; },
         true},
        // Nobody reads what lies beyond the count or in the scratch points.
        {"garbage beyond the count",
         [](TBoard& b) {
             // Vertices count from 0, so index 4 is the fifth and lies outside a polygon of four.
             b.Polygons[5][4] = {NaN, Inf};
         },
         true},
        {"garbage scratch point",
         [](TBoard& b) {
             b.Points[BorderTop] = {NaN, -1e300};
         },
         true},
        {"odd adjacency values", [](TBoard& b) { b.Adjacent[1][2] = -77; }, true},
    };
    for (const BoardCase& c : cases) {
        // Fetched anew for each case, so that one change cannot spill over into the next.
        TBoard board = StoredBoard(0);
        c.change(board);
        EXPECT_EQ(IsSoundBoard(board), c.sound) << c.name;
    }
}

TEST(StoreCheck, EmptiesOnlyUnsoundReadySlotsAndKeepsTheirBytes) {
    TStoreRecord store = PlayedStore();
    // Any nonzero value counts as ready, and a sound slot comes out with exactly 1.
    store.Slots[1].Ready = 0xFF;          // sound, odd Ready byte
    store.Slots[2].VertexCounts[4] = 46;  // already empty: left alone
    store.Slots[3].Points[12].X = 1e300;  // ready and unsound
    // Copied after the damage, so the comparison below expects the bad values to be still there.
    const TStoreRecord before = store;

    CheckStoreContent(store);

    EXPECT_EQ(store.Slots[1].Ready, 1);
    EXPECT_EQ(store.Slots[2].Ready, 0);
    EXPECT_EQ(store.Slots[3].Ready, 0);
    for (int s = 1; s <= SlotCount; ++s) {
        // Compared as plain boards, which leaves out Ready, the one thing that may differ. Slot 3
        // must keep even its 1e300: emptying a slot clears the mark, not the contents.
        EXPECT_EQ(static_cast<const TBoard&>(store.Slots[s]),
                  static_cast<const TBoard&>(before.Slots[s]))
            << "slot " << s;
    }
    EXPECT_EQ(store.Scores, before.Scores);
}

TEST(StoreCheck, NameLengthAboveTheLimitIsCutAndTheRestKept) {
    TStoreRecord store = PlayedStore();
    // 25 is the first length over the limit and 24 the last one allowed; 0, an empty name, is left
    // as it is.
    store.Scores[1].NameLength = 25;
    store.Scores[2].NameLength = 255;
    store.Scores[3].NameLength = 24;
    store.Scores[4].NameLength = 0;
    const TStoreRecord before = store;

    CheckStoreContent(store);

    EXPECT_EQ(store.Scores[1].NameLength, 24);
    EXPECT_EQ(store.Scores[2].NameLength, 24);
    EXPECT_EQ(store.Scores[3].NameLength, 24);
    EXPECT_EQ(store.Scores[4].NameLength, 0);
    for (int r = 1; r <= ScoreCount; ++r) {
        // Only the length is cut. The characters stay as stored, including those beyond the new
        // length.
        EXPECT_EQ(store.Scores[r].NameChars, before.Scores[r].NameChars);
        EXPECT_EQ(store.Scores[r].Fill, before.Scores[r].Fill);
        EXPECT_EQ(store.Scores[r].Seconds, before.Scores[r].Seconds);
    }
}

}  // namespace
}  // namespace zandvonk
