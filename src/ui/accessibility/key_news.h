#pragma once

#include <QString>
#include <cstdint>

#include "game_state/game_state.h"
#include "model/field_point.h"
#include "ui/accessibility/field_keys.h"

namespace zandvonk {

class AccessibleGame;
class Game;

// The field as a key found it: what the key's news is measured against.
struct FieldBefore {
    CellArray<TCellState> States;
    int32_t Focus = 0;
    bool Over = false;

    static FieldBefore Of(const AccessibleGame& game);
};

// What a screen reader says after a field key beyond what the focus tells:
// the focus cell's new state, "7 vakjes geopend", the mines left after a
// flag, "Geen vakje links" for an arrow that leads nowhere, the counters
// and neighbours asked for. Empty when the focus event says it all, or the
// end of the game is told instead.
QString KeyNews(FieldKey key, const FieldBefore& before, const AccessibleGame& game);

// A field key from the window: played on game (the arrows over labels),
// unless a pause hides the field, and answered with its news, so that a
// screen reader never meets silence and no move can be taken for lag.
void PlayFieldKey(Game& game, AccessibleGame& reader, FieldKey key,
                  const CellArray<TFieldPoint>& labels);

}  // namespace zandvonk
