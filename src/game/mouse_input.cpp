#include <utility>

#include "game/game.h"
#include "model/geometry.h"
#include "model/window_layout.h"

// The mouse protocol on the window image. Only the held left and right
// buttons are consulted, never which button changed: the right button marks
// on the press, the left opens on the release, both open around a number.

namespace zandvonk {

int32_t Game::CellAt(int X, int Y) const {
    // The nearest seed's cell contains the point; ties go to the lower index.
    const TFieldPoint P = FieldPointAt(X, Y);
    double best = MinSearchStart;
    int32_t result = 0;
    for (int32_t i = 1; i <= CellCount; ++i) {
        const double d = Distance(P, state_.GameBoard.Points[i]);
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

void Game::Image1MouseDown(MouseButtons held, int X, int Y) {
    GameState& s = state_;
    // 1. The face button works in every state.
    if (held.Left && InFaceArea(X, Y)) {
        s.FacePressed = true;
        view_.PressFaceButton();
        return;
    }
    // Paused, the field takes no press; a left press there only unpauses
    // (the ring, too, stays as it was), and nothing else counts while it is
    // held.
    if (paused_) {
        if (held.Left && InFieldArea(X, Y)) {
            Unpause();
            unpausingPress_ = true;
        }
        return;
    }
    if (unpausingPress_) {
        return;
    }
    // The mouse is back in play: the keyboard's ring goes, in an ended game too.
    if (InFieldArea(X, Y)) {
        SetFocus(focusCell_, false);
    }
    // 2. An ended game ignores the field.
    if (s.GameOver) {
        return;
    }
    // 3, 4. Nothing held until a press lands in the field.
    s.HotCell = 0;
    if (!InFieldArea(X, Y)) {
        return;
    }
    PressCell(held, CellAt(X, Y));
}

void Game::PressCell(MouseButtons held, int32_t cell) {
    GameState& s = state_;
    // 5. Any press in the field starts the clock.
    s.ClockRunning = true;
    // 6. The cell under the press.
    s.HotCell = cell;
    if (held.Left) {
        // 7. Pressed look; with the right button too, a both-button press.
        view_.ShowFace(Face::Surprised);
        s.ChordMode = held.Right;
        view_.DrawBoard(s.HotCell);
    } else if (held.Right) {
        // 8. The right button alone marks at once.
        CycleMark(s.HotCell);
        s.HotCell = 0;
    }
    // 9. The middle button alone keeps HotCell for its release.
}

void Game::Image1MouseMove(MouseButtons held, int X, int Y) {
    GameState& s = state_;
    // 1. Leaving the held face button lets it pop up.
    if (s.FacePressed) {
        if (held.Left && InFaceArea(X, Y)) {
            return;
        }
        s.FacePressed = false;
        view_.RaiseFaceButton();
    }
    if (paused_ || unpausingPress_) {
        return;
    }
    // 2. Only a held left button drags the pressed cell.
    if (s.GameOver || !held.Left) {
        return;
    }
    // 3. Follow the mouse; redraw only when the cell changes.
    if (s.HotCell > 0) {
        if (!InFieldArea(X, Y)) {
            s.HotCell = 0;
            view_.DrawBoard(0);
            return;
        }
        const int32_t d = CellAt(X, Y);
        if (d == s.HotCell) {
            return;
        }
        s.HotCell = d;
        view_.DrawBoard(d);
        return;
    }
    // 4. Coming back onto the field.
    if (!InFieldArea(X, Y)) {
        return;
    }
    s.HotCell = CellAt(X, Y);
    view_.DrawBoard(s.HotCell);
}

void Game::Image1MouseUp(MouseButtons /*held*/, int X, int Y) {
    GameState& s = state_;
    // A release while paused, or of the press that unpaused, acts only on
    // the face.
    const bool fieldIgnored = paused_ || std::exchange(unpausingPress_, false);
    // 1. Back to the normal face; a won face stays.
    if (!s.GameWon) {
        view_.ShowFace(Face::Normal);
    }
    // 2. A release on the held face button starts a new game, without the
    // keyboard's ring.
    if (s.FacePressed) {
        s.FacePressed = false;
        if (InFaceArea(X, Y)) {
            SetFocus(focusCell_, false);
            if (dealing_) {
                // The game it asks for is on its way, which raised the button
                // before this press held it.
                view_.RaiseFaceButton();
            }
            NewGame();
            return;
        }
    }
    if (fieldIgnored) {
        return;
    }
    ReleaseOnField();
}

void Game::ReleaseOnField() {
    GameState& s = state_;
    // 3. Nothing to act on.
    if (s.GameOver || s.HotCell == 0) {
        return;
    }
    if (s.ChordMode) {
        // 4. The first release of a both-button press.
        s.ChordMode = false;
        OpenAround(s.HotCell);
        const bool lost = s.GameOver && !s.GameWon;
        if (!lost) {
            s.HotCell = 0;
        }
    } else {
        // 5. Open; HotCell stays, and a later release on it changes nothing.
        OpenCell(s.HotCell);
    }
    // 6. Only the winning release gets here with GameWon.
    if (s.GameWon) {
        EnterBestTime();
    }
}

}  // namespace zandvonk
