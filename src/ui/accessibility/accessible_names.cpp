/*
 * Turns game values into the Dutch phrases that assistive technology speaks. Each method builds
 * its text from its arguments alone and keeps no state, so calls may come in any order. Cell texts
 * are layered: the name wraps what the cell shows, and the description joins its place in the
 * field to the numbers of its neighbours. Counter and end-of-game texts first bring their number
 * into the range of the display, and singular and plural have their own sentences.
 */
#include "ui/accessibility/accessible_names.h"

#include <QStringList>
#include <algorithm>

#include "model/constants.h"
#include "render/seven_segment.h"
#include "ui/accessibility/help_words.h"

namespace zandvonk {

namespace {

// As the counters' three digits show it.
int AsShown(int value) {
    // Brings a value outside the range to the nearest bound, so speech and digits agree.
    // std::clamp needs CounterLowest to be no greater than CounterHighest.
    return std::clamp(value, CounterLowest, CounterHighest);
}

}  // namespace

QString AccessibleNames::Field() {
    return tr("Speelveld");
}

// The cell number also indexes CellState, so it must be a valid cell; the loops in this class
// count cells from 1 to CellCount.
QString AccessibleNames::CellName(const GameState& state, int32_t cell,
                                  std::optional<int32_t> percent) {
    QString name = tr("Vakje %1: %2").arg(QString::number(cell), CellShows(state, cell));
    // Without a percentage the name ends at the state. With one, the chance is added whatever the
    // cell shows, so the caller decides which cells get it.
    if (!percent) {
        return name;
    }
    return tr("%1, %2").arg(name, HelpWords::Chance(*percent));
}

QString AccessibleNames::CellShows(const GameState& state, int32_t cell) {
    switch (state.CellState[cell]) {
        case TCellState::csCovered:
            return tr("blanco");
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
        // An opened cell has no fixed text; it leaves the switch to have its mined neighbours
        // counted below.
        case TCellState::csOpened:
            break;
    }
    const int32_t mines = CountMinedNeighbours(state, cell);
    if (mines == 0) {
        return tr("open, geen mijnen ernaast");
    }
    // One mine needs the singular "mijn", so it cannot share the counted sentence below.
    if (mines == 1) {
        return tr("open, 1 mijn ernaast");
    }
    return tr("open, %1 mijnen ernaast").arg(mines);
}

QString AccessibleNames::CellNeighbours(const GameState& state, int32_t cell) {
    QStringList numbers;
    // Counting upwards gives the numbers in ascending order. The cell itself is left out before
    // IsNeighbour is asked.
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (j != cell && IsNeighbour(state, cell, j)) {
            numbers << QString::number(j);
        }
    }
    return tr("buren: %1").arg(numbers.join(QStringLiteral(", ")));
}

QString AccessibleNames::CellPlace(TFieldPoint label) {
    // Thirds of the field; y counts upwards.
    const int across = std::clamp(static_cast<int>(label.X * 3 / FieldWidth), 0, 2);
    // A label on the far edge, with Y equal to FieldHeight, works out at 3 and is clamped to 2,
    // the top third.
    const int up = std::clamp(static_cast<int>(label.Y * 3 / FieldHeight), 0, 2);
    // Numbers the nine parts row by row from the bottom left: the top row (2) and middle column
    // (1) give 2 * 3 + 1 = 7, "midden boven". The centre, 4, falls to the default.
    switch (up * 3 + across) {
        case 0:
            return tr("links onder");
        case 1:
            return tr("midden onder");
        case 2:
            return tr("rechts onder");
        case 3:
            return tr("links");
        case 5:
            return tr("rechts");
        case 6:
            return tr("links boven");
        case 7:
            return tr("midden boven");
        case 8:
            return tr("rechts boven");
        default:
            return tr("midden");
    }
}

QString AccessibleNames::CellDescription(const GameState& state, int32_t cell, TFieldPoint label) {
    return tr("%1; %2").arg(CellPlace(label), CellNeighbours(state, cell));
}

