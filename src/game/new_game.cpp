#include <memory>

#include "game/game.h"
#include "game_state/mine_placement.h"
#include "generator/take_board.h"
#include "solver/placement_search.h"

namespace zandvonk {

namespace {

// Set while a new game is being dealt, also when the dealing ends early.
class DealingMark {
public:
    explicit DealingMark(bool& dealing) : dealing_(dealing) { dealing_ = true; }
    ~DealingMark() { dealing_ = false; }
    DealingMark(const DealingMark&) = delete;
    DealingMark& operator=(const DealingMark&) = delete;

private:
    bool& dealing_;
};

}  // namespace

void Game::NewGame() {
    // A new game asked for while one is dealt (F2 pressed again at the
    // hourglass, or held down) is the game already coming. Run inside the
    // wait, each would wait in its turn, with the next one inside it, until
    // a flood of them ran the stack out.
    if (dealing_) {
        return;
    }
    const DealingMark dealing(dealing_);
    // A change of mode meanwhile asked for a game of the new mode: the deal
    // of the old one gives way and the new mode's is dealt.
    while (!DealNewGame(mode_)) {
    }
}

bool Game::DealNewGame(PlayMode mode) {
    // 1. The face button pops up with the normal face.
    view_.RaiseFaceButton();
    // 2. Hourglass while a board may have to be awaited, or mines searched.
    view_.SetBusyCursor(true);
    // 3. Take a ready board; window events run meanwhile, on the game on
    // screen. Without guessing its mines come with it, found while the
    // events go on; so the board and mines are dealt aside, and only a
    // complete deal replaces the game.
    auto dealt = std::make_unique<GameState>();
    const bool taken = mode == PlayMode::WithoutGuessing
                           ? DealWithoutGuessing(*dealt)
                           : TakeBoard(
                                 ring_, [this] { view_.ProcessPendingEvents(); }, dealt->GameBoard);
    if (mode_ != mode) {
        return false;
    }
    if (!taken) {
        // The generator is gone (the window closing) and no board is left,
        // or the search was told to stop: keep the old game.
        view_.SetBusyCursor(false);
        return true;
    }
    SetUpBoard(mode, dealt->GameBoard, false, [&] {
        // 8. Mines; without guessing, those found with the board.
        if (mode == PlayMode::WithoutGuessing) {
            state_.Mined = dealt->Mined;
            state_.MinesPlaced = MineCount;
            startCell_ = dealtStart_;
        } else {
            state_.MinesPlaced = PlaceMines();
        }
    });
    return true;
}

void Game::SetUpBoard(PlayMode mode, const TBoard& board, bool repeated,
                      const std::function<void()>& placeMines) {
    // The game on screen is discarded now, so it counts now when it was
    // played; its pause ends with it.
    CountIfLeft();
    left_ = false;
    unpausingPress_ = false;
    Unpause();
    state_.GameBoard = board;
    repeated_ = repeated;
    moves_.clear();
    assisted_ = oddsShown_;
    // 4. Where the numbers and icons go.
    view_.ComputeLabelPoints();
    // 5. Everything covered.
    state_.CellState.Fill(TCellState::csCovered);
    // 6. A clean field with its outlines.
    view_.ClearBoardBitmap();
    view_.DrawBorders();
    // 7. The board is in; normal cursor.
    view_.SetBusyCursor(false);
    // 8. Mines.
    placeMines();
    // The keyboard starts where the game does, before the field is shown
    // with its ring.
    focusCell_ = startCell_;
    focusMoves_.reset();
    view_.FocusChanged(focusCell_, focusRingShown_);
    // 9. Counters.
    state_.MinesUnflagged = state_.MinesPlaced;
    state_.SafeLeft = CellCount - state_.MinesPlaced;
    state_.FalseFlags = 0;
    // 10. The mine counter.
    view_.DrawCounter(Counter::Mines, state_.MinesUnflagged);
    // 11. Nothing pressed; show the field.
    state_.HotCell = 0;
    view_.DrawBoard(0);
    // 12. The clock waits for the first press in the field.
    state_.ClockRunning = false;
    state_.Seconds = 0;
    view_.DrawCounter(Counter::Clock, 0);
    // 13. Play.
    state_.GameOver = false;
    state_.GameWon = false;
    gameMode_ = mode;
    view_.GameRunningChanged(true);
}

// Boards from the ring, each with up to PlacementsPerBoard placements from
// the game's random source, until one needs no guess. The window handles its
// events while the search goes on, whenever SearchEventInterval has passed,
// and once more when a board is given up; a stop request (the window
// closing) or a change of mode ends it. False when it ended without a deal.
bool Game::DealWithoutGuessing(GameState& dealt) {
    const auto goOn = [this] {
        view_.ProcessPendingEvents();
        return !ring_.StopRequested() && mode_ == PlayMode::WithoutGuessing;
    };
    EventPacer pacer(searchClock_);
    const auto goOnWhenDue = [&] { return !pacer.Due() || goOn(); };
    for (;;) {
        if (!TakeBoard(
                ring_, [this] { view_.ProcessPendingEvents(); }, dealt.GameBoard)) {
            return false;
        }
        const PlacementSearch search =
            SearchPlacement(dealt, random_, PlacementsPerBoard, goOnWhenDue);
        switch (search.End) {
            case SearchEnd::Found:
                dealtStart_ = search.Start;
                return true;
            case SearchEnd::Stopped:
                return false;
            case SearchEnd::AttemptsUsed:
                pacer.Restart();
                if (!goOn()) {
                    return false;
                }
                break;
        }
    }
}

int32_t Game::PlaceMines() {
    startCell_ = PlaceMinesAroundStart(state_, random_);
    return MineCount;
}

}  // namespace zandvonk
