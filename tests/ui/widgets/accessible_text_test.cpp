// The dialogs' painted texts (the help pages, the info box, the best-times
// list) as a screen reader reads text: a named focus stop with each letter's
// box where it is painted, a caret the reading keys move line by line, and
// the new rank selected.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <vector>

#include "model/store_record.h"
#include "ui/accessibility/accessible_install.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/dialogs/info_form.h"
#include "ui/dialogs/scores_form.h"
#include "ui/help/help_form.h"
#include "ui/help/help_reader.h"
#include "ui/widgets/paint_box.h"

using namespace zandvonk;

namespace {

std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> heard;

void Listen(QAccessibleEvent* event) {
    heard.emplace_back(event->type(), event->accessibleInterface());
}

int CountHeard(QAccessible::Event type, QAccessibleInterface* target) {
    return static_cast<int>(std::count(heard.begin(), heard.end(), std::pair(type, target)));
}

QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

QRect GlobalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A line as the line command gives it, without its line end.
QString LineAt(QAccessibleTextInterface* text, int offset, int* start) {
    int end = 0;
    const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, start, &end);
    return line.endsWith(QLatin1Char('\n')) ? line.chopped(1) : line;
}

// One of the three dialogs, open and active, and its painted text.
struct Opened {
    std::unique_ptr<QWidget> Window;
    QWidget* Text = nullptr;
    QWidget* FirstFocus = nullptr;  // where the focus starts, as designed
    QColor Background;              // the colour behind the text
};

}  // namespace

class AccessibleTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tabReachesTheTextAndOnlyNamedStops_data();
    void tabReachesTheTextAndOnlyNamedStops();
    void lettersHaveTheBoxesTheyArePaintedIn_data();
    void lettersHaveTheBoxesTheyArePaintedIn();
    void readingKeysWalkTheHelpLineByLine();
    void withoutAReaderTheKeysScrollAsBefore();
    void newRankIsSelectedAndToldAsNew();

private:
    Opened Open(const QString& kind, int helpPage = 0);

    ScoreList scores_{};
    int32_t highlight_ = 0;
};

void AccessibleTextTest::initTestCase() {
    InstallAccessibleFactory();
    QAccessible::installUpdateHandler(&Listen);
    QVERIFY(Platform() != nullptr);
}

void AccessibleTextTest::init() {
    // As a screen reader on the bus would: the offscreen platform has no
    // bridge to switch it on.
    Platform()->setActive(true);
    ResetScores(scores_);
    scores_[1].Seconds = 17;
    scores_[1].SetNameUtf8("Jan");
    scores_[2].Seconds = 42;
    highlight_ = 2;
    heard.clear();
}

void AccessibleTextTest::cleanup() {
    heard.clear();
    Platform()->setActive(true);
}

Opened AccessibleTextTest::Open(const QString& kind, int helpPage) {
    Opened opened;
    if (kind == QLatin1String("help")) {
        auto help = std::make_unique<Thelpform>();
        help->TabControl1->setCurrentIndex(helpPage);
        opened.Text = help->Image1;
        opened.FirstFocus = help->TabControl1;
        opened.Background = QColor(224, 224, 224);
        opened.Window = std::move(help);
    } else if (kind == QLatin1String("info")) {
        auto info = std::make_unique<TInfoForm>();
        opened.Text = info->PaintBox1;
        opened.FirstFocus = info->btnOK;
        opened.Window = std::move(info);
    } else {
        if (kind == QLatin1String("scores from the menu")) {
            highlight_ = 0;
        }
        auto list = std::make_unique<TScoresForm>(scores_, highlight_);
        opened.Text = list->pb;
        // A new time starts a reader's player on the list.
        opened.FirstFocus = highlight_ > 0 && QAccessible::isActive()
                                ? static_cast<QWidget*>(list->pb)
                                : list->btnOK;
        opened.Window = std::move(list);
    }
    if (!opened.Background.isValid()) {
        opened.Background = opened.Window->palette().color(QPalette::Button);
    }
    opened.Window->show();
    opened.Window->activateWindow();
    if (!QTest::qWaitForWindowActive(opened.Window.get())) {
        opened.Text = nullptr;
    }
    return opened;
}

