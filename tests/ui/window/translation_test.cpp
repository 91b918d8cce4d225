#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <memory>

#include "pixel_probe.h"
#include "saved_picture.h"
#include "store/link_chain.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "ui/dialogs/info_form.h"
#include "ui/dialogs/name_prompt.h"
#include "ui/dialogs/scores_form.h"
#include "ui/dialogs/statistics_form.h"
#include "ui/help/help_form.h"
#include "ui/help/help_pages.h"
#include "ui/process/command_line.h"
#include "ui/process/launcher_notice.h"
#include "ui/process/translations.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/paint_box.h"
#include "ui/window/form1.h"
#include "ui/window/message_text.h"

using namespace zandvonk;
using namespace zandvonk::test_support;

// The program's texts as the user's language makes them. CTest runs this under
// several locales, telling it in ZANDVONK_EXPECTED_LANGUAGE what it should
// see: "en" (English), "nl" (Dutch with Qt's Dutch buttons) or "none"
// (nothing loaded: the program exactly as untranslated).
namespace {

constexpr int PageTextWidth = 415 - 2 * 10;
constexpr int InfoWidth = 358;

QString Expected() {
    return qEnvironmentVariable("ZANDVONK_EXPECTED_LANGUAGE");
}

bool English() {
    return Expected() == QStringLiteral("en");
}

// The letter after the ampersand, lower case; none when there is no ampersand.
QChar AccessLetter(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// A catalogue whose words for the session's messages are not the shipped
// ones; every other text it leaves to the catalogues installed before it.
class ChangedCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int /*n*/) const override {
        const QString text = QString::fromUtf8(source);
        const QLatin1StringView in(context);
        if (in == QLatin1StringView("TForm1") &&
            text.startsWith(QStringLiteral("De symbolische"))) {
            return QStringLiteral("Changed: link %1 refused");
        }
        if (in == QLatin1StringView("TForm1") &&
            text.startsWith(QStringLiteral("Een ander spel"))) {
            return QStringLiteral("Changed: another game kept saving");
        }
        if (in == QLatin1StringView("NamePrompt") && text.startsWith(QStringLiteral("Je hebt"))) {
            return QStringLiteral("Changed: place %1");
        }
        if (in == QLatin1StringView("NamePrompt") && disambiguation != nullptr &&
            QLatin1StringView(disambiguation) == QLatin1StringView("rank")) {
            return QStringLiteral("no. ") + text;
        }
        return {};
    }
};

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void languageFollowsTheLocale();
    void textsShown_data();
    void textsShown();
    void accessLettersAreDistinctWithinEachMenu();
    void everyMenuTextIsTranslated();
    void helpPagesAreTranslatedWhole();
    void everyHelpLineFitsThePageInTheDialogFont();
    void everyHelpLineIsDrawn();
    void infoLinesFitTheBox();
    void commandLineFollowsTheLocale();
    void dutchDialogsHaveNoEnglishButtonOfQt();
    void helpTellsHowAPauseEnds();
    void changedCatalogueWordsReachThePlayer();
    void pictures();

private:
    // What the widgets show, by the names the rows use.
    void CollectTexts();
    void CollectModalTexts(const std::function<void()>& open, const QString& prefix);
    // The texts of every button of a dialog, sorted, under prefix + " buttons".
    void CollectButtons(const QWidget& dialog, const QString& prefix);

    std::unique_ptr<Translations> translations_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::filesystem::path store_;
    std::unique_ptr<TForm1> form_;
    QMap<QString, QString> shown_;
};

