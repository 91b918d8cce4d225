// The pause and the statistics in the window: the menu items, the hidden
// field and the picture that comes back, minimising, the statistics file
// after each counted game, and the "Statistieken" dialog with its reset.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "model/pixel_round.h"
#include "model/statistics_record.h"
#include "model/window_layout.h"
#include "render/drawing_geometry.h"
#include "saved_picture.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/dialogs/statistics_form.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"

// Lets a ModeStatistics travel in a QVariant, which the "counts" column of countTexts needs. It
// stands outside the namespaces because the macro specialises a template of Qt's own.
Q_DECLARE_METATYPE(zandvonk::ModeStatistics)

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

// The field's part of the window picture, in picture pixels; everything outside it must survive a
// pause unchanged.
const QRect FieldRect(BoardLeft, BoardTop, FieldWidth, FieldHeight);

// Gives a snapshot of the window's bitmap, or of one rectangle of it, as an image that tests can
// compare later.
QImage Picture(const Bitmap& bitmap, QRect rect = QRect(0, 0, ImageWidth, ImageHeight)) {
    const QImage image(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(),
                       bitmap.Height(), bitmap.BytesPerLine(), QImage::Format_RGB32);
    // The QImage above only borrows the bitmap's memory, so the copy is what keeps "before" from
    // changing when the window draws again. Without it two pictures taken at different times could
    // show the same pixels.
    return image.copy(rect);
}

// The pixel of cell c's label point, which the hit test gives to c.
QPoint PixelOfCell(TForm1& form, int c) {
    // Computed from the current board on every call, so the point still fits after a new game has
    // replaced the board.
    CellArray<TFieldPoint> labels;
    ComputeLabelPoints(form.TheGame().State().GameBoard, labels);
    // Label points count Y upwards from the field's bottom edge, pixels count downwards from the
    // top. A label with Y = 10 therefore lies ten pixels above BoardTop + FieldHeight.
    return {BoardLeft + RoundHalfEven(labels[c].X),
            BoardTop + FieldHeight - RoundHalfEven(labels[c].Y)};
}

// Sends press and release straight to the image widget and handles them before returning, so a
// test can look at the game state on the next line.
void Click(TForm1& form, Qt::MouseButton button, int c) {
    QTest::mouseClick(form.Image1, button, {}, PixelOfCell(form, c));
}

// The first cell (from 1) that is mined, or not, and still covered.
int CoveredCell(const GameState& state, bool mined) {
    for (int c = 1; c <= CellCount; ++c) {
        if (state.Mined[c] == mined && state.CellState[c] == TCellState::csCovered) {
            return c;
        }
    }
    // Cells are numbered from 1, so 0 can mean that none is left; WinGame ends its loop on it.
    return 0;
}

