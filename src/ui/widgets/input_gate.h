#pragma once

namespace zandvonk {

// Whether the main window takes input now. A modal dialog (the name prompt,
// a list, the statistics, an error box) holds all of it: the mouse and the
// keys by Qt's own rule, and by this one what Qt lets through, a screen
// reader's actions on the window image and on the menu's items.
bool WindowTakesInput();

}  // namespace zandvonk
