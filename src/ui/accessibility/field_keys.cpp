/*
 * Splits keyboard play into two steps: a Qt key event is first translated into a field key, and
 * that key is then run on the game. The translation depends on the event alone, so it can refuse a
 * key before the game is touched. Keys that only ask for information pass through both steps
 * without changing the game.
 */
#include "ui/accessibility/field_keys.h"

#include <QKeyEvent>

namespace zandvonk {

std::optional<FieldKey> FieldKeyOf(const QKeyEvent& event) {
    // The keypad flag is masked out before the test, so a keypad arrow passes while Shift+F or
    // Ctrl+M gives none.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return std::nullopt;
    }
    // Movement keys return straight from the switch and so may repeat. The others are kept here
    // until the auto-repeat test below has let them through.
    std::optional<FieldKey> key;
    switch (event.key()) {
        case Qt::Key_Left:
            return FieldKey::Left;
        case Qt::Key_Right:
            return FieldKey::Right;
        case Qt::Key_Up:
            return FieldKey::Up;
        case Qt::Key_Down:
            return FieldKey::Down;
        case Qt::Key_Home:
            return FieldKey::Home;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = FieldKey::Open;
            break;
        case Qt::Key_F:
            key = FieldKey::Mark;
            break;
        case Qt::Key_M:
            key = FieldKey::MinesLeft;
            break;
        case Qt::Key_T:
            key = FieldKey::Time;
            break;
        case Qt::Key_B:
            key = FieldKey::Neighbours;
            break;
        default:
            return std::nullopt;
    }
    // Held down, Space would go on to open around the cell it has just
    // opened, and F would run through the marks; the told keys would say
    // the same again and again.
    if (event.isAutoRepeat()) {
        return std::nullopt;
    }
    return key;
}

// LabelPoints matters to the four arrows only; Home, Open and Mark work without it.
void PressFieldKey(Game& game, FieldKey key, const CellArray<TFieldPoint>& LabelPoints) {
    switch (key) {
        case FieldKey::Left:
            game.ArrowKey(Arrow::Left, LabelPoints);
            break;
        case FieldKey::Right:
            game.ArrowKey(Arrow::Right, LabelPoints);
            break;
        case FieldKey::Up:
            game.ArrowKey(Arrow::Up, LabelPoints);
            break;
        case FieldKey::Down:
            game.ArrowKey(Arrow::Down, LabelPoints);
            break;
        case FieldKey::Home:
            game.HomeKey();
            break;
        case FieldKey::Open:
            game.OpenKey();
            break;
        case FieldKey::Mark:
            game.MarkKey();
            break;
        // Named one by one instead of under a default, so a compiler that checks enum switches can
        // point out a new key without a case.
        case FieldKey::MinesLeft:
        case FieldKey::Time:
        case FieldKey::Neighbours:
            break;
    }
}

}  // namespace zandvonk
