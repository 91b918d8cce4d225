/*
 * Turns cell states, counter values and score entries into the phrases a screen reader speaks. The
 * Dutch text given to tr is both the key for a translation and the text used when there is none. A
 * cell's name wraps what CellShows says of it, and the counter, clock and game-end texts share one
 * clamp. Singular and plural are separate texts, so a translation can word each in its own way.
 */
#include "ui/accessible_names.h"

#include <QStringList>
#include <algorithm>

namespace zandvonk {

namespace {

// The counters' three digits reach from minus 99 to 999.
int AsShown(int value) {
    // For example, 1200 becomes 999 and -120 becomes -99.
    return std::clamp(value, -99, 999);
}

}  // namespace

QString AccessibleNames::Field() {
    return tr("Speelveld");
}

QString AccessibleNames::CellName(const GameState& state, int32_t cell) {
    return tr("Cel %1: %2").arg(QString::number(cell), CellShows(state, cell));
}

QString AccessibleNames::CellShows(const GameState& state, int32_t cell) {
    // Only an opened cell leaves the switch. The mines around a covered or marked cell are
    // therefore never counted here, and its name cannot give them away.
    switch (state.CellState[cell]) {
        case TCellState::csCovered:
            return tr("gedekt");
        case TCellState::csFlagged:
            return tr("vlaggetje");
        case TCellState::csQuestion:
            return tr("vraagteken");
        case TCellState::csMineShown:
            return tr("mijn");
        case TCellState::csExploded:
            return tr("ontplofte mijn");
        case TCellState::csWrongFlag:
            return tr("vlaggetje, geen mijn");
        case TCellState::csOpened:
            break;
    }
    const int32_t mines = CountMinedNeighbours(state, cell);
    if (mines == 0) {
        return tr("open, geen mijnen ernaast");
    }
    if (mines == 1) {
        return tr("open, 1 mijn ernaast");
    }
    return tr("open, %1 mijnen ernaast").arg(mines);
}

QString AccessibleNames::CellNeighbours(const GameState& state, int32_t cell) {
    QStringList numbers;
    // Cells are numbered from 1, and counting upwards gives the list its order. The cell itself is
    // left out before IsNeighbour is asked.
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (j != cell && IsNeighbour(state, cell, j)) {
            numbers << QString::number(j);
        }
    }
    return tr("buren: %1").arg(numbers.join(QStringLiteral(", ")));
}

QString AccessibleNames::OpenAction() {
    return tr("Openen");
}

QString AccessibleNames::MarkAction() {
    return tr("Markeren");
}

QString AccessibleNames::OpenAroundAction() {
    return tr("Rondom openen");
}

QString AccessibleNames::MineCounter(int value) {
    return tr("Mijnen over: %1").arg(AsShown(value));
}

QString AccessibleNames::Clock(int value) {
    // Clamping comes before the choice of wording, so the text always agrees with the number in
    // it: 1 gives the singular, 1200 gives "Tijd: 999 seconden".
    const int seconds = AsShown(value);
    return seconds == 1 ? tr("Tijd: 1 seconde") : tr("Tijd: %1 seconden").arg(seconds);
}

QString AccessibleNames::FaceButton() {
    return tr("Nieuw spel");
}

QString AccessibleNames::FaceShown(Face face) {
    switch (face) {
        case Face::Normal:
            break;
        case Face::Surprised:
            return tr("verrast");
        case Face::Won:
            return tr("gewonnen");
        case Face::Lost:
            return tr("verloren");
    }
    return tr("blij");
}

QString AccessibleNames::GameEnd(Face face, int seconds) {
    if (face == Face::Lost) {
        return tr("Verloren");
    }
    // Surprised is a face of a game still going on, so it gives the empty text just as Normal
    // does. A lost game has returned above, without its time.
    if (face != Face::Won) {
        return QString();
    }
    const int shown = AsShown(seconds);
    return shown == 1 ? tr("Gewonnen in 1 seconde") : tr("Gewonnen in %1 seconden").arg(shown);
}

QString AccessibleNames::ScoreRow(int rank, const TScoreEntry& entry) {
    // Unlike the clock, the entry's time is spoken without clamping.
    const QString name = QString::fromStdString(entry.NameUtf8());
    // One call per text, so a name with a % in it stays as typed.
    return entry.Seconds == 1
               ? tr("%1. %2, 1 seconde").arg(QString::number(rank), name)
               : tr("%1. %2, %3 seconden")
                     .arg(QString::number(rank), name, QString::number(entry.Seconds));
}

QString AccessibleNames::ScoreList() {
    return tr("Beste tijden");
}

}  // namespace zandvonk
