#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "game_state/game_state.h"
#include "model/store_record.h"
#include "model/window_layout.h"

namespace zandvonk {

// What a screen reader says about the window and its dialogs: the texts the
// accessible objects carry, as pure functions of what is shown, so the names
// are the same whoever asks and can be checked without a window.
class AccessibleNames {
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)

public:
    static QString Field();
    // "Cel 12: open, 1 mijn ernaast".
    static QString CellName(const GameState& state, int32_t cell);
    // What the cell shows: "gedekt", "vlaggetje", "open, geen mijnen ernaast", ...
    static QString CellShows(const GameState& state, int32_t cell);
    // "buren: 3, 7, 12": the cells that share an edge with cell, in order.
    static QString CellNeighbours(const GameState& state, int32_t cell);

    // The cell actions, named as the player hears them.
    static QString OpenAction();
    static QString MarkAction();
    static QString OpenAroundAction();

    // The counters say the value they show, clamped as their digits are.
    static QString MineCounter(int value);
    static QString Clock(int value);

    static QString FaceButton();
    static QString FaceShown(Face face);
    // The end of a game as it is announced: "Gewonnen in 42 seconden",
    // "Verloren"; empty while the game goes on.
    static QString GameEnd(Face face, int seconds);

    // One row of a best-times list: "1. Jan, 42 seconden".
    static QString ScoreRow(int rank, const TScoreEntry& entry);
    static QString ScoreList();
};

}  // namespace zandvonk
