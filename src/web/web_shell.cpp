#include "web/web_shell.h"

#include <atomic>
#include <utility>

#include "generator/slot_check.h"
#include "model/window_layout.h"
#include "render/pause_picture.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"
#include "store/mode_file.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "web/web_glyphs.h"

namespace zandvonk {

namespace {

std::string InFolder(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name);
}

}  // namespace

WebShell::WebShell(const std::string& folder, uint32_t minesSeed, uint32_t boardsSeed,
                   const std::string& pauseWord)
    : folder_(folder),
      pauseWord_(pauseWord),
      keeper_(InFolder(folder, StoreFileName)),
      modeKeeper_(InFolder(folder, ModeFileName)),
      minesRandom_(minesSeed),
      boardsRandom_(boardsSeed),
      text_(WebGlyphTable()),
      faces_(MakeFaces()),
      image_(ImageWidth, ImageHeight),
      game_(*this, ring_, minesRandom_, records_) {
    // As the desktop's start: the files or their defaults, a ready slot that
    // its seeds do not build counting as empty.
    keeper_.Load(records_.Store);
    EmptySlotsNotBuiltFromTheirSeeds(records_.Store.Slots);
    modeKeeper_.Load(records_.Mode);
    statistics_ = ReadStatisticsFile(InFolder(folder_, StatisticsFileName)).Record;
    game_.MutableState().QuestionMarks = true;
    game_.SetPlayMode(records_.Mode.WithoutGuessing ? PlayMode::WithoutGuessing : PlayMode::Normal);
    Canvas image = ImageCanvas();
    DrawFrame(image, FormColour());
    game_.NewGame();
}

Canvas WebShell::ImageCanvas() {
    return Canvas(image_, &text_);
}

void WebShell::ShowPicture(const Bitmap& picture) {
    image_ = picture;
    changed_ = true;
}

bool WebShell::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

bool WebShell::FillOneSlot() {
    for (int k = 1; k <= SlotCount; ++k) {
        if (!ring_.IsFull(k)) {
            const std::atomic<bool> never{false};
            generator_.GenerateBoard(boardsRandom_, never);
            ring_.Publish(k, generator_.WorkBoard);
            return true;
        }
    }
    return false;
}

int WebShell::ReadyBoards() const {
    int ready = 0;
    for (int k = 1; k <= SlotCount; ++k) {
        ready += ring_.IsFull(k) ? 1 : 0;
    }
    return ready;
}

// The page has no events to hand out from inside a call; what the game
// waits for here is a board, and one is built at once.
void WebShell::ProcessPendingEvents() {
    if (!ring_.AnyFull()) {
        FillOneSlot();
    }
}

void WebShell::ShowFace(Face face) {
    Canvas image = ImageCanvas();
    zandvonk::ShowFace(image, faces_, face);
    changed_ = true;
}

void WebShell::RaiseFaceButton() {
    Canvas image = ImageCanvas();
    zandvonk::RaiseFaceButton(image, faces_);
    changed_ = true;
}

void WebShell::PressFaceButton() {
    Canvas image = ImageCanvas();
    zandvonk::PressFaceButton(image, faces_);
    changed_ = true;
}

void WebShell::DrawCounter(Counter which, int value) {
    Canvas image = ImageCanvas();
    zandvonk::DrawCounter(image, which, value);
    changed_ = true;
}

void WebShell::ComputeLabelPoints() {
    field_.ComputeLabelPoints(game_.State().GameBoard);
}

void WebShell::ClearBoardBitmap() {
    field_.ClearBoardBitmap();
}

void WebShell::DrawBorders() {
    field_.DrawBorders();
}

void WebShell::DrawBoard(int pressedCell) {
    field_.DrawBoard(game_.State(), pressedCell, image_);
    focusOverlay_.FieldShown(field_, game_.State().GameBoard, image_);
    if (game_.Paused()) {
        ShowPause(true);
    }
    changed_ = true;
}

void WebShell::FocusChanged(int32_t cell, bool ringShown) {
    focusOverlay_.Move(field_, game_.State().GameBoard, cell, ringShown, image_);
    if (game_.Paused()) {
        ShowPause(true);
    }
    changed_ = true;
}

void WebShell::ShowPause(bool paused) {
    if (paused) {
        DrawPausePicture(image_, &text_, pauseWord_);
    } else {
        field_.ShowBoard(image_);
        focusOverlay_.FieldShown(field_, game_.State().GameBoard, image_);
    }
    changed_ = true;
}

