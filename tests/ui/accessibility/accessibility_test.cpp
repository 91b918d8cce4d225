// The window and its dialogs as assistive technology reads them, through
// Qt's own accessibility interfaces: the tree, the names, descriptions,
// states, boxes and actions, and the events each kind of move sends.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "game/game.h"
#include "game/game_records.h"
#include "game_state/mine_placement.h"
#include "generator/board_ring.h"
#include "model/random_source.h"
#include "model/window_layout.h"
#include "render/bitmap.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/accessibility/accessible_field.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/accessible_install.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/dialogs/info_form.h"
#include "ui/dialogs/scores_form.h"
#include "ui/help/help_form.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_reader.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/paint_box.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

// One event as it arrived. Target is a plain pointer that the tests compare for identity; it owns
// nothing, and it is of use only while the window it came from is alive.
struct Heard {
    QAccessible::Event Type;
    QAccessibleInterface* Target;
};

// Everything the accessibility layer sends, in order, in place of a bus.
std::vector<Heard> heard;

// Installed as Qt's accessibility update handler, so the events end here instead of going to the
// platform. The event belongs to its sender, so only its type and the interface it resolves to at
// this moment are kept.
void Listen(QAccessibleEvent* event) {
    heard.push_back({event->type(), event->accessibleInterface()});
}

// Compares targets by identity, which works because an accessible object stays the same between
// queries. The tests use the exact number, so an event sent twice fails them just as a missing one
// does.
int CountHeard(QAccessible::Event type, const QAccessibleInterface* target) {
    int n = 0;
    for (const Heard& h : heard) {
        n += h.Type == type && h.Target == target ? 1 : 0;
    }
    return n;
}

// Keeps the order of arrival and the duplicates: front() is the first target, back() the last, and
// size() counts events, not distinct objects.
std::vector<QAccessibleInterface*> TargetsOf(QAccessible::Event type) {
    std::vector<QAccessibleInterface*> targets;
    for (const Heard& h : heard) {
        if (h.Type == type) {
            targets.push_back(h.Target);
        }
    }
    return targets;
}

// Qt makes the interface on the first query and hands out the same one afterwards. The image must
// have a WindowImageAccessible as its interface, and the reference is good only as long as the
// form lives.
WindowImageAccessible& ImageOf(TForm1& form) {
    return *dynamic_cast<WindowImageAccessible*>(
        QAccessible::queryAccessibleInterface(form.Image1));
}

QString Name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

QString Description(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Description);
}

// The neighbours as the board has them, worked out apart from the names.
QString NeighboursOf(const GameState& state, int cell) {
    // Reads the cell's row of the adjacency table from 1 upwards, so the numbers come out
    // ascending: a cell that touches 5 and 2 gives "buren: 2, 5". The names under test have to use
    // the same order.
    QStringList numbers;
    for (int j = 1; j <= CellCount; ++j) {
        if (j != cell && state.GameBoard.Adjacent[cell][j] == 1) {
            numbers << QString::number(j);
        }
    }
    return QStringLiteral("buren: ") + numbers.join(QStringLiteral(", "));
}

// A cell's description: its place on the field, then its neighbours.
QString PlaceAndNeighbours(TForm1& form, int cell) {
    // Joins the two parts with a semicolon, for example "links onder; buren: 2, 5". It reads the
    // current board, so after a new game the same call gives the new expectation.
    return AccessibleNames::CellPlace(form.Accessibility()->LabelPoint(cell)) +
           QStringLiteral("; ") + NeighboursOf(form.TheGame().State(), cell);
}

// The result is in the image's own coordinates. That is what the simulated clicks take; for a
// comparison with accessible boxes it must first go through mapToGlobal.
QPoint SeedPixel(const GameState& state, int cell) {
    const Pixel p = WindowPixelOf(state.GameBoard.Points[cell]);
    return QPoint(p.X, p.Y);
}

// Callers check the game's state right after this returns. Without the turn of the event loop they
// would still see the board as it was before the action.
void DoAction(QAccessibleInterface* iface, const QString& action) {
    iface->actionInterface()->doAction(action);
    // Actions run once the request is answered.
    QCoreApplication::processEvents();
}

// A cell that is not the safe corner and whose state matches.
int SomeCell(const GameState& state, bool mined) {
    // Gives the lowest number that fits, or 0 when none does; cells count from 1, so 0 is no cell.
    // Flagged, questioned and opened cells are passed over. A second call can therefore give
    // another cell once the first has been marked.
    const int corner = SafeCornerCell(state.GameBoard);
    for (int c = 1; c <= CellCount; ++c) {
        if (c != corner && state.Mined[c] == mined && state.CellState[c] == TCellState::csCovered) {
            return c;
        }
    }
    return 0;
}

// Keeps a picture for looking at when the build asks for it.
void SavePicture(const QPixmap& picture, const QString& name) {
    // With the variable unset or empty nothing is written. A failed save fails the running test,
    // but QVERIFY returns only from this helper, so the caller goes on.
    const QString folder = qEnvironmentVariable("ZANDVONK_PICTURE_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        QVERIFY(picture.save(folder + QLatin1Char('/') + name, "PNG"));
    }
}

}  // namespace

// Qt Test runs each slot between init() and cleanup(), so every test has its own store and an
// empty event list. What they share is the update handler, the switched-on platform accessibility
// and ready_; a test that changes one of these has to put it back.
class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fieldHasTheCellsInOrderWithTheirNeighbours();
    void cellBoxesAndHitsAreOnScreen();
    void anImageOutsideTheMainWindowIsReadAsWell();
    void openingNamesTheOpenedCellsAndNoOthers();
    void marksCycleInTheNamesAndTheMineCounter();
    void clockIsToldEveryTenSecondsWhileItRuns();
    void lossNamesTheMinesAndIsAnnounced();
    void winIsAnnounced();
    void cellActionsDoWhatTheKeysDo();
    void pauseHidesTheCellsFromTheReader();
    void focusMovesAreTold();
    void everyKeyIsAnsweredWithNews();
    void menuItemsTellTheirShortcuts();
    void placesAndEndsInWords();
    void faceButtonTellsItsFaceAndStartsANewGame();
    void newBoardRetellsNeighboursAndPlaces();
    void readingChangesNoPixel();
    void helpPagesAreTextLineByLine();
    void readerHelpComesWithKeysOrAReader();
    void infoAndBestTimesAreText();

private:
    std::unique_ptr<TForm1> OpenForm();

    // Made once in initTestCase and only read after that: each test gets it written to its own
    // file or copied into its own records.
    TStoreRecord ready_;
    // Owns the folder on disk, which goes when this is reset. storePath_ points into it and is
    // stale from then on until the next init().
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path storePath_;
};

// The handler goes in before accessibility is switched on, so that events are caught from the
// start. The store is built here once, and init() writes it out anew for each test.
void AccessibilityTest::initTestCase() {
    ready_ = ReadyStore();
    QAccessible::installUpdateHandler(&Listen);
    // As a screen reader on the bus would: the offscreen platform has no
    // bridge to switch it on.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A platform may come without accessibility support and give null here. Failing at this point
    // stops the run before the pointer is used.
    QVERIFY(platform != nullptr);
    platform->setActive(true);
}