void TranslationTest::initTestCase() {
    QVERIFY2(!Expected().isEmpty(), "ZANDVONK_EXPECTED_LANGUAGE is not set");
    // As the program does once its application object exists.
    translations_ = std::make_unique<Translations>(QStringLiteral(ZANDVONK_TRANSLATIONS_DIR));
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    store_ = std::filesystem::path(dir_->path().toStdString()) / "zandvonk.cfg";
    QVERIFY(!SaveStore(ReadyStore(), store_).has_value());
    form_ = std::make_unique<TForm1>(store_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    CollectTexts();
}

void TranslationTest::cleanupTestCase() {
    form_.reset();
    dir_.reset();
    translations_.reset();
}

void TranslationTest::CollectTexts() {
    shown_[QStringLiteral("menu Spel")] = form_->Spel1->title();
    shown_[QStringLiteral("Nieuw")] = form_->NieuwF21->text();
    shown_[QStringLiteral("Vraagteken aktiveren")] = form_->Vraagtekenaktiveren1->text();
    shown_[QStringLiteral("Zonder gokken")] = form_->WithoutGuessingItem->text();
    shown_[QStringLiteral("Beste tijden...")] = form_->Bestetijden1->text();
    shown_[QStringLiteral("Afsluiten")] = form_->Afsluiten1->text();
    shown_[QStringLiteral("menu Hulp")] = form_->Help1->title();
    shown_[QStringLiteral("Hulp-onderwerpen")] = form_->Helponderwerpen1->text();
    shown_[QStringLiteral("Info")] = form_->Info1->text();
    shown_[QStringLiteral("Pauze")] = form_->PauseItem->text();
    shown_[QStringLiteral("Statistieken...")] = form_->StatisticsItem->text();

    const StatisticsRecord counts{{4, 3, 2, 2, 100}, {7, 3, 1, 2, 47}};
    StatisticsDialog statistics(counts);
    shown_[QStringLiteral("statistics caption")] = statistics.windowTitle();
    shown_[QStringLiteral("statistics reset")] = statistics.ResetButton->text();
    // The row and column names in alphabetical order, and the one cell with a
    // 4 as a screen reader reads it, with its row and column.
    QStringList names;
    for (const QLabel* label : statistics.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("4")) {
            shown_[QStringLiteral("statistics cell")] = label->accessibleName();
        } else if (label->text().front().isLetter()) {
            names << label->text();
        }
    }
    names.sort();
    shown_[QStringLiteral("statistics names")] = names.join(QLatin1Char('|'));
    shown_[QStringLiteral("statistics average")] =
        statistics.CellText(StatisticsRow::AverageWinTime, PlayMode::Normal);
    CollectButtons(statistics, QStringLiteral("statistics"));
    CollectModalTexts([&statistics] { statistics.ResetButton->click(); },
                      QStringLiteral("statistics question"));
    // 3 of 7 and 47 seconds over 3 games: 42.9% and 15.7 seconds.
    shown_[QStringLiteral("statistics rounded percentage")] =
        statistics.CellText(StatisticsRow::WonPercentage, PlayMode::WithoutGuessing);
    shown_[QStringLiteral("statistics rounded average")] =
        statistics.CellText(StatisticsRow::AverageWinTime, PlayMode::WithoutGuessing);

    ScoreList scores;
    ResetScores(scores);
    int32_t rank = 0;
    TScoresForm list(scores, rank);
    shown_[QStringLiteral("best times caption")] = list.windowTitle();
    shown_[QStringLiteral("best times OK")] = list.btnOK->text();
    shown_[QStringLiteral("best times reset")] = list.btnBeginwaarden->text();
    CollectButtons(list, QStringLiteral("best times"));
    CollectModalTexts([this] { form_->ShowBestTimes(PlayMode::WithoutGuessing); },
                      QStringLiteral("best times without guessing"));

    TInfoForm info;
    shown_[QStringLiteral("info caption")] = info.windowTitle();
    shown_[QStringLiteral("info OK")] = info.btnOK->text();
    CollectButtons(info, QStringLiteral("info"));

    Thelpform help;
    shown_[QStringLiteral("help caption")] = help.windowTitle();
    for (int tab = 0; tab < help.TabControl1->count(); ++tab) {
        shown_[QStringLiteral("help tab %1").arg(tab + 1)] = help.TabControl1->tabText(tab);
    }
    for (std::size_t page = 0; page < HelpPageCount; ++page) {
        shown_[QStringLiteral("help page %1 line 1").arg(page + 1)] = HelpPageLines(page).first();
    }
    CollectButtons(help, QStringLiteral("help"));

    // The launcher's word, with this folder standing in for the temporary one.
    qputenv(NoDataFolderVariable, "/nergens");
    qputenv(TemporaryFolderVariable, "/tmp/zandvonk.abc123");
    shown_[QStringLiteral("launcher notice")] =
        QString::fromStdString(TakeLauncherNotice().value_or(std::string()))
            .replace(QDir::currentPath(), QStringLiteral("<here>"));

    // The store's refusal of a link, as the window's error box shows it.
    const Message refused{.File = "/tmp/gedeeld/zandvonk.cfg",
                          .Failure = SaveError::RefusedLink("/tmp/gedeeld/zandvonk.cfg")};
    shown_[QStringLiteral("refused link")] = MessageText(refused);
    CollectModalTexts([this, refused] { form_->Tell(refused); }, QStringLiteral("error box"));

    // The game's third place, as the window asks for the name.
    CollectModalTexts([this] { form_->AskName({.Rank = 3}); }, QStringLiteral("name prompt"));
    for (const int place : {1, 2, 10}) {
        shown_[QStringLiteral("name prompt rank %1").arg(place)] = NamePromptText(place);
    }
}

