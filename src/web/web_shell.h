#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/counted_game.h"
#include "game/game.h"
#include "game/game_records.h"
#include "game/game_view.h"
#include "generator/board_ring.h"
#include "generator/fast_board_generator.h"
#include "model/mode_record.h"
#include "model/random_source.h"
#include "model/statistics_record.h"
#include "model/store_record.h"
#include "render/bitmap.h"
#include "render/faces.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/glyph_table.h"
#include "store/mode_keeper.h"
#include "store/save_error.h"
#include "store/store_keeper.h"

namespace zandvonk {

// What the page asks the shell to keep: each is one of the three files.
enum class WebFile : int { Store = 0, Mode = 1, Statistics = 2 };

// The browser's shell over the game: the window image, the three files in
// the page's file system, and the ring filled between the page's events.
// The page (src/web/page) shows the image, passes the input on, and copies
// the files to and from the browser's storage, one locked save at a time.
class WebShell final : public GameView {
public:
    // folder holds the three files as the page loaded them; seeds are the
    // mines' and the boards' random sources.
    WebShell(const std::string& folder, uint32_t minesSeed, uint32_t boardsSeed,
             const std::string& pauseWord);

    // The desktop's window frame takes the button colour of Qt's own
    // palette, which is this one wherever no desktop theme changes it.
    static constexpr Color FormColour() { return Rgb(0xEF, 0xEF, 0xEF); }

    Game& TheGame() { return game_; }
    // A picture in place of the window image, until the game draws again.
    void ShowPicture(const Bitmap& picture);
    const Bitmap& Image() const { return image_; }
    // Whether the image changed since the page last took it.
    bool TakeChanged();

    // One board into an empty slot of the ring; false when all were full.
    bool FillOneSlot();
    int ReadyBoards() const;

    // The page's locked save of one file, after it read the file afresh
    // from storage into the folder; why it wrote nothing, or nothing.
    std::optional<SaveError> Save(WebFile file);
    const StatisticsRecord& Statistics() const { return statistics_; }
    ScoreList& ScoresOf(PlayMode mode);
    int32_t HighlightRank() const { return records_.HighlightRank; }
    // The name the player gave for the time just entered (under the default
    // name until then): the entry is renamed and saved again.
    void NameGiven(const std::string& name);
    void SetWithoutGuessing(bool on);
    bool WithoutGuessing() const { return records_.Mode.WithoutGuessing; }
    void ResetBestTimes(PlayMode mode);
    void ResetStatistics();
    // The counts of the file, with this tab's games that it has not had yet.
    void ReloadStatistics();
    void ClearHighlight() { records_.HighlightRank = 0; }
    const FieldPicture& Field() const { return field_; }
    // What the shell has for the page since it last asked: the files to
    // save, a name prompt, a best-times list to show.
    std::vector<WebFile> TakeSaves();
    std::optional<NamePrompt> TakePrompt();
    std::optional<PlayMode> TakeBestTimesShown();

    // GameView on the window image.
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
    void BestTimesChanged(PlayMode mode) override;
    void ShowBestTimes(PlayMode mode) override;
    void GameCounted(const CountedGame& game) override;
    void ShowPause(bool paused) override;
    void FocusChanged(int32_t cell, bool ringShown) override;

private:
    void AskSave(WebFile file);
    Canvas ImageCanvas();

    std::string folder_;
    std::string pauseWord_;
    GameRecords records_;
    StatisticsRecord statistics_;
    std::vector<CountedGame> uncounted_;  // counted games the file has not had yet
    bool resetStatistics_ = false;        // the file's counts go to zero at its next save
    StoreKeeper keeper_;
    ModeKeeper modeKeeper_;
    PlayMode highlightList_ = PlayMode::Normal;
    int32_t otherHighlight_ = 0;
    SeededRandom minesRandom_;
    SeededRandom boardsRandom_;
    FastBoardGenerator generator_;
    GlyphTableSource text_;
    FieldPicture field_{&text_};
    FaceBitmaps faces_;
    Bitmap image_;
    FocusOverlay focusOverlay_;
    BoardRing ring_{records_.Store.Slots};
    Game game_;
    bool changed_ = true;
    std::vector<WebFile> saves_;
    std::optional<NamePrompt> prompt_;
    std::optional<PlayMode> shownList_;
    std::optional<PlayMode> namedList_;  // the list whose new entry waits for its name
};

}  // namespace zandvonk