void AccessibleTextTest::tabReachesTheTextAndOnlyNamedStops_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("help") << "help";
    QTest::newRow("info") << "info";
    QTest::newRow("best times") << "scores";
    QTest::newRow("best times from the menu") << "scores from the menu";
}

// Tab round the window: every stop has a name to say, and the text is one
// of them, told as focused; the first focus stays where it was.
void AccessibleTextTest::tabReachesTheTextAndOnlyNamedStops() {
    QFETCH(QString, kind);
    const Opened opened = Open(kind);
    QVERIFY(opened.Text != nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), opened.FirstFocus);
    bool reached = false;
    for (int stop = 0; stop < 10; ++stop) {
        QWidget* focused = QApplication::focusWidget();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focused);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), focused->metaObject()->className());
        if (focused == opened.Text) {
            reached = true;
            QVERIFY(iface->state().focused);
            QVERIFY(iface->state().readOnly);
            QVERIFY(iface->textInterface() != nullptr);
            QVERIFY(CountHeard(QAccessible::Focus, iface) >= 1);
        }
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == opened.FirstFocus) {
            break;
        }
    }
    QVERIFY(reached);
    QCOMPARE(QApplication::focusWidget(), opened.FirstFocus);
}

void AccessibleTextTest::lettersHaveTheBoxesTheyArePaintedIn_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("page");
    for (int page = 0; page < 4; ++page) {
        QTest::addRow("help page %d", page + 1) << "help" << page;
    }
    QTest::newRow("info") << "info" << 0;
    QTest::newRow("best times") << "scores" << 0;
}

