/*
 * Turns an error text into what the window shows. The lock text is compared whole and the link
 * refusal is matched by pattern, its path carried over into the translation; a text that fits
 * neither is returned unchanged.
 */
#include "ui/error_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "store/file_lock.h"

namespace zandvonk {

QString TranslatedErrorText(const std::string& text) {
    if (text == LockBusyText()) {
        return QCoreApplication::translate("TForm1",
                                           "Een ander spel in dezelfde map bleef bezig met "
                                           "opslaan; Zandvonk heeft niet opgeslagen.");
    }
    QString shown = QString::fromStdString(text);
    // Anchored at both ends, so only the complete sentence matches; group 1 is the path. Being
    // static, the pattern is built once.
    static const QRegularExpression refusedLink(
        QStringLiteral("^De symbolische link (.+) is van een andere gebruiker in een gedeelde "
                       "map; Zandvonk schrijft er niet doorheen\\.$"));
    const QRegularExpressionMatch link = refusedLink.match(shown);
    if (!link.hasMatch()) {
        return shown;
    }
    // Shown in the window's error box, so under the window's context.
    return QCoreApplication::translate("TForm1",
                                       "De symbolische link %1 is van een andere gebruiker in een "
                                       "gedeelde map; Zandvonk schrijft er niet doorheen.")
        .arg(link.captured(1));
}

}  // namespace zandvonk