// A fresh store file keeps scores, marks and boards that one test changes out of the next.
// SaveStore returns a value only when it fails, hence the negated check.
void AccessibilityTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    storePath_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    QVERIFY(!SaveStore(ready_, storePath_).has_value());
    heard.clear();
}

// A test's form is a local, so it is gone before this runs. That is why the folder can be removed
// here, and why the recorded pointers, which now lead nowhere, are dropped.
void AccessibilityTest::cleanup() {
    heard.clear();
    dir_.reset();
}

// Shows a window on the test's own store and waits until it is exposed. The list is cleared last,
// so the events of building and showing the window do not count and a test can expect exact
// numbers from zero. Null means the window did not appear; callers check for it first.
std::unique_ptr<TForm1> AccessibilityTest::OpenForm() {
    auto form = std::make_unique<TForm1>(storePath_);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    heard.clear();
    return form;
}

// Pins the order of the image's children: 0 the mine counter, 1 the face button, 2 the clock, 3
// the field, 4 the messages. The checks go both ways, from parent to child and from child to
// parent, because a reader walks the tree in both directions.
void AccessibilityTest::fieldHasTheCellsInOrderWithTheirNeighbours() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    QCOMPARE(image.childCount(), ImagePartCount);

    QAccessibleInterface* counter = image.child(0);
    QCOMPARE(counter->role(), QAccessible::StaticText);
    QCOMPARE(Name(counter), QStringLiteral("Mijnen over: 10"));
    QCOMPARE(Name(image.child(2)), QStringLiteral("Tijd: 0 seconden"));
    QCOMPARE(image.child(1)->role(), QAccessible::Button);
    QCOMPARE(Name(image.child(1)), QStringLiteral("Nieuw spel"));
    // The news sits in a status bar, and its first is the first game.
    QAccessibleInterface* messages = image.child(4);
    QCOMPARE(messages->role(), QAccessible::StatusBar);
    QCOMPARE(Name(messages), QStringLiteral("Meldingen"));
    // News() is a shortcut to the first child of the messages, not a second object. The later
    // tests count events on this pointer, so the two must be identical.
    QAccessibleInterface* end = image.News();
    QCOMPARE(messages->child(0), end);
    QCOMPARE(end->parent(), messages);
    QCOMPARE(end->role(), QAccessible::Notification);
    QVERIFY(!end->state().invisible);
    QVERIFY(Name(end).startsWith(QStringLiteral("Nieuw spel. Vakje ")));

    QAccessibleInterface* field = image.child(3);
    QCOMPARE(Name(field), QStringLiteral("Speelveld"));
    QCOMPARE(field->parent(), &image);
    QCOMPARE(image.indexOfChild(field), 3);
    QCOMPARE(field->childCount(), CellCount);
    for (int k = 1; k <= CellCount; ++k) {
        // Children count from 0 and cells from 1: child(0) is "Vakje 1", and child(k - 1) is cell
        // k. indexOfChild has to give the same shift back.
        QAccessibleInterface* cell = field->child(k - 1);
        QVERIFY(cell->isValid());
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(Name(cell), QStringLiteral("Vakje %1: blanco").arg(k));
        QCOMPARE(Description(cell), PlaceAndNeighbours(*form, k));
        QCOMPARE(cell->parent(), field);
        QCOMPARE(field->indexOfChild(cell), k - 1);
        // Asked again, the same object: a screen reader keeps its path.
        QCOMPARE(field->child(k - 1), cell);
        QVERIFY(cell->state().focusable);
    }
    // The window's own tree leads to the image.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    // The window has other children as well, so the image is searched for by identity and not
    // expected at a fixed index.
    bool found = false;
    for (int i = 0; i < window->childCount(); ++i) {
        found = found || window->child(i) == &image;
    }
    QVERIFY(found);
}

// The accessible image takes its game from the image itself, whatever
// window holds it: another shell's image reads as the main window's does.
void AccessibilityTest::anImageOutsideTheMainWindowIsReadAsWell() {
    // Gives the game a view that shows nothing, so that it can run without a main window. AskName
    // answers with no name, so nothing waits for a person.
    struct QuietView final : GameView {
        void ShowFace(Face) override {}
        void RaiseFaceButton() override {}
        void PressFaceButton() override {}
        void DrawCounter(Counter, int) override {}
        void ComputeLabelPoints() override {}
        void ClearBoardBitmap() override {}
        void DrawBorders() override {}
        void DrawBoard(int) override {}
        void SetBusyCursor(bool) override {}
        void ProcessPendingEvents() override {}
        std::optional<std::string> AskName(const NamePrompt&) override { return std::nullopt; }
        void ShowBestTimes(PlayMode) override {}
    } view;
    auto records = std::make_unique<GameRecords>();
    records->Store = ready_;
    BoardRing ring(records->Store.Slots);
    // A fixed seed, so that each run plays with the same random numbers.
    SeededRandom random(5);
    Game game(view, ring, random, *records);
    game.NewGame();
    Bitmap picture(ImageWidth, ImageHeight);
    QWidget holder;
    // The holder owns the image as its parent and deletes it. Locals go in reverse order, so the
    // holder and its image are gone before the picture and the game they were built on.
    auto* image = new WindowImage(&holder, picture);
    const CellArray<TFieldPoint> labels{};
    {
        // Ties the game to the image for the length of this block. While it lives the image has
        // its parts and the field its cells; after the block the image must report no children, so
        // that a reader cannot reach a game that is no longer attached.
        AccessibleGame accessible(game, *image, labels);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(image);
        QVERIFY(read);
        QCOMPARE(read->childCount(), ImagePartCount);
        QCOMPARE(read->child(static_cast<int>(ImagePart::Field))->childCount(), CellCount);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(image)->childCount(), 0);
}