void TranslationTest::CollectButtons(const QWidget& dialog, const QString& prefix) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            texts << button->text();
        }
    }
    texts.sort();
    shown_[prefix + QStringLiteral(" buttons")] = texts.join(QLatin1Char('|'));
}

// Opens a modal dialog and notes its caption, its label or question and its
// buttons.
void TranslationTest::CollectModalTexts(const std::function<void()>& open, const QString& prefix) {
    QTimer::singleShot(0, [this, prefix] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        shown_[prefix + QStringLiteral(" caption")] = dialog->windowTitle();
        CollectButtons(*dialog, prefix);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            shown_[prefix + QStringLiteral(" text")] = box->text();
        }
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            shown_[prefix + QStringLiteral(" label")] = input->labelText();
            auto* buttons = input->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            shown_[prefix + QStringLiteral(" OK")] = buttons->button(QDialogButtonBox::Ok)->text();
            shown_[prefix + QStringLiteral(" Cancel")] =
                buttons->button(QDialogButtonBox::Cancel)->text();
        }
        dialog->close();
    });
    open();
}

void TranslationTest::languageFollowsTheLocale() {
    const QString expected = Expected() == QStringLiteral("none") ? QString() : Expected();
    QCOMPARE(translations_->Language(), expected);
}

void TranslationTest::textsShown_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("dutch");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("dutchLocale");  // where Qt's Dutch catalogue has its own word

    const auto row = [](const char* widget, const char* dutch, const char* english,
                        const char* dutchLocale = nullptr) {
        QTest::newRow(widget) << QString::fromUtf8(widget) << QString::fromUtf8(dutch)
                              << QString::fromUtf8(english)
                              << QString::fromUtf8(dutchLocale ? dutchLocale : dutch);
    };
    row("menu Spel", "&Spel", "&Game");
    row("Nieuw", "&Nieuw", "&New game");
    row("Vraagteken aktiveren", "&Vraagteken aktiveren", "Use question &marks");
    row("Zonder gokken", "&Zonder gokken", "No &guessing");
    row("Beste tijden...", "Bes&te tijden...", "&Best times...");
    row("Afsluiten", "&Afsluiten", "&Quit");
    row("menu Hulp", "&Hulp", "&Help");
    row("Hulp-onderwerpen", "Hulp-&onderwerpen", "Help &topics");
    row("Info", "&Info", "&About Zandvonk");
    row("Pauze", "&Pauze", "&Pause");
    row("Statistieken...", "&Statistieken...", "&Statistics...");
    row("statistics caption", "Statistieken", "Statistics");
    row("statistics reset", "Opnieuw beginnen", "Reset");
    row("statistics cell", "Gespeeld, Gewoon: 4", "Played, Normal: 4");
    row("statistics names",
        "Gemiddelde winsttijd|Gespeeld|Gewonnen|Gewoon|Huidige reeks|Langste reeks|"
        "Percentage gewonnen|Zonder gokken",
        "Average winning time|Current streak|Longest streak|No guessing|Normal|Played|Win rate|"
        "Won");
    row("statistics average", "33 sec.", "33 sec.");
    row("statistics question caption", "Statistieken", "Statistics");
    row("statistics question text",
        "De statistieken van Gewoon en van Zonder gokken op nul zetten?",
        "Reset the statistics for both Normal and No guessing to zero?");
    row("statistics question buttons", "&Ja|&Nee", "&No|&Yes", "&Ja|&Nee");
    row("statistics rounded percentage", "43%", "43%");
    row("statistics rounded average", "16 sec.", "16 sec.");
    row("best times caption", "Beste tijden", "Best times");
    row("best times OK", "OK", "OK");
    row("best times reset", "Beginwaarden scores", "Reset best times");
    row("best times without guessing caption", "Beste tijden (zonder gokken)",
        "Best times (no guessing)");
    row("info caption", "Info", "About Zandvonk");
    row("info OK", "OK", "OK");
    row("help caption", "Zandvonk Hulp", "Zandvonk Help");
    row("help tab 1", "doel van het spel", "Aim of the game");
    row("help tab 2", "het spel spelen", "Playing the game");
    row("help tab 3", "tips", "Tips");
    row("help tab 4", "technische informatie", "Technical information");
    row("help page 1 line 1",
        "Onder sommige vakjes ligt een mijn. Als je met de muis op zo'n vakje klikt",
        "Some of the cells hide a mine. Click one of those with the mouse and");
    row("help page 2 line 1",
        "Als je denkt dat er onder een bepaald vakje een mijn ligt, klik dan met de",
        "If you think a cell hides a mine, click it with the right mouse button:");
    row("help page 3 line 1", "Het vakje linksboven is altijd veilig.",
        "The cell in the top left corner is always safe.");
    row("help page 4 line 1",
        "Dit programma is geschikt voor Linux, op een bureaublad met X11 of Wayland.",
        "This program runs on Linux, on an X11 or Wayland desktop.");
    row("launcher notice",
        "De map /nergens kon niet worden aangemaakt of is niet alleen van jou. Zandvonk bewaart "
        "de beste tijden deze keer in de tijdelijke map <here>.",
        "Could not create the folder /nergens, or it is not yours alone, so for now Zandvonk keeps "
        "the best times in the temporary folder <here>.");
    row("refused link",
        "De symbolische link /tmp/gedeeld/zandvonk.cfg is van een andere gebruiker in een "
        "gedeelde map; Zandvonk schrijft er niet doorheen.",
        "/tmp/gedeeld/zandvonk.cfg is a symbolic link owned by another user in a shared folder, "
        "so Zandvonk will not write through it.");
    row("name prompt caption", "Gefeliciteerd", "Congratulations");
    row("name prompt label", "Je hebt de 3e tijd. Je kunt hier je naam vermelden:",
        "You have the 3rd best time! Enter your name:");
    row("name prompt OK", "OK", "OK");
    row("name prompt Cancel", "Cancel", "Cancel", "Annuleren");
    row("name prompt rank 1", "Je hebt de 1e tijd. Je kunt hier je naam vermelden:",
        "You have the 1st best time! Enter your name:");
    row("name prompt rank 2", "Je hebt de 2e tijd. Je kunt hier je naam vermelden:",
        "You have the 2nd best time! Enter your name:");
    row("name prompt rank 10", "Je hebt de 10e tijd. Je kunt hier je naam vermelden:",
        "You have the 10th best time! Enter your name:");
}

