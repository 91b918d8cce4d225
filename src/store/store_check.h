#pragma once

#include "model/board.h"
#include "model/store_record.h"

namespace zandvonk {

// A store file of the right size may still come from anywhere (players pass
// it on), so its content is checked before anything indexes with it.

// True when every cell has 3..45 vertices, every seed (Points 1..42) and
// every used vertex is a finite point in the field. Scratch points and the
// polygon entries beyond the vertex counts are not looked at: no reader
// uses them.
bool IsSoundBoard(const TBoard& board);

// Makes a freshly read record safe to use, changing only what is unsafe:
// a ready slot whose board is not sound becomes empty (the generator refills
// it), any other non-zero Ready becomes 1, and the best times go through
// CheckScores. Every other byte, sound boards included, is left as it is.
void CheckStoreContent(TStoreRecord& store);

}  // namespace zandvonk
