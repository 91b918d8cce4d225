#pragma once

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "game/game_view.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "render/bitmap.h"
#include "render/faces.h"
#include "store/store_file.h"
#include "store/store_keeper.h"

class QAction;
class QMenu;
class QTimer;

namespace zandvonk {

class BoardRing;
class FieldPicture;
class QtTextSource;
class TRekenThread;
class WindowImage;

// The main window "Zandvonk": the window image with its mouse, the menu, the
// one-second timer, and the screen side of the game. It owns the store record
// for the whole run, loading it at creation and saving it when a best time is
// entered, when the list is reset, and when the window closes.
class TForm1 : public QMainWindow, public GameView {
public:
    explicit TForm1(std::filesystem::path storePath = std::filesystem::path(StoreFileName),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Menu commands.
    void NieuwF21Click();
    void Vraagtekenaktiveren1Click();
    void Bestetijden1Click();
    void Afsluiten1Click();
    void Helponderwerpen1Click();
    void Info1Click();
    void Timer1Timer();

    // GameView on the window image.
    void ShowFace(Face face) override;
    void RaiseFaceButton() override;
    void PressFaceButton() override;
    void DrawCounter(Counter which, int value) override;
    void ComputeLabelPoints() override;
    void ClearBoardBitmap() override;
    void DrawBorders() override;
    void DrawBoard(int pressedCell) override;
    void SetBusyCursor(bool busy) override;
    void ProcessPendingEvents() override;
    std::optional<std::string> AskName(const std::string& prompt) override;
    void BestTimesChanged() override;
    void ShowBestTimes() override;

    // Writes the store file now, merged with the best times other games in
    // the same folder saved meanwhile; a failed write shows the error box.
    // While the generator runs, only full slots are read (it may be filling
    // an empty one) and an empty slot is written as empty with zero data,
    // which is all an empty slot means at the next start; once it has
    // ended, at the close, every slot as it is.
    void SaveStoreFile();

    Game& TheGame() { return *game_; }
    const Bitmap& WindowBitmap() const { return windowBitmap_; }
    const BoardRing& Ring() const { return *ring_; }

    TStoreRecord Store;
    int32_t HighlightRank = 0;

    WindowImage* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* Spel1 = nullptr;
    QAction* NieuwF21 = nullptr;
    QAction* Vraagtekenaktiveren1 = nullptr;
    QAction* Bestetijden1 = nullptr;
    QAction* Afsluiten1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Helponderwerpen1 = nullptr;
    QAction* Info1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateComponents();
    void CreateMainMenu();
    void FormCreate();
    void FormDestroy();
    void PlaceHelpWindow(QWidget& help) const;
    Canvas ImageCanvas();

    StoreKeeper keeper_;
    std::unique_ptr<SeededRandom> random_;  // the mine placement's
    std::unique_ptr<BoardRing> ring_;
    std::unique_ptr<TRekenThread> rekenThread_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<QtTextSource> text_;
    std::unique_ptr<FieldPicture> field_;  // BoardBitmap and LabelPoints
    std::optional<FaceBitmaps> faceBitmaps_;
    Bitmap windowBitmap_;  // Image1's picture, kept between paints
    bool busy_ = false;
    bool destroyed_ = false;
};

}  // namespace zandvonk
