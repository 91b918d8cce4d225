// The calls the page makes into the game, with plain numbers and C strings.
// A string handed back stays valid until the next call that hands one back.
#include <emscripten/emscripten.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/deal_timing.h"
#include "game/game.h"
#include "game_state/focus_moves.h"
#include "game_state/game_state.h"
#include "generator/fast_board_generator.h"
#include "model/board_image.h"
#include "model/store_record.h"
#include "model/window_layout.h"
#include "render/render_options.h"
#include "render/sample_picture.h"
#include "web/web_glyphs.h"
#include "web/web_shell.h"

using namespace zandvonk;

namespace {

// The one game of the page: a call is the page's, so the shell lives as
// long as the page does.
WebShell& Shell(std::unique_ptr<WebShell>* start = nullptr) {
    static std::unique_ptr<WebShell> shell;
    if (start != nullptr) {
        shell = std::move(*start);
    }
    return *shell;
}

const char* HandBack(std::string text) {
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

MouseButtons ButtonsOf(int mask) {
    // The page passes the pointer event's own mask: 1 left, 2 right, 4 middle.
    return {.Left = (mask & 1) != 0, .Right = (mask & 2) != 0, .Middle = (mask & 4) != 0};
}

PlayMode ModeOf(int mode) {
    return mode == 1 ? PlayMode::WithoutGuessing : PlayMode::Normal;
}

// A 64-bit FNV-1a over bytes, as hex, to compare boards with the desktop's.
std::string Fnv1a(std::span<const uint8_t> bytes) {
    uint64_t hash = 0xCBF29CE484222325u;
    for (const uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001B3u;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = Digits[hash & 15u];
        hash >>= 4;
    }
    return text;
}

}  // namespace

extern "C" {

// The session seeds the mines and the boards from the clock, as on the
// desktop.
EMSCRIPTEN_KEEPALIVE void zv_start(const char* folder, const char* pauseWord) {
    auto shell = std::make_unique<WebShell>(folder, pauseWord);
    Shell(&shell);
}

EMSCRIPTEN_KEEPALIVE const uint32_t* zv_image() {
    return Shell().Image().Data();
}
EMSCRIPTEN_KEEPALIVE int zv_image_changed() {
    return Shell().TakeChanged() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zv_mouse(int kind, int buttons, int x, int y) {
    Game& game = Shell().TheGame();
    if (kind == 0) {
        game.Image1MouseDown(ButtonsOf(buttons), x, y);
    } else if (kind == 1) {
        game.Image1MouseMove(ButtonsOf(buttons), x, y);
    } else {
        game.Image1MouseUp(ButtonsOf(buttons), x, y);
    }
}

// 0-3 the arrows (left, right, up, down), 4 Home, 5 Space or Enter, 6 F.
EMSCRIPTEN_KEEPALIVE void zv_key(int key) {
    WebShell& shell = Shell();
    Game& game = shell.TheGame();
    if (game.Paused()) {
        return;
    }
    if (key >= 0 && key <= 3) {
        game.ArrowKey(static_cast<Arrow>(key), shell.Field().LabelPoints);
    } else if (key == 4) {
        game.HomeKey();
    } else if (key == 5) {
        game.OpenKey();
    } else if (key == 6) {
        game.MarkKey();
    }
}

// What a screen reader's action does on a cell: 0 open, 1 mark, 2 focus only.
EMSCRIPTEN_KEEPALIVE void zv_cell_action(int cell, int action) {
    Game& game = Shell().TheGame();
    if (cell < 1 || cell > CellCount || game.Paused()) {
        return;
    }
    if (action == 0) {
        game.OpenByKey(cell);
    } else if (action == 1) {
        game.MarkByKey(cell);
    } else {
        game.SetFocusCell(cell);
    }
}

EMSCRIPTEN_KEEPALIVE void zv_new_game(int byMouse) {
    WebShell& shell = Shell();
    if (byMouse != 0) {
        shell.TheGame().HideFocusRing();
    }
    shell.TheSession().NewGame();
}

// The cell under an image pixel, 0 outside the field.
EMSCRIPTEN_KEEPALIVE int zv_cell_at(int x, int y) {
    return InFieldArea(x, y) ? Shell().TheGame().CellAt(x, y) : 0;
}

// A menu command chosen with the mouse takes the keyboard's ring away.
EMSCRIPTEN_KEEPALIVE void zv_hide_focus_ring() {
    Shell().TheGame().HideFocusRing();
}

EMSCRIPTEN_KEEPALIVE void zv_tick() {
    Shell().TheSession().Tick();
}

// 0 unpause, 1 pause (as a hidden tab does, a minimised window's), 2 the
// other.
EMSCRIPTEN_KEEPALIVE void zv_pause(int how) {
    Session& session = Shell().TheSession();
    if (how == 1) {
        session.Minimised();
    } else if (how == 2 || session.TheGame().Paused()) {
        session.SwitchPause();
    }
}

EMSCRIPTEN_KEEPALIVE void zv_question_marks(int on) {
    Shell().TheSession().SetQuestionMarks(on != 0);
}
EMSCRIPTEN_KEEPALIVE void zv_without_guessing(int on) {
    Shell().TheSession().SetWithoutGuessing(on != 0);
}

// Bits: 1 paused, 2 game over, 4 won, 8 without guessing (the menu's),
// 16 question marks, 32 the focus ring shown, 64 the game running its clock.
EMSCRIPTEN_KEEPALIVE int zv_flags() {
    WebShell& shell = Shell();
    const Game& game = shell.TheGame();
    const GameState& state = game.State();
    return (game.Paused() ? 1 : 0) | (state.GameOver ? 2 : 0) | (state.GameWon ? 4 : 0) |
           (shell.TheSession().WithoutGuessing() ? 8 : 0) | (state.QuestionMarks ? 16 : 0) |
           (game.FocusRingShown() ? 32 : 0) | (state.ClockRunning ? 64 : 0);
}

// 0 mines left as the counter shows them, 1 seconds, 2 the focus cell,
// 3 the mode of the game on screen (1 without guessing).
EMSCRIPTEN_KEEPALIVE int zv_number(int which) {
    const Game& game = Shell().TheGame();
    switch (which) {
        case 0:
            return game.State().MinesUnflagged;
        case 1:
            return game.State().Seconds;
        case 2:
            return game.FocusCell();
        default:
            return game.GameMode() == PlayMode::WithoutGuessing ? 1 : 0;
    }
}

// A cell for the screen reader: its state (TCellState), and its mined
// neighbours in the bits from 8 on.
EMSCRIPTEN_KEEPALIVE int zv_cell(int cell) {
    const GameState& state = Shell().TheGame().State();
    return static_cast<int>(state.CellState[cell]) | (CountMinedNeighbours(state, cell) << 8);
}
EMSCRIPTEN_KEEPALIVE int zv_neighbours(int a, int b) {
    return a != b && IsNeighbour(Shell().TheGame().State(), a, b) ? 1 : 0;
}
// Where the cell's number goes, in field pixels, y upwards; 0 x, 1 y.
EMSCRIPTEN_KEEPALIVE double zv_label(int cell, int axis) {
    const TFieldPoint point = Shell().Field().LabelPoints[cell];
    return axis == 0 ? point.X : point.Y;
}

// The player's help. The hint's kind (Hint::Kind) is handed back; its
// cell, its percent, whether it uses the mine total and its proof's cells
// are read after it, one by one, for the page to word them.
EMSCRIPTEN_KEEPALIVE int zv_hint() {
    WebShell& shell = Shell();
    shell.TheSession().ShowHint();
    return static_cast<int>(shell.LastHint().What);
}
// 0 the cell, 1 the percent, 2 whether the mine total is used, 3 + n
// whether cell n is in the proof.
EMSCRIPTEN_KEEPALIVE int zv_hint_part(int which) {
    const Hint& hint = Shell().LastHint();
    switch (which) {
        case 0:
            return hint.Cell;
        case 1:
            return hint.Percent;
        case 2:
            return hint.UsesMineTotal ? 1 : 0;
        default:
            return HasCell(hint.Proof, which - 3) ? 1 : 0;
    }
}
// The look back: how many risky moves it has; then each one's fields by
// zv_risky_move, and zv_needed_guess.
EMSCRIPTEN_KEEPALIVE int zv_look_back() {
    WebShell& shell = Shell();
    shell.TheSession().ShowLookBack();
    return static_cast<int>(shell.LastLookBack().Risky.size());
}
// 0 the move, 1 the cell, 2 its percent, 3 whether it was mined, 4 the
// safest cell, 5 its percent.
EMSCRIPTEN_KEEPALIVE int zv_risky_move(int index, int which) {
    const MoveReview& move = Shell().LastLookBack().Risky.at(static_cast<std::size_t>(index));
    const std::array<int32_t, 6> fields{move.Move,          move.Cell,       move.Percent,
                                        move.Mined ? 1 : 0, move.SafestCell, move.SafestPercent};
    return fields.at(static_cast<std::size_t>(which));
}
EMSCRIPTEN_KEEPALIVE int zv_needed_guess() {
    return Shell().LastLookBack().NeededGuess ? 1 : 0;
}
// 1 once after a lost game: its look back is there to be asked for.
EMSCRIPTEN_KEEPALIVE int zv_take_look_back_offered() {
    return Shell().TakeLookBackOffered() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void zv_same_board(int byMouse) {
    Shell().TheSession().SameBoardAgain(byMouse != 0);
}
EMSCRIPTEN_KEEPALIVE void zv_odds_shown(int on) {
    Shell().SetOddsShown(on != 0);
}
// Every cell's chance of a mine in whole per cent (from cell 1 on), -1
// where the odds do not show or the cell is open. The solver counts the
// placements once for the whole field, not once for each cell.
EMSCRIPTEN_KEEPALIVE const int32_t* zv_odds() {
    static std::array<int32_t, CellCount> table;
    table.fill(-1);
    const Game& game = Shell().TheGame();
    const std::optional<CellArray<int32_t>> odds = game.OddsShown() ? game.Odds() : std::nullopt;
    for (int32_t cell = 1; odds && cell <= CellCount; ++cell) {
        if (game.State().CellState[cell] != TCellState::csOpened) {
            table[static_cast<std::size_t>(cell - 1)] = (*odds)[cell];
        }
    }
    return table.data();
}

// Bits: 1 the store file, 2 the mode file, 4 the statistics file.
EMSCRIPTEN_KEEPALIVE int zv_take_saves() {
    int bits = 0;
    for (const WebFile file : Shell().TakeSaves()) {
        bits |= 1 << static_cast<int>(file);
    }
    return bits;
}
// The page's locked turn for a file; for the statistics it also reads back
// the counts as the file holds them, other tabs' games included. Why the
// save wrote nothing, for the page to word: "system:" and the
// system's text, "busy:", or "link:" and the link; nothing when it saved.
EMSCRIPTEN_KEEPALIVE const char* zv_save(int file) {
    const std::optional<SaveError> error = Shell().Save(static_cast<WebFile>(file));
    if (!error) {
        return nullptr;
    }
    switch (error->What) {
        case SaveError::Kind::System:
            return HandBack("system:" + error->SystemText);
        case SaveError::Kind::LockBusy:
            return HandBack("busy:");
        case SaveError::Kind::RefusedLink:
            return HandBack("link:" + error->Link.string());
    }
    return HandBack("system:");
}
// The rank of a new best time whose name is asked for (the bits from 8 on
// its list's mode), or 0.
EMSCRIPTEN_KEEPALIVE int zv_take_prompt() {
    const std::optional<NamePrompt> prompt = Shell().TakePrompt();
    if (!prompt) {
        return 0;
    }
    return prompt->Rank | ((prompt->Mode == PlayMode::WithoutGuessing ? 1 : 0) << 8);
}
EMSCRIPTEN_KEEPALIVE void zv_name_given(const char* name) {
    Shell().NameGiven(name);
}
// -1 none, else the list to show (1 without guessing).
EMSCRIPTEN_KEEPALIVE int zv_take_list_shown() {
    const std::optional<PlayMode> list = Shell().TakeBestTimesShown();
    return list ? (*list == PlayMode::WithoutGuessing ? 1 : 0) : -1;
}
EMSCRIPTEN_KEEPALIVE int zv_score_seconds(int mode, int rank) {
    return Shell().TheSession().ScoresOf(ModeOf(mode))[rank].Seconds;
}
EMSCRIPTEN_KEEPALIVE const char* zv_score_name(int mode, int rank) {
    return HandBack(Shell().TheSession().ScoresOf(ModeOf(mode))[rank].NameUtf8());
}
EMSCRIPTEN_KEEPALIVE int zv_highlight() {
    return Shell().TheSession().Records().HighlightRank;
}
// The list opened from the menu shows no new entry.
EMSCRIPTEN_KEEPALIVE void zv_clear_highlight() {
    Shell().TheSession().Records().HighlightRank = 0;
}
EMSCRIPTEN_KEEPALIVE void zv_reset_scores(int mode) {
    Shell().ResetBestTimes(ModeOf(mode));
}
// 0 played, 1 won, 2 current streak, 3 longest streak, 4 seconds of the wins.
EMSCRIPTEN_KEEPALIVE int zv_statistic(int mode, int which) {
    const ModeStatistics& counts =
        StatisticsOf(Shell().TheSession().Statistics().Record(), ModeOf(mode));
    const int values[] = {counts.Played, counts.Won, counts.CurrentStreak, counts.LongestStreak,
                          counts.WonSeconds};
    return which >= 0 && which < 5 ? values[which] : 0;
}
EMSCRIPTEN_KEEPALIVE void zv_reset_statistics() {
    Shell().ResetStatistics();
}

// The ring between the page's events: one board into an empty slot; 0 when
// every slot was full.
EMSCRIPTEN_KEEPALIVE int zv_fill_slot() {
    return Shell().TheSession().FillOneSlot() ? 1 : 0;
}

// For the tests: how many of the ring's slots hold a ready board.
EMSCRIPTEN_KEEPALIVE int zv_ready_boards() {
    return Shell().ReadyBoards();
}

// For the tests, which play a game by its answers: whether cell is mined.
EMSCRIPTEN_KEEPALIVE int zv_mined(int cell) {
    return Shell().TheGame().State().Mined[cell] ? 1 : 0;
}

// For the tests: where each arrow takes the focus from each cell of the
// board on screen, 4 numbers a cell (left, right, up, down) from cell 1 on.
EMSCRIPTEN_KEEPALIVE const int32_t* zv_focus_moves() {
    static std::array<int32_t, 4 * CellCount> table;
    WebShell& shell = Shell();
    const FocusMoves moves =
        ComputeFocusMoves(shell.TheGame().State().GameBoard, shell.Field().LabelPoints);
    for (int32_t cell = 1; cell <= CellCount; ++cell) {
        for (int arrow = 0; arrow < 4; ++arrow) {
            table[static_cast<std::size_t>((cell - 1) * 4 + arrow)] =
                moves.Move(cell, static_cast<Arrow>(arrow));
        }
    }
    return table.data();
}

// For the benchmarks: the desktop benchmark's timings (deal_timing.h) in
// the page, count milliseconds from kind 0 boards or 1 deals without
// guessing; they stay until the next call.
EMSCRIPTEN_KEEPALIVE const double* zv_time_work(int kind, uint32_t seed, int count) {
    static std::vector<double> millis;
    millis = kind == 0 ? TimeBoards(seed, count) : TimeDealsWithoutGuessing(seed, count);
    return millis.data();
}

// For the tests and benchmarks. The boards of a seed, as the desktop's
// board tool writes them, hashed.
EMSCRIPTEN_KEEPALIVE const char* zv_boards_hash(uint32_t seed, int count) {
    SeededRandom random(seed);
    const std::atomic<bool> stop{false};
    auto generator = std::make_unique<FastBoardGenerator>();
    std::vector<uint8_t> images(static_cast<std::size_t>(count) * MinefieldImageSize);
    for (int k = 0; k < count; ++k) {
        generator->GenerateBoard(random, stop);
        WriteMinefieldImage(generator->WorkBoard,
                            std::span<uint8_t, MinefieldImageSize>(
                                images.data() + static_cast<std::size_t>(k) * MinefieldImageSize,
                                MinefieldImageSize));
    }
    return HandBack(Fnv1a(images));
}

// The render tool's picture of the board on screen, drawn over the window
// image: open 0 covered, 1 all, 2 won, 3 lost; focus rings 0 none, 1 all.
EMSCRIPTEN_KEEPALIVE void zv_draw_sample(int open, uint32_t minesSeed, int clock, int focus) {
    render_tool::RenderOptions options;
    options.open = static_cast<render_tool::RenderOptions::Opened>(open);
    options.minesSeed = minesSeed;
    options.clock = clock;
    options.focus = focus != 0 ? render_tool::FocusRings::All : render_tool::FocusRings::None;
    WebShell& shell = Shell();
    const GlyphTableSource text(WebGlyphTable());
    render_tool::FocusSample sample;
    const Bitmap picture = render_tool::DrawSamplePicture(
        shell.TheGame().State().GameBoard, options, text, WebShell::FormColour(), sample);
    shell.ShowPicture(picture);
}

}  // extern "C"
