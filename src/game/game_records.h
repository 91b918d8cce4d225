#pragma once

#include <cstdint>

#include "model/mode_record.h"
#include "model/store_record.h"

namespace zandvonk {

// The records a game reads and changes for the whole run: the store (best
// times and board slots), the mode with its list of times without guessing,
// and the rank shown in red in the list last entered. Their owner (the
// session) loads and saves them; the game only enters its best times.
struct GameRecords {
    TStoreRecord Store;
    ModeRecord Mode;
    int32_t HighlightRank = 0;
};

}  // namespace zandvonk
