#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "game_state/focus_direction.h"
#include "game_state/game_state.h"
#include "model/field_point.h"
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
    // "Vakje 12: open, 1 mijn ernaast"; with the odds shown, a covered
    // cell's chance after its state: "Vakje 5: blanco, 16 % kans op een mijn".
    static QString CellName(const GameState& state, int32_t cell,
                            std::optional<int32_t> percent = std::nullopt);
    // What the cell shows: "blanco", "vlaggetje", "open, geen mijnen ernaast", ...
    static QString CellShows(const GameState& state, int32_t cell);
    // "buren: 3, 7, 12": the cells that share an edge with cell, in order.
    static QString CellNeighbours(const GameState& state, int32_t cell);
    // Where a cell's label point lies in the field, in thirds across and
    // up: "links boven", "midden", "rechts onder", ...
    static QString CellPlace(TFieldPoint label);
    // What the cell is told by after its name: its place, then its
    // neighbours ("links boven; buren: 3, 7, 12").
    static QString CellDescription(const GameState& state, int32_t cell, TFieldPoint label);
    // The neighbours with what each shows: "Buren van vakje 12: 3 blanco;
    // 7 open, 1 mijn ernaast".
    static QString NeighboursShown(const GameState& state, int32_t cell);

    // What the keys did, as news: "7 vakjes geopend", "niets geopend", ...
    static QString Opened(int count);
    static QString NothingOpened();
    static QString NothingMarked();
    static QString NoCellThere(Arrow arrow);
    static QString Paused();
    static QString Resumed();
    static QString GameIsOver();
    static QString NewGame(bool withoutGuessing);

    // The cell actions, named as the player hears them.
    static QString OpenAction();
    static QString MarkAction();
    static QString OpenAroundAction();

    // The counters say the value they show, clamped as their digits are.
    static QString MineCounter(int value);
    static QString Clock(int value);

    static QString FaceButton();
    // The status bar that holds the news.
    static QString Messages();
    static QString FaceShown(Face face);
    // The end of a game as it is announced: "Gewonnen in 42 seconden",
    // "Verloren na 12 seconden, mijn in vakje 7" (exploded: the cells of
    // the mines that went off); empty while the game goes on.
    static QString GameEnd(Face face, int seconds, const QList<int32_t>& exploded = {});
    // Several news of one key in one utterance, in order.
    static QString Joined(const QStringList& parts);

    // One row of a best-times list: "1. Jan, 42 seconden".
    static QString ScoreRow(int rank, const TScoreEntry& entry);
    static QString ScoreList();
};

}  // namespace zandvonk