// A page cannot wait for an answer inside a call: the time goes in at once
// under the default name, as a cancelled prompt gives it, and the page's
// prompt renames the entry when it is answered (NameGiven).
std::optional<std::string> WebShell::AskName(const NamePrompt& prompt) {
    prompt_ = prompt;
    namedList_ = prompt.Mode;
    return std::nullopt;
}

void WebShell::NameGiven(const std::string& name) {
    if (!namedList_) {
        return;
    }
    const PlayMode list = *std::exchange(namedList_, std::nullopt);
    const int32_t rank = records_.HighlightRank;
    if (list == highlightList_ && rank >= 1 && rank <= ScoreCount) {
        ScoresOf(list)[rank].SetNameUtf8(name);
        BestTimesChanged(list);
    }
}

void WebShell::BestTimesChanged(PlayMode mode) {
    highlightList_ = mode;
    AskSave(mode == PlayMode::WithoutGuessing ? WebFile::Mode : WebFile::Store);
}

void WebShell::ShowBestTimes(PlayMode mode) {
    shownList_ = mode;
}

void WebShell::GameCounted(const CountedGame& game) {
    uncounted_.push_back(game);
    CountGame(statistics_, game);
    AskSave(WebFile::Statistics);
}

void WebShell::AskSave(WebFile file) {
    for (const WebFile asked : saves_) {
        if (asked == file) {
            return;
        }
    }
    saves_.push_back(file);
}

std::vector<WebFile> WebShell::TakeSaves() {
    return std::exchange(saves_, {});
}

std::optional<NamePrompt> WebShell::TakePrompt() {
    return std::exchange(prompt_, std::nullopt);
}

std::optional<PlayMode> WebShell::TakeBestTimesShown() {
    // The list shows once its new entry has its name.
    if (namedList_) {
        return std::nullopt;
    }
    return std::exchange(shownList_, std::nullopt);
}

ScoreList& WebShell::ScoresOf(PlayMode mode) {
    return mode == PlayMode::WithoutGuessing ? records_.Mode.Scores : records_.Store.Scores;
}

std::optional<SaveError> WebShell::Save(WebFile file) {
    int32_t& rank = [&]() -> int32_t& {
        const PlayMode list = file == WebFile::Mode ? PlayMode::WithoutGuessing : PlayMode::Normal;
        if (list == highlightList_) {
            return records_.HighlightRank;
        }
        otherHighlight_ = 0;
        return otherHighlight_;
    }();
    const auto failure = [](const WriteResult& result) -> std::optional<SaveError> {
        if (result.Outcome == WriteOutcome::Failed) {
            return result.Error;
        }
        return std::nullopt;
    };
    switch (file) {
        case WebFile::Store:
            return failure(keeper_.Save(records_.Store.Scores, records_.Store.Slots, rank));
        case WebFile::Mode:
            return failure(modeKeeper_.Save(records_.Mode, rank));
        case WebFile::Statistics: {
            // The games counted since the last write go onto what the file
            // holds now, which other tabs may have added to.
            const std::vector<CountedGame> games = std::exchange(uncounted_, {});
            const bool reset = std::exchange(resetStatistics_, false);
            StatisticsRecord written;
            const WriteResult result = UpdateStatisticsFile(
                InFolder(folder_, StatisticsFileName),
                [&games, reset](StatisticsRecord& record) {
                    if (reset) {
                        record = {};
                    }
                    for (const CountedGame& game : games) {
                        CountGame(record, game);
                    }
                },
                written);
            if (result.Outcome == WriteOutcome::Failed) {
                uncounted_.insert(uncounted_.begin(), games.begin(), games.end());
                resetStatistics_ = resetStatistics_ || reset;
                return result.Error;
            }
            if (result.Outcome == WriteOutcome::Written) {
                statistics_ = written;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void WebShell::SetWithoutGuessing(bool on) {
    records_.Mode.WithoutGuessing = on;
    game_.SetPlayMode(on ? PlayMode::WithoutGuessing : PlayMode::Normal);
    game_.NewGame();
}

void WebShell::ResetBestTimes(PlayMode mode) {
    ResetScores(ScoresOf(mode));
    records_.HighlightRank = 0;
    BestTimesChanged(mode);
}

void WebShell::ReloadStatistics() {
    const StatisticsFileContent content = ReadStatisticsFile(InFolder(folder_, StatisticsFileName));
    statistics_ = resetStatistics_ ? StatisticsRecord{} : content.Record;
    for (const CountedGame& game : uncounted_) {
        CountGame(statistics_, game);
    }
}

void WebShell::ResetStatistics() {
    uncounted_.clear();
    resetStatistics_ = true;
    statistics_ = {};
    AskSave(WebFile::Statistics);
}

}  // namespace zandvonk
