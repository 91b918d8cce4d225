#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/game.h"
#include "model/window_layout.h"

namespace zandvonk {

class WindowImage;
class WindowImageAccessible;

// The game as assistive technology meets it. The window tells it what it
// has just shown (a face, a counter, the field); it keeps what the screen
// shows, answers the accessible objects of the window image from it and
// sends their events. It never draws: with no screen reader asking, the
// window and its pixels are exactly what they would be without it.
class AccessibleGame {
public:
    // labels: where the window puts each cell's number, as it computes them
    // for every new game.
    AccessibleGame(Game& game, WindowImage& image, const CellArray<TFieldPoint>& labels);
    ~AccessibleGame();
    AccessibleGame(const AccessibleGame&) = delete;
    AccessibleGame& operator=(const AccessibleGame&) = delete;

    // What the screen shows: in a pause, the game with every cell covered,
    // so that no number and no mark can be read from the hidden field.
    const GameState& State() const { return paused_ ? hidden_ : game_.State(); }
    Face ShownFace() const { return face_; }
    bool FaceButtonDown() const { return faceDown_; }
    // The end of the game as last announced, won or lost; Normal while a
    // game goes on.
    Face AnnouncedEnd() const { return end_; }
    // The last news told; empty before the first.
    const QString& News() const { return news_; }
    // Where the cell's number goes on the field.
    TFieldPoint LabelPoint(int32_t cell) const { return labels_[cell]; }
    int CounterValue(Counter which) const;
    // The cell's box on the window image, in image pixels: every pixel its
    // outline reaches.
    QRect CellBox(int32_t cell) const;
    // The cell under an image pixel of the field, 0 outside it.
    int32_t CellAt(QPoint pixel) const;
    // The cell the keys act on; 0 before the first game.
    int32_t FocusCell() const;
    // The cell's name as the screen shows it: with its chance of a mine
    // while the odds are shown over a covered cell.
    QString CellName(int32_t cell) const;
    WindowImage& Image() const { return image_; }

    // What the player can do; each runs once the screen reader's request
    // has been answered, since a move may open a modal prompt or search for
    // a new game.
    void Open(int32_t cell);
    void Mark(int32_t cell);
    void OpenAround(int32_t cell);
    void NewGame();

    // Tells a screen reader news that no focus change carries: what a key
    // did, a pause, a new game. Empty news is none.
    void Announce(const QString& news);

    // Told by the window after it has drawn.
    // down: the face button is shown held.
    void FaceShown(Face face, bool down = false);
    void CounterDrawn(Counter which, int value);
    void BoardDrawn();
    // A new game is set up, its label points placed; it is told once the
    // focus has moved to its first cell.
    void NewGameShown(bool withoutGuessing);
    // The field was hidden for a pause, or shown again (also after a redraw
    // while hidden).
    void PauseShown(bool paused);
    void FocusMoved(int32_t cell, bool ringShown);
    // Tells the focus cell again, as when the image gets the keyboard.
    void TellFocus();

    // Keys have been played with in this run, or a screen reader listens.
    bool KeysInUse() const;

private:
    // What a cell's name and description depend on.
    struct CellLook {
        TCellState State = TCellState::csCovered;
        int32_t Mines = 0;
        uint64_t Neighbours = 0;         // a CellSet of the solver
        std::optional<int32_t> Percent;  // while the odds are shown
        friend bool operator==(const CellLook&, const CellLook&) = default;
    };
    CellLook LookOf(int32_t cell) const;
    void Later(std::function<void()> move);
    void Later(void (Game::*move)(int32_t), int32_t cell);
    void TellFace();
    void TellEnd(Face end);
    void TellClock();
    WindowImageAccessible* Interface() const;
    static void Send(QAccessibleInterface* target, QAccessible::Event event);

    Game& game_;
    WindowImage& image_;
    Face face_ = Face::Normal;
    Face toldFace_ = Face::Normal;  // the face a screen reader last heard of
    bool faceTold_ = true;          // no telling of the face is on its way
    bool faceDown_ = false;
    int mines_ = 0;
    int clock_ = 0;
    int toldClock_ = 0;  // the time a screen reader last heard of
    Face end_ = Face::Normal;
    int32_t focus_ = 0;
    bool keysUsed_ = false;
    CellArray<CellLook> shown_;
    bool paused_ = false;
    GameState hidden_;         // what State() gives in a pause
    bool lostUntold_ = false;  // lost, told once the exploded mine is drawn
    QString news_;
    const CellArray<TFieldPoint>& labels_;
    std::optional<CellArray<int32_t>> odds_;  // as the field last showed them
};

}  // namespace zandvonk
