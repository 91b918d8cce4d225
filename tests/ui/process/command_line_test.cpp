/*
 * Feeds argument lists to ReadCommandLine and checks the outcome it returns: an optional exit
 * code, the text for standard output and the text for standard error. Qt Test runs answers once
 * for each row of the table, and answers fetches the columns by the names and types declared
 * there, so both sides must change together. No application object is created, as only the
 * returned value is examined.
 */
#include <QTest>

#include "ui/process/command_line.h"

using namespace zandvonk;

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds this table by the _data suffix, so the two slots must be renamed together.
    void answers_data();
    void answers();
};

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: the game starts
    QTest::addColumn<QString>("out");   // the start of standard output
    QTest::addColumn<QString>("err");   // the start of standard error

    // Only the first line of the help is fixed here: the texts are compared as prefixes, so more
    // lines may follow.
    const QString usage = QStringLiteral("Gebruik: zandvonk [--help | --version]\n");
    QTest::newRow("no arguments") << QStringList() << -1 << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "zandvonk 2007.0\n" << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "zandvonk 2007.0\n" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    // Both options are valid, and help wins although it was typed second.
    QTest::newRow("help before version")
        << QStringList{"--version", "--help"} << 0 << usage << QString();
    // An unknown option is echoed as it was typed, dashes and value included.
    QTest::newRow("unknown option")
        << QStringList{"--foo"} << 2 << QString() << "zandvonk: onbekende optie '--foo'\n";
    QTest::newRow("unknown option with a value")
        << QStringList{"--level=3"} << 2 << QString() << "zandvonk: onbekende optie '--level=3'\n";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << "zandvonk: onbekende optie '-x'\n";
    // The valid -v earns no output here: one unknown option refuses the whole line, and the first
    // one typed is named.
    QTest::newRow("the first unknown option") << QStringList{"-v", "--foo", "-x"} << 2 << QString()
                                              << "zandvonk: onbekende optie '--foo'\n";
    // Not even the toolkit's own options are taken.
    QTest::newRow("a toolkit option") << QStringList{"-platform", "offscreen"} << 2 << QString()
                                      << "zandvonk: onbekende optie '-platform'\n";
    QTest::newRow("a file name") << QStringList{"zandvonk.cfg"} << 2 << QString()
                                 << "zandvonk: onbekend argument 'zandvonk.cfg'\n";
    QTest::newRow("version with an argument") << QStringList{"--version", "extra"} << 2 << QString()
                                              << "zandvonk: onbekend argument 'extra'\n";
    // Just the program's prefix is expected, which leaves the wording after it open.
    QTest::newRow("a value for version")
        << QStringList{"--version=2"} << 2 << QString() << "zandvonk: ";
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // As in argv, the first element is the program's own path, not an argument to judge.
    arguments.prepend(QStringLiteral("/usr/games/zandvonk"));
    const CommandLineOutcome outcome = ReadCommandLine(arguments);
    QCOMPARE(outcome.exitCode.value_or(-1), exitCode);
    QVERIFY2(outcome.out.startsWith(out), qPrintable(outcome.out));
    QVERIFY2(outcome.err.startsWith(err), qPrintable(outcome.err));
    // Every string starts with an empty one, so the prefix check above proves nothing for these
    // rows; this one demands silence.
    if (out.isEmpty()) {
        QCOMPARE(outcome.out, QString());
    }
    if (exitCode == 2) {
        // A refusal always ends with the usage, so the player sees what works.
        QVERIFY(outcome.err.contains(QStringLiteral("\nGebruik: zandvonk")));
    } else {
        QCOMPARE(outcome.err, QString());
    }
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
