#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "generator/board_ring.h"
#include "model/pixel_round.h"
#include "model/window_layout.h"
#include "pixel_probe.h"
#include "render/canvas.h"
#include "render/drawing_geometry.h"
#include "render/seven_segment.h"
#include "saved_picture.h"
#include "solver/without_guessing.h"
#include "store/mode_file.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/dialogs/scores_form.h"
#include "ui/help/help_form.h"
#include "ui/help/help_place.h"
#include "ui/widgets/paint_box.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

// An image pixel inside cell c that the hit test gives to c: its seed's pixel,
// or the first of its neighbours that is.
QPoint PixelOfCell(TForm1& form, int c) {
    const Pixel seed = WindowPixelOf(form.TheGame().State().GameBoard.Points[c]);
    const int cx = seed.X;
    const int cy = seed.Y;
    for (int d = 0; d < 6; ++d) {
        for (int dy = -d; dy <= d; ++dy) {
            for (int dx = -d; dx <= d; ++dx) {
                const int x = cx + dx;
                const int y = cy + dy;
                if (InFieldArea(x, y) && form.TheGame().CellAt(x, y) == c) {
                    return QPoint(x, y);
                }
            }
        }
    }
    return QPoint(-1, -1);
}

const QRect FieldRect(BoardLeft, BoardTop, FieldWidth, FieldHeight);

QImage Region(const Bitmap& bitmap, QRect rect) {
    QImage image(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                 bitmap.BytesPerLine(), QImage::Format_RGB32);
    return image.copy(rect);
}

// What the mine counter looks like showing value.
QImage CounterPicture(int value) {
    Bitmap bitmap(ImageWidth, ImageHeight, Rgb(1, 2, 3));
    Canvas canvas(bitmap);
    DrawCounter(canvas, Counter::Mines, value);
    return Region(bitmap, QRect(LeftCounterX, CounterTop, CounterWidth, CounterHeight));
}

QImage ShownCounter(const TForm1& form) {
    return Region(form.WindowBitmap(),
                  QRect(LeftCounterX, CounterTop, CounterWidth, CounterHeight));
}

void Click(TForm1& form, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(form.Image1, button, {}, at);
}

// Opens every safe cell of the running game, which wins it.
void WinGame(TForm1& form) {
    const GameState& state = form.TheGame().State();
    for (int i = 1; i <= CellCount && !state.GameOver; ++i) {
        if (!state.Mined[i] && state.CellState[i] == TCellState::csCovered) {
            Click(form, Qt::LeftButton, PixelOfCell(form, i));
        }
    }
}

// Answers the modal boxes as they come, every 20 ms: the name prompt with
// Name, the best-times list through OnList (which may click its buttons)
// and then its "OK".
class Answerer {
public:
    QString Name = QStringLiteral("Anoniem");
    std::function<void(TScoresForm&)> OnList;

    Answerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
                prompt->findChild<QLineEdit*>()->setText(Name);
                QTest::mouseClick(
                    prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
            } else if (auto* list = dynamic_cast<TScoresForm*>(modal)) {
                if (OnList) {
                    OnList(*list);
                }
                QTest::mouseClick(list->btnOK, Qt::LeftButton);
            }
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

TStoreRecord OnDisk(const std::filesystem::path& path) {
    TStoreRecord store;
    LoadStore(store, path);
    return store;
}

ModeRecord ModeOnDisk(const std::filesystem::path& path) {
    ModeRecord mode;
    LoadModeFile(mode, path);
    return mode;
}

// Whether the running game is won by reasoning alone from its start cell.
bool RunningGameNeedsNoGuess(TForm1& form) {
    const GameState& state = form.TheGame().State();
    return IsWithoutGuessing(state.GameBoard, state.Mined, SafeCornerCell(state.GameBoard));
}

// A right press and release at a position between whole logical pixels,
// which Qt Test's own clicks cannot give.
void RightClickAt(TForm1& form, QPointF at) {
    const QPointF global = form.Image1->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.Image1, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form.Image1, &release);
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstGameTakesAStoredBoardAndOneSlotIsRefilled();
    void aStoredBoardAtOddsWithItsSeedsIsNotTaken();
    void windowIsFixedWithTheDesignedMenu();
    void imageFillsItsAreaWithNearestPixels();
    void clickOnEveryLabelPointReachesItsCell();
    void leftClickOpensTheSafeCorner();
    void rightPressFlagsAndTheCounterShowsNine();
    void doubleClickIsTwoPresses();
    void f2StartsANewGame_data();
    void f2StartsANewGame();
    void questionMarksOffClearsThem();
    void winEntersTheNameAndShowsItInRed();
    void helpDialogStaysSingle();
    void helpWindowIsItsOwnAndGoesWithTheGame_data();
    void helpWindowIsItsOwnAndGoesWithTheGame();
    void closingWritesTheStoreFile();
    void bestTimeAndResetReachTheDiskAtOnce();
    void twoGamesInOneFolderKeepEachOthersTimes();
    void modeItemStartsANewGameAndItsWinsHaveTheirOwnList();
    void modeAndItsListComeFromTheirFileAndGoBackAtTheClose();
    void closingDuringTheSearchEndsIt();

private:
    std::unique_ptr<TForm1> OpenForm();