void TranslationTest::textsShown() {
    QFETCH(QString, widget);
    QFETCH(QString, dutch);
    QFETCH(QString, english);
    QFETCH(QString, dutchLocale);
    QVERIFY2(shown_.contains(widget), qPrintable(widget));
    const QString expected = English()                            ? english
                             : Expected() == QStringLiteral("nl") ? dutchLocale
                                                                  : dutch;
    QCOMPARE(shown_.value(widget), expected);
}

void TranslationTest::accessLettersAreDistinctWithinEachMenu() {
    QList<QList<QAction*>> menus = {form_->menuBar()->actions()};
    for (QAction* title : form_->menuBar()->actions()) {
        QVERIFY(title->menu());
        menus << title->menu()->actions();
    }
    for (const QList<QAction*>& menu : menus) {
        QSet<QChar> letters;
        for (const QAction* action : menu) {
            if (action->isSeparator()) {
                continue;
            }
            const QChar letter = AccessLetter(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(action->text() + QStringLiteral(": no letter")));
            QVERIFY2(!letters.contains(letter),
                     qPrintable(action->text() + QStringLiteral(": letter taken")));
            letters.insert(letter);
        }
    }
}

namespace {

// The menu bar's titles and every menu's items, in order, separators left out.
QStringList MenuTexts(const TForm1& form) {
    QStringList texts;
    for (const QAction* title : form.menuBar()->actions()) {
        texts << title->text();
        for (const QAction* item : title->menu()->actions()) {
            if (!item->isSeparator()) {
                texts << item->text();
            }
        }
    }
    return texts;
}

}  // namespace

