/*
 * Works out what to say after a field key by comparing the field before the key with the field
 * after it. PlayFieldKey takes the snapshot, runs the key on the game, and then has the reader
 * announce the difference that KeyNews finds. The game and the reader must therefore stand for the
 * same game.
 */
#include "ui/accessibility/key_news.h"

#include "game/game.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/accessible_names.h"

namespace zandvonk {

namespace {

// The arrow a movement key stands for.
Arrow ArrowOf(FieldKey key) {
    // The default answers Down for every other key as well, so only the four movement keys may be
    // passed; KeyNews calls it for those alone.
    switch (key) {
        case FieldKey::Left:
            return Arrow::Left;
        case FieldKey::Right:
            return Arrow::Right;
        case FieldKey::Up:
            return Arrow::Up;
        default:
            return Arrow::Down;
    }
}

int OpenedSince(const FieldBefore& before, const GameState& now) {
    int opened = 0;
    for (int32_t cell = 1; cell <= CellCount; ++cell) {
        // Counts only cells that became csOpened; mines shown or exploded at the end of a game
        // have other states and stay out.
        if (now.CellState[cell] == TCellState::csOpened &&
            before.States[cell] != TCellState::csOpened) {
            ++opened;
        }
    }
    return opened;
}

QString OpenNews(const FieldBefore& before, const AccessibleGame& game, int32_t focus) {
    const GameState& now = game.State();
    QString name = game.CellName(focus);
    const int opened = OpenedSince(before, now);
    if (opened == 0) {
        return AccessibleNames::Joined({name, AccessibleNames::NothingOpened()});
    }
    // True if the focus cell was not yet open before the key. Such a cell opening with six others
    // gives its name and "7 vakjes geopend"; the count includes it.
    const bool focusOpened = before.States[focus] != TCellState::csOpened;
    if (opened == 1 && focusOpened) {
        return name;
    }
    // Around an opened cell, the cell itself is no news.
    return AccessibleNames::Joined(
        {focusOpened ? name : QString(), AccessibleNames::Opened(opened)});
}

}  // namespace

FieldBefore FieldBefore::Of(const AccessibleGame& game) {
    // States holds its own copy, so later moves leave the snapshot as it was. The values follow
    // the order of the struct's fields.
    return {game.State().CellState, game.FocusCell(), game.State().GameOver};
}

QString KeyNews(FieldKey key, const FieldBefore& before, const AccessibleGame& game) {
    const GameState& now = game.State();
    const int32_t focus = game.FocusCell();
    switch (key) {
        case FieldKey::Left:
        case FieldKey::Right:
        case FieldKey::Up:
        case FieldKey::Down:
            // An unmoved focus means the arrow led nowhere. If it did move, the focus event speaks
            // and this stays empty.
            return focus == before.Focus ? AccessibleNames::NoCellThere(ArrowOf(key)) : QString();
        case FieldKey::Home:
            return focus == before.Focus && focus > 0 ? game.CellName(focus) : QString();
        case FieldKey::MinesLeft:
            return AccessibleNames::MineCounter(game.CounterValue(Counter::Mines));
        case FieldKey::Time:
            return AccessibleNames::Clock(game.CounterValue(Counter::Clock));
        case FieldKey::Neighbours:
            return focus > 0 ? AccessibleNames::NeighboursShown(now, focus) : QString();
        case FieldKey::Open:
        case FieldKey::Mark:
            break;
    }
    // Tested before the present state: a key on a finished game hears that it is over, while the
    // key that ended the game falls to the next test and stays silent here.
    if (before.Over) {
        return AccessibleNames::GameIsOver();
    }
    // A focus of 0 or less is no cell, and the lines below use it as an index.
    if (now.GameOver || focus <= 0) {
        return QString();
    }
    if (key == FieldKey::Open) {
        return OpenNews(before, game, focus);
    }
    const QString name = game.CellName(focus);
    // The mark key left the state as it was, so the mine counter has no news to add.
    if (now.CellState[focus] == before.States[focus]) {
        return AccessibleNames::Joined({name, AccessibleNames::NothingMarked()});
    }
    return AccessibleNames::Joined(
        {name, AccessibleNames::MineCounter(game.CounterValue(Counter::Mines))});
}

void PlayFieldKey(Game& game, AccessibleGame& reader, FieldKey key,
                  const CellArray<TFieldPoint>& labels) {
    // Must come before PressFieldKey; taken later, it would equal the new state and every move
    // would seem to do nothing.
    const FieldBefore before = FieldBefore::Of(reader);
    // The hidden field of a pause takes no key; the counters may still be
    // asked for, and every other key hears why it did nothing.
    if (game.Paused()) {
        const bool told = key == FieldKey::MinesLeft || key == FieldKey::Time;
        reader.Announce(told ? KeyNews(key, before, reader) : AccessibleNames::Paused());
        return;
    }
    PressFieldKey(game, key, labels);
    // Home answers where it leads even when the focus is there already, for
    // the screen readers that read a focus told again.
    if (key == FieldKey::Home && game.FocusCell() == before.Focus) {
        reader.TellFocus();
    }
    reader.Announce(KeyNews(key, before, reader));
}

}  // namespace zandvonk