// Opens covered safe cells until the game ends. One press may open several cells, so the search
// starts afresh after each. Cells in another state than csCovered, such as marked ones, are passed
// over, and a press that opened nothing would make the loop find the same cell for ever.
void WinGame(TForm1& form) {
    const GameState& state = form.TheGame().State();
    for (int c = CoveredCell(state, false); c != 0 && !state.GameOver;
         c = CoveredCell(state, false)) {
        Click(form, Qt::LeftButton, c);
    }
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
    // vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs answer on the statistics dialog once it is open, then closes it.
void WhileStatisticsShow(const std::function<void(StatisticsDialog&)>& answer) {
    // The dialog blocks whoever opens it, so the work is queued first and runs inside the dialog's
    // own event loop. The callback is captured by value because this function has returned by
    // then; whatever it refers to must live until the dialog is closed.
    QTimer::singleShot(0, [answer] {
        // Polls until the dialog is the active modal window. A failure here leaves only this
        // lambda, not the test that called it.
        QTRY_VERIFY(dynamic_cast<StatisticsDialog*>(QApplication::activeModalWidget()));
        auto& form = *dynamic_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        answer(form);
        // A failed check inside answer returns from answer alone, so this click still closes the
        // dialog and the test doesn't hang.
        QTest::mouseClick(form.OkButton, Qt::LeftButton);
    });
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration, with init and cleanup around
// each test, so every test has its own folder and store. countTexts_data supplies the rows for
// countTexts and isn't a test itself.
class PauseStatisticsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemsSitBelowTheirNeighboursWithDistinctLetters();
    void pauseHidesTheFieldAndUnpauseBringsItBackExactly();
    void pausedFieldTakesOnlyTheUnpausingLeftPress();
    void ringAndKeysInAPause();
    void minimisingPausesAndRestoringKeepsThePause();
    void pauseIsOffOutsideARunningGameAndANewGameEndsIt();
    void everyCountedGameIsInTheFileAtOnce();
    void countTexts_data();
    void countTexts();
    void dialogShowsTheFileAndItsResetZerosBothModes();
    void resetAsksFirst();

private:
    // Returns null when the window doesn't appear in time; each caller checks that before using
    // the form.
    std::unique_ptr<TForm1> OpenForm();

    TStoreRecord ready_;
    // Owns the folder on disk; destroying the object deletes the folder with the store and
    // statistics in it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path storePath_;
    std::filesystem::path statisticsPath_;
};

void PauseStatisticsTest::initTestCase() {
    ready_ = ReadyStore();
}

void PauseStatisticsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    storePath_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    // The form is given only the store's path, so the tests derive the path of the statistics from
    // that same path.
    statisticsPath_ = StatisticsFileBeside(storePath_);
    // An empty result means the store was saved. When a check in init fails, Qt Test skips the
    // test function that would follow.
    QVERIFY(!SaveStore(ready_, storePath_).has_value());
}

void PauseStatisticsTest::cleanup() {
    // The forms are locals of the tests and already destroyed here, so no window still uses the
    // folder when it goes.
    dir_.reset();
}

std::unique_ptr<TForm1> PauseStatisticsTest::OpenForm() {
    auto form = std::make_unique<TForm1>(storePath_);
    form->show();
    // A plain if, because QVERIFY returns without a value and can't stand in a function that
    // returns a pointer.
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    return form;
}

void PauseStatisticsTest::menuItemsSitBelowTheirNeighboursWithDistinctLetters() {
    auto form = OpenForm();
    QVERIFY(form);
    const QList<QAction*> items = form->Spel1->actions();
    // The menu lists its actions from top to bottom, so an index one higher means directly below.
    QCOMPARE(items.indexOf(form->PauseItem), items.indexOf(form->NieuwF21) + 1);
    QCOMPARE(items.indexOf(form->StatisticsItem), items.indexOf(form->Bestetijden1) + 1);
    QCOMPARE(form->PauseItem->text(), QStringLiteral("&Pauze"));
    QCOMPARE(form->StatisticsItem->text(), QStringLiteral("&Statistieken..."));
    QVERIFY(form->PauseItem->isCheckable());
    QVERIFY(!form->PauseItem->isChecked());
    // The order counts in this comparison: the first shortcut is the one the menu shows beside the
    // item.
    QCOMPARE(form->PauseItem->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));

    std::set<QChar> letters;
    for (const QAction* item : items) {
        const QString text = item->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (item->isSeparator() || amp < 0) {
            continue;
        }
        // The set refuses a letter it already holds, and second is then false. Lower case makes
        // "&P" and "&p" clash, as they do on the keyboard.
        QVERIFY2(letters.insert(text.at(amp + 1).toLower()).second, qPrintable(text));
    }
    // Ten items carry a letter. Adding or removing such an item in this menu means changing this
    // number too.
    QCOMPARE(letters.size(), static_cast<std::size_t>(10));
}