// Run at several scale factors: the boxes are logical pixels on the screen,
// which the platform scales.
void AccessibilityTest::cellBoxesAndHitsAreOnScreen() {
    // Works out each cell's box again from its polygon and compares it with what the accessible
    // reports, then goes the other way, from a point on the screen back to the cell.
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    QAccessibleInterface* field = image.Part(ImagePart::Field);
    const GameState& state = form->TheGame().State();
    // A QRect made from two points includes both, so the far corner is the last pixel and not one
    // beyond it: from 0 to 9 is 10 wide. Without the - 1 the box would be a pixel too large each
    // way.
    QCOMPARE(field->rect(), QRect(form->Image1->mapToGlobal(QPoint(BoardLeft, BoardTop)),
                                  form->Image1->mapToGlobal(QPoint(BoardLeft + FieldWidth - 1,
                                                                   BoardTop + FieldHeight - 1))));
    for (int k = 1; k <= CellCount; ++k) {
        QAccessibleInterface* cell = field->child(k - 1);
        const QRect box = cell->rect();
        // Every corner of the outline lies in the box, and touches its sides.
        // The window may stand partly left of the screen: any coordinate.
        int left = std::numeric_limits<int>::max(), top = left;
        // Starting from the opposite extremes lets the first corner replace all four values. Had
        // the maximum started at 0, a cell wholly left of the screen, say from -40 to -10, would
        // get 0 as its right side.
        int right = std::numeric_limits<int>::min(), bottom = right;
        for (int v = 0; v < state.GameBoard.VertexCounts[k]; ++v) {
            const Pixel p = WindowPixelOf(state.GameBoard.Polygons[k][v]);
            const QPoint global = form->Image1->mapToGlobal(QPoint(p.X, p.Y));
            QVERIFY2(box.contains(global), qPrintable(QStringLiteral("cell %1").arg(k)));
            left = std::min(left, global.x());
            top = std::min(top, global.y());
            right = std::max(right, global.x());
            bottom = std::max(bottom, global.y());
        }
        // Equality makes the box tight as well as large enough: the contains() check alone would
        // pass for a box of the whole field.
        QCOMPARE(box, QRect(QPoint(left, top), QPoint(right, bottom)));
        // The seed's pixel lies in its cell, for a screen reader's pointer too.
        const QPoint seed = form->Image1->mapToGlobal(SeedPixel(state, k));
        // A hit test goes down one level at a time. For the same point the image answers with the
        // field, and the field answers with the cell.
        QCOMPARE(field->childAt(seed.x(), seed.y()), cell);
        QCOMPARE(image.childAt(seed.x(), seed.y()), field);
    }
    const QPoint face = form->Image1->mapToGlobal(QPoint(FaceRingLeft + 2, FaceRingTop + 2));
    QCOMPARE(image.childAt(face.x(), face.y()), image.Part(ImagePart::FaceButton));
}

// Opens the safe corner, which may cascade, and then holds every cell's event count against the
// state it ended in. An opened cell is told once, even within a cascade, and a cell that stayed
// covered is not told.
void AccessibilityTest::openingNamesTheOpenedCellsAndNoOthers() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    const int corner = SafeCornerCell(state.GameBoard);
    // The safe corner cannot hold a mine, so this click opens without ending the game in a loss.
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, SeedPixel(state, corner));
    QCOMPARE(state.CellState[corner], TCellState::csOpened);

    const std::vector<QAccessibleInterface*> renamed = TargetsOf(QAccessible::NameChanged);
    for (int k = 1; k <= CellCount; ++k) {
        QAccessibleInterface* cell = image.Cell(k);
        const bool opened = state.CellState[k] == TCellState::csOpened;
        QCOMPARE(CountHeard(QAccessible::NameChanged, cell), opened ? 1 : 0);
        if (!opened) {
            QCOMPARE(Name(cell), QStringLiteral("Vakje %1: blanco").arg(k));
            continue;
        }
        // The number is counted from the mines themselves, not read from the name. 0 gives "geen
        // mijnen ernaast", 1 the singular "1 mijn ernaast", and 3 gives "3 mijnen ernaast".
        const int mines = CountMinedNeighbours(state, k);
        const QString shows = mines == 0   ? QStringLiteral("open, geen mijnen ernaast")
                              : mines == 1 ? QStringLiteral("open, 1 mijn ernaast")
                                           : QStringLiteral("open, %1 mijnen ernaast").arg(mines);
        QCOMPARE(Name(cell), QStringLiteral("Vakje %1: %2").arg(k).arg(shows));
        // Opening around is offered only on an opened cell; a covered one has just the first two
        // actions, as the tests for marks and for the pause check.
        QCOMPARE(cell->actionInterface()->actionNames(),
                 QStringList({"Openen", "Markeren", "Rondom openen"}));
    }
    // The clock started, but its first second is not told yet; the mine
    // counter did not change.
    QCOMPARE(CountHeard(QAccessible::NameChanged, image.Part(ImagePart::MineCounter)), 0);
    // Opening changes a cell's name, but not its place or its neighbours, so its description must
    // stay silent.
    QCOMPARE(CountHeard(QAccessible::DescriptionChanged, image.Cell(corner)), 0);
    QVERIFY(!renamed.empty());
}

// Right-clicks one cell through the full cycle. Only a flag counts as a mine found, so from 10 the
// counter goes to 9 with the flag, back to 10 with the question mark, and stays at 10 when the
// cell is blank again.
void AccessibilityTest::marksCycleInTheNamesAndTheMineCounter() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    const int c = SomeCell(state, false);
    QAccessibleInterface* cell = image.Cell(c);
    QAccessibleInterface* counter = image.Part(ImagePart::MineCounter);
    const QPoint at = SeedPixel(state, c);

    struct Step {
        const char* Shows;
        const char* Counter;
    };
    const Step steps[] = {{"vlaggetje", "Mijnen over: 9"},
                          {"vraagteken", "Mijnen over: 10"},
                          {"blanco", "Mijnen over: 10"}};
    int counterEvents = 0;
    for (const Step& step : steps) {
        QTest::mouseClick(form->Image1, Qt::RightButton, {}, at);
        QCOMPARE(Name(cell), QStringLiteral("Vakje %1: %2").arg(c).arg(step.Shows));
        QCOMPARE(Name(counter), QString::fromUtf8(step.Counter));
        QCOMPARE(cell->actionInterface()->actionNames(), QStringList({"Openen", "Markeren"}));
        // The third step leaves the counter's text as it was, so it adds no event: two for the
        // whole cycle. The string_view makes this a comparison of contents; two plain const char
        // pointers would be compared by address.
        counterEvents += step.Shows == std::string_view("vlaggetje") ||
                                 step.Shows == std::string_view("vraagteken")
                             ? 1
                             : 0;
    }
    QCOMPARE(CountHeard(QAccessible::NameChanged, cell), 3);
    QCOMPARE(CountHeard(QAccessible::NameChanged, counter), counterEvents);
    // No other cell changed.
    QCOMPARE(static_cast<int>(TargetsOf(QAccessible::NameChanged).size()), 3 + counterEvents);
}

