#pragma once

#include <functional>

namespace zandvonk {

class TForm1;

// The program once its QApplication exists: the main window over the store
// file and the mode file in the working directory, shown, and the event loop
// until the window closes. Returns the exit status.
//
// SIGTERM, SIGHUP and SIGINT end the program as the session manager's quit
// request does: every window closes, the dialogs first, both files are saved
// and the status is 0. When the session manager asks the program to commit
// its data, both files are written.
//
// started, when given, runs once on the event loop after the window is
// shown, with the window: a test's way to play the real program.
int RunGame(const std::function<void(TForm1&)>& started = {});

}  // namespace zandvonk