void PauseStatisticsTest::pauseHidesTheFieldAndUnpauseBringsItBackExactly() {
    auto form = OpenForm();
    QVERIFY(form);
    const GameState& state = form->TheGame().State();
    Click(*form, Qt::LeftButton, SafeCornerCell(state.GameBoard));
    Click(*form, Qt::RightButton, CoveredCell(state, true));
    // The number is kept because CoveredCell no longer finds this cell once it is marked. The two
    // right presses below leave the question mark that is switched off at the end of the test.
    const int question = CoveredCell(state, false);
    Click(*form, Qt::RightButton, question);
    Click(*form, Qt::RightButton, question);
    for (int i = 0; i < 3; ++i) {
        // The tick is called directly, so three game seconds pass without waiting for real ones.
        form->Timer1Timer();
    }
    QCOMPARE(state.Seconds, 3);
    const QImage before = Picture(form->WindowBitmap());
    SavePicture(form->grab(), QStringLiteral("before-pause.png"));

    // Read before the pause, as the limit for the interval after it. If 700 ms were left, the
    // timer must go on with at most 700, and only after that tick return to 1000.
    const int leftAtPause = form->Timer1->remainingTime();
    QTest::keyClick(form.get(), Qt::Key_P);
    QVERIFY(form->TheGame().Paused());
    QVERIFY(form->PauseItem->isChecked());
    const QImage paused = Picture(form->WindowBitmap());
    SavePicture(form->grab(), QStringLiteral("pause.png"));
    // Frame, counters and face as they were; the field holds nothing of the
    // game: only silver, the border grey and the word's own shades.
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            if (!FieldRect.contains(x, y)) {
                QCOMPARE(paused.pixel(x, y), before.pixel(x, y));
            } else {
                const QRgb c = paused.pixel(x, y);
                // Silver, grey and the shades between have equal red, green and blue, so one
                // coloured pixel left over from the game fails here.
                QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c),
                         qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            }
        }
    }
    // The grey check alone would also pass on a field that was grey before; this proves that the
    // pause changed it.
    QVERIFY(paused.copy(FieldRect) != before.copy(FieldRect));

    for (int i = 0; i < 10; ++i) {
        // Ticks delivered by hand during the pause must not count either, whatever the timer
        // itself does.
        form->Timer1Timer();
    }
    QCOMPARE(state.Seconds, 3);
    // The timer itself is held within its second, so no tick falls in the
    // pause and the part of the second before it is not lost.
    QVERIFY(!form->Timer1->isActive());

    QTest::keyClick(form.get(), Qt::Key_Pause);
    QVERIFY(!form->TheGame().Paused());
    QVERIFY(!form->PauseItem->isChecked());
    QCOMPARE(Picture(form->WindowBitmap()), before);
    QVERIFY(form->Timer1->isActive());
    QVERIFY(form->Timer1->interval() <= leftAtPause);
    form->Timer1Timer();
    QCOMPARE(state.Seconds, 4);
    QCOMPARE(form->Timer1->interval(), 1000);

    // By the menu item as well; the question mark switched off meanwhile is
    // gone from the picture that comes back.
    form->PauseItem->trigger();
    QVERIFY(form->TheGame().Paused());
    // The option changes the cells during the pause, but must not draw them over the hidden field.
    form->Vraagtekenaktiveren1->trigger();
    // Only the field is compared, since the clock has gone from 3 to 4 seconds after the earlier
    // picture was taken.
    QCOMPARE(Picture(form->WindowBitmap(), FieldRect), paused.copy(FieldRect));
    form->PauseItem->trigger();
    QVERIFY(!form->TheGame().Paused());
    QCOMPARE(state.CellState[question], TCellState::csCovered);
    QVERIFY(Picture(form->WindowBitmap(), FieldRect) != before.copy(FieldRect));
}

void PauseStatisticsTest::pausedFieldTakesOnlyTheUnpausingLeftPress() {
    auto form = OpenForm();
    QVERIFY(form);
    const GameState& state = form->TheGame().State();
    const int safe = CoveredCell(state, false);
    const int mine = CoveredCell(state, true);
    const QImage before = Picture(form->WindowBitmap());
    // No cell is open yet: a game can be paused before its clock runs.
    form->PauseItem->trigger();
    const QImage paused = Picture(form->WindowBitmap());

    Click(*form, Qt::RightButton, mine);
    Click(*form, Qt::MiddleButton, safe);
    QVERIFY(form->TheGame().Paused());
    QCOMPARE(Picture(form->WindowBitmap()), paused);

    // On a mine, so a press that reached the game would end it. It must only lift the pause,
    // without starting the clock or opening anything.
    Click(*form, Qt::LeftButton, mine);
    QVERIFY(!form->TheGame().Paused());
    QVERIFY(!state.GameOver);
    QVERIFY(!state.ClockRunning);
    QCOMPARE(state.CellState[mine], TCellState::csCovered);
    QCOMPARE(state.CellState[safe], TCellState::csCovered);
    QCOMPARE(Picture(form->WindowBitmap()), before);
}