// Beside the untranslated window, every title and item of the English one
// differs, including any that the rows above do not name.
void TranslationTest::everyMenuTextIsTranslated() {
    if (!English()) {
        QSKIP("only a translation changes the menu");
    }
    const QStringList english = MenuTexts(*form_);
    translations_.reset();
    const QStringList dutch = MenuTexts(TForm1(store_));
    translations_ = std::make_unique<Translations>(QStringLiteral(ZANDVONK_TRANSLATIONS_DIR));
    QCOMPARE(english.size(), dutch.size());
    for (int i = 0; i < dutch.size(); ++i) {
        QVERIFY2(english[i] != dutch[i], qPrintable(dutch[i]));
    }
    QCOMPARE(dutch.first(), QStringLiteral("&Spel"));
}

// A translation reflows a whole page; the untranslated program has the
// pages as written.
void TranslationTest::helpPagesAreTranslatedWhole() {
    for (std::size_t page = 0; page < HelpPageCount; ++page) {
        const QStringList lines = HelpPageLines(page);
        QStringList dutch;
        for (const char* line : HelpPages[page]) {
            dutch << QString::fromUtf8(line);
        }
        if (!English()) {
            QCOMPARE(lines, dutch);
            continue;
        }
        // A line may stay as it is only when it is one word, such as a path.
        for (const QString& line : lines) {
            QVERIFY2(!dutch.contains(line) || !line.contains(QLatin1Char(' ')), qPrintable(line));
        }
        // No stray blank line at either end of a page.
        QVERIFY(!lines.first().isEmpty());
        QVERIFY(!lines.last().isEmpty());
    }
}

// The English pages are broken for the dialog's own font, so they need no
// narrowing; the Dutch ones may be narrowed (the dialogs test holds them).
void TranslationTest::everyHelpLineFitsThePageInTheDialogFont() {
    if (!English()) {
        QSKIP("the untranslated pages are measured by the dialogs test");
    }
    const QFontMetrics metrics(DialogFont());
    for (std::size_t page = 0; page < HelpPageCount; ++page) {
        for (const QString& line : HelpPageLines(page)) {
            QVERIFY2(metrics.horizontalAdvance(line) <= PageTextWidth,
                     qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(line)));
        }
    }
    Thelpform help;
    QCOMPARE(help.PageFont().stretch(), int(QFont::Unstretched));
}

// Each line of the page in the language shown leaves ink in its own band,
// and the picture ends below the last one.
void TranslationTest::everyHelpLineIsDrawn() {
    Thelpform help;
    QVERIFY(help.TabControl1->sizeHint().width() <= help.width());
    for (int tab = 0; tab < help.TabControl1->count(); ++tab) {
        help.TabControl1->setCurrentIndex(tab);
        const QStringList lines = HelpPageLines(static_cast<std::size_t>(tab));
        const QImage page = help.Image1->pixmap().toImage();
        QCOMPARE(help.Image1->height(), std::max(530, 10 + 20 * int(lines.size())));
        for (int i = 0; i < lines.size(); ++i) {
            const int ink = CountPixels(page, QRect(0, 10 + 20 * i, 415, 14), IsDark);
            QVERIFY2((ink > 0) == !lines[i].isEmpty(),
                     qPrintable(QStringLiteral("tab %1 line %2").arg(tab + 1).arg(i + 1)));
        }
        QCOMPARE(CountPixels(page, QRect(0, 10 + 20 * int(lines.size()), 415, 530), IsDark), 0);
    }
}