// The clock's name is right at every second, but the change event comes only every ten, so that a
// reader is not interrupted each second. The end of a game and the reset at a new one are told
// outside that rhythm.
void AccessibilityTest::clockIsToldEveryTenSecondsWhileItRuns() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    QAccessibleInterface* clock = image.Part(ImagePart::Clock);
    const GameState& state = form->TheGame().State();
    // Stops the real timer, so that the direct calls below set the pace and the test does not
    // depend on how fast it runs.
    form->Timer1->stop();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {},
                      SeedPixel(state, SafeCornerCell(state.GameBoard)));
    for (int s = 1; s <= 25; ++s) {
        form->Timer1Timer();
        QCOMPARE(Name(clock),
                 QStringLiteral("Tijd: %1 %2")
                     .arg(s)
                     .arg(s == 1 ? QStringLiteral("seconde") : QStringLiteral("seconden")));
        // Integer division gives the events expected so far: 0 up to 9 seconds, 1 from 10 to 19, 2
        // from 20 to 25.
        QCOMPARE(CountHeard(QAccessible::NameChanged, clock), s / 10);
    }
    // The game ends at 25 seconds: the stopped clock is told with the end.
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, SeedPixel(state, SomeCell(state, true)));
    QVERIFY(state.GameOver);
    QCoreApplication::processEvents();
    // The two from 10 and 20 seconds, and one for the stop at 25, which is no multiple of ten and
    // would otherwise go untold.
    QCOMPARE(CountHeard(QAccessible::NameChanged, clock), 3);
    QCOMPARE(Name(clock), QStringLiteral("Tijd: 25 seconden"));
    // A new game puts it back at 0 while no game runs: told at once.
    form->NieuwF21Click();
    QCOMPARE(Name(clock), QStringLiteral("Tijd: 0 seconden"));
    QCOMPARE(CountHeard(QAccessible::NameChanged, clock), 4);
}

// Loses with one wrong flag on the board, so that the exploded mine, the wrong flag and the mines
// left lying each show their own words. It then follows when the end is told: the alert at the
// click, the face once events run.
void AccessibilityTest::lossNamesTheMinesAndIsAnnounced() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    const int wrong = SomeCell(state, false);
    const int mine = SomeCell(state, true);
    // Flags a cell without a mine on purpose: only after a loss does its name tell that the flag
    // was wrong.
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, SeedPixel(state, wrong));
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, SeedPixel(state, mine));
    QVERIFY(state.GameOver && !state.GameWon);

    for (int k = 1; k <= CellCount; ++k) {
        const QString name = Name(image.Cell(k));
        // The exploded mine must be tested before the general case below, since it is mined too
        // and would else be expected to read as a plain "mijn".
        if (k == mine) {
            QCOMPARE(name, QStringLiteral("Vakje %1: ontplofte mijn").arg(k));
        } else if (k == wrong) {
            QCOMPARE(name, QStringLiteral("Vakje %1: vlaggetje, geen mijn").arg(k));
        } else if (state.Mined[k]) {
            QCOMPARE(name, QStringLiteral("Vakje %1: mijn").arg(k));
        }
    }
    QAccessibleInterface* face = image.Part(ImagePart::FaceButton);
    QCOMPARE(Description(face), QStringLiteral("verloren"));
    // Told once the events go on, once: the press's surprise, gone by then,
    // is not.
    QCOMPARE(CountHeard(QAccessible::DescriptionChanged, face), 0);
    QCoreApplication::processEvents();
    QCOMPARE(CountHeard(QAccessible::DescriptionChanged, face), 1);
    QCOMPARE(CountHeard(QAccessible::Alert, QAccessible::queryAccessibleInterface(form.get())), 1);
    // The end is told before the face: at the click itself.
    QCOMPARE(heard.back().Type, QAccessible::DescriptionChanged);
    // The notification the bus hears, with the time and the mine; a new
    // game is news of its own.
    QAccessibleInterface* end = image.News();
    QCOMPARE(end->role(), QAccessible::Notification);
    // section() from field 1 drops the first word of the clock's name: "Tijd: 0 seconden" becomes
    // "0 seconden". The time is taken from the clock because the test does not control how long it
    // ran.
    QCOMPARE(Name(end), QStringLiteral("Verloren na %1, mijn in vakje %2")
                            .arg(Name(image.Part(ImagePart::Clock)).section(QLatin1Char(' '), 1))
                            .arg(mine));
    QVERIFY(!end->state().invisible);
    QCOMPARE(CountHeard(QAccessible::ObjectShow, end), 1);
    form->NieuwF21Click();
    QCoreApplication::processEvents();
    QVERIFY(Name(end).startsWith(QStringLiteral("Nieuw spel. Vakje ")));
    // One showing for the loss and one for the new game. It is the same notification object each
    // time, with a new name.
    QCOMPARE(CountHeard(QAccessible::ObjectShow, end), 2);
}

// Opens every cell without a mine through the accessible actions. No flag is set by hand, so the
// counter at 0 and the flags on the mines at the end come from the win itself.
void AccessibilityTest::winIsAnnounced() {
    auto form = OpenForm();
    QVERIFY(form);
    // No time beats these, so the win asks for no name.
    for (int r = 1; r <= ScoreCount; ++r) {
        // An elapsed time cannot be lower than 0. Without this the win could ask for a name and
        // the test would wait on it.
        form->Records().Store.Scores[r].Seconds = 0;
    }
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    for (int k = 1; k <= CellCount; ++k) {
        // The state is looked at again for each cell, because an earlier open may have cascaded
        // over this one.
        if (!state.Mined[k] && state.CellState[k] == TCellState::csCovered) {
            DoAction(image.Cell(k), QStringLiteral("Openen"));
        }
    }
    QVERIFY(state.GameWon);
    QCoreApplication::processEvents();
    QAccessibleInterface* face = image.Part(ImagePart::FaceButton);
    QCOMPARE(Description(face), QStringLiteral("gewonnen"));
    QCOMPARE(CountHeard(QAccessible::Alert, QAccessible::queryAccessibleInterface(form.get())), 1);
    QAccessibleInterface* end = image.News();
    // Each open told, the last of them the win.
    QVERIFY(CountHeard(QAccessible::ObjectShow, end) >= 1);
    QCOMPARE(Name(end), QStringLiteral("Gewonnen in ") +
                            Name(image.Part(ImagePart::Clock)).section(QLatin1Char(' '), 1));
    QCOMPARE(Name(image.Part(ImagePart::MineCounter)), QStringLiteral("Mijnen over: 0"));
    for (int k = 1; k <= CellCount; ++k) {
        if (state.Mined[k]) {
            QCOMPARE(Name(image.Cell(k)), QStringLiteral("Vakje %1: vlaggetje").arg(k));
        }
    }
}