// The keyboard's ring is hidden with the field and comes back with it; the
// field's keys do nothing while paused.
void PauseStatisticsTest::ringAndKeysInAPause() {
    auto form = OpenForm();
    QVERIFY(form);
    const GameState& state = form->TheGame().State();
    form->PauseItem->trigger();
    // The reference for a paused field without the ring, taken before a key makes the ring appear.
    const QImage pausedWithoutRing = Picture(form->WindowBitmap(), FieldRect);
    form->PauseItem->trigger();

    QTest::keyClick(form.get(), Qt::Key_Right);
    QVERIFY(form->TheGame().FocusRingShown());
    const int32_t focus = form->TheGame().FocusCell();
    const QImage before = Picture(form->WindowBitmap());
    QTest::keyClick(form.get(), Qt::Key_P);
    QVERIFY(form->TheGame().Paused());
    const QImage paused = Picture(form->WindowBitmap());
    // The same picture with or without the ring means the pause doesn't give away where the ring
    // stood.
    QCOMPARE(paused.copy(FieldRect), pausedWithoutRing);

    // A key that got through would show in one of the checks below: the pause, the ring's cell,
    // the clock, the cells or the picture.
    for (const Qt::Key key :
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_F, Qt::Key_Left, Qt::Key_Down, Qt::Key_Home}) {
        QTest::keyClick(form.get(), key);
    }
    QVERIFY(form->TheGame().Paused());
    QCOMPARE(form->TheGame().FocusCell(), focus);
    QVERIFY(!state.ClockRunning);
    for (int c = 1; c <= CellCount; ++c) {
        // No cell was opened before the pause, so every cell must still be covered.
        QCOMPARE(state.CellState[c], TCellState::csCovered);
    }
    QCOMPARE(Picture(form->WindowBitmap()), paused);

    // The unpausing press leaves the ring where it was.
    Click(*form, Qt::LeftButton, focus);
    QVERIFY(!form->TheGame().Paused());
    QVERIFY(form->TheGame().FocusRingShown());
    QCOMPARE(Picture(form->WindowBitmap()), before);
}

void PauseStatisticsTest::minimisingPausesAndRestoringKeepsThePause() {
    auto form = OpenForm();
    QVERIFY(form);
    const QImage before = Picture(form->WindowBitmap());
    form->setWindowState(Qt::WindowMinimized);
    QVERIFY(form->TheGame().Paused());
    // Restoring the window must not lift the pause; the player does that, here with the key.
    form->setWindowState(Qt::WindowNoState);
    QVERIFY(form->TheGame().Paused());
    QVERIFY(form->PauseItem->isChecked());
    QTest::keyClick(form.get(), Qt::Key_P);
    QVERIFY(!form->TheGame().Paused());
    QCOMPARE(Picture(form->WindowBitmap()), before);
}

void PauseStatisticsTest::pauseIsOffOutsideARunningGameAndANewGameEndsIt() {
    auto form = OpenForm();
    QVERIFY(form);
    QVERIFY(form->PauseItem->isEnabled());
    // The first press may hit a mine and lose at once, which makes this the quickest way to a
    // finished game.
    Click(*form, Qt::LeftButton, CoveredCell(form->TheGame().State(), true));
    QVERIFY(form->TheGame().State().GameOver);
    QVERIFY(!form->PauseItem->isEnabled());
    // With the game over, neither the key nor minimising may start a pause.
    QTest::keyClick(form.get(), Qt::Key_P);
    form->setWindowState(Qt::WindowMinimized);
    form->setWindowState(Qt::WindowNoState);
    QVERIFY(!form->TheGame().Paused());

    QTest::keyClick(form.get(), Qt::Key_F2);
    QVERIFY(form->PauseItem->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_P);
    QVERIFY(form->TheGame().Paused());
    // This time F2 comes during the pause, so the new game must lift it as well as replace the
    // board.
    QTest::keyClick(form.get(), Qt::Key_F2);
    QVERIFY(!form->TheGame().Paused());
    QVERIFY(!form->PauseItem->isChecked());
    QVERIFY(form->PauseItem->isEnabled());
    // The new game's field shows, not the pause.
    const QImage shown = Picture(form->WindowBitmap());
    // Drawing once more must change nothing. Had the pause picture stayed on the field, the fresh
    // drawing would differ from it.
    form->DrawBoard(0);
    QCOMPARE(Picture(form->WindowBitmap()), shown);
}