    TStoreRecord ready_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path storePath_;
    std::filesystem::path modePath_;
};

void Form1Test::initTestCase() {
    ready_ = ReadyStore();
}

void Form1Test::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    storePath_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    modePath_ = storePath_.parent_path() / "zandvonk-zondergokken.cfg";
    QVERIFY(!SaveStore(ready_, storePath_).has_value());
}

void Form1Test::cleanup() {
    dir_.reset();
}

std::unique_ptr<TForm1> Form1Test::OpenForm() {
    auto form = std::make_unique<TForm1>(storePath_);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    return form;
}

void Form1Test::firstGameTakesAStoredBoardAndOneSlotIsRefilled() {
    auto form = OpenForm();
    QVERIFY(form);
    const GameState& state = form->TheGame().State();
    QVERIFY(!state.GameOver);
    QVERIFY(state.GameBoard == static_cast<const TBoard&>(ready_.Slots[1]));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // The generator refills slot 1 and only slot 1.
    QTRY_VERIFY_WITH_TIMEOUT(form->TheSession().Ring().IsFull(1), 120000);
    QVERIFY(form->TheSession().Ring().IsFull(2) && form->TheSession().Ring().IsFull(3));
    QVERIFY(form->Records().Store.Slots[2] == ready_.Slots[2]);
    QVERIFY(form->Records().Store.Slots[3] == ready_.Slots[3]);
    QVERIFY(!(static_cast<const TBoard&>(form->Records().Store.Slots[1]) ==
              static_cast<const TBoard&>(ready_.Slots[1])));
}

// A slot whose adjacency was tampered with counts as empty from the start:
// the first game never takes it, and the file gets a board built anew. The
// generator may refill the emptied slot 1 before the first game takes a
// board, and then that game rightly takes the new board there instead of
// slot 2's; either way the slots it did not take keep their boards.
void Form1Test::aStoredBoardAtOddsWithItsSeedsIsNotTaken() {
    TStoreRecord hostile = ready_;
    hostile.Slots[1].Adjacent[5][5] = 1;
    QVERIFY(!SaveStore(hostile, storePath_).has_value());
    auto form = OpenForm();
    QVERIFY(form);
    const TBoard taken = form->TheGame().State().GameBoard;
    QVERIFY(!(taken == static_cast<const TBoard&>(hostile.Slots[1])));
    const bool tookSlot2 = taken == static_cast<const TBoard&>(ready_.Slots[2]);
    if (!tookSlot2) {
        // A board built in this run, in slot 1.
        QVERIFY(!(taken == static_cast<const TBoard&>(ready_.Slots[1])));
        QVERIFY(!(taken == static_cast<const TBoard&>(ready_.Slots[3])));
    }
    form->close();
    const TStoreRecord saved = OnDisk(storePath_);
    QVERIFY(saved.Slots[1].Ready == 0 || saved.Slots[1].Adjacent[5][5] == 0);
    if (!tookSlot2) {
        QVERIFY(saved.Slots[2] == ready_.Slots[2]);
    }
    QVERIFY(saved.Slots[3] == ready_.Slots[3]);
}

