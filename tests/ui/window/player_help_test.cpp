// The help for a player who wants to get better, in the window: the hint on
// the line under the field and spoken, the odds over the field and in the
// cells' accessible names, the look back after a loss, the same board again
// from the menu, the sizes with the mouse at each, and the view remembered
// in the user's settings (a folder of the test's own: XDG_CONFIG_HOME).
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <random>

#include "game_state/game_state.h"
#include "generator/board_ring.h"
#include "model/pixel_round.h"
#include "model/window_layout.h"
#include "render/drawing_geometry.h"
#include "saved_picture.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/accessibility/accessible_field.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/help_words.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"
#include "ui/window/view_settings.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

namespace {

QImage Picture(const Bitmap& bitmap) {
    const QImage image(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(),
                       bitmap.Height(), bitmap.BytesPerLine(), QImage::Format_RGB32);
    return image.copy();
}

// The image pixel of cell c's label point, which the hit test gives to c.
QPoint PixelOfCell(TForm1& form, int c) {
    CellArray<TFieldPoint> labels;
    ComputeLabelPoints(form.TheGame().State().GameBoard, labels);
    return {BoardLeft + RoundHalfEven(labels[c].X),
            BoardTop + FieldHeight - RoundHalfEven(labels[c].Y)};
}

// Where a click on the widget lands on image pixel p at the window's zoom:
// the centre of the block that shows it.
QPoint WidgetPointOf(const TForm1& form, QPoint p) {
    const double zoom = form.Image1->Zoom();
    return {static_cast<int>(std::floor((p.x() + 0.5) * zoom)),
            static_cast<int>(std::floor((p.y() + 0.5) * zoom))};
}

void Click(TForm1& form, Qt::MouseButton button, int c) {
    QTest::mouseClick(form.Image1, button, {}, WidgetPointOf(form, PixelOfCell(form, c)));
}

// Plays the open game with the odds as a guide: a certainly safe cell when
// there is one, else any covered cell that is not certainly mined.
void PlayGuided(TForm1& form, std::mt19937& rng) {
    Game& game = form.TheGame();
    while (!game.State().GameOver) {
        const std::optional<CellArray<int32_t>> odds = game.Odds();
        QVERIFY(odds.has_value());
        std::vector<int> safe;
        std::vector<int> open;
        for (int c = 1; c <= CellCount; ++c) {
            if (game.State().CellState[c] != TCellState::csCovered || (*odds)[c] == 100) {
                continue;
            }
            ((*odds)[c] == 0 ? safe : open).push_back(c);
        }
        QVERIFY(!safe.empty() || !open.empty());
        const int pick =
            !safe.empty()
                ? safe.front()
                : open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
        Click(form, Qt::LeftButton, pick);
    }
}

}  // namespace

class PlayerHelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void hintGoesToItsCellAndIsShownAndSpoken();
    void oddsChangeOnlyTheFieldAndAreReadWithTheCells();
    void lookBackIsOfferedAfterALossAndNamesTheGuesses();
    void sameBoardKeepsTheMinesAndTheRing();
    void clicksLandOnTheirCellsAtEverySize_data();
    void clicksLandOnTheirCellsAtEverySize();
    void viewIsRememberedInTheUsersSettings();

private:
    std::unique_ptr<TForm1> OpenForm();

    TStoreRecord ready_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path storePath_;
};

void PlayerHelpTest::initTestCase() {
    ready_ = ReadyStore();
    // As a screen reader on the bus would.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform != nullptr);
    platform->setActive(true);
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
}

void PlayerHelpTest::init() {
    UserSettings()->clear();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    storePath_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    QVERIFY(!SaveStore(ready_, storePath_).has_value());
}

void PlayerHelpTest::cleanup() {
    dir_.reset();
    UserSettings()->clear();
}

std::unique_ptr<TForm1> PlayerHelpTest::OpenForm() {
    auto form = std::make_unique<TForm1>(storePath_);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    return form;
}