// Lost, left after an opened cell, left before any, won, and left at the
// close: the file holds each once it counts (written while the window goes
// on, so looked at until it is there), and at the latest when the window
// has closed.
void PauseStatisticsTest::everyCountedGameIsInTheFileAtOnce() {
    auto form = OpenForm();
    QVERIFY(form);
    // Opening the window alone writes no statistics.
    QVERIFY(!std::filesystem::exists(statisticsPath_));
    // Reads the file again on each call, so QTRY_COMPARE sees a write that arrives while it polls.
    const auto normal = [&] { return ReadStatisticsFile(statisticsPath_).Record.Normal; };

    Click(*form, Qt::LeftButton, CoveredCell(form->TheGame().State(), true));
    // The five numbers are games played, games won, current run, longest run and the summed
    // seconds of the won games.
    QTRY_COMPARE(normal(), (ModeStatistics{1, 0, 0, 0, 0}));

    QTest::keyClick(form.get(), Qt::Key_F2);
    Click(*form, Qt::LeftButton, SafeCornerCell(form->TheGame().State().GameBoard));
    QTest::keyClick(form.get(), Qt::Key_F2);
    QTRY_COMPARE(normal(), (ModeStatistics{2, 0, 0, 0, 0}));

    // A mark opens no cell, so leaving this game doesn't count and the total stays at 2.
    Click(*form, Qt::RightButton, CoveredCell(form->TheGame().State(), true));
    QTest::keyClick(form.get(), Qt::Key_F2);
    QCOMPARE(normal().Played, 2);

    // The name prompt and the list after a win: answered as they come.
    QTimer answer;
    // The windows after a win block WinGame in their own event loops. This timer still fires there
    // and closes whichever one is on top.
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    answer.start(20);
    Click(*form, Qt::LeftButton, SafeCornerCell(form->TheGame().State().GameBoard));
    for (int i = 0; i < 7; ++i) {
        form->Timer1Timer();
    }
    WinGame(*form);
    answer.stop();
    QVERIFY(form->TheGame().State().GameWon);
    const int32_t seconds = form->TheGame().State().Seconds;
    // At least seven, not exactly: the form's own timer may add a tick while the cells are being
    // opened.
    QVERIFY(seconds >= 7);
    // The third game is the first win, so both runs become 1 and the sum is just this game's
    // seconds.
    QTRY_COMPARE(normal(), (ModeStatistics{3, 1, 1, 1, seconds}));

    form->NieuwF21->trigger();
    Click(*form, Qt::LeftButton, SafeCornerCell(form->TheGame().State().GameBoard));
    QVERIFY(!form->TheGame().State().GameOver);
    form->close();
    form.reset();
    // No polling here: once the form is destroyed the file must be complete. The abandoned game
    // counts as played and ends the current run, while the longest run and the seconds stay.
    QCOMPARE(normal(), (ModeStatistics{4, 1, 0, 1, seconds}));
    const std::vector<uint8_t> bytes = ReadBytes(statisticsPath_);
    // The size must be checked before the dump below, which takes 56 bytes from the vector
    // whatever its length.
    QCOMPARE(bytes.size(), std::size_t{56});
    qInfo("statistics file after the session: %s",
          QByteArray(reinterpret_cast<const char*>(bytes.data()), 56).toHex(' ').constData());
}