void Form1Test::windowIsFixedWithTheDesignedMenu() {
    auto form = OpenForm();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Zandvonk"));
    QCOMPARE(form->Image1->size(), QSize(589, 433));
    QCOMPARE(form->Image1->geometry().bottom() + 1, form->height());
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form->Timer1->interval(), 1000);
    QVERIFY(form->Timer1->isActive());

    QStringList spel;
    for (QAction* action : form->Spel1->actions()) {
        spel << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    // The designed menu with the same board, the hint and the look back.
    QCOMPARE(spel,
             QStringList({"&Nieuw", "&Pauze", "Zelfde veld &opnieuw", "-", "&Vraagteken aktiveren",
                          "&Zonder gokken", "-", "&Hint", "Terug&blik...", "-", "Bes&te tijden...",
                          "&Statistieken...", "-", "&Afsluiten"}));
    QStringList hulp;
    for (QAction* action : form->Help1->actions()) {
        hulp << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(hulp, QStringList({"Hulp-&onderwerpen", "-", "&Info"}));
    QCOMPARE(form->menuBar()->actions().at(0)->text(), QStringLiteral("&Spel"));
    QCOMPARE(form->menuBar()->actions().at(1)->text(), QStringLiteral("&Beeld"));
    QCOMPARE(form->menuBar()->actions().at(2)->text(), QStringLiteral("&Hulp"));
    QCOMPARE(form->NieuwF21->shortcut(), QKeySequence(Qt::Key_F2));
    QVERIFY(form->Vraagtekenaktiveren1->isCheckable());
    QVERIFY(form->Vraagtekenaktiveren1->isChecked());
    QVERIFY(form->WithoutGuessingItem->isCheckable());
    QVERIFY(!form->WithoutGuessingItem->isChecked());
}

// Every device pixel shows the image pixel under its centre: at ratio 1 one
// to one, at a whole ratio k sharp k x k blocks, at a fractional ratio
// nearest-neighbour blocks of k or k + 1 that fill the whole image area, with
// no window colour showing beside or below the picture. Run once per ratio
// (QT_SCALE_FACTOR).
void Form1Test::imageFillsItsAreaWithNearestPixels() {
    auto form = OpenForm();
    QVERIFY(form);
    const double ratio = form->Image1->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QImage expected = Region(form->WindowBitmap(), QRect(0, 0, ImageWidth, ImageHeight));
    const QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.width(), static_cast<int>(std::lround(ImageWidth * ratio)));
    QCOMPARE(shown.height(), static_cast<int>(std::lround(ImageHeight * ratio)));
    const auto under = [ratio](int device, int size) {
        return std::min(size - 1, static_cast<int>(std::floor((device + 0.5) / ratio)));
    };
    for (int dy = 0; dy < shown.height(); ++dy) {
        for (int dx = 0; dx < shown.width(); ++dx) {
            const int x = under(dx, ImageWidth);
            const int y = under(dy, ImageHeight);
            if (shown.pixel(dx, dy) != expected.pixel(x, y)) {
                QFAIL(
                    qPrintable(QStringLiteral("device pixel %1,%2 does not show image pixel %3,%4")
                                   .arg(dx)
                                   .arg(dy)
                                   .arg(x)
                                   .arg(y)));
            }
        }
    }
    SavePicture(form->grab(), QStringLiteral("window-%1x.png").arg(ratio));
}

