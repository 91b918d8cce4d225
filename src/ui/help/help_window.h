#pragma once

class QWidget;

namespace zandvonk {

// The help window (helpform), made at its first call beside game, the main
// window, with its icon, and the help on the keys when keysInUse; then
// shown, raised and made active. A window of its own, not one kept above the
// game; CloseHelpWindow closes it with the game.
void ShowHelpWindow(const QWidget& game, bool keysInUse);
void CloseHelpWindow();
// At the end of the program.
void DeleteHelpWindow();

}  // namespace zandvonk