// Every letter and line end has a box inside the widget, the letters of a
// line side by side, each line below the one before, and a point in a
// letter's box is that letter. The painted ink lies in the lines' boxes.
void AccessibleTextTest::lettersHaveTheBoxesTheyArePaintedIn() {
    QFETCH(QString, kind);
    QFETCH(int, page);
    const Opened opened = Open(kind, page);
    QVERIFY(opened.Text != nullptr);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(opened.Text)->textInterface();
    const int count = text->characterCount();
    const QStringList lines = text->text(0, count).split(QLatin1Char('\n'));
    const QRect area = GlobalRect(opened.Text);
    std::vector<QRect> lineBoxes;  // the letters' boxes of each line, in the widget
    int offset = 0;
    int lineBottom = area.top();
    for (int line = 0; line < lines.size(); ++line) {
        QRect previous;
        QRect lineBox;
        const int ends = line + 1 < lines.size() ? 1 : 0;
        for (int column = 0; column < lines[line].size() + ends; ++column, ++offset) {
            const QRect box = text->characterRect(offset);
            QVERIFY2(!box.isEmpty() && area.contains(box), qPrintable(QString::number(offset)));
            if (column < lines[line].size()) {
                QCOMPARE(text->offsetAtPoint(box.center()), offset);
                lineBox |= box;
            }
            if (column > 0) {
                QCOMPARE(box.left(), previous.left() + previous.width());
                QCOMPARE(box.top(), previous.top());
            } else {
                QVERIFY(box.top() >= lineBottom);
                lineBottom = box.bottom();
            }
            previous = box;
        }
        lineBoxes.push_back(QRect(opened.Text->mapFromGlobal(lineBox.topLeft()), lineBox.size()));
    }
    QCOMPARE(offset, count);
    QVERIFY(text->characterRect(count).isEmpty());
    QVERIFY(text->characterRect(-1).isEmpty());
    QCOMPARE(text->offsetAtPoint(area.bottomRight() + QPoint(5, 5)), -1);
    if (kind == QLatin1String("scores")) {
        return;  // painted in columns, read as sentences: the rows' places are the other test's
    }
    // Ink outside every line's box, a letter's overhang of a pixel or two aside.
    const QImage picture = opened.Text->grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == opened.Background) {
                continue;
            }
            // In device pixels on a screen of a ratio above 1.
            const QPointF at = QPointF(x + 0.5, y + 0.5) / picture.devicePixelRatio();
            const bool inside = std::any_of(lineBoxes.begin(), lineBoxes.end(), [&](QRect box) {
                return QRectF(box.adjusted(-2, -1, 2, 1)).contains(at);
            });
            QVERIFY2(inside, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

// Down from the top of the longest page: the caret goes to the start of each
// next line, each move told, the page scrolling to keep it in view; the other
// reading keys, Shift's selection and a reader's own caret moves (say-all).
void AccessibleTextTest::readingKeysWalkTheHelpLineByLine() {
    const Opened opened = Open(QStringLiteral("help"), 1);
    QVERIFY(opened.Text != nullptr);
    auto* help = static_cast<Thelpform*>(opened.Window.get());
    QWidget* page = opened.Text;
    page->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), page);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page);
    QAccessibleTextInterface* text = iface->textInterface();
    const QStringList lines = HelpLines(2, false);
    QScrollBar* bar = help->ScrollBox1->verticalScrollBar();
    const QRect view = GlobalRect(help->ScrollBox1->viewport());
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        heard.clear();
        QTest::keyClick(page, k, modifiers);
        return text->cursorPosition();
    };
    QCOMPARE(text->cursorPosition(), 0);
    int start = 0;
    for (int line = 1; line < lines.size(); ++line) {
        const int caret = key(Qt::Key_Down);
        QCOMPARE(LineAt(text, caret, &start), lines[line]);
        QCOMPARE(start, caret);
        QCOMPARE(CountHeard(QAccessible::TextCaretMoved, iface), 1);
        QVERIFY2(view.contains(text->characterRect(caret)), qPrintable(QString::number(line)));
    }
    QVERIFY(bar->value() > 0);
    const int last = text->cursorPosition();
    QCOMPARE(key(Qt::Key_Down), last);  // nowhere further to go, nothing to tell
    QCOMPARE(CountHeard(QAccessible::TextCaretMoved, iface), 0);
    QCOMPARE(key(Qt::Key_End), text->characterCount());

    QCOMPARE(key(Qt::Key_Home, Qt::ControlModifier), 0);
    QCOMPARE(bar->value(), 0);
    const int firstEnd = static_cast<int>(lines[0].size());
    QCOMPARE(key(Qt::Key_End), firstEnd);
    QCOMPARE(key(Qt::Key_Left), firstEnd - 1);
    QCOMPARE(key(Qt::Key_Right), firstEnd);
    QCOMPARE(key(Qt::Key_Home), 0);
    int end = 0;
    // By words: Ctrl+Right to each next word's start, on into the next
    // line, and Ctrl+Left back.
    const QString whole = text->text(0, text->characterCount());
    std::vector<int> starts;
    QRegularExpressionMatchIterator match =
        QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])[\\p{L}\\p{N}]")).globalMatch(whole);
    while (match.hasNext() && (starts.empty() || starts.back() <= firstEnd)) {
        starts.push_back(static_cast<int>(match.next().capturedStart()));
    }
    QCOMPARE(starts.front(), 0);
    for (std::size_t word = 1; word < starts.size(); ++word) {
        QCOMPARE(key(Qt::Key_Right, Qt::ControlModifier), starts[word]);
    }
    QVERIFY(starts.back() > firstEnd);
    for (std::size_t word = starts.size() - 1; word-- > 0;) {
        QCOMPARE(key(Qt::Key_Left, Qt::ControlModifier), starts[word]);
    }
    // A word is what such a step passes: from its start to the next word's,
    // wherever in it the offset falls.
    for (std::size_t word = 0; word + 1 < starts.size(); ++word) {
        const int next = starts[word + 1];
        for (const int offset : {starts[word], next - 1}) {
            const QString got = text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(starts[word], next));
            QCOMPARE(got, whole.mid(start, end - start));
        }
    }
    text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(starts[1], starts[2]));
    text->textBeforeOffset(starts[1], QAccessible::WordBoundary, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, starts[1]));
    QCOMPARE(text->textBeforeOffset(0, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(key(Qt::Key_Home, Qt::ControlModifier), 0);
    QCOMPARE(key(Qt::Key_Up), 0);
    QCOMPARE(LineAt(text, key(Qt::Key_PageDown), &start), lines[10]);
    QCOMPARE(key(Qt::Key_PageUp), 0);
    QCOMPARE(key(Qt::Key_End, Qt::ControlModifier), text->characterCount());
    QCOMPARE(key(Qt::Key_Home, Qt::ControlModifier), 0);

    // Shift selects from where the caret was, and gives back as it turns.
    QCOMPARE(text->selectionCount(), 0);
    key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(CountHeard(QAccessible::TextSelectionChanged, iface), 1);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::ShiftModifier);
    int selStart = -1;
    int selEnd = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &selStart, &selEnd);
    QCOMPARE(selStart, 0);
    QCOMPARE(selEnd, firstEnd + 1);
    QCOMPARE(text->text(selStart, selEnd), lines[0] + QLatin1Char('\n'));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // Say-all: the reader moves the caret itself, sentence by sentence; the
    // page follows it.
    const int far = text->characterCount() - 1;
    heard.clear();
    text->setCursorPosition(far);
    QCOMPARE(text->cursorPosition(), far);
    QCOMPARE(CountHeard(QAccessible::TextCaretMoved, iface), 1);
    QVERIFY(view.contains(text->characterRect(far)));
    const QString sentence = text->textAtOffset(0, QAccessible::SentenceBoundary, &start, &end);
    QCOMPARE(start, 0);
    QVERIFY(end > firstEnd);
    QVERIFY(sentence.startsWith(lines[0]));

    // Another tab starts its caret at the top again.
    heard.clear();
    help->StepTab(1);
    QCOMPARE(text->cursorPosition(), 0);
    QCOMPARE(LineAt(text, 0, &start), HelpLines(3, false)[0]);
}