void PlayerHelpTest::hintGoesToItsCellAndIsShownAndSpoken() {
    auto form = OpenForm();
    QVERIFY(form);
    const QSize designed = form->size();
    QVERIFY(!form->statusBar()->isVisible());
    const int start = form->TheGame().FocusCell();
    QTest::keyClick(form.get(), Qt::Key_H);
    // At the start only the rules are known: the cell they keep free.
    const QString line = form->StatusLine()->text();
    QCOMPARE(line, HelpWords::HintLine({.What = Hint::Kind::Safe, .Cell = start}));
    QVERIFY(line.contains(QStringLiteral("begint op een vakje zonder mijn")));
    QVERIFY(form->statusBar()->isVisible());
    QCOMPARE(form->Accessibility()->News(), line);
    QVERIFY(form->TheGame().FocusRingShown());
    QVERIFY(form->TheGame().Assisted());
    // The line lies under the designed picture, which stays as it was.
    QCOMPARE(form->Image1->size(), QSize(ImageWidth, ImageHeight));
    QVERIFY(form->statusBar()->geometry().top() >= form->Image1->geometry().bottom());
    QVERIFY(form->width() == designed.width());

    // Open it with the keys, then ask again: a reason from the numbers, or
    // the least likely cell with its chance.
    QTest::keyClick(form.get(), Qt::Key_Space);
    QVERIFY(!form->statusBar()->isVisible());  // a move makes it old
    QTest::keyClick(form.get(), Qt::Key_H);
    const QString next = form->StatusLine()->text();
    QVERIFY2(next.contains(QStringLiteral("zeker veilig: dat to")) ||
                 next.startsWith(QStringLiteral("Geen vakje is zeker; vakje ")),
             qPrintable(next));
    SavePicture(form->grab(), QStringLiteral("hint-line.png"));
    QTRY_VERIFY(form->size() == designed || form->statusBar()->isVisible());
}

void PlayerHelpTest::oddsChangeOnlyTheFieldAndAreReadWithTheCells() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    Click(*form, Qt::LeftButton, game.FocusCell());
    const QImage designed = Picture(form->WindowBitmap());
    const int covered = [&] {
        for (int c = 1; c <= CellCount; ++c) {
            if (game.State().CellState[c] == TCellState::csCovered) {
                return c;
            }
        }
        return 0;
    }();
    QVERIFY(covered > 0);
    const QString plainName = form->Accessibility()->CellName(covered);

    QTest::keyClick(form.get(), Qt::Key_K);
    QVERIFY(form->Kansentonen1->isChecked());
    QVERIFY(game.OddsShown());
    const QImage shown = Picture(form->WindowBitmap());
    int changed = 0;
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            if (shown.pixel(x, y) != designed.pixel(x, y)) {
                ++changed;
                QVERIFY2(x >= BoardLeft && x < BoardLeft + FieldWidth && y >= BoardTop &&
                             y < BoardTop + FieldHeight,
                         qPrintable(QStringLiteral("%1,%2 outside the field").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(changed > 0);
    const int percent = (*game.Odds())[covered];
    QCOMPARE(form->Accessibility()->CellName(covered),
             plainName + QStringLiteral(", ") + HelpWords::Chance(percent));
    SavePicture(form->grab(), QStringLiteral("odds-view.png"));

    // Hidden again, the designed picture is back to the pixel.
    QTest::keyClick(form.get(), Qt::Key_K);
    QVERIFY(!game.OddsShown());
    QCOMPARE(Picture(form->WindowBitmap()), designed);
    QCOMPARE(form->Accessibility()->CellName(covered), plainName);
    QVERIFY(game.Assisted());
}

void PlayerHelpTest::lookBackIsOfferedAfterALossAndNamesTheGuesses() {
    auto form = OpenForm();
    QVERIFY(form);
    std::mt19937 rng(2027);
    // A won game on the way asks no name: no time beats the list's.
    for (int r = 1; r <= ScoreCount; ++r) {
        form->Records().Store.Scores[r].Seconds = 0;
    }
    for (int games = 0; !(form->TheGame().State().GameOver && !form->TheGame().State().GameWon);
         ++games) {
        QVERIFY(games < 200);
        form->NieuwF21Click();
        PlayGuided(*form, rng);
    }
    QVERIFY(form->statusBar()->isVisible());
    QCOMPARE(form->StatusLine()->text(), HelpWords::LookBackOffer());
    QVERIFY(!form->TheGame().Moves().empty());

    form->LookBackClick();
    const QStringList lines = form->LookBackShown();
    QVERIFY(lines.size() >= 2);
    // The last move lost on a mine, and the board needed a guess or not.
    QVERIFY2(lines.at(lines.size() - 2).endsWith(QStringLiteral("daar lag een mijn")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.last().startsWith(QStringLiteral("Dit veld was ")));
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(lines[i].startsWith(QStringLiteral("zet ")));
    }
    qInfo().noquote() << "Terugblik:\n" + lines.join(QLatin1Char('\n'));
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    SavePicture(box->grab(), QStringLiteral("look-back.png"));
    box->close();
    // After the end the look back is no help: the game was not assisted.
    QVERIFY(!form->TheGame().Assisted());
}

void PlayerHelpTest::sameBoardKeepsTheMinesAndTheRing() {
    auto form = OpenForm();
    QVERIFY(form);
    Game& game = form->TheGame();
    const CellArray<bool> mines = game.State().Mined;
    const int start = game.FocusCell();
    Click(*form, Qt::LeftButton, start);
    // The generator may fill an empty slot meanwhile, but a full one stays
    // as it is unless a board is taken from it.
    auto before = std::make_unique<SlotArray>();
    form->TheSession().Ring().CopyFullSlots(*before);
    form->Zelfdeveld1->trigger();
    QVERIFY(game.Repeated());
    QVERIFY(game.State().Mined == mines);
    QCOMPARE(game.FocusCell(), start);
    QVERIFY(!game.State().GameOver);
    for (int c = 1; c <= CellCount; ++c) {
        QCOMPARE(game.State().CellState[c], TCellState::csCovered);
    }
    auto after = std::make_unique<SlotArray>();
    form->TheSession().Ring().CopyFullSlots(*after);
    for (int k = 1; k <= SlotCount; ++k) {
        if ((*before)[k].Ready == 1) {
            QVERIFY((*after)[k] == (*before)[k]);
        }
    }
}

void PlayerHelpTest::clicksLandOnTheirCellsAtEverySize_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : OfferedSizes) {
        QTest::addRow("%d", percent) << percent;
    }
}

