// What reaches the game while the window is busy elsewhere: a flood of F2
// while a new game waits for its board, and a screen reader's actions while
// a modal dialog holds the window's input.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "game_state/mine_placement.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/accessibility/accessible_field.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

// The window, noting how deep the waits for a board go inside each other. A
// wait inside another lets no event through, so that on a fault the test
// ends with a depth rather than a stack overflow.
class WaitWatchingForm : public TForm1 {
public:
    using TForm1::TForm1;

    void ProcessPendingEvents() override {
        deepest = std::max(deepest, ++depth);
        if (depth == 1) {
            TForm1::ProcessPendingEvents();
        }
        --depth;
    }

    int depth = 0;
    int deepest = 0;
};

WindowImageAccessible& ImageOf(TForm1& form) {
    return *dynamic_cast<WindowImageAccessible*>(
        QAccessible::queryAccessibleInterface(form.Image1));
}

// A menu item as a screen reader reaches it.
QAccessibleInterface* MenuItem(QMenu* menu, QAction* action) {
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; items != nullptr && i < items->childCount(); ++i) {
        if (items->child(i)->object() == action) {
            return items->child(i);
        }
    }
    return nullptr;
}

}  // namespace

class WindowInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void aFloodOfF2WhileABoardIsAwaitedStartsNoGameInsideAnother();
    void aModalDialogHoldsTheReadersActions_data();
    void aModalDialogHoldsTheReadersActions();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path storePath_;
};

void WindowInputTest::initTestCase() {
    // As a screen reader on the bus would: the offscreen platform has no
    // bridge to switch it on.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform != nullptr);
    platform->setActive(true);
}

void WindowInputTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    storePath_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    QVERIFY(!SaveStore(ReadyStore(), storePath_).has_value());
}

void WindowInputTest::cleanup() {
    dir_.reset();
}

// Key presses queued faster than boards are built, as a held or hammered F2
// gives: the ready boards go first, then one press waits for the next board
// while the rest come in, and each of those is the game already coming.
void WindowInputTest::aFloodOfF2WhileABoardIsAwaitedStartsNoGameInsideAnother() {
    WaitWatchingForm form(storePath_);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    int pressed = 0;
    int pressedWhileWaiting = 0;
    QObject::connect(form.NieuwF21, &QAction::triggered, &form, [&] {
        ++pressed;
        pressedWhileWaiting += form.depth > 0 ? 1 : 0;
    });

    constexpr int Flood = 5000;
    for (int i = 0; i < Flood; ++i) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                form.windowHandle(), type, Qt::Key_F2, Qt::NoModifier);
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(pressed, Flood, 120000);

    QVERIFY2(pressedWhileWaiting > 0, "no press came while a board was awaited");
    QCOMPARE(form.deepest, 1);
    QVERIFY(!form.TheGame().State().GameOver);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void WindowInputTest::aModalDialogHoldsTheReadersActions_data() {
    QTest::addColumn<bool>("won");
    QTest::newRow("statistics") << false;
    QTest::newRow("name prompt") << true;
}

// With the statistics open over a game under way, or the name prompt over a
// game just won, the face's "Nieuw spel", a cell's "Openen" and the menu's
// "Nieuw" and "Zonder gokken" do nothing: no new game is set up under the
// dialog, no cell of either game opens, and the mode and its mark stay.
void WindowInputTest::aModalDialogHoldsTheReadersActions() {
    QFETCH(bool, won);
    TForm1 form(storePath_);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Game& game = form.TheGame();
    const GameState& state = game.State();
    WindowImageAccessible& image = ImageOf(form);
    QAccessibleInterface* face = image.Part(ImagePart::FaceButton);
    QAccessibleInterface* corner = image.Cell(SafeCornerCell(state.GameBoard));
    QAccessibleInterface* newItem = MenuItem(form.Spel1, form.NieuwF21);
    QAccessibleInterface* modeItem = MenuItem(form.Spel1, form.WithoutGuessingItem);
    QVERIFY(newItem != nullptr && modeItem != nullptr);

    GameState atOpening;
    bool acted = false;
    bool unchanged = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &form, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (!acted) {
            acted = true;
            atOpening = state;
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();  // actions run once the request is answered
            corner->actionInterface()->doAction(AccessibleNames::OpenAction());
            QCoreApplication::processEvents();
            newItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            modeItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
            unchanged = state.GameBoard == atOpening.GameBoard &&
                        state.CellState == atOpening.CellState &&
                        state.GameOver == atOpening.GameOver && game.Mode() == PlayMode::Normal &&
                        !form.WithoutGuessingItem->isChecked();
        }
        // The prompt as cancelled, and the list that follows it.
        modal->close();
    });
    watcher.start(10);
    if (won) {
        // The keys open every safe cell; the last one wins, and the prompt
        // opens inside that move.
        for (int32_t c = 1; c <= CellCount; ++c) {
            if (!state.Mined[c] && state.CellState[c] == TCellState::csCovered) {
                game.OpenByKey(c);
            }
        }
    } else {
        form.StatisticsItem->trigger();
    }
    watcher.stop();

    QVERIFY(acted);
    QVERIFY2(unchanged, "an action changed the game under the dialog");
    QCOMPARE(state.GameWon, won);
    // With the dialog gone the window takes them again.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!state.GameOver && !(state.GameBoard == atOpening.GameBoard));
}

QTEST_MAIN(WindowInputTest)
#include "window_input_test.moc"
