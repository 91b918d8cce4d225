// Keyboard play in the real window on the offscreen platform: the keys reach
// the field wherever the window's focus is, the ring shows only while the
// keys are in use, and the window's own keys keep working.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "model/window_layout.h"
#include "render/focus_overlay.h"
#include "render/focus_ring.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/accessibility/field_keys.h"
#include "ui/help/help_form.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

const QRect FieldRect(BoardLeft, BoardTop, FieldWidth, FieldHeight);

QImage Picture(const Bitmap& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  bitmap.BytesPerLine(), QImage::Format_RGB32)
        .copy();
}

// The pixels where two pictures differ lie inside box (window-image pixels).
bool DifferOnlyWithin(const QImage& a, const QImage& b, PixelBox box, int& differing) {
    differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) {
                continue;
            }
            ++differing;
            if (x < box.Left || x >= box.Right || y < box.Top || y >= box.Bottom) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class FieldKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keysOfTheFieldAndNoOthers_data();
    void keysOfTheFieldAndNoOthers();
    void arrowsShowTheRingAroundTheFocusCellOnly();
    void aPaintedPartShowsThePictureOfTheMoment();
    void aMousePressTakesTheRingAwayLeavingTheDesignedPixels();
    void spaceOpensAndFMarksTheFocusCell();
    void theRingStaysOverTheEndOfAGame_data();
    void theRingStaysOverTheEndOfAGame();
    void keysReachTheFieldWithoutItsFocusToo();
    void windowKeysWorkAsBefore();
    void aNewGameFromTheMenuByMouseTakesTheRingAway();

private:
    std::unique_ptr<TForm1> OpenForm();

    TStoreRecord ready_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path storePath_;
};

void FieldKeysTest::initTestCase() {
    ready_ = ReadyStore();
}

void FieldKeysTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    storePath_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    QVERIFY(!SaveStore(ready_, storePath_).has_value());
}

void FieldKeysTest::cleanup() {
    dir_.reset();
}

std::unique_ptr<TForm1> FieldKeysTest::OpenForm() {
    auto form = std::make_unique<TForm1>(storePath_);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        return nullptr;
    }
    return form;
}

void FieldKeysTest::keysOfTheFieldAndNoOthers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<int>("expected");  // a FieldKey, or -1 for none
    const int none = -1;
    const auto add = [](const char* name, int key, int modifiers, bool repeated, int expected) {
        QTest::newRow(name) << key << modifiers << repeated << expected;
    };
    add("left", Qt::Key_Left, Qt::NoModifier, false, int(FieldKey::Left));
    add("right held", Qt::Key_Right, Qt::NoModifier, true, int(FieldKey::Right));
    add("keypad up", Qt::Key_Up, Qt::KeypadModifier, false, int(FieldKey::Up));
    add("down", Qt::Key_Down, Qt::NoModifier, false, int(FieldKey::Down));
    add("home", Qt::Key_Home, Qt::NoModifier, false, int(FieldKey::Home));
    add("space", Qt::Key_Space, Qt::NoModifier, false, int(FieldKey::Open));
    add("return", Qt::Key_Return, Qt::NoModifier, false, int(FieldKey::Open));
    add("keypad enter", Qt::Key_Enter, Qt::KeypadModifier, false, int(FieldKey::Open));
    add("f", Qt::Key_F, Qt::NoModifier, false, int(FieldKey::Mark));
    add("m", Qt::Key_M, Qt::NoModifier, false, int(FieldKey::MinesLeft));
    add("t", Qt::Key_T, Qt::NoModifier, false, int(FieldKey::Time));
    add("b", Qt::Key_B, Qt::NoModifier, false, int(FieldKey::Neighbours));
    add("t held", Qt::Key_T, Qt::NoModifier, true, none);
    add("alt t", Qt::Key_T, Qt::AltModifier, false, none);
    add("space held", Qt::Key_Space, Qt::NoModifier, true, none);
    add("f held", Qt::Key_F, Qt::NoModifier, true, none);
    add("alt f", Qt::Key_F, Qt::AltModifier, false, none);
    add("shift f", Qt::Key_F, Qt::ShiftModifier, false, none);
    add("ctrl left", Qt::Key_Left, Qt::ControlModifier, false, none);
    add("escape", Qt::Key_Escape, Qt::NoModifier, false, none);
    add("f2", Qt::Key_F2, Qt::NoModifier, false, none);
    add("tab", Qt::Key_Tab, Qt::NoModifier, false, none);
}

void FieldKeysTest::keysOfTheFieldAndNoOthers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeated);
    QFETCH(int, expected);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(),
                          repeated);
    const std::optional<FieldKey> got = FieldKeyOf(event);
    QCOMPARE(got ? int(*got) : -1, expected);
}

