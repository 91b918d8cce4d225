/*
 * Wraps the game's hint or look back in a message for the shell; replaying a board involves the
 * game alone.
 */
#include "session/session.h"

namespace zandvonk {

void Session::ShowHint() {
    shell_.Tell({.Kind = MessageKind::Hint, .Hint = game_->ShowHint()});
}

void Session::ShowLookBack() {
    shell_.Tell({.Kind = MessageKind::LookBack, .Review = game_->LookBack()});
}

void Session::SameBoardAgain(bool ringGoes) {
    if (ringGoes) {
        game_->HideFocusRing();
    }
    game_->RepeatBoard();
}

}  // namespace zandvonk