// The texts follow the dialog's rows: played, won, share won, current run, longest run, average
// winning time.
void PauseStatisticsTest::countTexts_data() {
    QTest::addColumn<ModeStatistics>("counts");
    QTest::addColumn<QStringList>("texts");
    // With nothing played there is neither a share nor an average, so both show a dash instead of
    // a division by zero.
    QTest::newRow("nothing played")
        << ModeStatistics{} << QStringList{"0", "0", "-", "0", "0", "-"};
    // A share exists as soon as a game is played, an average only after a win: 0 of 3 gives "0%",
    // but the time stays a dash.
    QTest::newRow("played, none won")
        << ModeStatistics{3, 0, 0, 0, 0} << QStringList{"3", "0", "0%", "0", "0", "-"};
    QTest::newRow("three of four")
        << ModeStatistics{4, 3, 2, 2, 100} << QStringList{"4", "3", "75%", "2", "2", "33 sec."};
    // Shares and averages are rounded to the nearest whole, a half upwards.
    QTest::newRow("two thirds, a half second")
        << ModeStatistics{3, 2, 1, 2, 39} << QStringList{"3", "2", "67%", "1", "2", "20 sec."};
    QTest::newRow("42.9%, 15.7 seconds")
        << ModeStatistics{7, 3, 1, 2, 47} << QStringList{"7", "3", "43%", "1", "2", "16 sec."};
    QTest::newRow("15.5 seconds") << ModeStatistics{8, 2, 1, 1, 31}
                                  << QStringList{"8", "2", "25%", "1", "1", "16 sec."};
    // 1549 / 100 is 15.49 and must give 15. Rounding first to 15.5 and then to a whole would
    // wrongly give 16.
    QTest::newRow("15.49 seconds") << ModeStatistics{200, 100, 0, 3, 1549}
                                   << QStringList{"200", "100", "50%", "0", "3", "15 sec."};
    QTest::newRow("half a percent")
        << ModeStatistics{1000, 5, 0, 1, 5} << QStringList{"1000", "5", "1%", "0", "1", "1 sec."};
    QTest::newRow("0.4 percent") << ModeStatistics{1000, 4, 0, 1, 4}
                                 << QStringList{"1000", "4", "0%", "0", "1", "1 sec."};
    QTest::newRow("all won") << ModeStatistics{5, 5, 5, 5, 5}
                             << QStringList{"5", "5", "100%", "5", "5", "1 sec."};
    // Multiplying such counts by 100, or adding half the divisor, doesn't fit in 32 bits, so the
    // sums need a wider type. The share is just under 100% and rounds up to it.
    QTest::newRow("at the top") << ModeStatistics{INT_MAX, INT_MAX - 1, 7, 9, INT_MAX}
                                << QStringList{"2147483647", "2147483646", "100%",
                                               "7",          "9",          "1 sec."};
}

void PauseStatisticsTest::countTexts() {
    QFETCH(ModeStatistics, counts);
    QFETCH(QStringList, texts);
    for (int row = 0; row < StatisticsRowCount; ++row) {
        // The row number serves both as the StatisticsRow and as the index into texts, so both
        // must keep the same order.
        QCOMPARE(StatisticsDialog::CountText(static_cast<StatisticsRow>(row), counts),
                 texts.at(row));
    }
}