QString AccessibleNames::NeighboursShown(const GameState& state, int32_t cell) {
    QStringList around;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (j != cell && IsNeighbour(state, cell, j)) {
            around << tr("%1 %2").arg(QString::number(j), CellShows(state, j));
        }
    }
    // Semicolons part the neighbours because a state can hold a comma itself, as in "open, 1 mijn
    // ernaast".
    return tr("Buren van vakje %1: %2")
        .arg(QString::number(cell), around.join(QStringLiteral("; ")));
}

QString AccessibleNames::Opened(int count) {
    // Zero would read "0 vakjes geopend"; OpenNews says NothingOpened instead and does not come
    // here with it.
    return count == 1 ? tr("1 vakje geopend") : tr("%1 vakjes geopend").arg(count);
}

QString AccessibleNames::NothingOpened() {
    return tr("niets geopend");
}

QString AccessibleNames::NothingMarked() {
    return tr("niets gemarkeerd");
}

QString AccessibleNames::NoCellThere(Arrow arrow) {
    switch (arrow) {
        case Arrow::Left:
            return tr("Geen vakje links");
        case Arrow::Right:
            return tr("Geen vakje rechts");
        case Arrow::Up:
            return tr("Geen vakje erboven");
        case Arrow::Down:
            break;
    }
    return tr("Geen vakje eronder");
}

QString AccessibleNames::Paused() {
    return tr("Pauze. P speelt verder");
}

QString AccessibleNames::Resumed() {
    return tr("Verder");
}

QString AccessibleNames::GameIsOver() {
    return tr("Spel voorbij. F2 start een nieuw spel");
}

QString AccessibleNames::NewGame(bool withoutGuessing) {
    return withoutGuessing ? tr("Nieuw spel zonder gokken") : tr("Nieuw spel");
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
    // Clamped before the singular is chosen, so the wording fits the number spoken.
    const int seconds = AsShown(value);
    return seconds == 1 ? tr("Tijd: 1 seconde") : tr("Tijd: %1 seconden").arg(seconds);
}

QString AccessibleNames::FaceButton() {
    return tr("Nieuw spel");
}

QString AccessibleNames::Messages() {
    return tr("Meldingen");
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

// A loss after 12 seconds with cells 7 and 9 exploded gives "Verloren na 12 seconden, mijnen in
// vakjes 7, 9". The cells keep the order of the list.
QString AccessibleNames::GameEnd(Face face, int seconds, const QList<int32_t>& exploded) {
    const int shown = AsShown(seconds);
    if (face == Face::Lost) {
        QString lost =
            shown == 1 ? tr("Verloren na 1 seconde") : tr("Verloren na %1 seconden").arg(shown);
        QStringList cells;
        for (int32_t cell : exploded) {
            cells << QString::number(cell);
        }
        // A loss without exploded cells tells the time only, rather than ending in an empty list.
        if (cells.isEmpty()) {
            return lost;
        }
        return cells.size() == 1
                   ? tr("%1, mijn in vakje %2").arg(lost, cells.front())
                   : tr("%1, mijnen in vakjes %2").arg(lost, cells.join(QStringLiteral(", ")));
    }
    // Any face but won or lost has no ending to tell, and Joined drops the empty text.
    if (face != Face::Won) {
        return QString();
    }
    return shown == 1 ? tr("Gewonnen in 1 seconde") : tr("Gewonnen in %1 seconden").arg(shown);
}

QString AccessibleNames::Joined(const QStringList& parts) {
    QStringList said;
    for (const QString& part : parts) {
        // Callers pass an empty string for a part with nothing to say; skipping it avoids a stray
        // ". " in the result.
        if (!part.isEmpty()) {
            said << part;
        }
    }
    return said.join(QStringLiteral(". "));
}

// The seconds are told as the entry holds them, without the clamp the counters use.
QString AccessibleNames::ScoreRow(int rank, const TScoreEntry& entry) {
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
