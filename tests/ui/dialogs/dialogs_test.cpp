/*
 * Exercises the score list, info box, help window and name prompt through their real widgets and
 * checks what the player would see. Drawing is checked by grabbing a paint box, or taking the help
 * page's pixmap, and looking for red or dark pixels in fixed bands 20 pixels apart, so these tests
 * depend on the layout as well as the text. The score tests hand the form a list and a rank that
 * it changes in place. Some help tests go through the global helpform, which must be null again
 * once the window has closed. The prompt test answers a blocking dialog from a timer.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "model/store_record.h"
#include "pixel_probe.h"
#include "ui/dialogs/info_form.h"
#include "ui/dialogs/name_prompt.h"
#include "ui/dialogs/scores_form.h"
#include "ui/help/help_form.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_place.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/paint_box.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

// Band holding one rank's text in the score picture. Rows are 20 pixels apart and the band takes
// the upper 14, so rank 3 covers y 60 to 73 and neighbouring rows never mix. Ranks count from 1;
// the 20 pixels above rank 1 belong to no row.
QRect ScoreRow(int rank) {
    return QRect(0, 20 * rank, 282, 14);
}

// grab() renders the widget itself rather than reading the screen, so a form that was only
// constructed and never shown can be probed too.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage();
}

}  // namespace

// QTest runs the private slots as tests, in the order declared here. Because Q_OBJECT stands in a
// .cpp file, the moc output has to be included at the end of it.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once per row. Renaming one without the other breaks the pair.
    void highlightedRankIsTheOnlyRedRow_data();
    void highlightedRankIsTheOnlyRedRow();
    void timesEndAtTheSameColumnWhateverTheirLength();
    void rankTenStartsFurtherLeft();
    void resetRestoresDefaultsWithoutAsking();
    void nameInWindows1252IsShownAsUnicode();

    void infoLinesFitTheBox();

    void helpOpensOnFirstTabAndFreesItselfWhenClosed();
    void tabChangeScrollsBackToTheTop();
    void emptyLinesOfTechnicalPageStayEmpty();
    void everyHelpLineFitsThePicture();
    void everyHelpLineFitsThePageWidth();
    void longPageGetsATallerPicture();
    void helpKeysWhereverTheFocusIs_data();
    void helpKeysWhereverTheFocusIs();
    void helpPageIsDrawnAtTheScreensRatio();
    void helpWindowPlace_data();
    void helpWindowPlace();

    void namePromptAnswers_data();
    void namePromptAnswers();
};

// Ranks 0 and 11 match no row of the list, so for them every row has to stay dark and none may
// turn red.
void DialogsTest::highlightedRankIsTheOnlyRedRow_data() {
    QTest::addColumn<int>("highlight");
    QTest::newRow("none") << 0;
    QTest::newRow("rank 3") << 3;
    QTest::newRow("rank 10") << 10;
    QTest::newRow("beyond the list") << 11;
}

void DialogsTest::highlightedRankIsTheOnlyRedRow() {
    QFETCH(int, highlight);
    ScoreList scores;
    ResetScores(scores);
    int32_t rank = highlight;
    TScoresForm form(scores, rank);
    const QImage image = Grab(form.pb);
    for (int r = 1; r <= ScoreCount; ++r) {
        // The two colour tests exclude each other, so a row's ink can be counted separately as red
        // and as dark.
        const int red = CountPixels(image, ScoreRow(r), IsRed);
        const int dark = CountPixels(image, ScoreRow(r), IsDark);
        if (r == highlight) {
            QVERIFY2(red > 20, qPrintable(QStringLiteral("rank %1 not red").arg(r)));
            // No dark pixel may be left in the highlighted row: rank, name and time must all be
            // red, not just one of them.
            QCOMPARE(dark, 0);
        } else {
            QVERIFY2(red == 0, qPrintable(QStringLiteral("rank %1 red").arg(r)));
            QVERIFY(dark > 20);
        }
    }
}

// Times are right-aligned: one digit (5) and three digits (999) must end at the same column,
// between x 274 and 279. The bounds also catch a missing time, since two empty cells would both
// give -1 and compare equal.
void DialogsTest::timesEndAtTheSameColumnWhateverTheirLength() {
    ScoreList scores;
    ResetScores(scores);
    scores[1].Seconds = 5;
    scores[2].Seconds = 999;
    int32_t rank = 0;
    TScoresForm form(scores, rank);
    const QImage image = Grab(form.pb);
    // Cuts off everything left of x 200, so that only the time can supply the rightmost dark
    // pixel.
    const QRect timeColumn(200, 0, 82, 300);
    const int end5 = RightmostColumn(image, ScoreRow(1).intersected(timeColumn), IsDark);
    const int end999 = RightmostColumn(image, ScoreRow(2).intersected(timeColumn), IsDark);
    QCOMPARE(end5, end999);
    QVERIFY(end5 < 280);
    QVERIFY(end5 >= 274);
}

// Ranks 1 to 9 are indented so that their digit lines up under the last digit of 10. Rank 1
// therefore starts at x 20 or later, while rank 10 starts before it, but by no more than the width
// of one space.
void DialogsTest::rankTenStartsFurtherLeft() {
    ScoreList scores;
    ResetScores(scores);
    int32_t rank = 0;
    TScoresForm form(scores, rank);
    const QImage image = Grab(form.pb);
    // Stops at x 37, because the names start at x 40 and would otherwise count as ink of the rank.
    const QRect rankColumn(0, 0, 38, 300);
    const int start1 = LeftmostColumn(image, ScoreRow(1).intersected(rankColumn), IsDark);
    const int start10 = LeftmostColumn(image, ScoreRow(10).intersected(rankColumn), IsDark);
    const int space = QFontMetrics(form.pb->font()).horizontalAdvance(QLatin1Char(' '));
    QVERIFY(start1 >= 20);
    QVERIFY(start10 < 20);
    QVERIFY(start10 >= 20 - space);
}

void DialogsTest::resetRestoresDefaultsWithoutAsking() {
    ScoreList scores;
    ResetScores(scores);
    // Fills every row with a time and name of its own first, so that the comparison with a fresh
    // default list covers the whole list and not one entry.
    for (int r = 1; r <= ScoreCount; ++r) {
        scores[r].Seconds = 10 * r;
        scores[r].SetName("Speler");
    }
    int32_t rank = 4;
    // The form works on the caller's own list and rank: the checks below read scores and rank
    // directly after the click, while the form is still open.
    TScoresForm form(scores, rank);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.btnBeginwaarden, Qt::LeftButton);

    // No confirmation box: the dialog is still the only modal-free window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The reset also clears the highlight, since the highlighted score is no longer in the list.
    // The repaint below must then show no red row.
    QCOMPARE(rank, 0);
    ScoreList defaults;
    ResetScores(defaults);
    QVERIFY(scores == defaults);
    const QImage image = Grab(form.pb);
    for (int r = 1; r <= ScoreCount; ++r) {
        QCOMPARE(CountPixels(image, ScoreRow(r), IsRed), 0);
    }
    // Resetting leaves the dialog open; only OK closes it, with the result Accepted.
    QVERIFY(form.isVisible());
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

// The store keeps names as Windows-1252 bytes; the list must show "José",
// not the raw byte 0xE9 read as something else.
void DialogsTest::nameInWindows1252IsShownAsUnicode() {
    ScoreList scores;
    ResetScores(scores);
    // The escape has to end the literal, because \x takes in as many hex digits as follow it.
    scores[1].SetName("Jos\xE9");
    int32_t rank = 0;
    TScoresForm form(scores, rank);
    const QImage shown = Grab(form.pb);

    // Draws the expected name with the form's own font and background into an image of the same
    // size and format, so the comparison does not depend on which font the machine has.
    QImage expected(shown.size(), shown.format());
    expected.fill(form.pb->palette().color(QPalette::Button));
    {
        QPainter painter(&expected);
        painter.setFont(form.pb->font());
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(form.pb->palette().brush(QPalette::Button));
        TextOut(painter, 40, 20, QString::fromUtf8("José"));
    }
    // Only the area of the first name is compared, as the expected image holds no rank, time or
    // other rows.
    const QRect name(40, 20, 100, 14);
    QCOMPARE(shown.copy(name), expected.copy(name));
}

void DialogsTest::infoLinesFitTheBox() {
    TInfoForm form;
    QCOMPARE(QString::fromUtf8(InfoLines[0]), QStringLiteral("Zandvonk"));
    QCOMPARE(QString::fromUtf8(InfoLines[1]), QStringLiteral("versie 2007.0"));
    QVERIFY(QString::fromUtf8(InfoLines[2]).contains(QStringLiteral("het Zandvonk-team")));
    QCOMPARE(QString::fromUtf8(InfoLines[3]), QString());
    // The terms open with the copyright line of the licence, year and holder.
    QFile licence(QStringLiteral(ZANDVONK_LICENSE));
    QVERIFY(licence.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString terms = QString::fromUtf8(licence.readAll());
    // Captures the year and the rest of that line, the holder. The licence writes (c) where the
    // info box shows ©, so only the captured part can be compared literally.
    const QRegularExpressionMatch holder =
        QRegularExpression(QStringLiteral("Copyright \\(c\\) (\\d{4} [^\\n]+)")).match(terms);
    QVERIFY(holder.hasMatch());
    QVERIFY2(QString::fromUtf8(InfoLines[4])
                 .startsWith(QStringLiteral("Copyright © ") + holder.captured(1)),
             InfoLines[4]);
    const QFontMetrics metrics(form.PaintBox1->font());
    for (const char* line : InfoLines) {
        QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(line)) <= form.PaintBox1->width(),
                 line);
    }
    // Every written line leaves ink in its own band of 20 pixels.
    const QImage image = Grab(form.PaintBox1);
    for (int i = 0; i < 9; ++i) {
        const int ink = CountPixels(image, QRect(0, 20 * i, 358, 14), IsDark);
        QVERIFY2((ink > 0) == (i != 3), qPrintable(QStringLiteral("line %1").arg(i + 1)));
    }
}

void DialogsTest::helpOpensOnFirstTabAndFreesItselfWhenClosed() {
    helpform = new Thelpform;
    // A QPointer turns null when its object is destroyed, which is how the test sees that the
    // window has freed itself.
    QPointer<Thelpform> dialog = helpform;
    helpform->show();
    QVERIFY(QTest::qWaitForWindowExposed(helpform));
    QCOMPARE(helpform->TabControl1->currentIndex(), 0);
    QCOMPARE(helpform->TabControl1->count(), 4);
    QCOMPARE(helpform->TabControl1->tabText(3), QStringLiteral("technische informatie"));
    // All tabs side by side, without scroll buttons.
    QVERIFY(helpform->TabControl1->sizeHint().width() <= helpform->width());
    QCOMPARE(helpform->ScrollBox1->horizontalScrollBar()->isVisible(), false);

    helpform->close();
    // The deletion may only happen once control is back in the event loop, so this waits with
    // events running instead of checking at once.
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(helpform, nullptr);
}

void DialogsTest::tabChangeScrollsBackToTheTop() {
    auto* form = new Thelpform;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->TabControl1->setCurrentIndex(1);
    QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
    // Without room to scroll, the check for value 0 after the tab change would prove nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const QImage page2 = form->Image1->pixmap().toImage();

    form->TabControl1->setCurrentIndex(2);
    QCOMPARE(bar->value(), 0);
    const QImage page3 = form->Image1->pixmap().toImage();
    QCOMPARE(page3.size(), QSize(415, 530));
    QCOMPARE(page3.pixelColor(414, 529), QColor(224, 224, 224));
    // Page 2 has 26 lines, page 3 only 14: line 20 is there on one only.
    const QRect line20(0, 10 + 20 * 19, 415, 14);
    QVERIFY(CountPixels(page2, line20, IsDark) > 0);
    QCOMPARE(CountPixels(page3, line20, IsDark), 0);
    QVERIFY(CountPixels(page3, QRect(0, 10, 415, 14), IsDark) > 0);
    // This window was never closed, so it has to be deleted by hand.
    delete form;
}

void DialogsTest::emptyLinesOfTechnicalPageStayEmpty() {
    Thelpform form;
    form.TabControl1->setCurrentIndex(3);
    const QImage page = form.Image1->pixmap().toImage();
    QCOMPARE(HelpPages[3].size(), 18u);
    for (int i = 0; i < 18; ++i) {
        const int ink = CountPixels(page, QRect(0, 10 + 20 * i, 415, 14), IsDark);
        QVERIFY2((ink > 0) == (i != 1 && i != 12),
                 qPrintable(QStringLiteral("line %1").arg(i + 1)));
    }
    QCOMPARE(HelpPages[0].size(), 17u);
    QCOMPARE(HelpPages[1].size(), 57u);
    QCOMPARE(HelpPages[2].size(), 18u);
}

// Page 2 runs past the 26 lines the picture was made for: its picture grows,
// the others keep theirs, and the scroll area reaches its last line.
void DialogsTest::longPageGetsATallerPicture() {
    Thelpform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.TabControl1->setCurrentIndex(1);
    // Height is a margin of 10 plus 20 per line: 10 + 20 * 57 = 1150. A page of 18 lines would
    // need only 370 and so keeps the standard 530.
    QCOMPARE(form.Image1->size(), QSize(415, 10 + 20 * 57));
    const QImage page = form.Image1->pixmap().toImage();
    QVERIFY(CountPixels(page, QRect(0, 10 + 20 * 56, 415, 14), IsDark) > 0);
    QCOMPARE(page.pixelColor(414, page.height() - 1), QColor(224, 224, 224));
    QScrollBar* bar = form.ScrollBox1->verticalScrollBar();
    // The scroll range follows the new picture size only after the layout has been updated, hence
    // the retry. At the maximum the viewport's lower edge meets the picture's.
    QTRY_COMPARE(bar->maximum(), 10 + 20 * 57 - form.ScrollBox1->viewport()->height());

    form.TabControl1->setCurrentIndex(2);
    QCOMPARE(form.Image1->size(), QSize(415, 530));
    QCOMPARE(form.Image1->pixmap().deviceIndependentSize().toSize(), QSize(415, 530));
}

// The pages were written for a narrow face; with today's wider sans-serif the
// longest lines ran past the picture's edge and were cut off.
void DialogsTest::everyHelpLineFitsThePicture() {
    Thelpform form;
    for (int tab = 0; tab < form.TabControl1->count(); ++tab) {
        form.TabControl1->setCurrentIndex(tab);
        const QImage page = form.Image1->pixmap().toImage();
        // The rightmost 10 columns, x 405 to 414, must stay free of ink over the full height of
        // the page, however tall it is.
        QVERIFY2(CountPixels(page, QRect(405, 0, 10, page.height()), IsDark) == 0,
                 qPrintable(QStringLiteral("tab %1").arg(tab + 1)));
    }
}

// Each line measured in the font it is drawn in, with a margin on both sides
// as on the left.
// The font is narrowed for the widest line of all pages, so one long line
// squeezes every page: it may be no narrower than the first pages need.
void DialogsTest::everyHelpLineFitsThePageWidth() {
    Thelpform form;
    const QFontMetrics metrics(form.PageFont());
    for (std::size_t p = 0; p < HelpPages.size(); ++p) {
        for (const char* line : HelpPages[p]) {
            // The width left for text is 415 - 2 * 10 = 395, the same 395 that FittedFont is given
            // below.
            QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(line)) <= 415 - 2 * 10,
                     qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(line)));
        }
    }
    QVERIFY(form.PageFont().stretch() >= FittedFont(DialogFont(), HelpPages[1], 395).stretch());
}

// The tabs form a ring: forward from 3 comes 0, and back from 0 comes 3. Shift+Tab can arrive
// either as Key_Backtab or as Key_Tab with Shift held, so both forms are in the table.
void DialogsTest::helpKeysWhereverTheFocusIs_data() {
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("focus");      // 0 the scroll area, 1 the tab bar
    QTest::addColumn<int>("resultTab");  // -1: the window has closed
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << ctrl << 0 << 1;
    QTest::newRow("Ctrl+Tab on the tab bar") << 1 << int(Qt::Key_Tab) << ctrl << 1 << 2;
    QTest::newRow("Ctrl+Tab past the last tab") << 3 << int(Qt::Key_Tab) << ctrl << 0 << 0;
    QTest::newRow("Ctrl+Shift+Tab as Backtab") << 2 << int(Qt::Key_Backtab) << ctrlShift << 0 << 1;
    QTest::newRow("Ctrl+Shift+Tab") << 2 << int(Qt::Key_Tab) << ctrlShift << 1 << 1;
    QTest::newRow("Ctrl+Shift+Tab before the first tab")
        << 0 << int(Qt::Key_Backtab) << ctrlShift << 0 << 3;
    QTest::newRow("Escape") << 1 << int(Qt::Key_Escape) << 0 << 0 << -1;
    QTest::newRow("Escape on the tab bar") << 1 << int(Qt::Key_Escape) << 0 << 1 << -1;
}

void DialogsTest::helpKeysWhereverTheFocusIs() {
    QFETCH(int, startTab);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, focus);
    QFETCH(int, resultTab);
    helpform = new Thelpform;
    QPointer<Thelpform> form = helpform;
    form->show();
    form->activateWindow();
    // Keyboard focus is only given inside the active window, so the test waits for activation
    // before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(form.data()));
    form->TabControl1->setCurrentIndex(startTab);
    QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
    // Starts from the bottom of the page, so that finding the bar at 0 afterwards means the tab
    // change has moved it.
    bar->setValue(bar->maximum());
    QWidget* focused = focus == 0 ? static_cast<QWidget*>(form->ScrollBox1) : form->TabControl1;
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // After closing, the form may be gone at any moment, so this branch looks only at the QPointer
    // and the global, and returns before form is used again.
    if (resultTab < 0) {
        QTRY_VERIFY(form.isNull());
        QCOMPARE(helpform, nullptr);
        return;
    }
    QCOMPARE(form->TabControl1->currentIndex(), resultTab);
    QCOMPARE(bar->value(), 0);  // a new tab starts at its top
    delete form.data();
}

// At a device pixel ratio above 1 the page is drawn in device pixels, not
// drawn at 1 and magnified by the label (which blurs it), and shown one to one.
// Run once per ratio (QT_SCALE_FACTOR).
void DialogsTest::helpPageIsDrawnAtTheScreensRatio() {
    Thelpform form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const double ratio = form.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QPixmap page = form.Image1->pixmap();
    QCOMPARE(page.devicePixelRatio(), ratio);
    // Sizes are rounded up to whole device pixels: at a ratio of 1.25 the page is 519 by 663 (from
    // 518.75 and 662.5), while the label stays 415 by 530 logical pixels.
    QCOMPARE(page.width(), static_cast<int>(std::ceil(415 * ratio)));
    QCOMPARE(page.height(), static_cast<int>(std::ceil(530 * ratio)));
    QCOMPARE(form.Image1->size(), QSize(415, 530));

    // Both images are brought to one format, as QImage treats images of different formats as
    // unequal.
    const QImage drawn = page.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab may round its size differently from the pixmap, so only the shared area is
    // compared. The check that follows keeps that area from shrinking unnoticed.
    const QRect common = drawn.rect().intersected(shown.rect());
    QVERIFY(common.width() >= std::floor(415 * ratio));
    QCOMPARE(shown.copy(common), drawn.copy(common));

    // The same lines in the same logical places: line 1 inked, the gap
    // between lines 1 and 2 blank.
    const auto device = [ratio](int y, int h) {
        return QRect(0, static_cast<int>(std::floor(y * ratio)), static_cast<int>(415 * ratio),
                     static_cast<int>(std::floor(h * ratio)));
    };
    QVERIFY(CountPixels(drawn, device(10, 14), IsDark) > 0);
    QCOMPARE(CountPixels(drawn, device(26, 3), IsDark), 0);
}

// To the right, x is the game's left edge plus its width plus a gap of 8: 661 + 597 + 8 = 1266. To
// the left it is the game's x minus 8 minus 476. The designed place is used when neither side has
// room.
void DialogsTest::helpWindowPlace_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QPoint>("place");
    // The help window is 476 x 437 with its frame, the main window 597 x 487,
    // centred unless said otherwise; the designed place is (220, 107).
    QTest::newRow("1920x1080: right of the game")
        << QRect(0, 0, 1920, 1080) << QRect(661, 296, 597, 487) << QPoint(1266, 296);
    // On the right the window would end at 341 + 597 + 8 + 476 = 1422, past 1280; on the left it
    // would start at 341 - 8 - 476 = -143.
    QTest::newRow("1280x1024: no room, designed place")
        << QRect(0, 0, 1280, 1024) << QRect(341, 268, 597, 487) << QPoint(220, 107);
    QTest::newRow("1366x768: no room, designed place")
        << QRect(0, 0, 1366, 768) << QRect(384, 140, 597, 487) << QPoint(220, 107);
    // The left side fits here: 769 - 8 - 476 = 285.
    QTest::newRow("game at the right edge: to its left")
        << QRect(0, 0, 1366, 768) << QRect(769, 100, 597, 487) << QPoint(285, 100);
    // Level with the game the window would end at 800 + 437 = 1237, so y becomes 1080 - 437 = 643.
    QTest::newRow("game low on the screen: pulled up to fit")
        << QRect(0, 0, 1920, 1080) << QRect(100, 800, 597, 487) << QPoint(705, 643);
    QTest::newRow("panel above: kept below it")
        << QRect(0, 32, 1920, 1048) << QRect(100, 0, 597, 487) << QPoint(705, 32);
    // There is room to the right, but 437 does not fit into a height of 400, so the designed place
    // is used.
    QTest::newRow("screen lower than the help window")
        << QRect(0, 0, 1920, 400) << QRect(100, 0, 597, 487) << QPoint(220, 107);
    QTest::newRow("second screen")
        << QRect(1920, 0, 1920, 1080) << QRect(2581, 296, 597, 487) << QPoint(3186, 296);
}

void DialogsTest::helpWindowPlace() {
    QFETCH(QRect, screen);
    QFETCH(QRect, mainFrame);
    QFETCH(QPoint, place);
    const QPoint at = HelpWindowPlace(mainFrame, QSize(476, 437), screen, QPoint(220, 107));
    QCOMPARE(at, place);
    // The designed place is exempt from these two rules: at 1280x1024 it overlaps the game, and on
    // the screen 400 high it sticks out at the bottom.
    if (at != QPoint(220, 107)) {
        const QRect help(at, QSize(476, 437));
        QVERIFY(screen.contains(help));
        QVERIFY(!help.intersects(mainFrame));
    }
}

// A null typed value means the field is left as it opened. The cancel row types a name as well, to
// show that it is dropped and no answer comes back.
void DialogsTest::namePromptAnswers_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("answer");
    QTest::newRow("ok keeps the start text") << true << QString() << true << "Anoniem";
    QTest::newRow("ok with a typed name") << true << "Ëlise" << true << "Ëlise";
    QTest::newRow("ok on an empty field") << true << "" << true << "";
    QTest::newRow("cancel") << false << "Piet" << false << QString();
}

void DialogsTest::namePromptAnswers() {
    QFETCH(bool, confirm);
    QFETCH(QString, typed);
    QFETCH(bool, answered);
    QFETCH(QString, answer);

    bool checked = false;
    // AskNameDialog blocks until it is answered, so the checks are queued beforehand and run
    // inside its own event loop. Capturing by reference works because this function's locals
    // outlive that call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Gefeliciteerd"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Je hebt de 3e tijd."));
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Anoniem"));
        // The start text is fully selected, so the first key typed replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("Anoniem"));
        QCOMPARE(edit->maxLength(), 255);
        if (!typed.isNull()) {
            edit->setText(typed);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QVERIFY(buttons->button(QDialogButtonBox::Ok)->isDefault());
        // A failing QVERIFY or QCOMPARE in the lambda leaves only the lambda. This flag tells the
        // outer function that every check was reached and passed.
        checked = true;
        QTest::mouseClick(
            buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
            Qt::LeftButton);
    });
    // Whatever the checks above found, never leave the modal loop hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    guard.start(5000);
    const std::optional<QString> result =
        AskNameDialog(nullptr, QStringLiteral("Je hebt de 3e tijd."));
    QVERIFY(checked);
    QCOMPARE(result.has_value(), answered);
    if (answered) {
        QCOMPARE(*result, answer);
    }
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