// A click at the centre of a cell's label point, and one on the device pixel
// that shows that centre (as a platform reports whole device pixels), both
// reach that cell: the mouse maps through the picture's own sampling.
void Form1Test::clickOnEveryLabelPointReachesItsCell() {
    auto form = OpenForm();
    QVERIFY(form);
    const double ratio = form->Image1->devicePixelRatioF();
    const TBoard& board = form->TheGame().State().GameBoard;
    CellArray<TFieldPoint> labels;
    ComputeLabelPoints(board, labels);
    const QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int c = 1; c <= CellCount; ++c) {
        const QPoint pixel(BoardLeft + RoundHalfEven(labels[c].X),
                           BoardTop + FieldHeight - RoundHalfEven(labels[c].Y));
        QCOMPARE(form->TheGame().CellAt(pixel.x(), pixel.y()), c);
        const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
        const QPoint device(static_cast<int>(std::floor(centre.x() * ratio)),
                            static_cast<int>(std::floor(centre.y() * ratio)));
        QCOMPARE(shown.pixel(device), form->WindowBitmap().Pixel(pixel.x(), pixel.y()));
        // A neighbouring pixel would mostly still be inside the cell: the
        // mapping itself must give this very pixel.
        QCOMPARE(form->Image1->ImagePixel(centre), pixel);
        QCOMPARE(form->Image1->ImagePixel(QPointF(device) / ratio), pixel);

        RightClickAt(*form, centre);
        QVERIFY2(form->TheGame().State().CellState[c] == TCellState::csFlagged,
                 qPrintable(QStringLiteral("cell %1 at its centre").arg(c)));
        RightClickAt(*form, QPointF(device) / ratio);
        QVERIFY2(form->TheGame().State().CellState[c] == TCellState::csQuestion,
                 qPrintable(QStringLiteral("cell %1 on its device pixel").arg(c)));
    }
}

void Form1Test::leftClickOpensTheSafeCorner() {
    auto form = OpenForm();
    QVERIFY(form);
    const int s = SafeCornerCell(form->TheGame().State().GameBoard);
    QVERIFY(s > 0);
    const QPoint at = PixelOfCell(*form, s);
    QVERIFY(at.x() >= 0);
    const QImage before = Region(form->WindowBitmap(), FieldRect);
    Click(*form, Qt::LeftButton, at);
    QCOMPARE(form->TheGame().State().CellState[s], TCellState::csOpened);
    QVERIFY(form->TheGame().State().ClockRunning);
    QVERIFY(Region(form->WindowBitmap(), FieldRect) != before);
}

void Form1Test::rightPressFlagsAndTheCounterShowsNine() {
    auto form = OpenForm();
    QVERIFY(form);
    QCOMPARE(ShownCounter(*form), CounterPicture(10));
    const int c = SafeCornerCell(form->TheGame().State().GameBoard) == 1 ? 2 : 1;
    // The mark comes with the press; the release changes nothing more.
    QTest::mousePress(form->Image1, Qt::RightButton, {}, PixelOfCell(*form, c));
    QCOMPARE(form->TheGame().State().CellState[c], TCellState::csFlagged);
    QTest::mouseRelease(form->Image1, Qt::RightButton, {}, PixelOfCell(*form, c));
    QCOMPARE(form->TheGame().State().CellState[c], TCellState::csFlagged);
    QCOMPARE(form->TheGame().State().MinesUnflagged - form->TheGame().State().FalseFlags, 9);
    QCOMPARE(ShownCounter(*form), CounterPicture(9));
}

// The window system reports the second press of a double click only as a
// double click; the game must see it as a press all the same.
void Form1Test::doubleClickIsTwoPresses() {
    auto form = OpenForm();
    QVERIFY(form);
    const int c = SafeCornerCell(form->TheGame().State().GameBoard) == 1 ? 2 : 1;
    const QPoint at = PixelOfCell(*form, c);
    QTest::mousePress(form->Image1, Qt::RightButton, {}, at);
    QTest::mouseRelease(form->Image1, Qt::RightButton, {}, at);
    QTest::mouseDClick(form->Image1, Qt::RightButton, {}, at);
    QCOMPARE(form->TheGame().State().CellState[c], TCellState::csQuestion);
}

void Form1Test::f2StartsANewGame_data() {
    QTest::addColumn<bool>("fromHelp");
    QTest::newRow("in the main window") << false;
    // The help itself says F2 starts a new game at any time.
    QTest::newRow("in the help window") << true;
}

void Form1Test::f2StartsANewGame() {
    QFETCH(bool, fromHelp);
    auto form = OpenForm();
    QVERIFY(form);
    QWidget* target = form.get();
    if (fromHelp) {
        form->Helponderwerpen1->trigger();
        target = helpform;
        QVERIFY(QTest::qWaitForWindowExposed(target));
    }
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));
    const int c = SafeCornerCell(form->TheGame().State().GameBoard) == 1 ? 2 : 1;
    Click(*form, Qt::RightButton, PixelOfCell(*form, c));
    QCOMPARE(ShownCounter(*form), CounterPicture(9));

    const TBoard before = form->TheGame().State().GameBoard;
    QTest::keyClick(target, Qt::Key_F2);
    const GameState& state = form->TheGame().State();
    QVERIFY(!(state.GameBoard == before));
    for (int i = 1; i <= CellCount; ++i) {
        QCOMPARE(state.CellState[i], TCellState::csCovered);
    }
    QCOMPARE(state.MinesUnflagged, 10);
    QCOMPARE(ShownCounter(*form), CounterPicture(10));
}

