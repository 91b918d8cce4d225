#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "model/statistics_record.h"
#include "render/bitmap.h"
#include "render/faces.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/glyph_table.h"
#include "render/odds_view.h"
#include "session/session.h"
#include "session/session_shell.h"
#include "store/save_error.h"

namespace zandvonk {

// What the page asks the shell to keep: each is one of the three files.
enum class WebFile : int { Store = 0, Mode = 1, Statistics = 2 };

// The browser's shell over the session: the window image, and the page's
// turns for the three files. The session decides what is saved and when,
// as on the desktop; the page (src/web/page) keeps the files in the
// browser's storage, so each save the session makes is made once more in
// the page's turn, under the lock its tabs share, over the file read afresh
// from storage, and then copied there.
class WebShell final : public SessionShell {
public:
    // folder holds the three files as the page loaded them.
    WebShell(const std::string& folder, const std::string& pauseWord);

    // The desktop's window frame takes the button colour of Qt's own
    // palette, which is this one wherever no desktop theme changes it.
    static constexpr Color FormColour() { return Rgb(0xEF, 0xEF, 0xEF); }

    Session& TheSession() { return *session_; }
    Game& TheGame() { return session_->TheGame(); }
    // A picture in place of the window image, until the game draws again.
    void ShowPicture(const Bitmap& picture);
    const Bitmap& Image() const { return image_; }
    // Whether the image changed since the page last took it.
    bool TakeChanged();
    int ReadyBoards() const;

    // The page's locked turn for one file, after it read the file afresh
    // from storage into the folder: the session's save of it (for the
    // statistics, the writes that wait and the counts read back); why it
    // wrote nothing, or nothing.
    std::optional<SaveError> Save(WebFile file);
    // The name the player gave for the time just entered (under the default
    // name until then): the entry is renamed and saved again.
    void NameGiven(const std::string& name);
    void ResetBestTimes(PlayMode mode);
    void ResetStatistics();
    const FieldPicture& Field() const { return field_; }
    // What the shell has for the page since it last asked: the files whose
    // turn is due, a name prompt, a best-times list to show.
    std::vector<WebFile> TakeSaves();
    std::optional<NamePrompt> TakePrompt();
    std::optional<PlayMode> TakeBestTimesShown();
    // The hint the session last told, for the page to word.
    const Hint& LastHint() const { return hint_; }
    // The odds on the field, or not, drawn at once.
    void SetOddsShown(bool shown);
    // The look back the session last told, and whether one was offered
    // since the page last asked.
    const GameReview& LastLookBack() const { return review_; }
    bool TakeLookBackOffered() { return std::exchange(lookBackOffered_, false); }

    // SessionShell on the window image.
    void ShowFace(Face face) override;
    void RaiseFaceButton() override;
    void PressFaceButton() override;
    void DrawCounter(Counter which, int value) override;
    void ComputeLabelPoints() override;
    void ClearBoardBitmap() override;
    void DrawBorders() override;
    void DrawBoard(int pressedCell) override;
    void SetBusyCursor(bool /*busy*/) override {}
    void ProcessPendingEvents() override;
    std::optional<std::string> AskName(const NamePrompt& prompt) override;
    void ShowBestTimes(PlayMode mode) override;
    void ShowPause(bool paused) override;
    void FocusChanged(int32_t cell, bool ringShown) override;
    void Tell(const Message& message) override;
    // The page has one thread: nothing else can hold a lock meanwhile.
    void KeepShowingWhileWaiting() override {}
    void Post(std::function<void()> task) override;
    bool SaveAtOnce(PlayMode list) override;

private:
    void AskSave(WebFile file);
    void RunPosted();
    Canvas ImageCanvas();

    std::string pauseWord_;
    GlyphTableSource text_;
    FieldPicture field_{&text_};
    FaceBitmaps faces_;
    Bitmap image_;
    FocusOverlay focusOverlay_;
    OddsView oddsView_;
    bool oddsBoardStale_ = true;  // the odds' plates are laid out for another board
    bool changed_ = true;
    std::vector<WebFile> saves_;
    std::optional<NamePrompt> prompt_;
    std::optional<PlayMode> shownList_;
    std::optional<PlayMode> namedList_;  // the list whose new entry waits for its name
    std::optional<SaveError> told_;      // why the session's last save failed
    Hint hint_;
    GameReview review_;
    bool lookBackOffered_ = false;
    std::vector<std::function<void()>> posted_;
    // The counts the statistics file last had its turn for, to see a change.
    StatisticsRecord turnedStatistics_;
    std::unique_ptr<Session> session_;  // last: it draws through the members above
};

}  // namespace zandvonk