// Plays through the actions alone and checks the game behind them. Each action also moves the
// focus cell to its target, as the checks after opening and flagging show.
void AccessibilityTest::cellActionsDoWhatTheKeysDo() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    const int corner = SafeCornerCell(state.GameBoard);

    // Open the corner, then flag every mine next to the first numbered cell
    // and open around it: its covered neighbours open.
    DoAction(image.Cell(corner), QStringLiteral("Openen"));
    QCOMPARE(state.CellState[corner], TCellState::csOpened);
    QCOMPARE(form->TheGame().FocusCell(), corner);
    // 0 stands for not found yet and ends the loop as soon as it changes. A cell with no mines
    // around it would not do, since there would be nothing to flag.
    int numbered = 0;
    for (int k = 1; k <= CellCount && numbered == 0; ++k) {
        if (state.CellState[k] == TCellState::csOpened && CountMinedNeighbours(state, k) > 0) {
            numbered = k;
        }
    }
    QVERIFY(numbered > 0);
    for (int j = 1; j <= CellCount; ++j) {
        // With exactly the neighbouring mines flagged, the flags match the number on the cell,
        // which is what opening around it requires.
        if (state.Mined[j] && IsNeighbour(state, numbered, j)) {
            DoAction(image.Cell(j), QStringLiteral("Markeren"));
            QCOMPARE(state.CellState[j], TCellState::csFlagged);
            QCOMPARE(form->TheGame().FocusCell(), j);
        }
    }
    QAccessibleInterface* cell = image.Cell(numbered);
    QCOMPARE(cell->actionInterface()->keyBindingsForAction(QStringLiteral("Rondom openen")),
             QStringList{QStringLiteral("Space")});
    DoAction(cell, QStringLiteral("Rondom openen"));
    // Correct flags cannot lead to a loss, but the cells opened may be the last ones, so a
    // finished game is accepted if it was won.
    QVERIFY(!state.GameOver || state.GameWon);
    for (int j = 1; j <= CellCount; ++j) {
        if (IsNeighbour(state, numbered, j)) {
            QCOMPARE(state.CellState[j],
                     state.Mined[j] ? TCellState::csFlagged : TCellState::csOpened);
        }
    }
    // An unknown action does nothing.
    const auto before = state.CellState;
    DoAction(image.Cell(SomeCell(state, false)), QStringLiteral("Press"));
    QVERIFY(state.CellState == before);
}

// In a pause a reader finds the field as the picture shows it: every cell
// covered, with nothing to do on it; the unpause brings each name back.
void AccessibilityTest::pauseHidesTheCellsFromTheReader() {
    // Opens one cell and flags another first, so that there is something to hide. The names are
    // kept, compared with the blank ones during the pause, and expected back word for word
    // afterwards.
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    const int corner = SafeCornerCell(state.GameBoard);
    DoAction(image.Cell(corner), QStringLiteral("Openen"));
    const int mine = SomeCell(state, true);
    DoAction(image.Cell(mine), QStringLiteral("Markeren"));
    QCOMPARE(state.CellState[mine], TCellState::csFlagged);
    QStringList names;
    for (int k = 1; k <= CellCount; ++k) {
        names << Name(image.Cell(k));
    }
    // Makes sure the rest of the test means something: the opened corner and the flagged mine are
    // both not blank, so at most CellCount - 2 names are.
    QVERIFY(names.filter(QStringLiteral("blanco")).size() < CellCount - 1);

    heard.clear();
    form->PauseItem->trigger();
    QVERIFY(form->TheGame().Paused());
    for (int k = 1; k <= CellCount; ++k) {
        QAccessibleInterface* cell = image.Cell(k);
        QCOMPARE(Name(cell), QStringLiteral("Vakje %1: blanco").arg(k));
        // Only a cell whose name really changes is told. One that was blank before the pause reads
        // the same in it and must send nothing.
        QCOMPARE(CountHeard(QAccessible::NameChanged, cell), names.at(k - 1) == Name(cell) ? 0 : 1);
        QCOMPARE(cell->actionInterface()->actionNames(), QStringList({"Openen", "Markeren"}));
    }
    // The pause changes what is read, not the game's own state. The three actions below would each
    // do something in a running game; here they must leave both the cells and the pause alone.
    const auto before = state.CellState;
    DoAction(image.Cell(corner), QStringLiteral("Rondom openen"));
    DoAction(image.Cell(SomeCell(state, false)), QStringLiteral("Openen"));
    DoAction(image.Cell(mine), QStringLiteral("Markeren"));
    QVERIFY(state.CellState == before);
    QVERIFY(form->TheGame().Paused());

    form->PauseItem->trigger();
    for (int k = 1; k <= CellCount; ++k) {
        QCOMPARE(Name(image.Cell(k)), names.at(k - 1));
    }
}

// Follows the focus cell through direct calls, through the widget getting the keyboard, and
// through keys. Each move is told once, on the cell moved to, and no other cell may still say it
// is focused.
void AccessibilityTest::focusMovesAreTold() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    Game& game = form->TheGame();
    const int corner = SafeCornerCell(game.State().GameBoard);
    QCOMPARE(game.FocusCell(), corner);
    QVERIFY(image.Cell(corner)->state().focused);
    QCOMPARE(image.focusChild(), image.Cell(corner));

    // Just a cell other than the corner, so that the next call is a real move.
    const int other = corner == 1 ? 2 : 1;
    game.SetFocusCell(other);
    QCOMPARE(CountHeard(QAccessible::Focus, image.Cell(other)), 1);
    for (int k = 1; k <= CellCount; ++k) {
        QCOMPARE(image.Cell(k)->state().focused, k == other);
    }
    QCOMPARE(image.Part(ImagePart::Field)->focusChild(), image.Cell(other));
    game.HomeKey();
    QCOMPARE(CountHeard(QAccessible::Focus, image.Cell(corner)), 1);
    // The ring appearing is no move.
    QCOMPARE(TargetsOf(QAccessible::Focus).size(), std::size_t{2});

    // The field getting the keyboard tells the focus cell after the field.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Focus is taken away first, because setting it on a widget that already has it would send
    // nothing.
    form->Image1->clearFocus();
    heard.clear();
    form->Image1->setFocus();
    // The widget's own event may arrive later, so this waits. The cell has to be last, since a
    // reader stays with the latest focus it was told.
    QTRY_VERIFY(!TargetsOf(QAccessible::Focus).empty() &&
                TargetsOf(QAccessible::Focus).back() == image.Cell(corner));

    // The arrows: every move told once, on the cell moved to.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        heard.clear();
        const int from = game.FocusCell();
        QTest::keyClick(form->Image1, key);
        const int to = game.FocusCell();
        // At the edge of the board an arrow may find no cell to go to. Then no event is right;
        // with a move it is exactly one.
        QCOMPARE(TargetsOf(QAccessible::Focus).size(), std::size_t{to != from ? 1u : 0u});
        if (to != from) {
            QCOMPARE(TargetsOf(QAccessible::Focus).front(), image.Cell(to));
            QVERIFY(image.Cell(to)->state().focused && !image.Cell(from)->state().focused);
        }
    }
    // Home is told once, whether it moves the focus or finds it there.
    for (int press = 0; press < 2; ++press) {
        heard.clear();
        QTest::keyClick(form->Image1, Qt::Key_Home);
        QCOMPARE(game.FocusCell(), corner);
        QCOMPARE(TargetsOf(QAccessible::Focus).size(), std::size_t{1});
        QCOMPARE(TargetsOf(QAccessible::Focus).front(), image.Cell(corner));
    }
}