void TranslationTest::infoLinesFitTheBox() {
    TInfoForm info;
    const QFontMetrics metrics(info.PaintBox1->font());
    for (const char* key : InfoLines) {
        const QString line = TInfoForm::tr(key);
        QVERIFY2(metrics.horizontalAdvance(line) <= InfoWidth, qPrintable(line));
        // Only the name and the empty line stay as they are.
        const bool kept = line == QString::fromUtf8(key);
        QVERIFY2(kept == (!English() || line.isEmpty() || line == QStringLiteral("Zandvonk")), key);
    }
    QCOMPARE(TInfoForm::tr(InfoLines[1]),
             English() ? QStringLiteral("Version 2007.0") : QStringLiteral("versie 2007.0"));
    // The copyright line names the holder in the words of the language shown.
    QVERIFY(TInfoForm::tr(InfoLines[4])
                .startsWith(English() ? QStringLiteral("Copyright © 2026 the Zandvonk team.")
                                      : QStringLiteral("Copyright © 2026 het Zandvonk-team.")));
}

void TranslationTest::commandLineFollowsTheLocale() {
    const CommandLineOutcome help =
        ReadCommandLine({QStringLiteral("zandvonk"), QStringLiteral("--help")});
    QVERIFY2(
        help.out.startsWith(English() ? QStringLiteral("Usage: zandvonk [--help | --version]\n")
                                      : QStringLiteral("Gebruik: zandvonk [--help | --version]\n")),
        qPrintable(help.out));
    const CommandLineOutcome refused =
        ReadCommandLine({QStringLiteral("zandvonk"), QStringLiteral("-x")});
    QVERIFY2(refused.err.startsWith(English() ? QStringLiteral("zandvonk: unknown option '-x'\n")
                                              : QStringLiteral("zandvonk: onbekende optie '-x'\n")),
             qPrintable(refused.err));
}

// Qt words its own buttons in the language of its catalogue, English where
// none is loaded: a Dutch window shows none of them. The name prompt is left
// out: its "OK" and "Cancel" are the toolkit's by design (the rows above hold
// them).
// The words of the messages come from the catalogue under their own
// entries, fields and all: a catalogue that words them otherwise is what the
// player sees, in the window's error box and name prompt alike.
void TranslationTest::changedCatalogueWordsReachThePlayer() {
    ChangedCatalogue changed;
    QVERIFY(QCoreApplication::installTranslator(&changed));
    const Message refused{.File = "/tmp/gedeeld/zandvonk.cfg",
                          .Failure = SaveError::RefusedLink("/tmp/gedeeld/zandvonk.cfg")};
    const Message busy{.File = "zandvonk.cfg", .Failure = SaveError::LockBusy()};
    const Message system{.File = "zandvonk.cfg", .Failure = SaveError::System("Disk full")};
    CollectModalTexts([this, refused] { form_->Tell(refused); }, QStringLiteral("changed box"));
    CollectModalTexts([this] { form_->AskName({.Rank = 3}); }, QStringLiteral("changed prompt"));
    const QString busyText = MessageText(busy);
    const QString systemText = MessageText(system);
    QCoreApplication::removeTranslator(&changed);

    QCOMPARE(shown_.value(QStringLiteral("changed box text")),
             QStringLiteral("Changed: link /tmp/gedeeld/zandvonk.cfg refused"));
    QCOMPARE(shown_.value(QStringLiteral("changed prompt label")),
             QStringLiteral("Changed: place no. 3"));
    QCOMPARE(busyText, QStringLiteral("Changed: another game kept saving"));
    // The system's own words are already in the user's language.
    QCOMPARE(systemText, QStringLiteral("Disk full"));
}

void TranslationTest::dutchDialogsHaveNoEnglishButtonOfQt() {
    if (English()) {
        QSKIP("English buttons belong in the English window");
    }
    const QSet<QString> english = {
        QStringLiteral("&Yes"),   QStringLiteral("Yes"),    QStringLiteral("&No"),
        QStringLiteral("No"),     QStringLiteral("&OK"),    QStringLiteral("&Cancel"),
        QStringLiteral("Cancel"), QStringLiteral("&Close"), QStringLiteral("Close"),
        QStringLiteral("Apply"),  QStringLiteral("Abort"),  QStringLiteral("Retry"),
        QStringLiteral("Ignore"), QStringLiteral("Help"),   QStringLiteral("Reset"),
        QStringLiteral("Discard")};
    const QStringList dialogs = {
        QStringLiteral("statistics"), QStringLiteral("statistics question"),
        QStringLiteral("best times"), QStringLiteral("best times without guessing"),
        QStringLiteral("info"),       QStringLiteral("help"),
        QStringLiteral("error box")};
    for (const QString& dialog : dialogs) {
        const QString key = dialog + QStringLiteral(" buttons");
        QVERIFY2(shown_.contains(key), qPrintable(key));
        for (const QString& text : shown_.value(key).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            QVERIFY2(!english.contains(text), qPrintable(dialog + QStringLiteral(": ") + text));
        }
    }
    QVERIFY(!shown_.value(QStringLiteral("statistics question buttons")).isEmpty());
}