void Form1Test::questionMarksOffClearsThem() {
    auto form = OpenForm();
    QVERIFY(form);
    const int c = SafeCornerCell(form->TheGame().State().GameBoard) == 1 ? 2 : 1;
    const QPoint at = PixelOfCell(*form, c);
    Click(*form, Qt::RightButton, at);
    Click(*form, Qt::RightButton, at);
    QCOMPARE(form->TheGame().State().CellState[c], TCellState::csQuestion);
    const QImage marked = Region(form->WindowBitmap(), FieldRect);

    form->Vraagtekenaktiveren1->trigger();
    QVERIFY(!form->Vraagtekenaktiveren1->isChecked());
    QVERIFY(!form->TheGame().State().QuestionMarks);
    QCOMPARE(form->TheGame().State().CellState[c], TCellState::csCovered);
    QVERIFY(Region(form->WindowBitmap(), FieldRect) != marked);

    // On again: nothing comes back, and marking skips the question mark no more.
    form->Vraagtekenaktiveren1->trigger();
    QVERIFY(form->Vraagtekenaktiveren1->isChecked());
    QVERIFY(form->TheGame().State().QuestionMarks);
    QCOMPARE(form->TheGame().State().CellState[c], TCellState::csCovered);
}

void Form1Test::winEntersTheNameAndShowsItInRed() {
    auto form = OpenForm();
    QVERIFY(form);

    // Answers the modal boxes as they come: the name prompt, then the list.
    bool prompted = false;
    bool listed = false;
    int redRank = 0;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            prompted = true;
            prompt->findChild<QLineEdit*>()->setText(QStringLiteral("Émile"));
            QTest::mouseClick(prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        } else if (auto* list = dynamic_cast<TScoresForm*>(modal)) {
            listed = true;
            const QImage picture = list->pb->grab().toImage();
            for (int r = 1; r <= ScoreCount; ++r) {
                if (CountPixels(picture, QRect(0, 20 * r, 282, 14), IsRed) > 0) {
                    redRank = redRank == 0 ? r : -1;
                }
            }
            QTest::mouseClick(list->btnOK, Qt::LeftButton);
        }
    });
    answerer.start(20);

    const GameState& state = form->TheGame().State();
    WinGame(*form);
    QVERIFY(state.GameWon);
    QVERIFY(prompted);
    QVERIFY(listed);
    QCOMPARE(redRank, 1);
    QCOMPARE(form->Records().HighlightRank, 1);
    QCOMPARE(form->Records().Store.Scores[1].Name(), std::string("\xC9mile"));
    QCOMPARE(form->Records().Store.Scores[1].Seconds, state.Seconds);

    // From the menu the list shows no red entry.
    listed = false;
    redRank = 0;
    form->Bestetijden1->trigger();
    QVERIFY(listed);
    QCOMPARE(redRank, 0);

    form->close();
    TStoreRecord saved;
    LoadStore(saved, storePath_);
    QCOMPARE(saved.Scores[1].Name(), std::string("\xC9mile"));
}