void FieldKeysTest::arrowsShowTheRingAroundTheFocusCellOnly() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    const TBoard& board = game.State().GameBoard;
    QCOMPARE(game.FocusCell(), SafeCornerCell(board));
    QVERIFY(!game.FocusRingShown());
    const QImage designed = Picture(form->WindowBitmap());

    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Home}) {
        QTest::keyClick(form.get(), key);
        QVERIFY(game.FocusRingShown());
        int differing = 0;
        QVERIFY(DifferOnlyWithin(Picture(form->WindowBitmap()), designed,
                                 WindowBoxOf(CellPixelBox(board, game.FocusCell())), differing));
        QVERIFY(differing > 0);
    }
    QCOMPARE(game.FocusCell(), SafeCornerCell(board));
    // The keys did not touch the game.
    QVERIFY(!game.State().ClockRunning);
}

// A moved ring repaints only its boxes. Painted alone, such a part shows
// in each of its device pixels the image pixel under that pixel's centre,
// as the whole picture painted at once does, at every scale factor.
void FieldKeysTest::aPaintedPartShowsThePictureOfTheMoment() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Down);
    QVERIFY(game.FocusRingShown());
    const QImage picture = Picture(form->WindowBitmap());
    const PixelBox box = WindowBoxOf(CellPixelBox(game.State().GameBoard, game.FocusCell()));
    const QRect part(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);

    const double ratio = form->Image1->devicePixelRatioF();
    const QRgb marker = qRgb(1, 2, 3);
    QImage shown(DevicePixels(ImageWidth, ratio), DevicePixels(ImageHeight, ratio),
                 QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(marker);
    // Painted as the window asks for it, with a pixel to spare around the
    // box: a device pixel whose centre lies in the box may start before it.
    // The part lands at the offset given, here where it belongs.
    const QRect asked = part.adjusted(-1, -1, 1, 1);
    form->Image1->render(&shown, asked.topLeft(), QRegion(asked), QWidget::RenderFlags());
    int painted = 0;
    for (int dy = 0; dy < shown.height(); ++dy) {
        for (int dx = 0; dx < shown.width(); ++dx) {
            const int x = SourcePixel(dx, ImageWidth, ratio);
            const int y = SourcePixel(dy, ImageHeight, ratio);
            const bool inside = part.contains(x, y);
            if (shown.pixel(dx, dy) == marker) {
                QVERIFY2(!inside, qPrintable(QStringLiteral("%1,%2 unpainted").arg(dx).arg(dy)));
                continue;
            }
            ++painted;
            QVERIFY2(shown.pixel(dx, dy) == picture.pixel(x, y),
                     qPrintable(QStringLiteral("%1,%2 wrong").arg(dx).arg(dy)));
        }
    }
    QVERIFY(painted < shown.width() * shown.height() / 4);
}

void FieldKeysTest::aMousePressTakesTheRingAwayLeavingTheDesignedPixels() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    // Space opens the start cell; then the ring moves on and back.
    QTest::keyClick(form.get(), Qt::Key_Space);
    const int start = game.FocusCell();
    QCOMPARE(game.State().CellState[start], TCellState::csOpened);
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Home);
    QVERIFY(game.FocusRingShown());

    // A right press on the opened cell changes nothing in the game and
    // draws nothing: only the ring goes.
    const Pixel at = WindowPixelOf(game.State().GameBoard.Points[start]);
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(at.X, at.Y));
    QVERIFY(!game.FocusRingShown());
    const QImage restored = Picture(form->WindowBitmap());
    form->DrawBoard(0);
    QCOMPARE(restored, Picture(form->WindowBitmap()));
}

void FieldKeysTest::spaceOpensAndFMarksTheFocusCell() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    QTest::keyClick(form.get(), Qt::Key_F);  // a flag on the start cell, which is safe
    const int start = game.FocusCell();
    QCOMPARE(game.State().CellState[start], TCellState::csFlagged);
    QVERIFY(game.State().ClockRunning);
    QTest::keyClick(form.get(), Qt::Key_F);
    QTest::keyClick(form.get(), Qt::Key_F);
    QCOMPARE(game.State().CellState[start], TCellState::csCovered);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(game.State().CellState[start], TCellState::csOpened);
    // The ring shows over the opened field.
    QVERIFY(game.FocusRingShown());
}

void FieldKeysTest::theRingStaysOverTheEndOfAGame_data() {
    QTest::addColumn<bool>("win");
    QTest::newRow("lost") << false;
    QTest::newRow("won") << true;
}

