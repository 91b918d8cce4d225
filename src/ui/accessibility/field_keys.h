#pragma once

#include <optional>

#include "game/game.h"
#include "model/board.h"

class QKeyEvent;

namespace zandvonk {

// The keys of keyboard play, as the field takes them.
enum class FieldKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    Open,  // Space, Enter
    Mark,  // F
    // Only told, never played: the mines left, the time, the focus cell's
    // neighbours with what they show.
    MinesLeft,   // M
    Time,        // T
    Neighbours,  // B
};

// The field key a key press stands for, or none. Only unmodified keys count
// (the keypad's included), so menu accelerators and shortcuts keep theirs;
// a held arrow repeats, a held Space, Enter or F acts once.
std::optional<FieldKey> FieldKeyOf(const QKeyEvent& event);

// Runs key on the game; the arrows move over LabelPoints. The keys that are
// only told do nothing here.
void PressFieldKey(Game& game, FieldKey key, const CellArray<TFieldPoint>& LabelPoints);

}  // namespace zandvonk