void Form1Test::helpDialogStaysSingle() {
    auto form = OpenForm();
    QVERIFY(form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // F1 opens it, as the menu item does.
    QTest::keyClick(form.get(), Qt::Key_F1);
    QPointer<Thelpform> first = helpform;
    QVERIFY(first);
    QVERIFY(first->isVisible());
    first->TabControl1->setCurrentIndex(2);
    form->Helponderwerpen1->trigger();
    QCOMPARE(helpform, first.data());
    int dialogs = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        dialogs += dynamic_cast<Thelpform*>(widget) != nullptr ? 1 : 0;
    }
    QCOMPARE(dialogs, 1);
    // The main window stays usable while the help is open.
    QVERIFY(!first->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    first->close();
    QTRY_VERIFY(first.isNull());
    QCOMPARE(helpform, nullptr);
    form->Helponderwerpen1->trigger();
    QVERIFY(helpform != nullptr);
    QCOMPARE(helpform->TabControl1->currentIndex(), 0);
}

// An ordinary window that the player can put behind the game: no parent, not
// transient for the main window, of its designed size, placed beside the game
// when the screen has room, and gone when the game closes.
void Form1Test::helpWindowIsItsOwnAndGoesWithTheGame_data() {
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("game window closed") << true;
    QTest::newRow("game window destroyed") << false;
}

void Form1Test::helpWindowIsItsOwnAndGoesWithTheGame() {
    QFETCH(bool, closeFirst);
    auto form = OpenForm();
    QVERIFY(form);
    form->Helponderwerpen1->trigger();
    QPointer<Thelpform> help = helpform;
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help.data()));
    QCOMPARE(help->parentWidget(), nullptr);
    QCOMPARE(help->windowType(), Qt::Window);
    QVERIFY(help->windowHandle() != nullptr);
    QCOMPARE(help->windowHandle()->transientParent(), nullptr);
    QCOMPARE(help->size(), QSize(468, 409));
    const QScreen* screen = form->screen();
    QCOMPARE(help->pos(), HelpWindowPlace(form->frameGeometry(), help->frameGeometry().size(),
                                          screen->availableGeometry(),
                                          screen->geometry().topLeft() + HelpDesignedPosition));

    if (closeFirst) {
        form->close();
    } else {
        form.reset();
    }
    QTRY_VERIFY(help.isNull());
    QCOMPARE(helpform, nullptr);
}

void Form1Test::closingWritesTheStoreFile() {
    std::filesystem::remove(storePath_);
    auto form = OpenForm();  // waits for a first board before it shows
    QVERIFY(form);
    QVERIFY(!form->TheGame().State().GameOver);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    form->Afsluiten1->trigger();
    QVERIFY(!form->isVisible());
    QVERIFY(form->TheSession().Ring().StopRequested());
    QCOMPARE(std::filesystem::file_size(storePath_), std::uintmax_t{121184});
    QCOMPARE(std::filesystem::file_size(modePath_), std::uintmax_t{328});
    TStoreRecord saved;
    LoadStore(saved, storePath_);
    QVERIFY(saved.Scores == form->Records().Store.Scores);
    for (int k = 1; k <= SlotCount; ++k) {
        QVERIFY(saved.Slots[k].Ready == 0 || saved.Slots[k] == form->Records().Store.Slots[k]);
    }
}

// The list shown after a win, and the list after a reset, are on disk
// already while the dialog is open: nothing waits for the window to close.
void Form1Test::bestTimeAndResetReachTheDiskAtOnce() {
    auto form = OpenForm();
    QVERIFY(form);
    Answerer answerer;
    answerer.Name = QStringLiteral("Meteen");
    std::optional<TStoreRecord> listed;
    answerer.OnList = [&](TScoresForm&) { listed = OnDisk(storePath_); };
    WinGame(*form);
    QVERIFY(form->TheGame().State().GameWon);
    QVERIFY(listed.has_value());
    QCOMPARE(listed->Scores[1].Name(), std::string("Meteen"));
    QCOMPARE(listed->Scores[1].Seconds, form->TheGame().State().Seconds);

    listed.reset();
    answerer.OnList = [&](TScoresForm& list) {
        QTest::mouseClick(list.btnBeginwaarden, Qt::LeftButton);
        listed = OnDisk(storePath_);
    };
    form->Bestetijden1->trigger();
    QVERIFY(listed.has_value());
    TStoreRecord defaults;
    SetStoreDefaults(defaults);
    QVERIFY(listed->Scores == defaults.Scores);
}

