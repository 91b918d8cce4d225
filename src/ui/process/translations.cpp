/*
 * Picks the first of the user's languages that the program can be shown in, loads the catalogues
 * for it and keeps them installed until destruction. An application object must exist first, as
 * both the program's folder and the installing depend on it.
 */
#include "ui/process/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace zandvonk {

QString TranslationsDir() {
    const QDir program(QCoreApplication::applicationDirPath());
    QString beside = program.filePath(QStringLiteral("translations"));
    if (QDir(beside).exists()) {
        return beside;
    }
    return QDir::cleanPath(
        program.filePath(QStringLiteral(ZANDVONK_SHARE_FROM_PROGRAM "/zandvonk/translations")));
}

Translations::Translations(const QString& dir) {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        // QLocale gives C for a name it does not know.
        if (locale.language() == QLocale::C) {
            continue;
        }
        const bool dutch = locale.language() == QLocale::Dutch;
        if (!dutch && !game_.load(locale, QStringLiteral("zandvonk"), QStringLiteral("_"), dir)) {
            continue;
        }
        language_ = QLocale::languageToCode(locale.language());
        if (!dutch) {
            QCoreApplication::installTranslator(&game_);
        }
        if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt_);
        }
        // The first usable language ends the search, with or without a Qt catalogue.
        return;
    }
}

Translations::~Translations() {
    // Removing a translator that was never installed does nothing, so no record of what was
    // installed is needed.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

}  // namespace zandvonk