// A game ended by a key keeps its ring over the shown mines or the flags,
// until the mouse is back: a press in the field takes it away and leaves the
// designed picture of the ended game, and a new game from the face button
// starts without it.
void FieldKeysTest::theRingStaysOverTheEndOfAGame() {
    QFETCH(bool, win);
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    GameState& s = game.MutableState();
    int32_t target = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (s.Mined[c] != win && target == 0) {
            target = c;
        } else if (win && !s.Mined[c]) {
            s.CellState[c] = TCellState::csOpened;
            --s.SafeLeft;
        }
    }
    QVERIFY(target != 0);
    // The won game's name prompt and list are closed as they come.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->reject();
        }
    });
    closer.start(20);
    game.SetFocusCell(target);
    QTest::keyClick(form.get(), Qt::Key_Space);
    QVERIFY(s.GameOver);
    QCOMPARE(s.GameWon, win);
    QVERIFY(game.FocusRingShown());
    const QImage ringed = Picture(form->WindowBitmap());

    const Pixel at = WindowPixelOf(s.GameBoard.Points[target]);
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(at.X, at.Y));
    QVERIFY(!game.FocusRingShown());
    const QImage ended = Picture(form->WindowBitmap());
    // On the field only: after a loss, the release puts back the normal face.
    const PixelBox box = CellPixelBox(s.GameBoard, target);
    int differing = 0;
    QVERIFY(DifferOnlyWithin(ringed.copy(FieldRect), ended.copy(FieldRect), box, differing));
    QVERIFY(differing > 30);
    form->DrawBoard(0);
    QCOMPARE(Picture(form->WindowBitmap()), ended);

    QTest::keyClick(form.get(), Qt::Key_Home);
    QVERIFY(game.FocusRingShown());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(292, 27));
    QVERIFY(!s.GameOver);
    QVERIFY(!game.FocusRingShown());
    const QImage fresh = Picture(form->WindowBitmap());
    form->DrawBoard(0);
    QCOMPARE(Picture(form->WindowBitmap()), fresh);
}

void FieldKeysTest::keysReachTheFieldWithoutItsFocusToo() {
    auto form = OpenForm();
    QVERIFY(form);
    QCOMPARE(QApplication::focusWidget(), form->Image1);
    form->Image1->clearFocus();
    QTest::keyClick(form.get(), Qt::Key_Home);
    QVERIFY(form->TheGame().FocusRingShown());
}

void FieldKeysTest::windowKeysWorkAsBefore() {
    auto form = OpenForm();
    QVERIFY(form);
    QTest::keyClick(form.get(), Qt::Key_Home);
    // F2: a new game, the ring kept, on the new board's start cell.
    const TBoard before = form->TheGame().State().GameBoard;
    QTest::keyClick(form->Image1, Qt::Key_F2);
    QVERIFY(!(form->TheGame().State().GameBoard == before));
    QVERIFY(form->TheGame().FocusRingShown());
    QCOMPARE(form->TheGame().FocusCell(), SafeCornerCell(form->TheGame().State().GameBoard));
    // Esc leaves the game alone.
    QTest::keyClick(form->Image1, Qt::Key_Escape);
    QVERIFY(!form->TheGame().State().ClockRunning);
    // The menu's access letters open it, and Esc closes it without a key
    // reaching the field.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(form->Spel1->isVisible());
    QTest::keyClick(form->Spel1, Qt::Key_Escape);
    QTRY_VERIFY(!form->Spel1->isVisible());
    // F1: the help.
    QTest::keyClick(form->Image1, Qt::Key_F1);
    QVERIFY(helpform != nullptr);
    helpform->close();
    QTRY_VERIFY(helpform == nullptr);
}

void FieldKeysTest::aNewGameFromTheMenuByMouseTakesTheRingAway() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    const auto chooseNew = [&](bool byMouse) {
        if (byMouse) {
            QMenuBar* bar = form->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(form->Spel1->menuAction()).center());
            QTRY_VERIFY(form->Spel1->isVisible());
            QTest::mouseClick(form->Spel1, Qt::LeftButton, {},
                              form->Spel1->actionGeometry(form->NieuwF21).center());
        } else {
            QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
            QTRY_VERIFY(form->Spel1->isVisible());
            QTest::keyClick(form->Spel1, Qt::Key_N);
        }
        QTRY_VERIFY(!form->Spel1->isVisible());
    };
    // Chosen with the keys, the new game keeps the ring, as F2 does.
    QTest::keyClick(form.get(), Qt::Key_Home);
    TBoard before = game.State().GameBoard;
    chooseNew(false);
    QVERIFY(!(game.State().GameBoard == before));
    QVERIFY(game.FocusRingShown());
    // With the mouse it goes, and the field is the designed one.
    before = game.State().GameBoard;
    chooseNew(true);
    QVERIFY(!(game.State().GameBoard == before));
    QVERIFY(!game.FocusRingShown());
    const QImage fresh = Picture(form->WindowBitmap());
    form->DrawBoard(0);
    QCOMPARE(Picture(form->WindowBitmap()), fresh);
    // A mouse choice counts once: F2 afterwards keeps a ring shown by a key.
    QTest::keyClick(form.get(), Qt::Key_Home);
    QTest::keyClick(form->Image1, Qt::Key_F2);
    QVERIFY(game.FocusRingShown());
}

QTEST_MAIN(FieldKeysTest)
#include "field_keys_test.moc"