// What Orca reads on Qt 6.4: the notification in the status bar, shown anew
// with each key's news.
void AccessibilityTest::everyKeyIsAnsweredWithNews() {
    // Walks one game from start to loss by keys and checks the answer to each. The order matters:
    // the space on the corner comes before flags exist, the flag lowers the counter that later
    // steps expect at 9, and the loss comes last before the new game.
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    Game& game = form->TheGame();
    const GameState& state = game.State();
    const int corner = SafeCornerCell(state.GameBoard);
    QAccessibleInterface* news = image.News();
    // Presses one key and returns the news only if it was shown exactly once. An empty string
    // therefore means either silence or more than one showing, and no expected text matches it.
    // The events stay in the list for the caller to look at.
    const auto told = [&](Qt::Key key) {
        heard.clear();
        QTest::keyClick(form.get(), key);
        return CountHeard(QAccessible::ObjectShow, news) == 1 ? Name(news) : QString();
    };
    const auto cellName = [&](int c) { return Name(image.Cell(c)); };

    // Home where the focus is already: the cell again.
    QCOMPARE(told(Qt::Key_Home), QStringLiteral("Vakje %1: blanco").arg(corner));
    // Opening: the cell's state, and what a cascade opened.
    int covered = 0;
    for (int c = 1; c <= CellCount; ++c) {
        covered += state.CellState[c] == TCellState::csCovered ? 1 : 0;
    }
    const QString opened = told(Qt::Key_Space);
    int stillCovered = 0;
    for (int c = 1; c <= CellCount; ++c) {
        stillCovered += state.CellState[c] == TCellState::csCovered ? 1 : 0;
    }
    // The cells the key opened, counted from the board: 30 covered before and 24 after makes 6,
    // read as "6 vakjes geopend". For a single cell its own name is enough.
    const int count = covered - stillCovered;
    QCOMPARE(opened, count == 1
                         ? cellName(corner)
                         : cellName(corner) + QStringLiteral(". %1 vakjes geopend").arg(count));
    // Space again on the opened cell opens nothing: its flags do not match.
    if (CountMinedNeighbours(state, corner) > 0) {
        // No flags stand yet, so a corner with a number above 0 cannot match it. A corner without
        // mines around it is left out, as there 0 flags would match.
        QCOMPARE(told(Qt::Key_Space), cellName(corner) + QStringLiteral(". niets geopend"));
    }
    // A flag, with the mines left.
    const int flagged = SomeCell(state, true);
    game.SetFocusCell(flagged);
    QCOMPARE(told(Qt::Key_F), QStringLiteral("Vakje %1: vlaggetje. Mijnen over: 9").arg(flagged));
    QCOMPARE(told(Qt::Key_M), QStringLiteral("Mijnen over: 9"));
    QCOMPARE(told(Qt::Key_T), Name(image.Part(ImagePart::Clock)));
    QCOMPARE(told(Qt::Key_B), AccessibleNames::NeighboursShown(state, flagged));
    // The line above compares with the same function that words the news; this one pins the start
    // of the text itself.
    QVERIFY(told(Qt::Key_B).startsWith(QStringLiteral("Buren van vakje %1: ").arg(flagged)));
    // Every arrow is answered: by the focus when it moves, else in words.
    const std::array<std::pair<Qt::Key, QString>, 4> arrows{{
        {Qt::Key_Left, QStringLiteral("Geen vakje links")},
        {Qt::Key_Right, QStringLiteral("Geen vakje rechts")},
        {Qt::Key_Up, QStringLiteral("Geen vakje erboven")},
        {Qt::Key_Down, QStringLiteral("Geen vakje eronder")},
    }};
    // Counts the arrows that found no cell, so that the loop cannot pass without having tried the
    // spoken refusals.
    int stays = 0;
    for (int c = 1; c <= CellCount; ++c) {
        for (const auto& [key, words] : arrows) {
            // Set again for each arrow, because the one before may have moved the focus. The event
            // this sends does not count: told() clears the list before it presses the key.
            game.SetFocusCell(c);
            const QString said = told(key);
            if (game.FocusCell() == c) {
                QCOMPARE(said, words);
                ++stays;
            } else {
                // A move is told by the focus event alone. News on top of it would make a reader
                // speak twice.
                QCOMPARE(said, QString());
                QCOMPARE(TargetsOf(QAccessible::Focus).size(), std::size_t{1});
            }
        }
    }
    QVERIFY(stays > 0);
    // A pause: told, and so is every key it keeps from the field, but the
    // counters still answer.
    heard.clear();
    form->PauseItem->trigger();
    QCOMPARE(Name(news), QStringLiteral("Pauze. P speelt verder"));
    QCOMPARE(CountHeard(QAccessible::ObjectShow, news), 1);
    QCOMPARE(told(Qt::Key_Left), QStringLiteral("Pauze. P speelt verder"));
    QCOMPARE(told(Qt::Key_M), QStringLiteral("Mijnen over: 9"));
    form->PauseItem->trigger();
    QCOMPARE(Name(news), QStringLiteral("Verder"));
    // The loss with its time and mine; after it, the keys say why nothing
    // happens.
    const int mine = SomeCell(state, true);
    // The cell flagged above is no longer covered, so this is another mine, and a space on it
    // loses the game.
    game.SetFocusCell(mine);
    QCOMPARE(told(Qt::Key_Space),
             QStringLiteral("Verloren na %1, mijn in vakje %2")
                 .arg(Name(image.Part(ImagePart::Clock)).section(QLatin1Char(' '), 1))
                 .arg(mine));
    // The game is over, so the same key now gets a reason in place of an action.
    QCOMPARE(told(Qt::Key_Space), QStringLiteral("Spel voorbij. F2 start een nieuw spel"));
    // A new game, with the cell the keys start on.
    heard.clear();
    form->NieuwF21Click();
    QCoreApplication::processEvents();
    QCOMPARE(Name(news), QStringLiteral("Nieuw spel. ") + cellName(game.FocusCell()));
    // The new game and its starting cell must come as one piece of news, even after the event loop
    // has run.
    QCOMPARE(CountHeard(QAccessible::ObjectShow, news), 1);
}

// Orca speaks the accelerator of "<mnemonic>;<path>;<accelerator>"; Qt's own
// item gives the shortcut alone, which it does not.
void AccessibilityTest::menuItemsTellTheirShortcuts() {
    auto form = OpenForm();
    QVERIFY(form);
    // A menu action with the name and the key binding expected of it. In "Alt+N;;F2" the middle
    // part is empty; in "Alt+T;;" the accelerator is empty too, since that item has no shortcut,
    // but both semicolons stay.
    struct Case {
        QAction* Action;
        const char* Name;
        const char* Binding;
    };
    const Case cases[] = {
        {form->NieuwF21, "Nieuw", "Alt+N;;F2"},
        {form->PauseItem, "Pauze", "Alt+P;;P"},
        {form->Helponderwerpen1, "Hulp-onderwerpen", "Alt+O;;F1"},
        {form->Bestetijden1, "Beste tijden...", "Alt+T;;"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(c.Action);
        QVERIFY(item != nullptr);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(Name(item), QString::fromUtf8(c.Name));
        QCOMPARE(item->parent(),
                 QAccessible::queryAccessibleInterface(
                     c.Action == form->Helponderwerpen1 ? form->Help1 : form->Spel1));
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QString::fromUtf8(c.Binding)});
    }
    // The menu bar's item holds its menu, and a checkable item its mark.
    QAccessibleInterface* game = QAccessible::queryAccessibleInterface(form->Spel1->menuAction());
    QCOMPARE(game->childCount(), 1);
    QCOMPARE(game->child(0), QAccessible::queryAccessibleInterface(form->Spel1));
    QCOMPARE(game->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::showMenuAction()});
    QAccessibleInterface* marks = QAccessible::queryAccessibleInterface(form->Vraagtekenaktiveren1);
    QVERIFY(marks->state().checkable && marks->state().checked);
    // Pressing toggles the item, which starts checked, and the game's own setting has to follow
    // the mark.
    marks->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!marks->state().checked);
    QVERIFY(!form->TheGame().State().QuestionMarks);
}

