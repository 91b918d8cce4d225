#pragma once

#include "model/store_record.h"

namespace zandvonk {

// A best-times list read from a file may come from anywhere (players pass
// their files on, or edit them), and is shown, merged and written back, so it
// is made sound on reading. Loading never fails because of the list:
//  - an entry whose seconds lie outside 0..999 becomes the default entry
//    ("Anoniem", 999): a negative time would otherwise keep every real time
//    out of the list, and one above 999 is no time the clock can show;
//  - a name length above 24 is cut to 24, so no reader goes past the name;
//  - control bytes (below 0x20, and 0x7F) in a name become spaces;
//  - the list is put in order of time, stably, so equal times keep theirs.
// Bytes after a name's length and the fill bytes are left as they are.
void CheckScores(ScoreList& scores);

}  // namespace zandvonk