// The page that tells of the pause also tells how it ends: only the item's
// keys, the item itself or a left click on the field, and a window brought
// back from the taskbar is still paused.
void TranslationTest::helpTellsHowAPauseEnds() {
    const QString item = form_->PauseItem->text().remove(QLatin1Char('&'));
    QString pause;
    for (std::size_t page = 0; page < HelpPageCount && pause.isEmpty(); ++page) {
        const QString text = HelpPageLines(page).join(QLatin1Char(' '));
        const qsizetype at = text.indexOf(QLatin1Char('\'') + item + QLatin1Char('\''));
        if (at >= 0) {
            pause = text.mid(at);
        }
    }
    QVERIFY2(!pause.isEmpty(), qPrintable(item));
    QVERIFY2(pause.count(QLatin1Char('\'') + item + QLatin1Char('\'')) >= 2, qPrintable(item));
    // The keys by their own names, the item's name left aside.
    const QStringList words =
        QString(pause)
            .remove(QLatin1Char('\'') + item + QLatin1Char('\''))
            .split(QRegularExpression(QStringLiteral("[\\s,.:;]+")), Qt::SkipEmptyParts);
    const QList<QKeySequence> keys = form_->PauseItem->shortcuts();
    QCOMPARE(keys.size(), 2);
    for (const QKeySequence& key : keys) {
        const QString name = key.toString(QKeySequence::PortableText);
        // Named twice: once to pause, once more to play on.
        QVERIFY2(words.count(name) >= 2, qPrintable(name));
    }
    const QString leftClick = English() ? QStringLiteral("click the field with the left button")
                                        : QStringLiteral("een klik met de linkerknop op het veld");
    const QString staysPaused =
        English() ? QStringLiteral("stays paused when you bring the window back")
                  : QStringLiteral("haal je het venster terug, dan blijft het gepauzeerd");
    QVERIFY2(pause.contains(leftClick), qPrintable(pause));
    QVERIFY2(pause.contains(staysPaused), qPrintable(pause));
}

// The window with both menus let down under their titles, the info box, the
// best times and the four help pages, for looking at (build/pictures, in the
// English run).
void TranslationTest::pictures() {
    if (!English()) {
        QSKIP("pictures are kept of the English run");
    }
    QImage window = form_->grab().toImage();
    const QMenuBar* bar = form_->menuBar();
    int height = window.height();
    // Each menu under its title, or beside the one before where they would overlap.
    QList<QPoint> places;
    int right = 0;
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        menu->resize(menu->sizeHint());
        places << QPoint(std::max(bar->actionGeometry(title).left(), right), bar->height());
        right = places.last().x() + menu->width() + 8;
        height = std::max(height, bar->height() + menu->height());
    }
    QImage picture(std::max(window.width(), right), height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, window);
    for (int i = 0; i < bar->actions().size(); ++i) {
        painter.drawPixmap(places[i], bar->actions()[i]->menu()->grab());
    }
    painter.end();
    SavePicture(picture, QStringLiteral("english_menu.png"));

    TInfoForm info;
    SavePicture(info.grab(), QStringLiteral("english_info.png"));
    ScoreList scores;
    ResetScores(scores);
    scores[1].Seconds = 5;
    int32_t rank = 1;
    TScoresForm list(scores, rank);
    SavePicture(list.grab(), QStringLiteral("english_best_times.png"));
    const StatisticsRecord counts{{12, 7, 2, 4, 1234}, {5, 1, 0, 1, 88}};
    StatisticsDialog statistics(counts);
    SavePicture(statistics.grab(), QStringLiteral("english_statistics.png"));

    Thelpform help;
    for (int tab = 0; tab < help.TabControl1->count(); ++tab) {
        help.TabControl1->setCurrentIndex(tab);
        SavePicture(help.Image1->pixmap().toImage(),
                    QStringLiteral("english_help_%1.png").arg(tab + 1));
    }
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