void PlayerHelpTest::clicksLandOnTheirCellsAtEverySize() {
    QFETCH(int, percent);
    auto form = OpenForm();
    QVERIFY(form);
    form->SizeClick(percent);
    const double zoom = form->Image1->Zoom();
    if (percent != ViewSettings::FitScreen) {
        QCOMPARE(zoom, percent / 100.0);
    }
    QVERIFY(zoom >= 1);
    QCOMPARE(form->Image1->size(), QSize(static_cast<int>(std::ceil(ImageWidth * zoom)),
                                         static_cast<int>(std::ceil(ImageHeight * zoom))));
    QTRY_COMPARE(form->size().width(), form->Image1->width());
    // Every device pixel shows the image pixel under its centre.
    const double ratio = form->Image1->devicePixelRatioF() * zoom;
    const QImage grabbed = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Picture(form->WindowBitmap());
    for (int dy = 0; dy < DevicePixels(ImageHeight, ratio); dy += 7) {
        for (int dx = 0; dx < DevicePixels(ImageWidth, ratio); dx += 5) {
            QCOMPARE(grabbed.pixel(dx, dy), picture.pixel(SourcePixel(dx, ImageWidth, ratio),
                                                          SourcePixel(dy, ImageHeight, ratio)));
        }
    }
    if (percent == 200) {
        SavePicture(form->grab(), QStringLiteral("window-200-percent.png"));
    }
    // A right click on every cell's label point flags that very cell, and
    // a screen reader finds the cell there, in its box.
    auto* image =
        dynamic_cast<WindowImageAccessible*>(QAccessible::queryAccessibleInterface(form->Image1));
    QVERIFY(image != nullptr);
    QAccessibleInterface* field = image->Part(ImagePart::Field);
    for (int c = 1; c <= CellCount; ++c) {
        const QPoint at = WidgetPointOf(*form, PixelOfCell(*form, c));
        const QPoint global = form->Image1->mapToGlobal(at);
        QVERIFY(field->child(c - 1)->rect().contains(global));
        QCOMPARE(field->childAt(global.x(), global.y()), field->child(c - 1));
        QCOMPARE(form->Image1->ImagePixel(QPointF(at) + QPointF(0.5, 0.5) / zoom),
                 PixelOfCell(*form, c));
        Click(*form, Qt::RightButton, c);
        QVERIFY2(form->TheGame().State().CellState[c] == TCellState::csFlagged,
                 qPrintable(QStringLiteral("cell %1").arg(c)));
    }
}

void PlayerHelpTest::viewIsRememberedInTheUsersSettings() {
    {
        auto form = OpenForm();
        QVERIFY(form);
        QCOMPARE(form->Image1->Zoom(), 1.0);
        QVERIFY(!form->TheGame().OddsShown());
        form->SizeClick(150);
        form->Kansentonen1->trigger();
    }
    // Not in the game's own files.
    const QString file = UserSettings()->fileName();
    QVERIFY2(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(file));
    QCOMPARE(LoadViewSettings(*UserSettings()), (ViewSettings{150, true}));
    auto form = OpenForm();
    QVERIFY(form);
    QCOMPARE(form->Image1->Zoom(), 1.5);
    QCOMPARE(form->Image1->size(), QSize(884, 650));
    QVERIFY(form->Kansentonen1->isChecked());
    QVERIFY(form->TheGame().OddsShown());
    QVERIFY(form->TheGame().Assisted());

    // A damaged setting is the designed view.
    UserSettings()->setValue(QStringLiteral("view/size"), QStringLiteral("groot"));
    UserSettings()->setValue(QStringLiteral("view/odds"), 7);
    QCOMPARE(LoadViewSettings(*UserSettings()), ViewSettings{});
}

QTEST_MAIN(PlayerHelpTest)
#include "player_help_test.moc"