// The field in thirds, across and up (the label points count upwards), and
// a loss by several mines at once (a wrong flag's open-around).
void AccessibilityTest::placesAndEndsInWords() {
    // Doubles, so that the thirds below are not cut off to whole numbers. The pairs just inside
    // and just past a third catch a limit that has shifted, and the points at w and h show that
    // the far edges still belong to the last third.
    const double w = FieldWidth;
    const double h = FieldHeight;
    const std::pair<TFieldPoint, const char*> places[] = {
        {{0, 0}, "links onder"},
        {{w / 2, 1}, "midden onder"},
        {{w - 1, 0}, "rechts onder"},
        {{1, h / 2}, "links"},
        {{w / 2, h / 2}, "midden"},
        {{w - 1, h / 2}, "rechts"},
        {{0, h - 1}, "links boven"},
        {{w / 2, h}, "midden boven"},
        {{w, h}, "rechts boven"},
        {{w / 3 - 1, h / 3 - 1}, "links onder"},
        {{w / 3 + 1, 2 * h / 3 + 1}, "midden boven"},
    };
    for (const auto& [point, words] : places) {
        QCOMPARE(AccessibleNames::CellPlace(point), QString::fromUtf8(words));
    }
    QCOMPARE(AccessibleNames::GameEnd(Face::Lost, 1, {7}),
             QStringLiteral("Verloren na 1 seconde, mijn in vakje 7"));
    QCOMPARE(AccessibleNames::GameEnd(Face::Lost, 12, {3, 9}),
             QStringLiteral("Verloren na 12 seconden, mijnen in vakjes 3, 9"));
    // The time in words stops at 999, so 1000 reads as 999 seconds.
    QCOMPARE(AccessibleNames::GameEnd(Face::Won, 1000), QStringLiteral("Gewonnen in 999 seconden"));
    // With a normal face no game has ended, and the text is empty even when a mine is given.
    QCOMPARE(AccessibleNames::GameEnd(Face::Normal, 5, {7}), QString());
}

// Holds the mouse first on a cell and then on the face button itself. The description tells the
// mood, the pressed state tells the button, and its one action has to start a new game.
void AccessibilityTest::faceButtonTellsItsFaceAndStartsANewGame() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    QAccessibleInterface* face = image.Part(ImagePart::FaceButton);
    const GameState& state = form->TheGame().State();
    QCOMPARE(Description(face), QStringLiteral("blij"));

    // Held on a cell: surprised, and happy again at the release.
    const QPoint at = SeedPixel(state, SomeCell(state, false));
    // The events run once between press and release, so both changes are told and the count is 2.
    // If both fell in the same turn, the face would be back where it began, as with the key below.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, at);
    QCOMPARE(Description(face), QStringLiteral("verrast"));
    QCoreApplication::processEvents();
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, at);
    QCOMPARE(Description(face), QStringLiteral("blij"));
    QCoreApplication::processEvents();
    QCOMPARE(CountHeard(QAccessible::DescriptionChanged, face), 2);
    // A key's press and release: nothing to tell.
    heard.clear();
    QTest::keyClick(form->Image1, Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(CountHeard(QAccessible::DescriptionChanged, face), 0);

    // Held itself: pressed.
    const QPoint button(FaceRingLeft + 5, FaceRingTop + 5);
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, button);
    QVERIFY(face->state().pressed);
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, button);
    QVERIFY(!face->state().pressed);
    // One event for going down and one for coming up.
    QCOMPARE(CountHeard(QAccessible::StateChanged, face), 2);

    QCOMPARE(face->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // A copy of the board, since a new game overwrites the one that state refers to.
    const TBoard before = state.GameBoard;
    DoAction(face, QAccessibleActionInterface::pressAction());
    QVERIFY(!(state.GameBoard == before));
}

// Starts a new game with one flag set. Only that cell goes back to blank, so it alone has a new
// name, while the descriptions follow the new board.
void AccessibilityTest::newBoardRetellsNeighboursAndPlaces() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    const int c = SomeCell(state, false);
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, SeedPixel(state, c));
    heard.clear();
    form->NieuwF21Click();
    QCOMPARE(CountHeard(QAccessible::NameChanged, image.Cell(c)), 1);
    for (int k = 1; k <= CellCount; ++k) {
        QAccessibleInterface* cell = image.Cell(k);
        QCOMPARE(Description(cell), PlaceAndNeighbours(*form, k));
        QCOMPARE(CountHeard(QAccessible::NameChanged, cell), k == c ? 1 : 0);
        // A new board: a cell is told again when its neighbours changed.
        QVERIFY(CountHeard(QAccessible::DescriptionChanged, cell) <= 1);
        // The box and the neighbours both come from the board, so a cell that has new neighbours
        // must also tell that it moved, and one that kept them must tell neither.
        QCOMPARE(CountHeard(QAccessible::LocationChanged, cell),
                 CountHeard(QAccessible::DescriptionChanged, cell));
    }
    // Without this the checks in the loop would also pass if no cell had been told at all, 0 being
    // equal to 0.
    QVERIFY(!TargetsOf(QAccessible::DescriptionChanged).empty());
}

// Reads every part and every cell the way a reader would, and then compares both the game's bitmap
// and the widget as drawn with what they were. An answer that drew something as a side effect
// would show up here.
void AccessibilityTest::readingChangesNoPixel() {
    auto form = OpenForm();
    QVERIFY(form);
    WindowImageAccessible& image = ImageOf(*form);
    const GameState& state = form->TheGame().State();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {},
                      SeedPixel(state, SafeCornerCell(state.GameBoard)));
    const QImage before = form->Image1->grab().toImage();
    const Bitmap& bitmap = form->WindowBitmap();
    // Copies the pixels out, because bitmap refers to the one the window goes on drawing in.
    const std::vector<uint32_t> pixels(bitmap.Data(),
                                       bitmap.Data() + bitmap.Width() * bitmap.Height());
    for (int i = 0; i < image.childCount(); ++i) {
        QAccessibleInterface* part = image.child(i);
        Name(part);
        Description(part);
        part->rect();
        part->state();
        for (int k = 0; k < part->childCount(); ++k) {
            QAccessibleInterface* cell = part->child(k);
            Name(cell);
            Description(cell);
            cell->rect();
            cell->state();
            // An interface may have no actions and gives null then, so the pointer is checked
            // before use.
            if (QAccessibleActionInterface* actions = cell->actionInterface()) {
                actions->actionNames();
            }
        }
    }
    QCoreApplication::processEvents();
    QVERIFY(std::equal(pixels.begin(), pixels.end(), bitmap.Data()));
    QCOMPARE(form->Image1->grab().toImage(), before);
}