// Two games started in one folder each win a time; whichever closes last,
// the file ends with both times, and each window shows both in its list.
void Form1Test::twoGamesInOneFolderKeepEachOthersTimes() {
    for (const bool firstClosesFirst : {true, false}) {
        QVERIFY(!SaveStore(ready_, storePath_).has_value());
        auto first = OpenForm();
        auto second = OpenForm();
        QVERIFY(first && second);
        Answerer answerer;
        answerer.Name = QStringLiteral("Eerste");
        WinGame(*first);
        answerer.Name = QStringLiteral("Tweede");
        WinGame(*second);
        QVERIFY(first->TheGame().State().GameWon && second->TheGame().State().GameWon);
        const int32_t firstTime = first->TheGame().State().Seconds;
        const int32_t secondTime = second->TheGame().State().Seconds;

        // Equal times: the first game's entry was on disk before the second
        // saved, so it counts as the earlier one.
        const bool firstAhead = firstTime <= secondTime;
        const int firstRank = firstAhead ? 1 : 2;
        QCOMPARE(second->Records().HighlightRank, 3 - firstRank);
        QCOMPARE(second->Records().Store.Scores[firstRank].Name(), std::string("Eerste"));
        QCOMPARE(second->Records().Store.Scores[3 - firstRank].Name(), std::string("Tweede"));

        if (firstClosesFirst) {
            first->close();
            second->close();
        } else {
            second->close();
            first->close();
        }
        const TStoreRecord saved = OnDisk(storePath_);
        QCOMPARE(saved.Scores[firstRank].Name(), std::string("Eerste"));
        QCOMPARE(saved.Scores[firstRank].Seconds, firstTime);
        QCOMPARE(saved.Scores[3 - firstRank].Name(), std::string("Tweede"));
        QCOMPARE(saved.Scores[3 - firstRank].Seconds, secondTime);
        for (int r = 3; r <= ScoreCount; ++r) {
            QCOMPARE(saved.Scores[r].Seconds, UnfilledSeconds);
        }
    }
}

// The designed list and the mode's list side by side: a win of each goes to
// its own, each file holds its own at once, and the dialog shows, names and
// resets the list of the mode that is on.
void Form1Test::modeItemStartsANewGameAndItsWinsHaveTheirOwnList() {
    auto form = OpenForm();
    QVERIFY(form);
    Answerer answerer;
    QString caption;
    answerer.OnList = [&](TScoresForm& list) { caption = list.windowTitle(); };
    answerer.Name = QStringLiteral("Gewoon");
    WinGame(*form);
    QVERIFY(form->TheGame().State().GameWon);
    QCOMPARE(caption, QStringLiteral("Beste tijden"));
    const TStoreRecord designed = OnDisk(storePath_);
    QCOMPARE(designed.Scores[1].Name(), std::string("Gewoon"));

    // Switched on: a new game at once, with mines that need no guess.
    const TBoard before = form->TheGame().State().GameBoard;
    form->WithoutGuessingItem->trigger();
    QVERIFY(form->WithoutGuessingItem->isChecked());
    QVERIFY(form->Records().Mode.WithoutGuessing);
    QCOMPARE(form->TheGame().GameMode(), PlayMode::WithoutGuessing);
    QVERIFY(!form->TheGame().State().GameOver);
    QVERIFY(!(form->TheGame().State().GameBoard == before));
    QVERIFY(RunningGameNeedsNoGuess(*form));

    answerer.Name = QStringLiteral("Zonder");
    std::optional<ModeRecord> listed;
    answerer.OnList = [&](TScoresForm& list) {
        caption = list.windowTitle();
        listed = ModeOnDisk(modePath_);
    };
    WinGame(*form);
    QVERIFY(form->TheGame().State().GameWon);
    QCOMPARE(caption, QStringLiteral("Beste tijden (zonder gokken)"));
    QCOMPARE(form->Records().HighlightRank, 1);
    QCOMPARE(form->Records().Mode.Scores[1].Name(), std::string("Zonder"));
    QCOMPARE(form->Records().Mode.Scores[1].Seconds, form->TheGame().State().Seconds);
    QCOMPARE(form->Records().Store.Scores[1].Name(), std::string("Gewoon"));
    QCOMPARE(form->Records().Store.Scores[2].Seconds, UnfilledSeconds);
    QVERIFY(listed.has_value());
    QCOMPARE(listed->Scores[1].Name(), std::string("Zonder"));
    QVERIFY(OnDisk(storePath_).Scores == designed.Scores);

    // The reset in the mode's dialog clears the mode's list alone.
    answerer.OnList = [&](TScoresForm& list) {
        caption = list.windowTitle();
        QTest::mouseClick(list.btnBeginwaarden, Qt::LeftButton);
        listed = ModeOnDisk(modePath_);
    };
    form->Bestetijden1->trigger();
    QCOMPARE(caption, QStringLiteral("Beste tijden (zonder gokken)"));
    ScoreList defaults;
    ResetScores(defaults);
    QVERIFY(form->Records().Mode.Scores == defaults);
    QVERIFY(listed->Scores == defaults);
    QCOMPARE(form->Records().Store.Scores[1].Name(), std::string("Gewoon"));
    QVERIFY(OnDisk(storePath_).Scores == designed.Scores);

    // Switched off: a new game again, and the designed list in its dialog.
    form->WithoutGuessingItem->trigger();
    QVERIFY(!form->WithoutGuessingItem->isChecked());
    QCOMPARE(form->TheGame().GameMode(), PlayMode::Normal);
    QVERIFY(!form->TheGame().State().GameOver);
    QString shownFirst;
    answerer.OnList = [&](TScoresForm& list) {
        caption = list.windowTitle();
        shownFirst = QString::fromStdString(form->Records().Store.Scores[1].NameUtf8());
    };
    form->Bestetijden1->trigger();
    QCOMPARE(caption, QStringLiteral("Beste tijden"));
    QCOMPARE(shownFirst, QStringLiteral("Gewoon"));

    form->close();
    const ModeRecord saved = ModeOnDisk(modePath_);
    QVERIFY(!saved.WithoutGuessing);
    QVERIFY(saved.Scores == defaults);
}