void PauseStatisticsTest::dialogShowsTheFileAndItsResetZerosBothModes() {
    auto form = OpenForm();
    QVERIFY(form);
    // Another game in the folder counted meanwhile: the dialog shows it.
    StatisticsRecord ignored;
    QCOMPARE(UpdateStatisticsFile(
                 statisticsPath_,
                 [](StatisticsRecord& r) {
                     // The rows expected below follow from these: 7 of 12 is 58.3%, shown as 58%,
                     // and 1234 / 7 is 176.3, shown as 176 seconds; 1 of 5 is 20%, and 88 / 1 is
                     // 88.
                     r = {{12, 7, 2, 4, 1234}, {5, 1, 0, 1, 88}};
                 },
                 ignored)
                 .Outcome,
             WriteOutcome::Written);

    // The checks sit in a callback, so this flag proves that the callback ran at all.
    bool shown = false;
    WhileStatisticsShow([&](StatisticsDialog& dialog) {
        shown = true;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistieken"));
        QCOMPARE(dialog.ResetButton->text(), QStringLiteral("Opnieuw beginnen"));
        QCOMPARE(dialog.OkButton->text(), QStringLiteral("OK"));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labels << label->text();
        }
        for (const char* text :
             {"Gewoon", "Zonder gokken", "Gespeeld", "Gewonnen", "Percentage gewonnen",
              "Huidige reeks", "Langste reeks", "Gemiddelde winsttijd"}) {
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
        }
        const QStringList normal = {"12", "7", "58%", "2", "4", "176 sec."};
        const QStringList withoutGuessing = {"5", "1", "20%", "0", "1", "88 sec."};
        for (int row = 0; row < StatisticsRowCount; ++row) {
            const auto r = static_cast<StatisticsRow>(row);
            QCOMPARE(dialog.CellText(r, PlayMode::Normal), normal.at(row));
            QCOMPARE(dialog.CellText(r, PlayMode::WithoutGuessing), withoutGuessing.at(row));
        }
        const QLabel* played = nullptr;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Among the twelve values only one reads "12", so the text is enough to find the cell
            // for games played in the normal mode.
            if (label->text() == QStringLiteral("12")) {
                played = label;
            }
        }
        QVERIFY(played);
        QCOMPARE(played->accessibleName(), QStringLiteral("Gespeeld, Gewoon: 12"));
        SavePicture(dialog.grab(), QStringLiteral("statistics.png"));

        // Answers the question in place of the message box, which would otherwise open a second
        // modal window here. resetAsksFirst tests the real box.
        dialog.ConfirmReset = [] { return true; };
        QTest::mouseClick(dialog.ResetButton, Qt::LeftButton);
        const QStringList zeros = {"0", "0", "-", "0", "0", "-"};
        for (int row = 0; row < StatisticsRowCount; ++row) {
            const auto r = static_cast<StatisticsRow>(row);
            QCOMPARE(dialog.CellText(r, PlayMode::Normal), zeros.at(row));
            QCOMPARE(dialog.CellText(r, PlayMode::WithoutGuessing), zeros.at(row));
        }
        SavePicture(dialog.grab(), QStringLiteral("statistics-reset.png"));
    });
    // Returns only when the dialog has closed, so shown can be checked right after it.
    form->StatisticsItem->trigger();
    QVERIFY(shown);
    // Written while the window goes on.
    QTRY_VERIFY(ReadStatisticsFile(statisticsPath_).Record == StatisticsRecord{});
    const StatisticsFileContent after = ReadStatisticsFile(statisticsPath_);
    QVERIFY(after.FromFile);
    QCOMPARE(after.Record, StatisticsRecord{});
}

// The question box comes first; "No" keeps every count, "Yes" zeros them.
void PauseStatisticsTest::resetAsksFirst() {
    // Declared before the dialog, so it outlives the dialog and the callback that refers to it.
    StatisticsRecord record{{4, 2, 1, 2, 50}, {}};
    StatisticsDialog dialog(record);
    int resets = 0;
    dialog.OnReset = [&] {
        ++resets;
        record = {};
    };
    // "No" must come first: after "Yes" the count of 4 would be gone and nothing would be left to
    // keep.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        bool asked = false;
        // Queued before the click, because the click doesn't return until the box is answered.
        // That also makes it sound to capture the loop's locals by reference.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            asked = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Statistieken"));
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.ResetButton, Qt::LeftButton);
        QVERIFY(asked);
        if (answer == QMessageBox::No) {
            QCOMPARE(resets, 0);
            QCOMPARE(dialog.CellText(StatisticsRow::Played, PlayMode::Normal), QStringLiteral("4"));
        }
    }
    // One call over both rounds: "No" made none and "Yes" exactly one.
    QCOMPARE(resets, 1);
    QCOMPARE(dialog.CellText(StatisticsRow::Played, PlayMode::Normal), QStringLiteral("0"));
}

// Creates the QApplication and runs the slots. The moc include below is needed because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(PauseStatisticsTest)
#include "pause_statistics_test.moc"
