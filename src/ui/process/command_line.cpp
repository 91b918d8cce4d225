/*
 * Turns the program's arguments into an exit code and the text for each output stream.
 * HandleCommandLine gathers the arguments, loads the translations and does the printing;
 * ReadCommandLine only decides and prints nothing itself. An outcome without an exit code tells
 * main to go on and start the game.
 */
#include "ui/process/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "ui/process/translations.h"

namespace zandvonk {

namespace {

// The macro only marks the text; the lookup happens at each translate call. The Dutch text is
// itself the key, so any change to it needs the translations updated.
const char* const Usage =
    QT_TRANSLATE_NOOP("CommandLine",
                      "Gebruik: zandvonk [--help | --version]\n"
                      "Zandvonk, mijnen zoeken op een veld van 42 grillige vakjes.\n"
                      "\n"
                      "  -h, --help     toont deze hulp\n"
                      "  -v, --version  toont het versienummer\n"
                      "\n"
                      "Zie zandvonk(6).\n");

CommandLineOutcome Refuse(const QString& why) {
    return {ExitBadArgument, QString(),
            QStringLiteral("zandvonk: ") + why + QLatin1Char('\n') + QLatin1Char('\n') +
                QCoreApplication::translate("CommandLine", Usage)};
}

// The argument as the player typed it for an option the parser names
// without its dashes or value, so the refusal shows what was actually given.
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) {
            break;  // the options end here
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            continue;
        }
        QStringView bare =
            QStringView(argument).mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        // Without '=' indexOf gives -1, and left(-1) keeps the whole view. With it the value drops
        // off: "--foo=3" becomes "foo", which matches the parser's name, and "--foo=3" is
        // returned.
        bare = bare.left(bare.indexOf(QLatin1Char('=')));
        if (bare == name) {
            return argument;
        }
    }
    return name;
}

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("toont deze hulp"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("toont het versienummer"));
    // "-platform" is one unknown option, not seven unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    // Errors come before the answers, so "--help --foo" is refused and shows no help on standard
    // output. The list of unknown names is empty when a known option is misused, as in "--help=1";
    // the parser's own message is used then.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return Refuse(unknown.isEmpty()
                          ? parser.errorText()
                          : QCoreApplication::translate("CommandLine", "onbekende optie '%1'")
                                .arg(TypedOption(arguments, unknown.first())));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QCoreApplication::translate("CommandLine", "onbekend argument '%1'")
                          .arg(parser.positionalArguments().first()));
    }
    // Tested before version, so help wins when both are given.
    if (parser.isSet(help)) {
        return {ExitNormal, QCoreApplication::translate("CommandLine", Usage), QString()};
    }
    if (parser.isSet(version)) {
        // ZANDVONK_VERSION must be a string literal, since it is joined to its neighbours at
        // compile time.
        return {ExitNormal, QStringLiteral("zandvonk " ZANDVONK_VERSION "\n"), QString()};
    }
    return {};
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    // Copied before the application object exists, because Qt may take options it recognises out
    // of argc and argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The answers follow the user's language, so the catalogues are loaded,
    // into an application object that needs no display; without arguments
    // the game starts and loads them itself.
    std::unique_ptr<QCoreApplication> application;
    // Declared after application so that it is destroyed first, while the application object still
    // exists. Both are gone when this function returns, which leaves main free to make its
    // QApplication: only one application object may exist at a time.
    std::unique_ptr<Translations> translations;
    if (argc > 1 && QCoreApplication::instance() == nullptr) {
        application = std::make_unique<QCoreApplication>(argc, argv);
        translations = std::make_unique<Translations>();
    }
    const CommandLineOutcome outcome = ReadCommandLine(arguments);
    std::fputs(outcome.out.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

}  // namespace zandvonk