// This test opens the help form without a TForm1, so it installs the factory itself before it asks
// for an interface. Each page must then read as the same lines that its help text holds.
void AccessibilityTest::helpPagesAreTextLineByLine() {
    InstallAccessibleFactory();
    auto help = std::make_unique<Thelpform>(nullptr, true);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help.get()));
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(help->Image1);
    QVERIFY(page->textInterface() != nullptr);
    QCOMPARE(page->role(), QAccessible::Document);
    QCOMPARE(help->TabControl1->count(), 4);
    for (int p = 0; p < 4; ++p) {
        heard.clear();
        help->TabControl1->setCurrentIndex(p);
        QCOMPARE(Name(page), help->TabControl1->tabText(p));
        // Tabs count from 0 and HelpLines counts pages from 1, so tab 0 is page 1. The true
        // matches the one the form was made with.
        const auto lines = HelpLines(p + 1, true);
        QAccessibleTextInterface* text = page->textInterface();
        // Line by line, as a reader's line command walks it.
        int offset = 0;
        for (const QString& line : lines) {
            int start = 0;
            int end = 0;
            const QString got = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            // A line comes back with its line break; the last one has none to take off.
            QCOMPARE(got.chopped(got.endsWith(QLatin1Char('\n')) ? 1 : 0), line);
            // Each line has to begin where the one before ended, and after the last the offset
            // must equal the character count. Together these show that no character is skipped or
            // read twice.
            QCOMPARE(start, offset);
            offset = end;
        }
        QCOMPARE(offset, text->characterCount());
        // The first page is left out, because a QTabBar sends no change when the tab selected is
        // already the current one.
        if (p > 0) {
            QCOMPARE(CountHeard(QAccessible::TextUpdated, page), 1);
        }
    }
}

// Compares the last help page in three situations: without keys or reader, after a key has shown
// the focus ring, and with accessibility active. The first needs the platform switched off; it is
// switched on again further down, as the tests after this one rely on it.
void AccessibilityTest::readerHelpComesWithKeysOrAReader() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(false);
    auto form = OpenForm();
    QVERIFY(form);
    // Opens the help from the menu's handler, turns to the fourth page and takes its picture. The
    // image is taken before the form is deleted, and each call starts with a new form, so it
    // follows the ring and the reader as they are then.
    const auto lastPage = [&form] {
        form->Helponderwerpen1Click();
        helpform->TabControl1->setCurrentIndex(3);
        const QImage picture = helpform->Image1->pixmap().toImage();
        delete helpform;
        return picture;
    };
    const QImage designed = lastPage();
    // A key shows the ring: from then on the last page ends with the screen readers' help.
    form->TheGame().HomeKey();
    QVERIFY(form->TheGame().FocusRingShown());
    const QImage withKeys = lastPage();
    QVERIFY(withKeys != designed);
    // Added below the page's own lines, which stay as they were.
    const int below = 10 + 20 * static_cast<int>(HelpPageLines(3).size());
    QCOMPARE(withKeys.copy(0, 0, withKeys.width(), below),
             designed.copy(0, 0, designed.width(), below));
    QCOMPARE(HelpLines(4, true), HelpPageLines(3) + ReaderHelpLines());
    QCOMPARE(HelpLines(4, false), HelpPageLines(3));
    // The picture grows to hold them all.
    QVERIFY(withKeys.deviceIndependentSize().height() >= 10 + 20 * HelpLines(4, true).size());
    // Deleting the form has to clear the global pointer, else the next opening of the help would
    // work with a deleted form.
    QCOMPARE(helpform, nullptr);

    platform->setActive(true);
    auto readForm = OpenForm();
    readForm->Helponderwerpen1Click();
    // No key was pressed in this second window; the active reader alone is enough to bring the
    // extra help.
    QVERIFY(helpform->WithKeys());
    QCOMPARE(helpform->TabControl1->count(), 4);
    helpform->TabControl1->setCurrentIndex(3);
    SavePicture(helpform->grab(), QStringLiteral("help_with_keys.png"));
    delete helpform;

    // The part fits the font fitted to the designed pages.
    const QFontMetrics metrics(DialogFont());
    // The widest line of the designed pages, measured in the dialog font, is the limit. An added
    // line that is wider would not fit a page whose font was chosen for the others.
    int longest = 0;
    for (std::size_t page = 0; page < HelpPageCount; ++page) {
        for (const QString& line : HelpPageLines(page)) {
            longest = std::max(longest, metrics.horizontalAdvance(line));
        }
    }
    for (const QString& line : ReaderHelpLines()) {
        QVERIFY2(metrics.horizontalAdvance(line) <= longest, qPrintable(line));
    }
}

// Two dialogs that paint their text themselves must still offer it as text. No TForm1 is opened
// here either, so the factory is installed first.
void AccessibilityTest::infoAndBestTimesAreText() {
    InstallAccessibleFactory();
    {
        TInfoForm info;
        info.show();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(info.PaintBox1);
        QStringList lines;
        for (const char* line : InfoLines) {
            // Translated in the form's own context, so that the expectation follows the language
            // the form shows.
            lines << TInfoForm::tr(line);
        }
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), lines.join(QLatin1Char('\n')));
        QCOMPARE(Name(box), QStringLiteral("Info"));
    }
    ScoreList scores;
    ResetScores(scores);
    // The entries show three things at once: they are read in the order of the list and not sorted
    // by time, 1 second has the singular, and a name with a percent sign, which QString uses for
    // its placeholders, comes through unchanged. The highlight adds "nieuw" to the first entry
    // only.
    scores[1].Seconds = 42;
    scores[1].SetNameUtf8("Jan");
    scores[2].Seconds = 1;
    scores[2].SetNameUtf8("100% Piet");
    int32_t highlight = 1;
    TScoresForm list(scores, highlight);
    list.show();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(list.pb);
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(box->role(), QAccessible::Document);
    QCOMPARE(Name(box), QStringLiteral("Beste tijden"));
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("1. Jan, 42 seconden, nieuw\n"));
    // The offset is passed by value before end is written again, so the end of the first line can
    // serve as the start of the second.
    QCOMPARE(text->textAtOffset(end, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("2. 100% Piet, 1 seconde\n"));
    heard.clear();
    list.btnBeginwaardenClick();
    // Going back to the starting values replaces the whole text, and that is told once, not once
    // for each line.
    QCOMPARE(CountHeard(QAccessible::TextUpdated, box), 1);
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("1. Anoniem, 999 seconden\n"));
}

// Makes a main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
