// zandvonk-solve: one game of a board from a store file, played by reasoning
// alone from its start cell, with the mines a new game would place or, with
// --without-guessing, those a new game without guessing would search.
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "common/store_slot.h"
#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "solve/solve_options.h"
#include "solver/placement_search.h"
#include "solver/without_guessing.h"

using namespace zandvonk;
using namespace zandvonk::solve_tool;

namespace {

// Covers both a slot without a board and a search that found no placement.
constexpr int ExitFailed = 1;
constexpr int ExitBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    SolveOptions options;
    const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (const auto error = ParseOptions(args, options)) {
        std::fprintf(stderr, "zandvonk-solve: %s\n\n%s", error->c_str(), Usage);
        return ExitBadArguments;
    }
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }

    auto store = std::make_unique<TStoreRecord>();
    // The result points into *store, which therefore has to outlive it; the game below works on
    // its own copy of the board.
    const TMinefield* slot =
        tools::LoadStoreSlot("zandvonk-solve", options.storePath, options.slot, *store);
    if (slot == nullptr) {
        return ExitFailed;
    }

    auto game = std::make_unique<GameState>();
    game->GameBoard = *slot;
    // Whichever branch runs draws from this one source, so the same board, seed and mode give the
    // same mines.
    SeededRandom random(options.minesSeed);
    int32_t start = 0;
    ReasonedPlay play;
    if (options.withoutGuessing) {
        // Tries at most PlacementsPerBoard placements. When one is found, the start cell and the
        // finished play come with the result, and the mines are read from the game further down.
        const PlacementSearch search = SearchPlacement(*game, random, PlacementsPerBoard, {});
        // Goes to standard error, which leaves only the result on standard output.
        std::fprintf(stderr, "zandvonk-solve: %d placements tried\n", search.Attempts);
        if (search.End != SearchEnd::Found) {
            std::fprintf(stderr,
                         "zandvonk-solve: none of %d placements on this board is without "
                         "guessing (a new game would take the next board)\n",
                         search.Attempts);
            return ExitFailed;
        }
        start = search.Start;
        play = search.Play;
    } else {
        start = PlaceMinesAroundStart(*game, random);
        // Needs the mines and the start cell from the line above, so the two cannot be swapped.
        play = PlayByReasoning(*game, MakeNeighbourSets(game->GameBoard), start);
    }

    std::string mines;
    // Cell c becomes character c - 1 of the string: mines in cells 2 and 4 alone make it begin
    // with "01010".
    for (int32_t c = 1; c <= CellCount; ++c) {
        mines += game->Mined[c] ? '1' : '0';
    }
    // A game that reasoning cannot finish prints "nee" and still exits with 0, because that is a
    // result and not a failure.
    std::printf("%s\nzonder gokken: %s\nrondes: %d\n", mines.c_str(), play.Won ? "ja" : "nee",
                play.Rounds);
    return 0;
}
