#include "web/web_shell.h"

#include <utility>

#include "generator/board_ring.h"
#include "render/pause_picture.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"
#include "store/store_file.h"
#include "web/web_glyphs.h"

namespace zandvonk {

namespace {

WebFile FileOf(PlayMode list) {
    return list == PlayMode::WithoutGuessing ? WebFile::Mode : WebFile::Store;
}

}  // namespace

WebShell::WebShell(const std::string& folder, const std::string& pauseWord)
    : pauseWord_(pauseWord),
      text_(WebGlyphTable()),
      faces_(MakeFaces()),
      image_(ImageWidth, ImageHeight),
      session_(std::make_unique<Session>(*this, folder + "/" + std::string(StoreFileName))) {
    // The file as the page loaded it from storage has had its turn.
    turnedStatistics_ = session_->Statistics().Record();
    Canvas image = ImageCanvas();
    DrawFrame(image, FormColour());
    session_->Start(true);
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

int WebShell::ReadyBoards() const {
    int ready = 0;
    for (int k = 1; k <= SlotCount; ++k) {
        ready += session_->Ring().IsFull(k) ? 1 : 0;
    }
    return ready;
}

// The page has no events to hand out from inside a call; what the game
// waits for here is a board, and one is built at once.
void WebShell::ProcessPendingEvents() {
    if (!session_->Ring().AnyFull()) {
        session_->FillOneSlot();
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
    field_.ComputeLabelPoints(TheGame().State().GameBoard);
    oddsBoardStale_ = true;
}

void WebShell::ClearBoardBitmap() {
    field_.ClearBoardBitmap();
}

void WebShell::DrawBorders() {
    field_.DrawBorders();
}

void WebShell::DrawBoard(int pressedCell) {
    const Game& game = TheGame();
    field_.DrawBoard(game.State(), pressedCell, image_);
    // Onto the field before the focus ring keeps what lies under it.
    if (game.OddsShown() && !game.State().GameOver) {
        if (oddsBoardStale_) {
            oddsView_.NewBoard(game.State().GameBoard, field_);
            oddsBoardStale_ = false;
        }
        oddsView_.Draw(field_, game.State(), game.Odds(), image_);
    }
    focusOverlay_.FieldShown(field_, game.State().GameBoard, image_);
    if (game.Paused()) {
        ShowPause(true);
    }
    changed_ = true;
}

void WebShell::SetOddsShown(bool shown) {
    session_->SetOddsShown(shown);
    DrawBoard(0);
}

void WebShell::FocusChanged(int32_t cell, bool ringShown) {
    const Game& game = TheGame();
    focusOverlay_.Move(field_, game.State().GameBoard, cell, ringShown, image_);
    if (game.Paused()) {
        ShowPause(true);
    }
    changed_ = true;
}

void WebShell::ShowPause(bool paused) {
    if (paused) {
        DrawPausePicture(image_, &text_, pauseWord_);
    } else {
        field_.ShowBoard(image_);
        focusOverlay_.FieldShown(field_, TheGame().State().GameBoard, image_);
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

// The time went in under the default name; the renamed entry is saved
// again in the page's turn.
void WebShell::NameGiven(const std::string& name) {
    if (!namedList_) {
        return;
    }
    const PlayMode list = *std::exchange(namedList_, std::nullopt);
    const int32_t rank = session_->Records().HighlightRank;
    if (rank >= 1 && rank <= ScoreCount) {
        session_->ScoresOf(list)[rank].SetNameUtf8(name);
        AskSave(FileOf(list));
    }
}

void WebShell::ShowBestTimes(PlayMode mode) {
    shownList_ = mode;
}

void WebShell::ResetBestTimes(PlayMode mode) {
    ResetScores(session_->ScoresOf(mode));
    session_->Records().HighlightRank = 0;
    session_->BestTimesReset(mode);
}

void WebShell::ResetStatistics() {
    session_->ResetStatistics();
    AskSave(WebFile::Statistics);
}

void WebShell::Tell(const Message& message) {
    switch (message.Kind) {
        case MessageKind::SaveFailed:
            told_ = message.Failure;
            break;
        case MessageKind::Hint:
            hint_ = message.Hint;
            break;
        case MessageKind::LookBack:
            review_ = message.Review;
            break;
        case MessageKind::LookBackOffered:
            lookBackOffered_ = true;
            break;
    }
}

bool WebShell::SaveAtOnce(PlayMode list) {
    AskSave(FileOf(list));
    return false;
}

// A task runs after the call that posted it, before the page hears back.
void WebShell::Post(std::function<void()> task) {
    posted_.push_back(std::move(task));
}

void WebShell::RunPosted() {
    while (!posted_.empty()) {
        std::vector<std::function<void()>> tasks = std::exchange(posted_, {});
        for (const std::function<void()>& task : tasks) {
            task();
        }
    }
}

void WebShell::AskSave(WebFile file) {
    for (const WebFile asked : saves_) {
        if (asked == file) {
            return;
        }
    }
    saves_.push_back(file);
}

// The session's writes of counted games wait for the statistics file's
// turn; counts that changed since its last turn are due for another,
// counted as turned now, so that it is asked for once.
std::vector<WebFile> WebShell::TakeSaves() {
    RunPosted();
    if (session_->Statistics().Record() != turnedStatistics_) {
        turnedStatistics_ = session_->Statistics().Record();
        AskSave(WebFile::Statistics);
    }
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

std::optional<SaveError> WebShell::Save(WebFile file) {
    told_.reset();
    switch (file) {
        case WebFile::Store:
            session_->SaveStoreFile();
            break;
        case WebFile::Mode:
            session_->SaveModeFile();
            break;
        case WebFile::Statistics:
            // The counts read back hold what other tabs added; that needs
            // no turn of its own.
            turnedStatistics_ = session_->FreshStatistics();
            break;
    }
    RunPosted();
    return std::exchange(told_, std::nullopt);
}

}  // namespace zandvonk