// The reading keys are the reader's: without one, the help page's keys
// reach the scroll area as they always did, and the caret stays put; the
// best times open on their button as they always did.
void AccessibleTextTest::withoutAReaderTheKeysScrollAsBefore() {
    const Opened opened = Open(QStringLiteral("help"), 1);
    QVERIFY(opened.Text != nullptr);
    auto* help = static_cast<Thelpform*>(opened.Window.get());
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(opened.Text)->textInterface();
    opened.Text->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), opened.Text);
    Platform()->setActive(false);
    QTest::keyClick(opened.Text, Qt::Key_PageDown);
    QVERIFY(help->ScrollBox1->verticalScrollBar()->value() > 0);
    QCOMPARE(text->cursorPosition(), 0);
    // A new time leaves the first focus on the button.
    const Opened list = Open(QStringLiteral("scores"));
    QVERIFY(list.Text != nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), list.FirstFocus);
    QCOMPARE(list.FirstFocus, static_cast<TScoresForm*>(list.Window.get())->btnOK);
}

// The red row is the selected line, where the caret starts, and is read
// with "nieuw"; its letters are on its painted row. A reset list has none.
void AccessibleTextTest::newRankIsSelectedAndToldAsNew() {
    const Opened opened = Open(QStringLiteral("scores"));
    QVERIFY(opened.Text != nullptr);
    auto* list = static_cast<TScoresForm*>(opened.Window.get());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list->pb);
    QAccessibleTextInterface* text = iface->textInterface();
    int start = 0;
    int end = 0;
    QCOMPARE(LineAt(text, 0, &start), AccessibleNames::ScoreRow(1, scores_[1]));
    const int second = static_cast<int>(AccessibleNames::ScoreRow(1, scores_[1]).size()) + 1;
    const QString row = AccessibleNames::ScoreRow(2, scores_[2]) + QStringLiteral(", nieuw");
    QCOMPARE(LineAt(text, second, &start), row);
    QCOMPARE(text->cursorPosition(), second);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), row);
    QCOMPARE(start, second);

    // The row's boxes are where its red rank and name and time are drawn.
    const QRect box = text->characterRect(second);
    const int top = list->pb->mapFromGlobal(box.topLeft()).y();
    QCOMPARE(top, 40);
    const QImage picture = list->pb->grab().toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == QColor(255, 0, 0)) {
                ++red;
                QVERIFY(y >= top && y < top + box.height());
            }
        }
    }
    QVERIFY(red > 0);

    heard.clear();
    list->btnBeginwaardenClick();
    QCOMPARE(text->selectionCount(), 0);
    QVERIFY(!text->text(0, text->characterCount()).contains(QStringLiteral("nieuw")));
}

QTEST_MAIN(AccessibleTextTest)
#include "accessible_text_test.moc"