void Form1Test::modeAndItsListComeFromTheirFileAndGoBackAtTheClose() {
    ModeRecord mode;
    SetModeDefaults(mode);
    mode.WithoutGuessing = true;
    mode.Scores[1].Seconds = 12;
    mode.Scores[1].SetName("Eerder");
    QCOMPARE(WriteModeFile(mode, modePath_).Outcome, WriteOutcome::Written);

    auto form = OpenForm();
    QVERIFY(form);
    QVERIFY(form->WithoutGuessingItem->isChecked());
    QCOMPARE(form->TheGame().Mode(), PlayMode::WithoutGuessing);
    QCOMPARE(form->TheGame().GameMode(), PlayMode::WithoutGuessing);
    QVERIFY(RunningGameNeedsNoGuess(*form));
    QCOMPARE(form->Records().Mode.Scores[1].Name(), std::string("Eerder"));

    form->close();
    std::ifstream in(modePath_, std::ios::binary);
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    QCOMPARE(bytes.size(), std::size_t{328});
    QCOMPARE(bytes[5], uint8_t{1});
    QVERIFY(ModeOnDisk(modePath_).Scores == mode.Scores);
    // The store file keeps its own list.
    QVERIFY(OnDisk(storePath_).Scores == ready_.Scores);
}

// The window closes while a new game without guessing searches its mines:
// the search ends at its next look at the window's events, the game on
// screen stays, and both files are written.
void Form1Test::closingDuringTheSearchEndsIt() {
    auto form = OpenForm();
    QVERIFY(form);
    QTRY_VERIFY_WITH_TIMEOUT(form->TheSession().Ring().IsFull(1), 120000);
    // The generator sleeps while all slots are full. The first two boards
    // become boards of lone cells, on which every placement needs a guess; a
    // search that went on would take the third.
    for (int k = 1; k <= 2; ++k) {
        for (int i = FirstSite; i <= LastSite; ++i) {
            form->Records().Store.Slots[k].Adjacent[i].Fill(0);
        }
    }
    const TBoard before = form->TheGame().State().GameBoard;
    QTimer::singleShot(0, form.get(), [&form] { form->close(); });

    form->WithoutGuessingItem->trigger();

    QVERIFY(!form->isVisible());
    QVERIFY(form->TheSession().Ring().StopRequested());
    QVERIFY(form->TheGame().State().GameBoard == before);
    QCOMPARE(form->TheGame().GameMode(), PlayMode::Normal);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(ModeOnDisk(modePath_).WithoutGuessing);
    QCOMPARE(std::filesystem::file_size(storePath_), std::uintmax_t{121184});
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
