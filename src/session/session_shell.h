#pragma once

#include <functional>

#include "game/game_view.h"
#include "game/play_mode.h"
#include "session/message.h"

namespace zandvonk {

// Everything a running session asks of the program's shell (a window, a
// browser page, a test's recorder): the game's screen work (GameView), the
// player's messages, and the turns the shell gets while the session waits.
// The session keeps GameView::BestTimesChanged and GameView::GameCounted to
// itself (they decide its saves); a shell never hears of them.
class SessionShell : public GameView {
public:
    // Tells the player what the session has to say, in the shell's words.
    virtual void Tell(const Message& message) = 0;
    // Between tries while another game holds a file's lock: the shell shows
    // what is due (painting, the clock) but takes no input from the player,
    // who could otherwise start the save again halfway. Called now and then,
    // not at every try.
    virtual void KeepShowingWhileWaiting() = 0;
    // Runs task on the shell's own thread soon, after the call that posts it
    // has returned; the statistics' writing thread tells its errors this
    // way. A shell without threads may run it at once. Tasks posted after
    // the shell is gone are dropped.
    virtual void Post(std::function<void()> task) = 0;
    // A list's file is due for its save (a best time entered, a list
    // cleared). True saves it at once; a shell whose saves must wait for a
    // turn of their own (the browser's page, which saves under the lock its
    // tabs share, over the file read afresh) notes it, returns false, and
    // calls SaveStoreFile or SaveModeFile in that turn.
    virtual bool SaveAtOnce(PlayMode /*list*/) { return true; }
};

}  // namespace zandvonk
